// The window that picks one of the player's staff for a post of the training
// camp or the development territory (its head trainer, its booker): the
// current holder, the eligible staff in file order with "None" last, and
// Select, which is off while the highlighted entry is the current holder.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/records.h"
#include "forms/forms.h"

class StaffPicker : public forms::Form {
 public:
  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblcurrent{this, "lblcurrent"};
  forms::Label txtcurrent{this, "txtcurrent"};
  forms::ListBox lstwres{this, "lstwres"};
  forms::CommandButton cmdselect{this, "cmdselect"};
  forms::CommandButton cmdback{this, "cmdback"};

 protected:
  struct Texts {
    const char* caption;   // the window's
    const char* title;
    const char* current;   // the current holder's label
    const char* select;    // Select's caption
  };
  StaffPicker(std::string name, const Texts& texts);

  virtual void cmdselect_Click() = 0;
  virtual void cmdback_Click() = 0;

  // Skins the window, names the holder of post `holder` (a staff id) and
  // fills the list with the player's staff that `eligible` takes. A holder no
  // staff record names any more shows, and counts, as none.
  void fill_picker(int16_t holder, const std::function<bool(const core::StaffRecord&)>& eligible);
  // The highlighted entry's id (0 for "None"), or -1 when none is highlighted.
  int picked() const;
  // The highlighted entry's name.
  std::string picked_name() const;

 private:
  void lstwres_Click();

  int16_t current_ = 0;
};
