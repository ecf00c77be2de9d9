// The finishes in which nobody is pinned or made to submit: a count-out, a
// disqualification, a double disqualification or count-out, the time limit,
// and a no contest when someone runs in.
#include <array>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/teams.h"
#include "core/text.h"
#include "narration/finishes/finish_text.h"
#include "narration/finishes/finishes.h"

namespace narration {

namespace {

using FinishScene = finish_text::Scene;

// Draws one scene of the table. random_number(N) counts from 1, so a draw of 3 from count_outs
// selects count_outs[2].
template <std::size_t N>
const FinishScene& drawn(const std::array<FinishScene, N>& scenes) {
  return scenes[static_cast<std::size_t>(core::random_number(static_cast<int>(N)) - 1)];
}

// Worker 1 is the winner, worker 2 the loser.
constexpr std::array<FinishScene, 3> count_outs{{
    {"{f2} gets whipped into the corner by {s1}, and flips all the way over to the outside! {s2} stays down on the "
     "outside, hurt. The referee reaches a ten count, and this one is over. "},
    {"{f2} falls through the ropes after a hard shot from {s1}. {2:He seemed to hit his |She seemed to hit her |}head "
     "on the apron on the way down. The referee reaches a ten count, and this one is over. "},
    {"{f2} takes a nasty tumble from the top to the outside after a shove from {f1}! The referee count to ten, then "
     "calls for the bell. {s2} gets counted out. "},
}};

// A face is provoked or framed into being thrown out.
constexpr std::array<FinishScene, 3> face_thrown_out{{
    {"{f1} slides out and grabs a chair, then gets back in the ring. Chair shot missed! {f2} ducked it, and now grabs "
     "the chair. {s1} takes the shot instead! Wait - the referee is back up, and is calling for the bell. He's "
     "disqualifying {f2} for using a chair! {s1} ends up with a cheap victory. ",
     {}, 1, 2},
    {"{s2} scores with a forearm, sending {s1} down into the corner. The referee pulls {f2} away to get the break. "
     "Wait! {s1} has pulled something out of {1:his tights. |her top. |}{f1} throws a pair of brass knuckles to {f2}, "
     "then points it out to the referee! The referee sees the knux and calls for the DQ. {f1} takes a cheap "
     "victory. "},
    {"{f2} has lost it! {2:He |She |}floors {f1} and starts raining down punches like a psycho! The referee tries to "
     "break it up...and gets thrown to one side. The referee is calling for the DQ! {s2} has caused a DQ through "
     "{2:his |her |}hatred of {f1}. "},
}};

// Anyone else takes the cheap way out, or is caught cheating; "[F]" is the
// winner's first finisher.
constexpr std::array<FinishScene, 4> heel_thrown_out{{
    {"{f2} gets whipped into the corner by {s1}, who charges in with a clothesline. {s2} grabs the referee and pulls "
     "him in the way! The referee calls for the DQ as he collapses to the mat in pain. {f2} gets out of the ring and "
     "walks off, having taken the cheap way out. "},
    {"{f2} slides out and grabs a chair! {s1} goes to climb out of the ring...and takes a chair to the head! The "
     "referee has no hesitation in calling for the bell! Disqualification. "},
    {"{s1} scores with a forearm, sending {s2} down into the corner. The referee pulls {f1} away to get the break. "
     "Wait! {s2} has pulled something out of {2:his tights. |her top. |}{f1} walks over...and gets floored by a "
     "punch! No, the referee saw the brass knuckles! We have DQ decision! "},
    {"{f1} knocks {s2} to the outside, then signals for the [F]. {1:He |She |}reaches out of the ring for {f2}...and "
     "gets clobbered with the ring bell! Right to the head! The referee looks up to see {s2} sliding in and making "
     "the pinfall. The referee calls for the bell though! He's disqualifying {f2}, he must have seen the ring bell "
     "shot! The match is over. ",
     {}, 2, 1, 1},
}};

// The two workers, by short name in the first scene only.
constexpr std::array<FinishScene, 2> double_dqs{{
    {"The two competitors end up in the corner, grappling. The referee tries to break them up, but {s1} pushes him "
     "away. The ref tries again, and this time {s2} is the one to shove the referee away...and that prompts a double "
     "DQ decision from the referee! "},
    {"The referee tries to separate the two grapplers...and gets knocked over and trampled on as they brawl! That's "
     "enough, the referee calls for the bell - double DQ! "},
}};

// Two singles brawl outside. Like the tag table below, these scenes name nobody.
constexpr std::array<FinishScene, 2> double_count_outs{{
    {"The two competitors end up fighting to the outside of the ring. The referee tells them to bring it back in, but "
     "neither of them are listening. The ref tries again, and again they keep brawling. The referee completes a ten "
     "count, ending the match in a double count out! "},
    {"The referee watches as the two wrestlers go to the outside and start brawling around ringside. He completes a "
     "ten count, and they are still outside, having ignored the count. This match is over via double count out. "},
}};

// Told for four workers without naming any of them.
constexpr std::array<FinishScene, 2> tag_double_count_outs{{
    {"Chaos reigns as everyone winds up brawling on the outside! The referee stays in the safety of the ring, and "
     "does a ten count, ending the match in a draw. "},
    {"The referee loses control, and all four competitors end up outside the ring, brawling. On reaching ten, the "
     "referee calls for the bell! This is a double count out! "},
}};

// Each ending is a draw, so no winner or loser is passed.
constexpr std::array<FinishScene, 3> time_limits{{
    {"The bell rings, and this match has come to a time limit draw. "},
    {"The time limit expires, and the referee declares the match a draw. "},
    {"The bell rings. The referee declares that the time limit has expired, and the match is a draw. "},
}};

// The worker's face, heel or tweener letter in the player's promotion.
std::string disposition_of(int16_t id) {
  // The worker is looked up first because the disposition is read from the looked-up worker's
  // slot. Trimming drops surrounding spaces so the letter compares equal to "F" and to other
  // workers' letters.
  core::find_wres(id);
  return core::trim(core::slot_disposition(core::player_fed_id));
}

// Worker 1 and 2 are in the ring, 3 ran in. Whom the run-in goes after follows
// from the three workers' sides: both, one of them, or both with a chair.
// A run-in on the same side as both baffles the crowd.
std::string run_in_scene(int16_t first, int16_t second, int16_t run_in, int16_t& match_crowd) {
  // Each lookup replaces the looked-up worker, so each letter is copied out before the next call.
  const std::string a = disposition_of(first);
  const std::string b = disposition_of(second);
  const std::string r = disposition_of(run_in);
  std::string_view scene;
  // When all three share a side, the run-in attacks both, and the crowd value drops by 20 (for
  // example 60 to 40) through the caller's reference.
  if (r == a && r == b) {
    match_crowd = static_cast<int16_t>(match_crowd - 20);
    scene =
        "{s3} drops {s1} and {s2} with punches, causing the referee to call for the bell. I think this match has been "
        "ruled a no contest. The crowd are baffled by the actions of {f3}, and who he has attacked. ";
  } else if (r == a) {
    scene =
        "{f2} gets grabbed, and they start brawling. {s1} takes some shots at {s2} as well. The referee, seeing the "
        "chaos, calls for a no contest ruling. ";
  } else if (r == b) {
    scene =
        "{f1} gets grabbed, and they start brawling. {s2} takes some shots at {s1} as well. The referee, seeing the "
        "chaos, calls for a no contest ruling. ";
  } else {
    // Reached when the run-in matches neither worker, including when the two in the ring share a
    // side he does not; he takes a chair to both.
    scene =
        "{s3} has a chair, and drops {s1} and {s2} with devastating blows, causing the referee to call for the bell. "
        "This match has been ruled a no contest! ";
  }
  // Slots 1 and 2 are the workers in the ring and 3 the run-in, matching the sentences above.
  return finish_text::fill(scene, {first, second, run_in});
}

}  // namespace

// Winner in slot 1 and loser in slot 2, as the count-out sentences expect.
std::string finish_count_out(int16_t winner, int16_t loser) { return finish_text::tell(drawn(count_outs), {winner, loser}); }

std::string finish_dq(int16_t winner, int16_t loser) {
  // Only a loser whose letter is exactly F gets the face scenes. Any other letter gets the heel
  // scenes, where the loser cheats.
  return disposition_of(loser) == "F" ? dq_face_loses(winner, loser) : dq_heel_loses(winner, loser);
}
// Each table can also be told directly, without the disposition lookup.
std::string dq_face_loses(int16_t winner, int16_t loser) {
  return finish_text::tell(drawn(face_thrown_out), {winner, loser});
}
std::string dq_heel_loses(int16_t winner, int16_t loser) {
  return finish_text::tell(drawn(heel_thrown_out), {winner, loser});
}

// Only the first double-DQ scene names the workers; the second is told the same way and ignores
// them.
std::string finish_double_dq(int16_t first, int16_t second) {
  return finish_text::tell(drawn(double_dqs), {first, second});
}
// The ids are ignored because neither sentence names a worker.
std::string finish_double_count_out(int16_t, int16_t) { return finish_text::tell(drawn(double_count_outs), {}); }
std::string finish_double_count_out_tag(int16_t, int16_t, int16_t, int16_t) {
  return finish_text::tell(drawn(tag_double_count_outs), {});
}
// No workers are passed and no crowd value changes.
std::string finish_time_limit() { return finish_text::tell(drawn(time_limits), {}); }

// match_crowd changes only when the run-in shares a side with both workers.
std::string finish_no_contest(int16_t first, int16_t second, int16_t run_in, int16_t& match_crowd) {
  // The run-in is slot 1 in this opening line but slot 3 in the scene that follows, so the two
  // fills use different orders.
  std::string text = finish_text::fill("{f1} just slid into the ring out of nowhere! ", {run_in});
  return text + run_in_scene(first, second, run_in, match_crowd);
}

// The two brawling outside fill slots 1 and 2 of the opening line only. Whom the run-in attacks
// still follows from the sides of first and second, and the outside pair's sides play no part.
std::string finish_no_contest_tag(int16_t first, int16_t second, int16_t run_in, int16_t first_outside,
                                  int16_t second_outside, int16_t& match_crowd) {
  std::string text = finish_text::fill("As {s1} and {s2} get into a brawl on the outside, {f3} comes running down into "
                                       "the ring! ",
                                       {first_outside, second_outside, run_in});
  return text + run_in_scene(first, second, run_in, match_crowd);
}

}  // namespace narration
