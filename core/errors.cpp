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

void set_error_reporter(ErrorReporter new_reporter) { reporter() = std::move(new_reporter); }

void report_file_error(const std::string& action, const std::string& path) {
  const std::string message = "Sorry, the file '" + path + "' could not be " + action + ".";
  if (reporter()) {
    reporter()(message);
  } else {
    std::cerr << "Error! " << message << '\n';
  }
}

}  // namespace core
