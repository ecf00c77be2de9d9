/*
 * Builds the year-end list of the top workers when the form loads, and keeps the main screen
 * disabled until Back. Promotion ids and initials are read first into feds_, because a worker's
 * employer slots hold only ids and employer_text turns them into initials through
 * get_fed_initials. Workers are then scored one by one and offered to a Top100Ranking, whose
 * places are written to the list box in order.
 */
#include "mainscreen/frmTop100.h"

#include "core/dates.h"
#include "core/globals.h"
#include "core/text.h"
#include "games/skinning.h"
#include "mainscreen/frmMainScreen.h"
#include "mainscreen/over_main.h"
#include "mainscreen/top100_ranking.h"

using namespace core;

frmTop100::frmTop100() : Form("frmTop100") {
  set_caption("Tarnvale : Top 100 Workers");
  set_size(6960, 7260);  // the list holds a place, a name of 25 wide letters and a score
  //  control          left   top  width  height
  imgback.place(0, 0, 6960, 7260);
  lbltitle.place(240, 180, 6480, 420);
  lblsubtitle.place(240, 600, 6480, 360);
  lstwres.place(360, 1080, 6240, 4920);
  lblvote.place(240, 6060, 6480, 300);
  cmdback.place(2520, 6540, 1920, 450);

  lbltitle.set_caption("???? End Of Year");
  set_title_style(lbltitle);
  lblsubtitle.set_caption("Top 100 Workers");
  lblsubtitle.set_font_size(12);
  lblsubtitle.set_font_bold(true);
  lblsubtitle.set_alignment(forms::Align::center);
  lblsubtitle.set_fore_color(light_text);
  lblvote.set_caption("As voted by the staff of Matside Dispatch");
  lblvote.set_alignment(forms::Align::center);
  lblvote.set_fore_color(light_text);
  cmdback.set_caption("Back");

  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmTop100::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  set_main_enabled(false);
  create_top100_list();
  show();
}

void frmTop100::cmdback_Click() {
  set_main_enabled(true);
  unload();
}

// ---- Private routines -----------------------------------------------------------

void frmTop100::create_top100_list() {
  lstwres.clear();
  // The day before today gives the year that has just ended, so on a first of January the title
  // names the previous year.
  lbltitle.set_caption(format_date(gameinfo_rec.current_date - 1, "yyyy") + " End Of Year");

  feds_.clear();
  if (open_file(promo_stem)) {
    for (int32_t p = 1; p <= promo_count; ++p) {
      // A failed read stops the loop, so the promotions after it stay out of feds_ and their ids
      // give empty initials.
      if (!read_record(promo_stem, p)) break;
      feds_.emplace_back(promo_rec.id, trim(promo_rec.initials));
    }
    close_file(promo_stem);
  }

  Top100Ranking ranking;
  if (open_file(wres_stem)) {
    for (int32_t p = 1; p <= wres_count; ++p) {
      if (!read_record(wres_stem, p)) break;
      const int16_t score = top100_score(wres_rec);
      // Only a score strictly above the one held in the last place is offered; a tie with that
      // place leaves it to the worker already there.
      if (score > ranking.scores[top100_places - 1]) {
        ranking.offer(score, trim(wres_rec.name) + " (" + employer_text() + ")");
      }
    }
    close_file(wres_stem);
  }

  // Every place is listed, numbered from 1, whether or not a worker filled it.
  for (int i = 0; i < top100_places; ++i) {
    lstwres.add_item(std::to_string(i + 1) + ". " + trim(ranking.entries[i]));
  }
}

// The initials of the buffered worker's employers in slot order: "AAA\ BBB",
// " BBB" when only slot 2 is taken, "Free Agent" with no employer.
std::string frmTop100::employer_text() const {
  std::string text;
  bool earlier = false;
  for (std::size_t slot = 0; slot < 3; ++slot) {
    const int16_t fed = wres_rec.employer[slot];
    if (fed == 0) continue;
    if (slot == 0) {
      text = get_fed_initials(fed);
    } else {
      if (earlier) text += "\\";
      text += " " + get_fed_initials(fed);
    }
    earlier = true;
  }
  // A lone employer whose id matches no promotion leaves only "" or " ", which this trim check
  // also turns into "Free Agent".
  return trim(text).empty() ? "Free Agent" : text;
}

// The initials of the first promotion with that id; "" when none has it.
std::string frmTop100::get_fed_initials(int16_t id) const {
  for (const auto& [fed_id, initials] : feds_) {
    if (fed_id == id) return initials;
  }
  return "";
}
