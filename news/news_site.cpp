#include "news/news_site.h"

#include <algorithm>

#include "core/globals.h"
#include "core/text.h"
#include "games/skinning.h"
#include "mainscreen/frmInternet.h"

namespace news_site {

namespace {

void set_portal_enabled(bool enabled) {
  if (forms::is_loaded<frmInternet>()) forms::instance<frmInternet>().set_enabled(enabled);
}

}  // namespace

void open_site(forms::Form& site, forms::Image& imgback, forms::Image& imgtitle, const std::string& title_picture,
               const std::function<void()>& build_page) {
  skin_form(imgback);
  imgtitle.set_picture(title_picture);
  skin_buttons(site);
  build_page();
  site.show();
  set_portal_enabled(false);
}

bool read_player_promotion() {
  using namespace core;
  if (!open_file(promo_stem)) return false;
  const bool found =
      find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; });
  close_file(promo_stem);
  return found;
}

void close_site(forms::Form& site) {
  set_portal_enabled(true);
  site.unload();
}

std::string site_banner(int n) { return "gfx/ZVD_net" + std::to_string(n) + ".jpg"; }

int16_t best_ring_skill(const core::WrestlerRecord& w) { return std::max({w.brawl, w.tech, w.speed}); }

int16_t first_employer(const core::WrestlerRecord& w) {
  for (int16_t fed : w.employer) {
    if (fed != 0) return fed;
  }
  return 0;
}

void BestWorker::offer(int s, const core::WrestlerRecord& w) {
  if (s <= score) return;
  score = s;
  found = true;
  id = w.id;
  age = w.age;
  gender = w.gender;
  employer = first_employer(w);
  name = core::trim(w.name);
}

void Ranking::offer(int score, const std::string& name) {
  for (std::size_t i = 0; i < places_.size(); ++i) {
    if (score <= places_[i].score) continue;
    places_.pop_back();
    places_.insert(places_.begin() + static_cast<std::ptrdiff_t>(i), Place{score, name, true});
    return;
  }
}

std::string Ranking::name(int place) const { return places_.at(static_cast<std::size_t>(place)).name; }

std::string Ranking::three_names() const { return name(0) + ", " + name(1) + " and " + name(2); }

bool Ranking::full() const {
  return std::all_of(places_.begin(), places_.end(), [](const Place& p) { return p.held; });
}

}  // namespace news_site
