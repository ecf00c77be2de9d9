// The first two steps of an angle segment: its category and its type within
// the category, both from the angle catalogue (core/angle_catalogue.h). Each
// is a step dialog of the frame in result_dialog.h, with a sorted list and a
// label describing the entry picked.
//
//   dialog          step   writes                          ends the angle
//   frmAngleStyle   1      style (the category, 1-13)       no
//   frmAngleType    2      match_type (the type's number)   no
//
// The cast follows them. A number is always found from the name picked,
// never from its place in the list: the lists are sorted, and the type list
// only offers what the promotion's risk setting, size and the day allow.
#pragma once

#include "booking/result_dialog.h"

// A step with one sorted list of the catalogue and the description of the
// entry picked under it.
class CatalogueStep : public ChoiceStep {
 public:
  forms::ComboBox& cmbstyle() { return box(0); }

  forms::Label lbldesc{this, "lbldesc"};

 protected:
  // `width` in twips; the description label is `description_lines` high.
  CatalogueStep(std::string name, std::string heading, const BoxRow& row, int width, int description_lines);

  // Moves the buttons down and lengthens the dialog by `height` twips.
  void make_room(int height);

  // The description of the entry picked (or of the entry put in place).
  virtual void show_description() = 0;
};

class frmAngleStyle : public CatalogueStep {
 public:
  frmAngleStyle();

  // The promotion employs enough writers for the shows it has to fill:
  // 2 for the event card or one TV show, 4 for two shows, 6 for three, 10
  // for more, and always at least one.
  static bool enough_writers();

 protected:
  void clear_fields() override;
  void fill_lists() override;
  void cmddone_Click() override;
  void show_description() override;
};

class frmAngleType : public CatalogueStep {
 public:
  frmAngleType();

  forms::Label lblnote{this, "lblnote"};

 protected:
  void clear_fields() override;
  void fill_lists() override;
  void cmddone_Click() override;
  void show_description() override;
};
