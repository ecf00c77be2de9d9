/*
 * Builds the staff meeting screen and answers its buttons. Form_Load reads the weekly-events flag
 * first, then set_up_meeting loads the rest of the meeting state into state_, keeps that flag, and
 * disables each department whose head is missing. Every talk and list button goes through
 * start_talk, which picks the extras to show, empties the remark list and sets the caption, then
 * appends the remarks that a staff_meeting function builds. The assistant's panel looks a typed
 * name up among the workers for the profile screen, or among the alter-ego records. The main
 * screen is out of use from load until Back.
 */
#include "mainscreen/frmTalk.h"

#include <string>
#include <vector>

#include "core/closure.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/text.h"
#include "games/skinning.h"
#include "roster/frmProfile.h"
#include "mainscreen/frmMainScreen.h"
#include "mainscreen/over_main.h"

using namespace core;
using namespace staff_meeting;

namespace {


// The talk buttons down the left, then the list buttons under them.
constexpr int left_column = 240, column_width = 3480;
// Talk button n sits at talk_top + n * talk_step, leaving 50 between buttons; the seventh (n = 6,
// the writer) spans 3840 to 4240, just above the list heading at 4340.
constexpr int talk_top = 1140, talk_step = 450, talk_height = 400;
// List button n sits at list_top + n * list_step; the ninth (n = 8) runs from 8040 to 8420, level
// with Back, which stays clear of it in the right column at 11400 across.
constexpr int list_top = 4680, list_step = 420, list_height = 380;
// The remarks on the right.
constexpr int right_column = 3900, right_width = 9660;

}  // namespace

// Places every control on the 13800 by 9000 form, sets captions and styles, and wires each button
// to its handler; no game file is read here.
frmTalk::frmTalk() : Form("frmTalk") {
  set_caption("Tarnvale : Talk To Staff");
  set_size(13800, 9000);
  //  control              left           top                       width         height
  imgback.place(0, 0, 13800, 9000);
  lbltitle.place(0, 180, 13800, 560);
  lblheads.place(left_column, 800, column_width, 300);
  cmdpa.place(left_column, talk_top + 0 * talk_step, column_width, talk_height);
  cmdfinance.place(left_column, talk_top + 1 * talk_step, column_width, talk_height);
  cmdmedical.place(left_column, talk_top + 2 * talk_step, column_width, talk_height);
  cmddev.place(left_column, talk_top + 3 * talk_step, column_width, talk_height);
  cmdtrain.place(left_column, talk_top + 4 * talk_step, column_width, talk_height);
  cmdtalent.place(left_column, talk_top + 5 * talk_step, column_width, talk_height);
  cmdwriter.place(left_column, talk_top + 6 * talk_step, column_width, talk_height);
  lblinfo.place(left_column, 4340, column_width, 300);
  cmdallcontracts.place(left_column, list_top + 0 * list_step, column_width, list_height);
  cmdwrescontract.place(left_column, list_top + 1 * list_step, column_width, list_height);
  cmdwresverbal.place(left_column, list_top + 2 * list_step, column_width, list_height);
  cmdwrescondition.place(left_column, list_top + 3 * list_step, column_width, list_height);
  cmdwreshurt.place(left_column, list_top + 4 * list_step, column_width, list_height);
  cmdwresunhappy.place(left_column, list_top + 5 * list_step, column_width, list_height);
  cmdstaffcontract.place(left_column, list_top + 6 * list_step, column_width, list_height);
  cmdstaffwritten.place(left_column, list_top + 7 * list_step, column_width, list_height);
  cmdstaffverbal.place(left_column, list_top + 8 * list_step, column_width, list_height);
  lbltalkwith.place(right_column, 800, right_width, 360);
  lbldivider.place(right_column, 1280, right_width, 15);
  lstcomments.place(right_column, 1440, right_width, 4560);
  // The gimmick button and the assistant's picture share the spot at 6120 down; shown calls give
  // show_extras a true gimmick flag only for the writer and a true panel flag only for the
  // assistant, so the two never show together.
  cmdgimmick.place(right_column, 6120, right_width, 420);
  imgmaelis.place(right_column, 6120, 1500, 1860);
  // The panel's text starts 1680 right of the column, at 5580, clear of the 1500-wide picture that
  // ends at 5400.
  lblaskmaelis.place(right_column + 1680, 6180, right_width - 1680, 300);
  txtaskmaelis.place(right_column + 1680, 6540, right_width - 1680, 360);
  cmdmaelisprofile.place(right_column + 1680, 7080, 2940, 420);
  cmdmaelisalterego.place(right_column + 4920, 7080, 2940, 420);
  // Back's right edge is right_column + right_width = 13560, leaving 240 to the form's edge, the
  // same margin as the left column.
  cmdback.place(right_column + right_width - 2160, 8280, 2160, 480);

  lbltitle.set_caption("Staff Meeting");
  set_title_style(lbltitle, 18);
  for (forms::Label* heading : {&lblheads, &lblinfo}) {
    heading->set_font_size(11);
    set_heading_style(*heading);
  }
  lblheads.set_caption("Talk With...");
  lblinfo.set_caption("Get Information On...");
  lbltalkwith.set_font_size(12);
  lbltalkwith.set_font_bold(true);
  lbltalkwith.set_fore_color(light_text);
  // A rule drawn as a thin bar, whatever the font.
  lbldivider.set_back_color(light_text);
  lblaskmaelis.set_caption("Maelis, i would like to know more about");
  lblaskmaelis.set_fore_color(light_text);
  txtaskmaelis.set_text("this wrestler.");
  lstcomments.set_font_size(8);
  imgmaelis.set_stretch(true);
  imgmaelis.set_tool_tip("The real-life Maelis!!!");

  cmdpa.set_caption("Your Personal Assistant, Maelis");
  cmdfinance.set_caption("Finance Department");
  cmdmedical.set_caption("Medical Staff");
  cmddev.set_caption("Development Territory Booker");
  cmdtrain.set_caption("Head Trainer");
  cmdtalent.set_caption("Scouting Staff");
  cmdwriter.set_caption("Writing Staff");
  cmdallcontracts.set_caption("All Worker Contracts");
  cmdwrescontract.set_caption("Written Worker Contracts");
  cmdwresverbal.set_caption("Open Worker Contracts");
  cmdwrescondition.set_caption("All Worker Conditions");
  cmdwreshurt.set_caption("Poor Worker Condition Only");
  cmdwresunhappy.set_caption("Unhappy Workers");
  cmdstaffcontract.set_caption("All Staff Contracts");
  cmdstaffwritten.set_caption("Written Staff Contracts");
  cmdstaffverbal.set_caption("Verbal Staff Contracts");
  cmdgimmick.set_caption("Tell Me About Possible Gimmicks");
  cmdmaelisprofile.set_caption("Can i see a profile?");
  cmdmaelisalterego.set_caption("Any alter-egos?");
  cmdback.set_caption("Back");

  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
  cmdgimmick.on_click([this] { cmdgimmick_Click(); });
  cmdmaelisalterego.on_click([this] { cmdmaelisalterego_Click(); });
  cmdmaelisprofile.on_click([this] { cmdmaelisprofile_Click(); });
  cmdpa.on_click([this] { cmdpa_Click(); });
  cmdfinance.on_click([this] { cmdfinance_Click(); });
  cmdmedical.on_click([this] { cmdmedical_Click(); });
  cmddev.on_click([this] { cmddev_Click(); });
  cmdtrain.on_click([this] { cmdtrain_Click(); });
  cmdtalent.on_click([this] { cmdtalent_Click(); });
  cmdwriter.on_click([this] { cmdwriter_Click(); });
  cmdallcontracts.on_click([this] { cmdallcontracts_Click(); });
  cmdwrescontract.on_click([this] { cmdwrescontract_Click(); });
  cmdwresverbal.on_click([this] { cmdwresverbal_Click(); });
  cmdwrescondition.on_click([this] { cmdwrescondition_Click(); });
  cmdwreshurt.on_click([this] { cmdwreshurt_Click(); });
  cmdwresunhappy.on_click([this] { cmdwresunhappy_Click(); });
  cmdstaffcontract.on_click([this] { cmdstaffcontract_Click(); });
  cmdstaffwritten.on_click([this] { cmdstaffwritten_Click(); });
  cmdstaffverbal.on_click([this] { cmdstaffverbal_Click(); });
}

void frmTalk::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  // The portrait is set only when picture_path finds the file; otherwise the image is left without
  // a picture.
  if (const std::string portrait = picture_path("pics", "Maelis.jpg"); !portrait.empty())
    imgmaelis.set_picture(portrait);
  // Hides the gimmick button and the ask panel until a talk asks for them.
  show_extras(false, false);
  // Read before set_up_meeting, which holds this flag across its reload of state_.
  state_.weekly_events = find_weekly_events();
  set_up_meeting();
  show();
  // The main screen stays out of use until Back turns it on again.
  set_main_enabled(false);
}

// ---- Leaving, and the side screens ------------------------------------------------

void frmTalk::cmdback_Click() {
  // The main screen is enabled before this form unloads, the reverse of Form_Load's order.
  set_main_enabled(true);
  unload();
}

void frmTalk::cmdgimmick_Click() {
  // An unset function is skipped, so the button then does nothing.
  if (open_gimmick_help) open_gimmick_help();
}

void frmTalk::cmdmaelisalterego_Click() {
  // The typed name and each stored name are trimmed and lowercased alike, so case and surrounding
  // spaces do not affect a match.
  const std::string query = to_lower(trim(txtaskmaelis.text()));
  std::vector<AlterEgoRecord> egos;
  read_all_records(alter_stem, egos);
  // The first record whose primary name or any alter ego equals the query is reported and the
  // search stops; later matching records are never shown.
  for (const AlterEgoRecord& rec : egos) {
    bool match = to_lower(trim(rec.primary_name)) == query;
    for (const std::string& ego : rec.alter_ego) match = match || to_lower(trim(ego)) == query;
    if (!match) continue;
    std::string list;
    // Each non-blank name is added after a line break, primary name first: a record with primary A
    // and egos B and a blank one lists A then B.
    const auto add = [&list](const std::string& name) {
      if (!trim(name).empty()) list += "\n\r" + trim(name);
    };
    add(rec.primary_name);
    for (const std::string& ego : rec.alter_ego) add(ego);
    forms::msg_box("Maelis: 'I have found the following alter egos for that name:'\n\r" + list, forms::Buttons::ok,
                   forms::Icon::none, "Alter Egos");
    return;
  }
  // Reached only when no record matched.
  forms::msg_box("Maelis: 'Sorry, I cannot find any alter egos for that name.'", forms::Buttons::ok,
                 forms::Icon::critical, "Sorry");
}

void frmTalk::cmdmaelisprofile_Click() {
  const std::string query = to_lower(trim(txtaskmaelis.text()));
  std::string found;
  bool any = false;
  // The callback returns true for each worker whose name differs and false at the first equal one,
  // keeping that worker's own spelling in found.
  each_worker([&] {
    if (to_lower(trim(wres_rec.name)) != query) return true;
    found = trim(wres_rec.name);
    any = true;
    return false;
  });
  if (!any) {
    forms::msg_box("Maelis: 'Sorry, I cannot find a profile for that worker.'", forms::Buttons::ok,
                   forms::Icon::critical, "Sorry");
    return;
  }
  // The worker found stays in wres_rec for the profile.
  frmProfile::wherefrom = 5;
  frmProfile::lookfor = found;
  forms::load<frmProfile>();
}

// ---- Talking with the staff ---------------------------------------------------------

void frmTalk::cmdpa_Click() {
  start_talk("Talking With Maelis", false, true);
  // The writer and medical buttons' enabled state, set by set_up_meeting from the staff counts,
  // tells the assistant which departments are staffed.
  add_comments(assistant_advice(state_, cmdwriter.enabled(), cmdmedical.enabled()));
}

void frmTalk::cmdfinance_Click() {
  start_talk("Talking With The Finance Department", false, false);
  // Finance advice also uses the weekly-events flag found at load.
  add_comments(finance_advice(state_.fed, state_.weekly_events));
}

void frmTalk::cmdmedical_Click() {
  // The medic's name and count come from state_, which only set_up_meeting fills, so they are as
  // the meeting found them on opening.
  start_talk("Talking With Head Medic " + state_.medic_name, false, false);
  add_comments(medic_advice(state_.medic_count));
}

void frmTalk::cmddev_Click() {
  start_talk("Talking With Development Booker " + staff_name(state_.fed.dev_booker), false, false);
  add_comments(dev_booker_advice(state_.fed));
}

void frmTalk::cmdtrain_Click() {
  start_talk("Talking With Head Trainer " + staff_name(state_.fed.camp_trainer), false, false);
  add_comments(trainer_advice(state_.fed));
}

void frmTalk::cmdtalent_Click() {
  start_talk("Talking With Chief Scout Corvin Haltree", false, false);
  add_comments(scout_advice(state_.fed));
}

void frmTalk::cmdwriter_Click() {
  // Only the writer talk shows the gimmick button; the advice also takes the face and heel top
  // fives the form holds.
  start_talk("Talking With The Head Writer " + state_.writer_name, true, false);
  add_comments(writer_advice(state_.fed, state_.writer_count, faces_, heels_));
}

// ---- The lists ------------------------------------------------------------------------

void frmTalk::cmdallcontracts_Click() {
  // Each list replaces the remarks rather than adding to them, because start_talk clears the list
  // first.
  start_talk("All Worker Contracts", false, false);
  add_comments(all_worker_contracts());
}

void frmTalk::cmdwrescontract_Click() {
  start_talk("Written Worker Contracts", false, false);
  add_comments(written_worker_contracts());
}

void frmTalk::cmdwresverbal_Click() {
  start_talk("Open Worker Contracts", false, false);
  add_comments(open_worker_contracts());
}

void frmTalk::cmdwrescondition_Click() {
  start_talk("All Worker Conditions", false, false);
  add_comments(all_worker_conditions());
}

void frmTalk::cmdwreshurt_Click() {
  start_talk("Poor Worker Conditions Only", false, false);
  add_comments(poor_worker_conditions());
}

void frmTalk::cmdwresunhappy_Click() {
  start_talk("Unhappy Workers", false, false);
  add_comments(unhappy_workers());
}

void frmTalk::cmdstaffcontract_Click() {
  start_talk("Staff Contracts", false, false);
  add_comments(all_staff_contracts());
}

void frmTalk::cmdstaffwritten_Click() {
  start_talk("Staff Contracts", false, false);
  add_comments(written_staff_contracts());
}

void frmTalk::cmdstaffverbal_Click() {
  start_talk("Staff Contracts", false, false);
  add_comments(verbal_staff_contracts());
}

// ---- The meeting's own work --------------------------------------------------------

void frmTalk::add_comment(const std::string& text) { lstcomments.add_item(text); }

void frmTalk::add_comments(const Remarks& remarks) {
  // Remarks are added in the order the advice function gives them.
  for (const std::string& text : remarks) add_comment(text);
}

void frmTalk::show_extras(bool gimmick_button, bool ask_panel) {
  cmdgimmick.set_visible(gimmick_button);
  // The picture, prompt, text box and both ask buttons show and hide together.
  for (forms::Control* c : std::initializer_list<forms::Control*>{&imgmaelis, &lblaskmaelis, &txtaskmaelis,
                                                                   &cmdmaelisprofile, &cmdmaelisalterego})
    c->set_visible(ask_panel);
}

void frmTalk::start_talk(const std::string& caption, bool gimmick_button, bool ask_panel) {
  // Extras first, then the list is emptied, then the caption is set.
  show_extras(gimmick_button, ask_panel);
  lstcomments.clear();
  lbltalkwith.set_caption(caption);
}

// Who works here decides who can be consulted: a department without its head
// stays closed until the meeting is called again.
void frmTalk::set_up_meeting() {
  show_extras(false, false);
  // read_meeting_state replaces state_ whole, so the weekly-events flag found in Form_Load is held
  // here and put back.
  const bool weekly = state_.weekly_events;
  state_ = read_meeting_state();
  state_.weekly_events = weekly;
  // A count or staff id of zero disables that department's button; the assistant, finance, the
  // scouts and the list buttons are never disabled.
  if (state_.writer_count == 0) cmdwriter.set_enabled(false);
  if (state_.medic_count == 0) cmdmedical.set_enabled(false);
  if (state_.fed.dev_booker == 0) cmddev.set_enabled(false);
  if (state_.fed.camp_trainer == 0) cmdtrain.set_enabled(false);
  lstcomments.clear();
  // This caption stays until a talk or list button is pressed.
  lbltalkwith.set_caption("Awaiting Start Of Meeting");
}

