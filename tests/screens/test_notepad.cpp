// The player's notepad: its text kept byte for byte in "notes.dat", the bold
// setting in the game-info record, and Back from whichever screen opened it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/day_transaction.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/text.h"
#include "booking/frmBooking.h"
#include "booking/frmPPVBooking.h"
#include "core/file_images.h"
#include "forms/forms.h"
#include "games/frmNotepad.h"
#include "games/frmOptions.h"
#include "mainscreen/frmMainScreen.h"
#include "tests/support/disk_faults.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"


namespace test_notepad {
using namespace core;

namespace {

// The whole file is read in binary mode, so carriage returns and zero bytes come back unchanged. A
// file that cannot be opened yields an empty string.
std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Slot s2 with a game-info record and an empty notes.dat. TearDown unloads every form, clears the
// error reporter and resets the globals, so no test sees another's state.
class NotepadTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot("s2");
    game_.make_standard();
    use_default_skin();
    GameInfoRecord rec = GameInfoRecord::new_record();
    rec.player_name = fixed_text("Maren Ostlake", 25);
    rec.industry_state = 63;
    store(rec);
    game_.make_file("s2/notes.dat", "");
  }
  void TearDown() override {
    forms::unload_all();
    set_error_reporter({});
    reset_globals();
  }

  // The record goes through the global buffer gameinfo_rec as record 1 of the game-info file.
  static void store(const GameInfoRecord& rec) {
    ASSERT_TRUE(open_file(gameinfo_stem));
    gameinfo_rec = rec;
    write_record(gameinfo_stem, 1);
    close_file(gameinfo_stem);
  }
  // Reads record 1 into the global buffer, which overwrites whatever it held, and returns a copy
  // of it.
  static GameInfoRecord stored() {
    EXPECT_TRUE(open_file(gameinfo_stem));
    read_record(gameinfo_stem, 1);
    close_file(gameinfo_stem);
    return gameinfo_rec;
  }

};

TEST_F(NotepadTest, NotesLeftAloneGoBackByteForByte) {
  // The cases cover empty text, mixed line ends, a lone carriage return, trailing whitespace,
  // UTF-8, a single non-UTF-8 byte and a zero byte. The zero byte is appended as a char because a
  // string literal would end at it.
  const std::vector<std::string> notes = {
      "",
      "Book the cage match at the spring event.",
      "line one\nline two\n\n  indented line\n",
      "windows line ends\r\nsecond line\r\n",
      "a lone carriage return\rafter it",
      "tabs\tand trailing spaces   \n   ",
      "caf\xc3\xa9 and a non-breaking\xc2\xa0space",
      std::string("old code page \xe9t\xe9 and a zero ") + '\0' + " byte",
  };
  for (const std::string& text : notes) {
    SCOPED_TRACE(text);
    game_.make_file("s2/notes.dat", text);
    frmNotepad& notepad = forms::load<frmNotepad>();
    // The flush count is taken after loading, so only Back's writes are counted. An unchanged
    // count shows that Back with no edit writes nothing.
    const long flushes = core::disk_counts().flushes;
    notepad.cmdback.click();
    EXPECT_FALSE(forms::is_loaded<frmNotepad>());
    EXPECT_EQ(file_bytes("s2/notes.dat"), text);
    EXPECT_EQ(core::disk_counts().flushes, flushes) << "nothing changed, yet the slot was written";
  }
}

TEST_F(NotepadTest, TypedTextIsStoredAsTypedAndShownNextTime) {
  game_.make_file("s2/notes.dat", "old notes");
  frmNotepad& notepad = forms::load<frmNotepad>();
  EXPECT_EQ(notepad.txtnote.text(), "old notes");
  const std::string typed = "Stables to build:\n- the Ironmarsh Four\n- Gallowbrook Syndicate\n";
  notepad.txtnote.set_text(typed);
  notepad.cmdback.click();
  EXPECT_EQ(file_bytes("s2/notes.dat"), typed);
  EXPECT_EQ(forms::load<frmNotepad>().txtnote.text(), typed);
}

TEST_F(NotepadTest, ClearTextEmptiesTheNotesOnlyOnBack) {
  game_.make_file("s2/notes.dat", "keep until back");
  frmNotepad& notepad = forms::load<frmNotepad>();
  notepad.cmdclear.click();
  EXPECT_EQ(notepad.txtnote.text(), "");
  EXPECT_EQ(file_bytes("s2/notes.dat"), "keep until back");
  notepad.cmdback.click();
  EXPECT_EQ(file_bytes("s2/notes.dat"), "");
}

TEST_F(NotepadTest, BoldIsKeptInTheGameInfoRecordAndNothingElseChanges) {
  const GameInfoRecord before = stored();
  frmNotepad& notepad = forms::load<frmNotepad>();
  EXPECT_FALSE(notepad.txtnote.font_bold());
  notepad.cmdbold.click();
  EXPECT_TRUE(notepad.txtnote.font_bold());
  // Clicking Bold changes only the box; the record still holds false until Back.
  EXPECT_EQ(stored().notepad_bold, flag_false);  // stored only on Back
  notepad.cmdback.click();

  // The whole record is compared, so any field other than notepad_bold that Back altered would
  // fail here.
  GameInfoRecord expected = before;
  expected.notepad_bold = flag_true;
  EXPECT_EQ(stored(), expected);

  // Reopening from another opener code still shows the stored bold, and a second click turns it
  // off again on Back.
  notepad_opened_from = 5;
  frmNotepad& again = forms::load<frmNotepad>();
  EXPECT_TRUE(again.txtnote.font_bold());
  again.cmdbold.click();
  again.cmdback.click();
  EXPECT_EQ(stored().notepad_bold, flag_false);
}

TEST_F(NotepadTest, BackReadsTheRecordAfreshSoOtherChangesSurvive) {
  frmNotepad& notepad = forms::load<frmNotepad>();
  GameInfoRecord changed = stored();
  changed.goodwill = 41;
  store(changed);
  // The buffer is blanked after the store, so the surviving goodwill of 41 shows that Back reads
  // the record from the file before setting bold.
  gameinfo_rec = GameInfoRecord{};  // whatever the buffer holds meanwhile
  notepad.cmdbold.click();
  notepad.cmdback.click();
  EXPECT_EQ(stored().goodwill, 41);
  EXPECT_EQ(stored().notepad_bold, flag_true);
}

TEST_F(NotepadTest, EveryOpenerCodeOpensAndClosesTheNotepad) {
  // The codes 0 to 9 and -1 all open and close the notepad. Afterwards every visible form must be
  // enabled, so no opener is left disabled.
  for (const int16_t code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1}) {
    SCOPED_TRACE(code);
    notepad_opened_from = code;
    game_.make_file("s2/notes.dat", "from " + std::to_string(code));
    frmNotepad& notepad = forms::load<frmNotepad>();
    EXPECT_EQ(notepad.caption(), "Tarnvale : Notepad");
    EXPECT_TRUE(notepad.visible());
    notepad.txtnote.set_text("back to " + std::to_string(code));
    notepad.cmdback.click();
    EXPECT_FALSE(forms::is_loaded<frmNotepad>());
    EXPECT_EQ(file_bytes("s2/notes.dat"), "back to " + std::to_string(code));
    for (forms::Form* form : forms::visible_forms()) EXPECT_TRUE(form->enabled()) << form->name();
  }
}

TEST_F(NotepadTest, TheCardsWaitForTheNotepadOpenedFromThem) {
  struct Case {
    int16_t code;
    forms::Form* (*open)();
    void (*click_notepad)();
    int boxes_on_opening;  // the event card warns about its missing commentary team
  };
  const std::vector<Case> cases = {
      {1, []() -> forms::Form* { return &forms::load<frmBooking>(); },
       [] { forms::instance<frmBooking>().cmdnotepad.click(); }, 0},
      {2, []() -> forms::Form* { return &forms::load<frmPPVBooking>(); },
       [] { forms::instance<frmPPVBooking>().cmdnotepad.click(); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ScriptedDialogs dialogs;
    // The PPV card shows one message box on opening, so an OK answer is queued before it loads.
    // The booking card needs none.
    for (int k = 0; k < c.boxes_on_opening; ++k) dialogs.answer_next(forms::Answer::ok);
    forms::Form* card = c.open();
    // Presetting -1 proves that the card's click itself wrote its code.
    notepad_opened_from = -1;
    c.click_notepad();
    ASSERT_TRUE(forms::is_loaded<frmNotepad>());
    EXPECT_EQ(notepad_opened_from, c.code);
    frmNotepad& notepad = forms::instance<frmNotepad>();
    EXPECT_FALSE(card->enabled());
    notepad.cmdback.click();
    EXPECT_TRUE(card->enabled());
    forms::unload_all();
  }
}

TEST_F(NotepadTest, TheMainScreenWaitsForTheNotepadAndWorksOnAfterBack) {
  // The main screen needs day and month names, a player promotion (id 4) and a current date before
  // it can load.
  name_the_days();
  name_the_months();
  GameInfoRecord rec = stored();
  rec.player_fed_id = 4;
  rec.current_date = make_date(2004, 5, 3);
  store(rec);
  PromotionRecord promotion;
  promotion.id = 4;
  promotion.initials = fixed_text("HWU", 6);
  promotion.logo = fixed_text("None", 20);
  promotion.size = 4;
  ASSERT_TRUE(rewrite_file(promo_stem, std::vector<PromotionRecord>{promotion}));
  game_.make_file("s2/notes.dat", "before");

  frmMainScreen& main = forms::load<frmMainScreen>();
  notepad_opened_from = 6;
  main.cmdnotepad.click();
  ASSERT_TRUE(forms::is_loaded<frmNotepad>());
  // The main screen's click sets the opener code to 0, replacing the 6 set just before.
  EXPECT_EQ(notepad_opened_from, 0);
  EXPECT_FALSE(main.enabled());
  main.cmdoptions.click();  // takes no input meanwhile
  EXPECT_FALSE(forms::is_loaded<frmOptions>());
  forms::instance<frmNotepad>().txtnote.set_text("after");
  forms::instance<frmNotepad>().cmdback.click();
  EXPECT_TRUE(main.enabled());
  EXPECT_EQ(file_bytes("s2/notes.dat"), "after");
  main.cmdoptions.click();
  EXPECT_TRUE(forms::is_loaded<frmOptions>());
}

// walk is given three callbacks. reset deletes files added to s2, restores the starting bytes of
// the rest and drops both journal files. back makes the change, and the last callback checks the
// slot afterwards.
TEST_F(NotepadTest, BoldAndNotesAreKeptTogetherOrNotAtAllAndAFailureKeepsTheText) {
  std::vector<std::string> reported;
  set_error_reporter([&](const std::string& message) { reported.push_back(message); });
  game_.make_file("s2/notes.dat", "safe copy");
  const auto start = disk_faults::files_of("s2");
  const auto reset = [&] {
    forms::unload_all();
    forget_running_day();
    for (const auto& [name, bytes] : disk_faults::files_of("s2"))
      if (start.count(name) == 0) std::filesystem::remove(std::filesystem::path("s2") / name);
    for (const auto& [name, bytes] : start) game_.make_file("s2/" + name, bytes);
    std::filesystem::remove("s2.journal");
    std::filesystem::remove("s2.journal.new");
    reported.clear();
  };
  bool closed = false;
  bool bold_wanted = true;
  const auto back = [&] {
    frmNotepad& notepad = forms::load<frmNotepad>();
    notepad.txtnote.set_text("new thoughts");
    notepad.cmdbold.click();
    // (A fault while the notepad opens can show it bold already.)
    bold_wanted = notepad.txtnote.font_bold();
    notepad.cmdback.click();
    closed = !forms::is_loaded<frmNotepad>();
    // A failed Back is reported and leaves the notepad open with the text.
    if (!closed) {
      EXPECT_FALSE(reported.empty());
      EXPECT_EQ(notepad.txtnote.text(), "new thoughts");
    }
  };
  disk_faults::walk(reset, back, [&] {
    // An unfinished day is rolled back first, and that must succeed before the record and notes
    // are read.
    if (day_unfinished("s2/")) { EXPECT_TRUE(roll_back_day("s2/")); }
    const bool bold = stored().notepad_bold == flag_true;
    const std::string notes = file_bytes("s2/notes.dat");
    // A failure after the change was committed still brings it in at the
    // next start; either way both parts go together.
    const bool changed = notes == "new thoughts";
    // A closed notepad means the notes were written. Written notes must carry the bold shown at
    // Back, and unwritten ones leave bold false and the old notes intact.
    if (closed) { EXPECT_TRUE(changed); }
    if (changed) {
      EXPECT_EQ(bold, bold_wanted);
    } else {
      EXPECT_FALSE(bold);
      EXPECT_EQ(notes, "safe copy");
    }
  });
}

}  // namespace
}  // namespace test_notepad
