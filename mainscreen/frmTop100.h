// The year-end top 100: on the first day of a year, the hundred best workers
// of the whole industry, ranked when the screen opens. It sits over the main
// screen, which stays visible but out of use until Back.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "forms/forms.h"

class frmTop100 : public forms::Form {
 public:
  frmTop100();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblsubtitle{this, "lblsubtitle"};
  forms::Label lblvote{this, "lblvote"};
  forms::ListBox lstwres{this, "lstwres"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdback_Click();

  void create_top100_list();
  std::string employer_text() const;
  std::string get_fed_initials(int16_t id) const;

  // Id and initials of every promotion, in record order.
  std::vector<std::pair<int16_t, std::string>> feds_;
};
