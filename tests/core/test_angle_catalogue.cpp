// The angle catalogue: categories, the count and numbering of each category's
// types, unique names, the turn marks, the gates and the descriptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>

#include "core/angle_catalogue.h"


namespace test_angle_catalogue {
using namespace core;

namespace {

// One row of expected facts per category: its number and names, how many types it lists and how
// many of them carry a gate other than always.
struct Category {
  int16_t number;
  const char* name;
  const char* sheet_name;
  std::size_t types;
  std::size_t gated;
  const char* description;
};

// The type counts add up to 314 (31+60+12+33+18+15+24+38+27+8+13+25+10) and the gated counts to
// 76, the totals the first test and the gate test check.
constexpr std::array<Category, 13> categories{{
    {1, "Debut Angles", "Debut", 31, 3, "Angles that debut a worker or workers."},
    {2, "Authority Angles", "Authority", 60, 7, "Angles that involve a person in authority."},
    {3, "Video Angles", "Video", 12, 0, "Video packages."},
    {4, "Turn Angles", "Turn", 33, 0, "Angles that cause someone to turn, or hint at a coming turn."},
    {5, "Romance Angles", "Romance", 18, 6, "Angles that involve romance."},
    {6, "Manager Angles", "Manager", 15, 3, "Angles that involve managers."},
    {7, "Stable Angles", "Stable", 24, 16, "Angles that involve a stable."},
    {8, "1 vs 1 Angles", "1 vs 1", 38, 14, "Angles that involve two workers fighting."},
    {9, "2 vs 2 Angles", "2 vs 2", 27, 9, "Angles that involve two teams fighting."},
    {10, "Ambush Angles", "Ambush", 8, 6, "Angles that involve workers falling to superior numbers."},
    {11, "Diva Angles", "Diva", 13, 6, "Angles that involve divas."},
    {12, "Other Angles", "Other", 25, 6, "Angles that don't fit into any of the other categories."},
    {13, "Host Angles", "Host", 10, 0, "Angles that involve a worker hosting his own interview segment."},
}};

// Every look-up path must lead back to the same type: by pair, by name within the category, by
// name alone and by catalogue index, compared by address, so a copy of the type would fail.
TEST(AngleCatalogue, EveryCategoryHoldsItsCountOfTypesNumberedInOrder) {
  // The catalogue must hold exactly as many categories as the table, 13.
  ASSERT_EQ(angle_categories().size(), categories.size());
  std::size_t total = 0;
  std::set<std::string_view> names;
  for (const Category& c : categories) {
    SCOPED_TRACE(c.name);
    const AngleCategory* category = angle_category(c.number);
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->number, c.number);
    EXPECT_EQ(category->name, c.name);
    EXPECT_EQ(category->sheet_name, c.sheet_name);
    EXPECT_EQ(category->description, c.description);
    const auto types = angle_types(c.number);
    ASSERT_EQ(types.size(), c.types);
    total += types.size();
    // Numbers run from 1 without gaps, except that the Stable category skips 8 to 10.
    int16_t expected = 1;
    std::size_t gated = 0;
    for (const AngleType& type : types) {
      // In the Stable category the expected number jumps from 8 to 11, so its 24 types are
      // numbered 1 to 7 and 11 to 27; 7/28 then lies past its end.
      if (c.number == 7 && expected == 8) expected = 11;
      EXPECT_EQ(type.category, c.number);
      EXPECT_EQ(type.number, expected);
      ++expected;
      EXPECT_FALSE(type.name.empty());
      // No blank at either end, since every look-up by name is exact.
      EXPECT_FALSE(type.name.front() == ' ' || type.name.back() == ' ') << type.name;
      // The set spans all categories, so a name must be unique across the whole catalogue, which
      // angle_type_named needs because it takes no category.
      EXPECT_TRUE(names.insert(type.name).second) << "named twice: " << type.name;
      EXPECT_EQ(angle_name(c.number, type.number), type.name);
      EXPECT_EQ(angle_type(c.number, type.number), &type);
      EXPECT_EQ(angle_number(c.number, type.name), type.number);
      EXPECT_EQ(angle_type_named(type.name), &type);
      EXPECT_EQ(&angle_catalogue()[angle_index(type)], &type);
      // Any kind other than always counts here, whether a risk bound, a day or Global only.
      if (type.gate.kind != AngleGate::Kind::always) ++gated;
    }
    EXPECT_EQ(gated, c.gated);
  }
  // The per-category lists must add up to the flat catalogue's size, so neither holds a type the
  // other lacks.
  EXPECT_EQ(total, 314u);
  EXPECT_EQ(angle_catalogue().size(), 314u);
}

// Spot checks across all categories, including the first and last type of several and Stable types
// on both sides of its numbering gap.
TEST(AngleCatalogue, NamesOfChosenTypes) {
  struct Case {
    int16_t category, number;
    const char* name;
  };
  const Case cases[] = {
      {1, 1, "Singles Debut Attack"},
      {1, 29, "Singles Debut To Save From 2-on-1"},
      {1, 31, "Singles Debut Duelling Microphones"},
      {2, 37, "Two Authority Figures Compete Over Worker, Signs For One"},
      {2, 60, "Authority Announces Special Guest Referee"},
      {3, 12, "Hype Video For Diva"},
      {4, 25, "Marriage, Bride Turns on Groom"},
      {4, 33, "Manager Heel Turn, Appears With Heel"},
      {5, 12, "Marriage Interupted"},
      {6, 15, "Manager Lures Face Team Into Trap"},
      {7, 7, "Stable Introduce New Tag Team Member"},
      {7, 11, "Stable Kidnap Female"},
      {7, 17, "Stable Hanging Out Backstage"},
      {7, 27, "Stable Ask Tag Team For Decision, Accepted"},
      {8, 29, "Daskellizing"},
      {8, 38, "Champion Floors Challenger And Poses With Belt"},
      {9, 23, "Run In For Quick Partner Save"},
      {9, 26, "Tag Challenge For Next Show"},
      {9, 27, "Tag Challenge For Next Big Event"},
      {10, 1, "2 on 1 Ambush"},
      {10, 8, "Distraction And Henchmen Attack"},
      {11, 11, "Diva Walks In On An Unintentional Compromising Situation"},
      {12, 16, "Piran's Angle"},
      {12, 25, "Worker Attacked, Who Did It?"},
      {13, 10, "Run In Attack On Guest Fails"},
  };
  for (const Case& c : cases) {
    // Both directions: the pair gives the name, and the name within its category gives the number
    // back.
    EXPECT_EQ(angle_name(c.category, c.number), c.name) << c.category << "/" << c.number;
    EXPECT_EQ(angle_number(c.category, c.name), c.number) << c.name;
  }
}

TEST(AngleCatalogue, PairsAndNamesThatAreNoAngleTypeFindNothing) {
  // Each pair misses for a different reason: 7/8 to 7/10 fall in the Stable gap, 7/28 is past
  // Stable's end, 1/0 and 1/32 lie outside Debut's 1 to 31, 13/11 is past Host's 10, and
  // categories 0 and 14 are outside 1 to 13.
  const std::array<std::pair<int16_t, int16_t>, 9> pairs{{
      {7, 8}, {7, 9}, {7, 10}, {7, 28}, {1, 0}, {1, 32}, {13, 11}, {0, 1}, {14, 1},
  }};
  for (auto [category, number] : pairs) {
    EXPECT_FALSE(angle_name(category, number).has_value()) << category << "/" << number;
    EXPECT_EQ(angle_type(category, number), nullptr);
  }
  EXPECT_EQ(angle_category(0), nullptr);
  EXPECT_EQ(angle_category(14), nullptr);
  EXPECT_TRUE(angle_types(0).empty());
  EXPECT_TRUE(angle_types(14).empty());
  // The number look-up searches the one category; names are exact.
  EXPECT_FALSE(angle_number(8, "Tag Run In Attack").has_value());
  EXPECT_EQ(angle_number(9, "Tag Run In Attack"), 1);
  // A trailing blank or a change of letter case makes the name miss.
  EXPECT_FALSE(angle_number(8, "Run In Attack ").has_value());
  EXPECT_FALSE(angle_number(8, "run in attack").has_value());
  EXPECT_FALSE(angle_number(14, "Run In Attack").has_value());
  // A name that is only a prefix of "Stable Kidnap Female" and "Stable Kidnap Male" matches
  // neither.
  EXPECT_EQ(angle_type_named("Stable Kidnap"), nullptr);
}

// angle_turns must agree with the description's " *" ending, and the marked types must be exactly
// types 1 to 11, 14 and 15 of the Turn category; its types 12, 13 and 16 onward stay unmarked.
TEST(AngleCatalogue, ThirteenTurnAnglesCarryTheMark) {
  std::set<std::pair<int16_t, int16_t>> marked;
  for (const AngleType& type : angle_catalogue()) {
    // The mark is a blank and an asterisk at the very end, nowhere else.
    const bool ends_marked = type.description.ends_with(" *");
    EXPECT_EQ(angle_turns(type), ends_marked);
    // A marked description holds one asterisk and an unmarked one none, and no name holds any, so
    // the mark can appear nowhere but the end.
    const std::size_t stars = static_cast<std::size_t>(std::count(type.description.begin(), type.description.end(), '*'));
    EXPECT_EQ(stars, ends_marked ? 1u : 0u) << type.name;
    EXPECT_EQ(type.name.find('*'), std::string_view::npos) << type.name;
    if (ends_marked) marked.insert({type.category, type.number});
  }
  std::set<std::pair<int16_t, int16_t>> expected;
  // Thirteen pairs, all in category 4.
  for (int16_t n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15}) expected.insert({4, n});
  EXPECT_EQ(marked, expected);
}

TEST(AngleCatalogue, TheMarkedDescriptionsAndAShortOneForEveryOtherType) {
  struct Case {
    int16_t category, number;
    const char* description;
  };
  // The thirteen marked descriptions in full, then one chosen description from most other
  // categories, including unmarked Turn types 12 and 16.
  const Case cases[] = {
      {4, 1, "A worker turns face by saving another worker. *"},
      {4, 2, "A worker turns face by answering a challenge. *"},
      {4, 3, "A tag team turn face by saving another team. *"},
      {4, 4, "A tag team turn face by answering a challenge. *"},
      {4, 5, "A worker turns heel by attacking their partner. *"},
      {4, 6, "A worker turns heel by joining forces with a new manager. *"},
      {4, 7, "A worker turns heel by joining a stable. *"},
      {4, 8, "A tag team turn heel by beating up another wrestler. *"},
      {4, 9, "A tag team turn heel by beating up another team. *"},
      {4, 10, "A tag team turn heel by joining forces with a new manager. *"},
      {4, 11, "A tag team turn heel by joining a stable. *"},
      {4, 14, "A stable kick out one of their members. *"},
      {4, 15, "A stable kick out two of their members. *"},
      {1, 1, "A worker debuts by attacking another worker."},
      {2, 5, "An authority forces a worker into a single match where if they lose, they're suspended."},
      {2, 44, "An authority figure gives another authority figure 1 month to turn things around."},
      {4, 12, "A face is seen talking to a heel."},
      {4, 16, "A worker runs in looking like he is going to make a save from an attack, then turns on the victim."},
      {7, 16, "A stable try to conduct a black wedding, but are stopped by a run in."},
      {7, 19, "A stable leader gives a challenger the task of beating a stable mate first."},
      {8, 19, "A Halloween-themed brawl breaks out."},
      {8, 20, "A Christmas-themed brawl breaks out."},
      {8, 21, "A New Year-themed brawl breaks out."},
      {8, 29, "A worker attacks and destroys the ankle of another person."},
      {9, 22, "A worker challenges a tag team to a match, and when accepted, reveals his mystery partner."},
      {10, 8, "While one worker provides a distraction, his two henchmen appear and attack a worker."},
      {11, 11, "A diva walks in on her man training another diva, and gets the wrong idea."},
      {12, 15, "A famous person is at ringside, and meets a worker."},
      {12, 20, "The unavailable half of the tag champions is replaced with a new worker."},
      {12, 25, "A worker is found unconscious, but nobody knows who the attacker was."},
      {13, 1, "The host interviews another worker."},
  };
  for (const Case& c : cases) {
    const AngleType* type = angle_type(c.category, c.number);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->description, c.description) << c.category << ":" << c.number;
  }
  std::set<std::string_view> descriptions;
  // Rules every description in the catalogue must keep.
  for (const AngleType& type : angle_catalogue()) {
    SCOPED_TRACE(std::string(type.name));
    const std::string_view d = type.description;
    ASSERT_FALSE(d.empty());
    EXPECT_TRUE(d.front() >= 'A' && d.front() <= 'Z');
    // One sentence, two at most, ending in a full stop (before the mark).
    const std::string_view text = angle_turns(type) ? d.substr(0, d.size() - 2) : d;
    EXPECT_TRUE(text.ends_with('.'));
    EXPECT_LE(std::count(text.begin(), text.end(), '.'), 2);
    // No description may be longer than 100 characters, mark included.
    EXPECT_LE(d.size(), 100u);
    // No two types may share a description.
    EXPECT_TRUE(descriptions.insert(d).second) << "described twice: " << d;
  }
}

TEST(AngleCatalogue, GatesOfTheGatedTypes) {
  using Kind = AngleGate::Kind;
  struct Case {
    int16_t category, number;
    const char* name;
    Kind kind;
    int16_t risk;
    const char* day;
  };
  // Every gated type with its name, gate kind, risk bound and day; risk is 0 and day empty where
  // the kind does not use them.
  const Case cases[] = {
      {1, 4, "Singles Debut Attack Authority", Kind::risk_over, 30, ""},
      {1, 12, "Tag Debut Attack Authority", Kind::risk_over, 30, ""},
      {1, 21, "Stable Debut Attack Authority", Kind::risk_over, 30, ""},
      {2, 15, "Authority Gets Beaten Up And Suspends", Kind::risk_over, 30, ""},
      {2, 16, "Authority Gets Beaten Up And Fires", Kind::risk_over, 30, ""},
      {2, 17, "Authority Gets Beaten Up And Arrests", Kind::risk_over, 30, ""},
      {2, 34, "Worker Signs Contract And Beats Up Authority", Kind::risk_over, 30, ""},
      {2, 39, "Two Authority Figures Compete Over Worker, Signs And Attacks", Kind::risk_over, 30, ""},
      {2, 40, "Two Authority Figures Compete Over Worker, Refuses And Attacks", Kind::risk_over, 30, ""},
      {2, 59, "Authority Gets Beaten Up", Kind::risk_over, 30, ""},
      {5, 1, "Face Saves Girl From Heel", Kind::risk_over, 30, ""},
      {5, 2, "Face Saves Girl From Heel Team", Kind::risk_over, 30, ""},
      {5, 3, "Face Saves Girl From Stable", Kind::risk_over, 40, ""},
      {5, 8, "Face Gets Destroyed Saving Girl From Heel", Kind::risk_over, 30, ""},
      {5, 9, "Face Gets Destroyed Saving Girl From Heel Team", Kind::risk_over, 30, ""},
      {5, 10, "Face Gets Destroyed Saving Girl From Stable", Kind::risk_over, 40, ""},
      {6, 4, "Manager Gets Beaten Up As A Message", Kind::risk_over, 40, ""},
      {6, 5, "Manager Gets Beaten Up To Lure Face Out", Kind::risk_over, 40, ""},
      {6, 8, "Manager Gets Beaten Up By Ex-Client", Kind::risk_over, 40, ""},
      {7, 1, "Stable Attack Singles In Ring", Kind::risk_over, 30, ""},
      {7, 2, "Stable Attack Tag Team In Ring", Kind::risk_over, 30, ""},
      {7, 3, "Stable Attack Singles Backstage", Kind::risk_over, 40, ""},
      {7, 4, "Stable Attack Tag Team Backstage", Kind::risk_over, 40, ""},
      {7, 5, "Stable Attack Authority", Kind::risk_over, 30, ""},
      {7, 11, "Stable Kidnap Female", Kind::risk_over, 60, ""},
      {7, 12, "Stable Kidnap Male", Kind::risk_over, 40, ""},
      {7, 13, "Stable Blood Bath Singles", Kind::risk_over, 60, ""},
      {7, 14, "Stable Blood Bath Tag Team", Kind::risk_over, 60, ""},
      {7, 15, "Stable Crucify Singles", Kind::risk_over, 85, ""},
      {7, 16, "Stable Black Wedding", Kind::risk_over, 85, ""},
      {7, 18, "Stable Beats Down Both Competitors Before Match", Kind::risk_over, 50, ""},
      {7, 20, "Stable Offer Worker Spot, Turned Down, Beat Him Up", Kind::risk_over, 30, ""},
      {7, 22, "Stable Offer Tag Team Spot, Turned Down, Beat Them Up", Kind::risk_over, 30, ""},
      {7, 24, "Stable Ask Worker For Decision, Rejected, Beat Him Up", Kind::risk_over, 30, ""},
      {7, 26, "Stable Ask Tag Team For Decision, Rejected, Beat Them Up", Kind::risk_over, 30, ""},
      {8, 4, "Run In Ladder Attack", Kind::risk_over, 45, ""},
      {8, 5, "Run In Ladder Attack Failed", Kind::risk_over, 45, ""},
      {8, 6, "Run In Blood Attack", Kind::risk_over, 60, ""},
      {8, 7, "Run In Blood Attack Failed", Kind::risk_over, 60, ""},
      {8, 8, "Run In Table Attack", Kind::risk_over, 55, ""},
      {8, 9, "Run In Table Attack Failed", Kind::risk_over, 55, ""},
      {8, 13, "Assault Needs Paramedics", Kind::risk_over, 60, ""},
      {8, 19, "Halloween Brawl", Kind::on_day, 0, "31 October"},
      {8, 20, "Christmas Brawl", Kind::on_day, 0, "25 December"},
      {8, 21, "New Year Brawl", Kind::on_day, 0, "31 December"},
      {8, 25, "Backstage Attack", Kind::risk_over, 30, ""},
      {8, 26, "Backstage Sneak Attack", Kind::risk_over, 30, ""},
      {8, 28, "Finger Breaking", Kind::risk_over, 65, ""},
      {8, 29, "Daskellizing", Kind::risk_over, 60, ""},
      {9, 4, "Tag Run In Ladder Attack", Kind::risk_over, 45, ""},
      {9, 5, "Tag Run In Ladder Attack Failed", Kind::risk_over, 45, ""},
      {9, 6, "Tag Run In Blood Attack", Kind::risk_over, 60, ""},
      {9, 7, "Tag Run In Blood Attack Failed", Kind::risk_over, 60, ""},
      {9, 8, "Tag Run In Table Attack", Kind::risk_over, 55, ""},
      {9, 9, "Tag Run In Table Attack Failed", Kind::risk_over, 55, ""},
      {9, 12, "Tag Assault Needs Paramedics", Kind::risk_over, 60, ""},
      {9, 17, "Tag Backstage Attack", Kind::risk_over, 30, ""},
      {9, 18, "Tag Backstage Sneak Attack", Kind::risk_over, 30, ""},
      {10, 2, "3 on 1 Ambush", Kind::risk_over, 45, ""},
      {10, 3, "3 on 2 Ambush", Kind::risk_over, 40, ""},
      {10, 4, "2 on 1 Backstage Ambush", Kind::risk_over, 40, ""},
      {10, 5, "3 on 1 Ringpost Attack", Kind::risk_over, 60, ""},
      {10, 6, "3 on 1 Backstage Ambush", Kind::risk_over, 50, ""},
      {10, 7, "3 on 2 Backstage Ambush", Kind::risk_over, 45, ""},
      {11, 1, "Catfight", Kind::risk_over, 30, ""},
      {11, 2, "Bikini Contest", Kind::risk_over, 40, ""},
      {11, 3, "Stripping", Kind::risk_over, 55, ""},
      {11, 6, "Diva Kidnapping", Kind::risk_over, 60, ""},
      {11, 8, "Protects Her Man And Gets Floored", Kind::risk_over, 50, ""},
      {11, 11, "Diva Walks In On An Unintentional Compromising Situation", Kind::risk_over, 40, ""},
      {12, 5, "Mystery Stalker", Kind::risk_over, 30, ""},
      {12, 6, "Stalker Attacks Without Revealing", Kind::risk_over, 40, ""},
      {12, 7, "Stalker Attacks And Reveals", Kind::risk_over, 40, ""},
      {12, 8, "Stalker Attacked And Revealed", Kind::risk_over, 40, ""},
      {12, 15, "Famous Person At Ringside", Kind::global_only, 0, ""},
      {12, 16, "Piran's Angle", Kind::on_day, 0, "23 July"},
  };
  std::map<std::pair<int16_t, int16_t>, const Case*> gated;
  for (const Case& c : cases) gated[{c.category, c.number}] = &c;
  // 76 distinct pairs means no pair is listed twice, and the count matches the sum of the gated
  // column in the categories table.
  ASSERT_EQ(gated.size(), 76u);
  std::map<int16_t, int> thresholds;
  for (const AngleType& type : angle_catalogue()) {
    SCOPED_TRACE(std::string(type.name));
    const auto found = gated.find({type.category, type.number});
    if (found == gated.end()) {
      // A type missing from the table must be open always.
      EXPECT_EQ(type.gate.kind, Kind::always);
      continue;
    }
    const Case& c = *found->second;
    // The name check catches a table row whose pair points at a different type than intended.
    EXPECT_EQ(type.name, c.name);
    EXPECT_EQ(type.gate.kind, c.kind);
    EXPECT_EQ(type.gate.risk, c.risk);
    EXPECT_EQ(type.gate.day, c.day);
    // Counts the risk gates by bound: 27+15+6+3+5+12+1+2 gives 71, and with the four day gates and
    // the one Global-only gate that makes 76.
    if (c.kind == Kind::risk_over) ++thresholds[c.risk];
  }
  EXPECT_EQ(thresholds, (std::map<int16_t, int>{{30, 27}, {40, 15}, {45, 6}, {50, 3}, {55, 5}, {60, 12}, {65, 1}, {85, 2}}));
}

// Risk bounds are strict: a risk equal to the bound keeps the type closed, and one more opens it.
TEST(AngleCatalogue, EachGateOpensJustPastItsBound) {
  const AngleType& debut = *angle_type(1, 4);  // risk > 30
  EXPECT_FALSE(angle_offered(debut, 30, 2, "1 January"));
  EXPECT_TRUE(angle_offered(debut, 31, 2, "1 January"));
  const AngleType& crucify = *angle_type(7, 15);  // risk > 85
  EXPECT_FALSE(angle_offered(crucify, 85, 1, "1 January"));
  EXPECT_TRUE(angle_offered(crucify, 86, 6, "1 January"));
  // The Global-only gate depends on size alone: size 1 opens it at risk 0, while size 2 keeps it
  // shut even at risk 100.
  const AngleType& famous = *angle_type(12, 15);  // a Global promotion
  EXPECT_TRUE(angle_offered(famous, 0, 1, "1 January"));
  EXPECT_FALSE(angle_offered(famous, 100, 2, "1 January"));
  // A day gate ignores risk and size; the days just before and after stay shut, the later one
  // written "01 November".
  const AngleType& halloween = *angle_type(8, 19);
  EXPECT_TRUE(angle_offered(halloween, 0, 6, "31 October"));
  EXPECT_FALSE(angle_offered(halloween, 100, 1, "30 October"));
  EXPECT_FALSE(angle_offered(halloween, 100, 1, "01 November"));
  EXPECT_TRUE(angle_offered(*angle_type(12, 16), 0, 6, "23 July"));
  EXPECT_FALSE(angle_offered(*angle_type(12, 16), 0, 6, "23 June"));
  // An always gate opens even with an empty day.
  EXPECT_TRUE(angle_offered(*angle_type(3, 1), 0, 6, ""));
}

TEST(AngleCatalogue, ListSizesAtTheLowestAndHighestRisk) {
  // Counts the types of one category that angle_offered lets through.
  auto offered = [](int16_t category, int16_t risk, int16_t size, std::string_view day) {
    int n = 0;
    for (const AngleType& type : angle_types(category)) n += angle_offered(type, risk, size, day) ? 1 : 0;
    return n;
  };
  // Size 2 keeps the Global-only gate shut and "12 March" keeps every day gate shut; Debut, for
  // example, lists 31 types of which 3 have a bound of 30, giving 28 at the low end and 31 at the
  // high end.
  const std::array<int, 13> low{28, 53, 12, 33, 12, 12, 8, 24, 18, 2, 7, 19, 10};
  const std::array<int, 13> high{31, 60, 12, 33, 18, 15, 24, 35, 27, 8, 13, 23, 10};
  for (int16_t c = 1; c <= 13; ++c) {
    EXPECT_EQ(offered(c, 30, 2, "12 March"), low[static_cast<std::size_t>(c - 1)]) << c;
    // Risk 0 gives the same counts as 30, because every bound is at least 30 and must be exceeded.
    EXPECT_EQ(offered(c, 0, 2, "12 March"), low[static_cast<std::size_t>(c - 1)]) << c;
    // Risk 86 passes the highest bound, 85, so only day and Global-only gates still close types:
    // category 8 keeps 38 minus its three day gates, 35.
    EXPECT_EQ(offered(c, 86, 2, "12 March"), high[static_cast<std::size_t>(c - 1)]) << c;
  }
  // On any of the three holidays one of category 8's day gates opens, raising 35 to 36.
  for (const char* day : {"31 October", "25 December", "31 December"}) EXPECT_EQ(offered(8, 86, 2, day), 36) << day;
  // Category 12 at risk 86 on 23 July loses only its Global-only type at size 2, 24 of 25, and
  // none at size 1.
  EXPECT_EQ(offered(12, 86, 2, "23 July"), 24);
  EXPECT_EQ(offered(12, 86, 1, "23 July"), 25);
}

}  // namespace
}  // namespace test_angle_catalogue
