/*
 * Lays out the window that picks a staff member for a post, leaving Select and Back to derived
 * windows. fill_picker must run before the window is used: it fills the list with ids as item data
 * and sets current_. lstwres_Click compares current_ with picked() to switch Select on or off.
 */
#include "business/staff_picker.h"

#include "business/camp_territory.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;

StaffPicker::StaffPicker(std::string name, const Texts& texts) : Form(std::move(name)) {
  set_caption(texts.caption);
  set_size(4800, 6000);
  //  control              left   top  width  height
  imgback.place(0, 0, 4800, 6000);
  lbltitle.place(240, 180, 4320, 420);
  lblcurrent.place(240, 780, 1800, 300);
  txtcurrent.place(2100, 780, 2460, 300);
  lstwres.place(240, 1260, 4320, 3660);
  cmdselect.place(240, 5160, 2100, 480);
  cmdback.place(2460, 5160, 2100, 480);

  lbltitle.set_caption(texts.title);
  set_title_style(lbltitle);
  lblcurrent.set_caption(texts.current);
  lblcurrent.set_tool_tip("The current holder of this position.");
  set_heading_style(lblcurrent);
  txtcurrent.set_fore_color(light_text);
  lstwres.set_tool_tip("A list of eligible people.");
  cmdselect.set_caption(texts.select);
  cmdselect.set_tool_tip("Select the highlighted person.");
  cmdback.set_caption("Back");

  lstwres.on_click([this] { lstwres_Click(); });
  cmdselect.on_click([this] { cmdselect_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void StaffPicker::fill_picker(int16_t holder, const std::function<bool(const StaffRecord&)>& eligible) {
  skin_form(imgback);
  skin_buttons(*this);
  const std::string current = camp_territory::staff_name(holder);
  txtcurrent.set_caption(current);
  // A holder that staff_name reports as none_text is kept as 0, so Select compares against "None".
  current_ = current == none_text ? int16_t{0} : holder;

  // Each entry carries the staff member's id; "None" carries 0.
  lstwres.clear();
  if (open_file(staff_stem)) {
    // Read into a record of its own: the shared staff buffer is left alone.
    for (int32_t p = 1; p <= staff_count; ++p) {
      const auto bytes = raw_record(staff_file, p);
      // Reading stops at the first record that cannot be read.
      if (!bytes) break;
      const StaffRecord s = decode_stored_record<StaffRecord>(*bytes);
      if (s.employer == player_fed_id && eligible(s)) lstwres.set_item_data(lstwres.add_item(trim(s.name)), s.id);
    }
    close_file(staff_stem);
  }
  lstwres.set_item_data(lstwres.add_item(std::string(none_text)), 0);

  // The holder's entry, "None" for no holder, or the first entry for a
  // holder who is not eligible any more.
  int highlight = lstwres.list_count() - 1;
  if (current_ != 0) {
    // This fallback stays when no entry carries the holder's id.
    highlight = 0;
    for (int i = 0; i < lstwres.list_count(); ++i) {
      if (lstwres.item_data(i) == current_) {
        highlight = i;
        break;
      }
    }
  }
  lstwres.set_list_index(highlight);
}

void StaffPicker::lstwres_Click() { cmdselect.set_enabled(picked() != current_); }

// The item data is the id set in fill_picker, or 0 for "None".
int StaffPicker::picked() const { return lstwres.list_index() < 0 ? -1 : lstwres.item_data(lstwres.list_index()); }

std::string StaffPicker::picked_name() const { return trim(lstwres.text()); }
