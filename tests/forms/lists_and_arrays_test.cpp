// Sorted lists, item data and control arrays.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "forms/forms.h"

namespace lists_and_arrays_test {
namespace {

// Typed fixture: each TYPED_TEST below runs once with a ListBox and once with a ComboBox, so both
// list kinds must keep the same sorting and index rules.
template <class List>
class SortedLists : public testing::Test {};
using ListKinds = testing::Types<forms::ListBox, forms::ComboBox>;
TYPED_TEST_SUITE(SortedLists, ListKinds);

// Reads the entries back in display order through list_count and list(i), so tests compare what
// the list shows rather than what was added.
template <class List>
std::vector<std::string> items(const List& list) {
  std::vector<std::string> all;
  for (int i = 0; i < list.list_count(); ++i) all.push_back(list.list(i));
  return all;
}

// New items go to their sorted place, and add_item and new_index both report that place, so item
// data must be set at the returned index rather than the loop index.
TYPED_TEST(SortedLists, SortWithoutRegardToCaseKeepingEqualKeysInAddingOrder) {
  forms::Form form("frmTest");
  TypeParam list(&form, "lstroster");
  list.set_sorted(true);
  struct Step {
    const char* text;
    int goes_to;
  };
  // Traced: delta at 0; Alpha before it at 0; charlie between them at 1; alpha equals Alpha and
  // follows it at 1; Bravo after both a-names at 2; ALPHA after Alpha and alpha but before Bravo
  // at 2.
  const Step steps[] = {{"delta", 0}, {"Alpha", 0}, {"charlie", 1}, {"alpha", 1}, {"Bravo", 2}, {"ALPHA", 2}};
  for (int i = 0; i < static_cast<int>(std::size(steps)); ++i) {
    // 100 plus the adding step tags each item so the final checks show which add it came from.
    const int data = 100 + i;
    const int index = list.add_item(steps[i].text);
    EXPECT_EQ(index, steps[i].goes_to) << steps[i].text;
    EXPECT_EQ(list.new_index(), index);
    // Setting data at new_index rather than at i is what keeps the data with its item as later
    // adds shift it down.
    list.set_item_data(list.new_index(), data);
  }
  EXPECT_EQ(items(list), (std::vector<std::string>{"Alpha", "alpha", "ALPHA", "Bravo", "charlie", "delta"}));
  // The data travels with its item.
  EXPECT_EQ(list.item_data(0), 101);
  // Item 2 is ALPHA, added sixth (i = 5), so 105; item 5 is delta, added first, so 100; item 0,
  // Alpha, was added second, so 101.
  EXPECT_EQ(list.item_data(2), 105);
  EXPECT_EQ(list.item_data(5), 100);
}

// Names as the records keep them (Windows-1252), in the order a desktop list
// shows them: an accented letter with its base letter, case aside, the
// unaccented name first where only accents differ. Added in every order
// the table's reversal and rotations give, they end in the same order.
TYPED_TEST(SortedLists, AccentedLettersSortWithTheirBaseLetter) {
  // The expected final order, which is also the starting point for the adding orders built below.
  const std::vector<std::string> listed{
      "2 Cold",                  // digits before letters
      "Aaron",
      "\xC4" "aron",            // Äaron
      "\xC6" "sir",             // Æsir: ae
      "Ajax",
      "Al Vance",                // a space before letters
      "\xE1" "lvaro",           // álvaro
      "\xC7" "elik",            // Çelik
      "Cole",
      "\xD0" "agur",            // Ðagur
      "\xC9" "mile",            // Émile
      "Eve",
      "Ingrid",
      "\xCD" "\xF1" "igo",     // Íñigo
      "Nils",
      "N\xFA\xF1" "ez",        // Núñez
      "Nunn",
      "\x8C" "uvre",            // Œuvre: oe
      "\xD8" "yvind",           // Øyvind
      "Ozzy",
      "\x8A" "ime",             // Šime
      "Stra\xDF" "e",           // Straße: ss
      "Strasser",
      "\xDE" "or",              // Þor: th
      "Tom",
      "\xDC" "lrich",           // Ülrich
      "Uma",
      "Wyatt",
      "\xDD" "ves",             // Ýves
      "\x9F" "vonne",           // Ÿvonne
      "\x8E" "elda",            // Želda
      "Zoe",
  };
  // With the 32 names, shifts 0, 5, … 30 give seven rotations, and each is also tried reversed, so
  // 14 adding orders.
  for (std::size_t shift = 0; shift < listed.size(); shift += 5) {
    for (const bool reversed : {false, true}) {
      std::vector<std::string> adding = listed;
      if (reversed) std::reverse(adding.begin(), adding.end());
      // Rotating after reversing makes each reversed order begin at a different name too.
      std::rotate(adding.begin(), adding.begin() + static_cast<std::ptrdiff_t>(shift), adding.end());
      // A fresh form and list for each order, so no entries carry over between runs.
      forms::Form form("frmTest");
      TypeParam list(&form, "lstroster");
      list.set_sorted(true);
      for (const std::string& name : adding) list.add_item(name);
      // The message names the shift and direction of the order that failed.
      EXPECT_EQ(items(list), listed) << "shift " << shift << (reversed ? ", reversed" : "");
    }
  }
}

// Letter case does not part an accented name from its kin: they are equal
// keys, in adding order.
TYPED_TEST(SortedLists, AccentedNamesInEitherCaseAreEqualKeys) {
  forms::Form form("frmTest");
  TypeParam list(&form, "lstroster");
  list.set_sorted(true);
  // Traced: abe first, then the three accented names in adding order (Émile, éMILE, Émile), then
  // Zed; the repeated Émile stays a separate entry.
  for (const char* name : {"\xC9mile", "Zed", "\xE9MILE", "abe", "\xC9mile"}) list.add_item(name);
  EXPECT_EQ(items(list), (std::vector<std::string>{"abe", "\xC9mile", "\xE9MILE", "\xC9mile", "Zed"}));
}

// An item sorted in ahead of the selection pushes the selected index from 0 to 1 so the same entry
// stays selected, and this shift must not raise Click.
TYPED_TEST(SortedLists, AddingBeforeTheSelectionMovesItWithoutAClick) {
  forms::Form form("frmTest");
  TypeParam list(&form, "lstroster");
  list.set_sorted(true);
  list.add_item("Mallory");
  list.set_list_index(0);
  int clicks = 0;
  // The handler is attached after set_list_index, so only clicks caused by the later add would be
  // counted.
  list.on_click([&] { ++clicks; });
  list.add_item("abel");
  EXPECT_EQ(list.list_index(), 1);
  EXPECT_EQ(list.list(list.list_index()), "Mallory");
  EXPECT_EQ(clicks, 0);
}

TYPED_TEST(SortedLists, UnsortedListsKeepAddingOrder) {
  forms::Form form("frmTest");
  TypeParam list(&form, "lstfiles");
  for (const char* text : {"b", "A", "c"}) list.add_item(text);
  EXPECT_EQ(items(list), (std::vector<std::string>{"b", "A", "c"}));
  // Without sorting, new_index is simply the last position, 2 for the third item.
  EXPECT_EQ(list.new_index(), 2);
  EXPECT_EQ(list.list_index(), -1) << "adding items selects nothing";
}

// How far down a long list's scroll bar its handle is drawn (0 top, 1
// bottom): the middle of the dark stretch between its arrow buttons, the
// handle being drawn darker than its groove; -1 when there is none.
double handle_drawn_at(const forms::Form& form) {
  // Saves the form's picture to a temporary PNG, loads it and deletes the file before measuring,
  // so nothing is left behind.
  const std::filesystem::path picture = std::filesystem::temp_directory_path() / "tarnvale-scroll-handle.png";
  EXPECT_TRUE(form.save_picture(picture.string()));
  const QImage image(QString::fromStdString(picture.string()));
  std::filesystem::remove(picture);
  // A column 10 pixels in from the right edge, taken as the middle of the scroll bar.
  const int x = image.width() - 10;  // down the middle of the bar, inside the list's frame
  // Rows within 20 pixels of the top or bottom are skipped as the arrow buttons.
  const int arrows = 20;
  int first = -1, last = -1;
  for (int y = arrows; y < image.height() - arrows; ++y) {
    // Rows with a gray level of 170 or more count as the light groove; the darker rows between
    // first and last are taken as the handle.
    if (qGray(image.pixel(x, y)) >= 170) continue;
    if (first < 0) first = y;
    last = y;
  }
  if (first < 0) return -1;
  // Example: dark rows 40 to 80 in a 300-row picture give 60 / 300 = 0.2.
  return (first + last) / 2.0 / image.height();
}

TEST(ListScrollBar, TheHandleIsDrawnWhereTheListIs) {
  forms::Form form("frmTest");
  form.set_size(6000, 4500);
  forms::ListBox list(&form, "lstwages");
  list.place(0, 0, 6000, 4500);
  // Sixty rows are more than a 4500-twip-high list shows, so the scroll bar appears.
  for (int k = 1; k <= 60; ++k) list.add_item("Worker " + std::to_string(k));
  form.show();
  const double first_rows = handle_drawn_at(form);
  EXPECT_GT(first_rows, 0.0);
  EXPECT_LT(first_rows, 1 / 3.0) << "the list shows its first rows";
  // Selecting the last row scrolls the list down to show it, which moves the handle toward the
  // bottom.
  list.set_list_index(59);
  const double last_rows = handle_drawn_at(form);
  EXPECT_GT(last_rows, 2 / 3.0) << "the list shows its last rows";
  form.hide();
}

TEST(ControlArray, ElementsShareTheNameAndPassTheirIndexToTheHandler) {
  forms::Form form("frmTest");
  forms::ControlArray<forms::CommandButton> cmdslot(&form, "cmdslot", 3);
  forms::ControlArray<forms::HScrollBar> hsvalue(&form, "hsvalue", 2);
  forms::Label lblsingle(&form, "lblsingle");
  std::vector<int> clicked, changed;
  cmdslot.on_click([&](int index) { clicked.push_back(index); });
  hsvalue.on_change([&](int index) { changed.push_back(index); });

  // Clicks are reported by element index, in the order they happen, so the expected list is 2 then
  // 0.
  cmdslot[2].click();
  cmdslot[0].click();
  hsvalue[1].set_value(5);
  EXPECT_EQ(clicked, (std::vector<int>{2, 0}));
  EXPECT_EQ(changed, (std::vector<int>{1}));

  ASSERT_EQ(cmdslot.size(), 3);
  for (int i = 0; i < cmdslot.size(); ++i) {
    EXPECT_EQ(cmdslot[i].name(), "cmdslot");
    EXPECT_EQ(cmdslot[i].index(), i);
  }
  // A control outside any array reports index -1.
  EXPECT_EQ(lblsingle.index(), -1);
}

TEST(FormControls, ListedInCreationOrderWithTheirKinds) {
  struct Screen : forms::Form {
    Screen() : Form("frmScreen") {}
    forms::Image imgback{this, "imgback"};
    forms::CommandButton cmdok{this, "cmdok"};
    forms::Frame fra{this, "fra"};
    forms::CommandButton cmdin{this, "cmdin", &fra};
    forms::ControlArray<forms::Label> lbl{this, "lbl", 2};
  };
  Screen screen;
  std::vector<std::string> seen;
  int buttons = 0;
  for (forms::Control* control : screen.controls()) {
    // Array elements are told apart by appending their index, giving lbl0 and lbl1; single
    // controls get no suffix.
    seen.push_back(control->name() + (control->index() >= 0 ? std::to_string(control->index()) : ""));
    // Each button is counted twice, once by kind and once by dynamic_cast, so the total of 4 for
    // cmdok and cmdin shows both checks agree; the frame is counted by neither.
    if (control->kind() == forms::ControlKind::command_button) ++buttons;
    if (dynamic_cast<forms::CommandButton*>(control) != nullptr) ++buttons;
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"imgback", "cmdok", "fra", "cmdin", "lbl0", "lbl1"}));
  EXPECT_EQ(buttons, 4);
}

TEST(FormControls, GeometryIsKeptInTwipsAsSet) {
  forms::Form form("frmTest");
  form.set_size(9600, 7200);
  forms::Label lbl(&form, "lblname");
  lbl.place(4080, 1207, 6135, 250);  // not whole pixels
  EXPECT_EQ(lbl.left(), 4080);
  EXPECT_EQ(lbl.top(), 1207);
  // Changing width and left must leave the other dimensions as they were set, so height stays 250.
  lbl.set_width(7335);
  lbl.set_left(2880);
  EXPECT_EQ(lbl.width(), 7335);
  EXPECT_EQ(lbl.left(), 2880);
  EXPECT_EQ(lbl.height(), 250);
  EXPECT_EQ(form.width(), 9600);
  EXPECT_EQ(form.height(), 7200);
}

TEST(FormControls, CaptionsFontsAndStateReadBack) {
  forms::Form form("frmTest");
  form.set_caption("Tarnvale : Options");
  forms::CommandButton cmd(&form, "cmdback");
  // The caption, including its ampersand, is read back exactly as it was set.
  cmd.set_caption("&Back");
  cmd.set_font_size(12);
  cmd.set_font_bold(true);
  forms::Frame fra(&form, "fraskin");
  fra.set_caption("Skin");
  EXPECT_EQ(form.caption(), "Tarnvale : Options");
  EXPECT_EQ(form.name(), "frmTest");
  EXPECT_EQ(cmd.caption(), "&Back");
  EXPECT_DOUBLE_EQ(cmd.font_size(), 12);
  EXPECT_TRUE(cmd.font_bold());
  EXPECT_EQ(fra.caption(), "Skin");
}

}  // namespace
}  // namespace lists_and_arrays_test
