/*
 * Builds the worker file that the commentary tests read, and checks each spoken sentence against
 * the rules a plain line must keep. SetUp writes six workers and opens the file: a filler at
 * record 1, the four named workers at records 2 to 5, and the last worker at record 6.
 * change_worker edits the in-memory copy in workers_, rewrites the whole file and reopens it, so
 * any edit to a worker must go through it to keep workers_ and the disk in step. spoken seeds the
 * generator, marks the shared wrestler buffer, runs the line, then checks the text with names_in
 * and the buffer against record_of.
 */
#include "tests/support/narration_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <map>

#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"

using namespace core;

namespace {

// Worker k's full name is entry k - 1; names_in searches for these same strings, so a change here
// changes both the file and the check.
const std::array<const char*, 4> full_names{"Full One", "Full Two", "Full Three", "Full Four"};

}  // namespace

void NarrationTest::SetUp() {
  make_slot();
  keep_errors();
  // Id 5 sits at record 1 and no sentence should name it; record_of depends on this order, with
  // worker k at record k + 1.
  workers_ = {basic_worker(5, "Nobody First", 1)};
  for (int k = 1; k <= 4; ++k) {
    // Ids come out as 11, 22, 33 and 44 for k = 1 to 4.
    WrestlerRecord w = basic_worker(static_cast<int16_t>(11 * k), full_names[static_cast<std::size_t>(k - 1)], 1);
    w.short_name = fixed_text("Short" + std::to_string(k), 10);
    // Only worker 3 gets gender 0; the others keep the -1 that basic_worker sets.
    w.gender = k == 3 ? int16_t{0} : int16_t{-1};
    workers_.push_back(w);
  }
  // This worker lands at record 6, the special case in record_of.
  workers_.push_back(basic_worker(last_worker, "Last Worker", 1));
  write_file("wrestler.dat", workers_);
  ASSERT_TRUE(open_file(wres_stem));
}

void NarrationTest::give_finishers(int16_t id, const std::string& first, FinisherKind first_kind,
                                   const std::string& second, FinisherKind second_kind) {
  change_worker(id, [&](WrestlerRecord& w) {
    w.finisher1 = fixed_text(first, 25);
    w.finisher1_type = finisher_flags(first_kind);
    w.finisher2 = fixed_text(second, 25);
    w.finisher2_type = finisher_flags(second_kind);
  });
}

void NarrationTest::give_first_finisher(int16_t id, const std::string& name, FinisherKind kind) {
  change_worker(id, [&](WrestlerRecord& w) {
    w.finisher1 = fixed_text(name, 25);
    w.finisher1_type = finisher_flags(kind);
  });
}

void NarrationTest::give_team(const std::string& name, int16_t first, int16_t second,
                              const std::string& finisher) const {
  TeamRecord team = TeamRecord::new_record();
  team.name = fixed_text(name, 25);
  team.wres1 = first;
  team.wres2 = second;
  team.finisher = fixed_text(finisher, 25);
  // Replaces teams.dat with this single team, dropping any team written earlier.
  write_file("teams.dat", std::vector<TeamRecord>{team});
}

void NarrationTest::give_stable(int16_t leader, const std::vector<int16_t>& members) const {
  StableRecord stable = StableRecord::new_record();
  stable.name = fixed_text("The Iron Circle", 25);
  stable.fed_id = 1;
  stable.leader = leader;
  // Members fill the slots from the first one; later slots keep what new_record gave them.
  for (std::size_t k = 0; k < members.size(); ++k) stable.members[k] = members[k];
  write_file("stables.dat", std::vector<StableRecord>{stable});
}

void NarrationTest::give_event(const std::string& name, Date date) const {
  EventRecord e = EventRecord::new_record();
  e.name = fixed_text(name, 32);
  e.fed_id = 1;
  e.month = static_cast<int16_t>(month_of(date));
  e.date = date;
  write_file("event.dat", std::vector<EventRecord>{e});
}

std::string file_bytes(const std::string& name) {
  std::ifstream in(data_path(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void NarrationTest::TearDown() {
  close_file(wres_stem);
  expect_clean_finish();
}

void NarrationTest::change_worker(int16_t id, const std::function<void(WrestlerRecord&)>& change) {
  for (WrestlerRecord& w : workers_) {
    if (w.id == id) change(w);
  }
  // The file is closed before it is rewritten and opened again afterwards, so later reads see the
  // new bytes; a failed ASSERT here only returns from this helper.
  close_file(wres_stem);
  write_file("wrestler.dat", workers_);
  ASSERT_TRUE(open_file(wres_stem));
}

// Example: id 33 gives 33 / 11 + 1 = 4, and id 99 gives 6.
int32_t NarrationTest::record_of(int16_t id) { return id == last_worker ? 6 : id / 11 + 1; }

std::string NarrationTest::names_in(const std::string& sentence) {
  std::map<std::size_t, std::string> found;
  for (int k = 1; k <= 4; ++k) {
    for (const auto& [name, tag] : {std::pair{std::string(full_names[static_cast<std::size_t>(k - 1)]), "F"},
                                    std::pair{"Short" + std::to_string(k), "S"}}) {
      // Each hit is keyed by its position, and the map keeps positions sorted, so "Short2 hits
      // Full One" gives {0: "S2", 12: "F1"}, which becomes "S2 F1".
      for (auto at = sentence.find(name); at != std::string::npos; at = sentence.find(name, at + 1)) {
        found[at] = tag + std::to_string(k);
      }
    }
  }
  std::string names;
  for (const auto& [at, tag] : found) names += (names.empty() ? "" : " ") + tag;
  return names;
}

std::string NarrationTest::spoken(const std::function<std::string()>& spot, int n, int r, const std::string& names,
                                  const std::vector<int16_t>& ids) {
  // A pool of one draws nothing, so any seed will do; otherwise seed_giving finds the first seed
  // that makes a draw over n give r.
  const uint32_t seed = n == 1 ? 1u : seed_giving({{n, r}});
  seed_random(seed);
  // The buffer is marked before the line runs, so a line that names nobody can be shown to leave
  // it untouched.
  mark_buffer();
  const int16_t file = wres_file;
  const std::string text = spot();
  const std::string where = "sentence " + std::to_string(r) + ": " + text;
  EXPECT_EQ(wres_file, file) << "the worker file stays open as the show keeps it: " << where;
  EXPECT_EQ(names_in(text), names) << where;
  EXPECT_TRUE(drawn_since(seed, n == 1 ? 0 : 1)) << where;
  EXPECT_TRUE(text.size() >= 2 && text.back() == ' ' && text[text.size() - 2] != ' ') << where;
  EXPECT_NE(text.front(), ' ') << where;
  if (names.empty()) {
    EXPECT_TRUE(buffer_marked()) << where;
  } else {
    // The last digit of names picks the worker: "S1 F3" gives '3', which selects ids[2]. The file
    // position is then expected one past that worker's record.
    const int16_t last = ids[static_cast<std::size_t>(names.back() - '1')];
    EXPECT_EQ(wres_rec.id, last) << where;
    EXPECT_EQ(wres_pos, record_of(last) + 1) << where;
  }
  return text;
}

void NarrationTest::mark_buffer() {
  wres_rec = WrestlerRecord{};
  // No worker has id 777, and position 77 lies past the six records, so buffer_marked can tell
  // that nothing was read.
  wres_rec.id = 777;
  wres_pos = 77;
}

bool NarrationTest::buffer_marked() { return wres_rec.id == 777 && wres_pos == 77; }
