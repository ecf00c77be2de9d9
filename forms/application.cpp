/*
 * Sets up and tears down the one QApplication the forms run under, and keeps the flag that marks
 * the program as ended. init_application picks the offscreen platform and a private runtime folder
 * when the environment lacks them, then installs a Fusion-based style. run_application enters the
 * event loop unless end_program has already run. shutdown_application unloads the forms, runs
 * pending deletions and destroys the application object.
 */
#include "forms/application.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <cstdlib>
#include <string>

#include "forms/form.h"

namespace forms {
namespace {

QApplication* application = nullptr;
bool ended = false;

// An empty value counts as unset, the same as a missing variable.
bool unset(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr || *value == '\0';
}

// A runtime folder of our own (mode 0700), for Qt when the session has none.
void use_private_runtime_dir() {
  const char* tmp = std::getenv("TMPDIR");
  std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/tarnvale-runtime-" + std::to_string(getuid());
  struct stat info {};
  // The folder counts as ours if mkdir makes it. It also counts if it already exists as a real
  // directory (lstat does not follow a link) owned by this user whose mode can be set back to
  // 0700. Otherwise mkdtemp makes a fresh, uniquely named folder, and if that fails too the
  // variable is left unset.
  const bool ours = (mkdir(folder.c_str(), 0700) == 0) ||
                    (lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
                     chmod(folder.c_str(), 0700) == 0);
  if (!ours) {
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tarnvale-runtime-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return;
    folder = pattern;
  }
  setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

// The desktop style, with a scroll bar's handle drawn darker than its groove.
// The style's own handle is a shade lighter than its groove: beside the
// game's white lists the grey groove below it reads as the handle, drawn low
// while the list shows its first rows.
class GameStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // The base style has already drawn the whole bar; the handle is painted over it only for a
    // scroll bar whose slider is part of this draw.
    if (control != CC_ScrollBar || bar == nullptr || !(bar->subControls & SC_ScrollBarSlider)) return;
    const QRect handle = subControlRect(control, option, SC_ScrollBarSlider, widget);
    // Handles under 4 pixels either way keep the base drawing, since the 1.5-pixel inset on each
    // side would leave almost nothing to paint.
    if (handle.width() < 4 || handle.height() < 4) return;
    const bool enabled = bar->state & State_Enabled;
    const bool pressed = (bar->state & State_Sunken) && (bar->activeSubControls & SC_ScrollBarSlider);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(enabled ? QColor(70, 70, 70) : QColor(160, 160, 160));
    painter->setBrush(!enabled ? QColor(205, 205, 205) : pressed ? QColor(95, 95, 95) : QColor(135, 135, 135));
    painter->drawRoundedRect(QRectF(handle).adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
    painter->restore();
  }
};

}  // namespace

void init_application(int& argc, char** argv) {
  if (QCoreApplication::instance()) return;
  if (unset("QT_QPA_PLATFORM") && unset("DISPLAY") && unset("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (unset("XDG_RUNTIME_DIR")) use_private_runtime_dir();
  application = new QApplication(argc, argv);
  // Closing the last window leaves the event loop running; end_program is what leaves it.
  QApplication::setQuitOnLastWindowClosed(false);
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(new GameStyle(fusion));
}

int run_application() {
  if (ended || !QCoreApplication::instance()) return 0;
  return QCoreApplication::exec();
}

void end_program() {
  ended = true;
  unload_all();
  if (QCoreApplication::instance()) QCoreApplication::exit(0);
}

bool program_ended() { return ended; }

void reset_program_ended() { ended = false; }

void shutdown_application() {
  unload_all();
  if (!QCoreApplication::instance()) return;
  // Deletions posted while unloading the forms are run now, while the application object still
  // exists.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QPixmapCache::clear();
  delete application;
  application = nullptr;
}

}  // namespace forms
