// The four steps of an interview: every type booked through the sheet to
// Complete, who is offered as speaker, manager and target, the checks of the
// speaker and target steps, the purposes offered, and what opening and Back
// clear.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "booking/frmBookSheet.h"
#include "booking/frmBookStyle.h"
#include "booking/frmBooking.h"
#include "booking/interview_forms.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "tests/support/card_fixture.h"
#include "tests/support/shipped_folder.h"


namespace test_interview_dialogs {
using namespace core;

namespace {

// The player's promotion and a rival one. The rival id marks India Nine, Kilo Eleven's second job
// and the Red Hand stable, so each of those is left out wherever only the player's promotion
// counts.
constexpr int16_t player_fed = 6, rival_fed = 2;

// Charlie Three manages Alpha One, Bravo Two and Delta Four. Delta Four and
// Juliet Ten (a manager) cannot do interviews; Echo Five is touring Japan
// today, Foxtrot Six is a non-wrestler, Golf Seven is on a development deal,
// Hotel Eight is injured, India Nine works elsewhere; Kilo Eleven's manager
// is Charlie Three only in his other promotion.
std::vector<WrestlerRecord> roster() {
  // Worker ids run 1 to 11 in vector order, so workers[k] is id k+1. worker() relies on this, and
  // so does every participants value in the tests.
  std::vector<WrestlerRecord> workers = lettered_workers(11);
  // Every worker starts as a fit worker of the player's promotion who can speak, in position 3 of
  // slot 0. Each line after this loop changes one fact, so each name in the roster comment differs
  // from a plain worker by exactly that fact.
  for (WrestlerRecord& w : workers) {
    w.employer[0] = player_fed;
    w.position[0] = 3;
    w.disposition[0] = "F";
    w.status = fixed_text("Nor", 3);
    w.speaks = -1;
    w.gender = -1;
  }
  // Ids 1, 2 and 4 get Charlie Three (id 3) as their slot-0 manager. Kilo Eleven is left out here,
  // which is why the speaker checks refuse him beside Charlie Three.
  for (int k : {0, 1, 3}) workers[k].manager[0] = 3;
  // Position 50 is the value Charlie Three shares with Juliet Ten, the two managers named in the
  // roster comment.
  workers[2].position[0] = 50;
  // Delta Four is a plain worker in every other respect. The speaker tests show he is kept out of
  // solo speaking but still allowed beside his manager.
  workers[3].speaks = 0;
  workers[4].japan = "AJ";  // Asahi Junction tours all March
  // Foxtrot Six's position of 25 is all that makes him the non-wrestler; he still works for the
  // player and may speak.
  workers[5].position[0] = 25;
  // Golf Seven's position of 7 gives the development deal, which keeps him out of the speaker,
  // target and active-member lists alike.
  workers[6].position[0] = 7;
  workers[7].status = fixed_text("Inj", 3);
  workers[8].employer[0] = rival_fed;
  workers[9].position[0] = 50;
  workers[9].speaks = 0;
  // Kilo Eleven's second slot pairs the rival promotion with Charlie Three as manager. The tests
  // expect Charlie to be refused as his manager, so only slot 0 may count.
  workers[10].employer[1] = rival_fed;
  workers[10].position[1] = 3;
  workers[10].manager[1] = 3;
  return workers;
}

// Pads the name to the 25-character width that stable_name also uses, and copies the member ids to
// the front of the members array. Any later slots keep StableRecord's defaults.
StableRecord stable(const std::string& name, int16_t fed, std::vector<int16_t> members) {
  StableRecord s;
  s.name = fixed_text(name, 25);
  s.fed_id = fed;
  std::copy(members.begin(), members.end(), s.members.begin());
  return s;
}

// Collects the combo box's entries in display order, so each comparison checks order as well as
// content.
std::vector<std::string> entries_of(forms::ComboBox& box) {
  std::vector<std::string> out;
  for (int k = 0; k < box.list_count(); ++k) out.push_back(box.list(k));
  return out;
}

using Names = std::vector<std::string>;

// Each test starts from a fresh card slot holding game info, the promotion and its rival, the
// roster, two stables and eight blank feuds. A test edits workers_, stables_ or feuds_ and then
// calls the matching store function, so the changes reach the stored files before a dialog is
// opened.
class InterviewTest : public CardTest {
 protected:
  void SetUp() override {
    make_card_slot();
    player_fed_id = player_fed;
    // The game date lies in the tour month named in the roster comment, which is what makes Echo
    // Five count as touring Japan.
    game_date = make_date(2003, 3, 12);
    new_game_info(player_fed, game_date);
    ASSERT_TRUE(store_game_info());
    store_with_rival(card_promotion(player_fed, promotion_size::national));
    workers_ = roster();
    store();
    // Iron Circle holds India Nine and ids 1 to 5. Red Hand belongs to the rival and holds Foxtrot
    // Six and Golf Seven.
    stables_ = {stable("Iron Circle", player_fed, {9, 1, 2, 3, 4, 5}), stable("Red Hand", rival_fed, {6, 7})};
    store_stables();
    // Eight blank feuds, so a test can place a feud at a chosen index. The purpose test uses
    // indexes 0, 2, 5 and 7.
    feuds_.assign(8, FeudRecord{});
    store_feuds();
  }
  // Forms are unloaded before the clean-finish check, and globals are reset last, so match_rec,
  // the date and the flags do not carry into the next test.
  void TearDown() override {
    forms::unload_all();
    expect_clean_finish();
    reset_globals();
  }

  // Ids are 1-based, so id 0 or an id above the roster size indexes outside workers_.
  WrestlerRecord& worker(int16_t id) { return workers_[static_cast<std::size_t>(id - 1)]; }
  void store() { ASSERT_TRUE(rewrite_file(wres_stem, workers_)); }
  void store_stables() { ASSERT_TRUE(rewrite_file(stb_stem, stables_)); }
  void store_feuds() { ASSERT_TRUE(rewrite_file(feud_stem, feuds_)); }

  // The sheet of TV slot 1 at `step` of an interview of `type`.
  static frmBookSheet& sheet_at(int step, int16_t type) {
    // ppv_card and match_pos are set before frmBookSheet loads, so the sheet opens on TV slot 1.
    // The interview kind, type and step are set after it loads, and set_up_screen then lays the
    // sheet out for that step.
    forms::load<frmBooking>();
    ppv_card = flag_false;
    match_pos = 1;
    frmBookSheet& sheet = forms::load<frmBookSheet>();
    match_rec.segment_type = segment_kind::interview;
    match_rec.style = type;
    // The section is the step the sheet stands at. For example, step 3 with type 1 makes
    // cmdbook[3] open frmIV1opp.
    sheet.section = static_cast<int16_t>(step);
    sheet.set_up_screen();
    return sheet;
  }

  template <class Step>
  static Step* open_at(int step) {
    // Clicks the sheet's button for the step. Returns the step form only if the click loaded it,
    // so a refused opening shows up as a null pointer.
    forms::instance<frmBookSheet>().cmdbook[step].click();
    return forms::is_loaded<Step>() ? &forms::instance<Step>() : nullptr;
  }

  template <class Step>
  static Step* open(int step, int16_t type, const std::vector<int16_t>& entries = {}) {
    sheet_at(step, type);
    // Participants are written after the sheet is set up and before the click, so the dialog sees
    // them when it builds its lists. For example, {1, 6} puts Alpha One and Foxtrot Six in the
    // first two slots.
    for (std::size_t k = 0; k < entries.size(); ++k) match_rec.participants[k] = entries[k];
    return open_at<Step>(step);
  }

  // Picks the texts in the step's lists from the top, presses Done and
  // returns the texts of the boxes shown.
  std::vector<std::string> done(ChoiceStep& step, const Names& picks, std::size_t boxes = 0) {
    // Each pick is set and then read back. A text that is not in the box's list makes that check
    // fail before Done is pressed.
    for (std::size_t row = 0; row < picks.size(); ++row) {
      step.box(static_cast<int>(row)).set_text(picks[row]);
      EXPECT_EQ(step.box(static_cast<int>(row)).text(), picks[row]);
    }
    // One OK answer is queued per expected box. If the count of remaining answers is not zero
    // afterwards, fewer boxes appeared than the case expected.
    for (std::size_t k = 0; k < boxes; ++k) dialogs_.answer_next(forms::Answer::ok);
    // Only the boxes shown by this Done press are returned, and each must be an "Error!" box with
    // a single OK button.
    const std::size_t before = dialogs_.shown().size();
    step.cmddone.click();
    EXPECT_EQ(dialogs_.remaining(), 0u) << "boxes not shown";
    std::vector<std::string> out;
    for (std::size_t k = before; k < dialogs_.shown().size(); ++k) {
      const ScriptedDialogs::Box& b = dialogs_.shown()[k];
      EXPECT_EQ(b.title, "Error!");
      EXPECT_EQ(b.buttons, forms::Buttons::ok);
      out.push_back(b.text);
    }
    return out;
  }

  // Working copies of what was stored. worker() edits these, and the store functions rewrite the
  // files from them.
  std::vector<WrestlerRecord> workers_;
  std::vector<StableRecord> stables_;
  std::vector<FeudRecord> feuds_;
};

// The first six participant slots of match_rec, as a vector compared whole in the tests.
std::vector<int16_t> entries_1_to_6() {
  return {match_rec.participants.begin(), match_rec.participants.begin() + 6};
}

// ---- A whole interview of every type --------------------------------------------------

TEST_F(InterviewTest, EveryTypeIsBookedFromItsKindToCompleteAndStored) {
  // Alpha One and Bravo Two get turns prepared, and feud 3 pits Bravo Two against Alpha One. This
  // lets the cases pick Turn and Continue Feud.
  worker(1).turn_prepared = -1;
  worker(2).turn_prepared = -1;
  store();
  FeudRecord feud;
  feud.singles = -1;
  feud.wres1 = 2;
  feud.wres2 = 1;
  feuds_[3] = feud;
  store_feuds();
  struct Case {
    std::string type;
    Names speakers, targets;
    std::string purpose;
    std::vector<int16_t> entries;
    std::string stable;
    int16_t style, code;
    std::string purpose_row;
  };
  // Speakers fill the participant slots first and targets follow. For example, type 3 stores
  // manager 3, worker 1 and then target 2, and type 4's second target of "None" leaves 0. A stable
  // interview stores no participants, only the stable name.
  const std::vector<Case> cases{
      {"Single Worker", {"Alpha One"}, {"Bravo Two"}, "Verbal Attack", {1, 2, 0, 0, 0, 0}, "None", 1, 1,
       "Purpose = Verbal Attack"},
      {"Tag Team", {"Alpha One", "Bravo Two"}, {"Charlie Three", "Delta Four"}, "Hype Upcoming Match",
       {1, 2, 3, 4, 0, 0}, "None", 2, 2, "Purpose = Hype Upcoming Match"},
      {"Single Worker With Manager", {"Charlie Three", "Alpha One"}, {"Bravo Two"}, "Continue Feud",
       {3, 1, 2, 0, 0, 0}, "None", 3, 4, "Purpose = Continue Feud"},
      {"Tag Team With Manager", {"Charlie Three", "Alpha One", "Bravo Two"}, {"Delta Four", "None"}, "Turn",
       {3, 1, 2, 4, 0, 0}, "None", 4, 3, "Purpose = Turn"},
      {"Stable", {"Iron Circle"}, {"None"}, "Stable Promotion", {0, 0, 0, 0, 0, 0}, "Iron Circle", 5, 7,
       "Purpose = Stable Promotion"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // match_rec is blanked after sheet_at, which had written an interview into it. The kind step
    // must then set the kind itself through frmBookStyle before step 1 opens.
    frmBookSheet& sheet = sheet_at(0, 0);
    match_rec = SegmentRecord::blank();
    sheet.cmdbook[0].click();
    auto& kind = forms::instance<frmBookStyle>();
    kind.cmbstyle.set_text("Interview");
    kind.cmddone.click();
    auto* type = open_at<frmIVType>(1);
    ASSERT_NE(type, nullptr);
    // The style stored is the type's place in the list plus one, 1 to 5.
    EXPECT_TRUE(done(*type, {c.type}).empty());
    EXPECT_EQ(match_rec.style, c.style);
    sheet.cmdbook[2].click();
    // The speaker and target dialogs differ by type, so the topmost visible form is taken as a
    // generic ChoiceStep.
    auto* speakers = dynamic_cast<ChoiceStep*>(forms::visible_forms().back());
    ASSERT_NE(speakers, nullptr);
    EXPECT_TRUE(done(*speakers, c.speakers).empty());
    sheet.cmdbook[3].click();
    auto* targets = dynamic_cast<ChoiceStep*>(forms::visible_forms().back());
    ASSERT_NE(targets, nullptr);
    EXPECT_TRUE(done(*targets, c.targets).empty());
    // Complete stays disabled after the targets step. Only the purpose step finishes the sheet.
    EXPECT_FALSE(sheet.cmdcomplete.enabled());
    auto* purpose = open_at<frmIVPurpose>(4);
    ASSERT_NE(purpose, nullptr);
    EXPECT_TRUE(done(*purpose, {c.purpose}).empty());
    // After the purpose, the sheet stands at step 5, is finished and shows the purpose row.
    EXPECT_EQ(sheet.section, 5);
    EXPECT_TRUE(sheet.finished);
    ASSERT_TRUE(sheet.cmdcomplete.enabled());
    EXPECT_EQ(sheet.txtdesc[4].caption(), c.purpose_row);
    EXPECT_EQ(entries_1_to_6(), c.entries);
    EXPECT_EQ(trim(match_rec.stable_name), c.stable);
    EXPECT_EQ(match_rec.purpose, c.code);
    // A copy is taken before Complete. The card file's first record, TV slot 1, must then equal it
    // field for field.
    const SegmentRecord booked = match_rec;
    sheet.cmdcomplete.click();
    const std::vector<SegmentRecord> card = card_file();
    ASSERT_GE(card.size(), 1u);
    EXPECT_EQ(card[0], booked);
    // Forms are unloaded so the next case's sheet_at loads fresh forms.
    forms::unload_all();
  }
}

// ---- Opening and Back ----------------------------------------------------------------------

TEST_F(InterviewTest, OpeningAndBackClearExactlyTheStepsOwnFields) {
  struct Case {
    const char* dialog;
    int step;
    int16_t type;
    // The function that applies to a copy of the record the fields this dialog is expected to
    // clear.
    std::function<void(SegmentRecord&)> cleared;
  };
  // Zeroes participants first to last, counted from 1. For example, entries(2, 5) zeroes indexes 1
  // to 4 and leaves the first slot and the sixth and seventh slots alone.
  auto entries = [](int first, int last) {
    return [=](SegmentRecord& s) {
      for (int n = first; n <= last; ++n) s.participants[static_cast<std::size_t>(n - 1)] = 0;
    };
  };
  // Each speaker step clears slots 1 to 5, and single and stable speakers also reset the stable
  // name. Each target step clears from its first target slot: 2 for types 1 and 5, 3 for types 2
  // and 3, and 4 for type 4.
  const std::vector<Case> cases{
      {"frmIVType", 1, 2, [](SegmentRecord& s) { s.style = 0; }},
      {"frmIV1", 2, 1, [&](SegmentRecord& s) { entries(1, 5)(s); s.stable_name = fixed_text("None", 25); }},
      {"frmIV1", 2, 5, [&](SegmentRecord& s) { entries(1, 5)(s); s.stable_name = fixed_text("None", 25); }},
      {"frmIV2", 2, 2, entries(1, 5)},
      {"frmIV1m", 2, 3, entries(1, 5)},
      {"frmIV2m", 2, 4, entries(1, 5)},
      {"frmIV1opp", 3, 1, entries(2, 5)},
      {"frmIV1opp", 3, 3, entries(3, 5)},
      {"frmIV1opp", 3, 5, entries(2, 5)},
      {"frmIV2opp", 3, 2, entries(3, 5)},
      {"frmIV2opp", 3, 4, entries(4, 5)},
      {"frmIVPurpose", 4, 1, [](SegmentRecord& s) { s.purpose = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialog) + ", type " + std::to_string(c.type));
    frmBookSheet& sheet = sheet_at(c.step, c.type);
    // Every field the steps touch is given a non-zero value here, so any clearing shows in the
    // comparison.
    SegmentRecord before = match_rec;
    before.participants = {1, 2, 3, 4, 5, 6, 7};
    before.stable_name = fixed_text("Iron Circle", 25);
    before.purpose = 9;
    match_rec = before;
    SegmentRecord expected = before;
    c.cleared(expected);
    // Opening alone must already clear the step's fields.
    sheet.cmdbook[c.step].click();
    forms::Form* step = forms::visible_forms().back();
    ASSERT_EQ(step->name(), c.dialog);
    EXPECT_EQ(step->caption(), "Tarnvale : Booking Wizard");
    EXPECT_FALSE(sheet.enabled());
    EXPECT_EQ(match_rec, expected) << "on opening";
    // match_rec is restored before Back. The after-Back check therefore proves that Back clears
    // the fields itself.
    match_rec = before;
    static_cast<ChoiceStep*>(step)->cmdback.click();
    EXPECT_EQ(match_rec, expected) << "after Back";
    // Back leaves the sheet at the same step, unfinished and enabled again; while the dialog is
    // open the sheet is disabled.
    EXPECT_EQ(sheet.section, c.step);
    EXPECT_FALSE(sheet.finished);
    EXPECT_TRUE(sheet.enabled());
    forms::unload_all();
  }
}

// ---- Who may speak ---------------------------------------------------------------------------

TEST_F(InterviewTest, SpeakersManagersAndWorkersOfferedByTheirOwnTests) {
  // Those who may speak: Charlie Three as a manager, Foxtrot Six as a non-wrestler, and Kilo
  // Eleven, whose second job does not matter. Those left out: Delta Four and Juliet Ten, who
  // cannot speak, Echo Five in Japan, Golf Seven on his deal, Hotel Eight injured and India Nine
  // of the rival.
  const Names speakers{"Alpha One", "Bravo Two", "Charlie Three", "Foxtrot Six", "Kilo Eleven"};
  // Beside a manager, only the speaking rule is dropped, which adds Delta Four and Juliet Ten. The
  // other checks still apply.
  const Names beside_a_manager{"Alpha One",   "Bravo Two",  "Charlie Three", "Delta Four",
                               "Foxtrot Six", "Juliet Ten", "Kilo Eleven"};

  auto* type = open<frmIVType>(1, 0);
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->lbltitle.caption(), "Book Step 2");
  EXPECT_EQ(type->label(0).caption(), "Interview Type");
  // The five types in the order whose place plus one gives the stored style.
  EXPECT_EQ(entries_of(type->cmbstyle()), (Names{"Single Worker", "Tag Team", "Single Worker With Manager",
                                                 "Tag Team With Manager", "Stable"}));
  EXPECT_EQ(type->cmbstyle().text(), "Single Worker");
  forms::unload_all();

  auto* one = open<frmIV1>(2, 1);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->lbltitle.caption(), "Book Step 3");
  EXPECT_EQ(one->label(0).caption(), "With");
  EXPECT_EQ(entries_of(one->cmbwinner()), speakers);
  EXPECT_EQ(one->cmbwinner().text(), "Alpha One");
  forms::unload_all();

  auto* two = open<frmIV2>(2, 2);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(entries_of(two->cmbwinner()), speakers);
  EXPECT_EQ(entries_of(two->cmbwinner2()), speakers);
  EXPECT_EQ(two->cmbwinner2().text(), "Alpha One");
  forms::unload_all();

  auto* managed = open<frmIV2m>(2, 4);
  ASSERT_NE(managed, nullptr);
  EXPECT_EQ(managed->label(0).caption(), "Manager");
  EXPECT_EQ(managed->label(1).caption(), "For");
  // Juliet Ten shares Charlie Three's position but cannot speak, so the manager list keeps the
  // speaking check.
  EXPECT_EQ(entries_of(managed->cmbwinner()), Names{"Charlie Three"});
  EXPECT_EQ(entries_of(managed->cmbwinner2()), beside_a_manager);
  EXPECT_EQ(entries_of(managed->cmbwinner3()), beside_a_manager);
  forms::unload_all();

  // Without a manager who may speak the manager list offers only "None".
  worker(3).status = fixed_text("Inj", 3);
  // The injury is stored before opening, so the manager list sees it.
  store();
  auto* single = open<frmIV1m>(2, 3);
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(entries_of(single->cmbwinner()), Names{"None"});
  EXPECT_EQ(single->cmbwinner().text(), "None");
  // Choosing "None" as manager gives one error box and writes nothing, so the first slot keeps the
  // 0 set on opening.
  EXPECT_EQ(done(*single, {"None", "Alpha One"}, 1), Names{"You must select a valid manager!"});
  EXPECT_EQ(match_rec.participants[0], 0);
}

TEST_F(InterviewTest, TheSpeakerChecksRefuseInTheirOrderAndWriteNothing) {
  struct Case {
    int16_t type;
    Names picks;
    Names messages;
    std::vector<int16_t> entries;
  };
  // Any worker who may speak can speak alone, even without a manager. The different-people check
  // comes before the manager check: Charlie Three picked twice gets the different-people message.
  // Kilo Eleven is refused because only slot 0 counts, and Foxtrot Six has no manager.
  const std::vector<Case> cases{
      {1, {"Foxtrot Six"}, {}, {6, 0, 0}},
      {2, {"Alpha One", "Alpha One"}, {"Please select two different people!"}, {0, 0, 0}},
      {2, {"Kilo Eleven", "Alpha One"}, {}, {11, 1, 0}},
      {3, {"Charlie Three", "Charlie Three"}, {"Please select two different people!"}, {0, 0, 0}},
      {3, {"Charlie Three", "Kilo Eleven"}, {"The manager selected does not manage the chosen worker!"}, {0, 0, 0}},
      {3, {"Charlie Three", "Foxtrot Six"}, {"The manager selected does not manage the chosen worker!"}, {0, 0, 0}},
      // A worker who cannot do interviews may speak beside his manager.
      {3, {"Charlie Three", "Delta Four"}, {}, {3, 4, 0}},
      {4, {"Charlie Three", "Alpha One", "Alpha One"}, {"Please select three different people!"}, {0, 0, 0}},
      {4, {"Charlie Three", "Alpha One", "Charlie Three"}, {"Please select three different people!"}, {0, 0, 0}},
      {4, {"Charlie Three", "Alpha One", "Kilo Eleven"},
       {"The manager selected does not manage both the chosen workers!"}, {0, 0, 0}},
      {4, {"Charlie Three", "Delta Four", "Bravo Two"}, {}, {3, 4, 2}},
  };
  for (const Case& c : cases) {
    // The trace names the last pick, which is the one that differs between cases of the same type.
    SCOPED_TRACE("type " + std::to_string(c.type) + ", " + c.picks.back());
    frmBookSheet& sheet = sheet_at(2, c.type);
    sheet.cmdbook[2].click();
    auto* step = dynamic_cast<ChoiceStep*>(forms::visible_forms().back());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(done(*step, c.picks, c.messages.size()), c.messages);
    // A refusal leaves the first three slots at the zeros set on opening.
    EXPECT_EQ(std::vector<int16_t>(match_rec.participants.begin(), match_rec.participants.begin() + 3), c.entries);
    // An accepted pick moves the sheet to step 3 and enables it again. A refusal keeps the dialog
    // open and the sheet disabled at step 2.
    EXPECT_EQ(sheet.section, c.messages.empty() ? 3 : 2);
    EXPECT_EQ(sheet.enabled(), c.messages.empty());
    forms::unload_all();
  }
}

TEST_F(InterviewTest, AStableNeedsMoreThanTwoActiveMembers) {
  // Active: works for the player, fit, not in Japan, not on a development
  // deal; members who cannot speak count (Delta Four), as does a manager.
  stables_ = {stable("Iron Circle", player_fed, {9, 1, 2, 3, 4, 5}), stable("Red Hand", rival_fed, {6, 7}),
              stable("Two And Out", player_fed, {1, 2, 5, 7, 8, 9}), stable("Just Three", player_fed, {1, 2, 4, 8})};
  store_stables();
  // Iron Circle counts 4: ids 1 to 4, including Charlie Three and Delta Four, while Echo Five and
  // India Nine drop out. Two And Out keeps only ids 1 and 2. Just Three keeps 1, 2 and 4, and its
  // padded name is still found. An unknown name counts 0.
  EXPECT_EQ(frmIV1::count_active_members("Iron Circle"), 4);
  EXPECT_EQ(frmIV1::count_active_members("Two And Out"), 2);
  EXPECT_EQ(frmIV1::count_active_members(" Just Three "), 3);
  EXPECT_EQ(frmIV1::count_active_members("Nobody"), 0);

  auto* step = open<frmIV1>(2, 5);
  ASSERT_NE(step, nullptr);
  // Only the player's stables are listed, in alphabetical order rather than the order they were
  // stored in.
  EXPECT_EQ(entries_of(step->cmbwinner()), (Names{"Iron Circle", "Just Three", "Two And Out"}));
  // Two active members are refused, since more than two are needed, and the stable name keeps the
  // "None" set on opening.
  EXPECT_EQ(done(*step, {"Two And Out"}, 1), Names{"Sorry, the stable needs to have more than 2 active members."});
  EXPECT_EQ(trim(match_rec.stable_name), "None");
  // The same dialog stays open. A three-member stable is accepted, and only the name is stored,
  // with no participants.
  EXPECT_TRUE(done(*step, {"Just Three"}).empty());
  EXPECT_EQ(trim(match_rec.stable_name), "Just Three");
  EXPECT_EQ(match_rec.participants[0], 0);
  forms::unload_all();

  // Only the player's stables; with none, the list says so and Done refuses.
  stables_ = {stable("Red Hand", rival_fed, {6, 7})};
  store_stables();
  step = open<frmIV1>(2, 5);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(entries_of(step->cmbwinner()), Names{"No stables available"});
  EXPECT_EQ(done(*step, {"No stables available"}, 1), Names{"Sorry, the stable needs to have more than 2 active members."});
}

// ---- Whom they talk about ------------------------------------------------------------------

TEST_F(InterviewTest, TargetsLeaveOutTheSpeakersAndTheStableButNotTheUnfit) {
  struct Case {
    int16_t type;
    std::vector<int16_t> entries;
    Names offered;
  };
  // Each type's speakers, taken from the participant slots, are left out. Golf Seven and India
  // Nine are left out in every case, and "None" comes last.
  const std::vector<Case> cases{
      // Injured, touring Japan and unable to speak are all targets; the
      // development deal and other promotions' workers are not.
      {1, {1},
       {"Bravo Two", "Charlie Three", "Delta Four", "Echo Five", "Foxtrot Six", "Hotel Eight", "Juliet Ten",
        "Kilo Eleven", "None"}},
      {3, {3, 1}, {"Bravo Two", "Delta Four", "Echo Five", "Foxtrot Six", "Hotel Eight", "Juliet Ten", "Kilo Eleven", "None"}},
      {4, {3, 1, 2}, {"Delta Four", "Echo Five", "Foxtrot Six", "Hotel Eight", "Juliet Ten", "Kilo Eleven", "None"}},
      {2, {1, 2}, {"Charlie Three", "Delta Four", "Echo Five", "Foxtrot Six", "Hotel Eight", "Juliet Ten", "Kilo Eleven", "None"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    sheet_at(3, c.type);
    for (std::size_t k = 0; k < c.entries.size(); ++k) match_rec.participants[k] = c.entries[k];
    forms::instance<frmBookSheet>().cmdbook[3].click();
    auto* step = dynamic_cast<ChoiceStep*>(forms::visible_forms().back());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->lbltitle.caption(), "Book Step 4");
    EXPECT_EQ(step->label(0).caption(), c.type == 2 || c.type == 4 ? "Targets" : "Target");
    // Every target box of the step offers the same list and starts on "None".
    for (int row = 0; row < step->rows(); ++row) {
      EXPECT_EQ(entries_of(step->box(row)), c.offered);
      EXPECT_EQ(step->box(row).text(), "None");
    }
    forms::unload_all();
  }
  // A stable interview: no member of the stable, whatever his state.
  sheet_at(3, 5);
  // The stable name is set before opening. Every Iron Circle member is dropped along with Golf
  // Seven, and the target goes to the second slot, leaving the first slot empty.
  match_rec.stable_name = fixed_text("Iron Circle", 25);
  auto* step = open_at<frmIV1opp>(3);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(entries_of(step->cmbwinner()), (Names{"Foxtrot Six", "Hotel Eight", "Juliet Ten", "Kilo Eleven", "None"}));
  EXPECT_TRUE(done(*step, {"Hotel Eight"}).empty());
  EXPECT_EQ(match_rec.participants[1], 8);
}

TEST_F(InterviewTest, TwoTargetsAreBothNoneOneFirstOrTwoDifferentWorkers) {
  struct Case {
    int16_t type;
    Names picks;
    Names messages;
    std::vector<int16_t> targets;  // participants 3 to 5
  };
  // Both "None", a first target alone, or two different workers are accepted. A second target
  // without a first, or the same worker twice, is refused. For type 4, slot 3 keeps worker 2 and
  // the targets fill slots 4 and 5.
  const std::vector<Case> cases{
      {2, {"None", "None"}, {}, {0, 0, 0}},
      {2, {"Delta Four", "None"}, {}, {4, 0, 0}},
      {2, {"Delta Four", "Echo Five"}, {}, {4, 5, 0}},
      {2, {"None", "Delta Four"}, {"If the first opponent is 'None', then the second must be too!"}, {0, 0, 0}},
      {2, {"Delta Four", "Delta Four"}, {"Please select two different people!"}, {0, 0, 0}},
      {4, {"Delta Four", "Echo Five"}, {}, {2, 4, 5}},
      {4, {"None", "Echo Five"}, {"If the first opponent is 'None', then the second must be too!"}, {2, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + ": " + c.picks[0] + ", " + c.picks[1]);
    // Type 2 starts with speakers 1 and 2. Type 4 starts with manager 3 and workers 1 and 2.
    auto* step = open<frmIV2opp>(3, c.type, c.type == 2 ? std::vector<int16_t>{1, 2} : std::vector<int16_t>{3, 1, 2});
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(done(*step, c.picks, c.messages.size()), c.messages);
    EXPECT_EQ(std::vector<int16_t>(match_rec.participants.begin() + 2, match_rec.participants.begin() + 5), c.targets);
    forms::unload_all();
  }
  // One target: "None" stores 0 at once.
  auto* one = open<frmIV1opp>(3, 3, {3, 1, 9});
  ASSERT_NE(one, nullptr);
  EXPECT_TRUE(done(*one, {"None"}).empty());
  EXPECT_EQ(entries_1_to_6(), (std::vector<int16_t>{3, 1, 0, 0, 0, 0}));
}

// ---- What it is for -----------------------------------------------------------------------------

TEST_F(InterviewTest, ThePurposesOfferedFollowTheTargetsTurnsAndFeuds) {
  // Alpha One and Bravo Two have turns prepared; Delta Four feuds with Echo
  // Five (singles), and Alpha One and Kilo Eleven with Foxtrot Six and Juliet
  // Ten (tag); Bravo Two and Hotel Eight are partners in a tag feud.
  worker(1).turn_prepared = -1;
  // Charlie Three's prepared turn is set here so the cases can show that a manager's turn never
  // adds Turn.
  worker(2).turn_prepared = -1;
  worker(3).turn_prepared = -1;
  store();
  FeudRecord singles;
  singles.singles = -1;
  singles.wres1 = 5;
  singles.wres2 = 4;
  FeudRecord tag;
  tag.wres1 = 1;
  tag.wres2 = 11;
  tag.wres3 = 6;
  tag.wres4 = 10;
  FeudRecord partners;
  partners.wres1 = 2;
  partners.wres2 = 8;
  partners.wres3 = 7;
  partners.wres4 = 9;
  FeudRecord empty_slot;
  empty_slot.singles = -1;
  empty_slot.wres2 = 7;
  empty_slot.wres3 = 1;
  feuds_[0] = empty_slot;
  feuds_[2] = singles;
  feuds_[5] = tag;
  feuds_[7] = partners;
  store_feuds();
  // With a target, the basic three are offered. Turn is added when every non-manager speaker has a
  // turn prepared, and Continue Feud when a speaker and a target sit on opposite sides of a feud.
  // Without a target, the list is "None" plus the promotion purpose of the type.
  const Names basic{"None", "Verbal Attack", "Hype Upcoming Match"};
  auto plus = [&](const Names& more) {
    Names all = basic;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  struct Case {
    int16_t type;
    std::vector<int16_t> entries;
    Names offered;
  };
  // For example, {1, 6} gives Turn because Alpha One has a turn prepared, and Continue Feud
  // because Alpha One and Foxtrot Six are on opposite sides of the tag feud. In {3, 4, 9}, Charlie
  // Three's turn is ignored and Delta Four has none, so only the basic three are offered.
  const std::vector<Case> cases{
      {1, {1, 0}, {"None", "Self Promotion"}},
      {1, {4, 0}, {"None", "Self Promotion"}},
      {1, {1, 6}, plus({"Turn", "Continue Feud"})},
      {1, {6, 1}, plus({"Continue Feud"})},
      {1, {4, 5}, plus({"Continue Feud"})},
      {1, {2, 8}, plus({"Turn"})},  // partners: no feud
      {1, {7, 1}, basic},           // an empty slot never counts
      {2, {1, 2, 0, 0}, {"None", "Self Promotion"}},
      {2, {1, 2, 9, 6}, plus({"Turn", "Continue Feud"})},
      {2, {1, 4, 9, 7}, basic},  // one speaker's turn is not enough
      {2, {4, 9, 5, 0}, plus({"Continue Feud"})},
      {3, {3, 4, 0}, {"None", "Self Promotion"}},
      {3, {1, 4, 5}, plus({"Continue Feud"})},  // the worker feuds; the manager's turn plays no part
      {3, {3, 1, 10}, plus({"Turn", "Continue Feud"})},
      {3, {3, 4, 9}, basic},
      {4, {3, 1, 2, 0, 0}, {"None", "Self Promotion"}},
      {4, {3, 1, 2, 4, 0}, plus({"Turn"})},
      {4, {9, 4, 7, 8, 5}, plus({"Continue Feud"})},
      {4, {3, 1, 4, 9, 0}, basic},
      {5, {0, 0}, {"None", "Stable Promotion"}},
      {5, {0, 6}, basic},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + ", " + std::to_string(c.entries[0]) + "/" +
                 std::to_string(c.entries[1]));
    auto* step = open<frmIVPurpose>(4, c.type, c.entries);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->lbltitle.caption(), "Book Step 5");
    EXPECT_EQ(step->label(0).caption(), "Purpose");
    EXPECT_EQ(entries_of(step->cmbwinner()), c.offered);
    EXPECT_EQ(step->cmbwinner().text(), "None");
    forms::unload_all();
  }
  // "None" is a purpose of its own.
  auto* step = open<frmIVPurpose>(4, 1, {1, 0});
  ASSERT_NE(step, nullptr);
  EXPECT_TRUE(done(*step, {"None"}).empty());
  EXPECT_EQ(match_rec.purpose, 6);
  EXPECT_TRUE(forms::instance<frmBookSheet>().finished);
}

// ---- The look ------------------------------------------------------------------------------

TEST_F(InterviewTest, EveryStepShowsItsLongestEntriesWhole) {
  const std::filesystem::path pictures = skinned_picture_folder(game_.path());
  // Graphical buttons and the default skin are set so the pictures show the skinned look.
  graphical_buttons = flag_true;
  use_default_skin();
  // These names are 19 and 20 characters long, and the stable's name fills all 25, so each row
  // must show its longest text.
  worker(1).name = fixed_text("Genevieve Sauvageau", 25);
  worker(2).name = fixed_text("Marguerite Delacroix", 25);
  // Alpha One's prepared turn makes the purpose list for {1, 2} offer Turn as well.
  worker(1).turn_prepared = -1;
  store();
  // All three members are active, so the stable passes the count and appears in the list.
  stables_.push_back(stable("Brotherhood Of The Anvils", player_fed, {1, 2, 3}));
  store_stables();
  struct Shot {
    const char* dialog;
    int step;
    int16_t type;
    std::vector<int16_t> entries;
    Names picks;
  };
  const std::vector<Shot> shots{
      {"frmIVType", 1, 0, {}, {"Single Worker With Manager"}},
      {"frmIV1", 2, 1, {}, {"Marguerite Delacroix"}},
      {"frmIV1-stable", 2, 5, {}, {"Brotherhood Of The Anvils"}},
      {"frmIV2", 2, 2, {}, {"Genevieve Sauvageau", "Marguerite Delacroix"}},
      {"frmIV1m", 2, 3, {}, {"Charlie Three", "Marguerite Delacroix"}},
      {"frmIV2m", 2, 4, {}, {"Charlie Three", "Genevieve Sauvageau", "Marguerite Delacroix"}},
      {"frmIV1opp", 3, 1, {3}, {"Marguerite Delacroix"}},
      {"frmIV2opp", 3, 2, {3, 4}, {"Genevieve Sauvageau", "Marguerite Delacroix"}},
      {"frmIVPurpose", 4, 1, {1, 2}, {"Hype Upcoming Match"}},
  };
  for (const Shot& s : shots) {
    SCOPED_TRACE(s.dialog);
    frmBookSheet& sheet = sheet_at(s.step, s.type);
    for (std::size_t k = 0; k < s.entries.size(); ++k) match_rec.participants[k] = s.entries[k];
    sheet.cmdbook[s.step].click();
    auto* step = dynamic_cast<ChoiceStep*>(forms::visible_forms().back());
    ASSERT_NE(step, nullptr);
    // Each long pick is set and read back, which proves it is in the list before the picture is
    // taken.
    for (std::size_t row = 0; row < s.picks.size(); ++row) {
      step->box(static_cast<int>(row)).set_text(s.picks[row]);
      EXPECT_EQ(step->box(static_cast<int>(row)).text(), s.picks[row]);
    }
    // Only the writing of each picture is checked. The stable shot gets its own name because it
    // shares frmIV1 with the single worker.
    EXPECT_TRUE(step->save_picture((pictures / (std::string(s.dialog) + ".png")).string()));
    forms::unload_all();
  }
}

}  // namespace
}  // namespace test_interview_dialogs
