/*
 * Shows one picture over the screen that opened it. open stores the opener and the picture name in
 * statics and loads the form. Form_Load takes the opener and disables it, then looks the name up
 * first in pics and then in logos. Back re-enables the opener and unloads. show_centred sizes the
 * picture and centres it in a fixed area.
 */
#include "games/frmPicView.h"

#include <algorithm>
#include <utility>

#include "core/files.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;

namespace {

// The area the picture is centred in.
constexpr int area_left = 240;
constexpr int area_top = 240;
constexpr int area_width = 3720;
constexpr int area_height = 3120;

}  // namespace

frmPicView::frmPicView() : Form("frmPicView") {
  set_caption("Tarnvale");
  set_size(4200, 4200);
  //  control          left   top  width  height
  imgback.place(0, 0, 4200, 4200);
  imgwres.place(area_left, area_top, area_width, area_height);
  imglogo.place(area_left, area_top, area_width, area_height);
  cmdback.place(1200, 3570, 1800, 450);

  imgwres.set_visible(false);
  imglogo.set_visible(false);
  cmdback.set_caption("Back");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmPicView::open(forms::Form& opener, int16_t from, const std::string& picture) {
  // Statics carry the arguments across forms::load because Form_Load takes none; Form_Load empties
  // opening_over_ as it takes it.
  opening_over_ = forms::FormRef(opener);
  wherefrom = from;
  whichpic = picture;
  forms::load<frmPicView>();
}

void frmPicView::Form_Load() {
  opener_ = std::exchange(opening_over_, {});
  if (forms::Form* opener = opener_.get()) opener->set_enabled(false);
  skin_form(imgback);
  skin_buttons(*this);
  const std::string name = trim(whichpic);
  // A photo wins over a logo of the same name; if neither exists both images stay hidden from the
  // constructor and only Back shows.
  if (const std::string photo = picture_path("pics", name); !photo.empty()) {
    imglogo.set_visible(false);
    show_centred(imgwres, photo);
  } else if (const std::string logo = picture_path("logos", name); !logo.empty()) {
    imgwres.set_visible(false);
    show_centred(imglogo, logo);
  }
  show();
}

void frmPicView::cmdback_Click() {
  if (forms::Form* opener = opener_.get()) opener->set_enabled(true);
  unload();
}

// The picture at its own size in the middle of the area; one too big for the
// area is scaled down to fit, keeping its proportions.
void frmPicView::show_centred(forms::Image& image, const std::string& path) {
  image.set_stretch(false);
  image.set_picture(path);
  int width = image.width();
  int height = image.height();
  // A zero or negative size is handled here too: with no usable size the image is stretched over
  // the whole area.
  if (width > area_width || height > area_height || width <= 0 || height <= 0) {
    const double scale = width > 0 && height > 0
                             ? std::min(double(area_width) / width, double(area_height) / height)
                             : 1.0;
    // Example: a 7440 by 3120 picture gets scale min(0.5, 1.0) = 0.5, shows at 3720 by 1560 and is
    // placed at left 240, top 240 + 780 = 1020.
    width = width > 0 ? int(width * scale) : area_width;
    height = height > 0 ? int(height * scale) : area_height;
    image.set_stretch(true);
  }
  image.place(area_left + (area_width - width) / 2, area_top + (area_height - height) / 2, width, height);
  image.set_visible(true);
}
