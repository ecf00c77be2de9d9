// How a flow tells the body of a match: a script of spots, each one sentence
// of the commentary, written as data in the flows' own notation:
//
//   T2 L>W, T3 L>W, 2C L>W, "FIRST FALL: ", DT W+W2>L, C6 W
//
// A spot is its code, a blank and its workers (X>Y for an attacker and a
// victim, X+Y>Z for a pair on one worker, X for one worker); a piece in double
// quotes is told as it stands. The letters stand for the workers the flow was
// given (W the winner, L the loser, W2 the winner's partner, A and B the two
// sides of a match with no winner, ...).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace narration::flows {

// The workers a script's letters stand for.
class Cast {
 public:
  Cast(std::initializer_list<std::pair<std::string_view, int16_t>> roles);
  // The worker a letter stands for. A letter the flow did not give is a fault
  // in the script, not in the game's data: it throws std::logic_error, so the
  // tests that tell every script find it.
  int16_t operator[](std::string_view letter) const;

 private:
  std::vector<std::pair<std::string, int16_t>> roles_;
};

// Tells the script: every spot's sentence in order, joined with nothing
// between them. An unknown code or a malformed spot throws std::logic_error,
// as an unknown letter does.
std::string tell(std::string_view script, const Cast& cast);

}  // namespace narration::flows
