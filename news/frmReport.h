// The Vostrel Report: the web master's column about the player's own
// promotion, opened from its site over the page, which stays on screen behind
// it. The column is written once as it opens, from the slot's files.
#pragma once

#include <string>

#include "forms/forms.h"

class frmReport : public forms::Form {
 public:
  frmReport();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lblheader{this, "lblheader"};
  forms::TextBox txtreport{this, "txtreport"};
  forms::CommandButton cmdback{this, "cmdback"};

  // The column as written, line breaks as carriage return and line feed
  // (the box shows them as its own line breaks).
  const std::string& column() const { return column_; }

  // The production co-ordinator of the staff aside about the cook book.
  static inline const std::string production_coordinator = "Odile Fenwarren";

 private:
  std::string column_;
  void cmdback_Click();
  void add_to_report(const std::string& text);
  void paragraph();
  void write_report();
  // Sections, each true when it wrote something.
  void injuries();
  bool main_event_hopefuls();
  bool house_style_advice();
  bool development_territory();
  void staff_aside();
  bool free_agent();
  bool television_ratings();
  bool locker_room_leader();
  bool blue_chipper();
  bool sponsors();
};
