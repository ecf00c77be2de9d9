// The gimmick change: the player proposes a new gimmick for the worker the
// roster screen has selected (held in wres_rec at record wres_pos), or
// withdraws a pending proposal. The roster takes no input while it is open. The proposal is judged at once (the rest
// between changes, the worker's objection or veto, the assistant's warning
// about the product's risk), every reaction arriving by mail, and it takes
// effect at the worker's next appearance on the player's show.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "forms/forms.h"

class frmGimmick : public forms::Form {
 public:
  frmGimmick();
  void Form_Load() override;

  // The catalogue's look-ups, for the screens that reach them through here.
  static std::string gimmick_name(int16_t n);
  static int16_t gimmick_number(const std::string& text);
  static int16_t group_gimmick(int16_t n);

  forms::Image imgback{this, "imgback"};
  forms::Label lblheader{this, "lblheader"};
  forms::Label lblcurrent{this, "lblcurrent"};
  forms::Label txtcurrent{this, "txtcurrent"};
  forms::Label lblsched{this, "lblsched"};
  forms::Label txtsched{this, "txtsched"};
  forms::Label lblnew{this, "lblnew"};
  forms::ComboBox cmbnew{this, "cmbnew"};
  forms::Label lblinfo{this, "lblinfo"};
  forms::CommandButton cmdchange{this, "cmdchange"};
  forms::CommandButton cmdcancel{this, "cmdcancel"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdchange_Click();
  void cmdcancel_Click();
  void cmdback_Click();

  void show_current_gimmick();
  void show_proposed_gimmick();
  int16_t new_gimmick_number() const;
  void fill_gimmick_screen();
  // Runs `change` on the worker in wres_rec and writes him back, with any
  // mail it sends, as one change of the slot.
  void store_worker(const std::function<void()>& change);

  // The player's promotion's product risk; none when the promotion is missing.
  std::optional<int16_t> risk_;
};
