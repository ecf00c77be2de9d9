/*
 * Builds the text lines of the roster's profile panel and quick views from a worker record,
 * reading the promotions file for the development territory, employer initials and the player's
 * own promotion. Functions that need that file open and close it themselves, except
 * roster_fed_initials, which reads from a file its caller already has open. Every read goes
 * through the shared promo_rec, so each lookup leaves there the last promotion it read.
 */
#include "roster/roster_panel.h"

#include "core/code_tables.h"
#include "core/globals.h"
#include "core/japan.h"
#include "core/record_file.h"
#include "core/text.h"

using namespace core;

namespace roster_panel {
namespace {

// One is singular and every other count plural: 1 gives "1 month", 3 gives "3 months".
std::string months(int16_t n) { return std::to_string(n) + (n == 1 ? " month" : " months"); }

// Thousands of dollars as the panel writes them: "5,000", or "0".
std::string thousands(int16_t wage) { return wage == 0 ? "0" : std::to_string(wage) + ",000"; }

// The player's development territory as stored, or "" when he has none.
std::string territory_name() {
  std::string name;
  // When the file cannot be opened the name stays empty, which the callers treat as having no
  // territory.
  if (!open_file(promo_stem)) return name;
  // The scan does not stop at a match, so among several matching records the last one read wins.
  for (int32_t p = 1; p <= promo_count; ++p) {
    if (read_record(promo_stem, p) && promo_rec.id == player_fed_id && trim(promo_rec.dev_name) != none_text) {
      name = promo_rec.dev_name;
    }
  }
  close_file(promo_stem);
  return name;
}

}  // namespace

// A gender of -1 reads as male and any other value as female, and a nationality of 0 is left out:
// gender -1, age 31, weight "H", nationality 0 gives "(Male, 31, Heavyweight)".
std::string details_line(const WrestlerRecord& w) {
  std::string line = w.gender == -1 ? "(Male, " : "(Female, ";
  line += std::to_string(w.age) + ", " + (w.weight == "L" ? "Lightweight" : "Heavyweight");
  if (w.nationality != 0) line += ", " + nat_string(w.nationality);
  return line + ")";
}

// An unsackable written contract shows no length. An open contract is paid per month at position 7
// or above 50, otherwise per appearance: wage 5 at position 3 gives "Open, for $5,000 per
// appearance", at 81 "per month", and a manager at 50 still "per appearance".
std::string contract_line(const WrestlerRecord& w, int16_t position) {
  if (w.contract == "Wri") {
    if (w.unsackable != 0) return "Unsackable, for $" + thousands(w.wage) + " per month";
    return "Written, for " + std::to_string(w.contract_months) + " months, at $" + thousands(w.wage) + " per month";
  }
  if (w.contract == "Opn") {
    return "Open, for $" + thousands(w.wage) + " per " + (position == 7 || position > 50 ? "month" : "appearance");
  }
  return std::string(none_text);
}

// Only the first matching status code counts, and any code not listed shows as available.
std::string status_line(const WrestlerRecord& w) {
  if (w.status == "Inj") return trim(w.injury) + ", out for " + months(w.out_months);
  if (w.status == "Sus") return "Suspended for " + months(w.out_months);
  if (w.status == "Reh") return "Currently in rehab";
  if (w.status == "Hom") return "Sitting out contract";
  return "Available";
}

// Only an open contract lists other employers. For each employer slot k holding the player, the
// other two slots are listed in rising index order, separated by a backslash and a space: employer
// {player, 4, 0} gives k=0, first=1 and second=2, so only slot 1 is listed. A later matching slot
// rewrites the line.
std::string notes_line() {
  const WrestlerRecord& w = wres_rec;
  const std::string japan = trim(w.japan);
  std::string line(none_text);
  if (w.contract != "Opn") {
    if (!japan.empty()) line = "Also working for " + japan_fed_name(japan);
    return line;
  }
  if (!open_file(promo_stem)) return line;
  bool others = false;
  for (int k = 0; k < 3; ++k) {
    const int a = (k + 1) % 3, b = (k + 2) % 3;
    const int first = a < b ? a : b, second = a < b ? b : a;
    if (w.employer[k] != player_fed_id || (w.employer[first] == 0 && w.employer[second] == 0)) continue;
    others = true;
    line = "Also working for ";
    int listed = 0;
    for (const int j : {first, second}) {
      if (w.employer[j] == 0) continue;
      if (++listed == 2) line += "\\ ";
      line += roster_fed_initials(w.employer[j]) + " ";
    }
  }
  // The Japanese promotion follows another backslash when other employers are listed, and
  // otherwise stands alone.
  if (!japan.empty()) line = others ? line + "\\ " + japan_fed_name(japan) : "Also working for " + japan_fed_name(japan);
  // The result is discarded; the search is run so that promo_rec holds the player's promotion when
  // the function returns.
  find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; });
  close_file(promo_stem);
  return line;
}

std::string position_text(int16_t position) {
  switch (position) {
    case 1:
      return "Main Eventer";
    case 2:
      return "Upper Midcarder";
    case 3:
      return "Midcarder";
    case 4:
      return "Lower Midcarder";
    case 5:
      return "Opener";
    case 6:
      return "Jobber";
    case 25:
      return "Non-wrestler";
    case 50:
      return "Manager";
    default:
      // Position 7 and every value above 80 name the development territory; any other unlisted
      // value, such as 8 or 60, is unknown.
      if (position == 7 || position > 80) return development_position_text();
      return "Unknown";
  }
}

std::string development_position_text() {
  const std::string name = territory_name();
  return name.empty() ? "Under Development Deal" : trim(name);
}

std::string player_dev_territory() {
  const std::string name = territory_name();
  return name.empty() ? std::string(none_text) : name;
}

// Needs promo_stem already open. It returns the first record with that id and leaves promo_rec
// holding the last record read.
std::string roster_fed_initials(int16_t id) {
  for (int32_t p = 1; p <= promo_count; ++p) {
    if (read_record(promo_stem, p) && promo_rec.id == id) return trim(promo_rec.initials);
  }
  return "";
}

std::string quick_stats_line(const WrestlerRecord& w, int16_t position) {
  std::string line = w.weight == "L" ? "(Lightweight, " : "(Heavyweight, ";
  line += w.gender == -1 ? " Male, " : " Female, ";
  switch (position) {
    case 1:
      return line + "Main Event)";
    case 2:
      return line + "Upper Midcard)";
    case 3:
      return line + "Midcard)";
    case 4:
      return line + "Lower Midcard)";
    case 5:
      return line + "Opener)";
    case 6:
      return line + "Jobber)";
    case 25:
      return line + "Non-Wrestler)";
    case 50:
      return line + "Manager)";
    default:
      return line;
  }
}

std::string quick_contract(const WrestlerRecord& w) {
  if (w.contract == "Wri") return "Written";
  // The wage is in thousands: a wage of 3 gives "Open ($3,000)".
  if (w.contract == "Opn") return w.wage == 0 ? "Open ($0)" : "Open ($" + std::to_string(w.wage) + ",000)";
  return "";
}

std::string disposition_word(const std::string& code) {
  if (code == "F") return "Face";
  if (code == "H") return "Heel";
  if (code == "T") return "Tweener";
  return "";
}


}  // namespace roster_panel
