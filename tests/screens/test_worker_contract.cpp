// An own worker's contract from the roster: his willingness and asking wage,
// the judgement of a new offer and what it signs, the release he may take,
// and the termination with the protests and answers of those close to him.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/records.h"
#include "games/questions.h"
#include "roster/contract_offer.h"
#include "roster/frmRosterCriteria.h"
#include "roster/frmWresContract.h"
#include "roster/worker_terms.h"
#include "tests/support/disk_faults.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/scripted_dialogs.h"

namespace test_worker_contract {
using namespace core;
using namespace roster_fixture;

namespace {

// A worker of the player's on a written contract with two months left, who
// is glad to talk.
WrestlerRecord contracted(int16_t id, const std::string& name) {
  // The defaults fall inside the range the willingness table lets talk: two months is under the
  // four that reads as happy, and morale and opinion of 60 are above the bounds at 40 and 20. A
  // fresh copy therefore talks unless a case changes one of them.
  WrestlerRecord w = worker(id, name);
  w.contract_months = 2;
  w.wage = 45;
  w.over = 50;
  w.morale = 60;
  w.player_opinion = 60;
  w.attitude = 50;
  return w;
}

// These are the tails of the answers that unwilling_phrase gives. The dialog test below shows the
// worker's name written in front of them, as in "Abe Able does not want to negotiate."
const char* const happy = " is happy with the current contract.";
const char* const refuses = " refuses to even begin negotiations with you.";
const char* const unwilling = " does not want to negotiate.";

// ---- The rules -------------------------------------------------------------------------

TEST(WorkerTerms, WillingnessOnBothSidesOfEveryBound) {
  struct Case {
    int16_t months;
    int16_t morale;
    int16_t opinion;
    const char* status;
    const char* phrase;  // nullptr: he talks
  };
  // Each row moves one value across a bound, starting from a row that talks. At morale and opinion
  // 40, four months reads as happy, while three months or none talks. A value of 39 in either
  // gives the softer refusal down to 20, and 19 gives the flat one. "Hom" refuses at three months
  // but still reads as happy at four, so the happy answer comes before the status refusal.
  const Case cases[] = {
      {4, 40, 40, "Nor", happy},    {3, 40, 40, "Nor", nullptr},  {0, 40, 40, "Nor", nullptr},
      {4, 39, 40, "Nor", unwilling}, {4, 40, 39, "Nor", unwilling}, {3, 20, 40, "Nor", unwilling},
      {3, 40, 20, "Nor", unwilling}, {3, 19, 40, "Nor", refuses},   {3, 40, 19, "Nor", refuses},
      {3, 40, 40, "Hom", refuses},   {4, 40, 40, "Hom", happy},
  };
  for (const Case& c : cases) {
    WrestlerRecord w = contracted(1, "Abe");
    w.contract_months = c.months;
    w.morale = c.morale;
    w.player_opinion = c.opinion;
    w.status = c.status;
    // No phrase means he talks. It is shown as "(talks)" so that both sides compare as plain
    // strings.
    const std::optional<std::string> phrase = worker_terms::unwilling_phrase(w);
    const std::string shown = phrase ? *phrase : "(talks)";
    EXPECT_EQ(shown, c.phrase ? c.phrase : "(talks)") << c.months << " " << c.morale << " " << c.opinion << " "
                                                      << c.status;
  }
}

TEST(WorkerTerms, AskingWageByPositionWithItsCaps) {
  struct Case {
    int16_t position;
    const char* contract;
    int16_t wage;
    int asked;
  };
  // On written contracts, positions 0 to 2 ask 49 on a wage of 45, position 3 asks 47, and
  // position 4 asks 105 on 100. From position 5 up the ask is the wage or one more: 99 stays 99
  // and 100 asks 101. Open contracts ask the wage itself. At the top, 290 asks 300 while 272 asks
  // 299, and a wage of 0 still asks 1.
  const Case cases[] = {
      {1, "Wri", 45, 49},  {2, "Wri", 45, 49},   {0, "Wri", 45, 49},   {3, "Wri", 45, 47},  {4, "Wri", 100, 105},
      {5, "Wri", 99, 99},  {6, "Wri", 99, 99},   {6, "Wri", 100, 101}, {7, "Wri", 150, 151}, {50, "Wri", 100, 101},
      {1, "Opn", 120, 120}, {6, "Opn", 120, 120}, {1, "Wri", 290, 300}, {1, "Wri", 272, 299}, {1, "Wri", 0, 1},
      {6, "Opn", 0, 1},
  };
  for (const Case& c : cases) {
    WrestlerRecord w = contracted(1, "Abe");
    w.contract = c.contract;
    w.wage = c.wage;
    EXPECT_EQ(worker_terms::asking_wage(w, c.position), c.asked) << c.position << " " << c.contract << " " << c.wage;
  }
}

TEST(WorkerTerms, StandingBySizeAndImage) {
  PromotionRecord p;
  // Every row fits (6 - size) x 100 + image. Size 1 with image 100 is 600, and size 6 with no
  // image is 0, so a smaller size number stands higher and one image point is one standing point.
  for (const auto& [size, image, standing] : std::vector<std::array<int16_t, 3>>{
           {1, 0, 500}, {1, 100, 600}, {2, 50, 450}, {4, 0, 200}, {5, 0, 100}, {6, 100, 100}, {6, 0, 0}}) {
    p.size = size;
    p.image = image;
    EXPECT_EQ(worker_terms::standing(p), standing) << size << " " << image;
  }
}

// Every check of an offer at its bounds, from a worker and offer that pass
// all eighteen: a Global promotion (standing 500), a worker over 50 on 50
// asking 55, opinion 60, a written year at the asking wage.
TEST(WorkerTerms, TheEighteenChecksOfAnOffer) {
  // This refusal is the only one checked for the title "Rejection!"; the loop below expects every
  // other refusal to be titled "Rejected!".
  const std::string bigger = "Sorry, i'm already working for other, bigger promotions, signing a written contract "
                             "would be a poor career move.";
  const std::string pay_cut = "I do not accept this pay reduction.";
  const std::string conditions = "I do not accept these conditions.";
  struct Case {
    const char* name;
    // Changes to the worker, the offer and the judge.
    std::function<void(WrestlerRecord&, worker_terms::WorkerOffer&, worker_terms::OfferJudge&)> set;
    std::vector<std::string> refusals;
  };
  using W = WrestlerRecord;
  using O = worker_terms::WorkerOffer;
  using J = worker_terms::OfferJudge;
  // Each row names the check it moves and where its bound sits. The standing rows read as Backyard
  // at 99, Small from 101 to 199 and Regional from 201 to 299, and an over of 20, 40 and 55 is the
  // most each will still sign. The Int(E x k) rows put the offer one under the product and then at
  // it. For example, with an asking of 100 and k = 1.99, 198 is refused and 199 passes.
  const Case cases[] = {
      {"all pass", [](W&, O&, J&) {}, {}},
      {"1: Backyard, over 21", [](W& w, O&, J& j) { j.standing = 99; w.over = 21; },
       {"No thanks, i think i should move on to a bigger promotion."}},
      {"1: Backyard, over 20", [](W& w, O&, J& j) { j.standing = 99; w.over = 20; }, {}},
      {"2: Small, over 41", [](W& w, O&, J& j) { j.standing = 101; w.over = 41; },
       {"No thanks, i want to move to a bigger promotion."}},
      {"2: Small, over 40", [](W& w, O&, J& j) { j.standing = 199; w.over = 40; }, {}},
      {"3: Regional, over 56", [](W& w, O&, J& j) { j.standing = 201; w.over = 56; },
       {"No thanks, i feel i'm ready to try and join one of the big promotions."}},
      {"3: Regional, over 55", [](W& w, O&, J& j) { j.standing = 299; w.over = 55; }, {}},
      {"standing 200 passes 2 and 3", [](W& w, O&, J& j) { j.standing = 200; w.over = 90; }, {}},
      {"standing 100 passes 1 and 2, but 8 wants six months",
       [](W& w, O&, J& j) { j.standing = 100; w.over = 46; }, {"This contract is too long."}},
      {"8: six months at standing 100", [](W& w, O& o, J& j) { j.standing = 100; w.over = 46; o.months = 6; }, {}},
      {"8: over 45 at standing 100", [](W& w, O&, J& j) { j.standing = 100; w.over = 45; }, {}},
      {"4: a bigger employer, under Int(E x 1.99)",
       [](W&, O& o, J& j) { j.asking = 100; j.bigger_employer = true; o.wage = 198; }, {bigger}},
      {"4: a bigger employer, at Int(E x 1.99)",
       [](W&, O& o, J& j) { j.asking = 100; j.bigger_employer = true; o.wage = 199; }, {}},
      {"4: a bigger employer, open", [](W&, O& o, J& j) { j.bigger_employer = true; o.kind = "Open"; }, {}},
      {"5: Japanese commitments", [](W& w, O&, J&) { w.japan = "AJ"; },
       {"Sorry, i'm not willing to give up my Japanese commitments by signing a written contract."}},
      {"5: Japanese commitments, open", [](W& w, O& o, J&) { w.japan = "AJ"; o.kind = "Open"; }, {}},
      {"6: two years at standing 399, under Int(E x 1.3)",
       [](W&, O& o, J& j) { j.standing = 399; j.asking = 100; o.months = 24; o.wage = 129; },
       {"I don't want to sign such a long contract with a promotion this size."}},
      {"6: at Int(E x 1.3)", [](W&, O& o, J& j) { j.standing = 399; j.asking = 100; o.months = 24; o.wage = 130; },
       {}},
      {"6: standing 400", [](W& w, O& o, J& j) { j.standing = 400; w.wage = 45; o.months = 24; }, {}},
      {"7: open to written, under Int(E x 1.2)", [](W& w, O& o, J& j) { w.contract = "Opn"; j.asking = 100; o.wage = 119; },
       {"You're going to have to offer me more than that to get me to sign a written contract."}},
      {"7: open to written, at Int(E x 1.2)",
       [](W& w, O& o, J& j) { w.contract = "Opn"; j.asking = 100; o.wage = 120; }, {}},
      {"9: giving up his clause", [](W& w, O&, J&) { w.creative_control = -1; },
       {"I do not want to give up my creative control."}},
      {"9: clause offered", [](W& w, O& o, J&) { w.creative_control = -1; o.creative = true; }, {}},
      {"9: at Int(E x 1.2)", [](W& w, O& o, J&) { w.creative_control = -1; o.wage = 66; }, {}},
      {"10: a difficult star",
       [](W& w, O& o, J& j) { w.attitude = 39; w.age = 31; w.over = 91; w.wage = 250; j.asking = 260; o.wage = 260; },
       {"I want a creative control clause in my contract."}},
      {"10: age 30", [](W& w, O& o, J& j) { w.attitude = 39; w.age = 30; w.over = 91; w.wage = 250; j.asking = 260;
                                            o.wage = 260; }, {}},
      {"10: attitude 40", [](W& w, O& o, J& j) { w.attitude = 40; w.age = 49; w.over = 91; w.wage = 250;
                                                 j.asking = 260; o.wage = 260; }, {}},
      {"10: clause offered", [](W& w, O& o, J& j) { w.attitude = 39; w.age = 49; w.over = 91; w.wage = 250;
                                                    j.asking = 260; o.wage = 260; o.creative = true; }, {}},
      {"11: opinion 49, written, under E", [](W& w, O& o, J&) { w.player_opinion = 49; o.wage = 54; },
       {"I think i deserve a small pay increase."}},
      {"11: opinion 50", [](W& w, O& o, J&) { w.player_opinion = 50; o.wage = 54; }, {conditions}},
      {"12: opinion 49, open, a cut", [](W& w, O& o, J&) { w.player_opinion = 49; w.contract = "Opn";
                                                          o.kind = "Open"; o.wage = 49; }, {pay_cut}},
      {"13: a year under E", [](W&, O& o, J&) { o.wage = 54; }, {conditions}},
      {"13: two years under E", [](W& w, O& o, J&) { w.wage = 100; o.wage = 100; o.months = 24; }, {}},
      {"14: open, a cut", [](W&, O& o, J&) { o.kind = "Open"; o.wage = 49; }, {conditions}},
      {"15: ten under E", [](W& w, O& o, J&) { w.wage = 0; o.kind = "Open"; o.wage = 45; }, {}},
      {"15: eleven under E", [](W& w, O& o, J&) { w.wage = 0; o.kind = "Open"; o.wage = 44; },
       {"I think i deserve more money."}},
      {"16: 0 after a refusal", [](W&, O& o, J&) { o.wage = 0; }, {conditions, pay_cut}},
      {"16: 4 after a refusal", [](W&, O& o, J&) { o.wage = 4; }, {conditions, pay_cut}},
      {"16: 5 after a refusal", [](W&, O& o, J&) { o.wage = 5; }, {conditions}},
      {"16: 4 alone", [](W& w, O& o, J& j) { w.wage = 4; j.asking = 4; o.kind = "Open"; o.wage = 4; }, {pay_cut}},
      {"17: four years at E + 20", [](W& w, O& o, J& j) { w.wage = 100; j.asking = 100; o.months = 48; o.wage = 120; },
       {"I want a substantial pay increase if i am to sign for this amount of time."}},
      {"17: five years at E + 20", [](W& w, O& o, J& j) { w.wage = 100; j.asking = 100; o.months = 60; o.wage = 120; },
       {"I want a substantial pay increase if i am to sign for this amount of time."}},
      {"17: four years at E + 21", [](W& w, O& o, J& j) { w.wage = 100; j.asking = 100; o.months = 48; o.wage = 121; },
       {}},
      {"17: three years at E", [](W& w, O& o, J& j) { w.wage = 100; j.asking = 100; o.months = 36; o.wage = 100; }, {}},
      {"18: current wage 99, under E", [](W& w, O& o, J& j) { w.wage = 99; j.asking = 101; o.months = 24;
                                                               o.wage = 100; },
       {"Under these conditions, i'd want more money to sign."}},
      {"18: open", [](W& w, O& o, J& j) { w.wage = 99; j.asking = 101; o.months = 24; o.wage = 100; o.kind = "Open"; },
       {}},
      {"no kind chosen is judged as open", [](W&, O& o, J& j) { j.bigger_employer = true; o.kind = ""; o.months = 0; },
       {}},
  };
  for (const Case& c : cases) {
    WrestlerRecord w = contracted(1, "Abe");
    w.wage = 50;
    // This is the passing set named above: written, twelve months, 55 against an asking of 55 at
    // standing 500. The worker's wage of 50 is below the offer, so "all pass" gives no refusal at
    // all.
    worker_terms::WorkerOffer offer{"Written", 12, 55, false};
    worker_terms::OfferJudge judge{55, 500, false};
    c.set(w, offer, judge);
    std::vector<std::string> texts;
    // Every failing check is returned, in order, not just the first. An offer of 0 or 4 therefore
    // yields both the conditions line and the pay-cut line.
    for (const worker_terms::Refusal& r : worker_terms::offer_refusals(offer, w, judge)) {
      texts.push_back(r.text);
      EXPECT_EQ(r.title, r.text == bigger ? "Rejection!" : "Rejected!") << c.name;
    }
    EXPECT_EQ(texts, c.refusals) << c.name;
  }
}

TEST(WorkerTerms, TheSizeABigEnoughPromotionNeeds) {
  // Over 86 to 100 gives size 2, 66 to 85 gives 3, 41 to 65 gives 4, 20 to 40 gives 5, and 0 to 19
  // gives 6. Each pair sits on one side of a bound.
  const std::pair<int16_t, int16_t> bands[] = {{100, 2}, {86, 2}, {85, 3}, {66, 3}, {65, 4}, {41, 4},
                                               {40, 5},  {20, 5}, {19, 6}, {0, 6}};
  for (const auto& [over, size] : bands) EXPECT_EQ(worker_terms::largest_size_needed(over), size) << over;
}

TEST(WorkerTerms, ReleaseAnswersAtTheirBounds) {
  const std::string poor = "Abe: 'I do not feel it is wise for me to leave when the market is in such a poor state!'";
  const std::string few =
      "Abe: 'I do not want to leave, there are few other promotions big enough for me to work for!'";
  const std::string career = "Abe: 'I don't think leaving is a good career move for me at the moment.'";
  const std::string formal = "Abe formally rejects your offer of a release.";
  struct Case {
    int16_t industry;
    bool big_enough;
    int16_t size;
    int32_t money;
    int16_t morale;
    int16_t over;
    std::vector<std::string> boxes;
    bool accepted;
  };
  // Refusals stack. Industry state 39 adds the poor-market line, no promotion being big enough
  // adds the few-promotions line, and any refusal ends with the formal rejection. Negative money
  // does not outweigh a poor market. From industry 40 with room to go, negative money or morale
  // under 40 accepts outright. Otherwise a smaller promotion lets a lower over leave: 21 at size
  // 6, then 41, 56, 71 and 83 for sizes 5 to 2. At size 1 even over 100 stays.
  const Case cases[] = {
      {39, false, 1, 0, 60, 50, {poor, few, formal}, false},
      {39, true, 6, -1, 10, 50, {poor, formal}, false},
      {40, false, 6, -1, 10, 50, {few, formal}, false},
      {40, true, 1, -1, 60, 50, {"Abe: 'With the financial situation of the company the way it is, i accept!'"}, true},
      {40, true, 1, 0, 39, 50, {"Abe: 'I am unhappy here, so i accept!'"}, true},
      {40, true, 1, 0, 40, 100, {career, formal}, false},
      {40, true, 6, 0, 40, 21, {"Abe: 'I accept, i'd like to try my luck in a bigger promotion.'"}, true},
      {40, true, 6, 0, 40, 20, {career, formal}, false},
      {40, true, 5, 0, 40, 41, {"Abe: 'I was thinking of moving to another promotion anyway, so i accept!'"}, true},
      {40, true, 5, 0, 40, 40, {career, formal}, false},
      {40, true, 4, 0, 40, 56, {"Abe: 'Thanks boss, i was hoping to try my luck elsewhere. I accept.'"}, true},
      {40, true, 4, 0, 40, 55, {career, formal}, false},
      {40, true, 3, 0, 40, 71, {"Abe: 'Thanks, i will accept so that i can try my luck elsewhere.'"}, true},
      {40, true, 3, 0, 40, 70, {career, formal}, false},
      {40, true, 2, 0, 40, 83, {"Abe: 'Thanks, i will accept so that i can try my luck elsewhere.'"}, true},
      {40, true, 2, 0, 40, 82, {career, formal}, false},
  };
  for (const Case& c : cases) {
    WrestlerRecord w = contracted(1, "Abe");
    w.morale = c.morale;
    w.over = c.over;
    PromotionRecord mine;
    mine.size = c.size;
    mine.money = c.money;
    const worker_terms::ReleaseAnswer answer = worker_terms::release_answer(w, c.industry, c.big_enough, mine);
    std::vector<std::string> texts;
    for (const worker_terms::Refusal& box : answer.boxes) {
      texts.push_back(box.text);
      // The title follows the answer as a whole, so every box of one answer shares it.
      EXPECT_EQ(box.title, answer.accepted ? "Accepted" : "Rejected") << box.text;
    }
    EXPECT_EQ(texts, c.boxes) << c.industry << " size " << c.size << " over " << c.over;
    EXPECT_EQ(answer.accepted, c.accepted) << c.industry << " size " << c.size << " over " << c.over;
  }
}

TEST(WorkerTerms, TheWayATerminationGoes) {
  using T = worker_terms::Termination;
  struct Case {
    const char* status;
    int16_t morale;
    const char* contract;
    T kind;
  };
  // A "Hom" status or morale under 20 makes him happy to leave, whatever the contract. Otherwise
  // an open contract goes free, while a written or "Non" one is paid for.
  const Case cases[] = {
      {"Hom", 60, "Wri", T::happy_to_leave}, {"Nor", 19, "Wri", T::happy_to_leave}, {"Hom", 60, "Opn", T::happy_to_leave},
      {"Nor", 19, "Opn", T::happy_to_leave}, {"Nor", 20, "Opn", T::open_contract},  {"Nor", 20, "Wri", T::paid},
      {"Nor", 60, "Non", T::paid},
  };
  for (const Case& c : cases) {
    WrestlerRecord w = contracted(1, "Abe");
    w.status = c.status;
    w.morale = c.morale;
    w.contract = c.contract;
    EXPECT_EQ(worker_terms::termination_kind(w), c.kind) << c.status << " " << c.morale << " " << c.contract;
  }
}

TEST(WorkerTerms, TheCostOfATerminationByDifficulty) {
  struct Case {
    int16_t difficulty;
    int months;
    int wage;
    long long cost;
  };
  // A twelve-month cost at wage 50 doubles with each level from difficulty 2 to 4: 300000, 600000,
  // 1200000. Difficulty 1 costs 50000 whether twelve months or none remain. At difficulty 2, one
  // month costs nothing and three cost 50000. Negative months at levels 2 to 4 all cost 300000,
  // and zero months at level 3 costs nothing.
  const Case cases[] = {
      {1, 12, 50, 50000},   {1, 0, 50, 50000},      {2, 12, 50, 300000}, {2, 1, 50, 0},
      {2, 3, 50, 50000},    {3, 12, 50, 600000},    {4, 12, 50, 1200000}, {4, 1, 40, 80000},
      {3, -2, 50, 300000},  {2, -1, 50, 300000},    {4, -1, 50, 300000}, {3, 0, 50, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(worker_terms::termination_cost(c.difficulty, c.months, c.wage), c.cost)
        << c.difficulty << " " << c.months << " " << c.wage;
  }
  const auto cost_question = [](long long cost) {
    return questions::text_of(questions::paid_termination, {contract_offer::number_text(cost)});
  };
  // The question shows the cost as a bare number after "$ ", with no thousands separator, unlike
  // the dialog's "$ 49,000" wage captions.
  EXPECT_EQ(cost_question(0), "Terminating this contract will cost $ 0. Proceed?");
  EXPECT_EQ(cost_question(1200000), "Terminating this contract will cost $ 1200000. Proceed?");
}

TEST(WorkerTerms, OpinionAndWageAfterATermination) {
  struct Case {
    bool paid;
    int16_t opinion;
    int16_t wage;
    int16_t opinion_after;
    int16_t wage_after;
  };
  // After an open termination, opinion drops by 5 and stops at 0. The wage is cut only when the
  // opinion was under 45: 25 becomes 22, 35 becomes 32, and 200 becomes 180. The cut never goes
  // under 10, so 11 becomes 10. After a paid termination, opinion drops by 30 and stops at 0. At
  // opinions 60 and 20 the wage falls, 150 to 96 and 300 to 192, but not below 100: 125 stops at
  // 100 and 10 stays 10. At opinion 70 the wage is kept.
  const Case cases[] = {
      {false, 44, 25, 39, 22}, {false, 44, 35, 39, 32}, {false, 45, 25, 40, 25}, {false, 44, 10, 39, 10},
      {false, 44, 11, 39, 10}, {false, 3, 200, 0, 180},  {true, 60, 150, 30, 96},  {true, 60, 10, 30, 10},
      {true, 60, 125, 30, 100}, {true, 70, 150, 40, 150}, {true, 20, 300, 0, 192},
  };
  for (const Case& c : cases) {
    const worker_terms::AfterTermination after = c.paid ? worker_terms::after_paid_termination(c.opinion, c.wage)
                                                        : worker_terms::after_open_termination(c.opinion, c.wage);
    EXPECT_EQ(after.opinion, c.opinion_after) << c.paid << " " << c.opinion << " " << c.wage;
    EXPECT_EQ(after.wage, c.wage_after) << c.paid << " " << c.opinion << " " << c.wage;
  }
}

// ---- The dialog ------------------------------------------------------------------------

class WorkerContractTest : public RosterTest {
 protected:
  void SetUp() override {
    RosterTest::SetUp();
    // The other promotions are Regional, below the player's Global one.
    promotions_[0].size = 4;
    promotions_[2].size = 4;
  }

  // The dialog loads even when the worker will not talk. Callers whose worker refuses queue the
  // answer to that box before calling.
  frmWresContract& open_contract(frmRoster& roster, const std::string& name) {
    select(roster, name);
    roster.cmdcontract.click();
    EXPECT_TRUE(forms::is_loaded<frmWresContract>());
    return forms::instance<frmWresContract>();
  }

  // The record is written back, so the slot holds the difficulty and industry state before the
  // roster opens on it.
  void set_game(int16_t level, int16_t industry) {
    gameinfo_rec.difficulty = level;
    gameinfo_rec.industry_state = industry;
    ASSERT_TRUE(store_game_info());
  }

  // The file is read afresh on each call, so the result shows what the dialog wrote to disk, not
  // the roster's copy in memory.
  WrestlerRecord stored(int16_t id) const {
    for (const WrestlerRecord& w : read_file<WrestlerRecord>("wrestler.dat")) {
      if (w.id == id) return w;
    }
    ADD_FAILURE() << "no worker " << id;
    return {};
  }

  // This lists every box shown so far, in order, including a refusal shown as the dialog opened.
  std::vector<std::string> box_texts() const {
    std::vector<std::string> texts;
    for (const auto& box : dialogs_.shown()) texts.push_back(box.text);
    return texts;
  }
};

TEST_F(WorkerContractTest, TheDialogOpensOnTheCurrentTermsAndTheAskingWage) {
  WrestlerRecord abe = contracted(1, "Abe Able");
  // Position 1 with a wage of 45 on a written contract asks 49, as in the asking-wage table. The
  // slider and its caption both start there.
  abe.position = {1, 0, 0};
  // A clause of -1 shows as a ticked creative box with "Creative control" among the extras.
  abe.creative_control = -1;
  frmRoster& roster = open_roster({abe, contracted(2, "Bo Other")});
  frmWresContract& dialog = open_contract(roster, "Abe Able");
  const WrestlerRecord before = stored(1);
  EXPECT_TRUE(dialogs_.shown().empty());
  EXPECT_EQ(dialog.caption(), "Tarnvale : Negotiations");
  EXPECT_EQ(dialog.lblwho.caption(), "Abe Able");
  EXPECT_EQ(dialog.txttype.caption(), "Written, for 2 months, at $45,000 per month");
  EXPECT_EQ(dialog.txtextras.caption(), "Creative control");
  EXPECT_EQ(dialog.chkcreative.value(), 1);
  EXPECT_EQ(dialog.cmbnewtype.text(), "Written");
  EXPECT_TRUE(dialog.cmbnewlength.visible());
  EXPECT_EQ(dialog.cmbnewlength.text(), "1 Year");
  EXPECT_EQ(dialog.lblnewwage.caption(), "Per Month");
  EXPECT_EQ(dialog.asking_wage, 49);
  EXPECT_EQ(dialog.hsnewwage.value(), 49);
  EXPECT_EQ(dialog.txtnewwage.caption(), "$ 49,000");
  EXPECT_TRUE(dialog.cmdoffer.enabled());
  // The roster stays out of use while the dialog is over it, and Back gives it back.
  EXPECT_FALSE(roster.enabled());

  dialog.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmWresContract>());
  EXPECT_TRUE(roster.enabled());
  // Leaving by Back writes nothing to the worker.
  EXPECT_EQ(stored(1), before);
}

TEST_F(WorkerContractTest, AnUnwillingWorkerCanOnlyBeReleasedOrTerminated) {
  WrestlerRecord abe = contracted(1, "Abe Able");
  abe.contract = "Opn";
  // With no months left he cannot read as happy, so morale 39 alone makes him unwilling.
  abe.contract_months = 0;
  abe.morale = 39;
  abe.wage = 120;
  frmRoster& roster = open_roster({abe});
  // The answer is queued before the dialog opens, because the refusal box appears while it loads.
  dialogs_.answer_next(forms::Answer::ok);
  frmWresContract& dialog = open_contract(roster, "Abe Able");
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].title, "Contract Negotiations");
  EXPECT_EQ(dialogs_.shown()[0].text, "Abe Able does not want to negotiate.");
  for (const forms::Control* control : std::initializer_list<const forms::Control*>{
           &dialog.cmdoffer, &dialog.hsnewwage, &dialog.cmbnewtype, &dialog.cmbnewlength, &dialog.chkcreative}) {
    EXPECT_FALSE(control->enabled()) << control->name();
  }
  for (const forms::Control* control :
       std::initializer_list<const forms::Control*>{&dialog.cmdrelease, &dialog.cmdterminate, &dialog.cmdback}) {
    EXPECT_TRUE(control->enabled()) << control->name();
  }
  // An open contract is shown per appearance, and the length list is hidden.
  EXPECT_EQ(dialog.txttype.caption(), "Open, for $120,000 per appearance");
  EXPECT_EQ(dialog.cmbnewtype.text(), "Open");
  EXPECT_FALSE(dialog.cmbnewlength.visible());
  EXPECT_EQ(dialog.lblnewwage.caption(), "Per Appearance");
  EXPECT_EQ(dialog.txtnewwage.caption(), "$ 120,000");
}

// He works for the player in his second slot and for two Regional
// promotions beside, each with a stable of its own holding him.
TEST_F(WorkerContractTest, AWrittenRenewalMakesHimExclusiveAndHisOtherPromotionsLetHimGo) {
  WrestlerRecord abe = contracted(1, "Abe Able");
  abe.contract = "Opn";
  abe.contract_months = 0;
  abe.wage = 50;
  // He holds three slots, with the player's in the second.
  abe.employer = {abc, player, def};
  abe.position = {2, 4, 5};
  abe.gimmick = {11, 22, 33};
  abe.manager = {0, 3, 0};
  abe.disposition = {"H", "T", "H"};
  abe.split = {fixed_text("A", 10), fixed_text("Red", 10), fixed_text("B", 10)};
  std::vector<StableRecord> stables;
  // Each promotion's stable holds workers 1 and 2. Only Abe's membership is meant to change, which
  // the last check counts.
  for (int16_t fed : {abc, player, def}) {
    StableRecord s = StableRecord::new_record();
    s.fed_id = fed;
    s.name = fixed_text("Stable " + std::to_string(fed), 25);
    s.members = {};
    s.members[0] = 1;
    s.members[1] = 2;
    stables.push_back(s);
  }
  write_file("stables.dat", stables);
  WrestlerRecord manager = contracted(3, "Cy Manager");
  manager.position = {50, 0, 0};
  frmRoster& roster = open_roster({abe, contracted(2, "Bo Other"), manager});
  frmWresContract& dialog = open_contract(roster, "Abe Able");
  const WrestlerRecord before = stored(1);
  // An open contract asks his current wage, here 50.
  EXPECT_EQ(dialog.asking_wage, 50);

  // Below Int(50 x 1.2) an open worker will not sign a written contract.
  dialogs_.answer_next(forms::Answer::ok);
  dialog.cmbnewtype.set_text("Written");
  // 59 is one under Int(50 x 1.2) = 60, so check 7 refuses and nothing is stored.
  dialog.hsnewwage.set_value(59);
  dialog.cmdoffer.click();
  EXPECT_EQ(box_texts(), std::vector<std::string>{
                             "You're going to have to offer me more than that to get me to sign a written contract."});
  EXPECT_EQ(stored(1), before);

  dialogs_.answer_next(forms::Answer::ok);
  // Two years at 80 passes every check, and the written contract is signed.
  dialog.cmbnewlength.set_text("2 Years");
  dialog.hsnewwage.set_value(80);
  dialog.cmdoffer.click();
  EXPECT_EQ(dialogs_.shown().back().title, "Accepted!");
  EXPECT_EQ(dialogs_.shown().back().text, "Abe Able signs the contract!");
  EXPECT_FALSE(forms::is_loaded<frmWresContract>());
  EXPECT_TRUE(roster.enabled());

  const WrestlerRecord w = stored(1);
  EXPECT_EQ(w.contract, "Wri");
  EXPECT_EQ(w.contract_months, 24);
  EXPECT_EQ(w.wage, 80);
  EXPECT_EQ(w.creative_control, 0);
  // Signing written keeps only the player's slot and moves it to the first place, with its
  // position 4, gimmick 22, manager 3, disposition "T" and split "Red". The emptied slots get "F"
  // and "None".
  EXPECT_EQ(w.employer, (std::array<int16_t, 3>{player, 0, 0}));
  EXPECT_EQ(w.position, (std::array<int16_t, 3>{4, 0, 0}));
  EXPECT_EQ(w.gimmick, (std::array<int16_t, 3>{22, 0, 0}));
  EXPECT_EQ(w.manager, (std::array<int16_t, 3>{3, 0, 0}));
  EXPECT_EQ(w.disposition, (std::array<std::string, 3>{"T", "F", "F"}));
  EXPECT_EQ(w.split, (std::array<std::string, 3>{fixed_text("Red", 10), fixed_text("None", 10),
                                                 fixed_text("None", 10)}));
  const std::vector<StableRecord> after = read_file<StableRecord>("stables.dat");
  ASSERT_EQ(after.size(), 3u);
  // He left the stables of the promotions he left, and only those.
  const auto holds_him = [](const StableRecord& s) { return std::count(s.members.begin(), s.members.end(), 1) > 0; };
  EXPECT_FALSE(holds_him(after[0]));
  EXPECT_TRUE(holds_him(after[1]));
  EXPECT_FALSE(holds_him(after[2]));
  // Worker 2 stays once in each stable, so the removal touched only Abe.
  for (const StableRecord& s : after) EXPECT_EQ(std::count(s.members.begin(), s.members.end(), 2), 1);
}

// Check 4 through the dialog: another employer of the player's standing does
// not stand in the way of a written contract, one point above does; the
// player's own slot is never counted.
TEST_F(WorkerContractTest, AWrittenOfferIsRefusedOnlyByAnEmployerStandingAboveThePlayer) {
  const std::string bigger = "Sorry, i'm already working for other, bigger promotions, signing a written contract "
                             "would be a poor career move.";
  struct Case {
    const char* what;
    std::array<int16_t, 3> employers;
    int16_t abc_image_over_player;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {"another employer at the player's standing", {player, abc, 0}, 0, true},
      {"another employer one above", {player, abc, 0}, 1, false},
      {"one above in the first slot", {abc, player, 0}, 1, false},
      {"the player alone, in the second slot", {0, player, 0}, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from no open forms or files, so open_roster rebuilds the slot with that
    // case's promotions.
    forms::unload_all();
    close_all_files();
    // With equal sizes, standing differs only by image, so the case's image step is the whole
    // standing gap: 0 is level with the player and 1 is one point above.
    promotions_[0].size = promotions_[1].size;
    promotions_[0].image = static_cast<int16_t>(promotions_[1].image + c.abc_image_over_player);
    WrestlerRecord abe = contracted(1, "Abe Able");
    abe.employer = c.employers;
    // Position 3 on a written contract at 45 asks 47, and the dialog opens on written for a year
    // at that wage. The click offers a contract every other check passes.
    abe.position = {3, 3, 0};
    frmRoster& roster = open_roster({abe});
    frmWresContract& dialog = open_contract(roster, "Abe Able");
    ASSERT_EQ(dialog.cmbnewtype.text(), "Written");
    const WrestlerRecord at_opening = stored(1);
    const std::size_t before = dialogs_.shown().size();
    dialogs_.answer_next(forms::Answer::ok);
    dialog.cmdoffer.click();
    ASSERT_EQ(dialogs_.shown().size(), before + 1);
    const ScriptedDialogs::Box& box = dialogs_.shown().back();
    if (c.accepted) {
      EXPECT_EQ(box.title, "Accepted!");
      EXPECT_EQ(stored(1).employer, (std::array<int16_t, 3>{player, 0, 0}));
    } else {
      EXPECT_EQ(box.title, "Rejection!");
      EXPECT_EQ(box.text, bigger);
      EXPECT_EQ(stored(1), at_opening);
      // A refused offer leaves the dialog open, so Back closes it before the next case unloads
      // everything.
      dialog.cmdback.click();
    }
  }
}

// What the player typed on the panel is written before the contract and
// criteria screens open, and the renewal is shown on the panel when the
// contract screen closes.
TEST_F(WorkerContractTest, PanelEditsSurviveARenewalAndTheCriteriaAndThePanelShowsTheNewContract) {
  frmRoster& roster = open_roster({contracted(1, "Abe Able"), contracted(2, "Bo Other")});
  select(roster, "Abe Able");
  const std::string old_line = roster.txtcontract.caption();
  // The finisher is typed on the panel but not saved by the roster yet. The renewal below is what
  // writes it, together with the contract.
  roster.txtfin1.set_text("Harbour Hammer");
  frmWresContract& dialog = open_contract(roster, "Abe Able");
  dialog.cmbnewlength.set_text("2 Years");
  dialogs_.answer_next(forms::Answer::ok);
  dialog.cmdoffer.click();
  ASSERT_EQ(dialogs_.shown().back().title, "Accepted!");
  EXPECT_EQ(stored(1).contract_months, 24);
  EXPECT_EQ(trim(stored(1).finisher1), "Harbour Hammer");
  EXPECT_EQ(trim(roster.lblname.caption()), "Abe Able");
  EXPECT_EQ(roster.txtfin1.text(), "Harbour Hammer");
  EXPECT_EQ(old_line, "Written, for 2 months, at $45,000 per month");
  // The old line of two months at 45,000 becomes 24 months at the 47,000 asking wage that the
  // slider held by default.
  EXPECT_EQ(roster.txtcontract.caption(), "Written, for 24 months, at $47,000 per month");

  roster.txtfin2.set_text("Quay Crusher");
  // Opening the criteria screen writes the typed second finisher too, without losing the first.
  roster.cmdcriteria.click();
  forms::instance<frmRosterCriteria>().cmdback.click();
  EXPECT_EQ(trim(stored(1).finisher2), "Quay Crusher");
  EXPECT_EQ(trim(stored(1).finisher1), "Harbour Hammer");
  EXPECT_EQ(trim(roster.lblname.caption()), "Abe Able");
  EXPECT_EQ(roster.txtfin2.text(), "Quay Crusher");
}

TEST_F(WorkerContractTest, AnOpenRenewalKeepsTheSlotsAndATickInTheDisabledBoxIsStored) {
  WrestlerRecord abe = contracted(1, "Abe Able");
  abe.employer = {player, abc, 0};
  abe.position = {3, 2, 0};
  frmRoster& roster = open_roster({abe});
  frmWresContract& dialog = open_contract(roster, "Abe Able");
  // Position 3 on a written contract at 45 asks 47, as in the asking-wage table.
  EXPECT_EQ(dialog.asking_wage, 47);
  // The box is ticked while it is still in use. Switching to Open then disables it, but its value
  // stays and is stored as -1.
  dialog.chkcreative.click();
  dialog.cmbnewtype.set_text("Open");
  EXPECT_FALSE(dialog.chkcreative.enabled());
  EXPECT_EQ(dialog.chkcreative.value(), 1);
  dialogs_.answer_next(forms::Answer::ok);
  dialog.cmdoffer.click();
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].text, "Abe Able agrees to the contract!");
  const WrestlerRecord w = stored(1);
  EXPECT_EQ(w.contract, "Opn");
  EXPECT_EQ(w.contract_months, 0);
  EXPECT_EQ(w.creative_control, -1);
  EXPECT_EQ(w.wage, 47);
  // An open renewal leaves both employer slots and their positions as they were.
  EXPECT_EQ(w.employer, abe.employer);
  EXPECT_EQ(w.position, abe.position);
}

TEST_F(WorkerContractTest, AnOfferUnderFiveDrawsASecondBoxAndChangesNothing) {
  WrestlerRecord abe = contracted(1, "Abe Able");
  frmRoster& roster = open_roster({abe});
  frmWresContract& dialog = open_contract(roster, "Abe Able");
  const WrestlerRecord before = stored(1);
  // Two answers are queued, one for each box that 4 draws.
  dialogs_.answer_next(forms::Answer::ok).answer_next(forms::Answer::ok);
  // 4 is under 5, so after the conditions refusal the pay-cut line follows, as in the check-16
  // rows.
  dialog.hsnewwage.set_value(4);
  dialog.cmdoffer.click();
  EXPECT_EQ(box_texts(), (std::vector<std::string>{"I do not accept these conditions.",
                                                   "I do not accept this pay reduction."}));
  EXPECT_TRUE(forms::is_loaded<frmWresContract>());
  EXPECT_EQ(stored(1), before);
}

// ---- Release ---------------------------------------------------------------------------

TEST_F(WorkerContractTest, APoorMarketWithNoPromotionBigEnoughGivesThreeBoxes) {
  // Industry state 39 gives the poor-market line.
  set_game(2, 39);
  // Over 86 needs size 2, and every promotion is size 3, so none is big enough. That adds the
  // second line, and the formal rejection comes third.
  for (PromotionRecord& p : promotions_) p.size = 3;
  WrestlerRecord abe = contracted(1, "Abe Able");
  abe.over = 86;
  frmRoster& roster = open_roster({abe});
  frmWresContract& dialog = open_contract(roster, "Abe Able");
  const WrestlerRecord before = stored(1);
  for (int i = 0; i < 3; ++i) dialogs_.answer_next(forms::Answer::ok);
  dialog.cmdrelease.click();
  EXPECT_EQ(box_texts(),
            (std::vector<std::string>{
                "Abe Able: 'I do not feel it is wise for me to leave when the market is in such a poor state!'",
                "Abe Able: 'I do not want to leave, there are few other promotions big enough for me to work for!'",
                "Abe Able formally rejects your offer of a release."}));
  EXPECT_TRUE(forms::is_loaded<frmWresContract>());
  EXPECT_EQ(stored(1), before);
}

TEST_F(WorkerContractTest, AnAcceptedReleaseClearsHimOutOnYesAndNothingOnNo) {
  set_game(2, 40);
  promotions_[1].size = 6;
  WrestlerRecord abe = contracted(1, "Abe Able");
  abe.over = 21;
  abe.wage = 45;
  BeltRecord belt;
  belt.version = "4";
  belt.name = fixed_text("Harbour Title", 30);
  belt.fed_id = player;
  belt.holder1 = 1;
  // A title held by Abe shows the release vacating it.
  write_file("belt.dat", std::vector<BeltRecord>{belt});
  frmRoster& roster = open_roster({abe, contracted(2, "Bo Other")});
  frmWresContract& dialog = open_contract(roster, "Abe Able");
  const WrestlerRecord before = stored(1);

  // OK answers his acceptance, and No answers the proceed question, which defaults to No.
  dialogs_.answer_next(forms::Answer::ok).answer_next(forms::Answer::no);
  dialog.cmdrelease.click();
  EXPECT_EQ(box_texts(), (std::vector<std::string>{
                             "Abe Able: 'I accept, i'd like to try my luck in a bigger promotion.'",
                             "Abe Able formally accepts your offer. Proceed?"}));
  EXPECT_EQ(dialogs_.shown()[1].title, "Release");
  EXPECT_EQ(dialogs_.shown()[1].buttons, forms::Buttons::yes_no_default_no);
  EXPECT_TRUE(forms::is_loaded<frmWresContract>());
  EXPECT_EQ(stored(1), before);

  dialogs_.answer_next(forms::Answer::ok).answer_next(forms::Answer::yes);
  dialog.cmdrelease.click();
  EXPECT_FALSE(forms::is_loaded<frmWresContract>());
  const WrestlerRecord w = stored(1);
  // Only his employers and contract change; wage and opinion are kept, unlike after a termination.
  EXPECT_EQ(w.employer, (std::array<int16_t, 3>{0, 0, 0}));
  EXPECT_EQ(w.contract, "Non");
  EXPECT_EQ(w.wage, 45);
  EXPECT_EQ(w.player_opinion, 60);
  EXPECT_EQ(read_file<BeltRecord>("belt.dat")[0].holder1, 0);
  EXPECT_EQ(listed(roster), std::vector<std::string>{"Bo Other"});
  EXPECT_EQ(roster.lblname.caption(), "Bo Other");
  EXPECT_TRUE(roster.enabled());
}

// ---- Termination -----------------------------------------------------------------------

TEST_F(WorkerContractTest, AWorkerHappyToLeaveGoesForFreeWithoutProtests) {
  WrestlerRecord abe = contracted(1, "Abe Able");
  abe.contract = "Opn";
  // An open contract with morale 19 makes him both unwilling to talk and happy to leave.
  abe.morale = 19;
  WrestlerRecord friend_ = contracted(2, "Bo Friend");
  RelationshipRecord r = RelationshipRecord::new_record();
  r.wres1 = 2;
  r.wres2 = 1;
  // A relation to him exists, yet a departure he is happy with draws no protest and no mail.
  r.kind = 5;
  write_file("relate.dat", std::vector<RelationshipRecord>{r});
  write_file("news.dat", std::vector<MailRecord>{});
  frmRoster& roster = open_roster({abe, friend_});
  dialogs_.answer_next(forms::Answer::ok);  // he will not talk
  frmWresContract& dialog = open_contract(roster, "Abe Able");
  dialogs_.answer_next(forms::Answer::yes);
  dialog.cmdterminate.click();
  ASSERT_EQ(dialogs_.shown().size(), 2u);
  EXPECT_EQ(dialogs_.shown()[1].text, "This wrestler is happy to leave. Proceed?");
  EXPECT_EQ(dialogs_.shown()[1].title, "Terminate Contract");
  EXPECT_FALSE(forms::is_loaded<frmWresContract>());
  const WrestlerRecord w = stored(1);
  EXPECT_EQ(w.employer[0], 0);
  // Opinion stays at 60, since the drop after a termination is not applied here.
  EXPECT_EQ(w.player_opinion, 60);
  EXPECT_EQ(stored(2), friend_);
  EXPECT_TRUE(read_file<MailRecord>("news.dat").empty());
  EXPECT_EQ(listed(roster), std::vector<std::string>{"Bo Friend"});
  EXPECT_EQ(roster.lblname.caption(), "Bo Friend");
}

TEST_F(WorkerContractTest, APaidTerminationChargesThePromotionAndCutsHisWage) {
  // At difficulty 4, twelve months at a wage of 50 costs 1200000, as in the cost table.
  set_game(4, 50);
  promotions_[1].money = 2000000;
  // The charge is added to the first finance entry's worker costs: 1000 + 1200000 = 1201000.
  promotions_[1].finance[0].worker_costs = 1000;
  WrestlerRecord abe = contracted(1, "Abe Able");
  abe.contract_months = 12;
  abe.wage = 50;
  abe.player_opinion = 45;
  frmRoster& roster = open_roster({abe});
  // Twelve months is four or more, so he reads as happy and a box shows before the dialog opens.
  dialogs_.answer_next(forms::Answer::ok);  // happy with his contract
  frmWresContract& dialog = open_contract(roster, "Abe Able");
  dialogs_.answer_next(forms::Answer::yes);
  dialog.cmdterminate.click();
  EXPECT_EQ(dialogs_.shown().back().text, "Terminating this contract will cost $ 1200000. Proceed?");
  const PromotionRecord mine = read_file<PromotionRecord>("promos.dat")[1];
  EXPECT_EQ(mine.money, 800000);
  EXPECT_EQ(mine.finance[0].worker_costs, 1201000);
  EXPECT_EQ(read_file<PromotionRecord>("promos.dat")[0], promotions_[0]);
  const WrestlerRecord w = stored(1);
  EXPECT_EQ(w.employer[0], 0);
  EXPECT_EQ(w.contract, "Non");
  // This is the paid drop: opinion 45 - 30 = 15, and the wage falls from 50 to 40.
  EXPECT_EQ(w.player_opinion, 15);
  EXPECT_EQ(w.wage, 40);
  EXPECT_TRUE(listed(roster).empty());
  EXPECT_EQ(roster.lblname.caption(), "No Wrestler Available");
}

// A renewal failing at any disk call, the game going on: the worker the
// roster holds is the slot's, whether the renewal was undone or stands, the
// roster's file is open again, and the dialog closes exactly when the slot
// has the new contract.
TEST_F(WorkerContractTest, AFailedRenewalLeavesTheRosterHoldingTheWorkerAsTheSlotHasHim) {
  keep_errors();
  AnswerOk boxes;
  const WrestlerRecord abe = contracted(1, "Abe Able");
  // The roster and dialog are rebuilt before each run. Two years is set so that a renewal standing
  // on disk shows as 24 months.
  const auto reset = [&] {
    forms::unload_all();
    close_all_files();
    forget_running_day();
    errors_.clear();
    frmRoster& roster = open_roster({abe, contracted(2, "Bo Other")});
    open_contract(roster, "Abe Able").cmbnewlength.set_text("2 Years");
  };
  const auto renew = [] { forms::instance<frmWresContract>().cmdoffer.click(); };
  disk_faults::walk_going_on(reset, renew, [&] {
    EXPECT_FALSE(raw_path(wres_file).empty()) << "the roster's file is open again";
    // The slot as its next load finds it.
    if (day_unfinished(data_folder)) {
      EXPECT_TRUE(roll_back_day(data_folder));
    }
    const std::vector<WrestlerRecord> slot = read_file<WrestlerRecord>("wrestler.dat");
    const bool renewed = stored(1).contract_months == 24;
    EXPECT_TRUE(renewed || stored(1) == abe);
    // wres_pos counts from 1, so a valid position lies between 1 and the number of records in the
    // slot.
    EXPECT_TRUE(wres_pos >= 1 && wres_pos <= static_cast<int32_t>(slot.size()));
    if (wres_pos >= 1 && wres_pos <= static_cast<int32_t>(slot.size())) {
      EXPECT_EQ(wres_rec, slot[static_cast<std::size_t>(wres_pos - 1)]);
    }
    EXPECT_EQ(forms::is_loaded<frmWresContract>(), !renewed);
    // With no error kept the renewal was made. Otherwise the 24 months tell apart a renewal that
    // stands from one that was undone.
    if (errors_.empty()) return disk_faults::Left::made;
    return renewed ? disk_faults::Left::standing : disk_faults::Left::undone;
  });
  forms::unload_all();
  errors_.clear();
}

// The fired worker's circle: a loyal friend on a written contract, a lover
// on an open one, a friend, a brother working elsewhere, and a worker who
// hates him and one who dislikes him.
class FiringTest : public WorkerContractTest {
 protected:
  void SetUp() override {
    WorkerContractTest::SetUp();
    // Difficulty 2 with one month left costs nothing, as the row {2, 1, 50, 0} shows, so the
    // question reads "$ 0".
    set_game(2, 50);
    fired_ = contracted(1, "Abe Fired");
    fired_.contract_months = 1;
    loyal_ = contracted(2, "Cal Loyal");
    lover_ = contracted(3, "Dee Lover");
    lover_.contract = "Opn";
    lover_.contract_months = 0;
    pal_ = contracted(4, "Eve Pal");
    brother_ = contracted(5, "Fox Brother");
    // His only slot is another promotion's, so he is not on the player's roster and stays silent
    // despite the relation.
    brother_.employer = {abc, 0, 0};
    hater_ = contracted(6, "Gus Hater");
    sceptic_ = contracted(7, "Hal Sceptic");
    std::vector<RelationshipRecord> relations;
    // The fired worker sits on either side of a row, as wres1 or wres2, and the lover's row has
    // him second. The row {2, 3, 0} links two others and concerns the firing not at all.
    for (const auto& [a, b, kind] : std::vector<std::array<int16_t, 3>>{
             {1, 2, 3}, {3, 1, 1}, {1, 4, 5}, {5, 1, 0}, {1, 6, 2}, {7, 1, 4}, {2, 3, 0}}) {
      RelationshipRecord r = RelationshipRecord::new_record();
      r.wres1 = a;
      r.wres2 = b;
      r.kind = kind;
      relations.push_back(r);
    }
    write_file("relate.dat", relations);
    write_file("news.dat", std::vector<MailRecord>{});
  }

  std::vector<WrestlerRecord> everyone() const { return {fired_, loyal_, lover_, pal_, brother_, hater_, sceptic_}; }

  WrestlerRecord fired_, loyal_, lover_, pal_, brother_, hater_, sceptic_;
};

TEST_F(FiringTest, ThoseCloseToHimProtestAndNoChangesNothing) {
  frmRoster& roster = open_roster(everyone());
  frmWresContract& dialog = open_contract(roster, "Abe Fired");
  const std::vector<WrestlerRecord> before = read_file<WrestlerRecord>("wrestler.dat");
  // Three OKs go to the three protests, then No to the cost question.
  for (int i = 0; i < 3; ++i) dialogs_.answer_next(forms::Answer::ok);
  dialogs_.answer_next(forms::Answer::no);
  dialog.cmdterminate.click();
  EXPECT_EQ(box_texts(), (std::vector<std::string>{
                             "Cal Loyal: I will be very unhappy if you fire Abe Fired!",
                             "Dee Lover: If Abe Fired goes, so do i!",
                             "Eve Pal: Abe Fired is a close friend of mine, i would like you to reconsider this action.",
                             "Terminating this contract will cost $ 0. Proceed?"}));
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(dialogs_.shown()[i].icon, forms::Icon::critical);
    // Each protest is titled with the speaker's name, the text before the colon.
    EXPECT_EQ(dialogs_.shown()[i].title, box_texts()[i].substr(0, box_texts()[i].find(':')));
  }
  EXPECT_TRUE(forms::is_loaded<frmWresContract>());
  // Answering No writes nothing and sends no mail, even after the protests.
  EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat"), before);
  EXPECT_TRUE(read_file<MailRecord>("news.dat").empty());
}

TEST_F(FiringTest, AfterwardsTheyMailLoseHeartAndALoverOnAnOpenContractWalksOut) {
  frmRoster& roster = open_roster(everyone());
  frmWresContract& dialog = open_contract(roster, "Abe Fired");
  for (int i = 0; i < 3; ++i) dialogs_.answer_next(forms::Answer::ok);
  dialogs_.answer_next(forms::Answer::yes);
  dialog.cmdterminate.click();
  EXPECT_FALSE(forms::is_loaded<frmWresContract>());

  const std::vector<MailRecord> mail = read_file<MailRecord>("news.dat");
  ASSERT_EQ(mail.size(), 3u);
  const std::pair<const char*, const char*> mails[] = {
      {"Cal Loyal", "I'm very unhappy about the way you treated Abe Fired."},
      {"Dee Lover", "Your decision to fire Abe Fired despite my protests left me no choice, i am leaving too."},
      {"Eve Pal", "I'm not happy about your decision to fire Abe Fired."},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(trim(mail[i].sender), mails[i].first);
    EXPECT_EQ(trim(mail[i].text), mails[i].second);
    EXPECT_EQ(trim(mail[i].picture), "None");
  }
  struct Loss {
    int16_t id;
    int16_t opinion;
    int16_t morale;
  };
  // Each protester's morale falls from 60 to 35. Opinion falls from 60 to 25 for the loyal friend,
  // 30 for the lover and 45 for the friend.
  for (const Loss& l : {Loss{2, 25, 35}, Loss{3, 30, 35}, Loss{4, 45, 35}}) {
    EXPECT_EQ(stored(l.id).player_opinion, l.opinion) << l.id;
    EXPECT_EQ(stored(l.id).morale, l.morale) << l.id;
  }
  // The lover on an open contract walks out, while the two on written contracts stay.
  EXPECT_EQ(stored(3).employer[0], 0);
  EXPECT_EQ(stored(2).employer[0], player);
  EXPECT_EQ(stored(4).employer[0], player);
  for (const WrestlerRecord& silent : {brother_, hater_, sceptic_}) EXPECT_EQ(stored(silent.id), silent);
  const WrestlerRecord w = stored(1);
  EXPECT_EQ(w.employer[0], 0);
  // His own opinion takes the paid drop, 60 - 30 = 30.
  EXPECT_EQ(w.player_opinion, 30);
  // The fired worker and the lover leave the list; the brother was never on it.
  EXPECT_EQ(listed(roster), (std::vector<std::string>{"Cal Loyal", "Eve Pal", "Gus Hater", "Hal Sceptic"}));
  EXPECT_EQ(roster.lblname.caption(), "Cal Loyal");
  EXPECT_TRUE(roster.enabled());
}

TEST_F(FiringTest, AFailedWritePutsTheSlotBackAndKeepsTheDialogOpen) {
  keep_errors();
  promotions_[1].money = 1000;
  fired_.contract_months = 4;
  // Four months and opinion 20 keep him from talking, so a box shows before the dialog opens.
  fired_.player_opinion = 20;  // he will not talk
  frmRoster& roster = open_roster(everyone());
  // The inbox cannot be written: the first answer's mail fails.
  std::filesystem::remove(game_.path() / "s1" / "news.dat");
  std::filesystem::create_directory(game_.path() / "s1" / "news.dat");
  dialogs_.answer_next(forms::Answer::ok);
  frmWresContract& dialog = open_contract(roster, "Abe Fired");
  const std::vector<WrestlerRecord> before = read_file<WrestlerRecord>("wrestler.dat");
  for (int i = 0; i < 3; ++i) dialogs_.answer_next(forms::Answer::ok);
  dialogs_.answer_next(forms::Answer::yes);
  dialog.cmdterminate.click();
  EXPECT_FALSE(errors_.empty());
  errors_.clear();
  EXPECT_TRUE(forms::is_loaded<frmWresContract>());
  // The whole termination is put back: no worker record and no money changes.
  EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat"), before);
  EXPECT_EQ(read_file<PromotionRecord>("promos.dat")[1].money, 1000);
  EXPECT_EQ(wres_rec.id, fired_.id);
  // The roster's current record is still the fired worker in the player's slot, with his file open
  // again.
  EXPECT_EQ(wres_rec.employer[0], player);
  EXPECT_FALSE(raw_path(wres_file).empty());
  // Six are listed: everyone except the brother, who works elsewhere.
  EXPECT_EQ(listed(roster).size(), 6u);
  EXPECT_TRUE(std::filesystem::is_directory(game_.path() / "s1" / "news.dat"));
}

TEST_F(FiringTest, AnOpenContractGoesForFreeAfterTheProtests) {
  fired_.contract = "Opn";
  fired_.contract_months = 0;
  // Morale 20 is not under 20, so he is not happy to leave and the open-contract termination
  // applies.
  fired_.morale = 20;
  fired_.player_opinion = 44;
  // Opinion 44 and a wage of 25 give 39 and 22, as in the open rows of the after-termination
  // table.
  fired_.wage = 25;
  promotions_[1].money = 1000;
  frmRoster& roster = open_roster(everyone());
  dialogs_.answer_next(forms::Answer::ok);  // he will not talk
  frmWresContract& dialog = open_contract(roster, "Abe Fired");
  for (int i = 0; i < 3; ++i) dialogs_.answer_next(forms::Answer::ok);
  dialogs_.answer_next(forms::Answer::yes);
  dialog.cmdterminate.click();
  EXPECT_EQ(dialogs_.shown().back().text,
            "This worker is only under an open contract, and so can be released for free. Proceed?");
  const WrestlerRecord w = stored(1);
  EXPECT_EQ(w.employer[0], 0);
  EXPECT_EQ(w.player_opinion, 39);
  EXPECT_EQ(w.wage, 22);
  // An open contract goes free, so the promotion's money stays at 1000.
  EXPECT_EQ(read_file<PromotionRecord>("promos.dat")[1].money, 1000);
  // The three protesters still mail, as after a paid termination.
  EXPECT_EQ(read_file<MailRecord>("news.dat").size(), 3u);
}

}  // namespace
}  // namespace test_worker_contract
