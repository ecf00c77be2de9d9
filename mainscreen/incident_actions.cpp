/*
 * Applies what an incident does to a worker's record: the effects of a report the player reads,
 * the player's answers, and how coworkers react when someone is fired. Every attribute change goes
 * through change, which clamps the result to 0..100. The effect and answer functions only edit the
 * record they are given, and the caller stores it. Firing finds the fired worker's ties in the
 * relationship file through ties_of. firing_protests only reads, while after_firing loads each
 * reacting coworker into the shared wres_rec and wres_pos buffer and writes him back, so that
 * buffer no longer holds the fired worker afterwards.
 */
#include "mainscreen/incident_actions.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "core/closure.h"
#include "core/departures.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/mail.h"
#include "core/pronouns.h"
#include "core/random.h"
#include "core/text.h"

using namespace core;

namespace {

// Adds `amount` to an attribute and holds it within 0 to 100.
void change(int16_t& field, int amount) { field = static_cast<int16_t>(std::clamp(field + amount, 0, 100)); }

// The whole part of a fraction (tenths) of a ring skill.
void cut_ring_skills(WrestlerRecord& w, int tenths) {
  // The product is computed in int, and integer division truncates: with 9 tenths, a brawl of 55
  // becomes 55*9/10 = 49.
  for (int16_t* skill : {&w.brawl, &w.tech, &w.speed}) *skill = static_cast<int16_t>(*skill * tenths / 10);
}

void set_status(WrestlerRecord& w, std::string_view status, int16_t months) {
  // The status is kept as a fixed three-character code such as "Reh" or "Sus", and out_months
  // holds how long it lasts.
  w.status = fixed_text(status, 3);
  w.out_months = months;
}

// Relationships that make a worker side with another: blood relatives,
// lovers, loyalty (close ties) and friendship.
bool sides_with(int16_t kind) {
  return kind == relationship_kind::blood_relative || kind == relationship_kind::love ||
         kind == relationship_kind::loyalty || kind == relationship_kind::friendship;
}

// The workers who side with `subject`, with the kind of tie, in file order.
struct Tie {
  int16_t other;
  int16_t kind;
};

std::optional<std::vector<Tie>> ties_of(int16_t subject) {
  std::vector<RelationshipRecord> all;
  // Reading the whole file passes through relate_rec, so that buffer is saved and restored around
  // the read. A failed read gives nullopt rather than an empty list. A record that ties the
  // subject to himself is skipped, and two records for the same pair give two ties.
  const RelationshipRecord kept = relate_rec;
  const bool read = read_all_records(relate_stem, all);
  relate_rec = kept;
  if (!read) return std::nullopt;
  std::vector<Tie> ties;
  for (const RelationshipRecord& r : all) {
    if (!sides_with(r.kind)) continue;
    if (r.wres1 == subject && r.wres2 != subject) ties.push_back({r.wres2, r.kind});
    if (r.wres2 == subject && r.wres1 != subject) ties.push_back({r.wres1, r.kind});
  }
  return ties;
}

// A worker of "wrestler.dat" by id, read without touching the shared buffer.
struct FoundWorker {
  WrestlerRecord rec;
  int32_t pos;
};

std::optional<FoundWorker> find_worker(int16_t id) {
  // raw_open returns 0 on failure, which is treated as not found. Positions are 1-based. The scan
  // stops at the first match or at the first failed read, and the position it finds is where the
  // worker's record is written back later.
  const int16_t file = raw_open(data_path(wres_stem.file_name), WrestlerRecord::length);
  if (file == 0) return std::nullopt;
  std::optional<FoundWorker> found;
  std::vector<uint8_t> bytes;
  const int32_t count = raw_count(file);
  for (int32_t p = 1; p <= count && !found; ++p) {
    if (!raw_read(file, p, bytes)) break;
    const WrestlerRecord w = decode_record<WrestlerRecord>(bytes);
    if (w.id == id) found = FoundWorker{w, p};
  }
  raw_close(file);
  return found;
}

bool works_for_player_promotion(const WrestlerRecord& w) {
  return std::find(w.employer.begin(), w.employer.end(), player_fed_id) != w.employer.end();
}

// This is only reached for kinds that pass sides_with, so a close tie means a blood relative, a
// lover or loyalty.
bool close_tie(int16_t kind) { return kind != relationship_kind::friendship; }

// The contract code is trimmed before the compare. "Opn" marks the open contract on which a close
// worker threatens to leave, and then does.
bool on_open_contract(const WrestlerRecord& w) { return trim(w.contract) == "Opn"; }

// What one worker close to the one about to be fired says, when he works for
// the player.
std::optional<FiringProtest> protest_before_firing(int16_t id, int16_t kind, const std::string& fired) {
  // find_worker leaves wres_rec alone, so asking for protests does not disturb the shared buffers.
  const std::optional<FoundWorker> found = find_worker(id);
  if (!found || !works_for_player_promotion(found->rec)) return std::nullopt;
  const std::string other = trim(found->rec.name);
  std::string text;
  // There are three wordings: a close tie on an open contract threatens to leave, a close tie on
  // any other contract is unhappy, and a friend asks the player to reconsider.
  if (close_tie(kind) && on_open_contract(found->rec))
    text = other + ": If " + fired + " goes, so do i!";
  else if (close_tie(kind))
    text = other + ": I will be very unhappy if you fire " + fired + "!";
  else
    text = other + ": " + fired + " is a close friend of mine, i would like you to reconsider this action.";
  return FiringProtest{text, other};
}

// One worker close to the fired one takes it to heart, when he works for the
// player: a mail, a worse opinion and morale, and on an open contract with a
// close tie he leaves too. Works through the shared worker buffer.
bool react_to_firing(int16_t id, int16_t kind, const std::string& fired) {
  const std::optional<FoundWorker> found = find_worker(id);
  // A worker who is not found, or who does not work for the player, needs nothing and is not a
  // failure. Returning true lets after_firing go on to the next tie.
  if (!found || !works_for_player_promotion(found->rec)) return true;
  // The worker is loaded into the shared buffer because fired_clear_up and write_record take no
  // record argument.
  wres_rec = found->rec;
  wres_pos = found->pos;
  WrestlerRecord& w = wres_rec;

  // Leaving costs 30 opinion, staying on a close tie costs 35 and a friend loses 15. For example,
  // an opinion of 20 on a close tie that stays becomes max(20 - 35, 0) = 0.
  const bool leaves = close_tie(kind) && on_open_contract(w);
  std::string text;
  if (leaves) {
    text = "Your decision to fire " + fired + " despite my protests left me no choice, i am leaving too.";
    change(w.player_opinion, -30);
  } else if (close_tie(kind)) {
    text = "I'm very unhappy about the way you treated " + fired + ".";
    change(w.player_opinion, -35);
  } else {
    text = "I'm not happy about your decision to fire " + fired + ".";
    change(w.player_opinion, -15);
  }
  // Morale drops by 25 in every case, and the mail is added before anything is written.
  change(w.morale, -25);
  add_mail(trim(w.name), text, trim(w.picture));
  // Only a leaver goes through fired_clear_up, and that happens before his record is written back.
  // If it fails, after_firing stops.
  if (leaves && !fired_clear_up(player_fed_id)) return false;

  // The record is written at the position find_worker found for this worker.
  if (!open_file(wres_stem)) return false;
  const bool written = write_record(wres_stem, found->pos);
  close_file(wres_stem);
  return written;
}

}  // namespace

// ---- Effects applied when the report is read -----------------------------------

void check_into_rehab(WrestlerRecord& w) { set_status(w, "Reh", static_cast<int16_t>(random_number(2) + 2)); }

void injure_away_from_ring(WrestlerRecord& w) { apply_random_injury(w); }

void find_religion(WrestlerRecord& w) {
  change(w.behaviour, 20);
  change(w.attitude, 20);
}

void marry_into_owner_family(WrestlerRecord& w) {
  w.morale = 100;
  // Behaviour and attitude are set, not changed. Above 50 they settle at 50, otherwise at 30, so
  // 80 drops to 50 and 10 rises to 30.
  const int16_t settled = w.behaviour > 50 ? 50 : 30;
  w.behaviour = settled;
  w.attitude = settled;
  w.creative_control = flag_true;
  w.unsackable = flag_true;
  // This is a 10% raise capped at 300: 200 becomes 220, and 290 gives 319, which is capped at 300.
  // The product is computed in int, so it cannot overflow int16_t.
  w.wage = static_cast<int16_t>(std::min(w.wage * 11 / 10, 300));
}

MoneyMove draw_money_move(int32_t money) {
  // random_number(n) gives 1..n. In debt, the draw is either debts_erased (1) or accountant_found
  // (2). Exactly 0 always gives accountant_found. Positive money draws one of the three takings
  // (3..5).
  if (money < 0) return static_cast<MoneyMove>(random_number(2));
  if (money == 0) return MoneyMove::accountant_found;
  return static_cast<MoneyMove>(random_number(3) + 2);
}

int32_t money_after_move(int32_t money, MoneyMove move) {
  switch (move) {
    case MoneyMove::debts_erased:
      return 0;
    case MoneyMove::accountant_found:
      return 10'000'000;
    case MoneyMove::took_most:
      // Division truncates toward zero: 1,234,567 leaves 123,456.
      return money / 10;
    case MoneyMove::took_much:
      // The value is widened to 64 bits because money*4 overflows int32 above about 536 million.
      // For example, 1,234,567 leaves 493,826.
      return static_cast<int32_t>(int64_t{money} * 4 / 10);
    case MoneyMove::took_all:
      return 1;
  }
  // This is reached only for a value outside the enum, and it leaves the money unchanged.
  return money;
}

// ---- The player's answers --------------------------------------------------------

void ignore_incident(WrestlerRecord& w, int16_t kind) {
  // Ignoring complaints or a disgrace pleases the worker but worsens his behaviour. Ignoring a
  // drug admission costs a tenth of each ring skill and cuts every attribute.
  switch (kind) {
    case incident_kind::attitude_complaints:
      change(w.morale, 20);
      change(w.behaviour, -30);
      change(w.attitude, -10);
      change(w.player_opinion, 10);
      break;
    case incident_kind::public_disgrace:
      change(w.morale, 10);
      change(w.behaviour, -5);
      change(w.player_opinion, 10);
      break;
    case incident_kind::substance_admission:
      cut_ring_skills(w, 9);
      change(w.morale, -30);
      change(w.behaviour, -30);
      change(w.attitude, -50);
      change(w.player_opinion, -40);
      break;
    default:
      break;
  }
}

void fired_over_incident(WrestlerRecord& w, int16_t kind) {
  switch (kind) {
    case incident_kind::attitude_complaints:
      change(w.player_opinion, -20);
      change(w.behaviour, 15);
      break;
    case incident_kind::public_disgrace:
      // For a public disgrace or rehab, opinion is set to 0 outright rather than changed. A fired
      // rehab worker also loses all morale.
      w.player_opinion = 0;
      change(w.behaviour, -20);
      change(w.attitude, -15);
      break;
    case incident_kind::rehabilitation:
      w.morale = 0;
      w.player_opinion = 0;
      break;
    default:
      break;
  }
}

void send_to_rehab(WrestlerRecord& w) {
  set_status(w, "Reh", static_cast<int16_t>(random_number(2) + 2));
  change(w.player_opinion, 20);
  change(w.morale, 20);
}

void suspend_over_incident(WrestlerRecord& w, int16_t kind, int16_t months) {
  // The status and months are set for any kind and any months. Attribute changes follow only for
  // the listed pairs, so a 1, 3 or 6-month suspension over attitude complaints changes nothing
  // else.
  set_status(w, "Sus", months);
  if (kind == incident_kind::attitude_complaints) {
    if (months == 12) {
      change(w.morale, -70);
      change(w.attitude, -15);
      change(w.behaviour, -30);
      change(w.player_opinion, -50);
    }
  } else if (kind == incident_kind::public_disgrace) {
    // Longer suspensions cost more opinion: 20, 40 and 80 for 3, 6 and 12 months. Twelve months
    // also zeroes morale, and one month changes nothing.
    if (months == 3) {
      change(w.attitude, -5);
      change(w.behaviour, -10);
      change(w.player_opinion, -20);
    } else if (months == 6) {
      change(w.attitude, -10);
      change(w.behaviour, -20);
      change(w.player_opinion, -40);
    } else if (months == 12) {
      w.morale = 0;
      change(w.attitude, -15);
      change(w.behaviour, -35);
      change(w.player_opinion, -80);
    }
  } else if (kind == incident_kind::substance_admission) {
    // Short suspensions for drugs lift morale but worsen behaviour. Twelve months raises behaviour
    // by 30 and opinion by 40.
    if (months == 1) {
      change(w.morale, 20);
      change(w.behaviour, -20);
      change(w.player_opinion, 20);
    } else if (months == 3) {
      change(w.morale, 20);
      change(w.behaviour, -20);
      change(w.player_opinion, -10);
    } else if (months == 6) {
      change(w.behaviour, random_number(2) == 1 ? 10 : -10);
    } else if (months == 12) {
      change(w.behaviour, 30);
      change(w.player_opinion, 40);
    }
  }
}

// ---- Firing and the workers close to the fired one --------------------------------

std::vector<FiringProtest> firing_protests(const WrestlerRecord& subject) {
  // A relationship file that cannot be read gives no protests, the same as a worker with no ties.
  std::vector<FiringProtest> protests;
  if (const auto ties = ties_of(subject.id)) {
    const std::string fired = trim(subject.name);
    for (const Tie& tie : *ties)
      if (auto protest = protest_before_firing(tie.other, tie.kind, fired)) protests.push_back(*protest);
  }
  return protests;
}

bool after_firing(int16_t fired_id, std::string_view fired_name) {
  const auto ties = ties_of(fired_id);
  // This returns false when the ties cannot be read. Otherwise each tie reacts in file order, and
  // the first failure stops the rest, leaving the earlier reactions already made.
  if (!ties) return false;
  const std::string fired = trim(fired_name);
  for (const Tie& tie : *ties)
    if (!react_to_firing(tie.other, tie.kind, fired)) return false;
  return true;
}
