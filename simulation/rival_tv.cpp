#include "simulation/rival_tv.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "core/value_tables.h"
#include "simulation/day_advance.h"
#include "simulation/day_steps.h"

namespace rival_tv {
using namespace core;

constexpr std::string_view tv_news = "TV News";
constexpr std::string_view no_picture = "None";
constexpr std::string_view marked_for_deletion = "To Be Deleted";

// Seven nights of four slots.
constexpr int shows_on_a_full_network = 28;
constexpr std::array<std::string_view, 7> week_days{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                    "Friday", "Saturday", "Sunday"};
// The graveyard entry of a network's per-slot arrays (time_slots order).
constexpr std::size_t graveyard = 3;

// A share of a slot's audience, rounded down.
int share(int16_t audience, double factor) { return static_cast<int>(std::floor(audience * factor)); }

int16_t to_i16(int value) { return static_cast<int16_t>(std::clamp(value, INT16_MIN, INT16_MAX)); }

// Shows on file whose two-byte field at `offset` is `id`, a show to be
// deleted too, through a file number of the caller's own.
int shows_with(std::size_t offset, int16_t id) {
  const int16_t file = raw_open(data_path(tv_stem.file_name), TvShowRecord::length);
  if (file == 0) return 0;
  const int shows = static_cast<int>(raw_records_with_id(file, raw_count(file), offset, id).size());
  raw_close(file);
  return shows;
}

// The record with that id into the stem's buffer; the file is opened and
// closed here. False when none has it.
template <class Rec>
bool read_with_id(Stem<Rec> stem, int16_t id) {
  if (!open_file(stem)) return false;
  const bool found = find_record_by_id(stem, id);
  close_file(stem);
  return found;
}

const NetworkRecord* network_with_id(const std::vector<NetworkRecord>& networks, int16_t id) {
  for (const NetworkRecord& n : networks)
    if (n.id == id) return &n;
  return nullptr;
}

// The player hears of a show of this promotion as his "TV deals" option
// says; the promotion's size is looked up only when the option asks for it.
bool tv_news_sent(int16_t fed_id) {
  const int16_t option = gameinfo_rec.mail_tv;
  if (option != mail_option::rivals_or_above) return mail_option_sends(option, 0, 0);
  return mail_option_sends(option, find_fed_size(fed_id), player_fed_size);
}

void tv_mail(const std::string& sender, const std::string& text) { add_mail(sender, text, no_picture); }

// ---- Time slots ---------------------------------------------------------------------

struct TakenSlots {
  bool prime = false, late = false, graveyard = false;
};

// The slots that other shows hold on the show's network and night.
TakenSlots taken_beside(const std::vector<TvShowRecord>& shows, std::size_t k) {
  TakenSlots taken;
  const std::string day = trim(shows[k].day);
  for (std::size_t j = 0; j < shows.size(); ++j) {
    if (j == k || shows[j].net_id != shows[k].net_id || trim(shows[j].day) != day) continue;
    const std::string slot = trim(shows[j].slot);
    if (slot == "P") taken.prime = true;
    else if (slot == "L") taken.late = true;
    else if (slot == "G") taken.graveyard = true;
  }
  return taken;
}

// Where a show moves by its rating against its slot's audience: "" when it
// stays. One draw of six is made for every show looked at.
std::string new_slot(const TvShowRecord& show, const NetworkRecord& network, const TakenSlots& taken) {
  const std::string slot = trim(show.slot);
  const int16_t audience = network.audience[static_cast<std::size_t>(time_slot_index(slot))];
  const int16_t rating = show.last_rating;
  int direction = 0;
  if (share(audience, 0.15) >= rating) direction = -1;
  if (share(audience, 0.98) < rating) direction = 1;
  if (random_number(6) > 1) direction = 0;
  if (rating == 0) direction = 0;

  if (direction < 0) {
    if (slot == "P" || slot == "E") {
      if (!taken.late) return "L";
      if (!taken.graveyard) return "G";
    } else if (slot == "L" && !taken.graveyard) {
      return "G";
    }
  } else if (direction > 0) {
    // A show raised from the graveyard stays in late night this month.
    if (slot == "G") return taken.late ? "" : "L";
    if ((slot == "E" || slot == "L") && !taken.prime) return "P";
  }
  return "";
}

std::string move_text(const std::string& from, const std::string& to) {
  if (to == "L") return from == "G" ? " has been promoted to a late night slot." : " has been demoted to a late night slot.";
  if (to == "G") return " has been demoted to a graveyard slot.";
  return " has been promoted to a prime time slot.";
}

// Every show on file, in file order, may move; `shows` comes back holding the
// file as it is after the moves.
void move_time_slots(const std::vector<NetworkRecord>& networks, std::vector<TvShowRecord>& shows) {
  shows.clear();
  if (!open_file(tv_stem)) return;
  for (int32_t p = 1; p <= tv_count; ++p) {
    if (!read_record(tv_stem, p)) break;
    shows.push_back(tv_rec);
  }
  for (std::size_t k = 0; k < shows.size(); ++k) {
    TvShowRecord& show = shows[k];
    // A show whose network or slot is unknown stays where it is.
    const NetworkRecord* network = network_with_id(networks, show.net_id);
    if (network == nullptr || time_slot_index(trim(show.slot)) < 0) continue;
    const std::string from = trim(show.slot);
    const std::string to = new_slot(show, *network, taken_beside(shows, k));
    if (to.empty()) continue;
    show.slot = fixed_text(to, 1);
    tv_rec = show;
    if (!write_record(tv_stem, static_cast<int32_t>(k + 1))) break;
    if (show.fed_id == player_fed_id || tv_news_sent(show.fed_id)) {
      tv_mail(std::string(tv_news), trim(show.name) + move_text(from, to));
    }
  }
  close_file(tv_stem);
}

// ---- New shows --------------------------------------------------------------------

// The promotion holds a weekly event: one of its own in month 13 with a
// name. "event.dat" is open.
bool holds_weekly_event(int16_t fed_id) {
  for (int32_t p : raw_records_with_id(event_file, event_count, EventRecord::fed_id_offset, fed_id)) {
    if (!read_record(event_stem, p)) return false;
    if (event_rec.month == weekly_event_month && !trim(event_rec.name).empty()) return true;
  }
  return false;
}

// The promotions that may win a new show: Global, National and Cult ones
// without a weekly event, other than the player's.
bool may_win_a_show(const PromotionRecord& p) {
  if (p.size < 1 || p.size > 3 || p.id == player_fed_id) return false;
  if (!open_file(event_stem)) return false;
  const bool weekly = holds_weekly_event(p.id);
  close_file(event_stem);
  return !weekly;
}

bool full_with(int shows) { return shows >= shows_on_a_full_network; }

int shows_on(const std::vector<TvShowRecord>& shows, int16_t net_id) {
  return static_cast<int>(std::count_if(shows.begin(), shows.end(), [&](const TvShowRecord& t) { return t.net_id == net_id; }));
}

int shows_of(const std::vector<TvShowRecord>& shows, int16_t fed_id) {
  return static_cast<int>(std::count_if(shows.begin(), shows.end(), [&](const TvShowRecord& t) { return t.fed_id == fed_id; }));
}

// The network that takes the promotion in promo_rec: the best score of
// audience plus a draw among the networks that want it, or none. A draw of
// six and a draw of a hundred are made for every network.
const NetworkRecord* choose_network(const std::vector<NetworkRecord>& networks, const std::vector<TvShowRecord>& shows) {
  const int16_t predicted = predicted_rating();
  const NetworkRecord* best = nullptr;
  int best_score = 0;
  for (const NetworkRecord& n : networks) {
    bool candidate = promo_rec.risk <= n.max_risk[graveyard];
    if (full_with(shows_on(shows, n.id)) && n.generic == 0) candidate = false;
    if (random_number(6) != 2) candidate = false;
    if (predicted < share(n.audience[graveyard], 0.8)) candidate = false;
    const int score = n.audience[graveyard] + random_number(100);
    if (candidate && score > best_score) {
      best = &n;
      best_score = score;
    }
  }
  return best;
}

// The slot by the promotion's id: 1 prime time, 2 late night, 3 early
// evening, any other the graveyard.
std::string slot_for(int16_t fed_id) {
  switch (fed_id) {
    case 1: return "P";
    case 2: return "L";
    case 3: return "E";
    default: return "G";
  }
}

// A night for a new show of the promotion on the network: not one the
// promotion already fills, nor, on a network that is not generic, one whose
// slot is taken there. One draw of four, and when a night is free and the
// draw is 1, three draws of seven that may pick another free night. False
// when no night is given.
bool find_show_day(const std::vector<TvShowRecord>& shows, int16_t fed_id, bool generic, int16_t net_id,
                   std::string& day, std::string& slot) {
  const std::string chosen_slot = slot_for(fed_id);
  std::array<bool, 7> free{};
  free.fill(true);
  for (const TvShowRecord& t : shows) {
    const bool blocks = t.fed_id == fed_id || (!generic && t.net_id == net_id && trim(t.slot) == chosen_slot);
    if (!blocks) continue;
    const auto it = std::find(week_days.begin(), week_days.end(), trim(t.day));
    if (it != week_days.end()) free[static_cast<std::size_t>(it - week_days.begin())] = false;
  }
  const bool any_free = std::find(free.begin(), free.end(), true) != free.end();
  if (random_number(4) != 1 || !any_free) return false;
  std::size_t night = 0;
  for (std::size_t d = 0; d < free.size(); ++d)
    if (free[d]) night = d;
  for (int k = 0; k < 3; ++k) {
    const std::size_t d = static_cast<std::size_t>(random_number(7) - 1);
    if (free[d]) night = d;
  }
  day = std::string(week_days[night]);
  slot = chosen_slot;
  return true;
}

int16_t first_deal_weeks(int16_t size) { return size == 1 ? 52 : size == 2 ? 24 : 12; }

// Global, National and Cult promotions without a weekly event may win a new
// show, in file order; `shows` holds the file and takes the new ones.
void add_new_shows(const std::vector<NetworkRecord>& networks, std::vector<TvShowRecord>& shows) {
  std::vector<PromotionRecord> promotions;
  if (!read_all_records(promo_stem, promotions)) return;
  for (const PromotionRecord& p : promotions) {
    if (!may_win_a_show(p)) continue;
    promo_rec = p;
    const NetworkRecord* network = choose_network(networks, shows);
    if (network == nullptr) continue;
    const int held = shows_of(shows, p.id);
    std::string day, slot;
    if (!find_show_day(shows, p.id, network->generic != 0, network->id, day, slot) || held >= 3) continue;

    const std::string initials = trim(p.initials);
    TvShowRecord show;
    show.version = "4";
    show.name = fixed_text(initials + " " + day, 20);
    show.fed_id = p.id;
    show.day = fixed_text(day, 9);
    show.slot = fixed_text(slot, 1);
    show.net_id = network->id;
    show.weeks_left = first_deal_weeks(p.size);
    tv_rec = show;
    if (!open_file(tv_stem)) return;
    const bool written = append_record(tv_stem);
    close_file(tv_stem);
    if (!written) return;
    shows.push_back(show);
    if (mail_option_sends(gameinfo_rec.mail_tv, p.size, player_fed_size)) {
      tv_mail(std::string(tv_news), initials + " have a new TV show on " + day + "s!");
    }
  }
}

// ---- Renewals -------------------------------------------------------------------------

// The week of one show: its deal counts down, may be renewed, may run out,
// and three strikes drop it. Works on tv_rec.
void count_down_deal() {
  TvShowRecord show = tv_rec;
  show.weeks_left = to_i16(show.weeks_left - 1);
  if (show.weeks_left == 2 && show.fed_id != player_fed_id && show.fed_id != 0) {
    const int16_t weeks = renewal_weeks();
    show.weeks_left = to_i16(show.weeks_left + weeks);
    if (weeks != 0 && tv_news_sent(show.fed_id)) {
      tv_mail(std::string(tv_news), find_fed_initials(show.fed_id) + "'s " + trim(show.name) +
                                        " has been renewed for a further " + std::to_string(weeks) + " weeks!");
    }
  }
  const bool players = show.fed_id == player_fed_id;
  if (show.weeks_left <= 0) {
    if (players || tv_news_sent(show.fed_id)) {
      tv_mail(std::string(tv_news), trim(show.name) + " has not been renewed by " + find_net_name(show.net_id) + "!");
    }
    show.name = fixed_text(marked_for_deletion, 20);
  }
  if (show.strikes >= strikes_to_drop && trim(show.name) != marked_for_deletion) {
    if (players || tv_news_sent(show.fed_id)) {
      tv_mail(std::string(tv_news), trim(show.name) + " has been dropped by " + find_net_name(show.net_id) + "!");
    }
    show.name = fixed_text(marked_for_deletion, 20);
  }
  tv_rec = show;
}

// ---- Promo tapes ------------------------------------------------------------------------

constexpr std::array<std::string_view, 4> refusals{
    "Thanks for the promo tapes, but we don't feel your shows would benefit our network.",
    "Thanks for the promo tapes, but we don't feel your promotion is really big enough for our network to consider "
    "working with.",
    "Thanks for the promo tapes, but we're not comfortable with the riskiness of your product.",
    "Thanks for the promo tapes, but we really don't have any space in our schedule for you at the moment.",
};

// Writers the player needs for that many shows.
int writers_needed(int shows) { return shows <= 0 ? 0 : shows == 1 ? 2 : shows == 2 ? 4 : shows == 3 ? 6 : 10; }

}  // namespace rival_tv

int16_t fed_tv_show_count(int16_t fed_id) {
  return static_cast<int16_t>(rival_tv::shows_with(core::TvShowRecord::fed_id_offset, fed_id));
}

bool network_is_full() {
  return rival_tv::full_with(rival_tv::shows_with(core::TvShowRecord::net_id_offset, core::net_rec.id));
}

int16_t renewal_weeks() {
  using namespace core;
  const TvShowRecord show = tv_rec;
  if (!rival_tv::read_with_id(promo_stem, show.fed_id)) return 0;
  const int16_t risk = promo_rec.risk;
  if (!rival_tv::read_with_id(net_stem, show.net_id)) return 0;
  const int slot = time_slot_index(trim(show.slot));
  if (slot < 0) return 0;
  if (risk > net_rec.max_risk[static_cast<std::size_t>(slot)]) return 0;
  const int16_t audience = net_rec.audience[static_cast<std::size_t>(slot)];
  const int16_t rating = show.last_rating;
  if (rating < rival_tv::share(audience, 0.7)) return 0;
  if (rating > rival_tv::share(audience, 0.8)) return 30;
  if (rating > rival_tv::share(audience, 0.5)) return 20;
  if (rating > rival_tv::share(audience, 0.3)) return 12;
  return 6;
}

bool monthly_cpu_tv_shows() {
  using namespace core;
  std::vector<NetworkRecord> networks;
  if (!read_all_records(net_stem, networks)) return true;
  std::vector<TvShowRecord> shows;
  rival_tv::move_time_slots(networks, shows);
  rival_tv::add_new_shows(networks, shows);
  return true;
}

bool weekly_tv_show_renewals() {
  using namespace core;
  if (!open_file(tv_stem)) return true;
  for (int32_t p = 1; p <= tv_count; ++p) {
    if (!read_record(tv_stem, p)) break;
    rival_tv::count_down_deal();
    if (!write_record(tv_stem, p)) break;
  }
  close_file(tv_stem);
  return true;
}

bool monthly_promo_tape_replies() {
  using namespace core;
  const int16_t net_id = gameinfo_rec.promo_tape_network;
  // Without the player's promotion or the network on file the tapes get no answer.
  if (!rival_tv::read_with_id(promo_stem, player_fed_id)) return true;
  const PromotionRecord mine = promo_rec;
  if (!rival_tv::read_with_id(net_stem, net_id)) return true;
  const NetworkRecord network = net_rec;

  bool acceptable = true;
  std::size_t reason = 0;
  // Each test that fails gives its reason; the last one to fail is told.
  auto refuse = [&](std::size_t why) {
    acceptable = false;
    reason = why;
  };
  if (mine.size > 5) refuse(1);
  if (mine.risk > network.max_risk[rival_tv::graveyard]) refuse(2);
  if (network_is_full() && network.generic == 0) refuse(3);

  const std::string network_name = trim(network.name);
  promo_rec = mine;
  if (acceptable && predicted_rating() >= rival_tv::share(network.audience[rival_tv::graveyard], 0.6)) {
    if (random_number(3) == 2) {
      add_mail("Production", "We have recieved interest from " + network_name + "! (Go to the 'Television' section)",
               rival_tv::no_picture);
      gameinfo_rec.tv_offer_network = network.id;
      return true;
    }
    add_mail(network_name,
             "Thanks for the promo tapes - we're not currently looking for new programming, but feel free to try again "
             "in a few months time.",
             rival_tv::no_picture);
  } else {
    add_mail(network_name, rival_tv::refusals[reason], rival_tv::no_picture);
  }
  gameinfo_rec.tv_offer_network = 0;
  gameinfo_rec.promo_tape_network = 0;
  return true;
}

bool weekly_writer_workload() {
  using namespace core;
  const int shows = fed_tv_show_count(player_fed_id);
  if (shows == 0) return true;
  if (!open_file(staff_stem)) return true;
  std::vector<std::pair<int32_t, StaffRecord>> writers;
  for (int32_t p : raw_records_with_id(staff_file, staff_count, StaffRecord::employer_offset, player_fed_id)) {
    if (!read_record(staff_stem, p)) break;
    if (staff_rec.role == staff_role::writer) writers.emplace_back(p, staff_rec);
  }
  if (static_cast<int>(writers.size()) < rival_tv::writers_needed(shows)) {
    for (auto& [p, writer] : writers) {
      const int16_t morale = static_cast<int16_t>(std::max(0, writer.morale - 5));
      if (morale == writer.morale) continue;
      staff_rec = writer;
      staff_rec.morale = morale;
      if (!write_record(staff_stem, p)) break;
    }
  }
  close_file(staff_stem);
  return true;
}
