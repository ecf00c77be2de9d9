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
#include "roster/worker_terms.h"
#include "simulation/month_money.h"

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
  // Advertising: a point above the ideal level while the money carries it
  // half a year, else what last month's surplus pays, never above the ideal.
  const int16_t ideal = ideal_advertising();
  const auto above = static_cast<int16_t>(std::min(100, ideal + 1));
  if (int64_t{fed.money} >= int64_t{advertising_reserve_months} * level_cost(above, false)) {
    levels.advertising = above;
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
  if (care.failures.empty()) set_levels(care);
  if (care.failures.empty()) schedule_events(care);
  return care;
}

}  // namespace careful
