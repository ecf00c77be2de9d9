/*
 * Runs the news portal, where each of five banners opens one news site form. The constructor
 * stacks the banners down the form. Form_Load swaps the fourth banner for the player's promotion
 * banner when the promotions file names one. Sites 2 and 4 first scan the worker file through
 * count_workers, using a predicate over the shared wres_rec buffer, and stay closed with a message
 * box when fewer than four workers match. Opening the portal disables the main screen and Back
 * re-enables it.
 */
#include "mainscreen/frmInternet.h"

#include <functional>
#include <string>

#include "core/files.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/text.h"
#include "games/skinning.h"
#include "mainscreen/frmMainScreen.h"
#include "mainscreen/over_main.h"
#include "news/frmNet1.h"
#include "news/frmNet2.h"
#include "news/frmNet3.h"
#include "news/frmNet4.h"
#include "news/frmNet5.h"
#include "news/news_site.h"

using namespace core;

namespace {


// Banners are 468 x 60 pixels.
constexpr int banner_left = 360, banner_width = 7020, banner_height = 900;
// Banners sit 1080 apart, so their tops are 780, 1860, 2940, 4020 and 5100; the last ends at 6000,
// above Back at 6300. The 7020 by 900 box keeps the 468 by 60 ratio, 7.8 in both cases.
constexpr int banner_top = 780, banner_step = 1080;

// The independent-scene site and the player's own site need this many
// workers to report on.
constexpr int workers_needed = 4;
// The player's own site stops counting here.
constexpr int own_site_scan_limit = 10;

const std::string site_down = "Sorry, this site is currently not available.";

// Counts the workers of "wrestler.dat" that count, in record order, stopping
// once `limit` have been found.
int count_workers(int limit, const std::function<bool()>& counts) {
  // The predicate takes no argument and reads wres_rec, which read_record has just filled with
  // record p. A file that cannot be opened counts as zero, which keeps the site down. A failed
  // read ends the scan with what was found so far. With limit 4, a fifth match is never looked
  // for.
  int found = 0;
  if (!open_file(wres_stem)) return 0;
  for (int32_t p = 1; p <= wres_count && found < limit; ++p) {
    if (!read_record(wres_stem, p)) break;
    if (counts()) ++found;
  }
  close_file(wres_stem);
  return found;
}

// Only the trimmed status "Nor" counts as active.
bool active() { return trim(wres_rec.status) == "Nor"; }

// Unsigned, fit, not a manager and not yet a star: the independent scene.
bool indie_worker() {
  // All four tests must pass: active, the trimmed contract "Non", over below 80, and a first
  // position character other than 50.
  return active() && trim(wres_rec.contract) == "Non" && wres_rec.over < 80 && wres_rec.position[0] != 50;
}

// works_for_player is tested first, against the same wres_rec buffer.
bool own_active_worker() { return works_for_player() && active(); }

// Returns its argument unchanged, so the caller can test and warn in one expression.
bool site_available(bool available) {
  if (!available) forms::msg_box(site_down, forms::Buttons::ok, forms::Icon::none, "Site down");
  return available;
}

}  // namespace

frmInternet::frmInternet() : Form("frmInternet") {
  set_caption("Tarnvale : Internet");
  set_size(7740, 7080);
  //  control          left   top  width  height
  imgback.place(0, 0, 7740, 7080);
  lbltitle.place(360, 180, 7020, 420);
  imgnet1.place(banner_left, banner_top, banner_width, banner_height);
  imgnet2.place(banner_left, banner_top + banner_step, banner_width, banner_height);
  imgnet3.place(banner_left, banner_top + 2 * banner_step, banner_width, banner_height);
  imgnet4.place(banner_left, banner_top + 3 * banner_step, banner_width, banner_height);
  imgnet5.place(banner_left, banner_top + 4 * banner_step, banner_width, banner_height);
  cmdback.place(2910, 6300, 1920, 450);

  lbltitle.set_caption("Please Select A Web Site");
  set_title_style(lbltitle);
  for (forms::Image* banner : {&imgnet1, &imgnet2, &imgnet3, &imgnet4, &imgnet5}) banner->set_stretch(true);
  imgnet1.set_tool_tip("#1 for news!");
  imgnet2.set_tool_tip("The best site for news on the independent scene");
  imgnet3.set_tool_tip("The hottest rumours on the Net!");
  imgnet4.set_tool_tip("Your promotion's web site");
  imgnet5.set_tool_tip("Written by fanatics, for fanatics");
  cmdback.set_caption("Back");

  imgnet1.on_click([this] { imgnet1_Click(); });
  imgnet2.on_click([this] { imgnet2_Click(); });
  imgnet3.on_click([this] { imgnet3_Click(); });
  imgnet4.on_click([this] { imgnet4_Click(); });
  imgnet5.on_click([this] { imgnet5_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmInternet::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);

  // The player's own site shows his promotion's web banner when it has one.
  std::string banner;
  // The banner is taken only when the player's promotion is found; otherwise it stays empty.
  if (open_file(promo_stem)) {
    if (find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; })) {
      banner = trim(promo_rec.banner);
    }
    close_file(promo_stem);
  }
  // The none marker keeps the stock banner for site 4.
  const std::string own_banner = banner == none_text ? std::string() : picture_path("banners", banner);

  imgnet1.set_picture("gfx/ZVD_net1.jpg");
  imgnet2.set_picture("gfx/ZVD_net2.jpg");
  imgnet3.set_picture("gfx/ZVD_net3.jpg");
  imgnet4.set_picture(own_banner.empty() ? "gfx/ZVD_net4.jpg" : own_banner);
  imgnet5.set_picture("gfx/ZVD_net5.jpg");
  // The portal is shown before the main screen is disabled.
  show();
  set_main_enabled(false);
}

void frmInternet::imgnet1_Click() { open_site(1); }

void frmInternet::imgnet2_Click() {
  // Site 2 stops scanning at the fourth matching independent worker, which is enough to decide.
  if (site_available(count_workers(workers_needed, indie_worker) >= workers_needed)) open_site(2);
}

void frmInternet::imgnet3_Click() { open_site(3); }

void frmInternet::imgnet4_Click() {
  // Site 4 counts up to 10 of the player's active workers but opens at 4 or more; for example, 3
  // found keeps the site down.
  if (site_available(count_workers(own_site_scan_limit, own_active_worker) >= workers_needed)) open_site(4);
}

void frmInternet::imgnet5_Click() { open_site(5); }

void frmInternet::cmdback_Click() {
  // The main screen is re-enabled before the portal unloads.
  set_main_enabled(true);
  unload();
}

// ---- Private routines -----------------------------------------------------------

// Each news site takes the portal out of use while it is open.
void frmInternet::open_site(int site) {
  // The portal is registered with news_site before the chosen site's form is loaded.
  news_site::opened_from_portal(*this);
  switch (site) {
    case 1:
      forms::load<frmNet1>();
      break;
    case 2:
      forms::load<frmNet2>();
      break;
    case 3:
      forms::load<frmNet3>();
      break;
    case 4:
      forms::load<frmNet4>();
      break;
    case 5:
      forms::load<frmNet5>();
      break;
    default:
      // Numbers outside 1 to 5 load no site.
      break;
  }
}
