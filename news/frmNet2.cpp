#include "news/frmNet2.h"

#include <array>

#include "core/dates.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"
#include "news/indie_scene.h"
#include "news/news_site.h"

using namespace core;

namespace frmnet2 {

constexpr int form_width = 9600, form_height = 8940;

// Where the indie shows of the main story are held.
constexpr std::array<const char*, 10> dream_match_places = {
    "Detroit ", "Philly ", "Atlanta ", "New York ", "Queens ", "Long Island ", "Los Angeles ", "Texas ",
    "the Harrow Hall ", "Nevada ",
};
constexpr std::array<const char*, 10> triple_threat_places = {
    "Detroit ", "Philly ", "Atlanta ", "New York ", "Queens ", "Long Island ", "Los Angeles ", "Texas ",
    "Memphis ", "Nevada ",
};

const char* place(const std::array<const char*, 10>& places) {
  return places[static_cast<std::size_t>(random_number(10) - 1)];
}

}  // namespace frmnet2

frmNet2::frmNet2() : Form("frmNet2") {
  using namespace frmnet2;
  set_caption("Tarnvale : " + web_address);
  set_size(form_width, form_height);
  //  control               left   top  width  height
  imgback.place(0, 0, form_width, form_height);
  imgtitle.place(1290, 120, 7020, 900);
  lbllogo.place(240, 1080, 9120, 360);
  lblmaintitle.place(240, 1500, 9120, 360);
  lblmainstory.place(240, 1890, 9120, 1500);
  lbldiv1.place(240, 3480, 9120, 15);
  lbltitle2.place(240, 3600, 9120, 330);
  lblstory2.place(240, 3960, 9120, 1230);
  lblreport2.place(240, 5220, 9120, 270);
  lbldiv2.place(240, 5580, 9120, 15);
  lbltitle3.place(240, 5700, 9120, 330);
  lblstory3.place(240, 6060, 9120, 1350);
  lblreport3.place(240, 7440, 9120, 270);
  lbldiv3.place(240, 7800, 9120, 15);
  lblcopyright.place(240, 7920, 9120, 270);
  cmdback.place(3840, 8340, 1920, 450);

  imgtitle.set_stretch(true);
  lbllogo.set_caption("The number one site for independent wrestling!!!");
  set_title_style(lbllogo, 12);
  lblmaintitle.set_caption("Main Story");
  lblmaintitle.set_font_size(12);
  lblmaintitle.set_font_bold(true);
  for (forms::Label* title : {&lblmaintitle, &lbltitle2, &lbltitle3}) {
    set_heading_style(*title);
  }
  for (forms::Label* text : {&lblmainstory, &lblstory2, &lblstory3, &lblreport2, &lblreport3, &lblcopyright}) {
    text->set_fore_color(light_text);
  }
  lblreport2.set_alignment(forms::Align::right);
  lblreport3.set_alignment(forms::Align::right);
  lblcopyright.set_alignment(forms::Align::center);
  for (forms::Label* line : {&lbldiv1, &lbldiv2, &lbldiv3}) line->set_back_color(gold_text);
  cmdback.set_caption("Back");

  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmNet2::Form_Load() {
  news_site::open_site(*this, imgback, imgtitle, news_site::site_banner(2), [this] { build_indie_page(); });
}

void frmNet2::cmdback_Click() { news_site::close_site(*this); }

// ---- Private routines -----------------------------------------------------------

void frmNet2::build_indie_page() {
  lblcopyright.set_caption("Copyright (c) " + format_date(game_date, "yyyy") + " " + site_name +
                           ", run by Jed Tarrant and Mina K. Osgood. All rights reserved.");
  if (!open_file(wres_stem)) return;
  write_main_story();
  write_profile_story();
  write_feature_story();
  close_file(wres_stem);
}

void frmNet2::write_main_story() {
  using namespace frmnet2;
  const int kind = random_number(4);
  if (kind == 1 || kind == 2) {
    // The best in the ring: a dream match of two, or a triple threat.
    news_site::Ranking best(kind == 1 ? 2 : 3);
    indie_scene::scan_candidates([&](const WrestlerRecord& w) {
      best.offer(news_site::best_ring_skill(w) + random_number(15), trim(w.name));
    });
    const std::string first = best.name(0), second = best.name(1);
    if (kind == 1) {
      lblmaintitle.set_caption(first + " vs " + second + " announced!");
      lblmainstory.set_caption(
          "There was excitement amongst indi wrestling fans this week, as it was announced that the big show being "
          "held in " +
          std::string(place(dream_match_places)) + "on Saturday will be headlined by " + first + " taking on " +
          second +
          " in a singles bout. This is an indi dream match, as both these two workers are considered to be amongst "
          "the best in the country. Tickets are priced $12 for adults, $6 for children. ");
    } else {
      lblmaintitle.set_caption("Triple Threat this weekend!");
      lblmainstory.set_caption(
          "Huge news for fans in the " + std::string(place(triple_threat_places)) +
          "area, as the show this weekend has a confirmed main event of " + first + " fighting " + second + " and " +
          best.name(2) +
          " in a triple threat match! With three of the best indi workers in the country fighting it out, this "
          "show has become a must-see event. It has been reported that scouts from some of the major promotions "
          "will be on hand to watch, adding credibility to the rumours that " +
          first + " in particular is about to be signed by a big federation. ");
    }
    return;
  }
  if (kind == 3) {
    // The one worker in demand.
    news_site::BestWorker best;
    indie_scene::scan_candidates([&](const WrestlerRecord& w) {
      best.offer(news_site::best_ring_skill(w) + w.charisma + w.over + random_number(15), w);
    });
    const std::string& name = best.name;
    const std::string pronoun = best.gender == -1 ? "he " : best.gender == 0 ? "she " : "";
    lblmaintitle.set_caption(name + " in demand?");
    lblmainstory.set_caption("Rumours are abound that one of the major stars of the independent scene, " + name +
                             ", is being watched closely by some major promotions, and that a contract offer is not "
                             "far off. The talented " +
                             name +
                             " is one of the best workers currently without a deal, and many feel " + pronoun +
                             "would be a huge asset to any promotion. ");
    return;
  }
  // The state of the scene, by the state of the whole business.
  news_site::Ranking best(3);
  indie_scene::scan_candidates([&](const WrestlerRecord& w) {
    best.offer(news_site::best_ring_skill(w) + w.charisma + w.over + random_number(15), trim(w.name));
  });
  const std::string three = best.three_names();
  const int16_t state = gameinfo_rec.industry_state;
  if (state < 25) {
    lblmaintitle.set_caption("Wrestling slump affecting indi promotions!");
    lblmainstory.set_caption(
        "Unfortunately, it looks as though the current slump in the wrestling industry is hitting indi wrestling "
        "hard. Despite a lot of great talent currently wrestling independently - workers like " +
        three +
        " - attendance levels are falling, and some small-time promotions are folding. In these times of of "
        "trouble, here at " +
        site_name + " we encourage you to help your local workers out and go to shows in your area. ");
  } else if (state <= 75) {
    lblmaintitle.set_caption("Viva la alternative!");
    lblmainstory.set_caption(
        "Are you tired of the bland product being put out by the major federations? Why not check out your local "
        "independent promotions? Amongst the talent not currently working for major promotions are people like " +
        three +
        ", three of the most talented workers in the country. We encourage everyone to go to their local shows and "
        "help take independent wrestling to the next level. Trust us, you won't be disappointed! ");
  } else {
    lblmaintitle.set_caption("Independent wrestling booming!");
    lblmainstory.set_caption(
        "The current boom in wrestling means this is a great time for indi wrestling fans. There is an awesome "
        "array of talent currently fighting it out at independent level, with workers like " +
        three +
        " regularly tearing the house down. While the major promotions are putting on great shows, don't forget "
        "that you can catch a lot of great action at shows in your local area. We here at " +
        site_name + " will continue to bring you the best coverage. ");
  }
}
