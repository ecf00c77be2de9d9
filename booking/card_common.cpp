#include "booking/card_common.h"

#include "booking/frmBookSheet.h"
#include "booking/segment_summary.h"
#include "core/day_transaction.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/text.h"
#include "games/frmNotepad.h"
#include "games/questions.h"
#include "mainscreen/frmMainScreen.h"
#include "mainscreen/over_main.h"
#include "show/frmMatchOutput.h"

using namespace core;

namespace cards {

namespace {

constexpr int row_height = 360;

bool ask(const std::string& question, forms::Icon icon, const std::string& title) {
  return forms::msg_box(question, forms::Buttons::yes_no, icon, title) == forms::Answer::yes;
}

}  // namespace

// ---- The card's data ------------------------------------------------------------

// An empty slot is written whole: nothing of whatever segment the buffer held
// before is carried into it.
bool blank_card(int slots) {
  match_rec = SegmentRecord::blank();
  const std::vector<SegmentRecord> records(static_cast<std::size_t>(slots), match_rec);
  return change_slot(data_folder, [&] { return rewrite_file(match_stem, records); });
}

bool show_card_logo(forms::Image& logo) {
  const std::string name = trim(promo_rec.logo);
  const std::string path = name == none_text ? std::string() : picture_path("logos", name);
  logo.set_visible(!path.empty());
  if (path.empty()) return false;
  logo.set_picture(path);
  return true;
}

void fill_split_list(forms::ComboBox& list) {
  list.clear();
  list.add_item("All");
  for (const std::string& split : promo_rec.split_name) {
    if (trim(split) != none_text && !trim(split).empty()) list.add_item(trim(split));
  }
  list.set_text("All");
  list.set_enabled(list.list_count() > 1);
}

std::string title_tool_tip() {
  const std::string title = trim(match_rec.title_name);
  if (title == none_text || title.empty()) return "";
  return title + (match_rec.segment_type == segment_kind::match ? " Title Match!" : " Title Segment!");
}

void for_each_segment(int slots, const std::function<void(int slot)>& each) {
  if (!open_file(match_stem)) return;
  const int32_t count = match_count;
  for (int32_t n = 1; n <= count && n <= slots; ++n) {
    if (!read_record(match_stem, n)) break;
    each(static_cast<int>(n));
  }
  close_file(match_stem);
}

bool show_segment(forms::Label& description, forms::CommandButton& button) {
  if (match_rec.segment_type == segment_kind::empty) {
    description.set_caption("<Nothing Booked>");
    button.set_caption("Book");
    return false;
  }
  // The summary reads other files through the shared buffers; the segment
  // itself stays in match_rec.
  description.set_caption(segment_summary());
  button.set_caption("Remove");
  return true;
}

void Tally::add() {
  ++segments;
  if (match_rec.segment_type == segment_kind::match) ++matches;
}

// ---- Slots and the ways out -----------------------------------------------------

void book_slot(int16_t on_event_card, int slot) {
  ppv_card = on_event_card;
  match_pos = slot;
  forms::load<frmBookSheet>();
}

bool remove_booking(int slot) {
  if (!questions::ask(questions::remove_booking)) return false;
  return change_slot(data_folder, [slot] {
    if (!open_file(match_stem)) return false;
    match_pos = slot;
    // A clean empty slot, as on opening: no leftovers of the last segment read.
    match_rec = SegmentRecord::blank();
    const bool written = write_record(match_stem, slot);
    close_file(match_stem);
    return written;
  });
}

bool confirm_start() { return ask("Are you sure you wish to start this show?", forms::Icon::none, "Sure?"); }

void close_card(forms::Form& card) {
  set_main_enabled(true);
  card.unload();
}

void run_show(forms::Form& card, bool ppv) {
  start_show(ppv);
  card.unload();
}

void cancel_show(forms::Form& card) {
  if (!questions::ask(questions::cancel_show)) return;
  bool show_cancelled = true;
  forms::instance<frmMainScreen>().post_booking(show_cancelled);
  close_card(card);
}

void go_back(forms::Form& card) {
  if (!questions::ask(questions::erase_card)) return;
  close_card(card);
}

// Each side screen returns to the card it was opened from; they open from
// here once they are part of the game.
void open_side_screen(int16_t from) { opened_from = from; }

void open_notepad(int16_t from) {
  notepad_opened_from = from;
  forms::load<frmNotepad>();
}

// ---- Drawing ----------------------------------------------------------------------

void set_button(forms::CommandButton& button, const std::string& caption, const std::string& tip) {
  button.set_caption(caption);
  button.set_tool_tip(tip);
}

void place_row(forms::Label& number, forms::Label& description, forms::CommandButton& button, int top) {
  // The labels' text stands in the middle of the row, in line with the
  // button's caption, also where a row is greyed out as a bar.
  number.place(240, top, 960, row_height);
  description.place(1320, top, 7320, row_height);
  button.place(8760, top, 1320, row_height);
}

void style_rows(forms::ControlArray<forms::Label>& numbers, forms::ControlArray<forms::Label>& descriptions,
                forms::ControlArray<forms::CommandButton>& buttons) {
  for (int row = 0; row < buttons.size(); ++row) {
    light(numbers[row]);
    numbers[row].set_alignment(forms::Align::center);
    numbers[row].set_middle(true);
    light(descriptions[row]);
    descriptions[row].set_middle(true);
    buttons[row].set_caption("Book");
  }
}

void number_rows(forms::ControlArray<forms::Label>& numbers, forms::ControlArray<forms::Label>& descriptions,
                 int first) {
  for (int row = 0; row < numbers.size(); ++row) {
    numbers[row].set_caption(std::to_string(first + row));
    descriptions[row].set_tool_tip("");
  }
}

}  // namespace cards
