// The staff screen with its profile, the staff contract dialog (willingness,
// the judgement of an offer, termination) and the renaming dialog.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "games/frmPicView.h"
#include "games/frmRosterPic.h"
#include "mainscreen/frmMainScreen.h"
#include "roster/frmStaff.h"
#include "roster/frmStaffContract.h"
#include "roster/frmStaffNameChange.h"
#include "roster/staff_terms.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"

namespace test_staff {
using namespace core;

namespace {

// Promotion ids. promotions_ writes the rival's record first and the player's second, which
// player_promotion relies on.
constexpr int16_t player = 4;
constexpr int16_t rival = 7;

// Fills every field the profile shows with fixed values: gender -1 shows as Male, wage 35 as
// $35,000 a month, and "Wri" as a written contract of 12 months. Morale and opinion of 50 clear
// the thresholds that WillingnessToNegotiate probes.
StaffRecord member(int16_t id, const std::string& name, int16_t role, int16_t employer = player) {
  StaffRecord s = basic_staff(id, name, role, employer);
  s.gender = -1;
  s.age = 40;
  s.picture = fixed_text("None", 20);
  s.contract = "Wri";
  s.contract_months = 12;
  s.wage = 35;
  s.talent = 70;
  s.morale = 50;
  s.player_opinion = 50;
  return s;
}

class StaffTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    game_.make_standard();
    // The days and months are named before any date is formatted. The game info is stored for the
    // main screen to read, and difficulty 2 is the level that tests raise or lower.
    name_the_days();
    name_the_months();
    new_game_info(player, make_date(2004, 5, 10));
    ASSERT_TRUE(store_game_info());
    game_date = make_date(2004, 5, 10);
    difficulty = 2;
    player_fed_id = player;
    PromotionRecord mine = basic_promotion(player, "Tarnvale Wrestling", "TVW");
    // Size 2 is the level at which both contract types pass TheEightTestsOfAnOffer.
    // camp_graduation starts as "None", which a free termination keeps and a paid one replaces.
    mine.size = 2;
    mine.money = 500000;
    mine.camp_graduation = fixed_text("None", 12);
    promotions_ = {basic_promotion(rival, "Alpha", "ABC"), mine};
  }
  void TearDown() override {
    // Unloads forms, closes files and resets globals so no state carries into the next test.
    forms::unload_all();
    close_all_files();
    reset_globals();
  }

  // The files are written before Staff is clicked on a freshly loaded main screen. A test that
  // changes staff.dat later must close the screen and click Staff again, as
  // TheDialogShowsTheCurrentTerms does.
  frmStaff& open_staff(const std::vector<StaffRecord>& staff, const std::vector<TvShowRecord>& shows = {}) {
    write_file("promos.dat", promotions_);
    write_file("staff.dat", staff);
    write_file("tv.dat", shows);
    main_ = &forms::load<frmMainScreen>();
    main_->cmdstaff.click();
    EXPECT_TRUE(forms::is_loaded<frmStaff>());
    return forms::instance<frmStaff>();
  }

  static std::vector<std::string> listed(const frmStaff& screen) {
    std::vector<std::string> names;
    for (int i = 0; i < screen.lstroster.list_count(); ++i) names.push_back(trim(screen.lstroster.list(i)));
    return names;
  }

  // Selects the first entry of that name, or records a failure if none matches. With duplicate
  // names the first entry is the one picked.
  static void select(frmStaff& screen, const std::string& name) {
    for (int i = 0; i < screen.lstroster.list_count(); ++i) {
      if (trim(screen.lstroster.list(i)) == name) {
        screen.lstroster.set_list_index(i);
        return;
      }
    }
    ADD_FAILURE() << name << " is not listed";
  }

  // Index 1 because promotions_ writes the rival first.
  PromotionRecord player_promotion() const { return read_file<PromotionRecord>("promos.dat")[1]; }

  std::vector<PromotionRecord> promotions_;
  // Records every message box shown and plays back the answers queued with answer_next.
  ScriptedDialogs dialogs_;
  frmMainScreen* main_ = nullptr;
};

// ---- The staff screen ------------------------------------------------------------------

TEST_F(StaffTest, TheScreenListsThePlayersStaffByRoleButNeverTheOwner) {
  frmStaff& screen = open_staff({member(1, "Big Boss", staff_role::owner), member(2, "Zed Voice", staff_role::announcer),
                                 member(3, "Abe Whistle", staff_role::referee),
                                 member(4, "Rival Writer", staff_role::writer, rival),
                                 member(5, "Cam Crew", staff_role::production), member(6, "Doc Mend", staff_role::medical),
                                 member(7, "Pen Quill", staff_role::writer), member(8, "Road Runner", staff_role::road_agent),
                                 member(9, "Coach Iron", staff_role::trainer)});
  EXPECT_EQ(screen.caption(), "Tarnvale : Staff");
  EXPECT_FALSE(main_->visible());
  EXPECT_EQ(screen.cmbselection.text(), "All Staff");
  EXPECT_EQ(listed(screen), (std::vector<std::string>{"Abe Whistle", "Cam Crew", "Coach Iron", "Doc Mend", "Pen Quill",
                                                      "Road Runner", "Zed Voice"}));
  // The owner and the rival's writer are left out. The rest are sorted by name, with the first,
  // Abe Whistle (id 3), selected and loaded into staff_rec.
  EXPECT_EQ(screen.lblname.caption(), "Abe Whistle");
  EXPECT_EQ(staff_rec.id, 3);

  const std::pair<const char*, std::vector<std::string>> filters[] = {
      {"Announcers Only", {"Zed Voice"}},  {"Referees Only", {"Abe Whistle"}}, {"Production Only", {"Cam Crew"}},
      {"Medical Only", {"Doc Mend"}},      {"Writers Only", {"Pen Quill"}},    {"Road Agents Only", {"Road Runner"}},
      {"Trainers Only", {"Coach Iron"}},
  };
  // Each role filter leaves only its one holder, who is selected.
  for (const auto& [filter, names] : filters) {
    screen.cmbselection.set_text(filter);
    EXPECT_EQ(listed(screen), names) << filter;
    EXPECT_EQ(screen.lblname.caption(), names.front()) << filter;
  }

  screen.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmStaff>());
  EXPECT_TRUE(main_->visible());
  EXPECT_EQ(open_file_count(), 0);
  // Back closes every file and returns staff_file to 0.
  EXPECT_EQ(staff_file, 0);
}

TEST_F(StaffTest, AnEmptyListShowsNoStaffAvailableWithEveryActionDisabled) {
  frmStaff& screen = open_staff({member(1, "Big Boss", staff_role::owner), member(2, "Zed Voice", staff_role::announcer),
                                 member(3, "Abe Whistle", staff_role::referee)});
  // With no medical staff the list empties and the name label says so. The text lines show N\A and
  // the figures "-", the contract, name and picture buttons are off, and the picture is hidden.
  screen.cmbselection.set_text("Medical Only");
  EXPECT_TRUE(listed(screen).empty());
  EXPECT_EQ(screen.lblname.caption(), "No Staff Available");
  for (const forms::Label* line : {&screen.txtposition, &screen.lbldetails, &screen.txtcontract}) {
    EXPECT_EQ(line->caption(), "N\\A");
  }
  for (const forms::Label* value : {&screen.txttalent, &screen.txtmorale, &screen.txtbooker}) {
    EXPECT_EQ(value->caption(), "-");
  }
  for (const forms::CommandButton* button : {&screen.cmdcontract, &screen.cmdname, &screen.cmdpicture}) {
    EXPECT_FALSE(button->enabled()) << button->name();
  }
  EXPECT_FALSE(screen.imgpic.visible());

  // Returning to All Staff selects Abe Whistle again and turns the buttons back on.
  screen.cmbselection.set_text("All Staff");
  EXPECT_EQ(screen.lblname.caption(), "Abe Whistle");
  EXPECT_TRUE(screen.cmdcontract.enabled());
}

TEST_F(StaffTest, APromotionWhoseOnlyStaffIsItsOwnerShowsNobodyUnderAnyFilter) {
  frmStaff& screen = open_staff({member(1, "Big Boss", staff_role::owner)});
  // The owner is never listed, so every filter in the combo, All Staff included, shows the empty
  // state.
  for (int i = 0; i < screen.cmbselection.list_count(); ++i) {
    screen.cmbselection.set_list_index(i);
    EXPECT_EQ(screen.lblname.caption(), "No Staff Available") << screen.cmbselection.text();
  }
}

TEST_F(StaffTest, TheProfileLines) {
  StaffRecord written = member(1, "Abe Written", staff_role::referee);
  StaffRecord verbal = member(2, "Bea Verbal", staff_role::writer);
  verbal.contract = "Non";
  verbal.gender = 0;
  verbal.age = 33;
  verbal.wage = 0;
  verbal.booker = -1;
  verbal.talent = 5;
  StaffRecord fixed = member(3, "Cal Fixed", staff_role::medical);
  fixed.unsackable = -1;
  fixed.wage = 80;
  // The three profiles are a default written contract; a verbal one with gender 0, wage 0, booker
  // -1 and talent 5; and an unsackable one earning 80.
  frmStaff& screen = open_staff({written, verbal, fixed});

  // Wage 35 reads as $35,000 a month, and figures carry a leading blank, as in " 70".
  EXPECT_EQ(screen.txtcontract.caption(), "Written contract for 12 months, at $35,000 per month");
  EXPECT_EQ(screen.lbldetails.caption(), "(Male, 40)");
  EXPECT_EQ(screen.txtposition.caption(), "Referee");
  EXPECT_EQ(screen.txttalent.caption(), " 70");
  EXPECT_EQ(screen.txtmorale.caption(), " 50");
  EXPECT_EQ(screen.txtbooker.caption(), "No");

  select(screen, "Bea Verbal");
  EXPECT_EQ(screen.txtcontract.caption(), "Verbal contract for 12 months, at $0 per month");
  EXPECT_EQ(screen.lbldetails.caption(), "(Female, 33)");
  EXPECT_EQ(screen.txtposition.caption(), "Writer");
  EXPECT_EQ(screen.txttalent.caption(), " 5");
  EXPECT_EQ(screen.txtbooker.caption(), "Yes");

  select(screen, "Cal Fixed");
  // An unsackable member shows only his wage, and his contract button is off, so the click opens
  // nothing. Renaming and the picture stay available.
  EXPECT_EQ(screen.txtcontract.caption(), "Unsackable, agreement for $80,000 per month");
  EXPECT_FALSE(screen.cmdcontract.enabled());
  EXPECT_TRUE(screen.cmdname.enabled());
  EXPECT_TRUE(screen.cmdpicture.enabled());
  screen.cmdcontract.click();
  EXPECT_FALSE(forms::is_loaded<frmStaffContract>());

  // Rock Hard hides the morale.
  screen.cmdback.click();
  // The global is changed and the screen reopened from the main screen, so the new level is read
  // on the next load.
  difficulty = 4;
  main_->cmdstaff.click();
  EXPECT_EQ(forms::instance<frmStaff>().txtmorale.caption(), "???");
}

// Names are meant to be unique; where two records share one, the later is
// the one shown, from the list's first name and from a click.
TEST_F(StaffTest, OfTwoStaffOfOneNameTheLaterIsShownAndHardStillShowsTheMorale) {
  StaffRecord earlier = member(1, "Sam Twice", staff_role::referee);
  StaffRecord later = member(2, "Sam Twice", staff_role::writer);
  later.talent = 80;
  later.morale = 65;
  frmStaff& screen = open_staff({earlier, later});
  // staff_pos 2 and the writer's figures show that the later record was loaded when the list
  // opened. Selecting the name by click loads id 2 as well.
  EXPECT_EQ(staff_pos, 2);
  EXPECT_EQ(screen.txtposition.caption(), "Writer");
  EXPECT_EQ(screen.txttalent.caption(), " 80");
  select(screen, "Sam Twice");
  EXPECT_EQ(staff_rec.id, 2);
  EXPECT_EQ(screen.txtposition.caption(), "Writer");

  for (const auto& [level, morale] : {std::pair{int16_t{3}, " 65"}, std::pair{int16_t{4}, "???"}}) {
    forms::instance<frmStaff>().cmdback.click();
    difficulty = level;
    main_->cmdstaff.click();
    EXPECT_EQ(forms::instance<frmStaff>().txtmorale.caption(), morale) << "difficulty " << level;
  }
}

TEST_F(StaffTest, ThePictureIsFoundWhateverItsCaseAndOpensTheViewer) {
  game_.make_file("pics/Ref_Photo.JPG", "");
  StaffRecord shown = member(1, "Abe Photo", staff_role::referee);
  // The file on disk is Ref_Photo.JPG while the record says ref_photo.jpg, so the lookup ignores
  // case.
  shown.picture = fixed_text("ref_photo.jpg", 20);
  StaffRecord missing = member(2, "Bea Missing", staff_role::referee);
  missing.picture = fixed_text("gone.jpg", 20);
  frmStaff& screen = open_staff({shown, missing});
  EXPECT_TRUE(screen.imgpic.visible());
  // A shown picture narrows the name and details labels from 8055 to 6855, and they widen back
  // when the picture is hidden.
  EXPECT_EQ(screen.lblname.width(), 6855);
  EXPECT_EQ(screen.lbldetails.width(), 6855);
  screen.imgpic.click();
  ASSERT_TRUE(forms::is_loaded<frmPicView>());
  EXPECT_EQ(frmPicView::wherefrom, 4);
  // The viewer is handed the record's spelling of the file, not the spelling on disk.
  EXPECT_EQ(frmPicView::whichpic, "ref_photo.jpg");
  EXPECT_FALSE(screen.enabled());
  forms::instance<frmPicView>().cmdback.click();
  EXPECT_TRUE(screen.enabled());

  select(screen, "Bea Missing");
  EXPECT_FALSE(screen.imgpic.visible());
  EXPECT_EQ(screen.lblname.width(), 8055);
}

TEST_F(StaffTest, APictureChosenInThePickerIsWrittenAtOnce) {
  game_.make_file("pics/New_Face.jpg", "");
  frmStaff& screen = open_staff({member(1, "Abe Fresh", staff_role::referee)});
  screen.cmdpicture.click();
  ASSERT_TRUE(forms::is_loaded<frmRosterPic>());
  // The picker is opened for staff, not a wrestler, and keeps the screen disabled until it closes.
  EXPECT_FALSE(frmRosterPic::wrestler);
  EXPECT_FALSE(screen.enabled());
  frmRosterPic& picker = forms::instance<frmRosterPic>();
  for (int i = 0; i < picker.flPic.list_count(); ++i) {
    if (picker.flPic.list(i) == "New_Face.jpg") picker.flPic.set_list_index(i);
  }
  // Set writes the chosen file name into staff.dat at once, with no further confirmation on the
  // staff screen.
  picker.cmdset.click();
  EXPECT_TRUE(screen.enabled());
  EXPECT_TRUE(screen.imgpic.visible());
  EXPECT_EQ(screen.lblname.width(), 6855);
  EXPECT_EQ(read_file<StaffRecord>("staff.dat")[0].picture, fixed_text("New_Face.jpg", 20));

  screen.cmdpicture.click();
  // The picker's No stores "None", hides the picture and restores the wider labels.
  forms::instance<frmRosterPic>().cmdno.click();
  EXPECT_TRUE(screen.enabled());
  EXPECT_FALSE(screen.imgpic.visible());
  EXPECT_EQ(screen.lblname.width(), 8055);
  EXPECT_EQ(read_file<StaffRecord>("staff.dat")[0].picture, fixed_text("None", 20));
}

// ---- Willingness and the offer -----------------------------------------------------------

TEST_F(StaffTest, WillingnessToNegotiate) {
  struct Case {
    int16_t months, morale, opinion;
    const char* phrase;  // nullptr: willing
  };
  // Morale or opinion under 20 brings a refusal, and under 40 an unwillingness; otherwise more
  // than 24 months left means the member is happy. The unwilling checks come first, so 25 months
  // with morale 39 gives "does not want", not "happy". 20 on both is unwilling rather than
  // refusing. Each phrase starts with a blank because it follows the member's name.
  const Case cases[] = {
      {25, 40, 40, " is happy with the current contract."},
      {24, 40, 40, nullptr},
      {25, 39, 40, " does not want to negotiate."},
      {12, 40, 39, " does not want to negotiate."},
      {25, 19, 40, " refuses to even begin negotiations with you."},
      {12, 60, 19, " refuses to even begin negotiations with you."},
      {12, 20, 20, " does not want to negotiate."},
  };
  for (const Case& c : cases) {
    StaffRecord s = member(1, "Abe Talk", staff_role::referee);
    s.contract_months = c.months;
    s.morale = c.morale;
    s.player_opinion = c.opinion;
    const auto phrase = staff_terms::unwilling_phrase(s);
    EXPECT_EQ(phrase.has_value(), c.phrase != nullptr) << c.months << " " << c.morale << " " << c.opinion;
    if (phrase && c.phrase) {
      EXPECT_EQ(*phrase, c.phrase);
    }
  }

  StaffRecord unwilling = member(1, "Abe Talk", staff_role::referee);
  unwilling.morale = 39;
  frmStaff& screen = open_staff({unwilling});
  dialogs_.answer_next(forms::Answer::ok);
  // With morale 39 the unwillingness is announced, yet the contract dialog still opens. In that
  // case negotiate is false, the offer controls are disabled, and only termination is possible.
  screen.cmdcontract.click();
  ASSERT_TRUE(forms::is_loaded<frmStaffContract>());
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].text, "Abe Talk does not want to negotiate.");
  EXPECT_EQ(dialogs_.shown()[0].title, "Contract Negotiations");
  frmStaffContract& dialog = forms::instance<frmStaffContract>();
  EXPECT_FALSE(dialog.negotiate);
  EXPECT_FALSE(screen.enabled());
  for (const forms::Control* off :
       std::initializer_list<const forms::Control*>{&dialog.cmdoffer, &dialog.hsnewwage, &dialog.cmbnewlength,
                                                    &dialog.cmbnewtype}) {
    EXPECT_FALSE(off->enabled()) << off->name();
  }
  EXPECT_TRUE(dialog.cmdterminate.enabled());
  dialog.cmdback.click();
  EXPECT_TRUE(screen.enabled());
  EXPECT_FALSE(forms::is_loaded<frmStaffContract>());
}

TEST_F(StaffTest, TheDialogShowsTheCurrentTerms) {
  StaffRecord s = member(1, "Abe Terms", staff_role::referee);
  s.contract_months = 1;
  s.contract = "Non";
  s.wage = 150;  // beyond the slider: an editor's or a rival's wage
  frmStaff& screen = open_staff({s});
  screen.cmdcontract.click();
  frmStaffContract& dialog = forms::instance<frmStaffContract>();
  EXPECT_EQ(dialog.caption(), "Tarnvale : Staff Contract");
  EXPECT_TRUE(dialog.negotiate);
  EXPECT_EQ(dialog.lblwho.caption(), "Abe Terms");
  EXPECT_EQ(dialog.txtlength.caption(), "1 month");
  EXPECT_EQ(dialog.txttype.caption(), "Verbal");
  EXPECT_EQ(dialog.cmbnewtype.text(), "Verbal");
  // The current terms show as they stand, with the new type preselected to match them. The new
  // length starts at 1 Year.
  EXPECT_EQ(dialog.cmbnewlength.text(), "1 Year");
  EXPECT_EQ(dialog.txtwage.caption(), "$ 150,000");
  // The wage slider stops at 100, so a current 150 starts the new offer at $ 100,000, while the
  // current-terms line shows the real 150.
  EXPECT_EQ(dialog.hsnewwage.value(), 100);
  EXPECT_EQ(dialog.txtnewwage.caption(), "$ 100,000");
  dialog.cmdback.click();

  s.contract_months = 14;
  s.contract = "Wri";
  s.wage = 0;
  // The screen reads staff.dat when it opens, so the record is rewritten with the screen closed
  // and Staff is clicked again.
  screen.cmdback.click();
  write_file("staff.dat", std::vector<StaffRecord>{s});
  main_->cmdstaff.click();
  forms::instance<frmStaff>().cmdcontract.click();
  frmStaffContract& again = forms::instance<frmStaffContract>();
  // A plural month count gets a leading blank, and a wage of 0 shows as $0 with no blank.
  EXPECT_EQ(again.txtlength.caption(), " 14 months");
  EXPECT_EQ(again.txttype.caption(), "Written");
  EXPECT_EQ(again.txtwage.caption(), "$0");
  EXPECT_EQ(again.txtnewwage.caption(), "$0");
}

TEST_F(StaffTest, TheEightTestsOfAnOffer) {
  struct Case {
    const char* what;
    int16_t size;
    int current;
    int16_t opinion;
    bool written;
    int months;
    int offered;
    std::vector<std::string> refusals;
  };
  // The refusals vector lists every failed test in order, so one offer can fail two tests at once,
  // as 3 offered on a wage of 10 does.
  const std::string cut = "I do not accept this pay reduction.";
  // Wages are in thousands. A size-1 promotion demands written, size 3 refuses written, and size 2
  // takes either. From 100, a cut to 95 over 24 months passes, but 96 over 12 months and 94 over
  // 36 months fail; from 99, even 98 fails. An offer of 0 fails even on a wage of 0, while 5 on 0
  // passes. Forty-eight months need a rise of more than 20 (60 fails, 61 passes), and 60 months at
  // the same wage fail where 36 pass.
  const std::vector<Case> cases = {
      {"Global, verbal", 1, 40, 50, false, 12, 40, {"I only want a written contract."}},
      {"Global, written", 1, 40, 50, true, 12, 40, {}},
      {"National, verbal", 2, 40, 50, false, 12, 40, {}},
      {"National, written", 2, 40, 50, true, 12, 40, {}},
      {"Cult, written", 3, 40, 50, true, 12, 40, {"I do not want a written contract."}},
      {"Cult, verbal", 3, 40, 50, false, 12, 40, {}},
      {"a cut, opinion under 50", 2, 100, 49, true, 24, 96, {cut}},
      {"a short cut", 2, 100, 50, true, 12, 96, {"I do not accept these conditions."}},
      {"a cut of 5 at 100", 2, 100, 50, true, 24, 95, {}},
      {"a cut of 6 at 100", 2, 100, 50, true, 36, 94, {cut}},
      {"3 to a member on 10", 2, 10, 50, true, 24, 3, {cut, cut}},
      {"under 20 from 20", 2, 20, 50, true, 24, 19, {cut}},
      {"0 to a member on 0", 2, 0, 50, true, 24, 0, {cut}},
      {"5 to a member on 0", 2, 0, 50, true, 24, 5, {}},
      {"4 years at 20 more", 2, 40, 50, true, 48, 60, {"I want a substantial pay increase if i am to sign for this amount of time."}},
      {"4 years at 21 more", 2, 40, 50, true, 48, 61, {}},
      {"5 years at the same wage", 2, 40, 50, true, 60, 40, {"I want a substantial pay increase if i am to sign for this amount of time."}},
      {"3 years at the same wage", 2, 40, 50, true, 36, 40, {}},
      {"a cut of 1 under 100", 2, 99, 50, true, 24, 98, {"I do not want a pay reduction under these conditions."}},
  };
  for (const Case& c : cases) {
    StaffRecord s = member(1, "Abe Offer", staff_role::referee);
    s.wage = c.current;
    s.player_opinion = c.opinion;
    // The offer is the written flag, the months and the offered wage; the member supplies the
    // current wage and opinion. An empty result means the offer is accepted.
    EXPECT_EQ(staff_terms::offer_refusals({c.written, c.months, c.offered}, s, c.size), c.refusals) << c.what;
  }
}

TEST_F(StaffTest, AnAcceptedOfferIsSignedAndARefusedOneChangesNothing) {
  // Size 3 is the level at which a written contract is refused.
  promotions_[1].size = 3;
  StaffRecord s = member(1, "Abe Sign", staff_role::referee);
  s.wage = 40;
  frmStaff& screen = open_staff({s, member(2, "Zed Other", staff_role::writer)});
  screen.cmdcontract.click();
  frmStaffContract& dialog = forms::instance<frmStaffContract>();
  ASSERT_TRUE(dialog.negotiate);

  // A Cult promotion may not offer a written contract.
  dialog.cmbnewtype.set_text("Written");
  dialogs_.answer_next(forms::Answer::ok);
  dialog.cmdoffer.click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].text, "I do not want a written contract.");
  EXPECT_EQ(dialogs_.shown()[0].title, "Rejected!");
  EXPECT_TRUE(forms::is_loaded<frmStaffContract>());
  // A rejected offer leaves the stored record exactly as it was.
  EXPECT_EQ(read_file<StaffRecord>("staff.dat")[0], s);

  dialog.cmbnewtype.set_text("Verbal");
  dialog.cmbnewlength.set_text("2 Years");
  // 2 Years is stored as 24 months and 45 is a rise from 40, so at size 3 this verbal offer passes
  // every test.
  dialog.hsnewwage.set_value(45);
  dialogs_.answer_next(forms::Answer::ok);
  dialog.cmdoffer.click();
  ASSERT_EQ(dialogs_.shown().size(), 2u);
  EXPECT_EQ(dialogs_.shown()[1].text, "Abe Sign signs the contract!");
  EXPECT_EQ(dialogs_.shown()[1].title, "Accepted!");
  EXPECT_FALSE(forms::is_loaded<frmStaffContract>());
  EXPECT_TRUE(screen.enabled());
  const StaffRecord stored = read_file<StaffRecord>("staff.dat")[0];
  EXPECT_EQ(stored.contract, "Non");
  EXPECT_EQ(stored.contract_months, 24);
  EXPECT_EQ(stored.wage, 45);
  // Signing stores the new terms but leaves morale, opinion and the promotion's money unchanged.
  EXPECT_EQ(stored.morale, s.morale);
  EXPECT_EQ(stored.player_opinion, s.player_opinion);
  EXPECT_EQ(screen.txtcontract.caption(), "Verbal contract for 24 months, at $45,000 per month");
  EXPECT_EQ(player_promotion().money, 500000);
}

// ---- Termination -------------------------------------------------------------------------

TEST_F(StaffTest, TheCostOfATermination) {
  struct Case {
    int16_t difficulty;
    int months;
    long long cost;
  };
  // A wage of 10: one month costs $10,000.
  const Case cases[] = {
      {1, 0, 10000},  {1, 12, 10000},  {1, 60, 10000},
      {2, 0, 0},      {2, 1, 10000},   {2, 6, 60000},  {2, 7, 10000}, {2, 8, 20000}, {2, 12, 60000},
      {3, 0, 0},      {3, 7, 70000},   {3, 12, 120000},
      {4, 0, 0},      {4, 12, 240000}, {4, 60, 1200000},
  };
  // Difficulty 1 charges one month whatever is left, even with 0 left. Difficulty 2 charges every
  // month up to 6 and past that only the months beyond 6, so 7 gives 1 and 12 gives 6. Difficulty
  // 3 charges every month, and 4 charges double, so 60 months cost $1,200,000.
  for (const Case& c : cases) {
    EXPECT_EQ(staff_terms::termination_cost(c.difficulty, c.months, 10), c.cost)
        << "difficulty " << c.difficulty << ", " << c.months << " months";
  }

  StaffRecord s = member(1, "Abe Cost", staff_role::referee);
  s.contract_months = 0;
  // With no months left the cost is $ 0, yet the text still asks.
  EXPECT_EQ(staff_terms::termination(2, s).text(), "Terminating this contract will cost $ 0. Proceed?");
  s.contract_months = 12;
  s.wage = 35;
  // On difficulty 3, 12 months at 35 cost 12 × 35,000 = 420000.
  EXPECT_EQ(staff_terms::termination(3, s).text(), "Terminating this contract will cost $ 420000. Proceed?");
  s.morale = 29;
  // Morale 29 makes the release free and changes the message. A verbal contract also makes it
  // free, and its message takes precedence. At morale 30 the verbal contract alone still keeps the
  // cost at 0.
  staff_terms::Termination t = staff_terms::termination(3, s);
  EXPECT_EQ(t.cost, 0);
  EXPECT_EQ(t.text(), "This person is willing to leave for free. Proceed?");
  s.contract = "Non";
  t = staff_terms::termination(3, s);
  EXPECT_EQ(t.cost, 0);
  EXPECT_EQ(t.text(),
            "This person is only under a verbal contract, and so can be released for free. Proceed?");
  s.morale = 30;
  EXPECT_EQ(staff_terms::termination(3, s).cost, 0);
}

class StaffTermination : public StaffTest {
 protected:
  // The member passed in is given this id whatever his own, so he holds every post the fixture
  // assigns.
  static constexpr int16_t fired = 21;

  // The staff member to go, head trainer and development booker of the
  // player's promotion, announcer and colour man of one of its shows and
  // announcer of a rival's show; a worker of the same id commentates another
  // show of the player's.
  frmStaffContract& open_termination(StaffRecord s) {
    promotions_[1].camp_trainer = fired;
    promotions_[1].dev_booker = fired;
    // Staff costs start at 1000, so a paid termination's charge shows as an increase.
    promotions_[1].finance[0].staff_costs = 1000;
    TvShowRecord mine;
    mine.version = "4";
    mine.name = fixed_text("Mine", 20);
    mine.fed_id = player;
    mine.announcer = fired;
    mine.colour = fired;
    TvShowRecord wrestler_colour = mine;
    wrestler_colour.name = fixed_text("Worker Colour", 20);
    // Announcer 3 is not the fired id, so on this show only the colour seat is at stake.
    wrestler_colour.announcer = 3;
    wrestler_colour.colour_is_wrestler = -1;
    TvShowRecord theirs = mine;
    theirs.name = fixed_text("Theirs", 20);
    theirs.fed_id = rival;
    theirs.colour = 0;
    s.id = fired;
    frmStaff& screen = open_staff({s, member(2, "Zed Stays", staff_role::writer)}, {mine, wrestler_colour, theirs});
    screen_ = &screen;
    // Clicking Contract runs the willingness check first, so a test whose member is unwilling must
    // queue that answer before calling this.
    screen.cmdcontract.click();
    return forms::instance<frmStaffContract>();
  }

  frmStaff* screen_ = nullptr;
};

TEST_F(StaffTermination, AFreeTerminationMovesNoMoneyButFreesEveryPost) {
  StaffRecord s = member(1, "Abe Verbal", staff_role::announcer);
  s.contract = "Non";
  // The verbal contract makes the release free. Opinion 40 is expected to fall to 10.
  s.player_opinion = 40;
  frmStaffContract& dialog = open_termination(s);
  dialogs_.answer_next(forms::Answer::yes);
  dialog.cmdterminate.click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].title, "Terminate Contract");
  // The confirmation defaults to No.
  EXPECT_EQ(dialogs_.shown()[0].buttons, forms::Buttons::yes_no_default_no);
  EXPECT_FALSE(forms::is_loaded<frmStaffContract>());

  const StaffRecord stored = read_file<StaffRecord>("staff.dat")[0];
  EXPECT_EQ(stored.employer, 0);
  EXPECT_EQ(stored.contract_months, 0);
  EXPECT_EQ(stored.player_opinion, 10);
  const PromotionRecord p = player_promotion();
  // No money moves and staff costs stay at 1000, yet the camp trainer and development booker posts
  // are cleared and the graduation keeps its "None".
  EXPECT_EQ(p.money, 500000);
  EXPECT_EQ(p.finance[0].staff_costs, 1000);
  EXPECT_EQ(p.camp_trainer, 0);
  EXPECT_EQ(p.dev_booker, 0);
  EXPECT_EQ(trim(p.camp_graduation), "None");
  const std::vector<TvShowRecord> shows = read_file<TvShowRecord>("tv.dat");
  EXPECT_EQ(shows[0].announcer, 0);
  EXPECT_EQ(shows[0].colour, 0);  // he no longer sits beside the player's announcer
  EXPECT_EQ(shows[1].colour, fired);  // a worker's seat
  EXPECT_EQ(shows[2].announcer, fired);  // a rival's show is left to the paid case
  EXPECT_EQ(listed(*screen_), std::vector<std::string>{"Zed Stays"});
  EXPECT_TRUE(screen_->enabled());
}

TEST_F(StaffTermination, APaidTerminationChargesTheCostAndMovesTheCampsGraduation) {
  gameinfo_rec.difficulty = 3;  // Hard, which the main screen takes up
  ASSERT_TRUE(store_game_info());
  StaffRecord s = member(1, "Abe Written", staff_role::announcer);
  s.contract_months = 12;
  s.wage = 10;
  s.player_opinion = 20;
  s.morale = 35;  // unwilling to talk, but can still be let go
  // The member is unwilling, so opening the dialog shows one message, answered here in advance.
  dialogs_.answer_next(forms::Answer::ok);
  frmStaffContract& dialog = open_termination(s);
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_FALSE(dialog.cmdoffer.enabled());
  // Answered No, nothing changes.
  dialogs_.answer_next(forms::Answer::no);
  dialog.cmdterminate.click();
  // Difficulty 3 charges all 12 months at 10: 12 × 10,000 = 120000.
  EXPECT_EQ(dialogs_.shown().back().text, "Terminating this contract will cost $ 120000. Proceed?");
  EXPECT_TRUE(forms::is_loaded<frmStaffContract>());
  EXPECT_EQ(read_file<StaffRecord>("staff.dat")[0].employer, player);
  EXPECT_EQ(player_promotion().money, 500000);

  dialogs_.answer_next(forms::Answer::yes);
  dialog.cmdterminate.click();
  const StaffRecord stored = read_file<StaffRecord>("staff.dat")[0];
  EXPECT_EQ(stored.employer, 0);
  // Opinion 20 falls to 0.
  EXPECT_EQ(stored.player_opinion, 0);
  const PromotionRecord p = player_promotion();
  EXPECT_EQ(p.money, 500000 - 120000);
  // The cost leaves the promotion's money and is added to finance[0]'s staff costs.
  EXPECT_EQ(p.finance[0].staff_costs, 1000 + 120000);
  EXPECT_EQ(p.camp_trainer, 0);
  EXPECT_EQ(p.dev_booker, 0);
  // A paid termination resets the graduation to 365 days past the game date, formatted as "mmmm
  // yy".
  EXPECT_EQ(trim(p.camp_graduation), format_date(game_date + 365, "mmmm yy"));
  const std::vector<TvShowRecord> shows = read_file<TvShowRecord>("tv.dat");
  EXPECT_EQ(shows[0].announcer, 0);
  EXPECT_EQ(shows[0].colour, 0);
  EXPECT_EQ(shows[1].colour, fired);
  // The paid case also clears the rival's show seat, while the rival's promotion record stays
  // exactly as written.
  EXPECT_EQ(shows[2].announcer, 0);
  EXPECT_EQ(read_file<PromotionRecord>("promos.dat")[0], promotions_[0]);
}

// ---- Renaming ------------------------------------------------------------------------------

TEST_F(StaffTest, RenamingAStaffMember) {
  frmStaff& screen = open_staff({member(1, "Abe Name", staff_role::referee), member(2, "Zed Voice", staff_role::announcer),
                                 member(3, "Rival Writer", staff_role::writer, rival)});
  // A snapshot to show that refused or unchanged renames write nothing.
  const std::vector<StaffRecord> before = read_file<StaffRecord>("staff.dat");
  screen.cmdname.click();
  ASSERT_TRUE(forms::is_loaded<frmStaffNameChange>());
  frmStaffNameChange& dialog = forms::instance<frmStaffNameChange>();
  EXPECT_EQ(dialog.caption(), "Tarnvale : Staff Name");
  EXPECT_EQ(dialog.txtprev.caption(), "Abe Name");
  EXPECT_EQ(dialog.txtnew.text(), "Abe Name");
  // The new name is limited to 25 characters, the stored width.
  EXPECT_EQ(dialog.txtnew.max_length(), 25);
  EXPECT_FALSE(screen.enabled());

  // Blanks around the same name change nothing.
  dialog.txtnew.set_text("  Abe Name ");
  dialog.cmdok.click();
  EXPECT_FALSE(forms::is_loaded<frmStaffNameChange>());
  EXPECT_TRUE(screen.enabled());
  // After trimming, the name equals the old one, so the file is left identical.
  EXPECT_EQ(read_file<StaffRecord>("staff.dat"), before);

  // Another promotion's staff member's name, and a blank one, are refused.
  for (const char* refused : {"Rival Writer", "Zed Voice", "   "}) {
    screen.cmdname.click();
    frmStaffNameChange& again = forms::instance<frmStaffNameChange>();
    // Zed Voice, one of the player's own staff, is refused too. Each refusal keeps the dialog open
    // with the typed text, and Back closes it before the next try.
    again.txtnew.set_text(refused);
    dialogs_.answer_next(forms::Answer::ok);
    again.cmdok.click();
    ASSERT_FALSE(dialogs_.shown().empty());
    EXPECT_EQ(dialogs_.shown().back().title, "Error!");
    EXPECT_TRUE(forms::is_loaded<frmStaffNameChange>()) << refused;
    EXPECT_EQ(again.txtnew.text(), refused);
    again.cmdback.click();
  }
  // In loop order, message 0 answers Rival Writer and message 2 the blank name.
  EXPECT_EQ(dialogs_.shown()[0].text, "Each staff name needs to be unique!");
  EXPECT_EQ(dialogs_.shown()[2].text, "Blank names are not allowed!");
  EXPECT_EQ(read_file<StaffRecord>("staff.dat"), before);

  // Capitals alone make a new name; it takes its place in the list, selected.
  screen.cmdname.click();
  // Names compare with case, so ABE NAME counts as a new name and is stored.
  forms::instance<frmStaffNameChange>().txtnew.set_text("ABE NAME");
  forms::instance<frmStaffNameChange>().cmdok.click();
  EXPECT_FALSE(forms::is_loaded<frmStaffNameChange>());
  EXPECT_EQ(read_file<StaffRecord>("staff.dat")[0].name, fixed_text("ABE NAME", 25));
  EXPECT_EQ(screen.lblname.caption(), "ABE NAME");

  screen.cmdname.click();
  forms::instance<frmStaffNameChange>().txtnew.set_text("Zara Newname");
  forms::instance<frmStaffNameChange>().cmdok.click();
  // Zara sorts ahead of Zed and stays selected, and the other record is untouched.
  EXPECT_EQ(listed(screen), (std::vector<std::string>{"Zara Newname", "Zed Voice"}));
  EXPECT_EQ(trim(screen.lstroster.text()), "Zara Newname");
  EXPECT_EQ(screen.lblname.caption(), "Zara Newname");
  EXPECT_EQ(read_file<StaffRecord>("staff.dat")[0].name, fixed_text("Zara Newname", 25));
  EXPECT_EQ(read_file<StaffRecord>("staff.dat")[1], before[1]);
  EXPECT_TRUE(screen.enabled());
}

}  // namespace
}  // namespace test_staff
