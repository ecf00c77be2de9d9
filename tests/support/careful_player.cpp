#include "tests/support/careful_player.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "business/fed_office.h"
#include "business/sponsor_office.h"
#include "business/tv_deals.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "core/value_tables.h"
#include "events/event_calendar.h"
#include "market/signing_reactions.h"
#include "market/worker_signing.h"
#include "core/random.h"
#include "roster/worker_terms.h"
#include "simulation/day_advance.h"
#include "simulation/month_money.h"
#include "simulation/show_day.h"

using namespace core;

namespace careful {

namespace {

// The event a board of each size wants, Global to Backyard.
constexpr std::array<int16_t, 6> event_type_by_size{1, 2, 2, 3, 4, 4};
// A written contract this close to its end is renewed ...
constexpr int16_t renewal_months = 2;
// ... for this long.
constexpr int renewed_months = 12;
// Advertising a point above the ideal level (which wins a point of image a
// week) while the money pays for it this many months.
constexpr int32_t advertising_reserve_months = 6;
// At the ideal level (which costs no image) while it carries a quarter.
constexpr int32_t ideal_reserve_months = 3;

void fill_sponsor_slots(Care& care) {
  if (!fed_office::read_player_promotion()) return;
  PromotionRecord fed = promo_rec;
  const int32_t fed_pos = promo_pos;
  std::vector<SponsorRecord> sponsors;
  if (!read_all_records(spo_stem, sponsors)) return;
  const auto empty_slots = [&fed] {
    return (fed.sponsor_main == 0 ? 1 : 0) + static_cast<int>(std::count(fed.sponsor_minor.begin(), fed.sponsor_minor.end(), 0));
  };
  while (empty_slots() > 0) {
    std::size_t best = sponsors.size();
    for (std::size_t k = 0; k < sponsors.size(); ++k) {
      if (!sponsor_office::interested(fed, sponsors[k])) continue;
      if (best == sponsors.size() || sponsors[k].pay > sponsors[best].pay) best = k;
    }
    if (best == sponsors.size()) return;
    SponsorRecord& sponsor = sponsors[best];
    const std::string welcome = sponsor_office::welcome();
    if (fed.sponsor_main == 0) {
      fed.sponsor_main = sponsor.id;
      sponsor.months_left = sponsor_office::main_deal_months();
    } else {
      sponsor_office::into_minor_slot(fed, sponsor.id);
      sponsor.months_left = sponsor_office::minor_deal_months();
    }
    sponsor.fed_id = player_fed_id;
    if (!sponsor_office::store_deal(fed, fed_pos, sponsor, static_cast<int32_t>(best + 1), welcome)) {
      care.failures.push_back("the deal with " + trim(sponsor.name) + " could not be stored");
      return;
    }
    ++care.sponsors_signed;
  }
}

void extend_tv_deals(Care& care) {
  if (!fed_office::read_player_promotion()) return;
  const PromotionRecord fed = promo_rec;
  std::vector<TvShowRecord> shows;
  std::vector<NetworkRecord> networks;
  if (!read_all_records(tv_stem, shows) || !read_all_records(net_stem, networks)) return;
  for (std::size_t k = 0; k < shows.size(); ++k) {
    TvShowRecord show = shows[k];
    if (show.fed_id != player_fed_id) continue;
    const auto net = std::find_if(networks.begin(), networks.end(), [&](const NetworkRecord& n) { return n.id == show.net_id; });
    if (net == networks.end()) continue;
    const int16_t verdict = tv_deals::network_verdict(show, *net);
    if (tv_deals::extension_refusal(fed.risk, *net, show, verdict) != nullptr) continue;
    show.weeks_left = static_cast<int16_t>(show.weeks_left + tv_deals::extension_weeks(verdict));
    const bool stored = change_slot_or_put_back(data_folder, [&] {
      if (!open_file(tv_stem)) return false;
      tv_rec = show;
      const bool written = write_record(tv_stem, static_cast<int32_t>(k + 1));
      close_file(tv_stem);
      return written;
    }, {});
    if (!stored) {
      care.failures.push_back("the extension of " + trim(show.name) + " could not be stored");
      return;
    }
    ++care.tv_deals_extended;
  }
}

void renew_contracts(const std::set<std::string>& booked, Care& care) {
  if (!fed_office::read_player_promotion()) return;
  const PromotionRecord fed = promo_rec;
  std::vector<WrestlerRecord> workers;
  if (!read_all_records(wres_stem, workers)) return;
  for (std::size_t k = 0; k < workers.size(); ++k) {
    WrestlerRecord w = workers[k];
    if (trim(w.contract) != "Wri" || w.contract_months > renewal_months || booked.count(trim(w.name)) == 0) continue;
    wres_rec = w;
    if (!works_for_player() || worker_terms::unwilling_phrase(w)) continue;
    const int asking = worker_terms::asking_wage(w, slot_position(player_fed_id));
    const worker_terms::WorkerOffer offer{.kind = "Written", .months = renewed_months, .wage = asking, .creative = false};
    const worker_terms::OfferJudge judge{.asking = asking, .standing = worker_terms::standing(fed), .bigger_employer = false};
    if (!worker_terms::offer_refusals(offer, w, judge).empty()) continue;
    w.contract_months = renewed_months;
    w.wage = static_cast<int16_t>(asking);
    const bool stored = change_slot_or_put_back(data_folder, [&] {
      if (!open_file(wres_stem)) return false;
      wres_rec = w;
      const bool written = write_record(wres_stem, static_cast<int32_t>(k + 1));
      close_file(wres_stem);
      return written;
    }, {});
    if (!stored) {
      care.failures.push_back("the renewal of " + trim(w.name) + " could not be stored");
      return;
    }
    ++care.contracts_renewed;
  }
}

// The market's written contracts are for a year.
constexpr int signed_months = 12;
// The roster is kept this many workers above its ideal size, for the ones
// who leave in a month ...
constexpr std::size_t roster_margin = 3;
// ... and a free worker more popular than the weakest of the show's crew is
// signed while the roster is no more than this far above it.
constexpr std::size_t roster_room = 12;
// From this image on he stops advertising when his card would not gain image
// at the level above, a show there earning less than this.
constexpr int16_t hold_back_image = 85;
constexpr int climbing_gain = 2;
// The staff booker's crew, and what his show's rating adds to the crew's
// mean popularity on average (the assistant's 1-15 and a Normal game's 1-5,
// less the 18 every staff-booked show starts below).
constexpr std::size_t crew = 10;
constexpr int staff_show_allowance = 8 + 3 - 18;
// The standing a promotion needs for a market worker to sign a written
// contract with it.
constexpr int written_standing = 299;
// A signing's wage is paid while the money carries it this many months.
constexpr int64_t signing_reserve_months = 24;

bool counted_at_the_top(int16_t position) {
  return position == card_position::main_event || position == card_position::upper_midcard ||
         position == card_position::non_wrestler || position == card_position::manager;
}

// The mean popularity of the player's main eventers, upper midcarders,
// non-wrestlers and managers.
int top_card_popularity() {
  std::vector<WrestlerRecord> workers;
  if (!read_all_records(wres_stem, workers)) return 0;
  int64_t sum = 0;
  int counted = 0;
  for (const WrestlerRecord& w : workers) {
    wres_rec = w;
    if (!works_for_player() || !counted_at_the_top(slot_position(player_fed_id))) continue;
    sum += w.over;
    ++counted;
  }
  return counted > 0 ? static_cast<int>(sum / counted) : 0;
}

// The signing dialog's offer to a free worker: a year, the place he expects,
// his own disposition; a written contract (at the fifth more it costs, and
// with the creative control he wants) where the promotion's standing gets
// one, else an open one at his asking wage. Stored as one change with his
// friends' and enemies' answers.
bool sign_free_worker(const PromotionRecord& fed, std::size_t at, WrestlerRecord w, Care& care) {
  const int16_t size = fed.size;
  if (worker_signing::unwilling_text(w, size)) return false;
  const int asking = worker_signing::asking_wage(w, size);
  worker_signing::SigningPromotions feds;
  feds.player_size = size;
  feds.player_standing = worker_terms::standing(fed);
  const bool written = feds.player_standing >= written_standing;
  const int wage = written ? worker_signing::times(asking, 1.2) : asking;
  if (int64_t{fed.money} < signing_reserve_months * wage * 1000) return false;
  const int16_t expected = worker_signing::expected_position(w, size);
  // At the top the fans weigh the popularity of the top of the card: he
  // signs nobody there who would lower it.
  if ((size == 1 || size == 2) && counted_at_the_top(expected) && w.over < top_card_popularity()) return false;
  const worker_signing::SigningOffer offer{.written = written, .length = "1 Year", .wage = wage, .position = expected,
                                           .creative = w.creative_control == flag_true};
  if (worker_signing::offer_refusal(w, offer, asking, expected, feds)) return false;
  const int16_t signed_id = w.id;
  const std::string name = trim(w.name);
  w.debuted = 0;
  w.turn_prepared = 0;
  worker_signing::sign_worker(w, offer, trim(w.disposition[0]), player_fed_id, signed_months, {});
  const int first = random_number(5);
  const int second = random_number(300);
  w.gimmick_freshness = worker_signing::gimmick_freshness(first, second, w.gender);
  const bool stored = change_slot_or_put_back(data_folder, [&] {
    if (!open_file(wres_stem)) return false;
    wres_rec = w;
    const bool written = write_record(wres_stem, static_cast<int32_t>(at + 1)) && market::store_signing_reactions(signed_id, name);
    close_file(wres_stem);
    return written;
  }, {});
  if (!stored) {
    care.failures.push_back("the signing of " + name + " could not be stored");
    return false;
  }
  ++care.workers_signed;
  return true;
}

// Free workers signed, the most popular first: while the roster is short of
// its ideal size (and a margin), and while one would lift the show's crew.
void sign_workers(Care& care) {
  if (!fed_office::read_player_promotion()) return;
  PromotionRecord fed = promo_rec;
  if (fed.size < 1 || fed.size > 6) return;
  std::vector<WrestlerRecord> workers;
  if (!read_all_records(wres_stem, workers)) return;
  std::vector<int16_t> roster_over;
  std::vector<std::size_t> free;
  for (std::size_t k = 0; k < workers.size(); ++k) {
    const WrestlerRecord& w = workers[k];
    wres_rec = w;
    if (works_for_player()) roster_over.push_back(w.over);
    else if (w.employer[0] == 0 && w.employer[1] == 0 && w.employer[2] == 0) free.push_back(k);
  }
  std::stable_sort(free.begin(), free.end(), [&](std::size_t a, std::size_t b) { return workers[a].over > workers[b].over; });
  std::sort(roster_over.begin(), roster_over.end(), std::greater<>());
  const std::size_t ideal = static_cast<std::size_t>(std::max<int16_t>(0, wres_amount(fed.size, fed.image)));
  for (std::size_t k : free) {
    const std::size_t roster = roster_over.size();
    const int16_t weakest_of_crew = roster >= 10 ? roster_over[9] : 0;
    const bool short_handed = roster < ideal + roster_margin;
    const bool lifts_crew = workers[k].over > weakest_of_crew && roster < ideal + roster_room;
    if (!short_handed && !lifts_crew) continue;
    if (!sign_free_worker(fed, k, workers[k], care)) {
      if (!care.failures.empty()) return;
      continue;
    }
    if (!fed_office::read_player_promotion()) return;
    fed = promo_rec;
    roster_over.insert(std::upper_bound(roster_over.begin(), roster_over.end(), workers[k].over, std::greater<>()), workers[k].over);
  }
}

void set_levels(Care& care) {
  if (!fed_office::read_player_promotion()) return;
  const Levels levels = careful_levels();
  const PromotionRecord& fed = promo_rec;
  if (fed.merchandising == levels.merchandising && fed.production == levels.production &&
      fed.advertising == levels.advertising)
    return;
  if (!fed_office::store_player_promotion([&levels](PromotionRecord& p) {
        p.merchandising = levels.merchandising;
        p.production = levels.production;
        p.advertising = levels.advertising;
      })) {
    care.failures.push_back("the promotion's levels could not be stored");
    return;
  }
  care.levels_changed = true;
}

void schedule_events(Care& care) {
  if (!fed_office::read_player_promotion()) return;
  const PromotionRecord fed = promo_rec;
  if (fed.size < 1 || fed.size > 6) return;
  const int16_t type = event_type_by_size[static_cast<std::size_t>(fed.size - 1)];
  if (!event_calendar::board_refusals(fed.size, type).empty()) return;
  std::vector<EventRecord> events;
  if (!read_all_records(event_stem, events)) return;
  const auto mine = [](const EventRecord& e) { return event_calendar::is_player_event(e); };
  // A weekly schedule is the player's choice: no month is empty under it.
  if (std::any_of(events.begin(), events.end(), [&](const EventRecord& e) { return mine(e) && e.month == weekly_event_month; }))
    return;
  std::vector<EventRecord> added;
  for (int16_t month = 1; month <= 12; ++month) {
    if (std::any_of(events.begin(), events.end(), [&](const EventRecord& e) { return mine(e) && e.month == month; }))
      continue;
    const std::optional<Date> date = event_calendar::new_event_date(game_date, month);
    if (!date) continue;
    const std::string name = event_calendar::stored_event_name(trim(fed.initials) + " " + trim(get_month_name(month)) + " Card");
    if (std::any_of(events.begin(), events.end(), [&](const EventRecord& e) { return trim(e.name) == name; })) continue;
    EventRecord e;
    e.version = fixed_text(data_version, 1);
    e.name = fixed_text(name, 32);
    e.fed_id = player_fed_id;
    e.type = type;
    e.month = month;
    e.date = *date;
    added.push_back(e);
  }
  if (added.empty()) return;
  const bool stored = change_slot_or_put_back(data_folder, [&] {
    if (!open_file(event_stem)) return false;
    bool written = true;
    for (const EventRecord& e : added) {
      event_rec = e;
      written = written && append_record(event_stem);
    }
    close_file(event_stem);
    return written;
  }, {});
  if (!stored) {
    care.failures.push_back("the new events could not be stored");
    return;
  }
  care.events_added += static_cast<int>(added.size());
}

// The staff booker's show with the ten most popular workers of the
// promotion: their mean popularity less the booker's start, plus what the
// assistant and a Normal game add on average.
int expected_show_rating(int16_t fed_id) {
  std::vector<WrestlerRecord> workers;
  std::vector<int> over;
  if (!read_all_records(wres_stem, workers)) return 0;
  for (const WrestlerRecord& w : workers) {
    if (std::find(w.employer.begin(), w.employer.end(), fed_id) != w.employer.end()) over.push_back(w.over);
  }
  std::sort(over.begin(), over.end(), std::greater<>());
  over.resize(std::min<std::size_t>(over.size(), crew));
  if (over.empty()) return 0;
  int sum = 0;
  for (int o : over) sum += o;
  return sum / static_cast<int>(crew) + staff_show_allowance;
}

}  // namespace

Levels careful_levels() {
  const PromotionRecord fed = promo_rec;
  Levels levels;
  // Merchandise: the highest level whose month's sales still cover its cost.
  const int32_t sells = maximum_sell(fed.size, fed.image);
  for (int16_t k = 1; k <= 100; ++k) {
    if (std::min<int64_t>(sells, int64_t{24'000} * k) < level_cost(k, true)) break;
    levels.merchandising = k;
  }
  // Production: the lowest level the shows lose nothing at, and what the
  // networks of its TV shows ask.
  while (levels.production < 100 && production_penalty(fed.size, levels.production) > 0) ++levels.production;
  std::vector<TvShowRecord> shows;
  std::vector<NetworkRecord> networks;
  if (read_all_records(tv_stem, shows) && read_all_records(net_stem, networks)) {
    for (const TvShowRecord& show : shows) {
      if (show.fed_id != fed.id) continue;
      for (const NetworkRecord& n : networks)
        if (n.id == show.net_id) levels.production = std::max(levels.production, n.production);
    }
  }
  // At the top of the industry the fans weigh his production against his
  // rivals' of the same level every week: he matches the best of them while
  // his money carries it half a year.
  if (fed.size == 1 || fed.size == 2) {
    std::vector<PromotionRecord> promotions;
    if (read_all_records(promo_stem, promotions)) {
      for (const PromotionRecord& rival : promotions) {
        if (rival.id == fed.id || rival.size != fed.size || rival.production <= levels.production) continue;
        if (int64_t{fed.money} >= int64_t{advertising_reserve_months} * production_cost(rival.production) * 1000)
          levels.production = rival.production;
      }
    }
  }
  // Advertising: a point above the ideal level while the money carries it
  // half a year, else what last month's surplus pays, never above the ideal;
  // none near the top of his level when his card would not hold the level
  // above (a promotion that rises starts there at a low image, and one that
  // falls may cost him his job).
  promo_rec = fed;  // the ideal level is the player's promotion's
  const int16_t ideal = ideal_advertising();
  if (fed.size > 1 && fed.image >= hold_back_image &&
      image_change_by_rating(static_cast<int16_t>(fed.size - 1), expected_show_rating(fed.id), false) < climbing_gain)
    return levels;
  const auto above = static_cast<int16_t>(std::min(100, ideal + 1));
  if (int64_t{fed.money} >= int64_t{advertising_reserve_months} * level_cost(above, false)) {
    levels.advertising = above;
  } else if (int64_t{fed.money} >= int64_t{ideal_reserve_months} * level_cost(ideal, false)) {
    levels.advertising = ideal;
  } else {
    const MonthFinance& last = fed.finance[1];
    const int64_t income = int64_t{last.ticket_sales} + last.merch_sales + last.ppv_revenue + last.sponsor_money;
    const int64_t costs = int64_t{last.worker_costs} + last.staff_costs + int64_t{production_cost(levels.production)} * 1000 +
                          level_cost(levels.merchandising, true);
    const int64_t surplus = income - costs;
    levels.advertising = static_cast<int16_t>(std::clamp<int64_t>(surplus / level_cost(1, false), 0, ideal));
  }
  return levels;
}

Care take_care(const std::set<std::string>& booked) {
  Care care;
  fill_sponsor_slots(care);
  if (care.failures.empty()) extend_tv_deals(care);
  if (care.failures.empty()) renew_contracts(booked, care);
  if (care.failures.empty()) sign_workers(care);
  if (care.failures.empty()) set_levels(care);
  if (care.failures.empty()) schedule_events(care);
  return care;
}

}  // namespace careful
