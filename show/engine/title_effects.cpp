// What a match does to titles and tag teams: a title at stake may change
// hands, a title's image follows the matches fought over it and its holders'
// overness drifts toward that image, and a registered tag team gains
// experience each time its two members team up, forming a relationship at
// its milestones.
#include <algorithm>
#include <string>

#include "core/dates.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "show/engine/arithmetic.h"
#include "show/engine/show_engine.h"

using namespace core;

namespace show {

namespace {

int16_t entry(int k) { return match_rec.participants[static_cast<std::size_t>(k - 1)]; }

bool one_of(int16_t code, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The player's title of that name in belt_rec, with belt_pos on it;
// "belt.dat" must be open.
bool find_player_title(const std::string& name) {
  const std::string wanted = trim(name);
  return find_record<BeltRecord>(
      belt_stem, [&](const BeltRecord& b) { return trim(b.name) == wanted && b.fed_id == player_fed_id; });
}

}  // namespace

// ---- Title changes ------------------------------------------------------------------

void ShowEngine::set_belt_stats() {
  // The new reign starts with the old holder's text; the caller names the
  // new champion.
  const std::string held = belt_rec.history[0].holder_name;
  record_title_change(belt_rec, game_date, held);
}

void ShowEngine::check_title_change() {
  const SegmentRecord& s = match_rec;
  if (trim(s.title_name) == none_text) return;
  bool changes = false;
  switch (s.style) {
    case 1:
    case 2:
      // Only a finish that beats the champion can take the title from him.
      changes = one_of(s.finish, {1, 3, 4, 5, 10, 11, 12, 18, 19});
      break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 9:
      changes = true;
      break;
    default:
      break;
  }
  if (changes) change_champion(s.title_name);
}

void ShowEngine::change_champion(const std::string& title_name) {
  if (!open_file(belt_stem)) return;
  if (!find_player_title(title_name)) {
    close_file(belt_stem);
    return;
  }
  const int32_t pos = belt_pos;
  const int16_t winner = match_rec.winner_id;
  bool new_reign = false;
  if (belt_rec.singles != 0) {
    if (belt_rec.holder1 != winner) {
      const std::string name = lookup_wres_name(winner);
      set_belt_stats();
      belt_rec.holder1 = winner;
      belt_rec.history[0].holder_name = fixed_text(name, 25);
      new_reign = true;
    }
  } else {
    for (int k = 1; k <= 7; k += 2) {
      const int16_t a = entry(k), b = entry(k + 1);
      if (a != winner && b != winner) continue;
      auto holds = [](int16_t w) { return w == belt_rec.holder1 || w == belt_rec.holder2; };
      if (!(holds(a) && holds(b))) {
        const std::string team = lookup_team_name(a, b);
        set_belt_stats();
        belt_rec.holder1 = a;
        belt_rec.holder2 = b;
        belt_rec.history[0].holder_name = fixed_text(team, 25);
        new_reign = true;
      }
      break;
    }
  }
  // Holders and reigns go to the disk in one record: when the write fails
  // the player is told and the title stays with its old holder.
  if (new_reign) write_record(belt_stem, pos);
  close_file(belt_stem);
}

// ---- The title's image ----------------------------------------------------------------

void ShowEngine::belt_image() {
  if (!open_file(belt_stem)) return;
  if (!find_player_title(match_rec.title_name)) {
    close_file(belt_stem);
    return;
  }
  const int32_t pos = belt_pos;
  BeltRecord& b = belt_rec;
  const std::string name = trim(b.name);
  int sum = segment_overall;
  // A holder adds his overness to the match's worth, then drifts toward the
  // title's image.
  auto weigh_holder = [&](int16_t id) {
    if (!locate_wres(id)) return;
    sum += wres_rec.over;
    int over = wres_rec.over;
    if (b.image > over + 10) over += 1;
    if (b.image < over - 10) over -= 1;
    wres_rec.over = clamp_rating(over);
    write_record(wres_stem, wres_pos);
  };
  if (b.holder1 != 0) weigh_holder(b.holder1);
  if (b.singles == 0 && b.holder2 != 0) weigh_holder(b.holder2);

  std::string& road = view.txtroad.text;
  if (b.holder1 == 0) {
    b.image = to_i16(whole(b.image * 0.75));
    road += "The " + name + " title has lost image. ";
  } else if (b.singles != 0 || b.holder2 != 0) {
    const int a = b.singles != 0 ? sum / 2 : sum / 3;
    int change = 0;
    if (a > b.image + 10) change = 4;
    else if (a > b.image) change = 2;
    if (a + 12 < b.image) change = -4;
    else if (a + 7 < b.image) change = -2;
    b.image = to_i16(b.image + change);
    if (change > 0) road += "The " + name + (b.singles != 0 ? " title has gained in image. " : " titles have gained in image. ");
    if (change < 0) road += "The " + name + " title has lost image. ";
  }
  b.image = clamp_rating(b.image);
  write_record(belt_stem, pos);
  close_file(belt_stem);
}

// ---- Tag teams ------------------------------------------------------------------------

bool ShowEngine::is_team_pair(int16_t a, int16_t b) { return team_rec.joins(a, b); }

void ShowEngine::team_experience_pass() {
  if (!open_file(team_stem)) return;
  const int16_t layout = match_rec.style;
  const bool handicap_pair = layout == 10 && match_rec.match_type == 1;
  for (int32_t p = 1; p <= team_count; ++p) {
    if (!read_record(team_stem, p)) break;
    const bool found = is_team_pair(entry(1), entry(2)) || (handicap_pair && is_team_pair(entry(2), entry(3))) ||
                       (layout != 10 && is_team_pair(entry(3), entry(4))) ||
                       ((layout == 4 || layout == 6) && is_team_pair(entry(5), entry(6))) ||
                       (layout == 6 && is_team_pair(entry(7), entry(8)));
    if (!found || team_rec.experience >= 100) continue;
    team_rec.experience = to_i16(team_rec.experience + 1);
    if (!write_record(team_stem, p)) continue;
    if (one_of(team_rec.experience, {25, 50, 75, 100})) team_relationship(team_rec.wres1, team_rec.wres2);
  }
  close_file(team_stem);
}

void ShowEngine::team_relationship(int16_t a, int16_t b) {
  if (!open_file(relate_stem)) return;
  const bool known = find_record<RelationshipRecord>(relate_stem, [a, b](const RelationshipRecord& r) {
    return r.joins(a, b);
  });
  if (!known) {
    RelationshipRecord r = RelationshipRecord::new_record();
    r.name = fixed_text(std::to_string(a) + std::to_string(b) + format_date(gameinfo_rec.current_date, "ddmmyy"), 30);
    r.wres1 = a;
    r.wres2 = b;
    // Hate, loyalty, dislike or friendship: never blood or love.
    r.kind = to_i16(random_number(4) + 1);
    relate_rec = r;
    append_record(relate_stem);
  }
  close_file(relate_stem);
}

}  // namespace show
