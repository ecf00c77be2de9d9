// Signing a worker from the market: whether he talks, what he asks and
// expects, the judgement of an offer, and what an accepted offer makes of
// his record, the promotions he leaves, his friends and enemies on the
// player's roster and the market's list.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "market/frmOtherContract.h"
#include "market/frmOtherWres.h"
#include "market/worker_signing.h"
#include "tests/support/market_fixture.h"
#include "tests/support/random_draws.h"
#include "tests/support/shipped_folder.h"

namespace test_market_signing {
using namespace core;
using namespace market_fixture;
using worker_signing::SigningOffer;
using worker_signing::SigningPromotions;

namespace {

// Builds a stable for promotion `fed` whose members are copied in order into the record's member
// array, leaving any later slots at their defaults. The first listed member becomes leader, so the
// list must not be empty, and it must not hold more ids than the member array.
StableRecord stable(const std::string& name, int16_t fed, std::initializer_list<int16_t> members) {
  StableRecord s;
  s.version = "4";
  s.name = fixed_text(name, 25);
  s.fed_id = fed;
  std::copy(members.begin(), members.end(), s.members.begin());
  s.leader = *members.begin();
  return s;
}

// ---- Opening: willingness, asking wage, expected position ---------------------------------

TEST(SigningRules, HeTalksUnlessHeThinksLittleOfThePlayerOrThePromotionIsTooSmall) {
  // One row per check: the player's promotion size (1 Global to 6 Backyard, as in the position
  // table below), the worker's popularity, his opinion of the player, his gender, and the refusal
  // expected, where no refusal means he talks.
  struct Case {
    int16_t size;
    int16_t over;
    int16_t opinion;
    int16_t gender;
    std::optional<std::string> refusal;
  };
  const std::string no_talk_him = "He does not want to negotiate with you at all.";
  const std::string too_small_him = "He does not feel your promotion is big enough for him.";
  // Worked bounds: an opinion of 39 refuses and 40 talks. Size 4 takes popularity up to 70 and
  // refuses at 71, size 5 stops at 50 and size 6 at 30, while sizes 1 to 3 take even 100. Gender 0
  // turns the text to She and her, and -1 to He and him.
  const Case cases[] = {
      {1, 50, 39, -1, no_talk_him},
      {1, 50, 39, 0, "She does not want to negotiate with you at all."},
      {1, 50, 40, -1, std::nullopt},
      {6, 90, 39, -1, no_talk_him},  // the opinion is heard first
      {4, 70, 40, -1, std::nullopt},
      {4, 71, 40, -1, too_small_him},
      {4, 71, 40, 0, "She does not feel your promotion is big enough for her."},
      {5, 50, 40, -1, std::nullopt},
      {5, 51, 40, -1, too_small_him},
      {6, 30, 40, -1, std::nullopt},
      {6, 31, 40, -1, too_small_him},
      {1, 100, 40, -1, std::nullopt},
      {2, 100, 40, -1, std::nullopt},
      {3, 100, 40, -1, std::nullopt},
  };
  // Each row starts from a fresh free agent, so no field set by an earlier row carries over.
  for (const Case& c : cases) {
    WrestlerRecord w = free_agent(1, "Any Body");
    w.over = c.over;
    w.player_opinion = c.opinion;
    w.gender = c.gender;
    EXPECT_EQ(worker_signing::unwilling_text(w, c.size), c.refusal)
        << "size " << c.size << " over " << c.over << " opinion " << c.opinion;
  }
}

TEST(SigningRules, TheAskingWageFollowsTheSizeOfThePlayersPromotion) {
  struct Case {
    int16_t size;
    int16_t age;
    int16_t wage;
    int asked;
  };
  // Rows read {size, age, wage, asked}. Under 40 the ask rises 10% at size 1 (100 to 110) and 5%
  // at size 2 (100 to 105), and at 40 it stays. Size 5 cuts 5% (20 to 19) and size 6 cuts 10% (10
  // to 9), but 6 or 7 at size 5 and 2 or 3 at size 6 are asked unchanged. The last two rows end at
  // 300 from 350 and from 290, which 10% lifts to 319.
  const Case cases[] = {
      {1, 39, 100, 110}, {1, 40, 100, 100}, {2, 39, 100, 105}, {2, 40, 100, 100}, {3, 20, 100, 100},
      {4, 20, 100, 100}, {5, 30, 20, 19},   {5, 30, 6, 6},     {5, 30, 7, 7},     {6, 30, 10, 9},
      {6, 30, 2, 2},     {6, 30, 3, 3},     {3, 30, 350, 300}, {1, 30, 290, 300},
  };
  for (const Case& c : cases) {
    WrestlerRecord w = free_agent(1, "Any Body");
    w.age = c.age;
    w.wage = c.wage;
    EXPECT_EQ(worker_signing::asking_wage(w, c.size), c.asked) << "size " << c.size << " age " << c.age << " wage "
                                                               << c.wage;
  }
}

// Every size's popularity bands are walked, and each must map to its column number as the expected
// card position.
TEST(SigningRules, TheExpectedPositionIsTheColumnOfHisPopularityForThePromotionsSize) {
  // Each size's popularity ranges of positions 1 to 6, as {low, high}; a
  // size without a position has none.
  struct Range {
    int16_t low;
    int16_t high;
  };
  // A worked row: at National (size 2) a popularity from 71 to 85 is the second range, so he
  // expects position 2. Small has five positions and Backyard three.
  const std::vector<std::vector<Range>> table = {
      {{91, 100}, {81, 90}, {71, 80}, {51, 70}, {31, 50}, {0, 30}},  // Global
      {{86, 100}, {71, 85}, {61, 70}, {46, 60}, {21, 45}, {0, 20}},  // National
      {{66, 100}, {56, 65}, {41, 55}, {31, 40}, {11, 30}, {0, 10}},  // Cult
      {{56, 100}, {41, 55}, {31, 40}, {26, 30}, {11, 25}, {0, 10}},  // Regional
      {{36, 100}, {21, 35}, {11, 20}, {6, 10}, {0, 5}},              // Small
      {{26, 100}, {11, 25}, {0, 10}},                                // Backyard
  };
  // Sizes run 1 to 6 and pick table row size - 1.
  for (int16_t size = 1; size <= 6; ++size) {
    const std::vector<Range>& ranges = table[size - 1];
    for (std::size_t column = 0; column < ranges.size(); ++column) {
      // Both ends of every band are tried, so an off-by-one at any bound fails the test.
      for (int16_t over : {ranges[column].low, ranges[column].high}) {
        WrestlerRecord w = free_agent(1, "Any Body");
        w.over = over;
        // A plain card place in slot 1 leaves popularity to decide the position.
        w.position = {3, 0, 0};
        EXPECT_EQ(worker_signing::expected_position(w, size), static_cast<int16_t>(column + 1))
            << "size " << size << " over " << over;
        // A manager or non-wrestler expects his own place whatever his popularity.
        for (int16_t own : {card_position::non_wrestler, card_position::manager}) {
          // The own place is put in slot 1, and the result must be that place unchanged at either
          // end of the band.
          w.position = {own, 0, 0};
          EXPECT_EQ(worker_signing::expected_position(w, size), own) << "size " << size << " over " << over;
        }
      }
    }
  }
}

// ---- The judgement -------------------------------------------------------------------------

TEST(SigningRules, EachCheckRefusesOnItsSideOfTheBoundAndPassesOnTheOther) {
  // The asking wage is held at 100 so every wage bound below reads as a percentage of it.
  constexpr int asking = 100;
  const std::string written_free = "You're going to have to offer me more than that to get me to sign a written contract!";
  const std::string written_employed =
      "Sorry, you're going to have to offer me more than that - i could earn more by continuing my independent work!";
  const std::string bigger_exclusive =
      "Sorry, i'm already working for bigger promotions than you, signing exclusively to you would be a poor career "
      "move.";
  const std::string bigger_too = "I work for bigger promotions than you, i'd need more money to justify working for you too.";
  const std::string three_bigger = "I'm already working for bigger promotions than you, i'd need more money to join you as well.";
  const std::string japan_global =
      "Sorry, my Japanese commitments are my priority, i don't think i can juggle both Japanese dates and a "
      "global-sized promotion's workload.";
  const std::string japan_written = "Sorry, i'm not willing to give up my Japanese commitments by signing a written contract.";
  const std::string poor_move = "Sorry, i think signing a written contract with you would not be the best career move.";
  const std::string not_enough = "You are not offering me enough money!";
  const std::string creative = "I want a creative control clause!";
  const std::string full_time = "Sorry, I do not want to become a full time wrestler.";
  const std::string higher = "I want to be positioned higher up the card!";
  const std::string long_time = "I want extra money to sign for this amount of time!";

  // Employers are promotion ids in his three slots, with 0 for an empty one. Standings run
  // parallel to them, and empty braces leave every standing 0. A creative_held of -1 means he
  // already holds the clause, and expected is his expected card position.
  struct Case {
    const char* what;
    std::array<int16_t, 3> employers;
    std::array<int, 3> standings;
    int player_standing;
    int16_t player_size;
    const char* japan;
    int16_t creative_held;
    SigningOffer offer;
    int16_t expected;
    std::optional<std::string> refusal;
  };
  // SigningOffer's fields are, in order: written or not, length, wage, card position and the
  // creative clause.
  const SigningOffer open_100{false, "1 Year", 100, 3, false};
  // Defaults give a one-year open offer at position 3 without the clause, so each row changes only
  // what it tests.
  const auto open = [](int wage, const char* length = "1 Year", int16_t position = 3, bool creative = false) {
    return SigningOffer{false, length, wage, position, creative};
  };
  const auto written = [](int wage, const char* length = "1 Year") { return SigningOffer{true, length, wage, 3, false}; };
  const std::array<int16_t, 3> free = {0, 0, 0};
  const std::array<int16_t, 3> one = {7, 0, 0};
  const std::array<int16_t, 3> three = {7, 8, 9};
  // Worked bounds against an ask of 100: a written deal needs 120 from a free agent and 130 from
  // an employed man. An open deal needs 125 if an employer stands higher, or if all three stand at
  // or above the player's 350, and one smaller employer drops that check. A Japan tour code
  // refuses Global size or any written deal. A written deal needs a player standing of 299.
  // Without the clause he wants 120, and 3 or 5 years want 115.
  const Case cases[] = {
      {"free agent, written 119", free, {}, 350, 2, "", 0, written(119), 3, written_free},
      {"free agent, written 120", free, {}, 350, 2, "", 0, written(120), 3, std::nullopt},
      {"employed, written 129", one, {200}, 350, 2, "", 0, written(129), 3, written_employed},
      {"employed, written 130", one, {200}, 350, 2, "", 0, written(130), 3, std::nullopt},
      {"written, a bigger employer", one, {360}, 350, 2, "", 0, written(300), 3, bigger_exclusive},
      {"open, a bigger employer, 124", one, {360}, 350, 2, "", 0, open(124), 3, bigger_too},
      {"open, a bigger employer, 125", one, {360}, 350, 2, "", 0, open(125), 3, std::nullopt},
      {"open, an equal employer", one, {350}, 350, 2, "", 0, open_100, 3, std::nullopt},
      {"three equal or bigger, 124", three, {350, 350, 350}, 350, 2, "", 0, open(124), 3, three_bigger},
      {"three equal or bigger, 125", three, {350, 350, 350}, 350, 2, "", 0, open(125), 3, std::nullopt},
      {"three, one smaller", three, {350, 349, 350}, 350, 2, "", 0, open_100, 3, std::nullopt},
      {"touring, Global", free, {}, 550, 1, "BA", 0, open(300), 3, japan_global},
      {"touring, National", free, {}, 450, 2, "BA", 0, open_100, 3, std::nullopt},
      {"touring, written", free, {}, 450, 2, "BA", 0, written(300), 3, japan_written},
      {"standing 298, written", free, {}, 298, 4, "", 0, written(300), 3, poor_move},
      {"standing 299, written", free, {}, 299, 4, "", 0, written(300), 3, std::nullopt},
      {"open 99", free, {}, 350, 2, "", 0, open(99), 3, not_enough},
      {"creative held, 119 without it", free, {}, 350, 2, "", -1, open(119), 3, creative},
      {"creative held, 120 without it", free, {}, 350, 2, "", -1, open(120), 3, std::nullopt},
      {"creative held, offered", free, {}, 350, 2, "", -1, open(100, "1 Year", 3, true), 3, std::nullopt},
      {"non-wrestler offered the midcard", free, {}, 350, 2, "", 0, open(100, "1 Year", 3), 25, full_time},
      {"non-wrestler offered his place", free, {}, 350, 2, "", 0, open(100, "1 Year", 25), 25, std::nullopt},
      {"midcarder offered the lower midcard", free, {}, 350, 2, "", 0, open(100, "1 Year", 4), 3, higher},
      {"midcarder offered the upper midcard", free, {}, 350, 2, "", 0, open(100, "1 Year", 2), 3, std::nullopt},
      {"a main eventer offered a development deal", free, {}, 350, 2, "", 0,
       open(100, "1 Year", 7), 1, std::nullopt},
      {"manager's place for a main eventer", free, {}, 350, 2, "", 0, open(100, "1 Year", 50), 1, std::nullopt},
      {"3 years, 114", free, {}, 350, 2, "", 0, open(114, "3 Years"), 3, long_time},
      {"3 years, 115", free, {}, 350, 2, "", 0, open(115, "3 Years"), 3, std::nullopt},
      {"5 years, 114", free, {}, 350, 2, "", 0, open(114, "5 Years"), 3, long_time},
      {"2 years, 100", free, {}, 350, 2, "", 0, open(100, "2 Years"), 3, std::nullopt},
  };
  // Only the fields a check reads are set, and everything else stays as the free agent has it.
  for (const Case& c : cases) {
    WrestlerRecord w = free_agent(1, "Any Body");
    w.employer = c.employers;
    // The tour code is padded to two characters, so an empty code means no tour.
    w.japan = fixed_text(c.japan, 2);
    w.creative_control = c.creative_held;
    SigningPromotions feds;
    feds.player_size = c.player_size;
    feds.player_standing = c.player_standing;
    feds.slot_standing = c.standings;
    EXPECT_EQ(worker_signing::offer_refusal(w, c.offer, asking, c.expected, feds), c.refusal) << c.what;
  }
}

// ---- The dialog ----------------------------------------------------------------------------

class SigningTest : public MarketTest {
 protected:
  // The player's promotion: National with image 50 (standing 450) unless set.
  void SetUp() override {
    // The base fixture runs first so the promotions exist before they are sized.
    MarketTest::SetUp();
    size_promotions(2, 50);
  }
  // Slots 0, 1 and 2 of promotions_ are ABC, the player and DEF. Standing comes out as a size base
  // plus image: size 2 with image 10 stands at 410, with 50 at 450, and size 1 with 90 at 590.
  void size_promotions(int16_t player_size, int16_t player_image) {
    promotions_[0].size = 3;  // ABC, standing 350 + image
    promotions_[0].image = 10;
    promotions_[1].size = player_size;
    promotions_[1].image = player_image;
    // A development name of "None" means the player has no development territory, which the
    // development deal test depends on.
    promotions_[1].dev_name = fixed_text("None", 35);
    promotions_[2].size = 4;  // DEF, standing 250 + image
    promotions_[2].image = 10;
  }
  // The market on these workers with `name` selected, and his signing dialog.
  frmOtherContract& negotiate(const std::vector<WrestlerRecord>& workers, const std::string& name) {
    frmOtherWres& market = open_market(workers);
    market_ = &market;
    select(market, name);
    market.cmdcontract.click();
    EXPECT_TRUE(forms::is_loaded<frmOtherContract>());
    return forms::instance<frmOtherContract>();
  }
  // The offer is made; the box it brings is answered.
  void offer(frmOtherContract& dialog) {
    // The answer is queued before the click because the click shows a modal box that takes the
    // next scripted answer.
    dialogs_.answer_next(forms::Answer::ok);
    dialog.cmdoffer.click();
  }
  // Reads wrestler.dat again on every call, so it sees what the dialog last wrote. A missing id
  // adds a non-fatal failure and returns a default record.
  WrestlerRecord stored(int16_t id) const {
    for (const WrestlerRecord& w : read_file<WrestlerRecord>("wrestler.dat")) {
      if (w.id == id) return w;
    }
    ADD_FAILURE() << "no worker " << id;
    return {};
  }
  // Null until negotiate runs.
  frmOtherWres* market_ = nullptr;
};

// He is ABC's, a heel with a held clause and a tour commitment, and he is opened against a
// National player.
TEST_F(SigningTest, ItOpensOnTheWorkersTermsWithAnOpenOfferOfWhatHeAsks) {
  WrestlerRecord star = hired(10, "Open Star", abc);
  star.over = 80;
  star.wage = 290;
  star.disposition = {"H", "F", "F"};
  star.creative_control = -1;
  star.japan = "BA";
  frmOtherContract& dialog = negotiate({star}, "Open Star");
  EXPECT_EQ(dialog.caption(), "Tarnvale : Contract Negotiations");
  EXPECT_FALSE(market_->enabled());
  EXPECT_EQ(dialog.lblwho.caption(), "Open Star");
  EXPECT_EQ(dialog.cmbnewdispo.text(), "Heel");
  // Popularity 80 at National falls in the 71 to 85 band, hence position 2, shown as Upper
  // Midcard.
  EXPECT_EQ(dialog.expected_position, 2);
  EXPECT_EQ(dialog.cmbnewposition.text(), "Upper Midcard");
  EXPECT_EQ(dialog.cmbnewtype.text(), "Open");
  // An open deal hides the length box and pays per appearance.
  EXPECT_FALSE(dialog.cmbnewlength.visible());
  EXPECT_EQ(dialog.cmbnewlength.text(), "1 Year");
  EXPECT_EQ(dialog.lblnewwage.caption(), "Per Appearance");
  // He asks 300 against his current 290, and the wage slider and its text start at that ask.
  EXPECT_EQ(dialog.asking_wage, 300);
  EXPECT_EQ(dialog.hsnewwage.value(), 300);
  EXPECT_EQ(dialog.txtnewwage.caption(), "$300,000");
  EXPECT_EQ(dialog.txttype.caption(), "Open contract, for $290,000 per appearance");
  EXPECT_EQ(dialog.txtextras.caption(), "Creative control, tour commitment to Bamboo Arena");
  // Because he already holds the clause, the box starts ticked and cannot be cleared on an open
  // offer.
  EXPECT_EQ(dialog.chkcreative.value(), 1);
  EXPECT_FALSE(dialog.chkcreative.enabled());
  EXPECT_TRUE(dialog.cmdoffer.enabled());
  // No box is shown because he is willing to talk.
  EXPECT_TRUE(dialogs_.shown().empty());

  // Going back must unload the dialog, give input back to the market, close every file and leave
  // his record as it was.
  dialog.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmOtherContract>());
  EXPECT_TRUE(market_->enabled());
  EXPECT_EQ(open_file_count(), 0);
  EXPECT_EQ(stored(10), star);
}

TEST_F(SigningTest, AfterARefusalOnlyBackCanBeUsed) {
  // An opinion of 39 with gender 0 triggers the She form of the no-talk refusal.
  WrestlerRecord sulk = free_agent(10, "Sulky Sue");
  sulk.gender = 0;
  sulk.player_opinion = 39;
  // The refusal box appears while the dialog opens, so its answer must be queued before negotiate.
  dialogs_.answer_next(forms::Answer::ok);
  frmOtherContract& dialog = negotiate({sulk}, "Sulky Sue");
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].title, "Refusal!");
  EXPECT_EQ(dialogs_.shown()[0].text, "She does not want to negotiate with you at all.");
  // Every input control must end up disabled. All must stay visible except the length box, which
  // an open deal hides anyway.
  for (const forms::Control* control : std::initializer_list<const forms::Control*>{
           &dialog.cmdoffer, &dialog.hsnewwage, &dialog.cmbnewtype, &dialog.cmbnewlength, &dialog.cmbnewdispo,
           &dialog.cmbnewposition, &dialog.chkcreative}) {
    EXPECT_FALSE(control->enabled()) << control->name();
    EXPECT_TRUE(control->visible() || control == &dialog.cmbnewlength) << control->name();
  }
  EXPECT_TRUE(dialog.cmdback.enabled());
  EXPECT_FALSE(market_->enabled());
  dialog.cmdback.click();
  EXPECT_TRUE(market_->enabled());
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(SigningTest, ARefusedOfferChangesNothingAndTheDialogStaysOpen) {
  frmOtherContract& dialog = negotiate({free_agent(10, "Free Man")}, "Free Man");
  // One below the ask hits the not-enough-money check of an open offer.
  dialog.hsnewwage.set_value(dialog.asking_wage - 1);
  offer(dialog);
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].title, "Rejection!");
  EXPECT_EQ(dialogs_.shown()[0].text, "You are not offering me enough money!");
  EXPECT_TRUE(forms::is_loaded<frmOtherContract>());
  // The stored record and the empty news file show that a rejection writes nothing.
  EXPECT_EQ(stored(10), free_agent(10, "Free Man"));
  EXPECT_TRUE(read_file<MailRecord>("news.dat").empty());
  dialog.cmdback.click();
}

TEST_F(SigningTest, ADevelopmentDealNeedsATerritory) {
  // Runs once without a territory and once with one. unload_all clears the previous run's forms so
  // each negotiate starts fresh.
  for (const bool territory : {false, true}) {
    forms::unload_all();
    promotions_[1].dev_name = fixed_text(territory ? "Southern Farm" : "None", 35);
    frmOtherContract& dialog = negotiate({free_agent(10, "Young Hope")}, "Young Hope");
    dialog.cmbnewposition.set_text("Development Deal");
    // Without a territory, check_pos itself shows an error box, so that box needs an answer
    // queued.
    if (!territory) dialogs_.answer_next(forms::Answer::ok);
    EXPECT_EQ(dialog.check_pos(), territory);
    // The box the offer click brings is counted from here, past any box check_pos showed.
    const std::size_t before = dialogs_.shown().size();
    dialogs_.answer_next(forms::Answer::ok);
    dialog.cmdoffer.click();
    const ScriptedDialogs::Box& box = dialogs_.shown().at(before);
    if (territory) {
      EXPECT_EQ(box.title, "Accepted!");
      // A development deal is stored as position 7.
      EXPECT_EQ(stored(10).position[0], 7);
    } else {
      EXPECT_EQ(box.title, "Error!");
      EXPECT_EQ(box.text, "You do not have a development territory set up!");
      EXPECT_EQ(box.icon, forms::Icon::exclamation);
      // The refused development deal leaves slot 1 without an employer, so nothing was signed.
      EXPECT_EQ(stored(10).employer[0], 0);
      dialog.cmdback.click();
    }
  }
  EXPECT_EQ(open_file_count(), 0);
}

// ---- Acceptance ----------------------------------------------------------------------------

TEST_F(SigningTest, AWrittenSigningMakesHimThePlayersAloneAndHisOldPromotionsLetHimGo) {
  // He works for ABC and DEF, with a gimmick, split, manager and disposition in each slot plus
  // pending debut, turn and gimmick flags, so the test can see what a written deal clears.
  WrestlerRecord two_jobs = hired(10, "Two Jobs", abc);
  two_jobs.employer = {abc, def, 0};
  two_jobs.position = {2, 4, 0};
  two_jobs.gimmick = {12, 30, 0};
  two_jobs.split = {fixed_text("Red", 10), fixed_text("Blue", 10), fixed_text("None", 10)};
  two_jobs.manager = {5, 6, 0};
  two_jobs.disposition = {"H", "T", "F"};
  two_jobs.debuted = -1;
  two_jobs.turn_prepared = -1;
  two_jobs.proposed_gimmick = 40;
  two_jobs.japan = "  ";
  // At 590 the player outranks both employers, so the bigger-employer refusal cannot fire.
  size_promotions(1, 90);  // standing 590: bigger than both
  // He sits in a stable at each old promotion, and the crew mate sits in both with him.
  StableRecord abc_stable = stable("Abc Crew", abc, {10, 11});
  StableRecord def_stable = stable("Def Crew", def, {11, 10});
  write_file("stables.dat", std::vector<StableRecord>{abc_stable, def_stable});
  frmOtherContract& dialog = negotiate({two_jobs, hired(11, "Crew Mate", abc)}, "Two Jobs");
  dialog.cmbnewtype.set_text("Written");
  dialog.cmbnewlength.set_text("2 Years");
  dialog.cmbnewposition.set_text("Main Event");
  dialog.cmbnewdispo.set_text("Face");
  dialog.chkcreative.set_value(1);
  dialog.hsnewwage.set_value(200);
  // The seed is picked so the two draws the signing makes come out as listed. drawn_since later
  // checks that exactly those two were taken.
  const uint32_t seed = seed_giving({{5, 3}, {300, 100}});
  seed_random(seed);
  offer(dialog);
  EXPECT_EQ(dialogs_.shown().back().title, "Accepted!");
  EXPECT_EQ(dialogs_.shown().back().text, "Two Jobs signs the contract!");

  const WrestlerRecord w = stored(10);
  // The written deal puts the player alone in slot 1. Slots 2 and 3 are emptied, and only slot 1
  // keeps its gimmick.
  EXPECT_EQ(w.employer, (std::array<int16_t, 3>{player, 0, 0}));
  EXPECT_EQ(w.position, (std::array<int16_t, 3>{1, 0, 0}));
  EXPECT_EQ(w.gimmick, (std::array<int16_t, 3>{12, 0, 0}));
  // The chosen Face goes into slot 1, and the emptied slots also read F.
  EXPECT_EQ(w.disposition, (std::array<std::string, 3>{"F", "F", "F"}));
  EXPECT_EQ(w.manager, (std::array<int16_t, 3>{0, 0, 0}));
  for (const std::string& split : w.split) EXPECT_EQ(trim(split), "None");
  EXPECT_EQ(w.contract, "Wri");
  // Two years is stored as 24 months.
  EXPECT_EQ(w.contract_months, 24);
  EXPECT_EQ(w.wage, 200);
  EXPECT_EQ(w.creative_control, -1);
  EXPECT_EQ(w.debuted, 0);
  EXPECT_EQ(w.turn_prepared, 0);
  EXPECT_EQ(w.proposed_gimmick, no_proposed_gimmick);
  // (100 + 50) x 3 + 150 for a man, from the two draws in order.
  EXPECT_EQ(w.gimmick_freshness, 600);
  EXPECT_TRUE(drawn_since(seed, 2));
  // Neither old promotion's stable keeps him.
  const std::vector<StableRecord> stables = read_file<StableRecord>("stables.dat");
  // Both stables survive, each losing him while keeping the crew mate.
  ASSERT_EQ(stables.size(), 2u);
  for (const StableRecord& s : stables) {
    EXPECT_EQ(std::count(s.members.begin(), s.members.end(), int16_t{10}), 0) << trim(s.name);
    EXPECT_EQ(std::count(s.members.begin(), s.members.end(), int16_t{11}), 1) << trim(s.name);
  }
  // The market is built again without him and takes input again.
  EXPECT_FALSE(forms::is_loaded<frmOtherContract>());
  EXPECT_TRUE(market_->enabled());
  // The list is rebuilt from the stored records, so only the crew mate is left on it.
  EXPECT_EQ(listed(*market_), (std::vector<std::string>{"Crew Mate"}));
  EXPECT_EQ(open_file_count(), 0);
}

// Check 11 lifted by the money: the box cleared stores no clause.
TEST_F(SigningTest, AWrittenSigningWithTheBoxClearedEndsHisCreativeControl) {
  // A free agent who holds the clause, so a written offer brings both the 120% written bound and
  // the clause check into play.
  WrestlerRecord star = free_agent(10, "Free Star");
  star.creative_control = -1;
  star.over = 60;
  frmOtherContract& dialog = negotiate({star}, "Free Star");
  dialog.cmbnewtype.set_text("Written");
  // On a written offer the clause box can be cleared, unlike the open offer above.
  ASSERT_TRUE(dialog.chkcreative.enabled());
  EXPECT_EQ(dialog.chkcreative.value(), 1);
  dialog.chkcreative.set_value(0);
  // Integer arithmetic: an ask of 100 gives 121, one past the 120% bound.
  dialog.hsnewwage.set_value(dialog.asking_wage * 12 / 10 + 1);
  offer(dialog);
  EXPECT_EQ(dialogs_.shown().back().title, "Accepted!");
  EXPECT_EQ(stored(10).contract, "Wri");
  // With the box cleared the stored clause becomes 0 rather than -1.
  EXPECT_EQ(stored(10).creative_control, 0);
}

TEST_F(SigningTest, AnOpenSigningTakesTheFirstEmptySlotOrTheLowestStanding) {
  // Two more promotion ids beyond the fixture's three, so slots can hold four different employers.
  constexpr int16_t ghi = 9;
  constexpr int16_t jkl = 12;
  struct Case {
    const char* what;
    std::array<int16_t, 3> employers;
    int slot;                       // the slot the player takes
    std::array<int16_t, 3> gimmicks;  // after the signing
    // Stables are named from these ids so a failure shows which promotion's stable still holds
    // him.
    std::vector<int16_t> left;      // promotions whose stables lose him
  };
  // The player stands at 410, ABC at 310, DEF and GHI at 210, JKL at 460.
  const Case cases[] = {
      {"slot 2 empty", {abc, 0, def}, 1, {12, 12, 14}, {}},
      {"slot 1 empty", {0, abc, def}, 0, {12, 13, 14}, {}},
      {"all filled, lowest in slot 2", {abc, def, jkl}, 1, {12, 13, 14}, {def}},
      {"all filled, equal lowest in slots 2 and 3", {abc, def, ghi}, 1, {12, 13, 14}, {def}},
      {"all filled, lowest in slot 1", {def, abc, jkl}, 0, {12, 13, 14}, {def}},
  };
  for (const Case& c : cases) {
    forms::unload_all();
    // resize(3) drops the GHI and JKL pushed by the previous row before they are pushed again.
    promotions_.resize(3);
    size_promotions(2, 10);  // standing 410
    PromotionRecord g = basic_promotion(ghi, "Gamma", "GHI");
    g.size = 4;
    g.image = 10;
    PromotionRecord j = basic_promotion(jkl, "Juliet", "JKL");
    j.size = 2;
    j.image = 60;
    promotions_.push_back(g);
    promotions_.push_back(j);
    WrestlerRecord w = hired(10, "Many Jobs", abc);
    w.employer = c.employers;
    w.gimmick = {12, 13, 14};
    w.position = {3, 4, 5};
    w.disposition = {"H", "H", "H"};
    std::vector<StableRecord> stables;
    // He is the lone member of a stable at every promotion, so the stable that loses him shows
    // which employer was replaced.
    for (int16_t fed : {abc, def, ghi, jkl}) stables.push_back(stable("Crew " + std::to_string(fed), fed, {10}));
    write_file("stables.dat", stables);
    frmOtherContract& dialog = negotiate({w}, "Many Jobs");
    // Tweener and Opener are the choices made here; they are stored as T and 5 in whichever slot
    // he takes.
    dialog.cmbnewdispo.set_text("Tweener");
    dialog.cmbnewposition.set_text("Opener");
    dialog.hsnewwage.set_value(150);
    offer(dialog);
    ASSERT_EQ(dialogs_.shown().back().title, "Accepted!") << c.what << ": " << dialogs_.shown().back().text;
    EXPECT_EQ(dialogs_.shown().back().text, "Many Jobs agrees to the contract!") << c.what;
    const WrestlerRecord after = stored(10);
    std::array<int16_t, 3> employers = c.employers;
    employers[c.slot] = player;
    EXPECT_EQ(after.employer, employers) << c.what;
    EXPECT_EQ(after.gimmick, c.gimmicks) << c.what;
    EXPECT_EQ(after.position[c.slot], 5) << c.what;
    EXPECT_EQ(after.disposition[c.slot], "T") << c.what;
    EXPECT_EQ(after.contract, "Opn") << c.what;
    // An open deal stores no months.
    EXPECT_EQ(after.contract_months, 0) << c.what;
    EXPECT_EQ(after.wage, 150) << c.what;
    for (const StableRecord& s : read_file<StableRecord>("stables.dat")) {
      // Only the replaced promotion's stable drops him. With an empty slot taken, every stable
      // keeps him.
      const bool left = std::find(c.left.begin(), c.left.end(), s.fed_id) != c.left.end();
      EXPECT_EQ(std::count(s.members.begin(), s.members.end(), int16_t{10}), left ? 0 : 1)
          << c.what << " " << trim(s.name);
    }
  }
}

TEST_F(SigningTest, HisRelativesFriendsAndEnemiesOnThePlayersRosterReactByMail) {
  // Relation ids appear in both orders to show either side of a relation counts. The relative at
  // ABC must be ignored, and so must the line between two other workers.
  relations_ = {
      relation(10, 11, 0),  // blood relative
      relation(12, 10, 1),  // love
      relation(10, 13, 3),  // loyalty
      relation(14, 10, 5),  // friendship
      relation(10, 15, 2),  // hate
      relation(16, 10, 4),  // dislike
      relation(16, 10, 4),  // the same dislike twice: he reacts twice
      relation(10, 17, 0),  // a relative at another promotion
      relation(11, 12, 2),  // not about him
  };
  std::vector<WrestlerRecord> workers = {free_agent(10, "New Guy")};
  const std::pair<int16_t, const char*> roster[] = {{11, "Brother Bo"}, {12, "Lover Lu"}, {13, "Loyal Lee"},
                                                    {14, "Friend Fin"}, {15, "Hater Hal"}, {16, "Sour Sid"}};
  for (const auto& [id, name] : roster) {
    WrestlerRecord w = hired(id, name, player, "Wri");
    // Bo starts at 95 to show the rise stopping at 100, and Sid at 50 so two dislikes land on 10.
    // The others start at 30.
    w.morale = id == 11 ? 95 : id == 16 ? 50 : 30;
    // Pictures are the first five characters of the name plus .jpg, so Sour Sid's picture keeps a
    // space.
    w.picture = fixed_text(std::string(name).substr(0, 5) + ".jpg", 20);
    workers.push_back(w);
  }
  workers.push_back(hired(17, "Cousin Cy", abc));
  // The hater and the disliker speak first (the disliker twice); the player goes on.
  dialogs_.answer_next(forms::Answer::ok).answer_next(forms::Answer::ok).answer_next(forms::Answer::ok);
  dialogs_.answer_next(forms::Answer::yes);
  frmOtherContract& dialog = negotiate(workers, "New Guy");
  // All four boxes are already shown before the offer is made.
  ASSERT_EQ(dialogs_.shown().size(), 4u);
  offer(dialog);
  ASSERT_EQ(dialogs_.shown().back().title, "Accepted!");

  struct Reaction {
    int16_t id;
    int16_t morale;
  };
  // Worked morale: a relative or lover gains 20 (95 stops at 100, 30 goes to 50), loyalty or
  // friendship gains 10, hate takes 30 to 0, and each dislike takes 20, so 50 ends at 10.
  for (const Reaction& r : {Reaction{11, 100}, Reaction{12, 50}, Reaction{13, 40}, Reaction{14, 40},
                            Reaction{15, 0}, Reaction{16, 10}}) {
    EXPECT_EQ(stored(r.id).morale, r.morale) << r.id;
  }
  // The relative at another promotion keeps 50, since only the player's roster reacts.
  EXPECT_EQ(stored(17).morale, 50);
  const std::vector<MailRecord> mail = read_file<MailRecord>("news.dat");
  struct Mail {
    const char* sender;
    std::string text;
    const char* picture;
  };
  // One mail per reacting relation, in the order the relations are listed, so the duplicated
  // dislike sends the same mail twice.
  const std::vector<Mail> expected = {
      {"Brother Bo", "Thank you for hiring New Guy, that's fantastic news!", "Broth.jpg"},
      {"Lover Lu", "Thank you for hiring New Guy, that's fantastic news!", "Lover.jpg"},
      {"Loyal Lee", "Good idea to hire New Guy boss.", "Loyal.jpg"},
      {"Friend Fin", "Good idea to hire New Guy boss.", "Frien.jpg"},
      {"Hater Hal", "Did you *have* to hire New Guy?", "Hater.jpg"},
      {"Sour Sid", "I just heard you'd actually gone ahead and signed New Guy? Please tell me that was just a rumour!",
       "Sour .jpg"},
      {"Sour Sid", "I just heard you'd actually gone ahead and signed New Guy? Please tell me that was just a rumour!",
       "Sour .jpg"},
  };
  ASSERT_EQ(mail.size(), expected.size());
  // Fields are padded on disk, so they are trimmed before comparing.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(trim(mail[i].sender), expected[i].sender) << i;
    EXPECT_EQ(trim(mail[i].text), expected[i].text) << i;
    EXPECT_EQ(trim(mail[i].picture), expected[i].picture) << i;
  }
  EXPECT_EQ(open_file_count(), 0);
}

// ---- The look ------------------------------------------------------------------------------

TEST_F(SigningTest, PictureOfTheSigningDialog) {
  // The picture goes into the skinned picture folder of the game directory, drawn with graphical
  // buttons and the default skin.
  const std::filesystem::path pictures = skinned_picture_folder(game_.path());
  graphical_buttons = flag_true;
  use_default_skin();
  // He holds the clause, has a tour commitment and starts as a heel, so the extras text and the
  // filled choices all appear in the picture.
  WrestlerRecord star = hired(10, "Abel Featherstone", abc);
  star.creative_control = -1;
  star.japan = "BA";
  star.over = 75;
  star.wage = 45;
  star.disposition = {"H", "F", "F"};
  frmOtherContract& dialog = negotiate({star}, "Abel Featherstone");
  // A written deal makes the length box visible in the picture.
  dialog.cmbnewtype.set_text("Written");
  EXPECT_TRUE(dialog.save_picture((pictures / "frmOtherContract.png").string()));
  // Going back unloads the dialog so the next test starts without it.
  dialog.cmdback.click();
}

}  // namespace
}  // namespace test_market_signing
