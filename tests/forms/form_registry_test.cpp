// Loading and unloading screens through the registry, deferred destruction,
// the event dispatcher and the end of the program.
#include <gtest/gtest.h>

#include <stdexcept>

#include "forms/forms.h"
#include "tests/support/scripted_dialogs.h"

namespace form_registry_test {
namespace {

// Shared by all test forms and reset in SetUp, so each test counts from zero. Only frmBack updates
// made and destroyed.
struct Counters {
  int made = 0, destroyed = 0, loads = 0;
};
Counters counters;

// Its back button's handler unloads the form and then keeps using it, which only works because
// unloading inside a handler is deferred.
class frmBack : public forms::Form {
 public:
  frmBack() : Form("frmBack") {
    ++counters.made;
    cmdback.on_click([this] { cmdback_Click(); });
    cmdboom.on_click([] { throw std::runtime_error("Cannot open wrestler.dat"); });
  }
  ~frmBack() override { ++counters.destroyed; }
  // Form_Load runs once per load, and this one shows the form, which is why a loaded frmBack is
  // visible.
  void Form_Load() override {
    ++counters.loads;
    show();
  }
  forms::CommandButton cmdback{this, "cmdback"};
  forms::CommandButton cmdboom{this, "cmdboom"};
  int visits = 0;               // a form-level variable
  int destroyed_during_handler = -1;

 private:
  void cmdback_Click() {
    ++visits;
    // Inside a handler the unload is deferred, so the next two lines still touch a live object.
    // The field records how many frmBacks had been destroyed at that moment.
    forms::unload<frmBack>();
    // Still alive: the handler may go on using its form.
    destroyed_during_handler = counters.destroyed;
    cmdback.set_caption("gone");
  }
};

class frmOpener : public forms::Form {
 public:
  frmOpener() : Form("frmOpener") {
    cmdopen.on_click([this] {
      // frmBack's handler runs nested inside this one, so its unload waits until this outer
      // handler returns. back_destroyed_inside therefore sees 0.
      forms::load<frmBack>().cmdback.click();  // nested: unloads frmBack inside
      back_destroyed_inside = counters.destroyed;
      // Loading again after the deferred unload, still inside the handler, gives a new instance
      // rather than the one waiting to be destroyed.
      reloaded = &forms::load<frmBack>();
    });
  }
  forms::CommandButton cmdopen{this, "cmdopen"};
  int back_destroyed_inside = -1;
  frmBack* reloaded = nullptr;
};

class frmSelfEnding : public forms::Form {
 public:
  frmSelfEnding() : Form("frmSelfEnding") {}
  // Shows an error box and ends the program from inside Form_Load, so the load itself triggers the
  // end of everything.
  void Form_Load() override {
    forms::msg_box("Sorry, the 'DATA' folder was not found.", forms::Buttons::ok, forms::Icon::exclamation,
                   "Error Loading");
    forms::end_program();
  }
};

// SetUp clears the counters and the ended flag. TearDown unloads every form so no instance carries
// into the next test.
class FormRegistry : public testing::Test {
 protected:
  void SetUp() override {
    counters = {};
    forms::reset_program_ended();
  }
  void TearDown() override {
    forms::unload_all();
    forms::reset_program_ended();
  }
};

// The first load creates the form and runs Form_Load. instance<> then returns the same object
// without making or loading another.
TEST_F(FormRegistry, LoadMakesOneInstanceAndRunsFormLoadOnce) {
  EXPECT_FALSE(forms::is_loaded<frmBack>());
  frmBack& first = forms::load<frmBack>();
  frmBack& again = forms::instance<frmBack>();
  EXPECT_EQ(&first, &again);
  EXPECT_TRUE(forms::is_loaded<frmBack>());
  EXPECT_TRUE(first.visible());
  EXPECT_EQ(counters.made, 1);
  EXPECT_EQ(counters.loads, 1);
}

TEST_F(FormRegistry, InstanceLoadsAFormThatIsNotLoaded) {
  forms::instance<frmBack>();
  EXPECT_TRUE(forms::is_loaded<frmBack>());
  EXPECT_EQ(counters.loads, 1);
}

// The destruction happens once click() returns. Reloading makes a new object whose members start
// afresh, so visits is back to 0 and the handler's recording is back to -1.
TEST_F(FormRegistry, UnloadInsideItsOwnHandlerDestroysAfterTheHandlerReturns) {
  frmBack& form = forms::load<frmBack>();
  form.visits = 7;
  form.cmdback.click();
  EXPECT_EQ(counters.destroyed, 1);
  EXPECT_FALSE(forms::is_loaded<frmBack>());

  frmBack& fresh = forms::load<frmBack>();
  EXPECT_EQ(fresh.visits, 0) << "form-level variables start afresh";
  EXPECT_EQ(fresh.destroyed_during_handler, -1);
  EXPECT_EQ(counters.loads, 2);
  EXPECT_EQ(counters.made, 2);
}

TEST_F(FormRegistry, TheHandlerRanToItsEndBeforeTheFormWasDestroyed) {
  // Watch the old object's value from inside its handler through a second form.
  frmOpener& opener = forms::load<frmOpener>();
  opener.cmdopen.click();
  EXPECT_EQ(opener.back_destroyed_inside, 0) << "destroyed only when the outermost handler returned";
  EXPECT_EQ(counters.destroyed, 1);
  ASSERT_NE(opener.reloaded, nullptr);
  EXPECT_EQ(opener.reloaded, &forms::instance<frmBack>()) << "loading again in the same handler gives a fresh form";
  EXPECT_EQ(counters.made, 2);
  EXPECT_EQ(counters.loads, 2);
}

// Unloading a form that is not loaded does nothing. Unloading outside any handler destroys at once
// and removes the form from visible_forms.
TEST_F(FormRegistry, UnloadHidesAtOnceAndIsHarmlessWhenNotLoaded) {
  forms::unload<frmBack>();
  frmBack& form = forms::load<frmBack>();
  EXPECT_EQ(forms::visible_forms(), std::vector<forms::Form*>{&form});
  form.unload();  // outside any handler: at once
  EXPECT_EQ(counters.destroyed, 1);
  EXPECT_TRUE(forms::visible_forms().empty());
  forms::unload<frmBack>();
  EXPECT_EQ(counters.destroyed, 1);
}

TEST_F(FormRegistry, AHandedOverFormIsFoundWhileLoadedAndNeverAfterItsUnload) {
  // A default FormRef refers to nothing.
  EXPECT_EQ(forms::FormRef().get(), nullptr);
  const forms::FormRef ref(forms::load<frmBack>());
  EXPECT_EQ(ref.get(), &forms::instance<frmBack>());
  EXPECT_EQ(forms::loaded_form("frmBack"), &forms::instance<frmBack>());
  EXPECT_EQ(forms::loaded_form("frmOpener"), nullptr);
  forms::unload<frmBack>();
  // The ref gives null while no frmBack is loaded. After a reload it reaches the new instance,
  // seen through visits set to 7.
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(forms::loaded_form("frmBack"), nullptr);
  // Loaded again it is a new window, and the one found.
  frmBack& again = forms::load<frmBack>();
  again.visits = 7;
  ASSERT_NE(ref.get(), nullptr);
  EXPECT_EQ(static_cast<frmBack*>(ref.get())->visits, 7);
  again.hide();
  // loaded_form finds a loaded form by name even while it is hidden.
  EXPECT_EQ(forms::loaded_form("frmBack"), &again);
}

// An exception thrown by a click handler does not leave click(). It is shown as an error box
// titled "Error!" with the exception's message, and the form stays loaded.
TEST_F(FormRegistry, AnExceptionInAHandlerBecomesAnErrorBox) {
  ScriptedDialogs dialogs;
  dialogs.answer_next(forms::Answer::ok);
  frmBack& form = forms::load<frmBack>();
  EXPECT_NO_THROW(form.cmdboom.click());
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].title, "Error!");
  EXPECT_EQ(dialogs.shown()[0].text, "Cannot open wrestler.dat");
  EXPECT_TRUE(forms::is_loaded<frmBack>());
}

TEST_F(FormRegistry, AnExceptionInFormLoadBecomesAnErrorBox) {
  struct frmBroken : forms::Form {
    frmBroken() : Form("frmBroken") {}
    void Form_Load() override { throw std::runtime_error("bad record"); }
  };
  ScriptedDialogs dialogs;
  dialogs.answer_next(forms::Answer::ok);
  // An exception thrown from Form_Load is turned into the same kind of error box instead of
  // leaving load<>.
  EXPECT_NO_THROW(forms::load<frmBroken>());
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, "bad record");
}

// end_program inside frmSelfEnding's Form_Load unloads every form. Only frmBack counts its
// destruction, hence 1. The ok answer is for the box frmSelfEnding shows.
TEST_F(FormRegistry, EndProgramUnloadsEverythingAndIsReported) {
  ScriptedDialogs dialogs;
  dialogs.answer_next(forms::Answer::ok);
  forms::load<frmBack>();
  forms::load<frmSelfEnding>();
  EXPECT_TRUE(forms::program_ended());
  EXPECT_FALSE(forms::is_loaded<frmSelfEnding>());
  EXPECT_FALSE(forms::is_loaded<frmBack>());
  EXPECT_EQ(counters.destroyed, 1);
  // Once the program has ended, run_application returns 0 without starting the event loop.
  // reset_program_ended clears the flag again.
  EXPECT_EQ(forms::run_application(), 0) << "the event loop does not start after the end";
  forms::reset_program_ended();
  EXPECT_FALSE(forms::program_ended());
}

// Disabling a form leaves it visible but stops clicks from reaching its controls.
TEST_F(FormRegistry, ADisabledFormStaysVisible) {
  frmBack& form = forms::load<frmBack>();
  int clicks = 0;
  form.cmdback.on_click([&] { ++clicks; });
  form.set_enabled(false);
  EXPECT_TRUE(form.visible());
  EXPECT_FALSE(form.enabled());
  form.cmdback.click();
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace form_registry_test
