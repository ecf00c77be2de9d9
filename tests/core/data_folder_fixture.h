// A fresh data folder in a temporary directory for tests of the shared
// routines: the globals are reset, data_folder points at the folder, and
// record files are written and read straight from disk, bypassing the
// working buffers the routines under test use.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/globals.h"
#include "core/record_file.h"

namespace common_routines_test {

using namespace core;

// Gives each test its own empty data folder and an error log; a test must use data_folder only
// between SetUp and TearDown, and TearDown fails the test when a routine left a file open.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_globals();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // Parameterized suite and test names carry slashes, as in "Suite/0"; turning them into dashes
    // ("Suite-0") keeps the name a single folder name under the temporary directory.
    for (char& c : name)
      if (c == '/') c = '-';
    folder_ = std::filesystem::temp_directory_path() / ("tarnvale-" + std::to_string(::getpid()) + "-" + name);
    // Anything left by an earlier run with the same process id and test name is removed first, so
    // every test starts with an empty folder.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    data_folder = folder_.string() + "/";
    // Reported errors are collected in errors_, so a test can check what a routine reported.
    set_error_reporter([this](const std::string& message) { errors_.push_back(message); });
  }

  void TearDown() override {
    // Checked before close_all_files, which would otherwise bring the count to zero and hide the
    // open file.
    EXPECT_EQ(open_file_count(), 0) << "a routine left a file open";
    close_all_files();
    // Clears the reporter so the lambda holding this does not outlive the fixture.
    set_error_reporter({});
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path file(const std::string& name) const { return folder_ / name; }

  template <class Rec>
  void write_file(const std::string& name, const std::vector<Rec>& records) {
    std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
    for (const Rec& rec : records) {
      const auto bytes = encode_record(rec);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
  }

  template <class Rec>
  std::vector<Rec> read_file(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    std::vector<Rec> records;
    // Reads whole records of Rec::length bytes back to back; a missing or empty file gives an
    // empty vector, and a trailing partial record is dropped because its read fails.
    std::vector<uint8_t> bytes(static_cast<std::size_t>(Rec::length));
    while (in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
      records.push_back(decode_record<Rec>(bytes));
    return records;
  }

  static WrestlerRecord worker(int16_t id, const std::string& name, const std::string& short_name = "") {
    WrestlerRecord w;
    w.version = "4";
    w.id = id;
    w.name = fixed_text(name, 25);
    w.short_name = fixed_text(short_name, 10);
    return w;
  }

  static PromotionRecord promotion(int16_t id, const std::string& initials, int16_t size = 1) {
    PromotionRecord p;
    p.version = "4";
    p.id = id;
    p.initials = fixed_text(initials, 6);
    p.size = size;
    return p;
  }

  std::filesystem::path folder_;
  std::vector<std::string> errors_;
};

}  // namespace common_routines_test
