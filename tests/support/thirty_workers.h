// A slot whose "wrestler.dat" holds thirty workers, enough for every place of
// a battle royal: worker k (1 to 30) has id 100 + k, full name "Worker 01"
// to "Worker 30", short name "Wk01" to "Wk30", overness 3 * k and a
// finishing move of his own; every fourth is a woman. Header only.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/record_file.h"
#include "core/records.h"
#include "core/text.h"
#include "tests/support/narration_fixture.h"

class ThirtyWorkersTest : public NarrationTest {
 protected:
  static constexpr int workers = 30;
  static int16_t worker(int k) { return static_cast<int16_t>(100 + k); }
  static std::string full_name(int k) {
    char name[16];
    std::snprintf(name, sizeof name, "Worker %02d", k);
    return name;
  }
  static std::string short_name(int k) {
    char name[8];
    std::snprintf(name, sizeof name, "Wk%02d", k);
    return name;
  }

  void SetUp() override {
    NarrationTest::SetUp();
    std::vector<core::WrestlerRecord> roster;
    for (int k = 1; k <= workers; ++k) {
      core::WrestlerRecord w = basic_worker(worker(k), full_name(k), 1);
      w.short_name = core::fixed_text(short_name(k), 10);
      w.gender = k % 4 == 0 ? int16_t{0} : int16_t{-1};
      w.over = static_cast<int16_t>(3 * k);
      const auto kind = static_cast<core::FinisherKind>(k % 6);
      w.finisher1 = core::fixed_text("Move " + std::to_string(k), 25);
      w.finisher1_type = core::finisher_flags(kind);
      w.finisher2 = core::fixed_text("Second Move " + std::to_string(k), 25);
      w.finisher2_type = core::finisher_flags(kind);
      roster.push_back(w);
    }
    core::close_file(core::wres_stem);
    write_file("wrestler.dat", roster);
    ASSERT_TRUE(core::open_file(core::wres_stem));
    core::gameinfo_rec.commentary_voice = 0;
  }

  // The workers (1 to 30) a text names, by full or short name.
  static std::set<int> named_in(const std::string& text) {
    std::set<int> named;
    for (int k = 1; k <= workers; ++k) {
      if (text.find(full_name(k)) != std::string::npos || text.find(short_name(k)) != std::string::npos) {
        named.insert(k);
      }
    }
    return named;
  }
};
