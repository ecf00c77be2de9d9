/*
 * The show screen. start_show records whether the card is an event and loads the form. Form_Load
 * hands that flag to the engine, skins the screen, opens the show and copies the engine's
 * ReportView onto the controls. Each Next asks the engine for the next segment and copies the view
 * again. When the engine answers that the show is no longer running, close_show opens the recap
 * and unloads the screen. After every copy, stack_details closes the gaps left by hidden detail
 * rows.
 */
#include "show/frmMatchOutput.h"

#include <algorithm>
#include <string>

#include "core/files.h"
#include "core/globals.h"
#include "core/text.h"
#include "games/frmNotepad.h"
#include "games/skinning.h"
#include "show/frmPostShow.h"

using namespace core;

namespace {

// The kind of show the next opening of the screen runs.
bool next_show_is_event = false;

// The report's lines end in CR LF; the box breaks lines on LF alone.
std::string box_text(const std::string& text) {
  // Drops every CR and keeps LF, so "a\r\nb" becomes "a\nb".
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != '\r') out += c;
  }
  return out;
}

void copy(forms::Label& label, const show::Shown& shown) {
  label.set_caption(shown.text);
  label.set_visible(shown.visible);
}

// Text boxes get the CR-free text; labels take the text unchanged.
void copy(forms::TextBox& box, const show::Shown& shown) {
  box.set_text(box_text(shown.text));
  box.set_visible(shown.visible);
}

}  // namespace

void start_show(bool ppv) {
  // Must be set before the load, because Form_Load reads it into the engine.
  next_show_is_event = ppv;
  forms::load<frmMatchOutput>();
}

// Places and styles every control, then fills them from the engine's view before any show is open.
frmMatchOutput::frmMatchOutput() : Form("frmMatchOutput") {
  set_caption("Tarnvale : Match Report");
  set_size(12000, 8520);
  //  control                left   top  width  height
  imgback.place(0, 0, 12000, 8520);
  imglogo.place(120, 120, 1080, 810);  // a logo's shape (4 by 3)
  lbltitle.place(240, 180, 11520, 480);
  lblreportedby.place(240, 660, 8000, 285);
  lblannouncers.place(240, 960, 1320, 285);
  txtannouncers.place(1680, 960, 8000, 285);
  lblinfo.place(240, 1440, 4260, 300);
  lbltype.place(240, 1800, 1080, 285);
  txttype.place(1380, 1800, 3120, 285);
  lblstyle.place(240, 2160, 1080, 285);
  txtstyle.place(1380, 2160, 3120, 285);
  lblstip.place(240, 2520, 1080, 285);
  txtstip.place(1380, 2520, 3120, 285);
  lblbelt.place(240, 2880, 1080, 285);
  txtbelt.place(1380, 2880, 3120, 285);
  lblwinner.place(240, 3240, 4260, 285);
  lblanalysis.place(240, 3720, 4260, 300);
  lblquality.place(240, 4080, 1800, 285);
  txtquality.place(2160, 4080, 1200, 285);
  lblcrowd.place(240, 4440, 1800, 285);
  txtcrowd.place(2160, 4440, 1200, 285);
  lbloverall.place(240, 4800, 1800, 285);
  txtoverall.place(2160, 4800, 1200, 285);
  lblroad.place(240, 5280, 4260, 300);
  txtroad.place(240, 5640, 4260, 1500);
  txtreport.place(4740, 1440, 7020, 5700);
  lbldiv.place(240, 7320, 11520, 60);
  cmdnotepad.place(240, 7560, 2160, 600);
  cmdnext.place(9600, 7560, 2160, 600);

  imglogo.set_stretch(true);
  lbltitle.set_font_size(16);
  set_heading_style(lbltitle);
  lbltype.set_caption("Type");
  txttype.set_tool_tip("The type of segment");
  lblstyle.set_caption("Style");
  txtstyle.set_tool_tip("The style of segment");
  lblstip.set_caption("Stipulation");
  txtstip.set_tool_tip("What stipulation is on this match");
  lblbelt.set_caption("Title");
  txtbelt.set_tool_tip("Which title is on the line");
  lblannouncers.set_caption("Announcers");
  txtannouncers.set_tool_tip("The announcers for this segment");
  lblquality.set_caption("Match Quality");
  txtquality.set_tool_tip("The in-ring quality of the match");
  lblcrowd.set_caption("Crowd Reaction");
  txtcrowd.set_tool_tip("The crowd reaction to this segment");
  lbloverall.set_caption("Overall Rating");
  txtoverall.set_tool_tip("The overall rating of this segment");
  txtroad.set_tool_tip("Any information your road agent wants to give to you");
  txtreport.set_tool_tip("The segment report");
  for (forms::Label* h : {&lblinfo, &lblanalysis, &lblroad}) set_heading_style(*h);
  for (forms::Label* l : {&lblreportedby, &lblannouncers, &txtannouncers, &lbltype, &txttype, &lblstyle, &txtstyle,
                          &lblstip, &txtstip, &lblbelt, &txtbelt, &lblwinner, &lblquality, &txtquality, &lblcrowd,
                          &txtcrowd, &lbloverall, &txtoverall}) {
    l->set_fore_color(light_text);
  }
  for (forms::Label* l : {&txtquality, &txtcrowd, &txtoverall}) l->set_font_bold(true);
  for (forms::TextBox* box : {&txtroad, &txtreport}) {
    box->set_multi_line(true);
    box->set_locked(true);
  }
  lbldiv.set_back_color(light_text);
  cmdnext.set_caption("Next");
  cmdnotepad.set_caption("Notepad");
  show_segment();

  cmdnext.on_click([this] { cmdnext_Click(); });
  cmdnotepad.on_click([this] { cmdnotepad_Click(); });
}

void frmMatchOutput::Form_Load() {
  // Set before open_show, which runs the first segment with this flag.
  engine.ppv = next_show_is_event;
  skin_form(imgback);
  skin_buttons(*this);
  show_logo();
  // The view is copied even when the show did not open, so the screen's last state matches the
  // engine before the recap takes over.
  const bool running = engine.open_show();
  show_segment();
  if (!running) {
    close_show();
    return;
  }
  show();
}

void frmMatchOutput::cmdnext_Click() {
  // The engine runs the next segment and reports whether the show goes on.
  const bool running = engine.cmdnext_Click();
  show_segment();
  if (!running) close_show();
}

void frmMatchOutput::cmdnotepad_Click() {
  frmNotepad::open(*this, 8);
}

// ---- Private routines -------------------------------------------------------------

void frmMatchOutput::show_logo() {
  // The none text or an empty path hides the logo. The title and the header lines then keep their
  // constructor places; otherwise they move right to clear the logo, the title ending at 1440 +
  // 8775 = 10215.
  const std::string name = trim(promo_rec.logo);
  const std::string path = name == none_text ? std::string() : picture_path("logos", name);
  imglogo.set_visible(!path.empty());
  if (path.empty()) return;
  imglogo.set_picture(path);
  lbltitle.set_left(1440);
  lbltitle.set_width(8775);
  // The reporter line sits under the title, so it moves with it.
  lblreportedby.set_left(1440);
  lblannouncers.set_left(1440);
  txtannouncers.set_left(2880);
}

// Restacks after every copy because the engine can show or hide rows per segment.
void frmMatchOutput::show_segment() {
  const show::ReportView& v = engine.view;
  copy(lbltitle, v.lbltitle);
  copy(lblreportedby, v.lblreportedby);
  copy(txtannouncers, v.txtannouncers);
  copy(lblinfo, v.lblinfo);
  copy(txttype, v.txttype);
  copy(lblstyle, v.lblstyle);
  copy(txtstyle, v.txtstyle);
  copy(lblstip, v.lblstip);
  copy(txtstip, v.txtstip);
  copy(lblbelt, v.lblbelt);
  copy(txtbelt, v.txtbelt);
  copy(lblwinner, v.lblwinner);
  copy(lblanalysis, v.lblanalysis);
  copy(lblquality, v.lblquality);
  copy(txtquality, v.txtquality);
  copy(lblcrowd, v.lblcrowd);
  copy(txtcrowd, v.txtcrowd);
  copy(lbloverall, v.lbloverall);
  copy(txtoverall, v.txtoverall);
  copy(lblroad, v.lblroad);
  copy(txtroad, v.txtroad);
  copy(txtreport, v.txtreport);
  stack_details();
}

// The detail panel shows only the rows of the segment's kind: the rows shown
// follow each other down the panel, and the road agent's box takes what is
// left above the line.
void frmMatchOutput::stack_details() {
  // A detail row: its label, the value beside it at the same top (or none), and whether it starts
  // a group.
  struct Row {
    forms::Control* label;
    forms::Control* value;
    bool heading;
  };
  const Row rows[] = {{&lblinfo, nullptr, true},        {&lbltype, &txttype, false},
                      {&lblstyle, &txtstyle, false},    {&lblstip, &txtstip, false},
                      {&lblbelt, &txtbelt, false},      {&lblwinner, nullptr, false},
                      {&lblanalysis, nullptr, true},    {&lblquality, &txtquality, false},
                      {&lblcrowd, &txtcrowd, false},    {&lbloverall, &txtoverall, false},
                      {&lblroad, nullptr, true}};
  // Stacking starts where the panel's first heading was placed.
  int top = lblinfo.top();
  bool first = true;
  for (const Row& row : rows) {
    if (!row.label->visible()) continue;
    // Every shown heading except the first gets 120 extra above it, separating the groups.
    if (row.heading && !first) top += 120;
    row.label->set_top(top);
    if (row.value != nullptr) row.value->set_top(top);
    // Example: a shown heading 300 high at 1440 puts the next row at 1815, and a 285-high row
    // there puts the one after at 2175.
    top += row.label->height() + 75;
    first = false;
  }
  // The road box ends 180 above the divider but is never shorter than 600. With the divider at
  // 7320 and rows ending at 5640, it is 1500 high.
  const int bottom = lbldiv.top() - 180;
  txtroad.set_top(top);
  txtroad.set_height(std::max(bottom - top, 600));
}

// The recap of the show takes over; its Finish moves the day on.
void frmMatchOutput::close_show() {
  // The event flag is passed to the recap before this screen unloads.
  open_recap(engine.ppv);
  unload();
}
