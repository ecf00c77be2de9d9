// What the record editor tests read off a screen and do to it: the texts of
// the boxes shown, a list's or a pick list's entries, a click on an entry by
// its text, and a file's bytes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/text.h"
#include "forms/forms.h"
#include "tests/support/scripted_dialogs.h"

namespace editor_screens {

inline std::vector<std::string> texts_of(const ScriptedDialogs& dialogs) {
  std::vector<std::string> texts;
  for (const auto& box : dialogs.shown()) texts.push_back(box.text);
  return texts;
}

// The entries as they stand (a record list's padded as stored).
template <class Box>
std::vector<std::string> list_of(const Box& box) {
  std::vector<std::string> entries;
  for (int i = 0; i < box.list_count(); ++i) entries.push_back(box.list(i));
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
