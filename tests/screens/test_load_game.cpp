// The load-game screen: each slot's button and description, and loading a game.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/errors.h"
#include "core/day_transaction.h"
#include "core/file_images.h"
#include "core/record_file.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/slot_check.h"
#include "core/text.h"
#include "forms/forms.h"
#include "games/frmGameMenu.h"
#include "games/frmLoadGame.h"
#include "mainscreen/frmMainScreen.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_game_folder.h"


namespace test_load_game {
namespace fs = std::filesystem;
using namespace core;

namespace {

// Gives each test a fresh game folder and scripted message boxes. The helpers write slot files
// directly, byte for byte, without the game's own saving.
class LoadGameTest : public ::testing::Test {
 protected:
  // Creates an empty folder for every save slot, so a test that stores nothing sees empty slots
  // rather than missing ones. The one case that wants a missing folder removes it itself.
  void SetUp() override {
    reset_globals();
    game_.make_standard();
    for (int slot = 1; slot <= save_slot_count; ++slot) fs::create_directories("s" + std::to_string(slot));
  }
  // Forms are unloaded before the globals are reset, so nothing still loaded sees the globals
  // cleared.
  void TearDown() override {
    forms::unload_all();
    reset_globals();
  }

  // A game in the slot: Player One began in March 2004 and has played to June 2005.
  static GameInfoRecord game(const std::string& save_name, int16_t level) {
    GameInfoRecord info = GameInfoRecord::new_record();
    // The name is stored with its padding. The button caption is expected trimmed, which the "  My
    // Career  " case checks.
    info.save_name = fixed_text(save_name, 30);
    info.player_name = fixed_text("Player One", 25);
    info.difficulty = level;
    info.start_date = make_date(2004, 3, 1);
    info.current_date = make_date(2005, 6, 14);
    return info;
  }

  // The encoded record becomes the whole file. The temporary stream is closed at the end of the
  // statement, so the file is complete before the screen opens. file_name can be changed to test
  // letter case.
  static void store(int slot, const GameInfoRecord& info, const std::string& file_name = "gameinfo.dat") {
    const auto bytes = encode_record(info);
    std::ofstream(slot_folder(slot) + file_name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // Writes a one-record file for any record type with a version, an id and a name. The name is
  // filled to the field's own width, taken from rec.name.size(), so one template serves workers,
  // promotions and staff.
  template <class Rec>
  static void store_one(int slot, const std::string& file_name) {
    Rec rec{};
    rec.version = "4";
    rec.id = 1;
    rec.name = fixed_text("Ada Brook", static_cast<int>(rec.name.size()));
    const auto bytes = encode_record(rec);
    std::ofstream(slot_folder(slot) + file_name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // A whole saved game: the game info, one blank feud, one worker, promotion
  // and staff member, and every other file the game needs, empty.
  static void store_whole(int slot, const GameInfoRecord& info) {
    store(slot, info);
    // The feud file is one blank record of exactly FeudRecord::length bytes, so its length is a
    // whole number of records.
    std::ofstream(slot_folder(slot) + "feudinfo.dat", std::ios::binary) << std::string(FeudRecord::length, '\0');
    store_one<WrestlerRecord>(slot, "wrestler.dat");
    store_one<PromotionRecord>(slot, "promos.dat");
    store_one<StaffRecord>(slot, "staff.dat");
    // Each remaining file is created empty by opening an output stream and letting it close at
    // once.
    for (const char* name : {"teams.dat", "stables.dat", "belt.dat", "network.dat", "sponsor.dat", "event.dat", "tv.dat",
                             "alter.dat", "relate.dat"})
      std::ofstream(slot_folder(slot) + name, std::ios::binary);
  }

  // The load screen is opened over the game menu, as in play. Tests check that the menu is hidden
  // while it shows and shown again after Back.
  frmLoadGame& open() {
    forms::load<frmGameMenu>();
    return forms::load<frmLoadGame>();
  }

  TempGameFolder game_;
  ScriptedDialogs dialogs_;
};

TEST_F(LoadGameTest, EachSlotShowsItsGameAndDescribesItOnHover) {
  struct Case {
    std::string why;
    std::function<void(int slot)> make;
    std::string caption;
    std::string hover;
    bool enabled;
  };
  // The expected hover for level 3, shared by the first case and by the older game, whose hover
  // still describes it.
  const std::string hard = "( Player One, Hard level, started March 2004, current date June 2005)";
  const std::vector<Case> cases = {
      {"a game on Hard, its name trimmed", [](int slot) { store(slot, game("  My Career  ", 3)); }, "My Career", hard,
       true},
      {"Rock Hard", [](int slot) { store(slot, game("Long Haul", 4)); }, "Long Haul",
       "( Player One, Rock Hard level, started March 2004, current date June 2005)", true},
      {"a difficulty outside the levels", [](int slot) { store(slot, game("Odd One", 9)); }, "Odd One",
       "( Player One, started March 2004, current date June 2005)", true},
      {"an older game",
       [](int slot) {
         // A version text other than the current one keeps the game's hover but disables the
         // button under the "not in 4.0 format" caption.
         GameInfoRecord info = game("Old Days", 3);
         info.version_text = fixed_text("Version 3.0", 11);
         store(slot, info);
       },
       "Save Slot Not In 4.0 Format", hard, false},
      {"a slot folder without a game", [](int) {}, "<<<Empty Slot>>>", "", false},
      {"a missing slot folder", [](int slot) { fs::remove_all(slot_folder(slot)); }, "<<<Empty Slot>>>", "", false},
      {"a game-info file in other letter case", [](int slot) { store(slot, game("Shouting", 3), "GAMEINFO.DAT"); },
       "<<<Empty Slot>>>", "", false},
  };
  // Case i is stored in slot i + 1, and its button is cmdload[i]. Every slot is prepared before
  // the screen opens, so one screen shows all seven cases.
  for (std::size_t i = 0; i < cases.size(); ++i) cases[i].make(static_cast<int>(i) + 1);
  frmLoadGame& frm = open();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].why);
    const forms::CommandButton& button = frm.cmdload[static_cast<int>(i)];
    EXPECT_EQ(button.caption(), cases[i].caption);
    EXPECT_EQ(button.tool_tip(), cases[i].hover);
    EXPECT_EQ(button.enabled(), cases[i].enabled);
  }
  EXPECT_TRUE(frm.visible());
  EXPECT_FALSE(forms::instance<frmGameMenu>().visible());
}

// Only levels 1 to 4 get a name. Any other value, above, zero or negative, drops the whole level
// phrase together with its comma.
TEST_F(LoadGameTest, TheHoverTextNamesTheFourLevelsAndNoOther) {
  struct Case {
    int16_t level;
    std::string hover;
  };
  const std::vector<Case> cases = {
      {1, "( Player One, Easy level, started March 2004, current date June 2005)"},
      {2, "( Player One, Medium level, started March 2004, current date June 2005)"},
      {3, "( Player One, Hard level, started March 2004, current date June 2005)"},
      {4, "( Player One, Rock Hard level, started March 2004, current date June 2005)"},
      {5, "( Player One, started March 2004, current date June 2005)"},
      {0, "( Player One, started March 2004, current date June 2005)"},
      {-1, "( Player One, started March 2004, current date June 2005)"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) store(static_cast<int>(i) + 1, game("Level", cases[i].level));
  frmLoadGame& frm = open();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].level);
    EXPECT_EQ(frm.cmdload[static_cast<int>(i)].tool_tip(), cases[i].hover);
  }
}

TEST_F(LoadGameTest, WithNoGamesOnlyBackWorks) {
  frmLoadGame& frm = open();
  // Eight buttons are checked here, all empty and disabled.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(frm.cmdload[i].caption(), "<<<Empty Slot>>>");
    EXPECT_FALSE(frm.cmdload[i].enabled());
  }
  // Clicking a disabled slot does nothing: the screen stays loaded.
  frm.cmdload[0].click();
  EXPECT_TRUE(forms::is_loaded<frmLoadGame>());
  frm.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmLoadGame>());
  EXPECT_TRUE(forms::instance<frmGameMenu>().visible());
}

TEST_F(LoadGameTest, LoadingAGameRunsItFromItsSlotWithItsOwnSkin) {
  GameInfoRecord info = game("Slot Eight", 2);
  info.skin_back = fixed_text("Night_Back.jpg", 30);
  info.skin_button = fixed_text("Night_Button.jpg", 30);
  info.skin_button_down = fixed_text("Night_Down.jpg", 30);
  info.skin_button_off = fixed_text("Night_Off.jpg", 30);
  // Slot 8 gets a whole game with four skin names. Their pictures are then made under gfx, so each
  // skin exists when the game loads.
  store_whole(8, info);
  for (const char* picture : {"Night_Back.jpg", "Night_Button.jpg", "Night_Down.jpg", "Night_Off.jpg"})
    game_.make_file(std::string("gfx/") + picture);
  frmLoadGame& frm = open();
  // Stored by hand, like a game saved before checksums were kept: it loads,
  // after the player is told.
  dialogs_.answer_next(forms::Answer::ok);
  // Button 7 is slot 8. Only one box is answered, so the test also shows that this load asks
  // nothing else.
  frm.cmdload[7].click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].text, unsummed_slot_message(8));
  // The load switches the data folder to the slot's own, "s8/", and takes the skin globals from
  // the slot's game info.
  EXPECT_EQ(data_folder, "s8/");
  EXPECT_EQ(trim(gameinfo_rec.save_name), "Slot Eight");
  EXPECT_EQ(trim(skin_back), "Night_Back.jpg");
  EXPECT_EQ(trim(skin_button), "Night_Button.jpg");
  EXPECT_EQ(trim(skin_button_down), "Night_Down.jpg");
  EXPECT_EQ(trim(skin_button_off), "Night_Off.jpg");
  EXPECT_FALSE(forms::is_loaded<frmLoadGame>());
  EXPECT_FALSE(forms::is_loaded<frmGameMenu>());
  ASSERT_TRUE(forms::is_loaded<frmMainScreen>());
  EXPECT_TRUE(forms::instance<frmMainScreen>().visible());
  EXPECT_EQ(game_date, info.current_date);
  // After loading, the main screen is shown with the game's current date and no files left open.
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(LoadGameTest, ADamagedSlotIsRefusedNamingTheFileAndNothingIsMade) {
  store_whole(2, game("Damaged", 2));
  // The worker file ends 5 bytes short of its one record, so the message names record 1.
  fs::resize_file("s2/wrestler.dat", WrestlerRecord::length - 5);
  frmLoadGame& frm = open();
  ASSERT_TRUE(frm.cmdload[1].enabled());
  dialogs_.answer_next(forms::Answer::ok);
  frm.cmdload[1].click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].title, "Error!");
  EXPECT_EQ(dialogs_.shown()[0].text,
            "The saved game in slot 2 is damaged and cannot be loaded: the file \"wrestler.dat\" ends in the middle "
            "of record 1. Nothing was changed.");
  EXPECT_TRUE(forms::is_loaded<frmLoadGame>());
  EXPECT_FALSE(forms::is_loaded<frmMainScreen>());
  // The file keeps its cut length: the refused load neither truncates nor pads it.
  EXPECT_EQ(fs::file_size("s2/wrestler.dat"), static_cast<std::uintmax_t>(WrestlerRecord::length - 5));
  EXPECT_FALSE(fs::exists("s2/news.dat"));  // nothing recreated behind the player's back
}

// A slot keeps the checksums of its last change: a file changed since (here
// a worker's name, which every other check passes) is refused by name.
TEST_F(LoadGameTest, AFileChangedSinceTheGameSavedItIsRefusedNamingIt) {
  // change_slot runs the lambda as one change of slot s2, and the checksum file is checked to
  // exist afterwards. The lambda sets data_folder because the record calls read and write under
  // it. Moving the date by one day gives the change something to write.
  store_whole(2, game("Changed", 2));
  ASSERT_TRUE(change_slot("s2/", [] {
    data_folder = "s2/";
    if (!open_file(gameinfo_stem) || !read_record(gameinfo_stem, 1)) return false;
    gameinfo_rec.current_date = make_date(2005, 6, 15);
    const bool written = write_record(gameinfo_stem, 1);
    close_file(gameinfo_stem);
    return written;
  }));
  // The data folder is set back as the menu would leave it, so the load does not start inside the
  // slot.
  data_folder = "data/";
  ASSERT_TRUE(fs::exists("s2/checksum.dat"));
  // Reads the byte at the given offset, overwrites it and returns the old one, so the same call
  // can later put it back.
  const auto set_byte = [](std::streamoff at, char value) {
    std::fstream f("s2/wrestler.dat", std::ios::binary | std::ios::in | std::ios::out);
    f.seekg(at);
    const char was = static_cast<char>(f.get());
    f.seekp(at);
    f.put(value);
    return was;
  };
  // The byte changed is in the middle of the first worker record.
  const char was = set_byte(WrestlerRecord::length / 2, '~');
  frmLoadGame& frm = open();
  dialogs_.answer_next(forms::Answer::ok);
  frm.cmdload[1].click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].title, "Error!");
  EXPECT_EQ(dialogs_.shown()[0].text,
            "The saved game in slot 2 is damaged and cannot be loaded: the file \"wrestler.dat\" is not as the game "
            "saved it (its contents have changed). Nothing was changed.");
  EXPECT_FALSE(forms::is_loaded<frmMainScreen>());

  // Put back as it was, the game loads.
  set_byte(WrestlerRecord::length / 2, was);
  // Unloading first makes the second open a fresh screen that reads the slot again. With the byte
  // restored, the checksums match and the game loads.
  forms::unload_all();
  open().cmdload[1].click();
  EXPECT_TRUE(forms::is_loaded<frmMainScreen>());
}

// A slot whose checksums were removed, like one saved before the game kept
// them, loads only after the player is told, naming the file, and is
// checked by its checksums again from its next save.
TEST_F(LoadGameTest, ASlotWithoutChecksumsLoadsSayingSoAndIsCheckedAgainFromItsNextSave) {
  store_whole(2, game("Unsummed", 2));
  // Moves the slot's date on by one day as one change of the slot, which writes its checksums.
  const auto save_a_day = [] {
    return change_slot("s2/", [] {
      data_folder = "s2/";
      if (!open_file(gameinfo_stem) || !read_record(gameinfo_stem, 1)) return false;
      gameinfo_rec.current_date += 1;
      const bool written = write_record(gameinfo_stem, 1);
      close_file(gameinfo_stem);
      return written;
    });
  };
  ASSERT_TRUE(save_a_day());
  // The checksum file is removed only after a save, so every other file is exactly as that save
  // left it.
  ASSERT_TRUE(fs::remove("s2/checksum.dat"));
  data_folder = "data/";

  // One OK answers the box about missing checksums, the load's only question here.
  dialogs_.answer_next(forms::Answer::ok);
  open().cmdload[1].click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].title, "Tarnvale");
  EXPECT_EQ(dialogs_.shown()[0].text,
            "The saved game in slot 2 has no checksums: the file \"checksum.dat\" is not there (the game was saved "
            "before checksums were kept, or the file has been removed), so its files cannot be checked for damage. "
            "The game is loaded as it is, and is checked again from its next save.");
  ASSERT_TRUE(forms::is_loaded<frmMainScreen>());
  forms::unload_all();

  // The next save sums every file: a byte changed after it is refused, and
  // the load says nothing of missing checksums.
  ASSERT_TRUE(save_a_day());
  // The second save has written a new checksum file, as the ASSERT on the next line confirms.
  data_folder = "data/";
  ASSERT_TRUE(fs::exists("s2/checksum.dat"));
  // Opening the file for reading and writing without seeking puts '~' over the first byte of the
  // staff file.
  std::fstream("s2/staff.dat", std::ios::binary | std::ios::in | std::ios::out).put('~');
  dialogs_.answer_next(forms::Answer::ok);
  open().cmdload[1].click();
  // shown() keeps every box since the fixture began, so a total of two means this load showed only
  // the refusal, with no word about missing checksums.
  ASSERT_EQ(dialogs_.shown().size(), 2u);
  EXPECT_EQ(dialogs_.shown()[1].title, "Error!");
  EXPECT_NE(dialogs_.shown()[1].text.find("the file \"staff.dat\" is not as the game saved it"), std::string::npos)
      << dialogs_.shown()[1].text;
  EXPECT_FALSE(forms::is_loaded<frmMainScreen>());
}

// A damaged game-info file, whatever became of it, is refused naming it, and
// nothing is made in the slot.
TEST_F(LoadGameTest, ADamagedGameInfoFileIsRefusedNamingIt) {
  // Each damage still leaves the button enabled under the "not in 4.0 format" caption. Only the
  // click finds the fault and names it.
  const struct {
    const char* what;
    std::function<void()> damage;
    std::string says;
  } cases[] = {
      {"cut in half", [] { fs::resize_file("s3/gameinfo.dat", GameInfoRecord::length / 2); }, "ends in the middle of record 1"},
      {"empty", [] { fs::resize_file("s3/gameinfo.dat", 0); }, "\"gameinfo.dat\" is empty"},
      {"removed", [] { fs::remove("s3/gameinfo.dat"); }, "the file \"gameinfo.dat\" is missing"},
      {"a folder",
       [] {
         fs::remove("s3/gameinfo.dat");
         fs::create_directory("s3/gameinfo.dat");
       },
       "\"gameinfo.dat\" is a folder where a file should be"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The slot is rebuilt from nothing for each case, so one case's damage cannot carry into the
    // next.
    fs::remove_all("s3");
    fs::create_directories("s3");
    store_whole(3, game("Damaged", 2));
    c.damage();
    frmLoadGame& frm = open();
    ASSERT_TRUE(frm.cmdload[2].enabled());
    EXPECT_EQ(frm.cmdload[2].caption(), "Save Slot Not In 4.0 Format");
    dialogs_.answer_next(forms::Answer::ok);
    // Counting the boxes before the click lets each case require exactly one new box and check
    // only the last one.
    const std::size_t boxes = dialogs_.shown().size();
    frm.cmdload[2].click();
    ASSERT_EQ(dialogs_.shown().size(), boxes + 1);
    EXPECT_NE(dialogs_.shown().back().text.find(c.says), std::string::npos) << dialogs_.shown().back().text;
    EXPECT_FALSE(forms::is_loaded<frmMainScreen>());
    EXPECT_FALSE(fs::exists("s3/news.dat"));
    forms::unload_all();
  }
}

// A day cut short leaves the slot as it was before the day, with the day's
// mark beside it; one cut short after it was committed leaves its journal.
// The load puts either right before anything else: back to the start of the
// day (and says so), or on to its end. A slot then found damaged is refused
// with a message that says what was put right.
TEST_F(LoadGameTest, ADayCutShortIsPutRightBeforeTheGameLoads) {
  // cut_promotions is the start of the refusal for the promotions file. Each damaged case adds its
  // own ending about what the load put right first.
  const std::string cut_promotions =
      "The saved game in slot 1 is damaged and cannot be loaded: the file \"promos.dat\" ends in the middle of record 1.";
  struct Case {
    bool committed;
    // committed picks a day stopped after its journal was committed; otherwise the day is only
    // begun. loads_on is the date the game should show afterwards. history_made says whether the
    // day's new file should exist. boxes lists the expected message texts in order.
    bool damaged;  // promos.dat, which the day does not write, cut short
    Date loads_on;
    bool history_made;
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      // The day begun leaves the slot as stored here, without checksums.
      {false, false, make_date(2005, 6, 14), false, {unfinished_day_message, unsummed_slot_message(1)}},
      {true, false, make_date(2005, 7, 1), true, {}},
      {false, true, make_date(2005, 6, 14), false,
       {unfinished_day_message,
        cut_promotions + " Its last day, cut short when the game was closed, was first put back to its start; "
                         "nothing else was changed."}},
      {true, true, make_date(2005, 7, 1), true,
       {cut_promotions + " Its last save, cut short when the game was closed, was first completed; nothing else was "
                         "changed."}},
  };
  // The stopped program's failed writes are not the player's to see.
  set_error_reporter([](const std::string&) {});
  // The reporter was silenced just before this loop and is restored after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.committed ? "committed" : "begun") + (c.damaged ? ", damaged" : ""));
    reset_globals();
    fs::remove_all("s1");
    fs::create_directories("s1");
    store_whole(1, game("Cut Short", 2));
    // The day moves the date and makes a file; the program stops while the
    // day runs, or once its journal is committed.
    for (long at = 1;; ++at) {
      // For a committed day, at is the disk call the fault stops at. It rises until a stop leaves
      // the journal committed but history.dat not yet in the slot: a day cut short between commit
      // and finish. The loop gives up at 100 tries.
      ASSERT_LT(at, 100);
      // Each try starts from no running day and no journal, temporary journal or history file.
      forget_running_day();
      for (const char* name : {"s1.journal", "s1.journal.new", "s1/history.dat"}) fs::remove(name);
      ASSERT_TRUE(begin_day("s1/"));
      // The day writes 1 July 2005 into game info and creates history.dat. A begun day breaks out
      // straight after these writes, without end_day.
      gameinfo_rec = game("Cut Short", 2);
      gameinfo_rec.current_date = make_date(2005, 7, 1);
      data_folder = "s1/";
      ASSERT_TRUE(open_file(gameinfo_stem));
      ASSERT_TRUE(write_record(gameinfo_stem, 1));
      close_file(gameinfo_stem);
      ASSERT_TRUE(open_file(history_stem));
      close_file(history_stem);
      if (!c.committed) break;
      inject_disk_fault({.at = at, .stop = true});
      end_day("s1/");
      clear_disk_fault();
      if (day_committed("s1/") && !fs::exists("s1/history.dat")) break;
    }
    // Forgetting the running day makes the load find the slot as a stopped program would leave it.
    // The ASSERT below then confirms that it is unfinished.
    forget_running_day();
    data_folder = "data/";
    ASSERT_TRUE(day_unfinished("s1/"));
    // promos.dat is cut after the day, and the day never writes it, so the damage is still there
    // after the load rolls the day back or finishes it.
    if (c.damaged) fs::resize_file("s1/promos.dat", PromotionRecord::length - 5);
    // The hover already shows the date after repair: June 2005 for a begun day put back, July 2005
    // for a committed one finished.
    frmLoadGame& frm = open();
    // Listed on the date it will load on.
    EXPECT_NE(frm.cmdload[0].tool_tip().find("current date " + format_date(c.loads_on, "mmmm yyyy")),
              std::string::npos)
        << frm.cmdload[0].tool_tip();
    // One OK is queued per expected box, and boxes_before separates this case's boxes from earlier
    // ones.
    for (std::size_t i = 0; i < c.boxes.size(); ++i) dialogs_.answer_next(forms::Answer::ok);
    const std::size_t boxes_before = dialogs_.shown().size();
    frm.cmdload[0].click();
    ASSERT_EQ(dialogs_.shown().size() - boxes_before, c.boxes.size());
    for (std::size_t i = 0; i < c.boxes.size(); ++i) EXPECT_EQ(dialogs_.shown()[boxes_before + i].text, c.boxes[i]);
    // The repair happens even when the load is then refused, so no unfinished day is left behind
    // in any case.
    EXPECT_FALSE(day_unfinished("s1/"));
    // The day's file exists only when the committed day was finished.
    EXPECT_EQ(fs::exists("s1/history.dat"), c.history_made);
    if (c.damaged) {
      EXPECT_FALSE(forms::is_loaded<frmMainScreen>());
      forms::unload_all();
      continue;
    }
    ASSERT_TRUE(forms::is_loaded<frmMainScreen>());
    EXPECT_EQ(game_date, c.loads_on);
    forms::unload_all();
  }
  // An empty function puts back the default error reporter for later tests.
  set_error_reporter({});
}

}  // namespace
}  // namespace test_load_game
