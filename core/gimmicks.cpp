/*
 * Holds the gimmick catalogue in tables fixed at compile time: names indexed by number, the group
 * of each number, and lists of risk floors. gimmick_name and group_gimmick index the tables after
 * a range check. gimmick_number searches a name-to-number map built on its first call from the
 * same names. gimmick_risk_floor scans the floor lists. The number no_proposed_gimmick lies
 * outside every table and is handled apart in both name look-ups.
 */
#include "core/gimmicks.h"

#include <initializer_list>

#include <array>
#include <map>

#include "core/records/wrestler_record.h"
#include "core/text.h"

namespace core {
namespace {

// The size is tied to highest_gimmick, and a short list still compiles with the missing names
// empty, so the position of each name must equal its number; the block comments mark every ten.
constexpr std::array<std::string_view, highest_gimmick + 1> names{
    // 0-9
    "None", "Savage", "Cocky", "Cowardly", "Bad Ass", "Hero", "Psycho", "Mysterious", "Evil", "Legitimate Athlete",
    // 10-19
    "Daredevil", "Prima Donna", "Teen Idol", "High Society", "Underdog", "Egomaniac", "Cool", "Gangsta", "Crazy",
    "Comedy Character",
    // 20-29
    "Dude", "Freak", "Obnoxious", "Cheater", "Monster", "Evil Foreigner", "Fun Babyface", "Seductress", "Harpy",
    "Girl-Next-Door",
    // 30-39
    "Evil Boss", "Flamboyant", "Suave", "Tomboy", "Troublemaker", "Foreign Star", "Degenerate", "Authority Figure",
    "Weirdo", "Loner",
    // 40-49
    "Genius", "Lackey", "No Gimmick Needed", "Cowboy", "Redneck", "Pro USA", "Anti USA", "Underworld", "Maneater",
    "Rich Snob",
    // 50-59
    "Inspirational Leader", "Native American", "Slob", "Chosen One", "Blue Chipper", "Power and Paint", "Punk",
    "Franchise Player", "Extremist", "Old School Heel",
    // 60-69
    "Old School Face", "Blue Collar", "Gothic", "Cheerleader", "Trash", "Gentle Giant", "Unique", "Occult", "Putz",
    "Rapper",
    // 70-79
    "Hired Gun", "Arrogant", "Pretty Boy", "Armed Forces", "Supernatural", "Geek", "Bounty Hunter", "Mentor",
    "Ninja", "Martial Arts",
    // 80-89
    "Bodyguard", "Angry Young Man", "Rebel", "Man On A Mission", "Executive Consultant", "Coach", "The Zaruv",
    "Dark Stranger", "Glam Rocker", "Gender Bender",
    // 90-99
    "Metalhead", "Grunge", "Detective", "Junkie", "Dealer", "Thief", "Journalist", "Comedian", "Pacifist", "Unlucky",
    // 100-109
    "Chameleon", "Comic Book Hero", "Comic Book Villain", "Evil Preacher", "Bumbling Englishman", "Fun Drunk",
    "Violent Drunk", "Lumberjack", "Stoner", "Outbacker",
    // 110-119
    "Comrade", "Arabian", "Sidekick", "Highland Warrior", "Movie Star", "Enforcer", "Censor", "Split Personality",
    "Thrill Seeker", "Machine",
    // 120-129
    "Demon", "Impressionist", "Fiery Italian", "Girl Power", "Valley Girl", "Daddy's Girl", "Equality Fighter",
    "Chauvinist", "Foreign Royalty", "Royalty",
    // 130-139
    "Harsh German", "Witch", "Magician", "Boy Band", "Law Enforcer", "Corrupt Law Enforcer", "Voodoo", "Pimp",
    "Evil Pimp", "City Slicker",
    // 140-149
    "Evil Dentist", "Masochist", "Lawyer", "Conman", "Mafia", "Triad", "Informer", "Rasta", "Hatemonger",
    "Religious Zealot",
    // 150-159
    "Cult Leader", "Pyromaniac", "All-American", "Dual-Sport Superstar", "Manic Depressive", "Knight", "Evil Knight",
    "Street Fighter", "Sumo", "Sports Agent",
    // 160-169
    "The Vostrel Effect", "Pretentious Artist", "Dancer", "Secretary", "Staff Member", "Guru", "Sucka", "Hillbilly",
    "Evil Referee", "Servant",
    // 170-179
    "Stuck In The 70's", "Stuck In The 80's", "Grizzled Veteran", "Fitness Instructor", "White Witch",
    "Postal Worker", "Clown", "Evil Clown", "Streaker", "Country Singer",
    // 180-189
    "One-Man Spectacle", "Show Stealer", "Man Beast", "Angry Activist", "Vampire", "Obsessed Fan", "Pirate", "Sheik",
    "Rock Star", "Ice Man",
    // 190-199
    "Bully", "Paper Boy", "Convict", "Bum", "Commissioner", "Working Man's Boss", "Luchadore", "Biker",
    "Northern Lawman", "Family Guy",
    // 200-204
    "Nerd", "Torchbearer", "Adult Film Star", "Skelvar", "Clean Cut",
};

// The name of no_proposed_gimmick, kept apart because that number lies outside the names array.
constexpr std::string_view no_change_name = "No Proposed Change";

// Group of every gimmick by number; "Tomboy" belongs to no family.
constexpr std::array<int8_t, highest_gimmick + 1> groups = [] {
  // Every number starts in group 0, so a number listed in no put call, such as 33, stays without a
  // group.
  std::array<int8_t, highest_gimmick + 1> g{};
  auto put = [&g](int8_t group, std::initializer_list<int> members) {
    // A number listed in two put calls keeps the group of the later call.
    for (int n : members) g[static_cast<std::size_t>(n)] = group;
  };
  put(1, {1, 21, 24, 73, 119, 120, 169, 197});
  put(2, {2, 3, 11, 15, 22, 23, 34, 57, 71, 72, 84, 96, 112, 114, 121});
  put(3, {13, 30, 37, 40, 49, 77, 86});
  put(4, {5,   12,  14,  19,  26,  29,  43,  45,  50,  51,  54,  55,  58,  60,  61,  63,  65,  85,  97,  98,
          101, 104, 105, 107, 113, 123, 126, 134, 152, 153, 155, 164, 167, 174, 176, 181, 191, 195, 203, 204});
  put(5, {8,   25,  27,  28,  31,  41,  44,  46,  47,  48,  53,  59,  94,  95,  102, 103, 106, 110,
          111, 116, 125, 127, 128, 129, 130, 131, 133, 135, 138, 139, 140, 142, 143, 144, 145, 148,
          149, 156, 159, 165, 168, 171, 172, 173, 175, 177, 183, 184, 185, 186, 190, 192});
  put(6, {4, 6, 9, 10, 17, 39, 42, 76, 78, 79, 157, 158, 182, 199});
  put(7, {7,  16,  20,  32,  35,  69,  70,  80,  82,  83,  87,  92,  100, 115,
          122, 137, 146, 150, 162, 163, 166, 180, 188, 189, 194, 196, 198, 201});
  put(8, {18,  36,  38,  52,  56,  62,  64,  67,  68,  74,  75,  81,  88,  89,  90,  91,  93,  99,  108,
          109, 117, 118, 124, 132, 136, 141, 147, 151, 154, 160, 161, 170, 178, 179, 187, 193, 200, 202});
  // The unique gimmick is the only member of group 9, which group_adjustment scores as a costly
  // move away.
  put(9, {unique_gimmick});
  return g;
}();

// Negative numbers fail here, so -1 gets a name only through the explicit check in gimmick_name.
bool in_catalogue(int16_t n) { return n >= 0 && n <= highest_gimmick; }

}  // namespace

std::string gimmick_name(int16_t n) {
  // Checked before the range test, which would otherwise turn -1 into empty text.
  if (n == no_proposed_gimmick) return std::string(no_change_name);
  if (!in_catalogue(n)) return {};
  return std::string(names[static_cast<std::size_t>(n)]);
}

int16_t gimmick_number(std::string_view text) {
  // Built once, on the first call, from the same names array that gimmick_name indexes.
  static const std::map<std::string, int16_t, std::less<>> numbers = [] {
    std::map<std::string, int16_t, std::less<>> m;
    // emplace does not overwrite, so if two numbers shared a name, the lower number would win.
    for (int16_t n = 0; n <= highest_gimmick; ++n) m.emplace(names[static_cast<std::size_t>(n)], n);
    m.emplace(no_change_name, no_proposed_gimmick);
    return m;
  }();
  // Only outer blanks are dropped: " Hero " finds 5, while "hero" finds nothing and gives 0, the
  // same answer as "None".
  const auto found = numbers.find(trim(text));
  return found == numbers.end() ? int16_t{0} : found->second;
}

// Numbers outside 0 to highest_gimmick, -1 included, give group 0.
int16_t group_gimmick(int16_t n) { return in_catalogue(n) ? groups[static_cast<std::size_t>(n)] : int16_t{0}; }

int16_t gimmick_risk_floor(int16_t n) {
  struct RiskFloor {
    int16_t risk;
    std::initializer_list<int16_t> gimmicks;
  };
  static constexpr RiskFloor floors[] = {
      {20, {8, 24, 81}},
      {25, {90}},
      {30, {18, 28, 56, 69}},
      {40, {6, 103, 120, 135}},
      {45, {150}},
      {50, {27, 105, 157}},
      {60, {10, 17, 31, 58, 108, 136, 144, 145, 184}},
      {65, {36, 47, 48}},
      {70, {67, 89, 93, 106, 127, 137, 138, 151}},
      {75, {202}},
      {80, {94, 141, 148, 149}},
  };
  // The lists are scanned in order of rising floor, and the first list holding n answers: 150
  // gives 45, while 178 is in no list and gives 0.
  for (const RiskFloor& floor : floors) {
    for (const int16_t g : floor.gimmicks) {
      if (g == n) return floor.risk;
    }
  }
  return 0;
}

}  // namespace core
