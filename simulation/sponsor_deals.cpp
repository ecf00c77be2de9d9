#include "simulation/sponsor_deals.h"

#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/text.h"
#include "simulation/day_advance.h"
#include "simulation/day_steps.h"
#include "simulation/held_records.h"
#include "simulation/show_day.h"

using namespace core;

namespace sponsor_deals {

// Global to Backyard: public image above 50, and 50 or less.
constexpr std::array<std::array<int32_t, 2>, 6> pay_caps{{
    {1000, 1000}, {920, 860}, {820, 700}, {600, 530}, {450, 320}, {250, 100}}};

constexpr const char* news_desk = "News Desk";
constexpr const char* no_picture = "None";

// Both files of a sponsor step, read once.
struct SponsorDay {
  HeldRecords<PromotionRecord> promotions{promo_stem, {}};
  HeldRecords<SponsorRecord> sponsors{spo_stem, {}};
  bool load() { return promotions.load() && sponsors.load(); }
};

std::array<int16_t*, 4> slots_of(PromotionRecord& fed) {
  return {&fed.sponsor_main, &fed.sponsor_minor[0], &fed.sponsor_minor[1], &fed.sponsor_minor[2]};
}

// Empties every slot of the promotion holding the sponsor; true when one did.
bool clear_slots(PromotionRecord& fed, int16_t sponsor) {
  if (sponsor == 0) return false;  // 0 is an empty slot, not a sponsor
  bool changed = false;
  for (int16_t* slot : slots_of(fed)) {
    if (*slot == sponsor) {
      *slot = 0;
      changed = true;
    }
  }
  return changed;
}

// News about a computer promotion's sponsor, through the player's option.
void sponsor_news(const PromotionRecord& fed, const std::string& text) {
  if (mail_option_sends(gameinfo_rec.mail_sponsor, fed.size, player_fed_size))
    add_mail(trim(fed.initials) + " News", text, trim(fed.logo));
}

bool suits(const SponsorRecord& s, const PromotionRecord& fed) {
  return s.fed_id == 0 && fed.risk <= 100 - s.morality && s.pay <= sponsor_pay_cap(fed.size, fed.image);
}

// find_new_sponsor: the first free sponsor in file order that suits the
// promotion signs with it for 5 to 16 months. Its id, or 0 when none suits
// or the sponsor could not be written (`failed`).
int16_t find_new_sponsor(HeldRecords<SponsorRecord>& sponsors, const PromotionRecord& fed, bool& failed) {
  for (std::size_t k = 0; k < sponsors.size(); ++k) {
    SponsorRecord& s = sponsors[k];
    if (!suits(s, fed)) continue;
    s.fed_id = fed.id;
    s.months_left = static_cast<int16_t>(random_number(12) + 4);
    sponsor_news(fed, trim(fed.initials) + " have signed a sponsorship deal with " + trim(s.name) + "!");
    if (!sponsors.store(k)) {
      failed = true;
      return 0;
    }
    return s.id;
  }
  return 0;
}

// The fading promotion loses a point of public image a day while the game is
// young and the industry weak and falling.
bool fades_today(const PromotionRecord& fed) {
  return trim(fed.initials) == fading_promotion_initials && fed.id != player_fed_id &&
         game_date < gameinfo_rec.start_date + fading_promotion_days && gameinfo_rec.industry_rising == 0 &&
         gameinfo_rec.industry_state < 50;
}

int32_t pay_cap(int16_t size, int16_t image) {
  if (size < promotion_size::global || size > promotion_size::backyard) return 0;
  return pay_caps[static_cast<std::size_t>(size - 1)][image > 50 ? 0 : 1];
}

bool daily_deals() {
  SponsorDay day;
  if (!day.load()) return true;

  // A sponsor of a promotion that no longer exists is free again.
  std::set<int16_t> fed_ids;
  for (const PromotionRecord& fed : day.promotions.all) fed_ids.insert(fed.id);
  for (std::size_t k = 0; k < day.sponsors.size(); ++k) {
    SponsorRecord& s = day.sponsors[k];
    if (s.fed_id == 0 || fed_ids.count(s.fed_id) != 0) continue;
    s.fed_id = 0;
    s.months_left = 0;
    if (!day.sponsors.store(k)) return true;
  }

  for (std::size_t k = 0; k < day.promotions.size(); ++k) {
    PromotionRecord& fed = day.promotions[k];
    bool changed = false;
    if (fades_today(fed)) {
      promo_rec = fed;
      promo_pos = static_cast<int32_t>(k + 1);
      change_image(1, false);
      fed = promo_rec;
      changed = true;
    }
    if (fed.id != player_fed_id) {
      for (int16_t* slot : slots_of(fed)) {
        if (*slot != 0) continue;
        bool failed = false;
        *slot = find_new_sponsor(day.sponsors, fed, failed);
        if (failed) return true;
        if (*slot != 0) changed = true;
      }
    }
    if (changed && !day.promotions.store(k)) return true;
  }
  return true;
}

bool weekly_risk() {
  SponsorDay day;
  if (!day.load()) return true;

  // Each promotion's sponsors in file order, gathered in one pass.
  std::map<int16_t, std::vector<std::size_t>> sponsors_of;
  for (std::size_t k = 0; k < day.sponsors.size(); ++k) {
    if (day.sponsors[k].fed_id != 0) sponsors_of[day.sponsors[k].fed_id].push_back(k);
  }

  for (std::size_t k = 0; k < day.promotions.size(); ++k) {
    PromotionRecord& fed = day.promotions[k];
    const auto held = sponsors_of.find(fed.id);
    if (held == sponsors_of.end()) continue;
    for (std::size_t j : held->second) {
      SponsorRecord& s = day.sponsors[j];
      if (s.fed_id != fed.id || fed.risk <= 100 - s.morality) continue;
      if (clear_slots(fed, s.id) && !day.promotions.store(k)) return true;
      const std::string name = trim(s.name);
      if (fed.id == player_fed_id) {
        add_mail(news_desk,
                 name + " have ended our sponsorship deal due to the increasingly risky material that we are using.",
                 no_picture);
      } else {
        sponsor_news(fed, name + " have ended their sponsorship deal with " + trim(fed.initials) +
                              " due to the increasingly risky material that they are using.");
      }
      s.fed_id = 0;
      s.months_left = 0;
      if (!day.sponsors.store(j)) return true;
    }
  }
  return true;
}

bool monthly_endings() {
  SponsorDay day;
  if (!day.load()) return true;

  // The first promotion with each id, as a search from record 1 finds it.
  std::map<int16_t, std::size_t> fed_at;
  for (std::size_t k = 0; k < day.promotions.size(); ++k) fed_at.emplace(day.promotions[k].id, k);

  for (std::size_t j = 0; j < day.sponsors.size(); ++j) {
    SponsorRecord& s = day.sponsors[j];
    const SponsorRecord before = s;
    const auto found = s.fed_id == 0 ? fed_at.end() : fed_at.find(s.fed_id);
    if (found == fed_at.end()) {
      s.months_left = 0;
    } else if (--s.months_left <= 0) {
      // The deal has run out; one left at nothing or less (a damaged or
      // edited record) ends as well instead of running for ever.
      for (std::size_t k = 0; k < day.promotions.size(); ++k) {
        if (clear_slots(day.promotions[k], s.id) && !day.promotions.store(k)) return true;
      }
      const PromotionRecord& fed = day.promotions[found->second];
      const std::string name = trim(s.name);
      if (fed.id == player_fed_id) {
        add_mail(news_desk, "Our sponsorship deal with " + name + " has now ended.", no_picture);
      } else {
        sponsor_news(fed, name + " have ended their sponsorship deal with " + trim(fed.initials) + ".");
      }
      s.fed_id = 0;
      s.months_left = 0;
    }
    if (s != before && !day.sponsors.store(j)) return true;
  }
  return true;
}

}  // namespace sponsor_deals

int32_t sponsor_pay_cap(int16_t size, int16_t image) { return sponsor_deals::pay_cap(size, image); }
bool daily_sponsor_deals() { return sponsor_deals::daily_deals(); }
bool weekly_sponsor_risk() { return sponsor_deals::weekly_risk(); }
bool monthly_sponsor_endings() { return sponsor_deals::monthly_endings(); }
