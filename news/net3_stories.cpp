// The rumour, the state of the business and the headlines at a glance of
// news site three.
#include "news/net3_stories.h"

#include "core/globals.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "news/story_parts.h"

using namespace core;
using story_parts::by_gender;

namespace net3_stories {

// The headline list stops at this many items.
constexpr int glance_items = 8;

// Holds the result of biggest_promotion. found stays false when the promotion file fails to open
// or no record is read, and then id and initials keep their defaults.
struct Biggest {
  int16_t id = 0;
  std::string initials;
  bool found = false;
};

// The biggest promotion: the lowest size code, the higher public image
// among equals, the earlier record on a full tie.
Biggest biggest_promotion() {
  Biggest big;
  int16_t size = 0, image = 0;
  if (!open_file(promo_stem)) return big;
  for (int32_t p = 1; p <= promo_count; ++p) {
    if (!read_record(promo_stem, p)) break;
    // The first record read is always taken. A later record replaces it only with a strictly lower
    // size, or with an equal size and a strictly higher image, so a full tie keeps the earlier
    // record. With A at size 2 image 50, B at size 2 image 70 and C at size 1 image 10, B replaces
    // A and then C wins on size.
    if (!big.found || promo_rec.size < size || (promo_rec.size == size && promo_rec.image > image)) {
      big = {promo_rec.id, trim(promo_rec.initials), true};
      size = promo_rec.size;
      image = promo_rec.image;
    }
  }
  // The promotion file is closed before the caller's wrestler loop starts.
  close_file(promo_stem);
  return big;
}

std::string main_rumour() {
  // Draws 1 to 4: 1 a debut at the biggest promotion, 2 a star leaving it for films, 3 an unhappy
  // star there, and 4 an independent worker about to sign.
  const int kind = random_number(4);
  const Biggest big = biggest_promotion();
  // Returning early here means fed below always holds a found promotion's initials.
  if (!big.found) {
    // Without any promotion on file there is nobody to start rumours about.
    return "It has been a quiet week at the top of the wrestling business, and our sources have "
           "nothing to whisper about the big promotions. Keep checking back for the latest news. ";
  }
  int best_score = 0;
  int32_t chosen = 0;
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) break;
    const WrestlerRecord& w = wres_rec;
    // with_biggest comes from works_for_fed for the biggest promotion's id. A score left at -1
    // marks the worker as not eligible for this kind.
    const bool with_biggest = works_for_fed(big.id);
    const bool sackable = w.unsackable == 0;
    const bool available = w.status == "Nor";
    int score = -1;
    // Every kind needs age 18 or more, and kind 2 also caps age at 40. Kind 3 scores discontent:
    // morale 20, over 60 and a draw of 5 give 80 + 60 + 5 = 145.
    switch (kind) {
      case 1:
        if (!with_biggest && w.contract != "Wri" && sackable && available && w.age >= 18)
          score = w.charisma + w.over + random_number(15);
        break;
      case 2:
        if (with_biggest && sackable && w.age >= 18 && w.age <= 40) score = w.charisma + w.over + random_number(15);
        break;
      case 3:
        if (with_biggest && sackable && available && w.behaviour <= 80 && w.age >= 18)
          score = (100 - w.morale) + w.over + random_number(20);
        break;
      default:
        if (w.contract != "Wri" && w.age >= 18) score = w.charisma + w.over + random_number(25);
        break;
    }
    // Only a score above 0 is kept, so ineligible workers at -1 never win. chosen stores the
    // record position for rereading, and a tie goes to the earlier record.
    if (score > best_score) {
      best_score = score;
      chosen = p;
    }
  }
  const std::string& fed = big.initials;
  // The record is reread because the loop left wres_rec on the last worker it read. When nobody
  // was chosen or the reread fails, the generic roster-cut rumour about the biggest promotion is
  // returned.
  if (chosen == 0 || !read_record(wres_stem, chosen)) {
    return "We have heard that the biggest promotion in America, " + fed +
           ", are set to start a huge cut off their roster in order to get rid of the 'deadwood' "
           "that has built up. Top of the list of potential casualties are the high-earning "
           "veterans. ";
  }
  const std::string name = trim(wres_rec.name);
  const int16_t g = wres_rec.gender;
  // The pronouns end in a space because the texts join the next word straight after them.
  const std::string he = by_gender(g, "he ", "she "), his = by_gender(g, "his ", "her ");
  switch (kind) {
    case 1:
      return "It has been reported by a reliable source that " + name + " will be appearing at the next " + fed +
             " show! Not currently tied down to a written contract with anyone, " + he +
             "could debut at any point. It has been reported that " + he + "met with " + fed +
             " officials last Monday, although it has not been confirmed whether a contract was "
             "signed. ";
    case 2:
      return "We have exclusive news that " + name + " is about to quit " + fed +
             " for a career in Hollywood. One of the biggest stars in the country at the moment, "
             "apparently movie producers see " +
             trim(wres_rec.short_name) +
             " as the next big action hero. We have reports that there will be an announcement at "
             "the next " +
             fed + " show. ";
    case 3:
      return name + " is said to be furious with " + his + "position within " + fed +
             ", and it has been reported that " + he + "is not going to show up for the next " + fed +
             " event. Some have said that if " + he + "does not show up, " + he + "could lose " + his +
             "job, and become the biggest free agent in wrestling. ";
    default:
      return "We can confirm that " + name +
             " will be signing for a major promotion within the next week. Currently one of the "
             "best independent workers in the country, there is said to be a bidding war going on "
             "for " +
             his + "services, with " + fed + " heading the queue. ";
  }
}

std::string industry_story() {
  // A rising flag of -1 splits each middle band into a recovery text and a decline text. Below 20
  // the text is always a slump, 20 to 89 is split by direction at 40, 65 and 90, and above 90 it
  // is always a boom. A state of 50 with the flag at -1 gives the recovery text at the 683 branch.
  const int16_t s = gameinfo_rec.industry_state;
  const bool rising = gameinfo_rec.industry_rising == -1;
  std::string text;
  if (s < 20) {
    text = "With the wrestling industry experiencing a huge slump, we have heard news that some of the top "
           "promotions are preparing for huge roster cuts to try and reduce their wage bills. We could be looking at "
           "the biggest streamlining of rosters in years, and some of the highest earners in the sport are being "
           "asked to take pay-cuts. Look for some major changes in the very near future. ";
  } else if (s < 40 && rising) {
    text = "Experts are now saying that the slump that has affected the wrestling industry recently is now over, "
           "and they believe that it is now in a period of recovery. Look for wrestling federations to begin "
           "rebuilding their rosters as they prepare for a hopeful boom period. ";
  } else if (s < 40) {
    text = "With attendance levels dropping, TV ratings falling, and the interest of the casual fan waning, it looks "
           "as though the wrestling industry is about to fall into a huge slump, the worst for many years. Wrestling "
           "companies are already laying off workers as they attempt to cut their wage bills to prepare for lean "
           "financial times ahead. ";
  } else if (s < 65 && rising) {
    text = "With wrestling now slowly recovering from the recent slump in business, many are looking for the big "
           "promotions to begin to push new talent in order to freshen their product. Many experts have predicted "
           "that these big federations may start to 'raid' smaller promotions of their best talent in order to "
           "bring in raw talent to create new stars out of. ";
  } else if (s < 65) {
    text = "Wrestling analysts are predicting that wrestling is about to experience the worst slump in business for "
           "many years. Some of the owners of the biggest wrestling companies are said to be very worried by this "
           "forecast, and could be ready to start implementing cost-cutting measures in order to prepare for the "
           "worst. ";
  } else if (s <= 90 && rising) {
    text = "With the expected upcoming boom period in wrestling, it has been rumoured that some of the big promotions "
           "are getting ready to bring in some fresh new talent to not only bolster their existing roster, but also "
           "to groom new stars for the future. Look for several news stars to appear on TV and pay-per-view in the "
           "coming weeks. ";
  } else if (s <= 90) {
    text = "With the boom period well and truly over, many experts are expecting wrestling promotions to begin to "
           "'trim the fat' from their rosters in an effort to cut costs and to prepare for the potential slump in "
           "the market. This could mean we are about to witness a rich period of talent moving promotions, and "
           "perhaps some old veterans retiring. Check out " +
           site_name + " every day to keep up-to-date with all the news. ";
  } else {
    text = "The current boom in wrestling has seen attendance levels and TV ratings go through the roof. Many are "
           "calling this the best time for wrestling in years. It has been rumoured that at least one promotion has "
           "begun thinking about holding a 'super show' to try and capitalise on the current popularity and to try "
           "and break the indoor attendance record for a sporting event. More news as we get it. ";
  }
  return text;
}

std::string glance_list() {
  std::string list;
  int items = 0;
  // The last record of the file takes no part.
  for (int32_t p = wres_count - 1; p >= 1 && items < glance_items; --p) {
    if (!read_record(wres_stem, p)) break;
    const WrestlerRecord& w = wres_rec;
    const bool adult = w.age >= 18;
    const auto& e = w.employer;
    // A worker counts as employed when any of the three employer slots is non-zero.
    const bool employed = e[0] != 0 || e[1] != 0 || e[2] != 0;
    const char* suffix = nullptr;
    // The checks run in order and the first match wins, so each worker appears at most once. Every
    // case needs age 18 or more, and the debut case also needs slot_position below 7 for all three
    // employer slots.
    if (w.debuted == 0 && adult && employed && slot_position(e[0]) < 7 && slot_position(e[1]) < 7 &&
        slot_position(e[2]) < 7) {
      suffix = " to debut soon? - ";
    } else if (w.retiring == -1 && adult) {
      suffix = " to retire this month - ";
    } else if (trim(w.contract) == "Non" && adult && w.over > 85 && w.position[0] < 6) {
      suffix = " to sign contract? - ";
    } else if (w.status == "Inj" && w.out_months == 2 && adult) {
      suffix = " to return from injury - ";
    } else if (w.status == "Sus" && adult && works_for_player() && w.out_months < 3) {
      suffix = " to return from suspension - ";
    } else if (works_for_player() && adult && w.contract == "Opn" && w.morale < 50) {
      suffix = " to walk out! - ";
    } else if (w.morale < 20 && adult && e[0] != 0) {
      suffix = " unhappy! - ";
    }
    // A worker matching no case adds nothing and does not count toward the limit.
    if (suffix == nullptr) continue;
    // Each item ends in " - ", so the list is one line of names and suffixes, and it is empty when
    // nobody matched.
    list += trim(w.name) + suffix;
    ++items;
  }
  return list;
}

}  // namespace net3_stories
