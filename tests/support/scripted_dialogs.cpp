/*
 * Implements ScriptedDialogs by installing it as the dialog service in place of the one it found.
 * Each message or input box is first recorded in shown_, then answered from the front of its own
 * queue. An empty queue, or an answer that does not fit the box's buttons, adds a test failure and
 * returns a fallback answer. The destructor puts back the earlier service and fails if any queued
 * answer or text was never used.
 */
#include "scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

const char* answer_name(forms::Answer answer) {
  switch (answer) {
    case forms::Answer::ok: return "OK";
    case forms::Answer::yes: return "Yes";
    case forms::Answer::no: return "No";
  }
  // Reached only for a value outside the three listed answers, so the failure text still prints
  // something.
  return "?";
}

}  // namespace

ScriptedDialogs::ScriptedDialogs() : previous_(forms::dialog_service()) { forms::set_dialog_service(this); }

ScriptedDialogs::~ScriptedDialogs() {
  forms::set_dialog_service(previous_);
  std::string unused;
  // Leftover answers are listed before leftover texts, each in queue order, so the failure shows
  // exactly what the script expected but never met.
  for (auto answer : answers_) unused += std::string(" answer ") + answer_name(answer) + ";";
  for (const auto& text : texts_) unused += " typed \"" + text + "\";";
  EXPECT_TRUE(unused.empty()) << "scripted dialog answers never used:" << unused;
}

ScriptedDialogs& ScriptedDialogs::answer_next(forms::Answer answer) {
  answers_.push_back(answer);
  return *this;
}

ScriptedDialogs& ScriptedDialogs::type_next(std::string text) {
  texts_.push_back(std::move(text));
  return *this;
}

forms::Answer ScriptedDialogs::show_message(std::string_view text, forms::Buttons buttons, forms::Icon icon,
                                            std::string_view title) {
  shown_.push_back({Kind::message, std::string(text), std::string(title), buttons, icon, ""});
  // The hook runs before the answer is taken from the queue, so it sees the queue as the box found
  // it.
  if (on_message) on_message(shown_.back());
  const bool yes_no = forms::is_question(buttons);
  if (answers_.empty()) {
    ADD_FAILURE() << "unexpected message box \"" << title << "\": " << text;
    return yes_no ? forms::Answer::no : forms::Answer::ok;
  }
  const forms::Answer answer = answers_.front();
  answers_.pop_front();
  // A mismatch is OK given to a Yes/No box, or Yes/No given to an OK box; the wrong answer is
  // still used up, and a question falls back to No.
  if (yes_no == (answer == forms::Answer::ok)) {
    ADD_FAILURE() << "answer " << answer_name(answer) << " does not fit the "
                  << (yes_no ? "Yes/No" : "OK") << " message box \"" << title << "\": " << text;
    return yes_no ? forms::Answer::no : forms::Answer::ok;
  }
  return answer;
}

std::string ScriptedDialogs::show_input(std::string_view prompt, std::string_view title, std::string_view proposed) {
  shown_.push_back({Kind::input, std::string(prompt), std::string(title), forms::Buttons::ok, forms::Icon::none,
                    std::string(proposed)});
  if (texts_.empty()) {
    ADD_FAILURE() << "unexpected input box \"" << title << "\": " << prompt;
    // An unexpected input box gets "", the same text a cancelled box gives.
    return "";
  }
  std::string text = std::move(texts_.front());
  texts_.pop_front();
  return text;
}
