/*
 * Applies the worker market's filters to one WrestlerRecord. The filters are inclusive numeric
 * bounds, three-way choice codes for sex, weight and ten yes/no flags, a nationality code, and a
 * position code tried against each card position entry. meets_criteria combines them into one yes
 * or no. alter_ego_hint scans "alter.dat" for the typed name and builds a message listing every
 * non-blank name of the first entry that knows it.
 */
#include "market/market_search.h"

#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"

using namespace core;

namespace market {
namespace {

// The ten flag tests, each a criterion against one flag of the worker.
struct FlagTest {
  // Field pointers let meets_criteria test all ten flags in one loop instead of ten named
  // comparisons.
  int16_t SearchCriteria::*criterion;
  int16_t WrestlerRecord::*flag;
};
constexpr FlagTest flag_tests[] = {
    {&SearchCriteria::req_shoot, &WrestlerRecord::shooter},
    {&SearchCriteria::req_trainer, &WrestlerRecord::trainer},
    {&SearchCriteria::req_booker, &WrestlerRecord::booker},
    {&SearchCriteria::req_announce, &WrestlerRecord::announcer},
    {&SearchCriteria::req_menace, &WrestlerRecord::menacing},
    {&SearchCriteria::req_diva, &WrestlerRecord::diva},
    {&SearchCriteria::req_superstar, &WrestlerRecord::superstar_look},
    {&SearchCriteria::req_fonz, &WrestlerRecord::fonz_factor},
    {&SearchCriteria::req_high, &WrestlerRecord::high_spots},
    {&SearchCriteria::req_speaks, &WrestlerRecord::speaks},
};

// Two values picked by a three-way code: 0 either, 1 the first, 2 the second.
bool meets_choice(int16_t code, bool first, bool second) {
  // Example: req_sex 2 with gender 0 gives second = true, so a woman passes. Codes outside 0 to 2
  // admit nobody.
  switch (code) {
    case 0:
      return true;
    case 1:
      return first;
    case 2:
      return second;
    default:
      return false;
  }
}

constexpr const char* line_break = "\n\r";

}  // namespace

bool meets_flag(int16_t criterion, int16_t flag) {
  // A flag holding neither flag_true nor flag_false fails codes 1 and 2 and passes only 0.
  return meets_choice(criterion, flag == flag_true, flag == flag_false);
}

// Gender -1 is a man and 0 a woman. Any other gender value passes only code 0.
bool meets_sex(int16_t req_sex, int16_t gender) { return meets_choice(req_sex, gender == -1, gender == 0); }

bool meets_weight(int16_t req_weight, const std::string& weight) {
  // Trimmed first, so "L " still counts as lightweight. Any code other than "L" or "H" passes only
  // 0.
  const std::string code = trim(weight);
  return meets_choice(req_weight, code == "L", code == "H");
}

// 100 admits every nationality; any other value must equal the worker's code exactly.
bool meets_usa(int16_t req_usa, int16_t nationality) { return req_usa == 100 || nationality == req_usa; }

bool meets_position(int16_t req_position, int16_t position) {
  switch (req_position) {
    case 0:
      return true;
    case 1:
      return position != card_position::manager && position != card_position::non_wrestler;
    case 2:
      return position == card_position::manager;
    case 3:
      return position == card_position::non_wrestler;
    default:
      return false;
  }
}

bool meets_criteria(const SearchCriteria& c, const WrestlerRecord& w) {
  // Every bound is inclusive. A worker on a written contract ("Wri") is dropped unless under_con
  // is non-zero.
  bool listed = w.brawl >= c.min_brawl && w.tech >= c.min_tech && w.speed >= c.min_speed &&
                w.charisma >= c.min_charisma && w.over >= c.min_over && w.over <= c.max_over &&
                w.age >= c.min_age && w.age <= c.max_age && w.wage <= c.wage_cap &&
                (c.under_con != 0 || w.contract != "Wri");
  bool position = false;
  // The position test passes when any one of the worker's card position entries meets the code.
  for (const int16_t p : w.position) position = position || meets_position(c.req_position, p);
  listed = listed && position && meets_sex(c.req_sex, w.gender) && meets_weight(c.req_weight, w.weight) &&
           meets_usa(c.req_usa, w.nationality);
  // Once listed is false, the && stops the remaining flag tests.
  for (const FlagTest& t : flag_tests) listed = listed && meets_flag(c.*t.criterion, w.*t.flag);
  return listed;
}

std::string alter_ego_hint(const std::string& typed) {
  // Both sides are lowercased and trimmed, so " REX" matches "rex".
  const std::string wanted = trim(to_lower(typed));
  std::string names;
  if (open_file(alter_stem)) {
    const auto knows = [&](const std::string& name) { return trim(to_lower(name)) == wanted; };
    // The scan moves the shared alter_pos. A failed read ends the scan with no names added.
    for (alter_pos = 1; alter_pos <= alter_count; ++alter_pos) {
      if (!read_record(alter_stem, alter_pos)) break;
      bool match = knows(alter_rec.primary_name);
      for (const std::string& other : alter_rec.alter_ego) match = match || knows(other);
      if (!match) continue;
      const auto add = [&](const std::string& name) {
        // Blank names are skipped, and each kept name is preceded by "\n\r".
        if (!trim(name).empty()) names += line_break + trim(name);
      };
      add(alter_rec.primary_name);
      for (const std::string& other : alter_rec.alter_ego) add(other);
      break;
    }
    close_file(alter_stem);
  }
  // A matching entry whose names are all blank also gives "". Example: names "Rex" and "Red Rex"
  // give two line breaks, the invitation, a line break, "\n\rRex\n\rRed Rex".
  if (trim(names).empty()) return "";
  return std::string(line_break) + line_break + "Maybe you could try a variation on their name \\ previous gimmick such as: " +
         line_break + names;
}

}  // namespace market
