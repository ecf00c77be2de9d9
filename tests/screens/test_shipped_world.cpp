// The world the game ships with keeps itself going: every promotion runs at
// levels its size and public image pay for, every rival starts with at least
// a new promotion's money, every roster is as big as its standing asks and
// its upper card strong enough that its shows and events gain public image
// once the week's card positions are set, every television show airs in a
// slot its promotion's rating holds, every event is one its owner would
// hold, none is weekly (a weekly schedule cuts a promotion's ticket prices
// to a third) and a promotion without television runs an event at least
// every quarter, and on the first day every rival signs its four sponsors
// while a new player of any shipped promotion still finds sponsors to
// court. The database is the one the build made (or TARNVALE_GAMEFOLDER).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "business/frmFedSponsor.h"
#include "core/globals.h"
#include "core/record_codec.h"
#include "core/text.h"
#include "core/value_tables.h"
#include "events/event_calendar.h"
#include "simulation/day_advance.h"
#include "simulation/day_steps.h"
#include "simulation/month_money.h"
#include "simulation/show_day.h"
#include "tests/support/industry_step_fixture.h"
#include "tests/support/shipped_folder.h"

namespace test_shipped_world {
using namespace core;
using namespace industry_step_fixture;

namespace {

// What a promotion that opens during a game starts with, National to
// Backyard; none opens Global, so a Global one is held to the National sum.
constexpr std::array<int32_t, 6> new_promotion_money{10'000'000, 10'000'000, 5'000'000, 2'000'000, 1'000'000, 200'000};

// The industry states a new game starts in.
constexpr std::array<int16_t, 2> new_game_states{51, 70};

template <class Rec>
std::vector<Rec> shipped(const std::string& name) {
  std::ifstream in(std::filesystem::path(shipped_game_folder()) / "data" / name, std::ios::binary);
  std::vector<Rec> records;
  std::vector<uint8_t> bytes(static_cast<std::size_t>(Rec::length));
  while (in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    records.push_back(decode_record<Rec>(bytes));
  return records;
}

int image_quarter(int16_t image) { return image >= 75 ? 0 : image >= 50 ? 1 : image >= 25 ? 2 : 3; }

class ShippedWorldTest : public IndustryStepTest {
 protected:
  void SetUp() override {
    if (shipped_game_folder().empty()) GTEST_SKIP() << "no game folder was built";
    IndustryStepTest::SetUp();
    promotions_ = shipped<PromotionRecord>("promos.dat");
    ASSERT_FALSE(promotions_.empty()) << "no promotions in the shipped database";
  }
  std::vector<PromotionRecord> promotions_;
};

TEST_F(ShippedWorldTest, EveryPromotionRunsAtLevelsItsSizeAndImagePayFor) {
  for (const PromotionRecord& p : promotions_) {
    SCOPED_TRACE(trim(p.initials));
    // Merchandise: the highest level whose month's sales still cover its cost.
    const auto sells = [&p](int16_t level) { return std::min<int64_t>(maximum_sell(p.size, p.image), int64_t{24'000} * level); };
    EXPECT_LE(level_cost(p.merchandising, true), sells(p.merchandising));
    if (p.merchandising < 100) {
      EXPECT_GT(level_cost(static_cast<int16_t>(p.merchandising + 1), true), sells(static_cast<int16_t>(p.merchandising + 1)));
    }
    // Production and advertising no higher than a rival of the size and image runs.
    ASSERT_TRUE(p.size >= 1 && p.size <= 6);
    EXPECT_LE(p.production, computer_production_table[static_cast<std::size_t>(p.size - 1)]
                                                     [static_cast<std::size_t>(image_quarter(p.image))]);
    promo_rec = p;
    EXPECT_LE(p.advertising, ideal_advertising());
  }
}

TEST_F(ShippedWorldTest, EveryPromotionStartsWithAtLeastANewPromotionsMoney) {
  for (const PromotionRecord& p : promotions_) {
    ASSERT_TRUE(p.size >= 1 && p.size <= 6) << trim(p.initials);
    EXPECT_GE(p.money, new_promotion_money[static_cast<std::size_t>(p.size - 1)]) << trim(p.initials);
  }
}

// Neither short nor long: a promotion below its ideal size signs free workers
// on the first day, and a rich one above it takes ten more as its ideal and
// signs up to eleven (a small promotion's champion among them, his contract
// an open one); a poor one above it lets workers go. The one exception is a
// promotion whose ideal is below the eleven wrestlers a card needs (the
// database tool refuses fewer, so the player can run it): it holds just those
// eleven and its non-wrestlers, and is never rich enough for its first day to
// sign anyone.
TEST_F(ShippedWorldTest, EveryRosterHoldsExactlyTheIdealSizeOfItsStanding) {
  constexpr long card_wrestlers = 11;
  constexpr int64_t rich = 10'000'000;
  const std::vector<WrestlerRecord> workers = shipped<WrestlerRecord>("wrestler.dat");
  for (const PromotionRecord& p : promotions_) {
    SCOPED_TRACE(trim(p.initials));
    long roster = 0, wrestlers = 0;
    for (const WrestlerRecord& w : workers) {
      for (std::size_t k = 0; k < w.employer.size(); ++k) {
        if (w.employer[k] != p.id) continue;
        ++roster;
        if (w.position[k] >= 1 && w.position[k] <= 6) ++wrestlers;
        break;
      }
    }
    for (int16_t state : new_game_states) {
      gameinfo_rec.industry_state = state;
      const long ideal = wres_amount(p.size, p.image);
      if (ideal >= card_wrestlers) {
        EXPECT_EQ(roster, ideal) << "at industry state " << state;
      } else {
        EXPECT_EQ(wrestlers, card_wrestlers) << "at industry state " << state;
        EXPECT_LE(p.money, rich);
      }
    }
  }
}

// A computer promotion's image follows the strength of its upper card (its
// workers' popularity, by the card positions the week gives them): every
// shipped promotion's shows and events gain, so the industry keeps its top
// and its sizes through a game's first year. The card of each is as the
// first week ranks it, with nobody the player's.
TEST_F(ShippedWorldTest, EveryUpperCardClearsTheStrengthItsSizeNeedsForShowsAndEvents) {
  write_file("promos.dat", promotions_);
  write_file("wrestler.dat", shipped<WrestlerRecord>("wrestler.dat"));
  player_fed_id = 0;
  ASSERT_TRUE(weekly_cpu_card_positions());
  for (const PromotionRecord& p : promotions_) {
    SCOPED_TRACE(trim(p.initials));
    for (const bool dated_event : {false, true}) {
      const CardStrength card = card_strength(p.id, dated_event);
      EXPECT_GE(card.count, 6) << (dated_event ? "an event" : "a show") << " is held";
      EXPECT_GT(image_change_by_strength(p.size, card.strength, dated_event), 0)
          << (dated_event ? "an event" : "a show") << " at strength " << card.strength;
    }
  }
}

// The board of each promotion would hold each of its events, were the
// player running it; no schedule is weekly; a promotion without television
// sells tickets at an event at least every quarter.
TEST_F(ShippedWorldTest, EveryEventIsOneItsBoardHoldsAndEveryPromotionWithoutTelevisionRunsOneAQuarter) {
  const std::vector<EventRecord> events = shipped<EventRecord>("event.dat");
  const std::vector<TvShowRecord> shows = shipped<TvShowRecord>("tv.dat");
  for (const PromotionRecord& p : promotions_) {
    SCOPED_TRACE(trim(p.initials));
    std::vector<int16_t> months;
    for (const EventRecord& e : events) {
      if (e.fed_id != p.id) continue;
      EXPECT_NE(e.month, weekly_event_month) << trim(e.name) << " is weekly";
      EXPECT_EQ(event_calendar::board_refusals(p.size, e.type), std::vector<std::string_view>{}) << trim(e.name);
      months.push_back(e.month);
    }
    if (std::any_of(shows.begin(), shows.end(), [&p](const TvShowRecord& t) { return t.fed_id == p.id; })) continue;
    std::sort(months.begin(), months.end());
    ASSERT_FALSE(months.empty());
    // The longest stretch between two events, the year round.
    int longest = months.front() + 12 - months.back();
    for (std::size_t k = 1; k < months.size(); ++k) longest = std::max(longest, months[k] - months[k - 1]);
    EXPECT_LE(longest, 3) << "months without an event";
  }
}

// A network strikes a show whose rating falls below six tenths of what its
// slot can draw, whose promotion's risk the slot does not take, or whose
// production is below the network's: three strikes and the show is gone.
TEST_F(ShippedWorldTest, EveryTelevisionShowAirsInASlotItsPromotionsRatingHolds) {
  const std::vector<TvShowRecord> shows = shipped<TvShowRecord>("tv.dat");
  const std::vector<NetworkRecord> networks = shipped<NetworkRecord>("network.dat");
  const std::vector<EventRecord> events = shipped<EventRecord>("event.dat");
  ASSERT_FALSE(shows.empty());
  for (const TvShowRecord& show : shows) {
    SCOPED_TRACE(trim(show.name));
    const auto p = std::find_if(promotions_.begin(), promotions_.end(), [&](const auto& f) { return f.id == show.fed_id; });
    const auto net = std::find_if(networks.begin(), networks.end(), [&](const auto& n) { return n.id == show.net_id; });
    ASSERT_TRUE(p != promotions_.end() && net != networks.end());
    const int slot = time_slot_index(trim(show.slot));
    ASSERT_GE(slot, 0);
    const int32_t audience = net->audience[static_cast<std::size_t>(slot)];
    const auto minimum = static_cast<int32_t>(std::floor(audience * 0.6));
    const bool weekly = std::any_of(events.begin(), events.end(), [&](const EventRecord& e) {
      return e.fed_id == p->id && e.month == 13 && !trim(e.name).empty();
    });
    // The lowest rating a show of the promotion draws at its image, and the
    // rating Maelis tells the player to expect.
    int32_t lowest = tv_rating_base(p->size, p->image).base + 1;
    if (weekly) lowest = static_cast<int32_t>(std::floor(lowest * 0.2));
    EXPECT_GE(std::min(lowest, audience), minimum) << "the lowest rating of " << trim(p->initials);
    promo_rec = *p;
    for (int16_t state : new_game_states) {
      gameinfo_rec.industry_state = state;
      EXPECT_GE(predicted_rating(), minimum) << trim(p->initials) << " at industry state " << state;
    }
    EXPECT_LE(p->risk, net->max_risk[static_cast<std::size_t>(slot)]);
    EXPECT_GE(p->production, net->production);
  }
}

// Whoever the player runs, the first day's signings fill every rival's four
// slots and leave the player free sponsors that would accept him.
TEST_F(ShippedWorldTest, EveryRivalSignsFourSponsorsOnTheFirstDayAndEveryNewPlayerHasSomeToCourt) {
  const std::vector<SponsorRecord> sponsors = shipped<SponsorRecord>("sponsor.dat");
  for (const PromotionRecord& mine : promotions_) {
    SCOPED_TRACE("the player runs " + trim(mine.initials));
    write_file("promos.dat", promotions_);
    write_file("sponsor.dat", sponsors);
    write_file("news.dat", std::vector<MailRecord>{});
    player_fed_id = mine.id;
    player_fed_size = mine.size;
    ASSERT_TRUE(daily_sponsor_deals());
    for (const PromotionRecord& p : read_file<PromotionRecord>("promos.dat")) {
      if (p.id == player_fed_id) continue;
      const std::array<int16_t, 4> slots{p.sponsor_main, p.sponsor_minor[0], p.sponsor_minor[1], p.sponsor_minor[2]};
      EXPECT_EQ(std::count(slots.begin(), slots.end(), 0), 0) << trim(p.initials) << " has an empty sponsor slot";
    }
    const std::vector<SponsorRecord> after = read_file<SponsorRecord>("sponsor.dat");
    const int32_t cap = frmFedSponsor::pay_cap(mine.size, mine.image);
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const SponsorRecord& s) {
      return s.fed_id == 0 && mine.risk <= 100 - s.morality && s.pay <= cap;
    })) << "no free sponsor accepts a risk of " << mine.risk << " for at most " << cap;
  }
}

}  // namespace
}  // namespace test_shipped_world
