// The player's television deals: the network's verdict and its four
// answers in the negotiations, the promo tapes, and a network's offer of a
// new show, with what each stores in the save slot.
#include <cerrno>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "business/frmPromoTape.h"
#include "business/frmTVContract.h"
#include "business/frmTelevision.h"
#include "business/frmTvOffer.h"
#include "business/tv_deals.h"
#include "core/file_images.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "mainscreen/next_day.h"
#include "tests/support/television_fixture.h"

namespace test_tv_deals {
using namespace core;
using namespace television_fixture;

namespace {

// Tests the TV deal rules as free functions of tv_deals, then the screens built on them: the
// negotiations form opened from the television office, the promo-tape dialog and a network's offer
// of a new show. Each fixture writes promotions, networks and tv.dat into the save slot through
// TelevisionTest, opens the office, clicks through to the screen and reads the files back to check
// what was stored. Dialog answers are queued before each click. Looping tests unload all forms and
// close all files between cases, so each case reopens the screens from disk.
NetworkRecord network(int16_t e, int16_t p, int16_t l, int16_t g) {
  NetworkRecord n;
  n.id = kestrel;
  n.audience = {e, p, l, g};
  return n;
}

// A show carrying only the fields the verdict reads: its slot and its best and last ratings.
TvShowRecord rated(const std::string& slot, int16_t best, int16_t last) {
  TvShowRecord t;
  t.slot = slot;
  t.best_rating = best;
  t.last_rating = last;
  return t;
}

// ---- The rules -----------------------------------------------------------------------------

TEST(TvDealRules, TheVerdictBandsAreTheWholePartsOfDoubleProducts) {
  struct Case {
    int16_t expected;
    int16_t best;
    int16_t last;
    int16_t verdict;
  };
  // With 400 expected the cases pin the bands on the last rating: up to 200 is terrible, 201 to
  // 280 low, 281 to 360 happy and 361 up great. With 700 expected, 489 is still low and 490 happy.
  // A best rating of 0 means unseen, whatever the last rating.
  const std::vector<Case> cases = {
      {700, 500, 489, tv_deals::verdict_low},    {700, 500, 490, tv_deals::verdict_happy},
      {400, 500, 200, tv_deals::verdict_terrible}, {400, 500, 201, tv_deals::verdict_low},
      {400, 500, 280, tv_deals::verdict_low},    {400, 500, 281, tv_deals::verdict_happy},
      {400, 500, 360, tv_deals::verdict_happy},  {400, 500, 361, tv_deals::verdict_great},
      {400, 0, 0, tv_deals::verdict_unseen},     {400, 0, 900, tv_deals::verdict_unseen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.expected) + " expected, " + std::to_string(c.last) + " last");
    // The expectation is that of the show's own slot.
    EXPECT_EQ(tv_deals::network_verdict(rated("L", c.best, c.last), network(50, 50, c.expected, 50)), c.verdict);
  }
}

TEST(TvDealRules, EndingCostsByTheSizeOfThePromotionUnlessTheNetworkIsGladToEndIt) {
  // Indexed by size minus one: sizes 1 and 2 both cost 20,000,000, falling to 2,000,000 for size
  // 6.
  const std::vector<int32_t> by_size = {20000000, 20000000, 15000000, 8000000, 6000000, 2000000};
  for (int16_t size = 1; size <= 6; ++size) {
    SCOPED_TRACE(size);
    // The network is glad to end an unseen or terrible show, so those cost nothing at every size.
    EXPECT_EQ(tv_deals::breach_cost(size, tv_deals::verdict_unseen), 0);
    EXPECT_EQ(tv_deals::breach_cost(size, tv_deals::verdict_terrible), 0);
    for (int16_t verdict : {tv_deals::verdict_low, tv_deals::verdict_happy, tv_deals::verdict_great})
      EXPECT_EQ(tv_deals::breach_cost(size, verdict), by_size[static_cast<std::size_t>(size - 1)]);
  }
}

TEST(TvDealRules, ANewShowsDealRunsByTheSizeOfThePromotion) {
  // Indexed by size minus one, e.g. size 3 gets a 12-week deal.
  const std::vector<int16_t> by_size = {52, 24, 12, 12, 6, 6};
  for (int16_t size = 1; size <= 6; ++size)
    EXPECT_EQ(tv_deals::offer_weeks(size), by_size[static_cast<std::size_t>(size - 1)]) << size;
}

TEST(TvDealRules, TheOfferedSlotIsTheBestWhoseExpectationThePredictionBeatsOutright) {
  struct Case {
    NetworkRecord net;
    int16_t predicted;
    const char* slot;
  };
  // Audiences E 400, P 700, L 400, G 50. A prediction of 400 beats no slot outright, so G is
  // offered; 401 to 700 beat L but not P, giving L; 701 gives P. A prediction of 0 still gets G,
  // so G is the fallback.
  const NetworkRecord example = network(400, 700, 400, 50);
  const std::vector<Case> cases = {
      {example, 400, "G"}, {example, 401, "L"}, {example, 700, "L"}, {example, 701, "P"}, {example, 0, "G"},
      {network(300, 700, 400, 50), 301, "E"},  {network(300, 700, 400, 50), 401, "L"},
  };
  for (const Case& c : cases) EXPECT_EQ(tv_deals::offer_slot(c.predicted, c.net), c.slot) << c.predicted;
}

TEST(TvDealRules, EverySlotAndVerdictHasItsMoveOrNone) {
  const std::string back =
      "Network: 'We would be willing to move this show back, but only if your promotion reduced its risk level.'";
  const std::string forward =
      "Network: 'We would be willing to move this show forward, but only if your promotion reduced its risk level.'";
  const std::string late_risk =
      "Network: 'We would be willing to move this show to a late evening slot, but only if your promotion reduced "
      "its risk level.'";
  const std::string prime_risk =
      "Network: 'We would be willing to move this show to prime time, but only if your promotion reduced its risk "
      "level.'";
  const std::string g_taken = "Network: 'We would move you to a graveyard slot, but we already have a show then.'";
  const std::string l_taken = "Network: 'We would move you to a late night slot, but we already have a show then.'";
  const std::string p_taken = "Network: 'We would move you to a prime time slot, but we already have a show then.'";
  const std::string down_g = "Network: 'We would be happy to move this show down to a graveyard slot.'";
  struct Case {
    const char* slot;
    int16_t verdict;
    const char* target;  // "" = no move
    std::string risk, taken, offer;
  };
  // Verdicts are given here as the plain numbers 0 to 4. A pair with no move, and an unknown slot
  // letter such as "X", yield no entry.
  const std::vector<Case> cases = {
      {"E", 0, "", "", "", ""},
      {"E", 1, "G", back, g_taken, "Network: 'We would be happy to move this show to a graveyard slot.'"},
      {"E", 2, "", "", "", ""},
      {"E", 3, "L", late_risk, l_taken, "Network: 'We are willing to move this show to a late evening slot.'"},
      {"E", 4, "P", prime_risk, p_taken, "Network: 'We are willing to move this show to prime time.'"},
      {"P", 0, "", "", "", ""},
      {"P", 1, "G", back, g_taken, down_g},
      {"P", 2, "L", back, l_taken, "Network: 'We would be happy to move this show down to a late evening slot.'"},
      {"P", 3, "", "", "", ""},
      {"P", 4, "", "", "", ""},
      {"L", 0, "", "", "", ""},
      {"L", 1, "G", back, g_taken, down_g},
      {"L", 2, "G", back, g_taken, down_g},
      {"L", 3, "", "", "", ""},
      {"L", 4, "P", prime_risk, p_taken, "Network: 'We are willing to move this show to a prime time slot.'"},
      {"G", 0, "", "", "", ""},
      {"G", 1, "", "", "", ""},
      {"G", 2, "", "", "", ""},
      {"G", 3, "", "", "", ""},
      {"G", 4, "L", forward, l_taken, "Network: 'We are willing to move this show to a late evening slot.'"},
      {"X", 4, "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.slot) + " " + std::to_string(c.verdict));
    // Returns a pointer to a table entry holding the target slot and its three sentences, or
    // nullptr when there is no move.
    const tv_deals::SlotMove* move = tv_deals::slot_move(c.slot, c.verdict);
    // An empty target marks a case that expects no move.
    if (*c.target == '\0') {
      EXPECT_EQ(move, nullptr);
      continue;
    }
    ASSERT_NE(move, nullptr);
    EXPECT_STREQ(move->target, c.target);
    EXPECT_EQ(move->risk_sentence, c.risk);
    EXPECT_EQ(move->taken_sentence, c.taken);
    EXPECT_EQ(move->offer_sentence, c.offer);
  }
}

TEST(TvDealRules, FreeDaysLeaveOutThePromotionsShowDaysAndOnAFullNetworkItsFilledSlots) {
  auto show = [](int16_t fed, int16_t net, const char* day, const char* slot) {
    TvShowRecord t;
    t.fed_id = fed;
    t.net_id = net;
    t.day = fixed_text(day, 9);
    t.slot = slot;
    return t;
  };
  // The player has shows on Monday and Tuesday, on different networks. On this network the rival
  // holds Friday prime time and a Sunday late show, and it holds Thursday prime time on another
  // network.
  const std::vector<TvShowRecord> shows = {
      show(player, 9, "Monday", "G"),   show(player, kestrel, "Tuesday", "G"), show(rival, kestrel, "Friday", "P"),
      show(rival, kestrel, "Sunday", "L"), show(rival, 9, "Thursday", "P"),
  };
  // For slot P the player's Monday and Tuesday are never free, whatever their network, and Friday
  // is blocked by the rival's prime-time show on this network. Sunday's late show and Thursday's
  // show on another network block nothing.
  NetworkRecord net = network(400, 400, 400, 400);
  EXPECT_EQ(tv_deals::free_days(shows, player, net, "P"),
            (std::vector<std::string>{"Wednesday", "Thursday", "Saturday", "Sunday"}));
  // On a generic network the filled-slot check is skipped, so Friday comes back.
  net.generic = flag_true;
  EXPECT_EQ(tv_deals::free_days(shows, player, net, "P"),
            (std::vector<std::string>{"Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}));
  // A player with a show on every day has no free day.
  EXPECT_TRUE(tv_deals::free_days({show(player, 9, "Monday", "P"), show(player, 9, "Tuesday", "P"),
                                   show(player, 9, "Wednesday", "P"), show(player, 9, "Thursday", "P"),
                                   show(player, 9, "Friday", "P"), show(player, 9, "Saturday", "P"),
                                   show(player, 9, "Sunday", "P")},
                                  player, net, "P")
                  .empty());
}

// ---- The negotiations ------------------------------------------------------------------------

class TvDealsTest : public TelevisionTest {
 protected:
  // The player's Monday show beside a rival's Monday show on the same network.
  std::vector<TvShowRecord> schedule(const std::string& slot, int16_t best, int16_t last, int16_t weeks = 12) {
    // The player's show is second in the returned list; its worst rating is set equal to its last,
    // and it carries one strike.
    TvShowRecord mine = office_show("Monday Mayhem", player, "Monday");
    mine.slot = slot;
    mine.best_rating = best;
    mine.worst_rating = last;
    mine.last_rating = last;
    mine.weeks_left = weeks;
    mine.strikes = 1;
    // The rival's show shares the day and network, in slot G, so a move to G finds that slot taken
    // unless a case changes it.
    TvShowRecord theirs = office_show("Rival Hour", rival, "Monday");
    theirs.slot = "G";
    return {theirs, mine};
  }

  frmTVContract& negotiate(const std::vector<TvShowRecord>& shows) {
    // promotions_ is written first so edits a test makes to the player's promotion at index 1
    // reach the office when it loads.
    write_file("promos.dat", promotions_);
    office_ = &open_office(shows);
    click_show(*office_, "Monday Mayhem");
    office_->cmdnegotiate.click();
    EXPECT_TRUE(forms::is_loaded<frmTVContract>());
    return forms::instance<frmTVContract>();
  }

  // Answers the next boxes with `answers` and checks their titles.
  void answer(std::initializer_list<forms::Answer> answers) {
    for (forms::Answer a : answers) dialogs_.answer_next(a);
  }
  // The titles of every box shown so far, in order.
  std::vector<std::string> titles() const {
    std::vector<std::string> shown;
    for (const auto& box : dialogs_.shown()) shown.push_back(box.title);
    return shown;
  }

  // Reads the player's promotion back from disk, so it sees only money a screen actually stored.
  int32_t money() const { return read_file<PromotionRecord>("promos.dat").at(1).money; }

  frmTelevision* office_ = nullptr;
};

TEST_F(TvDealsTest, TheNegotiationsOpenOverTheOfficeOnTheSelectedShowAndItsNetwork) {
  frmTVContract& screen = negotiate(schedule("P", 300, 300));
  EXPECT_EQ(screen.caption(), "Tarnvale : TV Negotiations");
  EXPECT_EQ(screen.lbltitle.caption(), "Monday Mayhem");
  EXPECT_EQ(screen.txtwith.caption(), "Kestrel Network");
  EXPECT_FALSE(office_->enabled());
  screen.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmTVContract>());
  EXPECT_TRUE(office_->enabled());
  // Back writes nothing, so tv.dat still equals a freshly built schedule.
  EXPECT_EQ(read_file<TvShowRecord>("tv.dat"), schedule("P", 300, 300)) << "Back writes nothing";

  // A network no longer on file is named "None".
  networks_.clear();
  // Everything is closed before reopening so the office rereads the now empty network list.
  forms::unload_all();
  close_all_files();
  EXPECT_EQ(negotiate(schedule("P", 300, 300)).txtwith.caption(), "None");
}

TEST_F(TvDealsTest, TheOpinionGivesTheRiskFirstThenTheVerdict) {
  struct Case {
    int16_t risk;
    int16_t best;
    int16_t last;
    std::vector<std::string> titles;
    std::string text;  // of the last box
    forms::Icon icon;
  };
  // A risk over 50 adds a critical "Too risky!" box before the verdict, while 50 itself adds none.
  // An unseen show gets only "No shows", even at risk 90.
  const std::vector<Case> cases = {
      {40, 0, 0, {"No shows"}, "Network: 'We haven't seen any shows yet.'", forms::Icon::none},
      {90, 0, 0, {"No shows"}, "Network: 'We haven't seen any shows yet.'", forms::Icon::none},
      {40, 300, 200, {"Terrible ratings!"},
       "Network: 'We are extremely concerned about the poor ratings that this show is getting.'",
       forms::Icon::critical},
      {40, 300, 280, {"Low ratings!"}, "Network: 'We are concerned about the ratings that this show is getting.'",
       forms::Icon::critical},
      {50, 300, 281, {"Happy."}, "Network: 'We are happy with the ratings for this show.'", forms::Icon::none},
      {40, 400, 361, {"Great ratings!"}, "Network: 'We are very happy with the ratings for this show.'",
       forms::Icon::none},
      {51, 400, 361, {"Too risky!", "Great ratings!"}, "Network: 'We are very happy with the ratings for this show.'",
       forms::Icon::none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.risk) + " risk, " + std::to_string(c.last) + " last");
    promotions_[1].risk = c.risk;
    frmTVContract& screen = negotiate(schedule("P", c.best, c.last));
    // A fresh recorder for each case, so its shown() holds only this case's boxes.
    ScriptedDialogs boxes;
    for (std::size_t k = 0; k < c.titles.size(); ++k) boxes.answer_next(forms::Answer::ok);
    screen.cmdask.click();
    ASSERT_EQ(boxes.shown().size(), c.titles.size());
    for (std::size_t k = 0; k < c.titles.size(); ++k) EXPECT_EQ(boxes.shown()[k].title, c.titles[k]);
    EXPECT_EQ(boxes.shown().back().text, c.text);
    EXPECT_EQ(boxes.shown().back().icon, c.icon);
    if (c.titles.size() == 2) {
      EXPECT_EQ(boxes.shown()[0].text, "Network: 'We are not happy with the risky nature of your product.'");
      EXPECT_EQ(boxes.shown()[0].icon, forms::Icon::critical);
    }
    EXPECT_TRUE(forms::is_loaded<frmTVContract>());
    forms::unload_all();
    close_all_files();
  }
}

TEST_F(TvDealsTest, AnExtensionIsTestedInOrderAndAddedOnYes) {
  const std::string risk = "Network: 'We are not going to negotiate until you lower your product's risk value!'";
  const std::string unseen = "Network: 'We are not going to negotiate without having seen a show!'";
  const std::string unwanted = "Network: 'We are not looking to extend the contract at the present time.'";
  const std::string early =
      "Network: 'We do not want to enter negotiations when the contract still has over 3 months to run.'";
  const std::string six = "Network: 'We are willing to offer a 6 month extension on the deal.'\n\rAccept?";
  const std::string nine = "Network: 'We are willing to offer a 9 month extension on the deal.'\n\rAccept?";
  struct Case {
    const char* what;
    int16_t risk, best, last, weeks;
    std::string text;
    forms::Answer answer;
    int16_t weeks_after;  // as stored
  };
  // The checks run in order: risk first, then a show seen, then the verdict, then the weeks left.
  // A happy show is offered 6 months (12 weeks become 36), a great one 9 months (12 become 48).
  // Twelve weeks left is allowed, thirteen is refused.
  const std::vector<Case> cases = {
      {"a risk equal to the slot's maximum passes", 50, 300, 300, 12, six, forms::Answer::yes, 36},
      {"a risk above it is refused first, even for a happy show", 51, 300, 300, 12, risk, forms::Answer::ok, 12},
      {"no show seen", 40, 0, 0, 12, unseen, forms::Answer::ok, 12},
      {"a terrible show", 40, 300, 200, 12, unwanted, forms::Answer::ok, 12},
      {"a low show", 40, 300, 280, 12, unwanted, forms::Answer::ok, 12},
      {"a great show with 12 weeks left", 40, 400, 361, 12, nine, forms::Answer::yes, 48},
      {"13 weeks left", 40, 400, 361, 13, early, forms::Answer::ok, 13},
      {"No", 40, 300, 300, 12, six, forms::Answer::no, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    promotions_[1].risk = c.risk;
    const std::vector<TvShowRecord> shows = schedule("P", c.best, c.last, c.weeks);
    frmTVContract& screen = negotiate(shows);
    ScriptedDialogs boxes;
    boxes.answer_next(c.answer);
    screen.cmdcontract.click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, c.text);
    // Only the offer boxes are answered Yes or No; a refusal box is answered ok.
    const bool offered = c.answer != forms::Answer::ok;
    EXPECT_EQ(boxes.shown()[0].title, offered ? "Offer!" : "Rejection!");
    EXPECT_EQ(boxes.shown()[0].buttons, offered ? forms::Buttons::yes_no : forms::Buttons::ok);
    EXPECT_EQ(boxes.shown()[0].icon, offered ? forms::Icon::none : forms::Icon::critical);
    TvShowRecord expected = shows[1];
    expected.weeks_left = c.weeks_after;
    // Only weeks_left changes, and only on Yes; a refusal or No leaves tv.dat as written.
    EXPECT_EQ(read_file<TvShowRecord>("tv.dat"), (std::vector<TvShowRecord>{shows[0], expected}));
    const bool stored = c.answer == forms::Answer::yes;
    // Yes closes the screen and redraws the office; anything else leaves the screen open.
    EXPECT_EQ(forms::is_loaded<frmTVContract>(), !stored);
    if (stored) {
      EXPECT_TRUE(office_->enabled());
      EXPECT_FALSE(office_->lblshowname.visible()) << "the office is redrawn";
    }
    forms::unload_all();
    close_all_files();
  }
}

TEST_F(TvDealsTest, EndingADealRemovesTheShowAndChargesTheClaim) {
  struct Case {
    const char* what;
    int16_t size;
    int16_t best, last;
    int32_t money_before, money_after;
    std::string text;
  };
  const std::string mutual = "Network: 'We are happy to mutually end this deal.'\n\rContinue?";
  auto sued = [](const char* amount) {
    return std::string("Network: 'We do not wish to end this deal.\n\rIf you breach the contract, we will sue you "
                       "for $") +
           amount + ".'\n\rContinue?";
  };
  // A happy show of size 2 costs 20,000,000, taking 30,000,000 down to 10,000,000. A low show of
  // size 6 costs 2,000,000, taking 500,000 down to -1,500,000, so money may go below zero.
  // Terrible and unseen shows end at no cost.
  const std::vector<Case> cases = {
      {"a happy show of a National promotion", 2, 300, 300, 30000000, 10000000, sued("20000000")},
      {"a low show of a Backyard promotion, into debt", 6, 300, 250, 500000, -1500000, sued("2000000")},
      {"a terrible show ends for nothing", 2, 300, 100, 30000000, 30000000, mutual},
      {"a show never seen ends for nothing", 1, 0, 0, 30000000, 30000000, mutual},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    promotions_[1].size = c.size;
    promotions_[1].money = c.money_before;
    const std::vector<TvShowRecord> shows = schedule("P", c.best, c.last);
    frmTVContract& screen = negotiate(shows);
    // The office counts only the player's shows, so one before the end.
    ASSERT_EQ(office_->number_of_shows, 1);
    ScriptedDialogs boxes;
    boxes.answer_next(forms::Answer::yes);
    screen.cmdend.click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Continue?");
    EXPECT_EQ(boxes.shown()[0].icon, forms::Icon::critical);
    EXPECT_EQ(boxes.shown()[0].text, c.text);
    EXPECT_EQ(money(), c.money_after);
    EXPECT_EQ(read_file<TvShowRecord>("tv.dat"), (std::vector<TvShowRecord>{shows[0]}));
    EXPECT_FALSE(forms::is_loaded<frmTVContract>());
    // tv_count drops from 2 to 1 as the player's show is removed from tv.dat.
    EXPECT_EQ(tv_count, 1);
    EXPECT_EQ(office_->number_of_shows, 0);
    EXPECT_FALSE(office_->cmdshow[0].visible()) << "the office redrew its schedule";
    // After rewriting tv.dat the office reopens it, so its file number has a path again.
    EXPECT_FALSE(raw_path(tv_file).empty()) << "the office holds tv.dat open again";
    forms::unload_all();
    close_all_files();
  }
}

TEST_F(TvDealsTest, NoEndsNothingAndARemovalThatFailsChargesNothing) {
  promotions_[1].money = 30000000;
  const std::vector<TvShowRecord> shows = schedule("P", 300, 300);
  frmTVContract& screen = negotiate(shows);
  // No ends nothing and leaves the screen open.
  answer({forms::Answer::no});
  screen.cmdend.click();
  EXPECT_TRUE(forms::is_loaded<frmTVContract>());
  EXPECT_EQ(read_file<TvShowRecord>("tv.dat"), shows);

  // The change cannot reach the disk: the show stays on the air and nothing
  // is paid.
  keep_errors();
  // The disk fault makes the end's write fail with EIO; keep_errors collects the reported error in
  // errors_ instead of stopping the test.
  inject_disk_fault({.at = 1, .error = EIO});
  answer({forms::Answer::yes});
  screen.cmdend.click();
  clear_disk_fault();
  EXPECT_FALSE(errors_.empty());
  EXPECT_EQ(read_file<TvShowRecord>("tv.dat"), shows);
  EXPECT_EQ(money(), 30000000);
  EXPECT_TRUE(forms::is_loaded<frmTVContract>());
  // The failed removal leaves the shared globals on the player's show as record 2 of 2.
  EXPECT_EQ(tv_count, 2);
  EXPECT_FALSE(raw_path(tv_file).empty()) << "the office holds tv.dat open again";
  EXPECT_EQ(tv_rec, shows[1]);
  EXPECT_EQ(tv_pos, 2);
}

TEST_F(TvDealsTest, ASlotMoveIsRefusedForRiskOrATakenSlotAndChangesOnlyTheSlot) {
  struct Case {
    const char* what;
    const char* slot;
    int16_t best, last;
    int16_t risk;
    int16_t generic;
    std::string title;
    forms::Icon icon;
    std::string text;
    forms::Answer answer;
    const char* slot_after;
    // Defaults place the rival's show in slot G on Monday on the same network, which makes a move
    // to G taken; 99 stands for a network other than the show's.
    int16_t their_net = kestrel;  // the rival's graveyard show
    const char* their_day = "Monday";
  };
  // Risk 50 is refused for a move to G while 40 passes. The slot counts as taken only on the same
  // network, the same day and a network that is not generic. The risk and no-move boxes are titled
  // "Rejection" without "!" and use the critical icon; the taken box has the "!" and no icon.
  const std::vector<Case> cases = {
      {"a risk equal to the target's maximum", "P", 300, 100, 50, 0, "Rejection", forms::Icon::critical,
       "Network: 'We would be willing to move this show back, but only if your promotion reduced its risk level.'",
       forms::Answer::ok, "P"},
      {"the rival's Monday graveyard show", "P", 300, 100, 40, 0, "Rejection!", forms::Icon::none,
       "Network: 'We would move you to a graveyard slot, but we already have a show then.'", forms::Answer::ok, "P"},
      {"a generic network is never taken", "P", 300, 100, 40, flag_true, "Continue?", forms::Icon::none,
       "Network: 'We would be happy to move this show down to a graveyard slot.'\n\rContinue?", forms::Answer::yes,
       "G"},
      {"another network's show in the slot", "P", 300, 100, 40, 0, "Continue?", forms::Icon::none,
       "Network: 'We would be happy to move this show down to a graveyard slot.'\n\rContinue?", forms::Answer::yes,
       "G", 99},
      {"the network's show on another day", "P", 300, 100, 40, 0, "Continue?", forms::Icon::none,
       "Network: 'We would be happy to move this show down to a graveyard slot.'\n\rContinue?", forms::Answer::yes,
       "G", kestrel, "Tuesday"},
      {"a free slot, Yes", "E", 400, 361, 40, 0, "Continue?", forms::Icon::none,
       "Network: 'We are willing to move this show to prime time.'\n\rContinue?", forms::Answer::yes, "P"},
      {"a free slot, No", "E", 400, 361, 40, 0, "Continue?", forms::Icon::none,
       "Network: 'We are willing to move this show to prime time.'\n\rContinue?", forms::Answer::no, "E"},
      {"no move for a happy prime-time show", "P", 300, 300, 40, 0, "Rejection", forms::Icon::critical,
       "Network: 'We do not wish to move the time slot of this show.'", forms::Answer::ok, "P"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    promotions_[1].risk = c.risk;
    networks_[0].generic = c.generic;
    std::vector<TvShowRecord> shows = schedule(c.slot, c.best, c.last);
    // The rival's show takes the case's network and day, so only the taken rule varies between the
    // middle cases.
    shows[0].net_id = c.their_net;
    shows[0].day = fixed_text(c.their_day, 9);
    frmTVContract& screen = negotiate(shows);
    ScriptedDialogs boxes;
    boxes.answer_next(c.answer);
    screen.cmdtime.click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, c.title);
    EXPECT_EQ(boxes.shown()[0].icon, c.icon);
    EXPECT_EQ(boxes.shown()[0].text, c.text);
    TvShowRecord expected = shows[1];
    expected.slot = c.slot_after;
    // Only the slot changes, and only on Yes.
    EXPECT_EQ(read_file<TvShowRecord>("tv.dat"), (std::vector<TvShowRecord>{shows[0], expected}));
    EXPECT_EQ(forms::is_loaded<frmTVContract>(), c.answer != forms::Answer::yes);
    forms::unload_all();
    close_all_files();
  }
}

// ---- Promo tapes ------------------------------------------------------------------------------

class PromoTapeTest : public TelevisionTest {
 protected:
  frmPromoTape& open_tapes() {
    // An empty schedule is enough, since the tape dialog lists only networks.
    office_ = &open_office({});
    office_->cmdpromo.click();
    EXPECT_TRUE(forms::is_loaded<frmPromoTape>());
    return forms::instance<frmPromoTape>();
  }
  static std::vector<std::string> entries(const forms::ComboBox& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.list_count(); ++i) names.push_back(list.list(i));
    return names;
  }
  // Reads the stored game info, where the network picked for the tape is kept.
  int16_t tape() const { return read_file<GameInfoRecord>("gameinfo.dat").at(0).promo_tape_network; }

  frmTelevision* office_ = nullptr;
};

TEST_F(PromoTapeTest, WithNoNetworkNothingCanBeSent) {
  networks_.clear();
  frmPromoTape& dialog = open_tapes();
  EXPECT_EQ(dialog.caption(), "Tarnvale : Promo Tapes");
  // With no network the list holds one placeholder entry and neither the list nor Send can be
  // used.
  EXPECT_EQ(entries(dialog.cmbnet), std::vector<std::string>{"None available"});
  EXPECT_EQ(dialog.cmbnet.text(), "None available");
  EXPECT_FALSE(dialog.cmbnet.enabled());
  EXPECT_FALSE(dialog.cmdsend.enabled());
  EXPECT_FALSE(office_->enabled());
  dialog.cmdback.click();
  EXPECT_TRUE(office_->enabled());
  EXPECT_EQ(tape(), 0);
  // The one file still open is the game info the office itself opened.
  EXPECT_EQ(open_file_count(), 1) << "Back closes the game info the office opened";
}

TEST_F(PromoTapeTest, SendStoresThePickedNetworkThroughTheOfficesOpenFile) {
  // Two networks of one name: the one picked gets the tape.
  NetworkRecord twin = networks_[0];
  // The twin shares the first network's name but has id 8; a third network has id 5.
  twin.id = 8;
  networks_ = {networks_[0], twin};
  networks_[0].name = fixed_text("Kestrel Network", 20);
  NetworkRecord other = twin;
  other.id = 5;
  other.name = fixed_text("Lark Vision", 20);
  networks_.push_back(other);
  frmPromoTape& dialog = open_tapes();
  EXPECT_FALSE(dialog.cmbnet.editable());
  EXPECT_EQ(entries(dialog.cmbnet), (std::vector<std::string>{"Kestrel Network", "Kestrel Network", "Lark Vision"}));
  EXPECT_EQ(dialog.cmbnet.list_index(), 0);
  const int16_t office_file = gameinfo_file;
  EXPECT_FALSE(raw_path(office_file).empty()) << "the office left the game info open";
  // Picking the second "Kestrel Network" entry stores id 8, so the pick is made by position, not
  // by name.
  dialog.cmbnet.set_list_index(1);
  dialogs_.answer_next(forms::Answer::ok);
  dialog.cmdsend.click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].title, "Sent!");
  EXPECT_EQ(dialogs_.shown()[0].text, "Tape sent!");
  EXPECT_EQ(dialogs_.shown()[0].icon, forms::Icon::exclamation);
  EXPECT_EQ(tape(), 8);
  EXPECT_FALSE(forms::is_loaded<frmPromoTape>());
  EXPECT_TRUE(office_->enabled());
  // The send writes through the office's open game-info file and leaves only that one open.
  EXPECT_EQ(open_file_count(), 1);

  // A tape out: the office refuses the next one.
  dialogs_.answer_next(forms::Answer::ok);
  office_->cmdpromo.click();
  // With a tape already out, the office shows a refusal instead of the dialog.
  EXPECT_EQ(dialogs_.shown().back().text, "You can only send out one tape per month.");
}

// ---- The offer ---------------------------------------------------------------------------------

class TvOfferTest : public TelevisionTest {
 protected:
  void SetUp() override {
    TelevisionTest::SetUp();
    promotions_[1].size = 3;  // Cult, image 50: 3.20 expected, times 1 for an industry at 50
    promotions_[1].image = 50;
    gameinfo_rec.industry_state = 50;
    // The offer and the tape both name the network, as they would after a tape led to an offer.
    offer_from(kestrel);
  }
  void offer_from(int16_t net) {
    gameinfo_rec.tv_offer_network = net;
    gameinfo_rec.promo_tape_network = net;
    ASSERT_TRUE(store_game_info());
  }
  frmTelevision& office(const std::vector<TvShowRecord>& shows) {
    // promotions_ is written before the office opens, so SetUp's size and image reach the
    // prediction.
    write_file("promos.dat", promotions_);
    office_ = &open_office(shows);
    return *office_;
  }
  frmTvOffer& view_offer(const std::vector<TvShowRecord>& shows) {
    // With an offer waiting, the office's promo button opens the offer screen instead of the tape
    // dialog.
    office(shows).cmdpromo.click();
    EXPECT_TRUE(forms::is_loaded<frmTvOffer>());
    return forms::instance<frmTvOffer>();
  }
  GameInfoRecord info() const { return read_file<GameInfoRecord>("gameinfo.dat").at(0); }
  static std::vector<std::string> entries(const forms::ComboBox& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.list_count(); ++i) names.push_back(list.list(i));
    return names;
  }

  frmTelevision* office_ = nullptr;
};

TEST_F(TvOfferTest, TheOfferShowsItsTermsAndTheDaysStillFree) {
  // Audiences E 400, P 700, L 300, G 50. The predicted 320 beats only L's 300, and size 3 gives a
  // 12-week deal.
  networks_[0].audience = {400, 700, 300, 50};
  frmTvOffer& screen = view_offer({office_show("Monday Mayhem", player, "Monday"),
                                   office_show("Tuesday Turmoil", player, "Tuesday")});
  EXPECT_EQ(screen.caption(), "Tarnvale : TV Offer");
  EXPECT_EQ(screen.txtfrom.caption(), "Kestrel Network");
  EXPECT_EQ(screen.txtcontract.caption(), " 12 Weeks");
  EXPECT_EQ(screen.txttime.caption(), "Late Evening") << "320 beats the late slot's 300 only";
  // The player's Monday and Tuesday shows remove those days from the list.
  EXPECT_EQ(entries(screen.cmbdays),
            (std::vector<std::string>{"Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}));
  EXPECT_EQ(screen.cmbdays.text(), "Wednesday");
  EXPECT_FALSE(screen.cmbdays.editable());
  EXPECT_EQ(screen.txtname.text(), "Type Name Here");
  EXPECT_FALSE(office_->enabled());

  screen.cmdback.click();
  EXPECT_TRUE(office_->enabled());
  // Back keeps the offer stored, and the button still reads "View TV Offer!".
  EXPECT_EQ(info().tv_offer_network, kestrel) << "Back leaves the offer waiting";
  EXPECT_EQ(office_->cmdpromo.caption(), "View TV Offer!");
}

TEST_F(TvOfferTest, AnOfferWithNoFreeDayOrNoNetworkIsWithdrawnAndCleared) {
  const char* days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  std::vector<TvShowRecord> full;
  // The rivals fill the offered slot (G: 320 beats none of 400) on the network every night.
  for (const char* day : days) {
    TvShowRecord t = office_show(std::string("Rival ") + day, rival, day);
    t.slot = "G";
    full.push_back(t);
  }
  struct Case {
    const char* what;
    std::vector<TvShowRecord> shows;
    int16_t network;
  };
  // A network that is not on file withdraws the offer just as a full schedule does.
  const std::vector<Case> cases = {{"every day taken", full, kestrel}, {"a network not on file", {}, 99}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    offer_from(c.network);
    ScriptedDialogs boxes;
    boxes.answer_next(forms::Answer::ok);
    office(c.shows).cmdpromo.click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "No offer");
    EXPECT_EQ(boxes.shown()[0].text, "Sorry, scheduling conflicts mean that the network have removed the offer.");
    EXPECT_EQ(boxes.shown()[0].icon, forms::Icon::none);
    EXPECT_FALSE(forms::is_loaded<frmTvOffer>());
    // A withdrawal clears both the offer and the tape network, so a new tape can be sent.
    EXPECT_EQ(info().tv_offer_network, 0);
    EXPECT_EQ(info().promo_tape_network, 0);
    EXPECT_EQ(office_->cmdpromo.caption(), "Send Out Promo Tapes");
    EXPECT_TRUE(office_->enabled());
    forms::unload_all();
    close_all_files();
  }
}

TEST_F(TvOfferTest, AcceptAddsTheWholeShowWhichNextDayRunsOnItsWeekday) {
  const TvShowRecord theirs = office_show("Rival Hour", rival, "Monday");
  frmTvOffer& screen = view_offer({theirs, office_show("Monday Mayhem", player, "Monday")});
  // The picked day and the typed name are what the new record takes; the spaces around the name
  // are trimmed when it is stored.
  screen.cmbdays.set_text("Friday");
  screen.txtname.set_text("  Friday Night Fury  ");
  screen.cmdaccept.click();
  EXPECT_FALSE(forms::is_loaded<frmTvOffer>());
  EXPECT_TRUE(dialogs_.shown().empty());

  TvShowRecord added;
  // The added record has only these fields set, with the rest left at their defaults, and it is
  // appended after the existing shows.
  added.version = "4";
  added.name = fixed_text("Friday Night Fury", 20);
  added.fed_id = player;
  added.day = fixed_text("Friday", 9);
  added.slot = "G";
  added.net_id = kestrel;
  added.weeks_left = 12;
  const std::vector<TvShowRecord> stored = read_file<TvShowRecord>("tv.dat");
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[2], added);
  // tv_count counts every show in tv.dat, while number_of_shows counts only the player's two.
  EXPECT_EQ(tv_count, 3);
  EXPECT_EQ(office_->number_of_shows, 2);
  EXPECT_EQ(office_->cmdshow[4].caption(), "Friday Night Fury");
  EXPECT_EQ(info().tv_offer_network, 0);
  EXPECT_EQ(info().promo_tape_network, 0);
  EXPECT_EQ(office_->cmdpromo.caption(), "Send Out Promo Tapes");
  EXPECT_TRUE(office_->enabled());

  office_->cmdback.click();
  game_date = make_date(2003, 6, 27);  // a Friday
  int16_t fed = player;
  // fed_tv_show_today takes its promotion argument by reference, so a local copy is passed.
  EXPECT_TRUE(fed_tv_show_today(fed));
}

TEST_F(TvOfferTest, ANameIsJudgedAsStoredAndMustBeNewToEveryShow) {
  const std::string rival_name = "Twenty Characters!!X";  // 20: a longer name cut to it is the same
  struct Case {
    std::string typed;
    const char* refusal;  // "" = accepted
  };
  // Whitespace alone is blank, "To Be Deleted" is refused outright, and a typed name clashes when
  // it equals a stored name once cut to 20 characters. "RIVAL HOUR" is accepted, so the comparison
  // is case-sensitive. The placeholder is accepted once, then refused because shows now holds it.
  const std::vector<Case> cases = {
      {"   ", "Blank names are not allowed!"},
      {"To Be Deleted", "This show name is not allowed!"},
      {"Rival Hour", "The show name needs to be unique!"},
      {rival_name + "and more", "The show name needs to be unique!"},
      {"RIVAL HOUR", ""},
      {"Type Name Here", ""},
      {"Type Name Here", "The show name needs to be unique!"},
  };
  std::vector<TvShowRecord> shows = {office_show("Rival Hour", rival, "Monday"),
                                     office_show(rival_name, rival, "Tuesday")};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Acceptance clears the offer, so each case sets it again before opening the screen.
    offer_from(kestrel);
    frmTvOffer& screen = view_offer(shows);
    ScriptedDialogs boxes;
    if (*c.refusal) boxes.answer_next(forms::Answer::ok);
    screen.txtname.set_text(c.typed);
    screen.cmdaccept.click();
    const std::vector<TvShowRecord> stored = read_file<TvShowRecord>("tv.dat");
    if (*c.refusal) {
      ASSERT_EQ(boxes.shown().size(), 1u);
      EXPECT_EQ(boxes.shown()[0].title, "Error!");
      EXPECT_EQ(boxes.shown()[0].text, c.refusal);
      EXPECT_TRUE(forms::is_loaded<frmTvOffer>()) << "the screen stays open";
      EXPECT_EQ(stored, shows) << "nothing is written";
      EXPECT_EQ(info().tv_offer_network, kestrel);
    } else {
      EXPECT_TRUE(boxes.shown().empty());
      ASSERT_EQ(stored.size(), shows.size() + 1);
      // The stored name is compared after trimming its padding.
      EXPECT_EQ(trim(stored.back().name), c.typed);
      // Carrying the accepted schedule forward is what makes the repeated placeholder clash in the
      // last case.
      shows = stored;
    }
    forms::unload_all();
    close_all_files();
  }
}

TEST_F(TvOfferTest, RejectClearsTheOfferAndTheTape) {
  frmTvOffer& screen = view_offer({});
  screen.cmdreject.click();
  EXPECT_FALSE(forms::is_loaded<frmTvOffer>());
  EXPECT_EQ(info().tv_offer_network, 0);
  EXPECT_EQ(info().promo_tape_network, 0);
  // An empty schedule stays empty: Reject adds no show.
  EXPECT_TRUE(read_file<TvShowRecord>("tv.dat").empty());
  EXPECT_EQ(office_->cmdpromo.caption(), "Send Out Promo Tapes");
  EXPECT_TRUE(office_->enabled());
}

}  // namespace
}  // namespace test_tv_deals
