// What an angle leaves behind: managers given and taken, stables joined and
// left, titles stripped, awarded, suspended and reactivated; and the story
// that reaches the show's report before it.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "narration/angles/angles.h"
#include "show/engine/angle_effects.h"
#include "show/engine/narration_entry.h"
#include "show/engine/show_engine.h"
#include "tests/support/show_fixture.h"

namespace test_angle_effects {
using namespace core;

namespace {

class AngleEffectsTest : public SegmentEffectsTest {
 protected:
  // Workers 1 to 8 of the player's promotion, faces and heels in turn;
  // "Clan" holds 4 and 5 (led by 4), "Crown" is a singles title of worker 4,
  // "Pair Gold" a tag title of 5 and 6, and no tag teams are registered.
  void SetUp() override {
    SegmentEffectsTest::SetUp();
    fresh_files();
  }
  void fresh_files() {
    std::vector<WrestlerRecord> cast;
    for (int16_t id = 1; id <= 8; ++id) cast.push_back(worker(id));
    store(cast);
    store_stable({4, 5});
    store_titles({title("Crown", true, 4), title("Pair Gold", false, 5, 6)});
    std::filesystem::remove(data_path("teams.dat"));
  }

  void store_stable(const std::vector<int16_t>& members, const std::string& name = "Clan") {
    StableRecord s = StableRecord::new_record();
    s.name = fixed_text(name, 25);
    s.fed_id = show_fed;
    s.leader = members.empty() ? int16_t{0} : members[0];
    for (std::size_t k = 0; k < members.size(); ++k) s.members[k] = members[k];
    ASSERT_TRUE(rewrite_file(stb_stem, std::vector<StableRecord>{s}));
  }
  static BeltRecord title(const std::string& name, bool singles, int16_t holder1, int16_t holder2 = 0) {
    BeltRecord b = BeltRecord::new_record();
    b.name = fixed_text(name, 30);
    b.singles = singles ? flag_true : int16_t{0};
    b.fed_id = show_fed;
    b.holder1 = holder1;
    b.holder2 = holder2;
    reset_title_history(b, holder1 == 0 ? "Vacant" : "Old Champions");
    return b;
  }
  void store_titles(const std::vector<BeltRecord>& titles) { ASSERT_TRUE(rewrite_file(belt_stem, titles)); }
  void register_team(const std::string& name, int16_t a, int16_t b) {
    TeamRecord t = TeamRecord::new_record();
    t.name = fixed_text(name, 25);
    t.wres1 = a;
    t.wres2 = b;
    ASSERT_TRUE(rewrite_file(team_stem, std::vector<TeamRecord>{t}));
  }

  // The angle's consequences with the show's files open.
  void apply(const SegmentRecord& angle) {
    match_rec = angle;
    during_show([&] { show::angle_effects(engine_); });
  }
  static SegmentRecord angle(int16_t category, int16_t type, std::vector<int16_t> cast,
                             const std::string& title_name = "None") {
    SegmentRecord s = angle_of(category, type, std::move(cast), "Clan");
    s.title_name = fixed_text(title_name, 30);
    return s;
  }

  // Everything an angle may change, in one line: the managers and sides of
  // the player's slots, the stables' members, the titles' holders and
  // current reigns ("new" when it began today) and suspensions.
  std::string state() {
    std::string s = "managers";
    for (const WrestlerRecord& w : read_file<WrestlerRecord>("wrestler.dat")) {
      for (std::size_t n = 0; n < 3; ++n) {
        if (w.manager[n] != 0) s += " " + std::to_string(w.id) + ">" + std::to_string(w.manager[n]);
      }
    }
    s += "; sides ";
    for (const WrestlerRecord& w : read_file<WrestlerRecord>("wrestler.dat")) s += trim(w.disposition[0]);
    for (const StableRecord& st : read_file<StableRecord>("stables.dat")) {
      s += "; " + trim(st.name) + ":";
      for (int16_t m : st.members) {
        if (m != 0) s += " " + std::to_string(m);
      }
    }
    for (const BeltRecord& b : read_file<BeltRecord>("belt.dat")) {
      s += "; " + trim(b.name) + " " + std::to_string(b.holder1) + "+" + std::to_string(b.holder2) + " '" +
           trim(b.history[0].holder_name) + "'";
      if (b.history[0].won_date == game_date) s += " new, then '" + trim(b.history[1].holder_name) + "'";
      if (b.suspended != 0) s += " suspended";
    }
    return s;
  }

  // A step run while the disk takes nothing at or beyond `bytes` of a file.
  static void with_disk_limit(rlim_t bytes, const std::function<void()>& step) {
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = before;
    limited.rlim_cur = bytes;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    step();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, old_handler);
  }
};

// The state after an angle: the managers given ("1>2": worker 1 is managed
// by 2), Clan's members, Crown's and Pair Gold's holders and reigns.
std::string after(const std::string& managers, const std::string& clan = " 4 5",
                  const std::string& crown = "4+0 'Old Champions'", const std::string& pair = "5+6 'Old Champions'") {
  return "managers" + managers + "; sides FHFHFHFH; Clan:" + clan + "; Crown " + crown + "; Pair Gold " + pair;
}
const std::string untouched = after("");

TEST_F(AngleEffectsTest, EveryConsequenceOfTheCatalogue) {
  struct Case {
    int16_t category, type;
    std::vector<int16_t> cast;
    const char* title;
    std::string after;
  };
  const std::vector<Case> cases{
      // Debut
      {1, 7, {1, 2}, "None", after(" 1>2")},
      {1, 8, {1}, "None", after("", " 4 5 1")},
      {1, 15, {1, 2, 3}, "None", after(" 1>3 2>3")},
      {1, 16, {1, 2}, "None", after("", " 4 5 1 2")},
      {1, 17, {3, 2}, "None", after(" 2>3")},
      {1, 18, {3, 1, 2}, "None", after(" 1>3 2>3")},
      {1, 22, {3}, "None", after(" 4>3 5>3")},
      // Authority
      {2, 11, {1}, "Crown", after("", " 4 5", "0+0 'Vacant' new, then 'Old Champions'")},
      {2, 12, {1}, "Pair Gold", after("", " 4 5", "4+0 'Old Champions'", "0+0 'Vacant' new, then 'Old Champions'")},
      {2, 13, {1, 2}, "Crown", after("", " 4 5", "2+0 'Worker 2' new, then 'Old Champions'")},
      {2, 14, {1, 2, 3}, "Pair Gold",
       after("", " 4 5", "4+0 'Old Champions'", "2+3 'W2 \\ W3' new, then 'Old Champions'")},
      {2, 57, {1}, "Crown", untouched},
      {2, 58, {1}, "Crown", after("", " 4 5", "4+0 'Old Champions' suspended")},
      // Turn: the sides are left to the show's turn pass
      {4, 6, {1, 2}, "None", after(" 1>2")},
      {4, 7, {1}, "None", after("", " 4 5 1")},
      {4, 10, {1, 2, 3}, "None", after(" 1>3 2>3")},
      {4, 11, {1, 2}, "None", after("", " 4 5 1 2")},
      {4, 14, {5}, "None", after("", " 4")},
      {4, 15, {5, 4}, "None", after("", "")},
      {4, 24, {1, 2}, "None", after("", " 4 5 1")},
      {4, 26, {3, 2}, "None", after(" 2>3")},
      // Manager
      {6, 6, {3, 2}, "None", after(" 2>3")},
      {6, 7, {3, 1, 2}, "None", after(" 1>3 2>3")},
      // Stable
      {7, 6, {1}, "None", after("", " 4 5 1")},
      {7, 25, {1}, "None", after("", " 4 5 1")},
      {7, 7, {1, 2}, "None", after("", " 4 5 1 2")},
      {7, 27, {1, 2}, "None", after("", " 4 5 1 2")},
      // Other: the tag champions' partner switch
      {12, 20, {5, 7}, "Pair Gold",
       after("", " 4 5", "4+0 'Old Champions'", "5+7 'W5 \\ W7' new, then 'Old Champions'")},
      // Angles whose story alone carries them
      {1, 1, {1, 2}, "Crown", untouched},
      {1, 27, {1, 4}, "Crown", untouched},
      {2, 1, {1, 2, 3}, "Crown", untouched},
      {2, 15, {1, 2}, "Crown", untouched},
      {4, 1, {1, 2}, "None", untouched},
      {5, 1, {1, 2}, "None", untouched},
      {6, 1, {3, 2}, "None", untouched},
      {7, 1, {1}, "None", untouched},
      {12, 1, {5, 7}, "Pair Gold", untouched},
      {13, 20, {5, 7}, "Pair Gold", untouched},
      {0, 7, {1, 2}, "None", untouched},
      {14, 7, {1, 2}, "None", untouched},
  };
  for (const Case& c : cases) {
    fresh_files();
    apply(angle(c.category, c.type, c.cast, c.title));
    EXPECT_EQ(state(), c.after) << "category " << c.category << ", type " << c.type;
  }
}

TEST_F(AngleEffectsTest, TitlesStrippedAndAwarded) {
  // Stripping a vacant title opens no reign: the file stays as it was.
  store_titles({title("Crown", true, 0), title("Pair Gold", false, 0, 0)});
  const auto vacant = read_file<BeltRecord>("belt.dat");
  apply(angle(2, 11, {1}, "Crown"));
  apply(angle(2, 12, {1}, "Pair Gold"));
  EXPECT_EQ(read_file<BeltRecord>("belt.dat"), vacant);

  // Awarding the title to its champion opens a new reign all the same; a
  // singles title's second holder is left alone.
  BeltRecord crown = title("Crown", true, 2);
  crown.holder2 = 7;
  crown.history[0].holder_name = fixed_text("Worker 2", 25);
  store_titles({crown, title("Pair Gold", false, 5, 6)});
  apply(angle(2, 13, {1, 2}, "Crown"));
  EXPECT_EQ(state(), after("", " 4 5", "2+7 'Worker 2' new, then 'Worker 2'"));

  // The partner switch names the pair by its registered team.
  fresh_files();
  register_team("Twin Fury", 7, 5);
  apply(angle(12, 20, {5, 7}, "Pair Gold"));
  EXPECT_EQ(state(), after("", " 4 5", "4+0 'Old Champions'", "5+7 'Twin Fury' new, then 'Old Champions'"));

  // Another promotion's title of that name, or a champion who is not on
  // file, changes nothing.
  fresh_files();
  BeltRecord theirs = title("Gem", true, 4);
  theirs.fed_id = 2;
  store_titles({theirs, title("Crown", true, 4)});
  const auto before = read_file<BeltRecord>("belt.dat");
  apply(angle(2, 13, {1, 2}, "Gem"));
  apply(angle(2, 58, {1}, "Gem"));
  apply(angle(2, 13, {1, 40}, "Crown"));
  EXPECT_EQ(read_file<BeltRecord>("belt.dat"), before);
}

TEST_F(AngleEffectsTest, ManagersGoToThePlayersSlotsOnly) {
  std::vector<WrestlerRecord> cast;
  for (int16_t id = 1; id <= 8; ++id) cast.push_back(worker(id));
  // Worker 2 is also managed by 9 at another promotion; worker 1 holds two
  // slots of the player's promotion.
  cast[1].manager[0] = 3;
  cast[1].employer[1] = 2;
  cast[1].manager[1] = 9;
  cast[0].employer[2] = show_fed;
  store(cast);

  apply(angle(4, 27, {3, 2}));  // the manager stands up to the heel
  EXPECT_EQ(stored(2).manager, (std::array<int16_t, 3>{0, 9, 0}));
  apply(angle(1, 7, {1, 6}));
  EXPECT_EQ(stored(1).manager, (std::array<int16_t, 3>{6, 0, 6}));
}

TEST_F(AngleEffectsTest, AStableAsClientTakesOnlyItsUnmanagedMembersOfTheRoster) {
  std::vector<WrestlerRecord> cast;
  for (int16_t id = 1; id <= 8; ++id) cast.push_back(worker(id));
  cast[3].manager[0] = 8;     // 4 is managed already
  cast[6].employer[0] = 2;    // 7 works elsewhere
  store(cast);
  store_stable({3, 4, 5, 6, 7});  // 1 and 2 are no members; the manager 3 is one
  apply(angle(1, 22, {3}));
  EXPECT_EQ(state(), after(" 4>8 5>3 6>3", " 3 4 5 6 7")) << "nobody manages himself";
}

TEST_F(AngleEffectsTest, AMemberWhoJoinsAgainKeepsHisOnePlace) {
  store_stable({4, 5, 6});
  apply(angle(7, 6, {5}));
  apply(angle(1, 8, {4}));
  EXPECT_EQ(state(), after("", " 4 5 6"));
}

TEST_F(AngleEffectsTest, AFullStableLeavesTheSecondNewcomerOutside) {
  std::vector<int16_t> members{4, 5};
  for (int16_t id = 100; members.size() < 19; ++id) members.push_back(id);
  store_stable(members);
  apply(angle(1, 16, {1, 2}));
  const StableRecord clan = read_file<StableRecord>("stables.dat").at(0);
  EXPECT_EQ(clan.members[19], 1);
  EXPECT_EQ(std::count(clan.members.begin(), clan.members.end(), int16_t{2}), 0);
  // A member who joins again keeps his one place.
  apply(angle(7, 6, {4}));
  EXPECT_EQ(read_file<StableRecord>("stables.dat").at(0), clan);
}

TEST_F(AngleEffectsTest, AFailedWriteIsReportedAndChangesNothing) {
  struct Case {
    const char* what;
    SegmentRecord angle;
    rlim_t disk_limit;  // writes at or past this byte fail
  } cases[] = {
      {"the first manager", angle(1, 15, {1, 2, 3}), 0},
      // Worker 1's record is written, worker 2's is not: worker 1 gets his
      // old record back.
      {"the second manager", angle(1, 15, {1, 2, 3}), WrestlerRecord::length},
      {"the second of a stable's clients", angle(1, 22, {3}), 4 * WrestlerRecord::length},
      {"a stable", angle(1, 16, {1, 2}), 0},
      {"a title", angle(2, 11, {1}, "Crown"), 0},
      {"a suspension", angle(2, 58, {1}, "Crown"), 0},
  };
  for (const Case& c : cases) {
    fresh_files();
    match_rec = c.angle;
    during_show([&] { with_disk_limit(c.disk_limit, [&] { show::angle_effects(engine_); }); });
    EXPECT_EQ(errors_.size(), 1u) << c.what;
    errors_.clear();
    EXPECT_EQ(state(), untouched) << c.what;
  }
}

// ---- The story in the report --------------------------------------------------------

TEST_F(AngleEffectsTest, TheStoryFollowsTheReportAndTheAngleChangesAfterIt) {
  match_rec = angle(1, 7, {1, 2});
  engine_.view.txtreport.text = "Already there. ";
  during_show([&] { show::narrate_angle(engine_); });
  EXPECT_EQ(engine_.view.txtreport.text,
            "Already there. Worker 2 comes out onto the ramp, and announces that he has found a new wrestler to "
            "manage. Out comes Worker 1, making his debut, joining W2. ");
  EXPECT_EQ(stored(1).manager[0], 2);

  // A category outside the catalogue tells nothing and changes nothing.
  fresh_files();
  const auto workers = read_file<WrestlerRecord>("wrestler.dat");
  for (int16_t category : {0, 14}) {
    match_rec = angle(category, 7, {1, 2});
    during_show([&] { show::narrate_angle(engine_); });
    EXPECT_EQ(engine_.view.txtreport.text, "Already there. Worker 2 comes out onto the ramp, and announces that he "
                                           "has found a new wrestler to manage. Out comes Worker 1, making his "
                                           "debut, joining W2. ");
  }
  EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat"), workers);
}

TEST_F(AngleEffectsTest, AnAngleOnTheShowScreenGetsItsStoryAndItsConsequence) {
  run_segment(engine_, angle_of(1, 15, {1, 2, 3}));
  const std::string story =
      "Worker 3 comes out onto the stage, and announces that he has found a brand new team who he will be "
      "managing. Out come W1 \\ W2, his new tag team. ";
  EXPECT_EQ(engine_.view.txtreport.text, story);
  EXPECT_EQ(state(), after(" 1>3 2>3"));
}

}  // namespace
}  // namespace test_angle_effects
