// The incident dialog: the day's incidents at the player's promotion, one
// report at a time in the order they happened, each with the player's answers.
// Opened by the main screen's "View Incident!"; when the last incident has
// been dealt with the list is deleted, the main screen refreshed and the
// dialog closed.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"
#include "forms/forms.h"
#include "mainscreen/incident_queue.h"

// The workers close to the one about to be fired protest (one message box
// each, when they work for the player), then the player is asked whether to
// go on. True when he answers Yes. The shared buffers are left as they were.
bool confirm_firing(const core::WrestlerRecord& subject);

class frmIncident : public forms::Form {
 public:
  frmIncident();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Image imgpic{this, "imgpic"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblreport{this, "lblreport"};
  forms::CommandButton cmdok{this, "cmdok"};
  forms::CommandButton cmdfire{this, "cmdfire"};
  forms::CommandButton cmdsus1{this, "cmdsus1"};
  forms::CommandButton cmdsus3{this, "cmdsus3"};
  forms::CommandButton cmdsus6{this, "cmdsus6"};
  forms::CommandButton cmdsus12{this, "cmdsus12"};

 private:
  void cmdok_Click();
  void cmdfire_Click();
  void cmdsus1_Click();
  void cmdsus3_Click();
  void cmdsus6_Click();
  void cmdsus12_Click();

  // Shows the next incident of the queue that stands, or closes the window.
  void next_incident();
  void settle(bool kept);
  void layout_with_picture();
  void layout_without_picture();
  void show_picture(const std::string& folder, const std::string& name);
  void set_buttons();
  void suspend(int16_t months);
  // Closes the window: the queue is over, done or kept for the next time.
  void stop();

  IncidentQueue queue_;
  bool finished_ = false;
};
