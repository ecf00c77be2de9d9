// Runs the tests on the real widgets, offscreen: no display is needed, not even
// for listing the tests at build time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <execinfo.h>
#include <string>

#include "core/file_images.h"
#include "forms/application.h"
#include "scripted_dialogs.h"

namespace {
// Where the refused write came from, for finding it (TARNVALE_WATCH_TRACE=1).
void print_write_trace() {
  void* frames[128];
  const int n = backtrace(frames, 128);
  backtrace_symbols_fd(frames, n, 2);
}
}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testing::InitGoogleTest(&argc, argv);
  // A screen that writes to a save slot outside the slot's transaction fails
  // the test it runs in.
  core::set_slot_write_watcher([](const std::string& path) {
    ADD_FAILURE() << "a screen wrote " << path << " outside the save slot's transaction";
    if (getenv("TARNVALE_WATCH_TRACE")) print_write_trace();
  });
  forms::init_application(argc, argv);
  int result = 0;
  {
    // Outside a test's own script every box is unexpected.
    ScriptedDialogs no_boxes_expected;
    result = RUN_ALL_TESTS();
  }
  forms::shutdown_application();
  return result;
}
