/*
 * Builds the columnists' site: six writer names down the left and one column area on the right
 * that stays hidden until a name is clicked. Form_Load, through news_site::open_site, draws the
 * topic numbers and the promotion for the analysis column into topics_, then writes the names and
 * hides the column. Each click repaints the writer labels and writes that writer's column from
 * topics_. Reading the same writer twice in one visit therefore gives the same subjects.
 */
#include "news/frmNet5.h"

#include <vector>

#include "core/dates.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/text.h"
#include "games/skinning.h"
#include "news/news_site.h"
#include "news/story_parts.h"

using namespace core;

namespace frmnet5 {

constexpr int form_width = 10800, form_height = 9360;
constexpr int writers_left = 240, writers_width = 2700;
// The column starts at 3180 = 240 + 2700 + 240, one margin past the writers' strip, and ends at
// 3180 + 7380 = 10560, 240 short of the 10800 form edge.
constexpr int column_left = 3180, column_width = 7380;
// Writer i sits at 1680 + 480 × i and is 390 high, leaving a 90 gap. The sixth, i = 5, runs from
// 4080 to 4470, above the slogan at 4800.
constexpr int writer_top = 1680, writer_step = 480, writer_height = 390;

// The promotion the analysis column profiles for this visit: record 1 unless
// a later record's draw, one to the number of promotions, comes out 1, the
// last such record winning. Every record draws, record 1 included.
int16_t draw_analysis_fed() {
  std::vector<PromotionRecord> feds;
  // An unreadable or empty file gives 0, since fed starts at 0 and no record changes it.
  if (!story_parts::read_existing_file(promo_stem, feds)) return 0;
  const int count = static_cast<int>(feds.size());
  int16_t fed = 0;
  for (const PromotionRecord& p : feds) {
    if (fed == 0) fed = p.id;
    // With four promotions, each record draws random_number(4), and a 1 replaces whatever was
    // chosen before. The first record stays only when no later record draws 1.
    if (random_number(count) == 1) fed = p.id;
  }
  return fed;
}

}  // namespace frmnet5

frmNet5::frmNet5() : Form("frmNet5") {
  using namespace frmnet5;
  set_caption("Tarnvale : " + web_address);
  set_size(form_width, form_height);
  //  control                left           top   width          height
  imgback.place(0, 0, form_width, form_height);
  imgtitle.place(1890, 120, 7020, 900);
  lblslogan.place(writers_left, 4800, writers_width, 300);
  lblcolumnist.place(writers_left, 1200, writers_width, 390);
  for (int i = 0; i < lblwriter.size(); ++i)
    lblwriter[i].place(writers_left, writer_top + i * writer_step, writers_width, writer_height);
  lbltitle.place(column_left, 1200, column_width, 390);
  lblstory.place(column_left, 1680, column_width, 6480);
  lblcopyright.place(writers_left, 8280, 10320, 300);
  cmdback.place(4440, 8700, 1920, 450);

  imgtitle.set_stretch(true);
  lblcolumnist.set_caption("Our Columnists");
  lblcolumnist.set_font_size(11);
  for (forms::Label* heading : {&lblcolumnist, &lbltitle}) {
    set_heading_style(*heading);
  }
  for (int i = 0; i < lblwriter.size(); ++i) {
    lblwriter[i].set_fore_color(light_text);
    lblwriter[i].set_middle(true);
  }
  lbltitle.set_caption("Name's Column Name");
  lblstory.set_caption("Story");
  for (forms::Label* text : {&lblstory, &lblcopyright, &lblslogan}) text->set_fore_color(light_text);
  lblcopyright.set_alignment(forms::Align::center);
  cmdback.set_caption("Back");

  lblwriter.on_click([this](int index) { frmNet5_lblwriter_Click(index); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmNet5::Form_Load() {
  news_site::open_site(*this, imgback, imgtitle, news_site::site_banner(5), [this] {
    // The draws happen once per load and are kept in topics_, so each column click in this visit
    // reads the same subjects rather than drawing new ones.
    topics_.indi_topic = static_cast<int16_t>(random_number(5));
    topics_.women_topic = static_cast<int16_t>(random_number(3));
    topics_.star_topic = static_cast<int16_t>(random_number(3));
    topics_.question1_topic = static_cast<int16_t>(random_number(4));
    topics_.question2_topic = static_cast<int16_t>(random_number(4));
    topics_.top_five_topic = static_cast<int16_t>(random_number(11));
    topics_.soundtrack_topic = static_cast<int16_t>(random_number(10));
    topics_.analysis_fed = frmnet5::draw_analysis_fed();
    build_columnists_page();
  });
}

void frmNet5::cmdback_Click() { news_site::close_site(*this); }

// The clicked writer's name loses its fill and stands out against the page.
void frmNet5::frmNet5_lblwriter_Click(int index) {
  // Every writer gets the fill colour back first, so only the most recently clicked name is left
  // without one.
  for (int i = 0; i < lblwriter.size(); ++i) lblwriter[i].set_back_color(writer_back);
  lblwriter[index].clear_back_color();
  // Made visible on each click because build_columnists_page hides them. An index outside 0 to 5
  // still shows them, with whatever captions they last held.
  lbltitle.set_visible(true);
  lblstory.set_visible(true);
  switch (index) {
    case 0:
      write_analysis_column();
      break;
    case 1:
      write_postbag_column();
      break;
    case 2:
      write_indi_column();
      break;
    case 3:
      write_top_five_column();
      break;
    case 4:
      write_star_column();
      break;
    case 5:
      write_women_column();
      break;
    default:
      break;
  }
}

// ---- Private routines -----------------------------------------------------------

void frmNet5::build_columnists_page() {
  lblcopyright.set_caption("Copyright " + trim(format_date(game_date, "yyyy")) + " " + designer_credit);
  // Label i takes columnist_names[i], so the order of that list decides which column each click
  // index opens in the switch above.
  for (int i = 0; i < lblwriter.size(); ++i) lblwriter[i].set_caption(net5::columnist_names[static_cast<std::size_t>(i)]);
  // Title and story stay hidden until a writer is picked, so the "Name's Column Name" placeholder
  // does not show on a freshly opened page.
  lbltitle.set_visible(false);
  lblstory.set_visible(false);
}

void frmNet5::show_column(const net5::Column& column) {
  lbltitle.set_caption(column.title);
  lblstory.set_caption(column.story);
}

void frmNet5::write_analysis_column() { show_column(net5::analysis_column(topics_)); }
void frmNet5::write_postbag_column() { show_column(net5::postbag_column(topics_)); }
void frmNet5::write_indi_column() { show_column(net5::indi_column(topics_)); }
void frmNet5::write_top_five_column() { show_column(net5::top_five_column(topics_)); }
void frmNet5::write_star_column() { show_column(net5::star_column(topics_)); }
void frmNet5::write_women_column() { show_column(net5::women_column(topics_)); }
