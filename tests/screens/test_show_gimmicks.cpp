// Whether a worker's gimmick fits him, and what a gimmick that does not fit
// costs him in every match he works.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "mainscreen/staff_advice.h"
#include "show/engine/show_engine.h"
#include "tests/support/show_fixture.h"


namespace test_show_gimmicks {
using namespace core;

namespace {

// Each test builds a worker with plain, changes what it needs, and reads the worker's fit through
// fit. Because fit overwrites the shared buffers wres_rec and promo_rec on every call, each result
// judges only the worker passed in. So two calls can be subtracted in either order, which lets a
// test isolate one effect against the plain worker.
class ShowGimmickTest : public SegmentEffectsTest {
 protected:
  // A worker no table has anything against unless told: an American
  // heavyweight man, tweener, at card position 3, of charisma, skills and
  // overness 60 and 50, aged 30, who speaks and has no looks or flair.
  static WrestlerRecord plain(int16_t gimmick, int16_t id = 1) {
    // The base fixture's worker supplies every field not set below, so a test that needs another
    // field must set it itself.
    WrestlerRecord w = worker(id);
    w.gimmick[0] = gimmick;
    // The disposition is a one-character field: "T" is the baseline tweener, and the tests use
    // as() to switch it to "F" or "H".
    w.disposition[0] = fixed_text("T", 1);
    w.position[0] = 3;
    // flag_true makes a man; the tests set gender to 0 for a woman.
    w.gender = flag_true;
    w.weight = "H";
    w.nationality = 1;
    w.charisma = 60;
    w.brawl = w.tech = w.speed = 60;
    w.over = 50;
    w.age = 30;
    w.speaks = flag_true;
    return w;
  }
  // The fit of the worker in a product of that risk.
  int16_t fit(const WrestlerRecord& w, int16_t risk = 100) {
    // The promotion id is set to show_fed so that the player's promotion's risk is judged. false
    // keeps any note out of view.txtroad, as OnlyAReportedWeakGimmickIsNoted shows. The default
    // risk of 100 is at or above every bound in the risk test, even the streaker's 95, so no risk
    // penalty applies unless a test asks for one.
    wres_rec = w;
    promo_rec.id = show_fed;
    promo_rec.risk = risk;
    return engine_.gimmick_state(false);
  }
  // The worker is taken by value, so the caller's copy keeps its disposition and can serve as the
  // tweener baseline.
  static WrestlerRecord as(WrestlerRecord w, const char* side) {
    w.disposition[0] = fixed_text(side, 1);
    return w;
  }
};

// One value shared by a group of gimmicks, used by the sex table and by the face and heel tables.
struct Entry {
  std::vector<int16_t> gimmicks;
  int value;
};

// Every gimmick of every row is tried with nationalities 0 to 7. The expected fit is the row's
// value when the nation's listing differs from unless, else 0. For example, gimmick 43 (unless,
// {1, 4, 7}) scores -2 for nationality 2 and 0 for nationality 4.
TEST_F(ShowGimmickTest, NationalityTableWhole) {
  struct Row {
    std::vector<int16_t> gimmicks;
    int value;
    bool unless;  // the entry applies to every other nationality
    std::set<int16_t> nations;
  };
  const std::vector<Row> rows{
      {{25, 46}, -1, false, {1}},         {{35}, -3, false, {1}},         {{198}, -2, false, {4}},
      {{44, 45}, -2, true, {1}},          {{51, 152}, -3, true, {1}},     {{167}, -1, true, {1}},
      {{43}, -2, true, {1, 4, 7}},        {{107}, -2, true, {1, 4}},      {{179}, -1, true, {0, 1, 4}},
      {{104, 113}, -2, true, {3}},        {{109}, -2, true, {2}},         {{110, 128, 130}, -2, true, {5}},
      {{111}, -2, true, {0}},             {{145}, -3, true, {6}},         {{158}, -1, true, {6}},
  };
  for (const Row& row : rows) {
    for (int16_t g : row.gimmicks) {
      for (int16_t nation = 0; nation <= 7; ++nation) {
        WrestlerRecord w = plain(g);
        w.nationality = nation;
        // The heavyweight sumo (158) costs a point off this place, as the case table shows (-2 at
        // place 3, -1 for a Japanese one, 0 for a Japanese one at 50). At 50 only the nationality
        // rule is left to measure.
        w.position[0] = 50;  // the sumo's place
        // count is 0 or 1 on a set, so listed is a plain membership test.
        const bool listed = row.nations.count(nation) == 1;
        EXPECT_EQ(fit(w), listed != row.unless ? row.value : 0) << "gimmick " << g << ", nationality " << nation;
      }
    }
  }
}

// For each gimmick the fit one below the bound must be exactly one point lower than at the bound,
// and the fit at the bound must equal the fit at 100. This proves the penalty applies only below
// the bound and grows no further above it. Gimmick 184 alone costs 3, which the vampire in the
// match-pass test relies on.
TEST_F(ShowGimmickTest, RiskTableWholeOnBothSidesOfEachBound) {
  struct Row {
    int16_t bound;
    std::vector<int16_t> gimmicks;
  };
  const std::vector<Row> rows{
      {20, {8, 24, 81}},
      {25, {90}},
      {30, {18, 28, 56, 69}},
      {40, {6, 103, 120, 135}},
      {45, {150}},
      {50, {27, 105, 157}},
      {60, {10, 17, 31, 58, 108, 136, 144, 145, 184}},
      {65, {36, 47, 48}},
      {70, {67, 89, 93, 106, 127, 137, 138, 151}},
      {75, {202}},
      {80, {94, 141, 148, 149}},
  };
  for (const Row& row : rows) {
    for (int16_t g : row.gimmicks) {
      const WrestlerRecord w = plain(g);
      // The cast is needed because bound - 1 is computed as int.
      const int tame = fit(w, static_cast<int16_t>(row.bound - 1));
      const int at_bound = fit(w, row.bound);
      EXPECT_EQ(tame - at_bound, g == 184 ? -3 : -1) << "gimmick " << g;
      EXPECT_EQ(at_bound, fit(w, 100)) << "gimmick " << g;
    }
  }
  // The streaker: below 75 for a man, below 95 for a woman.
  WrestlerRecord man = plain(178);
  // The streaker (178) costs a man one point below 75.
  EXPECT_EQ(fit(man, 74), -1);
  EXPECT_EQ(fit(man, 75), 0);
  // The copy differs from the man only in gender, so the bound's move from 75 to 95 is all that is
  // measured.
  WrestlerRecord woman = man;
  woman.gender = 0;
  EXPECT_EQ(fit(woman, 94), -1);
  EXPECT_EQ(fit(woman, 95), 0);
}

// The value is the woman's fit minus the man's fit for an otherwise identical worker. A positive
// value means the gimmick suits a woman better; for example, 163 scores her 3 above him.
TEST_F(ShowGimmickTest, SexTableWhole) {
  const std::vector<Entry> entries{
      {{43, 44, 72, 81, 83, 104, 127, 133, 137, 138, 140, 141, 143, 147, 155, 156, 166, 167, 170, 171, 182}, -10},
      {{144}, -3},
      {{27, 28, 29, 33, 48, 63, 123, 124, 125, 126, 131, 174}, 10},
      {{163}, 3},
  };
  for (const Entry& e : entries) {
    for (int16_t g : e.gimmicks) {
      WrestlerRecord woman = plain(g);
      woman.gender = 0;
      // fit rewrites the buffers on each call, so the two calls cannot disturb each other.
      EXPECT_EQ(fit(woman) - fit(plain(g)), e.value) << "gimmick " << g << ": a woman against a man";
    }
  }
}

// Each case changes one trait of the plain worker, or two that a rule needs together, and states
// the whole fit. Pairs of cases sit on each side of a bound, such as charisma 79 and 80 for the
// rock star.
TEST_F(ShowGimmickTest, BuildLooksSkillsAgeAndPlaceOnBothSidesOfEachBound) {
  using Tweak = void (*)(WrestlerRecord&);
  // tweak is a plain function pointer; only captureless lambdas convert to it, so no tweak may
  // capture.
  struct Case {
    const char* what;
    int16_t gimmick;
    Tweak tweak;
    int fit;
  };
  // Leaves the plain worker as built, so the case measures the gimmick against the baseline alone.
  auto none = [](WrestlerRecord&) {};
  auto light = [](WrestlerRecord& w) { w.weight = "L"; };
  auto menacing = [](WrestlerRecord& w) { w.menacing = flag_true; };
  auto light_menacing = [](WrestlerRecord& w) {
    w.weight = "L";
    w.menacing = flag_true;
  };
  auto woman = [](WrestlerRecord& w) { w.gender = 0; };
  auto superstar = [](WrestlerRecord& w) { w.superstar_look = flag_true; };
  const std::vector<Case> cases{
      {"a heavyweight called otherwise", 203, none, -2},
      {"a lightweight called otherwise", 203, light, -1},
      {"the lightweight of that name", 203, [](WrestlerRecord& w) {
         // The name must match exactly in its 25-character field. A lightweight under this name
         // fits gimmick 203 fully, while any other lightweight loses one point.
         w.weight = "L";
         w.name = fixed_text("Skelvar", 25);
       }, 0},
      {"heavyweight luchadore", 196, none, -1},
      {"lightweight luchadore", 196, light, 0},
      {"heavyweight evil referee", 168, none, -1},
      {"lightweight evil referee", 168, light, 0},
      {"heavyweight underdog", 14, none, -2},
      {"lightweight underdog", 14, light, 0},
      {"monster, not menacing", 24, none, -2},
      {"menacing lightweight monster", 24, light_menacing, -2},
      {"menacing heavyweight monster", 24, menacing, 0},
      {"lightweight power and paint", 55, light, -1},
      {"heavyweight power and paint", 55, none, 0},
      {"lightweight BFG", 65, light, -1},
      {"heavyweight BFG", 65, none, 0},
      {"heavyweight biker", 197, none, 0},
      {"lightweight biker", 197, light, -1},
      {"woman biker", 197, woman, -1},
      {"menacing heavyweight bully", 190, menacing, 0},
      {"bully, not menacing", 190, none, -2},
      {"menacing lightweight bully", 190, light_menacing, -2},
      {"lightweight sumo off the manager's place", 158, light, -12},
      {"woman sumo", 158, woman, -12},
      {"heavyweight sumo", 158, none, -2},
      {"Japanese heavyweight sumo", 158, [](WrestlerRecord& w) { w.nationality = 6; }, -1},
      {"Japanese sumo as a manager", 158, [](WrestlerRecord& w) {
         // The Japanese sumo at place 50 pays neither the place point nor the nationality point,
         // so he fits fully.
         w.nationality = 6;
         w.position[0] = 50;
       }, 0},
      {"menacing heavyweight hired gun", 70, menacing, 0},
      {"hired gun, not menacing", 70, none, -1},
      {"menacing lightweight bounty hunter", 76, light_menacing, -1},
      {"menacing heavyweight bodyguard", 80, menacing, 0},
      {"machine, not menacing", 119, none, -2},
      {"menacing lightweight demon", 120, light_menacing, -2},
      {"menacing heavyweight demon", 120, menacing, 0},
      {"man beast, not menacing", 182, none, -2},
      {"menacing convict", 192, menacing, 0},
      {"gangsta, not menacing", 17, none, -1},
      {"menacing occult", 67, menacing, 0},
      {"menacing cowardly", 3, menacing, -1},
      {"cowardly", 3, none, 0},
      {"menacing prima donna", 11, menacing, -1},
      {"menacing teen idol", 12, menacing, -1},
      {"menacing high society", 13, menacing, -1},
      {"menacing suave", 32, menacing, -1},
      {"menacing rich snob", 49, menacing, -1},
      {"menacing gay", 31, menacing, -2},
      {"gay", 31, none, 0},
      {"rock star, charisma 79", 188, [](WrestlerRecord& w) { w.charisma = 79; }, -1},
      {"rock star, charisma 80", 188, [](WrestlerRecord& w) { w.charisma = 80; }, 0},
      {"vostrel effect, charisma 80", 160, [](WrestlerRecord& w) { w.charisma = 80; }, 0},
      {"vostrel effect, charisma 79", 160, [](WrestlerRecord& w) { w.charisma = 79; }, -3},
      {"vostrel effect, a woman", 160, [](WrestlerRecord& w) {
         // Charisma 80 meets the bound, yet a woman still pays the full -3, so gimmick 160 also
         // needs a man.
         w.charisma = 80;
         w.gender = 0;
       }, -3},
      {"guru, charisma 80", 165, [](WrestlerRecord& w) { w.charisma = 80; }, 0},
      {"guru, charisma 79", 165, [](WrestlerRecord& w) { w.charisma = 79; }, -3},
      {"guru who cannot speak", 165, [](WrestlerRecord& w) {
         // Being unable to speak costs the guru the same -3 as charisma 79.
         w.charisma = 80;
         w.speaks = 0;
       }, -3},
      {"comedian, charisma 75", 97, [](WrestlerRecord& w) { w.charisma = 75; }, 0},
      {"comedian, charisma 74", 97, [](WrestlerRecord& w) { w.charisma = 74; }, -2},
      {"comedian who cannot speak", 97, [](WrestlerRecord& w) {
         w.charisma = 75;
         w.speaks = 0;
       }, -2},
      {"inspirational leader, charisma 74", 50, [](WrestlerRecord& w) { w.charisma = 74; }, -3},
      {"inspirational leader, charisma 75", 50, [](WrestlerRecord& w) { w.charisma = 75; }, 0},
      {"racist, charisma 74", 148, [](WrestlerRecord& w) { w.charisma = 74; }, -2},
      {"cult leader, charisma 75", 150, [](WrestlerRecord& w) { w.charisma = 75; }, 0},
      {"impressionist, charisma 74", 121, [](WrestlerRecord& w) { w.charisma = 74; }, -1},
      {"impressionist, charisma 75", 121, [](WrestlerRecord& w) { w.charisma = 75; }, 0},
      {"country singer, charisma 59", 179, [](WrestlerRecord& w) { w.charisma = 59; }, -1},
      {"country singer, charisma 60", 179, none, 0},
      {"whole damn show with high spots and speed 80", 180, [](WrestlerRecord& w) {
         // The whole damn show needs both the high-spots flag and speed 80; the two show-stealer
         // cases below drop one each and lose 3.
         w.high_spots = flag_true;
         w.speed = 80;
       }, 0},
      {"show stealer with speed 79", 181, [](WrestlerRecord& w) {
         w.high_spots = flag_true;
         w.speed = 79;
       }, -3},
      {"show stealer without high spots", 181, [](WrestlerRecord& w) { w.speed = 80; }, -3},
      {"highlight reel with speed 75", 118, [](WrestlerRecord& w) {
         w.high_spots = flag_true;
         w.speed = 75;
       }, 0},
      {"highlight reel with speed 74", 118, [](WrestlerRecord& w) {
         w.high_spots = flag_true;
         w.speed = 74;
       }, -1},
      {"highlight reel without high spots", 118, [](WrestlerRecord& w) { w.speed = 75; }, -1},
      {"chameleon at 50 everywhere", 100, [](WrestlerRecord& w) { w.brawl = w.tech = w.speed = w.charisma = 50; }, 0},
      {"chameleon, brawl 49", 100, [](WrestlerRecord& w) { w.brawl = 49; }, -1},
      {"chameleon, tech 49", 100, [](WrestlerRecord& w) { w.tech = 49; }, -1},
      {"chameleon, speed 49", 100, [](WrestlerRecord& w) { w.speed = 49; }, -1},
      {"chameleon, charisma 49", 100, [](WrestlerRecord& w) { w.charisma = 49; }, -1},
      {"no gimmick, charisma 51 and over 71", 0, [](WrestlerRecord& w) {
         // A worker with no gimmick loses a point only when charisma is above 50 and overness
         // above 70 together; either value at its bound gives 0.
         w.charisma = 51;
         w.over = 71;
       }, -1},
      {"no gimmick, charisma 50", 0, [](WrestlerRecord& w) {
         w.charisma = 50;
         w.over = 71;
       }, 0},
      {"no gimmick, over 70", 0, [](WrestlerRecord& w) {
         w.charisma = 51;
         w.over = 70;
       }, 0},
      {"servant, over 61", 169, [](WrestlerRecord& w) { w.over = 61; }, -1},
      {"servant, over 60", 169, [](WrestlerRecord& w) { w.over = 60; }, 0},
      {"boy band aged 29 with the look", 133, [](WrestlerRecord& w) {
         // The boy band needs age under 30 and the look together; missing either costs 5.
         w.age = 29;
         w.superstar_look = flag_true;
       }, 0},
      {"boy band aged 30 with the look", 133, superstar, -5},
      {"boy band aged 29 without it", 133, [](WrestlerRecord& w) { w.age = 29; }, -5},
      {"grizzled veteran aged 35", 172, [](WrestlerRecord& w) { w.age = 35; }, -3},
      {"grizzled veteran aged 36", 172, [](WrestlerRecord& w) { w.age = 36; }, 0},
      {"mentor aged 39", 77, [](WrestlerRecord& w) { w.age = 39; }, -2},
      {"mentor aged 40", 77, [](WrestlerRecord& w) { w.age = 40; }, 0},
      {"angry young man aged 28", 81, [](WrestlerRecord& w) { w.age = 28; }, 0},
      {"angry young man aged 29", 81, [](WrestlerRecord& w) { w.age = 29; }, -2},
      {"blue chipper aged 27", 54, [](WrestlerRecord& w) { w.age = 27; }, 0},
      {"blue chipper aged 28", 54, [](WrestlerRecord& w) { w.age = 28; }, -1},
      {"ravishing without the look", 72, none, -1},
      {"ravishing with it", 72, superstar, 0},
      {"man in black without the look", 87, none, -1},
      {"movie star without the look", 114, none, -1},
      {"geek with the look", 75, superstar, -1},
      {"geek", 75, none, 0},
      {"seductress, neither diva nor looks", 27, woman, -3},
      {"seductress, a diva", 27, [](WrestlerRecord& w) {
         // The diva flag alone is enough here, with no looks.
         w.gender = 0;
         w.diva = flag_true;
       }, 0},
      {"cheerleader with the look", 63, [](WrestlerRecord& w) {
         w.gender = 0;
         w.superstar_look = flag_true;
       }, 0},
      {"dancer, a diva", 162, [](WrestlerRecord& w) {
         w.gender = 0;
         w.diva = flag_true;
       }, 0},
      {"dancer, not a diva", 162, woman, -5},
      {"dancer, a man", 162, [](WrestlerRecord& w) { w.diva = flag_true; }, -5},
      {"franchise player in the main event with the look", 57, [](WrestlerRecord& w) {
         // The franchise player needs card place 1 and the look; place 2 or no look costs one
         // point.
         w.position[0] = 1;
         w.superstar_look = flag_true;
       }, 0},
      {"franchise player below it", 57, [](WrestlerRecord& w) {
         w.position[0] = 2;
         w.superstar_look = flag_true;
       }, -1},
      {"franchise player without the look", 57, [](WrestlerRecord& w) { w.position[0] = 1; }, -1},
  };
  // Each case starts from a fresh plain worker, so no tweak carries into the next case.
  for (const Case& c : cases) {
    WrestlerRecord w = plain(c.gimmick);
    c.tweak(w);
    EXPECT_EQ(fit(w), c.fit) << c.what;
  }
}

// Face and heel values are measured as the fit with that disposition minus the tweener's fit.
// value_in gives 0 for a gimmick in no group, so the sweep over 0 to 204 also checks that every
// unlisted gimmick costs nothing for a face or heel.
TEST_F(ShowGimmickTest, FacesAndHeelsTablesWhole) {
  const std::vector<Entry> faces{
      {{3, 8, 11, 13, 37, 40, 49, 53, 56, 68, 76, 86, 93, 95, 106, 110, 114, 125, 128, 129, 131, 139, 141, 149, 150,
        151, 165, 169, 171, 172, 173, 186, 187},
       -1},
      {{15, 22, 23, 52, 57, 67, 72, 130, 133, 136, 144, 145, 154, 161, 180, 183, 185, 190, 192}, -2},
      {{25, 59, 71, 102, 103, 111, 116, 127, 135, 138, 140, 143, 156, 168}, -3},
      {{94, 177}, -4},
      {{142, 148}, -5},
  };
  const std::vector<Entry> heels{
      {{5, 10, 50, 51, 101, 104, 113, 123, 134, 160, 176, 181, 203}, -1},
      {{12, 14, 29, 63, 126, 155, 174}, -2},
      {{26, 55, 60, 61, 65, 105, 195}, -3},
      {{31, 182}, 1},
  };
  // Returns the first group's value that lists g.
  auto value_in = [](const std::vector<Entry>& table, int16_t g) {
    for (const Entry& e : table) {
      for (int16_t listed : e.gimmicks) {
        if (listed == g) return e.value;
      }
    }
    return 0;
  };
  // Every gimmick, on a worker without looks and of charisma 60.
  for (int16_t g = 0; g <= 204; ++g) {
    // The tweener stays unchanged; as() hands each call a copy with the other disposition.
    const WrestlerRecord tweener = plain(g);
    EXPECT_EQ(fit(as(tweener, "F")) - fit(tweener), value_in(faces, g)) << "face, gimmick " << g;
    EXPECT_EQ(fit(as(tweener, "H")) - fit(tweener), value_in(heels, g)) << "heel, gimmick " << g;
  }
  // The bonuses: a face girl next door or cheerleader with a diva's or a
  // star's looks, a heel evil clown of charisma above 80.
  for (auto looks : {&WrestlerRecord::diva, &WrestlerRecord::superstar_look}) {
    // The face bonus is one point for 29 and two for 63, with either kind of looks. Here it is
    // shown on a man, since gender is never changed.
    WrestlerRecord w = plain(29);
    // The pointer to member sets whichever of the two looks flags this round tries.
    w.*looks = flag_true;
    EXPECT_EQ(fit(as(w, "F")) - fit(w), 1);
    // Only the gimmick changes; the looks flag set above stays on.
    w.gimmick[0] = 63;
    EXPECT_EQ(fit(as(w, "F")) - fit(w), 2);
  }
  WrestlerRecord clown = plain(177);
  // The heel clown's bonus needs charisma strictly above 80: 81 scores 1 and 80 scores 0.
  clown.charisma = 81;
  EXPECT_EQ(fit(as(clown, "H")), 1);
  clown.charisma = 80;
  EXPECT_EQ(fit(as(clown, "H")), 0);
  EXPECT_EQ(fit(clown), 0) << "a tweener";
  // As a face the clown pays the -4 from the face table, whatever his charisma.
  EXPECT_EQ(fit(as(clown, "F")), -4);
}

// gimmick_state(true) appends a note to view.txtroad only when the fit is negative, with the
// pronoun following gender. A +2 fit writes nothing.
TEST_F(ShowGimmickTest, OnlyAReportedWeakGimmickIsNoted) {
  WrestlerRecord sumo = plain(158);
  sumo.weight = "L";
  wres_rec = sumo;
  promo_rec.risk = 100;
  EXPECT_EQ(engine_.gimmick_state(false), -12);
  // Nothing is written while the note flag is false, even at -12.
  EXPECT_EQ(engine_.view.txtroad.text, "");
  EXPECT_EQ(engine_.gimmick_state(true), -12);
  EXPECT_EQ(engine_.view.txtroad.text, "Worker 1 is losing overness because of his weak gimmick. ");
  // The staff meeting asks the same judge.
  EXPECT_EQ(staff_meeting::gimmick_state()(), -12);

  // The text is cleared so the next checks see only the cheerleader's notes.
  engine_.view.txtroad.text.clear();
  WrestlerRecord cheerleader = plain(63);
  cheerleader.gender = 0;
  cheerleader.diva = flag_true;
  wres_rec = as(cheerleader, "F");
  EXPECT_EQ(engine_.gimmick_state(true), 2);
  EXPECT_EQ(engine_.view.txtroad.text, "");
  // The same diva cheerleader as a heel scores -2 and gets a note that uses "her".
  wres_rec = as(cheerleader, "H");
  EXPECT_EQ(engine_.gimmick_state(true), -2);
  EXPECT_EQ(engine_.view.txtroad.text, "Worker 1 is losing overness because of her weak gimmick. ");
}

// gimmick_pass moves each rated worker's overness and morale by his fit. For example, the
// cheerleader goes 50 to 52 and the vampire 50 to 47, with morale moving by the same amount. It
// writes a note for each negative rating and leaves untouched any worker not in the match, turned
// today, or employed elsewhere.
TEST_F(ShowGimmickTest, EveryMatchCostsAWeakGimmickOvernessAndMorale) {
  WrestlerRecord sumo = plain(158);  // -2 as a heavyweight off the manager's place
  sumo.morale = 1;
  WrestlerRecord floored = plain(158, 2);
  floored.over = 10;
  floored.over_floor = 9;
  WrestlerRecord cheerleader = plain(63, 3);  // +2 as a face diva
  cheerleader.gender = 0;
  cheerleader.diva = flag_true;
  cheerleader.disposition[0] = fixed_text("F", 1);
  WrestlerRecord turned_today = plain(158, 4);
  // A turn dated today leaves the whole record as stored.
  turned_today.last_turn_date = game_date;
  WrestlerRecord elsewhere = plain(158, 5);
  elsewhere.employer[0] = 2;
  WrestlerRecord absent = plain(158, 6);
  // The vampire pays -3 only because the player's promotion below has risk 59.
  WrestlerRecord vampire = plain(184, 7);  // -3 in a product of risk below 60
  store({sumo, floored, cheerleader, turned_today, elsewhere, absent, vampire});
  // The card screens may have left another promotion in the buffer.
  PromotionRecord rival = basic_promotion(2, "Rival", "RIV");
  // The rival in the buffer has risk 100, yet the vampire still pays -3. The pass therefore reads
  // the player's promotion from the file, not from promo_rec.
  PromotionRecord mine = basic_promotion(show_fed, "Granite Valley Wrestling", "GVW");
  rival.risk = 100;
  mine.risk = 59;
  ASSERT_TRUE(rewrite_file(promo_stem, std::vector<PromotionRecord>{rival, mine}));
  promo_rec = rival;

  // The extra slots bring in workers 3, 4, 5 and 7, while worker 6 stays out of the match.
  SegmentRecord s = match_of(1, 1, 2);
  s.participants[2] = 3;
  s.participants[3] = 4;
  s.participants[4] = 5;
  s.participants[5] = 7;
  // Worker 1 is rated as a participant and again as referee: 50 - 2 - 2 = 46. His note appears
  // twice, and his morale of 1 would go below 0 but stops there.
  s.referee_id = 1;  // worker 1 also refereed: rated twice
  match_rec = s;
  during_show([&] { engine_.gimmick_pass(); });

  EXPECT_EQ(stored(1).over, 46);
  EXPECT_EQ(stored(1).morale, 0) << "morale stops at 0";
  EXPECT_EQ(stored(2).over, 9) << "the overness floor holds";
  EXPECT_EQ(stored(2).morale, 58);
  EXPECT_EQ(stored(3).over, 52);
  EXPECT_EQ(stored(3).morale, 62);
  // The whole record is compared, so no field of a skipped worker may change.
  EXPECT_EQ(stored(4), turned_today);
  EXPECT_EQ(stored(5), elsewhere);
  EXPECT_EQ(stored(6), absent);
  EXPECT_EQ(stored(7).over, 47) << "the player's product is tame for a vampire";
  EXPECT_EQ(stored(7).morale, 57);
  // Notes follow the order the workers are rated in and appear only for negative fits, so the
  // cheerleader's +2 adds none.
  EXPECT_EQ(engine_.view.txtroad.text,
            "Worker 1 is losing overness because of his weak gimmick. "
            "Worker 1 is losing overness because of his weak gimmick. "
            "Worker 2 is losing overness because of his weak gimmick. "
            "Worker 7 is losing overness because of his weak gimmick. ");
}

}  // namespace
}  // namespace test_show_gimmicks
