/*
 * Builds a news web page with teasers for three featured workers, a random dance of the day and
 * three main stories. On load, news_site::open_site shows the backdrop and banner and is handed
 * build_news_page. That routine opens the wrestler file, scans it once to pick the three featured
 * names, writes the teasers from them, fills the story labels and closes the file. The picks stay
 * in member strings that the Read More buttons later pass to open_profile, which hands the name to
 * frmProfile through its statics.
 */
#include "news/frmNet1.h"

#include "core/globals.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"
#include "news/frmTVGuide.h"
#include "news/net1_stories.h"
#include "news/news_site.h"
#include "news/story_parts.h"
#include "roster/frmProfile.h"

using namespace core;

namespace frmnet1 {

// The page's columnists: the first, a woman, picks the best independent
// worker; the third writes a column of his own.
const std::string indie_columnist = "Delia Marchbank";
const std::string next_big_columnist = "Corran Tully";
const std::string greatest_columnist = "Osric Hale";
const std::string greatest_column = "The Measure Of Greatness";

constexpr int form_width = 9600, form_height = 10140;
constexpr int teaser_top = 1500, teaser_step = 780;
constexpr int story_top = 4920, story_step = 1500;

// The dances of the day: the box's title and its text.
struct Dance {
  const char* title;
  const char* text;
};
// Thirteen entries, matching the random_number(13) draw in cmdcoach_Click; adding a dance means
// changing both.
constexpr Dance dances[13] = {
    {"The Foxtrot", "The FOXTROT: a ballroom dance with slow and quick steps."},
    {"The Charleston", "The CHARLESTON: a lively dance of the 1920's."},
    {"The Quickstep", "The QUICKSTEP: a fast modern ballroom dance."},
    {"The Polka", "The POLKA: a lively 19th century dance."},
    {"The Twist", "The TWIST: a dance craze started by Sonny Checkwell."},
    {"The Hustle", "The HUSTLE: a little-known, but extremely lively dance."},
    {"The Rumbleduff", "RUMBLEDUFF: a popular dance amongst men with ample rear ends."},
    {"The Tango", "The TANGO: a dance which takes two."},
    {"The Salsa", "The SALSA: a latin-american dance."},
    {"The Samba", "The SAMBA: a latin-american dance."},
    {"The Funky Chicken", "The FUNKY CHICKEN: a dance for crazy poultry."},
    {"The Waltz", "The WALTZ: old-school baby!"},
    {"Disco", "DISCO: eugh!"},
};

// Heading style of the page.
void heading(forms::Label& label, const std::string& caption) {
  label.set_caption(caption);
  label.set_font_size(12);
  set_heading_style(label);
}

}  // namespace frmnet1

frmNet1::frmNet1() : Form("frmNet1") {
  using namespace frmnet1;
  set_caption("Tarnvale : " + web_address);
  set_size(form_width, form_height);
  //  control              left   top  width  height
  imgback.place(0, 0, form_width, form_height);
  imgtitle.place(1290, 120, 7020, 900);
  lblheader.place(240, 1080, 9120, 360);
  lblbestindi.place(240, teaser_top, 7560, 720);
  cmdbestindi.place(7980, teaser_top + 120, 1380, 420);
  lblnextbig.place(240, teaser_top + teaser_step, 7560, 720);
  cmdnextbig.place(7980, teaser_top + teaser_step + 120, 1380, 420);
  lblgreatest.place(240, teaser_top + 2 * teaser_step, 7560, 720);
  cmdgreatest.place(7980, teaser_top + 2 * teaser_step + 120, 1380, 420);
  lblcoach.place(240, 3900, 7560, 360);
  cmdcoach.place(7980, 3870, 1380, 420);
  lbldiv1.place(240, 4380, 9120, 15);
  lblmain.place(240, 4500, 9120, 360);
  // Story i starts at 4920 + 1500·i and is 1380 tall, so the third ends at 9300, just above the
  // lower divider at 9360.
  for (int i = 0; i < 3; ++i) lblstory[i].place(240, story_top + i * story_step, 9120, story_step - 120);
  lbldiv2.place(240, 9360, 9120, 15);
  cmdtv.place(240, 9510, 4200, 450);
  cmdback.place(7440, 9510, 1920, 450);

  imgtitle.set_stretch(true);
  heading(lblheader, "Today's Articles");
  heading(lblcoach, "Quennick's Dance Of The Day!!!");
  heading(lblmain, "Main Stories");
  for (forms::Label* teaser : {&lblbestindi, &lblnextbig, &lblgreatest}) teaser->set_fore_color(light_text);
  for (int i = 0; i < 3; ++i) lblstory[i].set_fore_color(light_text);
  for (forms::Label* line : {&lbldiv1, &lbldiv2}) line->set_back_color(gold_text);
  for (forms::CommandButton* more : {&cmdbestindi, &cmdnextbig, &cmdgreatest, &cmdcoach}) more->set_caption("Read More");
  cmdtv.set_caption(web_address + " TV Guide");
  cmdback.set_caption("Back");

  cmdbestindi.on_click([this] { cmdbestindi_Click(); });
  cmdnextbig.on_click([this] { cmdnextbig_Click(); });
  cmdgreatest.on_click([this] { cmdgreatest_Click(); });
  cmdcoach.on_click([this] { cmdcoach_Click(); });
  cmdtv.on_click([this] { cmdtv_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmNet1::Form_Load() {
  news_site::open_site(*this, imgback, imgtitle, news_site::site_banner(1), [this] { build_news_page(); });
}

void frmNet1::cmdback_Click() { news_site::close_site(*this); }

void frmNet1::cmdtv_Click() { forms::load<frmTVGuide>(); }

void frmNet1::cmdbestindi_Click() { open_profile(best_indi_name); }
void frmNet1::cmdnextbig_Click() { open_profile(next_big_name); }
void frmNet1::cmdgreatest_Click() { open_profile(greatest_name); }

void frmNet1::cmdcoach_Click() {
  const frmnet1::Dance& dance = frmnet1::dances[random_number(13) - 1];
  forms::msg_box(dance.text, forms::Buttons::ok, forms::Icon::none, dance.title);
}

// ---- Private routines -----------------------------------------------------------

void frmNet1::open_profile(const std::string& name) {
  frmProfile::wherefrom = 1;
  frmProfile::lookfor = name;
  forms::load<frmProfile>();
}

void frmNet1::build_news_page() {
  // If the wrestler file does not open, nothing on the page is written and close_file is not
  // reached.
  if (!open_file(wres_stem)) return;
  // Must run before write_teasers. It sets next_big_name and greatest_name as members and returns
  // the independent pick, and the teasers read all three.
  best_indi_name = pick_feature_worker();
  write_teasers();
  const auto stories = net1_stories::main_stories();
  // lblstory holds three labels, as the constructor's loops show, so story_slots must stay at most
  // 3.
  for (int i = 0; i < net1_stories::story_slots; ++i) lblstory[i].set_caption(stories[static_cast<std::size_t>(i)]);
  close_file(wres_stem);
}

void frmNet1::write_teasers() {
  using namespace frmnet1;
  // Holds references to the label, the button and the name member, so the loop below sees the
  // names just picked.
  struct Teaser {
    forms::Label& label;
    forms::CommandButton& more;
    const std::string& name;
    std::string text;
  };
  const Teaser teasers[] = {
      {lblbestindi, cmdbestindi, best_indi_name,
       "In this article, " + indie_columnist +
           " takes a look at who she considers to be the Best Independent Wrestler in North America today - " +
           best_indi_name + "."},
      {lblnextbig, cmdnextbig, next_big_name,
       "Who is the next 'Big Thing' in wrestling? " + next_big_columnist + " thinks that " + next_big_name +
           " is heading straight for the top!"},
      {lblgreatest, cmdgreatest, greatest_name,
       greatest_name + " - the greatest wrestler in the world today? " + greatest_columnist +
           " examines the evidence in today's edition of '" + greatest_column + "'."},
  };
  for (const Teaser& t : teasers) {
    // A name still equal to not_found_text means no worker qualified. The teaser then shows the
    // unavailable text and its Read More stays disabled, so open_profile is never reached with
    // that name.
    const bool found = t.name != not_found_text;
    t.label.set_caption(found ? t.text : story_parts::unavailable_text);
    t.more.set_enabled(found);
  }
}

std::string frmNet1::pick_feature_worker() {
  std::string best_indi(not_found_text);
  next_big_name = greatest_name = std::string(not_found_text);
  // Scores start at 0 and offer needs a strictly higher score. A pick therefore needs a score
  // above 0, and on a tie the earlier record keeps the place.
  int best_indi_score = 0, next_big_score = 0, greatest_score = 0;
  for (wres_pos = 1; wres_pos <= wres_count; ++wres_pos) {
    // A failed read ends the scan early, keeping the picks made so far.
    if (!read_record(wres_stem, wres_pos)) break;
    const WrestlerRecord& w = wres_rec;
    const int best = story_parts::best_ring_skill(w);
    // A worker counts only if any of the three position values is below 7 and the status is "Nor".
    const bool in_ring = w.position[0] < 7 || w.position[1] < 7 || w.position[2] < 7;
    if (!in_ring || w.status != "Nor") continue;
    const std::string name = trim(w.name);
    const auto offer = [&](bool qualifies, int score, int& best_score, std::string& chosen) {
      if (qualifies && score > best_score) {
        best_score = score;
        chosen = name;
      }
    };
    // Independent pick: adult, over below 80, and a contract other than "Wri". With best 70, over
    // 50 and charisma 60 the score is 280 + 100 + 120 = 500.
    offer(w.age >= 18 && w.over < 80 && w.contract != "Wri", 4 * best + 2 * w.over + 2 * w.charisma,
          best_indi_score, best_indi);
    // Next-big pick: gender -1, aged 18 to 29, over 41 to 74. With best 60 and charisma 50 the
    // score is 240 + 150 = 390.
    offer(w.gender == -1 && w.age >= 18 && w.age <= 29 && w.over >= 41 && w.over <= 74, 4 * best + 3 * w.charisma,
          next_big_score, next_big_name);
    // Greatest pick: adult with over 71 or more. The three offers are separate, so one worker can
    // win several. For example, a 25-year-old with gender -1, over 72 and a contract other than
    // "Wri" qualifies for all three.
    offer(w.age >= 18 && w.over >= 71, 3 * best + 2 * w.charisma + 2 * w.over, greatest_score, greatest_name);
  }
  return best_indi;
}
