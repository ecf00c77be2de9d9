// The head writer's review: the writing team, pushes on the card, gimmicks,
// debuts, the top draw and the five most popular babyfaces and heels.
#include <string>
#include <vector>

#include "core/closure.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/text.h"
#include "mainscreen/staff_advice.h"
#include "show/engine/show_engine.h"

using namespace core;

namespace staff_meeting {

namespace {

// One row of the writer's expectations: the start position, and the position
// reached once the over is above each threshold.
struct PushRow {
  int16_t start;
  std::vector<std::pair<int16_t, int16_t>> steps;  // over above -> position
};

// Sizes 5 and 6 have a separate row for each table. An unknown size has no steps, so every over
// expects position 6.
const PushRow& push_row(int16_t size, PushTable table) {
  static const PushRow global{6, {{20, 5}, {40, 4}, {60, 3}, {80, 2}, {90, 1}}};
  static const PushRow national{6, {{20, 5}, {40, 4}, {55, 3}, {70, 2}, {80, 1}}};
  static const PushRow cult{6, {{10, 5}, {20, 4}, {40, 3}, {50, 2}, {65, 1}}};
  static const PushRow regional{6, {{10, 5}, {20, 4}, {35, 3}, {45, 2}, {55, 1}}};
  static const PushRow small_a{5, {{5, 4}, {10, 3}, {20, 2}, {35, 1}}};
  static const PushRow small_b{5, {{10, 4}, {20, 3}, {30, 2}, {40, 1}}};
  static const PushRow backyard_a{3, {{10, 2}, {25, 1}}};
  static const PushRow backyard_b{3, {{5, 2}, {10, 1}}};
  static const PushRow unknown{6, {}};
  const bool a = table == PushTable::too_little;
  switch (size) {
    case 1: return global;
    case 2: return national;
    case 3: return cult;
    case 4: return regional;
    case 5: return a ? small_a : small_b;
    case 6: return a ? backyard_a : backyard_b;
    default: return unknown;
  }
}

// A worker whose slot holds this gimmick id is never passed to the show engine's judgement.
constexpr int16_t unique_gimmick = 66;

bool is_male() { return wres_rec.gender == flag_true; }

// A worker on the card proper: not on a development deal, not in the camp,
// not sent to the development territory.
bool on_main_roster(int16_t position) {
  // Positions 80 and up are off the main roster, as are the development-deal and camp codes.
  return position != card_position::development_deal && position != card_position::training_camp && position < 80;
}

std::string pick(const std::vector<std::string>& wordings) {
  // The drawn number minus one is the index, so the draw is taken to run from 1 to the number of
  // wordings.
  return wordings[static_cast<std::size_t>(random_number(static_cast<int>(wordings.size())) - 1)];
}

}  // namespace

// Each step whose threshold the over strictly exceeds moves the position. A national worker at
// over 60 passes 20, 40 and 55 and expects 3; at exactly 55 he expects 4.
int16_t expected_position(int16_t size, int16_t over, PushTable table) {
  const PushRow& row = push_row(size, table);
  int16_t position = row.start;
  for (const auto& [above, place] : row.steps)
    if (over > above) position = place;
  return position;
}

// Only a worker with a place on the card (1 to 6) can stand too low or too
// high on it: one without any place (0) would otherwise read as booked above
// the main event and be called pushed too much.
bool pushed_too_little(int16_t size) {
  const int16_t position = slot_position(player_fed_id);
  if (position < 1 || position > 6) return false;
  // Too little means more than one place below the expected, e.g. expected 3 with actual 5
  // (5-1=4>3), but not actual 4.
  return position - 1 > expected_position(size, wres_rec.over, PushTable::too_little);
}

bool pushed_too_much(int16_t size) {
  const int16_t position = slot_position(player_fed_id);
  if (position < 1 || position > 6) return false;
  // Too much means more than one place above the expected: expected 4 with actual 2 counts, actual
  // 3 does not.
  return position < expected_position(size, wres_rec.over, PushTable::too_much) - 1;
}

std::function<int16_t()>& gimmick_state() {
  // The show screen's judgement, without its note to the road agent.
  static std::function<int16_t()> judge = [] {
    show::ShowEngine show;
    return show.gimmick_state(false);
  };
  return judge;
}

void sort_top(TopFive& table) {
  // Bubble passes sort by over, highest first; only a strictly lower over moves down, so equals
  // keep their order.
  for (int pass = 0; pass < 6; ++pass) {
    for (std::size_t j = 0; j < 4; ++j) {
      if (table.over[j] < table.over[j + 1]) {
        std::swap(table.over[j], table.over[j + 1]);
        std::swap(table.names[j], table.names[j + 1]);
      }
    }
  }
}

void enter_top(TopFive& table, const std::string& name, int16_t over) {
  // Sorting first makes entry 4 the lowest. A newcomer replaces it only when strictly higher, so
  // of equal overs the one entered first stays.
  sort_top(table);
  if (over > table.over[4]) {
    table.names[4] = name;
    table.over[4] = over;
  }
  sort_top(table);
}

Remarks list_top_workers(TopFive& faces, TopFive& heels) {
  // Both tables start empty, so nothing from an earlier call is mixed in.
  faces = TopFive{};
  heels = TopFive{};
  each_worker([&] {
    if (!works_for_player()) return true;
    // Only "F" enters the babyfaces and only "H" the heels; any other side enters neither.
    const std::string side = slot_disposition(player_fed_id);
    if (side == "F") enter_top(faces, trim(wres_rec.name), wres_rec.over);
    if (side == "H") enter_top(heels, trim(wres_rec.name), wres_rec.over);
    return true;
  });
  Remarks out;
  for (std::size_t i = 0; i < 5; ++i)
    if (faces.names[i] != "-")
      out.push_back("Our #" + std::to_string(i + 1) + " babyface is " + faces.names[i] + ".");
  for (std::size_t i = 0; i < 5; ++i)
    if (heels.names[i] != "-") out.push_back("Our #" + std::to_string(i + 1) + " heel is " + heels.names[i] + ".");
  return out;
}

Remarks writer_advice(const PromotionRecord& p, int16_t writer_count, TopFive& faces, TopFive& heels) {
  Remarks out;

  // The writing team against the TV shows.
  std::vector<TvShowRecord> shows;
  read_all_records(tv_stem, shows);
  int tv_count = 0;
  for (const TvShowRecord& tv : shows)
    if (tv.fed_id == player_fed_id) ++tv_count;
  // Only the first matching band speaks: two TV shows with 3 writers give the 4-people line, and
  // with 4 writers nothing is said.
  if (tv_count == 1 && writer_count < 2)
    out.push_back("I cannot write a TV show a week on my own! I need more writers! ");
  else if (tv_count == 2 && writer_count < 4)
    out.push_back("My team needs at least 4 people in it to function properly! ");
  else if (tv_count == 3 && writer_count < 6)
    out.push_back("My team needs at least 6 people in it to function properly! ");
  else if (tv_count > 3 && writer_count < 10)
    out.push_back("My team needs at least 10 people in it to function properly! ");

  // Pushes and the top draw; the review stops after five push remarks.
  int roster = 0, push_remarks = 0, best_score = 0;
  std::string top_name;
  bool have_top = false, top_male = false;
  each_worker([&] {
    // Once five push remarks are made the walk ends, so later workers neither add to roster nor
    // compete for top draw.
    if (push_remarks >= 5) return false;
    if (!works_for_player()) return true;
    ++roster;
    // Undebuted workers count toward the roster but are never top draw or judged for pushes.
    if (wres_rec.debuted == flag_false) return true;
    const std::string name = trim(wres_rec.name);
    // The top draw scores twice the over plus charisma, e.g. over 70 and charisma 50 give 190.
    // Only status "Nor" qualifies, and the first of equals wins.
    const int score = wres_rec.over * 2 + wres_rec.charisma;
    if (trim(wres_rec.status) == "Nor" && score > best_score) {
      best_score = score;
      top_name = name;
      top_male = is_male();
      have_top = true;
    }
    if (pushed_too_much(p.size)) {
      // A draw of 2 out of 3 gives the too-far-up wording.
      const int r = random_number(3);
      out.push_back(r == 2 ? name + " is too far up the card in my opinion. "
                           : "I think " + name + " is being pushed too much. ");
      ++push_remarks;
    }
    // Each push remark, whichever check made it, counts toward the limit of five.
    if (pushed_too_little(p.size)) {
      out.push_back(pick({"I think " + name + " is not being pushed enough. ", "You should push " + name + " more. ",
                          "I believe " + name + " should be further up the card. "}));
      ++push_remarks;
    }
    return true;
  });

  // Gimmicks and debuts.
  bool gimmick_remark = false;
  each_worker([&] {
    if (!works_for_player()) return true;
    const std::string name = trim(wres_rec.name);
    const int16_t position = slot_position(player_fed_id);
    // Freshness below 0 is remarked on at once; only a worker whose gimmick is not stale goes to
    // the show engine's judgement.
    if (wres_rec.gimmick_freshness < 0) {
      gimmick_remark = true;
      out.push_back(pick({name + " could use a change of gimmick. ", name + "'s act is starting to grow stale. ",
                          name + (is_male() ? " would be best served by freshening up his character. "
                                            : " would be best served by freshening up her character. ")}));
    } else if (on_main_roster(position) && slot_gimmick(player_fed_id) != unique_gimmick) {
      const int16_t score = gimmick_state()();
      // The remark needs difficulty below 3 and a debuted worker. A score below -2 gets the
      // strongest wording, and a slot with gimmick 0 gets the needs-a-gimmick line.
      if (score < 0 && gameinfo_rec.difficulty < 3 && wres_rec.debuted != flag_false) {
        gimmick_remark = true;
        if (score < -2)
          out.push_back(name + (is_male() ? "'s current gimmick is killing his heat. "
                                          : "'s current gimmick is killing her heat. "));
        else if (slot_gimmick(player_fed_id) == 0)
          out.push_back(name + " really needs a gimmick of some kind. ");
        else
          out.push_back(name + "'s current gimmick is not really working. ");
      }
    }
    // Undebuted main-roster workers are mentioned whatever their gimmick.
    if (on_main_roster(position) && wres_rec.debuted == flag_false) {
      out.push_back(pick({name + " has yet to debut. ", name + " hasn't been debuted on-screen yet. ",
                          name + " has not debuted yet. "}));
    }
    return true;
  });

  // roster comes from the first walk, so this line needs at least one worker counted there.
  if (!gimmick_remark && roster >= 1)
    out.push_back("I don't see any need to change any of the workers' current gimmicks. ");

  // The top fives are filled and spoken only when a top draw was found; otherwise faces and heels
  // keep what the caller passed in.
  if (have_top) {
    out.push_back("Our top draw is " + top_name + ", and so " + (top_male ? "he " : "she ") +
                  "should be the focus of our shows. ");
    for (std::string& line : list_top_workers(faces, heels)) out.push_back(std::move(line));
  }

  // roster is 0 only when the first walk found none of the player's workers.
  if (roster == 0) out.push_back("There's no-one for me to write about!");
  return out;
}

}  // namespace staff_meeting
