/*
 * The cast step of an angle: it lays out up to role_rows caption-and-list rows from cast_roles for
 * the match's style and type, and fills each row with the player's workers, titles or stables.
 * Done turns the picked worker names into ids, runs the type's cast_checks with the worker file
 * held open, and only when they pass writes participants, title and stable into match_rec. roles_
 * is set when the lists are filled and read again by Done, so the lists must be filled before Done
 * is pressed. The checks pass data through the shared records wres_rec, belt_rec and stb_rec,
 * which the find_ and read_record calls load.
 */
#include "booking/frmAnglePeople.h"

#include <algorithm>
#include <array>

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

// ---- Geometry (twips) ------------------------------------------------------------------
// Captions up to "Losing Authority" beside a box that holds a title of 30 letters.
constexpr int dialog_width = 6600, caption_width = 2160;

// Caption, entry and text of every row the current layout does not use; reset_roles also disables
// such a row.
constexpr std::string_view not_used = "N\\A";

// ---- Who each worker list holds --------------------------------------------------------
// Every list starts from the player's workers who may appear today (not
// touring Japan, status "Nor", in the sheet's roster split) and whose place
// on the card is usual (anything but a development deal); a rule narrows
// that down or puts another test in place of the place on the card.

enum class Places : uint8_t { usual, managers, any, managers_and_non_wrestlers };
// listed reads a gender of -1 as a man and 0 as a woman.
enum class Gender : uint8_t { any, man, woman };

// A rule is written positionally in worker_rules, in this field order: list, empty text, places,
// gender, turning, is, is_not, retiring, undebuted, authority, away. Fields left out keep these
// defaults, so a rule with neither is nor is_not applies no disposition test.
struct WorkerRule {
  CastList list;
  std::string_view empty;
  Places places = Places::usual;
  Gender gender = Gender::any;
  bool turning = false;         // prepared to turn
  std::string_view is = {};     // the disposition is this
  std::string_view is_not = {}; // ... or is not this
  bool retiring = false;
  bool undebuted = false;
  bool authority = false;
  // listed requires the worker's away state to equal this flag. Only the unavailable list sets it,
  // so only that list shows workers who are away, and every other list shows only workers at home
  // with status "Nor".
  bool away = false;  // touring Japan or not fit, in place of fit and at home
};

// The message a list shows, disabled, when no worker passes its rule.
constexpr std::string_view nobody = "Nobody Available", no_turners = "No Turners Available",
                           no_heels = "No Heels Available", no_faces = "No Faces Available";

using enum CastList;
// fill_workers picks the entry whose list matches the role's list. Example: face_turners keeps
// usual places, needs a turn prepared, and excludes disposition "F". tweener_turners needs a turn
// prepared and disposition "T".
const std::array<WorkerRule, 24> worker_rules{{
    {available, nobody},
    {retiring, "Nobody Retiring Available", Places::usual, Gender::any, false, {}, {}, true},
    {unavailable, "Nobody Unavailable", Places::usual, Gender::any, false, {}, {}, false, false, false, true},
    {men, "No Men Available", Places::usual, Gender::man},
    {debuts, "No Debuts Available", Places::usual, Gender::any, false, {}, {}, false, true},
    {women, "No Women Available", Places::usual, Gender::woman},
    {face_turners, no_turners, Places::usual, Gender::any, true, {}, "F"},
    {women_heel_turners, no_turners, Places::usual, Gender::woman, true, {}, "H"},
    {men_heel_turners, no_turners, Places::usual, Gender::man, true, {}, "H"},
    {manager_face_turners, no_turners, Places::managers, Gender::any, true, {}, "F"},
    {manager_heel_turners, no_turners, Places::managers, Gender::any, true, {}, "H"},
    {heel_turners, no_turners, Places::usual, Gender::any, true, {}, "H"},
    {heels, no_heels, Places::usual, Gender::any, false, "H"},
    {men_heels, no_heels, Places::usual, Gender::man, false, "H"},
    {women_heels, no_heels, Places::usual, Gender::woman, false, "H"},
    {tweener_turners, "No Tweeners Available", Places::usual, Gender::any, true, "T"},
    {faces, no_faces, Places::usual, Gender::any, false, "F"},
    {men_faces, no_faces, Places::usual, Gender::man, false, "F"},
    {women_faces, no_faces, Places::usual, Gender::woman, false, "F"},
    {manager_debuts, nobody, Places::managers, Gender::any, false, {}, {}, false, true},
    {managers, nobody, Places::managers},
    {heel_managers, nobody, Places::managers, Gender::any, false, "H"},
    {authorities, nobody, Places::any, Gender::any, false, {}, {}, false, false, true},
    {authority_heel_turners, nobody, Places::managers_and_non_wrestlers, Gender::any, true, {}, "H"},
}};

// Place values that place_passes compares against slot_position.
constexpr int16_t development_deal = 7, non_wrestler = 25, manager = 50;
constexpr std::array<int16_t, 4> authority_gimmicks{30, 37, 194, 195};

// A linear search through the four authority gimmick codes.
bool authority_gimmick(int16_t gimmick) {
  return std::find(authority_gimmicks.begin(), authority_gimmicks.end(), gimmick) != authority_gimmicks.end();
}

// The worker in wres_rec is an authority figure of the player's promotion.
bool is_authority() {
  // Any one of three tests is enough: the worker's place is non_wrestler, or the current slot
  // gimmick is an authority gimmick, or the proposed gimmick in wres_rec is one.
  return slot_position(player_fed_id) == non_wrestler || authority_gimmick(slot_gimmick(player_fed_id)) ||
         authority_gimmick(wres_rec.proposed_gimmick);
}

// Example: a place of 7 (development_deal) fails usual but passes any. A place of 50 passes usual,
// managers and managers_and_non_wrestlers.
bool place_passes(Places places) {
  const int16_t p = slot_position(player_fed_id);
  switch (places) {
    // Places 0 to 6 count as usual, and so do manager and non_wrestler. Negative places and 7 do
    // not.
    case Places::usual: return (p >= 0 && p < development_deal) || p == manager || p == non_wrestler;
    case Places::managers: return p == manager;
    case Places::any: return true;
    case Places::managers_and_non_wrestlers: return p == manager || p == non_wrestler;
  }
  return false;
}

// The worker in wres_rec is on the rule's list of the sheet's split.
bool listed(const WorkerRule& rule, const StepHost* sheet) {
  const WrestlerRecord& w = wres_rec;
  // A worker counts as away when touring Japan or when the trimmed status is anything but "Nor".
  const bool away = japan_affiliation_check() || trim(w.status) != "Nor";
  const bool in_split = in_chosen_split(sheet);
  // These tests hold for every rule: the worker works for the player, is in the sheet's split,
  // passes the place test and matches the rule's away flag.
  if (!works_for_player() || away != rule.away || !place_passes(rule.places) || !in_split) return false;
  if ((rule.gender == Gender::man && w.gender != -1) || (rule.gender == Gender::woman && w.gender != 0)) return false;
  // A turning rule needs turn_prepared to be -1.
  if (rule.turning && w.turn_prepared != -1) return false;
  const std::string disposition = slot_disposition(player_fed_id);
  // Example: the heels rule keeps only disposition "H". The heel_turners rule keeps any
  // disposition except "H".
  if (!rule.is.empty() && disposition != rule.is) return false;
  if (!rule.is_not.empty() && disposition == rule.is_not) return false;
  if (rule.retiring && w.retiring != -1) return false;
  if (rule.undebuted && w.debuted != 0) return false;
  // The authority test runs only for rules that ask for it.
  return !rule.authority || is_authority();
}

// The player's title of that name into belt_rec; false, the player told,
// when the title file no longer holds it.
bool find_title(const std::string& text) {
  // The name is trimmed before it is compared with each trimmed title name. If the file cannot be
  // opened, found stays false and the player is told too.
  const std::string name = trim(text);
  bool found = false;
  if (open_file(belt_stem)) {
    found = find_record<BeltRecord>(
        belt_stem, [&](const BeltRecord& b) { return b.fed_id == player_fed_id && trim(b.name) == name; });
    close_file(belt_stem);
  }
  // On failure the player must pick again and nothing is stored.
  if (!found) refuse_booking(name + " cannot be found in the title file. Please pick again.");
  return found;
}

// The same for the player's stable into stb_rec.
bool find_player_stable(const std::string& text) {
  // The same lookup as find_title, run over the player's stables, and it fills stb_rec.
  const std::string name = trim(text);
  bool found = false;
  if (open_file(stb_stem)) {
    found = find_record<StableRecord>(
        stb_stem, [&](const StableRecord& s) { return s.fed_id == player_fed_id && trim(s.name) == name; });
    close_file(stb_stem);
  }
  if (!found) refuse_booking(name + " cannot be found in the stable file. Please pick again.");
  return found;
}

// Used in refusal messages; when the id is not in the worker file, not_found_text stands in for
// the name.
std::string worker_name(int16_t id) { return find_wres(id) ? trim(wres_rec.name) : std::string(not_found_text); }

}  // namespace

frmAnglePeople::frmAnglePeople()
    : ChoiceStep("frmAnglePeople", "Book Step 4",
                 std::vector<BoxRow>(role_rows, BoxRow{"lbl", "???", "cmb", {}, true}), true, dialog_width) {
  set_label_width(caption_width);
}

// ---- Opening and Back ------------------------------------------------------------------

void frmAnglePeople::clear_fields() {
  // Participants 1 to 6 are cleared. Stable and title are padded to the same widths, 25 and 30,
  // that Done writes.
  std::fill_n(match_rec.participants.begin(), 6, int16_t{0});
  match_rec.stable_name = fixed_text(none_text, 25);
  match_rec.title_name = fixed_text(none_text, 30);
}

void frmAnglePeople::fill_lists() { set_up_roles(); }

// Done is enabled first so that an empty list left from an earlier layout cannot keep it disabled;
// show_list disables it again if a new list comes out empty. Rows past roles_.size() keep their
// "N\A" state.
void frmAnglePeople::set_up_roles() {
  cmddone.set_enabled(true);
  reset_roles();
  roles_ = cast_roles(match_rec.style, match_rec.match_type);
  for (int row = 0; row < static_cast<int>(roles_.size()) && row < role_rows; ++row) {
    const CastRole& role = roles_[static_cast<std::size_t>(row)];
    lbl(row).set_caption(std::string(role.caption));
    switch (role_kind(role.list)) {
      case RoleKind::worker: fill_workers(row, role.list); break;
      case RoleKind::title: fill_titles(row, role.list); break;
      case RoleKind::stable: fill_stables(row); break;
    }
  }
}

void frmAnglePeople::reset_roles() {
  for (int row = 0; row < role_rows; ++row) {
    lbl(row).set_caption(std::string(not_used));
    cmb(row).clear();
    cmb(row).add_item(std::string(not_used));
    cmb(row).set_text(std::string(not_used));
    cmb(row).set_enabled(false);
  }
}

// Any single empty row is enough to disable Done.
void frmAnglePeople::show_list(int row, std::string_view empty) {
  forms::ComboBox& list = cmb(row);
  if (list.list_count() > 0) {
    list.set_list_index(0);
    return;
  }
  list.add_item(std::string(empty));
  list.set_text(std::string(empty));
  list.set_enabled(false);
  cmddone.set_enabled(false);
}

// Worker records 1 to wres_count are read into wres_rec one at a time, and the scan stops at the
// first failed read. listed judges the record just read. If the file cannot be opened, the list
// stays empty and shows the rule's message.
void frmAnglePeople::fill_workers(int row, CastList list) {
  const WorkerRule& rule = *std::find_if(worker_rules.begin(), worker_rules.end(),
                                         [list](const WorkerRule& r) { return r.list == list; });
  cmb(row).set_enabled(true);
  cmb(row).clear();
  if (open_file(wres_stem)) {
    for (int32_t p = 1; p <= wres_count; ++p) {
      if (!read_record(wres_stem, p)) break;
      if (listed(rule, sheet())) cmb(row).add_item(trim(wres_rec.name));
    }
    close_file(wres_stem);
  }
  show_list(row, rule.empty);
}

// A title is listed when it belongs to the player and fits the role's list. Singles -1 means a
// singles title and 0 a tag title; suspended 0 means active and -1 suspended. Any other list value
// adds no titles.
void frmAnglePeople::fill_titles(int row, CastList list) {
  cmb(row).set_enabled(true);
  cmb(row).clear();
  std::vector<BeltRecord> belts;
  read_all_records(belt_stem, belts);
  for (const BeltRecord& b : belts) {
    if (b.fed_id != player_fed_id) continue;
    const bool wanted = (list == singles_titles && b.singles == -1) || (list == tag_titles && b.singles == 0) ||
                        (list == active_titles && b.suspended == 0) ||
                        (list == suspended_titles && b.suspended == -1);
    if (wanted) cmb(row).add_item(trim(b.name));
  }
  show_list(row, "No Titles Available");
}

void frmAnglePeople::fill_stables(int row) {
  cmb(row).set_enabled(true);
  cmb(row).clear();
  std::vector<StableRecord> stables;
  read_all_records(stb_stem, stables);
  for (const StableRecord& s : stables) {
    // Stable names are added as stored, untrimmed. find_player_stable trims the picked text before
    // it compares.
    if (s.fed_id == player_fed_id) cmb(row).add_item(s.name);
  }
  show_list(row, "No Stables Available");
}

// ---- Done --------------------------------------------------------------------------------

void frmAnglePeople::cmddone_Click() {
  // The workers picked, row by row; a name the worker file no longer holds
  // is refused before anything is judged.
  std::vector<std::string> names;
  // Only the worker rows are collected, in row order, and these are what resolve_names turns into
  // ids.
  for (int row = 0; row < static_cast<int>(roles_.size()); ++row) {
    if (role_kind(roles_[static_cast<std::size_t>(row)].list) == RoleKind::worker) names.push_back(cmb(row).text());
  }
  std::vector<int16_t> found;
  if (!resolve_names(names, found)) return;
  std::vector<int16_t> ids(roles_.size(), 0);
  // The k-th found id goes back to the k-th worker row, and every other row keeps 0. Example: rows
  // worker, title, worker give ids {found[0], 0, found[1]}.
  for (std::size_t row = 0, k = 0; row < roles_.size(); ++row) {
    if (role_kind(roles_[row].list) == RoleKind::worker) ids[row] = found[k++];
  }

  bool pass = true;
  // The worker file stays open for all the checks, because check_stable_size reads records without
  // opening the file itself. If the file cannot be opened, Done returns and stores nothing.
  if (!open_file(wres_stem)) return;
  for (const CastCheck& check : cast_checks(match_rec.style, match_rec.match_type)) {
    // Once a check has failed, only the checks marked always still run.
    if (!pass && !check.always) continue;
    const bool passed = run_check(check, ids);
    // A same_worker result can only keep pass or clear it. Any other kind of check sets pass to
    // its own result.
    if (check.kind == CastCheck::Kind::same_worker) {
      pass = pass && passed;
    } else {
      pass = passed;
    }
  }
  close_file(wres_stem);
  if (!pass) return;

  // entry counts worker rows, so the k-th worker row becomes participant k no matter where the
  // title and stable rows sit.
  std::size_t entry = 0;
  for (std::size_t row = 0; row < roles_.size(); ++row) {
    const std::string text = cmb(static_cast<int>(row)).text();
    switch (role_kind(roles_[row].list)) {
      case RoleKind::worker: match_rec.participants.at(entry++) = ids[row]; break;
      case RoleKind::title: match_rec.title_name = fixed_text(trim(text), 30); break;
      case RoleKind::stable: match_rec.stable_name = fixed_text(trim(text), 25); break;
    }
  }
  report_booked(true);
}

bool frmAnglePeople::run_check(const CastCheck& check, const std::vector<int16_t>& ids) {
  // A negative row means the role is absent, and it maps to id 0. A row is cast to int8_t, so rows
  // stay within role_rows.
  auto id = [&](int8_t row) { return row < 0 ? int16_t{0} : ids.at(static_cast<std::size_t>(row)); };
  auto text = [&](int8_t row) { return cmb(row).text(); };
  using Kind = CastCheck::Kind;
  switch (check.kind) {
    case Kind::distinct: return check_distinct(check.n);
    case Kind::same_worker: return check_same_worker(check.pairs);
    case Kind::stable_size: return check_stable_size(text(check.a), check.n);
    case Kind::in_stable: return check_in_stable(text(check.a), id(check.b));
    case Kind::not_in_stable: return check_not_in_stable(text(check.a), id(check.b));
    case Kind::active_feud: return check_active_feud(id(check.a), id(check.b), id(check.c), id(check.d));
    case Kind::manages: return check_manages(id(check.a), id(check.b));
    case Kind::title_not_vacant: return check_title_not_vacant(check.a);
    case Kind::title_holder: return check_title_holder(check.a, check.b, id(check.b));
    case Kind::title_eligible: return check_title_eligible(check.a, check.b, id(check.b));
  }
  return false;
}

// Every pair i<j among the first rows rows is checked. Example: rows 3 gives (0,1), (0,2) and
// (1,2).
bool frmAnglePeople::check_distinct(int rows) {
  std::vector<std::pair<int8_t, int8_t>> pairs;
  for (int8_t i = 0; i < rows; ++i) {
    for (int8_t j = static_cast<int8_t>(i + 1); j < rows; ++j) pairs.emplace_back(i, j);
  }
  return check_same_worker(pairs);
}

// The rows' texts are compared, not their ids. The message is shown once however many pairs match.
bool frmAnglePeople::check_same_worker(const std::vector<std::pair<int8_t, int8_t>>& pairs) {
  const bool twice = std::any_of(pairs.begin(), pairs.end(),
                                 [this](const auto& pair) { return cmb(pair.first).text() == cmb(pair.second).text(); });
  if (twice) refuse_booking(same_worker_twice);
  return !twice;
}

// With c at 0 the test looks for a singles slot holding exactly a and b. Otherwise it looks for a
// tag slot with a and b on one side and c and d on the other. Example: slot 4,9 vs 2,5 with a=9,
// b=4, c=5, d=2 is active.
bool frmAnglePeople::check_active_feud(int16_t a, int16_t b, int16_t c, int16_t d) {
  // Only the slots the feud file holds are read; an empty slot names nobody.
  const bool active = some_feud_slot([&](const FeudRecord& slot) {
    if (c == 0) return slot.singles == -1 && ((a == slot.wres1 && b == slot.wres2) || (a == slot.wres2 && b == slot.wres1));
    auto side1 = [&](int16_t x) { return x == slot.wres1 || x == slot.wres2; };
    auto side2 = [&](int16_t x) { return x == slot.wres3 || x == slot.wres4; };
    return slot.singles == 0 &&
           ((side1(a) && side1(b) && side2(c) && side2(d)) || (side2(a) && side2(b) && side1(c) && side1(d)));
  });
  if (!active) forms::msg_box("This is not an active feud.", forms::Buttons::ok, forms::Icon::critical, "Error");
  return active;
}

bool frmAnglePeople::check_manages(int16_t client, int16_t manager) {
  // find_wres loads the client into the record that slot_manager reads, so the client's manager is
  // compared. A client missing from the file is refused.
  const bool managed = find_wres(client) && slot_manager(player_fed_id) == manager;
  if (!managed) refuse_booking(worker_name(client) + " is not managed by the worker you have selected.");
  return managed;
}

bool frmAnglePeople::check_in_stable(const std::string& stable, int16_t worker) {
  return check_membership(stable, worker, true);
}

bool frmAnglePeople::check_not_in_stable(const std::string& stable, int16_t worker) {
  return check_membership(stable, worker, false);
}

bool frmAnglePeople::check_membership(const std::string& stable, int16_t worker, bool member) {
  // find_player_stable must succeed first, because it loads stb_rec, which stb_member_exists
  // relies on.
  if (!find_player_stable(stable)) return false;
  // A member away on a tour of Japan today counts as none.
  const bool in = find_wres(worker) && stb_member_exists(worker) && !japan_affiliation_check();
  if (in == member) return true;
  refuse_booking(worker_name(worker) + (member ? " is not part of the stable you have selected."
                                               : " is already part of the stable you have selected."));
  return false;
}

bool frmAnglePeople::check_stable_size(const std::string& stable, int16_t n) {
  // The open worker file is scanned, counting available_member for the stable now in stb_rec.
  // Example: n 3 with 2 members is refused.
  if (!find_player_stable(stable)) return false;
  int members = 0;
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) break;
    if (available_member()) ++members;
  }
  if (members >= n) return true;
  refuse_booking("The stable is required to have  " + std::to_string(n) + " members for this angle.");
  return false;
}

bool frmAnglePeople::check_title_not_vacant(int title_row) {
  if (!find_title(cmb(title_row).text())) return false;
  // A title whose first holder is 0 is vacant.
  if (belt_rec.holder1 != 0) return true;
  refuse_booking("This title is vacant already!");
  return false;
}

bool frmAnglePeople::check_title_holder(int title_row, int worker_row, int16_t worker) {
  if (!find_title(cmb(title_row).text())) return false;
  // A worker of 0 (no role in that row) is always refused. Otherwise the worker must be either
  // holder.
  if (worker != 0 && (belt_rec.holder1 == worker || belt_rec.holder2 == worker)) return true;
  refuse_booking(trim(cmb(worker_row).text()) + " does not hold this title!");
  return false;
}

bool frmAnglePeople::check_title_eligible(int title_row, int worker_row, int16_t worker) {
  if (!find_title(cmb(title_row).text()) || !find_wres(worker)) return false;
  // A lightweight title refuses any weight but "L", and a women's title refuses a man (gender -1).
  const bool too_heavy = belt_rec.lightweight == -1 && wres_rec.weight != "L";
  const bool a_man = belt_rec.womens == -1 && wres_rec.gender == -1;
  if (!too_heavy && !a_man) return true;
  refuse_booking(trim(cmb(worker_row).text()) + " is not eligible for this title!");
  return false;
}
