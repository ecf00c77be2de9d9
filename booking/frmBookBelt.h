// The title step of a match ("Book Step 5"): which of the player's titles is
// defended, or "None". Only titles every worker of the match may compete for
// are offered; a title whose champion (or tag champions) are not in the match
// is booked only when the player agrees.
#pragma once

#include <cstdint>

#include "booking/result_dialog.h"

class frmBookBelt : public ChoiceStep {
 public:
  frmBookBelt();
  forms::ComboBox& cmbtitle() { return box(0); }

 protected:
  void clear_fields() override;
  void fill_lists() override;
  void cmddone_Click() override;

 private:
  // Titles of the player's promotion that are not suspended, of the kind
  // (singles or tag), for which every worker of the match is eligible.
  void fill_belts(bool singles);
  // The worker may compete for the title in belt_rec.
  bool belt_eligible(int16_t id);
  bool check_champion();
  bool holders_match(int16_t a, int16_t b);
};
