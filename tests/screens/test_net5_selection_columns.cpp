// The columnists' site's three columns about one worker chosen from the whole
// file: the independent round-up, the next big star and women's wrestling.
// Who is chosen, the bands their sentences follow, the employer texts, the
// unavailable column, and whole columns as kept.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/gimmicks.h"
#include "core/globals.h"
#include "core/text.h"
#include "news/net5_columns.h"
#include "tests/support/golden_files.h"
#include "tests/support/news_site_fixture.h"

namespace test_net5_selection_columns {
using namespace core;

namespace {

using ColumnFn = net5::Column (*)(const net5::ColumnTopics&);

// Fixture for the three column functions. Each test stores its own workers and then calls one
// column with one topic set. The helpers build the pieces the tests keep varying: a woman, a
// signed worker, and the topics for a single column.
class SelectionColumnsTest : public NewsSiteTest {
 protected:
  void SetUp() override {
    NewsSiteTest::SetUp();
    // Stores two promotions whose initials OUR and SEC appear in the employer texts. The cases
    // below expect employer id 1 to print as OUR and id 2 as SEC. Id 9 matches neither promotion
    // and prints as nothing.
    store({promotion(player_fed, "Ours", "OUR"), promotion(2, "Second", "SEC")});
  }
  // A worker with gender 0, the only gender the women's column takes. TheChosenWorker shows that
  // gender -1 and gender 1 are both passed over.
  static WrestlerRecord woman(int16_t id, const std::string& name) {
    WrestlerRecord w = worker(id, name);
    w.gender = 0;
    return w;
  }
  // Sets only the independent topic; the star and women topics keep whatever ColumnTopics gives
  // them by default. The cases use 1 all-rounder, 2 manager, 3 technician, 4 high-flyer and 5
  // brawler.
  static net5::ColumnTopics indi(int16_t t) {
    net5::ColumnTopics topics;
    topics.indi_topic = t;
    return topics;
  }
  // Sets only the star topic. 1, 2 and 3 follow the over bands pinned in StarOverBands.
  static net5::ColumnTopics star(int16_t t) {
    net5::ColumnTopics topics;
    topics.star_topic = t;
    return topics;
  }
  // Sets only the women topic: 1 prospect, 2 best woman, 3 manager.
  static net5::ColumnTopics women(int16_t t) {
    net5::ColumnTopics topics;
    topics.women_topic = t;
    return topics;
  }
  // On a written contract with the player's promotion.
  static void sign(WrestlerRecord& w) {
    // The contract is a three-letter code. The tests use "Wri", "Opn" and "Non", and an unknown
    // code such as "Xyz" gets no employer text at all.
    w.contract = fixed_text("Wri", 3);
    // Slot 1 holds the player's promotion and the other two slots are empty.
    w.employer = {player_fed, 0, 0};
  }
  // The tests match sentences inside the story, so each case pins only the wording it is about.
  static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

// When a column has nobody to write about, the whole story is one of these texts. The tests
// compare them by equality.
const std::string corvin_away = "Sorry, but Corvin's column is temporarily unavailable.";
const std::string sten_away = "Sorry, but Sten's column is temporarily unavailable.";
const std::string iselle_away = "Sorry, but Iselle's column is temporarily unavailable.";

// Wage bands traced at their edges. 39 gets the cheap sentence, 40 and 79 the moderate one, and 80
// the large one. The queen aside appears only for gender 0; gender 1 takes "her" but no aside.
TEST_F(SelectionColumnsTest, AllRounderWageBandsAndQueenAside) {
  struct Case {
    int16_t wage;
    int16_t gender;
    std::string sentence;
    bool queen;
  };
  // Only the opening words of the cheap sentence are pinned, because the woman's case ends
  // differently.
  const std::string cheap = "What's more is that he isn't even very expensive, rumoured to be asking less than $40,000";
  const std::string moderate = "With only moderate contract demands - certainly not the six figure sums";
  const std::string large = "The only reason i can think that he isn't currently gracing the rings of a major "
                            "promotion is his large contract demands";
  // The pronoun column decides "he" or "she". Gender -1 reads as male and 0 as female, and gender
  // 1 also gets "her".
  const std::vector<Case> cases = {
      {39, -1, cheap, false},
      {40, -1, moderate + " that some untalented goons are making - i'm amazed that nobody has tied him down", false},
      {79, -1, moderate + " that some untalented goons are making - i'm amazed that nobody has tied him down", false},
      {80, -1, large, false},
      {39, 0, "What's more is that she isn't even very expensive", true},
      {80, 0, "The only reason i can think that she isn't currently gracing the rings of a major promotion is her",
       true},
      {40, 1, "i'm amazed that nobody has tied her down with a contract yet. Trust me, she would benefit", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wage) + " gender " + std::to_string(c.gender));
    // Each case stores a single worker, so the all-rounder choice can only fall on her or him.
    WrestlerRecord w = worker(1, "Ada Quill");
    w.wage = c.wage;
    w.gender = c.gender;
    store({w});
    // The title does not change with the wage or gender chosen.
    const net5::Column column = net5::indi_column(indi(1));
    EXPECT_EQ(column.title, "Corvin Tallis --- Corvin's Indi Round Up");
    EXPECT_TRUE(has(column.story, "has to go to Ada Quill, who has the perfect balance")) << column.story;
    EXPECT_TRUE(has(column.story, c.sentence)) << column.story;
    EXPECT_EQ(has(column.story, "(Don't think i didn't notice that technically she would be 'Queen of the "
                                "Independents' either.) "),
              c.queen);
  }
}

// The manager topic's middle sentence depends on the best of brawl, tech and speed. With brawl 10
// and speed 20 fixed, tech alone decides: 40 gives the charisma-only sentence and 41 the physical
// one. Gimmick 0 and -1 add no sentence, while 12 names that gimmick.
TEST_F(SelectionColumnsTest, ManagerRingSkillAndGimmick) {
  struct Case {
    int16_t ring;  // the best of brawl, tech and speed
    int16_t gimmick;
    bool physical;
    bool gimmick_sentence;
  };
  const std::vector<Case> cases = {
      {40, 0, false, false}, {41, 0, true, false}, {41, -1, true, false}, {40, 12, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ring) + " gimmick " + std::to_string(c.gimmick));
    WrestlerRecord w = worker(1, "Otis Fennimore");
    // The charisma sentence uses the short name, as in "Otis really brings".
    w.short_name = fixed_text("Otis", 10);
    // Position 50 in slot 1 with the other slots empty makes him a manager for the indi manager
    // topic.
    w.position = {50, 0, 0};
    w.brawl = 10;
    w.speed = 20;
    w.tech = c.ring;
    w.gimmick = {c.gimmick, 0, 0};
    store({w});
    const std::string story = net5::indi_column(indi(2)).story;
    EXPECT_TRUE(has(story, "chief amongst them Otis Fennimore. ")) << story;
    EXPECT_EQ(has(story, "As well as the required charisma that any manager needs, he is equally able to get "
                         "physically involved in matches, which can add a new dimension to his performance. "),
              c.physical);
    EXPECT_EQ(has(story, "Blessed with charisma and a natural ability to work the crowd, Otis really brings more to a "
                         "role"),
              !c.physical);
    // The gimmick sentence is built around gimmick_name, so a change to the names table keeps this
    // expectation right.
    EXPECT_EQ(has(story, "He is currently working a " + gimmick_name(12) + " gimmick on the indi scene. Will a major"),
              c.gimmick_sentence);
    // Also proves that gimmick 0 and -1 leave no other "is currently working a" wording anywhere.
    EXPECT_EQ(has(story, "is currently working a"), c.gimmick_sentence);
  }
}

// Each star topic has its own over band: 20 and below is topic 1, 36 to 50 topic 2, and 66 to 80
// topic 3. The gaps 21–35, 51–65 and anything above 80 leave every topic unavailable. Each value
// is tried on all three topics, so at most one of them writes about him.
TEST_F(SelectionColumnsTest, StarOverBands) {
  struct Case {
    int16_t over;
    int topic;  // the one topic the worker is written about in, 0 none
  };
  const std::vector<Case> cases = {{20, 1}, {21, 0}, {35, 0}, {36, 2}, {50, 2},
                                   {51, 0}, {65, 0}, {66, 3}, {80, 3}, {81, 0}};
  // The fixed opening of each topic, indexed by topic minus one.
  const std::vector<std::string> openings = {"Everyone has to start somewhere.",
                                             "There are many regional territories in wrestling,",
                                             "Everyone has heard of the glass ceiling in wrestling."};
  for (const Case& c : cases) {
    WrestlerRecord w = worker(1, "Rex Holloway");
    w.over = c.over;
    store({w});
    // The same stored worker is asked for by all three topics in turn.
    for (int16_t topic = 1; topic <= 3; ++topic) {
      SCOPED_TRACE("over " + std::to_string(c.over) + " topic " + std::to_string(topic));
      const net5::Column column = net5::star_column(star(topic));
      EXPECT_EQ(column.title, "Sten Morrow --- Sten-ding Ovation");
      if (topic == c.topic) {
        // rfind with position 0 is a starts-with test, so the opening must begin the story.
        EXPECT_EQ(column.story.rfind(openings[static_cast<std::size_t>(topic - 1)], 0), 0U) << column.story;
        EXPECT_TRUE(has(column.story, "Rex Holloway")) << column.story;
      } else {
        EXPECT_EQ(column.story, sten_away);
      }
    }
  }
}

// Employer texts in the star column. Topics 1 and 2 put them in brackets after the name, and topic
// 3 puts them in a sentence after the age. The worker's over is moved through 10, 40 and 70 to
// reach topics 1, 2 and 3 in turn.
TEST_F(SelectionColumnsTest, StarEmployerTexts) {
  struct Case {
    std::string why;
    std::string contract;
    std::array<int16_t, 3> employer;
    std::string bracketed;  // topics 1 and 2, between the name and ". The skills"
    std::string sentence;   // topic 3, between " year old " and the capitalised pronoun
  };
  // Traces the employer cases. "Opn" with {1, 2, 0} lists both promotions with a backslash
  // separator, and the empty third slot adds nothing. With slot 1 empty only the space before SEC
  // remains. "Non" prints Free Agent whatever the slots hold. "Wri" prints slot 1 alone, and an
  // unknown id leaves the brackets empty. "Xyz" drops the text entirely, leaving "Rex Holloway .
  // The skills" with its space.
  const std::vector<Case> cases = {
      {"open, two employers", "Opn", {1, 2, 0}, "(OUR \\  SEC)", "independent worker (OUR \\  SEC). "},
      {"open, slot 1 empty", "Opn", {0, 2, 0}, "( SEC)", "independent worker ( SEC). "},
      {"free agent", "Non", {0, 0, 0}, "(Free Agent)", "free agent. "},
      {"written", "Wri", {2, 0, 0}, "(SEC)", "from SEC. "},
      {"written, promotion gone", "Wri", {9, 0, 0}, "()", "from . "},
      {"open, promotion gone", "Opn", {9, 0, 0}, "()", "independent worker (). "},
      {"no known contract", "Xyz", {1, 0, 0}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    WrestlerRecord w = worker(1, "Rex Holloway");
    w.contract = fixed_text(c.contract, 3);
    w.employer = c.employer;
    // A position of 3 in every slot is below 7, so StarPositionCondition's rule accepts him for
    // each contract case.
    w.position = {3, 3, 3};
    // The age is printed in the topic 3 sentence as "27 year old".
    w.age = 27;
    w.over = 10;
    store({w});
    EXPECT_TRUE(has(net5::star_column(star(1)).story, "my money would be on Rex Holloway " + c.bracketed +
                                                          ". The skills, while in need of honing"));
    // The record is changed and stored again, so the next call sees the new over.
    w.over = 40;
    store({w});
    EXPECT_TRUE(has(net5::star_column(star(2)).story,
                    "break through is Rex Holloway " + c.bracketed + ", who has all the talent"));
    w.over = 70;
    store({w});
    EXPECT_TRUE(has(net5::star_column(star(3)).story,
                    "My guess is Rex Holloway, the talented 27 year old " + c.sentence + "He has the skills"));
  }
}

// Position rules for the star column, checked in topic 2 with over 40. A manager's slot is
// accepted when the other slots are empty. A free agent is judged on slot 1 alone: 6 passes even
// with 50 in the other slots, and 50 fails even with 3 in the others. Position 7 in every employed
// slot rules him out.
TEST_F(SelectionColumnsTest, StarPositionCondition) {
  struct Case {
    std::string why;
    std::array<int16_t, 3> employer;
    std::array<int16_t, 3> position;
    bool chosen;
  };
  const std::vector<Case> cases = {
      {"manager in one slot, two empty slots", {1, 0, 0}, {50, 0, 0}, true},
      {"free agent, slot 1 below 7", {0, 0, 0}, {6, 50, 50}, true},
      {"free agent, slot 1 a manager", {0, 0, 0}, {50, 3, 3}, false},
      {"development deal everywhere", {1, 2, 2}, {7, 7, 7}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    WrestlerRecord w = worker(1, "Rex Holloway");
    w.employer = c.employer;
    w.position = c.position;
    w.over = 40;
    store({w});
    // Being chosen is read as the story being anything other than the unavailable text.
    EXPECT_EQ(net5::star_column(star(2)).story != sten_away, c.chosen);
  }
}

// Age bands of the women's topics 1 and 2: 25 and below is young, 26 to 34 is prime, and 35 and up
// is veteran. Both ends of the prime band are tried.
TEST_F(SelectionColumnsTest, WomenAgeBands) {
  struct Case {
    int16_t age;
    std::string prospect;  // topic 1
    std::string best;      // topic 2
  };
  // The prime sentence is the age, then the short name, then this text; the wording after it
  // differs between the two topics.
  const std::string prime = " year old Mara is in the prime of her career, and has been catching the eye with her "
                            "performances for some time now. ";
  const std::vector<Case> cases = {
      {25, "This young talent, just 25 years old, is working lots of indi dates",
       "This youngster, who at only 25 years old still has plenty of time"},
      {26, "26" + prime + "Many feel that it is just a matter of time", "26" + prime + "Currently a free agent "},
      {34, "34" + prime + "Many feel that it is just a matter of time", "34" + prime + "Currently a free agent "},
      {35, "This 35 year old veteran has been on the scene for many years, and still manages to show the fire",
       "This 35 year old veteran has been on the scene for many years, and continues to shine above all her peers. "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    WrestlerRecord w = woman(1, "Mara Quill");
    // The prime sentence uses the short name, as in "year old Mara".
    w.short_name = fixed_text("Mara", 10);
    w.age = c.age;
    store({w});
    const net5::Column prospect = net5::women_column(women(1));
    EXPECT_EQ(prospect.title, "Iselle Vantry --- The Female Of The Species...");
    EXPECT_TRUE(has(prospect.story, "Look not further than Mara Quill. " + c.prospect)) << prospect.story;
    const std::string best = net5::women_column(women(2)).story;
    EXPECT_TRUE(has(best, "let me offer my vote - Mara Quill. " + c.best)) << best;
  }
}

// Topic 1 writes only about a free agent ("Non"); with "Wri", "Opn" or "Xyz" it is unavailable.
// Weight "H" reads as a heavyweight grappler, while "L" and a blank read as a lightweight fighter.
// Gimmick 12 adds its name, and 0 and -1 add nothing. Topic 2's contract sentence follows the star
// column's rules, and with "Xyz" the age sentence runs straight into the name.
TEST_F(SelectionColumnsTest, WomenWeightContractAndGimmickTexts) {
  struct Case {
    std::string why;
    std::string weight;
    std::string contract;
    std::array<int16_t, 3> employer;
    int16_t gimmick;
    std::string prospect_end;  // topic 1 (a free agent only), from "Don't be surprised"
    std::string best_middle;   // topic 2, between the age sentence and the closing one
  };
  // The expected texts take the gimmick's name from the same table the column uses.
  const std::string g = gimmick_name(12);
  const std::vector<Case> cases = {
      {"heavy free agent, no gimmick", "H", "Non", {0, 0, 0}, 0,
       "Don't be surprised if this heavyweight grappler shows up on a major wrestling show very soon. ",
       "Currently a free agent Mara Quill is certainly"},
      {"light free agent with a gimmick", "L", "Non", {0, 0, 0}, 12,
       "Don't be surprised if this lightweight fighter, currently doing a " + g +
           " gimmick, shows up on a major wrestling show very soon. ",
       "Currently a free agent and doing a " + g + " gimmick, Mara Quill is certainly"},
      {"blank weight, no-change mark", " ", "Non", {0, 0, 0}, -1,
       "Don't be surprised if this lightweight fighter shows up", "Currently a free agent Mara Quill"},
      {"written", "H", "Wri", {2, 0, 0}, 0, "",
       "Currently working for SEC on a written contract, Mara Quill is certainly"},
      {"written, promotion gone", "H", "Wri", {9, 0, 0}, 0, "",
       "Currently working for  on a written contract, Mara Quill"},
      {"open", "H", "Opn", {1, 2, 0}, 12, "",
       "Currently working for OUR \\  SEC on an open contract, and doing a " + g + " gimmick, Mara Quill"},
      {"no known contract", "H", "Xyz", {1, 0, 0}, 0, "", "some time now. Mara Quill is certainly"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    WrestlerRecord w = woman(1, "Mara Quill");
    w.short_name = fixed_text("Mara", 10);
    // Age 30 is in the prime band, so the age sentence ends "some time now." before the contract
    // text.
    w.age = 30;
    w.weight = c.weight;
    w.contract = fixed_text(c.contract, 3);
    w.employer = c.employer;
    w.gimmick = {c.gimmick, 0, 0};
    store({w});
    const std::string prospect = net5::women_column(women(1)).story;
    // An empty prospect_end marks the cases whose topic 1 is expected to be unavailable.
    if (c.prospect_end.empty()) {
      EXPECT_EQ(prospect, iselle_away);  // she is signed
    } else {
      EXPECT_TRUE(has(prospect, c.prospect_end)) << prospect;
    }
    const std::string best = net5::women_column(women(2)).story;
    EXPECT_TRUE(has(best, c.best_middle)) << best;
  }
}

// The women's manager topic gives the looks sentence only when superstar_look and diva are both
// -1; if either is 0 she gets the plain sentence. A second, unsigned record then shows the gimmick
// clause replacing the end of the closing sentence.
TEST_F(SelectionColumnsTest, WomenManagerLooks) {
  struct Case {
    int16_t look;
    int16_t diva;
    int16_t gimmick;
    std::string sentence;
  };
  const std::string looks = "While still blessed with the superstar looks that mean she will always draw some "
                            "attention at ringside, her main strength";
  const std::string plain = "Although she does not have the diva looks that seemed to be a requirement during the "
                            "90's, her main strength";
  const std::vector<Case> cases = {
      {-1, -1, 0, looks}, {-1, 0, 0, plain}, {0, -1, 0, plain}, {0, 0, 0, plain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.look) + "/" + std::to_string(c.diva));
    WrestlerRecord w = woman(1, "Lena Voss");
    // Signed, because topic 3 accepts employed women, as TheChosenWorker also shows.
    sign(w);
    // Slot 1 at 50 makes her a manager, as in the indi column.
    w.position = {50, 0, 0};
    w.superstar_look = c.look;
    w.diva = c.diva;
    store({w});
    const std::string story = net5::women_column(women(3)).story;
    EXPECT_TRUE(has(story, "spear-heading the revolution is Lena Voss. " + c.sentence)) << story;
    // Without a gimmick the closing sentence ends with "appears on." and goes straight to "Watch
    // out".
    EXPECT_TRUE(has(story, "a major highlight of every show she appears on. Watch out")) << story;
  }
  // This record is not signed, and gimmick 12 turns the end of the sentence into a clause naming
  // the gimmick.
  WrestlerRecord w = woman(1, "Lena Voss");
  w.position = {50, 0, 0};
  w.gimmick = {12, 0, 0};
  store({w});
  EXPECT_TRUE(has(net5::women_column(women(3)).story, "every show she appears on, adding more to her " +
                                                          gimmick_name(12) +
                                                          " gimmick than anyone thought possible at first. Watch"));
}

// Who each column writes about: the highest score, the earlier record on a
// tie, never anyone under 18, never a man in the women's column.
TEST_F(SelectionColumnsTest, TheChosenWorker) {
  // Each case changes two fresh records and names which one the story mentions, or nobody.
  struct Case {
    std::string why;
    ColumnFn column;
    net5::ColumnTopics topics;
    std::function<void(WrestlerRecord& first, WrestlerRecord& second)> change;
    std::string chosen;  // "First", "Second" or "" for nobody
  };
  // Builds a change that sets both tech scores, for the plain score comparisons.
  const auto tech = [](int16_t a, int16_t b) {
    return [a, b](WrestlerRecord& x, WrestlerRecord& y) {
      x.tech = a;
      y.tech = b;
    };
  };
  const std::vector<Case> cases = {
      {"technician, higher score", net5::indi_column, indi(3), tech(60, 70), "Second"},
      {"technician, tie", net5::indi_column, indi(3), tech(70, 70), "First"},
      {"technician, best one is 17", net5::indi_column, indi(3),
       [](WrestlerRecord& x, WrestlerRecord& y) {
         // The higher technician is 17, so the 60 wins: nobody under 18 is chosen.
         x.tech = 60;
         y.tech = 90;
         y.age = 17;
       },
       "First"},
      {"technician with no ring position, once someone is available", net5::indi_column, indi(3),
       [](WrestlerRecord&, WrestlerRecord& y) {
         // Position 50 in every slot does not stop him winning the technician topic on score,
         // since the first worker is available to write about.
         y.tech = 90;
         y.position = {50, 50, 50};
       },
       "Second"},
      {"technician, signed workers are not chosen", net5::indi_column, indi(3),
       [](WrestlerRecord&, WrestlerRecord& y) {
         y.tech = 90;
         // An "Opn" contract counts as signed, and the indi column then passes him over despite
         // tech 90.
         y.contract = fixed_text("Opn", 3);
       },
       "First"},
      {"high-flyer", net5::indi_column, indi(4), [](WrestlerRecord&, WrestlerRecord& y) { y.speed = 51; }, "Second"},
      {"brawler", net5::indi_column, indi(5), [](WrestlerRecord& x, WrestlerRecord&) { x.brawl = 51; }, "First"},
      {"all-rounder, charisma counts", net5::indi_column, indi(1),
       [](WrestlerRecord&, WrestlerRecord& y) { y.charisma = 51; }, "Second"},
      {"all-rounder, a manager's slot rules him out", net5::indi_column, indi(1),
       [](WrestlerRecord&, WrestlerRecord& y) {
         // Charisma 90 would win the all-rounder score, but the 3 in slot 2 excludes him, leaving
         // the first worker.
         y.charisma = 90;
         y.position = {50, 3, 0};  // no employer: every slot reads slot 1's position
       },
       "First"},
      {"star, signed worker chosen", net5::star_column, star(2),
       [](WrestlerRecord&, WrestlerRecord& y) {
         // The star column accepts a signed worker, and speed 80 lifts his score above the first
         // worker's.
         sign(y);
         y.speed = 80;
       },
       "Second"},
      {"star, best one is 17", net5::star_column, star(3),
       [](WrestlerRecord& x, WrestlerRecord& y) {
         // Both sit in the topic 3 band, and the 17-year-old loses despite tech 90.
         x.over = y.over = 70;
         y.age = 17;
         y.tech = 90;
       },
       "First"},
      {"star, glass ceiling scores charisma", net5::star_column, star(3),
       [](WrestlerRecord& x, WrestlerRecord& y) {
         // Charisma alone puts the second ahead, so topic 3's score counts charisma.
         x.over = y.over = 70;
         y.charisma = 51;
       },
       "Second"},
      {"women, the man scores higher", net5::women_column, women(2),
       [](WrestlerRecord& x, WrestlerRecord& y) {
         // Only the first is a woman, so the man's tech 99 never counts.
         x.gender = 0;
         y.tech = 99;
       },
       "First"},
      {"women, gender 1 is no woman", net5::women_column, women(2),
       [](WrestlerRecord& x, WrestlerRecord&) { x.gender = 1; }, ""},
      {"women, only men", net5::women_column, women(1), [](WrestlerRecord&, WrestlerRecord&) {}, ""},
      {"women's manager, the man manages better", net5::women_column, women(3),
       [](WrestlerRecord& x, WrestlerRecord& y) {
         // Both are managers, and the man's charisma 99 still does not make him chosen.
         x.gender = 0;
         x.position = y.position = {50, 0, 0};
         y.charisma = 99;
       },
       "First"},
      {"women's manager, employed and scored by charisma", net5::women_column, women(3),
       [](WrestlerRecord& x, WrestlerRecord& y) {
         // Both are women managers; the signed one with the higher charisma wins topic 3.
         x.gender = y.gender = 0;
         x.position = y.position = {50, 0, 0};
         sign(y);
         y.charisma = 51;
       },
       "Second"},
      {"women's prospect, signed woman passed over", net5::women_column, women(1),
       [](WrestlerRecord& x, WrestlerRecord& y) {
         // Topic 1 passes over the signed woman even with tech 99.
         x.gender = y.gender = 0;
         sign(y);
         y.tech = 99;
       },
       "First"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Id 1 is stored before id 2, so "First" is the earlier record and wins ties.
    WrestlerRecord first = worker(1, "First Worker");
    WrestlerRecord second = worker(2, "Second Worker");
    c.change(first, second);
    store({first, second});
    const std::string story = c.column(c.topics).story;
    EXPECT_EQ(has(story, "First Worker"), c.chosen == "First") << story;
    EXPECT_EQ(has(story, "Second Worker"), c.chosen == "Second") << story;
    // With nobody chosen, the story must be an unavailable text, which opens with "Sorry, but ".
    if (c.chosen.empty()) { EXPECT_EQ(story.rfind("Sorry, but ", 0), 0U) << story; }
  }
}

// The unavailable text alone, under the column's heading, whether nobody
// makes the subject worth writing or the selection then chooses nobody.
TEST_F(SelectionColumnsTest, UnavailableColumns) {
  // Each case gives a roster and the exact title and story expected. The title is kept even when
  // the story is only the unavailable text.
  struct Case {
    std::string why;
    ColumnFn column;
    net5::ColumnTopics topics;
    std::vector<WrestlerRecord> workers;
    net5::Column expected;
  };
  // Used alone and then behind a record with id 0; both cases expect the all-rounder to be
  // unavailable.
  WrestlerRecord slot_one_manager = worker(1, "Ada Quill");
  slot_one_manager.position = {50, 3, 0};  // a ring position, but every empty slot reads as the manager's
  // At 17 she counts as available for the best-woman topic, but she is never chosen, so the column
  // is unavailable. She is also not a manager, so women's topic 3 has nobody.
  WrestlerRecord young_woman = woman(1, "Mara Quill");
  young_woman.age = 17;
  // Placed ahead of the manager in the second case; even with this record the column stays
  // unavailable.
  WrestlerRecord no_id = worker(0, "Nobody At All");
  no_id.age = 17;
  // With only this signed worker, the high-flyer topic has nobody to choose.
  WrestlerRecord signed_man = worker(1, "Rex Holloway");
  sign(signed_man);
  const std::string indi_title = "Corvin Tallis --- Corvin's Indi Round Up";
  const std::string star_title = "Sten Morrow --- Sten-ding Ovation";
  const std::string women_title = "Iselle Vantry --- The Female Of The Species...";
  const std::vector<Case> cases = {
      {"all-rounder: available, none selected", net5::indi_column, indi(1), {slot_one_manager},
       {indi_title, corvin_away}},
      {"all-rounder: none selected, a record without an id", net5::indi_column, indi(1), {no_id, slot_one_manager},
       {indi_title, corvin_away}},
      {"best woman: available at 17, none selected", net5::women_column, women(2), {young_woman},
       {women_title, iselle_away}},
      {"no free manager", net5::indi_column, indi(2), {worker(1, "Ada Quill")}, {indi_title, corvin_away}},
      {"only signed workers", net5::indi_column, indi(4), {signed_man}, {indi_title, corvin_away}},
      {"no worker at all", net5::indi_column, indi(5), {}, {indi_title, corvin_away}},
      {"no newcomer", net5::star_column, star(1), {worker(1, "Ada Quill")}, {star_title, sten_away}},
      {"no female manager", net5::women_column, women(3), {young_woman}, {women_title, iselle_away}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    store(c.workers);
    const net5::Column column = c.column(c.topics);
    EXPECT_EQ(column.title, c.expected.title);
    EXPECT_EQ(column.story, c.expected.story);
  }
  expect_clean_finish();
}

// Every topic of the three columns over one small roster, as kept; writing
// them leaves the slot's files as they were.
TEST_F(SelectionColumnsTest, WholeColumnsReadAsKept) {
  // A five-record roster whose values sit in the bands the other tests pin. The newcomer has over
  // 15 and wage 55. The manager has charisma 90 and a gimmick. The prospect is a lightweight free
  // agent. The valet is signed, with both looks at -1. The contender has an open contract with two
  // employers and over 72.
  WrestlerRecord newcomer = worker(1, "Rex Holloway");
  newcomer.over = 15;
  newcomer.wage = 55;
  newcomer.brawl = 75;
  newcomer.speed = 65;
  WrestlerRecord manager = worker(2, "Otis Fennimore");
  manager.short_name = fixed_text("Otis", 10);
  manager.position = {50, 0, 0};
  manager.charisma = 90;
  manager.gimmick = {7, 0, 0};
  WrestlerRecord prospect = woman(3, "Mara Quill");
  prospect.short_name = fixed_text("Mara", 10);
  prospect.age = 29;
  prospect.weight = "L";
  prospect.tech = 85;
  prospect.over = 40;
  prospect.gimmick = {12, 0, 0};
  WrestlerRecord valet = woman(4, "Lena Voss");
  sign(valet);
  valet.position = {50, 0, 0};
  valet.charisma = 95;
  valet.superstar_look = valet.diva = -1;
  valet.gimmick = {3, 0, 0};
  WrestlerRecord contender = worker(5, "Dax Corrin");
  contender.contract = fixed_text("Opn", 3);
  contender.employer = {1, 2, 0};
  contender.over = 72;
  contender.age = 31;
  contender.tech = 80;
  store({newcomer, manager, prospect, valet, contender});
  // A snapshot of the slot's files, compared afterwards to show that writing the columns changes
  // none of them.
  const auto before = slot_files();

  std::string columns;
  // Appends the title, the story and a blank line per column. The order indi 1–5, star 1–3, women
  // 1–3 is part of the golden text.
  const auto keep = [&columns](const net5::Column& column) { columns += column.title + "\n" + column.story + "\n\n"; };
  for (int16_t t = 1; t <= 5; ++t) keep(net5::indi_column(indi(t)));
  for (int16_t t = 1; t <= 3; ++t) keep(net5::star_column(star(t)));
  for (int16_t t = 1; t <= 3; ++t) keep(net5::women_column(women(t)));
  // The joined text must match the kept file exactly.
  expect_golden(__FILE__, "net5_selection_columns.txt", columns);
  EXPECT_EQ(slot_files(), before);
  expect_clean_finish();
}

}  // namespace
}  // namespace test_net5_selection_columns
