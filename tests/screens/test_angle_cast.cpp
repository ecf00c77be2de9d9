// The cast step of an angle: the roles and lists of every angle type, who is
// on each list, Done's tests with their messages, what Done stores, opening
// and Back, and an angle booked from its kind to the card and run in a show.
// The tables as a whole are kept in golden/angle_cast_table.txt (see
// golden_files.h to write it afresh after a deliberate change).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "booking/angle_cast.h"
#include "booking/frmAnglePeople.h"
#include "booking/frmBookSheet.h"
#include "booking/frmBookStyle.h"
#include "booking/frmBooking.h"
#include "booking/angle_forms.h"
#include "core/angle_catalogue.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "show/engine/show_engine.h"
#include "tests/support/card_fixture.h"
#include "tests/support/golden_files.h"
#include "tests/support/shipped_folder.h"


namespace test_angle_cast {
using namespace core;
namespace fs = std::filesystem;

namespace {

// The player's promotion and one rival. Every Person works for the player unless it says
// otherwise, so only Xavi (53), the Rival Ring stable and the Rival Crown belt carry rival_fed.
constexpr int16_t player_fed = 6, rival_fed = 2;

using Names = std::vector<std::string>;

// Copies every entry of a box in display order. Tests can then compare whole lists, placeholder
// entries such as "N\\A" or "No Titles Available" included.
Names entries_of(forms::ComboBox& box) {
  Names out;
  for (int k = 0; k < box.list_count(); ++k) out.push_back(box.list(k));
  return out;
}

// ---- The roster ------------------------------------------------------------------------
// Every list of the cast step holds somebody, and every angle type can be
// cast from it: the stable Iron Circle (Fred, Gus, Ivy, Kent, Liam and the
// injured Ulla), the managers Vic (of Adam and Hank), Walt (of Ben and Carl)
// and Xena (of Jill), a singles feud Fred against Adam, a tag feud Gus and
// Ivy against Ben and Carl, Adam holding the Crown Title and Ben with Ulla
// the Pair Belts. Ulla is injured, Vera at home, Will touring Japan this
// month, Xavi with a rival and Yan on a development deal.

struct Person {
  // The roster id. It is also the worker id stored in the participant entries and matched by
  // id_of.
  int16_t id;
  const char* name;
  // True becomes gender -1 in record_of, false becomes 0. This splits the men and women lists.
  bool man;
  // One letter, "F", "H" or "T". It lands in the first disposition slot and sorts people onto the
  // face, heel and tweener lists.
  const char* disposition;
  // Most people keep 3. Every manager has 50, and Di Boss, also at 50, is the only boss who
  // appears on the managers lists.
  int16_t position = 3;
  // Stored as turn_prepared -1. Only these people fill the turner lists, on the side opposite
  // their current disposition: Kent (H) is a face turner, Otto (F) a heel turner.
  bool turning = false;
  bool retiring = false;
  // False puts the worker on the debuts lists: Rex, Sam and Zed.
  bool debuted = true;
  // The id of the worker's manager: Vic (30) for Adam and Hank, Walt (31) for Ben and Carl, Xena
  // (32) for Jill. judged's managed_by mirrors these values.
  int16_t manager = 0;
  int16_t gimmick = 0;
  int16_t proposed = 0;
  // "Inj" (Ulla) and "Hom" (Vera) move a worker to the unavailable list; Fred is later changed to
  // "Sus".
  const char* status = "Nor";
  // "AJ" marks Will as touring Japan, which also puts him on the unavailable list.
  const char* japan = "";
  // Any promotion but the player's keeps the worker off every list, as Xavi shows.
  int16_t employer = player_fed;
};

// The entries are aggregates filled by position, so a later field can only be set by writing out
// every field before it. Xavi's line, for example, spells out everything through employer just to
// reach rival_fed. Ids jump from 20 to 30, 40 and 50, so each group is easy to tell apart in the
// stored participant entries.
const std::vector<Person> roster{
    {1, "Adam Face", true, "F", 3, false, false, true, 30},
    {2, "Ben Face", true, "F", 3, false, false, true, 31},
    {3, "Carl Face", true, "F", 3, false, false, true, 31},
    {4, "Dora Face", false, "F"},
    {5, "Eve Face", false, "F"},
    {6, "Fred Heel", true, "H"},
    {7, "Gus Heel", true, "H"},
    {8, "Hank Heel", true, "H", 3, false, false, true, 30},
    {9, "Ivy Heel", false, "H"},
    {10, "Jill Heel", false, "H", 3, false, false, true, 32},
    {11, "Kent Turner", true, "H", 3, true},
    {12, "Liam Turner", true, "H", 3, true},
    {13, "Mona Turner", false, "F", 3, true},
    {14, "Nina Turner", false, "F", 3, true},
    {15, "Otto Turner", true, "F", 3, true},
    {16, "Pete Turner", true, "F", 3, true},
    {17, "Quin Tweener", true, "T", 3, true},
    {18, "Rex Rookie", true, "F", 3, false, false, false},
    {19, "Sam Rookie", true, "H", 3, false, false, false},
    {20, "Tom Veteran", true, "F", 3, false, true},
    {30, "Vic Manager", true, "H", 50},
    {31, "Walt Manager", true, "F", 50},
    {32, "Xena Manager", false, "H", 50, true},
    {33, "Yuri Manager", true, "F", 50, true},
    {34, "Zed Manager", true, "F", 50, false, false, false},
    {40, "Abe Boss", true, "F", 25},
    {41, "Bea Boss", false, "F", 3, false, false, true, 0, 37},
    {42, "Cy Boss", true, "F", 7, false, false, true, 0, 194},
    {43, "Di Boss", false, "H", 50, false, false, true, 0, 0, 195},
    {50, "Ulla Hurt", true, "F", 3, false, false, true, 0, 0, 0, "Inj"},
    {51, "Vera Home", false, "F", 3, false, false, true, 0, 0, 0, "Hom"},
    {52, "Will Japan", true, "F", 3, false, false, true, 0, 0, 0, "Nor", "AJ"},
    {53, "Xavi Rival", true, "F", 3, false, false, true, 0, 0, 0, "Nor", "", rival_fed},
    {54, "Yan Develop", true, "F", 7},
};

// The ids given to the Iron Circle in SetUp. Ulla (50) is included although injured, so judged
// counts her as a member even though the stable's fit size leaves her out.
const std::set<int16_t> circle_members{6, 7, 9, 11, 12, 50};

// Starts from the fixture's card worker and overrides only the fields that tell people apart.
// Booleans are stored as -1 or 0 in the record's own convention. weight, over, charisma, morale
// and condition are the same for everyone, so none of them can change which list a worker lands
// on.
WrestlerRecord record_of(const Person& p) {
  WrestlerRecord w = card_worker(p.id, p.employer);
  w.name = fixed_text(p.name, 25);
  w.gender = p.man ? -1 : 0;
  w.disposition[0] = fixed_text(p.disposition, 1);
  w.position[0] = p.position;
  w.turn_prepared = p.turning ? -1 : 0;
  w.retiring = p.retiring ? -1 : 0;
  w.debuted = p.debuted ? -1 : 0;
  w.manager[0] = p.manager;
  w.gimmick[0] = p.gimmick;
  w.proposed_gimmick = p.proposed;
  w.status = fixed_text(p.status, 3);
  w.japan = fixed_text(p.japan, 2);
  w.weight = "H";
  w.over = 40;
  w.charisma = 50;
  w.morale = 60;
  w.condition = 100;
  return w;
}

// A linear search by full display name. It returns 0 for anything not in the roster, such as a
// title, a padded stable name or a placeholder message, so judged sees 0 when it reads a worker
// from a non-worker row.
int16_t id_of(const std::string& name) {
  for (const Person& p : roster) {
    if (name == p.name) return p.id;
  }
  return 0;
}

// singles is -1 for a singles belt and 0 for a tag belt; the Pair Belts use 0 with holders Ben (2)
// and Ulla (50). A holder of 0 leaves the belt vacant, as with Swift and Old.
BeltRecord belt(const std::string& name, int16_t singles, int16_t holder1, int16_t holder2 = 0,
                int16_t fed = player_fed) {
  BeltRecord b;
  b.name = fixed_text(name, 30);
  b.singles = singles;
  b.fed_id = fed;
  b.holder1 = holder1;
  b.holder2 = holder2;
  return b;
}

// The first member becomes leader, or 0 when the list is empty. Members are copied into the front
// of the record's array in the order given.
StableRecord stable(const std::string& name, int16_t fed, std::vector<int16_t> members) {
  StableRecord s;
  s.name = fixed_text(name, 25);
  s.fed_id = fed;
  s.leader = members.empty() ? 0 : members.front();
  std::copy(members.begin(), members.end(), s.members.begin());
  return s;
}

// singles is -1 for a one-on-one feud, and c and d stay 0 there; a tag feud is given four workers
// and singles 0. Every slot gets the same heat.
FeudRecord feud_slot(int16_t singles, int16_t a, int16_t b, int16_t c = 0, int16_t d = 0) {
  FeudRecord f = FeudRecord::blank();
  f.singles = singles;
  f.wres1 = a;
  f.wres2 = b;
  f.wres3 = c;
  f.wres4 = d;
  f.heat = 40;
  return f;
}

// Who each list holds, in the order shown.
const std::map<CastList, Names>& expected_lists() {
  using enum CastList;
  // Built once and shared by every test. Names are in alphabetical order, not roster order. Cy
  // Boss appears only among authorities, and Xavi and Yan on no list at all. The stable entry is
  // padded to its 25-character field, while title entries are not padded.
  static const std::map<CastList, Names> lists{
      {available, {"Abe Boss", "Adam Face", "Bea Boss", "Ben Face", "Carl Face", "Di Boss", "Dora Face", "Eve Face",
                   "Fred Heel", "Gus Heel", "Hank Heel", "Ivy Heel", "Jill Heel", "Kent Turner", "Liam Turner",
                   "Mona Turner", "Nina Turner", "Otto Turner", "Pete Turner", "Quin Tweener", "Rex Rookie",
                   "Sam Rookie", "Tom Veteran", "Vic Manager", "Walt Manager", "Xena Manager", "Yuri Manager",
                   "Zed Manager"}},
      {retiring, {"Tom Veteran"}},
      {unavailable, {"Ulla Hurt", "Vera Home", "Will Japan"}},
      {men, {"Abe Boss", "Adam Face", "Ben Face", "Carl Face", "Fred Heel", "Gus Heel", "Hank Heel", "Kent Turner",
             "Liam Turner", "Otto Turner", "Pete Turner", "Quin Tweener", "Rex Rookie", "Sam Rookie", "Tom Veteran",
             "Vic Manager", "Walt Manager", "Yuri Manager", "Zed Manager"}},
      {debuts, {"Rex Rookie", "Sam Rookie", "Zed Manager"}},
      {women, {"Bea Boss", "Di Boss", "Dora Face", "Eve Face", "Ivy Heel", "Jill Heel", "Mona Turner", "Nina Turner",
               "Xena Manager"}},
      {face_turners, {"Kent Turner", "Liam Turner", "Quin Tweener", "Xena Manager"}},
      {women_heel_turners, {"Mona Turner", "Nina Turner"}},
      {men_heel_turners, {"Otto Turner", "Pete Turner", "Quin Tweener", "Yuri Manager"}},
      {manager_face_turners, {"Xena Manager"}},
      {manager_heel_turners, {"Yuri Manager"}},
      {heel_turners, {"Mona Turner", "Nina Turner", "Otto Turner", "Pete Turner", "Quin Tweener", "Yuri Manager"}},
      {heels, {"Di Boss", "Fred Heel", "Gus Heel", "Hank Heel", "Ivy Heel", "Jill Heel", "Kent Turner", "Liam Turner",
               "Sam Rookie", "Vic Manager", "Xena Manager"}},
      {men_heels, {"Fred Heel", "Gus Heel", "Hank Heel", "Kent Turner", "Liam Turner", "Sam Rookie", "Vic Manager"}},
      {women_heels, {"Di Boss", "Ivy Heel", "Jill Heel", "Xena Manager"}},
      {tweener_turners, {"Quin Tweener"}},
      {faces, {"Abe Boss", "Adam Face", "Bea Boss", "Ben Face", "Carl Face", "Dora Face", "Eve Face", "Mona Turner",
               "Nina Turner", "Otto Turner", "Pete Turner", "Rex Rookie", "Tom Veteran", "Walt Manager",
               "Yuri Manager", "Zed Manager"}},
      {men_faces, {"Abe Boss", "Adam Face", "Ben Face", "Carl Face", "Otto Turner", "Pete Turner", "Rex Rookie",
                   "Tom Veteran", "Walt Manager", "Yuri Manager", "Zed Manager"}},
      {women_faces, {"Bea Boss", "Dora Face", "Eve Face", "Mona Turner", "Nina Turner"}},
      {manager_debuts, {"Zed Manager"}},
      {managers, {"Di Boss", "Vic Manager", "Walt Manager", "Xena Manager", "Yuri Manager", "Zed Manager"}},
      {heel_managers, {"Di Boss", "Vic Manager", "Xena Manager"}},
      {authorities, {"Abe Boss", "Bea Boss", "Cy Boss", "Di Boss"}},
      {authority_heel_turners, {"Yuri Manager"}},
      {singles_titles, {"Crown Title", "Lady Belt", "Old Belt", "Swift Belt"}},
      {tag_titles, {"Pair Belts"}},
      {active_titles, {"Crown Title", "Lady Belt", "Pair Belts", "Swift Belt"}},
      {suspended_titles, {"Old Belt"}},
      {stables, {"Iron Circle              "}},
  };
  // Returned by reference to the static, so each call yields the same map.
  return lists;
}

// ---- What Done should accept -------------------------------------------------------------
// The tests of the table judged from what the fixture is known to hold.

bool judged(const CastCheck& check, const Names& picks) {
  // Reads a row as a worker id; any non-worker row yields 0 through id_of.
  auto id = [&](int8_t row) { return id_of(picks.at(static_cast<std::size_t>(row))); };
  // Titles are trimmed so a padded entry still compares equal to the plain belt names below.
  auto title = [&](int8_t row) { return trim(picks.at(static_cast<std::size_t>(row))); };
  // True when no listed pair of rows holds the same text. It compares texts, not ids, so two
  // different non-worker entries never count as a clash.
  auto differ = [&](const std::vector<std::pair<int8_t, int8_t>>& pairs) {
    return std::none_of(pairs.begin(), pairs.end(), [&](const auto& p) { return picks[p.first] == picks[p.second]; });
  };
  // An unordered match: the feud Fred against Adam passes whichever row Fred is in.
  auto pair = [](int16_t x, int16_t y, int16_t a, int16_t b) { return (x == a && y == b) || (x == b && y == a); };
  // Client to manager, the same pairs as the manager fields of the roster.
  static const std::map<int16_t, int16_t> managed_by{{1, 30}, {8, 30}, {2, 31}, {3, 31}, {10, 32}};
  using Kind = CastCheck::Kind;
  // Each kind is judged from what SetUp wrote, not by calling the game's own tests. solve
  // therefore finds a cast independently of the code under test.
  switch (check.kind) {
    // Every pair among the first n rows; for n = 3 that is (0,1), (0,2) and (1,2).
    case Kind::distinct: {
      std::vector<std::pair<int8_t, int8_t>> pairs;
      for (int8_t i = 0; i < check.n; ++i)
        for (int8_t j = static_cast<int8_t>(i + 1); j < check.n; ++j) pairs.emplace_back(i, j);
      return differ(pairs);
    }
    // Only the pairs the table lists are compared, so rows left out may repeat a worker.
    case Kind::same_worker: return differ(check.pairs);
    // Five members are fit and at home (Fred, Gus, Ivy, Kent, Liam), so any required size up to 5
    // is met whatever the picks.
    case Kind::stable_size: return check.n <= 5;
    // Uses the stored membership, not the fit members, so Ulla would pass here.
    case Kind::in_stable: return circle_members.count(id(check.b)) > 0;
    case Kind::not_in_stable: return circle_members.count(id(check.b)) == 0;
    // A negative c marks a singles test, whose only feud is Fred (6) against Adam (1). The tag
    // feud passes with either side in the first pair of rows: Gus and Ivy (7, 9) against Ben and
    // Carl (2, 3).
    case Kind::active_feud:
      if (check.c < 0) return pair(id(check.a), id(check.b), 6, 1);
      return (pair(id(check.a), id(check.b), 7, 9) && pair(id(check.c), id(check.d), 2, 3)) ||
             (pair(id(check.a), id(check.b), 2, 3) && pair(id(check.c), id(check.d), 7, 9));
    // Row a is the client and row b the manager. A client with no manager is never found in the
    // map and fails.
    case Kind::manages: {
      const auto at = managed_by.find(id(check.a));
      return at != managed_by.end() && at->second == id(check.b);
    }
    // Old Belt and Swift Belt are the two player belts stored with holder 0.
    case Kind::title_not_vacant: return title(check.a) != "Old Belt" && title(check.a) != "Swift Belt";
    // Crown Title is held by Adam (1), the Pair Belts by Ben (2) or Ulla (50), and Lady Belt by
    // Dora (4).
    case Kind::title_holder:
      return (title(check.a) == "Crown Title" && id(check.b) == 1) ||
             (title(check.a) == "Pair Belts" && (id(check.b) == 2 || id(check.b) == 50)) ||
             (title(check.a) == "Lady Belt" && id(check.b) == 4);
    // Swift Belt carries the lightweight flag and every worker has weight "H", so nobody
    // qualifies; Lady Belt carries the women's flag, so men are refused.
    case Kind::title_eligible: {
      const bool man = std::any_of(roster.begin(), roster.end(), [&](const Person& p) { return p.id == id(check.b) && p.man; });
      return title(check.a) != "Swift Belt" && !(title(check.a) == "Lady Belt" && man);
    }
  }
  // Reached only for a kind value outside the cases above.
  return false;
}

// The highest row a test looks at.
int last_row(const CastCheck& check) {
  // A singles feud test has a negative c, which max passes over. A check is judged once the row it
  // reads last has a pick.
  int last = std::max({check.a, check.b, check.c, check.d});
  // For distinct, the rows read are 0 to n-1 whatever a to d hold.
  if (check.kind == CastCheck::Kind::distinct) last = check.n - 1;
  // Listed pairs can reach past a to d, so they extend the last row too.
  for (const auto& [x, y] : check.pairs) last = std::max({last, static_cast<int>(x), static_cast<int>(y)});
  return last;
}

// A cast Done should accept, each row's pick from its list, found row by row.
bool solve(const std::vector<Names>& lists, const std::vector<CastCheck>& checks, Names& picks) {
  // A depth-first search: the picks made so far fix the row being filled.
  const std::size_t row = picks.size();
  // Every row has a pick and every check has passed at its own last row.
  if (row == lists.size()) return true;
  // Candidates are tried in list order, so the first cast found leans toward early entries.
  for (const std::string& candidate : lists[row]) {
    picks.push_back(candidate);
    // Only the checks that end at this row are judged. Checks ending earlier already passed when
    // their row was filled, and later ones cannot be judged yet because picks.at would throw.
    const bool fits = std::all_of(checks.begin(), checks.end(), [&](const CastCheck& c) {
      return last_row(c) != static_cast<int>(row) || judged(c, picks);
    });
    // Stops at the first complete cast. A failed branch falls through to remove this pick.
    if (fits && solve(lists, checks, picks)) return true;
    // Undoes the pick so the next candidate fills the same row.
    picks.pop_back();
  }
  return false;
}

// Keeps the roster in workers_ so a test can change one worker and rewrite the whole file before
// opening the step.
class AngleCastTest : public CardTest {
 protected:
  // Writes the game info first, then the promotions, workers, stables, belts and feuds that the
  // cast lists and Done's tests read. ASSERT_TRUE aborts SetUp on the first failed write.
  void SetUp() override {
    make_card_slot();
    player_fed_id = player_fed;
    game_date = make_date(2003, 3, 12);
    new_game_info(player_fed, game_date);
    ASSERT_TRUE(store_game_info());
    PromotionRecord mine = card_promotion(player_fed, promotion_size::national);
    // Raised on the player's promotion only; the tests do not read it back.
    mine.risk = 100;
    store_with_rival(mine);
    // Converted in roster order, which is the order the workers file keeps.
    for (const Person& p : roster) workers_.push_back(record_of(p));
    store_workers();
    // The rival stable comes first, so the player's stable is not simply the first record. It also
    // gives the empty-list test a stable that must never be offered.
    ASSERT_TRUE(rewrite_file(stb_stem, std::vector<StableRecord>{
                                           stable("Rival Ring", rival_fed, {53}),
                                           stable("Iron Circle", player_fed, {6, 7, 9, 11, 12, 50}),
                                       }));
    // Five player belts: Crown and Lady held, Swift and Old vacant, the Pair Belts a tag belt. Old
    // Belt is suspended, so it is a singles title but not an active one.
    BeltRecord lady = belt("Lady Belt", -1, 4);
    lady.womens = -1;
    BeltRecord swift = belt("Swift Belt", -1, 0);
    swift.lightweight = -1;
    BeltRecord old = belt("Old Belt", -1, 0);
    old.suspended = -1;
    // Writes the rival's belt first, ahead of the player's belts.
    ASSERT_TRUE(rewrite_file(belt_stem, std::vector<BeltRecord>{belt("Rival Crown", -1, 53, 0, rival_fed), swift,
                                                               belt("Crown Title", -1, 1), old, lady,
                                                               belt("Pair Belts", 0, 2, 50)}));
    // Two feud slots only: the file ends there.
    ASSERT_TRUE(rewrite_file(feud_stem, std::vector<FeudRecord>{feud_slot(-1, 6, 1), feud_slot(0, 7, 9, 2, 3)}));
  }
  // Forms are unloaded before the finish check, and globals such as match_rec are reset last so
  // the next test starts from nothing.
  void TearDown() override {
    forms::unload_all();
    expect_clean_finish();
    reset_globals();
  }

  // Rewrites the whole file from workers_; an edit made directly to the file would be overwritten.
  void store_workers() { ASSERT_TRUE(rewrite_file(wres_stem, workers_)); }
  // Edits every record with that id, then rewrites the file, so the next open_cast rebuilds its
  // lists from the change.
  void change(int16_t id, const std::function<void(WrestlerRecord&)>& how) {
    for (WrestlerRecord& w : workers_) {
      if (w.id == id) how(w);
    }
    store_workers();
  }

  // The sheet of slot 1 of the TV card at the cast of the angle.
  static frmBookSheet& sheet_at_cast(int16_t category, int16_t type) {
    // The booking form loads before the sheet. The TV card, slot 1 and the angle's category and
    // type are set on the globals before set_up_screen, so the sheet shows the cast step as
    // section 3.
    forms::load<frmBooking>();
    ppv_card = flag_false;
    match_pos = 1;
    frmBookSheet& sheet = forms::load<frmBookSheet>();
    match_rec.segment_type = segment_kind::angle;
    match_rec.style = category;
    match_rec.match_type = type;
    sheet.section = 3;
    sheet.set_up_screen();
    return sheet;
  }
  static frmAnglePeople* open_cast(int16_t category, int16_t type) {
    // Book button 3 opens the cast step. A null return means the step did not open, and callers
    // ASSERT_NE before using it.
    sheet_at_cast(category, type).cmdbook[3].click();
    return forms::is_loaded<frmAnglePeople>() ? &forms::instance<frmAnglePeople>() : nullptr;
  }

  // Picks the texts from row 0, presses Done and gives the boxes shown as
  // "title: text".
  Names done(frmAnglePeople& step, const Names& picks, std::size_t boxes) {
    // Sets each row from row 0 and checks the text took effect, so a misspelt pick fails here and
    // not as a wrong message later.
    for (std::size_t row = 0; row < picks.size(); ++row) {
      step.cmb(static_cast<int>(row)).set_text(picks[row]);
      EXPECT_EQ(step.cmb(static_cast<int>(row)).text(), picks[row]) << "row " << row;
    }
    // One OK answer is queued for each box expected. remaining() then proves every expected box
    // appeared.
    for (std::size_t k = 0; k < boxes; ++k) dialogs_.answer_next(forms::Answer::ok);
    // Only boxes from this click are collected, not those of earlier cases.
    const std::size_t before = dialogs_.shown().size();
    step.cmddone.click();
    EXPECT_EQ(dialogs_.remaining(), 0u) << "boxes not shown";
    Names out;
    for (std::size_t k = before; k < dialogs_.shown().size(); ++k) {
      const ScriptedDialogs::Box& b = dialogs_.shown()[k];
      EXPECT_EQ(b.buttons, forms::Buttons::ok);
      // A box titled "Error" must have the critical icon and every other title none. The feud
      // message ("Error:") is critical, while "Error!" boxes show no icon.
      EXPECT_EQ(b.icon, b.title == "Error" ? forms::Icon::critical : forms::Icon::none);
      out.push_back(b.title + ": " + b.text);
    }
    return out;
  }

  // The in-memory roster every rewrite of wrestler.dat comes from.
  std::vector<WrestlerRecord> workers_;
};

// The first six participant entries of the global match_rec, where Done stores worker picks.
std::vector<int16_t> entries_1_to_6() { return {match_rec.participants.begin(), match_rec.participants.begin() + 6}; }

// ---- The tables --------------------------------------------------------------------------

TEST(AngleCastTable, EveryCatalogueTypeHasExactlyOneLineOfRoles) {
  // Covers every pair up to category 14 and number 70. A catalogued type must own exactly one line
  // of roles and at most one of checks; a pair that is no type owns none.
  for (int16_t category = 0; category <= 14; ++category) {
    for (int16_t number = 0; number <= 70; ++number) {
      const bool type = angle_type(category, number) != nullptr;
      EXPECT_EQ(role_lines_naming(category, number), type ? 1 : 0) << category << ":" << number;
      EXPECT_LE(check_lines_naming(category, number), type ? 1 : 0) << category << ":" << number;
    }
  }
  // A pair that is no type keeps its category's shared roles only.
  auto captions = [](int16_t category, int16_t type) {
    // The captions of a pair's roles, in row order.
    Names out;
    for (const CastRole& role : cast_roles(category, type)) out.push_back(std::string(role.caption));
    return out;
  };
  // 7:9 is no type, so only its category's shared role remains.
  EXPECT_EQ(captions(7, 9), Names{"Stable"});
  EXPECT_EQ(captions(2, 61), Names{"Authority"});
  // Category 8 has no shared role, so a non-type there has no rows at all.
  EXPECT_EQ(captions(8, 39), Names{});
  EXPECT_TRUE(cast_checks(7, 9).empty());
}

// Renders a check as one text for the golden file, with rows written as "row n".
std::string check_text(const CastCheck& c) {
  auto r = [](int8_t row) { return "row " + std::to_string(row); };
  using Kind = CastCheck::Kind;
  switch (c.kind) {
    case Kind::distinct: return "check_distinct" + std::to_string(c.n);
    case Kind::same_worker: {
      // always is shown only for same-worker checks, ahead of their pairs.
      std::string text = c.always ? "always same-worker" : "same-worker";
      for (const auto& [x, y] : c.pairs) text += " " + std::to_string(x) + "/" + std::to_string(y);
      return text;
    }
    case Kind::stable_size: return "check_stable_size(" + r(c.a) + ", " + std::to_string(c.n) + ")";
    case Kind::in_stable: return "check_in_stable(" + r(c.a) + ", " + r(c.b) + ")";
    case Kind::not_in_stable: return "check_not_in_stable(" + r(c.a) + ", " + r(c.b) + ")";
    case Kind::active_feud:
      // A singles feud test prints its two missing rows as zeros.
      return "check_active_feud(" + r(c.a) + ", " + r(c.b) +
             (c.c < 0 ? std::string(", 0, 0)") : ", " + r(c.c) + ", " + r(c.d) + ")");
    case Kind::manages: return "check_manages(client " + r(c.a) + ", manager " + r(c.b) + ")";
    case Kind::title_not_vacant: return "check_title_not_vacant(" + r(c.a) + ")";
    case Kind::title_holder: return "check_title_holder(" + r(c.a) + ", " + r(c.b) + ")";
    case Kind::title_eligible: return "check_title_eligible(" + r(c.a) + ", " + r(c.b) + ")";
  }
  return "?";
}

// One line a type: its roles with their lists, then Done's tests.
TEST(AngleCastTable, RolesAndTestsOfEveryTypeAreThoseKept) {
  // One line per catalogued type: category:number, name, roles, then checks.
  std::string text;
  int rows = 0;
  std::set<std::string> captions;
  for (const AngleType& type : angle_catalogue()) {
    text += std::to_string(type.category) + ":" + std::to_string(type.number) + " " + std::string(type.name) + " |";
    std::string sep = " ";
    for (const CastRole& role : cast_roles(type.category, type.number)) {
      text += sep + "\"" + std::string(role.caption) + "\"";
      // A role's list is named only when it is not the general available list.
      if (role.list != CastList::available) text += " " + std::string(cast_list_name(role.list));
      sep = "; ";
      ++rows;
      captions.insert(std::string(role.caption));
    }
    text += " |";
    sep = " ";
    for (const CastCheck& check : cast_checks(type.category, type.number)) {
      text += sep + check_text(check);
      sep = "; ";
    }
    text += "\n";
  }
  // The role total across the catalogue and the number of distinct captions. A change to the
  // tables shows here as a plain count as well as in the golden diff.
  EXPECT_EQ(rows, 866);
  EXPECT_EQ(captions.size(), 81u);
  expect_golden(__FILE__, "angle_cast_table.txt", text);
}

// One worker may take two roles only where the game lets him: the last two
// attackers of 1:30, and the two rows of 4:11 and 4:24. Every other pair of
// worker rows is compared by one of the type's tests.
TEST(AngleCastTable, EveryPairOfWorkerRolesIsComparedButTheFewLeftOpen) {
  // For 1:30, rows 4 and 5 are compared with no other row; for 4:11 and 4:24, rows 0 and 1 are
  // compared with each other by no test.
  const std::map<std::pair<int16_t, int16_t>, std::set<std::pair<int, int>>> left_open{
      {{1, 30}, {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}}},
      {{4, 11}, {{0, 1}}},
      {{4, 24}, {{0, 1}}},
  };
  for (const AngleType& type : angle_catalogue()) {
    const std::vector<CastRole> roles = cast_roles(type.category, type.number);
    const auto open = left_open.find({type.category, type.number});
    std::set<std::pair<int, int>> compared;
    for (const CastCheck& check : cast_checks(type.category, type.number)) {
      // A distinct test covers every pair among its first n rows.
      if (check.kind == CastCheck::Kind::distinct) {
        for (int i = 0; i < check.n; ++i)
          for (int j = i + 1; j < check.n; ++j) compared.insert({i, j});
      }
      // Listed pairs are stored smaller row first, so the table may list them either way round.
      for (const auto& [x, y] : check.pairs) compared.insert({std::min<int>(x, y), std::max<int>(x, y)});
    }
    for (int i = 0; i < static_cast<int>(roles.size()); ++i) {
      for (int j = i + 1; j < static_cast<int>(roles.size()); ++j) {
        // Only a pair of worker rows must be compared; title and stable rows never clash with
        // anything.
        const bool workers = role_kind(roles[i].list) == RoleKind::worker && role_kind(roles[j].list) == RoleKind::worker;
        const bool uncompared = open != left_open.end() && open->second.count({i, j}) > 0;
        // The test runs both ways: a left-open pair that is compared fails, and so does a compared
        // pair that involves a title or stable row.
        EXPECT_EQ(compared.count({i, j}) > 0, workers && !uncompared) << type.name << ": rows " << i << " and " << j;
      }
    }
  }
}

// ---- Every type on the screen ----------------------------------------------------------

TEST_F(AngleCastTest, EveryTypeOpensWithItsRolesAndStoresAValidCastOnTheCard) {
  // Each catalogued type is opened, checked, cast and stored on a fresh card.
  for (const AngleType& type : angle_catalogue()) {
    SCOPED_TRACE(std::to_string(type.category) + ":" + std::to_string(type.number) + " " + std::string(type.name));
    // Slot 1 is blanked first, so each type is stored on an empty card.
    write_slots({{1, SegmentRecord::blank()}});
    frmAnglePeople* step = open_cast(type.category, type.number);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->caption(), "Tarnvale : Booking Wizard");
    EXPECT_EQ(step->lbltitle.caption(), "Book Step 4");
    // The sheet stays disabled while the cast step is open.
    EXPECT_FALSE(forms::instance<frmBookSheet>().enabled());
    const std::vector<CastRole> roles = cast_roles(type.category, type.number);
    std::vector<Names> lists;
    // The screen always has role_rows rows. Rows past the type's roles show "N\\A", and their
    // boxes are disabled.
    for (int row = 0; row < frmAnglePeople::role_rows; ++row) {
      if (row < static_cast<int>(roles.size())) {
        const CastRole& role = roles[static_cast<std::size_t>(row)];
        EXPECT_EQ(step->lbl(row).caption(), role.caption);
        const Names& expected = expected_lists().at(role.list);
        EXPECT_EQ(entries_of(step->cmb(row)), expected) << "row " << row;
        // Each box opens on the first entry of its list.
        EXPECT_EQ(step->cmb(row).text(), expected.front());
        EXPECT_TRUE(step->cmb(row).enabled());
        lists.push_back(expected);
      } else {
        EXPECT_EQ(step->lbl(row).caption(), "N\\A");
        EXPECT_EQ(entries_of(step->cmb(row)), Names{"N\\A"});
        EXPECT_FALSE(step->cmb(row).enabled());
      }
    }
    EXPECT_TRUE(step->cmddone.enabled());

    Names picks;
    // The fixture must allow a valid cast for every type, or the table asks for someone the roster
    // lacks.
    ASSERT_TRUE(solve(lists, cast_checks(type.category, type.number), picks));
    EXPECT_EQ(done(*step, picks, 0), Names{});
    // An accepted cast closes the step, moves the sheet to section 4 and lets Complete store the
    // card.
    ASSERT_FALSE(forms::is_loaded<frmAnglePeople>());
    frmBookSheet& sheet = forms::instance<frmBookSheet>();
    EXPECT_EQ(sheet.section, 4);
    EXPECT_TRUE(sheet.finished);
    EXPECT_TRUE(sheet.enabled());
    ASSERT_TRUE(sheet.cmdcomplete.enabled());
    sheet.cmdcomplete.click();
    const SegmentRecord stored = card_file().at(0);
    std::vector<int16_t> cast(6, 0);
    std::string title = "None", stable_name = "None";
    // Worker rows fill participant entries in order, skipping title and stable rows. For 4:14
    // (Stable, then a worker) the entries are {11, 0, 0, 0, 0, 0}, the title stays "None" and the
    // stable name is trimmed.
    for (std::size_t row = 0, entry = 0; row < roles.size(); ++row) {
      switch (role_kind(roles[row].list)) {
        case RoleKind::worker: cast.at(entry++) = id_of(picks[row]); break;
        case RoleKind::title: title = picks[row]; break;
        case RoleKind::stable: stable_name = trim(picks[row]); break;
      }
    }
    EXPECT_EQ(stored.segment_type, segment_kind::angle);
    EXPECT_EQ(stored.style, type.category);
    EXPECT_EQ(stored.match_type, type.number);
    EXPECT_EQ(std::vector<int16_t>(stored.participants.begin(), stored.participants.begin() + 6), cast);
    EXPECT_EQ(stored.title_name, fixed_text(title, 30));
    EXPECT_EQ(stored.stable_name, fixed_text(stable_name, 25));
    // Unloaded each round, so the next type opens a fresh booking form and sheet.
    forms::unload_all();
  }
}

// ---- Done's tests ------------------------------------------------------------------------

TEST_F(AngleCastTest, EachTestOfDoneRefusesWithItsMessageAndPassesAGoodCast) {
  // Each case opens a type's cast step, presses Done on the given picks and lists the boxes
  // expected.
  struct Case {
    int16_t category, type;
    Names picks;
    Names boxes;  // "title: text" of each box shown, in order; none when the cast is accepted
  };
  const std::string twice = "Error!: You have selected the same worker twice!";
  const std::string no_feud = "Error: This is not an active feud.";
  // Empty picks leave every row on its first entry. Several boxes appear in the order Done raised
  // them: for 7:19 with Gus twice, the stable message comes before the same-worker one.
  const std::vector<Case> cases{
      // Rows from one list start on the same worker.
      {8, 1, {}, {twice}},
      {8, 1, {"Adam Face", "Ben Face"}, {}},
      {3, 10, {"Fred Heel", "Adam Face"}, {}},
      {3, 10, {"Adam Face", "Fred Heel"}, {}},
      {3, 10, {"Fred Heel", "Ben Face"}, {no_feud}},
      {3, 10, {"Gus Heel", "Ben Face"}, {no_feud}},  // a tag feud is no singles feud
      {3, 10, {"Fred Heel", "Fred Heel"}, {twice}},
      {3, 11, {"Ben Face", "Carl Face", "Gus Heel", "Ivy Heel"}, {}},
      {3, 11, {"Ivy Heel", "Gus Heel", "Carl Face", "Ben Face"}, {}},
      {3, 11, {"Gus Heel", "Ben Face", "Ivy Heel", "Carl Face"}, {no_feud}},
      {3, 11, {"Fred Heel", "Adam Face", "Gus Heel", "Ivy Heel"}, {no_feud}},
      {4, 27, {"Xena Manager", "Jill Heel"}, {}},
      {4, 27, {"Xena Manager", "Hank Heel"}, {"Error!: Hank Heel is not managed by the worker you have selected."}},
      {6, 11, {"Vic Manager", "Walt Manager", "Adam Face", "Ben Face"}, {}},
      {6, 11, {"Vic Manager", "Walt Manager", "Ben Face", "Adam Face"},
       {"Error!: Ben Face is not managed by the worker you have selected."}},
      {6, 12, {"Vic Manager", "Walt Manager", "Hank Heel", "Adam Face", "Carl Face", "Ben Face"}, {}},
      {6, 12, {"Vic Manager", "Walt Manager", "Hank Heel", "Adam Face", "Carl Face", "Jill Heel"},
       {"Error!: Jill Heel is not managed by the worker you have selected."}},
      {3, 5, {"Iron Circle              ", "Fred Heel"}, {}},
      {3, 5, {"Iron Circle              ", "Adam Face"},
       {"Error!: Adam Face is not part of the stable you have selected."}},
      {7, 1, {"Iron Circle              ", "Adam Face"}, {}},
      {7, 1, {"Iron Circle              ", "Fred Heel"},
       {"Error!: Fred Heel is already part of the stable you have selected."}},
      {4, 7, {"Otto Turner", "Iron Circle              "}, {}},
      {7, 19, {"Iron Circle              ", "Adam Face", "Gus Heel"}, {}},
      {7, 19, {"Iron Circle              ", "Gus Heel", "Gus Heel"},
       {"Error!: Gus Heel is already part of the stable you have selected.", twice}},
      {7, 2, {"Iron Circle              ", "Adam Face", "Adam Face"}, {twice}},
      {4, 15, {"Iron Circle              ", "Kent Turner", "Liam Turner"}, {}},
      {4, 15, {"Iron Circle              ", "Kent Turner", "Quin Tweener"},
       {"Error!: Quin Tweener is not part of the stable you have selected."}},
      {2, 11, {"Abe Boss", "Crown Title"}, {}},
      {2, 11, {"Abe Boss", "Old Belt"}, {"Error!: This title is vacant already!"}},
      {2, 12, {"Abe Boss", "Pair Belts"}, {}},
      {2, 57, {"Abe Boss", "Old Belt"}, {}},
      {8, 37, {"Fred Heel", "Adam Face", "Crown Title"}, {}},
      {8, 37, {"Adam Face", "Fred Heel", "Crown Title"}, {"Error!: Fred Heel does not hold this title!"}},
      {8, 38, {"Adam Face", "Fred Heel", "Crown Title"}, {}},
      {8, 38, {"Adam Face", "Fred Heel", "Lady Belt"}, {"Error!: Adam Face does not hold this title!"}},
      {2, 13, {"Abe Boss", "Lady Belt", "Dora Face"}, {}},
      {2, 13, {"Abe Boss", "Lady Belt", "Adam Face"}, {"Error!: Adam Face is not eligible for this title!"}},
      {2, 13, {"Abe Boss", "Swift Belt", "Dora Face"}, {"Error!: Dora Face is not eligible for this title!"}},
      {2, 13, {"Abe Boss", "Crown Title", "Adam Face"}, {}},
      {2, 13, {"Bea Boss", "Crown Title", "Bea Boss"}, {twice}},
      {2, 14, {"Bea Boss", "Pair Belts", "Bea Boss", "Bea Boss"}, {twice}},
      {2, 14, {"Bea Boss", "Pair Belts", "Dora Face", "Adam Face"}, {}},
      {12, 20, {"Ben Face", "Adam Face", "Ulla Hurt", "Pair Belts"}, {}},
      {12, 20, {"Adam Face", "Carl Face", "Ulla Hurt", "Pair Belts"}, {"Error!: Adam Face does not hold this title!"}},
      {12, 20, {"Ben Face", "Carl Face", "Vera Home", "Pair Belts"}, {"Error!: Vera Home does not hold this title!"}},
      // 1:30 compares its first four rows only; 4:11 and 4:24 test the stable alone.
      {1, 30, {"Rex Rookie", "Sam Rookie", "Adam Face", "Adam Face", "Carl Face", "Dora Face"}, {twice}},
      {1, 30, {"Rex Rookie", "Rex Rookie", "Adam Face", "Ben Face", "Carl Face", "Dora Face"}, {twice}},
      {1, 30, {"Rex Rookie", "Sam Rookie", "Adam Face", "Ben Face", "Carl Face", "Dora Face"}, {}},
      {4, 24, {"Otto Turner", "Adam Face", "Iron Circle              "}, {}},
      {4, 11, {"Otto Turner", "Pete Turner", "Iron Circle              "}, {}},
  };
  // The trace names the type and every pick, so a failing case shows which cast it was.
  for (const Case& c : cases) {
    std::string trace = std::to_string(c.category) + ":" + std::to_string(c.type);
    for (const std::string& pick : c.picks) trace += ", " + pick;
    SCOPED_TRACE(trace);
    frmAnglePeople* step = open_cast(c.category, c.type);
    ASSERT_NE(step, nullptr);
    // The number of boxes expected is also the number of OK answers queued.
    EXPECT_EQ(done(*step, c.picks, c.boxes.size()), c.boxes);
    frmBookSheet& sheet = forms::instance<frmBookSheet>();
    // An accepted cast closes the step, moves the sheet on, and stores a worker in entry 1.
    if (c.boxes.empty()) {
      EXPECT_FALSE(forms::is_loaded<frmAnglePeople>());
      EXPECT_EQ(sheet.section, 4);
      EXPECT_NE(match_rec.participants[0], 0);
    } else {
      // Nothing stored; the screen stays open on the picks.
      ASSERT_TRUE(forms::is_loaded<frmAnglePeople>());
      for (std::size_t row = 0; row < c.picks.size(); ++row) EXPECT_EQ(step->cmb(static_cast<int>(row)).text(), c.picks[row]);
      EXPECT_EQ(entries_1_to_6(), std::vector<int16_t>(6, 0));
      EXPECT_EQ(trim(match_rec.title_name), "None");
      EXPECT_EQ(trim(match_rec.stable_name), "None");
      EXPECT_EQ(sheet.section, 3);
      EXPECT_FALSE(sheet.finished);
      EXPECT_FALSE(sheet.enabled());
    }
    // Unloaded after each case so the next opens from a fresh sheet.
    forms::unload_all();
  }
}

// Where the game compares no rows, one worker in two roles is accepted and
// stored in both entries.
TEST_F(AngleCastTest, OneWorkerInTwoUncomparedRolesIsStoredTwice) {
  // Each case picks one worker for two rows no test compares.
  struct Case {
    int16_t category, type;
    Names picks;
    // The first six participant entries as Done should store them.
    std::vector<int16_t> entries;  // participant entries 1 to 6 as stored
  };
  // The stable entry as the list shows it, padded to 25 characters.
  const std::string circle = "Iron Circle              ";
  // Ids looked up from names so the expected entries read like the picks.
  const int16_t rex = id_of("Rex Rookie"), sam = id_of("Sam Rookie"), adam = id_of("Adam Face"),
                ben = id_of("Ben Face"), carl = id_of("Carl Face"), otto = id_of("Otto Turner");
  // For 4:11 and 4:24 the stable is the third row, so the worker rows alone fill entries 1 and 2.
  const std::vector<Case> cases{
      {1, 30, {"Rex Rookie", "Sam Rookie", "Adam Face", "Ben Face", "Carl Face", "Carl Face"},
       {rex, sam, adam, ben, carl, carl}},
      {1, 30, {"Rex Rookie", "Sam Rookie", "Adam Face", "Ben Face", "Carl Face", "Adam Face"},
       {rex, sam, adam, ben, carl, adam}},
      {1, 30, {"Rex Rookie", "Sam Rookie", "Adam Face", "Ben Face", "Rex Rookie", "Ben Face"},
       {rex, sam, adam, ben, rex, ben}},
      {4, 11, {"Otto Turner", "Otto Turner", circle}, {otto, otto, 0, 0, 0, 0}},
      {4, 24, {"Otto Turner", "Otto Turner", circle}, {otto, otto, 0, 0, 0, 0}},
  };
  // Each case opens its own step and must be accepted with no box.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.category) + ":" + std::to_string(c.type));
    frmAnglePeople* step = open_cast(c.category, c.type);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(done(*step, c.picks, 0), Names{});
    EXPECT_FALSE(forms::is_loaded<frmAnglePeople>());
    // The repeated worker lands in both entries.
    EXPECT_EQ(entries_1_to_6(), c.entries);
    EXPECT_EQ(forms::instance<frmBookSheet>().section, 4);
    forms::unload_all();
  }
}

// The required stable size is compared with members who are fit, at home and with the player, not
// with the stored member list.
TEST_F(AngleCastTest, AStableCountsOnlyItsMembersFitAndAtHome) {
  // Five members may appear: Fred, Gus, Ivy, Kent and Liam (Ulla is injured).
  struct Case {
    int16_t category, type;
    Names picks;
    Names boxes;
  };
  const std::string circle = "Iron Circle              ";
  // After each case the step stays loaded exactly when a box was expected.
  auto run = [&](const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.category) + ":" + std::to_string(c.type));
      frmAnglePeople* step = open_cast(c.category, c.type);
      ASSERT_NE(step, nullptr);
      EXPECT_EQ(done(*step, c.picks, c.boxes.size()), c.boxes);
      EXPECT_EQ(forms::is_loaded<frmAnglePeople>(), !c.boxes.empty());
      forms::unload_all();
    }
  };
  // The five fit members meet 4:15's requirement of 5.
  run({{4, 15, {circle, "Kent Turner", "Liam Turner"}, {}}});
  // With Fred suspended, four fit members remain: Gus, Ivy, Kent and Liam. 4:15 now asks for 5 and
  // is refused, while 1:8 still passes. The message is matched as the game writes it, two spaces
  // included.
  change(6, [](WrestlerRecord& w) { w.status = "Sus"; });
  run({
      {4, 15, {circle, "Kent Turner", "Kent Turner"},
       {"Error!: The stable is required to have  5 members for this angle.", "Error!: You have selected the same worker twice!"}},
      {1, 8, {"Rex Rookie", circle}, {}},
  });
  // Away in Japan, Gus neither counts nor is taken for a member.
  change(7, [](WrestlerRecord& w) { w.japan = "AJ"; });
  // Ivy moves to the rival and Gus is in Japan, leaving only Kent and Liam; 1:8 then asks for 3
  // and is refused. 4:7 still passes because Otto is no member.
  change(9, [](WrestlerRecord& w) { w.employer[0] = rival_fed; });
  run({
      {1, 8, {"Rex Rookie", circle}, {"Error!: The stable is required to have  3 members for this angle."}},
      {4, 7, {"Otto Turner", circle}, {}},
  });
}

// ---- Who is on the lists -----------------------------------------------------------------

TEST_F(AngleCastTest, AnEmptyListSaysSoAndLeavesOnlyBack) {
  // Tom was the only retiring worker, so the retiring list becomes empty.
  change(20, [](WrestlerRecord& w) { w.retiring = 0; });
  // Only the rival's belt remains, so the player has no titles to list.
  ASSERT_TRUE(rewrite_file(belt_stem, std::vector<BeltRecord>{belt("Rival Crown", -1, 53, 0, rival_fed)}));
  struct Case {
    int16_t category, type;
    int row;
    std::string message;
  };
  // Each case names the row whose list is empty and the placeholder it shows.
  const std::vector<Case> cases{
      {12, 21, 0, "Nobody Retiring Available"},
      {8, 32, 1, "Nobody Retiring Available"},
      {8, 30, 2, "No Titles Available"},
      {2, 58, 1, "No Titles Available"},
  };
  // Each case opens its type and checks the emptied row, then Done, then Back.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.category) + ":" + std::to_string(c.type));
    frmAnglePeople* step = open_cast(c.category, c.type);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(entries_of(step->cmb(c.row)), Names{c.message});
    EXPECT_EQ(step->cmb(c.row).text(), c.message);
    EXPECT_FALSE(step->cmb(c.row).enabled());
    // One empty row disables Done for the whole step.
    EXPECT_FALSE(step->cmddone.enabled());
    // The other rows are filled all the same.
    const int other = c.row == 0 ? 1 : 0;
    EXPECT_TRUE(step->cmb(other).enabled());
    // More than one entry shows the other row really holds a list, not a placeholder.
    EXPECT_GT(step->cmb(other).list_count(), 1);
    // Pressing the disabled Done leaves the step open.
    step->cmddone.click();
    EXPECT_TRUE(forms::is_loaded<frmAnglePeople>());
    // Back closes the step and returns the sheet, enabled, to section 3.
    step->cmdback.click();
    EXPECT_FALSE(forms::is_loaded<frmAnglePeople>());
    EXPECT_EQ(forms::instance<frmBookSheet>().section, 3);
    EXPECT_TRUE(forms::instance<frmBookSheet>().enabled());
    forms::unload_all();
  }
  // No stable of the player's: another promotion's is never offered.
  ASSERT_TRUE(rewrite_file(stb_stem, std::vector<StableRecord>{stable("Rival Ring", rival_fed, {53})}));
  // 7:17's first row is the stable row, now left with only the rival's stable to choose from.
  frmAnglePeople* step = open_cast(7, 17);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(entries_of(step->cmb(0)), Names{"No Stables Available"});
  EXPECT_FALSE(step->cmddone.enabled());
}

// The step lists only workers whose first split matches the split chosen on the sheet.
TEST_F(AngleCastTest, TheListsFollowTheSheetsRosterSplit) {
  // The player's promotion gets the splits "North" and "South"; its rival is stored again with it.
  PromotionRecord mine = card_promotion(player_fed, promotion_size::national, {"North", "South", "None", "None"});
  store_with_rival(mine);
  // Even ids go to North and odd ids to South.
  for (WrestlerRecord& w : workers_) w.split[0] = fixed_text(w.id % 2 == 0 ? "North" : "South", 10);
  store_workers();
  // The first row of 11:13 uses the women list.
  frmBookSheet& sheet = sheet_at_cast(11, 13);
  // The split is chosen before the step opens, so the step builds its lists from it.
  sheet.cmbsplit.set_text("North");
  ASSERT_EQ(sheet.cmbsplit.text(), "North");
  sheet.cmdbook[3].click();
  frmAnglePeople& step = forms::instance<frmAnglePeople>();
  // The women with even ids: Dora 4, Jill 10, Nina 14 and Xena 32. Bea (41) and Di (43) are odd
  // and drop out.
  EXPECT_EQ(entries_of(step.cmb(0)), (Names{"Dora Face", "Jill Heel", "Nina Turner", "Xena Manager"}));
  step.cmdback.click();
  // "All" brings back the full list.
  sheet.cmbsplit.set_text("All");
  sheet.cmdbook[3].click();
  EXPECT_EQ(entries_of(forms::instance<frmAnglePeople>().cmb(0)), expected_lists().at(CastList::women));
}

// ---- Opening and Back --------------------------------------------------------------------

TEST_F(AngleCastTest, OpeningAndBackClearTheCastOnly) {
  // Opening the step and pressing Back clear only the first six entries and the title and stable
  // names; the rest of the record is left alone.
  frmBookSheet& sheet = sheet_at_cast(8, 37);
  // Fills every participant entry and marks fields outside the cast, so changes beyond it would
  // show.
  auto set_everything = [] {
    std::fill(match_rec.participants.begin(), match_rec.participants.end(), int16_t{9});
    match_rec.title_name = fixed_text("Crown Title", 30);
    match_rec.stable_name = fixed_text("Iron Circle", 25);
    match_rec.rating = 55;
    match_rec.winner_id = 4;
  };
  // Expected record: the first six entries are zeroed and the title and stable names set to
  // "None"; entries past the sixth keep the 9s.
  auto cast_cleared = [](SegmentRecord expected) {
    std::fill_n(expected.participants.begin(), 6, int16_t{0});
    expected.title_name = fixed_text("None", 30);
    expected.stable_name = fixed_text("None", 25);
    return expected;
  };
  set_everything();
  SegmentRecord before = match_rec;
  // Opening the step clears the cast straight away.
  sheet.cmdbook[3].click();
  frmAnglePeople* step = &forms::instance<frmAnglePeople>();
  EXPECT_EQ(match_rec, cast_cleared(before));
  // Picks made on screen are not stored; Back clears the record again.
  step->cmb(0).set_text("Fred Heel");
  step->cmb(2).set_text("Lady Belt");
  set_everything();
  before = match_rec;
  step->cmdback.click();
  EXPECT_EQ(match_rec, cast_cleared(before));
  EXPECT_FALSE(forms::is_loaded<frmAnglePeople>());
  EXPECT_EQ(sheet.section, 3);
  EXPECT_FALSE(sheet.finished);
  EXPECT_TRUE(sheet.enabled());
  EXPECT_TRUE(sheet.cmdbook[3].enabled());

  // Opened again, the rows start afresh; a cast accepted and undone on the
  // sheet leaves no worker, title or stable behind.
  sheet.cmdbook[3].click();
  step = &forms::instance<frmAnglePeople>();
  // A reopened step has no memory of the earlier picks.
  EXPECT_EQ(step->cmb(0).text(), "Abe Boss");
  EXPECT_EQ(step->cmb(2).text(), "Crown Title");
  EXPECT_EQ(done(*step, {"Fred Heel", "Adam Face", "Crown Title"}, 0), Names{});
  // 8:37 stores its two worker rows as {6, 1}; the title row goes to title_name instead.
  EXPECT_EQ(entries_1_to_6(), (std::vector<int16_t>{6, 1, 0, 0, 0, 0}));
  EXPECT_EQ(trim(match_rec.title_name), "Crown Title");
  // The sheet describes the cast by worker ids.
  EXPECT_EQ(sheet.txtdesc[3].caption(), "Participants = W6, W1");
  before = match_rec;
  // Back on the sheet's section 3 clears the cast as well and withdraws Complete.
  sheet.cmdback[3].click();
  EXPECT_EQ(match_rec, cast_cleared(before));
  EXPECT_EQ(sheet.section, 3);
  EXPECT_FALSE(sheet.finished);
  EXPECT_FALSE(sheet.cmdcomplete.enabled());
}

// ---- From the kind to the show -------------------------------------------------------------

TEST_F(AngleCastTest, AnAngleBookedFromItsKindIsStoredAndRunInTheShow) {
  // Two writers on the player's staff and a TV show are stored before booking, for the show run at
  // the end.
  std::vector<StaffRecord> staff;
  for (int16_t k = 1; k <= 2; ++k) {
    StaffRecord s;
    s.id = k;
    s.name = fixed_text("Writer " + std::to_string(k), 25);
    s.employer = player_fed;
    s.role = staff_role::writer;
    staff.push_back(s);
  }
  ASSERT_TRUE(rewrite_file(staff_stem, staff));
  ASSERT_TRUE(rewrite_file(tv_stem, std::vector<TvShowRecord>{tv_show("Friday Brawl", player_fed, "Friday")}));
  write_slots({{1, SegmentRecord::blank()}});
  // The sheet is opened, then match_rec is cleared and the sheet set to section 0, so the wizard
  // starts from the kind step.
  frmBookSheet& sheet = sheet_at_cast(0, 0);
  match_rec = SegmentRecord::blank();
  sheet.section = 0;
  sheet.set_up_screen();
  // Kind, category and type are chosen by their displayed names, one step each.
  sheet.cmdbook[0].click();
  auto& kind = forms::instance<frmBookStyle>();
  kind.cmbstyle.set_text("Angle");
  kind.cmddone.click();
  sheet.cmdbook[1].click();
  auto& category = forms::instance<frmAngleStyle>();
  category.cmbstyle().set_text("Turn Angles");
  category.cmddone.click();
  sheet.cmdbook[2].click();
  auto& type = forms::instance<frmAngleType>();
  type.cmbstyle().set_text("Stable Kick Out Singles Member");
  type.cmddone.click();
  // Until the cast is chosen, the fourth description asks for it.
  EXPECT_EQ(sheet.txtdesc[3].caption(), "Select Participants");
  sheet.cmdbook[3].click();
  EXPECT_EQ(done(forms::instance<frmAnglePeople>(), {"Iron Circle              ", "Kent Turner"}, 0), Names{});
  // Worker ids come first, then the stable name without its padding.
  EXPECT_EQ(sheet.txtdesc[3].caption(), "Participants = W11, Iron Circle");
  ASSERT_TRUE(sheet.cmdcomplete.enabled());
  sheet.cmdcomplete.click();
  // Complete stores the card and closes the sheet.
  EXPECT_FALSE(forms::is_loaded<frmBookSheet>());
  const SegmentRecord stored = card_file().at(0);
  EXPECT_EQ(stored.segment_type, segment_kind::angle);
  EXPECT_EQ(stored.style, 4);
  // "Turn Angles" is stored as category 4, and "Stable Kick Out Singles Member" as type 14.
  EXPECT_EQ(stored.match_type, 14);
  EXPECT_EQ(std::vector<int16_t>(stored.participants.begin(), stored.participants.begin() + 6),
            (std::vector<int16_t>{11, 0, 0, 0, 0, 0}));
  EXPECT_EQ(stored.stable_name, fixed_text("Iron Circle", 25));
  EXPECT_EQ(stored.title_name, fixed_text("None", 30));
  forms::unload_all();

  // The show rates it with the stable whole, and the kicked-out member turns.
  show::ShowEngine engine;
  // Both files are opened and record 1 read before process_segment, and they are closed in the
  // reverse order afterwards.
  ASSERT_TRUE(open_file(match_stem));
  ASSERT_TRUE(open_file(wres_stem));
  match_pos = 1;
  read_record(match_stem, 1);
  engine.process_segment();
  close_file(wres_stem);
  close_file(match_stem);
  EXPECT_EQ(engine.view.lblinfo.text, "Angle Details");
  EXPECT_EQ(engine.view.txtreport.text.find("panic"), std::string::npos);
  // The segment must rate above zero.
  EXPECT_GT(engine.segment_overall, 0);
  const auto after = read_file<WrestlerRecord>("wrestler.dat");
  const auto kent = std::find_if(after.begin(), after.end(), [](const WrestlerRecord& w) { return w.id == 11; });
  ASSERT_NE(kent, after.end());
  // Kent was a heel with a prepared turn; after the show he is stored as a face.
  EXPECT_EQ(kent->disposition[0], "F");
}

// ---- The look --------------------------------------------------------------------------------

TEST_F(AngleCastTest, EveryLayoutShowsItsCaptionsAndNamesWhole) {
  // The folder the pictures are saved to.
  const fs::path pictures = skinned_picture_folder(game_.path());
  // Buttons are drawn as graphics, in the default skin, for the pictures.
  graphical_buttons = flag_true;
  use_default_skin();
  // The widest names picked wherever a list holds them; the last shot has an empty list.
  const std::string widest = "Genevieve Sauvageau", title = "Intercontinental Heavyweight";
  // Ben gets the widest name, and the only belt left is a tag belt with the widest title, held by
  // Ben and Ulla.
  change(2, [&](WrestlerRecord& w) { w.name = fixed_text(widest, 25); });
  ASSERT_TRUE(rewrite_file(belt_stem, std::vector<BeltRecord>{belt(title, 0, 2, 50)}));
  struct Shot {
    int16_t category, type;
    const char* file;
  };
  // Six layouts: all six rows, several kinds of rows, a title row, a stable row, and one with an
  // empty list.
  for (const Shot& shot : {Shot{6, 12, "six-rows"}, Shot{2, 37, "losing-authority"}, Shot{9, 22, "mystery-partner"},
                           Shot{12, 20, "title"}, Shot{7, 17, "stable"}, Shot{12, 21, "empty"}}) {
    // Tom stops retiring only before the last shot, so the earlier shots keep their lists.
    if (std::string(shot.file) == "empty") change(20, [](WrestlerRecord& w) { w.retiring = 0; });
    frmAnglePeople* step = open_cast(shot.category, shot.type);
    ASSERT_NE(step, nullptr);
    for (int row = 0; row < frmAnglePeople::role_rows; ++row) {
      forms::ComboBox& list = step->cmb(row);
      const Names names = entries_of(list);
      // The widest entries are picked wherever a list offers them, so the picture shows each at
      // full width.
      for (const std::string& wide : {widest, title}) {
        if (std::find(names.begin(), names.end(), wide) != names.end()) list.set_text(wide);
      }
    }
    // Each layout is saved as a PNG named after its shot.
    EXPECT_TRUE(step->save_picture((pictures / ("frmAnglePeople-" + std::string(shot.file) + ".png")).string()));
    forms::unload_all();
  }
}

}  // namespace
}  // namespace test_angle_cast
