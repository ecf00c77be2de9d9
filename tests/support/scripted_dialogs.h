// A dialog service for tests: message and input boxes are answered from a
// script set in advance, every box shown is recorded, and a box nobody
// expected (or an answer nobody used) fails the test.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/dialogs.h"

class ScriptedDialogs : public forms::DialogService {
 public:
  enum class Kind { message, input };
  struct Box {
    Kind kind;
    std::string text;   // the message, or the input box's prompt
    std::string title;  // as shown: the application title when none was given
    forms::Buttons buttons;
    forms::Icon icon;
    std::string proposed;  // input boxes only
  };

  // Installs itself; the destructor puts back the service it replaced.
  ScriptedDialogs();
  ~ScriptedDialogs() override;
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  // Answers for the next message boxes, in order.
  ScriptedDialogs& answer_next(forms::Answer answer);
  // Texts for the next input boxes, in order ("" = cancelled).
  ScriptedDialogs& type_next(std::string text);

  const std::vector<Box>& shown() const { return shown_; }
  // Called as each message box is shown, before it is answered: a test
  // looks at what the game has done by then.
  std::function<void(const Box&)> on_message;
  // Answers and texts queued but not used yet.
  std::size_t remaining() const { return answers_.size() + texts_.size(); }

  forms::Answer show_message(std::string_view text, forms::Buttons buttons, forms::Icon icon,
                             std::string_view title) override;
  std::string show_input(std::string_view prompt, std::string_view title, std::string_view proposed) override;

 private:
  std::deque<forms::Answer> answers_;
  std::deque<std::string> texts_;
  std::vector<Box> shown_;
  forms::DialogService* previous_;
};

// Answers every box with OK and keeps their titles: runs under disk faults
// show boxes by how far they get.
class AnswerOk : public forms::DialogService {
 public:
  AnswerOk() : previous_(forms::dialog_service()) { forms::set_dialog_service(this); }
  ~AnswerOk() override { forms::set_dialog_service(previous_); }
  AnswerOk(const AnswerOk&) = delete;
  AnswerOk& operator=(const AnswerOk&) = delete;
  forms::Answer show_message(std::string_view, forms::Buttons, forms::Icon, std::string_view title) override {
    titles.emplace_back(title);
    return forms::Answer::ok;
  }
  std::string show_input(std::string_view, std::string_view, std::string_view) override { return ""; }
  std::vector<std::string> titles;

 private:
  forms::DialogService* previous_;
};
