#include "forms/form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <exception>

#include "core/file_images.h"
#include "forms/application.h"
#include "forms/controls.h"
#include "forms/dialogs.h"
#include "forms/dispatcher.h"
#include "forms/qt_widgets.h"
#include "forms/stored_text.h"

namespace forms {
namespace {

int to_pixels(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

struct Loaded {
  std::type_index type;
  std::unique_ptr<Form> form;
};

struct Registry {
  std::vector<Loaded> loaded;                // in load order
  std::vector<std::unique_ptr<Form>> doomed;  // unloaded, destroyed when no handler runs
  int depth = 0;
  bool outermost_from_qt = false;
  long long disable_count = 0;  // stamps for Form::disabled_at_
  std::vector<Form*> unmapped;   // shown during the running handlers, their windows not yet on screen
  std::vector<Form*> alive;     // every Form object not yet destroyed
  // The window in use, and what happened to the windows since it was last
  // settled: the last one shown for the first time, the last one shown again,
  // and the windows the closed window in use was opened from, nearest first.
  Form* active = nullptr;
  Form* fresh = nullptr;
  Form* reshown = nullptr;
  std::vector<Form*> returns;
};

struct FormType {
  std::type_index type;
  detail::FormMaker make;
};

std::vector<FormType>& form_types() {
  static auto* types = new std::vector<FormType>;
  return *types;
}

// Never destroyed: forms left at exit must not outlive Qt's own statics.
Registry& registry() {
  static auto* instance = new Registry;
  return *instance;
}

void destroy_doomed() {
  Registry& r = registry();
  while (!r.doomed.empty()) {
    auto batch = std::move(r.doomed);
    r.doomed.clear();
    batch.clear();
  }
}

bool is_alive(const Form* form) {
  const auto& alive = registry().alive;
  return form != nullptr && std::find(alive.begin(), alive.end(), form) != alive.end();
}

void report_error(const char* text) {
  try {
    msg_box(text, Buttons::ok, Icon::critical, "Error!");
  } catch (...) {
  }
}

void unload_entry(std::vector<Loaded>::iterator entry) {
  Registry& r = registry();
  entry->form->hide();
  r.doomed.push_back(std::move(entry->form));
  r.loaded.erase(entry);
  if (r.depth == 0) destroy_doomed();
}

}  // namespace

namespace detail {

void dispatch(const std::function<void()>& handler, bool from_qt) {
  Registry& r = registry();
  if (r.depth == 0) r.outermost_from_qt = from_qt;
  ++r.depth;
  // Screen code: its writes to a save slot go through the slot's transaction.
  const core::WatchedScreenCode watched;
  try {
    handler();
  } catch (const std::exception& error) {
    report_error(error.what());
  } catch (...) {
    report_error("Unexpected error.");
  }
  if (--r.depth == 0) {
    destroy_doomed();
    r.outermost_from_qt = false;
    map_shown_windows();
  }
}

bool inside_qt_event() { return registry().outermost_from_qt; }

void map_shown_windows() {
  Registry& r = registry();
  // The window in use after what the handlers did: a window newly on screen;
  // else, when the window in use was closed, the nearest window it was opened
  // from that is shown (else the last one shown again); else the last window
  // shown again; else the window in use stays.
  Form* next = nullptr;
  const auto shown = [](Form* form) { return is_alive(form) && form->visible() ? form : nullptr; };
  if (shown(r.fresh)) {
    next = r.fresh;
  } else if (!r.returns.empty() || !shown(r.active)) {
    for (Form* form : r.returns) {
      if (shown(form)) {
        next = form;
        break;
      }
    }
    if (!next) next = shown(r.reshown);
  } else {
    next = shown(r.reshown) ? r.reshown : r.active;
  }
  if (!next) {
    for (auto& entry : r.loaded) {
      if (entry.form->visible()) next = entry.form.get();
    }
  }
  if (next) next = Form::top_of(next);
  r.active = next;
  r.fresh = nullptr;
  r.reshown = nullptr;
  r.returns.clear();
  // The window in use goes on screen last, above the others, and alone takes
  // the focus: the window manager is not asked to activate the others.
  while (!r.unmapped.empty()) {
    auto at = r.unmapped.begin();
    if (*at == next && r.unmapped.size() > 1) ++at;
    Form* form = *at;
    r.unmapped.erase(at);
    form->window_->setAttribute(Qt::WA_ShowWithoutActivating, form != next);
    form->map_window();
  }
  if (next && next->window_->isVisible() && QGuiApplication::platformName() != QLatin1String("offscreen")) {
    next->window_->raise();
    next->window_->activateWindow();
  }
}

void note_in_use(Form* form) {
  Registry& r = registry();
  if (r.depth == 0 && form != nullptr) r.active = form;
}

Form* find_form(std::type_index type) {
  for (auto& entry : registry().loaded) {
    if (entry.type == type) return entry.form.get();
  }
  return nullptr;
}

Form& load_form(std::type_index type, const std::function<std::unique_ptr<Form>()>& make) {
  if (Form* form = find_form(type)) return *form;
  Registry& r = registry();
  r.loaded.push_back({type, make()});
  Form& form = *r.loaded.back().form;
  dispatch([&form] { form.Form_Load(); }, false);
  return form;
}

void unload_form(std::type_index type) {
  auto& loaded = registry().loaded;
  auto entry = std::find_if(loaded.begin(), loaded.end(), [&](const Loaded& l) { return l.type == type; });
  if (entry != loaded.end()) unload_entry(entry);
}

bool register_form_type(std::type_index type, FormMaker make) {
  auto& types = form_types();
  if (std::none_of(types.begin(), types.end(), [&](const FormType& t) { return t.type == type; })) {
    types.push_back({type, make});
  }
  return true;
}

}  // namespace detail

// The window shown over `form` (the last tied to it that is shown), or nullptr.
Form* Form::shown_over(const Form* form) {
  Form* over = nullptr;
  for (Form* other : registry().alive) {
    if (other->opener_ == form && other->visible()) over = other;
  }
  return over;
}

// The window the player can use in the stack of windows opened over `form`.
Form* Form::top_of(Form* form) {
  for (int guard = 0; guard < 64; ++guard) {
    Form* over = shown_over(form);
    if (!over) break;
    form = over;
  }
  return form;
}

// The disabled window a window being shown opens over: the one disabled last
// that is still shown and out of use.
Form* Form::disabled_under(const Form* form) {
  Form* under = nullptr;
  for (Form* other : registry().alive) {
    if (other == form || other->enabled_ || !other->visible() || other->opener_ == form) continue;
    if (!under || other->disabled_at_ > under->disabled_at_) under = other;
  }
  return under;
}

Form::Form(std::string name) : name_(std::move(name)) {
  detail::InputBlocker::install();
  registry().alive.push_back(this);
  auto* window = new detail::FormWindow;
  window_ = window;
  QObject::connect(window, &detail::FormWindow::close_requested, [this] {
    // The player closed the window by its title bar: the window's own way out
    // runs, exactly as if its button had been clicked.
    if (!way_out_) return;
    detail::note_in_use(this);
    detail::dispatch(way_out_, true);
  });
  QObject::connect(window, &detail::FormWindow::enter_pressed, [this] { enter_pressed(); });
  QObject::connect(window, &detail::FormWindow::activated_while_blocked, [this] {
    // A click on a window that is out of use brings forward the window over it.
    Form* top = top_of(this);
    if (top == this) return;
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) top->window_->raise();
    top->window_->activateWindow();
  });
  QObject::connect(window, &detail::FormWindow::moved, [this](int dx, int dy) {
    for (Form* other : registry().alive) {
      if (other->opener_ == this && other->visible()) other->window_->move(other->window_->pos() + QPoint(dx, dy));
    }
  });
}

Form::~Form() {
  // The controls (members of the derived screen) are gone already; their
  // widgets go with the window.
  Registry& r = registry();
  r.alive.erase(std::remove(r.alive.begin(), r.alive.end(), this), r.alive.end());
  r.unmapped.erase(std::remove(r.unmapped.begin(), r.unmapped.end(), this), r.unmapped.end());
  // The windows opened from this one go back to the one it was opened from.
  for (Form* other : r.alive) {
    if (other->opened_by_ == this) other->opened_by_ = opened_by_;
  }
  std::replace(r.returns.begin(), r.returns.end(), this, opened_by_);
  if (r.active == this) r.active = nullptr;
  if (r.fresh == this) r.fresh = nullptr;
  if (r.reshown == this) r.reshown = nullptr;
  release_dependents();
  auto* window = static_cast<detail::FormWindow*>(window_);
  window->hide();
  QObject::disconnect(window, nullptr, nullptr, nullptr);
  if (detail::inside_qt_event()) {
    window->input_blocked = true;
    window->deleteLater();
  } else {
    delete window;
  }
}

// Inside an event handler the window goes on screen when the outermost handler
// returns (or a message box or a refresh comes first): by then the handler has
// taken out of use the window it opens over, or unloaded the one it replaces,
// and the window manager is told once, as the window is mapped.
void Form::show() {
  if (!shown_) note_shown();
  shown_ = true;
  Registry& r = registry();
  if (r.depth > 0 && !window_->isVisible()) {
    if (std::find(r.unmapped.begin(), r.unmapped.end(), this) == r.unmapped.end()) r.unmapped.push_back(this);
    return;
  }
  map_window();
  if (r.depth == 0) detail::map_shown_windows();
}

// The first time on screen, the window remembers the window in use as the
// one it was opened from.
void Form::note_shown() {
  Registry& r = registry();
  if (ever_shown_) {
    r.reshown = this;
    return;
  }
  ever_shown_ = true;
  opened_by_ = r.active != this ? r.active : nullptr;
  r.fresh = this;
}

void Form::map_window() {
  if (!shown_) return;
  if (!window_->isVisible()) tie_to(disabled_under(this));
  if (!placed_) {
    placed_ = true;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect frame(QPoint(), window_->size());
      frame.moveCenter(screen->availableGeometry().center());
      window_->move(frame.topLeft());
    }
  }
  window_->show();
}

void for_each_form_type(const std::function<void(Form&)>& visit) {
  // Copied: constructing a screen may list more types.
  const std::vector<FormType> types = form_types();
  for (const FormType& type : types) {
    std::unique_ptr<Form> form = type.make();
    visit(*form);
  }
}

void Form::hide() {
  Registry& r = registry();
  if (shown_ && r.active == this) {
    // The window in use closes: the windows it was opened from, nearest first.
    r.returns.clear();
    for (Form* from = opened_by_; from != nullptr && r.returns.size() < 64; from = from->opened_by_) {
      r.returns.push_back(from);
    }
    r.active = nullptr;
  }
  shown_ = false;
  window_->hide();
  release_dependents();
  if (r.depth == 0) detail::map_shown_windows();
}

// The windows opened over this one are no longer tied to it (the menu that
// replaces the title screen). A window on screen keeps what the window manager
// was told until it is shown again.
void Form::release_dependents() {
  for (Form* other : registry().alive) {
    if (other->opener_ != this) continue;
    other->opener_ = nullptr;
    if (QWindow* handle = other->window_->windowHandle()) handle->setTransientParent(nullptr);
  }
}

bool Form::visible() const { return shown_; }

void Form::set_caption(std::string caption) {
  caption_ = std::move(caption);
  window_->setWindowTitle(detail::shown_text(caption_));
}

void Form::set_enabled(bool enabled) {
  Registry& r = registry();
  if (!enabled && enabled_) disabled_at_ = ++r.disable_count;
  enabled_ = enabled;
  static_cast<detail::FormWindow*>(window_)->input_blocked = !enabled;
}

void Form::set_way_out(std::function<void()> handler) {
  way_out_ = std::move(handler);
  way_out_control_ = nullptr;
  static_cast<detail::FormWindow*>(window_)->offer_close(static_cast<bool>(way_out_));
}

void Form::close_window() { window_->close(); }

void Form::press_key(Key key) {
  const bool enter = key == Key::enter;
  QWidget* target = window_->focusWidget();
  if (target == nullptr) target = window_;
  QKeyEvent press(QEvent::KeyPress, enter ? Qt::Key_Return : Qt::Key_Escape, Qt::NoModifier,
                  enter ? QStringLiteral("\r") : QStringLiteral("\x1b"));
  // The key may unload the form: nothing of it is touched afterwards.
  QApplication::sendEvent(target, &press);
}

// Enter that no control took: the button with the keyboard focus, else the
// default button, when it takes clicks.
void Form::enter_pressed() {
  const QWidget* focus = window_->focusWidget();
  CommandButton* pressed = nullptr;
  for (Control* control : controls_) {
    if (control->kind() == ControlKind::command_button && focus != nullptr && control->widget_ == focus) {
      pressed = static_cast<CommandButton*>(control);
    }
  }
  for (Control* control : controls_) {
    if (pressed != nullptr) break;
    if (control->kind() != ControlKind::command_button) continue;
    auto* button = static_cast<CommandButton*>(control);
    if (button->is_default()) pressed = button;
  }
  if (pressed != nullptr && pressed->takes_clicks()) pressed->fire_click(true);
}

// Only while the window is off screen: the window manager reads whose
// window it is when the window is mapped.
void Form::tie_to(Form* opener) {
  opener_ = opener;
  auto* window = static_cast<detail::FormWindow*>(window_);
  window->set_dialog(opener != nullptr);
  window->winId();
  QWindow* under = nullptr;
  if (opener) {
    opener->window_->winId();
    under = opener->window_->windowHandle();
  }
  if (QWindow* handle = window->windowHandle()) handle->setTransientParent(under);
}

void Form::set_size(int width, int height) {
  width_ = width;
  height_ = height;
  window_->setFixedSize(to_pixels(width), to_pixels(height));
}

void Form::unload() {
  auto& loaded = registry().loaded;
  auto entry = std::find_if(loaded.begin(), loaded.end(), [this](const Loaded& l) { return l.form.get() == this; });
  if (entry != loaded.end()) {
    unload_entry(entry);
  } else {
    hide();
  }
}

bool Form::save_picture(const std::string& png_path) const {
  return window_->grab().save(QString::fromStdString(png_path), "PNG");
}

void refresh(Form& form) {
  detail::map_shown_windows();
  form.window_->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void unload_all() {
  auto& loaded = registry().loaded;
  while (!loaded.empty()) unload_entry(loaded.end() - 1);
}

Form* active_form() { return registry().active; }

std::vector<Form*> visible_forms() {
  std::vector<Form*> shown;
  for (auto& entry : registry().loaded) {
    if (entry.form->visible()) shown.push_back(entry.form.get());
  }
  return shown;
}

}  // namespace forms
