// The story generators of news site one. Each looks for one kind of news in
// the slot's files and writes it as one paragraph ending in a bystander's
// reaction, one of three drawn 1 in 3.
#include "news/net1_stories.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "news/story_parts.h"

using namespace core;
using story_parts::by_gender;

namespace net1_stories {

using Reactions = std::array<const char*, 3>;

// Each table has exactly three lines, each starting with a space so it runs straight on from the
// story's last sentence.
const Reactions guest_reactions = {
    " Gravel Saints bassist Tobin Ashcroft refused to comment on this story.",
    " TV's Marcus Delaine later commented that 'this is good.'",
    " Local bartender Wendell was quoted as saying 'Get out of my bar.'",
};
const Reactions where_next_reactions = {
    " Jax Corrigan commented: 'Woah dude!'",
    " A golfing instructor was heard to say 'I blame the weather for this.'",
    " Singer Lyle Brannock was not interested in this story. ",
};
const Reactions rehab_reactions = {
    " Internet columnist The Brenlock was quoted as saying: 'Who cares?'",
    " Area resident Hobart Flinn said: 'Why are you asking me about this?'",
    " Golfer Desmond Pike commented 'That's a bad thing.'",
};
const Reactions trouble_reactions = {
    " Top actress Selene Varga offered the following comments on the situation: 'That's too bad.'",
    " Author Ignatius Crewe said 'That can't be good.'",
    " Singer Rhett Calloway was unavailable for comment.",
};
const Reactions hiring_reactions = {
    " Internet wrestling columnist Dack Renfrew, 'the voice of the smart fan', said 'Bank on it, brother: this is "
    "going to be great for wrestling! Read all about it in my new book, Smarts Only.'",
    " Iron Lantern bassist Pete Sorrell stated that 'This is certainly interesting news.'",
    " Actor Grant Holloway told reporters 'The impact of this announcement cannot accurately be measured.'",
};
const Reactions speaks_out_reactions = {
    " Singer Mara Quill was unavailable to comment.",
    " Rising country artist Clay Mercer commented that he had 'no comment at this time'.",
    " Benny Hatchett quipped 'Wow, what a story.'",
};
const Reactions number_one_reactions = {
    " Vic Stroud said: 'This is great news for wrestling fans everywhere.'",
    " Hollow Crown singer Ace Danvers commented that 'this is surprising news.'",
    " Drummer Rollo Kemp quipped 'I have no idea what you are talking about.'",
};
const Reactions too_extreme_reactions = {
    " Local man Earl Pruitt commented 'You'll get no complaints from me.'",
    " Ultra-hot TV presenter Tamsin Rae was heard to comment 'Really?'",
    " Dirk Vantage muttered 'That's just plain scary.'",
};

// The shows a worker guest-stars on.
constexpr std::array<const char*, 10> guest_shows = {
    "Quiet Hollow.", "The Fenwicks.", "Mercy Ward.", "Mind Your Manners.", "Nightwarden.",
    "The Oval Room.", "Starfall.", "Roommates.", "Doctor Hallam.", "Late Night Laughs.",
};

// The three topics of a two-hour chat, one from each list.
constexpr std::array<const char*, 10> first_topics = {
    "world politics, ", "strippers, ", "Gravel Saints, ", "alternate medicine, ", "simulators, ",
    "farming, ", "Lyle Brannock, ", "photography, ", "stamp collecting, ", "nursing, ",
};
constexpr std::array<const char*, 10> second_topics = {
    "death, and ", "country music, and ", "chocolate, and ", "Iron Lantern, and ", "Selene Varga, and ",
    "Carla Winslow, and ", "burgers, and ", "hospital drama storylines, and ", "Mara Quill, and ",
    "the postal service, and ",
};
constexpr std::array<const char*, 10> third_topics = {
    "rock band Hollow Crown", "ZVD", "Piran Vostrel", "computers", "sex",
    "singer Rhett Calloway", "DVD's", "Static Orchard", "music television", "monkeys",
};

// Size words and recruitment numbers of a promotion, by size 1 to 6.
constexpr std::array<const char*, 6> size_words = {"global", "national", "cult", "regional", "small-time", "backyard"};
// Indexed with size_words by size minus one: size 1 gives "global" and "50", and size 6 gives
// "backyard" and "6".
constexpr std::array<const char*, 6> recruits = {"50", "40", "30", "20", "12", "6"};

template <std::size_t N>
std::string by_size(const std::array<const char*, N>& words, int16_t size) {
  // A size outside 1 to N gives an empty word instead of indexing outside the array, so the text
  // reads "at a  level".
  return size >= 1 && size <= static_cast<int16_t>(N) ? words[static_cast<std::size_t>(size - 1)] : "";
}

// A row of the generator's reaction table, drawn 1 in 3.
std::string reaction(const Reactions& reactions) { return reactions[static_cast<std::size_t>(random_number(3) - 1)]; }

template <std::size_t N>
const char* drawn(const std::array<const char*, N>& list) {
  // random_number(N) is used as 1 to N, so one is taken off to index from zero.
  return list[static_cast<std::size_t>(random_number(static_cast<int>(N)) - 1)];
}

// The stories of one page as the generators write them, in the page's order.
class StoryPage {
 public:
  // Every caller checks slot_free before adding, so this never grows past story_slots, which the
  // copy in main_stories relies on.
  std::vector<std::string> stories;
  // Whether "wrestler.dat" holds anybody aged 18 or more, looked at once a page.
  bool adult_on_file = false;

  // add_story does no check of its own, so callers must test this first.
  bool slot_free() const { return stories.size() < story_slots; }
  // Puts the story with its reaction line into the next free slot.
  void add_story(const std::string& text) { stories.push_back(text); }
  // Reads a random worker aged 18 or more into wres_rec; false when the file
  // holds nobody of that age.
  bool choose_random_adult();

  void write_guest_story();
  void write_where_next_story();
  void write_rehab_story();
  void write_trouble_story();
  void write_hiring_story();
  void write_speaks_out_story();
  void write_top_promotion_stories();
};

// adult_on_file, set by the scan in main_stories, ensures at least one adult exists, so the retry
// loop can end. Without it, a file with no adults would loop forever. An unreadable record ends
// the search with false.
bool StoryPage::choose_random_adult() {
  if (!adult_on_file) return false;
  do {
    if (!read_record(wres_stem, random_number(wres_count))) return false;
  } while (wres_rec.age < 18);
  return true;
}

void StoryPage::write_guest_story() {
  if (!choose_random_adult() || !slot_free()) return;
  // Copied so the story keeps this worker's fields even after the promotion file is read.
  const WrestlerRecord w = wres_rec;
  std::string text = "Guest Appearance By Wrestling Personality! " + trim(w.name) +
                     " is to guest star on popular TV show " + drawn(guest_shows);
  // Contract values other than these three add no job clause, and the text runs straight into the
  // "is said to be thrilled" sentence.
  if (w.contract == "Opn") {
    text += " Currently an independent worker, ";
  } else if (w.contract == "Wri") {
    // A written contract with a promotion that is gone reads as no job at all.
    bool found = false;
    // Only the first employer slot is looked up. The file is opened and closed here because no
    // other generator has it open at this point.
    if (open_file(promo_stem)) {
      found = find_record_by_id(promo_stem, w.employer[0]);
      close_file(promo_stem);
    }
    text += found ? " Currently working for " + trim(promo_rec.initials) + ", " : " Currently unemployed, ";
  } else if (w.contract == "Non") {
    text += " Currently unemployed, ";
  }
  text += by_gender(w.gender, "he is said to be thrilled with the opportunity.",
                    "she is said to be thrilled with the opportunity.");
  text += " This is another example of how wrestling is becoming more mainstream.";
  add_story(text + reaction(guest_reactions));
}

void StoryPage::write_where_next_story() {
  // Every worker with status "Hom" gets a story, in file order, until the slots fill or a read
  // fails.
  for (int32_t p = 1; p <= wres_count && slot_free(); ++p) {
    if (!read_record(wres_stem, p)) break;
    if (wres_rec.status != "Hom") continue;
    const int16_t g = wres_rec.gender;
    std::string text = by_gender(g, "Where next? Furious ", "Where next? Angry ") + trim(wres_rec.name) +
                       by_gender(g, " has made it clear that he is looking for a new employer. ",
                                 " has made it clear that she is looking for a new employer. ");
    text += "Sick of being messed around with, it has been made clear that ";
    text += by_gender(g, "he is willing to listen to offers from other promotions once his present contract runs out. ",
                      "she is willing to listen to offers from other promotions once her present contract runs out. ");
    add_story(text + reaction(where_next_reactions));
  }
}

void StoryPage::write_rehab_story() {
  for (int32_t p = 1; p <= wres_count && slot_free(); ++p) {
    if (!read_record(wres_stem, p)) break;
    // The draw is made for every record before the status test, so about one in three "Reh"
    // workers gets a story.
    const int draw = random_number(3);
    if (wres_rec.status != "Reh" || draw != 1) continue;
    const int16_t g = wres_rec.gender;
    std::string text = by_gender(g, "The End Of The Line? Wrestling bad boy ", "The End Of The Line? Wrestling bad girl ");
    text += trim(wres_rec.name) + " looks to be in trouble. Stuck in rehab, the " + std::to_string(wres_rec.age) +
            " year old is once again testing the patience of the wrestling community. ";
    if (wres_rec.contract == "Non") {
      text += "With no job to return to, where does this latest victim of drug abuse go from here? Let's all hope "
              "that there is a happy ending on the horizon.";
    } else if (wres_rec.contract == "Wri") {
      text += by_gender(g,
                        "When he leaves rehab, will there still be a job waiting for him? And can he pull out of this "
                        "downward spiral? Let's all hope so, for his sake.",
                        "When she leaves rehab, will there still be a job waiting for her? And can she pull out of this "
                        "downward spiral? Let's all hope so, for her sake.");
    } else if (wres_rec.contract == "Opn") {
      text += by_gender(g,
                        "When he leaves rehab, will there still be a job on the indi scene waiting for him? And can he "
                        "pull out of this downward spiral? Let's all hope so, for his sake.",
                        "When she leaves rehab, will there still be a job on the indi scene waiting for her? And can "
                        "she pull out of this downward spiral? Let's all hope so, for her sake.");
    }
    add_story(text + reaction(rehab_reactions));
  }
}

void StoryPage::write_trouble_story() {
  // If the promotion file cannot be opened, no trouble stories are written; the hiring and
  // top-promotion generators do the same.
  if (!open_file(promo_stem)) return;
  for (int32_t p = 1; p <= promo_count && slot_free(); ++p) {
    if (!read_record(promo_stem, p)) break;
    const int draw = random_number(3);
    // Only promotions with negative money qualify, and then only on a draw of 2.
    if (promo_rec.money >= 0 || draw != 2) continue;
    const std::string text = trim(promo_rec.name) + " In Trouble? Some inside sources say that wrestling company " +
                             trim(promo_rec.initials) + " are in financial trouble." + " The group, currently at a " +
                             by_size(size_words, promo_rec.size) +
                             " level, are said to be having problems paying employees." +
                             " Is yet another promotion doomed to go out of business? Time will tell.";
    add_story(text + reaction(trouble_reactions));
  }
  close_file(promo_stem);
}

void StoryPage::write_hiring_story() {
  // Every promotion's workers counted in one pass: a worker counts once for
  // each different promotion among his three employer slots.
  std::map<int16_t, int> workers;
  // This pass ignores slot_free because every worker must be counted before any promotion can be
  // judged empty.
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) break;
    const auto& e = wres_rec.employer;
    ++workers[e[0]];
    if (e[1] != e[0]) ++workers[e[1]];
    if (e[2] != e[0] && e[2] != e[1]) ++workers[e[2]];
  }
  if (!open_file(promo_stem)) return;
  for (int32_t p = 1; p <= promo_count && slot_free(); ++p) {
    if (!read_record(promo_stem, p)) break;
    const int draw = random_number(3);
    const auto counted = workers.find(promo_rec.id);
    const bool empty = counted == workers.end() || counted->second == 0;
    // Only promotions with no workers qualify, never the player's own, and then only on a draw of
    // 2.
    if (!empty || promo_rec.id == player_fed_id || draw != 2) continue;
    const std::string text = trim(promo_rec.initials) + " Now Hiring! " + trim(promo_rec.name) +
                             " announced that they'd be starting a recruitment drive over the next week, " +
                             "in order to fill their roster. They are looking to bring in around " +
                             by_size(recruits, promo_rec.size) + " new faces from the independent scene.";
    add_story(text + reaction(hiring_reactions));
  }
  close_file(promo_stem);
}

void StoryPage::write_speaks_out_story() {
  if (!choose_random_adult() || !slot_free()) return;
  std::string text = "Wrestling Star Speaks Out! " + trim(wres_rec.name) +
                     " today spoke out on numerous topics during a two hour chat session. Wrestling was the main "
                     "topic of conversation of course, but other subjects touched upon included ";
  text += drawn(first_topics);
  text += drawn(second_topics);
  text += drawn(third_topics);
  add_story(text + "." + reaction(speaks_out_reactions));
}

void StoryPage::write_top_promotion_stories() {
  if (!open_file(promo_stem)) return;
  // These hold record numbers, with 0 meaning no promotion was read.
  int32_t top = 0, riskiest = 0;
  int top_standing = 701, top_risk = -1;
  for (int32_t p = 1; p <= promo_count; ++p) {
    if (!read_record(promo_stem, p)) break;
    // Lower is better: size dominates, and higher image wins within a size. Size 2 with image 80
    // scores 220, ahead of size 2 with image 60 (240) and size 3 with image 100 (300). The strict
    // comparison keeps the first of equal scores.
    const int standing = promo_rec.size * 100 + (100 - promo_rec.image);
    if (standing < top_standing) {
      top_standing = standing;
      top = p;
    }
    // The strict comparison keeps the first record among equal risks.
    if (promo_rec.risk > top_risk) {
      top_risk = promo_rec.risk;
      riskiest = p;
    }
  }
  // The chosen record is read again because promo_rec now holds the last one scanned. One
  // promotion can be both top and riskiest and then gets both stories.
  if (slot_free() && top > 0 && read_record(promo_stem, top)) {
    const std::string text = "Number One! " + trim(promo_rec.name) +
                             " are riding high at the moment. The undisputed #1 promotion in North America, the "
                             "company  can seemingly do no wrong. Can they maintain the #1 spot? Can anyone mount a "
                             "strong opposition? We will see in the coming months.";
    add_story(text + reaction(number_one_reactions));
  }
  if (slot_free() && riskiest > 0 && read_record(promo_stem, riskiest)) {
    const std::string text = "Too Extreme? Wrestling promotion " + trim(promo_rec.initials) +
                             ", seen by many as the most risque in North America, do not seem to be planning to tone "
                             "their content down anytime soon. Insiders say that the company enjoys its 'outlaw' "
                             "image, and plan to keep pushing the envelope as much as they can.";
    add_story(text + reaction(too_extreme_reactions));
  }
  close_file(promo_stem);
}

std::array<std::string, story_slots> main_stories() {
  StoryPage page;
  // The scan stops at the first adult found, so choose_random_adult knows whether its retry loop
  // can succeed.
  for (int32_t p = 1; p <= wres_count && !page.adult_on_file; ++p) {
    if (!read_record(wres_stem, p)) break;
    page.adult_on_file = wres_rec.age >= 18;
  }
  // The guest story runs on a draw of 1 in 8 and, when it does, always takes the first slot.
  const int guest_draw = random_number(8);
  if (page.slot_free() && guest_draw == 1) page.write_guest_story();
  // This list sets the priority: earlier generators fill slots first, and later ones are skipped
  // once the page is full.
  for (void (StoryPage::*generator)() :
       {&StoryPage::write_where_next_story, &StoryPage::write_rehab_story, &StoryPage::write_trouble_story,
        &StoryPage::write_hiring_story, &StoryPage::write_speaks_out_story, &StoryPage::write_top_promotion_stories}) {
    if (page.slot_free()) (page.*generator)();
  }
  std::array<std::string, story_slots> stories;
  // Slots left unfilled keep the unavailable text; the copy only overwrites the leading entries.
  stories.fill(story_parts::unavailable_text);
  std::copy(page.stories.begin(), page.stories.end(), stories.begin());
  return stories;
}

}  // namespace net1_stories
