/*
 * Shows the supporting cast in two columns. On the left, message-board regulars and two web sites
 * come from the others table; on the right, ring names come from the workers table, with a headed
 * note beneath. Both lists are multi-line text boxes filled at load time by appending one trimmed
 * name per line. While this window is open it disables frmCredits if that form is loaded, and Back
 * re-enables it before unloading.
 */
#include "games/frmCreditsXtra.h"

#include <array>

#include "core/text.h"
#include "games/frmCredits.h"
#include "games/skinning.h"

using namespace core;

namespace {

// The message-board regulars, then the staff of two web sites.
const std::array<const char*, 49> others = {
    "Aldo Brennick",
    "Bettina Carrowe",
    "Calder \"The Hammer\" Vance",
    "Dunstan Mirewood",
    "Edda Fallowmere",
    "Fitch Harrowgate",
    "Gemma \"Gem\" Tolliver",
    "Hollis Quarrington",
    "Ines Brackwater",
    "Jory Pendlecombe",
    "Kestrel Amwright",
    "Lorcan \"Lucky\" Daventree",
    "Mabry Ostwick",
    "Nell Carraway",
    "Oswin Thackeray-Lowe",
    "Perrin Wendlebury",
    "Quill Ashcombe",
    "Rhosyn Gallowbrook",
    "Soren \"Slam\" Hartigan",
    "Tamsin Welldrake",
    "Ulric Fenmoor",
    "Vesna Crowhurst",
    "Wendel Pickersgill",
    "Xander Holloway-Peck",
    "Yara Summerlea",
    "Zeb \"The Zebra\" Marlowe",
    "Anselm Radcliffe-Brown",
    "Brisa Ketteridge",
    "Corin Wyebridge",
    "Delphine Ashgrove",
    "Emrys \"Taps\" Colwood",
    "Fenna Gravesend",
    "Garrick Ollerton",
    "Hester Dunmallow",
    "Ivo Lanthorne",
    "Jessamy Pruett",
    "Kit \"Kingpin\" Alderney",
    "Linnea Foxborough",
    "Merritt Coldharbour",
    "Niamh Westerbrook",
    "Orrin Halsworth",
    "Posy Underhay",
    "Rafferty Kilbane",
    "Saffi \"Spider\" Trelawney",
    "Teodor Blackacre",
    "Una Merriweather",
    "Wystan Polgrean",
    "The staff of Ringpost Valley Online",
    "The staff of The Turnbuckle Times",
};

// Ring names of working wrestlers who have played the game.
const std::array<const char*, 22> workers = {
    "Brick Calloway",   "The Gravedigger Kid", "Lash Montrose",    "Maverick Steele",  "Dynamo Reyes",
    "Ivory Blaze",      "Titan Kolb",          "Rocco Venture",    "The Lone Heron",   "Sasha Cordite",
    "Buzzsaw Bryce",    "Hurricane Hale",      "Jett Sterling",    "Krusher Kowal",    "Lady Nightshade",
    "Mister Midnight",  "Nitro Nash",          "Outlaw Pike",      "Razor Quinlan",    "Spike Donnelly",
    "Thunder Tamaki",   "Vex Valentine",
};

}  // namespace

frmCreditsXtra::frmCreditsXtra() : Form("frmCreditsXtra") {
  set_caption("Tarnvale : Other Credits");
  set_size(9600, 7200);
  //  control              left   top  width  height
  imgback.place(0, 0, 9600, 7200);
  // The left column runs from 240 to 4800, the right from 5040 to 9360. lblworkers ends at 1200 +
  // 3360 = 4560, and lblnote starts 120 below it at 4680.
  lbltitle.place(240, 150, 4560, 600);
  lblothers.place(240, 840, 4560, 5520);
  lbltitle2.place(5040, 150, 4320, 600);
  lblmark.place(5040, 840, 4320, 300);
  lblworkers.place(5040, 1200, 4320, 3360);
  lblnote.place(5040, 4680, 4320, 1680);
  cmdback.place(3900, 6540, 1800, 450);

  // Both column headings get the same size, heading style and centring.
  for (forms::Label* heading : {&lbltitle, &lbltitle2}) {
    heading->set_font_size(12);
    set_heading_style(*heading);
    heading->set_alignment(forms::Align::center);
  }
  lbltitle.set_caption("Other People Who Have In Some Way Impacted ZVD");
  lbltitle2.set_caption("Real Life Wrestlers Who Have Played My Game!");
  lblmark.set_caption("Piran's Mark Out List");
  lblmark.set_font_bold(true);
  lblmark.set_alignment(forms::Align::center);
  lblmark.set_fore_color(light_text);
  // Multi-line is what lets the "\n" joins in add_others_line and add_workers_line show as
  // separate rows.
  for (forms::TextBox* list : {&lblothers, &lblworkers}) {
    list->set_multi_line(true);
    list->set_locked(true);
  }
  lblnote.set_caption(
      "If you are a wrestler and you have played this game, I would love to hear from you. Drop me a line "
      "through the message board and tell me which promotion you ran, how far you took it and who you put "
      "over. Every worker who gets in touch earns a place on the list above, and maybe a spot on the card.");
  lblnote.set_font_size(9);
  lblnote.set_fore_color(light_text);
  cmdback.set_caption("Back");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmCreditsXtra::Form_Load() {
  // The credits window stays disabled until cmdback_Click turns it back on.
  if (forms::is_loaded<frmCredits>()) forms::instance<frmCredits>().set_enabled(false);
  skin_form(imgback);
  skin_buttons(*this);
  // The left list starts with a heading line and then takes every name, so its 49 names give 50
  // lines.
  lblothers.set_text("The ZVB Message Board Regulars");
  for (const char* name : others) add_others_line(name);
  // The right list has no heading, so it starts with the first name and the loop starts at index
  // 1; this gives 22 lines with no leading blank line.
  lblworkers.set_text(workers.front());
  for (std::size_t k = 1; k < workers.size(); ++k) add_workers_line(workers[k]);
  // The window is shown only after both lists are filled.
  show();
}

void frmCreditsXtra::cmdback_Click() {
  // The credits window is re-enabled only if it is still loaded.
  if (forms::is_loaded<frmCredits>()) forms::instance<frmCredits>().set_enabled(true);
  unload();
}

// One more line at the foot of the list.
void frmCreditsXtra::add_others_line(const std::string& name) {
  // Each call rebuilds the whole text and appends the name after trim. For example, the heading
  // followed by "Aldo Brennick" becomes "The ZVB Message Board Regulars\nAldo Brennick".
  lblothers.set_text(lblothers.text() + "\n" + trim(name));
}

void frmCreditsXtra::add_workers_line(const std::string& name) {
  // This works the same way for the workers list; the first name was set directly in Form_Load, so
  // each call only adds a line break and the next name.
  lblworkers.set_text(lblworkers.text() + "\n" + trim(name));
}
