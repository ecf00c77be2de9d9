// The mail inbox: paging, editing, deleting one message or all of them, and
// the sender's picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/day_transaction.h"
#include "core/errors.h"
#include "core/file_images.h"
#include "core/globals.h"
#include "core/mail.h"
#include "core/text.h"
#include "forms/forms.h"
#include "games/frmPicView.h"
#include "mainscreen/frmMainScreen.h"
#include "mainscreen/frmNews.h"
#include "tests/support/disk_faults.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/save_slot_fixture.h"


namespace test_inbox {
using namespace core;

namespace {

// The player's promotion id; SetUp writes it into the game info and as the only promotion record,
// so both files name the same promotion.
constexpr int16_t player_fed = 4;

// Builds mail number n: sender, date and body all carry n, each padded by fixed_text to its field
// width of 30, 10, 350 and 20 characters. For n = 5 the date reads "05/03/03"; the leading "0"
// gives two digits only while n stays below 10. The default picture "None" leaves both picture
// boxes hidden, as the picture cases show.
MailRecord message(int n, const std::string& picture = "None") {
  MailRecord m;
  m.sender = fixed_text("Sender " + std::to_string(n), 30);
  m.date_text = fixed_text("0" + std::to_string(n) + "/03/03", 10);
  m.text = fixed_text("Message number " + std::to_string(n) + ".", 350);
  m.picture = fixed_text(picture, 20);
  return m;
}

// Messages 1 to count in file order; a count of 0 gives an empty list. The inbox opens on the last
// record, so message(count) plays the newest.
std::vector<MailRecord> messages(int count) {
  std::vector<MailRecord> out;
  for (int n = 1; n <= count; ++n) out.push_back(message(n));
  return out;
}

// Each test starts from a fresh save slot holding the standard game files, one promotion and a
// stored game info, with reported errors gathered into errors_ for the tests to count.
class InboxTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    game_.make_standard();
    keep_errors();
    name_the_months();
    // The game info must be stored before any screen opens; a failed ASSERT in SetUp makes gtest
    // skip the test body.
    new_game_info(player_fed, make_date(2003, 3, 12)).player_name = fixed_text("Rowan Ashby", 25);
    ASSERT_TRUE(store_game_info());
    // rewrite_file replaces the whole promotions file, so this record is the only promotion the
    // screens can find.
    PromotionRecord fed = PromotionRecord::new_record();
    fed.id = player_fed;
    fed.initials = fixed_text("TVW", 6);
    ASSERT_TRUE(rewrite_file(promo_stem, std::vector<PromotionRecord>{fed}));
  }
  // Forms are unloaded first so an inbox still open closes its file before the globals are reset;
  // the empty reporter drops whatever reporter the test left in place.
  void TearDown() override {
    forms::unload_all();
    set_error_reporter({});
    reset_globals();
  }

  // Replaces the whole inbox file. The ASSERT here only returns from this helper, so a failed
  // write still lets the calling test run on.
  void store_mail(const std::vector<MailRecord>& mail) { ASSERT_TRUE(rewrite_file(news_stem, mail)); }

  // Read under a file number of its own: the inbox's buffer and open file stay as they are.
  std::vector<MailRecord> stored_mail() {
    std::vector<MailRecord> out;
    // Record numbers run from 1 to raw_count, and each read fills bytes with one whole record of
    // MailRecord::length.
    const int16_t file = raw_open("s1/news.dat", MailRecord::length);
    std::vector<uint8_t> bytes;
    for (int32_t p = 1; p <= raw_count(file); ++p) {
      raw_read(file, p, bytes);
      out.push_back(decode_record<MailRecord>(bytes));
    }
    // Closing here keeps the open_file_count checks counting only the inbox's own file.
    raw_close(file);
    return out;
  }

  // The main screen with the inbox open over it.
  frmNews& open_inbox() {
    // Opening goes through the main screen's news button, as a player would, and main_ is kept so
    // tests can see the main screen disabled under the inbox and enabled again after it.
    main_ = &forms::load<frmMainScreen>();
    main_->cmdnews.click();
    EXPECT_TRUE(forms::is_loaded<frmNews>());
    return forms::instance<frmNews>();
  }

  // Message boxes are answered in the order answer_next queued them, and each box shown is
  // recorded in shown().
  ScriptedDialogs dialogs_;
  // Stays null in tests that load the inbox directly without the main screen.
  frmMainScreen* main_ = nullptr;
};

// ---- Opening and paging ------------------------------------------------------------

TEST_F(InboxTest, OpensOnTheNewestMessageOverTheDisabledMainScreen) {
  // With five messages the inbox shows the fifth as "5 of 5", and the main screen stays visible
  // but disabled beneath it.
  store_mail(messages(5));
  frmNews& inbox = open_inbox();
  EXPECT_EQ(inbox.caption(), "Tarnvale : Varn-Mail");
  EXPECT_TRUE(inbox.visible());
  EXPECT_TRUE(main_->visible());
  EXPECT_FALSE(main_->enabled());
  EXPECT_EQ(inbox.txtnumber.caption(), "5 of 5");
  EXPECT_EQ(inbox.txtfrom.caption(), "Sender 5");
  EXPECT_EQ(inbox.txtwhen.caption(), "05/03/03");
  EXPECT_EQ(inbox.txtbody.text(), "Message number 5.");
  // The inbox keeps its file open while it is shown.
  EXPECT_EQ(open_file_count(), 1);
}

// Next on the last message moves nowhere and stores nothing, while First, even from the last
// message, saves the typed body into record 5 before moving.
TEST_F(InboxTest, PagingStopsAtBothEndsWithoutWriting) {
  store_mail(messages(5));
  frmNews& inbox = open_inbox();
  inbox.txtbody.set_text("Typed but going nowhere");
  // Already on 5 of 5, so the file must still equal messages(5) afterwards.
  inbox.cmdnext.click();
  EXPECT_EQ(inbox.txtnumber.caption(), "5 of 5");
  EXPECT_EQ(stored_mail(), messages(5));

  inbox.cmdfirst.click();
  EXPECT_EQ(inbox.txtnumber.caption(), "1 of 5");
  EXPECT_EQ(inbox.txtfrom.caption(), "Sender 1");
  std::vector<MailRecord> expected = messages(5);
  // Index 4 is message 5, the one on screen when First was pressed.
  expected[4].text = fixed_text("Typed but going nowhere", 350);  // First saves what was typed
  EXPECT_EQ(stored_mail(), expected);

  // Previous on message 1 stays put; Next twice reaches 3, Previous goes back to 2, and Last
  // returns to 5. The file ends as it was after First, since nothing more was typed.
  inbox.cmdprevious.click();
  EXPECT_EQ(inbox.txtnumber.caption(), "1 of 5");
  inbox.cmdnext.click();
  inbox.cmdnext.click();
  EXPECT_EQ(inbox.txtnumber.caption(), "3 of 5");
  inbox.cmdprevious.click();
  EXPECT_EQ(inbox.txtnumber.caption(), "2 of 5");
  inbox.cmdlast.click();
  EXPECT_EQ(inbox.txtnumber.caption(), "5 of 5");
  EXPECT_EQ(stored_mail(), expected);
}

// For each way out, 400 typed characters reach the file cut to the body's 350, in record index 2,
// the third message, which is on screen when the inbox opens. Next is left out because on the last
// message it neither moves nor saves.
TEST_F(InboxTest, TypedTextIsKeptCutToItsFieldOnEveryWayOut) {
  const std::string long_text(400, 'w');
  struct Case {
    std::string way;
    std::function<void(frmNews&)> leave;
  };
  const std::vector<Case> cases = {
      {"first", [](frmNews& f) { f.cmdfirst.click(); }},
      {"previous", [](frmNews& f) { f.cmdprevious.click(); }},
      {"last", [](frmNews& f) { f.cmdlast.click(); }},
      {"close", [](frmNews& f) { f.cmdclose.click(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    store_mail(messages(3));
    frmNews& inbox = open_inbox();
    inbox.txtbody.set_text(long_text);
    c.leave(inbox);
    EXPECT_EQ(stored_mail()[2].text, std::string(350, 'w'));
    // Unloading closes the inbox and its file before the next case rewrites the inbox file.
    forms::unload_all();
  }
}

// A message whose save fails at any disk call is reported; the inbox stays
// on it with what was typed, its file open, and the next save (here Close,
// after more typing) reaches the file. The slot never holds a text nobody
// saved.
TEST_F(InboxTest, AFailedSaveKeepsTheTypedTextAndTheNextSaveReachesTheFile) {
  // Puts everything back before each run: no open forms, no running day, no journal files, three
  // fresh messages, no errors, and "Typed first" in the body of message 3.
  const auto reset = [&] {
    forms::unload_all();
    forget_running_day();
    std::filesystem::remove("s1.journal");
    std::filesystem::remove("s1.journal.new");
    store_mail(messages(3));
    errors_.clear();
    open_inbox().txtbody.set_text("Typed first");
  };
  // The step under test: Previous saves message 3's body and moves to message 2.
  const auto previous = [] { forms::instance<frmNews>().cmdprevious.click(); };
  // Runs reset then previous once to count the disk calls previous makes, so the loop below can
  // fail each one in turn.
  const long calls = disk_faults::calls_of(reset, previous);
  ASSERT_GT(calls, 0);
  for (long at = 1; at <= calls; ++at) {
    SCOPED_TRACE("EIO at disk call " + std::to_string(at) + " of " + std::to_string(calls));
    reset();
    // Exactly one disk call, number at, fails with EIO while previous runs.
    inject_disk_fault({.at = at, .error = EIO, .stop = false});
    previous();
    clear_disk_fault();
    frmNews& inbox = forms::instance<frmNews>();
    // Either outcome is allowed, but it must be one of two whole states: saved and on "2 of 3"
    // showing message 2, or not saved, reported, and still on "3 of 3" with the typed text kept.
    const bool saved = stored_mail()[2].text == fixed_text("Typed first", 350);
    EXPECT_TRUE(saved || !errors_.empty()) << "a save that did not happen was not reported";
    if (saved) {
      EXPECT_EQ(inbox.txtnumber.caption(), "2 of 3");
      EXPECT_EQ(inbox.txtbody.text(), "Message number 2.");
    } else {
      EXPECT_EQ(inbox.txtnumber.caption(), "3 of 3");
      EXPECT_EQ(inbox.txtfrom.caption(), "Sender 3");
      EXPECT_EQ(inbox.txtbody.text(), "Typed first");
    }
    EXPECT_EQ(open_file_count(), 1) << "the inbox's file is closed";
    // The Close below saves into whichever message is shown: message 2 after a save, message 3
    // after a failure.
    const int shown = saved ? 2 : 3;
    const int errors_before = static_cast<int>(errors_.size());
    inbox.txtbody.set_text("Typed next");
    inbox.cmdclose.click();
    // Close must not add errors; the streamed errors_.back() shows the new error when it does.
    EXPECT_EQ(static_cast<int>(errors_.size()), errors_before) << errors_.back();
    EXPECT_FALSE(forms::is_loaded<frmNews>());
    forget_running_day();
    // An unfinished day's journal is rolled back before the file is read, and the texts must still
    // match the expected list.
    if (day_unfinished("s1/")) {
      EXPECT_TRUE(roll_back_day("s1/"));
    }
    // Worked case: after a failed save, shown is 3, so expected[2] becomes "Typed next" and the
    // lost "Typed first" appears nowhere.
    std::vector<std::string> expected = {"Message number 1.", "Message number 2.", "Message number 3."};
    if (saved) expected[2] = "Typed first";
    expected[static_cast<std::size_t>(shown - 1)] = "Typed next";
    std::vector<std::string> texts;
    for (const MailRecord& m : read_file<MailRecord>("news.dat")) texts.push_back(trim(m.text));
    EXPECT_EQ(texts, expected);
    // Stops at the first fault position that fails, instead of repeating the same failure for
    // every later position.
    if (HasFailure()) return;
  }
}

// Close re-enables the main screen and leaves no file open.
TEST_F(InboxTest, CloseGivesTheMainScreenBackAndClosesTheFile) {
  store_mail(messages(2));
  open_inbox().cmdclose.click();
  EXPECT_FALSE(forms::is_loaded<frmNews>());
  EXPECT_TRUE(main_->enabled());
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(InboxTest, AnEmptyInboxSaysSoAndOffersOnlyClearAllAndClose) {
  // No inbox file at all: it reads as empty, and looking does not make one.
  frmNews& inbox = forms::load<frmNews>();
  EXPECT_FALSE(std::filesystem::exists("s1/news.dat"));
  // With no messages the body shows the notice while sender, date, number and picture are hidden.
  EXPECT_EQ(inbox.txtbody.text(), "No New Messages");
  for (forms::Control* c : std::vector<forms::Control*>{&inbox.txtfrom, &inbox.txtwhen, &inbox.txtnumber,
                                                         &inbox.imgpic}) {
    EXPECT_FALSE(c->visible()) << c->name();
  }
  // Paging and Delete are disabled; only Clear All and Close stay usable.
  for (forms::Control* c : std::vector<forms::Control*>{&inbox.cmdprevious, &inbox.cmdnext, &inbox.cmdfirst,
                                                         &inbox.cmdlast, &inbox.cmddelete}) {
    EXPECT_FALSE(c->enabled()) << c->name();
  }
  EXPECT_TRUE(inbox.cmdempty.enabled());
  EXPECT_TRUE(inbox.cmdclose.enabled());

  // Clear All on an empty inbox still asks once; answering yes leaves an inbox file of zero bytes
  // and closes the inbox.
  dialogs_.answer_next(forms::Answer::yes);
  inbox.cmdempty.click();
  EXPECT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(std::filesystem::file_size("s1/news.dat"), 0u);
  EXPECT_FALSE(forms::is_loaded<frmNews>());
}

// ---- Deleting ------------------------------------------------------------------------

TEST_F(InboxTest, DeletingShowsTheMessageThatTookItsPlace) {
  struct Case {
    int shown;            // message on screen when Delete is pressed
    std::string after;    // sender shown afterwards
    std::string number;   // position shown afterwards
  };
  // Worked: deleting 2 of 5 leaves Sender 3 in place 2 as "2 of 4"; deleting 5 shows Sender 4 as
  // the new last; deleting 1 shows Sender 2 as "1 of 4".
  const std::vector<Case> cases = {
      {2, "Sender 3", "2 of 4"},
      {5, "Sender 4", "4 of 4"},
      {1, "Sender 2", "1 of 4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    store_mail(messages(5));
    // Removed first so the later check that no news.tmp remains shows the deletion cleared its own
    // scratch file.
    std::filesystem::remove("s1/news.tmp");
    frmNews& inbox = open_inbox();
    // First, then Next shown-1 times, lands on message shown; First saves message 5's unchanged
    // body, so the file stays as written.
    inbox.cmdfirst.click();
    for (int k = 1; k < c.shown; ++k) inbox.cmdnext.click();
    // What is typed into a message being deleted is not saved first.
    inbox.txtbody.set_text("Edited just before deleting");
    dialogs_.answer_next(forms::Answer::yes);
    // Counted before the click so the assertion checks that Delete shows exactly one box.
    const std::size_t boxes = dialogs_.shown().size();
    inbox.cmddelete.click();
    ASSERT_EQ(dialogs_.shown().size(), boxes + 1);
    EXPECT_EQ(dialogs_.shown().back().text, "Delete This Message?");
    EXPECT_EQ(dialogs_.shown().back().buttons, forms::Buttons::yes_no_default_no);

    EXPECT_EQ(inbox.txtfrom.caption(), c.after);
    EXPECT_EQ(inbox.txtnumber.caption(), c.number);
    std::vector<MailRecord> expected = messages(5);
    // shown counts from 1, so the deleted record sits at index shown-1.
    expected.erase(expected.begin() + (c.shown - 1));
    EXPECT_EQ(stored_mail(), expected);
    EXPECT_FALSE(std::filesystem::exists("s1/news.tmp"));
    EXPECT_TRUE(errors_.empty());
    forms::unload_all();
  }
}

// Answering No to either question leaves the file, the position and the window as they were.
TEST_F(InboxTest, AnsweringNoDeletesNothing) {
  store_mail(messages(3));
  frmNews& inbox = open_inbox();
  dialogs_.answer_next(forms::Answer::no);
  inbox.cmddelete.click();
  EXPECT_EQ(stored_mail(), messages(3));
  EXPECT_EQ(inbox.txtnumber.caption(), "3 of 3");

  dialogs_.answer_next(forms::Answer::no);
  inbox.cmdempty.click();
  EXPECT_EQ(stored_mail(), messages(3));
  EXPECT_TRUE(forms::is_loaded<frmNews>());
}

// A scratch file already full of unrelated bytes is in place; the deletion must leave exactly
// messages 1 and 2, with none of those bytes.
TEST_F(InboxTest, AStaleScratchFileNeverReachesTheInbox) {
  store_mail(messages(3));
  game_.make_file("s1/news.tmp", std::string(410 * 7, 'j'));
  frmNews& inbox = open_inbox();
  dialogs_.answer_next(forms::Answer::yes);
  inbox.cmddelete.click();
  EXPECT_EQ(stored_mail(), (std::vector<MailRecord>{message(1), message(2)}));
}

TEST_F(InboxTest, ADeletionThatCannotBeWrittenIsReportedAndLosesNothing) {
  store_mail(messages(3));
  // The scratch file cannot be made: a folder that is not empty stands in its way.
  game_.make_file("s1/news.tmp/keep");
  frmNews& inbox = open_inbox();
  // Two yes answers are queued: one for Delete, one for Clear All further down.
  dialogs_.answer_next(forms::Answer::yes).answer_next(forms::Answer::yes);
  inbox.cmddelete.click();
  // The failed delete is reported once, nothing is lost, and the inbox stays on message 3.
  EXPECT_EQ(errors_.size(), 1u);
  EXPECT_EQ(stored_mail(), messages(3));
  EXPECT_EQ(inbox.txtnumber.caption(), "3 of 3");
  EXPECT_TRUE(forms::is_loaded<frmNews>());

  // Clear All meets the same blocked scratch file: a second error, the file unchanged, and the
  // main screen still disabled because the inbox stays open.
  inbox.cmdempty.click();
  EXPECT_EQ(errors_.size(), 2u);
  EXPECT_EQ(stored_mail(), messages(3));
  EXPECT_TRUE(forms::is_loaded<frmNews>());
  EXPECT_FALSE(main_->enabled());
}

// With the only message deleted, the inbox closes, and the main screen comes back with its news
// button hidden, the file empty and no file open.
TEST_F(InboxTest, DeletingTheLastMessageClosesTheInboxAndRefreshesTheMainScreen) {
  store_mail(messages(1));
  frmNews& inbox = open_inbox();
  ASSERT_TRUE(main_->cmdnews.visible());
  dialogs_.answer_next(forms::Answer::yes);
  inbox.cmddelete.click();
  EXPECT_FALSE(forms::is_loaded<frmNews>());
  EXPECT_TRUE(main_->enabled());
  EXPECT_FALSE(main_->cmdnews.visible());
  EXPECT_EQ(std::filesystem::file_size("s1/news.dat"), 0u);
  EXPECT_EQ(open_file_count(), 0);
}

// Clear All asks with an exclamation box titled "Are you sure?" whose default is No; yes empties
// the file, removes the scratch file, closes the inbox and hides the main screen's news button.
TEST_F(InboxTest, ClearAllEmptiesTheInboxAndRefreshesTheMainScreen) {
  store_mail(messages(4));
  frmNews& inbox = open_inbox();
  dialogs_.answer_next(forms::Answer::yes);
  inbox.cmdempty.click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].text, "Delete All Mail?");
  EXPECT_EQ(dialogs_.shown()[0].title, "Are you sure?");
  EXPECT_EQ(dialogs_.shown()[0].icon, forms::Icon::exclamation);
  EXPECT_EQ(dialogs_.shown()[0].buttons, forms::Buttons::yes_no_default_no);
  EXPECT_EQ(std::filesystem::file_size("s1/news.dat"), 0u);
  EXPECT_FALSE(std::filesystem::exists("s1/news.tmp"));
  EXPECT_FALSE(forms::is_loaded<frmNews>());
  EXPECT_TRUE(main_->enabled());
  EXPECT_FALSE(main_->cmdnews.visible());
  EXPECT_EQ(open_file_count(), 0);
}

// ---- Pictures ------------------------------------------------------------------------

TEST_F(InboxTest, TheMessagePictureDecidesWhatIsShownBesideTheBody) {
  // both.jpg lies in pics and in logos, so the case for it shows pics is searched first.
  game_.make_file("pics/face.jpg");
  game_.make_file("pics/both.jpg");
  game_.make_file("logos/both.jpg");
  game_.make_file("logos/crest.jpg");
  struct Case {
    std::string picture;
    std::string shown;  // the picture loaded into imgpic, "" when hidden
    // Whether imgmaelis is shown.
    bool maelis;
    // Body position for each layout: 240 and 6855 with no picture, 1500 and 5605 beside imgmaelis,
    // 1440 and 5655 beside a sender's picture.
    int body_left, body_width;
  };
  // The name matches regardless of case ("FACE.JPG" finds pics/face.jpg), crest.jpg is found in
  // logos, and a missing, empty or "../" name shows nothing and keeps the full-width body.
  const std::vector<Case> cases = {
      {"None", "", false, 240, 6855},
      {"Maelis", "", true, 1500, 5605},
      {"face.jpg", "pics/face.jpg", false, 1440, 5655},
      {"FACE.JPG", "pics/face.jpg", false, 1440, 5655},
      {"crest.jpg", "logos/crest.jpg", false, 1440, 5655},
      {"both.jpg", "pics/both.jpg", false, 1440, 5655},
      {"missing.jpg", "", false, 240, 6855},
      {"", "", false, 240, 6855},
      {"../pics/face.jpg", "", false, 240, 6855},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    store_mail({message(1, c.picture)});
    // Loaded without the main screen; with one message it opens on that one.
    frmNews& inbox = forms::load<frmNews>();
    EXPECT_EQ(inbox.imgpic.visible(), !c.shown.empty());
    if (!c.shown.empty()) {
      EXPECT_EQ(inbox.imgpic.picture(), c.shown);
    }
    EXPECT_EQ(inbox.imgmaelis.visible(), c.maelis);
    EXPECT_EQ(inbox.txtbody.left(), c.body_left);
    EXPECT_EQ(inbox.txtbody.width(), c.body_width);
    forms::unload_all();
  }
}

// The three messages carry no picture, "Maelis" and face.jpg; the inbox opens on the third, and
// each Previous swaps what is shown, ending on message 1 with both pictures hidden and the body
// back at 240.
TEST_F(InboxTest, PagingMovesTheBodyBackWhenThePictureGoes) {
  game_.make_file("pics/face.jpg");
  store_mail({message(1, "None"), message(2, "Maelis"), message(3, "face.jpg")});
  frmNews& inbox = forms::load<frmNews>();
  EXPECT_TRUE(inbox.imgpic.visible());
  inbox.cmdprevious.click();
  EXPECT_FALSE(inbox.imgpic.visible());
  EXPECT_TRUE(inbox.imgmaelis.visible());
  inbox.cmdprevious.click();
  EXPECT_FALSE(inbox.imgmaelis.visible());
  EXPECT_EQ(inbox.txtbody.left(), 240);
}

// Clicking the sender's picture opens the viewer, and whichpic gets the name as stored in the
// message, not the pics/ path found on disk.
TEST_F(InboxTest, ClickingASendersPictureOpensItLarge) {
  game_.make_file("pics/face.jpg");
  store_mail({message(1, "face.jpg")});
  frmNews& inbox = forms::load<frmNews>();
  EXPECT_EQ(inbox.imgpic.tool_tip(), "Click to view larger image.");
  inbox.imgpic.click();
  EXPECT_TRUE(forms::is_loaded<frmPicView>());
  EXPECT_EQ(frmPicView::wherefrom, 6);
  EXPECT_EQ(frmPicView::whichpic, "face.jpg");
}

// For a "Maelis" message imgpic is hidden, and neither a click on it nor on imgmaelis opens the
// viewer.
TEST_F(InboxTest, TheAssistantsOwnPictureOpensNothing) {
  store_mail({message(1, "Maelis")});
  frmNews& inbox = forms::load<frmNews>();
  inbox.imgpic.click();
  inbox.imgmaelis.click();
  EXPECT_FALSE(forms::is_loaded<frmPicView>());
}

}  // namespace
}  // namespace test_inbox
