// A save slot made in code for one test: a fresh game folder whose slot
// folder is the data folder, record files written straight into the slot,
// and the end-of-test check that no file stayed open and no error was
// reported. The free functions fill the globals a running game reads.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/file_images.h"
#include "core/files.h"
#include "core/record_codec.h"
#include "core/records.h"
#include "tests/support/temp_game_folder.h"

class SaveSlotTest : public ::testing::Test {
 protected:
  // Fresh globals and an empty slot folder made the data folder.
  void make_slot(const std::string& folder = "s1");
  // Errors reported from now on are kept in errors_ instead of shown.
  void keep_errors();
  // Expects every file closed and no error reported, then closes whatever
  // is still open and removes the error reporter.
  void expect_clean_finish(const std::string& open_file_note = "a file was left open");

  // The whole file `name` of the slot, written or read record by record.
  template <class Rec>
  void write_file(const std::string& name, const std::vector<Rec>& records) const {
    std::ofstream out(game_.path() / slot_ / name, std::ios::binary | std::ios::trunc);
    for (const Rec& rec : records) {
      const auto bytes = core::encode_record(rec);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
  }
  template <class Rec>
  std::vector<Rec> read_file(const std::string& name) const {
    std::ifstream in(game_.path() / slot_ / name, std::ios::binary);
    std::vector<Rec> records;
    std::vector<uint8_t> bytes(static_cast<std::size_t>(Rec::length));
    while (in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
      records.push_back(core::decode_record<Rec>(bytes));
    return records;
  }
  // The same as the game sees it while a day runs: the day's changes are
  // held in memory until its end, the disk keeps the start of the day.
  template <class Rec>
  std::vector<Rec> read_seen_file(const std::string& name) const {
    std::vector<uint8_t> bytes;
    std::vector<Rec> records;
    if (!core::read_file_bytes(core::resolve_path(slot_ + "/" + name), bytes)) return records;
    const auto length = static_cast<std::size_t>(Rec::length);
    for (std::size_t at = 0; at + length <= bytes.size(); at += length)
      records.push_back(core::decode_stored_record<Rec>(std::span<const uint8_t>(bytes).subspan(at, length)));
    return records;
  }

  TempGameFolder game_;
  std::vector<std::string> errors_;

 private:
  std::string slot_ = "s1";
};

// Day names from Monday 23 June 2003 and month names from 2003.
void name_the_days();
void name_the_months();
// The four skin pictures of a new game.
void use_default_skin();

// gameinfo_rec made afresh for the player's promotion on `date`.
core::GameInfoRecord& new_game_info(int16_t player_fed, core::Date date);
// gameinfo_rec written as the slot's only game-info record.
bool store_game_info();

// The identity every slot record starts from: version "4", id and name; a
// worker is a man at the employer's first slot, position 3, on a written
// contract, status normal.
core::WrestlerRecord basic_worker(int16_t id, const std::string& name, int16_t employer);
core::StaffRecord basic_staff(int16_t id, const std::string& name, int16_t role, int16_t employer);
core::PromotionRecord basic_promotion(int16_t id, const std::string& name, const std::string& initials);
// An event of version "4".
core::EventRecord basic_event(const std::string& name, int16_t fed, int16_t month, core::Date date, int16_t type);
// A sponsor of version "4" with a slogan made of its name, sponsoring `fed`
// (0: nobody) for `months` more months.
core::SponsorRecord basic_sponsor(int16_t id, const std::string& name, int16_t morality, int32_t pay,
                                  int16_t fed = 0, int16_t months = 0);
