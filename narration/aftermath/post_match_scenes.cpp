// The quieter scenes after the bell: brawls that go on, handshakes given,
// refused or betrayed, a worker leaving, and the winners celebrating.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "core/globals.h"
#include "narration/aftermath/post_match.h"
#include "narration/commentary/sentence.h"
#include "narration/finishes/finish_text.h"
#include "narration/finishes/finishes.h"

namespace narration {

namespace {

using finish_text::fill;
using post_match::drawn;

// The team form of a singles scene: each worker's slot replaced by a pair's.
std::string as_teams(std::string_view scene, std::initializer_list<std::pair<std::string_view, std::string_view>> swaps) {
  // Each swap is applied over the whole text before the next one starts, so a later swap also sees
  // the output of earlier ones.
  std::string text(scene);
  for (const auto& [single, team] : swaps) {
    // The search resumes just past the inserted text. Example: "{f1}" replaced at 0 by "{t12}" (5
    // characters) resumes at 5, so text inside a replacement is never matched again by the same
    // swap.
    for (auto at = text.find(single); at != std::string::npos; at = text.find(single, at + team.size())) {
      text.replace(at, single.size(), team);
    }
  }
  return text;
}

// Worker 1 and worker 2 fight on.
constexpr std::array<Sentence, 2> brawls{
    "I don't think the fight has finished. {f1} and {s2} have begun brawling again! They wind up brawling all the "
    "way down the aisle and out of view. ",
    "The fight has started up again! {f1} attacks {s2}, and they brawl all around ringside, then into the crowd! "
    "They eventually disappear backstage, still fighting. ",
};

// Workers 1, 2 and 3 face off.
constexpr std::array<Sentence, 3> three_way_brawls{
    "We have a three-way stand off in the ring, as {f1}, {f2} and {f3} look at each other. They all charge forward, "
    "and a three-way brawl erupts in the ring! Security and a pile of referees hit the ring to stop the carnage. ",
    "There are three grapplers left in the ring, as {f1}, {f2} and {f3} look at each other. Before a brawl can "
    "erupt, a host of referees hit the ring and keep them apart. ",
    "We have a three-way stand off in the ring, as {f1}, {f2} and {f3} look at each other. They all charge forward, "
    "and a three-way brawl erupts in the ring! It's chaos! A few minutes of fast and furious action follow, until "
    "a crew of referees and stagehands break it up. ",
};

// Worker 1 offers a handshake, worker 2 accepts it; worker 1 offers his hand
// to worker 2 in the second wording.
constexpr std::array<Sentence, 2> handshakes{
    "{f1} offers a handshake to {s2}...and {2:he|she} accepts it! ",
    "{f1} extends {1:his|her} hand to {s2}...and it is accepted! They shake! ",
};
// Worker 2 accepts worker 1's handshake, then floors him.
constexpr Sentence cheap_shot_offer = handshakes[0];
// Worker 2, who accepted the handshake, strikes worker 1, who offered it.
constexpr Sentence cheap_shot = "No! {f2} levels {s1} with a cheap shot right hand! ";
// Closes the scene after the finisher line of worker 2 on worker 1.
constexpr Sentence cheap_shot_after = "{f1} has been floored after the match. ";
// Worker 2 offers a handshake, worker 1 refuses it.
constexpr std::array<Sentence, 2> refusals{
    "{f2} offers a handshake to {s1}...{1:but he spits at |but she sneers at }{f2} and walks off! ",
    "{f2} extends {2:his|her} hand to {s1}...but it is ignored! ",
};

// Worker 1 thanks worker 2 for the help.
constexpr std::array<Sentence, 3> thanks{
    "{f1} smiles, walks over and shakes hands with {f2}, thanking {2:him|her} for interfering and helping to win the "
    "match. ",
    "{f1} shakes hands with {f2}. Their plan worked perfectly! ",
    "{f1} won thanks to the outside interference of {f2}, and now shakes hands with {2:him|her}. Their plan was a "
    "success! ",
};

// Worker 1 leaves worker 2 (and worker 3, who interfered) behind.
constexpr Sentence loser_leaves_by_crowd =
    "{f1} slides out of the ring and leaves through the crowd. {1:Obviously he's|Evidently she's} had enough for one "
    "night. ";
// Used only on the aisle path; after it comes either watched_leaving or loser_had_enough.
constexpr Sentence loser_leaves_by_aisle = "{f1} leaves the ring and heads off down the aisle. ";
// Reads slots 2 and 3 as the ones staying and slot 1's pronoun for the one leaving. The winner's
// aisle exit also uses it, with the winner in slot 1.
constexpr Sentence watched_leaving = "{s2} and {s3} remain in the ring watching {1:him retreat. |her get away. }";
// The aisle ending when the finish was not an interference, or no interferer was given.
constexpr Sentence loser_had_enough = "{s1} obviously wanted no more of a beating tonight. ";

// Ends mid-sentence after the loser's name; and_the_interferer may add a name, and to_get_payback
// always ends the sentence.
constexpr Sentence winner_leaves_by_crowd =
    "{f1} slides out of the ring and leaves through the crowd. {1:He's happy to have the win, and evidently isn't "
    "going to hang around for |She's happy to have the win, and isn't going to hang around for }{s2} ";
constexpr Sentence and_the_interferer = "and {f3} ";
constexpr Sentence to_get_payback = "to get some payback. ";
constexpr Sentence winner_leaves_by_aisle = "{f1} leaves the ring and heads off down the aisle at speed. ";
// Filled with the winner alone.
constexpr Sentence no_two_on_one = "{f1} evidently didn't fancy the 2-on-1 payback! ";
constexpr Sentence winner_not_waiting =
    "{s1} has the victory, and isn't hanging around for {f2} to come looking for revenge. ";

// One of three drawn equally, for a singles winner in slot 1.
constexpr std::array<Sentence, 3> celebrations{
    "{f1} remains in the ring, celebrating the victory. ",
    "{f1} goes into the crowd, where {1:he|she} celebrates {1:his|her} victory. ",
    "{f1} climbs each turnbuckle in turn, working the crowd as {1:he|she} celebrates {1:his|her} victory. ",
};
// The pair's wording of the same three scenes, filled with both winners.
constexpr std::array<Sentence, 3> team_celebrations{
    "{t12} remain in the ring, celebrating their victory. ",
    "{t12} go into the crowd, where they celebrate their win. ",
    "{t12} climb opposite turnbuckles, working the crowd as they celebrate their victory. ",
};

// Finishes after which the winner or the loser may find the interferer at
// his side.
constexpr int16_t interference_finish = 3;
constexpr int16_t botched_interference_finish = 4;

// True only when an interferer id was given and the segment's finish is the code asked for.
// Example: interferer 0 gives false whatever the finish.
bool after_finish(int16_t interferer, int16_t finish) { return interferer != 0 && core::match_rec.finish == finish; }

}  // namespace

std::string aftermath_brawl_to_back(int16_t first, int16_t second) {
  // First fills slot 1 and second slot 2; both scenes name only those two.
  return fill(drawn(brawls).text(), {first, second});
}

std::string aftermath_teams_brawl_to_back(int16_t a, int16_t b, int16_t c, int16_t d) {
  // The drawn singles scene has its two name slots rewritten as team slots, so a-b fill {t12} and
  // c-d {t34}.
  return fill(as_teams(drawn(brawls).text(), {{"{f1}", "{t12}"}, {"{s2}", "{t34}"}}), {a, b, c, d});
}

std::string aftermath_three_way_brawl(int16_t first, int16_t second, int16_t third) {
  return fill(drawn(three_way_brawls).text(), {first, second, third});
}

std::string aftermath_three_team_brawl(int16_t a, int16_t b, int16_t c, int16_t d, int16_t e, int16_t f) {
  // The last swap changes wording only: it matches in the second scene alone, which speaks of
  // "three grapplers", and leaves the other scenes as they are.
  const auto teams = as_teams(drawn(three_way_brawls).text(), {{"{f1}", "{t12}"},
                                                               {"{f2}", "{t34}"},
                                                               {"{f3}", "{t56}"},
                                                               {"three grapplers", "three sets of grapplers"}});
  return fill(teams, {a, b, c, d, e, f});
}

std::string aftermath_handshake(int16_t first, int16_t second) {
  const auto& s = core::match_rec;
  // These two ids come from the booking, not from the arguments.
  const int16_t p1 = s.participants[0], p2 = s.participants[1];
  // Codes 19, 21 and 22 name the booked participants; only 20 and 28 use first and second.
  switch (s.aftermath) {
    case 19: return fill(drawn(handshakes).text(), {p1, p2});
    case 20:
    case 28:
      // First offers, second accepts and then lands the cheap shot, so the finisher line is
      // second's on first.
      return fill(cheap_shot_offer.text(), {first, second}) + fill(cheap_shot.text(), {first, second}) +
             line_finisher(second, first) + fill(cheap_shot_after.text(), {first, second});
    // Code 21 puts the first participant in slot 1, the refuser; code 22 swaps them, so the second
    // participant refuses.
    case 21: return fill(drawn(refusals).text(), {p1, p2});
    case 22: return fill(drawn(refusals).text(), {p2, p1});
    // Any other aftermath code gives an empty string, which the caller can append without effect.
    default: return {};
  }
}

std::string aftermath_thank_helper(int16_t winner, int16_t ally) { return fill(drawn(thanks).text(), {winner, ally}); }

std::string aftermath_loser_leaves(int16_t loser, int16_t winner, int16_t interferer) {
  // Half the time the loser leaves through the crowd and nothing more is said, even after an
  // interference.
  if (core::random_number(2) == 1) return fill(loser_leaves_by_crowd.text(), {loser});
  // The interferer is seen watching only after an interference finish, with winner and interferer
  // in slots 2 and 3.
  const Sentence& after = after_finish(interferer, interference_finish) ? watched_leaving : loser_had_enough;
  return fill(loser_leaves_by_aisle.text(), {loser}) + fill(after.text(), {loser, winner, interferer});
}

std::string aftermath_winner_leaves(int16_t winner, int16_t loser, int16_t interferer) {
  // Checked once for both exits: a botched interference means the loser has the interferer with
  // him.
  const bool two_on_one = after_finish(interferer, botched_interference_finish);
  std::string text;
  if (core::random_number(2) == 1) {
    text = fill(winner_leaves_by_crowd.text(), {winner, loser});
    if (two_on_one) text += fill(and_the_interferer.text(), {winner, loser, interferer});
    // The closing sentence has no slots, so it is added as it stands.
    return text + std::string(to_get_payback.text());
  }
  text = fill(winner_leaves_by_aisle.text(), {winner});
  // Without the two-on-one, the winner simply isn't waiting for the loser.
  if (!two_on_one) return text + fill(winner_not_waiting.text(), {winner, loser});
  // The winner fills slot 1 of watched_leaving here, so it is the loser and the interferer who
  // watch him go.
  return text + fill(watched_leaving.text(), {winner, loser, interferer}) + fill(no_two_on_one.text(), {winner});
}

std::string aftermath_victory_celebration(int16_t winner) { return fill(drawn(celebrations).text(), {winner}); }

std::string aftermath_team_celebration(int16_t w1, int16_t w2) {
  // w1 and w2 fill the pair slot {t12} in each of the three scenes.
  return fill(drawn(team_celebrations).text(), {w1, w2});
}

}  // namespace narration
