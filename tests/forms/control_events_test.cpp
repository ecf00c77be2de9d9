// The classic event rules of the controls: which property changes fire Click
// or Change, and which fire nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <stdexcept>

#include "forms/forms.h"

namespace control_events_test {
namespace {

// ---- list_index on lists and combos

template <class List>
class ListIndexEvents : public testing::Test {};
using ListKinds = testing::Types<forms::ListBox, forms::ComboBox>;
TYPED_TEST_SUITE(ListIndexEvents, ListKinds);

// Each case builds a fresh form and a three-item list, sets the starting index before the handler
// is attached, then sets the target index. Click fires only when the index changes and lands on an
// item. For example, -1 to 0 fires once and 2 to 2 fires nothing. Moving from 1 to -1 changes the
// index but names no item, so it is silent too.
TYPED_TEST(ListIndexEvents, SettingListIndexFiresClickOnlyWhenItMovesToAnItem) {
  struct Case {
    int from, to, clicks;
  };
  const Case cases[] = {
      {-1, 0, 1}, {0, 2, 1}, {2, 0, 1}, {2, 2, 0}, {1, -1, 0}, {-1, -1, 0},
  };
  for (const Case& c : cases) {
    forms::Form form("frmTest");
    TypeParam list(&form, "lstnames");
    for (const char* item : {"Ash", "Birch", "Cedar"}) list.add_item(item);
    list.set_list_index(c.from);
    int clicks = 0;
    // Attached after the starting index is set, so that preparatory set never reaches the count.
    list.on_click([&] { ++clicks; });
    list.set_list_index(c.to);
    EXPECT_EQ(clicks, c.clicks) << "from " << c.from << " to " << c.to;
    // The index reaches the target in every case, including those that fire nothing.
    EXPECT_EQ(list.list_index(), c.to);
  }
}

// The old index is 0 and the new pick is also 0. It still fires, because clear() reset the index
// to -1 without firing, so the pick counts as a move.
TYPED_TEST(ListIndexEvents, ClearResetsSilentlyAndTheNextPickFiresAgain) {
  forms::Form form("frmTest");
  TypeParam list(&form, "lstnames");
  list.add_item("Ash");
  list.set_list_index(0);
  int clicks = 0;
  list.on_click([&] { ++clicks; });
  list.clear();
  EXPECT_EQ(list.list_index(), -1);
  EXPECT_EQ(list.list_count(), 0);
  EXPECT_EQ(clicks, 0);
  list.add_item("Birch");
  list.set_list_index(0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list.text(), "Birch");
}

// Setting a property fires its event whatever the enabled state of the control or its form. A
// user-style click() on a disabled control fires nothing; see the Clicks tests below.
TYPED_TEST(ListIndexEvents, PropertySetsFireEvenOnADisabledControlOfADisabledForm) {
  forms::Form form("frmTest");
  TypeParam list(&form, "lstnames");
  list.add_item("Ash");
  list.set_enabled(false);
  form.set_enabled(false);
  int clicks = 0;
  list.on_click([&] { ++clicks; });
  list.set_list_index(0);
  EXPECT_EQ(clicks, 1);
}

// The handler runs after both the index and the text are updated, so it reads "1:Birch" and not
// the old empty selection.
TYPED_TEST(ListIndexEvents, HandlerSeesTheNewIndexAndText) {
  forms::Form form("frmTest");
  TypeParam list(&form, "lstnames");
  for (const char* item : {"Ash", "Birch"}) list.add_item(item);
  std::string seen;
  list.on_click([&] { seen = std::to_string(list.list_index()) + ":" + list.text(); });
  list.set_list_index(1);
  EXPECT_EQ(seen, "1:Birch");
}

// -1 is the valid "no selection" value. Only indexes past the last item or below -1 throw, and a
// throwing set leaves the index where it was, here -1.
TYPED_TEST(ListIndexEvents, AnIndexOutsideTheListIsAnError) {
  forms::Form form("frmTest");
  TypeParam list(&form, "lstnames");
  list.add_item("Ash");
  EXPECT_THROW(list.set_list_index(1), std::out_of_range);
  EXPECT_THROW(list.set_list_index(-2), std::out_of_range);
  EXPECT_EQ(list.list_index(), -1);
}

// Removing an item above the selection shifts the index down to follow the same entry, 2 to 1,
// still "Cedar". Removing the selected item itself drops the index to -1. Neither removal fires
// Click.
TYPED_TEST(ListIndexEvents, RemovingItemsKeepsTheSelectionSilently) {
  forms::Form form("frmTest");
  TypeParam list(&form, "lstnames");
  for (const char* item : {"Ash", "Birch", "Cedar"}) list.add_item(item);
  list.set_list_index(2);
  int clicks = 0;
  list.on_click([&] { ++clicks; });
  list.remove_item(0);
  EXPECT_EQ(list.list_index(), 1);
  EXPECT_EQ(list.list(list.list_index()), "Cedar");
  list.remove_item(1);  // the selected one
  EXPECT_EQ(list.list_index(), -1);
  EXPECT_EQ(list.list_count(), 1);
  EXPECT_EQ(clicks, 0);
}

// With set_editable(false) the combo's text is its selected item, empty while the index is -1.
// Setting the text of an item selects it and counts as a Click, not a Change. A text that matches
// no item, "Nobody", is ignored: the index stays 1 and nothing more fires.
TEST(ComboBox, PickOnlyComboTextIsTheSelectedItemAndSettingItSelects) {
  forms::Form form("frmTest");
  forms::ComboBox combo(&form, "cbostyle");
  combo.set_editable(false);
  for (const char* item : {"Brawler", "Technician"}) combo.add_item(item);
  EXPECT_EQ(combo.list_index(), -1);
  EXPECT_EQ(combo.text(), "");
  int clicks = 0, changes = 0;
  combo.on_click([&] { ++clicks; });
  combo.on_change([&] { ++changes; });
  combo.set_text("Technician");
  EXPECT_EQ(combo.list_index(), 1);
  EXPECT_EQ(combo.text(), "Technician");
  combo.set_text("Nobody");
  EXPECT_EQ(combo.list_index(), 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(changes, 0);
}

// The combo is left editable here. Set text is kept as typed text: it fires Change once per real
// change, so the repeated set adds nothing. A text matching no item leaves the index at -1.
TEST(ComboBox, EditableComboTextFiresChangeWhenItChanges) {
  forms::Form form("frmTest");
  forms::ComboBox combo(&form, "cboname");
  combo.add_item("Ash");
  int changes = 0;
  combo.on_change([&] { ++changes; });
  combo.set_text("Typed name");
  combo.set_text("Typed name");
  EXPECT_EQ(combo.text(), "Typed name");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(combo.list_index(), -1);
}

// ---- Change on text boxes and scroll bars

TEST(TextBox, ChangeFiresWhenTheTextChanges) {
  // One case: the multi-line setting, two texts set one after the other, and how many Change
  // events they should fire in total.
  struct Case {
    bool multi_line;
    const char* first;
    const char* second;
    int changes;
  };
  // Change counts sets that alter the text. "Bell" twice gives 1, "Bell" then "Book" gives 2, and
  // "" twice gives 0, because a fresh box is already empty.
  const Case cases[] = {
      {false, "Bell", "Bell", 1},  {false, "Bell", "Book", 2}, {false, "", "", 0},
      {true, "line 1\nline 2", "line 1\nline 2", 1}, {true, "a", "b", 2},
  };
  for (const Case& c : cases) {
    forms::Form form("frmTest");
    forms::TextBox box(&form, "txtname");
    box.set_multi_line(c.multi_line);
    int changes = 0;
    std::string seen;
    box.on_change([&] {
      ++changes;
      seen = box.text();
    });
    box.set_text(c.first);
    box.set_text(c.second);
    EXPECT_EQ(changes, c.changes) << c.first << " then " << c.second;
    EXPECT_EQ(box.text(), c.second);
    // seen is only written by the handler, so it is checked only in cases where the handler fired.
    if (c.changes > 0) {
      EXPECT_EQ(seen, c.second);
    }
  }
}

// Switching to multi-line after the other properties are set must carry all of them over. Text,
// lock, tool tip, and the left and height given to place() all survive.
TEST(TextBox, SwitchingToMultiLineKeepsTextAndState) {
  forms::Form form("frmTest");
  forms::TextBox box(&form, "txtnotes");
  box.place(120, 240, 3000, 1500);
  box.set_text("kept");
  box.set_locked(true);
  box.set_tool_tip("Your notes");
  box.set_multi_line(true);
  EXPECT_TRUE(box.multi_line());
  EXPECT_EQ(box.text(), "kept");
  EXPECT_TRUE(box.locked());
  EXPECT_EQ(box.tool_tip(), "Your notes");
  EXPECT_EQ(box.left(), 120);
  EXPECT_EQ(box.height(), 1500);
  // The form still holds a single control, so the switch does not register a second control.
  ASSERT_EQ(form.controls().size(), 1u);
}

// set_text is cut to max_length as well: 4 keeps the first four characters of "Tarnvale".
TEST(TextBox, MaxLengthCutsTheText) {
  forms::Form form("frmTest");
  forms::TextBox box(&form, "txtname");
  box.set_max_length(4);
  box.set_text("Tarnvale");
  EXPECT_EQ(box.text(), "Tarn");
}

// What a player types is kept one byte per character: the box takes only
// what the game can keep, so what it shows is what is stored.
TEST(TextBox, TypedTextIsHeldToWhatTheGameKeeps) {
  struct Case {
    bool multi_line;
    // 0 sets no limit, as the 0 cases keep texts of any length.
    int max_length;
    const char* typed;   // UTF-8, as the keyboard gives it
    const char* kept;    // the box's text as the game keeps it
  };
  // Each kept text is what one typed string must become: characters with no one-byte form are
  // dropped and control characters removed. A dropped run between two spaces leaves one space. A
  // single-line box turns a tab, LF, CR LF or CR into one space. A multi-line box turns CR LF and
  // CR into LF but a tab still into a space.
  const Case cases[] = {
      {false, 0, "Ren\xC3\xA9" "e", "Ren\xE9" "e"},
      {false, 0, "Rene\xCC\x81", "Ren\xE9"},                      // e and its accent typed apart
      {false, 0, "Storm \xF0\x9F\x98\x80 Rider", "Storm Rider"},   // an emoji between spaces leaves one
      {false, 0, "F\xC3\xA9nlow \xF0\x9F\x98\x80\xE2\x80\x8B \xCE\xBB t", "F\xE9nlow t"},  // and so do three
      {false, 0, "Storm\xF0\x9F\x98\x80 Rider \xF0\x9F\x98\x80", "Storm Rider "},
      {false, 0, "Storm  \xF0\x9F\x98\x80Rider", "Storm  Rider"},  // the player's own two spaces stay
      {false, 0, "Storm \xF0\x9F\x98\x80\tRider", "Storm Rider"},  // a tab is a space
      {false, 0, "Ko\xC5\x82o", "Koo"},                           // a letter of another code page
      {false, 0, "Ace\x01" "Blade\x7F", "AceBlade"},               // control characters
      {false, 0, "Dale\nComeaux\tJr", "Dale Comeaux Jr"},          // a line break or tab: one space
      {false, 0, "Dale\r\nComeaux\rJr", "Dale Comeaux Jr"},
      // What cannot be kept is left out before the name is cut to the box.
      {false, 25, "Zo\xC3\xAB\xF0\x9F\x98\x80\xC3\x85\xCE\xBB \xD0\x9Ax\ty\nz N\xC3\xBA\xC3\xB1" "ez \xC3\x85ngstr\xC3\xB6m-Zo\xC3\xAB",
       "Zo\xEB\xC5 x y z N\xFA\xF1" "ez \xC5ngstr\xF6m"},
      {false, 0, "\xE2\x80\x9CMr. \xE2\x82\xAC\xE2\x80\x9D", "\x93Mr. \x80\x94"},
      {false, 5, "AAAA\xC3\xA9X", "AAAA\xE9"},                    // an accent on the last place
      {false, 5, "AAAA\xF0\x9F\x98\x80", "AAAA"},                 // an emoji at the limit
      {true, 0, "one\ttwo\nthree\x01 \xF0\x9F\x98\x80!", "one two\nthree !"},
      {true, 0, "one\r\ntwo\rthree", "one\ntwo\nthree"},
      {true, 4, "ab\xC3\xA9\xC3\xA9\xC3\xA9", "ab\xE9\xE9"},
  };
  for (const Case& c : cases) {
    // Labels any failure in this iteration with the typed input, since every case is checked by
    // the same two expectations.
    SCOPED_TRACE(c.typed);
    forms::Form form("frmTest");
    forms::TextBox box(&form, "txtname");
    box.set_multi_line(c.multi_line);
    box.set_max_length(c.max_length);
    int changes = 0;
    box.on_change([&] { ++changes; });
    // type() goes through the typing path, not set_text. The whole string fires Change exactly
    // once, even when parts of it are dropped.
    box.type(c.typed);
    EXPECT_EQ(box.text(), c.kept);
    EXPECT_EQ(changes, 1);
  }
}

// What the box leaves out or has no room for leaves the caret where the
// player put it, mid-name as at its end; a paste cut to the room left keeps
// the text after the caret.
TEST(TextBox, WhatIsLeftOutKeepsTheCaretWhereItWas) {
  struct Case {
    const char* why;
    int max_length;
    const char* start;  // as the game keeps it
    int caret;
    const char* typed;  // UTF-8
    const char* kept;
    int caret_after;
  };
  // The caret moves only by the characters actually inserted. Nothing kept leaves it in place, as
  // does a full box: "Renee Dubois" is 12 characters at a limit of 12. Typing three characters at
  // 3 in "Ren Dubois", with one dropped, inserts two and moves the caret to 5. The paste case has
  // room for 2 of 3 (10 of 12 used), so it also ends at 5 with " Dubois" intact.
  const Case cases[] = {
      {"an emoji mid-name", 0, "Renee Dubois", 5, "\xF0\x9F\x98\x80", "Renee Dubois", 5},
      {"a control character mid-name", 0, "Renee Dubois", 3, "\x01", "Renee Dubois", 3},
      {"a letter of another alphabet at the start", 0, "Renee Dubois", 0, "\xCE\xBB", "Renee Dubois", 0},
      {"a full box", 12, "Renee Dubois", 5, "x", "Renee Dubois", 5},
      {"kept letters around one left out", 0, "Ren Dubois", 3, "\xC3\xA9\xF0\x9F\x98\x80" "e", "Ren\xE9" "e Dubois", 5},
      {"a paste cut to the room left", 12, "Ren Dubois", 3, "\xC3\xA9\xC3\xA9\xC3\xA9", "Ren\xE9\xE9 Dubois", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    forms::Form form("frmTest");
    forms::TextBox box(&form, "txtname");
    // A tool tip unique to this box, used below to find its Qt widget.
    box.set_tool_tip("caret");
    box.set_max_length(c.max_length);
    box.set_text(c.start);
    // The loop keeps the last widget with that tool tip. qobject_cast gives null if it is not a
    // QLineEdit, which the assert then stops on.
    QLineEdit* edit = nullptr;
    for (QWidget* widget : QApplication::allWidgets()) {
      if (widget->toolTip() == "caret") edit = qobject_cast<QLineEdit*>(widget);
    }
    ASSERT_NE(edit, nullptr);
    // The caret is set on the Qt widget itself so that type() inserts at that point.
    edit->setCursorPosition(c.caret);
    box.type(c.typed);
    EXPECT_EQ(box.text(), c.kept);
    EXPECT_EQ(edit->cursorPosition(), c.caret_after);
  }
}

// A pasted name goes through the clipboard as the player pastes it.
TEST(TextBox, APastedNameKeepsWhatFitsOnOneLine) {
  forms::Form form("frmTest");
  forms::TextBox box(&form, "txtname");
  box.set_tool_tip("pasted");
  // With a limit of 25 the long name below is cut only after its unkeepable characters are
  // removed, as in the typing table.
  box.set_max_length(25);
  QLineEdit* edit = nullptr;
  for (QWidget* widget : QApplication::allWidgets()) {
    if (widget->toolTip() == "pasted") edit = qobject_cast<QLineEdit*>(widget);
  }
  ASSERT_NE(edit, nullptr);
  int changes = 0;
  box.on_change([&] { ++changes; });
  // Set as Unicode and pasted through QLineEdit::paste, the same filtering applies as for typing.
  // Exactly one Change fires for the whole paste.
  QApplication::clipboard()->setText(QString::fromUtf8("Zo\u00EB\U0001F600\u00C5\u03BB \u041Ax\ty\nz N\u00FA\u00F1" "ez \u00C5ngstr\u00F6m-Zo\u00EB"));
  edit->paste();
  EXPECT_EQ(box.text(), "Zo\xEB\xC5 x y z N\xFA\xF1" "ez \xC5ngstr\xF6m");
  EXPECT_EQ(changes, 1);
  // Emptied before each paste so the next one starts from an empty box and is not limited by the
  // earlier text.
  box.set_text("");
  QApplication::clipboard()->setText(QStringLiteral("Dale\nComeaux\tJr"));
  edit->paste();
  EXPECT_EQ(box.text(), "Dale Comeaux Jr");
  // What is left out between two spaces leaves one.
  box.set_text("");
  QApplication::clipboard()->setText(QString::fromUtf8("F\u00E9nlow \U0001F600 t"));
  edit->paste();
  EXPECT_EQ(box.text(), "F\xE9nlow t");
}

// The typed text is appended after the existing "Ren" plus accented letter. The dropped emoji sits
// next to one space and leaves exactly one. A locked box and a disabled box both take no typed
// text.
TEST(TextBox, TypingGoesInAtTheCursorAndNotIntoALockedOrDisabledBox) {
  forms::Form form("frmTest");
  forms::TextBox box(&form, "txtname");
  box.set_text("Ren\xE9");
  box.type(" \xF0\x9F\x98\x80" "Dubois");
  EXPECT_EQ(box.text(), "Ren\xE9 Dubois");
  box.set_locked(true);
  box.type("x");
  box.set_locked(false);
  box.set_enabled(false);
  box.type("x");
  EXPECT_EQ(box.text(), "Ren\xE9 Dubois");
}

// Every byte a record may hold comes back from the list it was shown in,
// and every one that is not a control character from a text box.
TEST(Controls, AKeptTextComesBackAsTheSameBytes) {
  // Every byte 0 to 255 with "x" after it must come back unchanged from both the list box and the
  // combo's list. Then a single string of every byte not listed as control must come back
  // unchanged from a text box.
  forms::Form form("frmTest");
  forms::ListBox list(&form, "lstnames");
  forms::ComboBox combo(&form, "cmbnames");
  for (int byte = 0; byte < 256; ++byte) {
    list.add_item(std::string(1, static_cast<char>(byte)) + "x");
    combo.add_item(std::string(1, static_cast<char>(byte)) + "x");
  }
  std::string printable;
  for (int byte = 0; byte < 256; ++byte) {
    const std::string entry = std::string(1, static_cast<char>(byte)) + "x";
    EXPECT_EQ(list.list(byte), entry) << byte;
    EXPECT_EQ(combo.list(byte), entry) << byte;
    // For this check, bytes below 0x20, 0x7F and the five listed high bytes count as control
    // characters and are left out of the text box string.
    const bool control = byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F ||
                         byte == 0x90 || byte == 0x9D;
    if (!control) printable += static_cast<char>(byte);
  }
  forms::TextBox box(&form, "txtname");
  box.set_text(printable);
  EXPECT_EQ(box.text(), printable);
  // A control character given to set_text is removed, just as with typing, leaving the single
  // space that followed it.
  box.set_text("Ace\x01 Blade");
  EXPECT_EQ(box.text(), "Ace Blade");
}

TEST(HScrollBar, ValueIsClampedAndChangeFiresOnlyWhenItMoves) {
  // The value to set, the value expected after clamping to 10..20, and the Change count expected.
  struct Case {
    int set, value, changes;
  };
  // Range 10..20, starting at 10.
  const Case cases[] = {
      {15, 15, 1}, {10, 10, 0}, {25, 20, 1}, {-5, 10, 0}, {20, 20, 1},
  };
  for (const Case& c : cases) {
    forms::Form form("frmTest");
    forms::HScrollBar bar(&form, "hswage");
    bar.set_min(10);
    bar.set_max(20);
    // A fresh bar moves its value up to the new minimum. This happens before the handler is
    // attached, so it is not counted.
    EXPECT_EQ(bar.value(), 10);
    int changes = 0;
    bar.on_change([&] { ++changes; });
    // 25 clamps to 20 and fires because the value moved from 10. -5 clamps to 10, the current
    // value, so nothing fires.
    bar.set_value(c.set);
    EXPECT_EQ(bar.value(), c.value) << "set " << c.set;
    EXPECT_EQ(changes, c.changes) << "set " << c.set;
    // Setting the same value again moves nothing, so the count must not grow.
    bar.set_value(c.set);
    EXPECT_EQ(changes, c.changes) << "set " << c.set << " twice";
  }
}

// Lowering the maximum below the current value pulls the value down to the new maximum (80 to 50)
// and counts as one Change.
TEST(HScrollBar, ShrinkingTheRangeBelowTheValueMovesItAndFiresChange) {
  forms::Form form("frmTest");
  forms::HScrollBar bar(&form, "hswage");
  bar.set_max(100);
  bar.set_value(80);
  int changes = 0;
  bar.on_change([&] { ++changes; });
  bar.set_max(50);
  EXPECT_EQ(bar.value(), 50);
  EXPECT_EQ(changes, 1);
}

// ---- Click on check boxes and option buttons

TEST(CheckBox, SettingADifferentValueFiresClick) {
  struct Case {
    int from, to, value, clicks;
  };
  // Each case is start value, value set, expected value and expected clicks. Click fires only when
  // the 0/1 value actually changes.
  const Case cases[] = {{0, 1, 1, 1}, {1, 0, 0, 1}, {1, 1, 1, 0}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    forms::Form form("frmTest");
    forms::CheckBox box(&form, "chkprogress");
    // The starting value is set before the handler is attached so it is not counted.
    box.set_value(c.from);
    int clicks = 0;
    box.on_click([&] { ++clicks; });
    box.set_value(c.to);
    EXPECT_EQ(box.value(), c.value);
    EXPECT_EQ(clicks, c.clicks) << c.from << " -> " << c.to;
  }
}

// click() toggles the value before the handler runs, so the handler reads 1 after the first click
// and 0 after the second.
TEST(CheckBox, ClickTogglesTheValue) {
  forms::Form form("frmTest");
  forms::CheckBox box(&form, "chkprogress");
  int seen = -1;
  box.on_click([&] { seen = box.value(); });
  box.click();
  EXPECT_EQ(seen, 1);
  box.click();
  EXPECT_EQ(seen, 0);
}

// Option buttons form one group per container. The two placed directly on the form are one group,
// and the two given the frame as their last constructor argument are another.
TEST(OptionButton, SettingTrueWhenFalseFiresClickAndClearsTheOthersOfItsContainer) {
  forms::Form form("frmTest");
  forms::OptionButton optlow(&form, "optlow");
  forms::OptionButton opthigh(&form, "opthigh");
  forms::Frame fraside(&form, "fraside");
  forms::OptionButton optleft(&form, "optleft", &fraside);
  forms::OptionButton optright(&form, "optright", &fraside);
  int low = 0, high = 0, left = 0;
  optlow.on_click([&] { ++low; });
  opthigh.on_click([&] { ++high; });
  optleft.on_click([&] { ++left; });

  optlow.set_value(true);
  optleft.set_value(true);
  EXPECT_TRUE(optlow.value());
  EXPECT_TRUE(optleft.value()) << "a frame is a separate group";

  // Selecting opthigh clears optlow in its own group, but not optleft in the frame. A clear caused
  // by another button does not fire the cleared button's Click.
  opthigh.set_value(true);
  EXPECT_TRUE(opthigh.value());
  EXPECT_FALSE(optlow.value());
  EXPECT_TRUE(optleft.value());

  // Setting a button to the value it already has fires nothing, so each count is still 1.
  opthigh.set_value(true);  // already true
  optlow.set_value(false);  // already false
  EXPECT_EQ(low, 1);
  EXPECT_EQ(high, 1);
  EXPECT_EQ(left, 1);

  // Setting the selected button false leaves its whole group with nothing selected and selects no
  // other button.
  optleft.set_value(false);
  EXPECT_FALSE(optleft.value());
  EXPECT_FALSE(optright.value());
  EXPECT_EQ(left, 1) << "clearing fires nothing";
}

// ---- Clicks that do nothing

TEST(Clicks, DoNothingOnDisabledOrHiddenControlsFramesOrForms) {
  // One case names which single level is switched off: the controls themselves, their frame, or
  // the form. fires says whether the clicks should reach the handlers. Form visibility is not
  // varied here.
  struct Case {
    const char* what;
    bool control_enabled, control_visible, frame_enabled, frame_visible, form_enabled;
    bool fires;
  };
  const Case cases[] = {
      {"all enabled and visible", true, true, true, true, true, true},
      {"control disabled", false, true, true, true, true, false},
      {"control hidden", true, false, true, true, true, false},
      {"frame disabled", true, true, false, true, true, false},
      {"frame hidden", true, true, true, false, true, false},
      {"form disabled", true, true, true, true, false, false},
  };
  for (const Case& c : cases) {
    forms::Form form("frmTest");
    forms::Frame fra(&form, "fra");
    forms::CommandButton cmd(&form, "cmdnext", &fra);
    forms::Label lbl(&form, "lblname", &fra);
    forms::Image img(&form, "imgpic", &fra);
    forms::CheckBox chk(&form, "chkshow", &fra);
    forms::OptionButton opt(&form, "optyes", &fra);
    int clicks = 0;
    cmd.on_click([&] { ++clicks; });
    lbl.on_click([&] { ++clicks; });
    img.on_click([&] { ++clicks; });
    chk.on_click([&] { ++clicks; });
    opt.on_click([&] { ++clicks; });
    // The casts give the braced list one element type so the loop can set all five controls alike.
    for (forms::Control* control : {static_cast<forms::Control*>(&cmd), static_cast<forms::Control*>(&lbl),
                                    static_cast<forms::Control*>(&img), static_cast<forms::Control*>(&chk),
                                    static_cast<forms::Control*>(&opt)}) {
      control->set_enabled(c.control_enabled);
      control->set_visible(c.control_visible);
    }
    fra.set_enabled(c.frame_enabled);
    fra.set_visible(c.frame_visible);
    form.set_enabled(c.form_enabled);

    // click() acts like a user click. It fires only when each control, the frame and the form are
    // enabled and visible, and any one of them being off silences all five.
    cmd.click();
    lbl.click();
    img.click();
    chk.click();
    opt.click();
    EXPECT_EQ(clicks, c.fires ? 5 : 0) << c.what;
    // A silenced click also skips the toggle and the selection, so the check box stays 0 and the
    // option button stays unselected.
    EXPECT_EQ(chk.value(), c.fires ? 1 : 0) << c.what;
    EXPECT_EQ(opt.value(), c.fires) << c.what;
  }
}

// Disabling the form blocks clicks only while it lasts: the first click is dropped and the click
// after re-enabling fires.
TEST(Clicks, AFormEnabledAgainTakesClicksAgain) {
  forms::Form form("frmTest");
  forms::CommandButton cmd(&form, "cmdback");
  int clicks = 0;
  cmd.on_click([&] { ++clicks; });
  form.set_enabled(false);
  cmd.click();
  form.set_enabled(true);
  cmd.click();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace control_events_test
