/*
 * Writes a fixed small game into the data folder and sets the globals a running game reads, so
 * that one known TV card can be run. make_golden_show first makes and stores the game-info record
 * with the chosen commentary voice, then sets the player's promotion and date, and then rewrites
 * each record file in turn: promotions, workers, team, stable, staff, TV show, feuds and the card.
 * The team, stable, feud and card refer to workers by the ids 1 to 12 that golden_workers gives,
 * and the show refers to the staff ids written just before it.
 */
#include "golden_card.h"

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/show_fixture.h"

using namespace core;

namespace {

// Workers 1 to 12, each a little better and better known than the one
// before, faces and heels by turns.
std::vector<WrestlerRecord> golden_workers() {
  // Both name tables are indexed by id - 1, so their twelve entries match the loop's twelve
  // workers one for one.
  const char* const finishers[12] = {"Granite Slam", "Valley Driver", "Peak Drop",     "Summit Splash",
                                     "Quarry Cutter", "Rockfall",     "Landslide",     "Stone Cold Lock",
                                     "Iron Bomb",     "Circle Crush",  "Avalanche Kick", "Boulder Press"};
  const char* const second_finishers[12] = {"Gravel Toss", "Ridge Kick",  "Twin Spike",   "Crag Lock",
                                            "Pit Drop",    "Shale Slam",  "Scree Elbow",  "Cliff Cutter",
                                            "Forge Lariat", "Ring Breaker", "Cairn Driver", "Flint Clutch"};
  std::vector<WrestlerRecord> workers;
  for (int16_t id = 1; id <= 12; ++id) {
    // The two values given to plain_worker rise by 4 and 5 per id: 44 and 35 for id 1, 88 and 90
    // for id 12.
    WrestlerRecord w = plain_worker(id, static_cast<int16_t>(40 + 4 * id), static_cast<int16_t>(30 + 5 * id));
    w.tech = static_cast<int16_t>(30 + 3 * id);
    // Tech runs from 33 to 66 and charisma from 39 to 83 as the id rises, while speed falls from
    // 67 to 34.
    w.speed = static_cast<int16_t>(70 - 3 * id);
    w.charisma = static_cast<int16_t>(35 + 4 * id);
    w.speaks = flag_true;
    // Only ids 9 to 12 get the main-event position; ids 1 to 8 stay midcard.
    w.position[0] = id >= 9 ? card_position::main_event : card_position::midcard;
    w.attitude = 10;
    w.debuted = flag_true;
    w.finisher1 = fixed_text(finishers[id - 1], 25);
    w.finisher2 = fixed_text(second_finishers[id - 1], 25);
    workers.push_back(w);
  }
  return workers;
}

// A staff member of the show's promotion from basic_staff, with only its talent overridden.
StaffRecord staffer(int16_t id, const std::string& name, int16_t role, int16_t talent) {
  StaffRecord s = basic_staff(id, name, role, show_fed);
  s.talent = talent;
  return s;
}

}  // namespace

void make_golden_show(int16_t voice) {
  // The voice is set on the record after new_game_info and before store_game_info, so the stored
  // record carries it; player_fed_id and game_date are then set separately.
  new_game_info(show_fed, make_date(2003, 3, 12));
  gameinfo_rec.commentary_voice = voice;
  store_game_info();
  player_fed_id = show_fed;
  game_date = make_date(2003, 3, 12);

  PromotionRecord mine = basic_promotion(show_fed, "Granite Valley Wrestling", "GVW");
  mine.size = 4;
  mine.production = 100;
  mine.money = 500000;
  // The promotion file holds two records, a rival with id 2 first and the player's promotion
  // second.
  rewrite_file(promo_stem, std::vector<PromotionRecord>{basic_promotion(2, "Rival", "RIV"), mine});
  rewrite_file(wres_stem, golden_workers());

  // The team pairs workers 3 and 4, the same pair the card's tag segment uses.
  TeamRecord twins = TeamRecord::new_record();
  twins.name = fixed_text("Twin Peaks", 25);
  twins.wres1 = 3;
  twins.wres2 = 4;
  twins.experience = 30;
  twins.active = flag_true;
  rewrite_file(team_stem, std::vector<TeamRecord>{twins});

  StableRecord circle = StableRecord::new_record();
  circle.name = fixed_text("Iron Circle", 25);
  circle.fed_id = show_fed;
  // Members 9 and 10 are both main-event workers.
  circle.members[0] = 9;
  circle.members[1] = 10;
  rewrite_file(stb_stem, std::vector<StableRecord>{circle});

  // Roles: 2 an announcer, 7 a road agent.
  rewrite_file(staff_stem, std::vector<StaffRecord>{staffer(71, "Dale Corbin", 2, 70), staffer(72, "Rita Vance", 2, 65),
                                                    staffer(74, "Hank Ollis", 7, 60)});
  TvShowRecord show;
  show.name = fixed_text("Midweek Mayhem", 20);
  show.fed_id = show_fed;
  show.day = fixed_text("Wednesday", 9);
  // The announcer and colour ids 71 and 72 are the first two staff written above.
  show.announcer = 71;
  show.colour = 72;
  rewrite_file(tv_stem, std::vector<TvShowRecord>{show});
  // Workers 1 and 2 feud, and the opener features it.
  std::vector<FeudRecord> feuds(8, FeudRecord::blank());
  feuds[0] = singles_feud(1, 2, 40);
  rewrite_file(feud_stem, feuds);

  // Worker 1 beats worker 2; Twin Peaks (3 and 4) beat workers 5 and 6;
  // worker 7 hypes a match against worker 8 and then attacks him in an
  // angle; worker 9 wins the three-way elimination main event, 10 out first
  // and 11 second.
  SegmentRecord tag = match_of(2, 1, 4, 3);
  // Both multi-worker matches start from match_of and then have one more loser slot filled: 5
  // here, and 11 in loser_ids[1] of the main event.
  tag.loser_ids[0] = 5;
  SegmentRecord hype = interview_of(1, 7);
  hype.purpose = 2;  // hype a match
  hype.participants[1] = 8;
  SegmentRecord main_event = match_of(3, 1, 3, 9);
  main_event.loser_ids[1] = 11;
  // The card has tv_card_slots blank segments; only slots 0, 2, 4, 6 and 10 are filled and every
  // other slot stays blank.
  std::vector<SegmentRecord> card(tv_card_slots, SegmentRecord::blank());
  card[0] = match_of(1, 1, 2, 1);
  card[2] = tag;
  card[4] = hype;
  card[6] = angle_of(8, 1, {7, 8});
  card[10] = main_event;
  rewrite_file(match_stem, card);
}
