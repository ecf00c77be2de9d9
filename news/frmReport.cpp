/*
 * Writes the web master's report for the player's promotion into a locked text box. Form_Load
 * disables the promotion site while the report is open, and Back enables it again before
 * unloading. write_report reads the promotion, opens the wrestler file and calls the sections in a
 * fixed order. Each section appends through add_to_report, and the boolean sections return whether
 * they wrote, so a blank line follows only text that exists. Roster sections walk the shared
 * wres_rec buffer through each_worker, and most wording is one of three variants chosen by pick.
 */
#include "news/frmReport.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"
#include "news/frmNet4.h"
#include "news/news_site.h"
#include "news/story_parts.h"

using namespace core;

namespace frmreport {

constexpr int form_width = 8400, form_height = 7200;

// Skill thresholds by the promotion's size (1 Global to 6 Backyard): a
// main-event hopeful, a development prospect and a free agent.
struct SizeThresholds {
  int hopeful, prospect, free_agent;
};
// Rows are indexed by size minus one. The free-agent threshold of 101 for size 1 lets any over
// value up to 100 pass the over < t test.
constexpr std::array<SizeThresholds, 6> thresholds = {{
    {90, 80, 101}, {85, 75, 90}, {80, 70, 80}, {70, 60, 70}, {60, 50, 50}, {50, 40, 40}}};

const SizeThresholds& for_size(int16_t size) {
  // Out-of-range sizes clamp to the nearest row: a size of 0 uses the first row and 9 uses the
  // sixth.
  return thresholds[static_cast<std::size_t>(std::clamp<int16_t>(size, 1, 6) - 1)];
}

const std::string paragraph_break = "\r\n\r\n";

// "A", "A and B", "A, B and C".
std::string name_list(const std::vector<std::string>& names) {
  // An empty vector gives an empty string; the callers here return early on no names before
  // building a list.
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) list += i + 1 == names.size() ? " and " : ", ";
    list += names[i];
  }
  return list;
}

const std::string& pick(const std::array<std::string, 3>& texts) {
  // The draw, 1 to 3, minus one indexes the three texts.
  return texts[static_cast<std::size_t>(random_number(3) - 1)];
}

// Each pronoun carries its trailing space or comma, so the texts join it straight to the next
// word.
const char* he(int16_t gender) { return story_parts::by_gender(gender, "he ", "she "); }
const char* him(int16_t gender) { return story_parts::by_gender(gender, "him ", "her "); }
const char* hoss(int16_t gender) { return story_parts::by_gender(gender, "hoss, ", "lady, "); }

bool any_skill_above(const WrestlerRecord& w, int t) {
  return w.charisma > t || w.speed > t || w.tech > t || w.brawl > t;
}

// Walks the workers from record 1; `each` sees wres_rec.
void each_worker(const std::function<void()>& each) {
  // The loop uses the shared wres_pos as its counter, so a full walk leaves it at wres_count + 1.
  // A failed read ends the walk early at that position without calling each.
  for (wres_pos = 1; wres_pos <= wres_count; ++wres_pos) {
    if (!read_record(wres_stem, wres_pos)) return;
    each();
  }
}

// The first `most` names of the player's workers that `fits`, in file order.
std::vector<std::string> own_names(std::size_t most, const std::function<bool()>& fits) {
  std::vector<std::string> names;
  each_worker([&] {
    // The cap only stops adding names; the walk still reads every record to the end.
    if (names.size() < most && works_for_player() && fits()) names.push_back(trim(wres_rec.name));
  });
  return names;
}

// The best of the player's workers that `fits` by `score`.
story_parts::BestWorker best_own(const std::function<bool()>& fits, const std::function<int()>& score) {
  story_parts::BestWorker best;
  each_worker([&] {
    // Every fitting record is offered with its score, and BestWorker decides which one it keeps.
    if (fits()) best.offer(score(), wres_rec);
  });
  return best;
}

// "Nor" is compared after trimming, so padded status fields still match.
bool fit() { return trim(wres_rec.status) == "Nor"; }

std::string months_text(int16_t months) { return std::to_string(months); }

}  // namespace frmreport

frmReport::frmReport() : Form("frmReport") {
  using namespace frmreport;
  set_caption("Tarnvale : The Vostrel Report");
  set_size(form_width, form_height);
  imgback.place(0, 0, form_width, form_height);
  lblheader.place(240, 180, form_width - 480, 480);
  txtreport.place(240, 780, form_width - 480, 5520);
  cmdback.place((form_width - 1920) / 2, 6480, 1920, 450);
  lblheader.set_caption("The Vostrel Report");
  set_title_style(lblheader, 16);
  txtreport.set_multi_line(true);
  txtreport.set_locked(true);
  cmdback.set_caption("Back");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmReport::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  // The site is disabled only when it is loaded, and Back re-enables it under the same check. The
  // report is written before show, so it opens complete.
  if (forms::is_loaded<frmNet4>()) forms::instance<frmNet4>().set_enabled(false);
  write_report();
  show();
}

void frmReport::cmdback_Click() {
  if (forms::is_loaded<frmNet4>()) forms::instance<frmNet4>().set_enabled(true);
  unload();
}

void frmReport::add_to_report(const std::string& text) {
  // The box is rewritten with the whole accumulated column on each call, so column_ and the box
  // always match.
  column_ += text;
  txtreport.set_text(column_);
}

void frmReport::paragraph() { add_to_report(frmreport::paragraph_break); }

void frmReport::write_report() {
  // Both the stored column and the box are cleared first, so a failed read of the promotion or the
  // wrestler file leaves an empty report rather than an earlier one.
  column_.clear();
  txtreport.set_text("");
  // The column reads the player's promotion itself rather than trusting
  // whatever record the shared buffer last held.
  if (!story_parts::read_player_promotion() || !open_file(wres_stem)) return;
  // injuries and staff_aside always write something, so their breaks are unconditional. Each later
  // section returns false when it wrote nothing, which keeps empty gaps out.
  injuries();
  paragraph();
  if (main_event_hopefuls()) paragraph();
  if (house_style_advice()) paragraph();
  if (development_territory()) paragraph();
  staff_aside();
  paragraph();
  if (free_agent()) paragraph();
  if (television_ratings()) paragraph();
  if (locker_room_leader()) paragraph();
  if (blue_chipper()) paragraph();
  if (sponsors()) paragraph();
  // Closed after every section, since the roster sections read wres_rec through this open file;
  // the sign-off needs no records.
  close_file(wres_stem);
  add_to_report("Until next time, take care...\r\n" + frmNet4::web_master);
}

// ---- Roster sections ----------------------------------------------------------------

void frmReport::injuries() {
  using namespace frmreport;
  bool any = false;
  each_worker([&] {
    // Only the player's workers with status "Inj" count. Each one writes its own sentence, so
    // three injured workers give three sentences.
    if (!works_for_player() || trim(wres_rec.status) != "Inj") return;
    any = true;
    const std::string name = trim(wres_rec.name);
    const std::string injury = trim(wres_rec.injury);
    // An out_months of 1 picks the singular wording: 1 gives "around 1 month", 3 gives "around 3
    // months".
    const bool one = wres_rec.out_months == 1;
    const std::string months = months_text(wres_rec.out_months);
    const int16_t g = wres_rec.gender;
    add_to_report(pick({name + " is out with a " + injury + ", but " + he(g) +
                            (one ? "should return in around 1 month. "
                                 : "should return in around " + months + " months. "),
                        name + " is recovering from a " + injury + ", expect " + him(g) +
                            (one ? "to be back in action in 1 month. "
                                 : "to be back in action in " + months + " months. "),
                        "A " + injury + " has put " + name + " " +
                            (one ? "on the sidelines for the next month. "
                                 : "on the sidelines for the next " + months + " months. ")}));
  });
  // Reached with any still false only when the walk found no injured worker of the player's.
  if (!any) {
    add_to_report(pick({"Glad to be able to say we have a healthy roster right now! ",
                        "It's good to report that we have no injuries right now. ",
                        "No injuries to report this week, which i'm very happy about. "}));
  }
}

bool frmReport::main_event_hopefuls() {
  using namespace frmreport;
  // For a size-3 promotion the threshold is 80, so a worker needs charisma, speed, tech or brawl
  // above 80.
  const int t = for_size(promo_rec.size).hopeful;
  const std::vector<std::string> names = own_names(6, [t] {
    // slot_position for the player's promotion must be 3 and the age under 36. Up to six names are
    // kept, in file order.
    return slot_position(player_fed_id) == 3 && wres_rec.age < 36 && any_skill_above(wres_rec, t);
  });
  if (names.empty()) return false;
  if (names.size() == 1) {
    // r is drawn before the texts are built; its value from 1 to 3, minus one, picks one of them.
    const int r = random_number(3);
    const std::string& name = names[0];
    // The gender below is read from wres_rec after this lookup by trimmed name. The walk alone
    // would leave wres_rec at the last record read, not necessarily this worker.
    find_record<WrestlerRecord>(wres_stem, [&name](const WrestlerRecord& w) { return trim(w.name) == name; });
    const int16_t g = wres_rec.gender;
    const std::array<std::string, 3> texts = {
        "I have been really pleased with " + name + ", i think it's only a matter of time before " + he(g) +
            "breaks out of the midcard pack and becomes a real player. ",
        name + " has an amazing amount of potential, we'll be giving " + him(g) +
            "the opportunity to break into the main event very soon. ",
        "Watch " + name + " closely. I see real superstar potential in this " + hoss(g) +
            "it's only a matter of time before the main event beckons. "};
    add_to_report(texts[static_cast<std::size_t>(r - 1)]);
    return true;
  }
  // Two or more names use the group texts; three names read "A, B and C".
  const std::string list = name_list(names);
  add_to_report(pick({"The midcard ranks are packed with great talent. In particular, i think any one of " + list +
                          " could be the next worker to find their way into the main event.",
                      list +
                          " are all loaded with potential, and have really been catching my eye. We'll give them the "
                          "opportunity, it'll be interesting to see who'll be able to take it to the next level. ",
                      "You can expect to see a lot more of " + list +
                          " in the coming weeks. These are all very talented workers, who we see as integral to " +
                          trim(promo_rec.name) +
                          ". I wouldn't be surprised to see one or more of them to step up and start making waves in "
                          "the main event scene soon. "}));
  return true;
}

bool frmReport::house_style_advice() {
  using namespace frmreport;
  // The section runs only on a draw of 4 out of 5.
  if (random_number(5) != 4) return false;
  const story_parts::BestWorker best = best_own(
      [] {
        const int16_t position = slot_position(player_fed_id);
        // Slot positions 1, 2, 25 and 50 are left out, as are workers not of the player's or not
        // at status "Nor".
        return works_for_player() && fit() && position > 2 && position != 25 && position != 50;
      },
      [] { return wres_rec.behaviour + wres_rec.over + story_parts::best_ring_skill(wres_rec); });
  if (!best.found) return false;
  const std::string& name = best.name;
  const std::string initials = trim(promo_rec.initials);
  add_to_report(pick({name + " is a great worker, but really needs to learn to work " + initials +
                          " style before making it into the main event bracket. ",
                      "A lot of people have been calling for " + name +
                          " to get more of a push. We have high hopes for this hoss, but " + name +
                          " needs to learn to work " + initials + " style first. ",
                      name + " is making great strides, but will have to learn to work " + initials +
                          " style before progressing much higher up the card. "}));
  return true;
}

bool frmReport::development_territory() {
  using namespace frmreport;
  // For a size-2 promotion the prospect threshold is 75.
  const int t = for_size(promo_rec.size).prospect;
  const std::vector<std::string> names =
      own_names(5, [t] { return slot_position(player_fed_id) == 7 && any_skill_above(wres_rec, t); });
  if (names.empty()) return false;
  // The territory line is added only when dev_booker is nonzero, and it always comes before the
  // prospect names.
  if (promo_rec.dev_booker != 0) {
    const std::string d = trim(promo_rec.dev_name);
    add_to_report(pick({"We certainly have high hopes for " + d + ". ", "Exciting things are happening down at " + d + ". ",
                        d + " is certainly an interesting area of the company. "}));
  }
  if (names.size() == 1) {
    const std::string& name = names[0];
    add_to_report(pick({"We are especially excited about " + name +
                            ", who is going to be a fantastic addition to the main roster. ",
                        name + " in particular has an amazing amount of potential, and looks set to be a valuable "
                               "member of the roster. ",
                        "We're watching " + name + ", who looks to be a real future superstar, especially closely. "}));
    return true;
  }
  const std::string list = name_list(names);
  add_to_report(pick({"We're watching a group of workers, including " + list +
                          ", very closely as they have a heck of a lot of potential. ",
                      list + " are all loaded with potential, there are some real hoss's in that group of individuals. ",
                      "The group consisting of " + list +
                          " look to be really special, can't wait for them to show up on the full roster. "}));
  return true;
}

// ---- The other sections -------------------------------------------------------------

void frmReport::staff_aside() {
  const std::string name = trim(promo_rec.name);
  const std::string initials = trim(promo_rec.initials);
  // Five asides, so the index is random_number(5) - 1 rather than pick's three-way choice.
  const std::array<std::string, 5> asides = {
      "As always, Maelis continues to do a great, unappreciated job behind the scenes here in " + name +
          ". Kudos to her. ",
      "Work is continuing on the " + initials + " cook book, under the watchful eye of our production co-ordinator " +
          production_coordinator + ". I have donated a few recipes involving my new brand of Vostrel Ketchup. ",
      "Filler Text! Filler Text! Filler Text! Great thundering kettles, Vostrel used the Filler Text! Blast the "
      "lot of them! ",
      "Read some Internet reports last week - great work as usual from The Brenlock. Crikey on a cracker, that one "
      "is a bruiser! Greetings to everyone in Marrowdale. ",
      "I encourage everyone to come and see us live. You really don't realise how good our guys are until you see "
      "them up close. "};
  add_to_report(asides[static_cast<std::size_t>(random_number(5) - 1)]);
}

bool frmReport::free_agent() {
  using namespace frmreport;
  // For a size-5 promotion the threshold is 50, so only a free agent with over below 50 qualifies.
  const int t = for_size(promo_rec.size).free_agent;
  // 2 x best skill / 5 + 3 x over, rounded: the fraction is a multiple of a
  // fifth, so whole numbers do it exactly.
  const story_parts::BestWorker best =
      best_own([t] { return trim(wres_rec.contract) == "Non" && fit() && wres_rec.over < t; },
               [] { return (2 * story_parts::best_ring_skill(wres_rec) + 15 * wres_rec.over + 2) / 5; });
  if (!best.found) return false;
  const std::string& name = best.name;
  add_to_report(pick(
      {"I've seen reports that " + trim(promo_rec.initials) + " might be interested in " + name +
           ", who is currently a free agent. At this time, i can say that no meetings have taken place, although of "
           "course we are always interested in talented workers. ",
       name + " has been rumoured on other sites to be in negotiations with us. I will say that as far as i'm "
              "concerned, although we are of course keeping an open-mind, we have had no meetings with this talented "
              "performer. ",
       "To squash a rumour, we have had no contact with free agent " + name +
           ". Although we admire this performer's obvious talents, no meetings have taken place. That is not to say we "
           "won't eventually sit down and discuss a business proposal, but at the moment, no contact has been made. "}));
  return true;
}

bool frmReport::television_ratings() {
  using namespace frmreport;
  std::vector<NetworkRecord> networks;
  std::vector<TvShowRecord> shows;
  if (!story_parts::read_existing_file(net_stem, networks) || !story_parts::read_existing_file(tv_stem, shows))
    return false;
  // A slot letter's position in this string indexes the network's audience: E 0, P 1, L 2, G 3.
  static const std::string slots = "EPLG";
  bool wrote = false;
  for (const TvShowRecord& s : shows) {
    const int r = s.last_rating;
    // Only the player's shows with a positive last rating are judged, one sentence per show.
    if (s.fed_id != player_fed_id || r < 1) continue;
    // A show whose network is gone, or whose slot is none of the four, has
    // no expected rating to be judged by.
    const auto network = std::find_if(networks.begin(), networks.end(),
                                      [&s](const NetworkRecord& n) { return n.id == s.net_id; });
    const std::size_t slot = slots.find(trim(s.slot));
    // The size check is needed because find returns 0 for an empty string, and a longer slot such
    // as "EP" would also be found at 0.
    if (network == networks.end() || trim(s.slot).size() != 1 || slot == std::string::npos) continue;
    const int e = network->audience[slot];
    // With an expected 40: ratings up to 20 give band 1, up to 28 band 2, up to 36 band 3, and
    // above that band 4. Integer division rounds each limit down, so an expected 7 gives limits 3,
    // 4 and 6.
    const int band = r <= e * 5 / 10 ? 1 : r <= e * 7 / 10 ? 2 : r <= e * 9 / 10 ? 3 : 4;
    const std::string show = trim(s.name);
    const std::array<std::array<std::string, 3>, 4> texts = {{
        {show + " has been having some problems with ratings, but i'm sure we will turn it around soon. ",
         show + " needs some work to improve in the ratings at the moment. ",
         show + " is a heck of a show, i'm sure the ratings are about to improve any day now. "},
        {"I'm sure " + show + " is just about to improve in the ratings. ",
         show + " is a work-in-progress, but rest assured we will turn the corner in regards to ratings any day now. ",
         "Everyone is working hard to improve the ratings for " + show + ". "},
        {"We're all very pleased with " + show + ", it's proved to be a heck of a show. ",
         show + " is a great show, kudos to everyone working on that show. ",
         "Everyone is happy with the way " + show + " has turned out recently. "},
        {"We're all extremely pleased with the ratings that " + show + " has been getting. ",
         show + " is an exciting product, definitely a strong part of our brand. ",
         "Another great show from " + show + ", it's becoming a high point of the " + trim(promo_rec.initials) +
             " week. "},
    }};
    add_to_report(pick(texts[static_cast<std::size_t>(band - 1)]));
    wrote = true;
  }
  // True when at least one show wrote a sentence, which is what adds the paragraph break after
  // this section.
  return wrote;
}

bool frmReport::locker_room_leader() {
  using namespace frmreport;
  // The section runs only on a draw of 1 out of 5.
  if (random_number(5) != 1) return false;
  const story_parts::BestWorker best = best_own(
      [] { return works_for_player() && fit() && wres_rec.age >= 31 && slot_position(player_fed_id) < 7; },
      [] {
        // The five fields weigh equally; for example 70, 60, 50, 40 and 30 score 250.
        return wres_rec.attitude + wres_rec.charisma + wres_rec.behaviour + wres_rec.over + wres_rec.player_opinion;
      });
  if (!best.found) return false;
  const std::string& name = best.name;
  add_to_report(pick({name + " continues to be an inspiration backstage, the term 'locker room leader' has never "
                             "been more appropriate. ",
                      "Locker room leader " + name + " continues to do a great job backstage, earning everyone's "
                                                     "respect. ",
                      name + " is a real positive force backstage, and continues to be a shining example of what "
                             "being a locker room leader is all about. "}));
  return true;
}

bool frmReport::blue_chipper() {
  using namespace frmreport;
  // The section runs only on a draw of 3 out of 5.
  if (random_number(5) != 3) return false;
  // Under 26 and scored by over plus best ring skill; for example over 30 and skill 65 score 95.
  const story_parts::BestWorker best = best_own([] { return works_for_player() && fit() && wres_rec.age < 26; },
                                                [] { return wres_rec.over + story_parts::best_ring_skill(wres_rec); });
  if (!best.found) return false;
  const std::string& name = best.name;
  add_to_report(pick({name + " continues to impress, this youngster is a real blue-chipper. ",
                      "Loaded with potential, " + name +
                          " is one person we really have high hopes for. The talent is certainly there, it's just a "
                          "matter of gaining experience. ",
                      name + " is a blue-chipper for sure, and is making great progress as a " +
                          trim(promo_rec.initials) + " superstar. "}));
  return true;
}

bool frmReport::sponsors() {
  using namespace frmreport;
  std::vector<SponsorRecord> all;
  if (!story_parts::read_existing_file(spo_stem, all)) return false;
  std::vector<std::string> names;
  for (const SponsorRecord& s : all) {
    // Every sponsor of the player's promotion is listed in file order; a name on two records
    // appears twice.
    if (s.fed_id == player_fed_id) names.push_back(trim(s.name));
  }
  if (names.empty()) return false;
  const std::string list = name_list(names);
  // A single sponsor gets the singular wording; two or more get the plural texts with the joined
  // list.
  if (names.size() == 1) {
    add_to_report(pick({"I'd like to thank our great sponsor " + list + " for their continuing support. ",
                        "Remember to watch out for " + list + ", our great sponsor. ",
                        "Thanks to our sponsor " + list + " - a great bunch of people. "}));
  } else {
    add_to_report(pick({"I'd like to thank our great sponsors - " + list + " - for their continuing support. ",
                        "Big thanks to our fantastic sponsors " + list +
                            "; these mutually beneficial relationships are great for all parties involved. ",
                        "Thanks to our sponsors " + list +
                            ". Great companies, and lovely people. It's always a pleasure to deal with them. "}));
  }
  return true;
}
