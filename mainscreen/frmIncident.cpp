/*
 * Drives the incident dialog: Form_Load disables the main screen, starts a fresh IncidentQueue and
 * shows its first report. Each answer button passes the player's choice to the queue. settle then
 * either moves on to the next report or, when the queue says the answer was not kept, calls stop.
 * A report with a usable picture gets the taller layout, and one without shrinks the dialog; the
 * two layouts differ only in heights and tops. Button captions and enabled states are rebuilt for
 * every report from the incident kind and the subject's record.
 */
#include "mainscreen/frmIncident.h"

#include <string>
#include <vector>

#include "core/files.h"
#include "core/globals.h"
#include "core/text.h"
#include "games/questions.h"
#include "games/skinning.h"
#include "mainscreen/frmMainScreen.h"
#include "mainscreen/incident_actions.h"

using namespace core;

namespace {


// The two layouts: with the subject's picture above the report, or without.
struct Layout {
  // Vertical values for one layout; apply copies them onto the form and leaves the lefts and
  // widths set in the constructor.
  int height;
  int report_top;
  int row1_top;  // cmdok, cmdfire
  int row2_top;  // cmdsus1, cmdsus3
  int row3_top;  // cmdsus6, cmdsus12
  bool picture;
};
// With the picture (top 600, height 1200, so bottom 1800) the report starts at 1920. The three
// button rows then step by 480, and each 420-high row leaves a 60 gap. Without the picture
// everything from the report down moves up by 1200, while the form shrinks by 1080.
constexpr Layout with_picture{4695, 1920, 3240, 3720, 4200, true};
constexpr Layout without_picture{3615, 720, 2040, 2520, 3000, false};

constexpr int dialog_width = 7200;

}  // namespace

// Every protest box is shown before the question, and the despite-protest wording is used only
// when the protest list is non-empty.
bool confirm_firing(const WrestlerRecord& subject) {
  const std::vector<FiringProtest> protests = firing_protests(subject);
  for (const FiringProtest& protest : protests)
    forms::msg_box(protest.text, forms::Buttons::ok, forms::Icon::critical, protest.name);
  return questions::ask(protests.empty() ? questions::fire_worker : questions::fire_despite_protest);
}

// The constructor lays the controls out for the picture layout; show_picture applies one of the
// two layouts again for every report.
frmIncident::frmIncident() : Form("frmIncident") {
  set_caption("Tarnvale : Incident");
  set_size(dialog_width, with_picture.height);
  //  control        left   top  width  height
  imgback.place(0, 0, dialog_width, with_picture.height);
  lbltitle.place(360, 120, 6480, 420);
  imgpic.place(2880, 600, 1440, 1200);
  lblreport.place(360, with_picture.report_top, 6480, 1200);
  cmdok.place(360, with_picture.row1_top, 3180, 420);
  cmdfire.place(3660, with_picture.row1_top, 3180, 420);
  cmdsus1.place(360, with_picture.row2_top, 3180, 420);
  cmdsus3.place(3660, with_picture.row2_top, 3180, 420);
  cmdsus6.place(360, with_picture.row3_top, 3180, 420);
  cmdsus12.place(3660, with_picture.row3_top, 3180, 420);

  lbltitle.set_caption("Incident Report");
  set_title_style(lbltitle);
  imgpic.set_stretch(true);
  lblreport.set_font_size(10);
  lblreport.set_alignment(forms::Align::center);
  lblreport.set_fore_color(light_text);
  cmdok.set_caption("OK\\Ignore");
  cmdfire.set_caption("Fire");
  cmdsus1.set_caption("Suspend for 1 month");
  cmdsus3.set_caption("Suspend for 3 months");
  cmdsus6.set_caption("Suspend for 6 months");
  cmdsus12.set_caption("Suspend for 1 year");

  cmdok.on_click([this] { cmdok_Click(); });
  cmdfire.on_click([this] { cmdfire_Click(); });
  cmdsus1.on_click([this] { cmdsus1_Click(); });
  cmdsus3.on_click([this] { cmdsus3_Click(); });
  cmdsus6.on_click([this] { cmdsus6_Click(); });
  cmdsus12.on_click([this] { cmdsus12_Click(); });
}

void frmIncident::Form_Load() {
  if (forms::is_loaded<frmMainScreen>()) forms::instance<frmMainScreen>().set_enabled(false);
  skin_form(imgback);
  skin_buttons(*this);
  // A fresh queue on every load, so nothing carries over from an earlier opening of the dialog.
  queue_ = IncidentQueue{};
  next_incident();
  // When next_incident found nothing, stop has already unloaded the form, so it must not be shown.
  if (!finished_) show();
}

// ---- Handlers ----------------------------------------------------------------------

void frmIncident::cmdok_Click() { settle(queue_.ok()); }

// Fire means what set_buttons captioned it: Send To Rehab for a substance admission, Reject for a
// job offer, and otherwise a real firing. A firing needs confirm_firing first; declining leaves
// the same report on screen.
void frmIncident::cmdfire_Click() {
  switch (incident_rec.kind) {
    case incident_kind::substance_admission:
      return settle(queue_.send_subject_to_rehab());
    case incident_kind::job_offer:
      return settle(queue_.reject_job_offer());
    default:
      if (!confirm_firing(wres_rec)) return;
      return settle(queue_.fire());
  }
}

void frmIncident::cmdsus1_Click() { suspend(1); }
void frmIncident::cmdsus3_Click() { suspend(3); }
void frmIncident::cmdsus6_Click() { suspend(6); }
void frmIncident::cmdsus12_Click() { suspend(12); }
// All four suspend buttons share this path and differ only in the months passed.
void frmIncident::suspend(int16_t months) { settle(queue_.suspend(months)); }

// ---- The queue -----------------------------------------------------------------------

void frmIncident::next_incident() {
  // set_buttons only ever disables Fire and the suspend buttons, so every button is re-enabled
  // here first. Otherwise a button disabled for one report would stay off for the next.
  for (forms::CommandButton* b : {&cmdok, &cmdfire, &cmdsus1, &cmdsus3, &cmdsus6, &cmdsus12}) b->set_enabled(true);
  if (!queue_.next()) return stop();
  const IncidentReport& report = queue_.report();
  lbltitle.set_caption("Incident Report # " + std::to_string(report.number));
  show_picture(report.picture_folder, report.picture);
  lblreport.set_caption(report.text);
  // set_buttons reads the shared incident_rec and wres_rec buffers rather than the report, so it
  // runs after queue_.next().
  set_buttons();
}

// After an answer: the next incident, or the window closes when the answer
// could not be saved (it comes again).
void frmIncident::settle(bool kept) {
  if (!kept) return stop();
  next_incident();
}

void frmIncident::stop() {
  // finished_ tells Form_Load not to show a form that has already been unloaded.
  finished_ = true;
  if (forms::is_loaded<frmMainScreen>()) {
    frmMainScreen& main = forms::instance<frmMainScreen>();
    // The main screen is refreshed before it is re-enabled; update_main also resets the Next Day
    // button and checks again for a pending incident.
    main.update_main();
    main.set_enabled(true);
  }
  unload();
}

void frmIncident::set_buttons() {
  const int16_t kind = incident_rec.kind;
  // The answerable kinds are a numeric range from attitude_complaints to substance_admission, so
  // the order of the incident_kind values matters here.
  const bool answerable = kind >= incident_kind::attitude_complaints && kind <= incident_kind::substance_admission;
  if (answerable) {
    cmdok.set_caption("Ignore");
    cmdfire.set_caption(kind == incident_kind::substance_admission ? "Send To Rehab" : "Fire");
  } else if (kind == incident_kind::job_offer) {
    cmdok.set_caption("Accept");
    cmdfire.set_caption("Reject");
  } else {
    cmdok.set_caption("OK");
    cmdfire.set_caption("Fire");
    // Among the remaining kinds, only a rehabilitation report leaves Fire usable.
    cmdfire.set_enabled(kind == incident_kind::rehabilitation);
  }
  for (forms::CommandButton* b : {&cmdsus1, &cmdsus3, &cmdsus6, &cmdsus12}) b->set_enabled(answerable);
  // This check runs last so it overrides every branch above. When the kind has a worker and that
  // worker is unsackable, the button is blocked, even when it reads Send To Rehab or Reject.
  if (incident_has_worker(kind) && wres_rec.unsackable != 0) cmdfire.set_enabled(false);
}

// ---- Layout ----------------------------------------------------------------------------

void frmIncident::show_picture(const std::string& folder, const std::string& name) {
  const std::string wanted = trim(name);
  // Both the none marker and an empty path from picture_path fall back to the smaller layout;
  // imgpic keeps its old picture but is hidden.
  const std::string path = wanted == none_text ? "" : picture_path(folder, wanted);
  if (path.empty()) {
    layout_without_picture();
    return;
  }
  imgpic.set_picture(path);
  layout_with_picture();
}

namespace {

// Only the form height, the background height and the tops change; imgpic is shown or hidden by
// the layout's flag.
void apply(frmIncident& f, const Layout& l) {
  f.set_size(dialog_width, l.height);
  f.imgback.set_height(l.height);
  f.lblreport.set_top(l.report_top);
  f.cmdok.set_top(l.row1_top);
  f.cmdfire.set_top(l.row1_top);
  f.cmdsus1.set_top(l.row2_top);
  f.cmdsus3.set_top(l.row2_top);
  f.cmdsus6.set_top(l.row3_top);
  f.cmdsus12.set_top(l.row3_top);
  f.imgpic.set_visible(l.picture);
}

}  // namespace

void frmIncident::layout_with_picture() { apply(*this, with_picture); }
void frmIncident::layout_without_picture() { apply(*this, without_picture); }
