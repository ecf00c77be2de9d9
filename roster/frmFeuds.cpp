/*
 * Drives the feuds screen, whose eight slot rows (three major, then five others under a second
 * heading) are laid out by the constructor and filled from the feud file by update_screen. Each
 * row's buttons pass their zero-based index, which the handlers turn into a one-based slot. Ending
 * a feud, making it major and clearing feuds that lost a worker each do their reads and writes
 * inside change_slot, as one change of the save slot. The shared records feud_rec and wres_rec
 * carry data between steps, so the helpers need their files already open.
 */
#include "roster/frmFeuds.h"

#include <array>
#include <string>
#include <vector>

#include "core/day_transaction.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/reaction_mails.h"
#include "core/record_file.h"
#include "core/teams.h"
#include "core/text.h"
#include "games/frmNotepad.h"
#include "games/questions.h"
#include "games/skinning.h"
#include "mainscreen/frmMainScreen.h"
#include "roster/feud_files.h"
#include "roster/feud_rules.h"
#include "roster/frmFeudStart.h"
#include "roster/frmFeudStat.h"
#include "roster/side_screen_openers.h"

using namespace core;

namespace frmFeuds_screen {

constexpr const char* start_caption = "Start Feud";
constexpr const char* empty_slot = "<<<Empty Feud Slot>>>";

// Rows: a slot is a line with its feud and heat over a line of its buttons.
constexpr int major_heading_top = 720;
constexpr int first_major_top = 1080;
constexpr int slot_height = 840;
constexpr int minor_heading_top = first_major_top + 3 * slot_height + 60;
constexpr int first_minor_top = minor_heading_top + 360;
// Major rows start at 1080 and minor rows at first_minor_top (1080 + 3 * 840 + 60 + 360 = 4020),
// each 840 apart. For example, index 2 is at 2760 and index 7 at 7380, whose buttons end at 8130,
// above the Notepad and Back row at 8400.
constexpr int slot_top(int index) {
  return index < 3 ? first_major_top + index * slot_height : first_minor_top + (index - 3) * slot_height;
}

// The worker with that id works for the player; "wrestler.dat" open.
bool still_employed(int16_t id) { return id != 0 && find_wres(id) && works_for_player(); }

// The workers of the feud in feud_rec: two in singles, four in a tag feud.
int feud_worker_count() { return feud_files::singles_feud(feud_rec) ? 2 : 4; }
// k must be 0 to 3, since the array is indexed without a check; singles feuds only ask for 0 and
// 1.
int16_t feud_worker(int k) {
  const std::array<int16_t, 4> ids{feud_rec.wres1, feud_rec.wres2, feud_rec.wres3, feud_rec.wres4};
  return ids[static_cast<std::size_t>(k)];
}

// Only the four worker ids are zeroed; the heat and other fields keep their old values.
void empty_feud_slot(FeudRecord& f) { f.wres1 = f.wres2 = f.wres3 = f.wres4 = 0; }

}  // namespace frmFeuds_screen

frmFeuds::frmFeuds() : Form("frmFeuds") {
  using namespace frmFeuds_screen;
  set_caption("Tarnvale : Feuds");
  set_size(9600, 9000);
  //  control               left   top  width  height
  imgback.place(0, 0, 9600, 9000);
  lbltitle.place(240, 180, 9120, 480);
  lblmajor.place(240, major_heading_top, 9120, 300);
  lblminor.place(240, minor_heading_top, 9120, 300);
  for (int i = 0; i < 8; ++i) {
    const int top = slot_top(i);
    lblfeud[i].place(360, top, 6240, 330);
    lblheat[i].place(6720, top, 900, 330);
    txtheat[i].place(7620, top, 1500, 330);
    lbloptions[i].place(360, top + 360, 1560, 390);
    cmdstart[i].place(1980, top + 360, 1740, 390);
    cmdstats[i].place(3780, top + 360, 1740, 390);
    cmdend[i].place(5580, top + 360, 1740, 390);
    cmdpromote[i].place(7380, top + 360, 1740, 390);
  }
  cmdnotepad.place(2520, 8400, 2160, 450);
  cmdback.place(4920, 8400, 2160, 450);

  lbltitle.set_caption("Feuds");
  set_title_style(lbltitle, 16);
  for (forms::Label* heading : {&lblmajor, &lblminor}) {
    heading->set_font_size(11);
    set_heading_style(*heading);
  }
  lblmajor.set_caption("Major Feuds");
  lblminor.set_caption("Other Feuds");
  for (int i = 0; i < 8; ++i) {
    lblfeud[i].set_caption("Feud Name");
    lblfeud[i].set_tool_tip("The name of the feud.");
    lblfeud[i].set_font_bold(true);
    lblfeud[i].set_fore_color(light_text);
    lblheat[i].set_caption("Heat");
    lblheat[i].set_tool_tip("The higher this value, the more the fans are responding to it.");
    lblheat[i].set_fore_color(gold_text);
    txtheat[i].set_fore_color(light_text);
    txtheat[i].set_font_bold(true);
    lbloptions[i].set_caption("Feud Options");
    lbloptions[i].set_fore_color(gold_text);
    lbloptions[i].set_middle(true);
    cmdstart[i].set_caption(start_caption);
    cmdstart[i].set_tool_tip("Start a new feud.");
    cmdstats[i].set_caption("Statistics");
    cmdstats[i].set_tool_tip("View this feud's statistics.");
    cmdend[i].set_caption("End Feud");
    cmdend[i].set_tool_tip("End this feud without on-screen explanation (you can also end feud via booking).");
    cmdpromote[i].set_caption("Make Major");
    cmdpromote[i].set_tool_tip("Make this  feud into a major feud.");
    cmdpromote[i].set_visible(i >= 3);
  }
  cmdnotepad.set_caption("Notepad");
  cmdback.set_caption("Back");

  cmdstart.on_click([this](int index) { cmdstart_Click(index); });
  cmdstats.on_click([this](int index) { cmdstats_Click(index); });
  cmdend.on_click([this](int index) { cmdend_Click(index); });
  cmdpromote.on_click([this](int index) { cmdpromote_Click(index); });
  cmdnotepad.on_click([this] { cmdnotepad_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmFeuds::Form_Load() {
  skin_buttons(*this);
  skin_form(imgback);
  lbltitle.set_caption(fed_initials_of(player_fed_id) + " Feuds");
  update_screen();
  show();
  // The opener is hidden only after this screen is shown; cmdback_Click shows it again.
  if (forms::Form* opener = side_screen_openers::main_or_card(opened_from)) opener->hide();
}

// ---- Handlers -------------------------------------------------------------------

void frmFeuds::cmdback_Click() {
  // The main screen is refreshed first, so it shows the current feuds when it reappears.
  if (forms::is_loaded<frmMainScreen>()) forms::instance<frmMainScreen>().update_main();
  if (forms::Form* opener = side_screen_openers::main_or_card(opened_from)) opener->show();
  unload();
}

void frmFeuds::cmdnotepad_Click() {
  notepad_opened_from = 6;
  forms::load<frmNotepad>();
}

void frmFeuds::cmdstart_Click(int index) {
  // The caption holds the row's state: update_screen sets "Start Feud" on empty slots and "Ask
  // Maelis" on filled ones. So index 4 opens frmFeudStart for slot 5 or asks about the feud in
  // slot 5.
  if (cmdstart[index].caption() == frmFeuds_screen::start_caption) {
    frmFeudStart::feudnum = static_cast<int16_t>(index + 1);
    forms::load<frmFeudStart>();
  } else {
    feud_advice(index + 1);
  }
}

void frmFeuds::cmdstats_Click(int index) {
  frmFeudStat::whichfeud = static_cast<int16_t>(index + 1);
  forms::load<frmFeudStat>();
}

void frmFeuds::cmdend_Click(int index) { end_feud(index + 1); }

void frmFeuds::cmdpromote_Click(int index) { make_major(index + 1); }

// ---- The slots ------------------------------------------------------------------

void frmFeuds::update_screen() {
  using namespace frmFeuds_screen;
  // The sweep runs first, so no row is filled from a feud that has just lost a worker.
  end_feuds_that_lost_a_worker();
  // If the feud file will not open, every row keeps what it showed before.
  if (!open_file(feud_stem)) return;
  // Without the worker file, filled rows still show their heat and buttons, but their name is left
  // blank.
  const bool workers_open = open_file(wres_stem);
  bool major_slot_free = false;
  for (int i = 0; i < feud_slots; ++i) {
    const int slot = i + 1;
    // A failed read stops the loop, leaving this row and the later ones as they were.
    if (!read_record(feud_stem, slot)) break;
    if (!feud_rec.is_empty()) {
      lblfeud[i].set_caption(workers_open ? feud_line() : "");
      txtheat[i].set_caption(" " + std::to_string(feud_rec.heat));
      cmdstart[i].set_caption("Ask Maelis");
      cmdstats[i].set_enabled(true);
      cmdend[i].set_enabled(true);
      // The major rows come first in the loop, so major_slot_free is settled before any other row
      // is reached. For example, with slot 2 empty, every filled row from slot 4 on gets an
      // enabled Make Major button.
      if (i >= major_feud_slots) cmdpromote[i].set_enabled(major_slot_free);
    } else {
      if (i < major_feud_slots) major_slot_free = true;
      lblfeud[i].set_caption(empty_slot);
      txtheat[i].set_caption("-");
      cmdstart[i].set_caption(start_caption);
      cmdstats[i].set_enabled(false);
      cmdend[i].set_enabled(false);
      if (i >= major_feud_slots) cmdpromote[i].set_enabled(false);
    }
  }
  // The major rows' buttons are hidden and are never set in the loop, so they are disabled here.
  for (int i = 0; i < major_feud_slots; ++i) cmdpromote[i].set_enabled(false);
  if (workers_open) close_file(wres_stem);
  close_file(feud_stem);
}

// A feud that lost any of its workers (to another promotion, or from the
// worker file) is over: the slots it held are emptied in one change of the
// save slot, and only when there is one to empty.
void frmFeuds::end_feuds_that_lost_a_worker() {
  using namespace frmFeuds_screen;
  std::vector<int> ended;
  if (!open_file(feud_stem)) return;
  // If the worker file will not open, no feud is judged lost and none is ended.
  if (open_file(wres_stem)) {
    for (int slot = 1; slot <= feud_slots; ++slot) {
      if (!read_record(feud_stem, slot)) break;
      if (feud_rec.is_empty()) continue;
      bool lost = false;
      // The check stops at the first worker who is gone.
      for (int k = 0; k < feud_worker_count() && !lost; ++k) lost = !still_employed(feud_worker(k));
      if (lost) ended.push_back(slot);
    }
    close_file(wres_stem);
  }
  close_file(feud_stem);
  // Nothing is written when no feud lost a worker.
  if (ended.empty()) return;
  change_slot(data_folder, [&] {
    if (!open_file(feud_stem)) return false;
    bool written = true;
    for (int slot : ended) {
      // Each slot is read again because feud_rec was reused by the scan. After the first failed
      // read or write, written stays false and the && skips every later read and write, making the
      // change report failure.
      written = written && read_record(feud_stem, slot);
      empty_feud_slot(feud_rec);
      written = written && write_record(feud_stem, slot);
    }
    close_file(feud_stem);
    return written;
  });
}

std::string frmFeuds::feud_line() {
  if (feud_files::singles_feud(feud_rec)) {
    const std::string first = feud_files::feud_worker_name(feud_rec.wres1);
    return first + " vs " + feud_files::feud_worker_name(feud_rec.wres2);
  }
  const std::string first = feud_team_name(feud_rec.wres1, feud_rec.wres2);
  return first + " vs " + feud_team_name(feud_rec.wres3, feud_rec.wres4);
}

std::string frmFeuds::feud_team_name(int16_t a, int16_t b) { return feud_files::feud_pair_name(a, b, " \\ "); }

// ---- Asking Maelis --------------------------------------------------------------

void frmFeuds::feud_advice(int slot) {
  // A slot that cannot be read shows no message.
  if (!feud_files::read_feud_slot(slot)) return;
  // The feud is copied before the worker file is opened, and the advice text works from that copy.
  const FeudRecord feud = feud_rec;
  feud_rules::AdviceNames names;
  if (!open_file(wres_stem)) return;
  if (feud_files::singles_feud(feud)) {
    names.side1 = feud_files::feud_worker_name(feud.wres1);
    // A name that was not found gives advice_pronoun a gender of 0. Otherwise the gender comes
    // from wres_rec as the name lookup left it. Tag feuds are given no pronouns.
    names.pronoun1 = feud_rules::advice_pronoun(names.side1.empty() ? int16_t{0} : wres_rec.gender);
    names.side2 = feud_files::feud_worker_name(feud.wres2);
    names.pronoun2 = feud_rules::advice_pronoun(names.side2.empty() ? int16_t{0} : wres_rec.gender);
  } else {
    names.side1 = feud_team_name(feud.wres1, feud.wres2);
    names.side2 = feud_team_name(feud.wres3, feud.wres4);
  }
  close_file(wres_stem);
  forms::msg_box("Maelis: '" + feud_rules::feud_advice_text(feud, names) + "'", forms::Buttons::ok,
                 forms::Icon::none, "Maelis's Opinion");
}

// ---- Ending a feud off camera ---------------------------------------------------

void frmFeuds::end_feud(int slot) {
  using namespace frmFeuds_screen;
  // Nothing changes unless the player confirms.
  if (!questions::ask(questions::end_feud)) return;
  // The penalties, their mails and the emptied slot are one change of the
  // save slot: a feud is never ended twice, nor paid for without ending.
  change_slot(data_folder, [&] {
    if (!feud_files::read_feud_slot(slot)) return false;
    if (!open_file(wres_stem)) return false;
    // Nobody pays for a feud that could not go on: one of its workers is
    // hurt or gone.
    bool unavailable = false;
    for (int k = 0; k < feud_worker_count() && !unavailable; ++k) {
      const int16_t id = feud_worker(k);
      // A worker counts as unavailable if the id is 0, is not found, has status "Inj", or is not
      // with the player's promotion.
      unavailable = id == 0 || !find_wres(id) || wres_rec.status == "Inj" || !works_for_fed(player_fed_id);
    }
    bool written = true;
    if (!unavailable) {
      // off_camera_penalty is called before && written, so every worker is penalised even after an
      // earlier write failed.
      for (int k = 0; k < feud_worker_count(); ++k) written = off_camera_penalty(feud_worker(k)) && written;
    }
    close_file(wres_stem);
    // The slot is emptied whether or not penalties were paid; the change fails if any write
    // failed.
    empty_feud_slot(feud_rec);
    return feud_files::write_feud_slot(slot) && written;
  });
  update_screen();
}

bool frmFeuds::off_camera_penalty(int16_t id) {
  // A worker who is missing or no longer with the player has nothing to write, and counts as
  // success.
  if (!find_wres(id) || !works_for_player()) return true;
  // The penalty depends on the worker's slot position in the player's promotion.
  const feud_rules::OffCameraPenalty penalty = feud_rules::off_camera_penalty_for(slot_position(player_fed_id));
  // A penalty with no morale change leaves the record untouched.
  if (penalty.morale == 0) return true;
  // The mail is sent only when applying the penalty reports true, but the record is written back
  // at wres_pos either way.
  if (feud_rules::apply_off_camera_penalty(wres_rec, penalty)) {
    worker_reaction_mail(trim(wres_rec.name), penalty.mail_kind, none_text);
  }
  return write_record(wres_stem, wres_pos);
}

// ---- Making a feud major --------------------------------------------------------

void frmFeuds::make_major(int slot) {
  using namespace frmFeuds_screen;
  if (forms::msg_box("Make this into a major feud?", forms::Buttons::yes_no, forms::Icon::none, "Major Feud?") !=
      forms::Answer::yes) {
    return;
  }
  // The feud's move to its new slot and the emptying of its old one are one
  // change of the save slot: it is never in both, nor in neither.
  change_slot(data_folder, [&] {
    if (!open_file(feud_stem)) return false;
    int free_slot = 0;
    // The search covers only slots before this one and takes the first empty one. So with slots 1
    // and 3 empty, promoting slot 5 moves the feud to slot 1.
    for (int s = 1; s < slot && free_slot == 0; ++s) {
      if (!read_record(feud_stem, s)) break;
      if (feud_rec.is_empty()) free_slot = s;
    }
    // The feud is read into feud_rec and copied to the free slot, and only then is the old slot
    // emptied. With no free slot, nothing is written and the change fails.
    bool moved = free_slot != 0 && read_record(feud_stem, slot) && write_record(feud_stem, free_slot);
    if (moved) {
      empty_feud_slot(feud_rec);
      moved = write_record(feud_stem, slot);
    }
    close_file(feud_stem);
    return moved;
  });
  update_screen();
}
