#include "forms/form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <exception>

#include "forms/application.h"
#include "forms/controls.h"
#include "forms/dialogs.h"
#include "forms/dispatcher.h"
#include "forms/qt_widgets.h"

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
};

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
  }
}

bool inside_qt_event() { return registry().outermost_from_qt; }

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

}  // namespace detail

Form::Form(std::string name) : name_(std::move(name)) {
  detail::InputBlocker::install();
  auto* window = new detail::FormWindow;
  window_ = window;
  QObject::connect(window, &detail::FormWindow::close_requested, [this] {
    // The player closed the window: unload it, and end the program when no
    // window is left.
    detail::dispatch(
        [this] {
          unload();
          if (visible_forms().empty()) end_program();
        },
        true);
  });
}

Form::~Form() {
  // The controls (members of the derived screen) are gone already; their
  // widgets go with the window.
  auto* window = static_cast<detail::FormWindow*>(window_);
  window->hide();
  QObject::disconnect(window, &detail::FormWindow::close_requested, nullptr, nullptr);
  if (detail::inside_qt_event()) {
    window->input_blocked = true;
    window->deleteLater();
  } else {
    delete window;
  }
}

void Form::show() {
  if (!placed_) {
    placed_ = true;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect frame(QPoint(), window_->size());
      frame.moveCenter(screen->availableGeometry().center());
      window_->move(frame.topLeft());
    }
  }
  window_->show();
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
    window_->raise();
    window_->activateWindow();
  }
}

void Form::hide() { window_->hide(); }

bool Form::visible() const { return window_->isVisible(); }

void Form::set_caption(std::string caption) {
  caption_ = std::move(caption);
  window_->setWindowTitle(QString::fromStdString(caption_));
}

void Form::set_enabled(bool enabled) {
  enabled_ = enabled;
  static_cast<detail::FormWindow*>(window_)->input_blocked = !enabled;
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
  form.window_->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void unload_all() {
  auto& loaded = registry().loaded;
  while (!loaded.empty()) unload_entry(loaded.end() - 1);
}

std::vector<Form*> visible_forms() {
  std::vector<Form*> shown;
  for (auto& entry : registry().loaded) {
    if (entry.form->visible()) shown.push_back(entry.form.get());
  }
  return shown;
}

}  // namespace forms
