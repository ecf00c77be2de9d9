// First-blood matches end when a weapon opens the loser up; submission and
// I-quit matches when the winner's hold makes the loser give up.
#include "core/globals.h"
#include "narration/commentary/dispatch.h"
#include "narration/endings/ending_text.h"
#include "narration/endings/endings.h"
#include "narration/finishes/finish_text.h"
#include "narration/finishes/interference.h"

namespace narration {

namespace {

using ending_text::drawn;
using ending_text::Set;
using finish_text::fill;

// Worker 1 is the winner, worker 2 the loser, worker 3 the run-in.
constexpr Sentence picks_up = "{s1} picks up ";
constexpr Set<3> ringside_weapons{"a chair. ", "the ring bell. ", "a lead pipe. "};
constexpr Sentence smashed = "{f2} turns around...and gets smashed over the head with it! ";
constexpr Sentence blood_stops_it = "The referee sees blood, and this match is over! ";

constexpr Sentence runs_in_and_throws = "{f3} just came running down the aisle! {3:He |She }throws ";
constexpr Set<3> thrown_weapons{"a chair ", "a singapore cane ", "a lead pipe "};
constexpr Sentence to_the_winner = "to {f1}! {f2} turns around...and gets blasted over the head with it! ";
constexpr Sentence bell_for_blood = "The referee sees the blood and calls for the bell! ";
constexpr Sentence to_the_loser =
    "to {f2}, but it gets intercepted by {f1}, who hits {s2} over the head with it! ";
constexpr Sentence blood_spotted = "The referee spots the blood and calls for the bell! ";

constexpr Sentence smeared =
    "{s2} grabs a chair and hits {f1} with it, drawing blood! {s1} recovers, hits a low blow, then wipes the blood "
    "off {1:his |her }head, smears it on {s2} and leaves the ring! ";
constexpr Sentence awarded =
    "The referee recovers, sees the blood and calls for the bell, awarding the match to {f1}! ";

// The second voice rates the bleeding on the Red River scale, 0.1 to 0.9,
// worded by the finish.
std::string blood_scale(int16_t finish) {
  if (core::gameinfo_rec.commentary_voice != 1) return {};
  const std::string rating = "0." + std::to_string(core::random_number(9));
  switch (finish) {
    case 3:
      return "I'll give it a " + rating + " on the Red River scale! ";
    case 4:
      return "That's a " + rating + " on the Red River scale at the least! ";
    default:
      return "That's at least a " + rating + " on the Red River scale! ";
  }
}

// Worker 1 is the winner, worker 2 the loser; "[F]" is the winner's
// finisher. The holds with the loser giving up, then the same holds for the
// referee to ask him.
struct Holds {
  Sentence first_finisher;
  Sentence second_finisher;
  Sentence stock_lead_in;
  Set<3> stock;
};

constexpr Holds submissions{
    "{f1} has {f2} down...and locks in the [F] for the submission victory! ",
    "{s1} floors {f2}. There is the [F]! Submission! ",
    "{s1} floors {f2} and locks in ",
    {"a figure-four leglock! {s2} taps out! ", "an ankle lock! {s2} gives up! ",
     "an STF! {s2} can't take the pain and submits! "},
};

constexpr Holds i_quit_holds{
    "{f1} has {f2} down...and locks in the [F]! ",
    "{s1} floors {f2}. There is the [F]! ",
    "{s1} floors {f2} and locks in ",
    {"a figure-four leglock! ", "an ankle lock! ", "a STF! "},
};

constexpr Sentence i_quit = "The referee asks {s2}....and we have a submission! The match is over. ";

// The winner's hold: his first finisher when it is a submission, else his
// second when that is, else a stock hold. Which finishers are submissions was
// noted before anything else was told.
struct WinnersHolds {
  bool first = false, second = false;
};

WinnersHolds winners_holds(int16_t winner) {
  using core::FinisherKind;
  return {finish_text::finisher_of(winner, 1).kind == FinisherKind::submission,
          finish_text::finisher_of(winner, 2).kind == FinisherKind::submission};
}

std::string hold(const Holds& holds, const WinnersHolds& has, int16_t winner, int16_t loser) {
  if (has.first) return fill(holds.first_finisher.text(), {winner, loser}, finish_text::finisher_of(winner, 1).name);
  if (has.second) return fill(holds.second_finisher.text(), {winner, loser}, finish_text::finisher_of(winner, 2).name);
  std::string text = fill(holds.stock_lead_in.text(), {winner, loser});
  return text + fill(drawn(holds.stock), {winner, loser});
}

// A run-in before the hold: the interference or its botched form.
std::string run_in_before_the_hold(int16_t winner, int16_t loser, int16_t interferer) {
  switch (core::match_rec.finish) {
    case 3:
      return finish_interference_sub(interferer, loser, winner);
    case 4:
      return finish_botched_interference_sub(interferer, winner, loser);
    default:
      return {};
  }
}

}  // namespace

std::string end_first_blood(int16_t winner, int16_t loser, int16_t interferer) {
  const int16_t finish = core::match_rec.finish;
  const std::initializer_list<int16_t> ids{winner, loser, interferer};
  std::string text;
  switch (finish) {
    case 1:
      text = fill(picks_up.text(), ids);
      text += drawn(ringside_weapons);
      text += fill(smashed.text(), ids);
      text += blood_scale(finish);
      return text + fill(blood_stops_it.text(), ids);
    case 3:
    case 4:
      text = fill(runs_in_and_throws.text(), ids);
      text += drawn(thrown_weapons);
      text += fill((finish == 3 ? to_the_winner : to_the_loser).text(), ids);
      text += blood_scale(finish);
      return text + fill((finish == 3 ? bell_for_blood : blood_spotted).text(), ids);
    case 5:
      text = line_ref_bump(winner, loser);
      text += fill(smeared.text(), ids);
      text += blood_scale(finish);
      return text + fill(awarded.text(), ids);
    default:
      return {};
  }
}

std::string end_submission(int16_t winner, int16_t loser, int16_t interferer) {
  const WinnersHolds has = winners_holds(winner);
  std::string text = run_in_before_the_hold(winner, loser, interferer);
  return text + hold(submissions, has, winner, loser);
}

std::string end_i_quit(int16_t winner, int16_t loser, int16_t interferer) {
  const WinnersHolds has = winners_holds(winner);
  std::string text = run_in_before_the_hold(winner, loser, interferer);
  if (core::match_rec.finish >= 5) return {};
  text += hold(i_quit_holds, has, winner, loser);
  return text + fill(i_quit.text(), {winner, loser});
}

}  // namespace narration
