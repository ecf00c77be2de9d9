/*
 * Shows the closing screen when the game is over: a headline and a news story about the player's
 * exit, chosen from game_over_code and from whether the player runs a promotion he founded, signed
 * with a fixed byline. Form_Load reads the player's promotion name and initials from the promotion
 * file, builds the story, shows the form and hides the main screen; the End Game button ends the
 * program.
 */
#include "mainscreen/frmTheEnd.h"

#include <cstdint>
#include <string>

#include "core/globals.h"
#include "core/text.h"
#include "games/skinning.h"
#include "mainscreen/frmMainScreen.h"

using namespace core;

namespace {


// Appended under every story after a blank line.
const std::string byline = "Hollis Varrow, Matside Dispatch";

struct Story {
  std::string headline;
  std::string text;
};

// N the promotion's name, I its initials, P the player; `owner` when the
// player runs a promotion he founded himself.
bool end_story(int16_t code, bool owner, const std::string& N, const std::string& I, const std::string& P,
               Story& story) {
  // Two tables of the same three codes: the first for a general manager, the second for an owner
  // of his own promotion.
  if (!owner) {
    switch (code) {
      case end_code::fired_over_loan:
        story = {N + " fire " + P + "!",
                 I + " today released their general manager " + P + ". " + "According to reports, a loan taken out by " +
                     P + " had caused financial problems " +
                     "for the company, to the extent that the board felt it was necessary to take action. More news " +
                     "on this story as we get it."};
        return true;
      case end_code::bankrupt:
        story = {N + " go bankrupt!",
                 I + " today went out of business due to financial problems. The company " +
                     "has been having problems with cash flow for some time, and many blame this on the inability " +
                     "of general manager " + P + " to handle financial affairs. More news as we get it."};
        return true;
      case end_code::fired_over_slump:
        story = {N + " fire " + P + "!",
                 I + " today released their general manager " + P + ". " + "Many feel that " + P +
                     " had to go, as the company was suffering " + "an alarming slump in fortunes. The mismanagement of " +
                     P + " is " + "being blamed for this. We'll have more news on this story at a later date. "};
        return true;
      // Any other code returns false and leaves story untouched.
      default:
        return false;
    }
  }
  switch (code) {
    case end_code::fired_over_loan:
      story = {N + " - the dream is over!",
               I + " today officially went out of business, leaving owner " + P + ", formerly " +
                   "one of the most important people in wrestling, without a job. We understand that the reason for "
                   "the collapse is increasing financial " +
                   "problems, which got to the point that the company could no longer continue running shows. More " +
                   "on this story as we get it."};
      return true;
    case end_code::bankrupt:
      story = {N + " go bankrupt!",
               I + " today went out of business due to financial problems. The company " +
                   "has been having problems with cash flow for some time, and many blame this on the inability " +
                   "of owner " + P +
                   " to handle the twin responsibilities of both booking and financial affairs. More news as we get it."};
      return true;
    case end_code::fired_over_slump:
      story = {N + " collapse!",
               I + ", the company set up by " + P + ", today officially " +
                   "went out of business, with mounting financial problems forcing the company to stop running shows. " +
                   P + " is said " + "to now be through with the wrestling business. " +
                   "We'll have more news on this story at a later date. "};
      return true;
    default:
      return false;
  }
}

}  // namespace

frmTheEnd::frmTheEnd() : Form("frmTheEnd") {
  set_caption("Tarnvale : Thank you for playing");
  set_size(7200, 5400);
  //  control          left   top  width  height
  imgback.place(0, 0, 7200, 5400);
  // lblitle carries the fixed "The End" title; lbltitle below it takes the headline.
  lblitle.place(360, 240, 6480, 600);
  lbltitle.place(360, 960, 6480, 720);
  lblmessage.place(600, 1800, 6000, 2640);
  cmdend.place(2640, 4620, 1920, 480);

  lblitle.set_caption("The End");
  set_title_style(lblitle, 20);
  // Placeholder captions, kept when end_story has no story for the code.
  lbltitle.set_caption("Message!");
  lbltitle.set_font_size(14);
  lbltitle.set_font_bold(true);
  lbltitle.set_alignment(forms::Align::center);
  lbltitle.set_fore_color(light_text);
  lblmessage.set_caption("End message here.");
  lblmessage.set_font_size(10);
  lblmessage.set_fore_color(light_text);
  cmdend.set_caption("End Game");

  cmdend.on_click([this] { cmdend_Click(); });
  set_way_out(cmdend);
}

void frmTheEnd::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);

  // The player's promotion; should it be missing, no other promotion's name
  // is put in its place.
  std::string name, initials;
  // The promotion file is closed again whether or not the player's record was found.
  if (open_file(promo_stem)) {
    if (find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; })) {
      name = trim(promo_rec.name);
      initials = trim(promo_rec.initials);
    }
    close_file(promo_stem);
  }

  Story story;
  // Any breakaway_done value other than flag_false counts as owner.
  const bool owner = gameinfo_rec.breakaway_done != flag_false;
  if (end_story(game_over_code, owner, name, initials, trim(player_name), story)) {
    lbltitle.set_caption(story.headline);
    lblmessage.set_caption(story.text + "\n\r\n\r" + byline);
  }
  show();
  // The main screen is hidden, not unloaded, and only when it is loaded.
  if (forms::is_loaded<frmMainScreen>()) forms::instance<frmMainScreen>().hide();
}

// Ends the whole program.
void frmTheEnd::cmdend_Click() { forms::end_program(); }
