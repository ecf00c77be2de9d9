// A worker's written profile, the way a news page presents him: his name,
// his photo when there is one, and a paragraph about him. It opens over the
// first news site, the market of other workers or the staff meeting.
#pragma once

#include <cstdint>
#include <string>

#include "forms/forms.h"

class frmProfile : public forms::Form {
 public:
  frmProfile();
  void Form_Load() override;

  // Set by the opener just before it loads the profile: the worker's name
  // (looked up here when opened from the news site) and the opener (1 news
  // site one, 2 the market of other workers, 5 the staff meeting).
  static inline std::string lookfor;
  static inline int16_t wherefrom = 0;

  forms::Image imgback{this, "imgback"};
  forms::Label lblpresents{this, "lblpresents"};
  forms::Label lblheader{this, "lblheader"};
  forms::Image imgpic{this, "imgpic"};
  forms::Label lbldesc{this, "lbldesc"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdback_Click();
  void build_profile();
};
