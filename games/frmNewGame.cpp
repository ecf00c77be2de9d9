#include "games/frmNewGame.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/closure.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/new_game.h"
#include "core/text.h"
#include "games/frmGameMenu.h"
#include "games/frmPickSaveSlot.h"
#include "games/skinning.h"

using namespace core;

namespace {

// Fills `list` with a line for each record of the file of `stem` that `line`
// gives one for (the records of the promotion shown), and returns how many
// it listed.
template <typename Rec, typename Line>
int16_t list_fed_records(forms::ListBox& list, Stem<Rec> stem, Line line) {
  list.clear();
  std::vector<Rec> all;
  read_all_records(stem, all);
  int16_t count = 0;
  for (const Rec& rec : all) {
    const std::optional<std::string> text = line(rec);
    if (!text) continue;
    list.add_item(*text);
    ++count;
  }
  return count;
}

// A worker's line in the roster list, when the promotion `id` employs them.
std::optional<std::string> roster_line(const WrestlerRecord& w, int16_t id) {
  int slot = -1;
  for (int k = 0; k < 3; ++k)
    if (w.employer[static_cast<std::size_t>(k)] == id) slot = k;  // the last matching slot decides
  if (slot < 0) return std::nullopt;
  const int16_t position = w.position[static_cast<std::size_t>(slot)];
  std::string suffix;
  if (position == card_position::non_wrestler)
    suffix = " (Non-Wrestler)";
  else if (position == card_position::manager)
    suffix = " (Manager)";
  else if (position == card_position::training_camp)
    suffix = " (Training Camp)";
  else if (position == card_position::development_deal || position >= card_position::territory_offset)
    suffix = " (Development)";
  return trim(w.name) + suffix;
}

}  // namespace

frmNewGame::frmNewGame() : Form("frmNewGame") {
  set_caption("Tarnvale : New Game");
  // Two columns: the promotion's details over its workers on the left; its
  // staff, TV shows and titles on the right. Each list holds a name at its
  // full length with the longest of its suffixes, and the window fits a
  // 1024x768 screen and a 1280x720 one (680 pixels tall).
  set_size(15120, 10200);
  //  control                left   top  width  height
  imgback.place(0, 0, 15120, 10200);
  lbltitle.place(240, 150, 14640, 540);
  lblpromo.place(240, 960, 1440, 300);
  cmbPromo.place(1680, 900, 4320, 360);
  lblname.place(8280, 960, 1440, 300);
  txtname.place(9720, 900, 3960, 360);
  lbldiff.place(240, 1500, 1440, 300);
  cmbdifficulty.place(1680, 1440, 2400, 360);
  chkAutoPos.place(8280, 1440, 5400, 360);
  lbldetails.place(240, 2340, 14640, 420);
  imglogo.place(900, 3000, 2400, 1800);  // a logo's shape (4 by 3)
  // Size, money, image and owner rows: see lay_out_details.
  lblnumstaff.place(8280, 3000, 2760, 300);
  txtnumstaff.place(14280, 3000, 600, 300);
  lststaff.place(8280, 3300, 6600, 1920);
  lblnumwres.place(240, 5400, 2520, 300);
  txtnumwres.place(7440, 5400, 600, 300);
  lstwres.place(240, 5700, 7800, 3540);
  lblnumtv.place(8280, 5400, 2640, 300);
  txtnumtv.place(14280, 5400, 600, 300);
  lsttv.place(8280, 5700, 6600, 900);
  lblbelts.place(8280, 6840, 2880, 300);
  txtbelts.place(14280, 6840, 600, 300);
  lstbelts.place(8280, 7140, 6600, 2100);
  cmdback.place(240, 9480, 2160, 480);
  cmdbegin.place(10560, 9480, 4320, 480);
  lay_out_details(true);

  lbltitle.set_caption("Start A New Game");
  set_title_style(lbltitle, 18);

  lblpromo.set_caption("Promotion");
  cmbPromo.set_tool_tip("The promotion you wish to start your career with.");
  cmbPromo.set_sorted(true);
  cmbPromo.set_editable(false);  // only a promotion of the database can be chosen
  cmbPromo.on_click([this] { cmbPromo_Click(); });
  lblname.set_caption("User Name");
  txtname.set_text("User Name");
  txtname.set_tool_tip("Your name.");
  txtname.set_max_length(static_cast<int>(player_name_width));
  lbldiff.set_caption("Difficulty");
  cmbdifficulty.set_tool_tip("The difficulty level.");
  cmbdifficulty.set_editable(false);
  for (const auto& level : difficulty_levels) cmbdifficulty.add_item(std::string(level.text));
  chkAutoPos.set_caption("Auto put workers at ideal position");
  chkAutoPos.set_tool_tip(
      "If checked, your roster will automatically will be put in their ideal card position, ignoring what is in "
      "the database");

  lbldetails.set_caption("Starting Promotion Details");
  lbldetails.set_font_size(12);
  set_heading_style(lbldetails);
  imglogo.set_stretch(true);
  lblsize.set_caption("Size");
  lblsize.set_tool_tip("The size of this promotion.");
  lblmoney.set_caption("Starting Money");
  lblmoney.set_tool_tip("The amount of money that this promotion starts with.");
  lblimage.set_caption("Public Image");
  lblimage.set_tool_tip("The starting public image of this promotion.");
  lblowner.set_caption("Owner");
  lblnumwres.set_caption("Number of Workers");
  lblnumwres.set_tool_tip("The number of wrestlers employed by this promotion.");
  lstwres.set_sorted(true);
  lblnumstaff.set_caption("Number of Staff");
  lblnumstaff.set_tool_tip("The number of staff employed by this promotion.");
  lststaff.set_sorted(true);
  lblnumtv.set_caption("Number of TV Shows");
  lblnumtv.set_tool_tip("The number of TV shows that this promotion runs per week.");
  lsttv.set_sorted(true);
  lblbelts.set_caption("Number of Belts");
  lstbelts.set_sorted(true);

  for (forms::Label* label :
       {&lblpromo, &lblname, &lbldiff, &lblsize, &txtsize, &lblmoney, &txtmoney, &lblimage, &txtimage, &lblowner,
        &txtowner, &lblnumwres, &txtnumwres, &lblnumstaff, &txtnumstaff, &lblnumtv, &txtnumtv, &lblbelts, &txtbelts}) {
    label->set_fore_color(light_text);
  }
  for (forms::Label* value :
       {&txtsize, &txtmoney, &txtimage, &txtowner, &txtnumwres, &txtnumstaff, &txtnumtv, &txtbelts}) {
    value->set_font_bold(true);
  }
  // The counts stand at the right edge of their lists.
  for (forms::Label* count : {&txtnumwres, &txtnumstaff, &txtnumtv, &txtbelts}) {
    count->set_alignment(forms::Align::right);
  }
  chkAutoPos.set_fore_color(light_text);

  cmdbegin.set_caption("Begin Game With This Promotion");
  cmdbegin.set_tool_tip("Start a new game.");
  cmdbegin.on_click([this] { cmdbegin_Click(); });
  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Go back to the previous screen.");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmNewGame::Form_Load() {
  cmbdifficulty.set_text("Medium");
  skin_form(imgback);
  skin_buttons(*this);
  fill_fed_combo();
  cmbPromo_Click();
  show();
  if (forms::is_loaded<frmGameMenu>()) forms::instance<frmGameMenu>().hide();
}

void frmNewGame::cmbPromo_Click() {
  if (cmbPromo.list_count() == 0) {
    for (forms::Label* value : {&txtmoney, &txtimage, &txtnumwres, &txtnumstaff, &txtnumtv, &txtsize, &txtbelts}) {
      value->set_caption("-");
    }
    return;
  }
  std::vector<PromotionRecord> promotions;
  if (!read_all_records(promo_stem, promotions)) return;
  const std::string chosen = trim(cmbPromo.text());
  const auto found = std::ranges::find_if(promotions, [&](const PromotionRecord& p) { return trim(p.name) == chosen; });
  if (found == promotions.end()) return;
  promo_rec = *found;

  const std::string logo = trim(promo_rec.logo);
  const std::string logo_path = logo == none_text ? std::string() : picture_path("logos", logo);
  if (!logo_path.empty()) imglogo.set_picture(logo_path);
  imglogo.set_visible(!logo_path.empty());
  lay_out_details(!logo_path.empty());

  txtimage.set_caption(std::to_string(promo_rec.image) + "%");
  txtmoney.set_caption("$" + std::to_string(promo_rec.money));
  if (promo_rec.size >= 1 && promo_rec.size <= 6) {
    txtsize.set_caption(std::string(promotion_sizes[static_cast<std::size_t>(promo_rec.size - 1)].text));
  }

  const int16_t id = promo_rec.id;
  txtnumwres.set_caption(std::to_string(show_fed_roster(id)));
  txtnumstaff.set_caption(std::to_string(show_fed_staff(id)));
  txtnumtv.set_caption(std::to_string(show_fed_tv(id)));
  txtbelts.set_caption(std::to_string(show_fed_belts(id)));
}

void frmNewGame::cmdbegin_Click() {
  const int16_t fed_id = fed_name_to_id(cmbPromo.text());
  // A game needs a promotion to run: without one (an empty database) no game
  // could be played, so Begin stops here instead of making one.
  if (fed_id == 0) {
    forms::msg_box("Please choose the promotion you wish to run from the list of promotions.", forms::Buttons::ok,
                   forms::Icon::exclamation, "Sorry");
    return;
  }
  player_name = trim(txtname.text()).substr(0, player_name_width);
  player_fed_id = fed_id;
  game_date = first_day_of_next_month(today());
  for (const auto& level : difficulty_levels) {
    if (cmbdifficulty.text() == level.text) difficulty = level.code;
  }
  forms::load<frmPickSaveSlot>();
}

void frmNewGame::cmdback_Click() {
  forms::instance<frmGameMenu>().show();
  unload();
}

// ---- Private routines ---------------------------------------------------------

void frmNewGame::fill_fed_combo() {
  cmbPromo.clear();
  std::vector<PromotionRecord> promotions;
  read_all_records(promo_stem, promotions);
  for (const auto& p : promotions) cmbPromo.add_item(trim(p.name));
  // The list shows in alphabetical order, but the first promotion of the
  // database is the one chosen at first.
  if (!promotions.empty()) cmbPromo.set_text(trim(promotions.front().name));
}

int16_t frmNewGame::show_fed_roster(int16_t id) {
  return list_fed_records(lstwres, wres_stem, [id](const WrestlerRecord& w) { return roster_line(w, id); });
}

int16_t frmNewGame::show_fed_staff(int16_t id) {
  static constexpr std::array<const char*, 7> role_suffixes{
      " (Announcer)", " (Referee)", " (Production)", " (Medical)", " (Writer)", " (Road Agent)", " (Trainer)",
  };
  txtowner.set_caption("None");
  lststaff.clear();
  std::vector<StaffRecord> staff;
  read_all_records(staff_stem, staff);
  int16_t count = 0;
  for (const auto& s : staff) {
    if (s.employer != id) continue;
    if (s.role == staff_role::owner) {
      txtowner.set_caption(trim(s.name));
      continue;
    }
    ++count;
    if (s.role >= staff_role::announcer && s.role <= staff_role::trainer) {
      lststaff.add_item(trim(s.name) + role_suffixes[static_cast<std::size_t>(s.role - staff_role::announcer)]);
    }
  }
  return count;
}

int16_t frmNewGame::show_fed_tv(int16_t id) {
  return list_fed_records(lsttv, tv_stem, [id](const TvShowRecord& t) -> std::optional<std::string> {
    if (t.fed_id != id) return std::nullopt;
    return trim(t.name) + " (" + trim(t.day) + ")";
  });
}

int16_t frmNewGame::show_fed_belts(int16_t id) {
  return list_fed_records(lstbelts, belt_stem, [id](const BeltRecord& b) -> std::optional<std::string> {
    if (b.fed_id != id) return std::nullopt;
    return trim(b.name) + (b.singles == 0 ? " (Tag)" : "");
  });
}

// The promotion the details show: the first of that name, so that the game is
// played with the promotion the player looked at. 0 when none has the name.
int16_t frmNewGame::fed_name_to_id(const std::string& name) {
  const std::string wanted = trim(name);
  if (wanted.empty()) return 0;
  std::vector<PromotionRecord> promotions;
  read_all_records(promo_stem, promotions);
  const auto found = std::ranges::find_if(promotions, [&](const PromotionRecord& p) { return trim(p.name) == wanted; });
  return found == promotions.end() ? int16_t{0} : found->id;
}

// With a logo the size, money and image rows stand beside it and the owner
// below it; without one the size and money share a row, the image below
// them. The owner's row is as wide as the column, for a name at its full
// length.
void frmNewGame::lay_out_details(bool with_logo) {
  //  control                left   top  width  height
  if (with_logo) {
    lblsize.place(4200, 3120, 1800, 300);
    txtsize.place(6120, 3120, 1920, 300);
    lblmoney.place(4200, 3600, 1800, 300);
    txtmoney.place(6120, 3600, 1920, 300);
    lblimage.place(4200, 4080, 1800, 300);
    txtimage.place(6120, 4080, 1920, 300);
    lblowner.place(240, 4920, 1800, 300);
    txtowner.place(2160, 4920, 5880, 300);
  } else {
    lblsize.place(240, 3120, 1800, 300);
    txtsize.place(2160, 3120, 1800, 300);
    lblmoney.place(4200, 3120, 1800, 300);
    txtmoney.place(6120, 3120, 1920, 300);
    lblimage.place(240, 3600, 1800, 300);
    txtimage.place(2160, 3600, 1800, 300);
    lblowner.place(240, 4080, 1800, 300);
    txtowner.place(2160, 4080, 5880, 300);
  }
}
