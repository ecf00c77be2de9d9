// The staff market: who its search lists, the criteria dialog, the profile,
// and hiring a staff member (his willingness, his demands, the judgement of
// an offer and what his signature writes).
#include <cerrno>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/day_transaction.h"
#include "core/file_images.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "games/frmPicView.h"
#include "mainscreen/frmMainScreen.h"
#include "market/frmOtherStaff.h"
#include "market/frmOtherStaffContract.h"
#include "market/frmStaffCriteria.h"
#include "market/staff_hiring.h"
#include "market/staff_search.h"
#include "roster/frmStaff.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"

namespace test_staff_market {
using namespace core;
using market::StaffCriteria;

namespace {

// Promotion ids. player is the player's own, which SetUp stores in player_fed_id. abc and def are
// two other promotions, and their abbreviations appear in contract captions such as "Verbal
// contract with DEF   ".
constexpr int16_t player = 4;
constexpr int16_t abc = 7;
constexpr int16_t def = 8;

// An unemployed referee of 30, willing to talk, asking 20.
StaffRecord free_staff(int16_t id, const std::string& name) {
  // Built with employer 0. With no employer the market shows "Unemployed", even though the
  // contract code is "Non".
  StaffRecord s = basic_staff(id, name, staff_role::referee, 0);
  // Gender -1 shows as "(Male, 30)" and reads as "he"; gender 0 gives "Female" and "she", as the
  // later tests show.
  s.gender = -1;
  s.age = 30;
  // With this picture the profile hides imgpic and keeps the name at wide_name, as the first test
  // checks.
  s.picture = fixed_text("None", 20);
  // "Non" is the verbal contract code and "Wri" the written one, as the market captions and the
  // signature tests show.
  s.contract = "Non";
  // A wage of 20 is under the default cap of 100, and talent 50 is inside the default range of 0
  // to 100, so the default search lists him.
  s.wage = 20;
  s.talent = 50;
  s.morale = 50;
  s.backstage = 50;
  // An opinion of 60 is at or over the 40 from which staff agree to talk. Backstage 50 stays under
  // the 81 that makes a man employed elsewhere refuse.
  s.player_opinion = 60;
  return s;
}

// Same as free_staff, but employed by fed under the given contract code for 12 months; wage,
// talent and the other fields keep the free_staff values.
StaffRecord employed(int16_t id, const std::string& name, int16_t fed, const std::string& contract) {
  StaffRecord s = free_staff(id, name);
  s.employer = fed;
  s.contract = contract;
  s.contract_months = 12;
  return s;
}

// Each test gets a fresh save slot with three promotions and the dialog script. TearDown unloads
// every form and resets the global game state.
class StaffMarketTest : public SaveSlotTest {
 protected:
  // The game info holds the start date, and the global game_date is set to the same day, so dates
  // read from either place agree.
  void SetUp() override {
    make_slot();
    game_.make_standard();
    name_the_days();
    name_the_months();
    new_game_info(player, make_date(2004, 5, 10));
    ASSERT_TRUE(store_game_info());
    game_date = make_date(2004, 5, 10);
    player_fed_id = player;
    // promotions_ is kept in the order alpha, mine, delta. Later tests index it as [0] ABC, [1]
    // the player's, [2] DEF, and compare promos.dat by the same positions.
    PromotionRecord mine = basic_promotion(player, "Tarnvale Wrestling", "TVW");
    // A larger size number is a smaller promotion, and promotion_too_small refuses such a
    // promotion first. At the player's size 3 staff ask for a verbal contract; sizes 2 and 1, set
    // in later tests, bring a written one.
    mine.size = 3;
    PromotionRecord alpha = basic_promotion(abc, "Alpha", "ABC");
    alpha.size = 2;
    promotions_ = {alpha, mine, basic_promotion(def, "Delta", "DEF")};
  }
  void TearDown() override {
    // Forms are unloaded first because the contract dialog may still hold the staff file open;
    // only after that must no file be open.
    forms::unload_all();
    EXPECT_EQ(open_file_count(), 0);
    close_all_files();
    // Globals such as game_date, player_fed_id and staff_rec would outlive the test if they were
    // not cleared here.
    reset_globals();
  }

  // Writes all three data files from the fixture's vectors, so any edit to promotions_ or shows_
  // must come before this call. The market is reached only through the main screen's button.
  frmOtherStaff& open_market(const std::vector<StaffRecord>& staff) {
    write_file("promos.dat", promotions_);
    write_file("staff.dat", staff);
    write_file("tv.dat", shows_);
    main_ = &forms::load<frmMainScreen>();
    main_->cmdotherstaff.click();
    EXPECT_TRUE(forms::is_loaded<frmOtherStaff>());
    return forms::instance<frmOtherStaff>();
  }

  // Returns the names in list order. That order is alphabetical whatever the order of the file, as
  // the first test shows.
  static std::vector<std::string> listed(const frmOtherStaff& market) {
    std::vector<std::string> names;
    for (int i = 0; i < market.lststaff.list_count(); ++i) names.push_back(market.lststaff.list(i));
    return names;
  }

  // Setting the list index refreshes the profile and staff_rec. A name that is not listed records
  // a failure and leaves the selection as it was.
  static void select(frmOtherStaff& market, const std::string& name) {
    for (int i = 0; i < market.lststaff.list_count(); ++i) {
      if (market.lststaff.list(i) == name) {
        market.lststaff.set_list_index(i);
        return;
      }
    }
    ADD_FAILURE() << name << " is not listed";
  }

  // Staff member 5 of ABC, who trains at its camp and announces its show.
  StaffRecord voice_elsewhere() {
    // Makes him ABC's camp trainer and the announcer of its show, so a signature has to clear
    // both. Nothing reaches disk until open_market writes the files.
    promotions_[0].camp_trainer = 5;
    TvShowRecord called = TvShowRecord::new_record();
    called.fed_id = abc;
    called.announcer = 5;
    shows_ = {called};
    return employed(5, "Voice Elsewhere", abc, "Non");
  }

  // The hiring dialog for the one named, after the boxes it opens with.
  frmOtherStaffContract& negotiate_with(frmOtherStaff& market, const std::string& name) {
    // An unwilling staff member raises his message box during this call, so any answer for that
    // box must be queued before it.
    select(market, name);
    market.cmdcontract.click();
    EXPECT_TRUE(forms::is_loaded<frmOtherStaffContract>());
    return forms::instance<frmOtherStaffContract>();
  }

  // Reads staff.dat anew from disk, so the result is what the slot holds, not what a form keeps in
  // memory. A missing id records a failure and returns a default record.
  StaffRecord stored(int16_t id) const {
    for (const StaffRecord& s : read_file<StaffRecord>("staff.dat"))
      if (s.id == id) return s;
    ADD_FAILURE() << "no staff member " << id;
    return {};
  }

  std::vector<PromotionRecord> promotions_;
  std::vector<TvShowRecord> shows_;
  // Intercepts message boxes: answer_next queues a reply, and shown() keeps the title and text of
  // each box in order.
  ScriptedDialogs dialogs_;
  frmMainScreen* main_ = nullptr;
};

// ---- The search --------------------------------------------------------------------

TEST_F(StaffMarketTest, OpensFromTheMainScreenListingTheUnemployedNonOwnersWithinTheDefaultWage) {
  std::vector<StaffRecord> staff;
  // add gives ids from 1 in push order, so the ninth entry, "Asks Nothing", gets id 9.
  auto add = [&](const std::string& name, const std::function<void(StaffRecord&)>& make) {
    StaffRecord s = free_staff(static_cast<int16_t>(staff.size() + 1), name);
    make(s);
    staff.push_back(s);
  };
  add("Zed Whistle", [](StaffRecord&) {});
  add("Wage Hundred", [](StaffRecord& s) { s.wage = 100; });
  // A wage of 101 is one over the default cap of 100, so he is left out while the wage of 100 is
  // kept.
  add("Wage Hundred One", [](StaffRecord& s) { s.wage = 101; });
  add("Talent Zero", [](StaffRecord& s) { s.talent = 0; });
  add("Talent Hundred", [](StaffRecord& s) { s.talent = 100; });
  // The default "Everyone" search never lists an owner, even an unemployed one.
  add("Free Owner", [](StaffRecord& s) { s.role = staff_role::owner; });
  // Verbal Elsewhere works for ABC and Player Verbal for the player; neither shows while the
  // under-contract box is clear.
  add("Verbal Elsewhere", [](StaffRecord& s) { s = employed(s.id, "Verbal Elsewhere", abc, "Non"); });
  add("Player Verbal", [](StaffRecord& s) { s = employed(s.id, "Player Verbal", player, "Non"); });
  add("Asks Nothing", [](StaffRecord& s) {
    // A wage of 0 is within any cap. The trainer role makes his position caption differ from the
    // referees'.
    s.wage = 0;
    s.role = staff_role::trainer;
  });

  frmOtherStaff& market = open_market(staff);
  EXPECT_EQ(market.caption(), "Tarnvale : Other Staff");
  EXPECT_EQ(market.lbltitle.caption(), "Other Staff");
  EXPECT_TRUE(market.visible());
  EXPECT_FALSE(main_->visible());
  // The market form is itself a StaffCriteria, and it opens with the default values.
  EXPECT_TRUE(static_cast<const StaffCriteria&>(market) == StaffCriteria{});
  // Five of the nine are listed: the 101 wage, the owner and both employed men are dropped, and
  // the rest are sorted by name.
  EXPECT_EQ(listed(market), (std::vector<std::string>{"Asks Nothing", "Talent Hundred", "Talent Zero",
                                                      "Wage Hundred", "Zed Whistle"}));
  // The first shown is the first name of the list, not of the file.
  EXPECT_EQ(market.lblname.caption(), "Asks Nothing");
  // staff_rec is the global current record. The profile fills it from the first listed name, id 9,
  // not from the first record in the file, id 1.
  EXPECT_EQ(staff_rec.id, 9);
  EXPECT_EQ(market.lbldetails.caption(), "(Male, 30)");
  EXPECT_EQ(market.txtposition.caption(), "Trainer");
  EXPECT_EQ(market.txtcontract.caption(), "Unemployed");
  // Talent is formatted with a leading space, so 50 reads " 50".
  EXPECT_EQ(market.txttalent.caption(), " 50");
  EXPECT_EQ(market.txtbooker.caption(), "No");
  EXPECT_TRUE(market.cmdcontract.enabled());
  EXPECT_FALSE(market.imgpic.visible());
  EXPECT_EQ(market.lblname.width(), market::ProfileForm::wide_name);
  // The search closes the staff file once the list is built.
  EXPECT_EQ(open_file_count(), 0);

  market.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmOtherStaff>());
  EXPECT_TRUE(main_->visible());
}

TEST_F(StaffMarketTest, TheBoxAddsOtherPromotionsStaffButAWrittenContractCannotBeApproached) {
  StaffRecord booker = employed(3, "Written Elsewhere", abc, "Wri");
  booker.gender = 0;
  booker.age = 41;
  booker.booker = -1;
  booker.role = staff_role::writer;
  // With the box clear only "Free Man" shows. The player's own man, the two employed elsewhere and
  // the one whose employer 99 matches no promotion all stay hidden.
  frmOtherStaff& market = open_market({employed(1, "Verbal Elsewhere", def, "Non"), employed(2, "Mine", player, "Wri"),
                                       booker, employed(4, "Lost Employer", 99, "Wri"), free_staff(5, "Free Man")});
  EXPECT_EQ(listed(market), std::vector<std::string>{"Free Man"});

  // Ticking under_con and searching again adds staff held by other promotions, even an employer
  // that matches no promotion. The player's own "Mine" is still left out.
  market.under_con = -1;
  market.cmdsearch_Click();
  EXPECT_EQ(listed(market),
            (std::vector<std::string>{"Free Man", "Lost Employer", "Verbal Elsewhere", "Written Elsewhere"}));
  struct Shown {
    const char* name;
    const char* contract;
    bool approachable;
  };
  // The contract caption joins the type with the employer's abbreviation and padding; an employer
  // with no promotion leaves the name empty. Only staff on a verbal contract or with no contract
  // can be approached.
  for (const Shown& s : {Shown{"Verbal Elsewhere", "Verbal contract with DEF   ", true},
                         Shown{"Written Elsewhere", "Written contract with ABC   ", false},
                         Shown{"Lost Employer", "Written contract with ", false},
                         Shown{"Free Man", "Unemployed", true}}) {
    select(market, s.name);
    EXPECT_EQ(market.txtcontract.caption(), s.contract) << s.name;
    EXPECT_EQ(market.cmdcontract.enabled(), s.approachable) << s.name;
  }
  select(market, "Written Elsewhere");
  EXPECT_EQ(market.lbldetails.caption(), "(Female, 41)");
  EXPECT_EQ(market.txtposition.caption(), "Writer");
  // booker -1 reads "Yes"; the default value of free_staff reads "No".
  EXPECT_EQ(market.txtbooker.caption(), "Yes");
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(StaffMarketTest, NobodyFoundShowsNoStaffAvailableWithTheContractButtonDisabled) {
  frmOtherStaff& market = open_market({free_staff(1, "Abe Whistle")});
  // A minimum of 60 over a maximum of 40 admits no talent at all, so the list empties and the
  // profile falls back to its placeholders.
  market.min_talent = 60;
  market.max_talent = 40;
  market.cmdsearch_Click();
  EXPECT_EQ(market.lststaff.list_count(), 0);
  EXPECT_EQ(market.lblname.caption(), "No Staff Available");
  for (const forms::Label* line : {&market.lbldetails, &market.txtposition, &market.txtcontract}) {
    // The expected text is N\A; the backslash is escaped in the literal.
    EXPECT_EQ(line->caption(), "N\\A");
  }
  EXPECT_EQ(market.txttalent.caption(), "-");
  EXPECT_EQ(market.txtbooker.caption(), "-");
  EXPECT_FALSE(market.cmdcontract.enabled());
}

// The criteria on one staff member, both sides of each bound and every role.
TEST(StaffMarketCriteria, EveryCriterionAdmitsOrRefusesAsItSays) {
  // The case of the player's own man needs player_fed_id. With no fixture here, the test sets the
  // global itself and resets it at the end.
  player_fed_id = player;
  struct Case {
    const char* what;
    std::function<void(StaffCriteria&, StaffRecord&)> set;
    bool listed;
  };
  // Each bound is inclusive. Talent 40 at a minimum of 40 and talent 60 at a maximum of 60 pass,
  // while 39 and 61 fail; a wage cap of 0 admits a wage of 0 only.
  const Case cases[] = {
      {"defaults", [](StaffCriteria&, StaffRecord&) {}, true},
      {"talent at the minimum", [](StaffCriteria& c, StaffRecord& s) { c.min_talent = s.talent = 40; }, true},
      {"talent under the minimum",
       [](StaffCriteria& c, StaffRecord& s) {
         c.min_talent = 40;
         s.talent = 39;
       },
       false},
      {"talent at the maximum", [](StaffCriteria& c, StaffRecord& s) { c.max_talent = s.talent = 60; }, true},
      {"talent over the maximum",
       [](StaffCriteria& c, StaffRecord& s) {
         c.max_talent = 60;
         s.talent = 61;
       },
       false},
      {"minimum above maximum",
       [](StaffCriteria& c, StaffRecord& s) {
         c.min_talent = 60;
         c.max_talent = 40;
         s.talent = 50;
       },
       false},
      {"wage at a cap of 0", [](StaffCriteria& c, StaffRecord& s) { c.max_wage = s.wage = 0; }, true},
      {"wage over a cap of 0",
       [](StaffCriteria& c, StaffRecord& s) {
         c.max_wage = 0;
         s.wage = 1;
       },
       false},
      {"the player's own, box ticked",
       [](StaffCriteria& c, StaffRecord& s) {
         c.under_con = -1;
         s.employer = player;
       },
       false},
      {"another's, box ticked",
       [](StaffCriteria& c, StaffRecord& s) {
         // A ticked box admits another promotion's staff but still not the player's own.
         c.under_con = -1;
         s.employer = abc;
       },
       true},
      {"another's, box clear", [](StaffCriteria&, StaffRecord& s) { s.employer = abc; }, false},
  };
  // Each case starts from default criteria and the free referee, so only what set changes decides
  // the result.
  for (const Case& c : cases) {
    StaffCriteria criteria;
    StaffRecord s = free_staff(1, "Test Subject");
    c.set(criteria, s);
    EXPECT_EQ(market::staff_listed(criteria, s), c.listed) << c.what;
  }

  // Each item asks for its role alone; "Everyone" for every role but the owner's.
  for (const market::StaffPositionItem& item : market::staff_position_items) {
    // Each combo item is checked against every role from owner to trainer.
    for (int16_t role = staff_role::owner; role <= staff_role::trainer; ++role) {
      StaffCriteria criteria;
      criteria.req_position = item.role;
      StaffRecord s = free_staff(1, "Test Subject");
      s.role = role;
      // An item with role 0 is "Everyone" and wants every role except owner; any other item wants
      // its own role only.
      const bool wanted = item.role == 0 ? role != staff_role::owner : role == item.role;
      EXPECT_EQ(market::staff_listed(criteria, s), wanted) << item.text << " / role " << role;
    }
  }
  // Roles 1 to 8 have names; 9 and 0 both give an empty string.
  const std::pair<int16_t, const char*> names[] = {{1, "Owner"},      {2, "Announcer"}, {3, "Referee"},
                                                   {4, "Production"}, {5, "Medical"},   {6, "Writer"},
                                                   {7, "Road Agent"}, {8, "Trainer"},   {9, ""},
                                                   {0, ""}};
  for (const auto& [role, text] : names) EXPECT_EQ(market::staff_role_text(role), text) << role;
  reset_globals();
}

TEST_F(StaffMarketTest, ThePictureIsFoundWhateverItsCaseAndOpensTheViewer) {
  // The file on disk is "Ref_Photo.JPG" while the record says "ref_photo.jpg", so the lookup
  // ignores case. The viewer still receives the record's spelling.
  game_.make_file("pics/Ref_Photo.JPG", "");
  StaffRecord shown = free_staff(1, "Abe Photo");
  shown.picture = fixed_text("ref_photo.jpg", 20);
  StaffRecord none = free_staff(2, "Bea None");
  frmOtherStaff& market = open_market({shown, none});
  EXPECT_TRUE(market.imgpic.visible());
  // With a picture shown, both the name and the details shrink to narrow_name to make room for it.
  EXPECT_EQ(market.lblname.width(), market::ProfileForm::narrow_name);
  EXPECT_EQ(market.lbldetails.width(), market::ProfileForm::narrow_name);
  market.imgpic.click();
  ASSERT_TRUE(forms::is_loaded<frmPicView>());
  // The viewer's static fields are set before it opens. The market stays disabled until the
  // viewer's Back is clicked.
  EXPECT_EQ(frmPicView::wherefrom, 5);
  EXPECT_EQ(frmPicView::whichpic, "ref_photo.jpg");
  EXPECT_FALSE(market.enabled());
  forms::instance<frmPicView>().cmdback.click();
  EXPECT_TRUE(market.enabled());

  // Selecting someone without a picture hides the image and widens the name again.
  select(market, "Bea None");
  EXPECT_FALSE(market.imgpic.visible());
  EXPECT_EQ(market.lblname.width(), market::ProfileForm::wide_name);
}

// ---- The criteria dialog -------------------------------------------------------------

TEST_F(StaffMarketTest, TheCriteriaOpenOnTheMarketsValuesAndBackStoresWhatTheyShow) {
  StaffRecord announcer = employed(2, "Voice Elsewhere", abc, "Non");
  announcer.role = staff_role::announcer;
  // Talent 80 passes the minimum of 70 chosen below, while Abe's 50 does not.
  announcer.talent = 80;
  frmOtherStaff& market = open_market({free_staff(1, "Abe Whistle"), announcer});
  // Values are set straight on the market, so the dialog has to read them rather than show the
  // defaults.
  market.min_talent = 10;
  market.max_talent = 90;
  market.max_wage = 0;
  market.under_con = -1;
  market.req_position = staff_role::medical;
  market.cmdcriteria.click();
  ASSERT_TRUE(forms::is_loaded<frmStaffCriteria>());
  frmStaffCriteria& criteria = forms::instance<frmStaffCriteria>();
  EXPECT_EQ(criteria.caption(), "Tarnvale : Criteria");
  EXPECT_EQ(criteria.lbltitle.caption(), "Search Criteria");
  EXPECT_FALSE(market.enabled());
  // Each scroll bar opens at the market's value, and its label follows: talent shows as " 10", and
  // a wage of 0 as "$0".
  EXPECT_EQ(criteria.hstalent.value(), 10);
  EXPECT_EQ(criteria.txttalent.caption(), " 10");
  EXPECT_EQ(criteria.hsmaxtalent.value(), 90);
  EXPECT_EQ(criteria.txtmaxtalent.caption(), " 90");
  EXPECT_EQ(criteria.hswage.value(), 0);
  EXPECT_EQ(criteria.txtwage.caption(), "$0");
  // under_con -1 shows as a ticked box with value 1.
  EXPECT_EQ(criteria.chkcon.value(), 1);
  EXPECT_EQ(criteria.cmbpositions.text(), "Medical Only");
  ASSERT_EQ(criteria.cmbpositions.list_count(), 8);
  EXPECT_EQ(criteria.cmbpositions.list(0), "Everyone");
  EXPECT_EQ(criteria.cmbpositions.list(7), "Trainers Only");

  // The wage label counts in thousands, so a value of 50 reads "$50,000".
  criteria.hswage.set_value(50);
  EXPECT_EQ(criteria.txtwage.caption(), "$50,000");
  criteria.hstalent.set_value(70);
  EXPECT_EQ(criteria.txttalent.caption(), " 70");
  criteria.cmbpositions.set_text("Announcers Only");
  // Back writes the shown values into the market (min 70, max 90, wage 50, box ticked, announcer)
  // and then searches again.
  criteria.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmStaffCriteria>());
  EXPECT_TRUE(market.enabled());
  const StaffCriteria stored_criteria{70, 90, 50, -1, staff_role::announcer};
  EXPECT_TRUE(static_cast<const StaffCriteria&>(market) == stored_criteria);
  // Only the announcer passes: Abe's 50 is under 70, and the ticked box admits ABC's staff.
  EXPECT_EQ(listed(market), std::vector<std::string>{"Voice Elsewhere"});
}

TEST_F(StaffMarketTest, ResetThenBackRestoresTheDefaultsAndRebuildsTheList) {
  frmOtherStaff& market = open_market({free_staff(1, "Abe Whistle"), employed(2, "Voice Elsewhere", abc, "Non")});
  // A minimum of 90 empties the list before the dialog opens, so the later rebuild is visible.
  market.min_talent = 90;
  market.cmdsearch_Click();
  ASSERT_EQ(market.lststaff.list_count(), 0);
  market.cmdcriteria.click();
  frmStaffCriteria& criteria = forms::instance<frmStaffCriteria>();
  criteria.chkcon.set_value(1);
  criteria.cmbpositions.set_text("Trainers Only");
  // Reset puts every control at its default: talent 0 to 100, wage $100,000, box clear and
  // "Everyone".
  criteria.cmdreset.click();
  // Only the controls change until Back.
  EXPECT_EQ(market.min_talent, 90);
  EXPECT_EQ(criteria.hstalent.value(), 0);
  EXPECT_EQ(criteria.txttalent.caption(), " 0");
  EXPECT_EQ(criteria.hsmaxtalent.value(), 100);
  EXPECT_EQ(criteria.txtwage.caption(), "$100,000");
  EXPECT_EQ(criteria.chkcon.value(), 0);
  EXPECT_EQ(criteria.cmbpositions.text(), "Everyone");
  // Back stores the defaults and searches again. Abe, free at talent 50, is listed and shown,
  // while ABC's man is dropped because the box is clear.
  criteria.cmdback.click();
  EXPECT_TRUE(static_cast<const StaffCriteria&>(market) == StaffCriteria{});
  EXPECT_EQ(listed(market), std::vector<std::string>{"Abe Whistle"});
  EXPECT_EQ(market.lblname.caption(), "Abe Whistle");
}

// ---- What he asks for ------------------------------------------------------------------

TEST(StaffHiringDemands, TheWageGrowsWithTalentUnderFortyAndTheLengthFollowsTheAge) {
  struct Wage {
    int32_t wage;
    int16_t talent;
    int16_t age;
    int32_t wanted;
  };
  // The rows pin the demand. Under age 40, a wage of 40 grows to 44 at talent 61 and to 42 at
  // talent 60; at age 40 and over it stays 40. A wage of 0 is asked as 1, 19 at talent 70 becomes
  // 20, and 100 at talent 90 becomes 110.
  for (const Wage& c : {Wage{40, 61, 30, 44}, Wage{40, 60, 30, 42}, Wage{40, 70, 39, 44}, Wage{40, 70, 40, 40},
                        Wage{40, 50, 45, 40}, Wage{0, 70, 30, 1}, Wage{19, 70, 30, 20}, Wage{19, 50, 30, 19},
                        Wage{100, 90, 20, 110}}) {
    StaffRecord s;
    s.wage = c.wage;
    s.talent = c.talent;
    s.age = c.age;
    EXPECT_EQ(staff_hiring::staff_wage_demand(s), c.wanted) << c.wage << " " << c.talent << " " << c.age;
  }
  // Length by age: up to 10 asks 12 months, 11 to 34 asks 24, 35 to 54 asks 36, and 55 and over
  // falls back to 12.
  const std::pair<int16_t, int> lengths[] = {{10, 12}, {11, 24}, {34, 24}, {35, 36}, {54, 36}, {55, 12}, {60, 12}};
  for (const auto& [age, months] : lengths) EXPECT_EQ(staff_hiring::staff_length_demand(age), months) << age;
  // Only 12, 24 and 36 months have names; any other count reads "Unknown".
  const std::pair<int, const char*> texts[] = {{12, "1 Year"}, {24, "2 Years"}, {36, "3 Years"}, {7, "Unknown"}};
  for (const auto& [months, text] : texts) EXPECT_EQ(staff_hiring::length_text(months), text) << months;
}

TEST(StaffHiringDemands, HeTalksFromAnOpinionOfFortyUnlessHeWorksElsewhereAndBehavesAboveEighty) {
  struct Case {
    int16_t opinion;
    int16_t employer;
    int16_t backstage;
    int16_t gender;
    std::optional<std::string> phrase;
  };
  const std::string apology = " does not wish to negotiate while working for another company.";
  // An opinion under 20 refuses outright, and 20 to 39 declines. From 40 he talks, unless he is
  // employed elsewhere with backstage over 80. The last row shows that opinion is judged before
  // employment.
  const Case cases[] = {
      {19, 0, 50, -1, " refuses to even begin negotiations with you."},
      {20, 0, 50, -1, " does not want to negotiate."},
      {39, 0, 50, -1, " does not want to negotiate."},
      {40, 0, 50, -1, std::nullopt},
      {40, 0, 95, -1, std::nullopt},
      {40, abc, 80, -1, std::nullopt},
      {40, abc, 81, -1, " apologises, but he" + apology},
      {40, abc, 81, 0, " apologises, but she" + apology},
      {19, abc, 81, 0, " refuses to even begin negotiations with you."},
  };
  for (const Case& c : cases) {
    StaffRecord s;
    s.player_opinion = c.opinion;
    s.employer = c.employer;
    s.backstage = c.backstage;
    s.gender = c.gender;
    EXPECT_EQ(staff_hiring::unwilling_phrase(s), c.phrase) << c.opinion << " " << c.employer << " " << c.backstage;
  }
}

TEST_F(StaffMarketTest, TheDialogShowsHisDemandsAndOffersThemBackCappedAtAHundred) {
  // Wage 100, talent 70, age 45: at 40 or over there is no rise, so he asks $100,000, and age 45
  // asks for 3 Years.
  StaffRecord rich = free_staff(1, "Rich Whistle");
  rich.wage = 100;
  rich.talent = 70;
  rich.age = 45;
  frmOtherStaff& market = open_market({rich, free_staff(2, "Sam Whistle")});
  frmOtherStaffContract& dialog = negotiate_with(market, "Rich Whistle");
  EXPECT_EQ(dialog.caption(), "Tarnvale : Staff Contract");
  EXPECT_TRUE(dialog.negotiate);
  EXPECT_FALSE(market.enabled());
  EXPECT_EQ(dialog.lblwho.caption(), "Rich Whistle");
  EXPECT_EQ(dialog.lblcurrent.caption(), "Their Demands...");
  // A Cult promotion is asked for a verbal contract.
  EXPECT_EQ(dialog.txttype.caption(), "Verbal");
  EXPECT_EQ(dialog.cmbnewtype.text(), "Verbal");
  EXPECT_EQ(dialog.txtlength.caption(), "3 Years");
  EXPECT_EQ(dialog.cmbnewlength.text(), "3 Years");
  EXPECT_EQ(dialog.txtwage.caption(), "$100,000");
  EXPECT_EQ(dialog.hsnewwage.value(), 100);
  EXPECT_EQ(dialog.txtnewwage.caption(), "$100,000");
  EXPECT_EQ(open_file_count(), 1);  // the market's staff file, handed over

  // Moving the offer bar changes only the dialog; Back leaves the record as it was and closes the
  // file it held.
  dialog.hsnewwage.set_value(0);
  EXPECT_EQ(dialog.txtnewwage.caption(), "$0");
  dialog.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmOtherStaffContract>());
  EXPECT_TRUE(market.enabled());
  EXPECT_EQ(open_file_count(), 0);
  EXPECT_EQ(stored(1), rich);

  // A wanted wage over 100 is shown and offered as 100; a National promotion asks for "Written".
  promotions_[1].size = 2;
  // At age 30 and talent 70 the demand of 100 becomes 110, and the length drops to 24 months.
  rich.age = 30;
  // The market is closed first, so open_market writes the changed promotion file and loads a fresh
  // market.
  market.cmdback.click();
  frmOtherStaff& again = open_market({rich});
  frmOtherStaffContract& richer = negotiate_with(again, "Rich Whistle");
  EXPECT_EQ(richer.txtwage.caption(), "$100,000");
  EXPECT_EQ(richer.txtlength.caption(), "2 Years");
  EXPECT_EQ(richer.txttype.caption(), "Written");
  richer.cmdback.click();
}

TEST_F(StaffMarketTest, AnUnwillingStaffMemberSaysSoOnceAndLeavesOnlyBack) {
  StaffRecord proud = employed(1, "Proud Whistle", abc, "Non");
  // Backstage 81 while employed by ABC makes her unwilling; gender 0 gives "she" in the box.
  proud.backstage = 81;
  proud.gender = 0;
  frmOtherStaff& market = open_market({proud});
  // The box must be ticked before ABC's staff are listed at all.
  market.under_con = -1;
  market.cmdsearch_Click();
  // The box appears while the dialog opens, so its answer is queued before that.
  dialogs_.answer_next(forms::Answer::ok);
  frmOtherStaffContract& dialog = negotiate_with(market, "Proud Whistle");
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].title, "Contract Negotiations");
  EXPECT_EQ(dialogs_.shown()[0].text,
            "Proud Whistle apologises, but she does not wish to negotiate while working for another company.");
  // negotiate is false and every offering control is disabled, which leaves Back as the only way
  // out.
  EXPECT_FALSE(dialog.negotiate);
  for (const forms::Control* control : std::initializer_list<const forms::Control*>{
           &dialog.cmdoffer, &dialog.hsnewwage, &dialog.cmbnewlength, &dialog.cmbnewtype}) {
    EXPECT_FALSE(control->enabled()) << control->name();
  }
  EXPECT_TRUE(dialog.cmdback.enabled());
  // Clicking the disabled Offer button raises no further box.
  dialog.cmdoffer.click();
  EXPECT_EQ(dialogs_.shown().size(), 1u);
  dialog.cmdback.click();
  EXPECT_TRUE(market.enabled());
}

// ---- The judgement ---------------------------------------------------------------------

TEST(StaffHiringJudgement, APromotionIsTooSmallByTalentAndSize) {
  // For each talent, the biggest size number that is still big enough.
  const std::pair<int16_t, int16_t> bounds[] = {{0, 6},  {20, 6}, {21, 5}, {40, 5}, {41, 4}, {60, 4},
                                                {61, 3}, {75, 3}, {76, 2}, {90, 2}, {91, 1}, {100, 1}};
  // A larger size number counts as too small sooner. Talent up to 20 accepts any size to 6, each
  // band above lowers the limit by one, and from talent 91 only size 1 is big enough.
  for (const auto& [talent, smallest] : bounds) {
    for (int16_t size = 1; size <= 6; ++size) {
      EXPECT_EQ(staff_hiring::promotion_too_small(talent, size), size > smallest) << talent << " at size " << size;
    }
  }
}

TEST(StaffHiringJudgement, TheFirstObjectionIsTheOneHeGives) {
  using staff_hiring::HireDemand;
  using staff_hiring::HireOffer;
  const std::string money = "You are not offering me enough money!";
  const std::string longer = "I need job security. I want a longer contract!";
  const std::string extra = "I want extra money to sign for this amount of time!";
  struct Case {
    const char* what;
    HireOffer offer;
    HireDemand demand;
    int16_t talent;
    int16_t size;
    std::optional<std::string> refusal;
  };
  // Size is judged before anything else: the second row is wrong in type, length and wage too, yet
  // only size is named. Money passes down to nine tenths of the demand, so 40 against 44 passes
  // (39.6) and 39 fails. When 24 months are wanted, 12 pass and 6 fail; 24 of 36 fail. A longer
  // term costs more: 60 months for 24 at 50 needs 57, and 36 for 12 at 40 needs 48.
  const Case cases[] = {
      {"what he asks", {"Verbal", 24, 44}, {"Verbal", 24, 44}, 50, 3, std::nullopt},
      {"too small first", {"Written", 6, 0}, {"Verbal", 24, 44}, 95, 2,
       "I don't think your promotion is big enough for me, sorry!"},
      {"talent 15 joins a backyard promotion", {"Verbal", 12, 20}, {"Verbal", 12, 20}, 15, 6, std::nullopt},
      {"verbal where written is wanted", {"Verbal", 24, 44}, {"Written", 24, 44}, 50, 1,
       "I only want a written contract!"},
      {"written where verbal is wanted", {"Written", 24, 44}, {"Verbal", 24, 44}, 50, 3,
       "I don't want a written contract!"},
      {"a tenth under the demand", {"Verbal", 24, 40}, {"Verbal", 24, 44}, 50, 3, std::nullopt},
      {"more than a tenth under", {"Verbal", 24, 39}, {"Verbal", 24, 44}, 50, 3, money},
      {"two years wanted, six months offered", {"Verbal", 6, 44}, {"Verbal", 24, 44}, 50, 3, longer},
      {"two years wanted, one year offered", {"Verbal", 12, 44}, {"Verbal", 24, 44}, 50, 3, std::nullopt},
      {"three years wanted, two offered", {"Verbal", 24, 44}, {"Verbal", 36, 44}, 50, 3, longer},
      {"three years wanted, no length chosen", {"Verbal", 0, 44}, {"Verbal", 36, 44}, 50, 3, longer},
      {"three years wanted and offered", {"Verbal", 36, 44}, {"Verbal", 36, 44}, 50, 3, std::nullopt},
      {"two years wanted, five offered at 56", {"Verbal", 60, 56}, {"Verbal", 24, 50}, 50, 3, extra},
      {"two years wanted, five offered at 57", {"Verbal", 60, 57}, {"Verbal", 24, 50}, 50, 3, std::nullopt},
      {"two years wanted, four offered at 50", {"Verbal", 48, 50}, {"Verbal", 24, 50}, 50, 3, std::nullopt},
      {"one year wanted, three offered at 47", {"Verbal", 36, 47}, {"Verbal", 12, 40}, 50, 3, extra},
      {"one year wanted, three offered at 48", {"Verbal", 36, 48}, {"Verbal", 12, 40}, 50, 3, std::nullopt},
      {"one year wanted, two offered at 40", {"Verbal", 24, 40}, {"Verbal", 12, 40}, 50, 3, std::nullopt},
  };
  // A nullopt refusal means he accepts the offer.
  for (const Case& c : cases) {
    EXPECT_EQ(staff_hiring::offer_refusal(c.offer, c.demand, c.talent, c.size), c.refusal) << c.what;
  }
}

// ---- The signature ---------------------------------------------------------------------

TEST_F(StaffMarketTest, ASignatureMakesHimThePlayersStaffAndTheMarketDropsHim) {
  // Wage 40, talent 61, age 30: he asks 44 and 24 months, and morale 90 tests the ceiling.
  StaffRecord hired = free_staff(1, "Abe Whistle");
  hired.morale = 90;
  hired.wage = 40;
  hired.talent = 61;
  frmOtherStaff& market = open_market({hired, free_staff(2, "Bea Whistle")});
  frmOtherStaffContract& dialog = negotiate_with(market, "Abe Whistle");
  EXPECT_EQ(dialog.txtwage.caption(), "$44,000");

  // A refusal changes nothing and keeps the dialog open.
  dialog.hsnewwage.set_value(39);
  // 39 is under nine tenths of 44 (39.6), so the money objection comes back.
  dialogs_.answer_next(forms::Answer::ok);
  dialog.cmdoffer.click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].title, "Rejection!");
  EXPECT_EQ(dialogs_.shown()[0].text, "You are not offering me enough money!");
  EXPECT_TRUE(forms::is_loaded<frmOtherStaffContract>());
  EXPECT_EQ(stored(1), hired);

  // 40 clears 39.6, and 1 Year of the 2 he wanted is enough, so he signs.
  dialog.hsnewwage.set_value(40);
  dialog.cmbnewlength.set_text("1 Year");
  dialogs_.answer_next(forms::Answer::ok);
  dialog.cmdoffer.click();
  ASSERT_EQ(dialogs_.shown().size(), 2u);
  EXPECT_EQ(dialogs_.shown()[1].title, "Accepted!");
  EXPECT_EQ(dialogs_.shown()[1].text, "Abe Whistle signs the contract!");
  // Signing closes the dialog and its staff file, enables the market again and rebuilds its list.
  EXPECT_FALSE(forms::is_loaded<frmOtherStaffContract>());
  EXPECT_TRUE(market.enabled());
  EXPECT_EQ(open_file_count(), 0);
  const StaffRecord signed_up = stored(1);
  EXPECT_EQ(signed_up.employer, player);
  EXPECT_EQ(signed_up.contract, "Non");
  EXPECT_EQ(signed_up.contract_months, 12);
  EXPECT_EQ(signed_up.wage, 40);
  // Signing raises morale by 20, as the later tests show, and 90 stops at 100.
  EXPECT_EQ(signed_up.morale, 100);
  // Now that he is the player's, he drops out of a list whose box is clear.
  EXPECT_EQ(listed(market), std::vector<std::string>{"Bea Whistle"});

  // He is on the staff screen with his new contract.
  market.cmdback.click();
  // The staff screen reads the same file, so the signature must already be on disk when it opens.
  main_->cmdstaff.click();
  ASSERT_TRUE(forms::is_loaded<frmStaff>());
  frmStaff& staff = forms::instance<frmStaff>();
  ASSERT_EQ(staff.lstroster.list_count(), 1);
  EXPECT_EQ(trim(staff.lstroster.list(0)), "Abe Whistle");
  EXPECT_EQ(staff.txtcontract.caption(), "Verbal contract for 12 months, at $40,000 per month");
  staff.cmdback.click();
}

TEST_F(StaffMarketTest, AWrittenSignatureRaisesMoraleByTwenty) {
  // Size 1 asks for a written contract. Age 50 asks for 36 months, and a wage of 20 at talent 50
  // stays 20.
  promotions_[1].size = 1;
  StaffRecord hired = free_staff(1, "Abe Whistle");
  hired.morale = 50;
  hired.age = 50;
  frmOtherStaff& market = open_market({hired});
  frmOtherStaffContract& dialog = negotiate_with(market, "Abe Whistle");
  EXPECT_EQ(dialog.cmbnewtype.text(), "Written");
  dialogs_.answer_next(forms::Answer::ok);
  // The controls open on his demands, so offering them unchanged is accepted at once.
  dialog.cmdoffer.click();
  const StaffRecord signed_up = stored(1);
  EXPECT_EQ(signed_up.contract, "Wri");
  EXPECT_EQ(signed_up.contract_months, 36);
  EXPECT_EQ(signed_up.wage, 20);
  // Morale 50 plus 20 gives 70.
  EXPECT_EQ(signed_up.morale, 70);
}

// Hired away from another promotion, he calls its shows and runs its camp no more.
TEST_F(StaffMarketTest, HiredFromAnotherPromotionHeLeavesItsPosts) {
  // 5 is his id both in the staff file and in each post field.
  constexpr int16_t him = 5;
  PromotionRecord& alpha = promotions_[0];
  alpha.camp_trainer = him;
  alpha.dev_booker = him;
  alpha.event_announcer = him;
  alpha.event_colour = him;
  PromotionRecord& delta = promotions_[2];
  delta.camp_trainer = him;  // another promotion's records are not his to change
  delta.event_colour = him;
  delta.event_colour_is_wrestler = -1;
  TvShowRecord called = TvShowRecord::new_record();
  called.fed_id = abc;
  called.announcer = him;
  called.colour = him;
  // A copy of the ABC show with another announcer and a wrestler on colour, so no field on it
  // names him.
  TvShowRecord worker_colour = called;
  worker_colour.announcer = 2;
  worker_colour.colour_is_wrestler = -1;  // worker 5 on colour, not him
  // The same posts on a DEF show must stay, because only his employer's shows are cleared.
  TvShowRecord elsewhere = called;
  elsewhere.fed_id = def;
  shows_ = {called, worker_colour, elsewhere};
  // Kept to compare the untouched shows after the signature.
  const std::vector<TvShowRecord> shows_before = shows_;

  frmOtherStaff& market = open_market({employed(him, "Voice Elsewhere", abc, "Non")});
  market.under_con = -1;
  market.cmdsearch_Click();
  frmOtherStaffContract& dialog = negotiate_with(market, "Voice Elsewhere");
  dialogs_.answer_next(forms::Answer::ok);
  dialog.cmdoffer.click();
  EXPECT_EQ(stored(him).employer, player);

  const std::vector<PromotionRecord> feds = read_file<PromotionRecord>("promos.dat");
  // Each of ABC's four posts that named him is set to 0.
  EXPECT_EQ(feds[0].camp_trainer, 0);
  EXPECT_EQ(feds[0].dev_booker, 0);
  EXPECT_EQ(feds[0].event_announcer, 0);
  EXPECT_EQ(feds[0].event_colour, 0);
  // The player's record and DEF's are written back unchanged.
  EXPECT_EQ(feds[1], promotions_[1]);
  EXPECT_EQ(feds[2], delta);
  const std::vector<TvShowRecord> shows = read_file<TvShowRecord>("tv.dat");
  ASSERT_EQ(shows.size(), 3u);
  EXPECT_EQ(shows[0].announcer, 0);
  EXPECT_EQ(shows[0].colour, 0);
  EXPECT_EQ(shows[1], shows_before[1]);
  EXPECT_EQ(shows[2], shows_before[2]);
}

TEST_F(StaffMarketTest, AFailedWriteLeavesTheSlotAsItWasAndTheDialogOpen) {
  // Reported errors are collected in errors_, so the test can count them.
  keep_errors();
  const StaffRecord him = voice_elsewhere();
  frmOtherStaff& market = open_market({him});
  market.under_con = -1;
  market.cmdsearch_Click();
  frmOtherStaffContract& dialog = negotiate_with(market, "Voice Elsewhere");
  // at = 1 fails the first disk call of the hire with EIO.
  inject_disk_fault({.at = 1, .error = EIO});  // the change cannot reach the disk
  dialog.cmdoffer.click();
  clear_disk_fault();
  // One error is reported, the dialog stays open, and the staff, show and promotion files and the
  // global staff_rec all remain as they were.
  EXPECT_EQ(errors_.size(), 1u);
  EXPECT_TRUE(forms::is_loaded<frmOtherStaffContract>());
  EXPECT_EQ(stored(5), him);
  EXPECT_EQ(read_file<TvShowRecord>("tv.dat").at(0).announcer, 5);
  EXPECT_EQ(read_file<PromotionRecord>("promos.dat").at(0).camp_trainer, 5);
  EXPECT_EQ(staff_rec, him);

  // The file is open again for another try, and Back closes it.
  dialogs_.answer_next(forms::Answer::ok);
  // With the fault cleared, a second offer signs him and frees his camp; errors_ is emptied before
  // the fixture ends.
  dialog.cmdoffer.click();
  EXPECT_EQ(stored(5).employer, player);
  EXPECT_EQ(read_file<PromotionRecord>("promos.dat").at(0).camp_trainer, 0);
  errors_.clear();
}

// A fault at any disk call of the hire, the program going on: the dialog
// stays with him as the slot still has him, or he has signed as the slot
// says. A second offer after a failed first frees his old posts and raises
// his morale once, as a first offer would.
TEST_F(StaffMarketTest, AHireFailingAtAnyDiskCallLeavesHimAsTheSlotHasHimAndASecondOfferSignsHimOnce) {
  keep_errors();
  const StaffRecord him = voice_elsewhere();
  // negotiating rebuilds the whole start each time: it unloads the forms, closes the files,
  // forgets the running day and deletes both journal files, so no run inherits state from the one
  // before.
  const auto negotiating = [&]() -> frmOtherStaffContract& {
    forms::unload_all();
    close_all_files();
    forget_running_day();
    for (const char* name : {"s1.journal", "s1.journal.new"}) std::filesystem::remove(game_.path() / name);
    errors_.clear();
    // open_market writes the three files again from him and the fixture vectors, which undoes
    // anything a run changed.
    frmOtherStaff& market = open_market({him});
    market.under_con = -1;
    market.cmdsearch_Click();
    return negotiate_with(market, "Voice Elsewhere");
  };
  // Held for the whole test, since each offer raises a box and no answer is queued with
  // answer_next.
  AnswerOk boxes;
  frmOtherStaffContract& first = negotiating();
  // A clean first hire counts its disk calls; the loop then fails each of those calls in turn.
  const long before = disk_counts().operations;
  first.cmdoffer.click();
  const long calls = disk_counts().operations - before;
  int failed = 0;
  for (long at = 1; at <= calls; ++at) {
    SCOPED_TRACE("failing at disk call " + std::to_string(at) + " of " + std::to_string(calls));
    frmOtherStaffContract& dialog = negotiating();
    inject_disk_fault({.at = at, .error = EIO, .stop = false});
    dialog.cmdoffer.click();
    clear_disk_fault();
    // If the dialog is still open the hire failed. The slot and staff_rec must then both still
    // hold him, and a second offer must sign him.
    if (forms::is_loaded<frmOtherStaffContract>()) {
      ++failed;
      EXPECT_EQ(stored(5), him);
      EXPECT_EQ(staff_rec, him) << "the dialog holds him as the slot does";
      dialog.cmdoffer.click();
      EXPECT_FALSE(forms::is_loaded<frmOtherStaffContract>());
    }
    const StaffRecord signed_on = stored(5);
    EXPECT_EQ(signed_on.employer, player);
    // Either way he ends signed exactly once: morale 50 rises to 70, not 90, and his ABC show and
    // camp posts are cleared.
    EXPECT_EQ(signed_on.morale, him.morale + 20);
    EXPECT_EQ(read_file<TvShowRecord>("tv.dat").at(0).announcer, 0);
    EXPECT_EQ(read_file<PromotionRecord>("promos.dat").at(0).camp_trainer, 0);
  }
  // At least one call must make the hire fail; otherwise the loop would have checked only
  // successful hires.
  EXPECT_GT(failed, 0);
  forms::unload_all();
  errors_.clear();
}

}  // namespace
}  // namespace test_staff_market
