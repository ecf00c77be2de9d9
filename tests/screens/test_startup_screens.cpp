// From the title to the main menu: the file check and the choice of button
// style, the menu with its version checks and quit, the guide and the credits.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/globals.h"
#include "core/text.h"
#include "core/version_checks.h"
#include "forms/forms.h"
#include "games/frmCredits.h"
#include "games/frmCreditsXtra.h"
#include "games/frmDisclaimer.h"
#include "games/frmGameMenu.h"
#include "games/frmGuide.h"
#include "games/frmTitleScreen.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_game_folder.h"


namespace test_startup_screens {
namespace fs = std::filesystem;
using namespace core;

namespace {

// A one-pixel picture (the picture loader goes by content, not by extension).
void make_picture(const std::string& path) {
  // The folder is created first, since the picture may be the first file in it. Binary mode keeps
  // the bytes from any line-end translation.
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << "P6\n1 1\n255\n" << std::string("\x20\x40\x60", 3);
}

// Ties a database file to its record length and to the global position its version check moves.
struct DatabaseFile {
  std::string name;
  int32_t length;
  int32_t* pos;  // the working buffer's current record, set by its version check
};

// The files are in alphabetical order, which is also the order the file check lists the twelve
// data files in, as entries 0 to 11.
const std::vector<DatabaseFile>& database_files() {
  static const std::vector<DatabaseFile> files = {
      {"alter.dat", AlterEgoRecord::length, &alter_pos},       {"belt.dat", BeltRecord::length, &belt_pos},
      {"event.dat", EventRecord::length, &event_pos},          {"network.dat", NetworkRecord::length, &net_pos},
      {"promos.dat", PromotionRecord::length, &promo_pos},     {"relate.dat", RelationshipRecord::length, &relate_pos},
      {"sponsor.dat", SponsorRecord::length, &spo_pos},        {"stables.dat", StableRecord::length, &stb_pos},
      {"staff.dat", StaffRecord::length, &staff_pos},          {"teams.dat", TeamRecord::length, &team_pos},
      {"tv.dat", TvShowRecord::length, &tv_pos},               {"wrestler.dat", WrestlerRecord::length, &wres_pos},
  };
  return files;
}

// One record whose data version is `version`.
void write_database_file(const DatabaseFile& file, char version) {
  // Each record has the file's full length and is all zero except the first byte, which holds the
  // version. '4' passes the New Game check and '3' fails it.
  std::string record(static_cast<std::size_t>(file.length), '\0');
  record[0] = version;
  // The path is relative, so the file lands in whatever folder is current.
  std::ofstream("data/" + file.name, std::ios::binary) << record;
}

// Two lines, each ending in \n. The guide shows them as one paragraph joined by a space.
std::string chapter_text(int n) { return "Chapter " + std::to_string(n) + " of the guide.\nSecond line.\n"; }

// Splits on \n and always pushes the piece after the last one, so "a\nb\n" gives "a", "b" and an
// empty third item. The credits test uses this to catch a trailing newline as a blank line.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::string> list_lines(const forms::ListBox& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.list_count(); ++i) lines.push_back(list.list(i));
  return lines;
}

class StartupTest : public ::testing::Test {
 protected:
  // The program-ended flag is cleared at both ends because the quit and Exit tests set it.
  void SetUp() override {
    reset_globals();
    forms::reset_program_ended();
  }
  void TearDown() override {
    forms::unload_all();
    forms::reset_program_ended();
    reset_globals();
  }

  // Every file the file check asks for, the pictures readable, in the
  // current game folder.
  void make_complete_game() {
    // Six folders, eleven pictures, twelve database files at version '4' and guide chapters 0 to
    // 11. That gives 12 + 11 + 12 = 35 checked files, which with the result line makes the 36 list
    // lines the file-check tests expect.
    for (const char* folder : {"data", "gfx", "pics", "banners", "logos", "guide"}) fs::create_directories(folder);
    for (const char* picture : {"ZVD_Title.jpg", "ZVD_Back.jpg", "ZVD_Button.jpg", "ZVD_Buttondown.jpg",
                                "ZVD_Buttonoff.jpg", "ZVD_net1.jpg", "ZVD_net2.jpg", "ZVD_net3.jpg", "ZVD_net4.jpg",
                                "ZVD_net5.jpg", "ZVD_load1.jpg"}) {
      make_picture(std::string("gfx/") + picture);
    }
    for (const auto& file : database_files()) write_database_file(file, '4');
    for (int n = 0; n <= 11; ++n) {
      std::string text = chapter_text(n);
      // Chapters written on Windows end their lines in CR LF.
      if (n == 0) text = "Chapter 0 of the guide.\r\nSecond line.\r\n";
      // Binary mode keeps chapter 0's CR LF and the others' plain LF, so the guide test sees both
      // kinds of line end become one paragraph.
      std::ofstream("guide/ZVD_Guide" + std::to_string(n) + ".txt", std::ios::binary) << text;
    }
  }

  // Title screen, then a click on the title picture.
  frmDisclaimer& open_file_check() {
    // Clicking the title picture is what opens the file check.
    forms::load<frmTitleScreen>();
    forms::instance<frmTitleScreen>().imgTitle.click();
    EXPECT_TRUE(forms::is_loaded<frmDisclaimer>());
    return forms::instance<frmDisclaimer>();
  }

  frmGameMenu& open_menu() {
    // Uses the graphical continue. Tests that need the normal style click cmdcontinue themselves.
    open_file_check().cmdcontinueb.click();
    EXPECT_TRUE(forms::is_loaded<frmGameMenu>());
    return forms::instance<frmGameMenu>();
  }

  // The fixture's game folder. Tests that loop declare another one per case.
  TempGameFolder game_;
};

// ---- File check ------------------------------------------------------------

TEST_F(StartupTest, WithEveryFilePresentTheListEndsInSuccessAndBothStylesAreOffered) {
  make_complete_game();
  ScriptedDialogs dialogs;
  frmDisclaimer& check = open_file_check();

  // Entries 0 to 11 are the data files, 12 to 22 the pictures, 23 to 34 the guide chapters and 35
  // the result. Success lines give data file names a capital first letter.
  const auto lines = list_lines(check.lstfiles);
  ASSERT_EQ(lines.size(), 36u);
  EXPECT_EQ(lines[0], "Alter.dat data file found!");
  EXPECT_EQ(lines[10], "Tv.dat data file found!");
  EXPECT_EQ(lines[11], "Wrestler.dat data file found!");
  EXPECT_EQ(lines[12], "ZVD_Title.jpg graphics file found!");
  EXPECT_EQ(lines[16], "ZVD_Buttonoff.jpg graphics file found!");
  EXPECT_EQ(lines[17], "ZVD_net1.jpg graphics file found!");
  EXPECT_EQ(lines[21], "ZVD_net5.jpg graphics file found!");
  EXPECT_EQ(lines[22], "ZVD_load1.jpg graphics file found!");
  EXPECT_EQ(lines[23], "ZVD_Guide0.txt help file found!");
  EXPECT_EQ(lines[34], "ZVD_Guide11.txt help file found!");
  EXPECT_EQ(lines[35], "Load Successful");
  EXPECT_TRUE(check.visible());
  EXPECT_EQ(check.caption(), "Tarnvale : Disclaimer");
  EXPECT_TRUE(check.cmdcontinueb.visible());
  EXPECT_EQ(check.cmdcontinue.caption(), "Continue With Normal Buttons");
  EXPECT_EQ(check.cmdcontinueb.caption(), "Continue With Graphical Buttons");
  // The disclaimer itself uses picture buttons, whichever continue the player picks later.
  EXPECT_TRUE(check.cmdcontinue.has_pictures()) << "the start-up style is picture buttons";
  // The title stays loaded but disabled while the check is open.
  EXPECT_FALSE(forms::instance<frmTitleScreen>().enabled());

  forms::instance<frmTitleScreen>().imgTitle.click();
  EXPECT_EQ(forms::visible_forms().size(), 2u) << "a second click on the disabled title opens nothing";
}

TEST_F(StartupTest, OneMissingFileLeavesOnlyTheWayOut) {
  struct Case {
    std::string missing;
    std::size_t line;
    std::string text;
  };
  // Error lines keep the file name's lower case except for Wrestler.dat, so each case gives the
  // full text.
  const std::vector<Case> cases = {
      {"data/alter.dat", 0, "ERROR : alter.dat data file missing!"},
      {"data/tv.dat", 10, "ERROR : tv.dat data file missing!"},
      {"data/wrestler.dat", 11, "ERROR : Wrestler.dat data file missing!"},
      {"gfx/ZVD_net3.jpg", 19, "ERROR : ZVD_net3.jpg graphics file missing!"},
      {"gfx/ZVD_load1.jpg", 22, "ERROR : ZVD_load1.jpg graphics file missing!"},
      {"guide/ZVD_Guide11.txt", 34, "ERROR : ZVD_Guide11.txt help file missing!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missing);
    TempGameFolder game;
    make_complete_game();
    fs::remove(c.missing);
    ScriptedDialogs dialogs;
    frmDisclaimer& check = open_file_check();

    const auto lines = list_lines(check.lstfiles);
    // Still 36 lines: the check goes on past a missing file instead of stopping at it.
    ASSERT_EQ(lines.size(), 36u);
    EXPECT_EQ(lines[c.line], c.text);
    EXPECT_EQ(lines.back(), "Load Unsuccessful");
    EXPECT_FALSE(check.cmdcontinueb.visible());
    // With a file missing, the only way on is Exit, which ends the program without opening the
    // menu.
    EXPECT_EQ(check.cmdcontinue.caption(), "Exit");

    check.cmdcontinueb.click();  // hidden: does nothing
    EXPECT_FALSE(forms::program_ended());
    check.cmdcontinue.click();
    EXPECT_TRUE(forms::program_ended());
    EXPECT_FALSE(forms::is_loaded<frmGameMenu>());
    // Cleared so the next case starts with the program running and no forms loaded.
    forms::reset_program_ended();
    forms::unload_all();
  }
}

TEST_F(StartupTest, NamesWrittenInOtherLetterCaseOnDiskArePresent) {
  make_complete_game();
  // One file of each kind is renamed to show that each search ignores letter case. The message
  // keeps the expected spelling, not the one on disk.
  fs::rename("data/wrestler.dat", "data/WRESTLER.DAT");
  fs::rename("gfx/ZVD_net2.jpg", "gfx/zvd_NET2.JPG");
  fs::rename("guide/ZVD_Guide7.txt", "guide/zvd_guide7.TXT");
  ScriptedDialogs dialogs;
  const auto lines = list_lines(open_file_check().lstfiles);
  EXPECT_EQ(lines.back(), "Load Successful");
  EXPECT_EQ(lines[11], "Wrestler.dat data file found!");
}

TEST_F(StartupTest, EachContinueButtonSetsTheButtonStyleOfTheScreensThatFollow) {
  struct Case {
    bool picture_buttons;
    int16_t flag;
  };
  // Normal buttons store flag_false in graphical_buttons and picture buttons store flag_true. The
  // menu's buttons follow that flag.
  for (const Case c : {Case{false, flag_false}, Case{true, flag_true}}) {
    SCOPED_TRACE(c.picture_buttons ? "graphical" : "normal");
    TempGameFolder game;
    make_complete_game();
    ScriptedDialogs dialogs;
    frmDisclaimer& check = open_file_check();
    (c.picture_buttons ? check.cmdcontinueb : check.cmdcontinue).click();

    EXPECT_EQ(graphical_buttons, c.flag);
    frmGameMenu& menu = forms::instance<frmGameMenu>();
    EXPECT_EQ(menu.cmdnewgame.has_pictures(), c.picture_buttons);
    EXPECT_EQ(menu.cmdquit.has_pictures(), c.picture_buttons);
    EXPECT_TRUE(menu.imgback.picture_loaded()) << "backgrounds are drawn either way";
    forms::unload_all();
  }
}

// ---- Main menu -------------------------------------------------------------

TEST_F(StartupTest, TheMenuTakesOverFromTheStartUpScreens) {
  make_complete_game();
  ScriptedDialogs dialogs;
  frmDisclaimer& check = open_file_check();
  // A game played with a skin of its own comes back to the default pictures.
  make_picture("gfx/Custom_Back.jpg");
  // The skin is changed after the check opens and before continue, so the reset has to happen on
  // the way to the menu.
  skin_back = fixed_text("Custom_Back.jpg", skin_width);
  check.cmdcontinue.click();

  EXPECT_FALSE(forms::is_loaded<frmDisclaimer>());
  EXPECT_FALSE(forms::is_loaded<frmTitleScreen>());
  frmGameMenu& menu = forms::instance<frmGameMenu>();
  EXPECT_TRUE(menu.visible());
  EXPECT_EQ(menu.caption(), "Tarnvale : Game Menu");
  // The menu sets data_folder and all four skin names back to their defaults.
  EXPECT_EQ(data_folder, "data/");
  EXPECT_EQ(skin_back, fixed_text("ZVD_Back.jpg", skin_width));
  EXPECT_EQ(skin_button, fixed_text("ZVD_Button.jpg", skin_width));
  EXPECT_EQ(skin_button_down, fixed_text("ZVD_Buttondown.jpg", skin_width));
  EXPECT_EQ(skin_button_off, fixed_text("ZVD_Buttonoff.jpg", skin_width));
  EXPECT_EQ(menu.imgback.picture(), "gfx/ZVD_Back.jpg");
  // The title picture path is kept in lower case, although the file on disk is written
  // ZVD_Title.jpg.
  EXPECT_EQ(menu.imgmain.picture(), "gfx/zvd_title.jpg");
  EXPECT_EQ(menu.cmdnewgame.caption(), "New Game");
  EXPECT_EQ(menu.cmdnewgame.tool_tip(), "Start a new game");
  EXPECT_EQ(menu.cmdeditor.tool_tip(), "Edit the database to keep ZVD up-to-date");
  EXPECT_EQ(menu.cmdGuide.tool_tip(), "Read the ZVD players' guide.");
  // Title and disclaimer are both unloaded, leaving the menu as the only visible form.
  EXPECT_EQ(forms::visible_forms().size(), 1u);
}

TEST_F(StartupTest, NewGameIsRefusedWhenAnyDatabaseFileIsOfAnotherVersion) {
  // Ten files. alter.dat and relate.dat are left out of this list and out of the position check
  // below.
  const std::vector<std::string> checked = {"event.dat",  "network.dat", "sponsor.dat", "staff.dat",
                                            "stables.dat", "teams.dat",  "tv.dat",      "wrestler.dat",
                                            "promos.dat", "belt.dat"};
  for (const auto& bad : checked) {
    SCOPED_TRACE(bad);
    TempGameFolder game;
    make_complete_game();
    ScriptedDialogs dialogs;
    frmGameMenu& menu = open_menu();
    // The bad version is written after the menu has opened, so it is the New Game click that meets
    // it.
    for (const auto& file : database_files()) {
      if (file.name == bad) write_database_file(file, '3');
    }
    dialogs.answer_next(forms::Answer::ok);
    menu.cmdnewgame.click();

    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "Error");
    EXPECT_EQ(dialogs.shown()[0].icon, forms::Icon::critical);
    EXPECT_EQ(dialogs.shown()[0].buttons, forms::Buttons::ok);
    EXPECT_EQ(dialogs.shown()[0].text, not_version_4_message);
    EXPECT_EQ(dialogs.shown()[0].text,
              "Sorry, some of the data files you are trying to use are not from version 4.0");
    // Every check ran, each leaving its file's first record in its buffer.
    for (const auto& file : database_files()) {
      if (file.name == "alter.dat" || file.name == "relate.dat") continue;
      EXPECT_EQ(*file.pos, 1) << file.name;
    }
    // After the refusal, the menu stays the only visible form.
    EXPECT_TRUE(menu.visible());
    EXPECT_EQ(forms::visible_forms().size(), 1u);
    forms::unload_all();
  }
}

TEST_F(StartupTest, NewGameOnCurrentDataSaysNothing) {
  make_complete_game();
  ScriptedDialogs dialogs;
  // With every file at '4', the check passes without showing any box.
  open_menu().cmdnewgame.click();
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(StartupTest, QuitAsksFirst) {
  make_complete_game();
  ScriptedDialogs dialogs;
  frmGameMenu& menu = open_menu();

  // "No" leaves the menu shown and enabled. The "yes" below ends the program and closes every
  // form.
  dialogs.answer_next(forms::Answer::no);
  menu.cmdquit.click();
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].title, "Quit?");
  EXPECT_EQ(dialogs.shown()[0].text, "Are you sure you want to quit?");
  EXPECT_EQ(dialogs.shown()[0].buttons, forms::Buttons::yes_no);
  EXPECT_EQ(dialogs.shown()[0].icon, forms::Icon::none);
  EXPECT_FALSE(forms::program_ended());
  EXPECT_TRUE(menu.visible());
  EXPECT_TRUE(menu.enabled());

  dialogs.answer_next(forms::Answer::yes);
  menu.cmdquit.click();
  EXPECT_TRUE(forms::program_ended());
  EXPECT_TRUE(forms::visible_forms().empty());
}

// ---- Guide -----------------------------------------------------------------

TEST_F(StartupTest, TheGuideReadsItsChaptersAndGivesTheDataFolderBack) {
  make_complete_game();
  ScriptedDialogs dialogs;
  frmGameMenu& menu = open_menu();
  // The guide opens over a menu that stays visible but disabled. It switches data_folder to guide/
  // until its back button restores data/.
  menu.cmdGuide.click();
  frmGuide& guide = forms::instance<frmGuide>();

  EXPECT_TRUE(guide.visible());
  EXPECT_FALSE(menu.enabled());
  EXPECT_TRUE(menu.visible());
  EXPECT_EQ(data_folder, "guide/");
  // Chapter 0 is the introduction. Its CR LF line ends vanish just as plain LF ones do in the
  // other chapters.
  EXPECT_EQ(guide.lblchapter.caption(), "Introduction");
  // The chapter's lines are one paragraph, wrapped by the box.
  EXPECT_EQ(guide.txtarea.text(), "Chapter 0 of the guide. Second line.");

  // Button i opens chapter i + 1 under its caption.
  const std::array<std::string, 11> sections = {
      "Game Overview", "User Screen", "Booking",           "Workers",    "Staff",  "Promotions",
      "Feuds",         "TV Shows",    "Teams and Stables", "The Editor", "F.A.Q."};
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(sections[static_cast<std::size_t>(i)]);
    EXPECT_EQ(guide.cmdsection[i].caption(), sections[static_cast<std::size_t>(i)]);
    // Each chapter click replaces whatever was typed into the box. For example, cmdsection[3]
    // shows "Chapter 4: Workers".
    guide.txtarea.set_text("typed by the player");
    guide.cmdsection[i].click();
    EXPECT_EQ(guide.lblchapter.caption(), "Chapter " + std::to_string(i + 1) + ": " + sections[static_cast<std::size_t>(i)]);
    EXPECT_EQ(guide.txtarea.text(), "Chapter " + std::to_string(i + 1) + " of the guide. Second line.");
  }

  guide.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmGuide>());
  EXPECT_TRUE(menu.enabled());
  EXPECT_EQ(data_folder, "data/");
  EXPECT_TRUE(dialogs.shown().empty());
}

// ---- Credits ---------------------------------------------------------------

TEST_F(StartupTest, TheCreditsStandInForTheMenuUntilExit) {
  make_complete_game();
  ScriptedDialogs dialogs;
  frmGameMenu& menu = open_menu();
  // The credits hide the menu instead of disabling it, and their Exit shows it again.
  menu.cmdcredits.click();
  frmCredits& credits = forms::instance<frmCredits>();
  EXPECT_TRUE(credits.visible());
  EXPECT_FALSE(menu.visible());
  EXPECT_EQ(credits.lbltitle.caption(), "The Credits Of Tarnvale");
  EXPECT_EQ(credits.lblcast.caption(), "--- The Cast ---");
  EXPECT_EQ(credits.cmdback.caption(), "Exit");

  credits.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmCredits>());
  EXPECT_TRUE(menu.visible());
}

TEST_F(StartupTest, TheSupportingCastOpensOverTheCreditsWithEachListBuiltAfresh) {
  make_complete_game();
  ScriptedDialogs dialogs;
  open_menu().cmdcredits.click();
  frmCredits& credits = forms::instance<frmCredits>();
  EXPECT_EQ(credits.cmdothers.caption(), "For the supporting cast, please click here.");

  // Two visits: the counts staying at 50 and 22 the second time show that each open builds its
  // lists afresh instead of adding to the old ones.
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    credits.cmdothers.click();
    ASSERT_TRUE(forms::is_loaded<frmCreditsXtra>());
    frmCreditsXtra& extra = forms::instance<frmCreditsXtra>();
    EXPECT_EQ(extra.caption(), "Tarnvale : Other Credits");
    EXPECT_EQ(extra.lbltitle.caption(), "Other People Who Have In Some Way Impacted ZVD");
    EXPECT_EQ(extra.lbltitle2.caption(), "Real Life Wrestlers Who Have Played My Game!");
    EXPECT_EQ(extra.lblmark.caption(), "Piran's Mark Out List");
    EXPECT_EQ(extra.cmdback.caption(), "Back");
    EXPECT_TRUE(credits.visible());
    // The supporting cast opens over the credits, which stay visible but disabled until Back.
    EXPECT_FALSE(credits.enabled());

    const std::vector<std::string> others = split_lines(extra.lblothers.text());
    ASSERT_EQ(others.size(), 50u);  // the heading line and 49 entries
    EXPECT_EQ(others.front(), "The ZVB Message Board Regulars");
    const std::vector<std::string> workers = split_lines(extra.lblworkers.text());
    EXPECT_EQ(workers.size(), 22u);
    // No line may be blank after trimming, which, given how split_lines works, also rules out a
    // trailing newline.
    for (const auto& line : others) EXPECT_FALSE(trim(line).empty());
    for (const auto& line : workers) EXPECT_FALSE(trim(line).empty());

    extra.cmdback.click();
    EXPECT_FALSE(forms::is_loaded<frmCreditsXtra>());
    EXPECT_TRUE(credits.enabled());
  }
}

// ---- The whole road --------------------------------------------------------

TEST_F(StartupTest, APlayerWalksFromTheTitleThroughTheMenusAndBack) {
  make_complete_game();
  ScriptedDialogs dialogs;  // no box may appear on the way

  // Takes the graphical buttons, visits chapter 4 of the guide and the credits, then checks that
  // only the enabled menu is left.
  forms::load<frmTitleScreen>();
  forms::instance<frmTitleScreen>().imgTitle.click();
  forms::instance<frmDisclaimer>().cmdcontinueb.click();
  frmGameMenu& menu = forms::instance<frmGameMenu>();

  menu.cmdGuide.click();
  forms::instance<frmGuide>().cmdsection[3].click();
  forms::instance<frmGuide>().cmdback.click();
  menu.cmdcredits.click();
  forms::instance<frmCredits>().cmdback.click();

  const auto shown = forms::visible_forms();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], &menu);
  EXPECT_TRUE(menu.enabled());
  EXPECT_EQ(data_folder, "data/");
  EXPECT_FALSE(forms::program_ended());
  EXPECT_TRUE(dialogs.shown().empty());
  // The walk reads data, picture and guide files, and open_file_count() must still be 0 at its
  // end.
  EXPECT_EQ(open_file_count(), 0);
}

}  // namespace
}  // namespace test_startup_screens
