/*
 * Turns a flow's script into commentary: tell() copies each double-quoted piece as it stands and
 * hands every other comma-separated spot to tell_spot(). tell_spot() splits off the code, looks
 * the letters up in the Cast and calls the matching line function. Malformed spots, unknown codes
 * and letters the Cast lacks throw std::logic_error.
 */
#include "narration/flows/script.h"

#include <array>
#include <stdexcept>

#include "narration/commentary/dispatch.h"
#include "narration/endings/endings.h"
#include "narration/finishes/finishes.h"
#include "narration/flows/spots.h"

namespace narration::flows {

namespace {

using TwoWorkers = std::string (*)(int16_t, int16_t);

// Pairs a code with the function called as line(first, second) for a spot written X>Y.
struct TwoWorkerSpot {
  std::string_view code;
  TwoWorkers line;
};

// Every spot of a first and a second worker (X>Y).
constexpr std::array<TwoWorkerSpot, 24> two_worker_spots{{
    {"T1", line_move_tier1},      {"T2", line_move_tier2},       {"T3", line_move_tier3},
    {"T4", line_move_tier4},      {"CT", line_counter},          {"2C", line_two_count},
    {"NF", line_near_fall},       {"PW", line_pin_win},          {"RB", line_ref_bump},
    {"NR", line_no_ref_pin},      {"BO", line_brawl_outside},    {"WS", line_weapon_shot},
    {"LS", line_ladder_shot},     {"TS", line_table_shot},       {"TE", line_table_escape},
    {"CW", line_cage_wall},       {"CF", line_cage_climb_fail},  {"BW", line_barbed_wire},
    {"FI", line_fire},            {"TG", line_tag},              {"EA", line_elim_attempt},
    {"EL", line_elimination},     {"FC", finish_clean},          {"FK", finisher_ko},
}};

// [[noreturn]] lets tell_spot end on a call here with no return after it.
[[noreturn]] void script_fault(std::string_view what, std::string_view spot) {
  throw std::logic_error(std::string(what) + " in the flow's spot \"" + std::string(spot) + "\"");
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// E.g. "T2 L>W": the first blank splits off code "T2", the arrow splits "L" from "W", and the
// table gives line_move_tier2(cast["L"], cast["W"]). Blanks inside the workers reach the Cast
// lookup.
std::string tell_spot(std::string_view spot, const Cast& cast) {
  const auto blank = spot.find(' ');
  if (blank == std::string_view::npos) script_fault("No workers", spot);
  const std::string_view code = spot.substr(0, blank);
  const std::string_view workers = trimmed(spot.substr(blank + 1));
  const auto arrow = workers.find('>');
  if (code == "C6" || code == "C8") {
    if (arrow != std::string_view::npos) script_fault("One worker expected", spot);
    return code == "C6" ? line_count_six(cast[workers]) : line_count_eight(cast[workers]);
  }
  if (arrow == std::string_view::npos) script_fault("No victim", spot);
  const std::string_view first = workers.substr(0, arrow), second = workers.substr(arrow + 1);
  // "DT W+W2>L" gives line_double_team(cast["W"], cast["W2"], cast["L"]).
  if (code == "DT") {
    const auto plus = first.find('+');
    if (plus == std::string_view::npos) script_fault("A pair expected", spot);
    return line_double_team(cast[first.substr(0, plus)], cast[first.substr(plus + 1)], cast[second]);
  }
  for (const auto& two : two_worker_spots)
    if (two.code == code) return two.line(cast[first], cast[second]);
  script_fault("Unknown code", spot);
}

}  // namespace

// Letters are copied into owned strings, so the Cast keeps no view into its initializer list.
Cast::Cast(std::initializer_list<std::pair<std::string_view, int16_t>> roles) {
  for (const auto& [letter, id] : roles) roles_.emplace_back(std::string(letter), id);
}

// Linear search in the order given; with a repeated letter the first entry wins.
int16_t Cast::operator[](std::string_view letter) const {
  for (const auto& [name, id] : roles_)
    if (name == letter) return id;
  throw std::logic_error("The flow gives no worker \"" + std::string(letter) + "\"");
}

std::string tell(std::string_view script, const Cast& cast) {
  std::string text;
  std::size_t at = 0;
  while (at < script.size()) {
    if (script[at] == ' ' || script[at] == ',') {
      ++at;
    } else if (script[at] == '"') {
      // A quoted piece ends at the next quote, commas included, and loses its quotes, so "FIRST
      // FALL: " keeps its trailing blank.
      const auto close = script.find('"', at + 1);
      if (close == std::string_view::npos) script_fault("Unclosed text", script.substr(at));
      text += script.substr(at + 1, close - at - 1);
      at = close + 1;
    } else {
      // A spot runs to the next comma or the end; at stays on that comma, which the first branch
      // skips.
      auto end = script.find(',', at);
      if (end == std::string_view::npos) end = script.size();
      text += tell_spot(trimmed(script.substr(at, end - at)), cast);
      at = end;
    }
  }
  return text;
}

}  // namespace narration::flows
