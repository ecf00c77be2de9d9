// The independent round-up: one worker without a contract praised in one of
// five topics: 1 the best all-round free agent, 2 a ringside manager, 3 a
// technical wrestler, 4 a high-flyer, 5 a brawler.
#include <string>

#include "core/gimmicks.h"
#include "core/pronouns.h"
#include "core/text.h"
#include "news/net5_selection.h"
#include "news/story_parts.h"

namespace net5 {

using namespace core;

namespace net5_indi {

// Index of this column's writer in columnist_names and columnist_first_names, so the text and
// title use the first name Corvin.
constexpr int writer = 2;

// A worker whose trimmed contract is "Non" and who is at least 18. Both availability and scoring
// start from this test, so a signed worker or a minor is never the subject.
bool free_adult(const WrestlerRecord& w) { return contract_of(w) == "Non" && w.age >= 18; }

// True when any of the worker's three stored positions passes the test. Unlike slots_where, it
// reads the record's own positions rather than looking each one up by employer.
bool any_position(const WrestlerRecord& w, bool (*test)(int16_t)) {
  return test(w.position[0]) || test(w.position[1]) || test(w.position[2]);
}

// The score the selection pass compares, or nothing when the worker cannot be the subject; the
// frame keeps the highest, and the earlier record wins a tie. Topics 3 to 5 weigh one skill three
// times and add popularity: tech 80 and over 30 give 3*80+30 = 270.
std::optional<int> score(int16_t topic, const WrestlerRecord& w) {
  if (!free_adult(w)) return std::nullopt;
  switch (topic) {
    case 1:
      // The all-rounder needs all three slots, looked up through wres_rec, to give an in-ring
      // position, while availability needs only one. The availability pass can therefore succeed
      // while nobody scores, and the column then stays unavailable.
      if (slots_where(in_the_ring) < 3) return std::nullopt;
      // Example: best ring skill 70, over 50 and charisma 60 give 2*70+50+60 = 250.
      return 2 * story_parts::best_ring_skill(w) + w.over + w.charisma;
    case 2:
      // Only a worker holding the manager position (50) in one of his slots fits topic 2. Charisma
      // counts double here: charisma 75 and over 40 give 190.
      if (!any_position(w, is_manager)) return std::nullopt;
      return 2 * w.charisma + w.over;
    case 3:
      return 3 * w.tech + w.over;
    case 4:
      return 3 * w.speed + w.over;
    default:
      // Topic 5 and any other value score as a brawler, matching the default of write.
      return 3 * w.brawl + w.over;
  }
}

// The all-rounder text: the reader's question and the answer naming the worker, then one of three
// remarks on the wage.
std::string all_rounder(const WrestlerRecord& w) {
  const int16_t id = w.id;
  std::string text = "The question i get asked more than any other is, '" + columnist_first_names[writer] +
                     ", who do you think is the real King " +
                     "of the Independents?' Well, to me, at the moment that honour has to go to " + trim(w.name) +
                     ", who has the perfect balance of " + "great skills and the ability to connect with a crowd. ";
  // A gender of 0 adds the aside about a 'Queen' title.
  if (w.gender == 0) {
    text += "(Don't think i didn't notice that technically she would be 'Queen of the Independents' either.) ";
  }
  // Wages below 40 get the cheap remark, which quotes $40,000 per month. Wages from 40 to 79 get
  // the moderate one, and 80 or more the large demands, so a wage of 55 takes the middle branch.
  if (w.wage < 40) {
    text += "What's more is that " + he_she(id) + " isn't even very expensive, rumoured to be asking less than " +
            "$40,000 per month. How the major companies can pass up on this golden (and cheap) opportunity is a "
            "total mystery to me! ";
  } else if (w.wage < 80) {
    text += "With only moderate contract demands - certainly not the six figure sums that some untalented goons are "
            "making - " +
            std::string("i'm amazed that nobody has tied ") + him_her(id) + " down with a contract yet. Trust me, " +
            he_she(id) + " would benefit any promotion. ";
  } else {
    text += "The only reason i can think that " + he_she(id) +
            " isn't currently gracing the rings of a major promotion is " +
            his_her(id) +
            " large contract demands, as bringing this sort of talent into any promotion must be a huge boost, i "
            "can't understand what nobody " +
            "has offered " + him_her(id) + " a contract. ";
  }
  return text;
}

// The manager text names the worker by full name twice. When his ring skill is low it also uses
// his short name once.
std::string manager(const WrestlerRecord& w) {
  const int16_t id = w.id;
  const std::string name = trim(w.name);
  std::string text =
      "It seems that the era of the manager ended in the early 1990's. Where are the likes of Mortimer Vance, "
      "'Silver Tongue' Harlan Creel and Professor Augustus Pell today? (The Professor is probably still trying to "
      "find his way out of the arena car park.) Whereas we used to be entertained by "
      "their ringside shenanigans and schemes, these seem to have now been replaced by some hired model in a bikini "
      "standing at ringside, "
      "whose presence adds nothing to a match. However, the current independent scene is "
      "throwing up a few people who might be about to kick start a new golden age for managers, chief amongst them " +
      name + ". ";
  // A best ring skill above 40 adds the remark on joining in physically; 40 or below praises his
  // charisma instead.
  if (story_parts::best_ring_skill(w) > 40) {
    text += "As well as the required charisma that any manager needs, " + he_she(id) + " is equally able to get " +
            "physically involved in matches, which can add a new dimension to " + his_her(id) + " performance. ";
  } else {
    text += "Blessed with charisma and a natural ability to work the crowd, " + trim(w.short_name) +
            " really brings more " + "to a role that has so often been reduced to a silent extra in a tight dress "
            "recently. ";
  }
  // The gimmick sentence appears only when the first slot's gimmick is neither 0 nor -1, and it
  // names that first gimmick through gimmick_name.
  if (has_gimmick(w)) {
    text += he_she_cap(id) + " is currently working a " + gimmick_name(w.gimmick[0]) + " gimmick on the indi scene. ";
  }
  text += "Will a major promotion call upon the services of " + name + " and " + his_her(id) +
          " peers on the independent " +
          "scene? Will the ringside manager make a welcome comeback? Time will tell. ";
  return text;
}

// The technician text is built around the worker's full name and his object pronoun, which is
// looked up once and used four times.
std::string technician(const WrestlerRecord& w) {
  const std::string him = him_her(w.id);
  return "While some people may favour bloody brawls and lucha libre spot-fests, there will always be a place "
         "in my heart for a classic technical wrestler. Think of Dieter Kessmann or 'Perfect' Percy Vane, "
         "killer heel characters with close to - excuse the pun - perfect mat wrestling skills. More modern "
         "technically superior grapplers such as Tobias Rennick and Owen Strickmore "
         "also were masters of the art. One independent worker who has been reawakening "
         "the joys of a really crisp suplex in crowds across the country is " +
         trim(w.name) + ", whose technical skills have " + "really begun to get " + him +
         " noticed, especially by me. So, i'm making a plea to the major federations - hire " + him + ", tool " + him +
         " up with an old-school gimmick, and let " + him + " do what " + he_she(w.id) + " " +
         "does best, and that's 100% crisp wrestling holds! ";
}

// The high-flyer text also states the worker's age as a plain number followed by " year old".
std::string high_flyer(const WrestlerRecord& w) {
  return "There is a certain talent that is needed to produce great high-flying matches. Any frustrated gymnast "
         "can get in the ring and break out 250 variations of the backflip, but therein lies the problem - so many "
         "people are just flipping and flopping around the ring for no reason, that crowds are beginning to think "
         "of them more as an acrobatic display "
         "than a competitive wrestling match. Look back at matches involving Rico Alcantar or 'The Comet' Danny "
         "Sayle - sure there are flashy moves in "
         "there that get people on their feet, but every move makes sense in the context of the match. One "
         "independent wrestler who seems "
         "to realise this, and is wowing crowds by putting together great high flying matches, is " +
         trim(w.name) + ". This " + std::to_string(w.age) + " " +
         "year old really seems to have grasped the psychology behind a great match, and i hope someone picks " +
         him_her(w.id) + " up so that " + he_she(w.id) + " can bring it to a much wider audience. ";
}

// The brawler text, written for topic 5 and for any topic not listed in write.
std::string brawler(const WrestlerRecord& w) {
  const int16_t id = w.id;
  return "Everyone loves a good pier 6 brawl. While a picture perfect moonsault always makes a good photo in a "
         "magazine, and there is a real sense of art when two technical masters exchange hold and counter hold, "
         "there is something about a wild brawl that will get everyone talking. At its most basic level, the drama "
         "of watching two men just beat the living daylights out of each other until one cannot continue can "
         "rarely be beaten. Recently " +
         trim(w.name) + " has been " + "catching my eye, as " + he_she(id) +
         " has been engaging in wild brawls with all kinds of opponents, often leaving arenas " +
         "looking like a tornado has hit. In fact, when you see " + him_her(id) +
         " pummeling an opponent with whatever weapon "
         "has come to hand, there are certain shades of a young Knuckles Dorrigan, "
         "with all the reckless energy the Scrapyard Hounds brought to Ironworks Extreme Wrestling. Will this wild "
         "fighter end up in the big leagues, and if so, will " +
         he_she(id) + " be forced to tone it down? " + "I guess we'll find out in the coming months. ";
}

// Availability for the first pass. For topic 2 it needs a free adult with a manager position; for
// every other topic, a free adult with any in-ring position (below 7).
bool available(int16_t topic, const WrestlerRecord& w) {
  return free_adult(w) && any_position(w, topic == 2 ? is_manager : in_the_ring);
}

// Maps a topic to its text. The frame calls this once, on the chosen worker, while "wrestler.dat"
// is still open for the pronoun look-ups.
std::string write(int16_t topic, const WrestlerRecord& w) {
  switch (topic) {
    case 1: return all_rounder(w);
    case 2: return manager(w);
    case 3: return technician(w);
    case 4: return high_flyer(w);
    default: return brawler(w);
  }
}

}  // namespace net5_indi

// Hands the frame this namespace's three rules and the title "Corvin's Indi Round Up". The topic
// is the visit's indi_topic, drawn from 1 to 5.
Column indi_column(const ColumnTopics& topics) {
  using namespace net5_indi;
  return selection_column(writer, columnist_first_names[writer] + "'s Indi Round Up", topics.indi_topic,
                          {available, score, write});
}

}  // namespace net5
