// Tables matches: whatever went before, the winner ends it by putting the
// loser through a table, in a way that suits his style and his skill.
#include <algorithm>
#include <array>
#include <string_view>

#include "core/globals.h"
#include "core/pronouns.h"
#include "core/teams.h"
#include "narration/commentary/dispatch.h"
#include "narration/endings/ending_text.h"
#include "narration/endings/endings.h"
#include "narration/finishes/finish_text.h"
#include "narration/finishes/interference.h"

namespace narration {

namespace {

using ending_text::Set;
using finish_text::fill;

// Worker 1 puts worker 2 through the table: the style's lead-in, then one of
// four endings, each harder to pull off than the one before.
struct TableStyle {
  char letter;
  Sentence lead_in;
  Set<4> endings;
};

constexpr std::array<TableStyle, 3> table_styles{{
    {'B',
     "{s1} climbs onto the table with {f2} ",
     {
         "and hits a bodyslam through it for the win! ",
         "and hits a powerslam that breaks the table in two for the win! ",
         "and hits a piledriver that destroys the table for the victory! ",
         "and hits a death valley driver right through it for the win! ",
     }},
    {'S',
     "{s1} throws {f2} onto the table, ",
     {
         "then climbs to the top rope...and hits a flying splash to break the table and get the win. ",
         "then climbs to the top rope...and a flying elbow drop collapses the table for a victory! ",
         "then heads up top...and a moonsault smashes the table to pieces and wins the bout! ",
         "then scales the turnbuckles...and a shooting star press turns the table into firewood for the win! ",
     }},
    {'T',
     "{s1} sets up the table, then grabs {f2} ",
     {
         "and hits a suplex through the table for the win! ",
         "and hits a belly to belly suplex that breaks the table for the victory! ",
         "and climbs up with the victim...tiger driver through the table! That ends the match! ",
         "and climbs onto the table...brainbuster suplex right through it! That ends the match! ",
     }},
}};

// The skill behind a style letter: 0-39 always the first ending; 40-64 one of
// the first two, 65-90 of the first three, 91 and up of all four.
int table_scene(int16_t skill) {
  if (skill >= 91) return core::random_number(4);
  if (skill >= 65) return core::random_number(3);
  if (skill >= 40) return core::random_number(2);
  return 1;
}

// Worker 1 is the winner, worker 2 the loser, worker 3 the loser's partner,
// who flattens him; "[F]" is the loser's first finisher.
constexpr Sentence tables_partner_turns =
    "{s1} is in trouble. {f2} signals for the [F]! {2:He |She }turns around....and gets flattened by {f3}, who then "
    "exits the ring!!! ";

// The loser's partner in a two against two match, from the segment's
// participants (1 and 2 one team, 3 and 4 the other); 0 when the loser is
// none of them.
int16_t partner_in_segment(int16_t loser) {
  static constexpr std::array<std::size_t, 4> partner_of{1, 0, 3, 2};
  for (std::size_t k = 0; k < partner_of.size(); ++k) {
    if (core::match_rec.participants[k] == loser) return core::match_rec.participants[partner_of[k]];
  }
  return 0;
}

}  // namespace

std::string line_table_finisher(int16_t attacker, int16_t victim) {
  const std::string letter = core::wres_style(attacker);
  core::find_wres(attacker);
  const auto& w = core::wres_rec;
  const int16_t skill = letter == "S" ? w.speed : letter == "T" ? w.tech : w.brawl;
  const auto style = std::find_if(table_styles.begin(), table_styles.end(),
                                  [&](const TableStyle& s) { return letter == std::string_view(&s.letter, 1); });
  const TableStyle& chosen = style == table_styles.end() ? table_styles[0] : *style;
  const auto scene = static_cast<std::size_t>(table_scene(skill) - 1);
  std::string text = fill(chosen.lead_in.text(), {attacker, victim});
  return text + fill(chosen.endings[scene].text(), {attacker, victim});
}

std::string end_tables(int16_t winner, int16_t loser, int16_t third, int16_t fourth) {
  std::string text;
  switch (core::match_rec.finish) {
    case 1:
      break;
    case 3:  // one run-in or two lay the loser out
      text = fourth == 0 ? finish_interference_ko(third, loser, winner)
                         : finish_pair_interference_ko(third, fourth, loser, winner);
      break;
    case 4:  // the run-ins meant for the winner hit the loser
      text = fourth == 0 ? finish_botched_interference_ko(third, winner, loser)
                         : finish_pair_botched_interference_ko(third, fourth, winner, loser);
      break;
    case 11: {
      // The loser's partner charges at the winner and floors the loser.
      const int16_t partner = partner_in_segment(loser);
      if (partner != 0) text = line_clothesline_miss(loser, partner, winner);
      break;
    }
    case 12: {
      const std::string move = finish_text::finisher_of(loser, 1).name;
      text = fill(tables_partner_turns.text(), {winner, loser, third}, move);
      break;
    }
    default:
      return {};
  }
  return text + line_table_finisher(winner, loser);
}

}  // namespace narration
