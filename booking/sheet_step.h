// A step dialog of the booking sheet, and the little it may ask of the sheet.
//
// The sheet opens the dialog of each step and gives it a StepHost to report
// to: the dialog takes the sheet out of use as it opens, and reports once how
// it ends. Done reports the step booked (the sheet moves on one step and is
// redrawn); Back, or closing the dialog any other way, reports it left (the
// sheet takes input again on the same step). A dialog opened without a sheet
// (to look at it alone) reports to nobody and offers every worker.
#pragma once

#include <string>

#include "forms/forms.h"

class StepHost {
 public:
  // The dialog is opening: the sheet takes no input until it reports back.
  virtual void step_opened() = 0;
  // Done: the sheet moves on one step, the segment complete when
  // `ends_segment`, is redrawn and takes input again.
  virtual void step_booked(bool ends_segment) = 0;
  // The step is left unbooked: the sheet takes input again on the same step.
  virtual void step_left() = 0;
  // The worker in wres_rec is in the roster split chosen on the sheet.
  virtual bool in_chosen_split() const = 0;

 protected:
  StepHost() = default;
  // A sheet that goes away first leaves its open dialogs reporting to nobody.
  ~StepHost();
};

class SheetStep : public forms::Form {
 public:
  // Closed any other way than Done or Back, the dialog still gives the sheet back.
  ~SheetStep() override;

  // Loads the dialog reporting to `sheet`.
  template <class Dialog>
  static void open(StepHost& sheet) {
    open_with(sheet, [] { forms::load<Dialog>(); });
  }

  // The sheet the dialog reports to; nullptr when it was opened alone.
  const StepHost* sheet() const { return host_; }

 protected:
  explicit SheetStep(std::string name);

  // In Form_Load, before the dialog shows itself.
  void take_sheet();
  // Done: the step is booked; the dialog unloads.
  void report_booked(bool ends_segment = false);
  // Back: the step is left as it was; the dialog unloads.
  void report_left();

 private:
  friend class StepHost;
  static void open_with(StepHost& sheet, void (*load)());

  StepHost* host_;
};

// The worker in wres_rec is in the roster split chosen on the sheet; with no
// sheet every worker is.
inline bool in_chosen_split(const StepHost* sheet) { return sheet == nullptr || sheet->in_chosen_split(); }
