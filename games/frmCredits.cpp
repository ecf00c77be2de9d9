/*
 * Builds the credits window as a theatre programme: a title, an invitation, then five cast entries
 * separated by star rows, with two clickable labels along the bottom edge. The constructor places
 * and styles every control. Form_Load applies the skin, shows the window and hides the game menu.
 * The Exit label shows the menu again and unloads this form. The other label opens frmCreditsXtra,
 * which disables this form until its own Back is pressed.
 */
#include "games/frmCredits.h"

#include <array>

#include "games/frmCreditsXtra.h"
#include "games/frmGameMenu.h"
#include "games/skinning.h"


frmCredits::frmCredits() : Form("frmCredits") {
  set_caption("Tarnvale : Credits");
  // Every place call below uses the same units as set_size; each cast entry sits just above the
  // next separator, e.g. lblcreator ends at 2790 + 750 = 3540, leaving 30 before lbldiv2[0] at
  // 3570.
  set_size(9600, 8400);
  //  control              left   top  width  height
  imgback.place(0, 0, 9600, 8400);
  lbltitle.place(240, 150, 9120, 540);
  lbldiv1.place(240, 690, 9120, 270);
  lblinvite.place(600, 990, 8400, 1380);
  lblcast.place(240, 2430, 9120, 300);
  lblcreator.place(600, 2790, 8400, 750);
  lbldiv2[0].place(240, 3570, 9120, 270);
  lblwriter.place(600, 3870, 8400, 750);
  lbldiv2[1].place(240, 4650, 9120, 270);
  lblkeeper.place(600, 4950, 8400, 750);
  lbldiv2[2].place(240, 5730, 9120, 270);
  lbltester.place(600, 6030, 8400, 750);
  lbldiv2[3].place(240, 6810, 9120, 270);
  lblunderstudy.place(600, 7110, 8400, 750);
  // Both clickable labels share the bottom row: 3960 to 5160 and 5280 to 9480, each ending at 7920
  // + 330 = 8250, inside the 8400 height.
  cmdback.place(3960, 7920, 1200, 330);
  cmdothers.place(5280, 7920, 4200, 330);

  lbltitle.set_caption("The Credits Of Tarnvale");
  set_title_style(lbltitle, 18);
  lbldiv1.set_caption("-----");
  lblinvite.set_caption(
      "Ladies and gentlemen, please take your seats. The house lights are dimming, the ring announcer is "
      "clearing his throat and tonight's programme is about to begin. Before the opening bell, allow us to "
      "present the company behind the curtain: the players who raised every arena in the valley, wrote every "
      "rivalry and booked every card you are about to see. Kindly hold your applause until the final curtain.");
  lblcast.set_caption("--- The Cast ---");
  set_heading_style(lblcast);
  lblcreator.set_caption(
      "The Tarnvale team as The Creator, Designer and Programmer, who dreamt up the valley, drew its map of "
      "promotions and wrote every line that keeps the show on the road, night after night.");
  lblwriter.set_caption(
      "The Tarnvale team as The Storyteller, of the creative team, who filled the valley with rivalries, "
      "comebacks and betrayals, and taught the commentators what to shout when the chairs come out.");
  lblkeeper.set_caption(
      "The Tarnvale team as The Keeper of Records, of the creative team, who gave every worker a name, a "
      "gimmick and a grudge, and every title belt a history worth fighting for.");
  lbltester.set_caption(
      "The Tarnvale team as The Playtester, who booked a thousand cards, ran promotions into the ground and "
      "back again, and reported every loose turnbuckle so that you would never trip over one.");
  lblunderstudy.set_caption(
      "The Tarnvale team as The Understudy, creative team member and beta tester, who stepped in wherever a "
      "scene needed a hand and watched the finished show one last time before the doors opened.");
  // Looping to size() fills all four separator labels declared in the header, so the count is kept
  // in one place.
  for (int i = 0; i < lbldiv2.size(); ++i) lbldiv2[i].set_caption("*****");
  cmdback.set_caption("Exit");
  cmdback.set_font_size(11);
  set_heading_style(cmdback);
  cmdback.set_alignment(forms::Align::center);
  // The handlers capture this, so they are valid only while this form object exists.
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);

  cmdothers.set_caption("For the supporting cast, please click here.");
  cmdothers.set_font_size(9);
  cmdothers.set_fore_color(gold_text);
  cmdothers.on_click([this] { cmdothers_Click(); });

  // lblcast is centred with the dividers, but the loop leaves its colour as set_heading_style set
  // it; only the dividers get light_text.
  for (forms::Label* label : {&lbldiv1, &lbldiv2[0], &lbldiv2[1], &lbldiv2[2], &lbldiv2[3], &lblcast}) {
    label->set_alignment(forms::Align::center);
    if (label != &lblcast) label->set_fore_color(light_text);
  }
  // The invitation and the five cast entries share one small, light, centred body style.
  for (forms::Label* label : {&lblinvite, &lblcreator, &lblwriter, &lblkeeper, &lbltester, &lblunderstudy}) {
    label->set_font_size(9);
    label->set_fore_color(light_text);
    label->set_alignment(forms::Align::center);
  }
}

// The skin is applied before the window is shown.
void frmCredits::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  show();
  // The menu is hidden only when it is already loaded, so opening the credits without a menu
  // leaves nothing to hide.
  if (forms::is_loaded<frmGameMenu>()) forms::instance<frmGameMenu>().hide();
}

void frmCredits::cmdback_Click() {
  // Unlike Form_Load, this shows the menu without an is_loaded check before unloading the credits.
  forms::instance<frmGameMenu>().show();
  unload();
}

// frmCreditsXtra disables this window while it is open and re-enables it on Back.
void frmCredits::cmdothers_Click() { forms::load<frmCreditsXtra>(); }
