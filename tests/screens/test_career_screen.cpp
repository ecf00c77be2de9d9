// The career screen: the game's data, the rankings, the job history and its
// review, the title, Raise, the shortlist and the checks before a breakaway.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "mainscreen/frmBreakaway.h"
#include "mainscreen/frmMainScreen.h"
#include "core/file_images.h"
#include "mainscreen/frmUser.h"
#include "market/frmShortlist.h"
#include "tests/support/career_fixture.h"

namespace test_career_screen {
using namespace core;
using namespace career_fixture;

namespace {

// Collects every entry of the rankings list lstfed in list order, so that a test can compare the
// whole list in one check.
std::vector<std::string> lines_of(const frmUser& career) {
  std::vector<std::string> lines;
  for (int i = 0; i < career.lstfed.list_count(); ++i) lines.push_back(career.lstfed.list(i));
  return lines;
}

// This marker is appended to the player's line in the rankings, and the expected lines are built
// with it.
const std::string arrow = " <------------------------------------------------------";

TEST_F(CareerTest, ThePlayersNameOpensTheCareerAndBackStoresTheTitle) {
  today_ = make_date(2004, 5, 10);
  gameinfo_rec.current_date = today_;
  store();
  // The teams and relationships files are written empty, so the screen opens without any records
  // from them.
  write_file("teams.dat", std::vector<TeamRecord>{});
  write_file("relate.dat", std::vector<RelationshipRecord>{});
  frmMainScreen& main = forms::load<frmMainScreen>();
  main.txtname.click();
  ASSERT_TRUE(forms::is_loaded<frmUser>());
  frmUser& career = forms::instance<frmUser>();
  // The career screen holds the main screen disabled until its Back enables it again, as checked
  // after the click below.
  EXPECT_FALSE(main.enabled());
  EXPECT_EQ(career.caption(), "Tarnvale : User");
  EXPECT_EQ(career.lblname.caption(), "User : Ada Lark");
  EXPECT_EQ(career.txttitle.text(), "My Career");
  EXPECT_EQ(career.txtversion.caption(), "Version 4.0");
  EXPECT_EQ(career.txtbegan.caption(), "01 January 2004");
  EXPECT_EQ(career.txtcurrent.caption(), "10 May 2004");
  EXPECT_EQ(career.txtdiff.caption(), "Medium");
  // A new game's one job.
  EXPECT_EQ(career.cmdjob1.caption(), "Tarnvale Wrestling");
  // With one job in the history only cmdjob1 shows; the stream of name() tells which button
  // failed.
  for (const forms::CommandButton* job : {&career.cmdjob2, &career.cmdjob3, &career.cmdjob4, &career.cmdjob5}) {
    EXPECT_FALSE(job->visible()) << job->name();
  }
  EXPECT_EQ(career.lblpromo.caption(), "Tarnvale Wrestling");
  EXPECT_EQ(career.txtstart.caption(), "01 January 2004");
  EXPECT_EQ(career.txtend.caption(), "???");
  EXPECT_EQ(career.txtstartpos.caption(), "(National, 25%)");
  EXPECT_EQ(career.txtendpos.caption(), "???");

  // The box holds the 30 characters the game-info file keeps; they are stored trimmed.
  career.txttitle.set_text("   A Very Long Title For This Saved Game Indeed  ");
  // The leading blanks count toward the 30: three blanks and "A Very Long Title For This " make
  // exactly 30 characters.
  EXPECT_EQ(career.txttitle.text(), "   A Very Long Title For This ");
  career.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmUser>());
  EXPECT_TRUE(main.enabled());
  // The stored name drops the leading blanks and pads to 30: 26 characters of title and 4 blanks.
  EXPECT_EQ(stored_info().save_name, "A Very Long Title For This    ");
  // Back closes every file it opened for the write.
  EXPECT_EQ(open_file_count(), 0);

  // Opened again and left as it is, Back writes nothing.
  const long flushes = disk_counts().flushes;
  main.txtname.click();
  ASSERT_TRUE(forms::is_loaded<frmUser>());
  forms::instance<frmUser>().cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmUser>());
  EXPECT_EQ(disk_counts().flushes, flushes);
  EXPECT_EQ(stored_info().save_name, "A Very Long Title For This    ");
}

// Any text is a title, an empty one too.
TEST_F(CareerTest, AnEmptyTitleIsStoredEmpty) {
  frmUser& career = open_career();
  career.txttitle.set_text("   ");
  career.cmdback.click();
  // A title of blanks only trims to nothing and is stored as the padded form of an empty text, not
  // as the blanks typed.
  EXPECT_EQ(stored_info().save_name, fixed_text("", 30));
}

TEST_F(CareerTest, PromotionsAreRankedByStandingWithThePlayersMarkedAndSelected) {
  // National at 100 and Global at 0 both stand at 500: the earlier record first.
  promotions_ = {ranked_promotion(1, "Small Fry", "SF", 5, 50), ranked_promotion(2, "National Best", "NB", 2, 100),
                 ranked_promotion(player, "Tarnvale Wrestling", "TVW", 1, 0),
                 ranked_promotion(6, "Regional Stars", "RS", 4, 90)};
  frmUser& career = open_career();
  // The player's promotion ranks second, behind the tie-breaking earlier record, and carries the
  // arrow.
  const std::vector<std::string> expected = {"# 1 : National Best", "# 2 : Tarnvale Wrestling" + arrow,
                                             "# 3 : Regional Stars", "# 4 : Small Fry"};
  EXPECT_EQ(lines_of(career), expected);
  // The selection starts on the player's line, here index 1 of the list.
  EXPECT_EQ(career.lstfed.list_index(), 1);
}

TEST_F(CareerTest, BeyondThirtyFivePromotionsTheLowestAreCut) {
  promotions_.clear();
  // Fed N gets image 38 − N, so Fed 1 has 37 and Fed 37 has 1, all of the same backyard size.
  for (int16_t id = 1; id <= 37; ++id) {
    // Backyard promotions from image 37 down to 1; the player's is the best.
    promotions_.push_back(ranked_promotion(id, "Fed " + std::to_string(id), "F" + std::to_string(id), 6,
                                           static_cast<int16_t>(38 - id)));
  }
  // The fourth record, Fed 4, gives way to the player's Global promotion at 70, which ranks first.
  promotions_[3] = ranked_promotion(player, "Tarnvale Wrestling", "TVW", 1, 70);
  // Fed 36 ties Fed 35 for the last place: the later record stays out.
  promotions_[35] = ranked_promotion(36, "Fed 36", "F36", 6, 3);
  frmUser& career = open_career();
  const std::vector<std::string> lines = lines_of(career);
  ASSERT_EQ(lines.size(), 35u);
  EXPECT_EQ(lines.front(), "# 1 : Tarnvale Wrestling" + arrow);
  EXPECT_EQ(lines[1], "# 2 : Fed 1");
  // From the fifth line on, line k shows Fed k+1 because Fed 4 is gone, so lines[33] is Fed 34.
  EXPECT_EQ(lines[33], "# 34 : Fed 34");
  EXPECT_EQ(lines.back(), "# 35 : Fed 35");
}

TEST_F(CareerTest, EachJobIsReviewedWithItsDatesAndPositions) {
  gameinfo_rec.jobs[0] = JobEntry{fixed_text("Own Show", 40), make_date(2006, 1, 1), 80, 5, 0, 0};
  gameinfo_rec.jobs[1] = JobEntry{fixed_text("Tarnvale Wrestling", 40), make_date(2004, 1, 1), 25, 2, 70, 1};
  gameinfo_rec.jobs[2] = JobEntry{fixed_text("Alpha Grappling", 40), make_date(2003, 6, 1), 5, 6, 40, 3};
  frmUser& career = open_career();
  // One button shows per filled entry; the fourth entry is empty, so cmdjob4 is hidden.
  EXPECT_TRUE(career.cmdjob2.visible());
  EXPECT_TRUE(career.cmdjob3.visible());
  EXPECT_FALSE(career.cmdjob4.visible());
  career.cmdjob2.click();
  EXPECT_EQ(career.lblpromo.caption(), "Tarnvale Wrestling");
  EXPECT_EQ(career.txtstart.caption(), "01 January 2004");
  // A past job ends on the start date of the entry above it: jobs[1] ends when jobs[0] began, 01
  // January 2006.
  EXPECT_EQ(career.txtend.caption(), "01 January 2006");
  EXPECT_EQ(career.txtstartpos.caption(), "(National, 25%)");
  // The last two values give the end position: 70 and 1 read "(Global, 70%)".
  EXPECT_EQ(career.txtendpos.caption(), "(Global, 70%)");
  career.cmdjob3.click();
  EXPECT_EQ(career.txtend.caption(), "01 January 2004");
  EXPECT_EQ(career.txtstartpos.caption(), "(Backyard, 5%)");
  EXPECT_EQ(career.txtendpos.caption(), "(Cult, 40%)");
  career.cmdjob1.click();
  EXPECT_EQ(career.lblpromo.caption(), "Own Show");
  EXPECT_EQ(career.txtend.caption(), "???");
  EXPECT_EQ(career.txtendpos.caption(), "???");
}

TEST_F(CareerTest, RaiseGoesUpOneLevelOnYesAndNeverPastRockHard) {
  gameinfo_rec.difficulty = 3;
  frmUser& career = open_career();
  EXPECT_EQ(career.txtdiff.caption(), "Hard");

  // Answering No leaves the record, the global difficulty and the caption all at Hard.
  dialogs_.answer_next(forms::Answer::no);
  career.cmdraise.click();
  EXPECT_EQ(dialogs_.shown().back().title, "Raise Difficulty?");
  EXPECT_EQ(dialogs_.shown().back().text, "Are you sure? You cannot go back down once this is done.");
  EXPECT_EQ(stored_info().difficulty, 3);
  EXPECT_EQ(difficulty, 3);
  EXPECT_EQ(career.txtdiff.caption(), "Hard");

  // Yes stores the new level in the game-info record and in the global at once.
  dialogs_.answer_next(forms::Answer::yes);
  career.cmdraise.click();
  EXPECT_EQ(stored_info().difficulty, 4);
  EXPECT_EQ(difficulty, 4);
  EXPECT_EQ(career.txtdiff.caption(), "Rock Hard");

  // At the top level Raise asks nothing and shows a critical error that takes only OK.
  dialogs_.answer_next(forms::Answer::ok);
  career.cmdraise.click();
  EXPECT_EQ(dialogs_.shown().back().title, "Error!");
  EXPECT_EQ(dialogs_.shown().back().text, "You are already at the hardest level.");
  EXPECT_EQ(dialogs_.shown().back().icon, forms::Icon::critical);
  EXPECT_EQ(stored_info().difficulty, 4);
}

TEST_F(CareerTest, TheShortlistKeepsTheCareerOutOfUseUntilBack) {
  frmUser& career = open_career();
  career.cmdshortlist.click();
  ASSERT_TRUE(forms::is_loaded<frmShortlist>());
  // The shortlist keeps the career screen disabled until the shortlist's own Back.
  EXPECT_FALSE(career.enabled());
  forms::instance<frmShortlist>().cmdback.click();
  EXPECT_TRUE(career.enabled());
}

TEST_F(CareerTest, TheBreakawayIsCheckedInOrderAndEveryRefusalStoresTheTitle) {
  struct Case {
    const char* what;
    Date today;
    int16_t size;
    int16_t done;
    std::string title;  // "" when the screen opens
    std::string text;
  };
  // The checks run in this order: done already, promotion size, two years of service, then the
  // first of the month; each case fails only the check it names.
  const Case cases[] = {
      {"already done", make_date(2006, 1, 1), 1, -1, "Already done!", "You have already started up your own promotion."},
      {"national", make_date(2006, 1, 1), 2, 0, "Not Big Enough",
       "Sorry, you must be running a global promotion to attempt this."},
      {"a year in", make_date(2005, 1, 1), 1, 0, "Inexperienced",
       "Sorry, you must have completed 2 years service to have built up the reputation to attempt this. You still "
       "have 364 days left before this."},
      {"a day short of two years", make_date(2005, 12, 30), 1, 0, "Inexperienced",
       "Sorry, you must have completed 2 years service to have built up the reputation to attempt this. You still "
       "have 1 days left before this."},
      {"two years, not the 1st", make_date(2005, 12, 31), 1, 0, "Sorry",
       "Sorry, you can only do this on the first day of each month."},
      {"the 1st after two years", make_date(2006, 1, 1), 1, 0, "", ""},
  };
  for (const Case& c : cases) {
    // Every form is unloaded so that each case opens a fresh career screen.
    forms::unload_all();
    today_ = c.today;
    // A value of -1 marks the breakaway as done; 0 lets the later checks run.
    gameinfo_rec.breakaway_done = c.done;
    gameinfo_rec.save_name = fixed_text("Old Title", 30);
    // promotions_[1] holds the player's promotion, the same record the last test erases.
    promotions_[1].size = c.size;
    frmUser& career = open_career();
    career.txttitle.set_text(std::string("Title ") + c.what);
    // An OK answer is queued only for the cases that expect a refusal box.
    if (!c.title.empty()) dialogs_.answer_next(forms::Answer::ok);
    const std::size_t boxes = dialogs_.shown().size();
    career.cmdbreakaway.click();
    // The title typed is stored in every case, whether the breakaway is refused or opened.
    EXPECT_EQ(stored_info().save_name, fixed_text(std::string("Title ") + c.what, 30)) << c.what;
    if (c.title.empty()) {
      // Passing every check shows no box at all, opens frmBreakaway and disables the career
      // screen.
      EXPECT_EQ(dialogs_.shown().size(), boxes) << c.what;
      EXPECT_TRUE(forms::is_loaded<frmBreakaway>()) << c.what;
      EXPECT_FALSE(career.enabled()) << c.what;
      continue;
    }
    ASSERT_EQ(dialogs_.shown().size(), boxes + 1) << c.what;
    EXPECT_EQ(dialogs_.shown().back().title, c.title) << c.what;
    EXPECT_EQ(dialogs_.shown().back().text, c.text) << c.what;
    EXPECT_EQ(dialogs_.shown().back().icon, forms::Icon::critical) << c.what;
    EXPECT_FALSE(forms::is_loaded<frmBreakaway>()) << c.what;
  }
}

TEST_F(CareerTest, TheBreakawayIsRefusedWhenThePlayersPromotionIsMissing) {
  promotions_.erase(promotions_.begin() + 1);
  frmUser& career = open_career();
  // Without the player's record the promotion label is blank and the rankings hold only the
  // records left.
  EXPECT_EQ(career.lblpromo.caption(), "");
  EXPECT_EQ(lines_of(career).size(), 2u);
  dialogs_.answer_next(forms::Answer::ok);
  career.cmdbreakaway.click();
  EXPECT_EQ(dialogs_.shown().back().title, "Error!");
  EXPECT_FALSE(forms::is_loaded<frmBreakaway>());
}

}  // namespace
}  // namespace test_career_screen
