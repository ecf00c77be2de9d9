// The other stories of the player's own site: a run of short headlines about
// a move up a size, the month's popularity, the shows' ratings, each feud,
// the coming signings and the workers' news, each followed by " ... ".
#include <array>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/japan.h"
#include "core/lookups.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "news/net4_stories.h"
#include "news/story_parts.h"

using namespace core;

namespace {

// One headline's three wordings, for draws 1 to 3.
using Wordings = std::array<std::string, 3>;

// r must be 1 to 3. Any other value indexes outside the three wordings.
const std::string& pick(const Wordings& w, int r) { return w[static_cast<std::size_t>(r - 1)]; }

// Adds every win either side has, whatever the kind, as the feud's match count.
int feud_total(const FeudRecord& f) {
  return f.clean_wins1 + f.cheap_wins1 + f.other_wins1 + f.ambush_wins1 + f.clean_wins2 + f.cheap_wins2 +
         f.other_wins2 + f.ambush_wins2;
}

enum class FeudCategory { hit, rumour, long_term, other };

// The order of the tests matters. Total 25 with heat 95 is a hit; with heat 50 it is long-term.
// Total 0 can never be a hit because a hit needs more than 5 wins. Totals 1 to 20 below a hit are
// "other".
FeudCategory feud_category(const FeudRecord& f) {
  const int total = feud_total(f);
  if (total > 5 && f.heat > 90) return FeudCategory::hit;
  if (total == 0) return FeudCategory::rumour;
  if (total > 20) return FeudCategory::long_term;
  return FeudCategory::other;
}

// The feud's headline for the draw; empty for a quiet feud.
std::string feud_headline(FeudCategory category, bool singles, const std::string& a, const std::string& b, int r) {
  // Singles and tag wordings differ only in which side is named first in some draws.
  switch (category) {
    case FeudCategory::hit:
      return singles ? pick({a + " and " + b + " feud proving to be huge hit",
                             b + " and " + a + " rivalry capturing the fan's imagination",
                             "Confrontation between " + a + " and " + b + " drawing in new fans"},
                            r)
                     : pick({a + " and " + b + " feud proving to be huge hit",
                             a + " and " + b + " rivalry capturing the fans' imagination",
                             "Confrontation between " + b + " and " + a + " drawing in new fans"},
                            r);
    case FeudCategory::rumour:
      return singles ? pick({b + " and " + a + " rumoured to be about to feud", a + " and " + b + " to feud?",
                             "Confrontation between " + b + " and " + a + " at next show?"},
                            r)
                     : pick({a + " and " + b + " rumoured to be about to feud", b + " and " + a + " to feud?",
                             "Confrontation between " + a + " and " + b + " at next show?"},
                            r);
    case FeudCategory::long_term:
      return pick({b + " and " + a + " long-term feud to continue at next show",
                   "Feuding " + a + " and " + b + " going head-to-head once more?",
                   "Long term rivalry between " + a + " and " + b + " shows no sign of slowing down"},
                  r);
    case FeudCategory::other:
      // A feud in the "other" group makes a headline only on draw 2; the other draws leave it out.
      if (r != 2) return "";
      return singles ? b + " looking to fight nemesis " + a + " at next show?"
                     : a + " looking to challenge arch-enemies " + b + " at next show?";
  }
  // This is reached only by a value outside the four named categories.
  return "";
}

bool grown() { return wres_rec.age >= 18; }

}  // namespace

namespace net4_stories {

std::string other_fed_stories() {
  std::string headlines;
  // Each headline is trimmed and closed with " ... ", so the result ends with that separator
  // whenever anything was added.
  const auto add_headline = [&headlines](const std::string& text) { headlines += trim(text) + " ... "; };
  const std::string initials = trim(promo_rec.initials);
  const int16_t size = promo_rec.size;
  // This uses the same scale as the stored history: each step of size is worth 100 points of
  // image. Size 3 with image 50 gives 350.
  const int score_now = (6 - size) * 100 + promo_rec.image;

  // Moving up a size.
  static const std::array<const char*, 5> size_questions = {" to go Global?", " to go National?",
                                                            " to become a Cult federation?", " to go Regional?",
                                                            " to rise above Backyard status?"};
  // Size 2 maps to the first question ("Global") and size 6 to the last. Size 1 has no larger
  // size, so it gets no headline.
  if (promo_rec.image > 85 && size >= 2 && size <= 6)
    add_headline(initials + size_questions[static_cast<std::size_t>(size - 2)]);

  // Popularity since the last month end.
  const int16_t last_score = promo_rec.status_history[0];
  // A history value of -1 means nothing is recorded. An unchanged score adds no headline.
  if (last_score != -1) {
    if (last_score < score_now) add_headline(initials + " rises in popularity this month");
    if (last_score > score_now) add_headline(initials + " falls in popularity since last month");
  }

  // Television.
  std::vector<TvShowRecord> shows;
  if (story_parts::read_existing_file(tv_stem, shows)) {
    for (const TvShowRecord& s : shows) {
      // The best-rating test comes first, so a rating that equals both the best and the worst gets
      // the highest-ever wording.
      if (s.fed_id != player_fed_id || s.last_rating <= 0) continue;
      // Each show gets its own draw, so two shows may use different wordings.
      const int r = random_number(3);
      const std::string show = trim(s.name);
      const std::string rating = rating_text(s.last_rating);
      if (s.last_rating == s.best_rating)
        add_headline(pick({show + " scores highest rating yet with a " + rating,
                           show + " gets great " + rating + " rating", rating + " rating for " + show + ", highest ever"},
                          r));
      else if (s.last_rating == s.worst_rating)
        add_headline(pick({show + " hits an all-time low rating of " + rating,
                           show + " drops to low " + rating + " rating", rating + " for " + show},
                          r));
      else
        add_headline(
            pick({show + " does a " + rating + " rating", rating + " rating for " + show, show + " gets a " + rating},
                 r));
    }
  }

  // Feuds, one slot after another.
  std::vector<FeudRecord> feuds;
  if (story_parts::read_existing_file(feud_stem, feuds)) {
    // Only the first eight slots are read, and a slot with no first worker is empty. Only a
    // singles value of -1 counts as singles here. Tag sides are named from worker pairs 1–2 and
    // 3–4.
    for (std::size_t slot = 0; slot < feuds.size() && slot < 8; ++slot) {
      const FeudRecord& f = feuds[slot];
      if (f.wres1 == 0) continue;
      const int r = random_number(3);
      const bool singles = f.singles == -1;
      const std::string a =
          singles ? story_parts::find_wres_name(f.wres1) : story_parts::team_or_pair_name(f.wres1, f.wres2);
      const std::string b =
          singles ? story_parts::find_wres_name(f.wres2) : story_parts::team_or_pair_name(f.wres3, f.wres4);
      const std::string headline = feud_headline(feud_category(f), singles, a, b, r);
      // A feud in the "other" group drawn off 2 returns empty and is skipped.
      if (!headline.empty()) add_headline(headline);
    }
  }

  // The workers: coming signings and their news.
  for (wres_pos = 1; wres_pos <= wres_count; ++wres_pos) {
    // A failed read ends the scan; workers after it get no headlines.
    if (!read_record(wres_stem, wres_pos)) break;
    const std::string name = trim(wres_rec.name);
    // This comes before the employment check, so a grown worker still moving to the player gets a
    // signing headline without yet working there.
    if (wres_rec.move_fed == player_fed_id && grown()) {
      add_headline(
          pick({name + " to join", name + " coming in to promotion", name + " agrees to contract"}, random_number(3)));
    }
    // Both draws below are made before the age check, so an under-18 worker still uses up two
    // random numbers.
    if (!works_for_player() || trim(wres_rec.status) == "Inj") continue;
    // c runs 1 to 25. It gates only the last three kinds of news: under 10, exactly 1 and exactly
    // 7.
    const int c = random_number(25);
    const int r = random_number(3);
    if (!grown()) continue;
    const WrestlerRecord& w = wres_rec;
    // The news kinds are tried in order and only the first that applies is reported, so a worker
    // on a Japanese tour never gets a morale or injury headline.
    if (japan_affiliation_check()) {
      add_headline(pick({name + " doing well on Japanese tour", name + " enjoying time with " + japan_fed_name(trim(w.japan)),
                         name + " performing well in Japan"},
                        r));
    } else if (w.player_opinion < 20) {
      add_headline(pick({name + " angry at boss, wants to quit",
                         name + " said to be angry at management, looking elsewhere for work",
                         name + " may be on the verge of leaving, unhappy with boss"},
                        r));
    } else if (w.morale < 30) {
      add_headline(pick({name + " unhappy, may leave", name + " unhappy in " + initials + ", matches becoming worse",
                         name + " miserable backstage, may leave company"},
                        r));
    } else if (trim(w.status) == "Nor" && w.condition < 70) {
      add_headline(pick({name + " perhaps looking for time off to heal",
                         name + " wants time off due to mounting nagging injuries",
                         name + " fearing work rate affected by minor injuries"},
                        r));
    } else if (w.debuted == 0 && slot_position(player_fed_id) < 7) {
      add_headline(pick({name + " looking forward to debut", "Debut of " + name + " causing excitement",
                         name + " can't wait to debut"},
                        r));
    } else if (w.age < 25 && (w.brawl > 80 || w.tech > 80 || w.speed > 80) && c < 10) {
      add_headline(pick({"Young " + name + " impressing more experienced grapplers with recent work",
                         "Up-and-comer " + name + " being praised for skills",
                         "Talented " + name + " impressing everyone backstage with quality of matches"},
                        r));
    } else if (w.behaviour < 30 && c == 1) {
      add_headline(pick({name + " causing trouble backstage", "Trouble maker " + name + " at it again",
                         name + " misbehaving again, causing morale problems"},
                        r));
    } else if (w.attitude < 30 && c == 7) {
      add_headline(pick({name + " annoying other workers with attitude, getting major heat",
                         name + " upsetting other workers with attitude",
                         name + " getting heat backstage due to attitude"},
                        r));
    }
  }
  // This is an empty string when no section added anything.
  return headlines;
}

}  // namespace net4_stories
