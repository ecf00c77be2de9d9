// The scenes after the bell in which someone runs in: an interferer who keeps
// up his assault, one or two workers who attack a worker or a team (and may
// be beaten off), and the saves of a worker beaten down after a run-in.
//
// Every routine takes worker ids in the order given and only reads them; it
// returns whole sentences ending in a blank, for the caller to append. Names
// are looked up in the "wrestler.dat" the show keeps open, each when the
// sentence reaches it; team names and team moves read "teams.dat". Nothing is
// written and nothing is kept between calls.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/records/wrestler_record.h"

namespace narration {

// The interferer of the finish goes on beating the worker he attacked in it
// (the loser after a run-in that won the match, the winner after one that got
// the match thrown out).
std::string aftermath_continues_assault(int16_t interferer, int16_t victim);

// One worker runs in and lays the target out with a chair or his finisher;
// or the target sees him coming and turns the tables.
std::string aftermath_run_in(int16_t attacker, int16_t target);
std::string aftermath_failed_run_in(int16_t attacker, int16_t target);
// Two workers run in on one target; or the target fends them off.
std::string aftermath_pair_run_in(int16_t attacker1, int16_t attacker2, int16_t target);
std::string aftermath_failed_pair_run_in(int16_t attacker1, int16_t attacker2, int16_t target);
// One or two workers (attacker2 0 for one) run in on a team; or the team is
// ready for them.
std::string aftermath_run_in_on_team(int16_t attacker1, int16_t attacker2, int16_t target1, int16_t target2);
std::string aftermath_failed_run_in_on_team(int16_t attacker1, int16_t attacker2, int16_t target1, int16_t target2);

// Two workers beat the victim down after the match and the saver runs in:
// he drives them off, or is beaten down beside the victim.
std::string aftermath_save(int16_t saver, int16_t assailant1, int16_t assailant2, int16_t victim);
std::string aftermath_failed_save(int16_t saver, int16_t assailant1, int16_t assailant2, int16_t victim);
// The finish's run-ins (assailant2 0 for one) are still in the ring in a tag
// match; one or two savers (saver2 0 for one) drive them off, or are laid out.
std::string aftermath_team_save(int16_t saver1, int16_t saver2, int16_t assailant1, int16_t assailant2);
std::string aftermath_failed_team_save(int16_t saver1, int16_t saver2, int16_t assailant1, int16_t assailant2);

// How these scenes are written: the narration core's sentence slots ({f1},
// {s2}, {1:his |her }, {t34}) for the workers, "[F3]" for worker 3's first
// finisher and "[T34]" for the double-team move of workers 3 and 4 (their own
// when they are a team with one, else a default move drawn afresh for every
// mark). Each mark is read when the text reaches it.
namespace run_in_text {

std::string fill(std::string_view scene, std::initializer_list<int16_t> ids);

// A scene with, perhaps, a finishing move between its two halves: `hitter`
// hits his first finisher on `victim` (workers by number, 0 for no move).
struct Scene {
  std::string_view head;
  int hitter = 0, victim = 0;
  std::string_view tail = {};
};
std::string tell(const Scene& scene, std::initializer_list<int16_t> ids);

// The kind of the first finisher of the worker with that id (loaded here), or
// nothing when its flags are none of the six kinds.
std::optional<core::FinisherKind> first_finisher_kind(int16_t id);

}  // namespace run_in_text

}  // namespace narration
