// The questions whose Yes deletes, removes, retires, vacates, terminates or
// ends something reach the player with their words, their title and No as
// the default button (which Enter presses in the real box): an Enter pressed
// out of habit answers No to every one of them.
#include <gtest/gtest.h>

#include <string>

#include "forms/dialogs.h"
#include "games/questions.h"
#include "tests/support/scripted_dialogs.h"

namespace test_destroying_questions {
namespace {

TEST(DestroyingQuestions, EveryOneIsAskedWithNoAsItsDefault) {
  ASSERT_FALSE(questions::destroying().empty());
  for (const questions::Question* question : questions::destroying()) {
    SCOPED_TRACE(std::string(question->text));
    ScriptedDialogs dialogs;
    dialogs.answer_next(forms::Answer::yes);
    EXPECT_TRUE(questions::ask(*question, {"Ada Vane", "The Lantern Crew"}));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    const ScriptedDialogs::Box& box = dialogs.shown()[0];
    EXPECT_EQ(box.buttons, forms::Buttons::yes_no_default_no);
    EXPECT_EQ(box.text, questions::text_of(*question, {"Ada Vane", "The Lantern Crew"}));
    EXPECT_EQ(box.text.find("{}"), std::string::npos) << "a name left out";
    EXPECT_EQ(box.title, question->title.empty() ? forms::application_title : question->title);
    EXPECT_EQ(box.icon, question->icon);
  }
}

TEST(DestroyingQuestions, NamesGoInTheirPlacesInOrder) {
  EXPECT_EQ(questions::text_of(questions::remove_from_stable, {"Ada Vane", "The Lantern Crew"}),
            "Remove Ada Vane from The Lantern Crew?");
  EXPECT_EQ(questions::text_of(questions::retire_title, {"Harbour"}), "Retire the Harbour title?");
  EXPECT_EQ(questions::text_of(questions::paid_termination, {" 42000"}),
            "Terminating this contract will cost $ 42000. Proceed?");
  EXPECT_EQ(questions::text_of(questions::delete_record), "Delete this record?");
}

}  // namespace
}  // namespace test_destroying_questions
