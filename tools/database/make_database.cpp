// make_database: builds the game's default database from the readable tables
// in assets/database and writes the twelve record files with the game's own
// record writers.
//
//   make_database <source folder> <output folder>
//
// Every value a table leaves out is filled in here by the rules that
// assets/database/README.md describes; values that are rolled come from a
// generator seeded by the record's name, so the same sources always give the
// same files. A bad line stops the build with "file:line: message".
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/record_file.h"
#include "core/records.h"
#include "core/text.h"

namespace fs = std::filesystem;
using namespace core;

namespace {

// The one exception that main catches. Its message, usually "file:line: text", is printed and the
// build exits with 1.
struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// ---- Reading the tables ------------------------------------------------------

// One line of a table, its cells addressed by column name.
struct Row {
  // Set by read_table from the file name and the physical line number, comments and blank lines
  // included.
  std::string where;  // "workers.csv:12"
  // Keyed by header name. A short line simply lacks its trailing columns, and get returns "" for
  // them, so an omitted cell and an empty cell read the same.
  std::map<std::string, std::string> cells;

  // Always throws. That is why callers can go on using a value right after an if (...) fail(...)
  // check.
  [[noreturn]] void fail(const std::string& message) const { throw SourceError(where + ": " + message); }

  std::string get(const std::string& column) const {
    auto it = cells.find(column);
    return it == cells.end() ? std::string() : it->second;
  }
  bool blank(const std::string& column) const { return get(column).empty(); }

  // Text that must fit its field; `required` refuses an empty cell.
  std::string text(const std::string& column, std::size_t width, bool required = true) const {
    std::string value = get(column);
    if (required && value.empty()) fail("column '" + column + "' must not be empty");
    // Width is counted in stored bytes, one per character after the conversion from UTF-8. For
    // example, a 26-character name fails a width of 25.
    if (value.size() > width)
      fail("'" + value + "' is longer than " + std::to_string(width) + " characters (column '" + column + "')");
    return value;
  }

  long number(const std::string& column, long low, long high) const {
    const std::string value = get(column);
    if (value.empty()) fail("column '" + column + "' must not be empty");
    return parse_number(column, value, low, high);
  }
  // An empty cell returns the fallback unchecked; only a written value is range-checked.
  long number_or(const std::string& column, long low, long high, long fallback) const {
    const std::string value = get(column);
    return value.empty() ? fallback : parse_number(column, value, low, high);
  }

  // Only exact "Y" and "N" are accepted. The cells are already trimmed, but "y" or "yes" fails.
  bool yes_no(const std::string& column, bool fallback) const {
    const std::string value = get(column);
    if (value.empty()) return fallback;
    if (value == "Y") return true;
    if (value == "N") return false;
    fail("column '" + column + "' must be Y or N, not '" + value + "'");
  }

 private:
  // stol may accept leading spaces and a sign. A text it cannot convert at all, or one out of
  // long's range, leaves used at 0. Any unread tail such as "12a" leaves used short of the length.
  // Both cases fail the whole-number check.
  long parse_number(const std::string& column, const std::string& value, long low, long high) const {
    std::size_t used = 0;
    long n = 0;
    try {
      n = std::stol(value, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used != value.size()) fail("column '" + column + "' must be a whole number, not '" + value + "'");
    if (n < low || n > high)
      fail("column '" + column + "' value " + value + " is outside " + std::to_string(low) + " to " +
           std::to_string(high));
    return n;
  }
};

// Splits one line at commas; a cell in double quotes may hold commas, and ""
// inside it stands for one quote.
std::vector<std::string> split_cells(const std::string& line) {
  // Quotes switch a mode rather than having to wrap a whole cell, and the quote characters
  // themselves are dropped. For example, Ring,"A ""B"", C",5 gives three cells: Ring, A "B", C and
  // 5.
  std::vector<std::string> cells;
  std::string cell;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        cell += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cell += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      // Trimming also removes spaces that were inside quotes at a cell's ends.
      cells.push_back(trim(cell));
      cell.clear();
    } else {
      cell += c;
    }
  }
  // The last cell is pushed after the loop. A line ending in a comma therefore still yields a
  // final empty cell, and an unclosed quote just runs to the end of the line.
  cells.push_back(trim(cell));
  return cells;
}

// Reads a table: '#' lines and empty lines are skipped, the first other line
// names the columns. Trailing empty cells may be left out.
std::vector<Row> read_table(const fs::path& folder, const std::string& file_name,
                            const std::vector<std::string>& columns) {
  std::ifstream in(folder / file_name);
  if (!in) throw SourceError(file_name + ": cannot be read");
  std::vector<Row> rows;
  std::vector<std::string> header;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // Removes the carriage return so files with Windows line endings read the same.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string trimmed = trim(line);
    // Comment and blank lines are skipped before the header as well. The counter has already
    // advanced, so error messages still point at the real line.
    if (trimmed.empty() || trimmed[0] == '#') continue;
    const std::string where = file_name + ":" + std::to_string(number);
    // The tables are written in UTF-8; the game keeps one byte per character.
    std::string stored;
    // The whole line is converted before splitting, so every width check and cell afterwards is in
    // the game's one-byte characters.
    if (!stored_from_utf8(line, stored))
      throw SourceError(where + ": holds a character that the game's character set (Windows-1252) has not");
    auto cells = split_cells(stored);
    if (header.empty()) {
      header = cells;
      // The header must match the expected columns exactly and in order. An extra, missing or
      // reordered column stops the build.
      if (header != columns) {
        std::string expected;
        for (const auto& c : columns) expected += (expected.empty() ? "" : ",") + c;
        throw SourceError(where + ": the columns must be " + expected);
      }
      continue;
    }
    // Fewer cells than columns is allowed, because absent columns read as empty. More cells than
    // columns is refused.
    if (cells.size() > header.size()) throw SourceError(where + ": more cells than columns");
    Row row{where, {}};
    for (std::size_t i = 0; i < cells.size(); ++i) row.cells[header[i]] = cells[i];
    rows.push_back(std::move(row));
  }
  // A file holding only comments fails here, rather than yielding an empty table.
  if (header.empty()) throw SourceError(file_name + ": no header line");
  return rows;
}

std::vector<std::string> split_list(const std::string& text, char separator) {
  std::vector<std::string> items;
  // Blank text gives no items rather than one empty item. "A/B" split at '/' gives A and B. A
  // trailing separator adds nothing, but "a;;b" keeps an empty middle item.
  if (trim(text).empty()) return items;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, separator)) items.push_back(trim(item));
  return items;
}

// ---- Derived values ----------------------------------------------------------

// The generator of a record: seeded by the record's name, so a line's rolled
// values do not change when other lines are added or moved.
class Dice {
 public:
  // Each record builds its own Dice from its name. The order of roll calls inside a loader
  // therefore fixes every value: inserting a roll earlier changes all later rolls for that name.
  explicit Dice(const std::string& name) : engine_(seed_of(name)) {}
  // A whole number from 1 to n.
  int roll(int n) { return static_cast<int>(engine_() % static_cast<uint32_t>(n)) + 1; }
  // The list must not be empty. Each pick uses exactly one roll.
  template <class T>
  const T& pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(roll(static_cast<int>(items.size())) - 1)];
  }

 private:
  // The hash depends only on the name's bytes, so renaming a record rerolls all of its values.
  static uint32_t seed_of(const std::string& name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
  }
  // The standard fixes mt19937's output for a given seed, so the same sources give the same
  // numbers on any platform.
  std::mt19937 engine_;
};

// For example, a style offset taking skill 20 down by 35 becomes 1, never 0 or below.
int16_t clamp_skill(int value) { return static_cast<int16_t>(std::clamp(value, 1, 100)); }

struct Move {
  std::string name;
  FinisherKind kind;
};

// Kind letters of a finisher cell ("Move/S").
const std::map<std::string, FinisherKind> finisher_kind_codes{
    {"I", FinisherKind::impact},   {"S", FinisherKind::submission},         {"T", FinisherKind::top_rope},
    {"G", FinisherKind::ground},   {"TS", FinisherKind::top_rope_standing}, {"C", FinisherKind::corner},
};

// Finishing moves by style, for workers whose table line names none.
const std::map<char, std::vector<Move>>& style_moves() {
  using K = FinisherKind;
  // Built once, on first use. Every one of the nine style letters that load_workers accepts has a
  // list, so the at(style) lookup there cannot miss. 'N' has only two moves.
  static const std::map<char, std::vector<Move>> moves{
      {'B',
       {{"Running Lariat", K::impact}, {"Spinning Powerbomb", K::impact}, {"Piledriver", K::impact},
        {"Sitout Powerbomb", K::impact}, {"Headbutt Drop", K::impact}, {"Short-Arm Clothesline", K::impact},
        {"Discus Forearm", K::impact}}},
      {'T',
       {{"German Suplex", K::impact}, {"Dragon Suplex", K::impact}, {"Tiger Suplex", K::impact},
        {"Fujiwara Armbar", K::submission}, {"Cloverleaf Hold", K::submission}, {"Crossface", K::submission},
        {"Ankle Lock", K::submission}}},
      {'F',
       {{"Shooting Star Press", K::top_rope}, {"Moonsault", K::top_rope}, {"Frog Splash", K::top_rope},
        {"450 Splash", K::top_rope}, {"Springboard Cutter", K::ground}, {"Handspring Senton", K::ground},
        {"Super Hurricanrana", K::top_rope_standing}}},
      {'P',
       {{"Powerslam", K::impact}, {"Chokeslam", K::impact}, {"Gorilla Press Slam", K::impact},
        {"Spinebuster", K::impact}, {"Jackknife Powerbomb", K::impact}, {"Bearhug", K::submission}}},
      {'A',
       {{"Cutter", K::impact}, {"Running Knee", K::impact}, {"Fisherman Suplex", K::impact},
        {"Sleeper Hold", K::submission}, {"Superkick", K::impact}, {"Diving Elbow", K::top_rope}}},
      {'E',
       {{"Stunner", K::impact}, {"DDT", K::impact}, {"Facebuster", K::impact}, {"Corner Bulldog", K::corner},
        {"Spinning Heel Kick", K::impact}, {"Leg Drop", K::impact}}},
      {'K',
       {{"Roundhouse Kick", K::impact}, {"Flying Knee", K::impact}, {"Kimura Lock", K::submission},
        {"Rear Naked Choke", K::submission}, {"Heel Hook", K::submission}, {"Spinning Back Fist", K::impact}}},
      {'H',
       {{"Table Powerbomb", K::impact}, {"Chair Shot DDT", K::impact}, {"Apron Powerbomb", K::impact},
        {"Senton Bomb", K::top_rope}, {"Corner Cannonball", K::corner}}},
      {'N', {{"Low Blow", K::impact}, {"Eye Rake", K::impact}}},
  };
  return moves;
}

// Skill offsets by style from the line's skill: brawl, tech, speed, stiff, sell.
const std::map<char, std::array<int, 5>> style_offsets{
    {'B', {0, -25, -30, 0, -10}},   {'T', {-20, 0, -20, -10, 0}},  {'F', {-35, -15, 0, -30, 0}},
    {'P', {-5, -30, -40, 5, -20}},  {'A', {-10, -5, -10, -10, -5}}, {'E', {-10, -20, -20, -20, 0}},
    {'K', {-5, 0, -25, 5, -25}},    {'H', {0, -35, -25, 0, 5}},
};

// Maps the workers.csv nat codes to the stored numbers. Any other code fails in load_workers.
const std::map<std::string, int16_t> nationality_codes{
    {"OT", 0}, {"US", 1}, {"AU", 2}, {"UK", 3}, {"CA", 4}, {"EU", 5}, {"JP", 6}, {"MX", 7},
};

// The only values the workers.csv japan column accepts. A blank cell means no affiliation.
const std::set<std::string> japan_codes{"NO", "NJ", "AJ", "Z1", "OP", "BJ", "PR", "MP", "BA", "TM", "WJ", "WM"};

// Gimmicks for workers whose line names none.
int16_t default_gimmick(Dice& dice, bool male, char style, const std::string& disposition, int16_t position) {
  // Managers and non-wrestlers return before the coin below is flipped, so they use exactly one
  // roll.
  if (position == card_position::manager) return dice.pick(std::vector<int16_t>{77, 159, 142, 49, 13});
  if (position == card_position::non_wrestler)
    return male ? dice.pick(std::vector<int16_t>{164, 96}) : dice.pick(std::vector<int16_t>{163, 162});
  // A single coin decides whether a special gimmick is possible at all. For example, a 'K' worker
  // who rolls 1 gets 79 whatever the sex or disposition; on a 2, they fall through to the lists
  // below.
  const bool special = dice.roll(2) == 1;
  if (special && style == 'F' && disposition == "F" && male) return 10;  // Daredevil
  if (special && style == 'K') return 79;                                 // Martial Arts
  if (special && style == 'H') return 58;                                 // Extremist
  if (special && style == 'P' && disposition == "H" && male) return 24;   // Monster
  // For men and for women alike, disposition F and H have their own lists, and anything else (T)
  // takes the last one.
  if (male) {
    if (disposition == "F") return dice.pick(std::vector<int16_t>{5, 14, 26, 42, 54, 60, 61, 16, 204});
    if (disposition == "H") return dice.pick(std::vector<int16_t>{2, 8, 15, 22, 23, 59, 71, 190});
    return dice.pick(std::vector<int16_t>{4, 7, 39, 56, 81, 82});
  }
  if (disposition == "F") return dice.pick(std::vector<int16_t>{29, 123, 26, 14, 9, 63});
  if (disposition == "H") return dice.pick(std::vector<int16_t>{11, 27, 72, 124, 125, 2});
  return dice.pick(std::vector<int16_t>{7, 62, 56, 33});
}

// The card position a worker's over earns in a promotion of this size.
int16_t ideal_position(int16_t over, int16_t size) {
  // There is one row per promotion size, 1 to 6. The first threshold that over strictly exceeds
  // gives position k + 1, and if none does, the size's fallback applies. For example, size 3 with
  // over 45: 45 is not above 65 or 50 but is above 40, so the position is 3. Over never exceeds
  // 100, so a 101 closes that position.
  static const std::array<std::array<int, 5>, 6> thresholds{{
      {90, 80, 60, 40, 20}, {80, 70, 55, 40, 20}, {65, 50, 40, 20, 10},
      {55, 45, 35, 20, 10}, {35, 20, 10, 5, 101}, {25, 10, 101, 101, 101},
  }};
  static const std::array<int16_t, 6> otherwise{6, 6, 6, 6, 5, 3};
  const auto& row = thresholds.at(static_cast<std::size_t>(size - 1));
  for (std::size_t k = 0; k < row.size(); ++k)
    if (over > row[k]) return static_cast<int16_t>(k + 1);
  return otherwise.at(static_cast<std::size_t>(size - 1));
}

// Monthly wage on a written contract, by employer size (1, 2, other) and card position.
int base_written_wage(int16_t size, int16_t position) {
  // Rows are the card positions (the same set that load_workers allows). Columns are employer size
  // 1, 2, or 3 and above, via min(size, 3). For example, position 2 at size 4 earns 12 before the
  // random 85% to 114% factor.
  static const std::map<int16_t, std::array<int, 3>> table{
      {1, {90, 55, 20}}, {2, {55, 32, 12}}, {3, {30, 18, 7}},  {4, {18, 11, 4}},  {5, {10, 7, 3}},
      {6, {6, 4, 2}},    {7, {3, 2, 1}},    {25, {10, 6, 3}}, {50, {20, 12, 5}},
  };
  return table.at(position).at(static_cast<std::size_t>(std::min<int16_t>(size, 3) - 1));
}

// Wage per appearance on an open contract, by card position and employer size 1 to 6.
int base_open_wage(int16_t size, int16_t position) {
  // Here the column is the employer size itself, 1 to 6. For example, position 3 at size 5 pays 1
  // per appearance.
  static const std::map<int16_t, std::array<int, 6>> table{
      {1, {15, 10, 6, 4, 2, 1}}, {2, {10, 7, 4, 3, 2, 1}}, {3, {6, 4, 3, 2, 1, 1}},  {4, {4, 3, 2, 1, 1, 1}},
      {5, {3, 2, 2, 1, 1, 1}},   {6, {2, 1, 1, 1, 1, 1}},  {7, {1, 1, 1, 1, 1, 1}},  {25, {2, 2, 1, 1, 1, 1}},
      {50, {3, 3, 2, 1, 1, 1}},
  };
  return table.at(position).at(static_cast<std::size_t>(size - 1));
}

Date parse_date(const Row& row, const std::string& text) {
  // An empty cell or "?" means an unknown date.
  if (text.empty() || text == "?") return no_date;
  int y = 0, m = 0, d = 0;
  char dash1 = 0, dash2 = 0;
  std::istringstream in(text);
  // Reads year, separator, month, separator, day. It refuses wrong separators, a month outside
  // 1..12, a day past that month's length and any year before 1980.
  if (!(in >> y >> dash1 >> m >> dash2 >> d) || dash1 != '-' || dash2 != '-' || m < 1 || m > 12 || d < 1 ||
      d > days_in_month(y, m) || y < 1980)
    row.fail("'" + text + "' is not a date written yyyy-mm-dd");
  return make_date(y, m, d);
}

// ---- The world being built ---------------------------------------------------

struct World {
  std::vector<NetworkRecord> networks;
  std::vector<SponsorRecord> sponsors;
  std::vector<PromotionRecord> promotions;
  std::vector<StaffRecord> staff;
  std::vector<WrestlerRecord> workers;
  std::vector<BeltRecord> belts;
  std::vector<TvShowRecord> shows;
  std::vector<EventRecord> events;
  std::vector<StableRecord> stables;
  std::vector<TeamRecord> teams;
  std::vector<AlterEgoRecord> alter_egos;
  std::vector<RelationshipRecord> relationships;

  // These maps hold vector positions, not record ids. Each loader assigns id = position + 1, so
  // workers[k].id is k + 1.
  std::map<std::string, std::size_t> promotion_by_initials;
  std::map<std::string, std::size_t> worker_by_name;
  std::map<std::string, std::size_t> staff_by_name;
  std::map<std::string, std::size_t> network_by_name;

  // Returns a reference into promotions, which stays valid only while that vector is not grown.
  const PromotionRecord& promotion(const Row& row, const std::string& initials) const {
    auto it = promotion_by_initials.find(initials);
    if (it == promotion_by_initials.end()) row.fail("no promotion has the initials '" + initials + "'");
    return promotions[it->second];
  }
  const WrestlerRecord& worker(const Row& row, const std::string& name) const {
    auto it = worker_by_name.find(name);
    if (it == worker_by_name.end()) row.fail("no worker is called '" + name + "'");
    return workers[it->second];
  }
  // Returns null instead of failing, which lets load_shows fall back to looking up a worker of
  // that name.
  const StaffRecord* staff_named(const std::string& name) const {
    auto it = staff_by_name.find(name);
    return it == staff_by_name.end() ? nullptr : &staff[it->second];
  }
};

// Unused employer slots hold 0, so asking about id 0 must not count as a match.
bool works_for(const WrestlerRecord& w, int16_t fed_id) {
  return fed_id != 0 && std::find(w.employer.begin(), w.employer.end(), fed_id) != w.employer.end();
}

// Staff of a promotion with a role, in file order.
std::vector<const StaffRecord*> staff_of(const World& world, int16_t fed_id, int16_t role) {
  // The pointers point into world.staff. Keeping file order is what makes the first announcer
  // listed the lead.
  std::vector<const StaffRecord*> found;
  for (const auto& s : world.staff)
    if (s.employer == fed_id && s.role == role) found.push_back(&s);
  return found;
}

template <class Key>
void insist_unique(const Row& row, std::set<Key>& seen, const Key& key, const std::string& what) {
  // The insert reports false when the key is already present, which is exactly the duplicate case.
  if (!seen.insert(key).second) row.fail("duplicate " + what);
}

// ---- Tables ------------------------------------------------------------------

void load_networks(World& world, const fs::path& folder) {
  for (const Row& row : read_table(folder, "networks.csv",
                                   {"name", "generic", "audience_e", "audience_p", "audience_l", "audience_g",
                                    "risk_e", "risk_p", "risk_l", "risk_g", "production"})) {
    // Ids are numbered from 1 in file order.
    NetworkRecord rec = NetworkRecord::new_record();
    rec.id = static_cast<int16_t>(world.networks.size() + 1);
    const std::string name = row.text("name", 20);
    if (!world.network_by_name.emplace(name, world.networks.size()).second) row.fail("duplicate network name");
    rec.name = name;
    rec.generic = to_flag(row.yes_no("generic", false));
    // Slots e, p, l and g fill indexes 0 to 3 of audience and max_risk. load_shows indexes
    // max_risk with the slot index in the same order.
    const char* slots[] = {"e", "p", "l", "g"};
    for (std::size_t k = 0; k < 4; ++k) {
      rec.audience[k] = static_cast<int16_t>(row.number(std::string("audience_") + slots[k], 0, 10000));
      rec.max_risk[k] = static_cast<int16_t>(row.number(std::string("risk_") + slots[k], 0, 100));
    }
    rec.production = static_cast<int16_t>(row.number("production", 0, 100));
    world.networks.push_back(rec);
  }
}

void load_sponsors(World& world, const fs::path& folder) {
  std::set<std::string> names;
  for (const Row& row : read_table(folder, "sponsors.csv", {"name", "slogan", "morality", "pay"})) {
    SponsorRecord rec = SponsorRecord::new_record();
    rec.id = static_cast<int16_t>(world.sponsors.size() + 1);
    rec.name = row.text("name", 20);
    insist_unique(row, names, rec.name, "sponsor name");
    rec.slogan = row.text("slogan", 40);
    rec.morality = static_cast<int16_t>(row.number("morality", 0, 100));
    rec.pay = static_cast<int32_t>(row.number("pay", 0, 100000));
    world.sponsors.push_back(rec);
  }
}

void load_promotions(World& world, const fs::path& folder) {
  std::set<std::string> names;
  for (const Row& row : read_table(folder, "promotions.csv",
                                   {"initials", "name", "size", "base", "money", "image", "risk", "production",
                                    "advertising", "merchandising", "camp", "camp_facilities", "dev"})) {
    // Checked before adding, so the line that would exceed max_promotions is the one that fails.
    if (world.promotions.size() == static_cast<std::size_t>(max_promotions))
      row.fail("a database holds at most " + std::to_string(max_promotions) + " promotions");
    PromotionRecord rec = PromotionRecord::new_record();
    rec.id = static_cast<int16_t>(world.promotions.size() + 1);
    const std::string name = row.text("name", 40);
    const std::string initials = row.text("initials", 6);
    // Neither closed_marker nor a reserved promotion's name or initials may be used, because the
    // game treats them specially.
    if (name == closed_marker) row.fail("'" + name + "' marks a closed promotion");
    for (const auto& reserved : reserved_promotions)
      if (name == reserved.name || initials == reserved.initials) row.fail("'" + name + "' is reserved");
    insist_unique(row, names, name, "promotion name");
    if (!world.promotion_by_initials.emplace(initials, world.promotions.size()).second)
      row.fail("duplicate promotion initials");
    rec.name = name;
    rec.initials = initials;
    rec.logo = initials + "_logo.jpg";
    rec.banner = initials + "_banner.jpg";
    if (rec.banner.size() > 20) row.fail("initials too long for the picture names");
    rec.size = static_cast<int16_t>(row.number("size", 1, 6));
    rec.base = static_cast<int16_t>(row.number("base", 1, 3));
    rec.money = static_cast<int32_t>(row.number("money", -money_limit, money_limit));
    rec.image = static_cast<int16_t>(row.number("image", 0, 100));
    rec.risk = static_cast<int16_t>(row.number("risk", 0, 100));
    rec.production = static_cast<int16_t>(row.number("production", 0, 100));
    rec.advertising = static_cast<int16_t>(row.number("advertising", 0, 100));
    rec.merchandising = static_cast<int16_t>(row.number("merchandising", 0, 100));
    rec.camp_name = row.text("camp", 25);
    rec.camp_facilities = static_cast<int16_t>(row.number("camp_facilities", 0, 4));
    // The camp name and the facilities must agree: a real camp needs 1 to 4, and None needs 0.
    if ((rec.camp_name == none_text) != (rec.camp_facilities == 0))
      row.fail("a training camp needs facilities 1 to 4, and None needs 0");
    rec.dev_name = row.text("dev", 35);
    rec.camp_graduation = none_text;
    start_histories(rec);
    world.promotions.push_back(rec);
  }
  // An empty table fails here, because every later file refers to promotions.
  if (world.promotions.empty()) throw SourceError("promotions.csv: no promotion");
}

// Maps the staff.csv role words to the stored role codes.
const std::map<std::string, int16_t> staff_role_names{
    {"Owner", 1}, {"Announcer", 2}, {"Referee", 3},    {"Production", 4},
    {"Medical", 5}, {"Writer", 6},  {"Road Agent", 7}, {"Trainer", 8},
};

// The portrait the build draws for a person of the database (make_portraits
// draws the file his record names): a bare file name after his id.
std::string portrait_file(const char* kind, int16_t id) {
  // Pads the id to four digits: ("staff", 7) gives "staff_0007.jpg".
  char name[32];
  std::snprintf(name, sizeof name, "%s_%04d.jpg", kind, int{id});
  return name;
}

void load_staff(World& world, const fs::path& folder) {
  // Promotions that already have an owner line, used to refuse a second owner.
  std::set<int16_t> owned;
  for (const Row& row : read_table(folder, "staff.csv",
                                   {"name", "sex", "age", "role", "fed", "talent", "backstage", "flags", "wage"})) {
    StaffRecord rec = StaffRecord::new_record();
    rec.id = static_cast<int16_t>(world.staff.size() + 1);
    rec.picture = portrait_file("staff", rec.id);
    const std::string name = row.text("name", 25);
    for (auto reserved : reserved_owner_names)
      if (name == reserved) row.fail("'" + name + "' is reserved");
    if (!world.staff_by_name.emplace(name, world.staff.size()).second) row.fail("duplicate staff name");
    // Rolls are taken in a fixed order: birth month, backstage, contract months (written contracts
    // only), morale, opinion. The backstage fallback is evaluated even when the cell is filled, so
    // filling that cell does not shift any later roll.
    Dice dice(name);
    rec.name = name;
    const std::string sex = row.get("sex");
    if (sex != "M" && sex != "F") row.fail("sex must be M or F");
    rec.gender = to_flag(sex == "M");
    rec.age = static_cast<int16_t>(row.number("age", 16, 90));
    rec.birth_month = static_cast<int16_t>(dice.roll(12));
    auto role = staff_role_names.find(row.get("role"));
    if (role == staff_role_names.end()) row.fail("unknown staff role '" + row.get("role") + "'");
    rec.role = role->second;
    int16_t size = 0;
    // Without a fed cell, employer and size both stay 0.
    if (!row.blank("fed")) {
      const PromotionRecord& fed = world.promotion(row, row.get("fed"));
      rec.employer = fed.id;
      size = fed.size;
    }
    rec.talent = static_cast<int16_t>(row.number("talent", 0, 100));
    // When the cell is blank, backstage is 41 to 95.
    rec.backstage = static_cast<int16_t>(row.number_or("backstage", 0, 100, 40 + dice.roll(55)));
    const std::string flags = row.get("flags");
    // Flags may hold only B and U, in any order. An empty cell sets neither.
    if (flags.find_first_not_of("BU") != std::string::npos) row.fail("staff flags are B and U");
    rec.booker = to_flag(flags.find('B') != std::string::npos);
    rec.unsackable = to_flag(flags.find('U') != std::string::npos);
    if (rec.role == staff_role::owner) {
      // An owner with no employer is not tracked, so several unattached owners are allowed.
      if (rec.employer != 0 && !owned.insert(rec.employer).second) row.fail("the promotion already has an owner");
      // For an owner, the wage column holds a preference from 0 to 7, and the contract is Non.
      rec.wage = static_cast<int32_t>(row.number_or("wage", 0, 7, 0));  // the owner's preference
      rec.contract = "Non";
    } else {
      static const std::array<double, 6> factor{0.5, 0.4, 0.3, 0.2, 0.12, 0.06};
      // The fallback wage is talent times a factor that shrinks with promotion size, and is at
      // least 1. For example, talent 60 at size 2 gives 24, and an unemployed person uses 0.35.
      const double f = size == 0 ? 0.35 : factor.at(static_cast<std::size_t>(size - 1));
      rec.wage = static_cast<int32_t>(
          row.number_or("wage", 0, 1000, std::max<long>(1, static_cast<long>(rec.talent * f))));
      // Only employed staff at sizes up to national get a written contract, lasting 13 to 36
      // months.
      const bool written = rec.employer != 0 && size <= promotion_size::national;
      rec.contract = written ? "Wri" : "Non";
      rec.contract_months = static_cast<int16_t>(written ? 12 + dice.roll(24) : 0);
    }
    // Morale and player opinion both start between 71 and 100.
    rec.morale = static_cast<int16_t>(70 + dice.roll(30));
    rec.player_opinion = static_cast<int16_t>(70 + dice.roll(30));
    world.staff.push_back(rec);
  }
}

// A finisher cell: "Move Name" or "Move Name/kind".
std::optional<Move> parse_finisher(const Row& row, const std::string& column) {
  const std::string cell = row.get(column);
  if (cell.empty()) return std::nullopt;
  Move move{cell, FinisherKind::impact};
  // The split is at the last slash, so earlier slashes stay in the name. "Moonsault/T" is a
  // top-rope move; a plain "Moonsault" is impact. A slash followed by an unknown code fails.
  if (auto slash = cell.rfind('/'); slash != std::string::npos) {
    auto kind = finisher_kind_codes.find(cell.substr(slash + 1));
    if (kind == finisher_kind_codes.end()) row.fail("unknown finisher kind in '" + cell + "'");
    move = {trim(cell.substr(0, slash)), kind->second};
  }
  if (move.name.empty() || move.name.size() > 25) row.fail("finisher '" + cell + "' must have 1 to 25 characters");
  return move;
}

// Manager cells are only collected during the pass, because a manager may appear later in the file
// than the worker he manages.
void load_workers(World& world, const fs::path& folder, std::vector<std::pair<Row, std::string>>& managers) {
  const std::vector<std::string> columns{"name",  "short", "sex",   "age",     "nat",   "wt",
                                         "style", "skill", "over",  "fed",     "pos",   "disp",
                                         "gimmick", "manager", "japan", "traits", "finisher1", "finisher2"};
  for (const Row& row : read_table(folder, "workers.csv", columns)) {
    WrestlerRecord rec = WrestlerRecord::new_record();
    rec.id = static_cast<int16_t>(world.workers.size() + 1);
    rec.picture = portrait_file("worker", rec.id);
    const std::string name = row.text("name", 25);
    if (!world.worker_by_name.emplace(name, world.workers.size()).second) row.fail("duplicate worker name");
    Dice dice(name);
    rec.name = name;
    // The short name is optional. When it is blank, the last word of the full name is used, and it
    // must fit 10 characters.
    std::string short_name = row.text("short", 10, false);
    if (short_name.empty()) {  // the last word of the name, which must fit
      const auto space = name.rfind(' ');
      short_name = name.substr(space == std::string::npos ? 0 : space + 1);
      if (short_name.size() > 10) row.fail("the last word of the name is longer than 10 characters: give a short name");
    }
    rec.short_name = short_name;

    const std::string sex = row.get("sex");
    if (sex != "M" && sex != "F") row.fail("sex must be M or F");
    const bool male = sex == "M";
    rec.gender = to_flag(male);
    rec.age = static_cast<int16_t>(row.number("age", 16, 70));
    // Taken first, so every worker's birth month comes from the first roll of his name.
    rec.birth_month = static_cast<int16_t>(dice.roll(12));
    auto nat = nationality_codes.find(row.get("nat"));
    if (nat == nationality_codes.end()) row.fail("unknown nationality '" + row.get("nat") + "'");
    rec.nationality = nat->second;
    const std::string style_text = row.get("style");
    if (style_text.size() != 1 || std::string("BTFPAEKHN").find(style_text[0]) == std::string::npos)
      row.fail("style must be one of B T F P A E K H N");
    const char style = style_text[0];
    std::string weight = row.get("wt");
    // A blank weight means light for flyers and for women, and heavy otherwise.
    if (weight.empty()) weight = (style == 'F' || !male) ? "L" : "H";
    if (weight != "H" && weight != "L") row.fail("weight must be H or L");
    rec.weight = weight;
    const int skill = static_cast<int>(row.number("skill", 0, 100));
    rec.over = static_cast<int16_t>(row.number("over", 0, 100));
    const std::string traits = row.get("traits");
    if (traits.find_first_not_of("SMCDXORABUVQWP") != std::string::npos)
      row.fail("unknown trait letter in '" + traits + "'");
    auto has = [&](char t) { return traits.find(t) != std::string::npos; };

    // Employers, contract and card positions.
    const auto feds = split_list(row.get("fed"), '/');
    // A record has three employer slots. Slot 0 is the main employer, whose size drives the
    // contract and the wage.
    if (feds.size() > 3) row.fail("at most three employers");
    std::vector<int16_t> sizes;
    for (std::size_t k = 0; k < feds.size(); ++k) {
      const PromotionRecord& fed = world.promotion(row, feds[k]);
      // Earlier slots are already filled at this point, so works_for catches a promotion listed
      // twice.
      if (works_for(rec, fed.id)) row.fail("the same employer twice");
      rec.employer[k] = fed.id;
      sizes.push_back(fed.size);
    }
    if (!feds.empty() && rec.age < 18) row.fail("a worker under 18 cannot be employed");
    // No employer means Non. Trait W forces written. Trait P, several employers, or a main
    // employer above national size gives open. Everything else is written. For example, two
    // employers plus W gives written, which the next check refuses.
    if (feds.empty()) rec.contract = "Non";
    else if (has('W')) rec.contract = "Wri";
    else if (has('P') || feds.size() > 1 || sizes[0] > promotion_size::national) rec.contract = "Opn";
    else rec.contract = "Wri";
    if (rec.contract == "Wri" && feds.size() > 1) row.fail("a written contract binds to one promotion only");
    // This roll, 7 to 36 months, is only taken for written contracts, so the contract type shifts
    // all later rolls.
    rec.contract_months = static_cast<int16_t>(rec.contract == "Wri" ? 6 + dice.roll(30) : 0);

    // A blank position means midcard. Range 1..50 only guards the parse; the set below is the real
    // rule.
    const int16_t pos = static_cast<int16_t>(row.number_or("pos", 1, 50, card_position::midcard));
    const std::set<int16_t> valid_positions{1, 2, 3, 4, 5, 6, 7, 25, 50};
    if (!valid_positions.count(pos)) row.fail("card position must be 1 to 7, 25 or 50");
    // employer[0] - 1 indexes promotions because promotion ids are position + 1.
    if (pos == card_position::development_deal &&
        (feds.empty() || trim(world.promotions[static_cast<std::size_t>(rec.employer[0] - 1)].dev_name) == none_text))
      row.fail("a development deal needs an employer with a development territory");
    std::string disposition = row.get("disp");
    if (disposition != "F" && disposition != "H" && disposition != "T") row.fail("disposition must be F, H or T");
    // Gimmick 0 means the cell was blank. Only then does default_gimmick roll, which takes one or
    // two dice draws.
    int16_t gimmick = static_cast<int16_t>(row.number_or("gimmick", 1, 204, 0));
    if (gimmick == 0) gimmick = default_gimmick(dice, male, style, disposition, pos);
    rec.position = {pos, 0, 0};
    for (std::size_t k = 0; k < feds.size(); ++k) {
      // The line's position applies to the main employer. Other employers get the position that
      // the worker's over earns at their size, except that 25 and 50 carry over unchanged.
      if (k > 0) rec.position[k] = (pos == 25 || pos == 50) ? pos : ideal_position(rec.over, sizes[k]);
      rec.disposition[k] = disposition;
      rec.gimmick[k] = gimmick;
    }
    // With no employer, slot 0 still records the disposition and gimmick.
    if (feds.empty()) {  // a free agent keeps the character he would bring along
      rec.disposition[0] = disposition;
      rec.gimmick[0] = gimmick;
    }

    // Wage: monthly on a written contract, per appearance on an open one,
    // the asking wage of a free agent.
    int wage = 0;
    // Written contracts take the table wage times 85% to 114%: a base of 55 with roll 10 gives 55
    // × 95 / 100 = 52. Open contracts take the table as it is. Free agents ask over² / 120, so
    // over 60 asks 30.
    if (rec.contract == "Wri") wage = base_written_wage(sizes[0], pos) * (85 + dice.roll(30)) / 100;
    else if (rec.contract == "Opn") wage = base_open_wage(sizes[0], pos);
    else wage = rec.over * rec.over / 120;
    // The floor is 2 for a free agent's asking wage and 1 otherwise.
    rec.wage = static_cast<int16_t>(std::max(wage, rec.contract == "Non" ? 2 : 1));

    const std::string japan = row.get("japan");
    if (!japan.empty()) {
      if (!japan_codes.count(japan)) row.fail("unknown Japanese affiliation '" + japan + "'");
      // Touring Japan is allowed only on open or no contract.
      if (rec.contract == "Wri") row.fail("a worker on a written contract cannot tour Japan");
    }
    rec.japan = japan;
    // Creative control and unsackability both require a written contract.
    if (has('V') && rec.contract != "Wri") row.fail("creative control needs a written contract");
    if (has('U') && rec.contract != "Wri") row.fail("an unsackable clause needs a written contract");
    if (has('D') && male) row.fail("only women can be divas");
    rec.creative_control = to_flag(has('V'));
    rec.unsackable = to_flag(has('U'));

    // Ring skills from style and skill.
    if (style == 'N') {
      // 'N' ignores the style table: each skill is half the line's skill plus 1 to 10.
      rec.brawl = clamp_skill(skill / 2 + dice.roll(10));
      rec.tech = clamp_skill(skill / 2 + dice.roll(10));
      rec.speed = clamp_skill(skill / 2 + dice.roll(10));
      rec.stiff = clamp_skill(skill / 2 + dice.roll(10));
      rec.sell = clamp_skill(skill / 2 + dice.roll(10));
    } else {
      // 'N' has no entry in style_offsets; the branch above keeps at() from being asked for it.
      const auto& off = style_offsets.at(style);
      // roll(13) - 7 spreads each skill by -6 to +6 around the style base. For example, a flyer
      // with skill 70 has a brawl base of 35, giving 29 to 41.
      auto jitter = [&](int base) { return clamp_skill(base + dice.roll(13) - 7); };
      rec.brawl = jitter(skill + off[0]);
      rec.tech = jitter(skill + off[1]);
      rec.speed = jitter(skill + off[2]);
      rec.stiff = jitter(skill + off[3]);
      rec.sell = jitter(skill + off[4]);
    }
    // Charisma is the mean of over and skill, plus -10 to +10. E adds 15. N replaces the whole
    // value with over + 16 to 25. The result is clamped to 1..100.
    int charisma = (rec.over + skill) / 2 + dice.roll(21) - 11;
    if (style == 'E') charisma += 15;
    if (style == 'N') charisma = rec.over + 15 + dice.roll(10);
    rec.charisma = clamp_skill(charisma);
    rec.high_spots = to_flag(style == 'F' || has('X'));
    rec.shooter = to_flag(style == 'K' || has('O'));
    // Attitude and behaviour each start between 36 and 95.
    rec.attitude = static_cast<int16_t>(35 + dice.roll(60));
    rec.behaviour = static_cast<int16_t>(35 + dice.roll(60));
    rec.speaks = to_flag(!has('Q'));

    // Finishers.
    const auto& moves = style_moves().at(style);
    auto first = parse_finisher(row, "finisher1");
    auto second = parse_finisher(row, "finisher2");
    // Random finishers come from the style's list only for blank cells. The second is redrawn up
    // to eight times to differ from the first, but may still match: 'N' has just two moves.
    if (!first) first = dice.pick(moves);
    if (!second) {
      second = dice.pick(moves);
      for (int tries = 0; tries < 8 && second->name == first->name; ++tries) second = dice.pick(moves);
    }
    rec.finisher1 = first->name;
    rec.finisher1_type = finisher_flags(first->kind);
    rec.finisher2 = second->name;
    rec.finisher2_type = finisher_flags(second->kind);

    // Looks and abilities.
    rec.diva = to_flag(has('D'));
    rec.superstar_look = to_flag(has('S') || has('D'));
    rec.menacing = to_flag(has('M'));
    rec.fonz_factor = to_flag(has('C'));
    rec.trainer = to_flag(has('R'));
    rec.announcer = to_flag(has('A'));
    rec.booker = to_flag(has('B'));

    // State of a worker at the start of play.
    rec.condition = static_cast<int16_t>(90 + dice.roll(10));
    rec.morale = static_cast<int16_t>(70 + dice.roll(30));
    rec.player_opinion = static_cast<int16_t>(70 + dice.roll(30));
    rec.gimmick_freshness = static_cast<int16_t>(400 + dice.roll(600));
    rec.proposed_gimmick = no_proposed_gimmick;
    rec.over_floor = raised_over_floor(rec.over, 0);
    // Below 66 over, the cap is over + 1 to 25, capped at 70. Otherwise it equals over. Then it is
    // raised to at least 30: over 20 with roll 5 gives 25, which becomes 30.
    rec.dev_over_cap = rec.over < 66 ? static_cast<int16_t>(std::min(70, rec.over + dice.roll(25))) : rec.over;
    rec.dev_over_cap = std::max<int16_t>(rec.dev_over_cap, 30);
    rec.debuted = flag_true;

    // The row is copied with the name, so it can still report its own file and line later.
    if (!row.blank("manager")) managers.emplace_back(row, row.get("manager"));
    world.workers.push_back(rec);
  }
  // Managers, once every worker is known: a manager of the worker's main employer.
  for (const auto& [row, manager_name] : managers) {
    // Cannot miss, because every name was added to worker_by_name in the pass above.
    WrestlerRecord& rec = world.workers[world.worker_by_name.at(row.get("name"))];
    const WrestlerRecord& manager = world.worker(row, manager_name);
    // The manager needs, in any of his three slots, the worker's main employer together with the
    // manager position. He must not be the worker himself, and the worker must be employed. Only
    // manager slot 0 is set.
    bool manages = false;
    for (std::size_t k = 0; k < 3; ++k)
      manages = manages || (manager.employer[k] == rec.employer[0] && manager.position[k] == card_position::manager);
    if (rec.employer[0] == 0 || manager.id == rec.id || !manages)
      row.fail("'" + manager_name + "' is not a manager of this worker's promotion");
    rec.manager[0] = manager.id;
  }
}

// Runs after staff and workers are loaded, and before tv.csv, whose default announcers rely on the
// two-announcer rule checked here.
void fill_promotion_staff(World& world) {
  for (auto& fed : world.promotions) {
    const std::string where = "promotions.csv (" + trim(fed.initials) + "): ";
    const auto announcers = staff_of(world, fed.id, staff_role::announcer);
    if (announcers.size() < 2) throw SourceError(where + "needs at least two announcers in staff.csv");
    if (staff_of(world, fed.id, staff_role::owner).empty()) throw SourceError(where + "has no owner in staff.csv");
    // The first two announcers in staff.csv order become the event announcer and the colour
    // announcer.
    fed.event_announcer = announcers[0]->id;
    fed.event_colour = announcers[1]->id;
    if (trim(fed.camp_name) != none_text) {
      const auto trainers = staff_of(world, fed.id, staff_role::trainer);
      if (trainers.empty()) throw SourceError(where + "a training camp needs a trainer in staff.csv");
      fed.camp_trainer = trainers[0]->id;
    }
    if (trim(fed.dev_name) != none_text) {
      const StaffRecord* booker = nullptr;
      // The first non-owner staff booker is taken. It is replaced only by the first trainer who is
      // also a booker. For example, a writer-booker listed before a trainer-booker loses to the
      // trainer.
      for (const auto& s : world.staff)
        if (s.employer == fed.id && s.role != staff_role::owner && s.booker == flag_true &&
            (booker == nullptr || (booker->role != staff_role::trainer && s.role == staff_role::trainer)))
          booker = &s;
      if (booker == nullptr) throw SourceError(where + "a development territory needs a staff booker");
      fed.dev_booker = booker->id;
    }
  }
}

// The name a title history shows for a tag-team pair.
std::string pair_name(const World& world, const WrestlerRecord& a, const WrestlerRecord& b) {
  for (const auto& team : world.teams)
    if (team.joins(a.id, b.id)) return team.name;
  return trim(a.short_name) + " \\ " + trim(b.short_name);
}

void load_titles(World& world, const fs::path& folder) {
  std::set<std::string> names;
  for (const Row& row : read_table(folder, "titles.csv",
                                   {"name", "fed", "kind", "class", "image", "holder1", "holder2", "since", "past"})) {
    BeltRecord rec = BeltRecord::new_record();
    rec.name = row.text("name", 30);
    insist_unique(row, names, std::string(rec.name), "title name");
    const PromotionRecord& fed = world.promotion(row, row.get("fed"));
    rec.fed_id = fed.id;
    const std::string kind = row.get("kind");
    if (kind != "S" && kind != "T") row.fail("kind must be S or T");
    rec.singles = to_flag(kind == "S");
    const std::string cls = row.get("class");
    // A blank class is an open title. W makes it a women's title and L a lightweight one.
    if (cls != "" && cls != "W" && cls != "L") row.fail("class must be W, L or blank");
    rec.womens = to_flag(cls == "W");
    rec.lightweight = to_flag(cls == "L");
    rec.image = static_cast<int16_t>(row.number("image", 0, 100));

    // A title with no holder1 is vacant.
    std::string holder_name(vacant_holder);
    if (!row.blank("holder1")) {
      std::vector<const WrestlerRecord*> holders{&world.worker(row, row.get("holder1"))};
      // A tag title requires holder2, through text's required check. A singles title must leave
      // holder2 empty.
      if (kind == "T") {
        holders.push_back(&world.worker(row, row.text("holder2", 25)));
        if (holders[0] == holders[1]) row.fail("a tag title needs two different champions");
      } else if (!row.blank("holder2")) {
        row.fail("a singles title has one champion");
      }
      for (const WrestlerRecord* h : holders) {
        // Every champion must be an adult employee of the title's promotion who wrestles. A
        // women's title also needs the gender flag to be zero.
        if (!works_for(*h, fed.id) || h->age < 18)
          row.fail("champion '" + trim(h->name) + "' must be an adult worker of " + trim(fed.initials));
        if (rec.womens == flag_true && h->gender != 0) row.fail("a women's title needs women champions");
        if (h->position[0] == card_position::manager || h->position[0] == card_position::non_wrestler)
          row.fail("champion '" + trim(h->name) + "' does not wrestle");
      }
      rec.holder1 = holders[0]->id;
      rec.holder2 = kind == "T" ? holders[1]->id : 0;
      holder_name = kind == "T" ? pair_name(world, *holders[0], *holders[1]) : trim(holders[0]->name);
    } else if (!row.blank("holder2")) {
      row.fail("holder2 without holder1");
    }

    // Reigns, newest first; each ends on the day the next newer one began.
    std::vector<std::pair<std::string, Date>> reigns{{holder_name, parse_date(row, row.get("since"))}};
    // Each past item is "Name@date". The split is at the last '@', and "Name@?" leaves the date
    // unknown.
    for (const auto& item : split_list(row.get("past"), ';')) {
      const auto at = item.rfind('@');
      if (at == std::string::npos) row.fail("a past reign is written 'Name@yyyy-mm-dd' or 'Name@?'");
      reigns.emplace_back(trim(item.substr(0, at)), parse_date(row, trim(item.substr(at + 1))));
    }
    if (reigns.size() > rec.history.size()) row.fail("at most ten reigns");
    // Every history slot is reset first. A reign's lost date is the won date of the newer reign
    // before it, and the current reign (k = 0) keeps no lost date.
    for (std::size_t k = 0; k < rec.history.size(); ++k) {
      BeltHistoryEntry& entry = rec.history[k];
      entry = {no_date, std::string(none_text), no_date};
      if (k >= reigns.size()) continue;
      const auto& [name, won] = reigns[k];
      if (name.empty() || name.size() > 25) row.fail("reign holder '" + name + "' must have 1 to 25 characters");
      entry.holder_name = name;
      entry.won_date = won;
      if (k > 0) {
        entry.lost_date = reigns[k - 1].second;
        // Order is only checked when both dates are known. For example, a reign won on 2001-06-01
        // listed after one won on 2001-05-01 fails.
        if (won != no_date && entry.lost_date != no_date && won >= entry.lost_date)
          row.fail("the reigns must be listed newest first");
      }
    }
    world.belts.push_back(rec);
  }
}

void load_teams(World& world, const fs::path& folder) {
  std::set<std::string> names;
  for (const Row& row : read_table(folder, "teams.csv",
                                   {"name", "worker1", "worker2", "finisher", "experience", "active"})) {
    TeamRecord rec = TeamRecord::new_record();
    rec.name = row.text("name", 25);
    insist_unique(row, names, std::string(rec.name), "team name");
    const WrestlerRecord& a = world.worker(row, row.get("worker1"));
    const WrestlerRecord& b = world.worker(row, row.get("worker2"));
    if (a.id == b.id) row.fail("a team needs two different workers");
    if (a.age < 18 || b.age < 18) row.fail("team partners must be adults");
    bool shared = false;
    // The partners need at least one promotion in common. Unused slots hold 0, which never
    // matches.
    for (auto fed : a.employer) shared = shared || works_for(b, fed);
    if (!shared) row.fail("the partners must work for the same promotion");
    for (const auto& team : world.teams)
      if (team.joins(a.id, b.id)) row.fail("these two already form '" + trim(team.name) + "'");
    rec.wres1 = a.id;
    rec.wres2 = b.id;
    const std::string finisher = row.text("finisher", 25, false);
    rec.finisher = finisher.empty() ? std::string(none_text) : finisher;
    // A blank experience cell means 0, and a blank active cell means Y.
    rec.experience = static_cast<int16_t>(row.number_or("experience", 0, 100, 0));
    rec.active = to_flag(row.yes_no("active", true));
    world.teams.push_back(rec);
  }
}

void load_stables(World& world, const fs::path& folder) {
  std::set<std::string> names;
  for (const Row& row : read_table(folder, "stables.csv", {"name", "fed", "leader", "members"})) {
    StableRecord rec = StableRecord::new_record();
    rec.name = row.text("name", 25);
    if (rec.name == none_text) row.fail("a stable cannot be called None");
    insist_unique(row, names, std::string(rec.name), "stable name");
    const PromotionRecord& fed = world.promotion(row, row.get("fed"));
    rec.fed_id = fed.id;
    // The leader always comes first. A leader repeated in members is skipped, so he is stored
    // once, in slot 0.
    std::vector<std::string> members{row.text("leader", 25)};
    for (const auto& m : split_list(row.get("members"), ';'))
      if (m != members[0]) members.push_back(m);
    if (members.size() > rec.members.size()) row.fail("a stable holds at most 20 members");
    std::set<int16_t> seen;
    for (std::size_t k = 0; k < members.size(); ++k) {
      const WrestlerRecord& w = world.worker(row, members[k]);
      if (!works_for(w, fed.id)) row.fail("'" + members[k] + "' does not work for " + trim(fed.initials));
      insist_unique(row, seen, w.id, "stable member");
      rec.members[k] = w.id;
    }
    rec.leader = rec.members[0];
    world.stables.push_back(rec);
  }
}

void load_shows(World& world, const fs::path& folder) {
  // These sets enforce unique show names, one show per promotion per day, and one show per day and
  // slot on a non-generic network.
  std::set<std::string> names, fed_days, net_slots;
  for (const Row& row : read_table(folder, "tv.csv",
                                   {"name", "fed", "day", "slot", "network", "weeks", "announcer", "colour"})) {
    TvShowRecord rec = TvShowRecord::new_record();
    rec.name = row.text("name", 20);
    if (rec.name == closed_marker) row.fail("'" + rec.name + "' marks a dropped show");
    insist_unique(row, names, std::string(rec.name), "show name");
    const PromotionRecord& fed = world.promotion(row, row.get("fed"));
    rec.fed_id = fed.id;
    const std::string day = row.get("day");
    if (std::none_of(weekly_event_dates.begin(), weekly_event_dates.end(),
                     [&](const WeeklyEventDate& d) { return d.day == day; }))
      row.fail("day must be Monday to Sunday");
    rec.day = day;
    rec.slot = row.get("slot");
    // A slot outside E, P, L and G gives a negative index and fails. The valid index picks the
    // network's risk limit for that slot.
    const int slot = time_slot_index(rec.slot);
    if (slot < 0) row.fail("slot must be E, P, L or G");
    auto net = world.network_by_name.find(row.get("network"));
    if (net == world.network_by_name.end()) row.fail("no network is called '" + row.get("network") + "'");
    const NetworkRecord& network = world.networks[net->second];
    rec.net_id = network.id;
    insist_unique(row, fed_days, trim(fed.initials) + "/" + day, "show of this promotion on that day");
    if (network.generic != flag_true)
      insist_unique(row, net_slots, row.get("network") + "/" + day + "/" + rec.slot, "show in that network slot");
    // The promotion's risk must not exceed the slot's limit, and its production must be at least
    // the network's.
    if (fed.risk > network.max_risk[static_cast<std::size_t>(slot)] || fed.production < network.production)
      row.fail("the network would not accept the promotion's risk or production in that slot");
    rec.weeks_left = static_cast<int16_t>(row.number("weeks", 0, 520));

    const auto announcers = staff_of(world, fed.id, staff_role::announcer);
    // A blank cell takes the promotion's announcer at the fallback index: 0 for the lead, 1 for
    // colour. Two always exist, because of fill_promotion_staff. A named person must be a staff
    // announcer of this promotion, or the result is null.
    auto announcer_named = [&](const std::string& column, std::size_t fallback) -> const StaffRecord* {
      if (row.blank(column)) return announcers.at(fallback);
      const StaffRecord* s = world.staff_named(row.get(column));
      if (s != nullptr && s->employer == fed.id && s->role == staff_role::announcer) return s;
      return nullptr;
    };
    const StaffRecord* lead = announcer_named("announcer", 0);
    if (lead == nullptr) row.fail("the announcer must be a staff announcer of " + trim(fed.initials));
    rec.announcer = lead->id;
    // A blank colour cell always resolves to a staff announcer. Only a name that is not a staff
    // announcer reaches the worker branch.
    if (const StaffRecord* colour = announcer_named("colour", 1)) {
      rec.colour = colour->id;
      if (rec.colour == rec.announcer) row.fail("the announcer and the colour commentator must differ");
    } else {
      // A worker may provide colour commentary only with trait A, as an adult, and while working
      // for this promotion.
      const WrestlerRecord& w = world.worker(row, row.get("colour"));
      if (w.announcer != flag_true || w.age < 18 || !works_for(w, fed.id))
        row.fail("colour commentator '" + row.get("colour") + "' must be an announcer of " + trim(fed.initials));
      rec.colour = w.id;
      rec.colour_is_wrestler = flag_true;
    }
    world.shows.push_back(rec);
  }
}

const std::map<std::string, int16_t> event_type_names{{"PPV", 1}, {"Large", 2}, {"Medium", 3}, {"Small", 4}};
const std::array<const char*, 12> month_texts{"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};

void load_events(World& world, const fs::path& folder) {
  std::set<std::string> names, fed_months;
  // Per promotion, this records whether each of its events is weekly. Two different answers mean a
  // mix.
  std::map<int16_t, std::set<bool>> kinds;  // promotion id -> weekly?
  for (const Row& row : read_table(folder, "events.csv", {"name", "fed", "when", "type"})) {
    EventRecord rec = EventRecord::new_record();
    rec.name = row.text("name", 32);
    insist_unique(row, names, std::string(rec.name), "event name");
    const PromotionRecord& fed = world.promotion(row, row.get("fed"));
    rec.fed_id = fed.id;
    auto type = event_type_names.find(row.get("type"));
    if (type == event_type_names.end()) row.fail("type must be PPV, Large, Medium or Small");
    rec.type = type->second;
    const std::string when = row.get("when");
    auto month = std::find(month_texts.begin(), month_texts.end(), when);
    auto day = std::find_if(weekly_event_dates.begin(), weekly_event_dates.end(),
                            [&](const WeeklyEventDate& d) { return d.day == when; });
    // A month name stores months 1 to 12 with no date. A weekday stores the weekly_event_month
    // marker plus that weekday's date.
    if (month != month_texts.end()) {
      rec.month = static_cast<int16_t>(month - month_texts.begin() + 1);
      rec.date = no_date;
    } else if (day != weekly_event_dates.end()) {
      rec.month = weekly_event_month;
      rec.date = day->date;
    } else {
      row.fail("when must be a month (January...) or a weekday (Monday...)");
    }
    // Allows one event per promotion per month or per weekday.
    insist_unique(row, fed_months, trim(fed.initials) + "/" + when, "event of this promotion in that month or weekday");
    kinds[fed.id].insert(rec.month == weekly_event_month);
    if (kinds[fed.id].size() > 1) row.fail("a promotion has either monthly or weekly events, not both");
    world.events.push_back(rec);
  }
}

void load_alter_egos(World& world, const fs::path& folder) {
  std::set<std::string> keys;
  for (const Row& row : read_table(folder, "alter_egos.csv", {"name", "other_names"})) {
    const WrestlerRecord& w = world.worker(row, row.get("name"));
    insist_unique(row, keys, trim(w.name), "alter-ego entry");
    AlterEgoRecord rec = AlterEgoRecord::new_record();
    rec.primary_name = w.name;
    const auto others = split_list(row.get("other_names"), ';');
    if (others.empty() || others.size() > rec.alter_ego.size()) row.fail("one to nine other names");
    for (std::size_t k = 0; k < others.size(); ++k) {
      if (others[k].empty() || others[k].size() > 25) row.fail("other names have 1 to 25 characters");
      // An alter ego may not reuse the name of another worker in workers.csv.
      if (world.worker_by_name.count(others[k])) row.fail("'" + others[k] + "' is another worker's name");
      rec.alter_ego[k] = others[k];
    }
    world.alter_egos.push_back(rec);
  }
}

const std::map<std::string, int16_t> relationship_kind_names{
    {"Blood Relative", 0}, {"Love", 1}, {"Hate", 2}, {"Loyalty", 3}, {"Dislike", 4}, {"Friendship", 5},
};

void load_relationships(World& world, const fs::path& folder) {
  std::set<std::string> keys;
  for (const Row& row : read_table(folder, "relationships.csv", {"worker1", "worker2", "kind", "key"})) {
    const WrestlerRecord& a = world.worker(row, row.get("worker1"));
    const WrestlerRecord& b = world.worker(row, row.get("worker2"));
    // Both people must be different workers and adults, and a pair may have only one relationship.
    if (a.id == b.id || a.age < 18 || b.age < 18) row.fail("a relationship joins two different adult workers");
    for (const auto& r : world.relationships)
      if (r.joins(a.id, b.id)) row.fail("these two already have a relationship");
    auto kind = relationship_kind_names.find(row.get("kind"));
    if (kind == relationship_kind_names.end()) row.fail("unknown relationship kind '" + row.get("kind") + "'");
    RelationshipRecord rec = RelationshipRecord::new_record();
    std::string key = row.text("key", 30, false);
    // A blank key is built from the two worker ids. Every key, given or built, must be unique.
    if (key.empty()) key = relationship_key(a.id, b.id, "010126");
    insist_unique(row, keys, key, "relationship key");
    rec.name = key;
    rec.wres1 = a.id;
    rec.wres2 = b.id;
    rec.kind = kind->second;
    world.relationships.push_back(rec);
  }
}

// Every promotion must be playable: its cards can be filled and it has events.
void check_playable(const World& world) {
  // Counts employer slots holding positions 1 to 6 for this promotion, across all three slots of
  // every worker. Eleven are needed, plus at least one event.
  for (const auto& fed : world.promotions) {
    int wrestlers = 0;
    for (const auto& w : world.workers)
      for (std::size_t k = 0; k < 3; ++k)
        if (w.employer[k] == fed.id && w.position[k] >= 1 && w.position[k] <= 6) ++wrestlers;
    const std::string where = "promotions.csv (" + trim(fed.initials) + "): ";
    if (wrestlers < 11) throw SourceError(where + "needs at least 11 wrestlers to fill a card");
    if (std::none_of(world.events.begin(), world.events.end(), [&](const auto& e) { return e.fed_id == fed.id; }))
      throw SourceError(where + "has no event in events.csv");
  }
}

template <class Rec>
void write_all(const Stem<Rec>& stem, std::vector<Rec> records) {
  // The records arrive by value, so stamping the version leaves the world's copies untouched.
  for (auto& r : records) r.version = std::string(data_version);
  if (!rewrite_file(stem, records)) throw SourceError(std::string("cannot write ") + stem.file_name);
}

}  // namespace

int main(int argc, char** argv) {
  // Exit codes: 2 for wrong arguments, 1 for a source error, 0 on success.
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_database <source folder> <output folder>\n");
    return 2;
  }
  const fs::path sources = argv[1];
  try {
    World world;
    std::vector<std::pair<Row, std::string>> managers;
    // Order matters: networks before shows, promotions before staff and workers, both of those
    // before fill_promotion_staff, and every worker before titles, teams, stables and
    // relationships.
    load_networks(world, sources);
    load_sponsors(world, sources);
    load_promotions(world, sources);
    load_staff(world, sources);
    load_workers(world, sources, managers);
    fill_promotion_staff(world);
    load_teams(world, sources);  // before the titles, whose histories name the teams
    load_titles(world, sources);
    load_stables(world, sources);
    load_shows(world, sources);
    load_events(world, sources);
    load_alter_egos(world, sources);
    load_relationships(world, sources);
    check_playable(world);

    std::error_code ec;
    // With an error code, create_directories does not throw. A folder that already exists is fine.
    fs::create_directories(argv[2], ec);
    // Set before the first write_all.
    data_folder = std::string(argv[2]) + "/";
    write_all(wres_stem, world.workers);
    write_all(staff_stem, world.staff);
    write_all(promo_stem, world.promotions);
    write_all(belt_stem, world.belts);
    write_all(tv_stem, world.shows);
    write_all(net_stem, world.networks);
    write_all(event_stem, world.events);
    write_all(stb_stem, world.stables);
    write_all(team_stem, world.teams);
    write_all(spo_stem, world.sponsors);
    write_all(alter_stem, world.alter_egos);
    write_all(relate_stem, world.relationships);
    std::printf("make_database: %zu promotions, %zu workers, %zu staff, %zu titles written to %s\n",
                world.promotions.size(), world.workers.size(), world.staff.size(), world.belts.size(), argv[2]);
  } catch (const SourceError& e) {
    std::fprintf(stderr, "make_database: %s\n", e.what());
    return 1;
  }
  return 0;
}
