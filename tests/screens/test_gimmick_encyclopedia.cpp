// The gimmick encyclopedia opened from the staff meeting: the sorted list of
// every gimmick, what a selection shows, the meeting held while it is open,
// and every entry fitting the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/gimmick_encyclopedia.h"
#include "core/gimmicks.h"
#include "core/globals.h"
#include "core/text.h"
#include "forms/forms.h"
#include "forms/layout_check.h"
#include "mainscreen/frmTalk.h"
#include "roster/frmTalkGimmick.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"

namespace test_gimmick_encyclopedia {
using namespace core;

namespace {

constexpr int16_t player = 1;

class GimmickEncyclopediaTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    game_.make_standard();
    use_default_skin();
    keep_errors();
    player_fed_id = player;
    gimmick_count = 204;
    write_file("promos.dat", std::vector<PromotionRecord>{basic_promotion(player, "Tarnvale Wrestling", "TVW")});
    // A head writer, who talks about gimmicks.
    StaffRecord writer = basic_staff(10, "Pell Orrin", 6, player);
    writer.contract = fixed_text("Wri", 3);
    writer.contract_months = 12;
    writer.talent = 60;
    write_file("staff.dat", std::vector<StaffRecord>{writer});
    write_file<WrestlerRecord>("wrestler.dat", {});
    write_file<TvShowRecord>("tv.dat", {});
    write_file<EventRecord>("event.dat", {});
    write_file<AlterEgoRecord>("alter.dat", {});
    // The meeting's gimmick button loads the encyclopedia only through this hook, so without it
    // cmdgimmick opens nothing; TearDown clears it so no later test inherits it.
    frmTalk::open_gimmick_help = [] { forms::load<frmTalkGimmick>(); };
  }
  // Forms are unloaded before the hook is cleared and the error check runs, so closing a form that
  // reaches the hook or logs errors still happens under this test's state.
  void TearDown() override {
    forms::unload_all();
    frmTalk::open_gimmick_help = {};
    expect_clean_finish();
    reset_globals();
  }

  // The meeting with the writers, and their button clicked.
  frmTalkGimmick& open_from_meeting() {
    // The writer button comes first and the gimmick button second; the EXPECT confirms the hook
    // actually loaded the encyclopedia before its instance is taken.
    frmTalk& talk = forms::load<frmTalk>();
    talk.cmdwriter.click();
    talk.cmdgimmick.click();
    EXPECT_TRUE(forms::is_loaded<frmTalkGimmick>());
    return forms::instance<frmTalkGimmick>();
  }

  // Finds the row by exact, case-sensitive text with a linear scan and selects it; a missing name
  // records a failure but carries on, leaving the previous selection in place.
  static void select(frmTalkGimmick& book, const std::string& name) {
    for (int k = 0; k < book.lstgimmick.list_count(); ++k)
      if (book.lstgimmick.list(k) == name) return book.lstgimmick.set_list_index(k);
    ADD_FAILURE() << name << " is not listed";
  }

  ScriptedDialogs dialogs_;
};

TEST_F(GimmickEncyclopediaTest, OpensOnNoneAmongEveryGimmickSorted) {
  frmTalkGimmick& book = open_from_meeting();
  EXPECT_EQ(book.caption(), "Tarnvale: Gimmicks");
  EXPECT_EQ(book.lblheader.caption(), "Talk About Gimmicks");
  EXPECT_TRUE(book.visible());
  std::vector<std::string> names;
  for (int k = 0; k < book.lstgimmick.list_count(); ++k) names.push_back(book.lstgimmick.list(k));
  // The names are gathered one by one; with gimmick_count set to 204 in SetUp, 205 are expected.
  ASSERT_EQ(names.size(), 205u);
  // The order is checked on lower-cased names, so names that differ only in case may come in
  // either order.
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return to_lower(a) < to_lower(b);
  }));
  // "None" is listed but is not first in the sorted order, yet it is the text selected on opening,
  // as the next checks show.
  EXPECT_NE(names.front(), "None");
  EXPECT_EQ(book.lstgimmick.text(), "None");
  EXPECT_EQ(book.lblname.caption(), "None");
  EXPECT_EQ(book.lbldesc.caption(), "This worker has no character \\ personality at all. He is just a guy who wrestles.");
  EXPECT_EQ(book.lblex.caption(), "Eg: Any jobber");
}

TEST_F(GimmickEncyclopediaTest, EachSelectionShowsItsOwnEntry) {
  frmTalkGimmick& book = open_from_meeting();
  struct Case {
    const char* name;
    const char* example;  // nullptr: only the entry's own is checked
  };
  // Each name's labels must match its own entry from find_gimmick_entry, and some cases also pin
  // the exact example text.
  const std::vector<Case> cases{{"Unique", nullptr},        {"Geek", "Eg: ?"},
                                {"Lawyer", "Eg: ???"},      {"Working Man's Boss", nullptr},
                                {"Stuck In The 80's", "Eg: ???"}, {"Girl-Next-Door", nullptr},
                                {"The Zaruv", nullptr},     {"Skelvar", "Eg: Skelvar"}};
  for (const Case& c : cases) {
    select(book, c.name);
    const GimmickEntry* entry = find_gimmick_entry(c.name);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(book.lblname.caption(), c.name);
    EXPECT_EQ(book.lbldesc.caption(), entry->description) << c.name;
    EXPECT_EQ(book.lblex.caption(), entry->example) << c.name;
    if (c.example != nullptr) { EXPECT_EQ(book.lblex.caption(), c.example); }
  }
  // "Unique" is selected again after the loop so its description can be checked for the note that
  // it cannot be assigned.
  select(book, "Unique");
  EXPECT_NE(book.lbldesc.caption().find("[NB This gimmick cannot be assigned, it naturally occurs.]"),
            std::string::npos);
}

TEST_F(GimmickEncyclopediaTest, ANameWithoutAnEntryKeepsTheTextsShownBefore) {
  frmTalkGimmick& book = open_from_meeting();
  select(book, "Geek");
  // The added name has no entry, so selecting it renames the name label only; the description and
  // example still show what "Geek" left there.
  book.lstgimmick.add_item("Mystery Gimmick");
  select(book, "Mystery Gimmick");
  EXPECT_EQ(book.lblname.caption(), "Mystery Gimmick");
  EXPECT_EQ(book.lbldesc.caption(), find_gimmick_entry("Geek")->description);
  EXPECT_EQ(book.lblex.caption(), "Eg: ?");
}

TEST_F(GimmickEncyclopediaTest, TheMeetingTakesNoInputUntilBack) {
  frmTalkGimmick& book = open_from_meeting();
  frmTalk& talk = forms::instance<frmTalk>();
  // While the book is open the meeting stays visible but disabled, so the cmdpa click below must
  // change neither its caption nor its remarks.
  EXPECT_FALSE(talk.enabled());
  EXPECT_TRUE(talk.visible());
  const std::string shown = talk.lbltalkwith.caption();
  const int remarks = talk.lstcomments.list_count();
  talk.cmdpa.click();
  EXPECT_EQ(talk.lbltalkwith.caption(), shown);
  EXPECT_EQ(talk.lstcomments.list_count(), remarks);
  // Back unloads the book and re-enables the meeting without redrawing it; only the next cmdpa
  // click changes the caption.
  book.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmTalkGimmick>());
  EXPECT_TRUE(talk.enabled());
  EXPECT_EQ(talk.lbltalkwith.caption(), shown);
  talk.cmdpa.click();
  EXPECT_NE(talk.lbltalkwith.caption(), shown);
  // Opened again, it starts afresh on "None".
  talk.cmdwriter.click();
  talk.cmdgimmick.click();
  EXPECT_EQ(forms::instance<frmTalkGimmick>().lblname.caption(), "None");
}

TEST_F(GimmickEncyclopediaTest, EveryEntryFitsTheScreen) {
  frmTalkGimmick& book = open_from_meeting();
  for (int k = 0; k < book.lstgimmick.list_count(); ++k) {
    // Each row is selected in turn so the labels hold that entry's texts when the layout is
    // checked, and each fault is reported with the gimmick's name.
    book.lstgimmick.set_list_index(k);
    for (const std::string& fault : forms::layout_faults(book))
      ADD_FAILURE() << book.lstgimmick.list(k) << ": " << fault;
  }
}

}  // namespace
}  // namespace test_gimmick_encyclopedia
