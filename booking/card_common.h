// What the TV card and the event card have in common: the heading, the slot
// rows, the side screens and the ways out of a card. The templates take either
// card and reach the controls the two share by name.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "booking/booking_look.h"
#include "forms/forms.h"
#include "games/skinning.h"

namespace cards {

// The card a side screen or the notepad returns to.
inline constexpr int16_t tv_card = 1;
inline constexpr int16_t event_card = 2;

// ---- The card's data ------------------------------------------------------------

// Replaces "match.dat" by `slots` empty slots; false (reported) when it cannot.
bool blank_card(int slots);
// The logo of the player's promotion (in promo_rec) in the image; false, with
// the image hidden, when it has none or its picture is missing.
bool show_card_logo(forms::Image& logo);
// "All", then the split names of the player's promotion (in promo_rec); the
// list is chosen "All" and usable only when it holds more than that.
void fill_split_list(forms::ComboBox& list);
// The card row's tool tip for the segment in match_rec: the title at stake,
// or "" when there is none.
std::string title_tool_tip();

// Reads slots 1 to `slots` of "match.dat" into match_rec in turn, handing
// each one's number to `each`; stops at the end of the file.
void for_each_segment(int slots, const std::function<void(int slot)>& each);
// Shows the segment in match_rec on its row: "<Nothing Booked>" and "Book"
// for an empty slot, else its summary and "Remove". True when it is booked.
bool show_segment(forms::Label& description, forms::CommandButton& button);

// The matches and segments booked on a card.
struct Tally {
  int matches = 0;
  int segments = 0;
  // Counts the segment in match_rec.
  void add();
};

// ---- Slots and the ways out -----------------------------------------------------

// Opens the booking sheet on the slot; `on_event_card` is a flag.
void book_slot(int16_t on_event_card, int slot);
// Asks, then empties the slot in "match.dat"; true when it was emptied.
bool remove_booking(int slot);
// Asks whether the show is to start.
bool confirm_start();
// The card is done with: the main screen takes input again.
void close_card(forms::Form& card);
// Opens the show screen on the card's segments (`ppv` for the event card)
// and closes the card; the main screen stays out of use while the show runs.
void run_show(forms::Form& card, bool ppv);
// Asks, then tells the main screen the show is cancelled and closes the card.
void cancel_show(forms::Form& card);
// Asks, then closes the card, dropping what was booked.
void go_back(forms::Form& card);
// A side screen, or the notepad, opened from the card.
void open_side_screen(int16_t from);
template <class Screen>
void open_side_screen(int16_t from) {
  open_side_screen(from);
  forms::load<Screen>();
}
void open_notepad(int16_t from);

// ---- Drawing ----------------------------------------------------------------------

void set_button(forms::CommandButton& button, const std::string& caption, const std::string& tip = "");
using booking_look::light;

// One slot row whose button stands at `top`.
void place_row(forms::Label& number, forms::Label& description, forms::CommandButton& button, int top);
// Every row in light text with a "Book" button.
void style_rows(forms::ControlArray<forms::Label>& numbers, forms::ControlArray<forms::Label>& descriptions,
                forms::ControlArray<forms::CommandButton>& buttons);
// Every row's number, counting from `first`, and no tool tip.
void number_rows(forms::ControlArray<forms::Label>& numbers, forms::ControlArray<forms::Label>& descriptions,
                 int first);

// What differs between the cards' frames.
struct Look {
  int bar_top;       // the bar above the column headings
  int headings_top;  // the column headings
  std::string description_heading;
  std::string warning;
  std::string start_tip;
  std::string cancel_tip;
};

// The heading, the column headings, the warning, the bars and the Start,
// Cancel and Back buttons.
template <class Card>
void lay_out_frame(Card& card, const Look& look) {
  //  control                       left   top  width  height
  card.imgback.place(0, 0, 12000, 8520);
  card.imglogo.place(120, 120, 1200, 900);  // the logos are 4:3, clear of the bar under them
  card.lbltitle.place(240, 180, 11535, 480);
  card.lblsplit.place(240, 780, 4200, 300);
  card.cmbsplit.place(6480, 720, 2520, 360);
  card.lblbar.place(240, look.bar_top, 11520, 60);
  card.lblsegment.place(240, look.headings_top, 1080, 300);
  card.lbldescription.place(1320, look.headings_top, 7320, 300);
  card.lblcontrol.place(8760, look.headings_top, 1320, 300);
  card.lblwarn.place(240, 6480, 9840, 480);
  card.lblbar2.place(240, 7020, 11520, 60);
  card.cmddoshow.place(240, 7320, 2640, 600);
  card.cmdcancel.place(3120, 7320, 2160, 600);
  card.cmdback.place(7920, 7320, 2160, 600);

  card.imglogo.set_stretch(true);
  light(card.lbltitle, 16, true);
  card.lblsplit.set_caption("Limit official competitors to roster split");
  light(card.lblsplit);
  card.cmbsplit.set_editable(false);
  card.lblbar.set_back_color(light_text);
  card.lblbar2.set_back_color(light_text);
  card.lblsegment.set_caption("Segment");
  card.lbldescription.set_caption(look.description_heading);
  card.lblcontrol.set_caption("Control");
  for (forms::Label* heading : {&card.lblsegment, &card.lbldescription, &card.lblcontrol}) light(*heading, 10, true);
  card.lblwarn.set_caption(look.warning);
  card.lblwarn.set_fore_color(gold_text);
  card.lblwarn.set_font_bold(true);
  set_button(card.cmddoshow, "Start The Show!", look.start_tip);
  set_button(card.cmdcancel, "Cancel Show", look.cancel_tip);
  set_button(card.cmdback, "Back");
}

// Where the side buttons stand, and the tips that differ between the cards.
struct SideButtons {
  int top;
  int step;
  int height;
  std::string roster_tip;
  std::string turns_tip;
  std::string feuds_tip;
  std::string titles_tip;
};

// The side screens, down the right-hand edge.
template <class Card>
void lay_out_side_buttons(Card& card, const SideButtons& side) {
  const std::vector<forms::CommandButton*> buttons{&card.cmdroster, &card.cmdstats,   &card.cmdmanagers, &card.cmddebut,
                                                   &card.cmdturns,  &card.cmdfeuds,   &card.cmdstables,  &card.cmdteams,
                                                   &card.cmdtitles, &card.cmdnotepad};
  for (std::size_t k = 0; k < buttons.size(); ++k) {
    buttons[k]->place(10320, side.top + static_cast<int>(k) * side.step, 1440, side.height);
  }
  set_button(card.cmdroster, "Roster", side.roster_tip);
  set_button(card.cmdstats, "Stats");
  set_button(card.cmdmanagers, "Managers");
  set_button(card.cmddebut, "Debuts");
  set_button(card.cmdturns, "Turns", side.turns_tip);
  set_button(card.cmdfeuds, "Feuds", side.feuds_tip);
  set_button(card.cmdstables, "Stables");
  set_button(card.cmdteams, "Teams");
  set_button(card.cmdtitles, "Titles", side.titles_tip);
  set_button(card.cmdnotepad, "Notepad", "View your notepad.");
}

// The promotion's logo (in promo_rec) at the top left, the heading moved
// beside it; the heading keeps the whole width when there is no logo.
template <class Card>
void show_logo(Card& card) {
  if (!show_card_logo(card.imglogo)) return;
  card.lbltitle.set_left(1320);
  card.lbltitle.set_width(10455);
  card.lblsplit.set_left(1320);
  card.cmbsplit.set_left(7560);
}

// Binds the events both cards handle to each card's own handlers.
struct Events {
  template <class Card>
  static void bind(Card& card) {
    card.cmdbook.on_click([&card](int index) { card.cmdbook_Click(index); });
    card.cmddoshow.on_click([&card] { card.cmddoshow_Click(); });
    card.cmdcancel.on_click([&card] { card.cmdcancel_Click(); });
    card.cmdback.on_click([&card] { card.cmdback_Click(); });
    card.set_way_out(card.cmdback);
    card.cmddebut.on_click([&card] { card.cmddebut_Click(); });
    card.cmdfeuds.on_click([&card] { card.cmdfeuds_Click(); });
    card.cmdmanagers.on_click([&card] { card.cmdmanagers_Click(); });
    card.cmdnotepad.on_click([&card] { card.cmdnotepad_Click(); });
    card.cmdroster.on_click([&card] { card.cmdroster_Click(); });
    card.cmdstables.on_click([&card] { card.cmdstables_Click(); });
    card.cmdstats.on_click([&card] { card.cmdstats_Click(); });
    card.cmdteams.on_click([&card] { card.cmdteams_Click(); });
    card.cmdtitles.on_click([&card] { card.cmdtitles_Click(); });
    card.cmdturns.on_click([&card] { card.cmdturns_Click(); });
  }
};

}  // namespace cards
