// A new game through its two screens: the promotion and its details, Begin
// and its refusal, the slot list, the slot's new files and the welcome mail.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/dates.h"
#include "core/files.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/new_game.h"
#include "core/random.h"
#include "core/text.h"
#include "forms/forms.h"
#include "games/frmGameMenu.h"
#include "games/frmNewGame.h"
#include "games/frmPickSaveSlot.h"
#include "games/frmWait.h"
#include "mainscreen/frmMainScreen.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_game_folder.h"


namespace test_new_game {
namespace fs = std::filesystem;
using namespace core;

namespace {

// Writes the records back to back with no header or separator, truncating the file and creating
// its folder first. A file of n records is therefore n times the record length.
template <class Rec>
void write_records(const std::string& path, const std::vector<Rec>& records) {
  if (fs::path(path).has_parent_path()) fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const Rec& rec : records) {
    const auto bytes = encode_record(rec);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}

// Reads whole records of Rec::length bytes until a full read fails. A trailing partial record is
// dropped, and a missing file gives an empty vector.
template <class Rec>
std::vector<Rec> read_records(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<Rec> records;
  std::vector<uint8_t> bytes(static_cast<std::size_t>(Rec::length));
  while (in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    records.push_back(decode_record<Rec>(bytes));
  return records;
}

// Returns the whole file as raw bytes; a missing file gives an empty string.
std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The list box's entries in display order.
std::vector<std::string> items(const forms::ListBox& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.list_count(); ++i) out.push_back(list.list(i));
  return out;
}

// The fields the details show come from here. Money 1,250,000 prints as "$1250000" and image 64 as
// "64%". The initials are "P" plus the id, and the logo defaults to "None".
PromotionRecord promotion(int16_t id, const std::string& name, int16_t size, const std::string& logo = "None") {
  PromotionRecord p;
  p.version = "4";
  p.id = id;
  p.name = fixed_text(name, 40);
  p.initials = fixed_text("P" + std::to_string(id), 6);
  p.logo = fixed_text(logo, 20);
  p.dev_name = fixed_text("None", 35);
  p.size = size;
  p.money = 1'250'000;
  p.image = 64;
  return p;
}

// Age 30, gender -1, over 50 and an "Opn" contract for every worker. The short name is the first
// ten letters of the name.
WrestlerRecord worker(int16_t id, const std::string& name, std::array<int16_t, 3> employer,
                      std::array<int16_t, 3> position) {
  WrestlerRecord w;
  w.version = "4";
  w.id = id;
  w.name = fixed_text(name, 25);
  w.short_name = fixed_text(name.substr(0, 10), 10);
  w.age = 30;
  w.gender = -1;
  w.over = 50;
  w.employer = employer;
  w.position = position;
  w.contract = "Opn";
  return w;
}

// The picture is "face" plus the id, so owner 20's welcome mail carries "face20.jpg".
StaffRecord staff(int16_t id, const std::string& name, int16_t employer, int16_t role) {
  StaffRecord s;
  s.version = "4";
  s.id = id;
  s.name = fixed_text(name, 25);
  s.employer = employer;
  s.role = role;
  s.picture = fixed_text("face" + std::to_string(id) + ".jpg", 20);
  return s;
}

// Fixture for the new-game screens. Each test may change the database vectors before open() writes
// them into data/, then works the forms through scripted dialogs.
class NewGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_globals();
    game_.make_standard();
    // Every slot folder exists beforehand, so an empty folder reads as an empty slot.
    for (int slot = 1; slot <= save_slot_count; ++slot) fs::create_directories("s" + std::to_string(slot));
    // New games are read from data/. After a new game starts, this becomes the slot folder, such
    // as "s4/".
    data_folder = "data/";
    skin_back = fixed_text("ZVD_Back.jpg", skin_width);
    // In file order Zenith comes first; in the list it comes last.
    promotions_ = {promotion(1, "Zenith Pro Wrestling", 1, "zenlogo.jpg"), promotion(2, "Apex Grappling", 3),
                   promotion(3, "Midvale Mat Club", 6, "missing.jpg")};
    // Traces the Zenith list. Brick's position 1 shows plain. Dory is with Zenith in slots 1 and
    // 3, and slot 3's position 25 gives "(Non-Wrestler)". Garm's 50 gives Manager, Hale's 75 in
    // slot 2 gives Training Camp, and Ivo's 7 and Jun's 83 give Development. Kel is only with
    // Apex.
    workers_ = {
        worker(10, "Brick Tallow", {1, 0, 0}, {1, 6, 6}),
        worker(11, "Dory Fenn", {1, 2, 1}, {3, 6, 25}),  // twice with Zenith: the last slot decides
        worker(12, "Garm Oakes", {1, 0, 0}, {50, 6, 6}),
        worker(13, "Hale Pim", {0, 1, 0}, {6, 75, 6}),
        worker(14, "Ivo Rusk", {1, 0, 0}, {7, 6, 6}),
        worker(15, "Jun Parr", {1, 0, 0}, {83, 6, 6}),
        worker(16, "Kel Voss", {2, 0, 0}, {2, 6, 6}),
    };
    // Owners are shown as owner but left out of the staff list and its count. Apex's only staff
    // member is its owner, so its count is 0.
    staff_ = {staff(20, "Orla Venn", 1, staff_role::owner), staff(21, "Pell Marsh", 1, staff_role::announcer),
              staff(22, "Quin Lowe", 1, staff_role::trainer), staff(23, "Rue Tamsin", 2, staff_role::owner)};
    // Listed as "name (day)". Its network id 7 matches the one network record written by
    // write_database.
    TvShowRecord show;
    show.version = "4";
    show.name = fixed_text("Zenith Weekly", 20);
    show.fed_id = 1;
    show.day = fixed_text("Monday", 9);
    show.net_id = 7;
    shows_ = {show};
    // Singles -1 lists the plain name, and 0 adds "(Tag)". The file stores the tag belt first, yet
    // the list shows Zenith Crown first.
    BeltRecord singles;
    singles.version = "4";
    singles.name = fixed_text("Zenith Crown", 30);
    singles.fed_id = 1;
    singles.singles = -1;
    BeltRecord tag = singles;
    tag.name = fixed_text("Zenith Pairs", 30);
    tag.singles = 0;
    belts_ = {tag, singles};
    // The file's name differs from "zenlogo.jpg" only in letter case. The test expects it to be
    // found and the on-disk name used as the picture.
    game_.make_file("logos/ZenLogo.JPG", "P6\n1 1\n255\n\x20\x40\x60");
  }

  // Unloads every form, closes files and resets globals, so no test inherits open forms or a
  // changed data folder.
  void TearDown() override {
    forms::unload_all();
    close_all_files();
    reset_globals();
  }

  // Writes all five record vectors and one network record, plus empty files for the remaining
  // tables. AFailedCopyLeavesTheSlotEmpty deletes one of these to make the copy fail.
  void write_database() {
    write_records("data/promos.dat", promotions_);
    write_records("data/wrestler.dat", workers_);
    write_records("data/staff.dat", staff_);
    write_records("data/tv.dat", shows_);
    write_records("data/belt.dat", belts_);
    NetworkRecord net;
    net.version = "4";
    net.id = 7;
    write_records("data/network.dat", std::vector<NetworkRecord>{net});
    for (const char* empty : {"alter.dat", "event.dat", "relate.dat", "sponsor.dat", "stables.dat", "teams.dat"})
      game_.make_file(std::string("data/") + empty, "");
  }

  // The database is written before the forms load, because the new-game form reads it while
  // loading.
  frmNewGame& open() {
    write_database();
    forms::load<frmGameMenu>();
    return forms::load<frmNewGame>();
  }

  // A slot holding a game under that save name and version text.
  void make_slot(int slot, const std::string& save_name, const std::string& version = "Version 4.0") {
    // The slot list trims the save name it shows. A version text other than "Version 4.0" shows as
    // "Save Slot Not In 4.0 Format".
    GameInfoRecord info = GameInfoRecord::new_record();
    info.save_name = fixed_text(save_name, 30);
    info.version_text = fixed_text(version, 11);
    write_records(slot_folder(slot) + "gameinfo.dat", std::vector<GameInfoRecord>{info});
  }

  TempGameFolder game_;
  ScriptedDialogs dialogs_;
  std::vector<PromotionRecord> promotions_;
  std::vector<WrestlerRecord> workers_;
  std::vector<StaffRecord> staff_;
  std::vector<TvShowRecord> shows_;
  std::vector<BeltRecord> belts_;
};

// Zenith is the first record in the file, so it is the one chosen even though it sorts last in the
// list.
TEST_F(NewGameTest, ThePromotionsAreListedAlphabeticallyWithTheFirstRecordChosen) {
  frmNewGame& frm = open();
  ASSERT_EQ(frm.cmbPromo.list_count(), 3);
  EXPECT_EQ(frm.cmbPromo.list(0), "Apex Grappling");
  EXPECT_EQ(frm.cmbPromo.list(2), "Zenith Pro Wrestling");
  EXPECT_EQ(frm.cmbPromo.text(), "Zenith Pro Wrestling");
  EXPECT_EQ(frm.cmbdifficulty.text(), "Medium");
  EXPECT_TRUE(frm.visible());
  EXPECT_FALSE(forms::instance<frmGameMenu>().visible());
}

// Zenith counts six workers (everyone but Kel), two staff once the owner is left out, one show and
// two belts.
TEST_F(NewGameTest, TheDetailsShowWhatThePromotionStartsWith) {
  frmNewGame& frm = open();
  EXPECT_EQ(frm.txtsize.caption(), "Global");
  EXPECT_EQ(frm.txtmoney.caption(), "$1250000");
  EXPECT_EQ(frm.txtimage.caption(), "64%");
  EXPECT_EQ(frm.txtowner.caption(), "Orla Venn");
  EXPECT_EQ(frm.txtnumwres.caption(), "6");
  EXPECT_EQ(items(frm.lstwres),
            (std::vector<std::string>{"Brick Tallow", "Dory Fenn (Non-Wrestler)", "Garm Oakes (Manager)",
                                      "Hale Pim (Training Camp)", "Ivo Rusk (Development)", "Jun Parr (Development)"}));
  EXPECT_EQ(frm.txtnumstaff.caption(), "2");
  EXPECT_EQ(items(frm.lststaff), (std::vector<std::string>{"Pell Marsh (Announcer)", "Quin Lowe (Trainer)"}));
  EXPECT_EQ(frm.txtnumtv.caption(), "1");
  EXPECT_EQ(items(frm.lsttv), (std::vector<std::string>{"Zenith Weekly (Monday)"}));
  EXPECT_EQ(frm.txtbelts.caption(), "2");
  EXPECT_EQ(items(frm.lstbelts), (std::vector<std::string>{"Zenith Crown", "Zenith Pairs (Tag)"}));

  // Apex: its owner is its only staff member.
  frm.cmbPromo.set_text("Apex Grappling");
  EXPECT_EQ(frm.txtsize.caption(), "Cult");
  EXPECT_EQ(frm.txtowner.caption(), "Rue Tamsin");
  EXPECT_EQ(frm.txtnumstaff.caption(), "0");
  EXPECT_TRUE(items(frm.lststaff).empty());
  // Dory appears under Apex through slot 2, where position 6 shows plain.
  EXPECT_EQ(items(frm.lstwres), (std::vector<std::string>{"Dory Fenn", "Kel Voss"}));
  EXPECT_EQ(frm.txtnumtv.caption(), "0");
}

// With a logo, the size label moves right to 4200 and money drops to 3600. Without one, size sits
// at the left, 240, and money shares its top of 3120. Money stays at left 4200 in both layouts.
TEST_F(NewGameTest, ThePromotionsLogoDecidesTheLayoutOfItsDetails) {
  struct Case {
    std::string promotion;
    bool logo;
  };
  const std::vector<Case> cases = {
      {"Zenith Pro Wrestling", true},  // the logo file's name on disk is in other letter case
      {"Apex Grappling", false},       // "None"
      {"Midvale Mat Club", false},     // the file is missing
  };
  frmNewGame& frm = open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.promotion);
    frm.cmbPromo.set_text(c.promotion);
    EXPECT_EQ(frm.imglogo.visible(), c.logo);
    EXPECT_EQ(frm.lblsize.top(), 3120);
    EXPECT_EQ(frm.lblsize.left(), c.logo ? 4200 : 240);
    EXPECT_EQ(frm.txtsize.left(), c.logo ? 6120 : 2160);
    EXPECT_EQ(frm.lblmoney.top(), c.logo ? 3600 : 3120);
    EXPECT_EQ(frm.lblmoney.left(), 4200);
    EXPECT_EQ(frm.txtmoney.left(), 6120);
    if (c.logo) {
      EXPECT_EQ(frm.imglogo.picture(), "logos/ZenLogo.JPG");
    }
  }
}

// Begin trims the name and cuts it to 25 letters, and an empty name is kept. Easy maps to 1, Hard
// to 3 and Rock Hard to 4. The game date is set to the first day of next month, the slot list
// opens, and the new-game form is disabled.
TEST_F(NewGameTest, BeginTurnsTheChoicesIntoTheGame) {
  struct Case {
    std::string name, difficulty, promotion;
    std::string player_name;  // as the game keeps it
    int16_t player_difficulty;
    int16_t fed_id;
  };
  const std::vector<Case> cases = {
      {"  Player One  ", "Rock Hard", "Apex Grappling", "Player One", 4, 2},
      {"", "Easy", "Midvale Mat Club", "", 1, 3},
      {"A name much longer than twenty-five letters", "Hard", "Zenith Pro Wrestling", "A name much longer than t", 3,
       1},
  };
  // Pasted (UTF-8): what cannot be kept is left out before the name is cut,
  // and it stays on one line.
  const std::vector<Case> pasted = {
      {"Zo\xC3\xAB\xF0\x9F\x98\x80\xC3\x85\xCE\xBB \xD0\x9Ax\ty\nz N\xC3\xBA\xC3\xB1" "ez \xC3\x85ngstr\xC3\xB6m-Zo\xC3\xAB",
       "Easy", "Midvale Mat Club", "Zo\xEB\xC5 x y z N\xFA\xF1" "ez \xC5ngstr\xF6m", 1, 3},
      {"Dale\nComeaux\tJr", "Easy", "Midvale Mat Club", "Dale Comeaux Jr", 1, 3},
  };
  // The pasted cases clear the box and type the text; the other cases set it directly.
  for (const auto& c : pasted) {
    SCOPED_TRACE(c.player_name);
    frmNewGame& frm = open();
    frm.txtname.set_text("");
    frm.txtname.type(c.name);
    frm.cmbdifficulty.set_text(c.difficulty);
    frm.cmbPromo.set_text(c.promotion);
    frm.cmdbegin.click();
    EXPECT_EQ(player_name, c.player_name);
    // Unloading between cases lets the next open() load fresh forms.
    forms::unload_all();
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.difficulty);
    frmNewGame& frm = open();
    frm.txtname.set_text(c.name);
    frm.cmbdifficulty.set_text(c.difficulty);
    frm.cmbPromo.set_text(c.promotion);
    frm.cmdbegin.click();
    EXPECT_EQ(player_name, c.player_name);
    EXPECT_EQ(difficulty, c.player_difficulty);
    EXPECT_EQ(player_fed_id, c.fed_id);
    EXPECT_EQ(game_date, first_day_of_next_month(today()));
    ASSERT_TRUE(forms::is_loaded<frmPickSaveSlot>());
    EXPECT_FALSE(frm.enabled());
    forms::unload_all();
  }
  // A valid Begin raises no dialog.
  EXPECT_TRUE(dialogs_.shown().empty());
}

// Either refusal shows one "Sorry" dialog, opens no slot list, leaves player_fed_id at 0 and keeps
// the form enabled.
TEST_F(NewGameTest, BeginRefusesAnythingButAPromotionOfTheDatabase) {
  struct Case {
    std::string why;
    std::function<void(frmNewGame&)> choose;
  };
  const std::vector<Case> cases = {
      {"no promotion chosen", [](frmNewGame& frm) { frm.cmbPromo.set_list_index(-1); }},
      {"an empty database", [](frmNewGame&) {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Cleared before open(), so the written promotions file is empty. This is the last case, so
    // the cleared vector affects nothing after it.
    if (c.why == "an empty database") promotions_.clear();
    frmNewGame& frm = open();
    c.choose(frm);
    const std::size_t before = dialogs_.shown().size();
    dialogs_.answer_next(forms::Answer::ok);
    frm.cmdbegin.click();
    ASSERT_EQ(dialogs_.shown().size(), before + 1);
    EXPECT_EQ(dialogs_.shown().back().title, "Sorry");
    EXPECT_FALSE(forms::is_loaded<frmPickSaveSlot>());
    EXPECT_EQ(player_fed_id, 0);
    EXPECT_TRUE(frm.enabled());
    forms::unload_all();
  }
}

// With no promotion to show, every value label reads "-".
TEST_F(NewGameTest, AnEmptyDatabaseShowsDashes) {
  promotions_.clear();
  frmNewGame& frm = open();
  EXPECT_EQ(frm.cmbPromo.list_count(), 0);
  for (const forms::Label* value :
       {&frm.txtmoney, &frm.txtimage, &frm.txtnumwres, &frm.txtnumstaff, &frm.txtnumtv, &frm.txtsize, &frm.txtbelts}) {
    EXPECT_EQ(value->caption(), "-") << value->name();
  }
}

TEST_F(NewGameTest, BackReturnsToTheMenu) {
  frmNewGame& frm = open();
  frm.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmNewGame>());
  EXPECT_TRUE(forms::instance<frmGameMenu>().visible());
}

// Slot 2's name is trimmed and slot 3's older version is reported. Slot 5's folder is removed and
// it still shows as an empty slot. All eight buttons stay enabled, and Back returns to the form
// with its choice kept.
TEST_F(NewGameTest, TheSlotListNamesEachSlotsGame) {
  make_slot(2, "  My Career  ");
  make_slot(3, "Older Game", "Version 3.0");
  fs::remove_all("s5");
  frmNewGame& frm = open();
  frm.cmdbegin.click();
  frmPickSaveSlot& slots = forms::instance<frmPickSaveSlot>();
  const std::vector<std::string> expected = {"<<<Empty Slot>>>", "My Career",        "Save Slot Not In 4.0 Format",
                                             "<<<Empty Slot>>>", "<<<Empty Slot>>>", "<<<Empty Slot>>>",
                                             "<<<Empty Slot>>>", "<<<Empty Slot>>>"};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(slots.cmdload[i].caption(), expected[static_cast<std::size_t>(i)]) << "slot " << i + 1;
    EXPECT_TRUE(slots.cmdload[i].enabled());
  }
  slots.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmPickSaveSlot>());
  EXPECT_TRUE(frm.enabled());
  EXPECT_EQ(frm.cmbPromo.text(), "Zenith Pro Wrestling");
}

// Refusing at either question leaves slot 2's files and name, the empty slot 3 and the data folder
// as they were, and the slot list stays open.
TEST_F(NewGameTest, RefusingTheOverwriteOrTheNameChangesNothing) {
  make_slot(2, "My Career");
  game_.make_file("s2/news.dat", "old mail");
  frmNewGame& frm = open();
  frm.cmdbegin.click();
  frmPickSaveSlot& slots = forms::instance<frmPickSaveSlot>();

  dialogs_.answer_next(forms::Answer::no);
  slots.cmdload[1].click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].text, "Are you sure you want to overwrite this slot?");
  EXPECT_EQ(dialogs_.shown()[0].title, "Are you sure?");
  EXPECT_EQ(dialogs_.shown()[0].buttons, forms::Buttons::yes_no_default_no);

  // Yes to the overwrite, then a name of spaces, is taken as no name. The dialogs so far are the
  // refused question, this question, its input box and the input box for slot 3, which makes four.
  dialogs_.answer_next(forms::Answer::yes).type_next("   ");
  slots.cmdload[1].click();
  dialogs_.type_next("");
  slots.cmdload[2].click();  // an empty slot asks no question
  ASSERT_EQ(dialogs_.shown().size(), 4u);
  EXPECT_EQ(dialogs_.shown()[3].kind, ScriptedDialogs::Kind::input);
  EXPECT_EQ(dialogs_.shown()[3].text, "Save Game Name:");
  EXPECT_EQ(dialogs_.shown()[3].title, "User Entry");
  EXPECT_EQ(dialogs_.shown()[3].proposed, "Save Game 3");

  EXPECT_EQ(file_text("s2/news.dat"), "old mail");
  EXPECT_EQ(trim(read_records<GameInfoRecord>("s2/gameinfo.dat").at(0).save_name), "My Career");
  EXPECT_TRUE(fs::is_empty("s3"));
  EXPECT_EQ(trim(data_folder), "data/");
  EXPECT_TRUE(forms::is_loaded<frmPickSaveSlot>());
}

// A used slot is emptied first. Afterwards it holds exactly the game's own files plus the copied
// database. No stale file survives, including the upper-case WRESTLER.DAT beside the copied
// wrestler file.
TEST_F(NewGameTest, ANewGameInAUsedSlotStartsFromClean) {
  make_slot(4, "Old Game");
  for (const char* stale : {"news.dat", "history.dat", "match.dat", "incident.tmp", "notes.dat", "feudinfo.dat",
                            "belt.tmp", "WRESTLER.DAT"}) {
    game_.make_file(std::string("s4/") + stale, "left by the old game");
  }
  // A fixed seed keeps the pool top-up the same on every run.
  seed_random(7);
  frmNewGame& frm = open();
  frm.txtname.set_text("Player One");
  frm.cmbdifficulty.set_text("Hard");
  frm.cmdbegin.click();
  // Yes to the overwrite, a save name, then OK to the warning, in the order the dialogs appear.
  dialogs_.answer_next(forms::Answer::yes).type_next("Fresh Start").answer_next(forms::Answer::ok);
  forms::instance<frmPickSaveSlot>().cmdload[3].click();

  ASSERT_EQ(dialogs_.shown().size(), 3u);
  const auto& warning = dialogs_.shown()[2];
  EXPECT_EQ(warning.title, "Database creation");
  EXPECT_EQ(warning.icon, forms::Icon::exclamation);
  EXPECT_EQ(warning.text,
            "The database for this game will now be created.\n\r"
            "This process can take up to 10 minutes depending on the speed of your machine.\n\r"
            "Do not press ctrl-alt-del while it is happening, as you will corrupt your data.\n\r");

  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator("s4")) files.insert(entry.path().filename().string());
  std::set<std::string> expected = {"gameinfo.dat", "feudinfo.dat", "notes.dat", "news.dat", "checksum.dat"};
  for (auto name : database_files) expected.insert(std::string(name));
  EXPECT_EQ(files, expected);

  const GameInfoRecord info = read_records<GameInfoRecord>("s4/gameinfo.dat").at(0);
  EXPECT_EQ(trim(info.save_name), "Fresh Start");
  EXPECT_EQ(trim(info.player_name), "Player One");
  EXPECT_EQ(info.player_fed_id, 1);
  EXPECT_EQ(info.difficulty, 3);
  EXPECT_EQ(info.start_date, game_date);
  EXPECT_EQ(trim(info.jobs[0].fed_name), "Zenith Pro Wrestling");
  EXPECT_EQ(trim(info.version_text), "Version 4.0");
  const auto feuds = read_records<FeudRecord>("s4/feudinfo.dat");
  // A new game starts with eight blank feud records.
  EXPECT_EQ(feuds, std::vector<FeudRecord>(8, FeudRecord::blank()));
  EXPECT_EQ(file_text("s4/notes.dat"), "Notepad\n");
  const auto mail = read_records<MailRecord>("s4/news.dat");
  ASSERT_EQ(mail.size(), 1u);
  EXPECT_EQ(trim(mail[0].sender), "Orla Venn");
  EXPECT_EQ(trim(mail[0].text), "Player One, I wish you the best of luck with your new job. You have my full support.");
  EXPECT_EQ(trim(mail[0].picture), "face20.jpg");
  // The slot's wrestler file grows beyond the seven records the database holds.
  EXPECT_GE(read_records<WrestlerRecord>("s4/wrestler.dat").size(), 150u) << "the pool was topped up";

  EXPECT_EQ(trim(data_folder), "s4/");
  EXPECT_FALSE(forms::is_loaded<frmPickSaveSlot>());
  EXPECT_FALSE(forms::is_loaded<frmNewGame>());
  EXPECT_FALSE(forms::is_loaded<frmGameMenu>());
  EXPECT_FALSE(forms::is_loaded<frmWait>());
  ASSERT_TRUE(forms::is_loaded<frmMainScreen>());
  EXPECT_EQ(player_fed_id, 1);
  EXPECT_EQ(file_length("data/wrestler.dat"), static_cast<long long>(workers_.size()) * WrestlerRecord::length)
      << "the database itself is untouched";
}

// Watches the state at the moment the creation warning shows. At that point the progress window
// must be visible, opened over the slot list, and the slot list must be disabled. Once the world
// is made, the progress window is gone and the main screen is loaded.
TEST_F(NewGameTest, TheProgressWindowStaysOverTheSlotListWhileTheWorldIsMade) {
  // What the player sees while the warning before the world's creation is up.
  struct Watching : ScriptedDialogs {
    bool wait_shown = false, over_the_list = false, list_in_use = true;
    forms::Answer show_message(std::string_view text, forms::Buttons buttons, forms::Icon icon,
                               std::string_view title) override {
      // Only the creation warning is inspected; every dialog is still answered by the base script.
      if (title == "Database creation" && forms::is_loaded<frmWait>()) {
        frmWait& wait = forms::instance<frmWait>();
        wait_shown = wait.visible();
        over_the_list = wait.opener() == &forms::instance<frmPickSaveSlot>();
        list_in_use = forms::instance<frmPickSaveSlot>().enabled();
      }
      return ScriptedDialogs::show_message(text, buttons, icon, title);
    }
  };
  frmNewGame& frm = open();
  frm.cmdbegin.click();
  Watching watching;
  watching.type_next("Watched").answer_next(forms::Answer::ok);
  forms::instance<frmPickSaveSlot>().cmdload[1].click();
  EXPECT_TRUE(watching.wait_shown);
  EXPECT_TRUE(watching.over_the_list) << "the progress window is tied to the slot list";
  EXPECT_FALSE(watching.list_in_use);
  EXPECT_TRUE(forms::is_loaded<frmMainScreen>());
  EXPECT_FALSE(forms::is_loaded<frmWait>());
}

// Deleting one database table makes the copy fail. The slot then is not in use, the data folder
// returns to data/, the button still reads empty, and the new-game form stays loaded.
TEST_F(NewGameTest, AFailedCopyLeavesTheSlotEmpty) {
  frmNewGame& frm = open();
  fs::remove("data/alter.dat");
  frm.cmdbegin.click();
  dialogs_.type_next("Doomed");
  forms::instance<frmPickSaveSlot>().cmdload[0].click();
  EXPECT_FALSE(slot_in_use(1));
  EXPECT_EQ(trim(data_folder), "data/");
  EXPECT_EQ(forms::instance<frmPickSaveSlot>().cmdload[0].caption(), "<<<Empty Slot>>>");
  EXPECT_TRUE(forms::is_loaded<frmNewGame>());
}

// Each owner of the player's promotion in staff.dat sends one mail, in file order, addressed with
// the player's name. Owners of other promotions and other roles send none.
TEST_F(NewGameTest, EveryOwnerOfThePlayersPromotionSendsAWelcome) {
  struct Case {
    std::vector<StaffRecord> owners;
    std::vector<std::string> senders;
  };
  const std::vector<Case> cases = {
      {{staff(30, "Sela Brand", 1, staff_role::owner), staff(31, "Tor Brand", 1, staff_role::owner),
        staff(32, "Uma Stone", 2, staff_role::owner)},
       {"Sela Brand", "Tor Brand"}},
      {{staff(33, "Jorin Wexley", 1, staff_role::owner)}, {"Jorin Wexley"}},
      {{staff(34, "Vic Dunn", 1, staff_role::writer)}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.senders.size());
    TempGameFolder slot;
    // With an empty data folder, the bare names "staff.dat" and "news.dat" are the files
    // first_message uses here.
    data_folder = "";
    player_fed_id = 1;
    player_name = "Player One";
    write_records("staff.dat", c.owners);
    first_message();
    const auto mail = read_records<MailRecord>("news.dat");
    ASSERT_EQ(mail.size(), c.senders.size());
    for (std::size_t i = 0; i < mail.size(); ++i) {
      EXPECT_EQ(trim(mail[i].sender), c.senders[i]);
      EXPECT_NE(trim(mail[i].text).find("Player One"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace test_new_game
