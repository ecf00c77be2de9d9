/*
 * Builds, for each of the four commentary voices, a table of pointers to that voice's spot lines,
 * indexed by SpotKind. Every typed helper at the end packs its ids, in argument order, into a span
 * and passes it to spoken_line. spoken_line reads the commentary option from the game record on
 * every call and picks the line through voice_line. An option outside 0 to 3 gives a null line,
 * and so an empty sentence. Voice 4 is built like the others except for its last-entrant slot,
 * which points at voice 2's line.
 */
#include "narration/commentary/dispatch.h"

#include <array>
#include <initializer_list>

#include "core/globals.h"
#include "narration/voices/voices.h"

namespace narration {

namespace {

// Each voice's line of every kind, in the order of SpotKind.
using Voice = std::array<const SpotLine*, spot_kind_count>;

// The macro pastes the voice prefix onto each line name, so each slot's position must follow the
// kind order above. The last-entrant line is passed in whole so that one voice can borrow
// another's. A slot left out of the braces is value-initialised to nullptr, and spoken_line then
// returns empty text for that kind.
#define TARNVALE_VOICE(v, last_entrant)                                                              \
  Voice {                                                                                            \
    &v##_line_elim_attempt, &v##_line_elimination, &v##_line_move_tier1, &v##_line_move_tier2,      \
        &v##_line_move_tier3, &v##_line_move_tier4, &v##_line_brawl_outside, &v##_line_ladder_shot, \
        &v##_line_weapon_shot, &v##_line_ref_bump, &last_entrant, &v##_line_clothesline_miss,       \
        &v##_line_no_ref_pin, &v##_line_two_count, &v##_line_near_fall, &v##_line_pin_win,          \
        &v##_line_counter, &v##_line_chaos_dq                                                       \
  }

// The tables hold only the addresses of the voices' line objects; no line is copied into them.
const Voice voice1 = TARNVALE_VOICE(voice1, voice1_line_last_entrant);
const Voice voice2 = TARNVALE_VOICE(voice2, voice2_line_last_entrant);
const Voice voice3 = TARNVALE_VOICE(voice3, voice3_line_last_entrant);
// Voice 4 announces the last entrant in voice 2's words.
const Voice voice4 = TARNVALE_VOICE(voice4, voice2_line_last_entrant);

#undef TARNVALE_VOICE

// The initializer_list's backing array lives until the full expression ends, so the span stays
// valid for the whole spoken_line call. For example, line_clothesline_miss(v, p, o) makes slot 1
// v, slot 2 p and slot 3 o.
std::string spoken(SpotKind kind, std::initializer_list<int16_t> ids) {
  return spoken_line(kind, std::span<const int16_t>(ids.begin(), ids.size()));
}

}  // namespace

const SpotLine* voice_line(int16_t option, SpotKind kind) {
  static const std::array<const Voice*, 4> voices{&voice1, &voice2, &voice3, &voice4};
  // The range is checked before indexing. Option 4 returns nullptr instead of reading past the
  // four tables.
  if (option < 0 || option > 3) return nullptr;
  return (*voices[static_cast<std::size_t>(option)])[static_cast<std::size_t>(kind)];
}

std::string spoken_line(SpotKind kind, std::span<const int16_t> ids) {
  // The option is read afresh here, so changing it mid-match changes the voice from the very next
  // spot.
  const SpotLine* line = voice_line(core::gameinfo_rec.commentary_voice, kind);
  return line != nullptr ? line->speak(ids) : std::string();
}

std::string line_elim_attempt(int16_t a, int16_t d) { return spoken(SpotKind::elim_attempt, {a, d}); }
std::string line_elimination(int16_t a, int16_t d) { return spoken(SpotKind::elimination, {a, d}); }
std::string line_move_tier1(int16_t a, int16_t d) { return spoken(SpotKind::move_tier1, {a, d}); }
std::string line_move_tier2(int16_t a, int16_t d) { return spoken(SpotKind::move_tier2, {a, d}); }
std::string line_move_tier3(int16_t a, int16_t d) { return spoken(SpotKind::move_tier3, {a, d}); }
std::string line_move_tier4(int16_t a, int16_t d) { return spoken(SpotKind::move_tier4, {a, d}); }
std::string line_brawl_outside(int16_t a, int16_t d) { return spoken(SpotKind::brawl_outside, {a, d}); }
std::string line_ladder_shot(int16_t a, int16_t d) { return spoken(SpotKind::ladder_shot, {a, d}); }
std::string line_weapon_shot(int16_t a, int16_t d) { return spoken(SpotKind::weapon_shot, {a, d}); }

std::string line_ref_bump(int16_t a, int16_t o) { return spoken(SpotKind::ref_bump, {a, o}); }
std::string line_last_entrant(int16_t e) { return spoken(SpotKind::last_entrant, {e}); }
std::string line_clothesline_miss(int16_t v, int16_t p, int16_t o) {
  return spoken(SpotKind::clothesline_miss, {v, p, o});
}
std::string line_no_ref_pin(int16_t p, int16_t q) { return spoken(SpotKind::no_ref_pin, {p, q}); }
std::string line_two_count(int16_t p, int16_t q) { return spoken(SpotKind::two_count, {p, q}); }
std::string line_near_fall(int16_t p, int16_t q) { return spoken(SpotKind::near_fall, {p, q}); }
std::string line_pin_win(int16_t w, int16_t l) { return spoken(SpotKind::pin_win, {w, l}); }
std::string line_counter(int16_t a, int16_t c) { return spoken(SpotKind::counter, {a, c}); }
// This is the only spot with four ids; the chosen line numbers them 1 to 4 in this order.
std::string line_chaos_dq(int16_t b1, int16_t b2, int16_t b3, int16_t b4) {
  return spoken(SpotKind::chaos_dq, {b1, b2, b3, b4});
}

}  // namespace narration
