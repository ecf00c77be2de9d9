// The production dialog of the business office: production values raised
// by 1, 5 or 10 points for a one-off price that grows with the level, or
// lowered by 5 points for nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "forms/forms.h"

class frmFedProd : public forms::Form {
 public:
  frmFedProd();
  void Form_Load() override;

  // The prices in dollars of a raise by 1, 5 and 10 points from `level`.
  static std::array<int32_t, 3> raise_prices(int16_t level);
  // Sets the raise captions and prices for `level` and turns off the
  // buttons that would leave 0 to 100; it never turns one on.
  void show_production_costs(int16_t level);

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblcurrent{this, "lblcurrent"};
  forms::Label txtcurrent{this, "txtcurrent"};
  forms::CommandButton cmdone{this, "cmdone"};
  forms::CommandButton cmdfive{this, "cmdfive"};
  forms::CommandButton cmdten{this, "cmdten"};
  forms::CommandButton cmdlower{this, "cmdlower"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void raise(int16_t points, int32_t price);
  void cmdlower_Click();
  void cmdback_Click();
  void show_money_and_production();

  std::array<int32_t, 3> prices_{};
};
