// The next big star: one worker, signed or not, who is not a star yet and is
// tipped to rise, in one of three topics by popularity: 1 a newcomer nobody
// has heard of, 2 a regional name, 3 a worker just below the glass ceiling.
#include <string>

#include "core/lookups.h"
#include "core/pronouns.h"
#include "core/text.h"
#include "news/net5_selection.h"
#include "news/story_parts.h"

namespace net5 {

using namespace core;

namespace net5_star {

// Index of this column's writer, Sten, in the columnist arrays.
constexpr int writer = 4;

// The popularity band of each topic: topic 1 takes an over of 0 to 20, topic 2 takes 36 to 50, and
// topic 3 or any other value takes 66 to 80. An over of 60 fits no topic.
bool in_band(int16_t topic, int16_t over) {
  switch (topic) {
    case 1: return over <= 20;
    case 2: return over >= 36 && over <= 50;
    default: return over >= 66 && over <= 80;
  }
}

// Serves both as the availability rule and as the filter inside score, so every worker the first
// pass finds also scores. It needs at least one in-ring slot, read through wres_rec, an age of 18
// or more, and the topic's band.
bool qualifies(int16_t topic, const WrestlerRecord& w) {
  return slots_where(in_the_ring) > 0 && w.age >= 18 && in_band(topic, w.over);
}

// Where the worker works, after his name: the bracketed form for the first
// two topics, the sentence's end for the third. Reads the worker in wres_rec.
std::string employer_text(const WrestlerRecord& w, bool bracketed) {
  // The contract code picks the text. "Opn" lists his employers, "Non" calls him a free agent, and
  // "Wri" gives the initials of his first slot's promotion.
  const std::string contract = contract_of(w);
  if (contract == "Opn") {
    // The sentence form ends with ". " so that near_the_top can run straight on into the
    // capitalised pronoun.
    return bracketed ? "(" + employer_list_text() + ")" : "independent worker (" + employer_list_text() + "). ";
  }
  if (contract == "Non") return bracketed ? "(Free Agent)" : "free agent. ";
  if (contract == "Wri") {
    const std::string initials = fed_initials(w.employer[0]);
    return bracketed ? "(" + initials + ")" : "from " + initials + ". ";
  }
  // Any other contract gives empty text, which leaves only the space after the name.
  return {};
}

// Topic 1: the worker's name is followed by a space, the bracketed employer text, and then ". ".
std::string newcomer(const WrestlerRecord& w, const std::string& employer) {
  const std::string he = he_she(w.id), him = him_her(w.id);
  return "Everyone has to start somewhere. At one point even Duke Ravensworth, Garrick Vale and 'Thunder' Jack "
         "Calloway were "
         "nobodies, guys who nobody had ever heard of. They dragged themselves from the bottom of the barrel, and "
         "wound up on top of the entire world of wrestling. So, who's next? Who is currently where they were, right "
         "at the bottom, and looks poised to rise to the top? If i was a betting man, my money would be on " +
         trim(w.name) + " " + employer + ". The skills, " + "while in need of honing, are there. Who knows what " + he +
         " can achieve - all that " + he + " needs " +
         "is the right gimmick, a few memorable angles, some interview time, and that's it - we could be looking at "
         "the next world champion. Hadn't heard of " +
         him + " before now? Neither had anyone else. But chances are, you could be " + "hearing a lot more of " + him +
         " in the future. ";
}

// Topic 2: the bracketed employer text comes after the name, followed by a comma.
std::string regional_name(const WrestlerRecord& w, const std::string& employer) {
  const std::string he = he_she(w.id);
  return "There are many regional territories in wrestling, and many workers who while "
         "not nationally known, are minor celebrities in these places. For example, in the early 90's, Sal 'The "
         "Stevedore' Marchetti "
         "was well known in the Tri-State area, but nobody in Atlanta would have heard of him. There are many "
         "workers in this situation at the moment - the majority will never make it any further, while a lucky few "
         "may well get the breaks they need to become nationally known. One person who i think has what it takes to "
         "break through is " +
         trim(w.name) + " " + employer +
         ", who has all the talent necessary to become a major player in wrestling. " + "Will " + he +
         " make it? Will injuries, politics, or any one of a number of other things keep " + him_her(w.id) +
         " from the top? Nobody knows for sure, but we do know that " + he + " has the skills " +
         "so that if the opportunity arises, " + he + " should be capable of taking it. ";
}

// Topic 3 uses the sentence form of the employer text, which closes the sentence before he_she_cap
// starts the next, as in "... year old free agent. She has the skills".
std::string near_the_top(const WrestlerRecord& w, const std::string& employer) {
  const std::string he = he_she(w.id);
  return "Everyone has heard of the glass ceiling in wrestling. Above it - the elite. The guys "
         "who call the shots, make the money, and have their faces on a million posters. Below it - everyone else. "
         "There are many, many people at the stage where they are trying to break through to become one of the "
         "elite, but who really has the best shot? My guess is " +
         trim(w.name) + ", the talented " + std::to_string(w.age) + " year old " + employer + he_she_cap(w.id) +
         " has the skills, and has an existing fan base. All " + he + " needs is that one piece of luck - the feud " +
         "that captures everyone's minds, the interview that spawns the million dollar catchphrase - and " + he + " " +
         "will be able to crash through the glass ceiling and become the next mega star. ";
}

// Topics 1 and 2 score the best ring skill alone. The third doubles it and adds charisma, so ring
// 60 and charisma 50 give 170 there, against 60 in the lower bands.
std::optional<int> score(int16_t topic, const WrestlerRecord& w) {
  if (!qualifies(topic, w)) return std::nullopt;
  const int ring = story_parts::best_ring_skill(w);
  return topic == 1 || topic == 2 ? ring : 2 * ring + w.charisma;
}

std::string write(int16_t topic, const WrestlerRecord& w) {
  // The employer text reads the worker in wres_rec: take it before any other
  // look-up.
  const std::string employer = employer_text(w, topic != 3);
  // Topic 3 and any other value write the near-the-top text, matching both the band and the
  // unbracketed employer form chosen above.
  switch (topic) {
    case 1: return newcomer(w, employer);
    case 2: return regional_name(w, employer);
    default: return near_the_top(w, employer);
  }
}

}  // namespace net5_star

// Passes qualifies as the availability rule; the topic is the visit's star_topic, drawn from 1 to
// 3.
Column star_column(const ColumnTopics& topics) {
  using namespace net5_star;
  // A pun on the writer's first name: "Sten-ding Ovation".
  return selection_column(writer, columnist_first_names[writer] + "-ding Ovation", topics.star_topic,
                          {qualifies, score, write});
}

}  // namespace net5
