/*
 * Shows the player's shortlist as one row per place: number, name, employer text, over value and a
 * Remove button. Load disables the career screen's opener for this screen, and Back re-enables it.
 * fill_shortlist reads game-info record 1 and fills each slot from the wrestler and promotions
 * files, which it keeps open for the lookups. Removing asks first, then writes the slot as 0
 * inside a slot change that restores the in-memory game info on failure, and hides the row.
 */
#include "market/frmShortlist.h"

#include <initializer_list>
#include <string_view>

#include "business/fed_office.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "games/questions.h"
#include "games/skinning.h"
#include "roster/side_screen_openers.h"

using namespace core;

namespace frmShortlist_screen {

constexpr int form_width = 9000;
constexpr int rows_top = 1740;
constexpr int row_step = 390;
constexpr int row_top(int r) { return rows_top + r * row_step; }
// Leaves room under the last row for the back button, which sits 180 below row_top(places) and is
// 450 high.
constexpr int form_height = row_top(frmShortlist::places) + 900;

// The career screen opens the shortlist.
constexpr std::string_view openers[] = {"frmUser"};

// Trimmed initials of the promotion with that id in the open "promos.dat",
// or "" when none has it.
std::string promo_initials(int16_t id) {
  // Expects "promos.dat" already open; it scans with its own counter, so promo_pos is not moved,
  // but promo_rec is overwritten.
  for (int32_t p = 1; p <= promo_count; ++p) {
    if (read_record(promo_stem, p) && promo_rec.id == id) return trim(promo_rec.initials);
  }
  return "";
}

}  // namespace frmShortlist_screen

namespace market {

std::string shortlist_employer_text() {
  const WrestlerRecord& w = wres_rec;
  // "Non" shows Free Agent, "Opn" the list of employers, "Wri" the first employer's initials, and
  // any other code shows nothing; the lookups need the promotions file open, which fill_shortlist
  // sees to.
  if (w.contract == "Non") return "Free Agent";
  if (w.contract == "Opn") return employer_list_text(frmShortlist_screen::promo_initials);
  if (w.contract == "Wri") return frmShortlist_screen::promo_initials(w.employer[0]);
  return "";
}

}  // namespace market

namespace sl = frmShortlist_screen;

frmShortlist::frmShortlist() : Form("frmShortlist") {
  set_caption("Tarnvale : Your Shortlist");
  set_size(sl::form_width, sl::form_height);
  //  control              left   top  width  height
  imgback.place(0, 0, sl::form_width, sl::form_height);
  lbltitle.place(240, 150, 8520, 480);
  lblexplanation.place(240, 720, 8520, 840);
  for (int r = 0; r < places; ++r) {
    lblnumber[r].place(240, sl::row_top(r) + 30, 480, 300);
    lblname[r].place(780, sl::row_top(r) + 30, 3240, 300);
    lblpromo[r].place(4080, sl::row_top(r) + 30, 1920, 300);
    lblover[r].place(6060, sl::row_top(r) + 30, 1200, 300);
    cmdremove[r].place(7380, sl::row_top(r), 1380, 345);
  }
  cmdback.place(3450, sl::row_top(places) + 180, 2100, 450);

  lbltitle.set_caption("Your Shortlist");
  set_title_style(lbltitle, 16);
  lblexplanation.set_caption(
      "Workers who appear on your shortlist are 'monitored' by your scouts, and you will receive mails when "
      "significant changes (such as hirings\\firings) happen to them.");
  lblexplanation.set_fore_color(light_text);
  for (int r = 0; r < places; ++r) {
    lblnumber[r].set_caption("?");
    set_heading_style(lblnumber[r]);
    lblname[r].set_caption("???");
    lblpromo[r].set_caption("??");
    lblover[r].set_caption("??? Over");
    for (forms::Label* value : {&lblname[r], &lblpromo[r], &lblover[r]}) value->set_fore_color(light_text);
    cmdremove[r].set_caption("Remove");
  }
  cmdback.set_caption("Back");
  // cmdremove is an array of buttons, and the handler is given the index of the one clicked.
  cmdremove.on_click([this](int index) { cmdremove_Click(index); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmShortlist::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  side_screen_openers::set_opener_enabled(sl::openers, 0, false);
  fill_shortlist();
  show();
}

void frmShortlist::cmdback_Click() {
  side_screen_openers::set_opener_enabled(sl::openers, 0, true);
  unload();
}

void frmShortlist::fill_shortlist() {
  // Whether each file opened is remembered, so only the ones opened here are closed at the end.
  const bool workers = open_file(wres_stem);
  const bool promotions = open_file(promo_stem);
  if (open_file(gameinfo_stem)) {
    // Record 1 is read only when it exists; otherwise the slots come from gameinfo_rec as it
    // already is in memory.
    if (gameinfo_count >= 1) read_record(gameinfo_stem, 1);
    close_file(gameinfo_stem);
  }
  // Slots count from 1 for the displayed number, while the rows and shortlist entries count from
  // 0.
  for (int s = 1; s <= places; ++s) {
    const int r = s - 1;
    lblnumber[r].set_caption(fed_office::blank_led(s));
    const int16_t id = gameinfo_rec.shortlist[static_cast<std::size_t>(r)];
    // An id of 0 is an empty place, and its row is hidden.
    if (id != 0) {
      show_shortlist_slot(s, id);
      cmdremove[r].set_enabled(true);
    } else {
      hide_row(r);
    }
  }
  if (workers) close_file(wres_stem);
  if (promotions) close_file(promo_stem);
}

// A worker no record has keeps the row's question marks, and can still be
// taken off.
void frmShortlist::show_shortlist_slot(int slot, int16_t id) {
  if (!find_record_by_id(wres_stem, id)) return;
  const int r = slot - 1;
  lblname[r].set_caption(trim(wres_rec.name));
  lblpromo[r].set_caption(market::shortlist_employer_text());
  lblover[r].set_caption(fed_office::blank_led(wres_rec.over) + " Over");
}

void frmShortlist::hide_row(int row) {
  // Only the number label stays visible for a hidden row.
  for (forms::Label* label : {&lblname[row], &lblpromo[row], &lblover[row]}) label->set_visible(false);
  cmdremove[row].set_visible(false);
  cmdremove[row].set_enabled(false);
}

void frmShortlist::cmdremove_Click(int index) {
  // Declining the question leaves the shortlist as it is.
  if (!questions::ask(questions::remove_from_shortlist, {trim(lblname[index].caption())})) return;
  const GameInfoRecord before = gameinfo_rec;
  const bool stored = change_slot_or_put_back(data_folder, [index] {
    if (!open_file(gameinfo_stem)) return false;
    // The record is read afresh from the file, so only this slot changes; with no record, nothing
    // is written and the change fails.
    bool written = gameinfo_count >= 1 && read_record(gameinfo_stem, 1);
    if (written) {
      gameinfo_rec.shortlist[static_cast<std::size_t>(index)] = 0;
      written = write_record(gameinfo_stem, 1);
    }
    close_file(gameinfo_stem);
    return written;
  }, [&] { gameinfo_rec = before; });
  // On failure gameinfo_rec is back as it was, and the row stays visible.
  if (!stored) return;
  hide_row(index);
}
