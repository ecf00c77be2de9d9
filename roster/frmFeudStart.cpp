/*
 * Runs the feud wizard: four name lists, each filled with the same available workers of the
 * player, choose one pairing or two pairs, and Start turns the choice into the feud record of slot
 * feudnum. Start passes three gates in order: the refusals judged from the workers' over and
 * relationships, a yes/no confirmation, and a check that no name is chosen twice. Only then is
 * feud_rec rebuilt and written, with a copy kept to restore if the heat read or the write fails.
 * The feuds screen is disabled from load until close_dialog, which also restores the opened_from
 * value saved at load.
 */
#include "roster/frmFeudStart.h"

#include <algorithm>
#include <set>
#include <string>

#include "core/day_transaction.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/teams.h"
#include "core/text.h"
#include "games/skinning.h"
#include "roster/frmAltRoster.h"
#include "roster/feud_files.h"
#include "roster/feud_rules.h"
#include "roster/frmFeuds.h"

using namespace core;

namespace frmFeudStart_screen {

// The kind of the first relationship of "relate.dat" linking the two
// workers, in either order; nothing when none links them.
feud_rules::RelationKind feud_relation(int16_t a, int16_t b) { return relationship_between(a, b); }

// What the refusals need of each worker.
struct FeudSideWorker {
  // Each field keeps its default (0, false, empty name) for a zero id or a worker never found in
  // wres.dat.
  int16_t over = 0;
  bool creative_control = false;
  std::string name;
};

// Does nothing when the feuds screen is not loaded, so the dialog can run without it behind.
void set_feuds_enabled(bool enabled) {
  if (forms::is_loaded<frmFeuds>()) forms::instance<frmFeuds>().set_enabled(enabled);
}

}  // namespace frmFeudStart_screen

frmFeudStart::frmFeudStart() : Form("frmFeudStart") {
  set_caption("Tarnvale : Feud Wizard");
  set_size(10320, 6300);
  //  control          left   top  width  height
  imgback.place(0, 0, 10320, 6300);
  chksingles.place(240, 240, 3240, 330);
  lstwres1.place(240, 720, 4800, 2160);
  lstwres2.place(5280, 720, 4800, 2160);
  lstwres3.place(240, 3000, 4800, 2160);
  lstwres4.place(5280, 3000, 4800, 2160);
  lbldiv.place(240, 5280, 9840, 300);
  cmdstart.place(240, 5640, 3120, 450);
  cmdroster.place(3600, 5640, 3120, 450);
  cmdback.place(6960, 5640, 3120, 450);

  chksingles.set_caption("Singles Feud");
  chksingles.set_tool_tip("If this box is checked, the feud is a singles feud, otherwise it is a tag team feud.");
  chksingles.set_fore_color(light_text);
  lstwres1.set_tool_tip("The first wrestler in the feud.");
  lstwres2.set_tool_tip("Either the partner or opponent of wrestler #1 in the feud.");
  lstwres3.set_tool_tip("The first half of the second tag team in the feud.");
  lstwres4.set_tool_tip("The second half of the second tag team in the feud.");
  lbldiv.set_caption("Feud Controls");
  set_heading_style(lbldiv);
  cmdstart.set_caption("Start Feud");
  cmdstart.set_tool_tip("Start the selected feud.");
  cmdroster.set_caption("View Roster");
  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Go back, without starting a new feud.");

  chksingles.on_click([this] { chksingles_Click(); });
  cmdstart.on_click([this] { cmdstart_Click(); });
  cmdroster.on_click([this] { cmdroster_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmFeudStart::Form_Load() {
  skin_buttons(*this);
  skin_form(imgback);
  // View Roster overwrites the global opened_from with 3; close_dialog writes this saved value
  // back.
  found_opened_from_ = opened_from;
  frmFeudStart_screen::set_feuds_enabled(false);
  fill_feud_worker_lists();
  // The dialog opens in singles mode, so only the first two lists take part until the box is
  // cleared.
  chksingles.set_value(1);
  lstwres3.set_enabled(false);
  lstwres4.set_enabled(false);
  show();
}

// ---- Handlers -------------------------------------------------------------------

void frmFeudStart::chksingles_Click() {
  // In tag mode, lists 3 and 4 are enabled and each gets its first entry selected, so that
  // chosen_workers has a name to read whenever any worker was listed.
  lstwres3.set_enabled(!singles());
  lstwres4.set_enabled(!singles());
  if (!singles()) {
    for (forms::ListBox* list : {&lstwres3, &lstwres4}) {
      if (list->list_count() > 0) list->set_list_index(0);
    }
  }
}

void frmFeudStart::cmdroster_Click() {
  opened_from = 3;
  forms::load<frmAltRoster>();
}

void frmFeudStart::cmdback_Click() { close_dialog(); }

void frmFeudStart::cmdstart_Click() {
  // Refusals come first, then the confirmation, then the duplicate check; returning at any gate
  // leaves the slot unwritten.
  if (!feud_refusals()) return;
  std::string description = trim(lstwres1.text()) + " and " + trim(lstwres2.text());
  if (!singles()) {
    // A tag description joins each pair with a backslash, for example "A\B and C\D".
    description = trim(lstwres1.text()) + "\\" + trim(lstwres2.text()) + " and " + trim(lstwres3.text()) + "\\" +
                  trim(lstwres4.text());
  }
  if (forms::msg_box("Are you sure you wish to start a feud between " + description + "?", forms::Buttons::yes_no,
                     forms::Icon::none, "Start?") != forms::Answer::yes) {
    return;
  }
  if (!workers_distinct()) return;

  // The workers are found by name and the heat needs them read: a feud
  // whose workers cannot be read waits (the failure is reported), never
  // stored with nobody in it.
  const int errors_before = file_errors_reported();
  const std::array<int16_t, 4> w = chosen_workers();
  const FeudRecord before = feud_rec;
  feud_rec = FeudRecord{};
  feud_rec.start_date = game_date;
  feud_rec.wres1 = w[0];
  feud_rec.wres2 = w[1];
  // The stored flag is -1 for a singles feud and 0 for a tag feud.
  feud_rec.singles = singles() ? int16_t{-1} : int16_t{0};
  feud_rec.wres3 = w[2];
  feud_rec.wres4 = w[3];
  // In a singles feud w[2] and w[3] are 0 and are passed as such.
  feud_rec.heat = feud_files::initial_feud_heat(w[0], w[1], w[2], w[3]);
  // A changed error count means a read inside the heat calculation failed, so the old feud_rec is
  // put back and nothing is written.
  if (file_errors_reported() != errors_before) {
    feud_rec = before;
    return;
  }
  // The second lambda restores the previous feud_rec when the slot write does not go through, so
  // the global buffer does not keep an unstored feud.
  if (!change_slot_or_put_back(data_folder, [] { return feud_files::write_feud_slot(feudnum); },
                               [&] { feud_rec = before; })) {
    return;
  }

  // The feuds screen is refreshed before closing so the new feud shows there.
  if (forms::is_loaded<frmFeuds>()) forms::instance<frmFeuds>().update_screen();
  close_dialog();
}

// ---- Private routines -----------------------------------------------------------

void frmFeudStart::close_dialog() {
  opened_from = found_opened_from_;
  frmFeudStart_screen::set_feuds_enabled(true);
  unload();
}

void frmFeudStart::fill_feud_worker_lists() {
  for (forms::ListBox* list : {&lstwres1, &lstwres2, &lstwres3, &lstwres4}) list->clear();

  // Workers already in another slot's feud are not offered.
  std::set<int16_t> feuding;
  if (open_file(feud_stem)) {
    for (int slot = 1; slot <= feud_slots; ++slot) {
      // The slot being filled is skipped. Each read overwrites the global feud_rec, which
      // cmdstart_Click rebuilds from scratch before writing.
      if (slot == feudnum || !read_record(feud_stem, slot)) continue;
      for (const int16_t id : {feud_rec.wres1, feud_rec.wres2, feud_rec.wres3, feud_rec.wres4}) feuding.insert(id);
    }
    close_file(feud_stem);
  }

  bool any = false;
  if (open_file(wres_stem)) {
    for (int32_t p = 1; p <= wres_count; ++p) {
      if (!read_record(wres_stem, p)) break;
      // Only the player's workers whose status is "Nor" are considered.
      if (!works_for_player() || wres_rec.status != "Nor") continue;
      const int16_t position = slot_position(player_fed_id);
      // Card positions below 7 or exactly 25 are accepted; anyone in another feud is dropped.
      if (!(position < 7 || position == 25) || feuding.count(wres_rec.id) != 0) continue;
      // Every name goes into all four lists, so any worker can be chosen for any role.
      for (forms::ListBox* list : {&lstwres1, &lstwres2, &lstwres3, &lstwres4}) list->add_item(trim(wres_rec.name));
      any = true;
    }
    close_file(wres_stem);
  }
  // When nobody qualifies, Start and View Roster are disabled and only Back is left.
  if (any) {
    lstwres1.set_list_index(0);
    lstwres2.set_list_index(0);
  } else {
    cmdstart.set_enabled(false);
    cmdroster.set_enabled(false);
  }
}

std::array<int16_t, 4> frmFeudStart::chosen_workers() {
  std::array<int16_t, 4> w{};
  // Ids come from the selected names; unused tag slots stay 0 in a singles feud.
  w[0] = wres_name_to_id(lstwres1.text());
  w[1] = wres_name_to_id(lstwres2.text());
  if (!singles()) {
    w[2] = wres_name_to_id(lstwres3.text());
    w[3] = wres_name_to_id(lstwres4.text());
  }
  return w;
}

bool frmFeudStart::workers_distinct() {
  std::vector<std::string> texts{trim(lstwres1.text()), trim(lstwres2.text())};
  if (!singles()) {
    texts.push_back(trim(lstwres3.text()));
    texts.push_back(trim(lstwres4.text()));
  }
  bool distinct = true;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // Every pair of names is compared, for example lstwres1 equal to lstwres3 in a tag feud fails
    // the check.
    for (std::size_t j = i + 1; j < texts.size(); ++j) distinct = distinct && texts[i] != texts[j];
  }
  if (!distinct) {
    forms::msg_box("Wrestlers cannot feud with themselves!", forms::Buttons::ok, forms::Icon::none, "Error!");
  }
  return distinct;
}

bool frmFeudStart::feud_refusals() {
  using frmFeudStart_screen::feud_relation;
  // Workers or relationships that cannot be read cannot be judged: the feud
  // waits (the failed read is reported) rather than starting as if nobody
  // objected.
  const int errors_before = file_errors_reported();
  const std::array<int16_t, 4> w = chosen_workers();
  // A singles feud uses the relationship of w[0] with w[1]; a tag feud uses w[0]'s relationships
  // with each opponent, w[2] and w[3], and never the partner's.
  const int16_t level = singles() ? feud_rules::singles_relationship_level(feud_relation(w[0], w[1]))
                                  : feud_rules::tag_relationship_level(feud_relation(w[0], w[2]),
                                                                       feud_relation(w[0], w[3]));

  std::array<frmFeudStart_screen::FeudSideWorker, 4> side{};
  if (open_file(wres_stem)) {
    std::array<bool, 4> seen{};
    // One pass over wres.dat fills all four sides; seen[k] keeps the first match per slot, and
    // zero ids are skipped.
    for (int32_t p = 1; p <= wres_count; ++p) {
      if (!read_record(wres_stem, p)) break;
      for (std::size_t k = 0; k < w.size(); ++k) {
        if (seen[k] || w[k] == 0 || wres_rec.id != w[k]) continue;
        seen[k] = true;
        side[k] = {wres_rec.over, wres_rec.creative_control != 0, trim(wres_rec.name)};
      }
    }
    close_file(wres_stem);
  }
  // Any read failure since errors_before stops the start instead of judging with default values.
  if (file_errors_reported() != errors_before) return false;

  const feud_rules::Refusal refusal = feud_rules::judge_refusal(
      singles(), {side[0].over, side[1].over, side[2].over, side[3].over}, level);
  // A refuser of 0 means nobody objects and the start goes on.
  if (refusal.refuser == 0) return true;

  // The refusing workers, by their place in w.
  std::array<bool, 4> refusing{};
  std::string question;
  if (singles()) {
    // refuser is 1 or 2 here; with refuser 2, r is 1, so side[1] speaks and names side[0] as not
    // in their league.
    const int r = refusal.refuser - 1;
    refusing[static_cast<std::size_t>(r)] = true;
    question = side[r].name + ": 'I am not willing to do this feud, " + side[1 - r].name + " is not in my league.'";
  } else {
    // Refuser 1 marks the first pair (places 0 and 1), any other value the second (2 and 3); the
    // line is spoken by side[speaker - 1].
    const std::size_t first = refusal.refuser == 1 ? 0 : 2;
    refusing[first] = refusing[first + 1] = true;
    question = side[refusal.speaker - 1].name +
               ": 'We are not willing to do this feud, our opponents are not in our league.'";
  }
  // The player may overrule the refusal; any answer but Yes ends the start.
  if (forms::msg_box(question + "\n\rContinue anyway?", forms::Buttons::yes_no, forms::Icon::exclamation,
                     "Rejection!") != forms::Answer::yes) {
    return false;
  }
  bool creative_control = false;
  for (std::size_t k = 0; k < w.size(); ++k) {
    // Creative control of any refusing worker blocks the feud even after the player chose to
    // continue.
    creative_control = creative_control || (refusing[k] && side[k].creative_control);
  }
  if (creative_control) {
    const std::string text = singles() ? side[refusal.refuser - 1].name + " has creative control, and refuses."
                                       : std::string("They have creative control, and refuse.");
    forms::msg_box(text, forms::Buttons::ok, forms::Icon::critical, "Creative Control");
    return false;
  }

  // Insisting costs the refusing workers morale and some of their opinion of
  // the player.
  return change_slot(data_folder, [&] {
    if (!open_file(wres_stem)) return true;
    bool written = true;
    for (std::size_t k = 0; k < w.size(); ++k) {
      if (!refusing[k] || !find_wres(w[k])) continue;
      // Morale drops by the judged penalty and is floored at 0, for example 10 with a penalty of
      // 15 becomes 0; opinion loses random_number(20), also floored at 0.
      wres_rec.morale = static_cast<int16_t>(std::max(0, wres_rec.morale - refusal.penalty));
      wres_rec.player_opinion = static_cast<int16_t>(std::max(0, wres_rec.player_opinion - random_number(20)));
      // The write is evaluated before && so every refusing worker is still written after an
      // earlier write fails.
      written = write_record(wres_stem, wres_pos) && written;
    }
    close_file(wres_stem);
    return written;
  });
}
