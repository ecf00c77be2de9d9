#include "mainscreen/frmNews.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/day_transaction.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "games/frmPicView.h"
#include "games/questions.h"
#include "games/skinning.h"
#include "mainscreen/frmMainScreen.h"
#include "mainscreen/over_main.h"

using namespace core;

namespace {


// The body box's three places: the full width, beside a sender's picture,
// and beside the assistant's own picture.
constexpr int body_left_full = 240, body_width_full = 6855;
constexpr int body_left_picture = 1440, body_width_picture = 5655;
constexpr int body_left_maelis = 1500, body_width_maelis = 5605;

constexpr int16_t opened_from_inbox = 6;

const std::string maelis_marker = "Maelis";
const std::string maelis_picture = "Maelis.jpg";

}  // namespace

frmNews::frmNews() : Form("frmNews") {
  set_caption("Tarnvale : Varn-Mail");
  set_size(7335, 5640);
  //  control            left   top  width  height
  imgback.place(0, 0, 7335, 5640);
  lblfrom.place(240, 240, 1080, 285);
  txtfrom.place(1440, 240, 3240, 285);
  lblnumber.place(4800, 240, 960, 285);
  txtnumber.place(5820, 240, 1275, 285);
  lblwhen.place(240, 600, 1080, 285);
  txtwhen.place(1440, 600, 3240, 285);
  lblbar.place(240, 990, 6855, 15);
  lblbody.place(240, 1140, 1080, 285);
  imgpic.place(240, 1500, 1080, 1350);
  imgmaelis.place(240, 1500, 1080, 1350);  // a photo's shape (4 by 5)
  txtbody.place(body_left_full, 1500, body_width_full, 2760);
  cmdfirst.place(240, 4440, 1620, 435);
  cmdprevious.place(1985, 4440, 1620, 435);
  cmdnext.place(3730, 4440, 1620, 435);
  cmdlast.place(5475, 4440, 1620, 435);
  cmddelete.place(240, 4980, 2200, 435);
  cmdempty.place(2567, 4980, 2200, 435);
  cmdclose.place(4895, 4980, 2200, 435);

  for (forms::Label* heading : {&lblfrom, &lblwhen, &lblbody, &lblnumber}) {
    set_heading_style(*heading);
  }
  for (forms::Label* value : {&txtfrom, &txtwhen, &txtnumber}) value->set_fore_color(light_text);
  lblfrom.set_caption("From");
  lblfrom.set_tool_tip("Who the message is from.");
  lblwhen.set_caption("Received");
  lblwhen.set_tool_tip("When the message was recieved.");
  lblbody.set_caption("Message");
  lblbody.set_tool_tip("What they said.");
  lblnumber.set_caption("Message");
  lblnumber.set_tool_tip("The message number.");
  txtnumber.set_alignment(forms::Align::right);
  // A rule drawn as a thin bar, whatever the font.
  lblbar.set_back_color(gold_text);
  imgpic.set_stretch(true);
  imgpic.set_tool_tip("Click to view larger image.");
  imgmaelis.set_stretch(true);
  imgmaelis.set_visible(false);
  txtbody.set_multi_line(true);

  cmdfirst.set_caption("First");
  cmdprevious.set_caption("Previous");
  cmdnext.set_caption("Next");
  cmdlast.set_caption("Last");
  cmddelete.set_caption("Delete");
  cmdempty.set_caption("Clear All");
  cmdclose.set_caption("Close");
  cmdclose.set_tool_tip("Close this window.");

  cmdfirst.on_click([this] { cmdfirst_Click(); });
  cmdprevious.on_click([this] { cmdprevious_Click(); });
  cmdnext.on_click([this] { cmdnext_Click(); });
  cmdlast.on_click([this] { cmdlast_Click(); });
  cmddelete.on_click([this] { cmddelete_Click(); });
  cmdempty.on_click([this] { cmdempty_Click(); });
  cmdclose.on_click([this] { cmdclose_Click(); });
  set_way_out(cmdclose);
  imgpic.on_click([this] { imgpic_Click(); });
}

void frmNews::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  // The assistant's own picture belongs to the inbox.
  imgmaelis.set_picture(picture_path("pics", maelis_picture));
  open_inbox();
  news_pos = news_count;
  showcurrentrecord();
  show();
  set_main_enabled(false);
}

void frmNews::showcurrentrecord() {
  if (news_count == 0) {
    for (forms::Control* c : std::vector<forms::Control*>{&txtfrom, &txtwhen, &txtnumber, &imgpic, &imgmaelis}) {
      c->set_visible(false);
    }
    place_body(body_left_full, body_width_full);
    txtbody.set_text("No New Messages");
    for (forms::CommandButton* b : {&cmdprevious, &cmdnext, &cmdfirst, &cmdlast, &cmddelete}) b->set_enabled(false);
    return;
  }
  read_record(news_stem, news_pos);
  const std::string picture = trim(news_rec.picture);
  std::string path;
  if (picture != none_text) {
    path = picture_path("pics", picture);
    if (path.empty()) path = picture_path("logos", picture);
  }
  if (!path.empty()) {
    place_body(body_left_picture, body_width_picture);
    imgpic.set_picture(path);
    imgmaelis.set_visible(false);
    imgpic.set_visible(true);
  } else {
    imgpic.set_visible(false);
    const bool maelis = picture == maelis_marker;
    imgmaelis.set_visible(maelis);
    if (maelis) {
      place_body(body_left_maelis, body_width_maelis);
    } else {
      place_body(body_left_full, body_width_full);
    }
  }
  txtfrom.set_caption(trim(news_rec.sender));
  txtwhen.set_caption(trim(news_rec.date_text));
  txtbody.set_text(trim(news_rec.text));
  txtnumber.set_caption(std::to_string(news_pos) + " of " + std::to_string(news_count));
}

bool frmNews::savecurrentrecord() {
  if (news_count == 0) return true;
  MailRecord shown = news_rec;
  shown.sender = fixed_text(txtfrom.caption(), 30);
  shown.date_text = fixed_text(txtwhen.caption(), 10);
  shown.text = fixed_text(txtbody.text(), 350);
  // A message left as it was read is not written again.
  if (shown == news_rec) return true;
  const MailRecord before = news_rec;
  news_rec = shown;
  // Putting the slot right first (a journal left by an earlier failure)
  // closes the record files too: the change opens the inbox again if so.
  const bool saved = change_slot_or_put_back(
      data_folder, [this] { return keep_inbox_open() && write_record(news_stem, news_pos); },
      [&] { news_rec = before; });
  return keep_inbox_open() && saved;
}

// ---- Browsing -------------------------------------------------------------------

void frmNews::cmdfirst_Click() { browse(Browse::first); }
void frmNews::cmdprevious_Click() { browse(Browse::previous); }
void frmNews::cmdnext_Click() { browse(Browse::next); }
void frmNews::cmdlast_Click() { browse(Browse::last); }

void frmNews::imgpic_Click() {
  const std::string picture = trim(news_rec.picture);
  if (picture == maelis_marker) return;
  frmPicView::open(*this, opened_from_inbox, picture);
}

// ---- Deleting -------------------------------------------------------------------

// The inbox is rebuilt without the message on screen in the twin "news.tmp",
// which then replaces "news.dat" in one step. When that cannot be done the
// player has been told and the inbox stays as it was.
void frmNews::cmddelete_Click() {
  if (news_count == 0) return;
  if (!questions::ask(questions::delete_message)) return;
  close_file(news_stem);
  const std::string path = data_path(news_stem.file_name);
  const int32_t doomed = news_pos;
  int32_t kept = 0;
  const bool deleted = change_slot(data_folder, [&] {
    return copy_kept_records(path, news_len, [doomed](int32_t p, const std::vector<uint8_t>&) {
      return p != doomed;
    }, kept) && replace_with_twin(path);
  });
  if (!open_inbox()) {
    leave(true);
    return;
  }
  if (!deleted) {
    showcurrentrecord();
    return;
  }
  if (news_pos > news_count) news_pos = news_count;
  if (news_count == 0) {
    leave(true);
    return;
  }
  showcurrentrecord();
}

void frmNews::cmdempty_Click() {
  if (!questions::ask(questions::delete_all_mail)) return;
  close_file(news_stem);
  if (!change_slot(data_folder, [] { return write_whole_file(data_path(news_stem.file_name), news_len, {}); })) {
    // Nothing was lost: the inbox stays open on what it held.
    if (open_inbox()) {
      if (news_pos > news_count) news_pos = news_count;
      showcurrentrecord();
      return;
    }
  }
  leave(true);
}

// A message that could not be saved keeps the inbox open on it, with what
// was typed, for the player to try again or put the text back.
void frmNews::cmdclose_Click() {
  if (!txtfrom.caption().empty() && !savecurrentrecord()) return;
  leave(false);
}

// ---- Private routines -----------------------------------------------------------

// The message on screen is saved before another is shown; one that could
// not be saved stays on screen with what was typed.
void frmNews::browse(Browse step) {
  const std::optional<int32_t> target = browsed_position(news_pos, news_count, step);
  if (!target) return;
  if (!savecurrentrecord()) return;
  news_pos = *target;
  showcurrentrecord();
}

// Opens "news.dat" (an absent inbox is created empty) and counts its messages.
bool frmNews::open_inbox() {
  news_len = MailRecord::length;
  return open_file(news_stem);
}

void frmNews::place_body(int left, int width) {
  txtbody.set_left(left);
  txtbody.set_width(width);
}

// A failed change of the slot closes every record file: the inbox lets its
// old number go and opens its file again. False, reported, when it cannot.
bool frmNews::keep_inbox_open() {
  if (!raw_path(news_file).empty()) return true;
  close_file(news_stem);
  return open_inbox();
}

// Closes the inbox and gives the main screen back, refreshed when the inbox
// was emptied.
void frmNews::leave(bool refresh_main) {
  close_file(news_stem);
  set_main_enabled(true);
  unload();
  if (refresh_main && forms::is_loaded<frmMainScreen>()) forms::instance<frmMainScreen>().update_main();
}
