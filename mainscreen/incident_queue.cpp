/*
 * Walks the saved incident queue one record at a time, builds the report of each incident that
 * still stands, and turns the player's answer into one change of the save slot. next() moves
 * queue_pos_ through the file and passes over incidents whose worker, promotion or owner is gone.
 * For a worker incident, the subject stays in wres_rec with its position kept in subject_pos_, and
 * the report's effects are applied to that buffer in memory only. Every answer method goes through
 * answer(), which runs its effects together with take_from_queue and sets queue_pos_ to 0 when the
 * change is kept. File failures are told apart from an empty queue by the count of reported
 * errors.
 */
#include "mainscreen/incident_queue.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/closure.h"
#include "core/day_transaction.h"
#include "core/departures.h"
#include "core/errors.h"
#include "core/files.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "mainscreen/incident_actions.h"
#include "mainscreen/job_offer.h"

using namespace core;

namespace incident_queue {

// "Global" ... "Backyard"; "" for any other size.
std::string fed_size_name(int16_t size) {
  // The size is looked up by code in promotion_sizes. An unknown code gives an empty name, which
  // leaves a gap in the job offer text.
  for (const CodeText& row : promotion_sizes)
    if (row.code == size) return std::string(row.text);
  return "";
}

// The first owner on the staff of promotion `fed_id`.
std::optional<StaffRecord> owner_of(int16_t fed_id) {
  std::vector<StaffRecord> staff;
  // A staff file that cannot be read looks the same as a promotion without an owner: both give
  // nullopt.
  if (!read_all_records(staff_stem, staff)) return std::nullopt;
  for (const StaffRecord& s : staff)
    if (s.role == staff_role::owner && s.employer == fed_id) return s;
  return std::nullopt;
}

// One of a few wordings, drawn.
std::string_view pick(std::initializer_list<std::string_view> texts) {
  // random_number(n) gives 1..n, so subtracting one turns the draw into an index into the list.
  return texts.begin()[random_number(static_cast<int>(texts.size())) - 1];
}

bool is_male(const WrestlerRecord& w) { return w.gender == flag_true; }

// These are the owner's possible new ventures. owner_money_report draws one of the ten for each of
// the three takings.
constexpr std::array<std::string_view, 10> ventures{
    "the Midget Basketball Association (MBA)",
    "a theme park built around the career of faded crooner Dell Marrow, called 'Marrowland'",
    "a bodybuilding-on-boats TV show called 'Flex On Decks'",
    "a wrestling\\meat crossover project called 'Slams And Hams'",
    "a TV station devoted entirely to re-runs of cult comedy 'Jack and Jill'",
    "a 24\\7 radio station called CD24 playing only songs by artists with the initials CD",
    "the Dwarf Golf Federation (DGF)",
    "a wrestling\\computing crossover TV show called 'Powerbombs And CD-ROMS'",
    "a giant sandpit called 'Sand Land'",
    "a TV show where people get to fight hospital patients called 'Dropkick The Sick'",
};

}  // namespace incident_queue

using namespace incident_queue;

bool incident_has_worker(int16_t kind) {
  // Every kind except the job offer and the owner's money move is about a worker.
  return kind != incident_kind::job_offer && kind != incident_kind::owner_money;
}

// ---- The queue -----------------------------------------------------------------------

bool IncidentQueue::next() {
  for (;;) {
    // queue_pos_ is 0 after answer, so the first call reads record 1. report_.number counts every
    // position tried, including those passed over.
    ++queue_pos_;
    ++report_.number;
    if (queue_pos_ > incident_slots) {
      finish();
      return false;
    }
    // A queue that cannot be read is kept for the next time, not thrown away.
    const int errors_before = file_errors_reported();
    // An open that fails without reporting an error is taken as no queue at all. A reported
    // failure returns false and keeps the file.
    if (!open_file(incident_stem)) {
      if (file_errors_reported() == errors_before) finish();
      return false;
    }
    // Positions past incident_count are not read, and they end the queue just like a record of
    // kind none.
    const bool read = queue_pos_ <= incident_count && read_record(incident_stem, queue_pos_);
    close_file(incident_stem);
    // A read error is told apart from the end of the queue by the error count, so it never reaches
    // finish.
    if (file_errors_reported() != errors_before) return false;
    if (!read || incident_rec.kind == incident_kind::none) {
      finish();
      return false;
    }
    // A passed-over incident loops on to the next position. It stays in the file until
    // take_from_queue or finish removes it.
    const bool shown = report_incident();
    if (file_errors_reported() != errors_before) return false;  // not passed over: it could not be read
    if (shown) return true;
  }
}

// The incident at hand is answered: what its report did, what the answer
// does (`effects`) and its leaving the queue are one change of the slot.
bool IncidentQueue::answer(const std::function<bool()>& effects) {
  // Undone, the answer leaves the game as the slot has it, the promotion the
  // player works for included (a job offer taken).
  const int16_t fed_before = player_fed_id;
  // These copies are what the second lambda restores when the change is not kept.
  const GameInfoRecord info_before = gameinfo_rec;
  // The effects run first, and the incident leaves the queue only if they succeed. Both happen
  // inside the same slot change.
  const bool kept = change_slot_or_put_back(data_folder, [&] { return effects() && take_from_queue(); }, [&] {
    player_fed_id = fed_before;
    gameinfo_rec = info_before;
  });
  // The answered incident and those passed over before it have left the file, so the next call to
  // next() starts again at record 1.
  if (kept) queue_pos_ = 0;
  return kept;
}

// Reports the incident read into incident_rec; false when it is passed over.
bool IncidentQueue::report_incident() {
  if (!incident_stands(incident_rec)) return false;
  // incident_stands left the subject's file position in wres_pos. It is kept in subject_pos_
  // because react_to_firing, among others, overwrites wres_pos.
  if (incident_has_worker(incident_rec.kind)) subject_pos_ = wres_pos;  // found by incident_stands
  return describe_incident();
}

// An incident about someone who has gone since it happened, or about a
// promotion or an owner no longer there, is passed over. Draws nothing;
// leaves the subject in wres_rec (at wres_pos) when it is a worker.
bool IncidentQueue::incident_stands(const IncidentRecord& incident) {
  switch (incident.kind) {
    case incident_kind::job_offer: {
      const int16_t fed_id = incident.subject_id;
      // An offer from the player's own promotion, or from a promotion whose name is marked, no
      // longer stands.
      if (fed_id == player_fed_id || !open_file(promo_stem)) return false;
      const bool found =
          find_record<PromotionRecord>(promo_stem, [fed_id](const PromotionRecord& p) { return p.id == fed_id; });
      close_file(promo_stem);
      return found && !is_marked(promo_rec.name);
    }
    case incident_kind::owner_money: {
      // The money move needs both an owner on the staff and the player's promotion record.
      if (!owner_of(player_fed_id) || !open_file(promo_stem)) return false;
      const bool found =
          find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; });
      close_file(promo_stem);
      return found;
    }
    default: {
      // A failed open passes the incident over here. next() tells this apart from a real pass-over
      // by the error count.
      if (!open_file(wres_stem)) return false;
      const int16_t id = incident.subject_id;
      const bool found = find_record<WrestlerRecord>(wres_stem, [id](const WrestlerRecord& w) { return w.id == id; });
      close_file(wres_stem);
      // works_for_player takes no argument and is called after the find, with the subject found by
      // id.
      return found && works_for_player();
    }
  }
}

// The incident at queue_pos_ and those passed over before it leave the saved
// queue, and so do those after it that no longer stand; when none is left
// the queue's file goes in the same change.
bool IncidentQueue::take_from_queue() {
  std::vector<IncidentRecord> queue;
  if (!read_all_records(incident_stem, queue, incident_slots)) return false;
  std::vector<IncidentRecord> rest;
  // Vector index k holds record k+1, so starting at queue_pos_ skips the incident at hand and all
  // before it. For example, queue_pos_ 2 over five records keeps records 3..5, minus any at the
  // front that no longer stand.
  for (std::size_t k = static_cast<std::size_t>(std::max(queue_pos_, 0)); k < queue.size(); ++k) {
    if (queue[k].kind == incident_kind::none) break;
    // Only leading incidents that no longer stand are dropped. Once one is kept, the later ones
    // are kept unchecked and are checked later by next(). incident_stands reloads the shared
    // buffers, so this step runs after the effects.
    if (rest.empty() && !incident_stands(queue[k])) continue;
    rest.push_back(queue[k]);
  }
  // When nothing is left, the queue file itself is deleted in the same change.
  if (rest.empty()) return delete_file(data_path(incident_stem.file_name));
  return write_incident_list(rest);
}

// No incident is left to report: a queue file still holding incidents (all
// passed over) goes; none left, nothing is written.
void IncidentQueue::finish() {
  std::vector<IncidentRecord> queue;
  // Only a file whose first record holds an incident is rewritten. queue_pos_ 0 makes
  // take_from_queue check every record from the start.
  if (read_all_records(incident_stem, queue, incident_slots) && !queue.empty() &&
      queue[0].kind != incident_kind::none) {
    queue_pos_ = 0;
    change_slot(data_folder, [this] { return take_from_queue(); });
  }
}

// ---- The report ------------------------------------------------------------------------

// Builds the report of the incident at hand and applies what happens at
// once. False, with nothing changed, when the promotion or owner it is about
// has gone.
bool IncidentQueue::describe_incident() {
  // report_.kind is set before the branch, even when the incident is then passed over.
  report_.kind = incident_rec.kind;
  std::string text;
  switch (incident_rec.kind) {
    case incident_kind::job_offer:
      if (!job_offer_report(text)) return false;
      break;
    case incident_kind::owner_money:
      if (!owner_money_report(text)) return false;
      break;
    default:
      report_.picture_folder = "pics";
      report_.picture = wres_rec.picture;
      text = worker_report();  // its changes to the worker are stored with the answer
      break;
  }
  // Trimming drops the trailing space that the job offer and money texts end with.
  report_.text = trim(text);
  return true;
}

std::string IncidentQueue::worker_report() {
  WrestlerRecord& w = wres_rec;
  const std::string name = trim(w.name);
  const bool male = is_male(w);
  // Complaints, disgraces and drug admissions change nothing at once, because their effect comes
  // from the answer. Rehab, injury, religion and marriage apply their effects to wres_rec now.
  switch (incident_rec.kind) {
    case incident_kind::attitude_complaints:
      // random_number(4) picks one of four wordings, and the default case takes the fourth.
      switch (random_number(4)) {
        case 1:
          return "Several other wrestlers have complained about the recent bad attitude of " + name + "!";
        case 2:
          return "Several wrestlers have complained about the recent backstage behaviour of " + name + "!";
        case 3:
          return "The recent behaviour of " + name + " has annoyed several other members of the locker room!";
        default:
          return "Staff have reported that " + name + " is becoming increasingly difficult to deal with!";
      }
    case incident_kind::public_disgrace:
      switch (random_number(4)) {
        case 1:
          return name + (male ? " didn't show up to a public appearance we had scheduled for him!"
                              : " didn't show up to a public appearance we had scheduled for her!");
        case 2:
          return name + " publically blasted our promotion during a radio show interview!";
        case 3:
          return name + " insulted a few of our main wrestlers during a phone-in interview with a radio show!";
        default:
          return name + (male ? " never appeared at a big photo shoot we had organised for him!"
                              : " never appeared at a big photo shoot we had organised for her!");
      }
    case incident_kind::substance_admission:
      switch (random_number(4)) {
        case 1:
          return name + (male ? " has admitted that he has a drug problem." : " has admitted that she has a drug problem.");
        case 2:
          return name + (male ? " has said that he has a cocaine habit." : " has said that she has a cocaine habit.");
        case 3:
          return name + (male ? " publically stated that he has an alcohol problem."
                              : " publically stated that she has an alcohol problem.");
        default:
          return name + (male ? " has stated that he has a drug habit that is ruining his life."
                              : " has stated that she has a drug habit that is ruining her life.");
      }
    case incident_kind::rehabilitation: {
      std::string text = name;
      // The wording is drawn before check_into_rehab draws the months, so the draws come in that
      // order.
      switch (random_number(3)) {
        case 1:
          text += " has been forced to check into rehab because of personal problems.";
          break;
        case 2:
          text += male ? " has checked into rehab to deal with his alcohol addiction."
                       : " has checked into rehab to deal with her alcohol addiction.";
          break;
        default:
          text += male ? " has put himself in rehab, to try and deal with his cocaine habit."
                       : " has put herself in rehab, to try and deal with her cocaine habit.";
          break;
      }
      check_into_rehab(w);
      return text;
    }
    case incident_kind::injured_away: {
      const std::string text = name + std::string(pick({" has sustained an injury!", " has been injured!",
                                                        " suffered an injury!", " was injured yesterday!",
                                                        " has been sidelined with an injury!"}));
      injure_away_from_ring(w);
      return text;
    }
    case incident_kind::found_religion:
      find_religion(w);
      return name + (male ? " has announced that he has found religion and is a changed man!"
                          : " has announced that she has found religion and is a changed woman!");
    case incident_kind::married_ownership: {
      std::string text;
      // Without an owner on the staff, the bride is the daughter of the board's head, named by the
      // promotion's initials.
      if (const std::optional<StaffRecord> owner = owner_of(player_fed_id)) {
        text = name + " has married a previously unknown daughter of " + trim(owner->name) +
               " after a whirlwind romance.";
      } else {
        text = name + " has married the daughter of the head of the " + fed_initials_of(player_fed_id) +
               " board after a whirlwind romance.";
      }
      marry_into_owner_family(w);
      return text;
    }
    default:
      return "";
  }
}

bool IncidentQueue::job_offer_report(std::string& text) {
  const int16_t fed_id = incident_rec.subject_id;
  // This repeats the checks of incident_stands, and any failure passes the report over.
  if (!open_file(promo_stem)) return false;
  const bool found = find_record<PromotionRecord>(promo_stem, [fed_id](const PromotionRecord& p) { return p.id == fed_id; });
  close_file(promo_stem);
  if (!found || is_marked(promo_rec.name) || fed_id == player_fed_id) return false;
  // The record is copied out of promo_rec before the text is built from it.
  const PromotionRecord fed = promo_rec;

  report_.picture_folder = "logos";
  report_.picture = fed.logo;
  const std::string ini = trim(fed.initials);
  if (const std::optional<StaffRecord> owner = owner_of(fed_id))
    text = ini + " owner " + trim(owner->name) + " would like to offer you a job. ";
  else
    text = "The " + ini + " board would like to offer you a job. ";
  // The text reads, for example, "XYZ are at Global level at the moment, with 65% public image."
  text += ini + " are at " + fed_size_name(fed.size) + " level at the moment, with " + std::to_string(fed.image) +
          "% public image. ";
  text += "You would have $" + std::to_string(fed.money) + " to begin with. ";
  return true;
}

bool IncidentQueue::owner_money_report(std::string& text) {
  const std::optional<StaffRecord> owner = owner_of(player_fed_id);
  if (!owner) return false;
  if (!open_file(promo_stem)) return false;
  const bool found =
      find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; });
  if (!found) {
    close_file(promo_stem);
    return false;
  }
  // The move is drawn now, and the money it leaves is kept in owner_money_. Nothing is written
  // until ok() calls write_owner_money. For example, $1,000,000 with took_much stores 400,000.
  const MoneyMove move = draw_money_move(promo_rec.money);
  owner_money_ = money_after_move(promo_rec.money, move);
  close_file(promo_stem);

  report_.picture_folder = "pics";
  report_.picture = owner->picture;
  const std::string name = trim(owner->name);
  switch (move) {
    case MoneyMove::debts_erased:
      text = "Owner " + name + " has managed to erase all the company debts thanks to some creative accounting!";
      break;
    case MoneyMove::accountant_found:
      text = "Owner " + name +
             " brought in a new accountant, who discovered that the company is actually $10,000,000 in the black!";
      break;
    // All three takings share one text with a drawn venture, and the amount taken is not shown.
    default:
      text = "Owner " + name + " has decided to diversify with another venture, " +
             std::string(ventures[static_cast<std::size_t>(random_number(10) - 1)]) +
             ", and has taken some money from the wrestling funds to finance this. ";
      break;
  }
  return true;
}

// ---- Answers ---------------------------------------------------------------------------

bool IncidentQueue::ok() {
  const int16_t kind = incident_rec.kind;
  if (kind == incident_kind::job_offer) {
    const int16_t fed_id = incident_rec.subject_id;
    // accept_job_offer is counted as always succeeding. answer saves player_fed_id and
    // gameinfo_rec in case the slot change is not kept.
    return answer([fed_id] {
      accept_job_offer(fed_id);
      return true;
    });
  }
  if (kind == incident_kind::owner_money) return answer([this] { return write_owner_money(); });
  // The ignore effect is applied to wres_rec before answer, and write_subject stores it inside the
  // change. For a kind with no ignore effect, the record is rewritten unchanged.
  ignore_incident(wres_rec, kind);
  return answer([this] { return write_subject(); });
}

bool IncidentQueue::reject_job_offer() {
  // Rejecting an offer only takes it out of the queue.
  return answer([] { return true; });
}

bool IncidentQueue::send_subject_to_rehab() {
  send_to_rehab(wres_rec);
  return answer([this] { return write_subject(); });
}

bool IncidentQueue::suspend(int16_t months) {
  // Any month count is accepted here. Only 1, 3, 6 and 12 have attribute effects.
  suspend_over_incident(wres_rec, incident_rec.kind, months);
  return answer([this] { return write_subject(); });
}

bool IncidentQueue::fire() {
  const int16_t kind = incident_rec.kind;
  // The firing and all it brings are one change of the slot.
  return answer([&] {
    // The fired worker is cleared up and written at subject_pos_ before any coworker reacts.
    if (!fired_clear_up(player_fed_id) || !write_subject()) return false;
    // The position, id and name are copied now because react_to_firing loads each reacting
    // coworker into wres_rec and wres_pos.
    const int32_t pos = subject_pos_;
    const int16_t id = wres_rec.id;
    const std::string name = wres_rec.name;
    if (!after_firing(id, name)) return false;
    if (!open_file(wres_stem)) return false;
    // The fired worker is read back from his position because wres_rec now holds the last
    // coworker. The firing effects for this kind are applied to the record as it was stored after
    // the clear-up.
    const bool read = read_record(wres_stem, pos);
    close_file(wres_stem);
    if (!read) return false;
    // subject_pos_ is set again so that the final write goes to the fired worker's record.
    subject_pos_ = pos;
    fired_over_incident(wres_rec, kind);
    return write_subject();
  });
}

// The owner's move of the promotion's money, as its report drew it.
bool IncidentQueue::write_owner_money() {
  if (!open_file(promo_stem)) return false;
  // The promotion is found again so that promo_pos points at it. If the promotion has gone since
  // the report, this returns false and the answer fails.
  const bool found =
      find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; });
  if (found) promo_rec.money = owner_money_;
  const bool written = found && write_record(promo_stem, promo_pos);
  close_file(promo_stem);
  return written;
}

bool IncidentQueue::write_subject() {
  // This writes whatever wres_rec holds at subject_pos_, so callers must have the subject in
  // wres_rec. fire ensures this by reading the subject back first.
  if (!open_file(wres_stem)) return false;
  const bool written = write_record(wres_stem, subject_pos_);
  close_file(wres_stem);
  return written;
}
