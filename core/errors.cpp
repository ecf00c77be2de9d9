/*
 * Counts each failed file operation and hands the player a one-sentence message through the
 * installed reporter, or through standard error when none is installed.
 */
#include "core/errors.h"

#include <iostream>
#include <utility>

namespace core {
namespace {
ErrorReporter& reporter() {
  static ErrorReporter instance;
  return instance;
}
}  // namespace

namespace {
int error_count = 0;
}  // namespace

int file_errors_reported() { return error_count; }

void set_error_reporter(ErrorReporter new_reporter) { reporter() = std::move(new_reporter); }

void report_file_error(const std::string& action, const std::string& path) {
  // Counted before any message is shown, so callers comparing file_errors_reported() before and
  // after a step see every failure.
  ++error_count;
  const std::string message = "Sorry, the file '" + path + "' could not be " + action + ".";
  if (reporter()) {
    reporter()(message);
  } else {
    std::cerr << "Error! " << message << '\n';
  }
}

}  // namespace core
