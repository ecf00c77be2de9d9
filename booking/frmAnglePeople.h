// The cast of an angle, its last step: up to six roles, each a caption and a
// list, laid out for the angle's category and type by the tables of
// angle_cast.h. Done makes the type's tests and stores the cast; Back leaves
// the step without one. Opening and Back clear the cast: participants 1-6,
// the stable and the title.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "booking/angle_cast.h"
#include "booking/result_dialog.h"

class frmAnglePeople : public ChoiceStep {
 public:
  frmAnglePeople();

  static constexpr int role_rows = 8;

  // Role row i (0-7): its caption and its list.
  forms::Label& lbl(int i) { return label(i); }
  forms::ComboBox& cmb(int i) { return box(i); }

 protected:
  void clear_fields() override;
  void fill_lists() override;
  void cmddone_Click() override;

 private:
  void set_up_roles();
  void reset_roles();
  // The row's list: its first entry shown, or, when it is empty, the
  // message alone with the row and Done out of use.
  void show_list(int row, std::string_view empty);
  void fill_workers(int row, CastList list);
  void fill_titles(int row, CastList list);
  void fill_stables(int row);

  // The tests of Done, each telling the player when it fails. Worker rows
  // are given by their row; `ids` holds the worker of each row (0 for the
  // others).
  bool run_check(const CastCheck& check, const std::vector<int16_t>& ids);
  bool check_distinct(int rows);
  bool check_same_worker(const std::vector<std::pair<int8_t, int8_t>>& pairs);
  bool check_active_feud(int16_t a, int16_t b, int16_t c, int16_t d);
  bool check_manages(int16_t client, int16_t manager);
  bool check_in_stable(const std::string& stable, int16_t worker);
  bool check_not_in_stable(const std::string& stable, int16_t worker);
  bool check_membership(const std::string& stable, int16_t worker, bool member);
  bool check_stable_size(const std::string& stable, int16_t n);
  bool check_title_not_vacant(int title_row);
  bool check_title_holder(int title_row, int worker_row, int16_t worker);
  bool check_title_eligible(int title_row, int worker_row, int16_t worker);

  std::vector<CastRole> roles_;
};
