// The gallery of a graphics set's loading pictures, opened from the options
// so the player can look at a set before choosing it.
#pragma once

#include <string>

#include "forms/forms.h"

class frmLoadingScreens : public forms::Form {
 public:
  frmLoadingScreens();
  void Form_Load() override;

  // Opens the gallery on the set named as in the options' list ("Graphics Set
  // Default", "Graphics Set 1" ...). The opener takes no input until Done.
  static void open(forms::Form& opener, const std::string& set_name);

  forms::Image imgback{this, "imgback"};
  forms::Label lblviewer{this, "lblviewer"};
  forms::Label txtviewer{this, "txtviewer"};
  forms::Image imgpic1{this, "imgpic1"};
  forms::Image imgpic2{this, "imgpic2"};
  forms::Image imgpic3{this, "imgpic3"};
  forms::Image imgpic4{this, "imgpic4"};
  forms::Image imgpic5{this, "imgpic5"};
  forms::Image imgpic6{this, "imgpic6"};
  forms::Image imgpic7{this, "imgpic7"};
  forms::Image imgpic8{this, "imgpic8"};
  forms::Image imgpic9{this, "imgpic9"};
  forms::Image imgpic10{this, "imgpic10"};
  forms::Label lblfiles{this, "lblfiles"};
  forms::CommandButton cmddone{this, "cmddone"};

 private:
  void cmddone_Click();
  void fill_gallery();
  forms::Image& thumbnail(int k);

  forms::Form* opener_ = nullptr;
  std::string set_name_;
};
