// Screen actions under a power cut after a first attempt played again: an
// action stopped (the program killed) or failed at any disk call, then the
// slot loaded as the next start does; every state a power cut could leave of
// that whole run, with any of the bytes and name changes not yet flushed lost
// or kept, loads as the slot before the action or after it. The actions make
// or remove a file, as the ones that once lost a folder's flush did.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/day_transaction.h"
#include "core/errors.h"
#include "core/file_images.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "games/frmNotepad.h"
#include "mainscreen/frmIncident.h"
#include "tests/support/crash_states.h"
#include "tests/support/disk_faults.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"

namespace test_power_cut_replays {
using namespace core;
namespace fs = std::filesystem;

namespace {

constexpr int16_t player = 1;

class PowerCutReplayTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    game_.make_standard();
    use_default_skin();
    player_fed_id = player;
    game_date = 40100;
    keep_errors();
    GameInfoRecord info = GameInfoRecord::new_record();
    info.player_fed_id = player;
    info.player_name = fixed_text("Maren Ostlake", 25);
    write_file("gameinfo.dat", std::vector<GameInfoRecord>{info});
    PromotionRecord mine = basic_promotion(player, "The TVW Promotion", "TVW");
    mine.logo = fixed_text("None", 20);
    mine.size = 3;
    mine.image = 55;
    mine.money = 500'000;
    write_file("promos.dat", std::vector<PromotionRecord>{mine});
    StaffRecord boss = basic_staff(4, "Ysolde Marr", staff_role::owner, player);
    boss.picture = fixed_text("None", 20);
    write_file("staff.dat", std::vector<StaffRecord>{boss});
    WrestlerRecord worker = basic_worker(2, "Kestrel Vane", player);
    worker.picture = fixed_text("None", 20);
    worker.contract_months = 12;
    worker.morale = worker.behaviour = worker.attitude = worker.player_opinion = 50;
    write_file("wrestler.dat", std::vector<WrestlerRecord>{worker});
    write_file<RelationshipRecord>("relate.dat", {});
    write_file("feudinfo.dat", std::vector<FeudRecord>(8, FeudRecord::blank()));
    write_file<BeltRecord>("belt.dat", {});
    write_file<StableRecord>("stables.dat", {});
    write_file<TvShowRecord>("tv.dat", {});
    close_all_files();
  }
  void TearDown() override {
    forms::unload_all();
    set_error_reporter({});
    reset_globals();
  }

  // One incident left in the queue.
  void queue(const IncidentRecord& incident) {
    std::vector<IncidentRecord> list(10);
    list[0] = incident;
    write_file("incident.tmp", list);
  }

  // Walks `action` with the extended crash-state model: `prepare` sets the
  // slot up before each run (the files written afresh) and the screen
  // opened; after it the slot must load as it was or as the action leaves it.
  void expect_before_or_after(const std::function<void()>& prepare, const std::function<void()>& action) {
    const fs::path slot = game_.path() / "s1";
    std::map<std::string, std::string> start;
    const auto reset = [&] {
      forms::unload_all();
      forget_running_day();
      disk_faults::put_slot_back(game_.path(), start);
      player_fed_id = player;
      game_date = 40100;
      seed_random(3);  // an answer may draw
      errors_.clear();
      prepare();
    };
    forms::unload_all();
    start = disk_faults::files_of(slot);
    reset();
    action();
    forms::unload_all();
    forget_running_day();
    const auto after = disk_faults::files_of(slot);
    ASSERT_NE(after, start);
    crash_states::for_each_state_played_again(
        {fs::canonical(game_.path()), fs::canonical(slot)}, reset, action,
        [] {
          forms::unload_all();
          if (day_unfinished("s1/")) roll_back_day("s1/");  // as the slot's next load does
        },
        [&] {
          if (day_unfinished("s1/")) {
            EXPECT_TRUE(roll_back_day("s1/"));
          }
          EXPECT_FALSE(day_unfinished("s1/"));
          const auto loaded = disk_faults::files_of(slot);
          EXPECT_TRUE(loaded == start || loaded == after) << "the slot is half an action";
        });
    forms::unload_all();
    errors_.clear();
  }
};

// The owner's money report answered, the last of the queue: the money moves
// and the queue's file goes.
TEST_F(PowerCutReplayTest, TheLastIncidentAnswered) {
  queue({9, 0});
  expect_before_or_after([] { forms::load<frmIncident>(); },
                         [] {
                           if (forms::is_loaded<frmIncident>()) forms::instance<frmIncident>().cmdok.click();
                         });
}

// A worker fired from his incident, the last of the queue: his record
// changes and the queue's file goes.
TEST_F(PowerCutReplayTest, AWorkerFiredFromTheLastIncident) {
  queue({1, 2});
  ScriptedDialogs boxes;
  expect_before_or_after(
      [&] {
        forms::load<frmIncident>();
        while (boxes.remaining() < 1) boxes.answer_next(forms::Answer::yes);
      },
      [] {
        if (forms::is_loaded<frmIncident>()) forms::instance<frmIncident>().cmdfire.click();
      });
}

// The notepad's first notes kept: the notes' file is made, and the bold
// setting stored with it.
TEST_F(PowerCutReplayTest, TheFirstNotesKept) {
  expect_before_or_after([] { forms::load<frmNotepad>(); },
                         [] {
                           if (!forms::is_loaded<frmNotepad>()) return;
                           frmNotepad& notepad = forms::instance<frmNotepad>();
                           notepad.txtnote.set_text("Book the cage match at the spring event.");
                           notepad.cmdbold.click();
                           notepad.cmdback.click();
                         });
}

}  // namespace
}  // namespace test_power_cut_replays
