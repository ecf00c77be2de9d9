/*
 * Book Step 7, the finish, for team matches. frmBookWarFinish builds its list from the winner's
 * primary finisher. The other dialogs share SidesFinish, which is driven by a Plan: how many
 * participants count, the finish codes with a flag for those that need a run-in, the team size,
 * and one turn code per entry. fill_lists offers the plan's finishes, filtered through offers(),
 * then a turn for each of the loser's partners who has one prepared. cmddone_Click stores the code
 * and demands a run-in only for flagged finishes.
 */
#include "booking/team_finish_forms.h"

#include <algorithm>
#include <utility>

#include "booking/participant_dialog.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/teams.h"
#include "core/text.h"

using namespace core;

namespace {

// Entries count from 1, and at() throws for an entry past the participant array.
int16_t participant(int entry) { return match_rec.participants.at(static_cast<std::size_t>(entry - 1)); }

}  // namespace

// ---- Cage Siege ---------------------------------------------------------------------------

frmBookWarFinish::frmBookWarFinish() : CodeStep("frmBookWarFinish", "Book Step 7", {finish_row()}) {}

void frmBookWarFinish::clear_fields() {
  match_rec.finish = 0;
  match_rec.run_in1 = 0;
}

void frmBookWarFinish::fill_lists() { fill_finishes(); }

void frmBookWarFinish::fill_finishes() {
  std::string w;
  bool submission = false;
  // With no winner, or a winner not found, w stays empty and every text starts with its suffix.
  if (match_rec.winner_id != 0 && open_file(wres_stem)) {
    if (find_wres(match_rec.winner_id)) {
      w = trim(wres_rec.name);
      // Only the primary finisher counts.
      submission = finisher_kind(wres_rec.finisher1_type) == FinisherKind::submission;
    }
    close_file(wres_stem);
  }
  clear_codes();
  // A submission finisher offers code 1 in place of codes 2 and 3; code 4 is offered either way,
  // and the first row is preselected.
  if (submission) {
    offer(1, w + " via clean submission");
  } else {
    offer(2, w + " via finisher KO");
    offer(3, w + " via multiple finisher KO");
  }
  offer(4, w + " via weapon KO");
  main_list().set_list_index(0);
}

void frmBookWarFinish::cmddone_Click() {
  match_rec.finish = chosen_code();
  report_booked(true);
}

// ---- The winner's finishes, with a run-in --------------------------------------------------

SidesFinish::SidesFinish(std::string name, Plan plan)
    : CodeStep(std::move(name), "Book Step 7", {finish_row(), run_in_row()}), plan_(std::move(plan)) {}

void SidesFinish::clear_fields() {
  match_rec.finish = 0;
  match_rec.run_in1 = 0;
}

std::vector<int> SidesFinish::turn_candidates() const {
  const int n = plan_.team;
  const int16_t loser = match_roles().l;
  std::vector<int> entries;
  if (n == 0 || loser == 0) return entries;
  // Team one is entries 1..n and team two n+1..2n. Example: n = 3 with the loser at entry 5 gives
  // first = 4 and place = 1, so entries 6 then 4, his partners in rotation after him. With no team
  // size or no loser, the list is empty.
  for (int entry = 1; entry <= 2 * n; ++entry) {
    if (participant(entry) != loser) continue;
    const int first = entry <= n ? 1 : n + 1;
    const int place = entry - first;  // from 0
    for (int next = 1; next < n; ++next) entries.push_back(first + (place + next) % n);
    break;
  }
  return entries;
}

void SidesFinish::fill_lists() {
  // The first plan_.workers participants are the ones passed to fill_run_ins.
  const std::vector<int16_t> workers(match_rec.participants.begin(),
                                     match_rec.participants.begin() + plan_.workers);
  fill_run_ins(workers);
  std::string w;
  std::vector<std::pair<int16_t, std::string>> turning;  // code, text
  if (open_file(wres_stem)) {
    if (match_rec.winner_id != 0 && find_wres(match_rec.winner_id)) w = trim(wres_rec.name);
    for (int entry : turn_candidates()) {
      const int16_t id = participant(entry);
      if (id != 0 && find_wres(id) && wres_rec.turn_prepared == -1) {
        // turn_codes is indexed by entry - 1, so in 5vs5 entry 9 turns with code 16.
        turning.emplace_back(plan_.turn_codes.at(static_cast<std::size_t>(entry - 1)), trim(wres_rec.name) + " turns");
      }
    }
    close_file(wres_stem);
  }
  clear_codes();
  for (const WinnerFinish& finish : plan_.finishes) {
    if (offers(finish)) offer(finish.code, w + std::string(finish.suffix));
  }
  // Turns are offered after the finishes, in turn_candidates order.
  for (auto& [code, text] : turning) offer(code, std::move(text));
  main_list().set_list_index(0);
}

void SidesFinish::cmddone_Click() {
  match_rec.finish = chosen_code();
  // Only a chosen finish flagged run_in counts as interference. In these plans no turn code equals
  // a finish code, so turns need no run-in.
  const bool interference = std::any_of(plan_.finishes.begin(), plan_.finishes.end(), [](const WinnerFinish& f) {
    return f.run_in && f.code == match_rec.finish;
  });
  if (interference && no_run_in()) {
    refuse_booking("You must select someone to run in if you want interference");
    return;
  }
  int16_t run_in = 0;
  if (interference && !picked_run_in(run_in)) return;
  // Finishes without a run-in store 0, which clears any earlier run-in.
  match_rec.run_in1 = run_in;
  report_booked(true);
}

namespace {

// The team matches of four and five a side number their finishes alike.
std::vector<WinnerFinish> big_team_finishes() {
  // Codes 3 to 10 are left free here for the turn codes of the 4vs4 and 5vs5 plans.
  return {{1, " cleanly"},
          {11, " by interference", true},
          {12, " by botched interference", true},
          {13, " by DQ through interference", true},
          {14, " by Jorin Finish DQ"},
          {15, " by Jorin Finish DQ with a run in", true},
          {2, " by cheating"}};
}

}  // namespace

// The run-in finishes sit at 9 to 13, so the six turn codes 3 to 8 stay free.
frmBook3vs3Finish::frmBook3vs3Finish()
    : SidesFinish("frmBook3vs3Finish", {.workers = 6,
                                        .finishes = {{1, " cleanly"},
                                                     {9, " by interference", true},
                                                     {10, " by botched interference", true},
                                                     {11, " by DQ through interference", true},
                                                     {12, " by Jorin Finish DQ"},
                                                     {13, " by Jorin Finish DQ with a run in", true},
                                                     {2, " by cheating"}},
                                        .team = 3,
                                        .turn_codes = {3, 4, 5, 6, 7, 8}}) {}

frmBook4vs4Finish::frmBook4vs4Finish()
    : SidesFinish("frmBook4vs4Finish", {.workers = 8,
                                        .finishes = big_team_finishes(),
                                        .team = 4,
                                        .turn_codes = {3, 4, 5, 6, 7, 8, 9, 10}}) {}

// Codes 11 to 15 belong to the finishes, so the 9th and 10th entries turn with 16 and 17.
frmBook5vs5Finish::frmBook5vs5Finish()
    : SidesFinish("frmBook5vs5Finish", {.workers = 10,
                                        .finishes = big_team_finishes(),
                                        .team = 5,
                                        .turn_codes = {3, 4, 5, 6, 7, 8, 9, 10, 16, 17}}) {}

frmBook3x1Finish::frmBook3x1Finish()
    : SidesFinish("frmBook3x1Finish", {.workers = 4,
                                       .finishes = {{1, " cleanly"},
                                                    {3, " by interference", true},
                                                    {4, " by botched interference", true},
                                                    {5, " by cheating"}}}) {}

bool frmBook3x1Finish::offers(const WinnerFinish& finish) const {
  // Drops only code 5, cheating, when match_type is 4; every other finish is offered.
  constexpr int16_t three_way_cage = 4, cheating = 5;
  return !(finish.code == cheating && match_rec.match_type == three_way_cage);
}

// Five participants and four finishes, of which codes 2 and 3 need a run-in.
frmBookHandicapFinish::frmBookHandicapFinish()
    : SidesFinish("frmBookHandicapFinish", {.workers = 5,
                                            .finishes = {{1, " cleanly"},
                                                         {2, " by interference", true},
                                                         {3, " by botched interference", true},
                                                         {4, " by cheating"}}}) {}
