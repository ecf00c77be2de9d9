// The hidden event: the scene plays once, then founds its two promotions and
// their owners.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/day_transaction.h"
#include "core/file_images.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/text.h"
#include "forms/forms.h"
#include "mainscreen/frmGorvy.h"
#include "mainscreen/frmMainScreen.h"
#include "tests/support/disk_faults.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/save_slot_fixture.h"


namespace test_hidden_event {
using namespace core;

namespace {

constexpr int16_t player_fed = 2;

template <class Rec>
std::vector<Rec> stored(Stem<Rec> stem) {
  std::vector<Rec> out;
  if (!open_file(stem)) return out;
  // Positions run from 1 to stem.count, and each read_record fills stem.rec, which is copied out
  // before the next read. A file that fails to open gives an empty vector, so a size check then
  // sees zero records.
  for (int32_t p = 1; p <= stem.count; ++p) {
    read_record(stem, p);
    out.push_back(stem.rec);
  }
  close_file(stem);
  return out;
}

// The slot holds the game record with the hidden event pending, four promotions and three staff.
// The gaps in their ids let the tests show that new records take the smallest free id.
class HiddenEventTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    // A fixed seed makes each random draw repeatable, Gorvy's reply among them.
    seed_random(11);
    game_.make_standard();
    name_the_months();
    // The end code hidden_event is what marks the scene as pending: loading the main screen opens
    // frmGorvy while it is set, and a finished Continue clears it.
    new_game_info(player_fed, make_date(2004, 3, 15)).end_code = end_code::hidden_event;
    ASSERT_TRUE(store_game_info());
    // Ids with gaps: 3 and 5 are free below the highest promotion id, 1 and
    // 4 below the highest staff id.
    std::vector<PromotionRecord> feds;
    for (int16_t id : {1, 2, 4, 6}) {
      PromotionRecord p = PromotionRecord::new_record();
      p.id = id;
      p.name = fixed_text("Promotion " + std::to_string(id), 40);
      feds.push_back(p);
    }
    ASSERT_TRUE(rewrite_file(promo_stem, feds));
    std::vector<StaffRecord> staff;
    for (int16_t id : {2, 3, 7}) {
      StaffRecord s = StaffRecord::new_record();
      s.id = id;
      s.name = fixed_text("Staff " + std::to_string(id), 25);
      staff.push_back(s);
    }
    ASSERT_TRUE(rewrite_file(staff_stem, staff));
  }
  void TearDown() override {
    // Unloading every form and resetting the globals keeps a form or value such as game_over_code
    // from carrying into the next test.
    forms::unload_all();
    reset_globals();
  }

  ScriptedDialogs dialogs_;
};

TEST_F(HiddenEventTest, ThePendingSceneOpensAtTheFirstRefreshAndPlaysItsDialogue) {
  // An incident (kind 5, subject 1) is also waiting, so the checks below show that the scene, not
  // the incident, takes the first refresh.
  ASSERT_TRUE(rewrite_file(incident_stem, std::vector<IncidentRecord>{{5, 1}}));
  // Loading the main screen alone runs the refresh that opens the scene.
  frmMainScreen& main = forms::load<frmMainScreen>();
  ASSERT_TRUE(forms::is_loaded<frmGorvy>());
  frmGorvy& scene = forms::instance<frmGorvy>();
  EXPECT_TRUE(scene.visible());
  // The scene leaves the main screen enabled, unlike the history window.
  EXPECT_TRUE(main.enabled());
  // While the scene waits the Next Day button is not taken by an incident.
  EXPECT_EQ(game_over_code, end_code::hidden_event);
  EXPECT_EQ(main.cmdnext.caption(), "Next Day");
  EXPECT_EQ(scene.lbltitle.caption(), " Meanwhile, somewhere in a laboratory....");
  // rfind(prefix, 0) == 0 is a starts-with test, since the caption goes on past the prefix.
  EXPECT_EQ(scene.caption().rfind("Tarnvale : ", 0), 0u);
  ASSERT_EQ(scene.lsttext.list_count(), 15);
  EXPECT_EQ(scene.lsttext.list(0), "Zaruv : Gorvy...what *are* you doing?");
  EXPECT_EQ(scene.lsttext.list(5).rfind("Zaruv : Gorvy...", 0), 0u);
  EXPECT_EQ(scene.lsttext.list(6).rfind("Gorvy : Zopp!", 0), 0u);
  EXPECT_EQ(scene.lsttext.list(13).rfind("Zaruv : ", 0), 0u);
  EXPECT_TRUE(scene.lsttext.list(13).ends_with("...of wrestling!!"));
  EXPECT_EQ(scene.lsttext.list(14), "Gorvy : Zopp.");
  // Nothing is written before Continue.
  EXPECT_EQ(stored(promo_stem).size(), 4u);
  // The stored game record still has the pending end code until Continue is clicked.
  EXPECT_EQ(stored(gameinfo_stem)[0].end_code, end_code::hidden_event);
}

TEST_F(HiddenEventTest, GorvysReplyChangesFromGameToGame) {
  std::set<std::string> replies;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    seed_random(seed);
    frmGorvy& scene = forms::load<frmGorvy>();
    replies.insert(scene.lsttext.list(6));
    // Unloading lets the next load build its list again under the new seed.
    forms::unload<frmGorvy>();
  }
  EXPECT_EQ(replies.size(), 5u);
  EXPECT_EQ(replies.count("Gorvy : Zopp! I think so Zaruv, but can fifteen cruiserweights really fit in one car?"), 1u);
}

TEST_F(HiddenEventTest, ContinueFoundsBothPromotionsAndTheirOwnersOnce) {
  game_date = make_date(2004, 3, 15);
  frmMainScreen& main = forms::load<frmMainScreen>();
  main.set_enabled(false);
  forms::instance<frmGorvy>().cmdgo.click();
  EXPECT_FALSE(forms::is_loaded<frmGorvy>());
  EXPECT_TRUE(main.enabled());
  // Continue must close every file it opened.
  EXPECT_EQ(open_file_count(), 0);
  EXPECT_EQ(stored(gameinfo_stem)[0].end_code, end_code::none);
  EXPECT_EQ(game_over_code, end_code::none);

  const std::vector<PromotionRecord> feds = stored(promo_stem);
  ASSERT_EQ(feds.size(), 6u);
  // The new promotions are appended after the four existing records, ZAD before ZKW, even though
  // their ids 3 and 5 fall inside the old range.
  const PromotionRecord& zad = feds[4];
  const PromotionRecord& zkw = feds[5];
  EXPECT_EQ(trim(zad.name), "Dezez Idadozodez Uzirovezo");
  EXPECT_EQ(trim(zkw.name), "Zopp Kelb Wrestling");
  EXPECT_EQ(zad.id, 3);  // the smallest ids nobody used
  EXPECT_EQ(zkw.id, 5);
  EXPECT_EQ(trim(zad.initials), "ZAD");
  EXPECT_EQ(trim(zkw.logo), "fantasy_ZKW.jpg");
  EXPECT_EQ(zad.size, 1);
  EXPECT_EQ(zkw.size, 6);
  EXPECT_EQ(zad.money, 100'000'000);
  EXPECT_EQ(zkw.money, 10'000);
  // Only the first history slot gets a value; the other four hold -1.
  EXPECT_EQ(zad.status_history, (std::array<int16_t, 5>{550, -1, -1, -1, -1}));
  EXPECT_EQ(zkw.status_history, (std::array<int16_t, 5>{75, -1, -1, -1, -1}));
  EXPECT_EQ(zad.money_history, (std::array<int32_t, 5>{100'000'000, -1, -1, -1, -1}));
  EXPECT_EQ(zad.production, 80);
  EXPECT_EQ(zad.price_large, 60);
  EXPECT_EQ(zkw.price_tv, 15);
  EXPECT_EQ(zad.risk, 20);
  EXPECT_EQ(trim(zad.camp_name), "The Zaruv Train");
  EXPECT_EQ(zad.camp_facilities, 4);
  EXPECT_EQ(trim(zkw.camp_name), "None");
  EXPECT_EQ(trim(zad.dev_name), "Little Zaruv Wrestling");
  EXPECT_EQ(trim(zkw.dev_name), "None");
  EXPECT_EQ(trim(zad.camp_graduation), "March 05");
  EXPECT_EQ(trim(zkw.camp_graduation), "March 05");
  EXPECT_EQ(trim(zad.banner), "None");
  EXPECT_EQ(trim(zad.version), "4");
  for (const PromotionRecord* p : {&zad, &zkw}) {
    // reserved_a is only bounded to 1..4 here, not checked for an exact value.
    EXPECT_GE(p->reserved_a, 1);
    EXPECT_LE(p->reserved_a, 4);
    EXPECT_EQ(p->base, 1);
    for (const auto& split : p->split_name) EXPECT_EQ(trim(split), "None");
  }

  const std::vector<StaffRecord> staff = stored(staff_stem);
  ASSERT_EQ(staff.size(), 5u);
  // The two owners are appended at positions 3 and 4 and take ids 1 and 4, the free ids below the
  // highest staff id, 7.
  const StaffRecord& zaruv = staff[3];
  const StaffRecord& gorvy = staff[4];
  EXPECT_EQ(trim(zaruv.name), "The Zaruv");
  EXPECT_EQ(trim(gorvy.name), "Gorvy");
  EXPECT_EQ(zaruv.id, 1);
  EXPECT_EQ(gorvy.id, 4);
  // Each owner's employer must equal its promotion's newly given id, so the promotion file and the
  // staff file agree.
  EXPECT_EQ(zaruv.employer, zad.id);
  EXPECT_EQ(gorvy.employer, zkw.id);
  EXPECT_EQ(zaruv.wage, 2);
  EXPECT_EQ(gorvy.wage, 4);
  EXPECT_EQ(trim(zaruv.picture), "Zaruv.jpg");
  EXPECT_EQ(trim(gorvy.picture), "Gorvy.jpg");
  for (const StaffRecord* s : {&zaruv, &gorvy}) {
    EXPECT_EQ(s->role, 1);
    EXPECT_EQ(s->age, 1);
    EXPECT_EQ(s->gender, flag_true);
    EXPECT_EQ(s->birth_month, 0);
    EXPECT_EQ(s->talent, 100);
    EXPECT_EQ(s->backstage, 100);
    EXPECT_EQ(s->unsackable, flag_true);
    EXPECT_EQ(s->booker, flag_true);
  }

  // Once only: the next refresh opens nothing.
  main.update_main();
  EXPECT_FALSE(forms::is_loaded<frmGorvy>());
  EXPECT_EQ(stored(promo_stem).size(), 6u);
}

// Continue failing at any disk call is reported and founds nothing: the
// scene waits with the game record in memory as the slot has it, and the
// next Continue founds both promotions once.
TEST_F(HiddenEventTest, AFailedContinueLeavesTheSceneWaitingAndTheNextFoundsOnce) {
  keep_errors();
  // A snapshot of the slot's files, which reset writes back before every run.
  const auto start = disk_faults::files_of("s1");
  // reset deletes files made since the snapshot, restores the snapshot, removes both journal files
  // and clears errors. It then reloads the main screen, which opens the scene again, and disables
  // it.
  const auto reset = [&] {
    forms::unload_all();
    forget_running_day();
    for (const auto& [name, bytes] : disk_faults::files_of("s1"))
      if (start.count(name) == 0) std::filesystem::remove(std::filesystem::path("s1") / name);
    for (const auto& [name, bytes] : start) game_.make_file("s1/" + name, bytes);
    std::filesystem::remove("s1.journal");
    std::filesystem::remove("s1.journal.new");
    errors_.clear();
    forms::load<frmMainScreen>().set_enabled(false);
  };
  const auto go = [] { forms::instance<frmGorvy>().cmdgo.click(); };
  // calls_of counts the disk calls one Continue makes after a reset. The loop below then fails
  // each of those calls in turn with EIO.
  const long calls = disk_faults::calls_of(reset, go);
  ASSERT_GT(calls, 0);
  for (long at = 1; at <= calls; ++at) {
    SCOPED_TRACE("EIO at disk call " + std::to_string(at) + " of " + std::to_string(calls));
    reset();
    // A copy of the player's promotion buffer, so a failed Continue can be checked to leave it as
    // it was.
    const PromotionRecord player = promo_rec;
    inject_disk_fault({.at = at, .error = EIO, .stop = false});
    go();
    clear_disk_fault();
    // A scene still loaded means the failure was reported before anything was founded. A second
    // Continue must then succeed without a new error.
    if (forms::is_loaded<frmGorvy>()) {
      EXPECT_FALSE(errors_.empty());
      EXPECT_EQ(promo_rec.id, player.id);  // before the look below fills the buffer
      EXPECT_EQ(gameinfo_rec.end_code, end_code::hidden_event);
      EXPECT_EQ(game_over_code, end_code::hidden_event);
      EXPECT_EQ(stored(promo_stem).size(), 4u);
      errors_.clear();
      go();
      EXPECT_TRUE(errors_.empty()) << errors_.front();
    }
    EXPECT_FALSE(forms::is_loaded<frmGorvy>());
    forget_running_day();
    // On either path, a day left marked unfinished must roll back. The slot must end with the end
    // code cleared, six promotions and five staff, so the founding happened once.
    if (day_unfinished("s1/")) {
      EXPECT_TRUE(roll_back_day("s1/"));
    }
    EXPECT_EQ(stored(gameinfo_stem)[0].end_code, end_code::none);
    EXPECT_EQ(stored(promo_stem).size(), 6u);
    EXPECT_EQ(stored(staff_stem).size(), 5u);
    // Stopping at the first failing position keeps one fault from repeating through every later
    // run.
    if (HasFailure()) return;
  }
  set_error_reporter({});
}

TEST_F(HiddenEventTest, ASlotReloadedBeforeContinueShowsTheSceneAgain) {
  // The pending end code stays in the slot until Continue, so unloading and reloading brings the
  // scene back.
  forms::load<frmMainScreen>();
  ASSERT_TRUE(forms::is_loaded<frmGorvy>());
  forms::unload_all();
  forms::load<frmMainScreen>();
  EXPECT_TRUE(forms::is_loaded<frmGorvy>());
}

}  // namespace
}  // namespace test_hidden_event
