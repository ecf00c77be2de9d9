#include "business/frmTVRank.h"

#include <algorithm>
#include <string>
#include <vector>

#include "business/tv_dialogs.h"
#include "core/globals.h"
#include "core/mail.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;

frmTVRank::frmTVRank() : Form("frmTVRank") {
  set_caption("Tarnvale : TV Rankings");
  set_size(5400, 6360);
  //  control              left   top  width  height
  imgback.place(0, 0, 5400, 6360);
  lbltitle.place(240, 180, 4920, 480);
  lblexplanation.place(240, 720, 4920, 300);
  lsttv2.place(240, 1080, 4920, 4320);
  cmdback.place(1500, 5580, 2400, 480);

  lbltitle.set_caption("Current TV Rankings");
  set_title_style(lbltitle, 16);
  lblexplanation.set_caption("(Last Rating) Show Name");
  lblexplanation.set_alignment(forms::Align::center);
  lblexplanation.set_fore_color(light_text);
  cmdback.set_caption("Back");

  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmTVRank::Form_Load() {
  tv_listings::open_over_office(*this, imgback);
  rank_shows();
  show();
}

void frmTVRank::cmdback_Click() { tv_dialogs::back_to_office(*this); }

// Every show on file with a last rating, the player's, the rivals' and those
// marked for deletion alike: the highest rating first, and of equal ratings
// the name later in the alphabet first. The ratings are compared as numbers,
// so 10.50 stands above 9.99.
void frmTVRank::rank_shows() {
  struct Ranked {
    int16_t rating;
    std::string name;
  };
  std::vector<Ranked> ranked;
  if (open_file(shows_.stem)) {
    for (int32_t p = 1; p <= shows_.count; ++p) {
      if (!read_record(shows_.stem, p)) break;
      if (shows_.rec.last_rating != 0) ranked.push_back({shows_.rec.last_rating, trim(shows_.rec.name)});
    }
    close_file(shows_.stem);
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    if (a.rating != b.rating) return a.rating > b.rating;
    return to_lower(a.name) > to_lower(b.name);
  });

  lsttv2.clear();
  for (const Ranked& r : ranked) lsttv2.add_item("(" + rating_text(r.rating) + ") " + r.name);
  if (ranked.empty()) lsttv2.add_item("No TV Shows To Rank");
}
