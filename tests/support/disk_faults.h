// Walks a fault over every disk call an action makes: the action is run once
// to count its calls, then once for each call N with that call failing with
// EIO, with ENOSPC, and with the program stopping there (every later call
// fails too and changes nothing, as a kill leaves the disk). `reset` puts the
// start back before each run; `check` looks at what the run left, after the
// program's next start (nothing held in memory, the fault cleared).
// walk_going_on walks the same calls with the program going on after each.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "core/day_transaction.h"
#include "core/file_images.h"

namespace disk_faults {

struct Fault {
  const char* name;
  int error;
  bool stop;
};
inline constexpr Fault faults[] = {{"EIO", EIO, false}, {"ENOSPC", ENOSPC, false}, {"stop", 0, true}};

// Disk calls `action` makes when nothing fails.
inline long calls_of(const std::function<void()>& reset, const std::function<void()>& action) {
  reset();
  const long before = core::disk_counts().operations;
  action();
  return core::disk_counts().operations - before;
}

inline void walk(const std::function<void()>& reset, const std::function<void()>& action,
                 const std::function<void()>& check) {
  const long calls = calls_of(reset, action);
  ASSERT_GT(calls, 0);
  for (const Fault& fault : faults) {
    for (long at = 1; at <= calls; ++at) {
      SCOPED_TRACE(std::string(fault.name) + " at disk call " + std::to_string(at) + " of " + std::to_string(calls));
      reset();
      core::inject_disk_fault({.at = at, .error = fault.error, .stop = fault.stop});
      action();
      core::clear_disk_fault();
      core::forget_running_day();  // the next start of the program
      check();
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

// How a run of walk_going_on left the change it tried: made, undone (the
// slot as before it, a failure reported) or standing (in the slot, though a
// failure after its commit was reported).
enum class Left { made, undone, standing };

// The walk with the program going on: call N of `action` fails with EIO and
// the calls after it go through, nothing is forgotten. `check` compares what
// memory holds with what the slot holds and tells how the run left the
// change. Both kinds of failure must be met on the way.
inline void walk_going_on(const std::function<void()>& reset, const std::function<void()>& action,
                          const std::function<Left()>& check) {
  const long calls = calls_of(reset, action);
  ASSERT_GT(calls, 0);
  std::map<Left, int> runs;
  for (long at = 1; at <= calls; ++at) {
    SCOPED_TRACE("EIO at disk call " + std::to_string(at) + " of " + std::to_string(calls));
    reset();
    core::inject_disk_fault({.at = at, .error = EIO, .stop = false});
    action();
    core::clear_disk_fault();
    ++runs[check()];
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_GT(runs[Left::undone], 0) << "no failure undid the change";
  EXPECT_GT(runs[Left::standing], 0) << "no failure came after the change was committed";
}

// Every plain file of a folder, by name, with its bytes.
inline std::map<std::string, std::string> files_of(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

// Puts slot 1 of a game folder back as `start` left it (files_of): files
// added since are removed, the others written back, and no journal is left
// beside it.
inline void put_slot_back(const std::filesystem::path& game, const std::map<std::string, std::string>& start) {
  const std::filesystem::path slot = game / "s1";
  for (const auto& [name, bytes] : files_of(slot))
    if (start.count(name) == 0) std::filesystem::remove(slot / name);
  for (const auto& [name, bytes] : start) std::ofstream(slot / name, std::ios::binary) << bytes;
  for (const char* name : {"s1.journal", "s1.journal.new"}) std::filesystem::remove(game / name);
}

// The names in a folder, files and folders alike.
inline std::map<std::string, bool> names_in(const std::filesystem::path& folder) {
  std::map<std::string, bool> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names[entry.path().filename().string()] = entry.is_directory();
  return names;
}

}  // namespace disk_faults
