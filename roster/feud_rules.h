// The rules behind the feud screens, apart from any screen: the assistant's
// advice on a running feud, the price of ending one off camera, a popular
// worker's refusal to feud with somebody outside his league, and the heat a
// new feud starts with. The screens read the workers from the files and hand
// their values to these rules.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/records.h"

namespace feud_rules {

// ---- Advice ----------------------------------------------------------------------

// What the advice says about each side: a singles feud names the workers (and
// the pronoun of each, "him " or "her "), a tag feud its two teams.
struct AdviceNames {
  std::string side1;
  std::string side2;
  std::string pronoun1;
  std::string pronoun2;
};

// "him " for a man (gender -1), "her " otherwise.
std::string advice_pronoun(int16_t gender);

// The assistant's one-sentence opinion on the feud, from its tallies alone.
std::string feud_advice_text(const core::FeudRecord& feud, const AdviceNames& names);

// ---- Ending a feud off camera ----------------------------------------------------

struct OffCameraPenalty {
  int16_t morale = 0;           // taken from morale
  int16_t over = 0;             // taken from over
  int16_t over_below = -1;      // over left below this also costs player opinion; -1 never
  int16_t opinion = 0;          // taken from player opinion then
  int16_t mail_kind = 0;        // the complaint sent then
};

// By the worker's card position: Main Event, Upper Midcard and Midcard pay;
// anybody else pays nothing.
OffCameraPenalty off_camera_penalty_for(int16_t position);

// The penalty applied to one worker's record (values kept at 0 or above);
// true when he then complains by mail of the penalty's kind.
bool apply_off_camera_penalty(core::WrestlerRecord& w, const OffCameraPenalty& p);

// ---- Refusals --------------------------------------------------------------------

// A relationship's kind, or nothing when no relationship links the pair.
using RelationKind = std::optional<int16_t>;

// How close the workers are: 0, 1 or 2. A singles feud looks at the pair; a
// tag feud at the first worker with each of his two opponents.
int16_t singles_relationship_level(RelationKind kind);
int16_t tag_relationship_level(RelationKind with_w3, RelationKind with_w4);

struct Refusal {
  int refuser = 0;  // 0 nobody; 1 or 2 in a singles feud (w1, w2); 1 or 2 a tag team
  int speaker = 0;  // the worker who speaks for the refusal: 1 to 4
  int16_t penalty = 0;  // morale each refusing worker loses when the player insists
};

// Who refuses, by the over values of w1 to w4 (w3 and w4 unused in singles)
// and the relationship level.
Refusal judge_refusal(bool singles, const std::array<int16_t, 4>& over, int16_t level);

// ---- Starting heat ---------------------------------------------------------------

struct HeatWorker {
  int16_t over = 0;
  int16_t position = 0;     // card position in the player's promotion
  int16_t disposition = 0;  // 0 face, 1 tweener, 2 heel
};

// "F" 0, "T" 1, "H" 2, anything else 0.
int16_t disposition_code(const std::string& disposition);
// The change the card positions make: 0 apart +5, 1 nothing, then down to -30.
int position_heat_change(int gap);
// The heat a new feud starts with, 0 to 100 (w3 and w4 unused in singles).
int16_t feud_heat(bool singles, const std::array<HeatWorker, 4>& workers);

}  // namespace feud_rules
