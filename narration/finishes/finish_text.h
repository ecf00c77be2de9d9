// How the finishes write their scenes: the narration core's sentence slots
// ({f1}, {s2}, {1:his |her |}, {t12}) for the workers, and "[F]" for the
// name of a finishing move, which no worker slot can hold.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/records/wrestler_record.h"

namespace narration::finish_text {

// The scene with its slots filled for these workers (1 = the first id) and
// every "[F]" replaced by the move's name as it stands.
std::string fill(std::string_view scene, std::initializer_list<int16_t> ids, std::string_view move = {});

// A worker's finishing move: its trimmed name and its kind.
struct Move {
  std::string name;
  core::FinisherKind kind = core::FinisherKind::impact;
};
// The worker's first or second finisher, read from his record (loaded here).
Move finisher_of(int16_t id, int which);

// A scene of a finish: its text, perhaps opening on the referee knocked down
// in an exchange of two of its workers (told in the chosen voice's words),
// perhaps naming one worker's first finisher as "[F]", and perhaps a second
// part that another scene shares. Workers by their number (1 = the first id).
struct Scene {
  std::string_view text;
  std::string_view tail = {};
  int bump_first = 0, bump_second = 0;  // the referee bump's two workers
  int move_of = 0;                      // whose finisher "[F]" is
};
std::string tell(const Scene& scene, std::initializer_list<int16_t> ids);

// The kinds in the order the tables below list them.
int kind_row(core::FinisherKind kind);

}  // namespace narration::finish_text
