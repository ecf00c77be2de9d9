#include "forms/application.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QPixmapCache>
#include <QStyleFactory>
#include <cstdlib>
#include <string>

#include "forms/form.h"

namespace forms {
namespace {

QApplication* application = nullptr;
bool ended = false;

bool unset(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr || *value == '\0';
}

// A runtime folder of our own (mode 0700), for Qt when the session has none.
void use_private_runtime_dir() {
  const char* tmp = std::getenv("TMPDIR");
  std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/tarnvale-runtime-" + std::to_string(getuid());
  struct stat info {};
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

}  // namespace

void init_application(int& argc, char** argv) {
  if (QCoreApplication::instance()) return;
  if (unset("QT_QPA_PLATFORM") && unset("DISPLAY") && unset("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (unset("XDG_RUNTIME_DIR")) use_private_runtime_dir();
  application = new QApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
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
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QPixmapCache::clear();
  delete application;
  application = nullptr;
}

}  // namespace forms
