// The written report of a show: its header with the announce team's cost
// and the road agent, the match title lines of the four commentary voices,
// the detail panels of matches, interviews and angles, and voice 4's
// background notes.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "show/engine/show_engine.h"
#include "tests/support/random_draws.h"
#include "tests/support/show_fixture.h"


namespace test_show_report {
using namespace core;

namespace {

// Builds one staff record on top of basic_staff, adding talent and a 20-character picture. The
// employer defaults to show_fed, so a staffer belongs to the player's promotion unless another id
// such as 2 is given; only such staffers are picked as the show's road agent in the header tests.
StaffRecord staffer(int16_t id, const std::string& name, int16_t role, int16_t talent, int16_t employer = show_fed,
                    const std::string& picture = "None") {
  StaffRecord s = basic_staff(id, name, role, employer);
  s.talent = talent;
  s.picture = fixed_text(picture, 20);
  return s;
}

// Builds a TV show record. The header matches the day text against the show's weekday, so a
// Tuesday show is never found for the Wednesday show. Announcer and colour hold ids, and
// colour_is_wrestler set to flag_true makes the colour id a worker's rather than a staffer's.
TvShowRecord tv_show(const std::string& name, int16_t fed, const std::string& day, int16_t announcer, int16_t colour,
                     bool colour_is_wrestler = false) {
  TvShowRecord t;
  t.name = fixed_text(name, 20);
  t.fed_id = fed;
  t.day = fixed_text(day, 9);
  t.announcer = announcer;
  t.colour = colour;
  t.colour_is_wrestler = colour_is_wrestler ? flag_true : 0;
  return t;
}

// Builds an event record whose month is compared with the show's month; weekly_event_month marks
// an event that counts in any month, as the Friday event chosen in the event header test shows.
EventRecord event(const std::string& name, int16_t fed, int16_t month) {
  EventRecord e;
  e.name = fixed_text(name, 32);
  e.fed_id = fed;
  e.month = month;
  return e;
}

// Builds a tag team from new_record, with wres1 and wres2 as its two workers. Experience and the
// active flag decide the team note: 0 gives a first-time note, 81 the most-experienced note and 80
// nothing.
TeamRecord team(const std::string& name, int16_t a, int16_t b, int16_t experience, bool active) {
  TeamRecord t = TeamRecord::new_record();
  t.name = fixed_text(name, 25);
  t.wres1 = a;
  t.wres2 = b;
  t.experience = experience;
  t.active = active ? flag_true : 0;
  return t;
}

// Copies the ids into the stable's fixed members array from slot 0 on, so the vector must not be
// longer than that array; slots past the list keep what new_record set.
StableRecord stable(const std::string& name, std::vector<int16_t> members, int16_t fed = show_fed) {
  StableRecord s = StableRecord::new_record();
  s.name = fixed_text(name, 25);
  s.fed_id = fed;
  for (std::size_t k = 0; k < members.size(); ++k) s.members[k] = members[k];
  return s;
}

// Builds a title whose current reign is history[0], won on the given date with no_date as its
// loss, so the background notes can say since when the holder has reigned. holder2 is the second
// holder of a tag title and 0 for a singles one.
BeltRecord belt(const std::string& name, bool singles, int16_t holder1, int16_t holder2, Date won,
                int16_t fed = show_fed) {
  BeltRecord b = BeltRecord::new_record();
  b.name = fixed_text(name, 30);
  b.singles = singles ? flag_true : 0;
  b.fed_id = fed;
  b.holder1 = holder1;
  b.holder2 = holder2;
  b.history[0].won_date = won;
  b.history[0].lost_date = no_date;
  return b;
}

// Takes the segment by value and returns the copy with a 30-character title name. A title name
// makes the segment a title bout in the title lines and notes, while the padded text "None   "
// reads as no title.
SegmentRecord titled(SegmentRecord s, const std::string& title) {
  s.title_name = fixed_text(title, 30);
  return s;
}

// Every test starts from twelve debuted workers, the active team of workers 2 and 1 with
// experience 30, and the stable of workers 5 to 8, on top of what SegmentEffectsTest sets up.
class ShowReportTest : public SegmentEffectsTest {
 protected:
  void SetUp() override {
    SegmentEffectsTest::SetUp();
    std::vector<WrestlerRecord> workers;
    // Debuted is set for all twelve, so no debut note appears unless a test clears the flag for
    // one worker.
    for (int16_t id = 1; id <= 12; ++id) {
      WrestlerRecord w = worker(id);
      w.debuted = flag_true;
      workers.push_back(w);
    }
    store(workers);
    // ASSERT_TRUE stops SetUp if a file cannot be rewritten, so no test runs on team or stable
    // data left from elsewhere.
    ASSERT_TRUE(rewrite_file(team_stem, std::vector<TeamRecord>{team("Twin Peaks", 2, 1, 30, true)}));
    ASSERT_TRUE(rewrite_file(stb_stem, std::vector<StableRecord>{stable("Iron Circle", {5, 6, 7, 8})}));
  }

  // Reads the whole worker file, applies the change to the record with the given id (to none if
  // the id is absent) and stores the full list back, so the engine sees the edit on its next read.
  void change_worker(int16_t id, const std::function<void(WrestlerRecord&)>& change) {
    std::vector<WrestlerRecord> all = read_file<WrestlerRecord>("wrestler.dat");
    for (WrestlerRecord& w : all) {
      if (w.id == id) change(w);
    }
    store(all);
  }

  // One step with "wrestler.dat" open, as the show keeps it.
  template <class Step>
  void with_workers(Step step) {
    // The open_file_count check after close_file fails the test if the step left any file open,
    // such as the staff or belt file it read.
    ASSERT_TRUE(open_file(wres_stem));
    step();
    close_file(wres_stem);
    EXPECT_EQ(open_file_count(), 0);
  }

  // ppv picks which kind of show the header looks up: true searches the event file for this
  // month's event, false the TV file for the show on the current weekday.
  void header(bool ppv) {
    engine_.ppv = ppv;
    with_workers([&] { engine_.report_header(); });
  }

  // The report text is primed with "before" so that a voice writing no title line leaves it
  // visible. Every other case expects the exact title line with no "before" in front, which shows
  // that match_preview replaces the text rather than appending to it.
  std::string title_line(int16_t voice, const SegmentRecord& s) {
    gameinfo_rec.commentary_voice = voice;
    match_rec = s;
    engine_.view.txtreport.text = "before";
    with_workers([&] { engine_.match_preview(); });
    return engine_.view.txtreport.text;
  }

  // Returns the notes string as built; unlike title_line it checks nothing in the view.
  std::string notes(const SegmentRecord& s) {
    match_rec = s;
    std::string text;
    with_workers([&] { text = engine_.background_notes(); });
    return text;
  }
};

// ---- The header -------------------------------------------------------------------

TEST_F(ShowReportTest, ATvShowsHeaderNamesTheShowItsTeamAndItsRoadAgent) {
  // Size 1 is the Global size, whose announce team is expected to reach 80.
  store_size(1);
  ASSERT_TRUE(rewrite_file(
      staff_stem, std::vector<StaffRecord>{staffer(71, "Dale Corbin", 2, 45), staffer(72, "Rita Vance", 2, 55),
                                           staffer(73, "Other Agent", 7, 50, 2, "other.jpg"),
                                           staffer(74, "Hank Ollis", 7, 60, show_fed, "hank.jpg"),
                                           staffer(75, "Second Agent", 7, 60, show_fed, "second.jpg")}));
  // The rival's Wednesday show comes first in the file and is passed over for the player's own
  // Wednesday show; the Sunday show never matches the day.
  ASSERT_TRUE(rewrite_file(tv_stem, std::vector<TvShowRecord>{tv_show("Rival Hour", 2, "Wednesday", 71, 72),
                                                              tv_show("Midweek Mayhem", show_fed, "Wednesday", 71, 72),
                                                              tv_show("Sunday Slam", show_fed, "Sunday", 0, 0)}));
  // Starting from 0 makes show_rating equal to the announce team's cost alone.
  show_rating = 0;
  header(false);
  EXPECT_EQ(engine_.view.lbltitle.text, "Event Report For Midweek Mayhem");
  EXPECT_EQ(engine_.view.txtannouncers.text, "Dale Corbin and Rita Vance");
  EXPECT_EQ(engine_.view.lblreportedby.text, "Reported By The Brenlock");
  // A Global promotion expects 80: the lead (45) falls short by every
  // margin, 100; the colour (55) by all but the last, 5 + 10 + 15.
  EXPECT_EQ(show_rating, -130);
  // Staffer 73 is a road agent of promotion 2 and is skipped; 74 is the player's first road agent,
  // and 75 behind it is never reached.
  EXPECT_TRUE(engine_.has_road_agent);
  EXPECT_EQ(engine_.road_agent_picture, "hank.jpg") << "the first of the player's road agents";
  EXPECT_EQ(promo_rec.id, show_fed) << "the player's promotion stays in the buffer";
}

TEST_F(ShowReportTest, AnEventsHeaderWithAWorkerCallingItAndNoRoadAgent) {
  name_the_months();
  ASSERT_TRUE(rewrite_file(staff_stem, std::vector<StaffRecord>{staffer(71, "Dale Corbin", 2, 45),
                                                                staffer(73, "Other Agent", 7, 50, 2, "other.jpg")}));
  // The March event and the weekly one both count for this month, and the title takes the later of
  // the two in file order. April's event and the rival's March event do not count.
  ASSERT_TRUE(rewrite_file(event_stem, std::vector<EventRecord>{event("Spring Reckoning", show_fed, 3),
                                                                event("April Anarchy", show_fed, 4),
                                                                event("Rival Night", 2, 3),
                                                                event("Friday Fights", show_fed, weekly_event_month)}));
  // Worker 3 will be the colour: charisma 25 against the Regional expectation of 40, speaks
  // cleared so he cannot talk on air, and morale 95 to show the TV bonus hitting its cap.
  change_worker(3, [](WrestlerRecord& w) {
    w.charisma = 25;
    w.speaks = 0;
    w.morale = 95;
  });
  // With ppv set, the header reads the announce team from these globals rather than from a TV show
  // record.
  show_announcer = 71;
  show_colour = 3;
  show_colour_is_wrestler = flag_true;
  show_rating = 10;
  header(true);
  EXPECT_EQ(engine_.view.lbltitle.text, "Event Report For Friday Fights") << "the later of this month's events";
  EXPECT_EQ(engine_.view.txtannouncers.text, "Dale Corbin and Worker 3");
  // A Regional promotion expects 40: the lead (45) is enough; the worker's
  // charisma 25 falls short by 5 and 10, 15 in all, and he cannot talk on
  // air, 100 more.
  EXPECT_EQ(show_rating, 10 - 115);
  EXPECT_FALSE(engine_.has_road_agent);
  EXPECT_EQ(engine_.road_agent_picture, "None");
  EXPECT_EQ(stored(3).morale, 95) << "an event pleases nobody";

  // The same worker calling a TV show is glad of it, up to 100.
  ASSERT_TRUE(rewrite_file(tv_stem, std::vector<TvShowRecord>{tv_show("Midweek Mayhem", show_fed, "Wednesday", 71, 3, true)}));
  // Calling a TV show adds 10 to the colour worker's morale, capped at 100: 95 becomes 100 here
  // and 70 becomes 80 below.
  header(false);
  EXPECT_EQ(stored(3).morale, 100);
  change_worker(3, [](WrestlerRecord& w) { w.morale = 70; });
  header(false);
  EXPECT_EQ(stored(3).morale, 80);
  EXPECT_EQ(engine_.view.txtannouncers.text, "Dale Corbin and Worker 3");
}

TEST_F(ShowReportTest, AnEventWithoutItsEventOnFileKeepsTheScreensTitleButPaysForItsTeam) {
  name_the_months();
  // Only April's event is on file, so no event matches the show's month.
  ASSERT_TRUE(rewrite_file(event_stem, std::vector<EventRecord>{event("April Anarchy", show_fed, 4)}));
  show_rating = 0;
  header(true);
  EXPECT_EQ(engine_.view.lbltitle.text, "Event Report For ???");
  EXPECT_EQ(engine_.view.txtannouncers.text, "None");
  EXPECT_EQ(show_rating, -140) << "no lead, 100; no colour, 40";
}

TEST_F(ShowReportTest, AnnouncersWhoAreNotOnFileReadErrorAndCostNothing) {
  // The only staffer on file, 72, has talent 100 and meets any expectation, so every cost below
  // comes from an unknown or absent announcer alone.
  ASSERT_TRUE(rewrite_file(staff_stem, std::vector<StaffRecord>{staffer(72, "Rita Vance", 2, 100)}));
  struct Case {
    TvShowRecord show;
    std::string announcers;
    int cost;
  };
  // Ids 99 and 98 are on no file: each reads "Error" and costs nothing. An id of 0 means no
  // announcer; it drops out of the text and costs 100 as lead and 40 as colour. The Tuesday show
  // is not found at all, leaving the text empty and the rating untouched.
  for (const Case& c : {Case{tv_show("Midweek Mayhem", show_fed, "Wednesday", 99, 72), "Error and Rita Vance", 0},
                        Case{tv_show("Midweek Mayhem", show_fed, "Wednesday", 72, 98, true), "Rita Vance and Error", 0},
                        Case{tv_show("Midweek Mayhem", show_fed, "Wednesday", 0, 72), "Rita Vance", 100},
                        Case{tv_show("Midweek Mayhem", show_fed, "Wednesday", 72, 0), "Rita Vance", 40},
                        Case{tv_show("Midweek Mayhem", show_fed, "Tuesday", 72, 72), "", 0}}) {
    ASSERT_TRUE(rewrite_file(tv_stem, std::vector<TvShowRecord>{c.show}));
    // The view is reset each round so that text from the previous case cannot satisfy the next
    // expectation.
    engine_.view = show::ReportView{};
    show_rating = 0;
    header(false);
    EXPECT_EQ(engine_.view.txtannouncers.text, c.announcers);
    EXPECT_EQ(show_rating, -c.cost) << c.announcers;
  }
  EXPECT_EQ(engine_.view.lbltitle.text, "Event Report For ???") << "no show of the promotion airs on a Wednesday";
}

TEST_F(ShowReportTest, TheAnnounceTeamCostsWhatItFallsShortOfThePromotionsExpectation) {
  store_size(1);  // Global: 80 expected
  change_worker(3, [](WrestlerRecord& w) {
    w.charisma = 75;
    w.speaks = flag_true;
  });
  change_worker(4, [](WrestlerRecord& w) {
    w.charisma = 49;
    w.speaks = flag_true;
  });
  change_worker(5, [](WrestlerRecord& w) {
    w.charisma = 75;
    w.speaks = 0;
  });
  struct Case {
    int16_t lead_talent;  // -1: no lead
    int16_t colour;       // 72 staff, 0 none, a worker's id, 99 nobody
    int16_t colour_talent;
    bool worker;
    int cost;
  };
  // Each case sits at a band edge against 80. A lead short by 0 to 5 costs 0, by 6 to 10 costs 20,
  // by 11 to 20 costs 40, by 21 to 30 costs 60, and more or no lead costs 100. A colour in the
  // same bands costs 0, 5, 15, 30 and 60; no colour costs 40 and the unknown id 99 nothing. Worker
  // colours go by charisma: worker 3 (75, speaks) costs 0, worker 4 (49) 60, and worker 5 (75 but
  // silent) 100 for not speaking.
  const std::vector<Case> cases{
      {75, 72, 100, false, 0},  {74, 72, 100, false, 20}, {70, 72, 100, false, 20}, {69, 72, 100, false, 40},
      {60, 72, 100, false, 40}, {59, 72, 100, false, 60}, {50, 72, 100, false, 60}, {49, 72, 100, false, 100},
      {-1, 72, 100, false, 100},
      {100, 72, 75, false, 0},  {100, 72, 74, false, 5},  {100, 72, 70, false, 5},  {100, 72, 69, false, 15},
      {100, 72, 60, false, 15}, {100, 72, 59, false, 30}, {100, 72, 50, false, 30}, {100, 72, 49, false, 60},
      {100, 0, 0, false, 40},   {100, 99, 0, false, 0},
      {100, 3, 0, true, 0},     {100, 4, 0, true, 60},    {100, 5, 0, true, 100},   {100, 99, 0, true, 0},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(rewrite_file(staff_stem, std::vector<StaffRecord>{staffer(71, "Lead", 2, c.lead_talent),
                                                                  staffer(72, "Colour", 2, c.colour_talent)}));
    show_rating = 0;
    // A negative lead talent stands for no lead, so id 0 is passed instead of 71 and that
    // staffer's talent is never read.
    with_workers([&] { engine_.announce_team_effect(c.lead_talent < 0 ? 0 : 71, c.colour, c.worker); });
    EXPECT_EQ(show_rating, -c.cost) << c.lead_talent << " " << c.colour << " " << c.colour_talent;
  }

  // What each size expects: a lead 6 short loses 20, 5 short nothing.
  const std::map<int16_t, int16_t> expected{{1, 80}, {2, 60}, {3, 50}, {4, 40}, {5, 20}, {6, 0}, {0, 0}, {7, 0}};
  // Sizes 1 to 5 expect 80, 60, 50, 40 and 20; sizes 0, 6 and 7 expect 0. A lead at e-6 lands in
  // the first costly band (20) and one at e-5 costs nothing: for size 4, talents 34 and 35 give
  // -20 and 0. With e of 0 the talent -6 still costs 20.
  for (const auto& [size, e] : expected) {
    store_size(size);
    for (int16_t shortfall : {6, 5}) {
      ASSERT_TRUE(rewrite_file(staff_stem, std::vector<StaffRecord>{staffer(71, "Lead", 2, static_cast<int16_t>(e - shortfall)),
                                                                    staffer(72, "Colour", 2, 100)}));
      show_rating = 0;
      with_workers([&] { engine_.announce_team_effect(71, 72, false); });
      EXPECT_EQ(show_rating, shortfall == 6 ? -20 : 0) << "size " << size;
    }
  }
}

TEST_F(ShowReportTest, TheReporterFollowsTheCommentaryVoiceAndTheFirstRoadAgentCounts) {
  // Voices 0 to 3 each name their own reporter; voice 4 gets the bare prefix.
  const std::vector<std::string> reporters{"Reported By The Brenlock", "Reported By Fenwold Ostrick",
                                           "Reported By QMX", "Reported By The Verrow", "Reported By"};
  for (int16_t voice = 0; voice <= 4; ++voice) {
    gameinfo_rec.commentary_voice = voice;
    engine_.view = show::ReportView{};
    header(false);
    EXPECT_EQ(engine_.view.lblreportedby.text, reporters[static_cast<std::size_t>(voice)]);
  }
  // A first road agent of talent 0 ends the search with no picture.
  ASSERT_TRUE(rewrite_file(staff_stem, std::vector<StaffRecord>{staffer(74, "Hank Ollis", 7, 0, show_fed, "hank.jpg"),
                                                                staffer(75, "Second", 7, 60, show_fed, "second.jpg")}));
  // Staffer 74 comes first and has talent 0. The header still reports a road agent but keeps the
  // picture at "None", and 75's picture is not taken.
  header(false);
  EXPECT_TRUE(engine_.has_road_agent);
  EXPECT_EQ(engine_.road_agent_picture, "None");
}

// ---- Title lines ------------------------------------------------------------------

TEST_F(ShowReportTest, EachVoiceOpensTheMatchInItsOwnWay) {
  // The second team pairs workers 5 and 6, but it is inactive and named None; the cases below
  // still print those two by their own names.
  ASSERT_TRUE(rewrite_file(team_stem, std::vector<TeamRecord>{team("Twin Peaks", 2, 1, 30, true),
                                                              team("None", 5, 6, 0, false)}));
  // Layout 11 is 5 vs 5. The first five participants are all in the stable rewritten below and the
  // second five are not, so the second side is named Team W1 after its first worker.
  SegmentRecord quintets = match_of(11, 1, 10);
  quintets.participants = {5, 6, 7, 8, 12, 1, 2, 3, 4, 9};
  ASSERT_TRUE(rewrite_file(stb_stem, std::vector<StableRecord>{stable("Iron Circle", {5, 6, 7, 8, 12})}));
  struct Case {
    int16_t voice;
    SegmentRecord match;
    std::string text;
  };
  // The fourth argument of match_of is the first worker's id, so (4, 1, 6, 3) takes workers 3 to
  // 8. Voice 0 ignores the title and ends each line with a blank line. Layout 9 prints only its
  // type's name (none for type 4), and layout 12 prints nothing before the line break.
  const std::vector<Case> cases{
      {0, match_of(1, 1, 2), "Worker 1 vs Worker 2\r\n\r\n"},
      {0, titled(match_of(1, 1, 2), "Granite Crown"), "Worker 1 vs Worker 2\r\n\r\n"},
      {0, match_of(2, 1, 4), "Twin Peaks vs Worker 3 and Worker 4\r\n\r\n"},
      {0, match_of(3, 1, 3), "Worker 1 vs Worker 2 vs Worker 3\r\n\r\n"},
      {0, match_of(4, 1, 6, 3), "Worker 3 and Worker 4 vs Worker 5 and Worker 6 vs Worker 7 and Worker 8\r\n\r\n"},
      {0, match_of(5, 1, 4), "Worker 1 vs Worker 2 vs Worker 3 vs Worker 4\r\n\r\n"},
      {0, match_of(6, 1, 8),
       "Twin Peaks vs Worker 3 and Worker 4 vs Worker 5 and Worker 6 vs Worker 7 and Worker 8\r\n\r\n"},
      {0, match_of(7, 1, 6, 3), "Worker 3, Worker 4, and Worker 5 vs Iron Circle\r\n\r\n"},
      {1, match_of(8, 1, 8),
       "Team W1 (Worker 1, Worker 2, Worker 3, and Worker 4) vs Iron Circle (Worker 5, Worker 6, Worker 7, and Worker 8) : "},
      {2, quintets,
       "Iron Circle (Worker 5, Worker 6, Worker 7, Worker 8, and Worker 12) vs Team W1 (Worker 1, Worker 2, Worker 3, "
       "Worker 4, and Worker 9)\r\n\r\n"},
      {0, match_of(9, 1, 30), "Grand Melee\r\n\r\n"},
      {0, match_of(9, 2, 20), "20 Man Battle Royal\r\n\r\n"},
      {0, match_of(9, 3, 10), "10 Man Battle Royal\r\n\r\n"},
      {0, match_of(9, 4, 10), "\r\n\r\n"},
      {0, match_of(10, 1, 3, 3), "Worker 3 vs Worker 4 and Worker 5\r\n\r\n"},
      {0, match_of(10, 2, 5, 1), "Twin Peaks vs Worker 3, Worker 4, and Worker 5\r\n\r\n"},
      {0, match_of(12, 1, 2), "\r\n\r\n"},
      // Voice 2: the title in brackets, the narration going on after " : ".
      {1, titled(match_of(2, 1, 4), "Tag Straps"), "Twin Peaks vs Worker 3 and Worker 4 (For The Tag Straps Titles) : "},
      {1, titled(match_of(1, 1, 2), "Granite Crown"), "Worker 1 vs Worker 2 (For The Granite Crown Title) : "},
      {1, titled(match_of(1, 1, 2), "None   "), "Worker 1 vs Worker 2 : "},
      // Voice 3: a title bout is announced on a line of its own.
      {2, titled(match_of(1, 1, 2), "Granite Crown"), "-- Granite Crown Title Match! \r\nWorker 1 vs Worker 2\r\n\r\n"},
      {2, match_of(1, 1, 2), "Worker 1 vs Worker 2\r\n\r\n"},
      // Voice 4: the line ends, the background follows, then the match.
      {3, match_of(1, 1, 2), "Worker 1 vs Worker 2. \r\n\r\nMatch Background: None.\r\n\r\nThe Match: "},
      {3, match_of(9, 3, 10), "10 Man Battle Royal.\r\n\r\nMatch Background: None.\r\n\r\nThe Match: "},
      {3, match_of(8, 1, 8),
       "Team W1 vs Iron Circle. \r\n\r\nMatch Background: Team W1 consists of Worker 1, Worker 2, Worker 3, and "
       "Worker 4. Iron Circle consists of Worker 5, Worker 6, Worker 7, and Worker 8. \r\n\r\nThe Match: "},
      {3, quintets,
       "Iron Circle vs Team W1. \r\n\r\nMatch Background: Iron Circle consists of Worker 5, Worker 6, Worker 7, Worker 8, "
       "and Worker 12. Team W1 consists of Worker 1, Worker 2, Worker 3, Worker 4, and Worker 9. \r\n\r\nThe Match: "},
      {3, match_of(12, 1, 2), "\r\n\r\nMatch Background: None.\r\n\r\nThe Match: "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(title_line(c.voice, c.match), c.text) << "voice " << c.voice << ", layout " << c.match.style;
  }
  EXPECT_EQ(title_line(4, match_of(1, 1, 2)), "before") << "no voice, no line";
  EXPECT_EQ(title_line(-1, match_of(1, 1, 2)), "before");
}

// ---- Match details ----------------------------------------------------------------

TEST_F(ShowReportTest, TheMatchPanelNamesTheLayoutAndTypeOfEveryBookableMatch) {
  // Layout names are indexed by layout - 1, and types[l] lists the type names of layout l + 1 from
  // type 1 on; layout 12 has neither.
  const std::vector<std::string> layouts{"1 vs 1", "2 vs 2", "1 vs 1 vs 1", "2 vs 2 vs 2", "1 vs 1 vs 1 vs 1",
                                         "2 vs 2 vs 2 vs 2", "3 vs 3", "4 vs 4", "Special", "Handicap", "5 vs 5"};
  const std::vector<std::vector<std::string>> types{
      {"Singles", "Submission", "Iron Man", "Hardcore", "Cage", "Texas Death", "Last Man Standing",
       "Falls Count Anywhere", "Ladder", "Tables", "Bra and Panties", "I Quit", "First Blood", "Inferno",
       "Devil's Cage", "High Incident", "Barbed Wire", "Death Match", "Buck Naked", "Guest Referee"},
      {"Tag", "Hardcore", "Cage", "Ladder", "Tables", "Guest Referee"},
      {"Elimination", "Triangle", "Hardcore", "Cage"},
      {"Elimination", "Triangle", "Ladder", "Ladder Chaos"},
      {"Elimination", "4 Corners"},
      {"Elimination", "Ladder Chaos"},
      {"Tag"},
      {"Tag", "Survivor", "Cage Siege"},
      {"Grand Melee", "20 Man Battle Royal", "10 Man Battle Royal"},
      {"1 vs 2", "2 vs 3"},
      {"Tag", "Cage Siege", "Survivor"}};
  gameinfo_rec.commentary_voice = -1;
  // Types run from 0 to 21, one past the 20 singles types, so each layout is checked on both sides
  // of its list. Type 0, and any type past the list, leaves the fields as primed.
  for (int16_t layout = 1; layout <= 12; ++layout) {
    for (int16_t type = 0; type <= 21; ++type) {
      match_rec = match_of(layout, type, 10);
      engine_.view.txtstyle.text = engine_.view.txtstip.text = "before";
      with_workers([&] { engine_.match_details(); });
      const std::size_t l = static_cast<std::size_t>(layout - 1);
      EXPECT_EQ(engine_.view.txtstyle.text, layout <= 11 ? layouts[l] : "before") << layout;
      // A type is named only on a known layout and within 1 to the size of that layout's list;
      // layout 7, for instance, names only type 1, Tag.
      const bool named = layout <= 11 && type >= 1 && static_cast<std::size_t>(type) <= types[l].size();
      EXPECT_EQ(engine_.view.txtstip.text, named ? types[l][static_cast<std::size_t>(type - 1)] : "before")
          << layout << "/" << type;
    }
  }
  EXPECT_EQ(engine_.view.txttype.text, "Match");
  EXPECT_EQ(engine_.view.txtbelt.text, "None") << "no title at stake";
}

TEST_F(ShowReportTest, TheWinnerIsNamedByTheSideHeWonWith) {
  // The stable now holds workers 5 to 9, so a side made only of those workers is named after it.
  ASSERT_TRUE(rewrite_file(stb_stem, std::vector<StableRecord>{stable("Iron Circle", {5, 6, 7, 8, 9})}));
  // Takes the segment by value and returns it with winner_id set; 0 means a draw.
  const auto won = [](SegmentRecord s, int16_t winner) {
    s.winner_id = winner;
    return s;
  };
  struct Case {
    SegmentRecord match;
    std::string caption;
  };
  const std::vector<Case> cases{
      {won(match_of(1, 1, 2), 0), "Winner : Draw"},
      {won(match_of(8, 1, 8), 0), "Winner : Draw"},
      {won(match_of(1, 1, 2), 2), "Winner : Worker 2"},
      {won(match_of(3, 1, 3), 3), "Winner : Worker 3"},
      {won(match_of(5, 1, 4), 4), "Winner : Worker 4"},
      {won(match_of(9, 1, 30), 7), "Winner : Worker 7"},
      {won(match_of(2, 1, 4), 1), "Winner : Twin Peaks"},
      {won(match_of(2, 1, 4), 3), "Winner : W3 \\ W4"},
      {won(match_of(4, 1, 6), 6), "Winner : W5 \\ W6"},
      {won(match_of(6, 1, 8), 8), "Winner : W7 \\ W8"},
      {won(match_of(7, 1, 6), 2), "Winner : W1\\W2\\W3"},
      {won(match_of(7, 1, 6), 3), "Winner : W1\\W2\\W3"},
      {won(match_of(7, 1, 6), 5), "Winner : W4\\W5\\W6"},
      {won(match_of(7, 1, 6, 4), 7), "Winner : Iron Circle"},
      {won(match_of(8, 1, 8, 2), 3), "Winner : Team W2"},
      {won(match_of(8, 1, 8, 2), 9), "Winner : Iron Circle"},
      {won(match_of(10, 1, 3), 1), "Winner : Worker 1"},
      {won(match_of(10, 1, 3), 3), "Winner : W2 \\ W3"},
      {won(match_of(10, 2, 5), 2), "Winner : Twin Peaks"},
      {won(match_of(10, 2, 5), 4), "Winner : W3\\W4\\W5"},
      {won(match_of(11, 1, 10), 4), "Winner : Team W1"},
      {won(match_of(11, 1, 10, 1), 10), "Winner : Team W6"},
  };
  gameinfo_rec.commentary_voice = 0;
  for (const Case& c : cases) {
    match_rec = c.match;
    engine_.view.lblwinner.text = "before";
    with_workers([&] { engine_.match_details(); });
    EXPECT_EQ(engine_.view.lblwinner.text, c.caption) << "layout " << c.match.style;
    EXPECT_TRUE(engine_.view.lblwinner.visible);
  }
  // A winner found on no side of a tag match, or a handicap match of no
  // known type, leaves the caption as it was.
  for (const SegmentRecord& s : {won(match_of(2, 1, 4), 9), won(match_of(10, 3, 3), 1)}) {
    match_rec = s;
    engine_.view.lblwinner.text = "before";
    with_workers([&] { engine_.match_details(); });
    EXPECT_EQ(engine_.view.lblwinner.text, "before");
  }
}

TEST_F(ShowReportTest, ThePanelsShowTheRoadAgentsBoxOnlyWithARoadAgent) {
  // Each segment kind runs once without a road agent and once with one, so the road box must
  // follow the flag for matches, interviews and angles alike.
  for (bool agent : {false, true}) {
    engine_.has_road_agent = agent;
    // Type 5 on layout 1 is a cage match, and the title name puts the belt on its panel.
    run_segment(engine_, titled(match_of(1, 5, 2), "Granite Crown"));
    EXPECT_EQ(engine_.view.lblroad.visible, agent);
    EXPECT_EQ(engine_.view.txtroad.visible, agent);
    EXPECT_EQ(engine_.view.txtstyle.text, "1 vs 1");
    EXPECT_EQ(engine_.view.txtstip.text, "Cage");
    EXPECT_EQ(engine_.view.txtbelt.text, "Granite Crown");
    for (const show::Shown* shown : {&engine_.view.lblstyle, &engine_.view.txtstyle, &engine_.view.lblstip,
                                     &engine_.view.txtstip, &engine_.view.lblbelt, &engine_.view.txtbelt,
                                     &engine_.view.lblquality, &engine_.view.txtquality, &engine_.view.lblwinner}) {
      EXPECT_TRUE(shown->visible);
    }
    // rfind from position 0 can only find a match at the start, so this checks that the report
    // opens with the title line.
    EXPECT_EQ(engine_.view.txtreport.text.rfind("Worker 1 vs Worker 2\r\n\r\n", 0), 0u);

    // A type 1 interview of worker 3; the match fields are hidden again.
    run_segment(engine_, interview_of(1, 3));
    EXPECT_EQ(engine_.view.lblroad.visible, agent);
    EXPECT_EQ(engine_.view.txttype.text, "Interview");
    EXPECT_EQ(engine_.view.lblanalysis.text, "Interview Details");
    EXPECT_FALSE(engine_.view.lblstyle.visible);
    EXPECT_FALSE(engine_.view.lblwinner.visible);

    run_segment(engine_, angle_of(9, 1, {3, 4, 1, 2}));
    EXPECT_EQ(engine_.view.lblroad.visible, agent);
    EXPECT_EQ(engine_.view.txttype.text, "Angle");
    EXPECT_EQ(engine_.view.lblanalysis.text, "Angle Details");
    // The angle's panel empties the report and its story alone follows.
    EXPECT_EQ(engine_.view.txtreport.text,
              "Twin Peaks are in the ring. Out from the back come W3 \\ W4, and they hit the ring and attack. After "
              "a short brawl, Twin Peaks are laid out on the canvas. ");
    EXPECT_FALSE(engine_.view.txtquality.visible);
    EXPECT_FALSE(engine_.view.txtcrowd.visible);
    EXPECT_TRUE(engine_.view.txtoverall.visible);
  }
}

// ---- Interview lines ----------------------------------------------------------------

TEST_F(ShowReportTest, AnInterviewOpensWithWhoIsBackstage) {
  // Status "Inj" marks worker 7 injured, which leaves him out of the stable count below.
  change_worker(7, [](WrestlerRecord& w) { w.status = fixed_text("Inj", 3); });
  // Overwrites the first participant slots with the speakers, in order.
  const auto with = [](SegmentRecord s, std::vector<int16_t> speakers) {
    for (std::size_t k = 0; k < speakers.size(); ++k) s.participants[k] = speakers[k];
    return s;
  };
  struct Case {
    SegmentRecord interview;
    std::string line;
  };
  // The interview type sets the form: 1 one speaker, 2 a pair named by team or by short names, 3 a
  // speaker with one other, 4 a speaker with a pair, 5 the stable's members counted, 6 no line.
  // The unknown id 99 reads "Error".
  const std::vector<Case> cases{
      {interview_of(1, 3), "Worker 3 is backstage. "},
      {with(interview_of(2, 1), {1, 2}), "Twin Peaks are backstage. "},
      {with(interview_of(2, 3), {3, 4}), "W3 \\ W4 are backstage. "},
      {with(interview_of(3, 9), {9, 4}), "Worker 9 is backstage with Worker 4. "},
      {with(interview_of(4, 9), {9, 2, 1}), "Worker 9 is backstage with Twin Peaks. "},
      {with(interview_of(4, 9), {9, 3, 4}), "Worker 9 is backstage with W3 \\ W4. "},
      // Worker 7 is injured: three of the four are there.
      {interview_of(5, 5, "Iron Circle"), "The 3 members of Iron Circle are backstage. "},
      {interview_of(6, 5), ""},
      {interview_of(1, 99), "Error is backstage. "},
  };
  for (const Case& c : cases) {
    match_rec = c.interview;
    engine_.view.txtreport.text = "before";
    with_workers([&] { engine_.interview_details(); });
    EXPECT_EQ(engine_.view.txtreport.text, c.line);
  }
  // Status "Nor" puts worker 7 back, so the count of stable members rises from 3 to 4.
  change_worker(7, [](WrestlerRecord& w) { w.status = fixed_text("Nor", 3); });
  match_rec = interview_of(5, 5, "Iron Circle");
  // interview_title_line alone gives the line that interview_details opened with, and it replaces
  // the previous case's text.
  with_workers([&] { engine_.interview_title_line(); });
  EXPECT_EQ(engine_.view.txtreport.text, "The 4 members of Iron Circle are backstage. ");
}

// ---- Background notes ---------------------------------------------------------------

TEST_F(ShowReportTest, ATitleMatchTellsOfTheTitleAndTheChampionsInIt) {
  ASSERT_TRUE(rewrite_file(team_stem, std::vector<TeamRecord>{team("Twin Peaks", 2, 1, 30, true)}));
  // The notes below name the titles in this file order.
  ASSERT_TRUE(rewrite_file(
      belt_stem, std::vector<BeltRecord>{
                     // A rival's title of the same name is not the one at stake.
                     belt("Granite Crown", true, 9, 0, make_date(2001, 2, 3), 2),
                     belt("Valley Cup", true, 2, 0, make_date(2002, 5, 5)),
                     belt("Tag Straps", false, 1, 2, no_date),
                     belt("Rested Belt", true, 1, 0, make_date(2002, 1, 1)),
                     belt("Granite Crown", true, 1, 0, make_date(2003, 1, 12)),
                     belt("Late Belt", true, 2, 0, make_date(2002, 7, 7)),
                 }));
  {
    // Index 3 is the Rested Belt, held by worker 1; once suspended it appears in none of the
    // notes.
    std::vector<BeltRecord> belts = read_file<BeltRecord>("belt.dat");
    belts[3].suspended = flag_true;
    ASSERT_TRUE(rewrite_file(belt_stem, belts));
  }
  // With Granite Crown at stake, the note names the player's title held by worker 1, not the
  // rival's title of the same name held by worker 9. It words worker 1's reign as "has been ...
  // champion since". The tag title of workers 1 and 2 is named by their team and carries no date,
  // since its reign has none.
  EXPECT_EQ(title_line(3, titled(match_of(1, 1, 2), "Granite Crown")),
            "Worker 1 vs Worker 2. \r\n\r\nMatch Background: This match is for the Granite Crown title. Worker 2 is "
            "the reigning Valley Cup champion, and has been since 05 May 2002. Twin Peaks are the reigning Tag Straps "
            "champions. Worker 1 has been Granite Crown champion since 12 January 2003. \r\n\r\nThe Match: ");
  // A tag title at stake; workers 3 and 4 hold nothing.
  EXPECT_EQ(notes(titled(match_of(2, 1, 4), "Tag Straps")),
            "This match is for the Tag Straps titles. Worker 2 is the reigning Valley Cup champion, and has been since "
            "05 May 2002. ");
  // Without a title every reigning champion of the match is noted.
  EXPECT_EQ(notes(match_of(1, 1, 2)),
            "Worker 2 is the reigning Valley Cup champion, and has been since 05 May 2002. Twin Peaks are the "
            "reigning Tag Straps champions. Worker 1 is the reigning Granite Crown champion, and has been since 12 "
            "January 2003. Worker 2 is the reigning Late Belt champion, and has been since 07 July "
            "2002. ");
  // A title at stake whose reign has no date: no champion's note.
  EXPECT_EQ(notes(titled(match_of(1, 1, 3, 3), "Tag Straps")), "This match is for the Tag Straps title. ");
}

TEST_F(ShowReportTest, AFeudMatchTellsTheStoryOfTheFeud) {
  // The rival promotion's stable also holds workers 2 and 7, but the note names the player's
  // stable.
  ASSERT_TRUE(rewrite_file(stb_stem, std::vector<StableRecord>{stable("Night Court", {2, 7}, 2),
                                                               stable("Iron Circle", {7, 2})}));
  // Side 2 has 3 clean wins and 1 ambush win, side 1 only 2 other wins. Six in all put the feud in
  // the continuation band seen in the next test, and side 1's lack of clean or cheap wins gives
  // the no-pin sentence.
  FeudRecord singles = singles_feud(1, 2, 40);
  singles.clean_wins2 = 3;
  singles.other_wins1 = 2;
  singles.ambush_wins2 = 1;
  // One clean win for side 1 and 14 other wins for side 2 make 15, the quite-some-time band for a
  // tag feud; side 2 has no in-ring win, hence its yet-to-beat sentence.
  FeudRecord tag = tag_feud(1, 11, 2, 12, 40);
  tag.clean_wins1 = 1;
  tag.other_wins2 = 14;
  // The blank record sits in slot 2. The feud of workers 3 and 4 involves nobody in the match and
  // adds nothing, while worker 7's feud with worker 1 is told through worker 7's stable link to
  // worker 2.
  store_feuds({singles, FeudRecord::blank(), tag, singles_feud(7, 1, 10), singles_feud(3, 4, 10)});
  SegmentRecord cage = match_of(1, 5, 2);
  cage.referee_id = 9;
  // The notes run stipulation, referee, then the feuds in file order.
  EXPECT_EQ(notes(cage),
            "This will be a cage bout. Worker 9 will be the referee for this match. This is a continuation of the W1 "
            "vs W2 feud. So far, W1 hasn't managed to get a pin or submission over W2 since the feud started. W1 "
            "\\ W11 and W2 \\ W12 have been feuding for quite some time now. W2 \\ W12 have yet to beat their "
            "rivals in the ring since the feud began. W1 has been feuding with Worker 7 recently, who is a stable "
            "mate of W2 in Iron Circle. ");
}

TEST_F(ShowReportTest, AFeudsStandingIsToldByItsLengthAndItsWins) {
  struct Case {
    bool singles;
    int16_t clean1, cheap2, other;
    std::string text;
  };
  // Lengths follow the sum of the wins set here. A singles feud reads currently at 0, recently at
  // 1 to 5, continuation at 6 to 10, quite some time at 11 to 15 and long-running from 16; a tag
  // feud moves at 1, 9, 15 and 21. Other wins add length but no in-ring victory: with clean1 alone
  // side 2 lacks one, and with 16 other wins neither side has one.
  const std::vector<Case> cases{
      {true, 0, 0, 0, "W1 and W2 are currently feuding. Neither has managed to get an in-ring victory in this feud. "},
      {true, 1, 0, 0, "W1 and W2 have been feuding recently. W2 has yet to get an in-ring victory in this feud. "},
      {true, 1, 1, 3, "W1 and W2 have been feuding recently. "},
      {true, 1, 1, 4, "This is a continuation of the W1 vs W2 feud. "},
      {true, 1, 1, 8, "This is a continuation of the W1 vs W2 feud. "},
      {true, 1, 1, 9, "W1 and W2 have been feuding for quite some time now. "},
      {true, 1, 1, 13, "W1 and W2 have been feuding for quite some time now. "},
      {true, 1, 1, 14, "This is another chapter in the long-running W1 vs W2 feud. "},
      {true, 0, 0, 16, "This is another chapter in the long-running W1 vs W2 feud. Neither has managed to get an "
                       "in-ring victory in this feud. "},
      {false, 0, 0, 0, "Twin Peaks and W3 \\ W4 are currently feuding. Neither team holds an in-ring victory since "
                       "the feud started. "},
      {false, 0, 1, 0, "Twin Peaks and W3 \\ W4 have been feuding recently. W3 \\ W4 hold the edge, as they have yet "
                       "to be beaten in the ring by Twin Peaks during the feud. "},
      {false, 1, 1, 6, "Twin Peaks and W3 \\ W4 have been feuding recently. "},
      {false, 1, 1, 7, "This is a continuation of the Twin Peaks vs W3 \\ W4 feud. "},
      {false, 1, 1, 12, "This is a continuation of the Twin Peaks vs W3 \\ W4 feud. "},
      {false, 1, 1, 13, "Twin Peaks and W3 \\ W4 have been feuding for quite some time now. "},
      {false, 1, 1, 18, "Twin Peaks and W3 \\ W4 have been feuding for quite some time now. "},
      {false, 1, 1, 19, "This is another chapter in the long-running Twin Peaks vs W3 \\ W4 feud. "},
  };
  for (const Case& c : cases) {
    // Workers 1 and 2 against each other, or the pair 1 and 2 against 3 and 4; only clean_wins1,
    // cheap_wins2 and other_wins2 change from case to case.
    FeudRecord f = c.singles ? singles_feud(1, 2, 50) : tag_feud(1, 2, 3, 4, 50);
    f.clean_wins1 = c.clean1;
    f.cheap_wins2 = c.cheap2;
    f.other_wins2 = c.other;
    // With a blank record first, the feud is found in the second slot.
    store_feuds({FeudRecord::blank(), f});
    EXPECT_EQ(notes(match_of(c.singles ? 1 : 2, 1, c.singles ? 2 : 4)), c.text);
  }
  // A tag feud needs a worker of each side in the match.
  store_feuds({tag_feud(1, 2, 3, 4, 50)});
  EXPECT_EQ(notes(match_of(7, 1, 6, 5)), "");
}

TEST_F(ShowReportTest, TheStipulationOpensTheNotesOfTheFirstWorker) {
  // Pairs of layout and type that have a phrase. Any pair missing here, such as plain singles (1,
  // 1) or the tag match (2, 1), must give an empty note.
  const std::map<std::pair<int, int>, std::string> phrases{
      {{1, 2}, "a submission"},      {{1, 3}, "an iron man"},        {{1, 4}, "a hardcore"},
      {{1, 5}, "a cage"},            {{1, 6}, "a texas death"},      {{1, 7}, "a last man standing"},
      {{1, 8}, "a falls count anywhere"}, {{1, 9}, "a ladder"},      {{1, 10}, "a tables"},
      {{1, 11}, "a bra and panties"}, {{1, 12}, "an I Quit"},        {{1, 13}, "a first blood"},
      {{1, 14}, "an inferno"},       {{1, 15}, "a devil's cage"},    {{1, 16}, "a high incident"},
      {{1, 17}, "a barbed wire"},    {{1, 18}, "a death match"},     {{1, 19}, "a buck naked"},
      {{1, 20}, "a special guest referee"},
      {{2, 2}, "a hardcore"},        {{2, 3}, "a cage"},             {{2, 4}, "a ladder"},
      {{2, 5}, "a tables"},          {{2, 6}, "a special guest referee"},
      {{3, 1}, "an elimination"},    {{3, 2}, "a triangle"},         {{3, 3}, "a hardcore"},
      {{3, 4}, "a cage"},
      {{4, 1}, "an elimination"},    {{4, 2}, "a triangle"},         {{4, 3}, "a ladder"},
      {{4, 4}, "a ladder chaos"},
      {{5, 1}, "an elimination"},    {{5, 2}, "a four corners"},
      {{6, 1}, "an elimination"},    {{6, 2}, "a ladder chaos"},
      {{8, 2}, "a survivor"},        {{8, 3}, "a cage siege"},
      {{10, 1}, "a 2 on 1 handicap"}, {{10, 2}, "a 3 on 2 handicap"},
      {{11, 2}, "a cage siege"},     {{11, 3}, "a survivor"}};
  // Layout 12 and types 0 and 21 lie outside every list.
  for (int16_t layout = 1; layout <= 12; ++layout) {
    for (int16_t type = 0; type <= 21; ++type) {
      match_rec = match_of(layout, type, 10);
      const auto found = phrases.find({layout, type});
      const std::string expected = found == phrases.end() ? "" : "This will be " + found->second + " bout. ";
      // stipulation_note is called outside with_workers, with no file open.
      EXPECT_EQ(engine_.stipulation_note(), expected) << layout << "/" << type;
    }
  }
  // It comes once, with participant 1's notes.
  match_rec = match_of(10, 1, 3);
  with_workers([&] {
    EXPECT_EQ(engine_.worker_notes(2), "");
    EXPECT_EQ(engine_.worker_notes(1), "This will be a 2 on 1 handicap bout. ");
  });
}

TEST_F(ShowReportTest, DebutsFarewellsAndTeamsAreNoted) {
  // The notes print each promotion's short name, the third argument here.
  PromotionRecord mine = basic_promotion(show_fed, "Granite Valley Wrestling", "GVW");
  ASSERT_TRUE(rewrite_file(promo_stem, std::vector<PromotionRecord>{basic_promotion(2, "Rival", "RIV"), mine,
                                                                   basic_promotion(7, "Northern", "NOR")}));
  change_worker(3, [](WrestlerRecord& w) {
    w.debuted = 0;
    w.gender = 0;
    // Worker 3 is female (gender 0) and holds the rival and promotion 7 in her employer slots
    // beside the player's. Her note names both other promotions by short name, in slot order.
    w.employer = {2, show_fed, 7};
  });
  change_worker(4, [](WrestlerRecord& w) {
    w.debuted = 0;
    // Worker 4 has the player's promotion first and the rival in the third slot, which the note
    // words as being a regular with the rival.
    w.employer = {show_fed, 0, 2};
  });
  change_worker(5, [](WrestlerRecord& w) { w.debuted = 0; });
  change_worker(6, [](WrestlerRecord& w) { w.retiring = flag_true; });
  change_worker(8, [](WrestlerRecord& w) {
    w.debuted = 0;
    w.employer = {2, 0, 0};  // not on the player's books
  });
  with_workers([&] {
    // promo_rec is cleared first, so the check below shows that debut_note leaves the player's
    // record in the buffer after naming the other promotions.
    promo_rec = PromotionRecord{};
    EXPECT_EQ(engine_.debut_note(3), "W3 is making her debut at this show. She also works for RIV and NOR. ");
    EXPECT_EQ(promo_rec.id, show_fed) << "the player's promotion back in the buffer";
    EXPECT_EQ(engine_.debut_note(4), "W4 is making his debut at this show. He is a regular with RIV. ");
    EXPECT_EQ(engine_.debut_note(5), "W5 is making his debut at this show. ");
    EXPECT_EQ(engine_.debut_note(8), "W8 is making his debut at this show. ");
    EXPECT_EQ(engine_.debut_note(6), "") << "debuted already";
    EXPECT_EQ(engine_.retirement_note(6), "W6 will be retiring shortly. ");
    EXPECT_EQ(engine_.retirement_note(5), "");
  });

  // The queries below reverse some stored pairs (9 and 10, 4 and 3, 7 and 8) and still find the
  // team.
  ASSERT_TRUE(rewrite_file(team_stem, std::vector<TeamRecord>{team("New Pair", 1, 2, 0, true), team("Old Pair", 4, 3, 5, false),
                                                              team("Busy Pair", 5, 6, 80, true),
                                                              team("Veterans", 7, 8, 81, true),
                                                              team("Fresh Pair", 9, 10, 0, false)}));
  with_workers([&] {
    // Experience 0 gives the first-time note whether the team is active (New Pair) or not (Fresh
    // Pair).
    EXPECT_EQ(engine_.tag_team_note(1, 2), "W1 and W2 are teaming up as New Pair for the first time tonight. ");
    EXPECT_EQ(engine_.tag_team_note(10, 9), "W10 and W9 are teaming up as Fresh Pair for the first time tonight. ");
    // An inactive team with experience 5 gets the reformation note instead.
    EXPECT_EQ(engine_.tag_team_note(3, 4),
              "Old Pair used to be a regular team, but have been inactive for a while. Whether this match will lead "
              "to a reformation as an active unit remains to be seen. ");
    // Experience 80 is not enough for the veterans' note, which 81 earns.
    EXPECT_EQ(engine_.tag_team_note(5, 6), "");
    EXPECT_EQ(engine_.tag_team_note(8, 7), "Veterans are one of the most experienced teams in the promotion. ");
    // Workers 1 and 3 form no team, so nothing is said.
    EXPECT_EQ(engine_.tag_team_note(1, 3), "");
  });
}

TEST_F(ShowReportTest, WorkersWhoKnowEachOtherFromJapanAreNoted) {
  // The k-th code in the list goes to worker k + 1, fixed to two characters.
  const auto codes = [this](std::vector<std::string> japan) {
    for (std::size_t k = 0; k < japan.size(); ++k) {
      change_worker(static_cast<int16_t>(k + 1), [&](WrestlerRecord& w) { w.japan = fixed_text(japan[k], 2); });
    }
  };
  std::string text;
  codes({"NJ", "NJ", "NJ", "NJ"});
  // seed_giving picks the seed, so the random draws made while the note is built yield the wording
  // expected below.
  seed_random(seed_giving({{3, 1}}));
  with_workers([&] { text = engine_.japan_connection_note(1, 2, 3, 4); });
  // Four workers sharing one code make a single sentence in which worker 1 names the other three.
  EXPECT_EQ(text, "W1 knows W2, W3 and W4 very well as they both work for Nagisa Jets in Japan. ");

  // Two pairs with different codes give two sentences, one per pair, each worded by its own draw.
  codes({"NJ", "NO", "NJ", "NO"});
  const uint32_t seed = seed_giving({{3, 2}, {3, 3}});
  seed_random(seed);
  with_workers([&] { text = engine_.japan_connection_note(1, 2, 3, 4); });
  EXPECT_EQ(text, "W1 knows W3 well from Nagisa Jets in Japan. W2 knows W4 from their battles for Nozomi Pro in Japan. ");
  EXPECT_TRUE(drawn_since(seed, 2));

  // Only workers 3 and 4 share a code here, so only they are noted.
  codes({"", "NO", "NJ", "NJ"});
  seed_random(seed_giving({{3, 1}}));
  with_workers([&] { text = engine_.japan_connection_note(1, 2, 3, 4); });
  EXPECT_EQ(text, "W3 knows W4 very well as they work for Nagisa Jets in Japan. ");

  // Workers 1 and 4 share a code, but passing 0 in place of worker 4 leaves no pair that shares
  // one.
  codes({"NJ", "", "NO", "NJ"});
  with_workers([&] { text = engine_.japan_connection_note(1, 2, 3, 0); });
  EXPECT_EQ(text, "") << "worker 4 is not in it";
}

}  // namespace
}  // namespace test_show_report
