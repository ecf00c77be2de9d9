// The bodies of the two-against-two matches: the tag match proper, where one
// worker a side is legal and the partners change places only by a tag, and
// the Hardcore, Cage, Ladder and Tables matches, where all four fight at
// once. How the match ends is told after the body, never here.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "narration/flows/flows.h"
#include "narration/flows/script.h"
#include "narration/flows/singles_scripts.h"
#include "narration/flows/tag_scripts.h"

namespace narration {

namespace flows {

namespace {

// By variant 1 to 4, then by draw. A double team comes straight after a tag
// of the pair that makes it, and every script leaves W and L legal.
constexpr ScriptTable<4, 2> tag_scripts{{
    {{
        "T1 W>L, T2 W>L, 2C W>L, TG W>W2, DT W+W2>L, 2C W2>L, T2 W2>L, CT W2>L, T3 L>W2, 2C L>W2, TG L>L2, "
        "T3 L2>W2, NF L2>W2, T2 L2>W2, CT L2>W2, T2 W2>L2, TG W2>W, T1 W>L2, TG L2>L, T2 W>L",
        "T2 L>W2, T3 L>W2, 2C L>W2, TG L>L2, DT L2+L>W2, T2 L2>W2, 2C L2>W2, T1 L2>W2, CT L2>W2, T4 W2>L2, "
        "TG W2>W, T2 W>L2, T3 W>L2, CT W>L2, TG L2>L, T3 L>W, T4 L>W, NF L>W, T1 L>W, CT L>W, T3 W>L",
    }},
    {{
        "T2 W2>L2, T3 W2>L2, TG W2>W, T2 W>L2, 2C W>L2, T4 W>L2, TG W>W2, DT W+W2>L2, NF W2>L2, CT W2>L2, "
        "TG L2>L, T2 L>W2, T3 L>W2, TG L>L2, DT L+L2>W2, T2 L2>W2, T3 L2>W2, TG L2>L, T2 L>W2, CT L>W2, "
        "TG W2>W, T3 W>L",
        "T2 L2>W, CT L2>W, T2 W>L2, TG W>W2, T2 W2>L2, T2 W2>L2, CT W2>L2, T2 L2>W2, TG L2>L, T1 L>W2, "
        "T2 L>W2, CT L>W2, T2 W2>L, TG W2>W, T4 W>L, NF W>L, T2 W>L",
    }},
    {{
        "T1 L>W, T2 L>W, 2C L>W, CT L>W, T1 W>L, T3 W>L, TG W>W2, T2 W2>L, CT W2>L, TG L>L2, DT L+L2>W2, "
        "T2 L2>W2, 2C L2>W2, T3 L2>W2, TG L2>L, T4 L>W2, NF L>W2, CT L>W2, TG W2>W, T2 W>L",
        "T1 L>W, T2 L>W, 2C L>W, CT L>W, T2 W>L, T3 W>L, TG W>W2, T4 W2>L, CT W2>L, TG L>L2, T1 L2>W2, "
        "T2 L2>W2, 2C L2>W2, T3 L2>W2, TG L2>L, T4 L>W2, NF L>W2, CT L>W2, T2 W2>L, TG W2>W, T2 W>L",
    }},
    // Squash.
    {{
        "T1 W>L2, T2 W>L2, T4 W>L2, TG L2>L, T1 L>W, CT L>W, T1 W>L, TG W>W2, DT W+W2>L, T3 W2>L, T4 W2>L, "
        "TG W2>W",
        "T3 W2>L, TG L>L2, T2 W2>L2, TG W2>W, T3 W>L2, TG L2>L, T3 W>L, T4 W>L",
    }},
}};

constexpr ScriptTable<4, 2> tag_hardcore_scripts{{
    {{
        "WS W>L2, T2 W2>L, TS W>L2, CT W2>L, T2 L>W, DT L+L2>W, T3 L2>W2, TS L2>W2, CT L>W, T3 W2>L2, T3 W>L",
        "T2 L>W2, T4 L2>W, DT L2+L>W2, TS L>W, CT L2>W2, T2 W>L, TS W>L, T4 W2>L2, T1 W>L",
    }},
    {{
        "T3 W>L, T2 L2>W2, CT W>L, WS L>W, T1 L2>W2, CT L>W2, TS W>L2, T4 W>L",
        "T4 W>L, DT W2+W>L2, T2 W2>L, CT W>L, WS L2>W2, CT L2>W2, T4 W>L",
    }},
    {{
        "TS L>W, T3 W2>L2, T2 L>W, CT W2>L2, WS L2>W, WS L>W2, TS L2>W2, CT L2>W, T4 W2>L, DT W2+W>L2",
        "T2 L2>W, WS L>W2, DT L+L2>W, CT L>W2, T3 W2>L, T4 W>L",
    }},
    {{
        "T4 W2>L, T2 W>L2, DT W+W2>L2",
        "T3 W>L2, T4 W>L2, WS W2>L, DT W+W2>L",
    }},
}};

constexpr ScriptTable<4, 2> tag_cage_scripts{{
    {{
        "T1 W>L, T1 L2>W2, T2 W>L, CT L2>W2, T3 W2>L2, DT W+W2>L, T3 W>L, CF W2>L2, CT W>L, CW L>W, "
        "DT L+L2>W2, T2 L2>W, CT L>W, CW W>L2",
        "T2 W>L2, T2 L>W2, CW L>W2, CT W>L2, DT L+L2>W, T3 W2>L2, T2 W2>L, DT W+W2>L, CW W>L2",
    }},
    {{
        "T1 W>L, T2 W2>L, DT W+W2>L2, CW W>L, CT W2>L2, T1 L>W, CW L>W, T2 W2>L",
        "T3 W2>L, T2 W>L2, CT W2>L, CW L>W2, CF L>W, DT W+W2>L, T4 W2>L2",
    }},
    {{
        "DT L+L2>W, T2 L>W2, CT L2>W, CW W>L2, T2 W2>L, CW W2>L, CT W2>L, T3 L2>W, CT L2>W",
        "T2 L>W, T3 L2>W2, CW L2>W2, T2 L>W, CW L>W2, CT L2>W, T2 W>L",
    }},
    {{
        "T3 W>L2, T2 W2>L, DT W+W2>L, CW W2>L2",
        "T4 W>L2, DT W2+W>L, T4 W2>L",
    }},
}};

constexpr ScriptTable<4, 2> tag_ladder_scripts{{
    {{
        "T1 W>L2, T2 W2>L, LS W>L2, CT W2>L, T2 L>W, DT L+L2>W, T3 L2>W2, LS L2>W2, CT L>W, T3 W2>L2",
        "T2 L>W2, T4 L2>W, DT L2+L>W2, LS L>W, CT L2>W2, T2 W>L, LS W>L, T4 W2>L2",
    }},
    {{
        "T3 W>L, T2 L2>W2, CT W>L, T2 L>W, T1 L2>W2, CT L>W2, LS W>L2, T4 W2>L",
        "T4 W>L, DT W2+W>L2, T2 W2>L, CT W>L, T2 L2>W2, CT L2>W2, T4 W>L",
    }},
    {{
        "LS L>W, T3 W2>L2, T2 L>W, CT W2>L2, T2 L2>W, WS L>W2, LS L2>W2, CT L2>W, T4 W2>L, DT W2+W>L2",
        "T2 L2>W, T3 L>W2, DT L+L2>W, CT L>W2, T3 W2>L, T4 W>L2",
    }},
    {{
        "T4 W2>L, T2 W>L2, DT W+W2>L2",
        "T3 W>L2, T4 W>L2, WS W2>L, DT W+W2>L",
    }},
}};

// The partner of a worker among the first four participants, where places
// 1 and 2 hold one team and 3 and 4 the other; 0 when he is not there.
int16_t partner_in_match(int16_t worker) {
  const auto& p = core::match_rec.participants;
  int16_t partner = 0;
  for (std::size_t place = 0; place < 4; ++place) {
    if (worker != 0 && p[place] == worker) partner = p[place ^ 1];
  }
  return partner;
}

// True when the spot names one of the given letters.
bool names_any(std::string_view spot, const std::vector<std::string_view>& letters) {
  const auto blank = spot.find(' ');
  if (blank == std::string_view::npos) return false;
  std::string_view workers = spot.substr(blank + 1);
  while (!workers.empty()) {
    const auto end = workers.find_first_of("+>");
    const std::string_view letter = workers.substr(0, end);
    for (const std::string_view missing : letters)
      if (letter == missing) return true;
    if (end == std::string_view::npos) break;
    workers.remove_prefix(end + 1);
  }
  return false;
}

// Tells a two-against-two script. A spot naming a worker the match lacks
// (id 0) is left out, so nobody unbooked is ever named.
std::string tell_two_teams(const std::string& script, int16_t w, int16_t w2, int16_t l, int16_t l2) {
  std::vector<std::string_view> missing;
  for (const auto& [letter, id] : {std::pair{"W", w}, {"W2", w2}, {"L", l}, {"L2", l2}})
    if (id == 0) missing.emplace_back(letter);
  std::vector<std::string> spots;
  for (std::string& spot : items_of(script))
    if (!names_any(spot, missing)) spots.push_back(std::move(spot));
  return tell(script_of(spots), Cast{{"W", w}, {"W2", w2}, {"L", l}, {"L2", l2}});
}

// The usual steps: the variant, one draw of two, the script told. A partner
// given as 0 (a stipulation match that ended without a winner leaves them
// unset) is the other worker of his team in the match.
std::string tell_tag_flow(std::string (*script)(int, int), int16_t w, int16_t w2, int16_t l, int16_t l2) {
  if (w2 == 0) w2 = partner_in_match(w);
  if (l2 == 0) l2 = partner_in_match(l);
  const int variant = tag_match_variant(w, w2, l, l2);
  const int draw = core::random_number(2);
  return tell_two_teams(script(variant, draw), w, w2, l, l2);
}

}  // namespace

std::string tag_script(int variant, int draw) { return pick(tag_scripts, variant, draw); }
std::string tag_hardcore_script(int variant, int draw) { return pick(tag_hardcore_scripts, variant, draw); }
std::string tag_cage_script(int variant, int draw) { return pick(tag_cage_scripts, variant, draw); }
std::string tag_ladder_script(int variant, int draw) { return pick(tag_ladder_scripts, variant, draw); }

std::string tag_tables_script(int variant, int draw) {
  std::vector<std::string> spots = items_of(tag_ladder_script(variant, draw));
  for (std::string& spot : spots)
    if (spot.starts_with("LS ")) spot.replace(0, 2, "TE");
  return script_of(spots);
}

}  // namespace flows

std::string flow_2v2_tag(int16_t winner, int16_t winner_partner, int16_t loser, int16_t loser_partner) {
  return flows::tell_tag_flow(flows::tag_script, winner, winner_partner, loser, loser_partner);
}

// The even scripts and the two of a side on top, with the first team in the
// winners' places; no squash.
std::string flow_2v2_no_winner(int16_t first1, int16_t first2, int16_t second1, int16_t second2) {
  const int variant = tag_no_winner_variant(first1, first2, second1, second2);
  const int draw = core::random_number(2);
  return flows::tell_two_teams(flows::tag_script(variant, draw), first1, first2, second1, second2);
}

std::string flow_2v2_hardcore(int16_t winner, int16_t winner_partner, int16_t loser, int16_t loser_partner) {
  return flows::tell_tag_flow(flows::tag_hardcore_script, winner, winner_partner, loser, loser_partner);
}

std::string flow_2v2_cage(int16_t winner, int16_t winner_partner, int16_t loser, int16_t loser_partner) {
  return flows::tell_tag_flow(flows::tag_cage_script, winner, winner_partner, loser, loser_partner);
}

std::string flow_2v2_ladder(int16_t winner, int16_t winner_partner, int16_t loser, int16_t loser_partner) {
  return flows::tell_tag_flow(flows::tag_ladder_script, winner, winner_partner, loser, loser_partner);
}

std::string flow_2v2_tables(int16_t winner, int16_t winner_partner, int16_t loser, int16_t loser_partner) {
  return flows::tell_tag_flow(flows::tag_tables_script, winner, winner_partner, loser, loser_partner);
}

}  // namespace narration
