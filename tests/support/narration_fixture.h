// A slot whose "wrestler.dat" is open as it is while a show runs, with four
// workers whose names are easy to find in a sentence, for the tests of the
// commentary.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/records.h"
#include "tests/support/random_draws.h"
#include "tests/support/save_slot_fixture.h"

// Worker k (1 to 4) has id 11 * k, full name "Full One" .. "Full Four", short
// name "Short1" .. "Short4", and sits at record k + 1; record 1 and the last
// record (id 99, "Last Worker") belong to nobody in the sentences. Worker 3
// is a woman, the others men.
class NarrationTest : public SaveSlotTest {
 protected:
  static constexpr int16_t w1 = 11, w2 = 22, w3 = 33, w4 = 44;
  static constexpr int16_t last_worker = 99;

  void SetUp() override;
  void TearDown() override;

  // Rewrites "wrestler.dat" with worker `id` changed and opens it again.
  void change_worker(int16_t id, const std::function<void(core::WrestlerRecord&)>& change);
  // The record number of the worker with that id in the file.
  static int32_t record_of(int16_t id);
  // The names a sentence holds, in order: "S1 F2" for worker 1's short name,
  // then worker 2's full name; "" when it names nobody.
  static std::string names_in(const std::string& sentence);
  // The sentence a plain line draws as `r` of its pool of `n` (a pool of one
  // draws nothing), checked against the contract: one draw, one trailing
  // blank, the names in order, the buffer on the last worker named
  // (untouched when nobody is named), the worker file left open under the
  // same number.
  std::string spoken(const std::function<std::string()>& spot, int n, int r, const std::string& names,
                     const std::vector<int16_t>& ids);
  // A worker's finishing moves: both, or the first alone.
  void give_finishers(int16_t id, const std::string& first, core::FinisherKind first_kind, const std::string& second,
                      core::FinisherKind second_kind);
  void give_first_finisher(int16_t id, const std::string& name, core::FinisherKind kind);
  // Makes "teams.dat" hold one team: the pair and its finisher ("None" for
  // a team with no move of its own).
  void give_team(const std::string& name, int16_t first, int16_t second, const std::string& finisher = "None") const;
  // Makes "stables.dat" hold one stable of promotion 1, "The Iron Circle",
  // led by `leader`, with these members.
  void give_stable(int16_t leader, const std::vector<int16_t>& members) const;

  // Makes "event.dat" hold one event of promotion 1 on that date.
  void give_event(const std::string& name, core::Date date) const;

  // Puts a worker in the buffer that no sentence names, at position 77.
  static void mark_buffer();
  static bool buffer_marked();

 private:
  std::vector<core::WrestlerRecord> workers_;
};

// The bytes of a data file of the current slot, to hold it unchanged ("" when
// missing).
std::string file_bytes(const std::string& name);
