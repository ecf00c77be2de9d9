/*
 * Builds worker text from the record find_wres loads into wres_rec: gendered pronouns, a
 * fighting-style letter, and bad-bump injuries drawn from a fixed table of twelve. injure_wres
 * applies the injury in wres_rec and writes it back at wres_pos.
 */
#include "core/pronouns.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/teams.h"
#include "core/text.h"

namespace core {
namespace {

std::string pronoun(int16_t id, std::string_view man, std::string_view other) {
  // An unknown id, or a worker whose gender is not flag_true, gets the other form.
  const bool is_man = find_wres(id) && wres_rec.gender == flag_true;
  return std::string(is_man ? man : other);
}

struct Injury {
  std::string_view name;
  int16_t out_months;
  int16_t condition_cap;  // -1: condition untouched
};

constexpr std::array<Injury, 12> bad_bump_injuries{{
    {"Arm Injury", 2, 80},
    {"Broken Leg", 7, 5},
    {"Back Injury", 1, 80},
    {"Tricep Strain", 2, 60},
    {"Neck Injury", 8, 0},
    {"Eye Injury", 2, -1},
    {"Broken Nose", 1, -1},
    {"Torn Calf", 9, 20},
    {"Knee Injury", 16, 30},
    {"Ankle Injury", 2, 50},
    {"Damaged Hand", 1, -1},
    {"Ripped Bicep", 7, 40},
}};

}  // namespace

std::string he_she(int16_t id) { return pronoun(id, "he", "she"); }
std::string he_she_cap(int16_t id) { return pronoun(id, "He", "She"); }
std::string his_her(int16_t id) { return pronoun(id, "his", "her"); }
std::string him_her(int16_t id) { return pronoun(id, "him", "her"); }

std::string wres_style(int16_t id) {
  if (!find_wres(id)) return "B";
  // Each skill gets its own random bonus before the comparison, and ties keep the earlier letter.
  // For example, 50, 60 and 55 for brawl, tech and speed go from B to S, then to T as tech beats
  // speed.
  const int brawl = wres_rec.brawl + random_number(10);
  const int tech = wres_rec.tech + random_number(10);
  const int speed = wres_rec.speed + random_number(10);
  std::string style = "B";
  if (speed > brawl) style = "S";
  if (style == "B" && tech > brawl) style = "T";
  if (style == "S" && tech > speed) style = "T";
  return style;
}

void set_injury(WrestlerRecord& w, int draw) {
  // Out-of-range draws are clamped to 1 to 12. The cap only ever lowers condition, and -1 leaves
  // it alone.
  const Injury& injury = bad_bump_injuries[static_cast<std::size_t>(std::clamp(draw, 1, 12) - 1)];
  w.status = fixed_text("Inj", 3);
  w.out_months = injury.out_months;
  w.injury = fixed_text(injury.name, 15);
  if (injury.condition_cap >= 0 && w.condition > injury.condition_cap) w.condition = injury.condition_cap;
}

void apply_random_injury(WrestlerRecord& w) {
  set_injury(w, random_number(12));
  // Only injuries of six months or more cost skill: setback 6 or 7 keeps nine tenths, 8 or 9 eight
  // tenths, 10 six tenths, and any other value all of it. For example, brawl 73 at eight tenths
  // becomes 58.
  if (w.out_months < 6) return;
  const int setback = random_number(10);
  int keeps = 10;  // tenths of each skill kept
  if (setback == 6 || setback == 7) keeps = 9;
  if (setback == 8 || setback == 9) keeps = 8;
  if (setback == 10) keeps = 6;
  for (int16_t* skill : {&w.brawl, &w.tech, &w.speed}) *skill = static_cast<int16_t>(keeps * *skill / 10);
}

std::string injure_wres(int16_t id) {
  // An unknown or already injured worker is left unchanged and yields an empty report.
  if (!find_wres(id) || trim(wres_rec.status) == "Inj") return "";
  WrestlerRecord& w = wres_rec;
  const std::string report = trim(w.name) + " has sustained an injury as a result of a bad bump!";
  apply_random_injury(w);

  // A failed write also yields an empty report.
  if (!write_record(wres_stem, wres_pos)) return "";
  return report;
}

}  // namespace core
