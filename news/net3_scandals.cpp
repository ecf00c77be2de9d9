// The scandal and the relationship story of the rumour site. Both run while
// "wrestler.dat" is open for the page; the scandal reads "promos.dat" and the
// relationship story "relate.dat" themselves.
#include <array>
#include <cstdlib>

#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "news/net3_stories.h"
#include "news/story_parts.h"

using namespace core;

namespace net3_scandals {

// A reference to net3_stories' site name, so the scandal texts print the same site as the rest of
// the page.
const std::string& site = net3_stories::site_name;

// A worker counts as employed when story_parts::first_employer gives a non-zero id.
bool employed(const WrestlerRecord& w) { return story_parts::first_employer(w) != 0; }

// True when any of the three employer slots holds fed. With fed equal to 0 it also matches any
// worker who has a zero slot.
bool works_for(const WrestlerRecord& w, int16_t fed) {
  return w.employer[0] == fed || w.employer[1] == fed || w.employer[2] == fed;
}

// Within four years of each other.
bool close_in_age(int16_t his, int16_t hers) { return his - 5 < hers && hers < his + 5; }

// The new character of a worker whose injury is a cover story.
std::string joke_gimmick(int draw, const std::string& name) {
  // Draws 1 to 7 each pick a fixed gimmick, and any other draw, 8 included, takes the default.
  // Cases 3 and 8 use the worker's name. Every text ends with ". " because the caller appends the
  // next sentence directly.
  switch (draw) {
    case 1:
      return "a time-travelling shoe salesman. ";
    case 2:
      return "a wrestling aerobics teacher with a whistle and a grudge. ";
    case 3:
      return name + " wrestling in a bear suit. ";
    case 4:
      return "a super-neurotic fighter called 'The Trembling Tornado'. ";
    case 5:
      return "Dizzy, the long-lost fourth member of pop group The Sugar Comets. ";
    case 6:
      return "a character called 'The Swedish Weasel Hunter'. ";
    case 7:
      return "a lovesick fisherman who is the biggest fan of rock singer Jax Corrigan. ";
    default:
      return name + " dressed as a Norwegian pacifist. ";
  }
}

// Every worker but the last on file, read from the next-to-last down to the first.
template <class Visit>
void scan_backwards(Visit&& visit) {
  // Starts at wres_count - 1, so the last record is never visited. The loop stops at the first
  // failed read rather than skipping that record.
  for (int32_t p = wres_count - 1; p >= 1; --p) {
    if (!read_record(wres_stem, p)) break;
    visit(wres_rec);
  }
}

// Both tests require age 18 or more. Gender 0 counts as a woman and -1 as a man, so any other
// gender code is neither.
bool is_woman(const WrestlerRecord& w) { return w.gender == 0 && w.age >= 18; }
bool is_man(const WrestlerRecord& w) { return w.gender == -1 && w.age >= 18; }

}  // namespace net3_scandals

namespace net3_stories {

using namespace net3_scandals;

// Returns the kind of the first record linking a and b in either order. If no record links them,
// it returns -100 when a or b appears in some kind-1 record, and -1 otherwise. With records
// {1,5,kind 1} and {2,3,kind 2}, kind(3,2) gives 2, kind(1,9) gives -100 and kind(4,6) gives -1.
int Relations::kind(int16_t a, int16_t b) const {
  int result = -1;
  for (const RelationshipRecord& r : records) {
    if ((r.wres1 == a && r.wres2 == b) || (r.wres1 == b && r.wres2 == a)) return r.kind;
    if (result == -1 && r.kind == 1 && (r.wres1 == a || r.wres2 == a || r.wres1 == b || r.wres2 == b)) result = -100;
  }
  return result;
}

std::string scandal_story() {
  int best_score = 0;
  int16_t best_id = 0, employer = 0;
  // Only adult men with an employer are scored: over plus a 1 to 20 draw, minus 100 for any
  // position above 5 and minus 100 if unsackable, then plus 75 for Reh, Sus or Inj and plus 125
  // for Hom. Over 40 with a draw of 5 and status Hom gives 170, while over 60 with a position of 7
  // gives at most -20.
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) break;
    const WrestlerRecord& w = wres_rec;
    if (!is_man(w) || !employed(w)) continue;
    int score = w.over + random_number(20);
    if (w.position[0] > 5 || w.position[1] > 5 || w.position[2] > 5) score -= 100;
    if (w.unsackable != 0) score -= 100;
    if (w.status == "Reh" || w.status == "Sus" || w.status == "Inj") score += 75;
    if (w.status == "Hom") score += 125;
    // The comparison is strictly greater, so a score must exceed 0 to count and the first worker
    // wins a tie.
    if (score > best_score) {
      best_score = score;
      best_id = w.id;
      employer = story_parts::first_employer(w);
    }
  }
  // best_score is still 0 when no man scored above zero, which includes a file with no employed
  // adult men.
  if (best_score == 0) {
    // Nobody to scandalise: the man of the autograph session instead.
    story_parts::BestWorker signing;
    for (int32_t p = 1; p <= wres_count; ++p) {
      if (!read_record(wres_stem, p)) break;
      // Any adult man may sign, with a 10-point edge for a contract other than "Non". The
      // called-off text covers a file with no adult man.
      if (is_man(wres_rec)) signing.offer(random_number(25) + (wres_rec.contract != "Non" ? 10 : 0), wres_rec);
    }
    return signing.found ? signing.name +
                               " will be signing autographs at the 'Pettibone Quality Footwear' shop in Atlanta "
                               "today at 3pm."
                         : "The autograph session at the 'Pettibone Quality Footwear' shop in Atlanta has been "
                           "called off: nobody turned up to sign.";
  }
  std::string initials, fed_name;
  // initials and fed_name stay empty when the promotion file does not open or holds no record with
  // the employer's id. The file is closed only if it opened.
  if (open_file(promo_stem)) {
    if (find_record_by_id(promo_stem, employer)) {
      initials = trim(promo_rec.initials);
      fed_name = trim(promo_rec.name);
    }
    close_file(promo_stem);
  }
  // The name is looked up by id because the loop above kept reading records after the chosen
  // worker.
  const std::string name = story_parts::find_wres_name(best_id);
  std::string text = name + " ";
  // The branch follows the status in wres_rec. A status outside these five adds nothing, which
  // leaves only the name and a space.
  if (wres_rec.status == "Nor") {
    text += "to leave " + initials + "? We have heard big news that wrestling star " + name +
            " is on the verge of leaving after a huge argument with another wrestler, who has yet to be named. Some "
            "reports are that the two men were involved in a huge brawl backstage, and management are putting "
            "pressure on " +
            name + " to leave. We'll have more news on this story later today. ";
  } else if (wres_rec.status == "Reh") {
    text += "already gone! Exclusive to " + site + " is this report - breaking news is that rehabbing star " + name +
            " has been fired from " + fed_name +
            ". Originally thought to have the support of his employers, we can exclusively report that he was fired "
            "earlier today, by courier. He is yet to comment, but it is clear he has been treated very badly in this "
            "situtation. More news as we get it. ";
  } else if (wres_rec.status == "Inj") {
    // The caller passes random_number(8), so draws of 8 reach joke_gimmick's default case.
    text += "not really injured! " + site + " has discovered that the 'injury' suffered by " + name +
            " is in fact fake, and is designed to keep him out of the limelight while he is retooled with a brand "
            "new gimmick. We have seen designs for the new character, and can reveal exclusively that it will be " +
            joke_gimmick(random_number(8), name) + "Expect the new character to debut next month. ";
  } else if (wres_rec.status == "Sus") {
    text += "in hiding! We have discovered that the 'suspension' given to " + name +
            " is in fact fake, and he is actually 100% ready to go. The reason he is currently not on TV is that he "
            "is working out so that he can be re-debuted as a new super character - God, the fighting deity. Expect "
            "promos for this new character to begin to air soon. ";
  } else if (wres_rec.status == "Hom") {
    text += "dead? There have been unconfirmed reports that wrestling star " + name +
            ", who has been off our-screens since walking out on " + initials +
            ", is in fact dead, killed in a bizzare gardening accident. We have yet to confirm this story as being "
            "true, but the buzz around the internet is that he is in fact 100% dead. ";
  }
  return text;
}

std::string relationship_story(Relations& relations) {
  // Records from an earlier call are dropped first. If the relate file fails to open, kind() sees
  // no records and answers -1 for every pair.
  relations.records.clear();
  if (open_file(relate_stem)) {
    for (int32_t p = 1; p <= relate_count; ++p) {
      if (!read_record(relate_stem, p)) break;
      relations.records.push_back(relate_rec);
    }
  }
  // Draws 1 to 3: 1 the magazine deal, 2 a secret couple, and 3 the stalking story.
  const int kind = random_number(3);
  std::string text;
  if (kind == 1) {
    story_parts::BestWorker model;
    scan_backwards([&](const WrestlerRecord& w) {
      // A diva flag adds 150 to charisma, over and a 1 to 80 draw, which weighs the shoot heavily
      // towards divas.
      if (is_woman(w)) model.offer(w.charisma + w.over + random_number(80) + (w.diva != 0 ? 150 : 0), w);
    });
    if (model.found) {
      text = model.name +
             " has signed a deal with Spotlight Monthly to appear in next month's issue!! A reliable source informed "
             "us that the deal was signed last Friday, and the " +
             std::to_string(model.age) +
             " year old's photo shoot will take place this week. You can be sure the latest news will appear first "
             "here at " +
             site + ". ";
    }
  } else {
    // Kind 3 requires the woman to be employed and scores the man on low behaviour. Kind 2 scores
    // the man on a draw plus the age bonus.
    const bool stalking = kind == 3;
    story_parts::BestWorker her;
    scan_backwards([&](const WrestlerRecord& w) {
      if (!is_woman(w) || (stalking && !employed(w))) return;
      const int score = w.charisma + random_number(120) + (w.diva != 0 ? 75 : 0);
      // For the couple story, a woman whom relations.kind(w.id, 0) flags with -100, meaning she
      // appears in a kind-1 record, is offered at -100 instead of her score.
      her.offer(!stalking && relations.kind(w.id, 0) == -100 ? -100 : score, w);
    });
    story_parts::BestWorker him;
    // A woman without an employer has no co-workers to pair her with.
    if (her.found && her.employer != 0) {
      scan_backwards([&](const WrestlerRecord& w) {
        if (!is_man(w) || !works_for(w, her.employer)) return;
        // Stalking favours low behaviour: behaviour 30 with a draw of 10 gives 80, and close ages
        // add 40 for 120. The couple story starts from a 1 to 30 draw only.
        int score = stalking ? (100 - w.behaviour) + random_number(20) : random_number(30);
        if (close_in_age(w.age, her.age)) score += 40;
        // The pair's existing relation shifts the score. Kind 0 lowers it by 1000. Kind 1 sets a
        // stalker's score to 130 or costs a suitor 60. Kind 2 costs 60 and kind 4 costs 30. A
        // value of -100, meaning one of them appears in a kind-1 record, costs a stalker 60.
        switch (relations.kind(her.id, w.id)) {
          case 0:
            score -= 1000;
            break;
          case 1:
            score = stalking ? 130 : score - 60;
            break;
          case 2:
            score -= 60;
            break;
          case 4:
            score -= 30;
            break;
          case -100:
            if (stalking) score -= 60;
            break;
          default:
            break;
        }
        him.offer(score, w);
      });
    }
    // Both partners must be found. Otherwise text stays empty and the fallback below is used.
    if (her.found && him.found) {
      text = stalking ? him.name + " in trouble! In a huge story, " + site + " has broken the news that wrestling star " +
                            him.name + " is close to being fired after his relationship with " + her.name +
                            " ended. He has said to have begun stalking his ex-girlfriend, and she has now complained "
                            "to management. More news on this major story as we get it! "
                      : her.name + " and " + him.name + " a couple!?!?! It has been confirmed in an official " + site +
                            " exclusive that wrestling star " + her.name + " has been secretly dating co-worker " +
                            him.name + " for some months. They had tried to keep this a secret, but " + site +
                            " were tipped off by an insider. More news on this story as we get it! ";
    }
  }
  // Reached when kind 1 found no adult woman, or when kinds 2 and 3 lacked either partner.
  if (text.empty()) {
    text = "We have heard news that popular Internet columnist The Brenlock has been shortlisted for this year's "
           "Harmonia Peace Prize. More news as we get it. ";
  }
  close_file(relate_stem);
  return text;
}

}  // namespace net3_stories
