// What the record editor tests share: the database folder they edit, and
// what they read off a screen and do to it: the texts of the boxes shown, a
// list's or a pick list's entries, a click on an entry by its text, and a
// file's bytes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/file_images.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"

namespace editor_screens {

// The database folder "data" made the data folder, with a failed file
// operation shown as in the game, an "Error!" box. At the end every screen
// is unloaded and no file may be left open.
class EditorDatabaseTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot("data");
    core::set_error_reporter([](const std::string& message) {
      forms::msg_box(message, forms::Buttons::ok, forms::Icon::exclamation, "Error!");
    });
  }
  void TearDown() override {
    forms::unload_all();
    EXPECT_EQ(core::open_file_count(), 0) << "a file was left open";
    core::close_all_files();
    core::clear_disk_fault();
    core::set_error_reporter({});
    core::reset_globals();
  }
};

// What an editor asks before it drops a record that fails its checks.
inline const char* const invalid = "This record is invalid, and will be removed! Continue?";

// The texts of the boxes shown, from the `from`th on.
inline std::vector<std::string> texts_of(const ScriptedDialogs& dialogs, std::size_t from = 0) {
  std::vector<std::string> texts;
  for (std::size_t i = from; i < dialogs.shown().size(); ++i) texts.push_back(dialogs.shown()[i].text);
  return texts;
}

// The entries as they stand (a record list's padded as stored).
template <class Box>
std::vector<std::string> list_of(const Box& box) {
  std::vector<std::string> entries;
  for (int i = 0; i < box.list_count(); ++i) entries.push_back(box.list(i));
  return entries;
}

// The entries without the blanks that pad them.
template <class Box>
std::vector<std::string> entries_of(const Box& box) {
  std::vector<std::string> entries;
  for (int i = 0; i < box.list_count(); ++i) entries.push_back(core::trim(box.list(i)));
  return entries;
}

// Clicks the entry whose trimmed text is the name.
template <class Box>
void click_entry(Box& box, const std::string& name) {
  for (int i = 0; i < box.list_count(); ++i) {
    if (core::trim(box.list(i)) == name) {
      box.set_list_index(i);
      return;
    }
  }
  ADD_FAILURE() << name << " is not listed";
}

inline std::string file_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace editor_screens
