// Runs the tests on the real widgets, offscreen: no display is needed, not even
// for listing the tests at build time.
#include <gtest/gtest.h>

#include <cstdlib>

#include "forms/application.h"
#include "scripted_dialogs.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testing::InitGoogleTest(&argc, argv);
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
