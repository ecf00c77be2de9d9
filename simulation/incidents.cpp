#include "simulation/incidents.h"

#include <array>
#include <cstdint>
#include <vector>

#include "core/closure.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/text.h"
#include "simulation/day_advance.h"

using namespace core;

namespace {

// Road agents a promotion needs for the main-roster workers it has.
int roster_size_level(int workers) {
  if (workers == 0) return 0;
  if (workers <= 25) return 1;
  if (workers <= 40) return 2;
  if (workers <= 60) return 3;
  if (workers <= 80) return 4;
  return 5;
}

// The odds of an injury away from the ring, by the worker's condition.
int injury_odds(int16_t condition) {
  if (condition < 40) return 800;
  if (condition < 60) return 1200;
  if (condition < 90) return 1800;
  return 2500;
}

// A test on the worker's behaviour: 1 in odds[band] hits on `target`. The odds
// shorten by `reduction` when the promotion lacks road agents.
struct BehaviourTest {
  int16_t kind;
  int target;
  std::array<int, 5> odds;  // behaviour 70-89, 50-69, 30-49, 10-29, 0-9
  int reduction;
};

constexpr std::array<BehaviourTest, 5> behaviour_tests{{
    {incident_kind::rehabilitation, 200, {10000, 6000, 4000, 2500, 1200}, 200},
    {incident_kind::substance_admission, 400, {9000, 6500, 4200, 2800, 1400}, 150},
    {incident_kind::public_disgrace, 3, {8000, 4000, 1000, 500, 250}, 30},
    {incident_kind::attitude_complaints, 25, {8000, 5000, 1200, 800, 400}, 20},
    {incident_kind::found_religion, 22, {12000, 10000, 9000, 3000, 1200}, 0},
}};

// Workers this well behaved never cause trouble.
constexpr int16_t model_behaviour = 90;

std::size_t behaviour_band(int16_t behaviour) {
  if (behaviour >= 70) return 0;
  if (behaviour >= 50) return 1;
  if (behaviour >= 30) return 2;
  if (behaviour >= 10) return 3;
  return 4;
}

// Today's queue grows in the order incidents happen; only ten are kept.
class Queue {
 public:
  void add(int16_t kind, int16_t subject) {
    if (incidents_.size() < static_cast<std::size_t>(incident_slots)) incidents_.push_back({kind, subject});
  }
  const std::vector<IncidentRecord>& incidents() const { return incidents_; }

 private:
  std::vector<IncidentRecord> incidents_;
};

// Another promotion, at most one size level bigger than the player's, offers
// him a job. One promotion is drawn; a promotion that is closing today offers
// nothing.
void draw_job_offer(Queue& queue) {
  std::vector<PromotionRecord> promotions;
  if (!read_all_records(promo_stem, promotions)) return;
  const int pick = random_number(static_cast<int>(promotions.size()));
  if (promotions.empty()) return;
  const PromotionRecord& fed = promotions[static_cast<std::size_t>(pick - 1)];
  if (fed.size > player_fed_size - 2 && fed.id != player_fed_id && !is_marked(fed.name))
    queue.add(incident_kind::job_offer, fed.id);
}

// Each considered worker's tests, in order; every test draws, but only his
// first hit counts.
void draw_worker_incidents(const WrestlerRecord& worker, bool enough_road_agents, Queue& queue) {
  bool hit = false;
  const auto test = [&](int16_t kind, int odds, int target, bool allowed = true) {
    if (random_number(odds) == target && allowed && !hit) {
      hit = true;
      queue.add(kind, worker.id);
    }
  };

  test(incident_kind::injured_away, injury_odds(worker.condition), 100);
  if (worker.behaviour < model_behaviour) {
    const std::size_t band = behaviour_band(worker.behaviour);
    for (const BehaviourTest& t : behaviour_tests) {
      const int odds = t.odds[band] - (enough_road_agents ? 0 : t.reduction);
      test(t.kind, odds, t.target);
    }
  }
  const bool may_marry = trim(worker.contract) == "Wri" && worker.gender != 0 && worker.unsackable == 0 &&
                         gameinfo_rec.breakaway_done == 0;
  test(incident_kind::married_ownership, 30000, 8, may_marry);
}

}  // namespace

void daily_incidents() {
  // Only the player's workers who may have an incident are read whole.
  std::vector<WrestlerRecord> workers;
  int main_roster = 0;
  if (!open_file(wres_stem)) return;
  const bool read = scan_records<WorkerView>(wres_stem, [&](int32_t, const WorkerView& w) {
    if (!w.works_for(player_fed_id)) return;
    const int16_t position = w.position_at(player_fed_id);
    if (position < card_position::development_deal) ++main_roster;
    if (w.status() != "Nor" || position == card_position::development_deal ||
        position == card_position::training_camp || position >= card_position::territory_offset)
      return;
    workers.push_back(decode_stored_record<WrestlerRecord>(w.bytes()));
  });
  close_file(wres_stem);
  if (!read) {
    report_file_error("read", data_path(wres_stem.file_name));
    return;
  }

  bool has_owner = false;
  int road_agents = 0;
  if (!open_file(staff_stem)) return;
  const bool staff_read = scan_records<StaffView>(staff_stem, [&](int32_t, const StaffView& s) {
    if (s.employer() != player_fed_id) return;
    if (s.role() == staff_role::owner) has_owner = true;
    if (s.role() == staff_role::road_agent) ++road_agents;
  });
  close_file(staff_stem);
  if (!staff_read) {
    report_file_error("read", data_path(staff_stem.file_name));
    return;
  }
  const bool enough_road_agents = road_agents >= roster_size_level(main_roster);

  Queue queue;
  int branch = random_number(180);
  if (game_date < gameinfo_rec.start_date + 60 || gameinfo_rec.breakaway_done != 0) branch = 1;
  if (branch == 5) {
    draw_job_offer(queue);
  } else {
    if (has_owner) {
      int money_roll = random_number(30000);
      if (gameinfo_rec.difficulty == difficulty_level::easy) money_roll = 20;
      if (money_roll == 4) queue.add(incident_kind::owner_money, 1);
    }
    for (const WrestlerRecord& w : workers) draw_worker_incidents(w, enough_road_agents, queue);
  }

  write_incident_list(queue.incidents());
}
