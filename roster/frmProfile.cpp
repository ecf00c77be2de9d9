#include "roster/frmProfile.h"

#include <string_view>

#include "core/files.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"
#include "roster/side_screen_openers.h"
#include "roster/worker_profile.h"

using namespace core;

namespace {

// The compact layout, and the taller one that makes room for a photo.
constexpr int compact_height = 3840;
// The window's outer height with a photo is 5655; its inside is 5175.
constexpr int photo_height = 5175;

// The screens that open the profile, by wherefrom: 1 news site one, 2 the
// market of other workers, 5 the staff meeting.
constexpr std::string_view profile_openers[] = {"", "frmNet1", "frmOtherWres", "", "", "frmTalk"};

}  // namespace

frmProfile::frmProfile() : Form("frmProfile") {
  set_caption("Tarnvale : Profile");
  set_size(8280, compact_height);
  //  control              left   top  width  height
  imgback.place(0, 0, 8280, compact_height);
  lblpresents.place(240, 120, 7800, 300);
  lblheader.place(240, 480, 7800, 420);
  imgpic.place(3660, 960, 960, 1200);  // a photo's shape (4 by 5)
  lbldesc.place(240, 1020, 7800, 2160);
  cmdback.place(2940, 3240, 2400, 450);

  lblpresents.set_caption("From the news desk: worker profiles of the wrestling world");
  lblpresents.set_alignment(forms::Align::center);
  lblpresents.set_fore_color(gold_text);
  set_title_style(lblheader);
  lbldesc.set_fore_color(light_text);
  imgpic.set_stretch(true);
  imgpic.set_visible(false);
  cmdback.set_caption("Close");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmProfile::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  build_profile();
  side_screen_openers::set_opener_enabled(profile_openers, wherefrom, false);
  show();
}

void frmProfile::cmdback_Click() {
  side_screen_openers::set_opener_enabled(profile_openers, wherefrom, true);
  unload();
}

void frmProfile::build_profile() {
  if (wherefrom == 1) {
    // The news site names the worker; one it cannot find gets no profile.
    const std::string wanted = trim(lookfor);
    bool found = false;
    if (open_file(wres_stem)) {
      found = find_record<WrestlerRecord>(wres_stem, [&](const WrestlerRecord& w) { return trim(w.name) == wanted; });
      close_file(wres_stem);
    }
    if (!found) {
      lblheader.set_caption(wanted);
      lbldesc.set_caption("No Record Found");
      return;
    }
  }
  const std::string path = portrait_path(wres_rec.picture);
  if (!path.empty()) {
    imgpic.set_picture(path);
    imgpic.set_visible(true);
    set_size(width(), photo_height);
    imgback.set_height(photo_height);
    lbldesc.set_top(2160);
    cmdback.set_top(4680);
  }
  lblheader.set_caption(trim(wres_rec.name));
  lbldesc.set_caption(worker_profile::profile_text());
}
