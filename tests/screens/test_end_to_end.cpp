// The game played through its screens as a player would: from the title to a
// new game with the shipped database, two weeks of Next Day with every card,
// incident and message handled, quit and load the game again, then months
// more (or until the game itself ends).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "booking/frmBooking.h"
#include "booking/frmPPVBooking.h"
#include "core/globals.h"
#include "core/maintenance.h"
#include "core/random.h"
#include "core/text.h"
#include "core/version_checks.h"
#include "forms/forms.h"
#include "games/frmDisclaimer.h"
#include "games/frmGameMenu.h"
#include "games/frmLoadGame.h"
#include "games/frmNewGame.h"
#include "games/frmPickSaveSlot.h"
#include "games/frmTitleScreen.h"
#include "mainscreen/frmGorvy.h"
#include "mainscreen/frmIncident.h"
#include "mainscreen/frmMainScreen.h"
#include "mainscreen/frmNews.h"
#include "mainscreen/frmTheEnd.h"
#include "mainscreen/frmTop100.h"
#include "tests/support/shipped_folder.h"
#include "tests/support/staff_booking.h"
#include "tests/support/temp_game_folder.h"


namespace test_end_to_end {
namespace fs = std::filesystem;
using namespace core;

namespace {

// Answers every box as a player who agrees to everything would, and keeps
// the titles of the boxes shown.
class AgreeableDialogs : public forms::DialogService {
 public:
  AgreeableDialogs() : previous_(forms::dialog_service()) { forms::set_dialog_service(this); }
  ~AgreeableDialogs() override { forms::set_dialog_service(previous_); }

  forms::Answer show_message(std::string_view text, forms::Buttons buttons, forms::Icon,
                             std::string_view title) override {
    shown.push_back(std::string(title) + ": " + std::string(text));
    titles.insert(std::string(title));
    return buttons == forms::Buttons::yes_no ? forms::Answer::yes : forms::Answer::ok;
  }
  std::string show_input(std::string_view, std::string_view, std::string_view proposed) override {
    return std::string(proposed);
  }

  std::vector<std::string> shown;
  std::set<std::string> titles;

 private:
  forms::DialogService* previous_;
};

std::map<std::string, std::string> slot_files(const fs::path& slot) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(slot)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

class EndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!copy_shipped_game_folder(game_.path())) GTEST_SKIP() << "no game folder was built";
    reset_globals();
    forms::reset_program_ended();
    seed_random(20261213);
  }
  void TearDown() override {
    forms::unload_all();
    forms::reset_program_ended();
    reset_globals();
  }

  // Close whatever the day left open in front of the main screen.
  void settle() {
    for (int guard = 0; guard < 50; ++guard) {
      if (forms::is_loaded<frmIncident>()) {
        forms::instance<frmIncident>().cmdok.click();
        ++incidents_seen_;
      } else if (forms::is_loaded<frmTop100>()) {
        forms::instance<frmTop100>().cmdback.click();
      } else if (forms::is_loaded<frmGorvy>()) {
        forms::instance<frmGorvy>().cmdgo.click();
      } else {
        return;
      }
    }
    FAIL() << "a screen would not close";
  }

  // The TV show booked by the first booker with the first ten workers, or
  // cancelled every other time.
  void take_tv_card() {
    auto& card = forms::instance<frmBooking>();
    if (tv_cards_++ % 2 == 0) {
      card.cmdcancel.click();
      return;
    }
    ASSERT_TRUE(book_tv_card_by_staff());
    if (forms::is_loaded<frmBooking>()) forms::instance<frmBooking>().cmdcancel.click();
  }

  void read_mail() {
    auto& main = forms::instance<frmMainScreen>();
    if (!main.cmdnews.visible() || !main.cmdnews.enabled()) return;
    main.cmdnews.click();
    if (!forms::is_loaded<frmNews>()) return;
    auto& inbox = forms::instance<frmNews>();
    for (int i = 0; i < 5; ++i) inbox.cmdnext.click();
    inbox.cmdclose.click();
  }

  TempGameFolder game_;
  int incidents_seen_ = 0;
  int tv_cards_ = 0;
};

TEST_F(EndToEnd, APlayerPlaysMonthsOfDaysQuitsAndLoadsTheGameAgain) {
  AgreeableDialogs dialogs;

  forms::load<frmTitleScreen>();
  ASSERT_FALSE(forms::program_ended());
  forms::instance<frmTitleScreen>().imgTitle.click();
  ASSERT_TRUE(forms::is_loaded<frmDisclaimer>());
  auto& disclaimer = forms::instance<frmDisclaimer>();
  ASSERT_EQ(disclaimer.lstfiles.list(disclaimer.lstfiles.list_count() - 1), "Load Successful");
  disclaimer.cmdcontinueb.click();
  ASSERT_TRUE(forms::is_loaded<frmGameMenu>());

  forms::instance<frmGameMenu>().cmdnewgame.click();
  ASSERT_TRUE(forms::is_loaded<frmNewGame>());
  forms::instance<frmNewGame>().cmdbegin.click();
  ASSERT_TRUE(forms::is_loaded<frmPickSaveSlot>());
  forms::instance<frmPickSaveSlot>().cmdload[0].click();
  ASSERT_TRUE(forms::is_loaded<frmMainScreen>());
  EXPECT_EQ(trim(data_folder), "s1/");

  const Date first_day = game_date;
  int cards = 0;
  // Next Day until the date or the end of the game; true when the game ended.
  const auto play_until = [&](Date last) {
    for (int turn = 0; turn < 400 && game_date < last; ++turn) {
      settle();
      if (forms::is_loaded<frmTheEnd>()) return true;
      auto& main = forms::instance<frmMainScreen>();
      EXPECT_TRUE(main.visible());
      EXPECT_TRUE(main.enabled()) << "day " << game_date - first_day;
      if (!main.visible() || !main.enabled()) return false;
      if (turn % 15 == 0) read_mail();
      main.cmdnext.click();
      if (forms::is_loaded<frmBooking>()) {
        ++cards;
        take_tv_card();
      } else if (forms::is_loaded<frmPPVBooking>()) {
        ++cards;
        forms::instance<frmPPVBooking>().cmdcancel.click();
      }
    }
    settle();
    return forms::is_loaded<frmTheEnd>();
  };

  // Two weeks, then quit to the menu and load the game again.
  ASSERT_FALSE(play_until(first_day + 14)) << "the game ended within two weeks";
  EXPECT_GE(game_date, first_day + 14);
  const Date quit_day = game_date;
  forms::instance<frmMainScreen>().cmdquit.click();
  ASSERT_TRUE(forms::is_loaded<frmGameMenu>());
  ASSERT_FALSE(forms::is_loaded<frmMainScreen>());
  forms::instance<frmGameMenu>().cmdloadgame.click();
  ASSERT_TRUE(forms::is_loaded<frmLoadGame>());
  forms::instance<frmLoadGame>().cmdload[0].click();
  ASSERT_TRUE(forms::is_loaded<frmMainScreen>());
  EXPECT_EQ(game_date, quit_day);

  // Then four months in all, unless the game ends first: a promotion that
  // falls a size level may cost the player his job, which is the game's own
  // end, shown on its end screen.
  if (play_until(first_day + 120)) {
    EXPECT_GE(game_over_code, 1);
    EXPECT_LE(game_over_code, 9);
  } else {
    EXPECT_GE(game_date, first_day + 120);
  }
  EXPECT_GT(cards, 0) << "the promotion had no show";

  for (const std::string title : {"Error!", "Error"}) {
    EXPECT_EQ(dialogs.titles.count(title), 0u) << title;
  }
  for (const auto& box : dialogs.shown) EXPECT_EQ(box.find("Error"), std::string::npos) << box;
  settle();
  forms::unload_all();

  // The slot's database is still in the current format, and the game's own
  // maintenance finds nothing to repair in it.
  data_folder = "s1/";
  EXPECT_TRUE(check_event_version() && check_net_version() && check_spo_version() && check_staff_version() &&
              check_stb_version() && check_team_version() && check_tv_version() && check_wres_version() &&
              check_promo_version() && check_belt_version());
  const auto before = slot_files("s1");
  ASSERT_TRUE(maintain_database());
  const auto after = slot_files("s1");
  for (const auto& [name, bytes] : before) {
    ASSERT_TRUE(after.count(name)) << name;
    EXPECT_TRUE(after.at(name) == bytes) << name << " changed under maintenance";
  }
  EXPECT_EQ(open_file_count(), 0);
}

}  // namespace
}  // namespace test_end_to_end
