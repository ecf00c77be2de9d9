// Whether a worker's gimmick suits him: his nationality, sex, build, looks,
// skills, age, place on the card and side, and how far the promotion's
// product dares to go. A gimmick that does not fit costs the worker
// overness and morale in every match he works.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "core/gimmicks.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/text.h"
#include "show/engine/arithmetic.h"
#include "show/engine/show_engine.h"

using namespace core;

namespace show {

namespace {

// What the fit of a gimmick looks at.
struct Traits {
  // man is set only when gender equals flag_true; light and heavy come from the trimmed weight
  // being exactly "L" or "H", so any other weight leaves both false.
  bool man, light, heavy;
  // True only when the trimmed name is exactly "Skelvar"; only the entry for gimmick 203 reads it.
  bool named_skelvar;
  int16_t nationality;
  int16_t charisma, over, brawl, tech, speed, age;
  // Each flag is true when its record field is nonzero.
  bool high_spots, menacing, superstar, diva, speaks;
  // Comes from slot_position for the player's promotion; entries compare it with 1 and 50.
  int16_t position;
  // The promotion's risk, which gimmick_state compares with gimmick_risk_floor and with the
  // streaker's thresholds.
  int16_t risk;
};

// The nationality checks compare against these values; other (0) is spared by the entry for 179,
// while gimmick 111 is penalised for any nationality but other.
enum Nation { other = 0, american = 1, australian = 2, british = 3, canadian = 4, european = 5, japanese = 6, mexican = 7 };

// One entry of the fit: the gimmicks it concerns, what it adds, and when.
struct FitEntry {
  // Matched with std::find, so a gimmick may sit in several entries and every entry that matches
  // adds its value; for example, gimmick 203 on a worker who is not light and not named Skelvar
  // gets -1 and -1, so -2.
  std::vector<int16_t> gimmicks;
  // Most values are penalties; the positive values are in the face and heel tables.
  int value;
  // An entry counts only when this predicate returns true for the worker's traits.
  bool (*holds)(const Traits&);
};

// Used by side-table entries that apply to every worker with the gimmick.
bool always(const Traits&) { return true; }

// Nationality.
const std::vector<FitEntry>& nationality_table() {
  // A function-local static, built on the first call and returned by reference on every later
  // call.
  static const std::vector<FitEntry> table{
      {{25, 46}, -1, [](const Traits& t) { return t.nationality == american; }},
      {{35}, -3, [](const Traits& t) { return t.nationality == american; }},
      {{198}, -2, [](const Traits& t) { return t.nationality == canadian; }},
      {{44, 45}, -2, [](const Traits& t) { return t.nationality != american; }},
      {{51, 152}, -3, [](const Traits& t) { return t.nationality != american; }},
      {{167}, -1, [](const Traits& t) { return t.nationality != american; }},
      {{43}, -2, [](const Traits& t) { return t.nationality != american && t.nationality != canadian && t.nationality != mexican; }},
      {{107}, -2, [](const Traits& t) { return t.nationality != american && t.nationality != canadian; }},
      {{179}, -1, [](const Traits& t) { return t.nationality != other && t.nationality != american && t.nationality != canadian; }},
      {{104, 113}, -2, [](const Traits& t) { return t.nationality != british; }},
      {{109}, -2, [](const Traits& t) { return t.nationality != australian; }},
      {{110, 128, 130}, -2, [](const Traits& t) { return t.nationality != european; }},
      {{111}, -2, [](const Traits& t) { return t.nationality != other; }},
      {{145}, -3, [](const Traits& t) { return t.nationality != japanese; }},
      {{158}, -1, [](const Traits& t) { return t.nationality != japanese; }},
  };
  return table;
}

// The promotion's risk: a gimmick costs 1 (the vampire 3) in a product tamer
// than the risk it needs.
constexpr int16_t vampire = 184;
// The streaker is checked on its own in gimmick_state, with a threshold that differs by sex.
constexpr int16_t streaker = 178;

// Sex, build, looks, skills, age and place on the card.
const std::vector<FitEntry>& person_table() {
  // The values run from -1 up to -10, so a gimmick that clearly mismatches the worker's sex
  // outweighs most other entries.
  static const std::vector<FitEntry> table{
      {{43, 44, 72, 81, 83, 104, 127, 133, 137, 138, 140, 141, 143, 147, 155, 156, 166, 167, 170, 171, 182},
       -10, [](const Traits& t) { return !t.man; }},
      {{144}, -3, [](const Traits& t) { return !t.man; }},
      {{27, 28, 29, 33, 48, 63, 123, 124, 125, 126, 131, 174}, -10, [](const Traits& t) { return t.man; }},
      {{163}, -3, [](const Traits& t) { return t.man; }},
      {{203}, -1, [](const Traits& t) { return !t.light; }},
      {{203}, -1, [](const Traits& t) { return !t.named_skelvar; }},
      {{196, 168}, -1, [](const Traits& t) { return !t.light; }},
      {{14}, -2, [](const Traits& t) { return !t.light; }},
      {{24}, -2, [](const Traits& t) { return t.light; }},
      {{24}, -2, [](const Traits& t) { return !t.menacing; }},
      {{55, 65}, -1, [](const Traits& t) { return t.light; }},
      {{197}, -1, [](const Traits& t) { return !t.heavy || !t.man; }},
      {{190}, -2, [](const Traits& t) { return !t.heavy || !t.menacing; }},
      {{158}, -10, [](const Traits& t) { return t.light || !t.man; }},
      {{158}, -1, [](const Traits& t) { return t.position != 50; }},
      {{70, 76, 80}, -1, [](const Traits& t) { return t.light || !t.menacing; }},
      {{119, 120}, -2, [](const Traits& t) { return t.light || !t.menacing; }},
      {{182, 192}, -2, [](const Traits& t) { return !t.menacing; }},
      {{17, 67}, -1, [](const Traits& t) { return !t.menacing; }},
      {{3, 11, 12, 13, 32, 49}, -1, [](const Traits& t) { return t.menacing; }},
      {{31}, -2, [](const Traits& t) { return t.menacing; }},
      {{188}, -1, [](const Traits& t) { return t.charisma < 80; }},
      {{160}, -3, [](const Traits& t) { return !t.man || t.charisma < 80; }},
      {{165}, -3, [](const Traits& t) { return t.charisma < 80 || !t.speaks; }},
      {{97}, -2, [](const Traits& t) { return t.charisma < 75 || !t.speaks; }},
      {{50}, -3, [](const Traits& t) { return t.charisma < 75; }},
      {{148, 150}, -2, [](const Traits& t) { return t.charisma < 75; }},
      {{121}, -1, [](const Traits& t) { return t.charisma < 75; }},
      {{179}, -1, [](const Traits& t) { return t.charisma < 60; }},
      {{180, 181}, -3, [](const Traits& t) { return !t.high_spots || t.speed < 80; }},
      {{118}, -1, [](const Traits& t) { return !t.high_spots || t.speed < 75; }},
      {{100}, -1, [](const Traits& t) {
         return t.brawl < 50 || t.tech < 50 || t.speed < 50 || t.charisma < 50;
       }},
      {{0}, -1, [](const Traits& t) { return t.charisma > 50 && t.over > 70; }},
      {{169}, -1, [](const Traits& t) { return t.over > 60; }},
      {{133}, -5, [](const Traits& t) { return t.age > 29 || !t.superstar; }},
      {{172}, -3, [](const Traits& t) { return t.age < 36; }},
      {{77}, -2, [](const Traits& t) { return t.age < 40; }},
      {{81}, -2, [](const Traits& t) { return t.age > 28; }},
      {{54}, -1, [](const Traits& t) { return t.age > 27; }},
      {{72, 87, 114}, -1, [](const Traits& t) { return !t.superstar; }},
      {{75}, -1, [](const Traits& t) { return t.superstar; }},
      {{27, 63}, -3, [](const Traits& t) { return !t.diva && !t.superstar; }},
      {{162}, -5, [](const Traits& t) { return t.man || !t.diva; }},
      {{57}, -1, [](const Traits& t) { return t.position > 1 || !t.superstar; }},
  };
  return table;
}

// Gimmicks 29 and 63 gain fit as a face only for a diva or a worker with the superstar look.
bool looks_the_part(const Traits& t) { return t.diva || t.superstar; }

// Gimmicks that do not suit a face.
const std::vector<FitEntry>& face_table() {
  static const std::vector<FitEntry> table{
      {{3, 8, 11, 13, 37, 40, 49, 53, 56, 68, 76, 86, 93, 95, 106, 110, 114, 125, 128, 129, 131, 139, 141, 149, 150,
        151, 165, 169, 171, 172, 173, 186, 187},
       -1, always},
      {{15, 22, 23, 52, 57, 67, 72, 130, 133, 136, 144, 145, 154, 161, 180, 183, 185, 190, 192}, -2, always},
      {{25, 59, 71, 102, 103, 111, 116, 127, 135, 138, 140, 143, 156, 168}, -3, always},
      {{94, 177}, -4, always},
      {{142, 148}, -5, always},
      {{29}, 1, looks_the_part},
      {{63}, 2, looks_the_part},
  };
  return table;
}

// Gimmicks that do not suit a heel.
const std::vector<FitEntry>& heel_table() {
  static const std::vector<FitEntry> table{
      {{5, 10, 50, 51, 101, 104, 113, 123, 134, 160, 176, 181, 203}, -1, always},
      {{12, 14, 29, 63, 126, 155, 174}, -2, always},
      {{26, 55, 60, 61, 65, 105, 195}, -3, always},
      {{31, 182}, 1, always},
      {{177}, 1, [](const Traits& t) { return t.charisma > 80; }},
  };
  return table;
}

// Adds the value of every entry that both lists g and whose predicate holds; a gimmick found in no
// entry gives 0.
int fit_from(const std::vector<FitEntry>& table, int16_t g, const Traits& t) {
  int fit = 0;
  for (const FitEntry& e : table) {
    if (std::find(e.gimmicks.begin(), e.gimmicks.end(), g) != e.gimmicks.end() && e.holds(t)) fit += e.value;
  }
  return fit;
}

// Reads the wres_rec buffer, so the worker must already be loaded; the position is read for the
// player's promotion, not the worker's own.
Traits traits_of_buffered_worker(int16_t risk) {
  const WrestlerRecord& w = wres_rec;
  const std::string weight = trim(w.weight);
  return Traits{w.gender == flag_true,
                weight == "L",
                weight == "H",
                trim(w.name) == "Skelvar",
                w.nationality,
                w.charisma,
                w.over,
                w.brawl,
                w.tech,
                w.speed,
                w.age,
                w.high_spots != 0,
                w.menacing != 0,
                w.superstar_look != 0,
                w.diva != 0,
                w.speaks != 0,
                slot_position(player_fed_id),
                risk};
}

}  // namespace

// Sums the nationality table, the risk checks, the person table and one side table into a fit that
// is usually 0 or negative. For example, a vampire in a product whose risk is below its floor
// takes -3 from the risk check alone.
int16_t ShowEngine::gimmick_state(bool report) {
  const int16_t g = slot_gimmick(player_fed_id);
  const Traits t = traits_of_buffered_worker(promo_rec.risk);
  int fit = fit_from(nationality_table(), g, t);
  if (t.risk < gimmick_risk_floor(g)) fit += g == vampire ? -3 : -1;
  // A man needs a risk of 75 and a woman 95; a woman in a product with risk 80 loses 1.
  if (g == streaker && t.risk < (t.man ? 75 : 95)) fit -= 1;
  fit += fit_from(person_table(), g, t);
  // A disposition that trims to neither "F" nor "H" gets no side table at all.
  const std::string side = trim(slot_disposition(player_fed_id));
  if (side == "F") fit += fit_from(face_table(), g, t);
  if (side == "H") fit += fit_from(heel_table(), g, t);

  // Only a negative fit is reported; the text goes to the road report, using his or her by sex.
  if (report && fit < 0) {
    view.txtroad.text += trim(wres_rec.name) + (t.man ? " is losing overness because of his weak gimmick. "
                                                      : " is losing overness because of her weak gimmick. ");
  }
  return to_i16(fit);
}

void ShowEngine::gimmick_pass() {
  // The fit reads the product's risk from the player's promotion.
  if (promo_rec.id != player_fed_id && open_file(promo_stem)) {
    find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; });
    close_file(promo_stem);
  }
  const SegmentRecord& s = match_rec;
  // Two run-ins, two attackers and the referee; each is rated the same way as a participant.
  const std::array<int16_t, 5> others{s.run_in1, s.run_in2, s.attacker1, s.attacker2, s.referee_id};
  // Only the workers the segment names can be rated.
  walk_records_with_ids(wres_stem, {s.participants, others}, [&](int32_t p) {
    const int16_t id = wres_rec.id;
    // A worker who turned today has a fresh act.
    if (!works_for_player() || wres_rec.last_turn_date == game_date) return;
    int total = 0;
    // The fit is added once for every field that holds this id, so a worker named twice in the
    // segment is rated twice, and reported twice, with the penalty doubled.
    auto rate = [&](int16_t field) {
      if (field == id) total += gimmick_state(true);
    };
    for (int16_t field : s.participants) rate(field);
    for (int16_t field : others) rate(field);
    // A zero total leaves the record unwritten.
    if (total == 0) return;
    // The same total moves both values; over 50 with a total of -3 becomes 47 (never below
    // over_floor), and morale 60 becomes 57 after clamping.
    wres_rec.over = bounded_over(wres_rec.over + total, wres_rec.over_floor);
    wres_rec.morale = clamp_rating(wres_rec.morale + total);
    write_record(wres_stem, p);
  });
}

}  // namespace show
