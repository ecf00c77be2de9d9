/*
 * Generates random workers and staff members and appends them to the worker and staff files.
 * create_worker and create_random_staff draw names until no stored name trims to the same text,
 * then take the next free id, both found by scanning raw record heads, and then fill the global
 * buffer (wres_rec or staff_rec) through the attribute routines before appending it. The attribute
 * routines write straight into those buffers, and the first-name draws leave name_is_female for
 * the gender set afterwards. random_finisher_name both returns a move and sets the matching
 * finisher type in wres_rec.
 */
#include "core/worker_generation.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "core/errors.h"
#include "core/globals.h"
#include "core/record_view.h"
#include "core/name_tables.h"
#include "core/random.h"
#include "core/text.h"

namespace core {
namespace {

// ---- Finishing moves -------------------------------------------------------

constexpr std::array<std::string_view, 20> brawl_moves{
    "Falling Powerbomb", "Spinning Piledriver", "Powerslam",    "Running Forearm",      "Sitout Powerbomb",
    "Chokeslam",         "Spinebuster",         "Lariat",       "Big Boot",             "Piledriver",
    "Pumphandle Slam",   "Running Powerslam",   "Headbutt",     "Side Slam",            "DDT",
    "Backbreaker",       "Running Bulldog",     "Uranage",      "Swinging Neckbreaker", "Shoulder Breaker",
};

constexpr std::array<std::string_view, 10> technical_throws{
    "German Suplex",    "Brainbuster",     "Northern Lights Suplex", "Dragon Suplex",   "Tiger Suplex",
    "Fisherman Suplex", "Exploder Suplex", "Belly to Belly Suplex",  "Bridging Suplex", "Release German Suplex",
};

constexpr std::array<std::string_view, 10> submission_holds{
    "Ankle Lock", "Crossface",  "Knee Bar",    "Figure Four Leglock", "Camel Clutch",
    "Armbar",     "Cloverleaf", "Boston Crab", "Sleeper Hold",        "Dragon Sleeper",
};

constexpr std::array<std::string_view, 10> springboard_moves{
    "Handspring Senton",    "Springboard Splash",    "Rolling Thunder",   "Springboard Moonsault",
    "Springboard Dropkick", "Springboard Crossbody", "Handspring Elbow",  "Tornado DDT",
    "Corkscrew Plancha",    "Springboard Leg Lariat",
};

constexpr std::array<std::string_view, 10> top_rope_moves{
    "Frog Splash",       "Flying Legdrop", "Senton Bomb",     "Shooting Star Press", "Moonsault",
    "Diving Elbow Drop", "450 Splash",     "Diving Headbutt", "Missile Dropkick",    "Corkscrew Moonsault",
};

template <std::size_t N>
std::string_view draw_from(const std::array<std::string_view, N>& moves) {
  return moves[static_cast<std::size_t>(random_number(static_cast<int>(N)) - 1)];
}

// ---- Small helpers ---------------------------------------------------------

int16_t roll(int base, int sides) { return static_cast<int16_t>(base + random_number(sides)); }
// Turns a condition into the record's flag value through to_flag.
int16_t chance(bool happened) { return to_flag(happened); }

enum class Profile { brawler, flyer, technician };
enum class Skill { brawl, tech, speed };

// Each profile has one main skill and one finisher style; the return after each switch is reached
// only for a value outside the enum, which falls back to brawler.
Skill main_skill(Profile p) {
  switch (p) {
    case Profile::brawler: return Skill::brawl;
    case Profile::flyer: return Skill::speed;
    case Profile::technician: return Skill::tech;
  }
  return Skill::brawl;
}

std::string_view finisher_style(Profile p) {
  switch (p) {
    case Profile::brawler: return "B";
    case Profile::flyer: return "S";
    case Profile::technician: return "T";
  }
  return "B";
}

// Returns a reference so that a loop over skills can write whichever field a skill names.
int16_t& skill_field(WrestlerRecord& w, Skill s) {
  switch (s) {
    case Skill::brawl: return w.brawl;
    case Skill::tech: return w.tech;
    case Skill::speed: return w.speed;
  }
  return w.brawl;
}

// A roll of the form base + rN.
struct Roll {
  int base;
  int sides;
  // For example, Roll{30, 60} gives 30 plus one draw out of 60.
  int16_t operator()() const { return roll(base, sides); }
};

// The profile roll: weight class and high spots follow from it.
Profile roll_profile(WrestlerRecord& w) {
  // A draw of 5 or less out of 10 makes a heavy brawler with high spots on 1 in 6; 6 to 8 makes a
  // light flyer (2 in 3); 9 or 10 makes a technician of either weight (2 in 4).
  const int profile_roll = random_number(10);
  if (profile_roll <= 5) {
    w.weight = "H";
    w.high_spots = chance(random_number(6) == 1);
    return Profile::brawler;
  }
  if (profile_roll <= 8) {
    w.weight = "L";
    w.high_spots = chance(random_number(3) <= 2);
    return Profile::flyer;
  }
  w.weight = random_number(2) == 1 ? "H" : "L";
  w.high_spots = chance(random_number(4) <= 2);
  return Profile::technician;
}

void roll_finishers(Profile p) {
  // Both finishers come from the profile's style; the second argument tells random_finisher_name
  // which finisher type field to set.
  wres_rec.finisher1 = fixed_text(random_finisher_name(finisher_style(p), 1), 25);
  wres_rec.finisher2 = fixed_text(random_finisher_name(finisher_style(p), 2), 25);
}

// Age, ring basics, attitude and the diva flag, shared by both variants.
void roll_basics(WrestlerRecord& w, int16_t age, bool adult_attitude) {
  w.age = age;
  w.stiff = roll(30, 60);
  w.sell = roll(30, 60);
  w.charisma = static_cast<int16_t>(random_number(95));
  // Attitude and behaviour take separate draws of the same shape: 30 + r65 when adult_attitude is
  // set, 40 + r45 otherwise.
  const Roll temper = adult_attitude ? Roll{30, 65} : Roll{40, 45};
  w.attitude = temper();
  w.behaviour = temper();
  // Reads gender, so it must already be set; only records whose gender is not flag_true can become
  // divas, on 4 in 10.
  w.diva = w.gender != flag_true ? chance(random_number(10) <= 4) : flag_false;
}

void set_fresh_gimmick(WrestlerRecord& w) {
  w.version = fixed_text(data_version, 1);
  w.retiring = 0;
  w.gimmick = {0, 0, 0};
  w.gimmick_date = game_date;
  w.proposed_gimmick = no_proposed_gimmick;
}

// Gimmick freshness, nationality and the two character flags.
void roll_character(WrestlerRecord& w) {
  const int weeks = random_number(300) + 50;
  // For example, 100 weeks times a draw of 2, plus 365, gives 730.
  w.gimmick_freshness = static_cast<int16_t>(weeks * random_number(3) + 365);
  // r19: 1 Other, 2-9 American, 10 Australian, 11 British, 12-14 Canadian,
  // 15 European, 16-17 Japanese, 18-19 Mexican.
  static constexpr std::array<int16_t, 19> by_roll{0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 4, 4, 5, 6, 6, 7, 7};
  // The draw minus one indexes the table, so a draw of 11 reads index 10, which holds 4.
  w.nationality = by_roll[static_cast<std::size_t>(random_number(19) - 1)];
  // Menacing on 9 or 10 out of 10; Fonz factor on 96 or above out of 100.
  w.menacing = chance(random_number(10) >= 9);
  w.fonz_factor = chance(random_number(100) >= 96);
}

// ---- File scans into a record of their own --------------------------------

// The leading fields that workers and staff members share: version, id, name.
struct RecordHead {
  int16_t id = 0;
  std::string_view name;  // as stored, padding included (cut short with a short record)
};

// Reads the head of every record of the open file in order, where it is
// stored, without touching the working buffer; pos walks the file. False
// after reporting a failed read.
template <class Rec, class Visit>
bool scan_heads(Stem<Rec> s, const Visit& visit) {
  const auto records = raw_records(s.file);
  if (!records) {
    report_file_error("read", raw_path(s.file));
    return false;
  }
  // Record numbers run from 1 to count; pos advances with each, as in the file's own numbering.
  for (s.pos = 1; s.pos <= s.count; ++s.pos) {
    // A short record reads as if padded with zeros.
    const RecordView view(record_in(*records, Rec::length, s.pos));
    // The id sits at offset 1 and the name at offset 3, for 25 bytes.
    visit(RecordHead{view.i16(1), view.text(3, 25)});
  }
  return true;
}

template <class Rec>
std::optional<bool> name_free_in(Stem<Rec> s, std::string_view name) {
  // The wanted name is trimmed once; each stored name is then matched with trims_to, without
  // copying.
  const std::string wanted = trim(name);
  bool taken = false;
  if (!scan_heads<Rec>(s, [&](const RecordHead& r) { taken = taken || trims_to(r.name, wanted); })) return std::nullopt;
  return !taken;
}

template <class Rec>
std::optional<int16_t> next_id_in(Stem<Rec> s) {
  int16_t highest = 0;
  if (!scan_heads<Rec>(s, [&](const RecordHead& r) { highest = std::max(highest, r.id); })) return std::nullopt;
  // highest starts at 0, so an empty file or one holding only ids of 0 and below gives 1.
  if (highest < std::numeric_limits<int16_t>::max()) return static_cast<int16_t>(highest + 1);
  // The next id would not fit the field: take the lowest one free instead.
  std::vector<bool> used(static_cast<std::size_t>(std::numeric_limits<int16_t>::max()) + 1, false);
  if (!scan_heads<Rec>(s, [&](const RecordHead& r) {
        if (r.id > 0) used[static_cast<std::size_t>(r.id)] = true;
      }))
    return std::nullopt;
  const auto free = std::find(used.begin() + 1, used.end(), false);
  if (free == used.end()) return std::nullopt;
  return static_cast<int16_t>(free - used.begin());
}

// Draws surname and first name together until the pair is free.
std::optional<std::string> free_wrestler_name(std::string& surname) {
  // No draw limit: the loop ends only on a free name or a failed scan, and `surname` keeps the
  // last surname drawn.
  for (;;) {
    surname = random_surname();
    const std::string candidate = random_wrestler_first_name() + " " + surname;
    const auto free = name_free_in(wres_stem, candidate);
    if (!free) return std::nullopt;
    if (*free) return candidate;
  }
}

std::optional<std::string> free_staff_name() {
  for (;;) {
    // Staff draw the first name before the surname; either first-name draw leaves name_is_female.
    const std::string first = random_staff_first_name();
    const std::string candidate = first + " " + random_surname();
    const auto free = name_free_in(staff_stem, candidate);
    if (!free) return std::nullopt;
    if (*free) return candidate;
  }
}

// A generated worker; the rookie grade is 0 for an ordinary worker.
bool create_worker(int rookie_grade) {
  const bool rookie = rookie_grade != 0;
  // Cleared first, so every field not set below keeps its default.
  wres_rec = WrestlerRecord{};
  WrestlerRecord& w = wres_rec;

  std::string surname;
  const auto name = free_wrestler_name(surname);
  if (!name) return false;
  w.name = fixed_text(*name, 25);
  w.short_name = fixed_text(surname, 10);
  // flag_true for a first name not marked female. It must be set before the attribute roll,
  // because roll_basics reads gender for the diva flag.
  w.gender = to_flag(name_is_female == flag_false);

  const auto id = next_id_in(wres_stem);
  if (!id) return false;
  w.id = *id;
  w.picture = fixed_text("Unknown.jpg", 20);

  // Rookies go through the variant that takes their grade; others go through the ordinary roll
  // with young set to false.
  if (rookie)
    random_wrestler_attributes_alt(rookie_grade);
  else
    random_wrestler_attributes(false);

  w.creative_control = 0;
  w.birth_month = static_cast<int16_t>(random_number(12));
  w.contract = rookie ? "Opn" : "Non";
  w.status = "Nor";
  // Rookies start employed by the player's promotion on an "Opn" contract; others start unemployed
  // with "Non".
  w.employer = {rookie ? player_fed_id : int16_t{0}, 0, 0};
  w.contract_months = 0;
  w.speaks = flag_true;

  // Every disposition slot of a rookie is "F"; otherwise only the first slot is drawn, "F" or "H"
  // on a coin.
  if (rookie)
    w.disposition.fill("F");
  else
    w.disposition = {random_number(2) == 1 ? "F" : "H", "F", "F"};

  w.trainer = chance(random_number(35) == 1);
  // A diva always gets the superstar look, which is why this comes after the attribute roll that
  // sets diva.
  w.superstar_look = chance(random_number(20) == 1 || w.diva == flag_true);
  w.booker = chance(random_number(70) == 1);
  w.announcer = chance(random_number(70) == 1);
  w.shooter = chance(random_number(70) == 1);
  w.unsackable = 0;

  // Rookies start with condition, morale and player opinion at 100; others draw 60 + r40, or 70 +
  // r30 for opinion.
  w.condition = rookie ? int16_t{100} : roll(60, 40);
  w.morale = rookie ? int16_t{100} : roll(60, 40);
  w.manager = {0, 0, 0};
  w.out_months = 0;
  w.turn_prepared = 0;
  w.player_opinion = rookie ? int16_t{100} : roll(70, 30);

  w.last_turn_date = 0;
  // Replaces the game_date that set_fresh_gimmick wrote, so every generated worker stores 0 here.
  w.gimmick_date = 0;
  w.proposed_gimmick = no_proposed_gimmick;
  w.split.fill(fixed_text(none_text, 10));

  // Both read the final over, after any charisma lift, so they must follow the attribute roll.
  w.over_floor = starting_over_floor(w.over);
  w.dev_over_cap = starting_dev_over_cap(w.over);

  return append_record(wres_stem);
}

}  // namespace

// ---- Names -----------------------------------------------------------------

std::string random_surname() { return std::string(surnames[static_cast<std::size_t>(random_number(300) - 1)]); }

std::string random_wrestler_first_name() {
  const int entry = random_number(static_cast<int>(wrestler_first_name_count));
  // Entries past the last male name count as female; create_worker reads this flag when it sets
  // gender.
  name_is_female = to_flag(entry > last_male_wrestler_first_name);
  return std::string(wrestler_first_names[static_cast<std::size_t>(entry - 1)]);
}

std::string random_staff_first_name() {
  const int entry = random_number(static_cast<int>(staff_first_name_count));
  name_is_female = to_flag(entry > last_male_staff_first_name);
  return std::string(staff_first_names[static_cast<std::size_t>(entry - 1)]);
}

bool wrestler_name_free(std::string_view name) { return name_free_in(wres_stem, name).value_or(false); }

bool staff_name_free(std::string_view name) { return name_free_in(staff_stem, name).value_or(false); }

// ---- Ids -------------------------------------------------------------------

int16_t next_wrestler_id() { return next_id_in(wres_stem).value_or(0); }

int16_t next_staff_id() { return next_id_in(staff_stem).value_or(0); }

// ---- Attributes ------------------------------------------------------------

std::string random_finisher_name(std::string_view style, int which) {
  // Trimmed, so a padded "T " still matches; any letter other than "T" or "S" draws a brawl move
  // with the impact type.
  const std::string letter = trim(style);
  std::string_view move;
  FinisherKind kind = FinisherKind::impact;
  if (letter == "T") {
    const bool throw_move = random_number(2) == 1;
    move = throw_move ? draw_from(technical_throws) : draw_from(submission_holds);
    kind = throw_move ? FinisherKind::impact : FinisherKind::submission;
  } else if (letter == "S") {
    const bool springboard = random_number(2) == 1;
    move = springboard ? draw_from(springboard_moves) : draw_from(top_rope_moves);
    kind = springboard ? FinisherKind::ground : FinisherKind::top_rope;
  } else {
    move = draw_from(brawl_moves);
  }
  (which == 2 ? wres_rec.finisher2_type : wres_rec.finisher1_type) = finisher_flags(kind);
  return std::string(move);
}

void random_wrestler_attributes(bool young) {
  WrestlerRecord& w = wres_rec;
  // young gives 18 + r4, otherwise 18 + r20; the wider attitude roll starts at 22.
  const int16_t age = young ? roll(18, 4) : roll(18, 20);
  roll_basics(w, age, age >= 22);
  set_fresh_gimmick(w);
  w.debuted = flag_true;
  roll_character(w);

  const Profile profile = roll_profile(w);
  const int tier_roll = random_number(25);
  // A draw of 1 out of 25 gives the top tier, 2 to 17 the middle tier, and the rest the low tier.
  const int tier = tier_roll == 1 ? 0 : tier_roll <= 17 ? 1 : 2;  // top, middle, low
  static constexpr std::array<Roll, 3> brawler_over{{{30, 10}, {15, 15}, {0, 15}}};
  static constexpr std::array<Roll, 3> other_over{{{55, 25}, {40, 25}, {0, 25}}};
  static constexpr std::array<Roll, 3> main_roll{{{60, 30}, {25, 30}, {15, 20}}};
  static constexpr std::array<Roll, 3> other_roll{{{0, 40}, {0, 20}, {0, 5}}};
  static constexpr std::array<int16_t, 3> tier_wage{20, 10, 5};

  const auto t = static_cast<std::size_t>(tier);
  // Brawlers draw from lower over ranges than other profiles in every tier.
  w.over = (profile == Profile::brawler ? brawler_over : other_over)[t]();
  int16_t position = card_position::upper_midcard;
  if (tier == 1) position = card_position::lower_midcard;
  // In the low tier, 1 in 5 becomes a manager and the rest become jobbers.
  if (tier == 2) position = random_number(5) == 1 ? card_position::manager : card_position::jobber;
  w.position = {position, 0, 0};
  w.wage = tier_wage[t];
  for (Skill s : {Skill::brawl, Skill::tech, Skill::speed})
    skill_field(w, s) = (s == main_skill(profile) ? main_roll : other_roll)[t]();
  roll_finishers(profile);

  // Charisma lifts a worker's start, within a ceiling for his place on the card.
  if (w.charisma > 70) {
    struct Lift {
      int16_t position, add, above, becomes;
    };
    static constexpr std::array<Lift, 3> lifts{{{2, 20, 75, 55}, {4, 10, 65, 50}, {6, 5, 45, 45}}};
    for (const Lift& lift : lifts) {
      if (w.position[0] != lift.position) continue;
      w.over = static_cast<int16_t>(w.over + lift.add);
      if (w.over > lift.above) w.over = lift.becomes;
    }
  }
}

void random_wrestler_attributes_alt(int grade) {
  WrestlerRecord& w = wres_rec;
  roll_basics(w, roll(18, 4), false);
  set_fresh_gimmick(w);
  w.debuted = flag_false;
  w.position = {card_position::opener, 0, 0};
  // The wage follows the size of the promotion in promo_rec: 22 for global, 15 for national, 10
  // otherwise.
  w.wage = promo_rec.size == promotion_size::global ? 22 : promo_rec.size == promotion_size::national ? 15 : 10;
  roll_character(w);

  const Profile profile = roll_profile(w);
  // The grade is clamped to 1 to 3 and used as index 0 to 2.
  const auto g = static_cast<std::size_t>(std::clamp(grade, 1, 3) - 1);
  static constexpr std::array<Roll, 3> brawler_over{{{20, 10}, {15, 15}, {0, 15}}};
  static constexpr std::array<Roll, 3> other_over{{{10, 20}, {15, 15}, {0, 15}}};
  static constexpr std::array<Roll, 3> main_roll{{{50, 30}, {25, 30}, {15, 20}}};
  static constexpr std::array<Roll, 3> other_roll{{{0, 40}, {0, 20}, {0, 5}}};
  w.over = (profile == Profile::brawler ? brawler_over : other_over)[g]();
  const Skill main = main_skill(profile);
  skill_field(w, main) = main_roll[g]();
  for (Skill s : {Skill::brawl, Skill::tech, Skill::speed})
    if (s != main) skill_field(w, s) = other_roll[g]();
  roll_finishers(profile);
}

void random_staff_attributes(int16_t role) {
  StaffRecord& s = staff_rec;
  s.version = fixed_text(data_version, 1);
  s.age = roll(20, 40);
  s.backstage = roll(30, 65);
  int sides = 10;
  // More sides make the lower tiers likelier, since only draws of 2 or less reach the top tier.
  if (role == staff_role::production || role == staff_role::medical) sides = 12;
  if (role == staff_role::writer) sides = 15;
  if (role == staff_role::trainer) sides = 18;
  const int tier = random_number(sides);
  s.role = role;
  if (tier <= 2) {
    s.wage = 40;
    s.talent = roll(75, 24);
  } else if (tier <= 5) {
    s.wage = 25;
    s.talent = roll(50, 35);
  } else if (tier <= 8) {
    s.wage = 15;
    s.talent = roll(30, 35);
  } else {
    s.wage = 5;
    s.talent = roll(10, 25);
  }
  // This overwrites the tier's wage, so an owner keeps only the talent roll.
  if (role == staff_role::owner) s.wage = random_number(6);  // the owner's booking preference
}

int16_t starting_over_floor(int16_t over) { return raised_over_floor(over, 0); }

int16_t starting_dev_over_cap(int16_t over) {
  int cap = over;
  // Over of 66 and above keeps the cap at over; below that, the cap is over + r25, at most 70, and
  // never below 30. For example, over 20 with a draw of 5 gives 25, raised to 30.
  if (over < 66) cap = std::min(over + random_number(25), 70);
  return static_cast<int16_t>(std::max(cap, 30));
}

// ---- Whole records ---------------------------------------------------------

bool create_random_wrestler() { return create_worker(0); }

// The clamp keeps a grade of 0 or less from turning a rookie into an ordinary worker.
bool create_random_rookie(int grade) { return create_worker(std::clamp(grade, 1, 3)); }

bool create_random_staff(int16_t role) {
  staff_rec = StaffRecord{};
  StaffRecord& s = staff_rec;
  const auto name = free_staff_name();
  if (!name) return false;
  s.name = fixed_text(*name, 25);
  const auto id = next_id_in(staff_stem);
  if (!id) return false;
  s.id = *id;
  s.picture = fixed_text("Unknown.jpg", 20);

  random_staff_attributes(role);

  // Follows free_staff_name, whose first-name draw set name_is_female.
  s.gender = to_flag(name_is_female == flag_false);
  s.birth_month = static_cast<int16_t>(random_number(12));
  s.employer = 0;
  s.contract_months = 0;
  s.contract = "Non";
  // Announcers become bookers on 1 in 5; every other role on 1 in 35.
  s.booker = chance(role == staff_role::announcer ? random_number(5) == 1 : random_number(35) == 1);
  s.unsackable = 0;
  s.morale = roll(60, 40);
  s.player_opinion = roll(70, 30);
  return append_record(staff_stem);
}

}  // namespace core
