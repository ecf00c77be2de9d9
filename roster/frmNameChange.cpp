#include "roster/frmNameChange.h"

#include "core/day_transaction.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"
#include "roster/frmRoster.h"

using namespace core;

namespace {

constexpr int short_height = 3300;
constexpr int tall_height = 6195;
constexpr std::size_t name_width = 25;
constexpr std::size_t short_name_width = 10;

void refuse_name(const std::string& text) { forms::msg_box(text, forms::Buttons::ok, forms::Icon::none, "Error!"); }

void set_roster_enabled(bool enabled) {
  if (forms::is_loaded<frmRoster>()) forms::instance<frmRoster>().set_enabled(enabled);
}

}  // namespace

frmNameChange::frmNameChange() : Form("frmNameChange") {
  set_caption("Tarnvale : Change Name");
  set_size(6600, short_height);
  //  control              left   top  width  height
  imgback.place(0, 0, 6600, short_height);
  lbltitle.place(240, 180, 6120, 420);
  lblprev.place(240, 840, 1560, 300);
  txtprev.place(1920, 840, 4440, 300);
  lblnew.place(240, 1380, 1560, 300);
  txtnew.place(1920, 1320, 2880, 360);
  txtnewshort.place(4920, 1320, 1440, 360);
  cmdok.place(240, 2340, 3000, 480);
  cmdback.place(3360, 2340, 3000, 480);
  place_slot_choice(false);

  lbltitle.set_caption("Change Wrestler Name");
  set_title_style(lbltitle);
  lblprev.set_caption("Current");
  lblprev.set_tool_tip("The wrestler's current name.");
  lblnew.set_caption("New Name");
  for (forms::Label* label : {&lblprev, &lblnew}) {
    set_heading_style(*label);
  }
  txtprev.set_fore_color(light_text);
  txtnew.set_max_length(static_cast<int>(name_width));
  txtnewshort.set_max_length(static_cast<int>(short_name_width));
  cmdok.set_caption("Make Change");
  cmdok.set_default(true);
  cmdback.set_caption("Back");
  lblexp.set_caption(
      "Sorry, but this name has filled the 9 alter ego slots. Please select one to be replaced to reflect the name "
      "change you have just done.");
  lblexp.set_fore_color(light_text);
  lblexp.set_alignment(forms::Align::center);

  cmdok.on_click([this] { cmdok_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  cmdprevname.on_click([this](int index) { cmdprevname_Click(index); });
  set_way_out(cmdback);
  show_slot_choice(false);
}

void frmNameChange::Form_Load() {
  place_slot_choice(false);
  skin_form(imgback);
  skin_buttons(*this);
  set_roster_enabled(false);
  fill_name_fields();
  show();
}

void frmNameChange::fill_name_fields() {
  txtprev.set_caption(trim(wres_rec.name));
  txtnew.set_text(trim(wres_rec.name));
  txtnewshort.set_text(trim(wres_rec.short_name));
}

void frmNameChange::cmdback_Click() {
  set_roster_enabled(true);
  unload();
}

void frmNameChange::cmdok_Click() {
  const std::string name = trim(txtnew.text());
  const std::string short_name = trim(txtnewshort.text());
  if (name == trim(wres_rec.name) && short_name == trim(wres_rec.short_name)) {
    cmdback_Click();
    return;
  }
  if (!name_change_allowed(name)) return;
  if (!read_record(wres_stem, wres_pos)) return;
  old_name_ = trim(wres_rec.name);
  wres_rec.name = fixed_text(name, name_width);
  wres_rec.short_name = fixed_text(short_name, short_name_width);
  renamed_ = wres_rec;
  // When every slot of his record of names holds another name, the player
  // first chooses the one to give up; the rename is stored with his choice.
  if (!plan_alter_egos(old_name_, trim(wres_rec.name))) {
    show_slot_choice(true);
    return;
  }
  store_rename();
}

// The worker's new names and his record of earlier names are one change of
// the save slot: a stop or a failed write leaves both as they were, or both
// renamed.
void frmNameChange::store_rename() {
  const bool stored = change_slot(data_folder, [this] {
    // Putting the slot right as the change begins may have closed the file.
    if (!open_again_if_closed(wres_stem)) return false;
    wres_rec = renamed_;
    if (!write_record(wres_stem, wres_pos) || !open_file(alter_stem)) return false;
    alter_rec = waiting_record_;
    const bool written = waiting_pos_ > 0 ? write_record(alter_stem, waiting_pos_) : append_record(alter_stem);
    close_file(alter_stem);
    return written;
  });
  // The roster keeps the worker file open: a failure closed it.
  open_again_if_closed(wres_stem);
  if (!stored) {
    read_record(wres_stem, wres_pos);
    return;
  }
  wres_rec = renamed_;
  frmRoster& roster = forms::instance<frmRoster>();
  roster.lblname.set_caption(trim(wres_rec.name));
  for (int i = 0; i < roster.lstroster.list_count(); ++i) {
    if (trim(roster.lstroster.list(i)) == old_name_) {
      roster.lstroster.remove_item(i);
      break;
    }
  }
  roster.lstroster.add_item(wres_rec.name);
  roster.lstroster.set_list_index(roster.lstroster.new_index());
  cmdback.set_enabled(true);
  cmdback_Click();
}

// A new name must be given, must not be another worker's as it will be
// stored, and a champion keeps the name his title was won under.
bool frmNameChange::name_change_allowed(const std::string& name) {
  if (name.empty()) {
    refuse_name("Blank names are not allowed!");
    return false;
  }
  if (trim(txtnewshort.text()).empty()) {
    refuse_name("Blank shortened names are not allowed!");
    return false;
  }
  const std::string stored = trim(fixed_text(name, name_width));
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (p == wres_pos) continue;
    const auto bytes = raw_record(wres_file, p);
    if (bytes && trim(decode_stored_record<WrestlerRecord>(*bytes).name) == stored) {
      refuse_name("Each wrestler name needs to be unique!");
      return false;
    }
  }
  bool champion = false;
  if (open_file(belt_stem)) {
    for (int32_t b = 1; b <= belt_count; ++b) {
      if (read_record(belt_stem, b) && (belt_rec.holder1 == wres_rec.id || belt_rec.holder2 == wres_rec.id)) {
        champion = true;
      }
    }
    close_file(belt_stem);
  }
  if (champion) {
    refuse_name("Sorry, you cannot rename current title holders!");
    return false;
  }
  return true;
}

// The record of the worker's names as it is to be stored (waiting_record_,
// at waiting_pos_ in "alter.dat", 0 for a new record): the record holding
// his old name takes the new one in a free slot. False when every slot
// holds another name, so the player must choose one to give up.
bool frmNameChange::plan_alter_egos(const std::string& old_name, const std::string& new_name) {
  waiting_name_ = new_name;
  waiting_pos_ = 0;
  waiting_record_ = AlterEgoRecord::new_entry(old_name, new_name);
  if (!open_file(alter_stem)) return true;
  for (int32_t a = 1; a <= alter_count; ++a) {
    if (!read_record(alter_stem, a) || !alter_rec.matches(old_name)) continue;
    if (!alter_rec.matches(new_name)) {
      for (std::string& slot : alter_rec.alter_ego) {
        if (trim(slot).empty()) {
          slot = fixed_text(new_name, name_width);
          break;
        }
      }
    }
    waiting_record_ = alter_rec;
    waiting_pos_ = a;
    close_file(alter_stem);
    return alter_rec.matches(new_name);
  }
  close_file(alter_stem);
  return true;
}

void frmNameChange::show_slot_choice(bool shown) {
  lblexp.set_visible(shown);
  for (int i = 0; i < cmdprevname.size(); ++i) {
    cmdprevname[i].set_visible(shown);
    if (shown) cmdprevname[i].set_caption(trim(waiting_record_.alter_ego[static_cast<std::size_t>(i)]));
  }
  // The choice must be made: neither the other buttons nor the title bar
  // leave the dialog meanwhile.
  cmdok.set_enabled(!shown);
  cmdback.set_enabled(!shown);
  place_slot_choice(shown);
}

// The slot choice lies below the name fields once the dialog grows to show
// it; until then it waits, hidden, inside the short dialog.
void frmNameChange::place_slot_choice(bool shown) {
  const int height = shown ? tall_height : short_height;
  set_size(width(), height);
  imgback.place(0, 0, width(), height);
  const int top = shown ? 3360 : 240;
  lblexp.place(240, top, 6120, 900);
  for (int i = 0; i < cmdprevname.size(); ++i) {
    cmdprevname[i].place(240 + (i % 3) * 2060, top + 1020 + (i / 3) * 560, 2000, 480);
  }
}

void frmNameChange::cmdprevname_Click(int index) {
  waiting_record_.alter_ego[static_cast<std::size_t>(index)] = fixed_text(waiting_name_, name_width);
  store_rename();
}
