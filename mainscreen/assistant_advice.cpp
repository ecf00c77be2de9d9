// The personal assistant's review of the promotion: the market, the roster,
// the staff, house shows, TV deals, production and the TV rating in reach.
#include <string>
#include <vector>

#include "core/closure.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/mail.h"
#include "core/text.h"
#include "core/value_tables.h"
#include "mainscreen/staff_advice.h"
#include "simulation/day_advance.h"

using namespace core;

namespace staff_meeting {

namespace {

// Maps the industry state, a percentage of the peak, to a sentence in steps of ten. For example, s
// = 47 falls under 50 and gives "steady state". Values 90 to 95 read as a boom and only values
// above 95 read as the peak. Negative values fall into the first band.
std::string market_level(int16_t s) {
  if (s < 5) return "The wrestling industry is currently experiencing a huge slump.";
  if (s < 10) return "The market is at a very low point.";
  if (s < 20) return "The industry is quite weak at the moment.";
  if (s < 30) return "The wrestling industry is currently in a slump.";
  if (s < 40) return "The market is in a weak-but-steady state.";
  if (s < 50) return "The industry is in a steady state.";
  if (s < 60) return "I think the market is in a pretty healthy state at the moment.";
  if (s < 70) return "The market is quite strong at the moment.";
  if (s < 80) return "The wrestling industry is in a good state at the moment.";
  if (s < 90) return "The market is very strong presently.";
  if (s <= 95) return "The industry is in a boom period.";
  return "The wrestling industry is at its peak of popularity at the moment.";
}

// "" when the direction flag holds neither True nor False.
std::string market_direction(int16_t s, int16_t rising) {
  if (rising != flag_true && rising != flag_false) return "";
  const bool up = rising == flag_true;
  // There are four bands of s: below 25, 25 to 50, 51 to 74, and 75 up. For example, s = 50 and
  // rising gives "becoming stronger", while s = 51 and falling gives "beginning to weaken".
  if (s < 25)
    return up ? "The industry is beginning to come out of its recent slump."
              : "The signs are that things are going to get worse before they get better.";
  if (s <= 50)
    return up ? "The signs point toward the market becoming stronger."
              : "The industry is slumping badly, and is only getting worse.";
  if (s < 75)
    return up ? "It looks like the market is heading toward a boom period."
              : "The signs are that the market is beginning to weaken.";
  return up ? "The industry is booming, and only getting stronger."
            : "The current popularity of wrestling is beginning to wane.";
}

// The writers needed rise by two for each TV show up to three shows, and four or more shows need
// ten. With no shows, any writer count is enough.
int16_t writers_needed(int tv_count) {
  if (tv_count <= 0) return 0;
  if (tv_count == 1) return 2;
  if (tv_count == 2) return 4;
  if (tv_count == 3) return 6;
  return 10;
}

// Smaller size numbers need more referees, from 4 at size 1 down to 1 at sizes 5 and 6. Any other
// size needs none, so no referee remark is made.
int16_t referees_needed(int16_t size) {
  switch (size) {
    case 1: return 4;
    case 2:
    case 3: return 3;
    case 4: return 2;
    case 5:
    case 6: return 1;
    default: return 0;
  }
}

// The number of agents is set by roster bands. For example, 50 workers is over 40, so 3 agents are
// needed. An empty roster needs none, which suppresses the road-agent remark.
int16_t road_agents_needed(int roster) {
  if (roster > 80) return 5;
  if (roster > 60) return 4;
  if (roster > 40) return 3;
  if (roster > 25) return 2;
  if (roster > 0) return 1;
  return 0;
}

// The best staff a promotion of that size can hire (100 for Global).
int16_t staff_skill_in_reach(int16_t size) {
  // Unknown sizes return 100, which the caller treats as no limit and says nothing about.
  switch (size) {
    case 1: return 100;
    case 2: return 90;
    case 3: return 75;
    case 4: return 60;
    case 5: return 40;
    case 6: return 20;
    default: return 100;
  }
}

// Rows are sizes 1 to 6 and columns are image bands of 25. For example, size 5 with image 60 gives
// band 2 and a target of 26. An out-of-range size gives 0, so the caller's production check fails
// for any non-negative production.
int16_t production_target(int16_t size, int16_t image) {
  static constexpr int16_t targets[6][4] = {
      {85, 90, 95, 100}, {65, 70, 75, 80}, {60, 60, 60, 60}, {40, 45, 50, 55}, {10, 18, 26, 35}, {5, 5, 5, 5},
  };
  if (size < 1 || size > 6) return 0;
  const int band = image < 25 ? 0 : image < 50 ? 1 : image < 75 ? 2 : 3;
  return targets[size - 1][band];
}

// Reads every TV show and keeps only those whose fed_id is the player's. The count of this list
// drives the writer need, the overkill remark, the house-show count and the rating check.
std::vector<TvShowRecord> player_tv_shows() {
  std::vector<TvShowRecord> all;
  std::vector<TvShowRecord> shows;
  read_all_records(tv_stem, all);
  for (const TvShowRecord& tv : all)
    if (tv.fed_id == player_fed_id) shows.push_back(tv);
  return shows;
}

}  // namespace

// Builds the remarks in a fixed order: market, weekly events, development, roster, staff, house
// shows, TV deals, production, rating, then signings on their way. Worker passes go through
// each_worker, whose callbacks read the current worker from wres_rec and return true to go on.
Remarks assistant_advice(const MeetingState& state, bool has_writer, bool has_medic) {
  Remarks out;
  const PromotionRecord& p = state.fed;
  // The market remarks come from gameinfo_rec, so the slot's game-info record must already be
  // loaded.
  const int16_t s = gameinfo_rec.industry_state;

  // The market.
  out.push_back(market_level(s));
  out.push_back("Looking at the stats, i'd say the industry is at " + std::to_string(s) + "% of its peak.");
  if (std::string direction = market_direction(s, gameinfo_rec.industry_rising); !direction.empty())
    out.push_back(direction);

  const std::vector<TvShowRecord> shows = player_tv_shows();
  const int tv_count = static_cast<int>(shows.size());
  // Weekly large events together with even one TV show draw the overkill remark.
  if (state.weekly_events && tv_count >= 1)
    out.push_back("Running both weekly large events and TV shows is overkill, fans think it is too much! ");

  // Development territory and training camp.
  const std::string dev_name = trim(p.dev_name);
  const std::string camp_name = trim(p.camp_name);
  // Both names are trimmed because "None" is compared against fixed-width fields. Any other name
  // counts as an open territory or camp.
  if (p.size == 1 && dev_name == "None")
    out.push_back("Opening a development territory would help us improve our talent pool. ");
  if (dev_name != "None" && p.dev_booker == 0) out.push_back("We need to assign a head booker to " + dev_name + ". ");
  if (p.size < 3 && camp_name == "None")
    out.push_back("We should open a training camp to help build our future superstars. ");
  if (camp_name != "None" && p.camp_trainer == 0)
    out.push_back("We should assign a head trainer to " + camp_name + ". ");

  // The roster.
  int roster = 0, written = 0;
  long age_sum = 0;
  // The first pass counts the player's workers, those on written contracts, and the sum of their
  // ages. roster and written are used by every later section.
  each_worker([&] {
    if (works_for_player()) {
      ++roster;
      if (wres_rec.contract == "Wri") ++written;
      age_sum += wres_rec.age;
    }
    return true;
  });
  out.push_back("We currently have " + std::to_string(roster) + " workers on the roster. ");
  // wres_amount gives the ideal roster for this size and image. For example, an ideal of 30 with
  // 27 workers asks for "at least 3 more", and being one short uses the singular sentence.
  const int ideal = wres_amount(p.size, p.image);
  if (roster < ideal) {
    if (roster + 1 == ideal)
      out.push_back("We need to hire at least one more person. Our small roster makes us look bad. ");
    else
      out.push_back("We need to hire at least " + std::to_string(ideal - roster) +
                    " more wrestlers, our small roster makes us look unprofessional. ");
  }
  // The guard keeps the average from dividing by zero. The division is integer, so an average of
  // 23.9 becomes 23 and draws the experience remark.
  if (roster != 0) {
    const long average = age_sum / roster;
    if (average < 24)
      out.push_back("Having more experienced workers on the roster might benefit the company. ");
    else if (average > 35)
      out.push_back("Having more youthful workers on the roster would help us better prepare for the future. ");
    // The second pass raises ending written contracts (under 3 months) and low morale only for
    // sackable workers. It raises retirement for any worker whose retiring flag is not False.
    each_worker([&] {
      if (!works_for_player()) return true;
      const std::string name = trim(wres_rec.name);
      const bool sackable = wres_rec.unsackable == flag_false;
      if (wres_rec.contract_months < 3 && trim(wres_rec.contract) == "Wri" && sackable)
        out.push_back(name + "'s contract is coming to an end. ");
      if (sackable && wres_rec.morale < 20) out.push_back(name + " is unhappy and wants to leave. ");
      if (wres_rec.retiring != flag_false) out.push_back(name + " will be retiring at the end of the month. ");
      return true;
    });
  }

  // The staff.
  std::vector<StaffRecord> staff;
  // Counts only the player's staff by role. The staff list is kept for the contract check further
  // down.
  read_all_records(staff_stem, staff);
  int referees = 0, road_agents = 0, writers = 0;
  for (const StaffRecord& m : staff) {
    if (m.employer != player_fed_id) continue;
    if (m.role == staff_role::referee) ++referees;
    if (m.role == staff_role::road_agent) ++road_agents;
    if (m.role == staff_role::writer) ++writers;
  }
  // has_writer comes from the caller, and the writer count is compared with the TV need only when
  // it is true.
  if (!has_writer)
    out.push_back("We should hire some writers. ");
  else if (writers < writers_needed(tv_count))
    out.push_back("We need more writers.");
  if (state.production_name == "None") out.push_back("We should hire somebody to handle production. ");
  if (!has_medic) out.push_back("We should hire some medics. ");
  // The referee need follows the promotion size, while the road-agent need follows the roster
  // counted above.
  if (referees < referees_needed(p.size)) {
    out.push_back(referees == 0 ? "We need to hire a referee! "
                                : "We don't have enough referees to cover all the matches. We need to hire some more! ");
  }
  const int16_t agents = road_agents_needed(roster);
  if (road_agents < agents) {
    out.push_back(agents == 1 ? "We need to hire a road agent, or the backstage area will be chaos. "
                              : "We need to hire more road agents, or the backstage area will be sheer anarchy. ");
  }
  // A skill of 100 means no limit and is not mentioned.
  if (const int16_t skill = staff_skill_in_reach(p.size); skill < 100)
    out.push_back("Given our size, i think we can get staff of " + std::to_string(skill) + " skill or below. ");
  for (const StaffRecord& m : staff) {
    if (m.employer != player_fed_id || m.role == staff_role::owner) continue;
    // A contract_months of -1 has no end and is skipped; breakaway gives its partner announcers
    // -1. The owner is already excluded above.
    if (m.contract_months < 3 && m.contract_months != -1)
      out.push_back("Staff member " + trim(m.name) + "'s contract is coming to an end. ");
  }

  // House shows.
  if (state.weekly_events && p.size < 4)
    out.push_back("We are not running any house shows due to the weekly large shows. ");
  else if (p.size >= 4)
    out.push_back("We are not currently big enough to run house shows. ");
  else if (written > 9)
    out.push_back("We are currently running " + std::to_string(5 - tv_count) + " house shows a week. ");
  else
    out.push_back("We do not have enough workers on written contracts to run any house shows. ");

  // TV deals, production and the rating in reach.
  for (const TvShowRecord& tv : shows)
    if (tv.weeks_left < 6) out.push_back("Our contract for " + trim(tv.name) + " is coming to an end.");
  // For example, size 2 with image 40 targets 70, so a production of 65 draws the remark.
  if (const int16_t target = production_target(p.size, p.image); p.production < target)
    out.push_back("We need to increase our production values to around " + std::to_string(target) +
                  "% as soon as possible. ");
  // predicted_rating is called with promo_rec holding this promotion. Ratings of 0 or less are not
  // reported.
  if (tv_count < 3 && p.size < 6) {
    promo_rec = p;
    if (const int16_t points = predicted_rating(); points > 0)
      out.push_back("At present, the highest TV rating we could get would be around " + rating_text(points) + ".");
  }

  // Signings on their way.
  each_worker([&] {
    // Workers elsewhere whose move_fed is the player's are on their way. A player_fed_id of 0 is
    // excluded so that workers with a move_fed of 0 are not reported as joining.
    if (!works_for_player() && wres_rec.move_fed == player_fed_id && player_fed_id != 0)
      out.push_back(trim(wres_rec.name) + " will be joining us in " + std::to_string(wres_rec.contract_months) +
                    " months time. ");
    return true;
  });
  return out;
}

}  // namespace staff_meeting
