/*
 * Holds the picker flow shared by all pickers. open_over parks the opener and its callback in
 * statics; Form_Load moves them into the new picker, disables the opener, skins the form and
 * previews the stored picture. Picking a file previews it and enables Use This Picture. Either use
 * button calls the subclass hook and then takes the Back path, which runs before_back, enables the
 * opener again and unloads. The promotion part adds the pics note, the name-length check and a
 * picker that writes one promotion field through a member pointer.
 */
#include "games/picture_picker.h"

#include <utility>

#include "core/files.h"
#include "core/globals.h"
#include "core/records.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;

PicturePicker::PicturePicker(std::string name, std::string caption, std::string folder)
    : Form(std::move(name)), folder_(std::move(folder)) {
  set_caption(std::move(caption));
  set_size(7500, 5640);
  // The preview box is the picker's own: each places imgpic for its pictures.
  //  control          left   top  width  height
  imgback.place(0, 0, 7500, 5640);
  lbltitle.place(240, 150, 7020, 480);
  flPic.place(240, 780, 3240, 3000);
  lblwarn.place(240, 3900, 7020, 300);
  cmdset.place(240, 4860, 2280, 480);
  cmdno.place(2610, 4860, 2280, 480);
  cmdback.place(4980, 4860, 2280, 480);

  set_title_style(lbltitle, 16);
  flPic.set_pattern("*.jpg");
  imgpic.set_stretch(true);
  lblwarn.set_caption("(Maximum File Name: 20 Characters)");
  lblwarn.set_alignment(forms::Align::center);
  lblwarn.set_font_size(9);
  lblwarn.set_fore_color(light_text);
  cmdset.set_caption("Use This Picture");
  cmdset.on_click([this] { cmdset_Click(); });
  cmdno.set_caption("Use No Picture");
  cmdno.on_click([this] { cmdno_Click(); });
  cmdback.set_caption("Back");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
  flPic.on_click([this] { flPic_Click(); });
}

void PicturePicker::Form_Load() {
  // exchange empties the statics, so a later load that did not go through open_over gets no opener
  // rather than the previous picker's one.
  opener_ = std::exchange(opening_over_, {});
  show_choice_ = std::exchange(opening_show_choice_, {});
  if (forms::Form* form = opener()) form->set_enabled(false);
  skin_form(imgback);
  skin_buttons(*this);
  flPic.set_path(folder_);
  lbltitle.set_caption(trim(title()));
  // This stays off until a file is clicked in the list, because until then there is no picked name
  // to use.
  cmdset.set_enabled(false);

  const std::string stored = trim(stored_picture());
  // A stored name equal to none_text, or one that picture_path does not find, leaves found empty
  // and hides the preview.
  const std::string found = stored == none_text ? std::string() : picture_path(folder_, stored);
  if (!found.empty()) imgpic.set_picture(found);
  imgpic.set_visible(!found.empty());
  show();
}

void PicturePicker::flPic_Click() {
  // folder_ ends with its slash, so "pics/" plus "a.jpg" gives "pics/a.jpg".
  imgpic.set_picture(folder_ + trim(flPic.file_name()));
  imgpic.set_visible(true);
  cmdset.set_enabled(true);
}

void PicturePicker::cmdset_Click() {
  use_picture(trim(flPic.file_name()));
  // Both use buttons end in Back, so a picker makes at most one choice.
  cmdback_Click();
}

void PicturePicker::cmdno_Click() {
  use_no_picture();
  cmdback_Click();
}

void PicturePicker::cmdback_Click() {
  // before_back runs while the opener is still disabled and the picker still loaded.
  before_back();
  if (forms::Form* form = opener()) form->set_enabled(true);
  unload();
}

void PicturePicker::show_in_opener() const {
  // The opener is shown the choice only if it is still loaded and a callback was given.
  if (forms::Form* form = opener(); form != nullptr && show_choice_) show_choice_(*form);
}

// ---- Promotion pictures ---------------------------------------------------------

namespace {

constexpr std::size_t promotion_picture_width = 20;

}  // namespace

void pics_folder_note(forms::Label& lblwarn2) {
  lblwarn2.place(240, 4230, 7020, 480);
  lblwarn2.set_caption(
      "Wrestler and staff pictures must be located in a folder named \"PICS\", not the \"GFX\" folder.");
  lblwarn2.set_alignment(forms::Align::center);
  lblwarn2.set_font_size(9);
  lblwarn2.set_fore_color(light_text);
}

bool picture_name_fits(const std::string& picked) {
  // A name of exactly 20 characters fits; a name of 21 is refused with a message.
  if (picked.size() <= promotion_picture_width) return true;
  forms::msg_box("That file name is longer than 20 characters.", forms::Buttons::ok, forms::Icon::exclamation,
                 "Error!");
  return false;
}

PromotionPicturePicker::PromotionPicturePicker(std::string name, std::string caption, std::string folder,
                                               std::string PromotionRecord::*field)
    : PicturePicker(std::move(name), std::move(caption), std::move(folder)), field_(field) {}

std::string PromotionPicturePicker::title() const { return promo_rec.initials; }

// field_ picks the logo or the banner field, so one class serves both pickers.
std::string PromotionPicturePicker::stored_picture() const { return promo_rec.*field_; }

void PromotionPicturePicker::use_picture(const std::string& picked) {
  // A refused name returns before the field is written. cmdset_Click still runs Back, so the
  // picker closes with the field unchanged.
  if (from_editor() && !picture_name_fits(picked)) return;
  promo_rec.*field_ = fixed_text(picked, promotion_picture_width);
}

// At the next load, the trimmed stored value equals none_text, so no preview is shown.
void PromotionPicturePicker::use_no_picture() { promo_rec.*field_ = fixed_text(none_text, promotion_picture_width); }
