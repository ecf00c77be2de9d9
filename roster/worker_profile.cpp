/*
 * Writes a worker's profile paragraph from the record currently in wres_rec. Every function reads
 * that buffer, so the caller loads the worker first and must not read another worker before the
 * text is built. profile_text joins the intro (charisma, nationality, age, name, style,
 * employment), the availability status, the reputation and any pending move. The style names one
 * dominant skill only when it beats both others by more than 15; otherwise it grades an
 * all-rounder by technique. The employment text turns contract codes and card positions into words
 * and appends a Japan affiliation looked up by code.
 */
#include "roster/worker_profile.h"

#include <string_view>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/text.h"

using namespace core;

namespace worker_profile {
namespace {

// This card position marks a manager. When the first slot holds it, the style and reputation texts
// switch to manager wording.
constexpr int16_t manager_position = 50;

struct JapanSuffix {
  std::string_view code;
  std::string_view suffix;
};

// Maps the trimmed japan code to a suffix appended to the employment text. A blank or unknown code
// adds nothing.
constexpr JapanSuffix japan_suffixes[] = {
    {"NO", ", and is also a regular with Nozomi Pro in Japan"},
    {"NJ", ", and is also a regular with Nagisa Jets Wrestling"},
    {"AJ", ", and is also a regular with Asahi Junction Wrestling"},
    {"Z1", ", and is also a regular with Zenith Point in Japan"},
    {"OP", ", and is also a regular with Oboro Pro in Japan"},
    {"BJ", ", and is also a regular with Blue Jinrai Pro Wrestling"},
    {"PR", ", and is also a regular with Peony Ring"},
    {"MP", ", and is also a regular with Mizuho Pro in Japan"},
    {"BA", ", and is also a regular with Bamboo Arena in Japan"},
    {"TM", ", and is also a regular with Tamagawa Mat in Japan"},
    {"WJ", ", and is also a regular with Wakaba Jam Pro Wrestling"},
    {"WM", ", and is also a regular with Wild Mountain Federation in Japan"},
};

// Only the first employment slot decides whether the worker is a manager.
bool is_manager() { return wres_rec.position[0] == manager_position; }

// The level word of a dominant skill: base, above 60, above 80, above 90.
std::string graded(int16_t skill, const char* base, const char* good, const char* great, const char* world) {
  // The limits are strict: a skill of exactly 90 grades as great, and exactly 60 stays at the base
  // word.
  if (skill > 90) return world;
  if (skill > 80) return great;
  if (skill > 60) return good;
  return base;
}

}  // namespace

// Forwards to the shared lookup, which returns the initials or an empty string.
std::string profile_fed_initials(int16_t id) { return find_fed_initials(id); }

std::string profile_style() {
  const WrestlerRecord& w = wres_rec;
  std::string style;
  bool dominant = false;
  // The three dominance tests exclude one another, so at most one sets the style. For example,
  // brawl 80, tech 64 and speed 50 gives a dominant brawler (65 > 64 and 65 > 50), graded "good
  // brawler" because 80 is not above 80.
  if (w.brawl - 15 > w.tech && w.brawl - 15 > w.speed) {
    style = graded(w.brawl, "brawler", "good brawler", "great brawler", "world-class brawler");
    dominant = true;
  }
  if (w.speed - 15 > w.tech && w.speed - 15 > w.brawl) {
    style = graded(w.speed, "high flier", "good high flier", "great high flier", "world-class high flier");
    dominant = true;
  }
  if (w.tech - 15 > w.speed && w.tech - 15 > w.brawl) {
    style = graded(w.tech, "technical wrestler", "good technical wrestler", "great technical grappler",
                   "world-class technical wrestler");
    dominant = true;
  }
  // With no dominant skill, only technique grades the all-rounder, using limits of 50, 60 and 80.
  if (!dominant) {
    style = w.tech > 80   ? "world-class all rounder"
            : w.tech > 60 ? "great all rounder"
            : w.tech > 50 ? "good all round wrestler"
                          : "all rounder";
  }
  // Manager wording replaces any wrestling style that was computed.
  if (is_manager()) style = "manager";
  return style;
}

std::string profile_employment() {
  const WrestlerRecord& w = wres_rec;
  const std::string contract = trim(w.contract);
  std::string text;
  // Contracts "Non", "Opn" and "Wri" each get a phrase. Any other code leaves the text empty
  // before the Japan suffix.
  if (contract == "Non") {
    text = "accepting independent bookings";
  } else if (contract == "Opn") {
    text = "working as an independent contractor (" + employer_list_text() + ")";
  } else if (contract == "Wri") {
    const int16_t p = w.position[0];
    const std::string d = w.disposition[0];
    text = "working for " + profile_fed_initials(w.employer[0]) + " as a ";
    static constexpr const char* positions[] = {"",          "main event ",     "upper midcard ", "midcard ",
                                                "lower midcard ", "opening match ", "jobbing "};
    // Positions 1 to 6 index the list; entry 0 is never used.
    if (p >= 1 && p <= 6) text += positions[p];
    if (p == 25) text += "non-wrestling ";
    // Positions below 7, non-wrestling (25) and manager get a disposition word. F, T and H are
    // known, and any other value adds nothing. For example, position 2 with "H" gives "upper
    // midcard heel".
    if (p < 7 || p == 25 || p == manager_position) {
      text += d == "F" ? "face" : d == "T" ? "tweener" : d == "H" ? "heel" : "";
    }
    if (p == 75) text += "training camp student";
    // Position 7 and every position from 80 up read as developmental.
    if (p == 7 || p >= 80) text += "developmental worker";
  }
  const std::string japan = trim(w.japan);
  // The table's codes are all distinct, so at most one suffix is appended.
  for (const JapanSuffix& j : japan_suffixes) {
    if (j.code == japan) text += j.suffix;
  }
  return text;
}

std::string profile_intro() {
  const WrestlerRecord& w = wres_rec;
  // Charisma above 95 gives "Ultra-charismatic", above 80 gives "Charismatic", and 80 or below
  // gives no word.
  std::string text = w.charisma > 95 ? "Ultra-charismatic " : w.charisma > 80 ? "Charismatic " : "";
  static constexpr const char* nationalities[] = {"",          "American ", "Australian ", "British ",
                                                  "Canadian ", "European ", "Japanese ",   "Mexican "};
  // Nationality codes 1 to 7 are named; any other value adds nothing.
  if (w.nationality >= 1 && w.nationality <= 7) text += nationalities[w.nationality];
  return text + std::to_string(w.age) + " year old " + trim(w.name) + " is a " + profile_style() + ", currently " +
         profile_employment() + ".";
}

std::string profile_status() {
  const WrestlerRecord& w = wres_rec;
  const std::string status = trim(w.status);
  // Any unlisted status code maps to nullptr and, like "Nor", produces no status sentence.
  const char* state = status == "Inj"   ? "out injured."
                      : status == "Sus" ? "suspended."
                      : status == "Reh" ? "in rehab."
                      : status == "Hom" ? "sitting out a contract."
                                        : nullptr;
  if (status == "Nor" || state == nullptr) return "";
  // The sentence starts with a space so it follows the intro's full stop.
  return " " + trim(w.short_name) + " is currently " + state;
}

std::string profile_reputation() {
  const WrestlerRecord& w = wres_rec;
  const bool manager = is_manager();
  std::string text;
  if (!manager) {
    // Weight "H" gets the heavyweight wording; any other weight reads as lightweight.
    text = w.weight == "H" ? "The heavyweight grappler, who uses the " : "The lightweight worker, who uses the ";
    text += trim(w.finisher1) + " as a finisher, ";
  } else {
    text = trim(w.name) + " ";
  }
  // The order matters: a liked and respected worker is never called a trouble maker, and in-ring
  // stiffness is judged only when neither behaviour nor attitude is below 40.
  if (w.behaviour >= 86 && w.attitude >= 86) return text + "is a well liked and respected person in the locker room";
  if (w.behaviour < 40 || w.attitude < 40) return text + "has got a reputation as a bit of a trouble maker";
  if (!manager) {
    if (w.stiff < 40) return text + "has sometimes been criticized for being lazy in the ring";
    if (w.stiff > 80) return text + "has been criticized for working too stiff on occasion";
    return text + "is known to be easy to work with";
  }
  // Managers are judged by charisma instead of stiffness.
  if (w.charisma < 40) return text + "is generally considered to be quite weak in the manager's role";
  if (w.charisma > 80) return text + "is widely considered to be one of the best managers around today";
  return text + "is seen as being a reasonably good manager";
}

std::string profile_text() {
  const WrestlerRecord& w = wres_rec;
  // profile_status is either empty or starts with a space, so the reputation always follows a
  // single space.
  std::string text = profile_intro() + profile_status() + " " + profile_reputation() + ".";
  // A move_fed of 0 means no move is pending. Gender -1 reads "his", and any other value reads
  // "her". The sentence ends with a trailing space.
  if (w.move_fed != 0) {
    text += " " + trim(w.short_name) + " is known to be heading to " + profile_fed_initials(w.move_fed) + " when " +
            (w.gender == -1 ? "his " : "her ") + "current deal expires. ";
  }
  return text;
}

}  // namespace worker_profile
