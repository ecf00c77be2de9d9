// The game played through its screens as a player would: from the title to a
// new game with the shipped database, the first TV show and the first event
// booked by hand through the booking sheet (a singles match, a tag match, a
// three-way match, an interview and an angle) and run on the show screen to
// its recap, two weeks of Next Day with every card, incident and message
// handled, quit and load the game again, then months more (or until the game
// itself ends).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "booking/frmBookMatchStyle.h"
#include "booking/frmBookSheet.h"
#include "booking/frmBookStyle.h"
#include "booking/frmBookType.h"
#include "booking/frmBooking.h"
#include "booking/frmPPVBooking.h"
#include "booking/participant_dialog.h"
#include "booking/result_dialog.h"
#include "core/globals.h"
#include "core/maintenance.h"
#include "core/random.h"
#include "core/text.h"
#include "core/version_checks.h"
#include "forms/forms.h"
#include "forms/layout_check.h"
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
#include "show/frmMatchOutput.h"
#include "show/frmPostShow.h"
#include "tests/support/card_fixture.h"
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
    return forms::is_question(buttons) ? forms::Answer::yes : forms::Answer::ok;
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
    seed_random(1);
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

  // The first TV show booked and run by hand; after it, every other one
  // cancelled and the rest booked by the first booker with the first ten
  // workers.
  void take_tv_card() {
    auto& card = forms::instance<frmBooking>();
    if (tv_cards_++ == 0) {
      run_by_hand(card);
    } else if (tv_cards_ % 2 == 0) {
      card.cmdcancel.click();
    } else {
      ASSERT_TRUE(book_tv_card_by_staff());
      if (forms::is_loaded<frmBooking>()) forms::instance<frmBooking>().cmdcancel.click();
    }
  }

  // The first event booked and run by hand, the others cancelled.
  void take_event_card() {
    auto& card = forms::instance<frmPPVBooking>();
    if (event_cards_++ == 0) {
      run_by_hand(card);
    } else {
      card.cmdcancel.click();
    }
  }

  // One segment of every kind in the first five slots, then singles matches
  // until the card has what its show needs; started and run on the show
  // screen, segment by segment, to the recap and its Finish.
  template <class Card>
  void run_by_hand(Card& card) {
    const std::vector<std::vector<std::string>> kinds{
        {"Match", "1 vs 1", "Singles"},
        {"Match", "2 vs 2", "Tag"},
        {"Match", "1 vs 1 vs 1"},
        {"Interview"},
        {"Angle", "1 vs 1 Angles", "Run In Attack"},
    };
    // The TV card's Book buttons count from 1, the event card's from 0.
    const int first = std::is_same_v<Card, frmBooking> ? 1 : 0;
    const std::size_t boxes_before = dialogs_.shown.size();
    int button = first;
    for (const auto& picks : kinds) {
      book_by_hand(card, button++, picks);
      if (HasFatalFailure()) return;
    }
    while (!card.cmddoshow.enabled() && button < card.cmdbook.size() && card.cmdbook[button].enabled()) {
      book_by_hand(card, button++, kinds[0]);
      if (HasFatalFailure()) return;
    }
    const int segments = button - first;
    const std::vector<SegmentRecord> booked = card_file();
    ASSERT_GE(booked.size(), 5u);
    const std::vector<std::pair<int16_t, int16_t>> kind_and_layout{
        {segment_kind::match, 1}, {segment_kind::match, 2}, {segment_kind::match, 3}, {segment_kind::interview, 0},
        {segment_kind::angle, 8}};
    for (std::size_t k = 0; k < kind_and_layout.size(); ++k) {
      EXPECT_EQ(booked[k].segment_type, kind_and_layout[k].first) << "slot " << k + 1;
      if (kind_and_layout[k].second != 0) {
        EXPECT_EQ(booked[k].style, kind_and_layout[k].second) << "slot " << k + 1;
      }
    }

    ASSERT_TRUE(card.cmddoshow.enabled()) << "the card cannot start with " << segments << " segments";
    const Date show_day = game_date;
    card.cmddoshow.click();
    ASSERT_TRUE(forms::is_loaded<frmMatchOutput>()) << "the show screen did not open";
    // Booking and starting by hand, a player meets only the workers'
    // refusals, his own answers to them and the question before the start.
    const std::set<std::string> expected_titles{"Refusal!", "Refusal", "Creative Control", "Continue?", "Sure?"};
    int starts = 0;
    for (std::size_t k = boxes_before; k < dialogs_.shown.size(); ++k) {
      const std::string& box = dialogs_.shown[k];
      const std::string title = box.substr(0, box.find(": "));
      EXPECT_TRUE(expected_titles.count(title)) << box;
      starts += title == "Sure?";
    }
    EXPECT_EQ(starts, 1);
    int shown = 1;
    for (; shown < 20 && forms::is_loaded<frmMatchOutput>(); ++shown) {
      EXPECT_FALSE(forms::instance<frmMatchOutput>().txtreport.text().empty()) << "segment " << shown;
      forms::instance<frmMatchOutput>().cmdnext.click();
    }
    EXPECT_EQ(shown - 1, segments) << "one screen per segment booked";
    ASSERT_TRUE(forms::is_loaded<frmPostShow>()) << "the recap follows the show";
    auto& recap = forms::instance<frmPostShow>();
    EXPECT_EQ(recap.cmdback.caption(), "Finish");
    EXPECT_TRUE(recap.txtoverall.caption().ends_with("%")) << recap.txtoverall.caption();
    recap.cmdback.click();
    EXPECT_FALSE(forms::is_loaded<frmPostShow>());
    EXPECT_EQ(game_date, show_day + 1) << "the day moves on after the recap";
    ++hand_shows_;
  }

  // Books the slot of the card's Book `button` through the booking sheet: the
  // kind, then the layout and type (or the interview's or angle's) as
  // picked, then at every step the entries the workers agree to.
  template <class Card>
  void book_by_hand(Card& card, int button, const std::vector<std::string>& picks) {
    SCOPED_TRACE("Book " + std::to_string(button) + ", " + picks.front());
    card.cmdbook[button].click();
    ASSERT_TRUE(forms::is_loaded<frmBookSheet>());
    auto& sheet = forms::instance<frmBookSheet>();
    for (int guard = 0; guard < 12 && !sheet.finished; ++guard) {
      const int step = sheet.section;
      ASSERT_TRUE(sheet.cmdbook[step].takes_clicks()) << "step " << step;
      sheet.cmdbook[step].click();
      forms::Form* dialog = forms::visible_forms().back();
      ASSERT_NE(dialog, &sheet) << "step " << step << " opened no dialog";
      // The step's lists, filled with the shipped roster, hold every name whole.
      for (const std::string& fault : forms::layout_faults(*dialog)) {
        if (layout_faults_.insert(fault).second) ADD_FAILURE() << fault;
      }
      const std::string pick = static_cast<std::size_t>(step) < picks.size() ? picks[static_cast<std::size_t>(step)] : "";
      const std::string name = dialog->name();
      ASSERT_TRUE(take_step(sheet, *dialog, pick, 3 * button)) << "step " << step << " (" << name << ") refused every choice";
    }
    ASSERT_TRUE(sheet.finished);
    ASSERT_TRUE(sheet.cmdcomplete.enabled());
    sheet.cmdcomplete.click();
    ASSERT_FALSE(forms::is_loaded<frmBookSheet>());
    ASSERT_TRUE(card.visible());
    EXPECT_EQ(card.cmdbook[button].caption(), "Remove");
  }

  // Whether the winner and loser picked in the result of a tag match are
  // partners, which no player would book.
  static bool tag_partners_picked(ChoiceStep& result) {
    if (match_rec.style != 2 || result.rows() < 2) return false;
    const std::vector<std::string> names = ResultDialog::worker_names(1, 4);
    const auto team = [&](const std::string& name) {
      const auto at = std::find(names.begin(), names.end(), name);
      return at == names.end() ? -1 : static_cast<int>(at - names.begin()) / 2;
    };
    const int winner = team(result.box(0).text());
    return winner >= 0 && winner == team(result.box(1).text());
  }

  // Picks in the step's dialog and presses Done until the sheet moves on:
  // the entry named, or those the dialog put in place, then others while a
  // worker refuses; never one worker in two boxes. The workers' lists start
  // `shift` entries down, so that each segment has workers of its own.
  // False when every try was refused.
  static bool take_step(frmBookSheet& sheet, forms::Form& dialog, const std::string& pick, int shift) {
    for (int attempt = 0; attempt < 40 && !sheet.enabled(); ++attempt) {
      std::set<std::string> taken;
      // The entry named (`named`), or the one the dialog put in place
      // (`keep`), or else the box's first entry from `attempt` (+ `start`)
      // on that no other box shows; `from_end`: the last such entry, from
      // `attempt` back (a result's losers are listed after its winners).
      const auto pick_in = [&](forms::ComboBox& box, bool named, bool keep, bool from_end = false, int start = 0) {
        if (named && attempt == 0 && !pick.empty()) {
          box.set_text(pick);
          taken.insert(pick);
          return;
        }
        if (keep && attempt == 0 && box.list_index() >= 0 && !taken.count(box.text())) {
          taken.insert(box.text());
          return;
        }
        const int count = box.list_count();
        for (int k = 0; k < count; ++k) {
          const int index = from_end ? count - 1 - (attempt + k) % count : (attempt + start + k) % count;
          const std::string entry = box.list(index);
          if (entry != "None" && taken.count(entry)) continue;
          box.set_list_index(index);
          taken.insert(entry);
          return;
        }
      };
      if (auto* kind = dynamic_cast<frmBookStyle*>(&dialog)) {
        pick_in(kind->cmbstyle, true, true);
        kind->cmddone.click();
      } else if (auto* layout = dynamic_cast<frmBookType*>(&dialog)) {
        pick_in(layout->cmbstyle, true, true);
        layout->cmddone.click();
      } else if (auto* type = dynamic_cast<frmBookMatchStyle*>(&dialog)) {
        pick_in(type->cmbstyle, true, true);
        type->cmddone.click();
      } else if (auto* workers = dynamic_cast<ParticipantDialog*>(&dialog)) {
        for (int n = 1; n <= workers->worker_lists(); ++n) pick_in(workers->lstwres(n), false, false, false, shift);
        if (workers->has_referee()) pick_in(workers->lstref(), false, false);
        workers->cmddone.click();
      } else if (auto* step = dynamic_cast<ChoiceStep*>(&dialog)) {
        const bool result = dynamic_cast<ResultDialog*>(step) != nullptr;
        for (int row = 0; row < step->rows(); ++row) pick_in(step->box(row), row == 0, true, result && row > 0);
        if (result && tag_partners_picked(*step)) continue;
        if (!step->cmddone.enabled()) return false;
        step->cmddone.click();
      } else {
        ADD_FAILURE() << "no way to answer " << dialog.name();
        return false;
      }
    }
    return sheet.enabled();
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
  AgreeableDialogs dialogs_;
  std::set<std::string> layout_faults_;
  int incidents_seen_ = 0;
  int tv_cards_ = 0;
  int event_cards_ = 0;
  int hand_shows_ = 0;
};

TEST_F(EndToEnd, APlayerPlaysMonthsOfDaysQuitsAndLoadsTheGameAgain) {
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
        take_event_card();
      }
      if (HasFatalFailure()) return false;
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
  // The first TV card and the first event card are run by hand; a game that
  // ends early may never reach an event (the seed is one that does).
  EXPECT_GT(event_cards_, 0) << "no event before the game ended";
  EXPECT_EQ(hand_shows_, (tv_cards_ > 0) + (event_cards_ > 0)) << "a TV show and an event run by hand";

  for (const std::string title : {"Error!", "Error"}) {
    EXPECT_EQ(dialogs_.titles.count(title), 0u) << title;
  }
  for (const auto& box : dialogs_.shown) EXPECT_EQ(box.find("Error"), std::string::npos) << box;
  settle();
  forms::unload_all();

  // The slot's database is still in the current format, and the game's own
  // maintenance finds nothing to repair in it: it only clears away the
  // titles, events and stables a closed promotion left marked behind.
  data_folder = "s1/";
  EXPECT_TRUE(check_event_version() && check_net_version() && check_spo_version() && check_staff_version() &&
              check_stb_version() && check_team_version() && check_tv_version() && check_wres_version() &&
              check_promo_version() && check_belt_version());
  std::vector<PromotionRecord> promotions;
  ASSERT_TRUE(read_all_records(promo_stem, promotions));
  const auto open_promotion = [&](int16_t fed) {
    return std::ranges::any_of(promotions, [&](const PromotionRecord& p) { return p.id == fed; });
  };
  std::vector<BeltRecord> belts;
  std::vector<EventRecord> events;
  std::vector<StableRecord> stables;
  ASSERT_TRUE(read_all_records(belt_stem, belts) && read_all_records(event_stem, events) &&
              read_all_records(stb_stem, stables));
  std::erase_if(belts, [&](const BeltRecord& b) { return !open_promotion(b.fed_id); });
  std::erase_if(events, [&](const EventRecord& e) { return !open_promotion(e.fed_id); });
  std::erase_if(stables, [&](const StableRecord& b) { return !open_promotion(b.fed_id); });
  const std::set<std::string> marked_by_closures = {"belt.dat", "event.dat", "stables.dat"};

  const auto before = slot_files("s1");
  ASSERT_TRUE(maintain_database());
  const auto after = slot_files("s1");
  for (const auto& [name, bytes] : before) {
    ASSERT_TRUE(after.count(name)) << name;
    if (marked_by_closures.count(name) == 0) { EXPECT_TRUE(after.at(name) == bytes) << name << " changed under maintenance"; }
  }
  std::vector<BeltRecord> belts_after;
  std::vector<EventRecord> events_after;
  std::vector<StableRecord> stables_after;
  ASSERT_TRUE(read_all_records(belt_stem, belts_after) && read_all_records(event_stem, events_after) &&
              read_all_records(stb_stem, stables_after));
  EXPECT_TRUE(belts_after == belts) << "only closed promotions' titles go";
  EXPECT_TRUE(events_after == events) << "only closed promotions' events go";
  EXPECT_TRUE(stables_after == stables) << "only closed promotions' stables go";
  EXPECT_EQ(open_file_count(), 0);
}

}  // namespace
}  // namespace test_end_to_end
