#include "tests/support/screen_write_walk.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "core/day_transaction.h"
#include "core/errors.h"
#include "core/file_images.h"
#include "core/random.h"
#include "core/record_file.h"
#include "forms/dialogs.h"
#include "forms/form.h"

namespace screen_write_walk {
namespace {

long action_calls = 0;

// Answers a question Yes and any other box OK, as a player going on would,
// and keeps the texts of the "Error!" boxes.
class AnswerYes : public forms::DialogService {
 public:
  AnswerYes() : previous_(forms::dialog_service()) { forms::set_dialog_service(this); }
  ~AnswerYes() override { forms::set_dialog_service(previous_); }
  AnswerYes(const AnswerYes&) = delete;
  AnswerYes& operator=(const AnswerYes&) = delete;
  forms::Answer show_message(std::string_view text, forms::Buttons buttons, forms::Icon,
                             std::string_view title) override {
    if (title == "Error!") errors.emplace_back(text);
    return forms::is_question(buttons) ? forms::Answer::yes : forms::Answer::ok;
  }
  std::string show_input(std::string_view, std::string_view, std::string_view) override { return ""; }
  std::vector<std::string> errors;

 private:
  forms::DialogService* previous_;
};

// What the program does with a failed file operation: an "Error!" box.
class ErrorBoxes {
 public:
  ErrorBoxes() {
    core::set_error_reporter([](const std::string& message) {
      forms::msg_box(message, forms::Buttons::ok, forms::Icon::exclamation, "Error!");
    });
  }
  ~ErrorBoxes() { core::set_error_reporter({}); }
  ErrorBoxes(const ErrorBoxes&) = delete;
  ErrorBoxes& operator=(const ErrorBoxes&) = delete;
};

std::string slot_name(const std::string& folder) {
  std::string name = folder;
  while (!name.empty() && name.back() == '/') name.pop_back();
  return name;
}

// The slot's files on the disk, by name.
SlotFiles files_on_disk(const std::string& folder) {
  SlotFiles files;
  for (const auto& entry : std::filesystem::directory_iterator(slot_name(folder))) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()].assign(std::istreambuf_iterator<char>(in),
                                                   std::istreambuf_iterator<char>());
  }
  return files;
}

// A fresh start of the program over the slot as the walk found it, the
// screen opened.
void start(const Row& row, const std::string& folder, const SlotFiles& found) {
  forms::unload_all();
  core::clear_disk_fault();
  core::forget_running_day();
  for (const char* end : {".journal", ".journal.new", ".making"}) std::filesystem::remove(slot_name(folder) + end);
  for (const auto& entry : std::filesystem::directory_iterator(slot_name(folder))) std::filesystem::remove_all(entry);
  for (const auto& [name, bytes] : found) {
    std::ofstream out(std::filesystem::path(slot_name(folder)) / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  row.open();
  core::seed_random(119);
}

// The next action draws the same numbers whatever the action drew.
void take_next(const Row& row) {
  core::seed_random(1190);
  row.next();
}

std::string lines(const View& view) {
  std::string text;
  for (const std::string& line : view) text += "  " + line + "\n";
  return text;
}

// The files two states of the slot differ in.
std::string differing(const SlotFiles& a, const SlotFiles& b) {
  std::string names;
  auto note = [&](const std::string& name) { names += (names.empty() ? "" : ", ") + name; };
  for (const auto& [name, bytes] : a) {
    const auto it = b.find(name);
    if (it == b.end() || it->second != bytes) note(name);
  }
  for (const auto& [name, bytes] : b)
    if (!a.contains(name)) note(name);
  return names.empty() ? "nothing" : names;
}

void expect_shown_as_on_file(const Row& row, const std::string& when) {
  const View shown = row.shown();
  const View on_file = row.on_file();
  EXPECT_EQ(shown, on_file) << when << ": the screen shows\n"
                            << lines(shown) << "while the slot holds\n"
                            << lines(on_file);
}

// The states of the slot that were saved, when nothing fails.
struct Saved {
  SlotFiles before;       // the slot as the screen opened
  SlotFiles made;         // after the action
  SlotFiles made_next;    // after the action and the next
  SlotFiles only_next;    // after the next alone
};

Saved saved_states(const Row& row, const std::string& folder, const SlotFiles& found) {
  Saved saved;
  AnswerYes boxes;
  start(row, folder, found);
  saved.before = slot_files(folder);
  expect_shown_as_on_file(row, "as the screen opened");
  const long before = core::disk_counts().operations;
  row.action();
  action_calls = core::disk_counts().operations - before;
  saved.made = slot_files(folder);
  expect_shown_as_on_file(row, "after the action");
  take_next(row);
  saved.made_next = slot_files(folder);
  expect_shown_as_on_file(row, "after the action and the next");
  start(row, folder, found);
  take_next(row);
  saved.only_next = slot_files(folder);
  expect_shown_as_on_file(row, "after the next action alone");
  EXPECT_TRUE(boxes.errors.empty()) << "with nothing failing: " << boxes.errors.front();
  EXPECT_TRUE(saved.before != saved.made) << "the action writes nothing";
  EXPECT_TRUE(saved.made != saved.made_next) << "the next action writes nothing after the action";
  EXPECT_TRUE(saved.before != saved.only_next) << "the next action writes nothing on its own";
  return saved;
}

}  // namespace

std::vector<uint8_t> slot_file(const std::string& folder, const std::string& name) {
  std::vector<uint8_t> bytes;
  if (!core::read_file_as_loaded(folder, name, bytes)) bytes.clear();
  return bytes;
}

SlotFiles slot_files(const std::string& folder) {
  SlotFiles files;
  for (const auto& entry : std::filesystem::directory_iterator(slot_name(folder))) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    std::vector<uint8_t> bytes;
    if (core::read_file_as_loaded(folder, name, bytes)) files[name] = std::move(bytes);
  }
  return files;
}

long last_action_calls() { return action_calls; }

void walk(const Row& row, const std::string& folder) {
  SCOPED_TRACE(row.name);
  ErrorBoxes error_boxes;
  const SlotFiles found = files_on_disk(folder);
  const Saved saved = saved_states(row, folder, found);
  if (::testing::Test::HasFailure()) return;
  ASSERT_GT(action_calls, 0) << "the action reaches no disk";
  int dropped = 0;
  for (long at = 1; at <= action_calls; ++at) {
    std::ostringstream where;
    where << "EIO at disk call " << at << " of " << action_calls;
    SCOPED_TRACE(where.str());
    AnswerYes boxes;
    start(row, folder, found);
    const long before = core::disk_counts().operations;
    core::inject_disk_fault({.at = at, .error = EIO, .stop = false});
    row.action();
    core::clear_disk_fault();
    if (core::disk_counts().operations - before < at) break;  // the action no longer reaches call N
    const bool reported = !boxes.errors.empty();
    const SlotFiles after_action = slot_files(folder);
    const bool made = after_action == saved.made;
    if (!made) ++dropped;
    EXPECT_TRUE(made || after_action == saved.before)
        << "after the action the slot holds what nobody saved (" << differing(after_action, saved.before)
        << " differ from before it, " << differing(after_action, saved.made) << " from after it)";
    EXPECT_TRUE(made || reported) << "the action was dropped without a word";
    // A read the screen makes to show what it holds, outside the change,
    // falls on a call whose number moves with the clock (a file the game
    // wrote within the clock's current tick is looked at again, one written
    // before it is not): such a failure leaves what the screen shows, not
    // what the slot holds, and the next action below must still save right.
    if (core::disk_fault_fired_in_change()) expect_shown_as_on_file(row, "after the action");

    boxes.errors.clear();
    take_next(row);
    const SlotFiles after_next = slot_files(folder);
    const SlotFiles& expected = made ? saved.made_next : saved.only_next;
    if (after_next == after_action) {
      ADD_FAILURE() << "the next action saved nothing"
                    << (boxes.errors.empty() ? " without a word" : ": " + boxes.errors.front());
    } else {
      EXPECT_TRUE(after_next == expected)
          << "after the next action the slot holds what nobody saved ("
          << differing(after_next, expected) << " differ from the next action saved "
          << (made ? "after the action)" : "without the action)");
    }
    expect_shown_as_on_file(row, "after the next action");
    if (::testing::Test::HasFatalFailure()) break;
  }
  EXPECT_GT(dropped, 0) << "no failure dropped the action";
  forms::unload_all();
  core::forget_running_day();
}

}  // namespace screen_write_walk
