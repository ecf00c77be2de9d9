// Every screen a player reaches from the main screen and from the cards, and
// every record editor, filled from the shipped database, holds its texts
// whole: the lists' and combo boxes' entries, the buttons' and labels'
// captions, with the new-game screen showing every promotion in turn and the
// game run by the promotion of the longest name. Each screen is opened, then
// each of its buttons is pressed in turn from a fresh start; every question
// is answered No.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "booking/frmBooking.h"
#include "booking/frmPPVBooking.h"
#include "core/globals.h"
#include "core/record_codec.h"
#include "core/records.h"
#include "core/text.h"
#include "core/random.h"
#include "forms/forms.h"
#include "forms/layout_check.h"
#include "games/frmDisclaimer.h"
#include "games/frmGameMenu.h"
#include "games/frmNewGame.h"
#include "games/frmPickSaveSlot.h"
#include "games/frmTitleScreen.h"
#include "mainscreen/frmInternet.h"
#include "mainscreen/frmMainScreen.h"
#include "mainscreen/frmTop100.h"
#include "tests/support/shipped_folder.h"
#include "tests/support/temp_game_folder.h"

namespace test_shipped_layout {
namespace {

// A player who looks and keeps: No to every question, OK to every message,
// the proposed text in every input box.
class LookingDialogs : public forms::DialogService {
 public:
  LookingDialogs() : previous_(forms::dialog_service()) { forms::set_dialog_service(this); }
  ~LookingDialogs() override { forms::set_dialog_service(previous_); }
  LookingDialogs(const LookingDialogs&) = delete;
  LookingDialogs& operator=(const LookingDialogs&) = delete;

  forms::Answer show_message(std::string_view, forms::Buttons buttons, forms::Icon, std::string_view) override {
    return forms::is_question(buttons) ? forms::Answer::no : forms::Answer::ok;
  }
  std::string show_input(std::string_view, std::string_view, std::string_view proposed) override {
    return std::string(proposed);
  }

 private:
  forms::DialogService* previous_;
};

// ---- The database with every name at its field's full length

// The widest letters the game can keep, as the windows draw them (the widest
// first): a name of them is as wide as a name of its length can be.
std::string widest_letters() {
  std::vector<std::pair<int, char>> letters;
  for (int byte = 0x41; byte <= 0xFF; ++byte) {
    const bool plain = (byte >= 'A' && byte <= 'Z') || byte >= 0xC0;
    if (!plain || byte == 0xD7) continue;
    letters.push_back({forms::text_width(std::string(1, static_cast<char>(byte))), static_cast<char>(byte)});
  }
  std::sort(letters.begin(), letters.end(), [](auto a, auto b) { return a.first > b.first; });
  std::string widest;
  for (const auto& [width, letter] : letters) {
    if (width == letters.front().first) widest += letter;
  }
  return widest;
}

// The n-th name of `width` wide letters, each one its own.
std::string wide_name(std::size_t width, int n) {
  static const std::string letters = widest_letters();
  std::string name(width, letters.front());
  for (std::size_t place = width; place-- > 0 && n > 0; n /= static_cast<int>(letters.size())) {
    name[place] = letters[static_cast<std::size_t>(n) % letters.size()];
  }
  return name;
}

template <class Rec>
std::vector<Rec> read_records(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::size_t size = core::encode_record(Rec{}).size();
  std::vector<Rec> records;
  for (std::size_t at = 0; at + size <= bytes.size(); at += size) {
    records.push_back(core::decode_record<Rec>(std::vector<uint8_t>(bytes.begin() + static_cast<long>(at),
                                                                     bytes.begin() + static_cast<long>(at + size))));
  }
  return records;
}

template <class Rec>
void write_records(const std::filesystem::path& file, const std::vector<Rec>& records) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (const Rec& rec : records) {
    const std::vector<uint8_t> bytes = core::encode_record(rec);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}

// Every worker's, title's and sponsor's name in the game folder's database
// made as long as its field keeps, of the widest letters, each its own; the
// names that stand for a worker elsewhere (a title's champion, an alter ego)
// follow.
void widen_names(const std::filesystem::path& game) {
  const std::filesystem::path data = game / "data";
  std::map<std::string, std::string> renamed;
  auto workers = read_records<core::WrestlerRecord>(data / "wrestler.dat");
  int n = 0;
  for (core::WrestlerRecord& rec : workers) {
    const std::string wide = wide_name(rec.name.size(), ++n);
    renamed[core::trim(rec.name)] = wide;
    rec.name = wide;
  }
  write_records(data / "wrestler.dat", workers);
  auto titles = read_records<core::BeltRecord>(data / "belt.dat");
  for (core::BeltRecord& rec : titles) {
    rec.name = wide_name(rec.name.size(), ++n);
    for (auto& reign : rec.history) {
      if (const auto found = renamed.find(core::trim(reign.holder_name)); found != renamed.end()) {
        reign.holder_name = core::fixed_text(found->second, reign.holder_name.size());
      }
    }
  }
  write_records(data / "belt.dat", titles);
  auto sponsors = read_records<core::SponsorRecord>(data / "sponsor.dat");
  for (core::SponsorRecord& rec : sponsors) rec.name = wide_name(rec.name.size(), ++n);
  write_records(data / "sponsor.dat", sponsors);
  auto alter_egos = read_records<core::AlterEgoRecord>(data / "alter.dat");
  for (core::AlterEgoRecord& rec : alter_egos) {
    if (const auto found = renamed.find(core::trim(rec.primary_name)); found != renamed.end()) {
      rec.primary_name = found->second;
    }
  }
  write_records(data / "alter.dat", alter_egos);
}

// Every free sponsor into an empty slot of a promotion of the game in
// `folder`, the player's first.
void fill_sponsor_slots(const std::filesystem::path& folder) {
  auto sponsors = read_records<core::SponsorRecord>(folder / "sponsor.dat");
  auto promotions = read_records<core::PromotionRecord>(folder / "promos.dat");
  std::vector<core::PromotionRecord*> player_first;
  for (core::PromotionRecord& rec : promotions) player_first.push_back(&rec);
  std::stable_partition(player_first.begin(), player_first.end(),
                        [](auto* rec) { return rec->id == core::player_fed_id; });
  const auto free_sponsor = [&](int16_t fed_id) -> int16_t {
    for (core::SponsorRecord& rec : sponsors) {
      if (rec.fed_id != 0) continue;
      rec.fed_id = fed_id;
      rec.months_left = 12;
      return rec.id;
    }
    return 0;
  };
  for (core::PromotionRecord* rec : player_first) {
    if (rec->sponsor_main == 0) rec->sponsor_main = free_sponsor(rec->id);
    for (int16_t& slot : rec->sponsor_minor) {
      if (slot == 0) slot = free_sponsor(rec->id);
    }
  }
  write_records(folder / "sponsor.dat", sponsors);
  write_records(folder / "promos.dat", promotions);
}

std::string name_of(const forms::Control& control) {
  return control.name() + (control.index() >= 0 ? "(" + std::to_string(control.index()) + ")" : "");
}

// The buttons of the window the player can press, its way out left aside.
std::vector<std::string> pressable(const forms::Form& form) {
  std::vector<std::string> names;
  for (const forms::Control* control : form.controls()) {
    const auto* button = dynamic_cast<const forms::CommandButton*>(control);
    if (button != nullptr && control != form.way_out_control() && button->takes_clicks()) {
      names.push_back(name_of(*control));
    }
  }
  return names;
}

forms::CommandButton* button_named(const forms::Form& form, const std::string& name) {
  for (forms::Control* control : form.controls()) {
    if (name_of(*control) == name) return dynamic_cast<forms::CommandButton*>(control);
  }
  return nullptr;
}

class ShippedLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!copy_shipped_game_folder(game_.path())) GTEST_SKIP() << "no game folder was built";
    core::reset_globals();
    forms::reset_program_ended();
    core::seed_random(5);
  }
  void TearDown() override {
    forms::unload_all();
    forms::reset_program_ended();
    core::reset_globals();
  }

  // Every fault of every window shown, each named once.
  void check(const std::string& step) {
    for (forms::Form* form : forms::visible_forms())
      for (const std::string& fault : forms::layout_faults(*form))
        if (faults_.insert(fault).second) ADD_FAILURE() << step << ": " << fault;
  }

  // A way to a screen from a fresh start.
  struct Opener {
    std::string name;
    std::function<void()> open;
  };

  // Each screen opened, then each of its buttons pressed in turn, the screen
  // opened afresh for every one; the windows met are added to `screens`.
  void tour(const std::vector<Opener>& openers, std::set<std::string>& screens) {
    for (const Opener& opener : openers) {
      opener.open();
      check(opener.name);
      const forms::Form* screen = forms::visible_forms().back();
      const std::string screen_name = screen->name();
      screens.insert(screen_name);
      for (const std::string& button : pressable(*screen)) {
        opener.open();
        const forms::Form* again = forms::visible_forms().back();
        ASSERT_EQ(again->name(), screen_name) << opener.name << " opened another screen";
        button_named(*again, button)->click();
        for (const forms::Form* form : forms::visible_forms()) screens.insert(form->name());
        check(screen_name + " " + button);
      }
    }
  }

  // The main screen loaded afresh, the year's top 100 looked at and closed.
  frmMainScreen& fresh_main() {
    forms::unload_all();
    forms::load<frmMainScreen>();
    if (forms::is_loaded<frmTop100>()) {
      check("the top 100");
      forms::instance<frmTop100>().cmdback.click();
    }
    return forms::instance<frmMainScreen>();
  }

  // From the title to every screen of the editor, the new game and the game.
  void tour_every_screen(bool fill_sponsors = false);

  TempGameFolder game_;
  LookingDialogs dialogs_;
  std::set<std::string> faults_;
};

TEST_F(ShippedLayout, EveryScreenHoldsTheShippedDatabasesLongestNames) { tour_every_screen(); }

// Names as long as their fields keep, of the widest letters: a list, combo
// box or label that shows one shows it whole.
TEST_F(ShippedLayout, EveryScreenHoldsNamesAtTheirFieldsFullLength) {
  widen_names(game_.path());
  tour_every_screen(true);
}

void ShippedLayout::tour_every_screen(bool fill_sponsors) {
  forms::load<frmTitleScreen>().imgTitle.click();
  forms::instance<frmDisclaimer>().cmdcontinue.click();
  ASSERT_TRUE(forms::is_loaded<frmGameMenu>());

  // The data editor over the shipped database: every editor it opens.
  const auto fresh_editor = [] {
    forms::unload_all();
    forms::load<frmGameMenu>().cmdeditor.click();
  };
  std::set<std::string> screens;
  tour({{"the data editor", fresh_editor}}, screens);

  forms::unload_all();
  forms::load<frmGameMenu>().cmdnewgame.click();
  ASSERT_TRUE(forms::is_loaded<frmNewGame>());
  frmNewGame& new_game = forms::instance<frmNewGame>();
  ASSERT_GT(new_game.cmbPromo.list_count(), 1);
  int longest = 0;
  for (int i = 0; i < new_game.cmbPromo.list_count(); ++i) {
    new_game.cmbPromo.set_list_index(i);
    check("the new game with " + new_game.cmbPromo.list(i));
    if (new_game.cmbPromo.list(i).size() > new_game.cmbPromo.list(longest).size()) longest = i;
  }
  new_game.cmbPromo.set_list_index(longest);
  new_game.cmdbegin.click();
  forms::instance<frmPickSaveSlot>().cmdload[0].click();
  ASSERT_TRUE(forms::is_loaded<frmMainScreen>());
  if (fill_sponsors) fill_sponsor_slots(std::filesystem::path(core::data_folder));

  // The screens of the main screen's buttons, the news sites and the two cards.
  std::vector<Opener> openers;
  for (const std::string& name : pressable(fresh_main())) {
    if (name == "cmdnext" || name == "cmdquit") continue;
    openers.push_back({name, [this, name] { button_named(fresh_main(), name)->click(); }});
  }
  for (int site = 1; site <= 5; ++site) {
    openers.push_back({"news site " + std::to_string(site), [this, site] {
                         button_named(fresh_main(), "cmdnet")->click();
                         forms::Image* sites[] = {nullptr, &forms::instance<frmInternet>().imgnet1,
                                                  &forms::instance<frmInternet>().imgnet2,
                                                  &forms::instance<frmInternet>().imgnet3,
                                                  &forms::instance<frmInternet>().imgnet4,
                                                  &forms::instance<frmInternet>().imgnet5};
                         sites[site]->click();
                       }});
  }
  openers.push_back({"the TV card", [this] {
                       fresh_main().set_enabled(false);
                       forms::load<frmBooking>();
                     }});
  openers.push_back({"the event card", [this] {
                       fresh_main().set_enabled(false);
                       forms::load<frmPPVBooking>();
                     }});
  tour(openers, screens);

  // The tour reaches deep into the offices and the editor.
  for (const char* name : {"frmUser", "frmFed", "frmFedSponsor", "frmRoster", "frmOtherWres", "frmCriteria",
                           "frmOtherFed", "frmOtherBio", "frmTelevision", "frmBooking", "frmPPVBooking",
                           "frmEditWrestlers", "frmEditPromo", "frmEditSponsor", "frmNet1", "frmNet3", "frmNet4",
                           "frmNet5"}) {
    EXPECT_TRUE(screens.count(name)) << name << " was not reached";
  }
}

}  // namespace
}  // namespace test_shipped_layout
