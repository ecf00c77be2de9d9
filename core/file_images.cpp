#include "core/file_images.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace core {
namespace {

// Never destroyed: files may still be closed while the program's statics are
// torn down.
std::map<std::string, std::shared_ptr<FileImage>>& images() {
  static auto* all = new std::map<std::string, std::shared_ptr<FileImage>>;
  return *all;
}

FileImage::Identity identity_of(const struct stat& st) {
  FileImage::Identity id;
  id.device = static_cast<unsigned long long>(st.st_dev);
  id.inode = static_cast<unsigned long long>(st.st_ino);
  id.size = static_cast<long long>(st.st_size);
  id.modified_s = static_cast<long long>(st.st_mtim.tv_sec);
  id.modified_ns = static_cast<long long>(st.st_mtim.tv_nsec);
  id.changed_s = static_cast<long long>(st.st_ctim.tv_sec);
  id.changed_ns = static_cast<long long>(st.st_ctim.tv_nsec);
  return id;
}

bool before(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// The current tick of the clock the system stamps files with.
timespec this_tick() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
  return now;
}

// The file was last changed before the current tick: any later change gets
// a later stamp.
bool changed_before_this_tick(const struct stat& st) {
  const timespec now = this_tick();
  return before(st.st_mtim, now) && before(st.st_ctim, now);
}

// Marks a file the game has just written with a modification time no write
// gives: one nanosecond before the current tick.
bool stamp_as_ours(int fd) {
  timespec stamp = this_tick();
  if (stamp.tv_nsec > 0) {
    --stamp.tv_nsec;
  } else {
    --stamp.tv_sec;
    stamp.tv_nsec = 999'999'999;
  }
  const timespec times[2] = {{0, UTIME_OMIT}, stamp};
  return ::futimens(fd, times) == 0;
}

void close_fd(FileImage& image) {
  if (image.fd >= 0) ::close(image.fd);
  image.fd = -1;
  image.writable = false;
}

// The whole file behind fd into bytes; st describes it afterwards.
bool read_whole(int fd, std::vector<uint8_t>& bytes, struct stat& st) {
  if (::fstat(fd, &st) != 0) return false;
  bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  for (;;) {
    if (done == bytes.size()) bytes.resize(bytes.size() + 4096);  // grown since the stat
    const ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return ::fstat(fd, &st) == 0;
}

bool write_all(int fd, const uint8_t* data, std::size_t size, std::size_t offset) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pwrite(fd, data + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::shared_ptr<FileImage>& image_slot(const std::string& path) {
  std::shared_ptr<FileImage>& slot = images()[path];
  if (!slot) {
    slot = std::make_shared<FileImage>();
    slot->path = path;
  }
  return slot;
}

// The disk copy of path may have changed behind the image's back.
void distrust(const std::string& path) {
  const auto it = images().find(path);
  if (it == images().end()) return;
  it->second->trusted = false;
  close_fd(*it->second);
}

// Reads the file behind fd into the image; the image keeps the descriptor
// while it has users.
bool load(FileImage& image, int fd) {
  struct stat st {};
  std::vector<uint8_t> bytes;
  if (!read_whole(fd, bytes, st)) {
    ::close(fd);
    distrust(image.path);
    return false;
  }
  close_fd(image);
  image.fd = fd;
  image.writable = (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDWR;
  image.bytes = std::move(bytes);
  image.identity = identity_of(st);
  image.trusted = changed_before_this_tick(st);
  return true;
}

// True when the disk holds exactly the image's bytes; st is the file's stat.
bool unchanged(const FileImage& image, const struct stat& st) {
  return image.trusted && image.identity == identity_of(st);
}

// Opens path for reading and writing; a missing file is created when asked.
int open_for_update(const std::string& path, bool create) {
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT && create) fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  return fd;
}

// Opens path to be read only, so a file the game may not change (a
// read-only install's database) still reads; a missing file is created
// (writable) when asked, as the record files expect.
int open_for_reading(const std::string& path, bool create) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT && create) return open_for_update(path, true);
  return fd;
}

// The folder holding path ("." for a bare name).
std::string folder_of(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::shared_ptr<FileImage> open_image(const std::string& path) {
  std::shared_ptr<FileImage>& image = image_slot(path);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !unchanged(*image, st)) {
    const int fd = open_for_reading(path, true);
    if (fd < 0 || !load(*image, fd)) {
      if (image->users == 0) images().erase(path);
      return nullptr;
    }
  }
  ++image->users;
  return image;
}

void close_image(const std::shared_ptr<FileImage>& image) {
  if (!image || image->users == 0) return;
  if (--image->users == 0) close_fd(*image);
}

bool refresh_image(FileImage& image) {
  struct stat st {};
  if (::stat(image.path.c_str(), &st) == 0 && unchanged(image, st)) return true;
  const int fd = open_for_reading(image.path, false);
  return fd >= 0 && load(image, fd);
}

const std::vector<uint8_t>* current_bytes(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return nullptr;
  std::shared_ptr<FileImage>& image = image_slot(path);
  if (unchanged(*image, st)) return &image->bytes;
  const int fd = open_for_reading(path, false);
  if (fd < 0 || !load(*image, fd)) {
    if (image->users == 0) images().erase(path);
    return nullptr;
  }
  if (image->users == 0) close_fd(*image);
  return &image->bytes;
}

bool write_image(FileImage& image, std::size_t offset, std::span<const uint8_t> bytes) {
  // The file is held open for reading only until its first change.
  if (image.fd < 0 || !image.writable) {
    close_fd(image);
    image.fd = open_for_update(image.path, true);
    image.writable = image.fd >= 0;
  }
  // A write past the end leaves a hole, which the disk reads as zeros.
  struct stat st {};
  const bool written = image.fd >= 0 && write_all(image.fd, bytes.data(), bytes.size(), offset) &&
                       stamp_as_ours(image.fd) && ::fstat(image.fd, &st) == 0;
  if (!written) {
    distrust(image.path);
    return false;
  }
  if (image.bytes.size() < offset + bytes.size()) image.bytes.resize(offset + bytes.size(), 0);
  std::copy(bytes.begin(), bytes.end(), image.bytes.begin() + static_cast<std::ptrdiff_t>(offset));
  image.identity = identity_of(st);
  image.trusted = image.bytes.size() == static_cast<std::size_t>(st.st_size);
  return true;
}

bool write_twin(const std::string& twin, std::span<const uint8_t> bytes) {
  distrust(twin);
  const int fd = ::open(twin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  // Flushed before the rename, so the renamed file never turns up empty after a crash.
  const bool written = write_all(fd, bytes.data(), bytes.size(), 0) && stamp_as_ours(fd) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    ::unlink(twin.c_str());
    return false;
  }
  FileImage& image = *image_slot(twin);
  image.bytes.assign(bytes.begin(), bytes.end());
  image.trusted = false;  // until its identity is known, after the rename
  return true;
}

bool flush_folder_of(const std::string& path) {
  const int fd = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = ::fsync(fd) == 0;
  ::close(fd);
  return flushed;
}

bool move_twin_over(const std::string& twin, const std::string& path) {
  distrust(path);
  if (::rename(twin.c_str(), path.c_str()) != 0) {
    distrust(twin);
    return false;
  }
  // The rename itself reaches the disk only with its folder.
  const bool durable = flush_folder_of(path);
  // The file now holds the twin's bytes; the rename itself changed it.
  const auto moved = images().find(twin);
  struct stat st {};
  if (moved != images().end() && ::stat(path.c_str(), &st) == 0) {
    FileImage& image = *image_slot(path);
    image.bytes = std::move(moved->second->bytes);
    image.identity = identity_of(st);
    image.trusted = image.bytes.size() == static_cast<std::size_t>(st.st_size);
  }
  if (moved != images().end() && moved->second->users == 0) images().erase(moved);
  return durable;
}

bool write_new_file(const std::string& path, std::span<const uint8_t> bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool written = write_all(fd, bytes.data(), bytes.size(), 0) && ::fsync(fd) == 0;
  return ::close(fd) == 0 && written;
}

bool flush_file(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = ::fsync(fd) == 0;
  return ::close(fd) == 0 && flushed;
}

bool read_file_bytes(const std::string& path, std::vector<uint8_t>& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  const bool read = read_whole(fd, bytes, st);
  ::close(fd);
  return read;
}

void remove_stale_twin(const std::string& twin) {
  distrust(twin);
  ::unlink(twin.c_str());
}

void forget_file_images() {
  for (auto it = images().begin(); it != images().end();) {
    if (it->second->users == 0)
      it = images().erase(it);
    else
      ++it;
  }
}

}  // namespace core
