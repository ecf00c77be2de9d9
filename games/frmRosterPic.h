// The photo of one of the player's workers (from the roster) or staff
// members (from the staff screen), picked from "pics/". A staff member's
// photo is written to the staff file at once; a worker's stays in the worker
// buffer until the roster saves the worker.
#pragma once

#include "games/picture_picker.h"

class frmRosterPic : public PicturePicker {
 public:
  frmRosterPic();

  // Set by the opener just before it opens the picker: true for the worker in
  // wres_rec (the roster), false for the staff member in staff_rec (the staff
  // screen). It belongs to the screen, not to one visit: the picker is made
  // afresh on every load. The opener shows the photo stored or none.
  static inline bool wrestler = false;

  forms::Label lblwarn2{this, "lblwarn2"};

 protected:
  std::string title() const override;
  std::string stored_picture() const override;
  void use_picture(const std::string& picked) override;
  void use_no_picture() override;

 private:
  void store_picture(const std::string& name);
};
