/*
 * Ranks the player's promotion's workers by merchandise selling power and shows the top ten with
 * an estimated share of sales each. rank_sellers reads every wrestler record, keeps those working
 * for the player, scores each with selling_score and feeds it to add_seller. add_seller keeps
 * seller_names and seller_scores as a parallel, best-first list of ten. shares then turns those
 * ten scores into percentages for the labels. Form_Load turns the finance report off and Back
 * turns it on again; nothing is written back.
 */
#include "business/frmTopSellers.h"

#include "business/finance_office.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;

namespace frmTopSellers_screen {

constexpr const char* empty_entry = "-";
constexpr int rows_top = 1800;
constexpr int row_step = 360;

// The top group of sellers shares 60% of sales (the best of them 4% more),
// the rest 25%; the top group is those within 85% of the best, five at most.
constexpr int top_share = 60;
constexpr int best_bonus = 4;
constexpr int rest_share = 25;
constexpr int top_threshold_percent = 85;
constexpr int most_in_top_group = 5;

// A record flag counts as set when it is nonzero.
bool set(int16_t flag) { return flag != 0; }

}  // namespace frmTopSellers_screen

frmTopSellers::frmTopSellers() : Form("frmTopSellers") {
  using namespace frmTopSellers_screen;
  set_caption("Tarnvale : Merchandise Top Sellers");
  set_size(8400, 6480);
  //  control          left   top  width  height
  imgback.place(0, 0, 8400, 6480);
  lbltitle.place(240, 180, 7920, 480);
  lblsubtitle.place(240, 660, 7920, 300);
  lblnote.place(240, 1020, 7920, 600);
  for (int i = 0; i < 10; ++i) {
    const int top = rows_top + i * row_step;
    lblpos[i].place(360, top, 480, 300);
    lblperson[i].place(960, top, 4440, 300);  // a name of 25 wide letters
    lblsales[i].place(5520, top, 2640, 300);
    lblpos[i].set_alignment(forms::Align::right);
    set_heading_style(lblpos[i]);
    lblperson[i].set_fore_color(light_text);
    lblsales[i].set_fore_color(light_text);
  }
  cmdback.place(5760, 5640, 2400, 480);

  lbltitle.set_caption("Current Merchandise Top Sellers");
  set_title_style(lbltitle, 16);
  lblsubtitle.set_caption("(By Percentage Of Total Items Sold Per Worker]");
  lblsubtitle.set_alignment(forms::Align::center);
  lblsubtitle.set_fore_color(gold_text);
  lblnote.set_caption(
      "(Note: Estimations are that around 15% of sales are from other superstars and non-worker-specific "
      "merchandise)");
  lblnote.set_alignment(forms::Align::center);
  lblnote.set_fore_color(light_text);
  cmdback.set_caption("Back");

  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmTopSellers::Form_Load() {
  finance_office::set_report_enabled(false);
  skin_form(imgback);
  skin_buttons(*this);
  rank_sellers();
  show();
}

int frmTopSellers::selling_score(const WrestlerRecord& w, int16_t position, const std::string& disposition) {
  using namespace frmTopSellers_screen;
  const bool male = w.gender == flag_true;
  const bool face = trim(disposition) == "F";
  // For example, a male face in position 1 with over 50 and charisma 60 starts at 160, gains 90 +
  // 40 + 80 and scores 370 before the other flags. A woman loses 50 for each of diva and superstar
  // look she lacks.
  int score = 2 * w.over + w.charisma;
  if (position == 1) score += 90;
  if (face && position == 1) score += 40;
  if (position == 2) score += 45;
  if (male && set(w.superstar_look)) score += 100;
  if (!male && set(w.diva)) score += 70;
  if (!male && set(w.superstar_look)) score += 45;
  if (!male && !set(w.diva)) score -= 50;
  if (!male && !set(w.superstar_look)) score -= 50;
  if (face) score += 80;
  if (w.status != "Nor") score -= 100;
  if (w.age < 25) score += 30;
  if (set(w.retiring)) score += 75;
  if (w.weight == "H") score += 55;
  if (!set(w.debuted)) score -= 100;
  if (set(w.fonz_factor)) score += 120;
  if (set(w.high_spots)) score += 55;
  return score;
}

// An empty entry has no share, whatever its group: so a group of empty
// entries only, or a list without a seller, divides nothing.
std::array<int, 10> frmTopSellers::shares(const std::array<int16_t, 10>& scores) {
  using namespace frmTopSellers_screen;
  // For example, scores 200, 180, 170 and 100 give a threshold of 170. Because the test is strict,
  // 170 stays out and last_top is 1. Since the list is sorted best first, every index up to
  // last_top is in the top group.
  const int threshold = scores[0] * top_threshold_percent / 100;
  int last_top = 0;
  for (int i = 0; i < 10; ++i) {
    if (scores[static_cast<std::size_t>(i)] > threshold) last_top = i;
  }
  // The group is capped at the first five entries whatever their scores.
  if (last_top > most_in_top_group - 1) last_top = most_in_top_group - 1;
  int top_sum = 0;
  int rest_sum = 0;
  // Top and rest sums each divide only their own group's scores.
  for (int i = 0; i < 10; ++i) (i <= last_top ? top_sum : rest_sum) += scores[static_cast<std::size_t>(i)];
  std::array<int, 10> percent{};
  for (int i = 0; i < 10; ++i) {
    const int score = scores[static_cast<std::size_t>(i)];
    if (score == 0) continue;
    if (i <= last_top) {
      // For the example, top_sum 380 and rest_sum 270 give 35 (31 + 4), 28, 15 and 9. Integer
      // division truncates, so the shares need not add to 85.
      percent[static_cast<std::size_t>(i)] = score * top_share / top_sum + (i == 0 ? best_bonus : 0);
    } else {
      percent[static_cast<std::size_t>(i)] = score * rest_share / rest_sum;
    }
  }
  return percent;
}

void frmTopSellers::rank_sellers() {
  using namespace frmTopSellers_screen;
  // Every empty entry holds score 0. Since add_seller needs a score above the tenth's, a worker
  // scoring 0 or less never enters the list.
  seller_names.fill(empty_entry);
  seller_scores.fill(0);
  // If the file does not open, ten "-" entries at 0% are shown.
  if (open_file(wres_stem)) {
    for (int32_t p = 1; p <= wres_count; ++p) {
      // The first failed read ends the scan; later records are not tried.
      if (!read_record(wres_stem, p)) break;
      if (!works_for_player()) continue;
      const int score = selling_score(wres_rec, slot_position(player_fed_id), slot_disposition(player_fed_id));
      add_seller(trim(wres_rec.name), static_cast<int16_t>(score));
    }
    close_file(wres_stem);
  }
  const std::array<int, 10> percent = shares(seller_scores);
  for (int i = 0; i < 10; ++i) {
    lblpos[i].set_caption(std::to_string(i + 1));
    lblperson[i].set_caption(seller_names[static_cast<std::size_t>(i)]);
    lblsales[i].set_caption("(" + std::to_string(percent[static_cast<std::size_t>(i)]) + "% of total sales)");
  }
}

// A score only equal to the tenth's does not enter.
void frmTopSellers::add_seller(const std::string& name, int16_t score) {
  // Sorting first makes slot 9 the lowest, so the newcomer replaces the weakest entry and the
  // second sort moves it to its rank.
  sort_sellers();
  if (score > seller_scores[9]) {
    seller_names[9] = name;
    seller_scores[9] = score;
  }
  sort_sellers();
}

// Equal scores keep their order: the worker read first ranks higher.
void frmTopSellers::sort_sellers() {
  // Nine bubble passes are enough to order ten entries. Swapping only on a strict less-than leaves
  // equal scores where they were.
  for (int pass = 0; pass < 11; ++pass) {
    for (std::size_t i = 0; i + 1 < 10; ++i) {
      if (seller_scores[i] < seller_scores[i + 1]) {
        std::swap(seller_scores[i], seller_scores[i + 1]);
        std::swap(seller_names[i], seller_names[i + 1]);
      }
    }
  }
}

void frmTopSellers::cmdback_Click() {
  // Re-enables the finance report that Form_Load turned off.
  finance_office::set_report_enabled(true);
  unload();
}
