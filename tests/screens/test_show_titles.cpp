// Titles and tag teams after a match: who holds a title and its reigns, the
// title's image and its holders' drift toward it, tag-team experience and
// the relationships it forms.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <set>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "show/engine/show_engine.h"
#include "tests/support/show_fixture.h"


namespace test_show_titles {
using namespace core;

namespace {

// Fixture for title and tag-team tests: it builds belt and team records, writes them with the stem
// constants and reads them back from belt.dat, teams.dat and relate.dat by file name.
class ShowTitlesTest : public SegmentEffectsTest {
 protected:
  // Ten reigns, newest first: reign k won on day 1000 k, lost on day
  // 1000 k + 500 (the current one not yet lost).
  static BeltRecord title(const std::string& name, bool singles, int16_t fed, int16_t holder1, int16_t holder2 = 0) {
    BeltRecord b = BeltRecord::new_record();
    b.name = fixed_text(name, 30);
    b.singles = singles ? flag_true : int16_t{0};
    b.fed_id = fed;
    b.holder1 = holder1;
    b.holder2 = holder2;
    // Every title starts at image 50; the image tests overwrite it per case.
    b.image = 50;
    for (int k = 0; k < 10; ++k) {
      // Reign 0 was won on day 40000 and reign 9 on day 31000. Each reign but index 0 ends 500
      // days after it began, and index 0 stays open with empty_date as the current reign.
      const double won = 40000 - 1000.0 * k;
      b.history[static_cast<std::size_t>(k)] =
          BeltHistoryEntry{won, fixed_text("Holder " + std::to_string(k + 1), 25), k == 0 ? empty_date : won + 500};
    }
    return b;
  }
  // ASSERT_TRUE in a void helper records a fatal failure but returns only from this helper, so the
  // calling test keeps running.
  void store_titles(const std::vector<BeltRecord>& titles) { ASSERT_TRUE(rewrite_file(belt_stem, titles)); }
  std::vector<BeltRecord> titles() { return read_file<BeltRecord>("belt.dat"); }
  void store_teams(const std::vector<TeamRecord>& teams) { ASSERT_TRUE(rewrite_file(team_stem, teams)); }
  std::vector<TeamRecord> teams() { return read_file<TeamRecord>("teams.dat"); }
  std::vector<RelationshipRecord> relationships() { return read_file<RelationshipRecord>("relate.dat"); }

  // Builds a type-1 match through match_of and pads the title name to 30 characters, the same
  // width title() gives the belt's name.
  static SegmentRecord title_match(int16_t layout, int16_t finish, const std::string& title_name, int workers = 2) {
    SegmentRecord s = match_of(layout, 1, workers);
    s.finish = finish;
    s.title_name = fixed_text(title_name, 30);
    return s;
  }
};

// A free function, not a fixture member. The team is always active and uses record version "4",
// the same version the relationship records are expected to carry.
TeamRecord team(const std::string& name, int16_t a, int16_t b, int16_t experience) {
  TeamRecord t;
  t.version = "4";
  t.name = fixed_text(name, 25);
  t.wres1 = a;
  t.wres2 = b;
  t.experience = experience;
  t.active = flag_true;
  return t;
}

// ---- Title changes ---------------------------------------------------------------------

TEST_F(ShowTitlesTest, AChallengerWhoWinsTakesTheTitleWithANewReignAndItsImageMoves) {
  // Workers 1 to 3. With title_match's defaults worker 1 wins, and the assertions below show he
  // becomes the new holder.
  store({worker(1), worker(2), worker(3)});
  // A rival's title of the same name comes first in the file.
  const BeltRecord rivals = title("Crown Title", true, 2, 3);
  // Image 0 lets the match's full gain show in the result.
  BeltRecord mine = title("Crown Title", true, show_fed, 2);
  mine.image = 0;
  store_titles({rivals, mine});
  run_segment(engine_, title_match(1, 1, "Crown Title"));

  const std::vector<BeltRecord> after = titles();
  // The rival's record comes back unchanged, so only the title of the show's promotion with that
  // name is touched.
  EXPECT_EQ(after[0], rivals);
  const BeltRecord& b = after[1];
  EXPECT_EQ(b.holder1, 1);
  // The new reign goes in at index 0: won today, named after the winner, not yet lost.
  EXPECT_EQ(b.history[0], (BeltHistoryEntry{game_date, fixed_text("Worker 1", 25), empty_date}));
  // The reign that was current gets today as its lost date and moves to index 1.
  BeltHistoryEntry ended = mine.history[0];
  ended.lost_date = game_date;
  EXPECT_EQ(b.history[1], ended);
  // Older reigns shift down one slot, so the oldest of the ten (mine.history[9]) drops off the
  // end.
  for (std::size_t k = 2; k < 10; ++k) EXPECT_EQ(b.history[k], mine.history[k - 1]) << "reign " << k + 1;
  // The match and its new champion are worth far more than an image of 0.
  EXPECT_EQ(b.image, 4);
  EXPECT_NE(engine_.view.txtroad.text.find("The Crown Title title has gained in image. "), std::string::npos);
  // Worker 1 starts at overness 50, far above the new image of 4, so he moves one point toward it.
  EXPECT_EQ(stored(1).over, 49) << "the new champion drifts toward the title's image";
}

TEST_F(ShowTitlesTest, ADrawOrAMatchWithoutATitleChangesNoHolder) {
  store({worker(1), worker(2)});
  const BeltRecord mine = title("Crown Title", true, show_fed, 2);
  store_titles({mine});

  // match_of sets no title name, so nothing is at stake even though the belt exists.
  SegmentRecord no_title = match_of(1, 1, 2);
  run_segment(engine_, no_title);
  EXPECT_EQ(titles().at(0), mine) << "no title at stake";

  SegmentRecord draw = title_match(1, 1, "Crown Title");
  // With no winner and no loser the match counts as a draw, and the holder and every reign stay as
  // they were.
  draw.winner_id = 0;
  draw.loser_ids[0] = 0;
  run_segment(engine_, draw);
  const BeltRecord b = titles().at(0);
  EXPECT_EQ(b.holder1, 2);
  EXPECT_EQ(b.history, mine.history);
}

// check_title_change is called on its own inside during_show, reading the global match_rec, so no
// other segment effect runs.
TEST_F(ShowTitlesTest, OnlyFinishesThatBeatTheChampionPassTheTitleInTheFirstTwoLayouts) {
  store({worker(1), worker(2)});
  // In layouts 1 and 2 only these finishes hand the title over; the other eleven of 1 to 20 leave
  // worker 2 as champion.
  const std::set<int> passing{1, 3, 4, 5, 10, 11, 12, 18, 19};
  struct Case {
    int16_t layout, finish;
    bool passes;
  };
  std::vector<Case> cases;
  for (int16_t layout : {1, 2}) {
    for (int16_t finish = 1; finish <= 20; ++finish) cases.push_back({layout, finish, passing.count(finish) == 1});
  }
  // For these layouts every sampled finish passes the title.
  for (int16_t layout : {3, 4, 5, 6, 9}) {
    for (int16_t finish : {1, 2, 6, 14, 15}) cases.push_back({layout, finish, true});
  }
  // Layouts 7, 8, 10 and 11 never pass it, even with finish 1.
  for (int16_t layout : {7, 8, 10, 11}) cases.push_back({layout, 1, false});

  for (const Case& c : cases) {
    // The belt is rewritten for every case, because a passing case leaves worker 1 as holder.
    store_titles({title("Crown Title", true, show_fed, 2)});
    match_rec = title_match(c.layout, c.finish, "Crown Title", 4);
    during_show([&] { engine_.check_title_change(); });
    EXPECT_EQ(titles().at(0).holder1, c.passes ? 1 : 2) << "layout " << c.layout << " finish " << c.finish;
  }
  // A Special match without a title at stake.
  store_titles({title("Crown Title", true, show_fed, 2)});
  // Layout 9 passes the title with finish 1 above, so only the title name "None" keeps the holder
  // here.
  match_rec = title_match(9, 1, "None", 4);
  during_show([&] { engine_.check_title_change(); });
  EXPECT_EQ(titles().at(0).holder1, 2);
}

TEST_F(ShowTitlesTest, TagTitlesPassToTheWinningPair) {
  store({worker(1), worker(2), worker(3), worker(4), worker(9)});
  // The only team on file is workers 2 and 1 in that order, so the engine has to find a team
  // whichever way round its members are listed.
  store_teams({team("Iron Pair", 2, 1, 0)});
  struct Case {
    const char* what;
    int16_t holder1, holder2, winner;
    int16_t after1, after2;
    const char* holder_text;  // "" when no new reign
  };
  // Layout 2 with four workers pairs 1 with 2 and 3 with 4, so the winner id picks the winning
  // pair. In the first case the holders already are that pair, in reverse order. The second gives
  // the new reign the team's name. The third pair has no team and is named by its members joined
  // with a backslash.
  for (const Case& c : std::vector<Case>{
           {"the pair holds it the other way round", 4, 3, 3, 4, 3, ""},
           {"one of the pair and somebody else", 1, 9, 1, 1, 2, "Iron Pair"},
           {"the other pair, without a team of its own", 1, 2, 4, 3, 4, "W3 \\ W4"},
       }) {
    const BeltRecord before = title("Pair Titles", false, show_fed, c.holder1, c.holder2);
    store_titles({before});
    match_rec = title_match(2, 1, "Pair Titles", 4);
    match_rec.winner_id = c.winner;
    during_show([&] { engine_.check_title_change(); });
    const BeltRecord b = titles().at(0);
    EXPECT_EQ(b.holder1, c.after1) << c.what;
    EXPECT_EQ(b.holder2, c.after2) << c.what;
    if (std::string(c.holder_text).empty()) {
      // When the pair already holds the title, not even the history is rewritten.
      EXPECT_EQ(b, before) << c.what;
    } else {
      EXPECT_EQ(trim(b.history[0].holder_name), c.holder_text) << c.what;
      // A new reign pushes the old current one down to index 1.
      EXPECT_EQ(b.history[1].holder_name, before.history[0].holder_name) << c.what;
    }
  }
}

TEST_F(ShowTitlesTest, TheReigningChampionWinningWritesNothing) {
  store({worker(1), worker(2)});
  const BeltRecord mine = title("Crown Title", true, show_fed, 1);
  store_titles({mine});
  match_rec = title_match(1, 1, "Crown Title");
  during_show([&] { engine_.check_title_change(); });
  // Worker 1 already holds the title and wins again: the record is byte for byte unchanged, with
  // no new reign.
  EXPECT_EQ(titles().at(0), mine);
  // Another promotion's title of that name is not the player's to change.
  store_titles({title("Crown Title", true, 2, 2)});
  during_show([&] { engine_.check_title_change(); });
  EXPECT_EQ(titles().at(0).holder1, 2);
}

TEST_F(ShowTitlesTest, AFailedTitleWriteIsReportedAndKeepsTheOldHolder) {
  store({worker(1), worker(2)});
  const BeltRecord mine = title("Crown Title", true, show_fed, 2);
  store_titles({mine});
  match_rec = title_match(1, 1, "Crown Title");
  // A zero file-size limit makes writes fail. SIGXFSZ is ignored so the process is not killed and
  // the write returns an error instead. Both the limit and the handler are restored before the
  // lambda returns.
  during_show([&] {
    // The disk takes no more bytes while the title changes hands.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = before;
    none.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
    engine_.check_title_change();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, old_handler);
  });
  // Exactly one error is reported, and it names belt.dat. It is removed once checked.
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("belt.dat"), std::string::npos) << errors_[0];
  errors_.clear();
  // The belt on disk keeps worker 2 and the old reigns.
  EXPECT_EQ(titles().at(0), mine);
}

// A title match won by the challengers, on a show and on an event, in each
// commentary voice: the title passes, the panel names the title at stake and
// the new champions as the winners, and the report tells the title as each
// voice does (voice 1 names only the sides, voices 2 and 3 the title in their
// opening line, voice 4 the title and the champions' reign in the match's
// background).
TEST_F(ShowTitlesTest, AChallengerWinsTheTitleAndEachVoiceTellsTheTitleAtStake) {
  // Every worker is marked debuted, unlike the plain worker() records used elsewhere.
  std::vector<WrestlerRecord> workers;
  for (int16_t id = 1; id <= 4; ++id) {
    WrestlerRecord w = worker(id);
    w.debuted = flag_true;
    workers.push_back(w);
  }
  // Both titles' current reigns began on this date, which voice 4 reads out as "01 June 2002".
  const Date reign_began = make_date(2002, 6, 1);
  BeltRecord crown = title("Granite Crown", true, show_fed, 2);
  crown.history[0].won_date = reign_began;
  BeltRecord straps = title("Tag Straps", false, show_fed, 3, 4);
  straps.history[0].won_date = reign_began;

  struct Case {
    bool singles;
    int16_t voice;
    std::string opening;  // how the report begins
    std::string told;     // a sentence the report carries ("" none)
  };
  const std::string singles = "Worker 1 vs Worker 2";
  const std::string tag = "Worker 1 and Worker 2 vs Worker 3 and Worker 4";
  // Voice indexes 0 to 3 appear as voices 1 to 4 in the trace. Each case runs once on a show and
  // once on an event.
  const std::vector<Case> cases{
      {true, 0, singles + "\r\n\r\n", ""},
      {true, 1, singles + " (For The Granite Crown Title) : ", ""},
      {true, 2, "-- Granite Crown Title Match! \r\n" + singles + "\r\n\r\n", ""},
      {true, 3, singles + ". \r\n\r\nMatch Background: This match is for the Granite Crown title. ",
       "Worker 2 has been Granite Crown champion since 01 June 2002. "},
      {false, 0, tag + "\r\n\r\n", ""},
      {false, 1, tag + " (For The Tag Straps Titles) : ", ""},
      {false, 2, "-- Tag Straps Title Match! \r\n" + tag + "\r\n\r\n", ""},
      {false, 3, tag + ". \r\n\r\nMatch Background: This match is for the Tag Straps titles. ",
       "W3 \\ W4 have been Tag Straps champions since 01 June 2002. "},
  };
  for (bool event : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(event ? "event" : "show") + ", voice " + std::to_string(c.voice + 1) +
                   (c.singles ? ", singles title" : ", tag title"));
      // Workers and titles are rewritten every case, because the previous run moved both titles to
      // the challengers.
      store(workers);
      store_titles({crown, straps});
      gameinfo_rec.commentary_voice = c.voice;
      engine_.ppv = event;
      // The report is cleared so the prefix check starts at this match's text.
      engine_.view.txtreport.text.clear();
      SegmentRecord match = title_match(c.singles ? 1 : 2, 1, c.singles ? "Granite Crown" : "Tag Straps", c.singles ? 2 : 4);
      // The loser is the champion (worker 2) or one of the champion pair (worker 3), so the
      // challengers beat the holders.
      match.loser_ids[0] = c.singles ? 2 : 3;
      run_segment(engine_, match);

      // Index 0 is the Granite Crown and index 1 the Tag Straps, in the order store_titles wrote
      // them.
      const BeltRecord after = titles().at(c.singles ? 0 : 1);
      EXPECT_EQ(after.holder1, 1);
      EXPECT_EQ(after.holder2, c.singles ? 0 : 2);
      EXPECT_EQ(trim(after.history[0].holder_name), c.singles ? "Worker 1" : "W1 \\ W2");
      EXPECT_EQ(after.history[0].won_date, game_date);
      EXPECT_TRUE(engine_.view.txtbelt.visible);
      EXPECT_EQ(engine_.view.txtbelt.text, c.singles ? "Granite Crown" : "Tag Straps");
      EXPECT_EQ(engine_.view.lblwinner.text, c.singles ? "Winner : Worker 1" : "Winner : W1 \\ W2");
      const std::string& report = engine_.view.txtreport.text;
      EXPECT_EQ(report.substr(0, c.opening.size()), c.opening) << report;
      if (!c.told.empty()) { EXPECT_NE(report.find(c.told), std::string::npos) << report; }
      // The first voice never names the title anywhere in the report.
      if (c.voice == 0) { EXPECT_EQ(report.find(c.singles ? "Granite Crown" : "Tag Straps"), std::string::npos) << report; }
    }
  }
}

// ---- The title's image -----------------------------------------------------------------

TEST_F(ShowTitlesTest, TheImageFollowsTheMatchAndItsHolders) {
  struct Case {
    const char* what;
    bool singles;
    int16_t holder1, holder2, over, overall, image;
    int16_t image_after, over_after;
    const char* note;
  };
  // Tag titles get the plural sentence; a loss reads the same for singles and tag titles.
  const std::string gained = "The Crown Title title has gained in image. ";
  const std::string gained_tag = "The Crown Title titles have gained in image. ";
  const std::string lost = "The Crown Title title has lost image. ";
  // With a singles champion of overness 50 on a title of image 50, a is
  // (overall + 50) / 2: +4 above 60, +2 above 50, -2 below 43, -4 below 38.
  const std::vector<Case> cases{
      {"a 61", true, 1, 0, 50, 72, 50, 54, 50, gained.c_str()},
      {"a 60", true, 1, 0, 50, 70, 50, 52, 50, gained.c_str()},
      {"a 60, rounded down from 60.5", true, 1, 0, 50, 71, 50, 52, 50, gained.c_str()},
      {"a 51", true, 1, 0, 50, 52, 50, 52, 50, gained.c_str()},
      {"a 50", true, 1, 0, 50, 50, 50, 50, 50, ""},
      {"a 43", true, 1, 0, 50, 36, 50, 50, 50, ""},
      {"a 42", true, 1, 0, 50, 34, 50, 48, 50, lost.c_str()},
      {"a 38", true, 1, 0, 50, 26, 50, 48, 50, lost.c_str()},
      {"a 37", true, 1, 0, 50, 24, 50, 46, 50, lost.c_str()},
      {"image 60, overall 50, over 50: no drift at a gap of 10", true, 1, 0, 50, 50, 60, 58, 50, lost.c_str()},
      {"image 60, overall 40, over 40: drifts up", true, 1, 0, 40, 40, 60, 56, 41, lost.c_str()},
      {"image 30, over 41: drifts down", true, 1, 0, 41, 19, 30, 30, 40, ""},
      {"image 30, over 40: stays", true, 1, 0, 40, 20, 30, 30, 40, ""},
      {"image 99 gains no more than 100", true, 1, 0, 100, 100, 99, 100, 100, gained.c_str()},
      {"vacant: three quarters", true, 0, 0, 50, 100, 10, 7, 50, lost.c_str()},
      {"tag holders: a = (overall + 50 + 50) / 3 = 51", false, 1, 2, 50, 53, 50, 52, 50, gained_tag.c_str()},
      {"tag holders: a = 50", false, 1, 2, 50, 50, 50, 50, 50, ""},
      {"tag holders: a = 42", false, 1, 2, 50, 26, 50, 48, 50, lost.c_str()},
      {"tag title with one holder keeps its image", false, 1, 0, 50, 100, 50, 50, 50, ""},
      {"a singles title counts only its champion", true, 1, 2, 50, 52, 50, 52, 50, gained.c_str()},
  };
  // Across the rows, the steps sit relative to the title's old image, not a fixed 50. For example,
  // image 60 with a = 50 is more than 7 below and loses 2 (58), and image 60 with a = 40 is more
  // than 12 below and loses 4 (56). A vacant title ignores a and keeps three quarters of its
  // image: 10 becomes 7. The champion moves one point toward the image only at a gap above 10: 41
  // against 30 moves to 40, while 40 against 30 stays.
  for (const Case& c : cases) {
    store({worker(1, c.over), worker(2, 50)});
    BeltRecord b = title("Crown Title", c.singles, show_fed, c.holder1, c.holder2);
    b.image = c.image;
    store_titles({b});
    match_rec = title_match(1, 1, "Crown Title");
    // belt_image reads the match's overall rating from segment_overall, which is set here directly
    // rather than through a rated segment.
    engine_.segment_overall = c.overall;
    engine_.view.txtroad.text.clear();
    // belt_image runs alone, so the overness and road-text changes checked below come from it
    // only.
    during_show([&] { engine_.belt_image(); });
    EXPECT_EQ(titles().at(0).image, c.image_after) << c.what;
    EXPECT_EQ(stored(1).over, c.over_after) << c.what;
    EXPECT_EQ(engine_.view.txtroad.text, c.note) << c.what;
  }
}

// ---- Tag teams -------------------------------------------------------------------------

TEST_F(ShowTitlesTest, TeamsGainExperienceWhenTheyTeamUpInTheMatch) {
  struct Case {
    const char* what;
    int16_t layout, type, a, b;
    bool gains;
  };
  // Rows are layout, type and the pair's two ids. Layout 2 pairs 1-2 and 3-4, layout 4 adds 5-6,
  // and layout 6 adds 7-8. Layout 10 pairs 2-3 in type 1 and 1-2 in type 2. The team gains
  // experience only when its two ids are one of the match's pairs, in either order.
  for (const Case& c : std::vector<Case>{{"2 vs 2, first pair", 2, 1, 1, 2, true},
                                         {"2 vs 2, second pair, either order", 2, 1, 4, 3, true},
                                         {"2 vs 2, opponents", 2, 1, 2, 3, false},
                                         {"2 vs 2, nobody in pair 5 and 6", 2, 1, 5, 6, false},
                                         {"2 vs 2 vs 2, third pair", 4, 1, 5, 6, true},
                                         {"2 vs 2 vs 2, fourth pair", 4, 1, 7, 8, false},
                                         {"2 vs 2 vs 2 vs 2, fourth pair", 6, 1, 7, 8, true},
                                         {"1 vs 2 handicap, the pair", 10, 1, 2, 3, true},
                                         {"handicap, no pair 3 and 4", 10, 2, 3, 4, false},
                                         {"handicap, first pair", 10, 2, 1, 2, true}}) {
    // Starting at 10 makes the result 11, which is not a multiple of 25, so no relationship forms.
    store_teams({team("Pair", c.a, c.b, 10)});
    match_rec = match_of(c.layout, c.type, 8);
    during_show([&] { engine_.team_experience_pass(); });
    EXPECT_EQ(teams().at(0).experience, c.gains ? 11 : 10) << c.what;
  }
  EXPECT_TRUE(relationships().empty());
}

TEST_F(ShowTitlesTest, MilestonesOfExperienceFormARelationship) {
  gameinfo_rec.current_date = make_date(2003, 3, 11);
  // 24, 49, 74 and 99 step up to a multiple of 25 and form a relationship. 23 and 98 do not, and
  // 100 is already at the cap and stays there with none.
  for (int16_t experience : {23, 24, 49, 74, 98, 99, 100}) {
    // The relationship file is emptied each round so its size counts only this pass.
    ASSERT_TRUE(rewrite_file(relate_stem, std::vector<RelationshipRecord>{}));
    store_teams({team("Pair", 1, 2, experience)});
    match_rec = match_of(2, 1, 4);
    during_show([&] { engine_.team_experience_pass(); });
    const int16_t after = std::min<int16_t>(100, static_cast<int16_t>(experience + 1));
    EXPECT_EQ(teams().at(0).experience, after) << experience;
    const bool milestone = experience != 100 && after % 25 == 0;
    const std::vector<RelationshipRecord> r = relationships();
    ASSERT_EQ(r.size(), milestone ? 1u : 0u) << experience;
    if (milestone) {
      EXPECT_EQ(trim(r[0].name), "12110303");
      EXPECT_EQ(r[0].version, "4");
      EXPECT_EQ(r[0].wres1, 1);
      EXPECT_EQ(r[0].wres2, 2);
      // The kind is drawn between 2 and 5, so kind 1 is never formed.
      EXPECT_GE(r[0].kind, 2) << "never blood or love";
      EXPECT_LE(r[0].kind, 5);
    }
  }
  // Partners who already share any relationship get no new one.
  RelationshipRecord love = RelationshipRecord::new_record();
  love.wres1 = 2;
  love.wres2 = 1;
  love.kind = 1;
  ASSERT_TRUE(rewrite_file(relate_stem, std::vector<RelationshipRecord>{love}));
  // 49 becomes 50, a milestone, but the file comes back holding only the old record.
  store_teams({team("Pair", 1, 2, 49)});
  during_show([&] { engine_.team_experience_pass(); });
  EXPECT_EQ(relationships(), std::vector<RelationshipRecord>{love});

  // Every kind from 2 to 5 turns up.
  std::set<int16_t> kinds;
  // Sixty draws at the 24-to-25 milestone make it all but certain that each of the four kinds
  // shows up.
  for (int run = 0; run < 60; ++run) {
    ASSERT_TRUE(rewrite_file(relate_stem, std::vector<RelationshipRecord>{}));
    store_teams({team("Pair", 1, 2, 24)});
    during_show([&] { engine_.team_experience_pass(); });
    kinds.insert(relationships().at(0).kind);
  }
  EXPECT_EQ(kinds, (std::set<int16_t>{2, 3, 4, 5}));
}

}  // namespace
}  // namespace test_show_titles
