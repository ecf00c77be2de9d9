#include "app/game_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "core/file_images.h"

namespace fs = std::filesystem;

namespace app {

namespace {

// A file of the shipped folder on its way into the player's: written first
// to `twin` beside its place, and given its name once every copy is on the
// disk (one flush of the file system for them all).
struct Copy {
  fs::path twin;
  fs::path target;
};

// Makes the folder unless it is there.
bool make_folder(const fs::path& folder) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return true;
  return core::disk::mkdir(folder.string()) || (errno == EEXIST && fs::is_directory(folder, ec));
}

// Writes the bytes to a new file (replacing a stale one), not flushed.
bool write_new(const fs::path& path, const std::vector<uint8_t>& bytes) {
  const int fd = core::disk::open(path.string(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool written = core::disk::write_at(fd, bytes, 0);
  return ::close(fd) == 0 && written;
}

// Flushes the file system that holds `folder`: every copy written into it
// reaches the disk in one go, where a flush of each of the game folder's
// 803 files took seconds. It is done once per install, so the unsaved data
// of other programs it flushes too is no cost a day ever pays.
bool flush_file_system_of(const fs::path& folder) {
  const int fd = core::disk::open(folder.string(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = core::disk::syncfs(fd);
  return ::close(fd) == 0 && flushed;
}

// Copies every file of `from` that `to` lacks into its twin in `to`, making
// the folders on the way, and lists the copies made.
bool copy_to_twins(const fs::path& from, const fs::path& to, std::vector<Copy>& copies, std::string& failed) {
  if (!make_folder(to)) {
    failed = to.string();
    return false;
  }
  std::error_code ec;
  std::vector<uint8_t> bytes;
  for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
    const fs::path target = to / entry.path().filename();
    std::error_code entry_ec;
    if (entry.is_directory(entry_ec)) {
      if (!copy_to_twins(entry.path(), target, copies, failed)) return false;
      continue;
    }
    if (fs::exists(fs::symlink_status(target, entry_ec))) continue;
    const fs::path twin = target.string() + ".part";
    if (!core::read_file_bytes(entry.path().string(), bytes) || !write_new(twin, bytes)) {
      failed = target.string();
      return false;
    }
    copies.push_back({twin, target});
  }
  if (ec) {
    failed = from.string();
    return false;
  }
  return true;
}

}  // namespace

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
  if (!fs::is_directory(to, ec)) fs::create_directories(to.parent_path(), ec);
  std::vector<Copy> copies;
  if (!copy_to_twins(from, to, copies, failed)) return false;
  if (!copies.empty()) {
    // Every copy is on the disk before any takes its name, so a file under
    // its own name is always whole, whenever the start was stopped or the
    // power cut. A stopped start leaves twins, which the next start writes
    // again; a name given and lost with the power is given again then too.
    if (!flush_file_system_of(to)) {
      failed = to.string();
      return false;
    }
    for (const Copy& copy : copies) {
      if (!core::disk::rename(copy.twin.string(), copy.target.string())) {
        failed = copy.target.string();
        return false;
      }
    }
  }
  // The mark that a start made the folder whole.
  if (!fs::exists(to / copied_marker, ec) && !write_new(to / copied_marker, {})) {
    failed = (to / copied_marker).string();
    return false;
  }
  return true;
}

}  // namespace app
