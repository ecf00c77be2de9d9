// How a failed file operation reaches the player. core/ has no windows of its
// own: the program installs a reporter that shows the "Error!" message box,
// tests install one that records the message.
#pragma once

#include <functional>
#include <string>

namespace core {

using ErrorReporter = std::function<void(const std::string& message)>;

// Replace the reporter; an empty one restores the default (standard error).
void set_error_reporter(ErrorReporter reporter);

// Tell the player that an operation on a file failed. `action` is the verb
// ("opened", "written", "renamed" ...), `path` the file concerned.
void report_file_error(const std::string& action, const std::string& path);
// How many file errors have been reported since the program started: a step
// that wrote something compares it before and after to know whether all of
// its writes went through.
int file_errors_reported();

}  // namespace core
