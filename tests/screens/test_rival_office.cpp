// The rival promotions office: its views, the panel of the selected
// promotion, the owner's picture, and the rival's event calendar and TV
// schedule, all read-only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "games/frmPicView.h"
#include "mainscreen/frmMainScreen.h"
#include "market/frmOtherBio.h"
#include "rivals/frmOtherEvent.h"
#include "rivals/frmOtherFed.h"
#include "rivals/frmOtherTV.h"
#include "tests/support/rival_fixture.h"

namespace test_rival_office {
using namespace core;
using namespace rival_fixture;

namespace {

// The sponsor name is padded to 20 characters, as the other record builders below pad theirs.
SponsorRecord sponsor(int16_t id, const std::string& name, int16_t fed_id) {
  SponsorRecord s;
  s.version = "4";
  s.id = id;
  s.name = fixed_text(name, 20);
  s.fed_id = fed_id;
  return s;
}

EventRecord event(const std::string& name, int16_t fed_id, int16_t month, int16_t type, Date date) {
  EventRecord e;
  e.version = "4";
  e.name = fixed_text(name, 32);
  e.fed_id = fed_id;
  e.month = month;
  e.type = type;
  e.date = date;
  return e;
}

// The day is padded to 9 characters, the length of "Wednesday". Shows default to slot "P" and
// network 3, the network id the schedule tests register.
TvShowRecord show(const std::string& name, int16_t fed_id, const std::string& day, int16_t net_id = 3) {
  TvShowRecord t;
  t.version = "4";
  t.name = fixed_text(name, 20);
  t.fed_id = fed_id;
  t.day = fixed_text(day, 9);
  t.slot = "P";
  t.net_id = net_id;
  return t;
}

NetworkRecord network(int16_t id, const std::string& name) {
  NetworkRecord n;
  n.version = "4";
  n.id = id;
  n.name = fixed_text(name, 20);
  return n;
}

// ---- Views -------------------------------------------------------------------------

class OfficeViews : public RivalOfficeTest {
 protected:
  void SetUp() override {
    RivalOfficeTest::SetUp();
    // The fourth argument to fed is the size, 1 to 6, one promotion per view. The player's
    // promotion, size 2, is included to check that no view lists it. "national two" is in lower
    // case to test ordering: the expected lists put it between "Global One" and "Regional Four",
    // so the sort ignores case, where byte order would put it last.
    promotions_ = {fed(10, "Global One", "GLO", 1),    fed(11, "national two", "NAT", 2),
                   fed(player, "Tarnvale Wrestling", "TVW", 2), fed(12, "Cult Three", "CUL", 3),
                   fed(13, "Regional Four", "REG", 4), fed(14, "Small Five", "SMA", 5),
                   fed(15, "Backyard Six", "BAC", 6),  fed(16, "Another National", "ANA", 2)};
  }
};

TEST_F(OfficeViews, EachViewListsItsPromotionsAlphabeticallyAndNeverThePlayers) {
  frmOtherFed& office = open_office();
  EXPECT_FALSE(main_->visible());
  EXPECT_EQ(office.caption(), "Tarnvale : Other Promotions");
  struct Case {
    int view;
    const char* caption;
    std::vector<std::string> listed;
  };
  // The player's promotion is size 2, so Direct Competitors here lists the same two promotions as
  // National Only.
  const Case cases[] = {
      {0, "All Promotions",
       {"Another National", "Backyard Six", "Cult Three", "Global One", "national two", "Regional Four",
        "Small Five"}},
      {1, "Direct Competitors", {"Another National", "national two"}},
      {2, "Global Only", {"Global One"}},
      {3, "National Only", {"Another National", "national two"}},
      {4, "Cult Only", {"Cult Three"}},
      {5, "Regional Only", {"Regional Four"}},
      {6, "Small Only", {"Small Five"}},
      {7, "Backyard Only", {"Backyard Six"}},
  };
  ASSERT_EQ(office.cmbview.list_count(), frmOtherFed::view_count);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    office.cmbview.set_list_index(c.view);
    EXPECT_EQ(office.cmbview.text(), c.caption);
    // listed reads the captions of the list box in display order.
    EXPECT_EQ(listed(office.lstfeds), c.listed);
    // The first one listed is on show.
    EXPECT_EQ(office.txtname.caption(), c.listed.front());
    // Every change of view reselects index 0 and shows that promotion in the panel.
    EXPECT_EQ(office.lstfeds.list_index(), 0);
  }
}

TEST_F(OfficeViews, AViewThatAdmitsNoneShowsTheEmptyStateWithStatusAndSharedWorkersStillOn) {
  // Without the size-3 promotion, view 4 admits none. The owner belongs to promotion 16, "Another
  // National", which is first alphabetically and shown on opening, so cmdgoal starts out enabled.
  promotions_.erase(promotions_.begin() + 3);  // the Cult promotion
  staff_ = {owner(40, "Ann Owner", 16)};
  frmOtherFed& office = open_office();
  EXPECT_TRUE(office.cmdgoal.enabled());
  office.cmbview.set_list_index(4);
  EXPECT_EQ(office.lstfeds.list_count(), 0);
  EXPECT_EQ(office.txtname.caption(), "No Promotion Available");
  for (const forms::Label* value : {&office.txtsize, &office.txtbase, &office.txtproduction, &office.txtrisk,
                                    &office.txtimage, &office.txtowner, &office.txtperformance, &office.txttop51,
                                    &office.txttop55}) {
    EXPECT_EQ(value->caption(), "-") << value->name();
  }
  EXPECT_EQ(office.txtsponsor.text(), "");
  EXPECT_FALSE(office.imgpic1.visible());
  EXPECT_FALSE(office.imglogo.visible());
  for (const forms::CommandButton* off : {&office.cmdroster, &office.cmdppv, &office.cmdtv, &office.cmdbuyout,
                                          &office.cmdgivemoney, &office.cmdgoal}) {
    EXPECT_FALSE(off->enabled()) << off->name();
  }
  EXPECT_TRUE(office.cmdstatus.enabled());
  EXPECT_TRUE(office.cmdshared.enabled());
  // A click on the empty list does nothing.
  const int32_t held = promo_pos;
  office.lstfeds.click();
  EXPECT_EQ(promo_pos, held);
  EXPECT_EQ(office.txtname.caption(), "No Promotion Available");
}

TEST_F(OfficeViews, BackClosesPromosAndShowsTheMainScreen) {
  frmOtherFed& office = open_office();
  // The open office holds one file open, and Back must close it.
  EXPECT_EQ(open_file_count(), 1);
  office.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmOtherFed>());
  EXPECT_TRUE(main_->visible());
  EXPECT_EQ(open_file_count(), 0);
}

// ---- The panel ------------------------------------------------------------------------

TEST_F(RivalOfficeTest, ThePanelShowsTheRivalsFiguresAndItsOwner) {
  // promotions_[0] is the rival, the first promotion listed and shown on opening.
  PromotionRecord& r = promotions_[0];
  r.production = 45;
  r.risk = 0;
  r.image = 62;
  r.base = 2;
  game_.make_file("pics/boss.jpg");
  // The referee is skipped and the first owner of the rival is shown, so the later second owner is
  // ignored.
  staff_ = {basic_staff(30, "Not The Owner", staff_role::referee, rival), owner(31, "Morgan Vail", rival, 2, "boss.jpg"),
            owner(32, "Second Owner", rival)};
  frmOtherFed& office = open_office();
  EXPECT_EQ(office.txtname.caption(), "Rival Wrestling");
  EXPECT_EQ(office.txtsize.caption(), "National");
  EXPECT_EQ(office.txtbase.caption(), "Canada");
  // The percentages are printed with a leading space, for 0 as well.
  EXPECT_EQ(office.txtproduction.caption(), " 45%");
  EXPECT_EQ(office.txtrisk.caption(), " 0%");
  EXPECT_EQ(office.txtimage.caption(), " 62%");
  EXPECT_EQ(office.txtowner.caption(), "Morgan Vail");
  EXPECT_TRUE(office.imgpic1.visible());
  EXPECT_TRUE(office.cmdgoal.enabled());
  for (const forms::CommandButton* on :
       {&office.cmdroster, &office.cmdppv, &office.cmdtv, &office.cmdbuyout, &office.cmdgivemoney}) {
    EXPECT_TRUE(on->enabled()) << on->name();
  }
  // promo_pos counts records from 1, so the rival, first on file, is at position 1.
  EXPECT_EQ(promo_rec.id, rival);
  EXPECT_EQ(promo_pos, 1);
}

TEST_F(RivalOfficeTest, AnOwnerUnknownDisablesReputationAndHidesThePicture) {
  // The only owner works for the player, so the rival has none: its owner reads "Unknown",
  // reputation is disabled and no picture is shown.
  staff_ = {owner(31, "Player Boss", player)};
  frmOtherFed& office = open_office();
  EXPECT_EQ(office.txtowner.caption(), "Unknown");
  EXPECT_FALSE(office.cmdgoal.enabled());
  EXPECT_FALSE(office.imgpic1.visible());
}

TEST_F(RivalOfficeTest, ASizeOrBaseOutsideItsTableReadsADashInsteadOfThePreviousRivalsText) {
  // Size 9 and base 0 are outside their tables. The panel must print "-" rather than keep
  // "National" and "America" from the rival shown before.
  promotions_.push_back(fed(8, "Zany Odd", "ZAN", 9));
  promotions_.back().base = 0;
  frmOtherFed& office = open_office();
  EXPECT_EQ(office.txtsize.caption(), "National");
  EXPECT_EQ(office.txtbase.caption(), "America");
  select(office.lstfeds, "Zany Odd");
  EXPECT_EQ(office.txtsize.caption(), "-");
  EXPECT_EQ(office.txtbase.caption(), "-");
}

TEST_F(RivalOfficeTest, TrendMarksLeadWithTheLatestChange) {
  struct Case {
    std::array<int16_t, 5> history;
    int16_t size;
    int16_t image;
    const char* marks;
  };
  // Each of the five history entries gives one mark followed by a space, the first for the latest
  // change. A -1 entry gives "?" even when it sits between known entries.
  const Case cases[] = {
      {{490, -1, -1, -1, -1}, 1, 10, "O ? ? ? ? "},    // National 90 to Global 10
      {{-1, -1, -1, -1, -1}, 2, 50, "? ? ? ? ? "},     // a new game
      {{510, 520, 500, 500, 480}, 1, 10, "- X O - O "},
      {{500, -1, 400, 420, 410}, 2, 0, "X ? X X O "},  // an older -1 gives "? "
  };
  for (const Case& c : cases) {
    PromotionRecord p = fed(9, "Any", "ANY", c.size, c.image);
    p.status_history = c.history;
    EXPECT_EQ(frmOtherFed::monthly_performance(p), c.marks);
  }
  // The panel's txtperformance must show the same string as monthly_performance for the first
  // case.
  promotions_[0].status_history = {490, -1, -1, -1, -1};
  promotions_[0].size = 1;
  promotions_[0].image = 10;
  EXPECT_EQ(open_office().txtperformance.caption(), "O ? ? ? ? ");
}

TEST_F(RivalOfficeTest, TheTopFiveCountEverySlotKeepRecordOrderOnATieAndFillMissingPlacesWithADash) {
  // A worker counts for the rival if the rival appears in any of the three slots, as Ben's third
  // slot shows. Abe and Cal tie at 50 and stay in record order. Dan, with 0, is not listed, and
  // Eli works only for the player, so places 4 and 5 read "-".
  workers_ = {worker(1, "Abe First", {rival, 0, 0}, 50),   worker(2, "Ben Third Slot", {player, 9, rival}, 70),
              worker(3, "Cal Tied", {9, rival, 0}, 50),     worker(4, "Dan Nobody", {rival, 0, 0}, 0),
              worker(5, "Eli Elsewhere", {player, 0, 0}, 99)};
  frmOtherFed& office = open_office();
  EXPECT_EQ(office.txttop51.caption(), "Ben Third Slot");
  EXPECT_EQ(office.txttop52.caption(), "Abe First");
  EXPECT_EQ(office.txttop53.caption(), "Cal Tied");
  EXPECT_EQ(office.txttop54.caption(), "-");
  EXPECT_EQ(office.txttop55.caption(), "-");
}

TEST_F(RivalOfficeTest, TheTopFiveKeepTheFiveMostPopular) {
  // With popularities 10 to 70, the five shown run from Worker 7 down to Worker 3, so the two
  // least popular drop out.
  for (int16_t i = 1; i <= 7; ++i)
    workers_.push_back(worker(i, "Worker " + std::to_string(i), {rival, 0, 0}, static_cast<int16_t>(10 * i)));
  frmOtherFed& office = open_office();
  EXPECT_EQ(office.txttop51.caption(), "Worker 7");
  EXPECT_EQ(office.txttop55.caption(), "Worker 3");
}

TEST_F(RivalOfficeTest, SponsorsAppearOneALineInRecordOrderOrNone) {
  promotions_.push_back(fed(8, "Zero Sponsors", "ZER", 3));
  sponsors_ = {sponsor(1, "Kettle Cola", rival), sponsor(2, "Other Money", player), sponsor(3, "Brightwax", rival),
               sponsor(4, "Arbor Tyres", rival)};
  frmOtherFed& office = open_office();
  // The rival's sponsors are joined by newlines in file order, and the player's sponsor is
  // skipped.
  EXPECT_EQ(office.txtsponsor.text(), "Kettle Cola\nBrightwax\nArbor Tyres");
  select(office.lstfeds, "Zero Sponsors");
  // A promotion with no sponsor reads "None" rather than an empty box.
  EXPECT_EQ(office.txtsponsor.text(), "None");
}

TEST_F(RivalOfficeTest, TheNameWidensWhenThereIsNoLogo) {
  // The file on disk is "Logo_RIV.jpg" while the record names "logo_riv.jpg", and the logo still
  // shows, so the lookup here does not depend on case.
  game_.make_file("logos/Logo_RIV.jpg");
  promotions_[0].logo = fixed_text("logo_riv.jpg", 20);
  promotions_.push_back(fed(8, "Zero Logo", "ZER", 3));
  promotions_.back().logo = fixed_text("missing.jpg", 20);
  frmOtherFed& office = open_office();
  EXPECT_TRUE(office.imglogo.visible());
  // With a logo the name label is 4455 wide; without one it widens to 6375.
  EXPECT_EQ(office.txtname.width(), 4455);
  select(office.lstfeds, "Zero Logo");
  EXPECT_FALSE(office.imglogo.visible());
  EXPECT_EQ(office.txtname.width(), 6375);
}

TEST_F(RivalOfficeTest, OfTwoSameNamedPromotionsTheLaterRecordIsShown) {
  promotions_.push_back(fed(8, "Rival Wrestling", "RV2", 3, 71));
  frmOtherFed& office = open_office();
  // Both entries carry the same name, and selecting either one lands on the later record: position
  // 3, id 8, image 71.
  ASSERT_EQ(listed(office.lstfeds), (std::vector<std::string>{"Rival Wrestling", "Rival Wrestling"}));
  for (int i : {0, 1}) {
    office.lstfeds.set_list_index(i);
    EXPECT_EQ(office.txtimage.caption(), " 71%");
    EXPECT_EQ(promo_pos, 3);
    EXPECT_EQ(promo_rec.id, 8);
  }
}

TEST_F(RivalOfficeTest, TheOwnersPictureOpensTheViewerOverTheDisabledOffice) {
  game_.make_file("pics/boss.jpg");
  staff_ = {owner(31, "Morgan Vail", rival, 2, "boss.jpg")};
  frmOtherFed& office = open_office();
  office.imgpic1.click();
  ASSERT_TRUE(forms::is_loaded<frmPicView>());
  // The viewer is told the caller through wherefrom and the file name through whichpic, and it
  // disables the office until its Back is pressed.
  EXPECT_EQ(frmPicView::wherefrom, 7);
  EXPECT_EQ(frmPicView::whichpic, "boss.jpg");
  EXPECT_FALSE(office.enabled());
  forms::instance<frmPicView>().cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmPicView>());
  EXPECT_TRUE(office.enabled());
}

TEST_F(RivalOfficeTest, TheRosterButtonOpensTheShownRivalsRosterInPlaceOfTheOffice) {
  frmOtherFed& office = open_office();
  const int32_t shown = promo_pos;
  const std::string initials = trim(promo_rec.initials);
  office.cmdroster.click();
  ASSERT_TRUE(forms::is_loaded<frmOtherBio>());
  auto& roster = forms::instance<frmOtherBio>();
  // The roster title uses the shown promotion's trimmed initials.
  EXPECT_EQ(roster.lbltitle.caption(), initials + " Roster");
  EXPECT_FALSE(office.visible());
  roster.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmOtherBio>());
  EXPECT_TRUE(office.visible());
  // The roster replaces the office on screen, and on return the same promotion is still selected.
  EXPECT_EQ(promo_pos, shown);
}

// ---- The event calendar --------------------------------------------------------------

class RivalEvents : public RivalOfficeTest {
 protected:
  frmOtherEvent& open_events() {
    office_ = &open_office();
    // The selection and promotion file are saved before the calendar opens, so back can check that
    // the calendar left them unchanged.
    held_pos_ = promo_pos;
    held_rec_ = promo_rec;
    held_file_ = promo_file;
    office_->cmdppv.click();
    EXPECT_TRUE(forms::is_loaded<frmOtherEvent>());
    EXPECT_FALSE(office_->enabled());
    return forms::instance<frmOtherEvent>();
  }
  void back(frmOtherEvent& events) {
    events.cmdback.click();
    EXPECT_FALSE(forms::is_loaded<frmOtherEvent>());
    EXPECT_TRUE(office_->enabled());
    EXPECT_EQ(promo_pos, held_pos_);
    EXPECT_EQ(promo_rec, held_rec_);
    EXPECT_EQ(promo_file, held_file_);
    // After the calendar closes, only the office's file stays open.
    EXPECT_EQ(open_file_count(), 1);
  }
  frmOtherFed* office_ = nullptr;
  int32_t held_pos_ = 0;
  PromotionRecord held_rec_;
  int16_t held_file_ = 0;
};

TEST_F(RivalEvents, MonthlyEventsFillTheirRowsAndTheOtherMonthsKeepTheirNames) {
  // Only the rival's March and October events fill rows; the player's May event is not shown.
  // Types 1 and 3 read "PPV" and "Medium".
  events_ = {event("Spring Fury", rival, 3, 1, make_date(2004, 3, 14)),
             event("Not Ours", player, 5, 2, make_date(2004, 5, 30)),
             event("Autumn Clash", rival, 10, 3, make_date(2004, 10, 10))};
  frmOtherEvent& events = open_events();
  EXPECT_EQ(events.caption(), "Tarnvale : Rival Events");
  EXPECT_EQ(events.lbltitle.caption(), "RIV Events");
  const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                          "July",    "August",   "September", "October", "November", "December"};
  for (int r = 0; r < 12; ++r) {
    SCOPED_TRACE(months[r]);
    EXPECT_TRUE(events.month_label(r).visible());
    if (r == 2) {
      // A row with an event shows the day and month of its date in place of the bare month name.
      EXPECT_EQ(events.month_label(r).caption(), "14 March");
      EXPECT_EQ(events.event_name[r].caption(), "Spring Fury");
      EXPECT_EQ(events.event_size[r].caption(), "PPV");
    } else if (r == 9) {
      EXPECT_EQ(events.month_label(r).caption(), "10 October");
      EXPECT_EQ(events.event_name[r].caption(), "Autumn Clash");
      EXPECT_EQ(events.event_size[r].caption(), "Medium");
    } else {
      EXPECT_EQ(events.month_label(r).caption(), months[r]);
      EXPECT_EQ(events.event_name[r].caption(), "");
      EXPECT_EQ(events.event_size[r].caption(), "");
    }
  }
  back(events);
}

TEST_F(RivalEvents, AWeeklyEventTakesOneRowAndHidesTheOthers) {
  // Month 13 with a date of 8 February 2003, a Saturday, fills the first row as "Every Saturday".
  // The other eleven rows are hidden rather than left blank.
  events_ = {event("Saturday Brawl", rival, 13, 4, make_date(2003, 2, 8))};
  frmOtherEvent& events = open_events();
  EXPECT_EQ(events.lbljanuary.caption(), "Every Saturday");
  EXPECT_EQ(events.event_name[0].caption(), "Saturday Brawl");
  EXPECT_EQ(events.event_size[0].caption(), "Small");
  for (int r = 1; r < 12; ++r) {
    EXPECT_FALSE(events.month_label(r).visible()) << r;
    EXPECT_FALSE(events.event_name[r].visible()) << r;
    EXPECT_FALSE(events.event_size[r].visible()) << r;
  }
  back(events);
}

TEST_F(RivalEvents, SizeTextsAndTheLaterOfTwoEventsInOneMonth) {
  for (auto [type, text] : std::vector<std::pair<int16_t, std::string>>{
           {1, "PPV"}, {2, "Large"}, {3, "Medium"}, {4, "Small"}, {0, ""}, {5, ""}}) {
    // Only types 1 to 4 have a text; 0 and 5 read empty.
    EXPECT_EQ(frmOtherEvent::event_size_text(type), text) << type;
  }
  // Both events are in June, and the later record in the file fills the row. Its type 5 leaves the
  // size blank.
  events_ = {event("First June", rival, 6, 2, make_date(2004, 6, 13)),
             event("Second June", rival, 6, 5, make_date(2004, 6, 27))};
  frmOtherEvent& events = open_events();
  EXPECT_EQ(events.month_label(5).caption(), "27 June");
  EXPECT_EQ(events.event_name[5].caption(), "Second June");
  EXPECT_EQ(events.event_size[5].caption(), "");
  back(events);
}

// ---- The TV schedule -------------------------------------------------------------------

class RivalTv : public RivalEvents {
 protected:
  // This mirrors open_events but opens the TV form, reusing the saved fields inherited from
  // RivalEvents.
  frmOtherTV& open_schedule() {
    office_ = &open_office();
    held_pos_ = promo_pos;
    held_rec_ = promo_rec;
    held_file_ = promo_file;
    office_->cmdtv.click();
    EXPECT_TRUE(forms::is_loaded<frmOtherTV>());
    EXPECT_FALSE(office_->enabled());
    return forms::instance<frmOtherTV>();
  }
  void back(frmOtherTV& schedule) {
    schedule.cmdback.click();
    EXPECT_FALSE(forms::is_loaded<frmOtherTV>());
    EXPECT_TRUE(office_->enabled());
    EXPECT_EQ(promo_pos, held_pos_);
    EXPECT_EQ(promo_rec, held_rec_);
    EXPECT_EQ(promo_file, held_file_);
    EXPECT_EQ(open_file_count(), 1);  // tv.dat closed, promos.dat still open
  }
};

TEST_F(RivalTv, ShowsFillTheirWeekdaysRowsWithTheirNetworks) {
  networks_ = {network(3, "Kestrel Network"), network(5, "Harbour TV")};
  shows_ = {show("Monday Mayhem", rival, "Monday"), show("Player Show", player, "Tuesday"),
            show("Thursday Throwdown", rival, "Thursday", 5), show("Lost Signal", rival, "Friday", 99)};
  frmOtherTV& schedule = open_schedule();
  EXPECT_EQ(schedule.caption(), "Tarnvale : Rival TV Schedule");
  EXPECT_EQ(schedule.lbltitle.caption(), "RIV Television Schedule");
  // Rows run Monday to Sunday as 0 to 6. The player's Tuesday show is skipped, and network 99 is
  // not among the networks, so it reads "None".
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"Monday Mayhem", "Kestrel Network"}, {"", ""}, {"", ""}, {"Thursday Throwdown", "Harbour TV"},
      {"Lost Signal", "None"},              {"", ""}, {"", ""}};
  for (int r = 0; r < 7; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(schedule.cmdshow[r].visible(), !rows[r].first.empty());
    EXPECT_EQ(schedule.txtnetwork[r].visible(), !rows[r].first.empty());
    if (rows[r].first.empty()) continue;
    EXPECT_EQ(schedule.cmdshow[r].caption(), rows[r].first);
    EXPECT_EQ(schedule.txtnetwork[r].caption(), rows[r].second);
  }
  // The detail labels stay hidden until a show is clicked.
  EXPECT_FALSE(schedule.lblshowname.visible());
  EXPECT_FALSE(schedule.txthighest.visible());
  EXPECT_FALSE(schedule.txttime.visible());
  back(schedule);
}

TEST_F(RivalTv, AnUnknownDayGoesToMondayAndTheLaterShowOfADayWins) {
  // The weekday match is case-sensitive: "monday" falls back to row 0, as an unknown name does.
  EXPECT_EQ(frmOtherTV::weekday_row("Sunday"), 6);
  EXPECT_EQ(frmOtherTV::weekday_row("Funday"), 0);
  EXPECT_EQ(frmOtherTV::weekday_row("monday"), 0);
  EXPECT_EQ(frmOtherTV::weekday_row("Saturday"), 5);
  // The two Wednesday shows share row 2 and the later record wins. "Funday" goes to row 0, Monday.
  shows_ = {show("Early Wed", rival, "Wednesday"), show("Late Wed", rival, "Wednesday"),
            show("Odd Day", rival, "Funday")};
  frmOtherTV& schedule = open_schedule();
  EXPECT_EQ(schedule.cmdshow[2].caption(), "Late Wed");
  EXPECT_EQ(schedule.cmdshow[0].caption(), "Odd Day");
  back(schedule);
}

TEST_F(RivalTv, AShowClickGivesTheRatingsAndSlotOfTheFirstShowOfThatName) {
  networks_ = {network(3, "Kestrel Network")};
  TvShowRecord elsewhere = show("Prime Slam", player, "Monday");
  elsewhere.best_rating = 345;
  elsewhere.worst_rating = 305;
  elsewhere.last_rating = 300;
  TvShowRecord ours = show("Prime Slam", rival, "Friday");
  ours.best_rating = 100;
  TvShowRecord late = show("Late Night", rival, "Sunday");
  late.slot = "L";
  shows_ = {elsewhere, ours, late};
  frmOtherTV& schedule = open_schedule();
  // Row 4 is the rival's Friday "Prime Slam", but the ratings come from the first record of that
  // name, the player's. 345 prints as "3.45", the rating divided by 100 to two decimals.
  schedule.cmdshow[4].click();
  EXPECT_TRUE(schedule.lblshowname.visible());
  EXPECT_EQ(schedule.lblshowname.caption(), "Prime Slam");
  EXPECT_EQ(schedule.txthighest.caption(), "3.45");
  EXPECT_EQ(schedule.txtlowest.caption(), "3.05");
  EXPECT_EQ(schedule.txtlast.caption(), "3.00");
  EXPECT_EQ(schedule.txttime.caption(), "Prime Time");
  EXPECT_TRUE(schedule.txttime.visible());
  // Slot "L" reads "Late Evening", and a show whose ratings are left unset prints "0.00".
  schedule.cmdshow[6].click();
  EXPECT_EQ(schedule.txthighest.caption(), "0.00");
  EXPECT_EQ(schedule.txttime.caption(), "Late Evening");
  back(schedule);
}

}  // namespace
}  // namespace test_rival_office
