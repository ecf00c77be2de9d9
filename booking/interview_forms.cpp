/*
 * Runs the interview steps of the booking sheet, Book Step 2 to 5: the type, who speaks, whom they
 * talk about and the purpose, each writing its part of match_rec. The type goes into
 * match_rec.style and decides the rest. Speakers fill participant entries from 1, a stable
 * interview keeps only the stable's name, and targets follow in the entries first_target_entry
 * gives. The purpose list offers Turn or Continue Feud only when the stored entries allow it. Each
 * step clears its own fields, fills its boxes from the wrestler file or the stables, checks the
 * choice and calls report_booked, passing true only from the purpose step.
 */
#include "booking/interview_forms.h"

#include <algorithm>

#include "booking/finish_forms.h"
#include "booking/participant_dialog.h"
#include "core/globals.h"
#include "core/japan.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/stables.h"
#include "core/teams.h"
#include "core/text.h"

using namespace core;

namespace {

// A worker whose slot_position equals this value appears in manager boxes.
constexpr int16_t manager_position = 50;
constexpr std::string_view no_stables = "No stables available";

// Participant entry n of the interview, counted from 1.
int16_t& entry(int n) { return match_rec.participants.at(static_cast<std::size_t>(n - 1)); }

// Entries are counted from 1, so entry(1) is participants[0], and at() throws std::out_of_range
// past the end of the array.
void clear_entries(int first, int last) {
  for (int n = first; n <= last; ++n) entry(n) = 0;
}

// Reads wres_rec, so it judges whichever worker was read last.
bool speaks() { return wres_rec.speaks == -1; }

// The first participant entry that holds a target, by the interview type:
// the one after the speakers (a stable interview stores no speaker).
int first_target_entry() {
  // Style 2 has two speakers in entries 1 and 2, so its targets start at 3; style 4 has three
  // speakers and its targets start at 4.
  switch (match_rec.style) {
    case 1:
    case 5: return 2;
    case 2:
    case 3: return 3;
    default: return 4;
  }
}

// Every box shows its first entry; an empty manager box offers "None".
void show_first_entries(ChoiceStep& step, const std::vector<SpeakerStep::Offers>& offers) {
  for (int row = 0; row < step.rows(); ++row) {
    forms::ComboBox& box = step.box(row);
    // offers must have at least as many entries as the step has rows.
    if (box.list_count() == 0 && offers[static_cast<std::size_t>(row)] == SpeakerStep::Offers::managers) {
      box.add_item("None");
    }
    // A box that is left empty, other than a manager box, gets no selection.
    if (box.list_count() > 0) box.set_list_index(0);
  }
}

// The manager's list, then the lists of the workers he speaks for.
std::vector<SpeakerStep::Offers> managed_offers(std::size_t lists) {
  std::vector<SpeakerStep::Offers> offers(lists, SpeakerStep::Offers::workers);
  offers.front() = SpeakerStep::Offers::managers;
  return offers;
}

}  // namespace

// ---- The interview's type ----------------------------------------------------------------

frmIVType::frmIVType()
    : ChoiceStep("frmIVType", "Book Step 2",
                 {{"lblstyle", "Interview Type", "cmbstyle", "The content of this segment"}}, false) {
  // The heading is longer than the others': the list gives it room.
  const int widening = 480;
  // The label grows by 480 while the list moves right and narrows by the same amount, so the
  // list's right edge stays put.
  label(0).set_width(label(0).width() + widening);
  cmbstyle().place(cmbstyle().left() + widening, cmbstyle().top(), cmbstyle().width() - widening, cmbstyle().height());
}

void frmIVType::clear_fields() { match_rec.style = 0; }

void frmIVType::fill_lists() {
  cmbstyle().clear();
  for (const CodeText& type : interview_types) cmbstyle().add_item(std::string(type.text));
  cmbstyle().set_list_index(0);
}

void frmIVType::cmddone_Click() {
  for (const CodeText& type : interview_types) {
    // A text that matches no type leaves the style at the 0 that clear_fields set.
    if (cmbstyle().text() == type.text) match_rec.style = type.code;
  }
  report_booked(false);
}

// ---- Who speaks ----------------------------------------------------------------------------

SpeakerStep::SpeakerStep(std::string name, const std::vector<BoxRow>& rows, std::vector<Offers> offers)
    : ChoiceStep(std::move(name), "Book Step 3", rows, true), offers_(std::move(offers)) {}

// All of entries 1 to 5 are cleared, so no id from an earlier choice remains.
void SpeakerStep::clear_fields() { clear_entries(1, 5); }

void SpeakerStep::fill_lists() {
  for (int row = 0; row < rows(); ++row) box(row).clear();
  for_each_available_worker(sheet(), [&](const std::string& name) {
    // These tests are made once per name and then applied to every box, so a name can be offered
    // in more than one box.
    const bool on_the_card = may_referee();
    const bool manager = slot_position(player_fed_id) == manager_position;
    for (int row = 0; row < rows(); ++row) {
      bool offered = false;
      switch (offers_[static_cast<std::size_t>(row)]) {
        case Offers::speakers: offered = on_the_card && speaks(); break;
        case Offers::managers: offered = manager && speaks(); break;
        case Offers::workers: offered = on_the_card; break;
      }
      if (offered) box(row).add_item(name);
    }
  });
  show_first_entries(*this, offers_);
}

bool SpeakerStep::write_speakers() {
  std::vector<std::string> names;
  for (int row = 0; row < rows(); ++row) names.push_back(trim(box(row).text()));
  std::vector<int16_t> ids;
  // If any name fails to resolve, nothing is written.
  if (!resolve_names(names, ids)) return false;
  // Names are taken in row order, so box k becomes entry k + 1.
  for (std::size_t k = 0; k < ids.size(); ++k) entry(static_cast<int>(k) + 1) = ids[k];
  return true;
}

frmIV1::frmIV1() : SpeakerStep("frmIV1", {{"lblstyle", "With", "cmbwinner"}}, {Offers::speakers}) {}

void frmIV1::clear_fields() {
  SpeakerStep::clear_fields();
  // Along with the speaker entries, the stable name is reset to none_text fitted to 25 characters.
  match_rec.stable_name = fixed_text(none_text, 25);
}

void frmIV1::fill_lists() {
  if (match_rec.style != 5) {
    SpeakerStep::fill_lists();
    return;
  }
  // A stable interview: the player's own stables.
  cmbwinner().clear();
  std::vector<StableRecord> stables;
  read_all_records(stb_stem, stables);
  for (const StableRecord& stable : stables) {
    if (stable.fed_id == player_fed_id) cmbwinner().add_item(trim(stable.name));
  }
  // The placeholder keeps the box from being empty, and cmddone_Click refuses it.
  if (cmbwinner().list_count() == 0) cmbwinner().add_item(std::string(no_stables));
  cmbwinner().set_list_index(0);
}

int frmIV1::count_active_members(const std::string& stable) {
  if (!open_file(stb_stem)) return 0;
  // A stable that is not found counts 0 members, and the count below runs only after the search
  // has found it.
  const bool found = find_record<StableRecord>(stb_stem, [&](const StableRecord& s) { return trim(s.name) == trim(stable); });
  close_file(stb_stem);
  if (!found) return 0;
  int count = 0;
  if (!open_file(wres_stem)) return 0;
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) break;
    const bool employed = works_for_player();
    const bool in_japan = japan_affiliation_check();
    // A member counts only if the worker is employed by the player, fails japan_affiliation_check,
    // is allowed by may_referee and has status "Nor".
    if (employed && !in_japan && stb_member_exists(wres_rec.id) && may_referee() && trim(wres_rec.status) == "Nor") {
      ++count;
    }
  }
  close_file(wres_stem);
  return count;
}

void frmIV1::cmddone_Click() {
  if (match_rec.style == 5) {
    const std::string stable = trim(cmbwinner().text());
    // More than 2 means at least 3, so a stable with 2 active members is refused.
    if (stable == no_stables || count_active_members(stable) <= 2) {
      refuse_booking("Sorry, the stable needs to have more than 2 active members.");
      return;
    }
    match_rec.stable_name = fixed_text(stable, 25);
  } else if (!write_speakers()) {
    return;
  }
  report_booked(false);
}

frmIV2::frmIV2()
    : SpeakerStep("frmIV2", {{"lblstyle", "With", "cmbwinner"}, {"lblwith2", "", "cmbwinner2"}},
                  {Offers::speakers, Offers::speakers}) {}

void frmIV2::cmddone_Click() {
  if (cmbwinner().text() == cmbwinner2().text()) {
    refuse_booking("Please select two different people!");
    return;
  }
  if (write_speakers()) report_booked(false);
}

ManagedSpeakerStep::ManagedSpeakerStep(std::string name, const std::vector<BoxRow>& rows, std::string different_people,
                                       std::string not_the_manager)
    : SpeakerStep(std::move(name), rows, managed_offers(rows.size())),
      different_people_(std::move(different_people)),
      not_the_manager_(std::move(not_the_manager)) {}

bool ManagedSpeakerStep::manager_matches() {
  if (!open_file(wres_stem)) return false;
  // The file opened above stays open for this lookup and for the searches below, and a manager
  // name that gives 0 fails at once.
  const int16_t manager = wres_name_to_id_open(trim(box(0).text()));
  bool matches = manager != 0;
  // Stops at the first worker who is not found or whose slot_manager is someone else.
  for (int row = 1; row < rows() && matches; ++row) {
    const std::string worker = trim(box(row).text());
    const bool found = find_record<WrestlerRecord>(wres_stem, [&](const WrestlerRecord& w) { return trim(w.name) == worker; });
    matches = found && slot_manager(player_fed_id) == manager;
  }
  close_file(wres_stem);
  return matches;
}

void ManagedSpeakerStep::cmddone_Click() {
  // The checks run in order: a real manager, then all boxes different pair by pair, then the
  // manager relation. Only after all three pass are ids written.
  if (box(0).text() == "None") {
    refuse_booking("You must select a valid manager!");
    return;
  }
  for (int a = 0; a < rows(); ++a) {
    for (int b = a + 1; b < rows(); ++b) {
      if (box(a).text() == box(b).text()) {
        refuse_booking(different_people_);
        return;
      }
    }
  }
  if (!manager_matches()) {
    refuse_booking(not_the_manager_);
    return;
  }
  if (write_speakers()) report_booked(false);
}

frmIV1m::frmIV1m()
    : ManagedSpeakerStep("frmIV1m", {{"lblstyle", "Manager", "cmbwinner"}, {"lblfor", "For", "cmbwinner2"}},
                         "Please select two different people!",
                         "The manager selected does not manage the chosen worker!") {}

frmIV2m::frmIV2m()
    : ManagedSpeakerStep("frmIV2m",
                         {{"lblstyle", "Manager", "cmbwinner"}, {"lblfor", "For", "cmbwinner2"}, {"lblfor2", "", "cmbwinner3"}},
                         "Please select three different people!",
                         "The manager selected does not manage both the chosen workers!") {}

// ---- Whom they talk about -----------------------------------------------------------------

void TargetStep::fill_targets(int speakers) {
  for (int row = 0; row < rows(); ++row) box(row).clear();
  if (open_file(wres_stem)) {
    for (int32_t p = 1; p <= wres_count; ++p) {
      if (!read_record(wres_stem, p)) break;
      bool speaker = false;
      // Entries 1 to speakers hold the people speaking, and they are never offered as their own
      // target.
      for (int n = 1; n <= speakers; ++n) speaker = speaker || wres_rec.id == entry(n);
      // Stable members are left out only when leave_out_stable is set.
      const bool member = leave_out_stable && stb_member_exists(wres_rec.id);
      if (works_for_player() && !speaker && in_chosen_split(sheet()) && may_referee() && !member) {
        for (int row = 0; row < rows(); ++row) box(row).add_item(trim(wres_rec.name));
      }
    }
    close_file(wres_stem);
  }
  for (int row = 0; row < rows(); ++row) {
    // "None" is appended last and selected, so a box with no workers still holds a valid choice.
    box(row).add_item("None");
    box(row).set_text("None");
  }
}

bool TargetStep::picked_targets(std::vector<int16_t>& ids) {
  ids.assign(static_cast<std::size_t>(rows()), 0);
  std::vector<std::string> names;
  std::vector<std::size_t> rows_named;
  for (int row = 0; row < rows(); ++row) {
    // A "None" box keeps id 0, and only named boxes are resolved. With box 0 "None" and box 1 a
    // worker, names holds one name, rows_named holds 1, and ids ends as {0, that worker's id}.
    if (box(row).text() == "None") continue;
    names.push_back(trim(box(row).text()));
    rows_named.push_back(static_cast<std::size_t>(row));
  }
  std::vector<int16_t> found;
  // When every box is "None", nothing is resolved and the call succeeds with all zeros.
  if (!names.empty() && !resolve_names(names, found)) return false;
  for (std::size_t k = 0; k < found.size(); ++k) ids[rows_named[k]] = found[k];
  return true;
}

frmIV1opp::frmIV1opp() : TargetStep("frmIV1opp", "Book Step 4", {{"lblstyle", "Target", "cmbwinner"}}, true) {}

void frmIV1opp::clear_fields() { clear_entries(first_target_entry(), 5); }

void frmIV1opp::fill_lists() {
  // In a stable interview the stable stays in stb_rec for the member test.
  leave_out_stable = false;
  // leave_out_stable is reset above on every fill and is set only when the stable named in
  // match_rec is found.
  if (match_rec.style == 5 && open_file(stb_stem)) {
    const std::string stable = trim(match_rec.stable_name);
    leave_out_stable = find_record<StableRecord>(stb_stem, [&](const StableRecord& s) { return trim(s.name) == stable; });
    close_file(stb_stem);
  }
  fill_targets(2);
}

void frmIV1opp::cmddone_Click() {
  std::vector<int16_t> ids;
  if (!picked_targets(ids)) return;
  // A "None" target is stored as 0.
  entry(first_target_entry()) = ids[0];
  report_booked(false);
}

frmIV2opp::frmIV2opp()
    : TargetStep("frmIV2opp", "Book Step 4", {{"lblstyle", "Targets", "cmbwinner"}, {"lbltarget2", "", "cmbwinner2"}},
                 true) {}

void frmIV2opp::clear_fields() { clear_entries(first_target_entry(), 5); }

void frmIV2opp::fill_lists() { fill_targets(3); }

void frmIV2opp::cmddone_Click() {
  const std::string first = cmbwinner().text();
  const std::string second = cmbwinner2().text();
  // Both boxes "None" is allowed, but a lone first "None" is not, and two identical workers are
  // refused.
  if (first == "None" && second != "None") {
    refuse_booking("If the first opponent is 'None', then the second must be too!");
    return;
  }
  if (first == second && first != "None") {
    refuse_booking("Please select two different people!");
    return;
  }
  std::vector<int16_t> ids;
  if (!picked_targets(ids)) return;
  const int target = first_target_entry();
  entry(target) = ids[0];
  // The two targets fill consecutive entries; for style 2 these are entries 3 and 4.
  entry(target + 1) = ids[1];
  report_booked(false);
}

// ---- What the interview is for -------------------------------------------------------------

frmIVPurpose::frmIVPurpose() : ChoiceStep("frmIVPurpose", "Book Step 5", {{"lblstyle", "Purpose", "cmbwinner"}}, false) {}

void frmIVPurpose::clear_fields() { match_rec.purpose = 0; }

// Called only while the wrestler file is open, inside fill_lists.
bool frmIVPurpose::is_turn_prepared(int16_t id) { return find_wres(id) && wres_rec.turn_prepared == -1; }

void frmIVPurpose::fill_lists() {
  forms::ComboBox& list = cmbwinner();
  list.clear();
  for (const char* text : {"None", "Verbal Attack", "Hype Upcoming Match"}) list.add_item(text);
  const int16_t e1 = entry(1), e2 = entry(2), e3 = entry(3), e4 = entry(4), e5 = entry(5);
  bool turn = false;
  bool feud = false;
  if (open_file(wres_stem)) {
    switch (match_rec.style) {
      case 1:
        // For style 1, Turn is offered if the speaker has a turn prepared, and Continue Feud if
        // any_feud holds for the speaker and the target.
        turn = is_turn_prepared(e1);
        feud = any_feud({{e1, e2}});
        break;
      case 2:
        turn = is_turn_prepared(e1) && is_turn_prepared(e2);
        // The feud pairs are each speaker with each target: two speakers by two targets gives four
        // pairs, and three by two in style 4 gives six.
        feud = any_feud({{e1, e3}, {e1, e4}, {e2, e3}, {e2, e4}});
        break;
      case 3:
        turn = is_turn_prepared(e2);
        feud = any_feud({{e1, e3}, {e2, e3}});
        break;
      case 4:
        turn = is_turn_prepared(e2) && is_turn_prepared(e3);
        feud = any_feud({{e1, e4}, {e1, e5}, {e2, e4}, {e2, e5}, {e3, e4}, {e3, e5}});
        break;
      default: break;
    }
    close_file(wres_stem);
  }
  if (turn) list.add_item("Turn");
  if (feud) list.add_item("Continue Feud");
  // Without a target the interview is about the speakers themselves.
  if (entry(first_target_entry()) == 0 && match_rec.style >= 1 && match_rec.style <= 5) {
    // The list is replaced, Turn and Continue Feud included, so style 5 with no target offers only
    // None and Stable Promotion.
    list.clear();
    list.add_item("None");
    list.add_item(match_rec.style == 5 ? "Stable Promotion" : "Self Promotion");
  }
  list.set_text("None");
}

void frmIVPurpose::cmddone_Click() {
  for (const CodeText& purpose : interview_purposes) {
    if (cmbwinner().text() == purpose.text) match_rec.purpose = purpose.code;
  }
  // True here, unlike the earlier steps.
  report_booked(true);
}
