// The picture of the worker shown in the worker editor, picked from "pics/"
// into wres_rec (or of the staff member in staff_rec, for the staff editor);
// the editor's next store writes it.
#pragma once

#include "games/picture_picker.h"

class frmEditPicture : public PicturePicker {
 public:
  frmEditPicture();

  // Set by the opener just before it opens the picker: true for the worker
  // editor, false for the staff editor.
  static inline bool wrestler = false;

  forms::Label lblwarn2{this, "lblwarn2"};

 protected:
  std::string title() const override;
  std::string stored_picture() const override;
  void use_picture(const std::string& picked) override;
  void use_no_picture() override;
  // The editor shows the picture name, chosen or not.
  void before_back() override { show_in_opener(); }

 private:
  std::string& picture_field() const;
};
