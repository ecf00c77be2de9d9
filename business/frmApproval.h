// The owner's verdict: his name and picture, and his speech about the
// promotion's size and image, its money, how both have gone over the last
// months, and a grade of the player's work. It writes nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/records.h"
#include "forms/forms.h"

class frmApproval : public forms::Form {
 public:
  frmApproval();
  void Form_Load() override;

  // Which way a history went in its most recent months.
  enum class Direction { up, down, same };
  struct Trend {
    Direction direction = Direction::same;
    int streak = 0;  // months in a row that went that way, 0 to 4
    int points = 0;
  };
  // A history, newest first, -1 where there is nothing yet.
  template <class T>
  static Trend trend(const std::array<T, 5>& history);

  // The grade of a score of 0 to 90.
  static std::string grade(int score);

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblname{this, "lblname"};
  forms::Image imgpic1{this, "imgpic1"};
  forms::TextBox txtsay{this, "txtsay"};
  forms::CommandButton cmdback{this, "cmdback"};

  int16_t approval_score = 0;

 private:
  void cmdback_Click();

  void owner_talk();
  void image_report(const core::PromotionRecord& fed);
  void money_report(const core::PromotionRecord& fed);
  void say(const std::string& text);
};
