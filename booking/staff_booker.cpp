/*
 * Runs the auto-booking screen. While it is open the booking card form is disabled. The player
 * picks a booker and moves workers from the roster list into the crew list, and the Book button
 * passes that choice to book_by_staff. fill_lists and every move end in update_buttons, which
 * stops adding at ten and enables booking only at exactly ten. Back re-enables the booking card
 * and closes; a confirmed booking starts the show day, reports the quality and unloads both forms.
 */
#include "booking/staff_booker.h"

#include <string>
#include <vector>

#include "booking/frmBooking.h"
#include "core/globals.h"
#include "core/text.h"
#include "games/skinning.h"
#include "mainscreen/over_main.h"
#include "simulation/day_advance.h"

using namespace core;

frmAutoBook::frmAutoBook() : Form("frmAutoBook") {
  set_caption("Tarnvale : Auto Booker");
  // The booker and the explanation above; the workers to choose from and the
  // crew side by side below, the arrows between them. Each list holds a name
  // of 25 wide letters beside its scroll bar.
  set_size(15120, 9120);
  //  control              left   top  width  height
  imgback.place(0, 0, 15120, 9120);
  lbltitle.place(240, 180, 14640, 540);
  lblplease.place(240, 900, 6720, 300);
  lstbookers.place(240, 1200, 6720, 1800);
  lblexp.place(8160, 1200, 6720, 1800);
  lblroster.place(240, 3240, 6720, 300);
  lstroster.place(240, 3540, 6720, 4500);
  cmdadd.place(7200, 5190, 720, 480);
  cmdremove.place(7200, 5910, 720, 480);
  lblcrew.place(8160, 3240, 6720, 300);
  lstcrew.place(8160, 3540, 6720, 4500);
  cmdbook.place(10320, 8340, 2160, 540);
  cmdback.place(12720, 8340, 2160, 540);

  lbltitle.set_caption("Auto Booker");
  set_title_style(lbltitle, 18);
  for (forms::Label* heading : {&lblplease, &lblroster, &lblcrew}) {
    heading->set_fore_color(light_text);
    heading->set_font_bold(true);
  }
  lblplease.set_caption("Assistant Booker");
  lblroster.set_caption("Do Not Use");
  lblcrew.set_caption("Do Use");
  lstbookers.set_sorted(true);
  lstroster.set_sorted(true);
  lstcrew.set_sorted(true);
  lblexp.set_caption(
      "Please select the 10 workers that the assistant booker can use. Their quality will affect the show rating, "
      "and any 'open contract' workers will be paid for their work.");
  lblexp.set_fore_color(light_text);
  cmdadd.set_caption(">>");
  cmdremove.set_caption("<<");
  cmdbook.set_caption("Book The Show");
  cmdback.set_caption("Back");

  cmdadd.on_click([this] { cmdadd_Click(); });
  cmdremove.on_click([this] { cmdremove_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
  cmdbook.on_click([this] { cmdbook_Click(); });
}

void frmAutoBook::Form_Load() {
  // Only cmdback_Click enables the booking card again; a booking unloads that form instead.
  if (forms::is_loaded<frmBooking>()) forms::instance<frmBooking>().set_enabled(false);
  skin_form(imgback);
  skin_buttons(*this);
  // The lists are filled before show(), so the screen opens with the assistant selected and the
  // buttons already set.
  fill_lists();
  show();
}

std::string frmAutoBook::chosen_split() const {
  // Without the booking card there is no split to read, and "All" makes offered_crew take workers
  // of every split.
  return forms::is_loaded<frmBooking>() ? trim(forms::instance<frmBooking>().cmbsplit.text()) : std::string("All");
}

// ---- Handlers -----------------------------------------------------------------------

void frmAutoBook::cmdadd_Click() {
  const int picked = lstroster.list_index();
  if (picked < 0) return;
  // The name is read and added before its row is removed by index. Both lists are sorted, so the
  // name lands in its alphabetical place, and update_buttons then reselects row 0 of each list.
  lstcrew.add_item(lstroster.list(picked));
  lstroster.remove_item(picked);
  update_buttons();
}

void frmAutoBook::cmdremove_Click() {
  const int picked = lstcrew.list_index();
  if (picked < 0) return;
  lstroster.add_item(lstcrew.list(picked));
  lstcrew.remove_item(picked);
  update_buttons();
}

void frmAutoBook::cmdback_Click() {
  if (forms::is_loaded<frmBooking>()) forms::instance<frmBooking>().set_enabled(true);
  unload();
}

void frmAutoBook::cmdbook_Click() {
  const std::string booker = trim(lstbookers.text());
  // The || short-circuits: begin_show_day runs only after a yes, and if it returns false nothing
  // is booked and the screen stays open.
  if (forms::msg_box("Are you sure you want " + booker + " to book the show?", forms::Buttons::yes_no,
                     forms::Icon::exclamation, "Continue?") != forms::Answer::yes ||
      !begin_show_day()) {
    return;
  }
  const int32_t show_quality = book_by_staff(booker, crew());
  forms::msg_box(show_quality_text(show_quality), forms::Buttons::ok, forms::Icon::none, "Quality");

  set_main_enabled(true);
  bool show_cancelled = false;
  main_screen_post_booking(show_cancelled);
  forms::unload<frmBooking>();
  unload();
}

// ---- The screen's own work ------------------------------------------------------------

void frmAutoBook::fill_lists() {
  lstbookers.clear();
  lstroster.clear();
  lstcrew.clear();
  for (const std::string& name : offered_bookers()) lstbookers.add_item(name);
  for (const std::string& name : offered_crew(chosen_split())) lstroster.add_item(name);
  // Selects the assistant by name, because sorting puts it at no fixed index; with two rows of
  // that name, the later one stays selected.
  for (int k = 0; k < lstbookers.list_count(); ++k) {
    if (lstbookers.list(k) == assistant_booker) lstbookers.set_list_index(k);
  }
  update_buttons();
}

void frmAutoBook::update_buttons() {
  constexpr int crew_size = 10;
  // Example: with 9 in the crew and 5 on the roster, adding is enabled and booking is not; one
  // more add makes 10, which disables adding and enables booking. Selecting row 0 gives each arrow
  // a row to act on, because the click handlers do nothing at index -1.
  if (lstcrew.list_count() >= crew_size || lstroster.list_count() == 0) {
    cmdadd.set_enabled(false);
  } else {
    lstroster.set_list_index(0);
    cmdadd.set_enabled(true);
  }
  if (lstcrew.list_count() == 0) {
    cmdremove.set_enabled(false);
  } else {
    lstcrew.set_list_index(0);
    cmdremove.set_enabled(true);
  }
  cmdbook.set_enabled(lstcrew.list_count() == crew_size);
}

std::vector<std::string> frmAutoBook::crew() const {
  std::vector<std::string> names;
  for (int k = 0; k < lstcrew.list_count(); ++k) names.push_back(lstcrew.list(k));
  return names;
}
