#include "booking/sheet_step.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace sheet_step {

// The sheet that is opening a dialog, handed to the dialog as it is made.
StepHost* opening = nullptr;

// Every step dialog alive, so that a sheet going away can forget its own.
// Never freed: a dialog may outlive the program's other statics.
std::vector<SheetStep*>& alive() {
  static auto* steps = new std::vector<SheetStep*>;
  return *steps;
}

}  // namespace sheet_step

StepHost::~StepHost() {
  for (SheetStep* step : sheet_step::alive()) {
    if (step->host_ == this) step->host_ = nullptr;
  }
}

SheetStep::SheetStep(std::string name) : Form(std::move(name)), host_(std::exchange(sheet_step::opening, nullptr)) {
  sheet_step::alive().push_back(this);
}

SheetStep::~SheetStep() {
  std::erase(sheet_step::alive(), this);
  if (host_ != nullptr) std::exchange(host_, nullptr)->step_left();
}

void SheetStep::open_with(StepHost& sheet, void (*load)()) {
  sheet_step::opening = &sheet;
  struct Handed {
    ~Handed() { sheet_step::opening = nullptr; }
  } handed;
  load();
}

void SheetStep::take_sheet() {
  if (host_ != nullptr) host_->step_opened();
}

void SheetStep::report_booked(bool ends_segment) {
  if (host_ != nullptr) std::exchange(host_, nullptr)->step_booked(ends_segment);
  unload();
}

void SheetStep::report_left() {
  if (host_ != nullptr) std::exchange(host_, nullptr)->step_left();
  unload();
}
