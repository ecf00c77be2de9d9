// Television between the shows: time slots moving by the ratings, new shows
// for the computer promotions, the weekly count-down and renewal of the
// deals, the answer to the player's promo tapes and his writers' workload,
// each on fixture files under forced draws, and all four through the day
// advance on their days.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "simulation/day_advance.h"
#include "simulation/day_steps.h"
#include "simulation/rival_tv.h"
#include "tests/support/quiet_day_steps.h"
#include "tests/support/random_draws.h"
#include "tests/support/save_slot_fixture.h"

namespace test_rival_tv {
using namespace core;

constexpr int16_t player = 4;
constexpr int16_t rival = 9;
constexpr int16_t kestrel = 3;
// The renewal step writes this name over a show it ends or drops, and the record stays in tv.dat;
// the writer test counts a show with this name as one of the player's.
const std::string marked = "To Be Deleted";

using Draws = std::vector<std::pair<int, int>>;

// Builds a show as it stands on file, with each text field padded to its record width by
// fixed_text so that a built record can be compared whole with one the code wrote. By default the
// show has never been rated, is on Kestrel, has 20 weeks of deal left and has no strikes.
TvShowRecord show(const std::string& name, int16_t fed, const std::string& day, const std::string& slot,
                  int16_t last_rating = 0, int16_t net = kestrel, int16_t weeks = 20, int16_t strikes = 0) {
  TvShowRecord t;
  t.version = "4";
  t.name = fixed_text(name, 20);
  t.fed_id = fed;
  t.day = fixed_text(day, 9);
  t.slot = fixed_text(slot, 1);
  t.net_id = net;
  t.weeks_left = weeks;
  t.last_rating = last_rating;
  t.strikes = strikes;
  return t;
}

// Builds a network whose four audience entries and four maximum-risk entries all hold the same
// number, so a case that varies one figure does not depend on which entry the code reads.
NetworkRecord network(int16_t id, const std::string& name, int16_t audience, int16_t max_risk = 50,
                      bool generic = false) {
  NetworkRecord n;
  n.version = "4";
  n.id = id;
  n.name = fixed_text(name, 20);
  n.audience = {audience, audience, audience, audience};
  n.max_risk = {max_risk, max_risk, max_risk, max_risk};
  n.generic = generic ? flag_true : flag_false;
  return n;
}

// One news item with both fields trimmed. The defaulted equality lets whole mail lists be
// compared, and PrintTo is the hook gtest finds to print a failing item as "sender: text".
struct Mail {
  std::string sender, text;
  bool operator==(const Mail&) const = default;
};

void PrintTo(const Mail& m, std::ostream* os) { *os << m.sender << ": " << m.text; }

// Keeps both promotions and the network list in members. The steps read only the files, so each
// test edits these members first and then calls write_world before it runs a step.
class RivalTvTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    keep_errors();
    player_fed_id = player;
    player_fed_size = 3;
    game_date = make_date(2003, 6, 1);
    new_game_info(player, game_date);
    // With the TV mail option at always, the slot and renewal tests see every move and every end
    // in news.dat unless a case sets another option.
    gameinfo_rec.mail_tv = mail_option::always;
    gameinfo_rec.industry_state = 50;
    // The player and the rival start alike, at size 3, image 50 and risk 20; cases change rival_
    // and mine_ before they write the world.
    PromotionRecord mine = basic_promotion(player, "Tarnvale Wrestling", "TVW");
    mine.size = 3;
    mine.image = 50;
    mine.risk = 20;
    rival_ = basic_promotion(rival, "Rival Wrestling", "XYZ");
    rival_.size = 3;
    rival_.image = 50;
    rival_.risk = 20;
    mine_ = mine;
    networks_ = {network(kestrel, "Kestrel Network", 400)};
  }
  void TearDown() override {
    // The test's finish is checked before the globals are reset for the next test.
    expect_clean_finish();
    reset_globals();
  }

  // Rewrites every file the TV steps read, using the members. tv.dat gets exactly the shows given,
  // in the order given, so index 0 after a step is the first show passed unless the step appends.
  void write_world(const std::vector<TvShowRecord>& shows) {
    write_file("promos.dat", std::vector<PromotionRecord>{rival_, mine_});
    write_file("network.dat", networks_);
    write_file("event.dat", events_);
    write_file("tv.dat", shows);
  }

  std::vector<TvShowRecord> shows() const { return read_file<TvShowRecord>("tv.dat"); }
  std::vector<Mail> mails() const {
    std::vector<Mail> all;
    // The mail's padding is trimmed so the expected texts can be written plainly.
    for (const MailRecord& m : read_file<MailRecord>("news.dat")) all.push_back({trim(m.sender), trim(m.text)});
    return all;
  }

  PromotionRecord rival_, mine_;
  std::vector<NetworkRecord> networks_;
  std::vector<EventRecord> events_;
};

// ---- Time slots ------------------------------------------------------------------------

TEST_F(RivalTvTest, ShowsMoveByTheirRatingIntoTheSlotsLeftFree) {
  // One monthly move of the rival's Tuesday show. draw is the result the draw of six must give,
  // and taken lists the slots of other shows on Tuesday on Kestrel. mail is the text expected
  // after the show's name, and it is empty when no mail is expected.
  struct Case {
    const char* what;
    std::string slot;
    int16_t audience, rating;
    int draw;
    std::vector<std::string> taken;  // slots of other shows on the network that night
    std::string expected;
    std::string mail;  // after the show's name
  };
  const std::string to_late = " has been demoted to a late night slot.";
  const std::string to_graveyard = " has been demoted to a graveyard slot.";
  const std::string up_late = " has been promoted to a late night slot.";
  const std::string up_prime = " has been promoted to a prime time slot.";
  // With an audience of 400, 15% is 60, so a rating of 60 goes down and 61 stays; 98% is 392, so
  // 393 goes up and 392 stays. Only a draw of 1 lets a move happen. Going down leads to late
  // night, or to the graveyard when late night is taken. Going up leads from the graveyard to late
  // night, and otherwise to prime time. In the last case 15% of -100 is -15 and 98% is -98; a
  // rating of -50 meets both bars, and the show goes up.
  const Case cases[] = {
      {"15% of the audience or less goes down", "P", 400, 60, 1, {}, "L", to_late},
      {"just above 15% stays", "P", 400, 61, 1, {}, "P", ""},
      {"above 98% goes up", "L", 400, 393, 1, {}, "P", up_prime},
      {"98% stays", "L", 400, 392, 1, {}, "L", ""},
      {"a draw of 2 keeps it", "P", 400, 60, 2, {}, "P", ""},
      {"a draw of 6 keeps it", "L", 400, 393, 6, {}, "L", ""},
      {"a show not aired never moves", "P", 400, 0, 1, {}, "P", ""},
      {"early evening goes down to late night", "E", 400, 10, 1, {}, "L", to_late},
      {"late night taken: to the graveyard", "P", 400, 10, 1, {"L"}, "G", to_graveyard},
      {"early evening, late night taken: graveyard", "E", 400, 10, 1, {"L"}, "G", to_graveyard},
      {"both taken: it stays", "P", 400, 10, 1, {"L", "G"}, "P", ""},
      {"late night goes down to the graveyard", "L", 400, 10, 1, {}, "G", to_graveyard},
      {"graveyard taken: late night stays", "L", 400, 10, 1, {"G"}, "L", ""},
      {"the graveyard goes no lower", "G", 400, 10, 1, {}, "G", ""},
      {"the graveyard goes up to late night only", "G", 400, 399, 1, {}, "L", up_late},
      {"late night taken: the graveyard stays", "G", 400, 399, 1, {"L"}, "G", ""},
      {"early evening goes up to prime time", "E", 400, 399, 1, {}, "P", up_prime},
      {"prime time taken: early evening stays", "E", 400, 399, 1, {"P"}, "E", ""},
      {"prime time goes no higher", "P", 400, 399, 1, {}, "P", ""},
      {"an early evening show takes no slot", "P", 400, 10, 1, {"E"}, "L", to_late},
      {"down and up both hold: up wins", "G", -100, -50, 1, {}, "L", up_late},
  };
  // Each case rewrites tv.dat and empties news.dat, so only that case's own mail is compared.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    networks_ = {network(kestrel, "Kestrel Network", c.audience)};
    rival_.risk = 100;  // no new show
    std::vector<TvShowRecord> on_file{show("Rival Nights", rival, "Tuesday", c.slot, c.rating)};
    // The blockers belong to promotion 50, which has no record, and sit on the same Tuesday and
    // network; unrated shows never move themselves.
    for (const std::string& s : c.taken) on_file.push_back(show("Blocker " + s, 50, "Tuesday", s));
    write_world(on_file);
    write_file("news.dat", std::vector<MailRecord>{});
    // The seed is chosen so that the first draw of six gives c.draw.
    seed_random(seed_giving({{6, c.draw}}));
    ASSERT_TRUE(monthly_cpu_tv_shows());
    // The rival's show was written first, so it is still record 0 after the step.
    EXPECT_EQ(trim(shows()[0].slot), c.expected);
    const std::vector<Mail> expected_mail =
        c.mail.empty() ? std::vector<Mail>{} : std::vector<Mail>{{"TV News", "Rival Nights" + c.mail}};
    EXPECT_EQ(mails(), expected_mail);
  }
}

// Rival Nights, rated 10 of 400 in Tuesday prime time, drops to late night even though late night
// is held on another network on Tuesday, on Friday and on Wednesday's graveyard; none of those
// three blocks it.
TEST_F(RivalTvTest, OnlyShowsOnTheSameNightAndNetworkBlockASlot) {
  networks_.push_back(network(8, "Other Network", 400));
  rival_.risk = 100;
  write_world({show("Rival Nights", rival, "Tuesday", "P", 10), show("Elsewhere", 50, "Tuesday", "L", 0, 8),
               show("Other Night", 50, "Friday", "L"), show("Other Grave", 50, "Wednesday", "G")});
  seed_random(seed_giving({{6, 1}}));
  monthly_cpu_tv_shows();
  EXPECT_EQ(trim(shows()[0].slot), "L");
  // The three other shows, never rated, keep their slots. The one-letter slot can be compared
  // untrimmed because its width is 1.
  for (std::size_t k = 1; k < 4; ++k) EXPECT_EQ(shows()[k].slot, (std::vector<std::string>{"L", "L", "G"})[k - 1]);
}

TEST_F(RivalTvTest, TheMovesAreMailedAsTheTvOptionSaysButThePlayerAlwaysHears) {
  struct Case {
    int16_t option, fed, rival_size;
    bool mailed;
  };
  // Size numbers run against size: 1 is Global and 6 is Backyard. With the player at size 3,
  // rivals_or_above mails a size-3 rival but not a size-4 one. never still mails the player's own
  // show, and always mails even a size-6 rival.
  const Case cases[] = {
      {mail_option::never, player, 3, true},          {mail_option::always, rival, 6, true},
      {mail_option::never, rival, 1, false},          {mail_option::rivals_or_above, rival, 3, true},
      {mail_option::rivals_or_above, rival, 4, false}, {mail_option::rivals_or_above, player, 6, true},
  };
  for (const Case& c : cases) {
    gameinfo_rec.mail_tv = c.option;
    rival_.size = c.rival_size;
    rival_.risk = 100;
    mine_.size = 3;
    write_world({show("Moved Show", c.fed, "Tuesday", "P", 10)});
    write_file("news.dat", std::vector<MailRecord>{});
    seed_random(seed_giving({{6, 1}}));
    monthly_cpu_tv_shows();
    // Every case still moves the show down; only the mail differs.
    EXPECT_EQ(trim(shows()[0].slot), "L");
    EXPECT_EQ(mails().size(), c.mailed ? 1u : 0u) << "option " << c.option << " promotion " << c.fed << " size "
                                                   << c.rival_size;
  }
}

// ---- New shows --------------------------------------------------------------------------------

// The draws that give the rival a show on the only network, on the night
// the three draws of seven pick: one of six, one of a hundred, one of four.
Draws show_on(int night) { return {{6, 2}, {100, 0}, {4, 1}, {7, night}, {7, night}, {7, night}}; }

TEST_F(RivalTvTest, ABigRivalWinsANewShowWithTheWeeksOfItsSize) {
  struct Case {
    int16_t size, weeks;
  };
  // predicted ratings: Global 640, National 440, Cult 240 at image 0
  networks_ = {network(kestrel, "Kestrel Network", 300)};
  // The first deal lasts 52 weeks at size 1, 24 at size 2 and 12 at size 3. With an audience of
  // 300 the 80% bar is 240, which the size-3 prediction of 240 just meets.
  for (const Case& c : {Case{1, 52}, Case{2, 24}, Case{3, 12}}) {
    rival_.size = c.size;
    rival_.image = 0;
    write_world({});
    write_file("news.dat", std::vector<MailRecord>{});
    // show_on(2) makes the new show a Tuesday one, and rival id 9 puts it in the graveyard, as the
    // slot-by-id test shows.
    seed_random(seed_giving(show_on(2)));
    monthly_cpu_tv_shows();
    ASSERT_EQ(shows().size(), 1u) << "size " << c.size;
    // The show is named from the promotion's initials and the night, and it starts unrated with no
    // strikes.
    TvShowRecord expected = show("XYZ Tuesday", rival, "Tuesday", "G", 0, kestrel, c.weeks);
    EXPECT_EQ(shows()[0], expected);
    EXPECT_EQ(mails(), (std::vector<Mail>{{"TV News", "XYZ have a new TV show on Tuesdays!"}}));
  }
}

TEST_F(RivalTvTest, SmallRivalsRivalsWithAWeeklyEventAndThePlayerGetNoShowAndNoDraw) {
  struct Case {
    const char* what;
    int16_t id, size;
    bool weekly;
  };
  mine_.size = 5;
  // Sizes 4 and 6 are too small, and neither a rival with a weekly event on file nor the player's
  // own promotion gets a show; none of these cases takes a single random draw.
  for (const Case& c : {Case{"regional", rival, 4, false}, Case{"backyard", rival, 6, false},
                        Case{"weekly event", rival, 1, true}, Case{"the player's", player, 1, false}}) {
    rival_.id = c.id;
    rival_.size = c.size;
    // When the rival takes the player's id, the player's record moves to 77, so no two promotions
    // share an id.
    mine_.id = c.id == player ? 77 : player;
    events_ = {};
    if (c.weekly) {
      EventRecord e;
      e.name = fixed_text("XYZ Weekly", 32);
      e.fed_id = rival;
      e.month = weekly_event_month;
      events_.push_back(e);
    }
    write_world({});
    seed_random(11);
    monthly_cpu_tv_shows();
    EXPECT_TRUE(shows().empty()) << c.what;
    // drawn_since with a count of 0 checks that no draw was taken since seed 11.
    EXPECT_TRUE(drawn_since(11, 0)) << c.what;
  }
}

TEST_F(RivalTvTest, ThreeShowsAreEnoughButTheNightIsStillDrawn) {
  // A size-1 rival that already holds three shows gets no fourth, yet the draws of show_on are
  // still made.
  rival_.size = 1;
  write_world({show("XYZ Monday", rival, "Monday", "G"), show("XYZ Friday", rival, "Friday", "G"),
               show("XYZ Saturday", rival, "Saturday", "G")});
  Draws draws{{6, 0}, {6, 0}, {6, 0}};  // the moves of the three shows
  for (auto d : show_on(2)) draws.push_back(d);
  const uint32_t seed = seed_giving(draws);
  seed_random(seed);
  monthly_cpu_tv_shows();
  EXPECT_EQ(shows().size(), 3u);
  // Nine draws in all: three moves, then the six of show_on.
  EXPECT_TRUE(drawn_since(seed, 9));
}

TEST_F(RivalTvTest, AFullNetworkTakesNoShowUnlessItIsGeneric) {
  struct Case {
    int on_network;
    bool generic, takes;
  };
  rival_.size = 1;
  // Each Monday filler takes a draw of six for its move, so the network's draws come after them.
  // With 27 shows there is room; with 28 or more the network refuses unless it is generic.
  for (const Case& c : {Case{27, false, true}, Case{28, false, false}, Case{29, false, false}, Case{28, true, true}}) {
    networks_ = {network(kestrel, "Kestrel Network", 300, 50, c.generic)};
    std::vector<TvShowRecord> on_file;
    for (int k = 0; k < c.on_network; ++k) on_file.push_back(show("Filler", 50, "Monday", "E"));
    write_world(on_file);
    Draws draws(static_cast<std::size_t>(c.on_network), {6, 0});
    for (auto d : show_on(2)) draws.push_back(d);
    seed_random(seed_giving(draws));
    monthly_cpu_tv_shows();
    EXPECT_EQ(shows().size(), static_cast<std::size_t>(c.on_network + (c.takes ? 1 : 0)))
        << c.on_network << " shows, generic " << c.generic;
    net_rec = networks_[0];
    // network_is_full reads net_rec and ignores the generic flag: the generic case ends with 29
    // shows and counts as full.
    EXPECT_EQ(network_is_full(), shows().size() >= 28u);
  }
}

TEST_F(RivalTvTest, EveryNetworkDrawsASixAndAHundredAndTheBestScoreWins) {
  rival_.size = 1;
  // Networks 1 and 5 allow a risk of only 30, below the rival's 40, and the second network's draw
  // of six is 6. Each network still takes its draw of six and its draw of a hundred, ten draws in
  // all, before the draw of four and the three of seven, which makes fourteen.
  rival_.risk = 40;
  // The first refuses the risk, the second draws a 6, the third and fourth
  // want the rival; the fourth's audience is more than a draw of a hundred
  // above the third's, the fifth's more again, but it refuses the risk.
  networks_ = {network(1, "Risky", 300, 30), network(2, "Unlucky", 300), network(3, "Small", 100),
               network(4, "Big", 200), network(5, "Biggest Risky", 400, 30)};
  // The draw pairs go network by network in file order.
  const Draws draws{{6, 2}, {100, 0}, {6, 6}, {100, 0}, {6, 2}, {100, 0}, {6, 2}, {100, 0},
                    {6, 2}, {100, 0}, {4, 1}, {7, 0},   {7, 0}, {7, 0}};
  const uint32_t seed = seed_giving(draws);
  seed_random(seed);
  write_world({});
  monthly_cpu_tv_shows();
  ASSERT_EQ(shows().size(), 1u);
  // With both draws of a hundred at 0, Big's audience of 200 beats Small's 100.
  EXPECT_EQ(shows()[0].net_id, 4);
  EXPECT_TRUE(drawn_since(seed, 14));
}

TEST_F(RivalTvTest, ANetworkWantsARivalWhoseRatingReaches80PerCentOfItsGraveyard) {
  struct Case {
    int16_t audience;
    bool takes;
  };
  rival_.size = 2;
  rival_.image = 0;  // predicted 440
  // At size 2 and image 0 the prediction is 440. 80% of 550 is 440 and 80% of 551 is 440.8, and
  // both networks take the show; 80% of 552 is 441.6, and that network refuses.
  for (const Case& c : {Case{550, true}, Case{551, true}, Case{552, false}}) {
    networks_ = {network(kestrel, "Kestrel Network", c.audience)};
    write_world({});
    seed_random(seed_giving(show_on(2)));
    monthly_cpu_tv_shows();
    EXPECT_EQ(shows().size(), c.takes ? 1u : 0u) << c.audience;
  }
}

TEST_F(RivalTvTest, TheSlotGoesByThePromotionsId) {
  struct Case {
    int16_t id;
    std::string slot;
  };
  // Ids 1, 2, 3 and 9 give prime time, late night, early evening and the graveyard.
  for (const Case& c : {Case{1, "P"}, Case{2, "L"}, Case{3, "E"}, Case{9, "G"}}) {
    rival_.id = c.id;
    rival_.size = 1;
    write_world({});
    seed_random(seed_giving(show_on(2)));
    monthly_cpu_tv_shows();
    ASSERT_EQ(shows().size(), 1u);
    EXPECT_EQ(trim(shows()[0].slot), c.slot) << "promotion " << c.id;
  }
}

TEST_F(RivalTvTest, TheNightIsFreeOfTheRivalsShowsAndOfTheNetworksShowsInItsSlot) {
  struct Case {
    const char* what;
    bool generic;
    std::vector<int> draws;  // of four, then of seven
    std::string day;         // "" for no show
  };
  // The rival holds Sunday, another promotion's graveyard show on the network
  // Saturday, its late night show Friday.
  const std::vector<TvShowRecord> on_file{show("XYZ Sunday", rival, "Sunday", "G"),
                                          show("Other Grave", 50, "Saturday", "G"),
                                          show("Other Late", 50, "Friday", "L")};
  // By these cases, a draw of seven of 2 is Tuesday, 6 is Saturday and 7 is Sunday. Friday's
  // late-night show does not block the rival's graveyard slot. When every draw lands on a taken
  // night, Friday, the last free one, is used; on a generic network only the rival's own Sunday
  // counts as taken.
  const Case cases[] = {
      {"the last free night when the draws hit taken ones", false, {1, 7, 6, 7}, "Friday"},
      {"a generic network: only the rival's own night is taken", true, {1, 7, 7, 7}, "Saturday"},
      {"the last draw of seven on a free night wins", false, {1, 3, 6, 2}, "Tuesday"},
      {"a draw of four other than 1 gives no show", false, {2}, ""},
  };
  rival_.size = 1;
  for (const Case& c : cases) {
    networks_ = {network(kestrel, "Kestrel Network", 300, 50, c.generic)};
    write_world(on_file);
    // Three draws of six for the moves of the shows on file come first, then the network's draw of
    // six and its draw of a hundred, then the draw of four.
    Draws draws{{6, 0}, {6, 0}, {6, 0}, {6, 2}, {100, 0}, {4, c.draws[0]}};
    for (std::size_t k = 1; k < c.draws.size(); ++k) draws.push_back({7, c.draws[k]});
    seed_random(seed_giving(draws));
    monthly_cpu_tv_shows();
    const auto after = shows();
    if (c.day.empty()) {
      EXPECT_EQ(after.size(), 3u) << c.what;
    } else {
      ASSERT_EQ(after.size(), 4u) << c.what;
      // The new show is appended after the three shows on file.
      EXPECT_EQ(trim(after[3].day), c.day) << c.what;
      EXPECT_EQ(trim(after[3].name), "XYZ " + c.day) << c.what;
    }
  }
}

// ---- Renewals ------------------------------------------------------------------------------------

TEST_F(RivalTvTest, EachWeekTheDealCountsDownAndIsRenewedEndedOrDropped) {
  struct Case {
    const char* what;
    int16_t fed, weeks, rating, audience, risk, strikes, net;
    int16_t weeks_after;
    bool deleted;
    std::vector<std::string> mails;
  };
  const std::string renewed = "XYZ's Their Show has been renewed for a further ";
  // Each week the deal first loses a week, and a renewal is tried only at 2 weeks left. With an
  // audience of 400, 70% is 280: a rating of 279 is refused, 280 to 320 add 20 weeks (2 + 20 =
  // 22), and 321 or more add 30. A risk above the maximum of 50 is refused. A closed promotion,
  // the player's own show or a network not on file only count down. At 0 weeks or fewer the show
  // ends. Three or more strikes drop it, unless the deal ends that same week, in which case the
  // end is what gets mailed.
  const Case cases[] = {
      {"279 of 400 is refused", rival, 3, 279, 400, 20, 0, kestrel, 2, false, {}},
      {"280 of 400 gives 20 weeks", rival, 3, 280, 400, 20, 0, kestrel, 22, false, {renewed + "20 weeks!"}},
      {"320 of 400 gives 20 weeks", rival, 3, 320, 400, 20, 0, kestrel, 22, false, {renewed + "20 weeks!"}},
      {"321 of 400 gives 30 weeks", rival, 3, 321, 400, 20, 0, kestrel, 32, false, {renewed + "30 weeks!"}},
      {"a risk above the slot's maximum", rival, 3, 400, 400, 51, 0, kestrel, 2, false, {}},
      {"a risk at the maximum", rival, 3, 400, 400, 50, 0, kestrel, 32, false, {renewed + "30 weeks!"}},
      {"audience and rating 0 give 6 weeks", rival, 3, 0, 0, 20, 0, kestrel, 8, false, {renewed + "6 weeks!"}},
      {"renewed only at 2 weeks left", rival, 4, 400, 400, 20, 0, kestrel, 3, false, {}},
      {"a closed promotion's show", 0, 3, 400, 400, 20, 0, kestrel, 2, false, {}},
      {"the player's show", player, 3, 400, 400, 20, 0, kestrel, 2, false, {}},
      {"a network not on file", rival, 3, 400, 400, 20, 0, 99, 2, false, {}},
      {"the deal runs out", rival, 1, 0, 400, 20, 0, kestrel, 0, true,
       {"Their Show has not been renewed by Kestrel Network!"}},
      {"a deal past its end", rival, 0, 0, 400, 20, 0, kestrel, -1, true,
       {"Their Show has not been renewed by Kestrel Network!"}},
      {"a third strike", rival, 10, 0, 400, 20, 3, kestrel, 9, true, {"Their Show has been dropped by Kestrel Network!"}},
      {"a fourth strike", rival, 10, 0, 400, 20, 4, kestrel, 9, true, {"Their Show has been dropped by Kestrel Network!"}},
      {"two strikes", rival, 10, 0, 400, 20, 2, kestrel, 9, false, {}},
      {"the end and a third strike in one week", rival, 1, 0, 400, 20, 3, kestrel, 0, true,
       {"Their Show has not been renewed by Kestrel Network!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rival_.risk = c.risk;
    networks_ = {network(kestrel, "Kestrel Network", c.audience)};
    TvShowRecord before = show("Their Show", c.fed, "Monday", "L", c.rating, c.net, c.weeks, c.strikes);
    write_world({before});
    write_file("news.dat", std::vector<MailRecord>{});
    // The renewals take no draw, as drawn_since(3, 0) checks.
    seed_random(3);
    ASSERT_TRUE(weekly_tv_show_renewals());
    TvShowRecord expected = before;
    expected.weeks_left = c.weeks_after;
    // An ended or dropped show keeps its record under the marked name; only the name and the weeks
    // change.
    if (c.deleted) expected.name = fixed_text(marked, 20);
    EXPECT_EQ(shows(), std::vector<TvShowRecord>{expected});
    std::vector<Mail> expected_mails;
    for (const std::string& m : c.mails) expected_mails.push_back({"TV News", m});
    EXPECT_EQ(mails(), expected_mails);
    EXPECT_TRUE(drawn_since(3, 0));
  }
}

TEST_F(RivalTvTest, TheEndOfAShowIsMailedAsTheTvOptionSaysButThePlayerAlwaysHears) {
  struct Case {
    int16_t option, fed, rival_size;
    bool mailed;
    bool dropped = false;  // on its third strike, with weeks of its deal left
  };
  // Ends and drops are mailed under the same rules as the slot moves: the player always hears,
  // never hides a rival, and rivals_or_above stops at sizes larger than the player's 3.
  const Case cases[] = {
      {mail_option::never, player, 3, true},          {mail_option::never, rival, 1, false},
      {mail_option::rivals_or_above, rival, 3, true}, {mail_option::rivals_or_above, rival, 4, false},
      {mail_option::always, rival, 6, true},          {mail_option::never, player, 3, true, true},
      {mail_option::never, rival, 1, false, true},
  };
  for (const Case& c : cases) {
    gameinfo_rec.mail_tv = c.option;
    rival_.size = c.rival_size;
    // One week left runs the deal out, while ten weeks with three strikes is a drop.
    const int16_t weeks = c.dropped ? 10 : 1;
    const int16_t strikes = c.dropped ? 3 : 0;
    write_world({show("Last Week", c.fed, "Monday", "L", 0, kestrel, weeks, strikes)});
    write_file("news.dat", std::vector<MailRecord>{});
    // No seed is set because renewals draw nothing.
    weekly_tv_show_renewals();
    EXPECT_EQ(trim(shows()[0].name), marked);
    const std::string ending = c.dropped ? "Last Week has been dropped by Kestrel Network!"
                                         : "Last Week has not been renewed by Kestrel Network!";
    const std::vector<Mail> expected = c.mailed ? std::vector<Mail>{{"TV News", ending}} : std::vector<Mail>{};
    EXPECT_EQ(mails(), expected)
        << "option " << c.option << " promotion " << c.fed << (c.dropped ? ", dropped" : "");
  }
}

// ---- Promo tapes -----------------------------------------------------------------------------------

TEST_F(RivalTvTest, TheNetworkAnswersThePromoTapes) {
  struct Case {
    const char* what;
    int16_t size, image, risk, audience;
    int shows_on_network;
    bool generic;
    int draw;  // 0: none made
    std::string sender, text;
    int16_t offer_after;
  };
  const std::string looking =
      "Thanks for the promo tapes - we're not currently looking for new programming, but feel free to try again in "
      "a few months time.";
  const std::string interest = "We have recieved interest from Kestrel Network! (Go to the 'Television' section)";
  const std::string no_benefit = "Thanks for the promo tapes, but we don't feel your shows would benefit our network.";
  const std::string too_small =
      "Thanks for the promo tapes, but we don't feel your promotion is really big enough for our network to consider "
      "working with.";
  const std::string too_risky = "Thanks for the promo tapes, but we're not comfortable with the riskiness of your product.";
  const std::string no_space =
      "Thanks for the promo tapes, but we really don't have any space in our schedule for you at the moment.";
  const std::string net = "Kestrel Network";
  // A Global promotion at image 100 is predicted 800: 60% of 1334 is 800.
  const Case cases[] = {
      {"interest on a draw of 2", 1, 100, 20, 1334, 0, false, 2, "Production", interest, kestrel},
      {"not looking on a draw of 1", 1, 100, 20, 1334, 0, false, 1, net, looking, 0},
      {"not looking on a draw of 3", 1, 100, 20, 1334, 0, false, 3, net, looking, 0},
      {"a rating short of 60%", 1, 100, 20, 1335, 0, false, 0, net, no_benefit, 0},
      {"a Backyard promotion", 6, 100, 20, 0, 0, false, 0, net, too_small, 0},
      {"a risk above the graveyard's", 1, 100, 51, 1334, 0, false, 0, net, too_risky, 0},
      {"a full network", 1, 100, 20, 1334, 28, false, 0, net, no_space, 0},
      {"more than full", 1, 100, 20, 1334, 29, false, 0, net, no_space, 0},
      {"one place left", 1, 100, 20, 1334, 27, false, 2, "Production", interest, kestrel},
      {"a full generic network", 1, 100, 20, 1334, 28, true, 2, "Production", interest, kestrel},
      {"the last reason is told", 6, 100, 51, 0, 28, false, 0, net, no_space, 0},
      {"Backyard and risky", 6, 100, 51, 0, 0, false, 0, net, too_risky, 0},
  };
  // A draw of three is made only when every check passes: 2 gives interest from Production, while
  // 1 and 3 give the not-looking reply. Too small, too risky and no space are checked in that
  // order, and when several fail, the last one's reply is sent, so a case that is Backyard, risky
  // and full is told there is no space. A network with 27 shows has space, and a generic one still
  // has space at 28.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mine_.size = c.size;
    mine_.image = c.image;
    mine_.risk = c.risk;
    NetworkRecord n = network(kestrel, net, 100, 50, c.generic);
    // Only entry 3 of the audience varies; the other entries stay at 100.
    n.audience[3] = c.audience;
    networks_ = {n};
    write_world(std::vector<TvShowRecord>(static_cast<std::size_t>(c.shows_on_network),
                                          show("Filler", 50, "Monday", "E")));
    write_file("news.dat", std::vector<MailRecord>{});
    gameinfo_rec.promo_tape_network = kestrel;
    // The offer starts at a nonzero value, so each case shows it set to Kestrel on interest and
    // cleared to 0 otherwise.
    gameinfo_rec.tv_offer_network = 6;
    const uint32_t seed = c.draw == 0 ? 5 : seed_giving({{3, c.draw}});
    seed_random(seed);
    ASSERT_TRUE(monthly_promo_tape_replies());
    EXPECT_EQ(mails(), (std::vector<Mail>{{c.sender, c.text}}));
    EXPECT_EQ(gameinfo_rec.tv_offer_network, c.offer_after);
    // The tape network is kept on interest and cleared on every other reply.
    EXPECT_EQ(gameinfo_rec.promo_tape_network, c.offer_after == 0 ? 0 : kestrel);
    EXPECT_TRUE(drawn_since(seed, c.draw == 0 ? 0 : 1));
  }
}

TEST_F(RivalTvTest, TapesSentToANetworkNotOnFileGetNoAnswer) {
  write_world({});
  // A tape network id with no record gets no reply, and the offer is left as it was.
  gameinfo_rec.promo_tape_network = 99;
  gameinfo_rec.tv_offer_network = 6;
  monthly_promo_tape_replies();
  EXPECT_TRUE(mails().empty());
  EXPECT_EQ(gameinfo_rec.tv_offer_network, 6);
}

// ---- Writers ------------------------------------------------------------------------------------------

TEST_F(RivalTvTest, WritersTooFewForThePlayersShowsLoseMorale) {
  struct Case {
    int shows, writers;
    bool tired;
  };
  // By these cases, one show needs 2 writers, two shows need 4, three need 6 and four need 10.
  // With fewer, each of the player's writers loses 5 morale, never going below 0, so a morale of 3
  // becomes 0 and 0 stays 0.
  const Case cases[] = {{0, 0, false}, {1, 1, true},  {1, 2, false}, {2, 3, true},  {2, 4, false},
                        {3, 5, true},  {3, 6, false}, {4, 9, true},  {4, 10, false}, {6, 9, true}};
  for (const Case& c : cases) {
    // The rival's show and the rival's writer never count toward the player's.
    std::vector<TvShowRecord> on_file{show("Rival Show", rival, "Monday", "G")};
    for (int k = 0; k < c.shows; ++k)
      on_file.push_back(show(k == 0 ? marked : "Mine", player, "Tuesday", "G"));  // a marked show counts too
    write_world(on_file);
    // fed_tv_show_count counts every show of the promotion, the marked one included.
    ASSERT_EQ(fed_tv_show_count(player), c.shows);
    std::vector<StaffRecord> staff{basic_staff(1, "Rival Writer", staff_role::writer, rival),
                                   basic_staff(2, "My Referee", staff_role::referee, player)};
    for (int k = 0; k < c.writers; ++k) {
      StaffRecord s = basic_staff(static_cast<int16_t>(10 + k), "Writer " + std::to_string(k), staff_role::writer,
                                  player);
      s.morale = k == 0 ? 3 : k == 1 ? 0 : 50;
      staff.push_back(s);
    }
    // The rival's writer and the player's referee are given morale 50 and must come out unchanged.
    for (StaffRecord& s : staff)
      if (s.id < 10) s.morale = 50;
    write_file("staff.dat", staff);
    ASSERT_TRUE(weekly_writer_workload());
    const auto after = read_file<StaffRecord>("staff.dat");
    for (std::size_t k = 0; k < after.size(); ++k) {
      StaffRecord expected = staff[k];
      // Only the player's writers, with ids from 10 up, lose morale.
      if (c.tired && expected.id >= 10) expected.morale = static_cast<int16_t>(std::max(0, expected.morale - 5));
      EXPECT_EQ(after[k], expected) << c.shows << " shows, " << c.writers << " writers, staff " << staff[k].id;
    }
  }
}

// ---- Through the day advance -------------------------------------------------------------------------------

class TelevisionDayTest : public RivalTvTest {
 protected:
  // Forms are unloaded and the day step table is put back before the base class runs its checks.
  void TearDown() override {
    forms::unload_all();
    restore_day_steps();
    RivalTvTest::TearDown();
  }
};

// Monday 1 December 2003 is the weekly day and the 1st.
TEST_F(TelevisionDayTest, TheStepsRunOnTheFirstAndTheWeeklyDay) {
  game_.make_standard();
  name_the_days();
  name_the_months();
  mine_.size = 6;  // the tapes are refused without a draw
  rival_.risk = 100;
  // Rival Nights is rated 10 of 400 and has 30 weeks left; the player's show keeps the default 20.
  write_world({show("Rival Nights", rival, "Tuesday", "P", 10, kestrel, 30), show("Mine", player, "Friday", "G")});
  StaffRecord writer = basic_staff(10, "Lone Writer", staff_role::writer, player);
  writer.morale = 50;
  write_file("staff.dat", std::vector<StaffRecord>{writer});
  new_game_info(player, make_date(2003, 11, 30));
  gameinfo_rec.industry_state = 50;
  gameinfo_rec.promo_tape_network = kestrel;
  // The game info is stored so that advance_day reads it from file, and the date is set to 30
  // November so the advance lands on 1 December.
  ASSERT_TRUE(store_game_info());
  game_date = make_date(2003, 11, 30);
  // Every step is quieted, and then only the four TV steps are put back.
  quiet_day_steps();
  DayStepTable& table = day_step_table();
  table.steps["monthly_promo_tape_replies"] = monthly_promo_tape_replies;
  table.steps["monthly_cpu_tv_shows"] = monthly_cpu_tv_shows;
  table.steps["weekly_tv_show_renewals"] = weekly_tv_show_renewals;
  table.steps["weekly_writer_workload"] = weekly_writer_workload;
  // The draw of six gives 1, so the monthly step demotes Rival Nights.
  seed_random(seed_giving({{6, 1}}));
  bool cancelled = false;
  advance_day(cancelled);

  const auto after = shows();
  ASSERT_EQ(after.size(), 2u);
  // Both deals count down one week, and the rival's show has also moved. The lone writer with one
  // show is tired, so 50 - 5 = 45.
  EXPECT_EQ(after[0].weeks_left, 29);
  EXPECT_EQ(trim(after[0].slot), "L");
  EXPECT_EQ(after[1].weeks_left, 19);
  EXPECT_EQ(read_file<StaffRecord>("staff.dat").at(0).morale, 45);
  const auto game = read_file<GameInfoRecord>("gameinfo.dat").at(0);
  // The refused tapes clear the tape network, and the size-6 refusal mail says the promotion is
  // not big enough.
  EXPECT_EQ(game.promo_tape_network, 0);
  std::vector<std::string> texts;
  for (const Mail& m : mails()) texts.push_back(m.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Rival Nights has been demoted to a late night slot."), texts.end());
  EXPECT_NE(std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return t.find("big enough") != std::string::npos; }),
            texts.end());
}

}  // namespace test_rival_tv
