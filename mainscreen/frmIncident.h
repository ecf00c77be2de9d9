// The incident dialog: the day's incidents at the player's promotion, one
// report at a time in the order they happened, each with the player's answers.
// Opened by the main screen's "View Incident!"; when the last incident has
// been dealt with the list is deleted, the main screen refreshed and the
// dialog closed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/records.h"
#include "forms/forms.h"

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

  void next_incident();
  bool describe_incident();
  bool report_incident();
  bool incident_stands(const core::IncidentRecord& incident);
  void answer(const std::function<bool()>& effects);
  bool take_from_queue();
  bool write_owner_money();
  void layout_with_picture();
  void layout_without_picture();
  void show_picture(const std::string& folder, const std::string& name);
  std::string worker_report();
  bool job_offer_report(std::string& text);
  bool owner_money_report(std::string& text);
  void set_buttons();
  void suspend(int16_t months);
  void fire_subject();
  bool write_subject();
  // The queue is done: its file goes and the window closes.
  void finish();
  // Closes the window and leaves the saved queue as it is (after a failure).
  void stop();

  int32_t report_number_ = 0;  // shown in the title: the how-many-th of this queue
  int32_t queue_pos_ = 0;    // record of the incident on screen
  int32_t subject_pos_ = 0;  // record of its worker in "wrestler.dat"
  bool finished_ = false;
  int32_t owner_money_ = 0;  // the promotion's money after the owner's move reported
};
