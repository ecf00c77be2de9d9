// A save slot for the news sites: the portal over the main screen, workers
// and promotions made in code, the page's labels read as one text, a check
// that a visit leaves the slot's files as they were, and a time limit for a
// page that could otherwise spin for ever.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "mainscreen/frmInternet.h"
#include "mainscreen/frmMainScreen.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"

class NewsSiteTest : public SaveSlotTest {
 protected:
  static constexpr int16_t player_fed = 1;

  void SetUp() override {
    make_slot();
    game_.make_standard();
    for (int n = 1; n <= 5; ++n) game_.make_file("gfx/ZVD_net" + std::to_string(n) + ".jpg");
    name_the_months();
    new_game_info(player_fed, core::make_date(2003, 5, 6));
    ASSERT_TRUE(store_game_info());
    core::player_fed_id = player_fed;
    core::game_date = core::gameinfo_rec.current_date;
  }
  void TearDown() override {
    forms::unload_all();
    core::reset_globals();
  }

  // A fit, unsigned man of 25 in the ring: what most stories look for.
  static core::WrestlerRecord worker(int16_t id, const std::string& name) {
    core::WrestlerRecord w = basic_worker(id, name, 0);
    w.age = 25;
    w.contract = core::fixed_text("Non", 3);
    w.over = 50;
    w.charisma = 50;
    w.brawl = w.tech = w.speed = 50;
    w.position = {3, 0, 0};
    return w;
  }
  static core::PromotionRecord promotion(int16_t id, const std::string& name, const std::string& initials,
                                         int16_t size = 3, int16_t image = 50) {
    core::PromotionRecord p = basic_promotion(id, name, initials);
    p.size = size;
    p.image = image;
    p.money = 100000;
    return p;
  }
  void store(const std::vector<core::WrestlerRecord>& workers) { write_file("wrestler.dat", workers); }
  void store(const std::vector<core::PromotionRecord>& feds) { write_file("promos.dat", feds); }

  // The portal over the main screen, as the player opens it.
  frmInternet& open_portal() {
    forms::load<frmMainScreen>().cmdnet.click();
    return forms::instance<frmInternet>();
  }

  // Every file of the slot, name to bytes.
  std::map<std::string, std::string> slot_files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(game_.path() / "s1")) {
      std::ifstream in(entry.path(), std::ios::binary);
      files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
  }

  ScriptedDialogs dialogs_;
};

// Ends the test program with a message when `work` runs longer than the
// limit: a page that loops for ever fails instead of hanging the run.
template <class Work>
void within_seconds(int seconds, Work&& work) {
  std::atomic<bool> done{false};
  std::thread watchdog([&done, seconds] {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!done) {
      std::fprintf(stderr, "the page was still being built after %d seconds\n", seconds);
      std::_Exit(1);
    }
  });
  work();
  done = true;
  watchdog.join();
}
