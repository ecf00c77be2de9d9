/*
 * Shows one weekday's TV schedule in four time-slot lists. The constructor lays out and captions
 * the controls and wires the buttons. Form_Load disables site one, opens the network, TV and
 * promotion files and fills the lists for the game date's weekday. fill_guide rereads every TV
 * record on each day change. The three files therefore stay open from Form_Load until
 * cmdback_Click closes them and re-enables the site.
 */
#include "news/frmTVGuide.h"

#include <array>

#include "core/dates.h"
#include "core/globals.h"
#include "core/mail.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"
#include "news/frmNet1.h"
#include "news/news_site.h"

using namespace core;

namespace frmtvguide {

// step_day finds the caption's position in this order and moves from there, so the order sets the
// stepping and Sunday wraps round to Monday.
constexpr std::array<const char*, 7> week = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                             "Friday", "Saturday", "Sunday"};

constexpr int form_width = 9000, form_height = 8760;
// Slot i's heading sits at slot_top + i * slot_step, with its list 330 below. For example, slot 2
// (Late Evening) has its heading at 2040 + 3000 = 5040 and its list from 5370 to 6450.
constexpr int slot_top = 2040, slot_step = 1500, list_height = 1080;

// The site's state is only touched when frmNet1 is loaded; otherwise there is nothing to disable
// or restore.
void set_site_enabled(bool enabled) {
  if (forms::is_loaded<frmNet1>()) forms::instance<frmNet1>().set_enabled(enabled);
}

}  // namespace frmtvguide

frmTVGuide::frmTVGuide() : Form("frmTVGuide") {
  using namespace frmtvguide;
  set_caption("Tarnvale : Matside Dispatch TV Guide");
  set_size(form_width, form_height);
  //  control           left   top  width  height
  imgback.place(0, 0, form_width, form_height);
  imgtitle.place(990, 120, 7020, 900);
  lbltitle.place(240, 1080, 8520, 360);
  cmdprev.place(3000, 1500, 540, 390);
  lblday.place(3600, 1530, 1800, 330);
  cmdnext.place(5460, 1500, 540, 390);
  // Headings and lists are paired by index in the order E, P, L, G, which must match slot_names
  // and the "EPLG" letters in fill_guide.
  forms::Label* headings[] = {&lble, &lblp, &lbll, &lblg};
  forms::ListBox* lists[] = {&lste, &lstp, &lstl, &lstg};
  for (int i = 0; i < 4; ++i) {
    headings[i]->place(240, slot_top + i * slot_step, 8520, 300);
    lists[i]->place(240, slot_top + i * slot_step + 330, 8520, list_height);
  }
  cmdback.place(3540, 8160, 1920, 420);

  imgtitle.set_stretch(true);
  lbltitle.set_caption("Your Guide To Catching Wrestling On TV");
  set_title_style(lbltitle, 12);
  lblday.set_caption("Monday");
  lblday.set_font_bold(true);
  lblday.set_alignment(forms::Align::center);
  lblday.set_fore_color(light_text);
  const char* slot_names[] = {"Early Evening", "Prime Time", "Late Evening", "Graveyard"};
  for (int i = 0; i < 4; ++i) {
    headings[i]->set_caption(slot_names[i]);
    set_heading_style(*headings[i]);
    // Sorted lists show shows alphabetically by line text, not in file order.
    lists[i]->set_sorted(true);
  }
  cmdprev.set_caption("<");
  cmdnext.set_caption(">");
  cmdback.set_caption("Back");

  cmdprev.on_click([this] { cmdprev_Click(); });
  cmdnext.on_click([this] { cmdnext_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmTVGuide::Form_Load() {
  frmtvguide::set_site_enabled(false);
  skin_form(imgback);
  imgtitle.set_picture(news_site::site_banner(1));
  skin_buttons(*this);
  open_file(net_stem);
  open_file(tv_stem);
  open_file(promo_stem);
  // "dddd" gives the full weekday name, which step_day must find in the week table for stepping to
  // work.
  lblday.set_caption(format_date(game_date, "dddd"));
  fill_guide();
  show();
}

void frmTVGuide::cmdprev_Click() { step_day(-1); }
void frmTVGuide::cmdnext_Click() { step_day(1); }

void frmTVGuide::cmdback_Click() {
  close_file(net_stem);
  close_file(tv_stem);
  close_file(promo_stem);
  frmtvguide::set_site_enabled(true);
  unload();
}

// ---- Private routines -----------------------------------------------------------

void frmTVGuide::step_day(int step) {
  const auto& week = frmtvguide::week;
  for (int d = 0; d < 7; ++d) {
    if (lblday.caption() != week[static_cast<std::size_t>(d)]) continue;
    // Adding 7 keeps the operand non-negative: from Monday (0) with step -1, (0 + 7 - 1) % 7 = 6,
    // which is Sunday, where a bare -1 % 7 would be -1.
    lblday.set_caption(week[static_cast<std::size_t>((d + 7 + step) % 7)]);
    fill_guide();
    return;
  }
}

void frmTVGuide::fill_guide() {
  forms::ListBox* lists[] = {&lste, &lstp, &lstl, &lstg};
  for (forms::ListBox* list : lists) list->clear();
  const std::string day = trim(lblday.caption());
  // Records are read in file order, and the scan stops at the first record that cannot be read.
  for (int32_t p = 1; p <= tv_count; ++p) {
    if (!read_record(tv_stem, p)) break;
    if (trim(tv_rec.day) != day) continue;
    const std::string slots = "EPLG";
    const std::size_t slot = slots.find(tv_rec.slot);
    // The size test is needed because find takes the whole field as a substring, so "EP" would
    // match at 0; empty, longer or unknown slots drop the show.
    if (tv_rec.slot.size() != 1 || slot == std::string::npos) continue;
    lists[slot]->add_item(guide_line());
  }
}

std::string frmTVGuide::guide_line() {
  // Taken before the two lookups, which fill promo_rec and net_rec from their own files.
  const TvShowRecord show = tv_rec;
  return trim(show.name) + " (" + guide_fed_initials(show.fed_id) + ") currently shown on " +
         guide_net_name(show.net_id) + " (Last rating: " + rating_text(show.last_rating) + ")";
}

// An id with no promotion on file gives empty initials, so the line shows "()".
std::string frmTVGuide::guide_fed_initials(int16_t id) {
  return find_record_by_id(promo_stem, id) ? trim(promo_rec.initials) : "";
}

std::string frmTVGuide::guide_net_name(int16_t id) {
  return find_record_by_id(net_stem, id) ? trim(net_rec.name) : "";
}
