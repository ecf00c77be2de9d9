/*
 * Gives the show dialogs one way to open over the television office and go back. They also share
 * the announcer list and the stored show name, and store_show writes the show. open_over_office
 * must succeed first: it fills tv_rec and tv_pos, which store_show later writes.
 */
#include "business/tv_dialogs.h"

#include <string>

#include "business/frmTelevision.h"
#include "business/tv_deals.h"
#include "core/closure.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;

namespace tv_dialogs {

bool open_over_office(forms::Form& dialog, forms::Image& back) {
  frmTelevision& office = forms::instance<frmTelevision>();
  office.set_enabled(false);
  skin_form(back);
  skin_buttons(dialog);
  // The office stays disabled even when the show is not found, so the caller goes back through
  // back_to_office.
  return office.find_selected_show();
}

void back_to_office(forms::Form& dialog) {
  // The office is enabled only if it is still loaded.
  if (forms::is_loaded<frmTelevision>()) forms::instance<frmTelevision>().set_enabled(true);
  dialog.unload();
}

void add_none(forms::ListBox& list) {
  const int at = list.add_item(std::string(none_text));
  list.set_item_data(at, 0);
}

void fill_staff_announcers(forms::ListBox& list, int16_t current) {
  list.clear();
  int highlighted = -1;
  if (open_file(staff_stem)) {
    for (int32_t p = 1; p <= staff_count; ++p) {
      if (!read_record(staff_stem, p)) break;
      if (staff_rec.employer != player_fed_id || staff_rec.role != staff_role::announcer) continue;
      const int at = list.add_item(trim(staff_rec.name));
      list.set_item_data(at, staff_rec.id);
      // highlighted keeps the id, not an index, because later additions move the entries; a
      // `current` of 0 highlights nothing, not even "None".
      if (staff_rec.id == current) highlighted = staff_rec.id;
    }
    close_file(staff_stem);
  }
  add_none(list);
  // Entries move as the sorted list grows: the highlight is placed last.
  for (int i = 0; i < list.list_count() && highlighted != -1; ++i) {
    if (list.item_data(i) == highlighted) {
      list.set_list_index(i);
      break;
    }
  }
}

std::string stored_show_name(const std::string& typed) {
  constexpr std::size_t show_name_width = 20;
  // The second trim removes any trailing blanks left by the cut to 20.
  return trim(fixed_text(trim(typed), show_name_width));
}

void refuse_show_name(const char* text) { forms::msg_box(text, forms::Buttons::ok, forms::Icon::none, "Error!"); }

bool show_name_allowed(const std::string& name) {
  if (name.empty()) {
    refuse_show_name("Blank names are not allowed!");
    return false;
  }
  if (is_marked(name)) {
    refuse_show_name("This show name is not allowed!");
    return false;
  }
  return true;
}

bool store_show() {
  // The position is captured once, so the write and the read-back both use the same record.
  const int32_t at = tv_pos;
  // A change undone leaves the show in memory as the slot has it, read back
  // once the office's file is open again.
  const bool stored = change_slot_or_put_back(data_folder, [at] { return write_record(tv_stem, at); }, [at] {
    tv_deals::reopen_office_file();
    read_record(tv_stem, at);
  });
  // When the file ended up closed, it is opened again so that the office's tv.dat stays open.
  if (raw_path(tv_file).empty()) tv_deals::reopen_office_file();
  if (stored) forms::instance<frmTelevision>().set_up_screen();
  return stored;
}

}  // namespace tv_dialogs
