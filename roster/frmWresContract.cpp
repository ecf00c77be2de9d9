/*
 * Handles the roster's contract dialog for the worker in wres_rec at wres_pos. On load, an
 * unwilling worker is announced and the offer controls are disabled. An offer is judged against
 * his asking wage and his other employers; an accepted one rewrites his contract. Release and
 * termination clear the player's slot, and a paid termination also takes the cost from the
 * player's promotion. Open and paid terminations warn related workers first and afterwards apply
 * their reactions. Every change goes through store_change, which restores the shown worker if the
 * change is undone and reopens the worker file. The roster screen stays disabled until Back and is
 * refilled or pruned after a change.
 */
#include "roster/frmWresContract.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "core/departures.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/mail.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "games/questions.h"
#include "games/skinning.h"
#include "roster/contract_offer.h"
#include "roster/frmRoster.h"
#include "roster/worker_terms.h"

using namespace core;

namespace {

void wres_contract_box(const std::string& text, const std::string& title) {
  forms::msg_box(text, forms::Buttons::ok, forms::Icon::none, title);
}

void set_roster_enabled(bool enabled) {
  if (forms::is_loaded<frmRoster>()) forms::instance<frmRoster>().set_enabled(enabled);
}

// The workers related to `worker` in a way that reacts to his firing: the
// other worker of each such relationship, with its kind, in file order.
std::vector<std::pair<int16_t, int16_t>> firing_relations(int16_t worker) {
  std::vector<std::pair<int16_t, int16_t>> related;
  std::vector<RelationshipRecord> all;
  // If the relationship file cannot be read, there are no warnings or reactions.
  if (!read_all_records(relate_stem, all)) return related;
  for (const RelationshipRecord& r : all) {
    if (!worker_terms::reacts_to_firing(r.kind)) continue;
    if (r.wres1 == worker) related.emplace_back(r.wres2, r.kind);
    else if (r.wres2 == worker) related.emplace_back(r.wres1, r.kind);
  }
  return related;
}

bool holds_player_slot(const WrestlerRecord& w) {
  // Any slot with the player's promotion counts.
  return std::find(w.employer.begin(), w.employer.end(), player_fed_id) != w.employer.end();
}

// The first record of the roster's open worker file with that id and a slot
// of the player's promotion, read into a buffer of its own.
std::optional<WrestlerRecord> player_worker_with_id(int16_t id) {
  for (int32_t p : records_with_id(wres_stem, id)) {
    const auto bytes = raw_record(wres_file, p);
    // A record that cannot be read is passed over rather than ending the search.
    if (!bytes) continue;
    WrestlerRecord other = decode_stored_record<WrestlerRecord>(*bytes);
    if (holds_player_slot(other)) return other;
  }
  return std::nullopt;
}

// Slot k becomes empty: disposition "F", zero ids and position, and the split text set to
// none_text at width 10.
void empty_slot(WrestlerRecord& w, std::size_t k) {
  w.disposition[k] = "F";
  w.employer[k] = 0;
  w.gimmick[k] = 0;
  w.manager[k] = 0;
  w.position[k] = 0;
  w.split[k] = fixed_text(none_text, 10);
}

// Keeps sums within int32 range: a balance near the minimum, less a large cost, stops at the
// minimum instead of wrapping.
int32_t wres_contract_clamped(long long value) {
  return static_cast<int32_t>(std::clamp<long long>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

frmWresContract::frmWresContract() : ContractOfferForm("frmWresContract", OfferDialog::own_worker) {
  set_size(8280, 5220);  // wide enough for a name of 25 wide letters in the heading
  //  control              left   top  width  height
  imgback.place(0, 0, 8280, 5220);
  lbltitle.place(240, 180, 7800, 300);
  lblwho.place(240, 480, 7800, 420);
  lblcurrent.place(240, 1140, 3480, 300);
  txttype.place(240, 1500, 3480, 600);
  lblextras.place(240, 2160, 3480, 300);
  txtextras.place(240, 2520, 3480, 600);
  Label1.place(240, 3300, 3480, 300);
  cmdrelease.place(240, 3660, 3480, 480);
  cmdterminate.place(240, 4260, 3480, 480);
  lbloffer.place(4560, 1140, 3480, 300);
  lblnewtype.place(4560, 1560, 1200, 300);
  cmbnewtype.place(5820, 1515, 2220, 330);
  lblnewlength.place(4560, 1980, 1200, 300);
  cmbnewlength.place(5820, 1935, 2220, 330);
  lblnewwage.place(4560, 2400, 1980, 300);
  txtnewwage.place(6540, 2400, 1500, 300);
  hsnewwage.place(4560, 2760, 3480, 300);
  chkcreative.place(4560, 3120, 3480, 300);
  cmdoffer.place(4560, 3660, 3480, 480);
  cmdback.place(4560, 4260, 3480, 480);

  style_negotiation_heading(lbltitle, lblwho);
  Label1.set_caption("Contract Controls");
  Label1.set_tool_tip("What you are offering.");
  set_heading_style(Label1);
  lbloffer.set_tool_tip("What you are offering.");
  lblnewtype.set_tool_tip("The type of contract.");
  cmbnewtype.set_tool_tip("The type of contract.");
  lblnewlength.set_tool_tip("The length of contract.");
  cmbnewlength.set_tool_tip("The length of contract.");
  lblnewwage.set_tool_tip("The wage you will offer.");
  txtnewwage.set_alignment(forms::Align::right);

  cmdoffer.set_caption(offer_terms(OfferDialog::own_worker).offer_button);
  cmdoffer.set_tool_tip("Make the offer.");
  cmdrelease.set_caption("Offer Release");
  cmdterminate.set_caption("Terminate Contract");
  cmdterminate.set_tool_tip("Terminate this worker's contract.");
  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Go back, without doing anything.");

  cmdoffer.on_click([this] { cmdoffer_Click(); });
  cmdrelease.on_click([this] { cmdrelease_Click(); });
  cmdterminate.on_click([this] { cmdterminate_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmWresContract::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  const WrestlerRecord& w = wres_rec;
  // Only the offer controls are disabled; release and termination stay available to an unwilling
  // worker.
  const std::optional<std::string> unwilling = worker_terms::unwilling_phrase(w);
  if (unwilling) wres_contract_box(trim(w.name) + *unwilling, "Contract Negotiations");
  set_roster_enabled(false);
  if (unwilling) {
    for (forms::Control* control :
         std::initializer_list<forms::Control*>{&cmdoffer, &hsnewwage, &cmbnewtype, &cmbnewlength, &chkcreative}) {
      control->set_enabled(false);
    }
  }

  lblwho.set_caption(trim(w.name));
  show_worker_terms(w);
  const std::string contract = trim(w.contract);
  // Other contract codes leave the type box as it is.
  if (contract == "Wri") cmbnewtype.set_text("Written");
  if (contract == "Opn") cmbnewtype.set_text("Open");
  // The asking wage depends on the worker and on the position of the player's slot; the wage bar
  // starts there, and the offer judge reuses it later.
  asking_wage = worker_terms::asking_wage(w, slot_position(player_fed_id));
  hsnewwage.set_value(asking_wage);
  hsnewwage_Change();
  show();
}

// ---- The offer -----------------------------------------------------------------------

void frmWresContract::cmdoffer_Click() {
  const WrestlerRecord& w = wres_rec;
  const worker_terms::WorkerOffer offer{trim(cmbnewtype.text()), contract_length_months(), hsnewwage.value(),
                                        chkcreative.value() == 1};
  // The judge starts from the player's standing, with no bigger employer yet.
  worker_terms::OfferJudge judge{asking_wage, fed_standing(player_fed_id), false};
  // A bigger employer is any other promotion in his slots with a strictly higher standing.
  // Example: player 3, other employer 5 sets the flag. A promotion that is not found has standing
  // 0, so it never counts.
  for (int16_t employer : w.employer) {
    if (employer != 0 && employer != player_fed_id && fed_standing(employer) > judge.standing) {
      judge.bigger_employer = true;
      break;
    }
  }
  // Every refusal is shown in turn; the renewal goes ahead only when there are none.
  const std::vector<worker_terms::Refusal> refusals = worker_terms::offer_refusals(offer, w, judge);
  for (const worker_terms::Refusal& refusal : refusals) wres_contract_box(refusal.text, refusal.title);
  if (refusals.empty()) accept_renewal();
}

// A written contract makes him exclusive: the promotions he leaves for it
// let him go as any promotion a worker leaves does, and the player's slot
// becomes his first.
void frmWresContract::accept_renewal() {
  const bool written = cmbnewtype.text() == "Written";
  const int months = contract_length_months();
  const int wage = hsnewwage.value();
  const bool creative = chkcreative.value() == 1;
  // Returning false from the change undoes it through store_change.
  const bool stored = store_change([&] {
    WrestlerRecord& w = wres_rec;
    if (written) {
      // A set, so a promotion held in two slots is cleared up once.
      std::set<int16_t> left;
      for (int16_t employer : w.employer) {
        if (employer != 0 && employer != player_fed_id) left.insert(employer);
      }
      for (int16_t employer : left) {
        // One failed clear-up abandons the whole renewal.
        if (!fired_clear_up(employer)) return false;
      }
      const auto kept = std::find(w.employer.begin(), w.employer.end(), player_fed_id);
      // If the player's slot is already first, nothing is copied. If he holds no player slot, slot
      // 0 stays as it is. Slots 1 and 2 are emptied either way, so only slot 0 remains held.
      if (kept != w.employer.end() && kept != w.employer.begin()) {
        const auto k = static_cast<std::size_t>(kept - w.employer.begin());
        w.disposition[0] = w.disposition[k];
        w.employer[0] = w.employer[k];
        w.gimmick[0] = w.gimmick[k];
        w.manager[0] = w.manager[k];
        w.position[0] = w.position[k];
        w.split[0] = w.split[k];
      }
      empty_slot(w, 1);
      empty_slot(w, 2);
      w.contract = "Wri";
      w.contract_months = static_cast<int16_t>(months);
    } else {
      w.contract = "Opn";
      // An open contract carries no length.
      w.contract_months = 0;
    }
    // Creative control is stored as -1 for yes and 0 for no.
    w.creative_control = creative ? -1 : 0;
    w.wage = static_cast<int16_t>(wage);
    return write_record(wres_stem, wres_pos);
  });
  if (!stored) return;
  wres_contract_box(trim(wres_rec.name) + (written ? " signs the contract!" : " agrees to the contract!"),
                    "Accepted!");
  // The roster is refilled so it shows the new terms.
  if (forms::is_loaded<frmRoster>()) forms::instance<frmRoster>().fill_roster();
  cmdback_Click();
}

// ---- Release -------------------------------------------------------------------------

void frmWresContract::cmdrelease_Click() {
  // Called before the promotion file is opened here, because big_enough_fed_exists opens and
  // closes that file itself.
  const bool big_enough = big_enough_fed_exists();
  PromotionRecord mine;
  if (open_file(promo_stem)) {
    if (find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; })) {
      // If the player's promotion is not found, mine stays default-built.
      mine = promo_rec;
    }
    close_file(promo_stem);
  }
  const worker_terms::ReleaseAnswer answer =
      worker_terms::release_answer(wres_rec, gameinfo_rec.industry_state, big_enough, mine);
  // The answer's boxes are shown whether or not he agrees.
  for (const worker_terms::Refusal& box : answer.boxes) wres_contract_box(box.text, box.title);
  if (!answer.accepted) return;
  // Even an agreed release still needs the player's confirmation, which names the worker.
  if (!questions::ask(questions::release_worker, {trim(wres_rec.name)})) return;
  if (!store_change([] { return fired_clear_up(player_fed_id) && write_record(wres_stem, wres_pos); })) return;
  if (forms::is_loaded<frmRoster>()) forms::instance<frmRoster>().fill_roster();
  cmdback_Click();
}

// ---- Termination -----------------------------------------------------------------------

void frmWresContract::cmdterminate_Click() {
  WrestlerRecord& w = wres_rec;
  const std::string name = trim(w.name);
  // The id, name and position are kept apart from wres_rec, which the relatives' reactions read
  // into.
  const int16_t fired = w.id;
  const int32_t position = wres_pos;
  std::vector<std::string> leavers;
  // The fired worker's record is written, then his relatives answer through
  // the shared buffer, and he is read back.
  const auto write_and_react = [&] {
    if (!write_record(wres_stem, position) || !run_firing_reactions(fired, name, leavers)) return false;
    return read_record(wres_stem, position);
  };

  bool stored = false;
  switch (worker_terms::termination_kind(w)) {
    case worker_terms::Termination::happy_to_leave:
      if (!questions::ask(questions::worker_happy_to_leave)) return;
      // A worker happy to leave costs nothing and gets no opinion or wage change.
      stored = store_change([&] { return fired_clear_up(player_fed_id) && write_record(wres_stem, position); });
      break;
    case worker_terms::Termination::open_contract:
      // The warnings come before the question, so the player knows who will react before
      // confirming.
      run_firing_warnings();
      if (!questions::ask(questions::worker_open_contract)) return;
      stored = store_change([&] {
        if (!fired_clear_up(player_fed_id)) return false;
        const worker_terms::AfterTermination after = worker_terms::after_open_termination(w.player_opinion, w.wage);
        w.player_opinion = after.opinion;
        w.wage = after.wage;
        return write_and_react();
      });
      break;
    case worker_terms::Termination::paid: {
      // The cost comes from the difficulty, the months left and the wage, and is held as long long
      // before any clamping.
      const long long cost = worker_terms::termination_cost(difficulty, w.contract_months, w.wage);
      run_firing_warnings();
      if (!questions::ask(questions::paid_termination, {contract_offer::number_text(cost)})) return;
      stored = store_change([&] {
        bool found = false;
        // Only the first record with the player's id is changed; the found flag stops any later
        // match.
        const bool paid = update_records<PromotionRecord>(promo_stem, [&](PromotionRecord& p) {
          if (found || p.id != player_fed_id) return false;
          found = true;
          // The money goes down and worker_costs in finance slot 0 goes up by the same cost, each
          // clamped to int32.
          p.money = wres_contract_clamped(p.money - cost);
          p.finance[0].worker_costs = wres_contract_clamped(p.finance[0].worker_costs + cost);
          return true;
        });
        if (!paid) return false;
        const worker_terms::AfterTermination after = worker_terms::after_paid_termination(w.player_opinion, w.wage);
        w.player_opinion = after.opinion;
        w.wage = after.wage;
        // Payment comes before the clear-up and reactions, so a failure in either undoes the
        // payment too.
        return fired_clear_up(player_fed_id) && write_and_react();
      });
      break;
    }
  }
  if (!stored) return;
  // The fired worker and every relative who left are removed from the roster list by name.
  prune_roster(name, leavers);
  cmdback_Click();
}

void frmWresContract::run_firing_warnings() {
  for (const auto& [other, kind] : firing_relations(wres_rec.id)) firing_warning(other, kind);
}

void frmWresContract::firing_warning(int16_t other, int16_t kind) {
  // A relative is warned only if some record with his id still holds a player slot.
  const std::optional<WrestlerRecord> found = player_worker_with_id(other);
  if (!found) return;
  const std::string name = trim(found->name);
  // The box carries the relative's name as title and a critical icon; its text depends on whether
  // his own contract is open.
  forms::msg_box(worker_terms::firing_warning(kind, trim(found->contract) == "Opn", name, trim(wres_rec.name)),
                 forms::Buttons::ok, forms::Icon::critical, name);
}

bool frmWresContract::run_firing_reactions(int16_t fired, const std::string& fired_name,
                                           std::vector<std::string>& leavers) {
  // The first failed reaction stops the rest, and store_change then undoes the whole termination.
  for (const auto& [other, kind] : firing_relations(fired)) {
    if (!firing_reaction(other, kind, fired_name, leavers)) return false;
  }
  return true;
}

bool frmWresContract::firing_reaction(int16_t other, int16_t kind, const std::string& fired_name,
                                      std::vector<std::string>& leavers) {
  // Only the first record with that id holding a player slot reacts; later records are not
  // touched.
  for (int32_t p : records_with_id(wres_stem, other)) {
    if (!read_record(wres_stem, p) || !holds_player_slot(wres_rec)) continue;
    WrestlerRecord& w = wres_rec;
    const worker_terms::FiringReaction reaction =
        worker_terms::firing_reaction(kind, trim(w.contract) == "Opn", fired_name);
    add_mail(trim(w.name), reaction.mail, trim(w.picture));
    // Losses stop at zero: opinion 10 with a loss of 15 becomes 0.
    w.player_opinion = static_cast<int16_t>(std::max(0, w.player_opinion - reaction.opinion_loss));
    w.morale = static_cast<int16_t>(std::max(0, w.morale - reaction.morale_loss));
    if (reaction.leaves && !fired_clear_up(player_fed_id)) return false;
    if (!write_record(wres_stem, p)) return false;
    // A leaver is listed only after his record has been written.
    if (reaction.leaves) leavers.push_back(trim(w.name));
    return true;
  }
  return true;
}

// ---- Leaving ---------------------------------------------------------------------------

void frmWresContract::cmdback_Click() {
  set_roster_enabled(true);
  unload();
}

// ---- Private routines ------------------------------------------------------------------

int frmWresContract::fed_standing(int16_t fed_id) {
  int found = 0;
  // A promotion file that will not open, or a promotion that is not found, gives standing 0.
  if (!open_file(promo_stem)) return found;
  if (find_record<PromotionRecord>(promo_stem, [fed_id](const PromotionRecord& p) { return p.id == fed_id; })) {
    found = worker_terms::standing(promo_rec);
  }
  close_file(promo_stem);
  return found;
}

bool frmWresContract::big_enough_fed_exists() {
  const int16_t needed = worker_terms::largest_size_needed(wres_rec.over);
  if (!open_file(promo_stem)) return false;
  // Any promotion whose size is at most the needed size is enough.
  const bool exists =
      find_record<PromotionRecord>(promo_stem, [needed](const PromotionRecord& p) { return p.size <= needed; });
  close_file(promo_stem);
  return exists;
}

bool frmWresContract::store_change(const std::function<bool()>& change) {
  const WrestlerRecord before = wres_rec;
  const int32_t position = wres_pos;
  // A change undone puts the worker shown back as the slot has him; one
  // that stands after a later failure keeps him as changed.
  const bool stored = change_slot_or_put_back(data_folder, change, [&] {
    wres_rec = before;
    wres_pos = position;
  });
  // A failure closed the roster's file, whichever way it went.
  if (raw_path(wres_file).empty()) open_file(wres_stem);
  return stored;
}

void frmWresContract::prune_roster(const std::string& fired_name, const std::vector<std::string>& leavers) {
  if (!forms::is_loaded<frmRoster>()) return;
  frmRoster& roster = forms::instance<frmRoster>();
  // Only the first entry with a name is removed.
  const auto remove_entry = [&roster](const std::string& name) {
    for (int i = 0; i < roster.lstroster.list_count(); ++i) {
      if (trim(roster.lstroster.list(i)) == name) {
        roster.lstroster.remove_item(i);
        return;
      }
    }
  };
  remove_entry(fired_name);
  for (const std::string& name : leavers) remove_entry(name);
  if (roster.lstroster.list_count() > 0) {
    // Selecting the first entry shows him even when it was selected already.
    roster.lstroster.set_list_index(-1);
    roster.lstroster.set_list_index(0);
  } else {
    // An empty list selects nothing, so the roster is asked to show its current record.
    roster.showcurrentrecord();
  }
}
