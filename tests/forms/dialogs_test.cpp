// Message and input boxes through the scripted dialog service, and the
// service failing the test loudly when the script and the boxes disagree.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include "forms/forms.h"
#include "tests/support/scripted_dialogs.h"

namespace dialogs_test {
namespace {

TEST(Dialogs, BoxesAreAnsweredInOrderAndRecorded) {
  ScriptedDialogs dialogs;
  // answer_next queues answers for message boxes and type_next queues text for input boxes. Each
  // box takes the next queued entry of its own kind, and the calls chain on the same script.
  dialogs.answer_next(forms::Answer::yes).answer_next(forms::Answer::ok).type_next("Rowan Vell");

  EXPECT_EQ(forms::msg_box("Would you like to see a detailed report before exiting?", forms::Buttons::yes_no,
                           forms::Icon::critical, "Sorry"),
            forms::Answer::yes);
  EXPECT_EQ(forms::msg_box("Saved."), forms::Answer::ok);
  EXPECT_EQ(forms::input_box("Enter your name:", "New Game", "Player"), "Rowan Vell");

  // shown() records every box in order, with its kind, title, text, buttons, icon and proposed
  // text.
  ASSERT_EQ(dialogs.shown().size(), 3u);
  const auto& first = dialogs.shown()[0];
  EXPECT_EQ(first.kind, ScriptedDialogs::Kind::message);
  EXPECT_EQ(first.title, "Sorry");
  EXPECT_EQ(first.buttons, forms::Buttons::yes_no);
  EXPECT_EQ(first.icon, forms::Icon::critical);
  // msg_box without a title or icon is recorded with the application title and Icon::none.
  EXPECT_EQ(dialogs.shown()[1].title, "Pellamore") << "no title gives the application title";
  EXPECT_EQ(dialogs.shown()[1].icon, forms::Icon::none);
  const auto& input = dialogs.shown()[2];
  EXPECT_EQ(input.kind, ScriptedDialogs::Kind::input);
  EXPECT_EQ(input.text, "Enter your name:");
  EXPECT_EQ(input.title, "New Game");
  EXPECT_EQ(input.proposed, "Player");
  // Every queued entry was used, so nothing is left for the script to complain about when it ends.
  EXPECT_EQ(dialogs.remaining(), 0u);
}

TEST(Dialogs, ACancelledInputBoxGivesEmptyText) {
  ScriptedDialogs dialogs;
  // An empty typed text stands for a cancelled input box, and input_box returns it as "".
  dialogs.type_next("");
  EXPECT_EQ(forms::input_box("Name?"), "");
  EXPECT_EQ(dialogs.shown()[0].title, "Pellamore");
}

TEST(Dialogs, AnUnexpectedMessageBoxFailsWithItsTitleAndText) {
  // EXPECT_NONFATAL_FAILURE requires exactly one non-fatal failure, so the inner expectation must
  // pass. An unscripted yes/no box answers No, and the failure names the box's title and text.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogs dialogs;
        EXPECT_EQ(forms::msg_box("Quit the game?", forms::Buttons::yes_no, forms::Icon::none, "Leaving"),
                  forms::Answer::no);
      },
      "unexpected message box \"Leaving\": Quit the game?");
}

TEST(Dialogs, AnUnexpectedInputBoxFails) {
  // The queued ok is not taken by the input box, which fails and returns "". The final msg_box
  // uses that ok, so no second failure about an unused answer is reported.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogs dialogs;
        dialogs.answer_next(forms::Answer::ok);  // an answer of the other kind does not count
        EXPECT_EQ(forms::input_box("Slot name?", "Save"), "");
        forms::msg_box("done");
      },
      "unexpected input box \"Save\": Slot name?");
}

TEST(Dialogs, AnswersNeverUsedFailWhenTheScriptEnds) {
  // Leftover entries are reported when the script is destroyed at the end of the block, listed in
  // queue order.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogs dialogs;
        dialogs.answer_next(forms::Answer::no).type_next("Rowan");
      },
      "never used: answer No; typed \"Rowan\";");
}

TEST(Dialogs, AnAnswerThatDoesNotFitTheButtonsFails) {
  // A Yes answer cannot be given to an OK-only box, and the failure names the answer, the buttons
  // and the title.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogs dialogs;
        dialogs.answer_next(forms::Answer::yes);
        forms::msg_box("Done.", forms::Buttons::ok, forms::Icon::none, "Saved");
      },
      "answer Yes does not fit the OK message box \"Saved\"");
}

// A ScriptedDialogs installs itself as the dialog service for its lifetime and puts back whatever
// service was installed before it.
TEST(Dialogs, ScriptsNestAndRestoreTheServiceBefore) {
  forms::DialogService* outer = forms::dialog_service();
  {
    ScriptedDialogs dialogs;
    EXPECT_EQ(forms::dialog_service(), &dialogs);
  }
  EXPECT_EQ(forms::dialog_service(), outer);
}

// The real box, a key pressed in it as soon as it is up: Enter presses the
// default button, Escape answers No.
forms::Answer real_box_answers(forms::Buttons buttons, Qt::Key key) {
  // The current service is saved and set to null so msg_box opens a real modal box. It is put back
  // afterwards for the script of the calling test.
  forms::DialogService* script = forms::dialog_service();
  forms::set_dialog_service(nullptr);
  // A zero-delay timer runs once the modal box's event loop is running. It sends the key to the
  // box's focused widget, or to the box itself if nothing has focus.
  QTimer::singleShot(0, [key] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr) return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(box->focusWidget() != nullptr ? box->focusWidget() : box, &press);
  });
  const forms::Answer answer = forms::msg_box("Go on?", buttons, forms::Icon::none, "Keys");
  forms::set_dialog_service(script);
  return answer;
}

TEST(Dialogs, EnterInTheRealBoxPressesItsDefaultButton) {
  // Enter picks the default button: Yes for yes_no, No for yes_no_default_no, OK for ok. Escape
  // answers No whichever default is set.
  EXPECT_EQ(real_box_answers(forms::Buttons::yes_no, Qt::Key_Return), forms::Answer::yes);
  EXPECT_EQ(real_box_answers(forms::Buttons::yes_no_default_no, Qt::Key_Return), forms::Answer::no);
  EXPECT_EQ(real_box_answers(forms::Buttons::ok, Qt::Key_Return), forms::Answer::ok);
  EXPECT_EQ(real_box_answers(forms::Buttons::yes_no, Qt::Key_Escape), forms::Answer::no);
  EXPECT_EQ(real_box_answers(forms::Buttons::yes_no_default_no, Qt::Key_Escape), forms::Answer::no);
}

}  // namespace
}  // namespace dialogs_test
