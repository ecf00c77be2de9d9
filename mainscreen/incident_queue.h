// The day's incidents at the player's promotion, answered one at a time in
// the order they happened, without any window: the incident dialog shows
// each report and takes the player's answer; a game left to run itself
// answers the same queue through the same routines.
//
// Reading an incident reports it: its wording is drawn and what it does at
// once (an injury, a stay in rehab, the owner's move of the money) is drawn
// and held in the buffers. That is written with the answer, in the one change
// of the slot that also takes the incident from the queue; a game closed
// before the answer is told it again. An incident about someone or something
// gone since is passed over and leaves the queue with the next answer; when
// the last incident has gone, so does the queue's file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/records.h"

// Whether an incident of this kind is about one of the player's workers (all
// but a job offer and the owner's move of the money).
bool incident_has_worker(int16_t kind);

// What the player reads about the incident at hand.
struct IncidentReport {
  int32_t number = 0;  // the how-many-th of this queue, those passed over counted
  int16_t kind = 0;
  std::string text;            // the report, trimmed
  std::string picture_folder;  // "pics" (a worker, the owner) or "logos" (a job offer)
  std::string picture;         // the picture's name as stored
};

class IncidentQueue {
 public:
  // The next incident that still stands, read into incident_rec (its worker
  // in wres_rec) and reported. False when the queue is over: done (a queue of
  // incidents all passed over goes from the slot) or stopped by a file error
  // (the saved queue stays as it is, for the next time).
  bool next();
  const IncidentReport& report() const { return report_; }

  // The answers to the incident at hand. Each is one change of the slot with
  // what the report did and the incident's leaving the queue; false when it
  // could not be saved (the player has been told, the incident comes again
  // and the queue is over for now). After a true the queue starts again
  // from its head.
  bool ok();  // OK, Ignore, or Accept a job offer
  bool reject_job_offer();
  bool send_subject_to_rehab();
  bool suspend(int16_t months);
  // Fires the worker (the player has confirmed it) with all it brings.
  bool fire();

 private:
  bool report_incident();
  bool incident_stands(const core::IncidentRecord& incident);
  bool describe_incident();
  std::string worker_report();
  bool job_offer_report(std::string& text);
  bool owner_money_report(std::string& text);
  bool answer(const std::function<bool()>& effects);
  bool take_from_queue();
  void finish();
  bool write_owner_money();
  bool write_subject();

  IncidentReport report_;
  int32_t queue_pos_ = 0;    // record of the incident at hand
  int32_t subject_pos_ = 0;  // record of its worker in "wrestler.dat"
  int32_t owner_money_ = 0;  // the promotion's money after the owner's move reported
};
