// Windows as the player meets them through the window manager: the title-bar
// close button runs the window's own way out (or is not offered), a window
// opened over a disabled one is tied to it, and the layout check that holds
// every screen's captions and controls in place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "forms/forms.h"
#include "forms/layout_check.h"
#include "tests/support/scripted_dialogs.h"

namespace windows_test {
namespace {

QWidget* window_of(const forms::Form& form) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->windowTitle() == QString::fromStdString(form.caption()) && widget->isVisible()) return widget;
  }
  return nullptr;
}

// The window every dialog below opens over.
class frmUnder : public forms::Form {
 public:
  frmUnder() : Form("frmUnder") {
    set_caption("Under");
    set_size(6000, 4500);
    cmdopen.place(120, 120, 1800, 450);
  }
  void Form_Load() override { show(); }
  forms::CommandButton cmdopen{this, "cmdopen"};
};

// A dialog whose Back asks first, then gives the window under it back.
class frmDialog : public forms::Form {
 public:
  frmDialog() : Form("frmDialog") {
    set_caption("Dialog");
    set_size(3000, 2000);
    cmdback.place(120, 1200, 1200, 450);
    cmdback.set_caption("Back");
    cmdback.on_click([this] { cmdback_Click(); });
    set_way_out(cmdback);
  }
  void Form_Load() override {
    forms::instance<frmUnder>().set_enabled(false);
    show();
  }
  forms::CommandButton cmdback{this, "cmdback"};
  static inline int stored = 0;

 private:
  void cmdback_Click() {
    if (forms::msg_box("Sure?", forms::Buttons::yes_no) != forms::Answer::yes) return;
    ++stored;
    forms::instance<frmUnder>().set_enabled(true);
    unload();
  }
};

// A window with no way out of its own (it must be answered).
class frmQuestion : public forms::Form {
 public:
  frmQuestion() : Form("frmQuestion") {
    set_caption("Question");
    set_size(3000, 2000);
  }
  void Form_Load() override {
    // Shown first, its opener taken out of use afterwards.
    show();
    forms::instance<frmUnder>().set_enabled(false);
  }
};

class Windows : public testing::Test {
 protected:
  void SetUp() override {
    forms::reset_program_ended();
    frmDialog::stored = 0;
  }
  void TearDown() override {
    forms::unload_all();
    forms::reset_program_ended();
  }
};

TEST_F(Windows, TheTitleBarCloseRunsTheWayOutWithItsQuestion) {
  struct Case {
    const char* name;
    std::function<void(frmDialog&)> close;
  };
  const Case ways[] = {
      {"the Back button", [](frmDialog& d) { d.cmdback.click(); }},
      {"the title bar", [](frmDialog& d) { d.close_window(); }},
  };
  for (const Case& way : ways) {
    SCOPED_TRACE(way.name);
    frmDialog::stored = 0;
    frmUnder& under = forms::load<frmUnder>();
    frmDialog& dialog = forms::load<frmDialog>();
    {
      ScriptedDialogs dialogs;
      dialogs.answer_next(forms::Answer::no);
      way.close(dialog);
      EXPECT_EQ(dialogs.shown().size(), 1u);
    }
    EXPECT_TRUE(forms::is_loaded<frmDialog>()) << "answered No: the dialog stays";
    EXPECT_FALSE(under.enabled());
    {
      ScriptedDialogs dialogs;
      dialogs.answer_next(forms::Answer::yes);
      way.close(dialog);
    }
    EXPECT_FALSE(forms::is_loaded<frmDialog>());
    EXPECT_TRUE(under.enabled()) << "the opener is given back";
    EXPECT_EQ(frmDialog::stored, 1);
    EXPECT_FALSE(forms::program_ended());
    forms::unload_all();
  }
}

TEST_F(Windows, NoCloseWithoutAWayOutWhileTheWayOutIsOffOrTheWindowIsDisabled) {
  frmUnder& under = forms::load<frmUnder>();
  frmQuestion& question = forms::load<frmQuestion>();
  EXPECT_FALSE(question.has_way_out());
  ASSERT_NE(window_of(question), nullptr);
  EXPECT_FALSE(window_of(question)->windowFlags() & Qt::WindowCloseButtonHint);
  // An X11 window manager offers every function, close included, to a window
  // that names none of minimise, maximise and close: the question names
  // maximise, which a window of fixed size never offers.
  EXPECT_EQ(window_of(question)->windowType(), Qt::Dialog);
  EXPECT_TRUE(window_of(question)->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(window_of(question)->minimumSize(), window_of(question)->maximumSize());
  question.close_window();
  EXPECT_TRUE(question.visible());
  forms::unload<frmQuestion>();

  // The last window closed without a way out: the program goes on.
  under.set_enabled(true);
  under.close_window();
  EXPECT_TRUE(under.visible());
  EXPECT_FALSE(forms::program_ended());

  frmDialog& dialog = forms::load<frmDialog>();
  ASSERT_NE(window_of(dialog), nullptr);
  EXPECT_TRUE(window_of(dialog)->windowFlags() & Qt::WindowCloseButtonHint);
  ScriptedDialogs no_question;
  dialog.cmdback.set_enabled(false);
  dialog.close_window();
  dialog.cmdback.set_enabled(true);
  dialog.set_enabled(false);
  dialog.close_window();
  EXPECT_TRUE(forms::is_loaded<frmDialog>());
  EXPECT_TRUE(no_question.shown().empty());
}

TEST_F(Windows, ADialogIsTiedToTheWindowItTookOutOfUse) {
  frmUnder& under = forms::load<frmUnder>();
  for (bool shown_first : {false, true}) {
    SCOPED_TRACE(shown_first ? "shown, then the opener disabled" : "opener disabled, then shown");
    forms::Form& dialog = shown_first ? static_cast<forms::Form&>(forms::load<frmQuestion>())
                                      : static_cast<forms::Form&>(forms::load<frmDialog>());
    EXPECT_EQ(dialog.opener(), &under);
    QWidget* top = window_of(dialog);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(top->windowHandle(), nullptr);
    EXPECT_EQ(top->windowHandle()->transientParent(), window_of(under)->windowHandle());
    EXPECT_EQ(top->windowType(), Qt::Dialog) << "the window manager learns whose window it is";

    // The player activates the disabled window: the dialog comes forward.
    QApplication::setActiveWindow(window_of(under));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), top);

    // Moving the opener takes the dialog along.
    const QPoint before = top->pos();
    window_of(under)->move(window_of(under)->pos() + QPoint(40, 25));
    QApplication::processEvents();
    EXPECT_EQ(top->pos(), before + QPoint(40, 25));

    forms::unload<frmQuestion>();
    forms::unload<frmDialog>();
    under.set_enabled(true);
  }
  // The opener goes first: nothing dangles, and shown again the window is
  // one of its own.
  forms::Form& dialog = forms::load<frmDialog>();
  forms::unload<frmUnder>();
  EXPECT_EQ(dialog.opener(), nullptr);
  ASSERT_NE(window_of(dialog), nullptr);
  EXPECT_EQ(window_of(dialog)->windowHandle()->transientParent(), nullptr);
  dialog.hide();
  dialog.show();
  EXPECT_EQ(window_of(dialog)->windowType(), Qt::Window);
}

// The menu that replaces the disabled title screen in the same handler.
class frmReplacing : public forms::Form {
 public:
  frmReplacing() : Form("frmReplacing") { set_caption("Replacing"); }
  void Form_Load() override {
    show();
    forms::unload<frmUnder>();
  }
};

TEST_F(Windows, AWindowReplacingTheDisabledOneInTheSameHandlerIsNotTied) {
  forms::load<frmUnder>().set_enabled(false);
  frmReplacing& menu = forms::load<frmReplacing>();
  EXPECT_EQ(menu.opener(), nullptr);
  ASSERT_NE(window_of(menu), nullptr);
  EXPECT_EQ(window_of(menu)->windowType(), Qt::Window);
  EXPECT_EQ(window_of(menu)->windowHandle()->transientParent(), nullptr);
}

TEST_F(Windows, AWindowOverAnEnabledOneIsNotTied) {
  forms::load<frmUnder>();
  struct frmBeside : forms::Form {
    frmBeside() : Form("frmBeside") { set_caption("Beside"); }
  };
  frmBeside& beside = forms::load<frmBeside>();
  beside.show();
  EXPECT_EQ(beside.opener(), nullptr);
}

// ---- The window in use ------------------------------------------------------------

// A hub, an office opened from it that hides it, and a side window opened from
// the office that hides the office; the side window's Back shows both again
// (in either order) and closes. A dialog over the office takes it out of use.
class frmHub : public forms::Form {
 public:
  frmHub() : Form("frmHub") {
    set_caption("Hub");
    set_size(6000, 4500);
    cmdoffice.place(120, 120, 1800, 450);
    cmdoffice.on_click([] { forms::load<frmOffice>(); });
  }
  void Form_Load() override { show(); }
  forms::CommandButton cmdoffice{this, "cmdoffice"};

  class frmOffice : public forms::Form {
   public:
    frmOffice() : Form("frmOffice") {
      set_caption("Office");
      set_size(6000, 4500);
      cmdside.place(120, 120, 1800, 450);
      cmdside.on_click([] { forms::load<frmSide>(); });
      cmddialog.place(120, 720, 1800, 450);
      cmddialog.on_click([this] {
        set_enabled(false);
        forms::load<frmNote>();
      });
    }
    void Form_Load() override {
      show();
      forms::instance<frmHub>().hide();
    }
    forms::CommandButton cmdside{this, "cmdside"};
    forms::CommandButton cmddialog{this, "cmddialog"};
  };

  class frmSide : public forms::Form {
   public:
    frmSide() : Form("frmSide") {
      set_caption("Side");
      set_size(3000, 2000);
      cmdback.place(120, 120, 1200, 450);
      cmdback.on_click([this] {
        if (hub_first) forms::instance<frmHub>().show();
        forms::instance<frmOffice>().show();
        if (!hub_first) forms::instance<frmHub>().show();
        unload();
      });
      set_way_out(cmdback);
    }
    void Form_Load() override {
      show();
      forms::instance<frmOffice>().hide();
    }
    forms::CommandButton cmdback{this, "cmdback"};
    static inline bool hub_first = true;
  };

  class frmNote : public forms::Form {
   public:
    frmNote() : Form("frmNote") {
      set_caption("Note");
      set_size(3000, 2000);
      cmdok.place(120, 120, 1200, 450);
      cmdok.on_click([this] {
        forms::instance<frmOffice>().set_enabled(true);
        unload();
      });
      set_way_out(cmdok);
    }
    void Form_Load() override { show(); }
    forms::CommandButton cmdok{this, "cmdok"};
  };
};

// The order in which the windows went on screen.
class ShowOrder : public QObject {
 public:
  ShowOrder() { qApp->installEventFilter(this); }
  ~ShowOrder() override { qApp->removeEventFilter(this); }
  std::vector<std::string> shown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && widget != nullptr && widget->isWindow()) {
      shown.push_back(widget->windowTitle().toStdString());
    }
    return false;
  }
};

TEST_F(Windows, AClosedWindowGivesTheTopBackToTheWindowItWasOpenedFrom) {
  for (const bool hub_first : {true, false}) {
    SCOPED_TRACE(hub_first ? "the hub shown again first" : "the office shown again first");
    frmHub::frmSide::hub_first = hub_first;
    frmHub& hub = forms::load<frmHub>();
    EXPECT_EQ(forms::active_form(), &hub);
    hub.cmdoffice.click();
    auto& office = forms::instance<frmHub::frmOffice>();
    EXPECT_EQ(forms::active_form(), &office) << "a window newly on screen is in use";
    EXPECT_EQ(office.opened_by(), &hub);
    office.cmdside.click();
    auto& side = forms::instance<frmHub::frmSide>();
    EXPECT_EQ(forms::active_form(), &side);
    EXPECT_EQ(side.opened_by(), &office);

    ShowOrder order;
    side.cmdback.click();
    EXPECT_TRUE(hub.visible());
    EXPECT_TRUE(office.visible());
    EXPECT_EQ(forms::active_form(), &office) << "not the hub shown again on the way";
    ASSERT_EQ(order.shown.size(), 2u);
    EXPECT_EQ(order.shown.back(), "Office") << "the window in use goes on screen last, above the other";
    EXPECT_TRUE(window_of(hub)->testAttribute(Qt::WA_ShowWithoutActivating)) << "the hub takes no focus";
    EXPECT_FALSE(window_of(office)->testAttribute(Qt::WA_ShowWithoutActivating));

    // A dialog over the office, closed: the office again.
    office.cmddialog.click();
    auto& note = forms::instance<frmHub::frmNote>();
    EXPECT_EQ(forms::active_form(), &note);
    note.close_window();
    EXPECT_EQ(forms::active_form(), &office);

    // The player turns to the hub (the office is open already): the hub is
    // in use, and stays so when the office closes behind it.
    hub.cmdoffice.click();
    EXPECT_EQ(forms::active_form(), &hub);
    forms::unload<frmHub::frmOffice>();
    EXPECT_EQ(forms::active_form(), &hub);
    forms::unload_all();
  }
}

// ---- Double clicks ------------------------------------------------------------------

// A window whose button counts its clicks; its other button opens the dialog
// below, over the place where the first one was clicked.
class frmCounter : public forms::Form {
 public:
  frmCounter() : Form("frmCounter") {
    set_caption("Counter");
    set_size(6000, 4500);
    cmdcount.place(120, 120, 1800, 450);
    cmdcount.set_caption("Count");
    cmdcount.on_click([this] { ++clicks; });
    cmdopen.place(120, 720, 1800, 450);
    cmdopen.set_caption("Open");
    cmdopen.on_click([] { forms::load<frmWiper>(); });
  }
  void Form_Load() override { show(); }
  forms::CommandButton cmdcount{this, "cmdcount"};
  forms::CommandButton cmdopen{this, "cmdopen"};
  int clicks = 0;

  // A dialog whose one button throws something away.
  class frmWiper : public forms::Form {
   public:
    frmWiper() : Form("frmWiper") {
      set_caption("Wiper");
      set_size(3000, 2000);
      cmdwipe.place(120, 120, 1800, 450);
      cmdwipe.set_caption("Wipe");
      cmdwipe.on_click([this] { ++wiped; });
    }
    void Form_Load() override { show(); }
    forms::CommandButton cmdwipe{this, "cmdwipe"};
    int wiped = 0;
  };
};

QPushButton* button_of(const forms::Form& form, const char* caption) {
  QWidget* window = window_of(form);
  if (!window) return nullptr;
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    if (button->text() == QString::fromLatin1(caption)) return button;
  }
  return nullptr;
}

// The mouse events a window system delivers for a press (or the second press
// of a double click) and its release on the middle of a button.
void press_and_release(QPushButton* button, QEvent::Type press) {
  const QPointF local(button->width() / 2.0, button->height() / 2.0);
  const QPointF global = button->mapToGlobal(local);
  QMouseEvent down(press, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(button, &down);
  QMouseEvent up(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(button, &up);
}

TEST_F(Windows, TheSecondClickOfADoubleClickActsOnlyInTheWindowOfTheFirst) {
  frmCounter& counter = forms::load<frmCounter>();
  QPushButton* count = button_of(counter, "Count");
  ASSERT_NE(count, nullptr);
  press_and_release(count, QEvent::MouseButtonPress);
  press_and_release(count, QEvent::MouseButtonDblClick);
  EXPECT_EQ(counter.clicks, 2) << "a double click on one button is two clicks";

  QPushButton* open = button_of(counter, "Open");
  ASSERT_NE(open, nullptr);
  press_and_release(open, QEvent::MouseButtonPress);
  ASSERT_TRUE(forms::is_loaded<frmCounter::frmWiper>());
  auto& wiper = forms::instance<frmCounter::frmWiper>();
  QPushButton* wipe = button_of(wiper, "Wipe");
  ASSERT_NE(wipe, nullptr);
  press_and_release(wipe, QEvent::MouseButtonDblClick);
  EXPECT_EQ(wiper.wiped, 0) << "the second click of the double click on Open";
  press_and_release(wipe, QEvent::MouseButtonPress);
  EXPECT_EQ(wiper.wiped, 1) << "a click of its own";
}

// ---- The keyboard and the double click ---------------------------------------------

// A step dialog: a list, a one-line and a multi-line text box, Done (the
// default button), a second button, and Back as its way out with a question.
class frmKeys : public forms::Form {
 public:
  frmKeys() : Form("frmKeys") {
    set_caption("Keys");
    set_size(6000, 4500);
    lstnames.place(120, 120, 2400, 1500);
    txtline.place(2700, 120, 2400, 360);
    txtnote.place(2700, 600, 2400, 1200);
    txtnote.set_multi_line(true);
    cmddone.place(120, 3600, 1200, 450);
    cmddone.set_caption("Done");
    cmddone.set_default(true);
    cmdother.place(1500, 3600, 1200, 450);
    cmdother.set_caption("Other");
    cmdback.place(2880, 3600, 1200, 450);
    cmdback.set_caption("Back");
    for (const char* name : {"Able", "Baker", "Charlie"}) lstnames.add_item(name);
    lstnames.on_click([this] { events += "Click " + lstnames.text() + ";"; });
    lstnames.on_dbl_click([this] { events += "DblClick " + lstnames.text() + ";"; });
    cmddone.on_click([this] { events += "Done;"; });
    cmdother.on_click([this] { events += "Other;"; });
    cmdback.on_click([this] {
      events += "Back;";
      if (forms::msg_box("Sure?", forms::Buttons::yes_no) == forms::Answer::yes) unload();
    });
    set_way_out(cmdback);
  }
  void Form_Load() override { show(); }
  forms::ListBox lstnames{this, "lstnames"};
  forms::TextBox txtline{this, "txtline"};
  forms::TextBox txtnote{this, "txtnote"};
  forms::CommandButton cmddone{this, "cmddone"};
  forms::CommandButton cmdother{this, "cmdother"};
  forms::CommandButton cmdback{this, "cmdback"};
  std::string events;
};

TEST_F(Windows, EnterPressesTheFocusedButtonElseTheDefaultOneUnlessTheFocusedBoxTakesIt) {
  frmKeys& keys = forms::load<frmKeys>();
  EXPECT_TRUE(keys.cmddone.is_default());
  EXPECT_FALSE(keys.cmdother.is_default());
  struct Case {
    const char* focus;
    forms::Control* control;
    std::string events;
  };
  const Case cases[] = {
      {"the list", &keys.lstnames, "Done;"},
      {"a one-line box", &keys.txtline, "Done;"},
      {"Done itself", &keys.cmddone, "Done;"},
      {"another button", &keys.cmdother, "Other;"},
      {"a multi-line box (a new line)", &keys.txtnote, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.focus);
    keys.events.clear();
    c.control->set_focus();
    ASSERT_TRUE(c.control->has_focus());
    keys.press_key(forms::Key::enter);
    EXPECT_EQ(keys.events, c.events);
  }
  EXPECT_FALSE(keys.txtnote.text().empty()) << "the multi-line box took Enter as a new line";

  // Done out of use, a disabled window, or another default: Enter does nothing more.
  keys.events.clear();
  keys.lstnames.set_focus();
  keys.cmddone.set_enabled(false);
  keys.press_key(forms::Key::enter);
  keys.cmddone.set_enabled(true);
  keys.set_enabled(false);
  keys.press_key(forms::Key::enter);
  keys.set_enabled(true);
  EXPECT_EQ(keys.events, "");
  keys.cmdother.set_default(true);
  EXPECT_FALSE(keys.cmddone.is_default()) << "one default button a window";
  keys.press_key(forms::Key::enter);
  EXPECT_EQ(keys.events, "Other;");
}

TEST_F(Windows, EscapeTakesTheWayOutWithItsQuestionFromAnyControl) {
  frmKeys& keys = forms::load<frmKeys>();
  for (forms::Control* control : std::vector<forms::Control*>{&keys.lstnames, &keys.txtline, &keys.txtnote,
                                                              &keys.cmddone}) {
    SCOPED_TRACE(control->name());
    keys.events.clear();
    control->set_focus();
    ScriptedDialogs dialogs;
    dialogs.answer_next(forms::Answer::no);
    keys.press_key(forms::Key::escape);
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(keys.events, "Back;");
    EXPECT_TRUE(forms::is_loaded<frmKeys>()) << "answered No: the window stays";
  }
  keys.events.clear();
  keys.set_enabled(false);
  keys.press_key(forms::Key::escape);
  EXPECT_EQ(keys.events, "") << "a disabled window takes no key";
  keys.set_enabled(true);
  {
    ScriptedDialogs dialogs;
    dialogs.answer_next(forms::Answer::yes);
    keys.press_key(forms::Key::escape);
  }
  EXPECT_FALSE(forms::is_loaded<frmKeys>());

  // A window without a way out must be answered: Escape leaves it open.
  forms::load<frmUnder>();
  frmQuestion& question = forms::load<frmQuestion>();
  question.press_key(forms::Key::escape);
  EXPECT_TRUE(question.visible());
}

TEST_F(Windows, ADoubleClickOnAListSelectsTheEntryThenFiresDblClick) {
  frmKeys& keys = forms::load<frmKeys>();
  keys.lstnames.double_click(1);
  EXPECT_EQ(keys.events, "Click Baker;DblClick Baker;");
  keys.events.clear();
  keys.lstnames.double_click(1);
  EXPECT_EQ(keys.events, "DblClick Baker;") << "already selected: no new Click";
  keys.events.clear();
  keys.lstnames.set_enabled(false);
  keys.lstnames.double_click(2);
  keys.lstnames.set_enabled(true);
  keys.set_enabled(false);
  keys.lstnames.double_click(2);
  EXPECT_EQ(keys.events, "") << "a list that takes no clicks";
}

// ---- The layout check -----------------------------------------------------------

class frmLayout : public forms::Form {
 public:
  frmLayout() : Form("frmLayout") {
    set_size(4500, 3000);
    lblshort.place(120, 120, 2400, 300);
    lblshort.set_caption("Quality");
    lblnarrow.place(120, 480, 360, 300);
    lblnarrow.set_caption("Quality");
    cmdok.place(120, 900, 1200, 450);
    cmdok.set_caption("OK");
    cmdwide.place(120, 1500, 900, 450);
    cmdwide.set_caption("Begin Game With This Promotion");
    chkbox.place(120, 2100, 600, 300);
    chkbox.set_caption("Show every worker");
    cmdout.place(3900, 2700, 900, 450);
    fraholder.place(2700, 120, 1500, 1500);
    lblinner.place(600, 600, 1200, 300);
  }
  forms::Label lblshort{this, "lblshort"};
  forms::Label lblnarrow{this, "lblnarrow"};
  forms::CommandButton cmdok{this, "cmdok"};
  forms::CommandButton cmdwide{this, "cmdwide"};
  forms::CheckBox chkbox{this, "chkbox"};
  forms::CommandButton cmdout{this, "cmdout"};
  forms::Frame fraholder{this, "fraholder"};
  forms::Label lblinner{this, "lblinner", &fraholder};
};

// Lists and combo boxes filled with names, some of them too long for the box.
class frmLists : public forms::Form {
 public:
  frmLists() : Form("frmLists") {
    set_size(6000, 4500);
    lstnames.place(120, 120, 1800, 1200);
    lstnames.add_item("Ada Vane");
    lstnames.add_item("Bartholomew Featherstonehaugh");
    lstmany.place(2040, 120, 2400, 1200);
    cmbnames.place(120, 1500, 1800, 360);
    cmbnames.add_item("Cy Dunn");
    cmbnames.add_item("Maximilian Wolverhampton-Smythe");
    cmbshort.place(2040, 1500, 2400, 360);
    cmbshort.add_item("Cy Dunn");
  }
  forms::ListBox lstnames{this, "lstnames"};
  forms::ListBox lstmany{this, "lstmany"};
  forms::ComboBox cmbnames{this, "cmbnames"};
  forms::ComboBox cmbshort{this, "cmbshort"};
};

TEST(LayoutCheck, NamesEveryEntryCutByItsListOrComboBox) {
  frmLists form;
  const auto faults_text = [&form] {
    std::string all;
    for (const std::string& fault : forms::layout_faults(form)) all += fault + "\n";
    return all;
  };
  const std::string cut = faults_text();
  EXPECT_NE(cut.find("frmLists.lstnames entry \"Bartholomew Featherstonehaugh\""), std::string::npos) << cut;
  EXPECT_NE(cut.find("frmLists.cmbnames entry \"Maximilian Wolverhampton-Smythe\""), std::string::npos) << cut;
  for (const char* whole : {"Ada Vane", "Cy Dunn", "lstmany", "cmbshort"}) {
    EXPECT_EQ(cut.find(whole), std::string::npos) << whole << " in:\n" << cut;
  }

  // The longest name that fits the list alone no longer fits beside the
  // scroll bar that more entries than its lines bring.
  std::string name = "Ada";
  form.lstmany.add_item(name);
  while (faults_text().find("lstmany") == std::string::npos && name.size() < 80) {
    name += "a";
    form.lstmany.clear();
    form.lstmany.add_item(name);
  }
  ASSERT_LT(name.size(), 80u);
  name.pop_back();
  form.lstmany.clear();
  form.lstmany.add_item(name);
  EXPECT_EQ(faults_text().find("lstmany"), std::string::npos) << "one line fits";
  for (int i = 0; i < 30; ++i) form.lstmany.add_item("Ed");
  EXPECT_NE(faults_text().find("frmLists.lstmany entry \"" + name + "\""), std::string::npos) << faults_text();
  EXPECT_EQ(faults_text().find("\"Ed\""), std::string::npos);
}

std::string faults_of(const forms::Form& form);

// A combo box's entry drawn within 4 pixels of its edit field's edges is cut:
// the field keeps 2 pixels on each side of the text.
TEST(LayoutCheck, AComboEntryWithinFourPixelsOfItsFieldIsCut) {
  frmLists form;
  const QString entry = QStringLiteral("Cy Dunn");
  // The field a combo box of that width leaves its entry, as the style draws it.
  QComboBox probe;
  probe.setEditable(true);
  probe.resize(200, 24);
  QStyleOptionComboBox option;
  option.initFrom(&probe);
  option.editable = true;
  option.frame = probe.hasFrame();
  const int beside = 200 - probe.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                        &probe).width();
  const int text = QFontMetrics(QApplication::font()).horizontalAdvance(entry);
  struct Case {
    int spare;  // pixels of the field beside the entry
    bool cut;
  };
  for (const Case c : {Case{0, true}, Case{1, true}, Case{3, true}, Case{4, false}, Case{8, false}}) {
    form.cmbshort.set_width((text + c.spare + beside) * 15);
    EXPECT_EQ(faults_of(form).find("frmLists.cmbshort entry \"Cy Dunn\"") != std::string::npos, c.cut)
        << c.spare << " pixels spare\n" << faults_of(form);
  }
}

// A label shows its text on one line, or is tall enough for the lines it
// wraps into: a sponsor's name one line high wraps and loses its last line.
TEST(LayoutCheck, ALabelHoldsItsTextOnOneLineOrHasRoomForItsLines) {
  const std::string name = "Nightjar Energy Gum";
  const int one_line = forms::text_width(name);
  const int line = QFontMetrics(QApplication::font()).height();
  struct Case {
    const char* why;
    int width, height;  // pixels
    bool cut;
  };
  const Case cases[] = {
      {"on one line", one_line + 2, line + 4, false},
      {"wrapped into a line too low for two", one_line * 2 / 3, line + 4, true},
      {"wrapped with room for two lines", one_line * 2 / 3, 2 * line + 4, false},
      {"a word wider than the label", forms::text_width("Nightjar") - 2, 4 * line, true},
  };
  for (const Case& c : cases) {
    frmLayout form;
    form.lblshort.set_caption(name);
    form.lblshort.place(120, 120, c.width * 15, c.height * 15);
    EXPECT_EQ(faults_of(form).find("frmLayout.lblshort caption") != std::string::npos, c.cut) << c.why;
  }
}

std::string faults_of(const forms::Form& form) {
  std::string all;
  for (const std::string& fault : forms::layout_faults(form)) all += fault + "\n";
  return all;
}

// A window fits a 1024x768 screen with its frame: its client area is at most
// 1014 by 728 pixels, one pixel more either way is too big.
TEST(LayoutCheck, AWindowFitsASmallScreenWithItsFrame) {
  struct Case {
    int width, height;  // pixels
    bool too_big;
  };
  for (const Case c : {Case{1014, 728, false}, Case{1015, 728, true}, Case{1014, 729, true}, Case{1015, 729, true},
                       Case{640, 480, false}}) {
    forms::Form form("frmWindow");
    form.set_size(c.width * 15, c.height * 15);
    const std::string faults = faults_of(form);
    EXPECT_EQ(faults.find("frmWindow is " + std::to_string(c.width) + "x" + std::to_string(c.height) +
                          " pixels") != std::string::npos,
              c.too_big)
        << c.width << "x" << c.height << "\n" << faults;
  }
}

TEST(LayoutCheck, NamesEveryCutCaptionAndEveryControlOutsideItsHolder) {
  frmLayout form;
  std::string all;
  for (const std::string& fault : forms::layout_faults(form)) all += fault + "\n";
  for (const char* cut : {"frmLayout.lblnarrow caption", "frmLayout.cmdwide caption", "frmLayout.chkbox caption",
                          "frmLayout.cmdout lies outside its form", "frmLayout.lblinner lies outside its frame"}) {
    EXPECT_NE(all.find(cut), std::string::npos) << cut << "\nin:\n" << all;
  }
  for (const char* whole : {"lblshort", "cmdok "}) EXPECT_EQ(all.find(whole), std::string::npos) << whole;

  // A caption that fits only by touching the button's edges is cut too.
  const QString schedule = QStringLiteral("View Event Schedule");
  const int text_width = QFontMetrics(QApplication::font()).horizontalAdvance(schedule);
  form.cmdok.set_caption(schedule.toStdString());
  form.cmdok.set_width((text_width + 4) * 15);
  EXPECT_NE(faults_of(form).find("frmLayout.cmdok caption"), std::string::npos) << faults_of(form);
  form.cmdok.set_width((text_width + 30) * 15);
  EXPECT_EQ(faults_of(form).find("frmLayout.cmdok caption"), std::string::npos) << faults_of(form);

  // Mended, nothing is left.
  form.lblnarrow.set_width(2400);
  form.cmdwide.set_width(4200);
  form.cmdwide.set_left(120);
  form.chkbox.set_width(2400);
  form.cmdout.place(3000, 2400, 900, 450);
  form.lblinner.place(60, 60, 1200, 300);
  EXPECT_EQ(forms::layout_faults(form), std::vector<std::string>{});
}

}  // namespace
}  // namespace windows_test
