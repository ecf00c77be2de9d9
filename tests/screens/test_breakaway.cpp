// The breakaway: who offers to come along, accepting and giving back
// partners, the refusals of the found button, and the founding itself as one
// change of the save slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/day_transaction.h"
#include "core/file_images.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "core/value_tables.h"
#include "forms/forms.h"
#include "mainscreen/breakaway.h"
#include "mainscreen/frmBreakaway.h"
#include "mainscreen/frmMainScreen.h"
#include "mainscreen/frmUser.h"
#include "tests/support/career_fixture.h"
#include "tests/support/disk_faults.h"

namespace test_breakaway {
using namespace core;
using namespace career_fixture;

namespace {

// Builds a worker employed by abc who meets each offering condition exactly at its bound: contract
// "Opn", Japanese code "BA", opinion 80, over 75, age 30 and wage 100. The table below moves one
// of these just past its bound per case, which shows every bound is inclusive.
WrestlerRecord offering_worker(int16_t id, const std::string& name) {
  WrestlerRecord w = basic_worker(id, name, abc);
  w.contract = fixed_text("Opn", 3);
  w.japan = "BA";
  w.player_opinion = 80;
  w.over = 75;
  w.age = 30;
  w.wage = 100;
  return w;
}

// Builds a staff member of role 2 with no employer (the last argument of basic_staff is the
// employer) on a written contract, each figure at its bound: opinion 80, wage 30, age 25, talent
// 65.
StaffRecord offering_announcer(int16_t id, const std::string& name) {
  StaffRecord s = basic_staff(id, name, 2, 0);
  s.contract = fixed_text("Wri", 3);
  s.player_opinion = 80;
  s.wage = 30;
  s.age = 25;
  s.talent = 65;
  return s;
}

// Copies a list box's entries in display order, so that a whole list can be checked with one
// comparison.
std::vector<std::string> entries(const forms::ListBox& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.list_count(); ++i) names.push_back(list.list(i));
  return names;
}

// ---- Who offers --------------------------------------------------------------------------

TEST(BreakawayOffers, AWorkerOffersWhenEveryConditionHoldsWhoeverEmploysHim) {
  // One change from the passing worker and whether he should still offer; the description is
  // printed when a case fails.
  struct Case {
    const char* what;
    std::function<void(WrestlerRecord&)> change;
    bool offers;
  };
  // Only "Wri" refuses among the contracts, while "Opn" and "Non" both offer; the employer,
  // whether none, abc or the player's own promotion, never matters for a worker.
  const Case cases[] = {
      {"every condition at its bound", [](WrestlerRecord&) {}, true},
      {"opinion 79", [](WrestlerRecord& w) { w.player_opinion = 79; }, false},
      {"over 74", [](WrestlerRecord& w) { w.over = 74; }, false},
      {"age 29", [](WrestlerRecord& w) { w.age = 29; }, false},
      {"wage 99", [](WrestlerRecord& w) { w.wage = 99; }, false},
      {"written contract", [](WrestlerRecord& w) { w.contract = fixed_text("Wri", 3); }, false},
      {"no contract", [](WrestlerRecord& w) { w.contract = fixed_text("Non", 3); }, true},
      {"no Japanese code", [](WrestlerRecord& w) { w.japan = "  "; }, false},
      {"unsackable", [](WrestlerRecord& w) { w.unsackable = -1; }, false},
      {"retiring", [](WrestlerRecord& w) { w.retiring = -1; }, false},
      {"injured", [](WrestlerRecord& w) { w.status = fixed_text("Inj", 3); }, false},
      {"no employer", [](WrestlerRecord& w) { w.employer = {0, 0, 0}; }, true},
      {"the player's", [](WrestlerRecord& w) { w.employer = {player, 0, 0}; }, true},
  };
  // Each case starts from a fresh worker, so no change carries over into the next case.
  for (const Case& c : cases) {
    WrestlerRecord w = offering_worker(1, "Abel");
    c.change(w);
    EXPECT_EQ(breakaway::offers_partnership(w), c.offers) << c.what;
  }
}

// For staff, a written contract refuses only together with an employer, and a verbal one with an
// employer still offers. Role 3 is refused while role 2 offers.
TEST(BreakawayOffers, AnAnnouncerOffersUnlessBoundToAnEmployer) {
  struct Case {
    const char* what;
    std::function<void(StaffRecord&)> change;
    bool offers;
  };
  const Case cases[] = {
      {"written, no employer, every bound", [](StaffRecord&) {}, true},
      {"written with an employer", [](StaffRecord& s) { s.employer = abc; }, false},
      {"verbal with an employer", [](StaffRecord& s) { s.employer = abc; s.contract = fixed_text("Non", 3); }, true},
      {"a referee", [](StaffRecord& s) { s.role = 3; }, false},
      {"opinion 79", [](StaffRecord& s) { s.player_opinion = 79; }, false},
      {"wage 29", [](StaffRecord& s) { s.wage = 29; }, false},
      {"age 24", [](StaffRecord& s) { s.age = 24; }, false},
      {"talent 64", [](StaffRecord& s) { s.talent = 64; }, false},
      {"unsackable", [](StaffRecord& s) { s.unsackable = -1; }, false},
  };
  for (const Case& c : cases) {
    StaffRecord s = offering_announcer(1, "Voice");
    c.change(s);
    EXPECT_EQ(breakaway::offers_partnership(s), c.offers) << c.what;
  }
}

// ---- The screen --------------------------------------------------------------------------

class BreakawayTest : public CareerTest {
 protected:
  // The career must be opened before the screen loads, because the screen fills itself from the
  // save slot on loading.
  frmBreakaway& open_breakaway() {
    open_career();
    return forms::load<frmBreakaway>();
  }
};

// Difficulty 1 gives $5,000,000. Picking a size changes only the image: the money stays the same
// for every size, because it follows the difficulty alone.
TEST_F(BreakawayTest, TheScreenOffersTheDefaultsAndTheSizesImage) {
  gameinfo_rec.difficulty = 1;
  frmBreakaway& screen = open_breakaway();
  EXPECT_EQ(screen.caption(), "Tarnvale : Form Own Promotion");
  // The user window stays disabled while the breakaway screen is open, and Back enables it again.
  EXPECT_FALSE(forms::instance<frmUser>().enabled());
  EXPECT_EQ(screen.txtname.text(), "Tarnvale Wrestling");
  EXPECT_EQ(screen.txtinitials.text(), "ZVDW");
  ASSERT_EQ(screen.cmbsize.list_count(), 4);
  EXPECT_EQ(screen.cmbsize.text(), "National");
  EXPECT_EQ(screen.txtimage.caption(), "25%");
  EXPECT_EQ(screen.txtmoney.caption(), "$5000000");
  for (const auto& [size, image] : {std::pair{"Cult", "40%"}, {"Regional", "60%"}, {"Small", "80%"}}) {
    screen.cmbsize.set_text(size);
    EXPECT_EQ(screen.txtimage.caption(), image) << size;
    EXPECT_EQ(screen.txtmoney.caption(), "$5000000") << size;
  }
  // Nobody offers: both pairs of buttons are off.
  for (const forms::CommandButton* b :
       {&screen.cmdworkeradd, &screen.cmdworkerremove, &screen.cmdstaffadd, &screen.cmdstaffremove}) {
    EXPECT_FALSE(b->enabled()) << b->name();
  }
  screen.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmBreakaway>());
  EXPECT_TRUE(forms::instance<frmUser>().enabled());
}

// Difficulties 1 to 4 give $5,000,000, $2,500,000, $1,000,000 and $250,000.
TEST_F(BreakawayTest, StartUpMoneyFollowsTheDifficulty) {
  const std::pair<int16_t, const char*> levels[] = {{1, "$5000000"}, {2, "$2500000"}, {3, "$1000000"}, {4, "$250000"}};
  for (const auto& [level, money] : levels) {
    // Each level is opened on a freshly unloaded screen, so the money is computed again from the
    // new difficulty.
    forms::unload_all();
    gameinfo_rec.difficulty = level;
    EXPECT_EQ(open_breakaway().txtmoney.caption(), money) << level;
  }
}

TEST_F(BreakawayTest, AtMostTwoPartnersOfAKindAreAcceptedAndTheLastOfferTurnsBothButtonsOff) {
  // Over 10 is below the bound of 75, so Dee is never listed among the offers.
  WrestlerRecord no = offering_worker(4, "Dee Not");
  no.over = 10;
  workers_ = {offering_worker(1, "Cal Third"), offering_worker(2, "Abe First"), offering_worker(3, "Bo Second"), no};
  staff_ = {offering_announcer(7, "Vic Voice")};
  frmBreakaway& screen = open_breakaway();
  // The offers are sorted by name, not by id: Cal, who has id 1, comes last. The first entry
  // starts out selected.
  EXPECT_EQ(entries(screen.lstworkeroffer), (std::vector<std::string>{"Abe First", "Bo Second", "Cal Third"}));
  EXPECT_EQ(screen.lstworkeroffer.list_index(), 0);

  // Each add moves the selected top entry. After two accepted partners the add button turns off,
  // even though Cal still offers.
  screen.cmdworkeradd.click();
  screen.cmdworkeradd.click();
  EXPECT_EQ(entries(screen.lstworkeraccept), (std::vector<std::string>{"Abe First", "Bo Second"}));
  EXPECT_EQ(entries(screen.lstworkeroffer), (std::vector<std::string>{"Cal Third"}));
  EXPECT_FALSE(screen.cmdworkeradd.enabled());
  EXPECT_TRUE(screen.cmdworkerremove.enabled());

  screen.cmdworkerremove.click();  // the first accepted goes back
  EXPECT_EQ(entries(screen.lstworkeraccept), (std::vector<std::string>{"Bo Second"}));
  // The returned partner goes back into the offers in name order, ahead of Cal.
  EXPECT_EQ(entries(screen.lstworkeroffer), (std::vector<std::string>{"Abe First", "Cal Third"}));
  EXPECT_TRUE(screen.cmdworkeradd.enabled());

  // The one announcer accepted: no offer is left, and both buttons are off.
  EXPECT_TRUE(screen.cmdstaffadd.enabled());
  screen.cmdstaffadd.click();
  EXPECT_EQ(entries(screen.lststaffaccept), (std::vector<std::string>{"Vic Voice"}));
  EXPECT_FALSE(screen.cmdstaffadd.enabled());
  EXPECT_FALSE(screen.cmdstaffremove.enabled());
}

TEST_F(BreakawayTest, TheFoundButtonRefusesTextsThatCannotBeStoredOrAreTaken) {
  // Exactly as long as the 40-character name field, so adding any text makes a name that is cut
  // back onto this one when stored.
  const std::string forty = "Forty Characters Of Promotion Name Here!";
  ASSERT_EQ(forty.size(), 40u);
  promotions_.push_back(ranked_promotion(9, forty, "ABCXYZ", 5, 10));
  struct Case {
    std::string name;
    std::string initials;
    const char* title;
  };
  // Names are compared after trimming but with case kept: "alpha grappling"/"abc" passes every
  // check and reaches Confirm. "ABCXYZW" is cut to the 6-character initials field and so collides
  // with ABCXYZ.
  const Case cases[] = {
      {"Alpha Grappling", "NEW", "Same Name"},
      {"New Fed", "ABC", "Same Initials"},
      {"alpha grappling", "abc", "Confirm"},
      {"  Alpha Grappling  ", "NEW", "Same Name"},
      {"", "NEW", "No Name"},
      {"   ", "NEW", "No Name"},
      {"To Be Deleted", "NEW", "No Name"},
      {"New Fed", "   ", "No Initials"},
      {forty + " Plus", "NEW", "Same Name"},
      {"New Fed", "ABCXYZW", "Same Initials"},
  };
  frmBreakaway& screen = open_breakaway();
  for (const Case& c : cases) {
    screen.txtname.set_text(c.name);
    screen.txtinitials.set_text(c.initials);
    // Confirm is declined and every refusal is acknowledged, so no case founds a promotion.
    dialogs_.answer_next(std::string(c.title) == "Confirm" ? forms::Answer::no : forms::Answer::ok);
    screen.cmddoit.click();
    EXPECT_EQ(dialogs_.shown().back().title, c.title) << c.name << "/" << c.initials;
    // Four promotions means the fixture's three plus Forty's, so nothing was written. The player's
    // promotion is likewise unchanged.
    EXPECT_EQ(read_file<PromotionRecord>("promos.dat").size(), 4u);
    EXPECT_EQ(stored_info().player_fed_id, player);
  }
  EXPECT_TRUE(forms::is_loaded<frmBreakaway>());
}

TEST_F(BreakawayTest, AThirtySixthPromotionIsRefused) {
  // New ids start at the current count plus 10, which keeps them clear of the fixture's ids.
  const auto fill_to = [&](std::size_t count) {
    while (promotions_.size() < count) {
      const auto id = static_cast<int16_t>(promotions_.size() + 10);
      promotions_.push_back(ranked_promotion(id, "Fed " + std::to_string(id), "F" + std::to_string(id), 6, 1));
    }
  };
  fill_to(34);
  {
    frmBreakaway& screen = open_breakaway();
    screen.txtname.set_text("New Fed");
    screen.txtinitials.set_text("NEW");
    dialogs_.answer_next(forms::Answer::no);
    screen.cmddoit.click();
    // With 34 promotions the checks pass as far as Confirm, which is declined so that nothing is
    // stored.
    EXPECT_EQ(dialogs_.shown().back().title, "Confirm") << "a 35th promotion is welcome";
    screen.cmdback.click();
  }
  fill_to(35);
  frmBreakaway& screen = open_breakaway();
  dialogs_.answer_next(forms::Answer::ok);
  screen.cmddoit.click();
  EXPECT_EQ(dialogs_.shown().back().title, "Sorry");
  // With 35 already stored, the file is left at 35.
  EXPECT_EQ(read_file<PromotionRecord>("promos.dat").size(), 35u);
}

// ---- The founding --------------------------------------------------------------------------

// What a new promotion of each size starts with.
struct StartingRow {
  // A size's display text, its size code and the starting figures that the founding copies into
  // the new record.
  const char* text;
  int16_t size, image, price_house, price_tv, price_large, merchandising, production;
};

// The new promotion as it is stored, from an empty record.
PromotionRecord expected_promotion(int16_t id, const std::string& name, const std::string& initials,
                                   const StartingRow& size, int32_t money, int16_t base) {
  // A default-constructed record, with each text padded to the width of its field: 40 for the
  // name, 6 for the initials, 20 for logo and banner, 25 for the camp, 12 for the graduation date,
  // 35 for the development name and 10 for each split.
  PromotionRecord p;
  p.version = "4";
  p.id = id;
  p.name = fixed_text(name, 40);
  p.initials = fixed_text(initials, 6);
  p.logo = fixed_text("None", 20);
  p.banner = fixed_text("None", 20);
  p.base = base;
  p.size = size.size;
  p.image = size.image;
  p.money = money;
  p.price_house = size.price_house;
  p.price_tv = size.price_tv;
  p.price_large = size.price_large;
  p.merchandising = size.merchandising;
  p.production = size.production;
  p.risk = 50;
  p.camp_name = fixed_text("None", 25);
  p.camp_graduation = fixed_text("January 07", 12);
  p.dev_name = fixed_text("None", 35);
  for (std::string& split : p.split_name) split = fixed_text("None", 10);
  // The first month holds the starting money, and -1 marks months with no figure yet.
  p.money_history = {money, -1, -1, -1, -1};
  // The global promo_rec is set to this record before ideal_advertising is called, so the call
  // does not see whatever an earlier case left there. The assignment is also kept after this
  // function returns.
  promo_rec = p;
  p.advertising = ideal_advertising();
  return p;
}

TEST_F(BreakawayTest, TheNewPromotionIsBuiltWholeFromTheChosenSizeAndDifficulty) {
  struct Case {
    StartingRow size;
    int16_t level;
    int32_t money;
    int16_t status;
  };
  // The expected standings fit (6 − size code) × 100 + image. For example, National is (6 − 2) ×
  // 100 + 25 = 425, and Small is 100 + 80 = 180.
  const Case cases[] = {{{"National", 2, 25, 20, 30, 40, 80, 75}, 2, 2'500'000, 425},
                        {{"Cult", 3, 40, 15, 20, 30, 60, 65}, 1, 5'000'000, 340},
                        {{"Regional", 4, 60, 10, 15, 20, 40, 50}, 3, 1'000'000, 260},
                        {{"Small", 5, 80, 10, 15, 20, 20, 30}, 4, 250'000, 180}};
  const GameInfoRecord start = gameinfo_rec;
  for (const Case& c : cases) {
    // Each case restores the game info and stores the fixture again, which undoes the promotion
    // founded by the previous case.
    gameinfo_rec = start;
    gameinfo_rec.difficulty = c.level;
    // The new promotion takes its base (3) from this record, but not its logo, announcer or
    // graduation date: the expected record has "None", 0 and "January 07".
    promotions_[1].base = 3;
    promotions_[1].logo = fixed_text("tvw.jpg", 20);
    promotions_[1].event_announcer = 12;
    promotions_[1].camp_graduation = fixed_text("March 05", 12);
    store();
    breakaway::Plan plan{"New Fed", "NEW", breakaway::starting_size(c.size.text), {}, {}};
    ASSERT_NE(plan.size, nullptr) << c.size.text;
    // Ids 2, 4 and 5 are taken: the new one fills the gap at 1.
    ASSERT_EQ(breakaway::found_promotion(plan), 1) << c.size.text;
    const std::vector<PromotionRecord> promotions = read_file<PromotionRecord>("promos.dat");
    ASSERT_EQ(promotions.size(), 4u);
    // The new record is appended at the end of the file, even though its id of 1 is the lowest.
    const PromotionRecord& made = promotions.back();
    PromotionRecord expected = expected_promotion(1, "New Fed", "NEW", c.size, c.money, 3);
    expected.status_history = {c.status, -1, -1, -1, -1};
    // reserved_a comes out anywhere from 1 to 4, so it is checked for range and then copied before
    // the whole record is compared.
    EXPECT_GE(made.reserved_a, 1) << c.size.text;
    EXPECT_LE(made.reserved_a, 4) << c.size.text;
    expected.reserved_a = made.reserved_a;
    EXPECT_EQ(made, expected) << c.size.text;
    // The founding must leave no file open.
    EXPECT_EQ(open_file_count(), 0);
  }
}

TEST_F(BreakawayTest, FoundingSwitchesThePlayerAndClearsTheOldPromotionsAffairs) {
  today_ = make_date(2006, 3, 1);
  gameinfo_rec.current_date = today_;
  const char* jobs[] = {"Tarnvale Wrestling", "Job Two", "Job Three", "Job Four", "Job Five"};
  // Five jobs, started in 2004 down to 2000, so the history is full and one entry must drop off.
  for (std::size_t k = 0; k < 5; ++k) {
    gameinfo_rec.jobs[k] = JobEntry{fixed_text(jobs[k], 40), make_date(2004 - static_cast<int>(k), 1, 1), 10, 3, 0, 0};
  }
  // The founding clears the promo-tape network but keeps the TV-offer network.
  gameinfo_rec.promo_tape_network = 3;
  gameinfo_rec.tv_offer_network = 6;

  WrestlerRecord partner = offering_worker(1, "Abe Partner");
  // A partner with several employers keeps only the new promotion as employer. His first position
  // becomes 1, while his gimmick and disposition are kept.
  partner.employer = {abc, def, 0};
  partner.position = {7, 2, 0};
  partner.gimmick = {3, 4, 0};
  partner.disposition = {"H", "F", "F"};
  partner.split = {fixed_text("Blue", 10), fixed_text("Red", 10), fixed_text("None", 10)};
  partner.manager = {2, 3, 0};  // managed by the other partner, and elsewhere by one who stays
  WrestlerRecord manager = offering_worker(2, "Mo Manager");
  manager.position = {50, 0, 0};
  manager.manager = {3, 0, 0};
  // Same name as the partner but a different id, so he shows that partners are matched by id and
  // not by name.
  WrestlerRecord namesake = basic_worker(3, "Abe Partner", def);  // another worker of the same name
  // Pending changes are cleared on every worker in the file, not only on the partners: the loop
  // below checks all four.
  WrestlerRecord pending = basic_worker(4, "Pen Ding", player);
  pending.debuted = 0;
  pending.turn_prepared = -1;
  pending.proposed_gimmick = 12;
  pending.move_fed = abc;
  pending.move_wage = 40;
  workers_ = {partner, manager, namesake, pending};
  StaffRecord voice = offering_announcer(7, "Vic Voice");
  voice.employer = abc;
  voice.contract = fixed_text("Non", 3);
  staff_ = {voice};
  // The announcer leaves this show, so its announcer becomes 0.
  TvShowRecord show = TvShowRecord::new_record();
  show.fed_id = abc;
  show.announcer = 7;
  StableRecord stable;
  stable.version = "4";
  stable.name = fixed_text("The Alphas", 25);
  stable.fed_id = abc;
  stable.leader = 1;
  stable.members = {1, 2};
  // The player's old belt held by worker 4 becomes vacant. abc's belt must come through byte for
  // byte.
  BeltRecord mine;
  mine.version = "4";
  mine.name = fixed_text("Tarnvale Title", 30);
  mine.fed_id = player;
  mine.holder1 = 4;
  mine.history[0].holder_name = fixed_text("Pen Ding", 25);
  BeltRecord theirs = mine;
  theirs.name = fixed_text("Alpha Title", 30);
  theirs.fed_id = abc;
  FeudRecord feud = FeudRecord::blank();
  feud.wres1 = 4;
  feud.heat = 50;
  store();
  write_file("tv.dat", std::vector<TvShowRecord>{show});
  write_file("stables.dat", std::vector<StableRecord>{stable});
  write_file("belt.dat", std::vector<BeltRecord>{mine, theirs});
  write_file("feudinfo.dat", std::vector<FeudRecord>(8, feud));
  // Empty team and relationship files are written so that the founding finds both files present.
  write_file("teams.dat", std::vector<TeamRecord>{});
  write_file("relate.dat", std::vector<RelationshipRecord>{});

  // The screen is reached the way the player reaches it: main screen name, then the user window,
  // then breakaway.
  frmMainScreen& main = forms::load<frmMainScreen>();
  main.txtname.click();
  ASSERT_TRUE(forms::is_loaded<frmUser>());
  forms::instance<frmUser>().cmdbreakaway.click();
  ASSERT_TRUE(forms::is_loaded<frmBreakaway>());
  frmBreakaway& screen = forms::instance<frmBreakaway>();
  // Blanks around the name are trimmed before storing.
  screen.txtname.set_text("  Lark Pro Wrestling ");
  screen.txtinitials.set_text("LPW");
  EXPECT_EQ(entries(screen.lstworkeroffer), (std::vector<std::string>{"Abe Partner", "Mo Manager"}));
  screen.cmdworkeradd.click();
  screen.cmdworkeradd.click();
  screen.cmdstaffadd.click();
  // Yes to Confirm, then OK to Done.
  dialogs_.answer_next(forms::Answer::yes).answer_next(forms::Answer::ok);
  screen.cmddoit.click();
  ASSERT_EQ(dialogs_.shown().back().title, "Done");
  EXPECT_EQ(dialogs_.shown().back().text, "Done! Good luck!");
  EXPECT_FALSE(forms::is_loaded<frmBreakaway>());
  EXPECT_FALSE(forms::is_loaded<frmUser>());
  EXPECT_TRUE(main.enabled());
  // The fixture leaves id 1 free, so the new promotion takes it.
  constexpr int16_t made = 1;
  EXPECT_EQ(player_fed_id, made);
  EXPECT_EQ(main.cmdfed.caption(), "LPW");

  const GameInfoRecord info = stored_info();
  EXPECT_EQ(info.player_fed_id, made);
  EXPECT_EQ(info.breakaway_done, -1);
  EXPECT_EQ(info.promo_tape_network, 0);
  EXPECT_EQ(info.tv_offer_network, 6);
  // The new job goes first with today's date and the figures 25 and 2. The old job moves down with
  // 70 and 1 filled in, the rest shift along and Job Five drops off.
  EXPECT_EQ(info.jobs[0], (JobEntry{fixed_text("Lark Pro Wrestling", 40), today_, 25, 2, 0, 0}));
  EXPECT_EQ(info.jobs[1], (JobEntry{fixed_text("Tarnvale Wrestling", 40), make_date(2004, 1, 1), 10, 3, 70, 1}));
  EXPECT_EQ(trim(info.jobs[4].fed_name), "Job Four");
  EXPECT_EQ(read_file<PromotionRecord>("promos.dat").back().name, fixed_text("Lark Pro Wrestling", 40));

  EXPECT_EQ(read_file<FeudRecord>("feudinfo.dat"), std::vector<FeudRecord>(8, FeudRecord::blank()));
  const std::vector<BeltRecord> belts = read_file<BeltRecord>("belt.dat");
  EXPECT_EQ(belts[0].holder1, 0);
  EXPECT_EQ(trim(belts[0].history[0].holder_name), "Vacant");
  EXPECT_EQ(belts[1], theirs);

  const std::vector<WrestlerRecord> after = read_file<WrestlerRecord>("wrestler.dat");
  ASSERT_EQ(after.size(), 4u);
  for (const WrestlerRecord& w : after) {
    EXPECT_EQ(w.debuted, -1) << w.name;
    EXPECT_EQ(w.turn_prepared, 0) << w.name;
    EXPECT_EQ(w.proposed_gimmick, no_proposed_gimmick) << w.name;
    EXPECT_EQ(w.move_fed, 0) << w.name;
    EXPECT_EQ(w.move_wage, 0) << w.name;
  }
  const WrestlerRecord& p = after[0];
  EXPECT_EQ(p.employer, (std::array<int16_t, 3>{made, 0, 0}));
  EXPECT_EQ(p.position[0], 1);
  EXPECT_EQ(p.gimmick[0], 3);
  EXPECT_EQ(p.disposition[0], "H");
  EXPECT_EQ(p.manager, (std::array<int16_t, 3>{2, 0, 0})) << "his manager comes along";
  EXPECT_EQ(p.split[0], fixed_text("None", 10)) << "the split was the old promotion's";
  EXPECT_EQ(p.contract, "Wri");
  EXPECT_GT(p.contract_months, 0);
  EXPECT_EQ(p.creative_control, -1);
  EXPECT_EQ(p.unsackable, -1);
  EXPECT_EQ(p.booker, -1);
  EXPECT_EQ(p.wage, 0);
  EXPECT_EQ(p.morale, 100);
  EXPECT_EQ(p.behaviour, 100);
  EXPECT_EQ(p.player_opinion, 100);
  EXPECT_EQ(after[1].position[0], 50);
  EXPECT_EQ(after[1].employer[0], made);
  // Worker 3 stays at abc, so he can no longer manage worker 2.
  EXPECT_EQ(after[1].manager[0], 0) << "his manager stays behind";
  EXPECT_EQ(after[2].employer[0], def);  // his namesake stays where he was
  EXPECT_EQ(after[2].wage, namesake.wage);
  const std::vector<StableRecord> stables = read_file<StableRecord>("stables.dat");
  ASSERT_EQ(stables.size(), 1u);
  // The partner leaves abc's stable, and the stable itself remains.
  EXPECT_EQ(std::count(stables[0].members.begin(), stables[0].members.end(), 1), 0);

  const StaffRecord v = read_file<StaffRecord>("staff.dat").at(0);
  EXPECT_EQ(v.employer, made);
  // A verbal contract carries -1 months, where the partner's written contract gets a positive
  // count.
  EXPECT_EQ(v.contract_months, -1);
  EXPECT_EQ(v.contract, "Non");
  EXPECT_EQ(v.unsackable, -1);
  EXPECT_EQ(v.booker, -1);
  EXPECT_EQ(v.wage, 0);
  EXPECT_EQ(v.morale, 100);
  EXPECT_EQ(v.backstage, 100);
  EXPECT_EQ(v.player_opinion, 100);
  EXPECT_EQ(read_file<TvShowRecord>("tv.dat").at(0).announcer, 0);
}

TEST_F(BreakawayTest, AFoundingStoppedAnywhereLeavesTheSlotWholeBeforeOrAfter) {
  keep_errors();
  WrestlerRecord partner = offering_worker(1, "Abe Partner");
  workers_ = {partner};
  staff_ = {offering_announcer(7, "Vic Voice")};
  const breakaway::Plan plan{"New Fed", "NEW", breakaway::starting_size("Cult"), {1}, {7}};
  const GameInfoRecord start = gameinfo_rec;
  // walk takes a reset step, the founding and a check. The check accepts exactly two states of the
  // slot: untouched, with three promotions and the old employers, or fully founded, with four
  // promotions and both partners at promotion 1.
  disk_faults::walk(
      [&] {
        gameinfo_rec = start;
        store();
        write_file("feudinfo.dat", std::vector<FeudRecord>(8, FeudRecord::blank()));
        errors_.clear();
      },
      [&] { breakaway::found_promotion(plan); },
      [&] {
        // The slot's next load puts a day cut short right.
        if (day_unfinished("s1/")) {
          EXPECT_TRUE(roll_back_day("s1/"));
        }
        const GameInfoRecord info = stored_info();
        const std::size_t feds = read_file<PromotionRecord>("promos.dat").size();
        const WrestlerRecord w = read_file<WrestlerRecord>("wrestler.dat").at(0);
        const StaffRecord s = read_file<StaffRecord>("staff.dat").at(0);
        if (info.player_fed_id == player) {
          EXPECT_EQ(feds, 3u);
          EXPECT_EQ(info.breakaway_done, 0);
          EXPECT_EQ(w.employer[0], abc);
          EXPECT_EQ(s.employer, 0);
        } else {
          EXPECT_EQ(info.player_fed_id, 1);
          EXPECT_EQ(feds, 4u);
          EXPECT_EQ(info.breakaway_done, -1);
          EXPECT_EQ(w.employer[0], 1);
          EXPECT_EQ(s.employer, 1);
        }
        // Files left open by an interrupted founding are closed, so the next round starts with
        // none open.
        close_all_files();
      });
}

}  // namespace
}  // namespace test_breakaway
