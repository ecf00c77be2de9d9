// Women's wrestling: one woman written about in one of three topics: 1 the
// hottest prospect outside the big leagues, 2 the best female worker in the
// country, 3 a female ringside manager.
#include <string>

#include "core/gimmicks.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/text.h"
#include "news/net5_selection.h"
#include "news/story_parts.h"

namespace net5 {

using namespace core;

namespace net5_women {

// Writes the women's column on the topic in topics.women_topic. For each topic, available tests
// whether a worker fits, score gives a ranking value or nothing, and write turns the chosen worker
// into the story; the three are handed together to selection_column with writer 5 and the column's
// title. All three treat 1 as the prospect, 2 as the best worker and any other value as the
// manager, so they agree on every topic number.
constexpr int writer = 5;

// Gender 0 counts as a woman here.
bool is_woman(const WrestlerRecord& w) { return w.gender == 0; }

// Topic 2 has no age test here, but score still turns away anyone under 18.
bool available(int16_t topic, const WrestlerRecord& w) {
  switch (topic) {
    case 1: return is_woman(w) && contract_of(w) == "Non" && slots_where(in_the_ring) > 0 && w.age >= 18;
    case 2: return is_woman(w) && slots_where(in_the_ring) > 0;
    default: return is_woman(w) && slots_where(is_manager) > 0 && w.age >= 18;
  }
}

// Men and anyone under 18 get no score under any topic; each topic's own tests follow.
std::optional<int> score(int16_t topic, const WrestlerRecord& w) {
  if (!is_woman(w) || w.age < 18) return std::nullopt;
  switch (topic) {
    case 1:
      if (contract_of(w) != "Non") return std::nullopt;
      // Ring skill counts three times: best ring skill 70 and over 50 give 260. Topic 2 uses the
      // same formula without the contract test.
      return 3 * story_parts::best_ring_skill(w) + w.over;
    case 2:
      return 3 * story_parts::best_ring_skill(w) + w.over;
    default:
      // When slots_where(is_manager) counts none, no woman is scored for the manager topic.
      if (slots_where(is_manager) == 0) return std::nullopt;
      // best_skill, not best_ring_skill, is added to charisma here.
      return best_skill(w) + w.charisma;
  }
}

// One of three sentences by the woman's age: under 26, 26 to 34, 35 or more.
std::string by_age(const WrestlerRecord& w, const std::string& young, const std::string& prime,
                   const std::string& veteran) {
  // Example: age 25 takes the young sentence, 26 and 34 the prime one, 35 the veteran one.
  if (w.age < 26) return young;
  return w.age < 35 ? prime : veteran;
}

// The sentence for a woman of 26 to 34, as the first two topics begin it.
std::string in_her_prime(const WrestlerRecord& w) {
  // Used whole as best_worker's prime sentence, and with a sentence about a contract appended in
  // prospect.
  return std::to_string(w.age) + " year old " + trim(w.short_name) + " is in the prime " +
         "of her career, and has been catching the eye with her performances for some time now. ";
}

std::string prospect(const WrestlerRecord& w) {
  const std::string age = std::to_string(w.age);
  std::string text =
      "Great female wrestlers don't just appear in the big leagues over night, they build up their skills first on "
      "the independent scene. So, who is the hottest property currently working outside the big leagues? Look not "
      "further than " +
      trim(w.name) + ". ";
  text += by_age(w,
                 "This young talent, just " + age + " years old, is working lots of indi dates in an " +
                     "effort to sharpen her skills enough to make people take notice and give her a shot with one of "
                     "the major promotions. ",
                 in_her_prime(w) + "Many feel that it is just a matter of time before she is signed to a contract. ",
                 "This " + age + " year old veteran has been on the scene for many years, and still manages " +
                     "to show the fire that she had as a rookie. Will her age stand in the way of her getting a "
                     "contract with a big promotion? ");
  text += "Don't be surprised if this ";
  // Weight code "H" reads as heavyweight; any other code as lightweight.
  text += w.weight == "H" ? "heavyweight grappler" : "lightweight fighter";
  // Only the first gimmick slot is named, set off by commas inside the sentence.
  if (has_gimmick(w)) text += ", currently doing a " + gimmick_name(w.gimmick[0]) + " gimmick,";
  text += " shows up on a major wrestling show very soon. ";
  return text;
}

std::string best_worker(const WrestlerRecord& w) {
  const std::string age = std::to_string(w.age);
  std::string text =
      "We've all seen many, many polls on who the greatest wrestler in the US at the moment is. However, what we "
      "don't have enough of are people asking who the greatest female worker is. So, let me offer my vote - " +
      trim(w.name) + ". ";
  text += by_age(w,
                 "This youngster, who at only " + age + " years old still has plenty of time to " +
                     "work on her overall game, has to be considered one of the most talented women currently "
                     "earning a living from wrestling in the States. ",
                 in_her_prime(w),
                 "This " + age + " year old veteran has been on the scene for many years, and continues " +
                     "to shine above all her peers. ");
  const std::string contract = contract_of(w);
  // "Wri" names the first employer's initials, "Opn" the text of employer_list_text, "Non" a free
  // agent; any other code adds nothing, so the gimmick clause or her name follows directly.
  if (contract == "Wri") {
    text += "Currently working for " + fed_initials(w.employer[0]) + " on a " + "written contract, ";
  } else if (contract == "Opn") {
    text += "Currently working for " + employer_list_text() + " on an open contract, ";
  } else if (contract == "Non") {
    text += "Currently a free agent ";
  }
  if (has_gimmick(w)) text += "and doing a " + gimmick_name(w.gimmick[0]) + " gimmick, ";
  text += trim(w.name) + " is certainly setting the standard that all other female wrestlers have to try and match. ";
  return text;
}

std::string manager(const WrestlerRecord& w) {
  std::string text =
      "There are a handful of old-school female managers who really added to a match. Whether it was "
      "Lady Rowena Hale getting physically involved to help the Ironclad Kid or Vivienne Marchbanks' "
      "ice-queen scheming, these ladies were an entertaining extra to the in-ring action. This seemed to get lost "
      "in the mid 1990's, when the female manager became nothing more than a ringside babe, a pretty girl in a short "
      "dress, serving no other purpose than to be eye-candy. Things could be changing though, and one woman who "
      "could be spear-heading the revolution is " +
      trim(w.name) + ". ";
  // Both flags must be flag_true for the looks wording; either one missing gives the other
  // opening.
  if (w.superstar_look == flag_true && w.diva == flag_true) {
    text += "While still blessed with the superstar looks that mean she will always draw some attention at ringside, ";
  } else {
    text += "Although she does not have the diva looks that seemed to be a requirement during the 90's, ";
  }
  text +=
      "her main strength is her natural charisma and ability to draw the fans into each storyline, angle, and "
      "interview. She is already proving to be a major highlight of every show she appears on";
  if (has_gimmick(w)) {
    text += ", adding more to her " + gimmick_name(w.gimmick[0]) + " gimmick than anyone thought possible at first. ";
  } else {
    text += ". ";
  }
  text += "Watch out for the inevitable immitators who will surely start appearing as others look to capitalise on "
          "what she has started. ";
  return text;
}

// Same topic mapping as available and score, so any topic other than 1 or 2 writes the manager
// story.
std::string write(int16_t topic, const WrestlerRecord& w) {
  switch (topic) {
    case 1: return prospect(w);
    case 2: return best_worker(w);
    default: return manager(w);
  }
}

}  // namespace net5_women

Column women_column(const ColumnTopics& topics) {
  using namespace net5_women;
  return selection_column(writer, "The Female Of The Species...", topics.women_topic, {available, score, write});
}

}  // namespace net5
