#include "app/game_folder.h"

#include <cstdlib>
#include <system_error>

#include "core/file_images.h"

namespace fs = std::filesystem;

namespace app {

fs::path player_game_folder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && *xdg != '\0') return fs::path(xdg) / "tarnvale";
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr ? home : ".") / ".local" / "share" / "tarnvale";
}

fs::path shipped_game_folder(const fs::path& executable) {
  const fs::path dir = executable.parent_path();
  for (const fs::path& candidate : {dir / "gamefolder", dir / ".." / "share" / "tarnvale" / "gamefolder"}) {
    std::error_code ec;
    if (fs::is_directory(candidate, ec)) return candidate;
  }
  return dir / "gamefolder";
}

bool copy_missing(const fs::path& from, const fs::path& to, std::string& failed) {
  std::error_code ec;
  fs::create_directories(to, ec);
  if (!fs::is_directory(to, ec)) {
    failed = to.string();
    return false;
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
    const fs::path target = to / entry.path().filename();
    if (entry.is_directory(ec)) {
      if (!copy_missing(entry.path(), target, failed)) return false;
    } else if (!fs::exists(fs::symlink_status(target, ec))) {
      // Copy to a twin first, on the disk before it takes its name, so that
      // an interrupted start or a power cut never leaves half a file.
      const fs::path twin = target.string() + ".part";
      if (!fs::copy_file(entry.path(), twin, fs::copy_options::overwrite_existing, ec) ||
          !core::flush_file(twin.string()) || (fs::rename(twin, target, ec), ec) ||
          !core::flush_folder_of(target.string())) {
        fs::remove(twin, ec);
        failed = target.string();
        return false;
      }
    }
  }
  if (ec) {
    failed = from.string();
    return false;
  }
  return true;
}

}  // namespace app
