/*
 * Offers the titles a match may be fought for, then checks the chosen title's champions.
 * fill_lists builds the list from the title file, keeping the player's promotion's unsuspended
 * titles of the match's kind for which every tested worker passes belt_eligible, and always ends
 * it with the none entry, which is preselected. On Done the trimmed choice is stored in match_rec
 * padded to 30 characters. A real title then goes through check_champion, which looks it up again
 * and asks the player before booking a match its holders are not in.
 */
#include "booking/frmBookBelt.h"

#include "booking/participant_dialog.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/teams.h"
#include "core/text.h"

using namespace core;

namespace {

// The workers a title must suit: every worker of a singles layout (entrants
// of a battle royal), the pairs of a tag layout.
int tested_workers(int16_t style, int16_t type) {
  // Style 9 counts by match type: type 1 gives 10 + 10 + 10 = 30, type 2 gives 10 + 10 = 20, and
  // type 3 or above gives 10.
  switch (style) {
    case 1: return 2;
    case 2: return 4;
    case 3: return 3;
    case 4: return 6;
    case 5: return 4;
    case 6: return 8;
    case 9: return 10 + (type < 3 ? 10 : 0) + (type == 1 ? 10 : 0);
    default: return 0;
  }
}

bool tag_layout(int16_t style) { return style == 2 || style == 4 || style == 6; }
bool singles_layout(int16_t style) { return style == 1 || style == 3 || style == 5 || style == 9; }

}  // namespace

frmBookBelt::frmBookBelt()
    : ChoiceStep("frmBookBelt", "Book Step 5", {{"lblstyle", "Title", "cmbtitle", "Which title will be on the line?"}},
                 false) {}

void frmBookBelt::clear_fields() { match_rec.title_name = fixed_text(none_text, 30); }

void frmBookBelt::fill_lists() {
  cmbtitle().clear();
  if (singles_layout(match_rec.style)) {
    fill_belts(true);
  } else if (tag_layout(match_rec.style)) {
    fill_belts(false);
  }
  cmbtitle().add_item(std::string(none_text));
  cmbtitle().set_list_index(cmbtitle().list_count() - 1);
}

void frmBookBelt::fill_belts(bool singles) {
  // The worker file is opened first and stays open through the scan so belt_eligible can look
  // workers up; if the title file will not open, the worker file is closed again and no titles are
  // added.
  if (!open_file(wres_stem)) return;
  if (!open_file(belt_stem)) {
    close_file(wres_stem);
    return;
  }
  const int workers = tested_workers(match_rec.style, match_rec.match_type);
  for (int32_t pos = 1; pos <= belt_count; ++pos) {
    // The scan stops at the first record that cannot be read, so titles after it are not offered.
    if (!read_record(belt_stem, pos)) break;
    // The record is copied because belt_eligible looks workers up while it is being tested.
    const BeltRecord belt = belt_rec;
    if (belt.fed_id != player_fed_id || belt.suspended != 0 || (belt.singles != 0) != singles) continue;
    bool eligible = true;
    // The loop stops at the first worker who fails, and the title is then left out.
    for (int entry = 1; entry <= workers && eligible; ++entry) {
      eligible = belt_eligible(match_rec.participants.at(static_cast<std::size_t>(entry - 1)));
    }
    if (eligible) cmbtitle().add_item(belt.name);
  }
  close_file(belt_stem);
  close_file(wres_stem);
}

bool frmBookBelt::belt_eligible(int16_t id) {
  const BeltRecord belt = belt_rec;
  // A worker missing from the file cannot be judged: the title is not offered.
  if (!find_wres(id)) return false;
  // Once the worker is found, belt_rec is set back to the title record saved before the lookup.
  belt_rec = belt;
  // A lightweight title needs a worker whose weight is "L".
  if (belt.lightweight != 0 && wres_rec.weight != "L") return false;
  // A women's title refuses any worker whose gender field is -1.
  if (belt.womens != 0 && wres_rec.gender == -1) return false;
  return true;
}

void frmBookBelt::cmddone_Click() {
  const std::string title = trim(cmbtitle().text());
  match_rec.title_name = fixed_text(title, 30);
  // The none entry is never checked. A refused champion question returns without reporting, so the
  // step is not booked and the player may pick again.
  if (title != none_text && !check_champion()) return;
  report_booked(false);
}

bool frmBookBelt::check_champion() {
  const std::string title = trim(match_rec.title_name);
  if (!open_file(belt_stem)) return false;
  const bool found = find_record<BeltRecord>(
      belt_stem, [&](const BeltRecord& b) { return trim(b.name) == title && b.fed_id == player_fed_id; });
  close_file(belt_stem);
  if (!found) {
    refuse_booking(title + " cannot be found in the title file. Please pick again.");
    return false;
  }
  const auto p = [](int entry) { return match_rec.participants.at(static_cast<std::size_t>(entry - 1)); };
  // A holder1 of 0 counts as present, so no question is asked. The branch follows the title's
  // singles flag, not the match style: a singles title looks for holder1 among entries 1 to 4 (1
  // to 30 for style 9), and a tag title looks for both holders side by side in entries 1-2, 3-4,
  // 5-6 or 7-8.
  bool present = belt_rec.holder1 == 0;
  if (!present && belt_rec.singles != 0) {
    const int last = match_rec.style == 9 ? 30 : 4;
    for (int entry = 1; entry <= last; ++entry) present = present || p(entry) == belt_rec.holder1;
  } else if (!present) {
    for (int first = 1; first <= 7; first += 2) present = present || holders_match(p(first), p(first + 1));
  }
  if (present) return true;
  // The wording of the question follows the match layout, not the title's kind.
  const std::string question = tag_layout(match_rec.style)
                                   ? "The tag team champions are not present in this match! Continue?"
                                   : "The champion is not present in this match! Continue?";
  return forms::msg_box(question, forms::Buttons::yes_no, forms::Icon::exclamation, "Continue?") == forms::Answer::yes;
}

bool frmBookBelt::holders_match(int16_t a, int16_t b) {
  // Either order matches: entries 40 and 12 pass for holders 12 and 40.
  return (a == belt_rec.holder1 && b == belt_rec.holder2) || (a == belt_rec.holder2 && b == belt_rec.holder1);
}
