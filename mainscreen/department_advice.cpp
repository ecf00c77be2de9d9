// The department heads' advice: finance, the head medic, the development
// booker, the head trainer of the training camp and the chief scout.
#include <algorithm>
#include <string>
#include <vector>

#include "core/closure.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/text.h"
#include "core/value_tables.h"
#include "mainscreen/staff_advice.h"

using namespace core;

namespace staff_meeting {

namespace {

// A gender flag of True picks "he"/"his", and anything else picks the female words.
bool is_male(int16_t gender) { return gender == flag_true; }

// Index 0 to 5 for sizes 1 to 6; -1 for anything else.
int size_index(int16_t size) { return size >= 1 && size <= 6 ? size - 1 : -1; }

std::string price_entry(const std::string& text, int16_t price, int ideal) {
  std::string entry = text + std::to_string(price) + ". ";
  if (price == ideal) return entry + "I think this is the ideal price for us. ";
  return entry + "I think a better price would be $" + std::to_string(ideal) + ". ";
}

}  // namespace

// Gives the finance head's remarks in this order: wage cap, sponsors, ticket prices,
// merchandising, then advertising. Each table is indexed by size_index, so sizes outside 1 to 6
// skip the cap, sponsor and price remarks.
Remarks finance_advice(const PromotionRecord& p, bool weekly_events) {
  Remarks out;
  const int k = size_index(p.size);

  // Size 1 has no cap entry, so no wage remark is made for it.
  static constexpr const char* wage_caps[6] = {
      nullptr,
      "I suggest a monthly wage cap of around $100,000 per wrestler, and $70,000 per staff. ",
      "I suggest a monthly wage cap of around $70,000 per wrestler, and $40,000 per staff. ",
      "I suggest a monthly wage cap of around $40,000 per wrestler, and $20,000 per staff. ",
      "I suggest a monthly wage cap of around $20,000 per wrestler, and $10,000 per staff. ",
      "I suggest a monthly wage cap of around $10,000 per wrestler, and $5,000 per staff. ",
  };
  if (k >= 0 && wage_caps[k] != nullptr) out.push_back(wage_caps[k]);

  // A slot is free when the main sponsor is 0 or any minor sponsor is 0.
  const bool free_slot = p.sponsor_main == 0 || std::ranges::count(p.sponsor_minor, 0) > 0;
  if (free_slot && k >= 0) {
    // An image above 50 picks the high figure. For example, size 3 with image 60 gives "575,000",
    // and with image 50 gives "475,000".
    static constexpr const char* high[6] = {"1,000,000", "750,000", "575,000", "400,000", "150,000", "50,000"};
    static constexpr const char* low[6] = {"800,000", "650,000", "475,000", "300,000", "100,000", "10,000"};
    out.push_back("You need to get as many sponsors as possible involved with the promotion. ");
    out.push_back(std::string("I think we can get around $") + (p.image > 50 ? high[k] : low[k]) +
                  " per show from our sponsors. ");
  }

  if (k >= 0) {
    static constexpr int house[6] = {30, 20, 15, 10, 10, 5};
    static constexpr int tv[6] = {40, 30, 20, 15, 15, 10};
    static constexpr int large[6] = {60, 40, 30, 20, 20, 10};
    // With weekly events the fans pay about a third for the other shows.
    const auto weekly = [&](int ideal) { return weekly_events ? ideal * 35 / 100 : ideal; };
    // With weekly events no house-show price is given at all.
    if (!weekly_events)
      out.push_back(price_entry("Our current ticket price for house shows is $", p.price_house, house[k]));
    out.push_back(price_entry("Our current ticket price for TV shows is $", p.price_tv, weekly(tv[k])));
    out.push_back(price_entry("Our current ticket price for large shows is $", p.price_large, weekly(large[k])));
  }

  // Sales are capped at merchandising × 24,000, computed in 64 bits. For example, merchandising 40
  // caps sales at 960,000, revenue is 95% of the capped sales, and costs are 40 × 21,000 =
  // 840,000.
  const int64_t sell = std::min<int64_t>(maximum_sell(p.size, p.image), int64_t{p.merchandising} * 24'000);
  const int64_t revenue = sell * 95 / 100;
  const int64_t costs = int64_t{p.merchandising} * 21'000;
  if (revenue > 0) out.push_back("I expect our merchandising revenue to be about $" + std::to_string(revenue) + ". ");
  if (costs > 0)
    out.push_back("My estimates are that we'll be paying $" + std::to_string(costs) + " in merchandising costs. ");

  // ideal_advertising is called with promo_rec holding p, as breakaway does for a new promotion. A
  // value within ten either way passes: an ideal of 50 accepts 40 to 60.
  promo_rec = p;
  const int16_t ideal = ideal_advertising();
  if (p.advertising < ideal - 10 || p.advertising > ideal + 10)
    out.push_back("I think our advertising campaign should be at about " + std::to_string(ideal) + "%. ");
  return out;
}

// The bigger roster is checked first. For example, 60 workers with 2 medics asks for a team of 3,
// and 40 workers with 1 medic asks for a second. Otherwise the "coping" line is singular only for
// exactly one medic.
Remarks medic_advice(int16_t medic_count) {
  Remarks out;
  int roster = 0;
  each_worker([&] {
    if (works_for_player()) ++roster;
    return true;
  });
  if (roster >= 56 && medic_count < 3)
    out.push_back("I need a team of at least 3 members to deal with the amount of wrestlers we have! ");
  else if (roster >= 31 && medic_count < 2)
    out.push_back("I need a second medic to deal with the amount of wrestlers we have! ");
  else
    out.push_back(medic_count == 1 ? "I am currently coping with the workload. "
                                   : "My team is currently coping with the workload. ");
  // Lists every injured worker of the player's with the injury and the months out.
  each_worker([&] {
    if (works_for_player() && trim(wres_rec.status) == "Inj") {
      out.push_back(trim(wres_rec.name) + (is_male(wres_rec.gender) ? " will return from his " : " will return from her ") +
                    trim(wres_rec.injury) + " in " + std::to_string(wres_rec.out_months) + " months. ");
    }
    return true;
  });
  return out;
}

// A worker counts as developmental when his position in the player's slot is a development deal or
// 80 or above. The same test is used for the count and for the remarks.
Remarks dev_booker_advice(const PromotionRecord& p) {
  Remarks out;
  const auto developmental = [] {
    if (!works_for_player()) return false;
    const int16_t position = slot_position(player_fed_id);
    return position == card_position::development_deal || position >= 80;
  };
  int count = 0;
  each_worker([&] {
    if (developmental()) ++count;
    return true;
  });
  out.push_back("There are currently " + std::to_string(count) + " workers in " + trim(p.dev_name) + ". ");
  each_worker([&] {
    if (!developmental()) return true;
    // The draw comes before the over check, so one number is drawn for every developmental worker,
    // even those then skipped. A result other than 1 or 2 gives the promotion line.
    const int r = random_number(3);
    // Only a worker whose over has reached dev_over_cap is reported.
    if (wres_rec.over < wres_rec.dev_over_cap) return true;
    const std::string name = trim(wres_rec.name);
    if (r == 1)
      out.push_back("I think " + name +
                    (is_male(wres_rec.gender) ? " has achieved as much as he is going to here. "
                                              : " has achieved as much as she is going to here. "));
    else if (r == 2)
      out.push_back(name + " isn't going to improve any more in this environment. ");
    else
      out.push_back(name + " is ready to be promoted to the full roster. ");
    return true;
  });
  return out;
}

// Counts the player's trainers from the staff file. The graduation date is shown only when there
// is at least one trainer.
Remarks trainer_advice(const PromotionRecord& p) {
  Remarks out;
  std::vector<StaffRecord> staff;
  read_all_records(staff_stem, staff);
  const int trainers = static_cast<int>(std::ranges::count_if(
      staff, [](const StaffRecord& s) { return s.employer == player_fed_id && s.role == staff_role::trainer; }));
  if (trainers > 0)
    out.push_back("The next batch of students are due to graduate to the full roster at the end of " +
                  trim(p.camp_graduation) + ". ");
  if (trainers > 1)
    out.push_back("We currently have " + std::to_string(trainers) + " trainers at the camp. ");
  else
    out.push_back("I am the only trainer at the camp at the moment. ");
  // Size 1 needs 4, size 2 needs 3, size 3 needs 2, and any other size needs 1.
  const int needed = p.size == 1 ? 4 : p.size == 2 ? 3 : p.size == 3 ? 2 : 1;
  if (trainers < needed)
    out.push_back("We need " + std::to_string(needed - trainers) +
                  " more trainers to be able to properly train the students. ");
  else if (trainers == needed)
    out.push_back("That is about the right amount of trainers for a camp this size. ");
  else
    out.push_back("My team have the workload more than covered. ");
  // A camp_facilities value below 4 draws the facilities remark.
  if (p.camp_facilities < 4) out.push_back("Better facilities would improve our ability to train students. ");
  return out;
}

// ---- The chief scout -------------------------------------------------------------

namespace {

// Holds the range of over a worker must fall in to be recommended, and the charisma or wrestling
// skill that counts as a strength.
struct ScoutBand {
  int16_t highest, lowest, skill;
};
// One row per size index. For example, size 4 recommends workers with an over of 30 to 60 and
// counts a skill of 50 as a strength.
constexpr ScoutBand scout_bands[6] = {
    {100, 70, 80}, {100, 60, 70}, {80, 50, 60}, {60, 30, 50}, {40, 15, 50}, {20, 0, 30},
};

// The promotion of the last filled employer slot of the worker in wres_rec.
int16_t last_employer() {
  // The search runs from slot 2 down so the last filled slot wins, and 0 means none is filled.
  for (int k = 2; k >= 0; --k)
    if (wres_rec.employer[static_cast<std::size_t>(k)] != 0) return wres_rec.employer[static_cast<std::size_t>(k)];
  return 0;
}

// The caller passes only workers who are talented or charismatic, so the last fallback is reached
// only with charisma. For example, a young, talented worker without charisma gives "youth and
// talent.".
std::string strengths(bool young, bool talented, bool charismatic) {
  if (young && talented && charismatic) return "youth, charisma and talent.";
  if (young && charismatic) return "youth and charisma.";
  if (young && talented) return "youth and talent.";
  if (talented && charismatic) return "talent and charisma.";
  if (talented) return "talent.";
  return "charisma.";
}

}  // namespace

// Walks the workers once. The walk gives contract rumours about workers elsewhere, and
// recommendations of free and independent workers whose over falls in the size's band.
Remarks scout_advice(const PromotionRecord& p) {
  Remarks out;
  const int k = size_index(p.size);
  if (k < 0) {
    out.push_back("There is no-one available at the moment who i think we should hire.");
    return out;
  }
  const ScoutBand band = scout_bands[k];
  int recommended = 0, unemployed = 0;
  each_worker([&] {
    // Once 26 recommendations or 10 unemployed workers are reached, the callback returns false and
    // adds nothing more. Rumours do not count toward either limit.
    if (recommended >= 26 || unemployed >= 10) return false;
    const WrestlerRecord& w = wres_rec;
    const bool ours = works_for_player();
    const std::string name = trim(w.name);
    const std::string contract = trim(w.contract);
    const bool sackable = w.unsackable == flag_false;
    // A rumour needs a written contract under 4 months elsewhere, a sackable worker of 18 or over,
    // and no move already set to the player's promotion.
    if (!ours && contract == "Wri" && w.contract_months < 4 && sackable && w.age >= 18 &&
        w.move_fed != player_fed_id) {
      const int16_t employer = last_employer();
      // A worker with no employer, or with empty initials, gives no rumour.
      const std::string initials = employer != 0 ? fed_initials_of(employer) : "";
      if (!initials.empty())
        out.push_back("It is rumoured that " + name + " of " + initials + " is coming to the end of " +
                      (is_male(w.gender) ? "his " : "her ") + "contract");
    }
    const bool charismatic = w.charisma >= band.skill;
    // Any one of brawl, tech or speed at the band's skill counts as talent.
    const bool talented = w.brawl >= band.skill || w.tech >= band.skill || w.speed >= band.skill;
    // Only workers not on written contracts are recommended. "Opn" reads as independent, and every
    // other contract is treated as unemployed and counts toward the limit of 10.
    if (w.age >= 18 && sackable && !ours && w.over >= band.lowest && w.over <= band.highest &&
        (charismatic || talented) && contract != "Wri") {
      std::string line;
      if (contract == "Opn") {
        line = "Independent worker " + name + " has ";
      } else {
        line = name + " is currently unemployed and " + (is_male(w.gender) ? "he has " : "she has ");
        ++unemployed;
      }
      // Under 27 counts as young, and over 42 adds the age note.
      line += strengths(w.age < 27, talented, charismatic);
      if (w.age > 42) line += (is_male(w.gender) ? " He is " : " She is ") + std::to_string(w.age) + " though.";
      out.push_back(line);
      ++recommended;
    }
    return true;
  });
  // The same sentence is given for an unknown size.
  if (recommended == 0) out.push_back("There is no-one available at the moment who i think we should hire.");
  return out;
}

}  // namespace staff_meeting
