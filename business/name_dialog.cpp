/*
 * Lays out a one-line name dialog, taking its caption, title, tip and maximum length from Texts.
 * Derived screens call show_name with the stored name, which skins the form and puts the trimmed
 * name in the box. On Done they call valid_name and stop on an empty result.
 */
#include "business/name_dialog.h"

#include "core/records.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;

NameDialog::NameDialog(std::string name, const Texts& texts) : Form(std::move(name)) {
  set_caption(texts.caption);
  set_size(5760, 2880);
  //  control              left   top  width  height
  imgback.place(0, 0, 5760, 2880);
  lbltitle.place(240, 180, 5280, 420);
  lblname.place(240, 960, 960, 300);
  txtname.place(1320, 900, 4200, 360);
  cmdok.place(240, 1980, 2520, 480);
  cmdback.place(3000, 1980, 2520, 480);

  lbltitle.set_caption(texts.title);
  set_title_style(lbltitle);
  lblname.set_caption("Name");
  lblname.set_tool_tip(texts.name_tip);
  set_heading_style(lblname);
  txtname.set_max_length(texts.name_width);
  txtname.set_text("Default Name");
  cmdok.set_caption("Done");
  cmdok.set_tool_tip("Click here when you are satisfied with the name.");
  // Enter presses Done.
  cmdok.set_default(true);
  cmdback.set_caption("Cancel");
  cmdback.set_tool_tip("Go back without making changes.");

  cmdok.on_click([this] { cmdok_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void NameDialog::show_name(const std::string& stored) {
  skin_form(imgback);
  skin_buttons(*this);
  txtname.set_text(trim(stored));
}

std::string NameDialog::valid_name() const {
  const std::string name = trim(txtname.text());
  // An empty name or the none_text placeholder is refused with a message, and the caller gets an
  // empty string back.
  if (name.empty() || name == none_text) {
    forms::msg_box("This is not a valid name", forms::Buttons::ok, forms::Icon::exclamation, "Error!");
    return "";
  }
  return name;
}
