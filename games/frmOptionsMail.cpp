/*
 * Runs the mail options screen over the options screen, which it disables on load and re-enables
 * on Back. Each of the thirteen rows from rows() binds a label, a list and a member pointer into
 * gameinfo_rec. Showing, saving and the three set-all buttons all walk that same table in the same
 * order. The lists are filled from gameinfo_rec as already loaded, and Back writes the edited
 * record through store_record.
 */
#include "games/frmOptionsMail.h"

#include "core/globals.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "games/frmOptions.h"
#include "games/skinning.h"

using namespace core;

namespace {


// These texts are both the list items and the keys mail_option_code maps back to codes, so items
// and constants must match exactly.
const std::string always_text = "Always";
const std::string rivals_text = "Only for direct rivals or above";
const std::string never_text = "Never";

// Shows the entry whose text is exactly text; none when there is no such entry.
void select_exact(forms::ComboBox& list, const std::string& text) {
  for (int i = 0; i < list.list_count(); ++i) {
    if (list.list(i) == text) {
      list.set_list_index(i);
      return;
    }
  }
  // With no exact match the list shows nothing; on save a text matching neither other entry is
  // stored as always.
  list.set_list_index(-1);
}

}  // namespace

frmOptionsMail::frmOptionsMail() : Form("frmOptionsMail") {
  set_caption("Tarnvale : Varn-Mail Options");
  set_size(9600, 7200);
  //  control              left   top  width  height
  imgback.place(0, 0, 9600, 7200);
  lbltitle2.place(240, 150, 9120, 540);
  lblinform.place(1200, 780, 7200, 300);
  // The thirteen rows from top 1140, 375 apart: label at 1200, list at 4920.
  for (int k = 0; const MailRow& row : rows()) {
    row.label.place(1200, 1185 + k * 375, 3600, 285);
    row.list.place(4920, 1140 + k * 375, 3480, 330);
    ++k;
  }
  cmdalways.place(240, 6135, 2960, 420);
  cmddirect.place(3320, 6135, 2960, 420);
  cmdnever.place(6400, 6135, 2960, 420);
  cmdback.place(3900, 6675, 1800, 420);

  lbltitle2.set_caption("Varn-Mail Options");
  set_title_style(lbltitle2, 18);
  lblinform.set_caption("Inform me of...");
  lblinform.set_font_size(11);
  set_heading_style(lblinform);
  for (const MailRow& row : rows()) {
    row.label.set_caption(row.caption);
    row.label.set_font_size(9);
    row.label.set_fore_color(light_text);
    row.list.set_editable(false);
    row.list.add_item(always_text);
    // The development row gets only Always and Never, so its list has two entries where the others
    // have three.
    if (&row.list != &cmbdev) row.list.add_item(rivals_text);
    row.list.add_item(never_text);
  }
  cmdalways.set_caption("Set All Mail To \"Always\"");
  cmdalways.on_click([this] { cmdalways_Click(); });
  cmddirect.set_caption("Set All Mail To \"Rivals\"");
  cmddirect.on_click([this] { cmddirect_Click(); });
  cmdnever.set_caption("Set All Mail To \"Never\"");
  cmdnever.on_click([this] { cmdnever_Click(); });
  cmdback.set_caption("Back");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmOptionsMail::Form_Load() {
  // The options screen takes no input until this screen's Back re-enables it.
  if (forms::is_loaded<frmOptions>()) forms::instance<frmOptions>().set_enabled(false);
  skin_form(imgback);
  skin_buttons(*this);
  show_mail_options();
  show();
}

// ---- Handlers ----------------------------------------------------------------

void frmOptionsMail::cmdalways_Click() { set_lists(always_text, row_count); }

// The development territory has no middle setting: its list is left alone.
void frmOptionsMail::cmddirect_Click() { set_lists(rivals_text, row_count - 1); }

void frmOptionsMail::cmdnever_Click() { set_lists(never_text, row_count); }

void frmOptionsMail::cmdback_Click() {
  save_mail_options();
  if (forms::is_loaded<frmOptions>()) forms::instance<frmOptions>().set_enabled(true);
  unload();
}

// ---- Private routines ----------------------------------------------------------

// The lists show the record the options screen loaded; the file is not read.
void frmOptionsMail::show_mail_options() {
  // gameinfo_rec.*row.field reads the row's own field; any code other than rivals_or_above and
  // never shows as Always.
  for (const MailRow& row : rows()) select_exact(row.list, mail_option_text(gameinfo_rec.*row.field));
}

// A setting the slot refused is not kept: the options screen writes the
// record again on its Back.
void frmOptionsMail::save_mail_options() {
  const GameInfoRecord before = gameinfo_rec;
  // Every row is written from its list's text, so a list showing nothing stores always.
  for (const MailRow& row : rows()) gameinfo_rec.*row.field = mail_option_code(row.list.text());
  // The development field is kept out of the middle setting: a rivals_or_above there becomes
  // always.
  if (gameinfo_rec.mail_dev == mail_option::rivals_or_above) gameinfo_rec.mail_dev = mail_option::always;
  store_record(data_folder, gameinfo_stem, 1, before, gameinfo_pos);
}

std::string frmOptionsMail::mail_option_text(int16_t code) {
  if (code == mail_option::rivals_or_above) return rivals_text;
  if (code == mail_option::never) return never_text;
  return always_text;
}

int16_t frmOptionsMail::mail_option_code(const std::string& text) {
  // Trimmed before comparing so padded text still matches; any other text, empty included, maps to
  // always.
  const std::string shown = trim(text);
  if (shown == rivals_text) return mail_option::rivals_or_above;
  if (shown == never_text) return mail_option::never;
  return mail_option::always;
}

// Built fresh on each call from references to this form's controls, so the array is only good
// while the form lives.
std::array<frmOptionsMail::MailRow, frmOptionsMail::row_count> frmOptionsMail::rows() {
  return {{
      {lblowners, cmbowners, "Ownership changes", &GameInfoRecord::mail_owners},
      {lblwreshire, cmbwreshire, "Wrestler hirings", &GameInfoRecord::mail_wres_hire},
      {lblwresfire, cmbwresfire, "Wrestler leaving", &GameInfoRecord::mail_wres_leave},
      {lblstaffhire, cmbstaffhire, "Staff hirings", &GameInfoRecord::mail_staff_hire},
      {lblstafffire, cmbstafffire, "Staff leaving", &GameInfoRecord::mail_staff_leave},
      {lbltv, cmbtv, "TV deals", &GameInfoRecord::mail_tv},
      {lblretirement, cmbretirement, "Wrestler retirements", &GameInfoRecord::mail_retirement},
      {lblotherfed, cmbotherfed, "Bankruptcies", &GameInfoRecord::mail_bankruptcy},
      {lblsponsor, cmbsponsor, "Sponsor changes", &GameInfoRecord::mail_sponsor},
      {lblshows, cmbshows, "Big events held", &GameInfoRecord::mail_big_events},
      {lbltvshow, cmbtvshow, "TV shows held", &GameInfoRecord::mail_tv_shows},
      {lblstaffretire, cmbstaffretire, "Staff retirements", &GameInfoRecord::mail_staff_retire},
      {lbldev, cmbdev, "Development territory changes", &GameInfoRecord::mail_dev},
  }};
}

// count runs from the top of rows(), so row_count - 1 skips exactly the last row, the development
// list; reordering rows() changes which list is skipped.
void frmOptionsMail::set_lists(const std::string& text, int count) {
  const auto all = rows();
  for (int k = 0; k < count; ++k) select_exact(all[std::size_t(k)].list, text);
}
