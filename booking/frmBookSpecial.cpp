/*
 * Picks the entrants of a battle royal by moving names between a sorted roster list and a sorted
 * entered list. fill_lists sets the required count from the match type, then lists every available
 * worker that may_wrestle accepts. Add, Remove and a double click move the selected name and
 * adjust roster_count and entered_count, and update_controls redraws the counts and buttons after
 * each change. Done proceeds only at exactly the required count; it hands the entered names, in
 * list order, to write_workers and reports the step booked. Back leaves without writing.
 */
#include "booking/frmBookSpecial.h"

#include <string>
#include <vector>

#include "booking/booking_look.h"
#include "core/globals.h"
#include "games/skinning.h"

using namespace core;

namespace {

constexpr int all_entries = 30;

// A count as the game prints a number: a blank where a minus sign would go.
std::string count_text(int count) { return (count < 0 ? "" : " ") + std::to_string(count); }

}  // namespace

frmBookSpecial::frmBookSpecial() : ParticipantStep("frmBookSpecial", all_entries, false) {
  set_size(7320, 7560);
  //  control            left   top  width  height
  imgback.place(0, 0, 7320, 7560);
  lbltitle.place(240, 180, 6840, 540);
  lblreq.place(240, 900, 2400, 300);
  txtreq.place(2640, 900, 960, 300);
  lblroster.place(240, 1380, 3000, 300);
  lblenter.place(4080, 1380, 3000, 300);
  lstroster.place(240, 1680, 3000, 4260);
  lstenter.place(4080, 1680, 3000, 4260);
  cmdadd.place(720, 6060, 2040, 420);
  cmdrem.place(4560, 6060, 2040, 420);
  cmddone.place(480, 6840, 2040, 480);
  cmdback.place(4800, 6840, 2040, 480);

  lblreq.set_caption("Workers Required");
  txtreq.set_caption("???");
  lblroster.set_caption("Roster");
  lblenter.set_caption("Entered");
  for (forms::Label* label : {&lblreq, &txtreq, &lblroster, &lblenter}) booking_look::light(*label, 10, true);
  lstroster.set_sorted(true);
  lstenter.set_sorted(true);
  cmdadd.set_caption("Add >>");
  cmdrem.set_caption("<< Remove");
  cmddone.set_caption("Done");
  cmddone.set_default(true);
  cmdback.set_caption("Back");

  lstroster.on_dbl_click([this] { lstroster_DblClick(); });
  cmdadd.on_click([this] { cmdadd_Click(); });
  cmdrem.on_click([this] { cmdrem_Click(); });
  cmddone.on_click([this] { cmddone_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

int16_t frmBookSpecial::entrants_required(int16_t match_type) {
  // These counts match the workers the title step tests for style 9.
  switch (match_type) {
    case 1: return 30;
    case 2: return 20;
    case 3: return 10;
    default: return 0;
  }
}

// ---- Handlers ---------------------------------------------------------------------------

// The name double-clicked is the one selected: he goes in when Add would take him.
void frmBookSpecial::lstroster_DblClick() { cmdadd.click(); }

void frmBookSpecial::cmdadd_Click() {
  // The counters change only when a name was actually moved.
  if (!move_selected(lstroster, lstenter)) return;
  entered_count += 1;
  roster_count -= 1;
  update_controls();
}

void frmBookSpecial::cmdrem_Click() {
  if (!move_selected(lstenter, lstroster)) return;
  entered_count -= 1;
  roster_count += 1;
  update_controls();
}

void frmBookSpecial::cmddone_Click() {
  // Done does nothing below or above the exact count, or for a type with no count.
  if (required_count == 0 || entered_count != required_count) return;
  std::vector<std::string> entrants;
  // lstenter is sorted, so the entrants are taken in alphabetical order.
  for (int k = 0; k < required_count; ++k) entrants.push_back(lstenter.list(k));
  // If the workers cannot be written, the step is not reported and the dialog stays up.
  if (!write_workers(entrants, nullptr)) return;
  report_booked();
}

void frmBookSpecial::cmdback_Click() { leave_step(); }

// ---- Private routines ---------------------------------------------------------------------

void frmBookSpecial::fill_lists() {
  required_count = entrants_required(match_rec.match_type);
  txtreq.set_caption(count_text(required_count));
  lstroster.clear();
  lstenter.clear();
  roster_count = 0;
  entered_count = 0;
  for_each_available_worker(sheet(), [this](const std::string& name) {
    // Workers that may_wrestle rejects are neither listed nor counted.
    if (!may_wrestle()) return;
    lstroster.add_item(name);
    roster_count += 1;
  });
  if (lstroster.list_count() > 0) lstroster.set_list_index(0);
  update_controls();
}

void frmBookSpecial::update_controls() {
  // Add turns off once the entered count reaches the required one; with a required count of 0 it
  // is off from the start.
  cmdadd.set_enabled(lstroster.list_count() > 0 && entered_count != required_count);
  cmdrem.set_enabled(lstenter.list_count() > 0);
  // A match type without a number of entrants cannot be booked here.
  cmddone.set_enabled(entered_count == required_count && required_count > 0);
  // After every move, the selection returns to the first item of each list.
  if (lstroster.list_count() > 0) lstroster.set_list_index(0);
  if (lstenter.list_count() > 0) lstenter.set_list_index(0);
  lblroster.set_caption("Roster : " + count_text(roster_count));
  lblenter.set_caption("Entered : " + count_text(entered_count));
}

bool frmBookSpecial::move_selected(forms::ListBox& from, forms::ListBox& to) {
  const int picked = from.list_index();
  if (picked < 0) return false;
  // The name is added before it is removed, using the index read first; the sorted target places
  // it alphabetically.
  to.add_item(from.list(picked));
  from.remove_item(picked);
  return true;
}
