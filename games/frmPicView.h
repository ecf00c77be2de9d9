// One worker, staff or owner photo, or a promotion logo, shown full size when
// the player clicks a small picture on another screen.
#pragma once

#include <cstdint>
#include <string>

#include "forms/forms.h"

class frmPicView : public forms::Form {
 public:
  frmPicView();
  void Form_Load() override;

  // Opens the viewer over `opener`, which takes no input until Back: `from`
  // is the opener's code and `picture` the picture's file name, trimmed.
  static void open(forms::Form& opener, int16_t from, const std::string& picture);

  // Set by open: the opener's code (1 roster, 2 rival worker profile, 3 rival
  // worker, 4 staff, 5 rival staff, 6 mail, 7 rival promotion) and the
  // picture's file name, trimmed.
  static inline int16_t wherefrom = 0;
  static inline std::string whichpic;

  forms::Image imgback{this, "imgback"};
  forms::Image imgwres{this, "imgwres"};
  forms::Image imglogo{this, "imglogo"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdback_Click();
  void show_centred(forms::Image& image, const std::string& path);

  // The screen the viewer was opened over.
  forms::FormRef opener_;
  // The screen that is opening the viewer, until the viewer's load takes it.
  static inline forms::FormRef opening_over_;
};
