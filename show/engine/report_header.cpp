// The head of the written report: which show this is, who calls it and in
// which voice it is reported, what the announce team costs the show, and
// the road agent whose picture his messages carry.
#include <algorithm>
#include <array>
#include <string>

#include "core/dates.h"
#include "core/globals.h"
#include "core/text.h"
#include "show/engine/arithmetic.h"
#include "show/engine/show_engine.h"

using namespace core;

namespace show {

namespace {

// What a promotion of each size (1 Global to 6 Backyard) expects of its
// commentators' talent.
int16_t expected_talent(int16_t size) {
  static constexpr std::array<int16_t, 7> by_size{0, 80, 60, 50, 40, 20, 0};
  return size >= 1 && size <= 6 ? by_size[static_cast<std::size_t>(size)] : 0;
}

// The cost of a commentator of talent t against the expectation e: one step
// for each margin he falls short of.
int shortfall(int t, int e, const std::array<int, 4>& steps) {
  static constexpr std::array<int, 4> margins{5, 10, 20, 30};
  int cost = 0;
  for (std::size_t k = 0; k < margins.size(); ++k) {
    if (t + margins[k] < e) cost += steps[k];
  }
  return cost;
}

// The number (1 to 12) of the month game_date falls in, by its name; 0 when
// the names are not known.
int16_t current_month() {
  const std::string name = trim(format_date(game_date, "mmmm"));
  for (std::size_t m = 0; m < month_names.size(); ++m) {
    if (trim(month_names[m]) == name) return static_cast<int16_t>(m + 1);
  }
  return 0;
}

}  // namespace

void ShowEngine::announce_team_effect(int16_t announcer, int16_t colour, bool colour_is_wrestler) {
  int16_t e = 0;
  if (open_file(promo_stem)) {
    if (find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; })) {
      e = expected_talent(promo_rec.size);
    }
    close_file(promo_stem);
  }

  int cost = 0;
  // A commentator who is not on file costs nothing: there is no talent to
  // hold against the expectation.
  if (announcer == 0) {
    cost += 100;
  } else if (lookup_staff_record(announcer)) {
    cost += shortfall(staff_rec.talent, e, {20, 20, 20, 40});
  }
  if (colour == 0) {
    cost += 40;
  } else if (!colour_is_wrestler) {
    if (lookup_staff_record(colour)) cost += shortfall(staff_rec.talent, e, {5, 10, 15, 30});
  } else if (lookup_wres_record(colour)) {
    cost += shortfall(wres_rec.charisma, e, {5, 10, 15, 30});
    if (wres_rec.speaks == 0) cost += 100;
  }
  show_rating = to_i16(show_rating - cost);
}

void ShowEngine::report_header() {
  const bool staff_open = open_file(staff_stem);
  // The announcers as the label names them: the lead, " and ", the colour.
  const auto announce_team = [this](int16_t a, int16_t c, bool w) {
    std::string names;
    if (a != 0) names = lookup_staff_name(a);
    if (a != 0 && c != 0) names += " and ";
    if (c != 0) names += w ? lookup_wres_name(c) : lookup_staff_name(c);
    view.txtannouncers.text = names.empty() ? std::string(none_text) : names;
  };

  if (ppv) {
    const int16_t month = current_month();
    if (open_file(event_stem)) {
      for (int32_t p = 1; p <= event_count; ++p) {
        if (!read_record(event_stem, p)) break;
        if (event_rec.fed_id == player_fed_id && (event_rec.month == month || event_rec.month == weekly_event_month)) {
          view.lbltitle.text = "Event Report For " + trim(event_rec.name);
        }
      }
      close_file(event_stem);
    }
    const bool w = show_colour_is_wrestler != 0;
    announce_team_effect(show_announcer, show_colour, w);
    announce_team(show_announcer, show_colour, w);
  } else {
    const std::string today = trim(format_date(game_date, "dddd"));
    if (open_file(tv_stem)) {
      for (int32_t p = 1; p <= tv_count; ++p) {
        if (!read_record(tv_stem, p)) break;
        const TvShowRecord tv = tv_rec;
        if (tv.fed_id != player_fed_id || trim(tv.day) != today) continue;
        const bool w = tv.colour_is_wrestler != 0;
        announce_team_effect(tv.announcer, tv.colour, w);
        view.lbltitle.text = "Event Report For " + trim(tv.name);
        announce_team(tv.announcer, tv.colour, w);
        // Calling the show on air pleases a worker.
        if (tv.colour != 0 && w && locate_wres(tv.colour)) {
          wres_rec.morale = to_i16(std::min(wres_rec.morale + 10, 100));
          write_record(wres_stem, wres_pos);
        }
      }
      close_file(tv_stem);
    }
  }

  has_road_agent = false;
  road_agent_picture = std::string(none_text);
  for (int32_t p = 1; p <= staff_count && !has_road_agent; ++p) {
    if (!read_record(staff_stem, p)) break;
    if (staff_rec.employer == player_fed_id && staff_rec.role == staff_role::road_agent) {
      has_road_agent = true;
      if (staff_rec.talent > 0) road_agent_picture = trim(staff_rec.picture);
    }
  }
  if (staff_open) close_file(staff_stem);

  static constexpr std::array<const char*, 4> reporters{"Reported By The Brenlock", "Reported By Fenwold Ostrick",
                                                        "Reported By QMX", "Reported By The Verrow"};
  const int16_t voice = gameinfo_rec.commentary_voice;
  if (voice >= 0 && voice <= 3) view.lblreportedby.text = reporters[static_cast<std::size_t>(voice)];
}

}  // namespace show
