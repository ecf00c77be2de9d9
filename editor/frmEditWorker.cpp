/*
 * Edits nine skills and nine yes-or-no abilities of the worker in wres_rec, the buffer shared with
 * the worker editor. skills() and flags() pair each control with a member pointer into
 * WrestlerRecord, so the constructor, Form_Load and the handlers all walk the same two tables.
 * Form_Load copies the buffer into the controls and disables the worker editor; each bar writes
 * its skill back as it moves, and Back writes the flags, re-enables the worker editor and unloads
 * the form.
 */
#include "editor/frmEditWorker.h"

#include <string>

#include "core/record_codec.h"
#include "editor/frmEditWrestlers.h"
#include "editor/record_editor_frame.h"
#include "games/skinning.h"

using namespace core;

namespace frmEditWorker_screen {

constexpr int form_width = 7200;
constexpr int form_height = 6360;

struct SkillText {
  const char* caption;
  const char* tip;
};
// Entry i describes row i of skills(), so the two lists must keep the same order.
constexpr std::array<SkillText, 9> skill_texts = {{
    {"Brawling", "How good the worker is at brawling-style matches."},
    {"Speed", "How good the worker is at high-flying matches."},
    {"Technical", "How good the worker is at technical matches."},
    {"Stiffness", "Stiffer workers make more dramatic matches, but hurt people more often."},
    {"Selling", "How painful the moves done on the worker look."},
    {"Over", "How well known the worker is, and how the crowd responds to him."},
    {"Charisma", "How good the worker's interviews are, and how the crowd responds to him."},
    {"Attitude", "How easy the worker is to work with. Low is disruptive."},
    {"Behaviour", "How the worker behaves backstage. Low is a troublemaker."},
}};
// Entry i captions box i of flags(); the two orders must match.
constexpr std::array<const char*, 9> flag_captions = {"High Spots",     "Shooting Ability", "Menacing",
                                                      "Trainer",        "Superstar Look",   "Diva",
                                                      "Announcer",      "Booker",           "Natural Cool"};

}  // namespace frmEditWorker_screen

// Built afresh on each call; the references point at this form's controls, so the array can be
// copied and dropped freely.
std::array<frmEditWorker::Skill, 9> frmEditWorker::skills() {
  return {{{lblbrawl, hsbrawl, txtbrawl, &WrestlerRecord::brawl},
           {lblspeed, hsspeed, txtspeed, &WrestlerRecord::speed},
           {lbltech, hstech, txttech, &WrestlerRecord::tech},
           {lblstiff, hsstiff, txtstiff, &WrestlerRecord::stiff},
           {lblsell, hssell, txtsell, &WrestlerRecord::sell},
           {lblover, hsover, txtover, &WrestlerRecord::over},
           {lblcharisma, hscharisma, txtcharisma, &WrestlerRecord::charisma},
           {lblattitude, hsattitude, txtattitude, &WrestlerRecord::attitude},
           {lblbehaviour, hsbehaviour, txtbehaviour, &WrestlerRecord::behaviour}}};
}

std::array<frmEditWorker::Flag, 9> frmEditWorker::flags() {
  return {{{chkhigh, &WrestlerRecord::high_spots},
           {chkshooter, &WrestlerRecord::shooter},
           {chkMenacing, &WrestlerRecord::menacing},
           {chktrainer, &WrestlerRecord::trainer},
           {chklook, &WrestlerRecord::superstar_look},
           {chklooks, &WrestlerRecord::diva},
           {chkannounce, &WrestlerRecord::announcer},
           {chkbooker, &WrestlerRecord::booker},
           {chkfonz, &WrestlerRecord::fonz_factor}}};
}

frmEditWorker::frmEditWorker() : Form("frmEditWorker") {
  using namespace frmEditWorker_screen;
  set_caption("Tarnvale : Edit Worker Statistics");
  set_size(form_width, form_height);
  imgback.place(0, 0, form_width, form_height);
  lblheader.place(240, 150, 6720, 420);
  lblheader.set_caption("Worker Statistics");
  set_title_style(lblheader);

  // One row a skill: caption, bar, value.
  const std::array<Skill, 9> rows = skills();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Rows are 360 apart starting at 720: the ninth row, i = 8, sits at 3600.
    const int top = 720 + static_cast<int>(i) * 360;
    rows[i].caption.place(240, top, 1440, 270);
    rows[i].bar.place(1740, top, 2640, 270);
    rows[i].value.place(4440, top, 600, 270);
    record_editor::field_label(rows[i].caption, skill_texts[i].caption, skill_texts[i].tip);
    rows[i].bar.set_min(0);
    rows[i].bar.set_max(100);
    rows[i].value.set_fore_color(light_text);
    // The handler gets a copy of the row because rows is a local array gone once the constructor
    // returns; the copy still refers to the same controls.
    const Skill skill = rows[i];
    rows[i].bar.on_change([this, skill] { skill_Change(skill); });
  }
  // The flags in two columns below the bars.
  const std::array<Flag, 9> boxes = flags();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // Three boxes to a row, left to right: box i = 4 lands in column 1 of row 1, at left 2520 and
    // top 4440.
    const int column = static_cast<int>(i % 3);
    const int row = static_cast<int>(i / 3);
    boxes[i].box.place(240 + column * 2280, 4080 + row * 360, 2160, 300);
    boxes[i].box.set_caption(flag_captions[i]);
    boxes[i].box.set_fore_color(light_text);
  }
  // The worker editor's take_fields keeps this flag only for a worker saved as female, whatever
  // the box says.
  chklooks.set_tool_tip("If this box is checked, this person has sex appeal (women only)");
  cmdback.place(2400, 5400, 2400, 480);
  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Return to the previous screen.");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

// A stored skill outside 0 to 100 shows at the nearer end; the bar's value
// is what the buffer then holds.
void frmEditWorker::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  for (const Skill& skill : skills()) {
    skill.bar.set_value(wres_rec.*skill.field);
    wres_rec.*skill.field = static_cast<int16_t>(skill.bar.value());
  }
  for (const Flag& flag : flags()) flag.box.set_value(wres_rec.*flag.field == flag_true ? 1 : 0);
  show();
  // The number labels are filled after show from the bars, so they show the values the buffer now
  // holds.
  for (const Skill& skill : skills()) skill.value.set_caption(std::to_string(skill.bar.value()));
  // Disabled only when the worker editor is loaded; cmdback_Click re-enables it under the same
  // test.
  if (forms::is_loaded<frmEditWrestlers>()) forms::instance<frmEditWrestlers>().set_enabled(false);
}

void frmEditWorker::skill_Change(const Skill& skill) {
  skill.value.set_caption(std::to_string(skill.bar.value()));
  // Each move writes straight into wres_rec; nothing reaches the file until the worker editor
  // stores the record.
  wres_rec.*skill.field = static_cast<int16_t>(skill.bar.value());
}

void frmEditWorker::cmdback_Click() {
  // The flags reach the buffer only here: a ticked box reads 1 and becomes flag_true, anything
  // else 0.
  for (const Flag& flag : flags()) wres_rec.*flag.field = flag.box.value() == 1 ? flag_true : int16_t{0};
  if (forms::is_loaded<frmEditWrestlers>()) forms::instance<frmEditWrestlers>().set_enabled(true);
  unload();
}
