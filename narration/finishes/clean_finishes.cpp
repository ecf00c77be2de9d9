// The finishing-move passages: the clean finish that ends a fall, the same
// move leaving the victim down, the tag team's finish and the double-team
// moves.
#include <array>

#include "core/random.h"
#include "core/teams.h"
#include "narration/finishes/finish_text.h"
#include "narration/finishes/finishes.h"

namespace narration {

namespace {

using finish_text::fill;
using Rows = std::array<std::array<std::string_view, 3>, 6>;

// Worker 1 is the one hitting the move, worker 2 the one taking it.
// Rows by kind: impact, submission, top rope, ground, top rope standing, corner.
constexpr Rows set_ups{{
    {"{f2} is in trouble. ", "{f2} can barely stand. ", "{f1} moves in for the kill. "},
    {"{f1} floors {f2}. ", "{f2} gets knocked to the ground by {s1}. ", "{f1} has {f2} down on the canvas. "},
    {"{f1} floors {f2}...and climbs the turnbuckles. ",
     "{f2} gets knocked to the ground by {s1}, who is already climbing the turnbuckle. ",
     "{f1} has {f2} down on the canvas and is ascending the corner. "},
    {"{f1} floors {f2}. ", "{f2} gets knocked to the ground by {s1}. ", "{f1} has {f2} down on the canvas. "},
    {"{f1} stuns {f2}. ", "{f2} is stunned as {s1} heads to the top rope. ",
     "{f1} climbs to the top turnbuckle as {f2} is stunned. "},
    {"{f1} drives {f2} into the corner. ", "{f2} gets whipped into the turnbuckles by {s1}. ",
     "{f1} sets {f2} up in the corner. "},
}};

// The count or tap-out that ends a fall, by kind row and then one of three wordings; the
// submission row ends on the tap instead of a count, and every other row on 1-2-3. "[F]" takes the
// move's name.
constexpr Rows pin_finishes{{
    {"[F]!!! That shook the ring. 1....2....3!! ", "[F]! 1....2....3. ",
     "Here it comes - [F]. 1....2...3, it's finished. "},
    {"[F]!!! {f2} taps out! ", "Here it comes...[F]! {f2} taps! ", "{f2} gets locked in the [F]! Submission victory! "},
    {"[F]!!! 1....2....3!! It's all over. ", "Through the air, [F]! 1....2....3. ",
     "Off the top - [F], forget about it. 1....2...3! "},
    {"[F]!!! 1....2....3!! It's all over. ", "[F]! 1....2....3. ", "Here it comes - [F], forget about it. 1....2...3! "},
    {"[F]!!! 1....2....3!! It's all over. ", "[F]! 1....2....3. ", "Here it comes - [F], forget about it. 1....2...3! "},
    {"[F]!!! 1....2....3!! It's all over. ", "[F]! 1....2....3. ", "[F], forget about it. 1....2...3! "},
}};

// The same rows with the count cut off, so the victim is left down and the caller carries on.
constexpr Rows knock_outs{{
    {"[F]!!! That shook the ring. ", "[F]! ", "Here it comes - [F]. "},
    {"[F]!!! {f2} goes limp! ", "Here it comes...[F]! {f2} is almost unconscious with pain! ",
     "{f2} gets locked in the [F]! {f2} goes limp! "},
    {"[F]!!! ", "Through the air, [F]! ", "Off the top - [F] hit hard. "},
    {"[F]!!! ", "[F]! Boom! ", "Here it comes - [F], right on the money. "},
    {"[F]!!! ", "[F], right on the money! ", "Here it comes - [F]! "},
    {"[F]!!! ", "[F]! Perfectly executed! ", "[F]! "},
}};

// The set-up and the finishing sentence of the move, each drawn from three.
std::string finishing_passage(int16_t attacker, int16_t victim, const finish_text::Move& move, const Rows& endings) {
  // The move's kind picks the row of both tables, so kind_row must give 0 to 5 for the six rows;
  // the set-up and the ending are drawn separately, giving nine wordings per kind.
  const auto row = static_cast<std::size_t>(finish_text::kind_row(move.kind));
  const auto set_up = static_cast<std::size_t>(core::random_number(3) - 1);
  const auto ending = static_cast<std::size_t>(core::random_number(3) - 1);
  // Only the ending gets the move name; the set-ups hold no "[F]".
  std::string text = fill(set_ups[row][set_up], {attacker, victim}) + fill(endings[row][ending], {attacker, victim}, move.name);
  // Loaded after the text is built so the worker buffer ends on the attacker, as the header
  // promises, whatever the sentence filling looked up.
  core::find_wres(attacker);
  return text;
}

// Worker 1 and 2 are the team, worker 3 the one they isolate.
constexpr std::array<std::string_view, 3> team_finishes{
    "{f3} is all alone...[F]!! 1....2....3! ",
    "{f3} is in big trouble...[F]!! 1....2....3! ",
    "{t12} have {f3} to themselves. [F]! 1....2....3! It's over. ",
};

// Six double-team moves for two attackers and one victim, picked with equal odds by
// line_double_team.
constexpr std::array<std::string_view, 6> double_teams{
    "{f1} scoops up {s3}. {s2} bounces off the ropes and flies in with the Timberfall, their flying clothesline. ",
    "{t12} whip {s3} into the ropes and hit a double clothesline. ",
    "{t12} whip {s3} into the ropes and hit a double back elbow. ",
    "{t12} whip {s3} into the ropes and hit a double backdrop. ",
    "{t12} hook up {s3}, then hit a double suplex. ",
    "{t12} whip {s3} into the corner. {f1} whips {f2} in for a hard clothesline to follow-up. ",
};

}  // namespace

std::string finish_clean(int16_t winner, int16_t loser) {
  // Only a draw of 4 out of six uses the second finisher: one time in six, the other five the
  // first.
  const int which = core::random_number(6) == 4 ? 2 : 1;
  return finishing_passage(winner, loser, finish_text::finisher_of(winner, which), pin_finishes);
}

std::string finisher_ko(int16_t attacker, int16_t victim) {
  return finishing_passage(attacker, victim, finish_text::finisher_of(attacker, 1), knock_outs);
}

std::string finish_clean_tag(int16_t winner, int16_t partner, int16_t loser) {
  // A pair with no team finisher of its own comes back as "None" and gets the winner's single
  // clean finish, with the partner left out of it.
  const std::string move = core::team_finisher_or_none(winner, partner);
  if (move == "None") return finish_clean(winner, loser);
  // Three wordings of the team's finish, with the loser as worker 3 so that {t12} names the
  // winning pair.
  const auto k = static_cast<std::size_t>(core::random_number(3) - 1);
  return fill(team_finishes[k], {winner, partner, loser}, move);
}

std::string line_double_team(int16_t attacker1, int16_t attacker2, int16_t victim) {
  // A draw of 1 to 6, less one, indexes the six moves; e.g. 5 gives the double suplex.
  const auto k = static_cast<std::size_t>(core::random_number(6) - 1);
  return fill(double_teams[k], {attacker1, attacker2, victim});
}

}  // namespace narration
