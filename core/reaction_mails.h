// A worker's reply in the player's inbox to a decision of the player or an
// event of a show: thanks for a push, anger at a demotion, a verdict on a
// finished feud. The callers decide whether and how a worker reacts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// The reactions, by the kind the callers pass.
namespace reaction {
inline constexpr int16_t pushed_to_main_event = 1;
inline constexpr int16_t worked_too_stiffly = 2;  // other_name: the stiff opponent
inline constexpr int16_t territory_top_of_card = 3;
inline constexpr int16_t territory_bad_behaviour = 4;
inline constexpr int16_t territory_low_opinion = 5;
inline constexpr int16_t demoted_angry = 6;
inline constexpr int16_t demoted = 7;
inline constexpr int16_t suspension_ended = 8;
inline constexpr int16_t pushed_up = 9;
inline constexpr int16_t walks_out = 10;
inline constexpr int16_t stays_home = 11;
inline constexpr int16_t wants_push = 12;
inline constexpr int16_t demands_push = 13;
inline constexpr int16_t short_feud_side1 = 14;
inline constexpr int16_t short_feud_side2 = 15;
// 16 to 23: the verdicts on a feud ended in its blow-off match.
inline constexpr int16_t first_feud_verdict = 16;
inline constexpr int16_t last_feud_verdict = 23;
inline constexpr int16_t feud_ended_off_camera_main_event = 24;
inline constexpr int16_t feud_ended_off_camera = 25;
}  // namespace reaction

// The reply of a kind (1 to 25); "" for any other kind. Kind 2 starts with
// `other_name`, trimmed.
std::string reaction_text(int16_t kind, std::string_view other_name);

// Appends the reply of `kind` from worker `name` to the inbox, with the
// picture of the worker held in wres_rec. Any kind outside 1 to 25 sends
// nothing. The mail options do not filter these messages.
void worker_reaction_mail(std::string_view name, int16_t kind, std::string_view other_name);

}  // namespace core
