#include "core/file_images.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "core/slot_sums.h"

namespace core {

// ---- The disk's operations -------------------------------------------------------

namespace {

DiskCounts counts;
uint64_t names_version = 1;  // see disk_names_version
DiskFault fault;
long fault_start = 0;  // operations counted when the fault was set
int changes_running = 0;  // see ChangeOfSlotRunning
bool fault_fired_in_change = false;
bool stopped = false;
std::string refused_name;  // a file whose every open for writing fails
int refused_error = 0;

// One more call reaching the disk: false, with errno set, when it is to fail.
// ---- The watch on writes outside the slot's transaction

std::function<void(const std::string&)>& slot_write_watcher() {
  static auto* watcher = new std::function<void(const std::string&)>;
  return *watcher;
}
int screen_code_running = 0;
int transaction_writing = 0;

// A change of `path` by the disk call about to be made is refused: screen
// code makes it outside the slot's transaction.
bool refused_write(const std::string& path) {
  if (screen_code_running == 0 || transaction_writing > 0 || !slot_write_watcher() || !is_slot_file(path))
    return false;
  slot_write_watcher()(path);
  errno = EPERM;
  return true;
}

std::function<void(const DiskCall&)>& disk_recorder() {
  static auto* recorder = new std::function<void(const DiskCall&)>;
  return *recorder;
}

void record(DiskCall::Kind kind, int fd, const std::string& path = {}, const std::string& to = {}) {
  if (!disk_recorder()) return;
  DiskCall call;
  call.kind = kind;
  call.fd = fd;
  call.path = path;
  call.to = to;
  disk_recorder()(call);
}

bool changes_file(int flags) { return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0; }

bool allowed() {
  ++counts.operations;
  if (stopped) {
    errno = EIO;
    return false;
  }
  if (fault.at > 0 && counts.operations - fault_start == fault.at) {
    if (fault.stop) {
      stopped = true;
      errno = EIO;
    } else {
      errno = fault.error;
    }
    fault.at = 0;
    fault_fired_in_change = changes_running > 0;
    return false;
  }
  return true;
}

}  // namespace

void set_disk_recorder(std::function<void(const DiskCall&)> recorder) { disk_recorder() = std::move(recorder); }

void set_slot_write_watcher(std::function<void(const std::string& path)> watcher) {
  slot_write_watcher() = std::move(watcher);
}
WatchedScreenCode::WatchedScreenCode() { ++screen_code_running; }
WatchedScreenCode::~WatchedScreenCode() { --screen_code_running; }
TransactionWriting::TransactionWriting() { ++transaction_writing; }
TransactionWriting::~TransactionWriting() { --transaction_writing; }

bool is_slot_file(const std::string& path) {
  const auto is_slot_name = [](std::string_view name) {
    return name.size() == 2 && name[0] == 's' && name[1] >= '1' && name[1] <= '8';
  };
  const std::string_view whole(path);
  const auto slash = whole.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? whole : whole.substr(slash + 1);
  const std::string_view folder = slash == std::string_view::npos ? std::string_view() : whole.substr(0, slash);
  const auto folder_slash = folder.find_last_of('/');
  if (is_slot_name(folder_slash == std::string_view::npos ? folder : folder.substr(folder_slash + 1))) return true;
  for (std::string_view beside : {".journal", ".journal.new", ".making"}) {
    if (name.size() == 2 + beside.size() && is_slot_name(name.substr(0, 2)) && name.substr(2) == beside) return true;
  }
  return false;
}

void inject_disk_fault(const DiskFault& f) {
  fault = f;
  fault_start = counts.operations;
  fault_fired_in_change = false;
  stopped = false;
}

void refuse_writes_to(const std::string& name, int error) {
  refused_name = name;
  refused_error = error;
}

void clear_disk_fault() {
  fault = DiskFault{};
  refused_name.clear();
  stopped = false;
}

bool disk_stopped() { return stopped; }
bool disk_fault_fired_in_change() { return fault_fired_in_change; }
ChangeOfSlotRunning::ChangeOfSlotRunning() { ++changes_running; }
ChangeOfSlotRunning::~ChangeOfSlotRunning() { --changes_running; }

DiskCounts disk_counts() { return counts; }

uint64_t disk_names_version() { return names_version; }

void names_changed() { ++names_version; }

namespace disk {

int open(const std::string& path, int flags, unsigned mode) {
  if (changes_file(flags) && refused_write(path)) return -1;
  if (!allowed()) return -1;
  if ((flags & O_CREAT) != 0) names_changed();
  if (!refused_name.empty() && changes_file(flags) &&
      (path == refused_name || (path.size() > refused_name.size() &&
                                path.compare(path.size() - refused_name.size() - 1, std::string::npos,
                                             "/" + refused_name) == 0))) {
    errno = refused_error;
    return -1;
  }
  int fd = -1;
  do fd = ::open(path.c_str(), flags, static_cast<mode_t>(mode));
  while (fd < 0 && errno == EINTR);
  if (fd >= 0 && disk_recorder()) {
    DiskCall call;
    call.path = path;
    call.fd = fd;
    call.flags = flags;
    disk_recorder()(call);
  }
  return fd;
}

long pread(int fd, void* data, std::size_t size, long long offset) {
  if (!allowed()) return -1;
  return static_cast<long>(::pread(fd, data, size, static_cast<off_t>(offset)));
}

long pwrite(int fd, const void* data, std::size_t size, long long offset) {
  if (!allowed()) return -1;
  const long written = static_cast<long>(::pwrite(fd, data, size, static_cast<off_t>(offset)));
  if (written > 0) counts.bytes_written += written;
  if (written > 0 && disk_recorder()) {
    DiskCall call;
    call.kind = DiskCall::Kind::write;
    call.fd = fd;
    call.at = offset;
    call.bytes.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + written);
    disk_recorder()(call);
  }
  return written;
}

bool truncate(int fd, long long size) {
  if (!allowed() || ::ftruncate(fd, static_cast<off_t>(size)) != 0) return false;
  if (disk_recorder()) {
    DiskCall call;
    call.kind = DiskCall::Kind::truncate;
    call.fd = fd;
    call.at = size;
    disk_recorder()(call);
  }
  return true;
}

namespace {
// A flush by `flush` (fsync, fdatasync, syncfs): counted, failed when a
// fault says so, and recorded once done.
bool flush_by(int (*flush)(int), int fd, bool whole_file_system = false) {
  if (!allowed()) return false;
  ++counts.flushes;
  if (flush(fd) != 0) return false;
  if (disk_recorder()) {
    DiskCall call;
    call.kind = DiskCall::Kind::flush;
    call.fd = fd;
    call.whole_file_system = whole_file_system;
    disk_recorder()(call);
  }
  return true;
}
}  // namespace

bool fsync(int fd) { return flush_by(::fsync, fd); }
bool fdatasync(int fd) { return flush_by(::fdatasync, fd); }
bool syncfs(int fd) { return flush_by(::syncfs, fd, true); }

bool rename(const std::string& from, const std::string& to) {
  if (refused_write(from) || refused_write(to)) return false;
  names_changed();
  if (!allowed() || ::rename(from.c_str(), to.c_str()) != 0) return false;
  record(DiskCall::Kind::rename, -1, from, to);
  return true;
}

bool unlink(const std::string& path) {
  names_changed();
  if (refused_write(path) || !allowed() || ::unlink(path.c_str()) != 0) return false;
  record(DiskCall::Kind::unlink, -1, path);
  return true;
}

bool mkdir(const std::string& path) {
  names_changed();
  if (refused_write(path) || !allowed() || ::mkdir(path.c_str(), 0777) != 0) return false;
  record(DiskCall::Kind::mkdir, -1, path);
  return true;
}

bool stamp(int fd, const void* times) {
  return allowed() && ::futimens(fd, static_cast<const timespec*>(times)) == 0;
}

}  // namespace disk

namespace {

// Never destroyed: files may still be closed while the program's statics are
// torn down.
std::map<std::string, std::shared_ptr<FileImage>>& images() {
  static auto* all = new std::map<std::string, std::shared_ptr<FileImage>>;
  return *all;
}

// ---- Id indexes ----------------------------------------------------------------

using IdEntry = std::pair<int16_t, int32_t>;

// The id of record p (from 1), with `byte_at` giving the file's byte at an
// offset: bytes past the end read as zeros.
template <class ByteAt>
int16_t id_of_record(const IdIndex& index, int32_t p, const ByteAt& byte_at) {
  const std::size_t at = static_cast<std::size_t>(p - 1) * static_cast<std::size_t>(index.length) + index.id_offset;
  const auto lo = static_cast<uint16_t>(byte_at(at));
  const auto hi = static_cast<uint16_t>(byte_at(at + 1));
  return static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
}

auto bytes_of(const std::vector<uint8_t>& bytes) {
  return [&bytes](std::size_t at) { return at < bytes.size() ? bytes[at] : uint8_t{0}; };
}

void build_index(IdIndex& index, const FileImage& image) {
  const int32_t records = records_stored(image.bytes.size(), index.length);
  index.entries.clear();
  index.entries.reserve(static_cast<std::size_t>(records));
  const auto byte_at = bytes_of(image.bytes);
  for (int32_t p = 1; p <= records; ++p) index.entries.emplace_back(id_of_record(index, p, byte_at), p);
  std::sort(index.entries.begin(), index.entries.end());
  index.version = image.version;
}

void erase_entry(IdIndex& index, IdEntry entry) {
  const auto it = std::lower_bound(index.entries.begin(), index.entries.end(), entry);
  if (it != index.entries.end() && *it == entry) index.entries.erase(it);
}

void insert_entry(IdIndex& index, IdEntry entry) {
  index.entries.insert(std::lower_bound(index.entries.begin(), index.entries.end(), entry), entry);
}

// Moves the entries of the records a write of `written` bytes at `offset`
// changed. The image holds the bytes after the write; `old_size` was its
// length before, and `overwritten` the bytes the write replaced.
void follow_write(IdIndex& index, const FileImage& image, std::size_t old_size, std::size_t offset,
                  std::size_t written, const std::vector<uint8_t>& overwritten) {
  const auto len = static_cast<std::size_t>(index.length);
  const auto old_byte = [&](std::size_t at) {
    if (at >= old_size) return uint8_t{0};
    if (at >= offset && at - offset < overwritten.size()) return overwritten[at - offset];
    return image.bytes[at];
  };
  const auto new_byte = bytes_of(image.bytes);
  const int32_t old_records = records_stored(old_size, index.length);
  // The records written, and those of the gap a write past the end leaves.
  const int32_t first = std::min(static_cast<int32_t>(offset / len), old_records) + 1;
  const int32_t last = records_stored(offset + written, index.length);
  for (int32_t p = first; p <= last; ++p) {
    const int16_t now = id_of_record(index, p, new_byte);
    if (p <= old_records) {
      const int16_t before = id_of_record(index, p, old_byte);
      if (before == now) continue;
      erase_entry(index, {before, p});
    }
    insert_entry(index, {now, p});
  }
  index.version = image.version;
}

// The bytes of the image change to `bytes` (read again from the disk, or
// the twin's): the indexes are made afresh when next used.
void replace_bytes(FileImage& image, std::vector<uint8_t>&& bytes) {
  if (bytes != image.bytes) ++image.version;
  image.bytes = std::move(bytes);
}

// ---- The disk ------------------------------------------------------------------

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
  return disk::stamp(fd, times);
}

// Closes the image's descriptor. A descriptor the game wrote through that
// fails to close may not have its writes on the disk: false, and the bytes
// are read afresh at the next look.
bool close_fd(FileImage& image) {
  bool closed = true;
  if (image.fd >= 0 && ::close(image.fd) != 0 && image.writable) {
    closed = false;
    image.trusted = false;
    image.identity = {};
  }
  image.fd = -1;
  image.writable = false;
  return closed;
}

// The whole file behind fd into bytes; st describes it afterwards.
bool read_whole(int fd, std::vector<uint8_t>& bytes, struct stat& st) {
  if (::fstat(fd, &st) != 0) return false;
  // Room for the look past the end that finds it, without moving the bytes.
  bytes.reserve(static_cast<std::size_t>(st.st_size) + 4096);
  bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  for (;;) {
    if (done == bytes.size()) bytes.resize(bytes.size() + 4096);  // grown since the stat
    const long n = disk::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<long long>(done));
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
    const long n = disk::pwrite(fd, data + done, size - done, static_cast<long long>(offset + done));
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
  replace_bytes(image, std::move(bytes));
  image.identity = identity_of(st);
  image.trusted = changed_before_this_tick(st);
  return true;
}

// True when the disk holds exactly the image's bytes; st is the file's stat.
bool unchanged(const FileImage& image, const struct stat& st) {
  return image.trusted && image.identity == identity_of(st);
}

// Only ordinary files are opened: a folder or a pipe in a file's place is
// refused at once (never waited on), as a file that cannot be opened.
int only_ordinary(int fd) {
  struct stat st {};
  if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

// Opens path for reading and writing; a missing file is created when asked.
int open_for_update(const std::string& path, bool create) {
  int fd = disk::open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT && create) fd = disk::open(path, O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  return only_ordinary(fd);
}

// Opens path to be read only, so a file the game may not change (a
// read-only install's database) still reads; a missing file is created
// (writable) when asked, as the record files expect.
int open_for_reading(const std::string& path, bool create) {
  const int fd = disk::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT && create) return open_for_update(path, true);
  return only_ordinary(fd);
}

// The folder holding path ("." for a bare name).
std::string folder_of(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// ---- Held writes ----------------------------------------------------------------

std::string held_slot;      // the folder whose writes are held

uint64_t hold_number = 0;  // counts the holds begun, so an image knows in which one it was looked at

bool is_held(const std::string& path) {
  if (held_slot.empty()) return false;
  const auto slash = path.find_last_of('/');
  const std::string_view whole(path);
  const std::string_view folder = slash == std::string::npos ? "." : slash == 0 ? "/" : whole.substr(0, slash);
  return folder == held_slot;
}

// While a slot's writes are held the slot is the game's own: each of its
// files is looked at on the disk once in the change (at its first open), and
// what was read then is what the change goes on from.
bool looked_at_in_this_hold(const FileImage& image) {
  return image.looked_at_in_hold == hold_number && is_held(image.path);
}

void note_looked_at(FileImage& image) {
  if (is_held(image.path)) image.looked_at_in_hold = hold_number;
}

// Bytes [from, to) of a held image differ from the disk.
void mark_changed(FileImage& image, std::size_t from, std::size_t to) {
  image.held = true;
  image.removed = false;
  if (image.whole || to <= from) return;
  auto& ranges = image.changed;
  auto it = std::lower_bound(ranges.begin(), ranges.end(), std::make_pair(from, std::size_t{0}));
  if (it != ranges.begin() && std::prev(it)->first + std::prev(it)->second >= from) --it;
  std::size_t start = from, end = to;
  auto last = it;
  while (last != ranges.end() && last->first <= end) {
    start = std::min(start, last->first);
    end = std::max(end, last->first + last->second);
    ++last;
  }
  it = ranges.erase(it, last);
  ranges.insert(it, {start, end - start});
}

// Nothing but a plain file stands at path, if anything does.
bool plain_file_or_none(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return false;
  }
  return true;
}

// A held image takes `bytes` as its whole new contents.
void hold_whole(FileImage& image, std::vector<uint8_t>&& bytes) {
  replace_bytes(image, std::move(bytes));
  image.held = true;
  image.removed = false;
  image.whole = true;
  image.changed.clear();
}

// The file at path is to go when the held changes are written out; a file
// that is not on the disk is only forgotten.
void hold_removal(const std::string& path) {
  struct stat st {};
  const auto it = images().find(path);
  if (::lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) {
    if (it != images().end() && it->second->users == 0) images().erase(it);
    else if (it != images().end()) it->second->held = false;
    return;
  }
  FileImage& image = *image_slot(path);
  replace_bytes(image, {});
  image.held = true;
  image.removed = true;
  image.whole = false;
  image.changed.clear();
}

// The image stands for a file that is not on the disk: empty, with no
// descriptor, and looked for again at its next use.
void image_is_missing_file(FileImage& image) {
  close_fd(image);
  if (!image.bytes.empty() || image.identity.size >= 0) replace_bytes(image, {});
  image.identity = {};
  image.trusted = false;
}

// Changes the image's bytes in memory only.
void change_in_memory(FileImage& image, std::size_t offset, std::span<const uint8_t> bytes) {
  const std::size_t old_size = image.bytes.size();
  std::vector<uint8_t> overwritten;
  if (offset < old_size) {
    const auto from = image.bytes.begin() + static_cast<std::ptrdiff_t>(offset);
    overwritten.assign(from, from + static_cast<std::ptrdiff_t>(std::min(bytes.size(), old_size - offset)));
  }
  if (image.bytes.size() < offset + bytes.size()) image.bytes.resize(offset + bytes.size(), 0);
  std::copy(bytes.begin(), bytes.end(), image.bytes.begin() + static_cast<std::ptrdiff_t>(offset));
  const uint64_t before = image.version++;
  for (IdIndex& index : image.id_indexes) {
    if (index.version == before) follow_write(index, image, old_size, offset, bytes.size(), overwritten);
  }
}

}  // namespace

int32_t records_stored(std::size_t size, int32_t length) {
  const auto len = static_cast<std::size_t>(length);
  return static_cast<int32_t>((size + len - 1) / len);
}

std::span<const std::pair<int16_t, int32_t>> entries_with_id(FileImage& image, int32_t length, std::size_t id_offset,
                                                             int16_t id) {
  if (length <= 0 || id_offset + 2 > static_cast<std::size_t>(length)) return {};
  auto index = std::find_if(image.id_indexes.begin(), image.id_indexes.end(),
                            [&](const IdIndex& i) { return i.length == length && i.id_offset == id_offset; });
  if (index == image.id_indexes.end()) {
    index = image.id_indexes.insert(image.id_indexes.end(), IdIndex{length, id_offset, 0, {}});
  }
  if (index->version != image.version) build_index(*index, image);
  const auto first = std::lower_bound(index->entries.begin(), index->entries.end(), IdEntry{id, 0});
  const auto last = std::lower_bound(first, index->entries.end(), IdEntry{id, INT32_MAX});
  return {first, last};
}

std::shared_ptr<FileImage> open_image(const std::string& path) {
  std::shared_ptr<FileImage>& image = image_slot(path);
  if (image->held) {
    // A file the held changes remove is made afresh, empty, as a missing one is.
    if (image->removed) hold_whole(*image, {});
  } else if (!looked_at_in_this_hold(*image)) {
    struct stat st {};
    const bool there = ::stat(path.c_str(), &st) == 0;
    const bool missing = !there && errno == ENOENT;
    if (missing && is_held(path)) {
      hold_whole(*image, {});
    } else if (missing && is_slot_file(path)) {
      // A missing file of a save slot reads as empty, and is made by its
      // first write: looking at a slot never changes it.
      image_is_missing_file(*image);
    } else if (!there || !unchanged(*image, st)) {
      const int fd = open_for_reading(path, true);
      if (fd < 0 || !load(*image, fd)) {
        if (image->users == 0) images().erase(path);
        return nullptr;
      }
    }
    if (there) note_looked_at(*image);
  }
  ++image->users;
  return image;
}

bool close_image(const std::shared_ptr<FileImage>& image) {
  if (!image || image->users == 0) return true;
  if (--image->users == 0) return close_fd(*image);
  return true;
}

bool refresh_image(FileImage& image) {
  if (image.held || looked_at_in_this_hold(image)) return true;
  struct stat st {};
  const bool there = ::stat(image.path.c_str(), &st) == 0;
  if (there && unchanged(image, st)) {
    note_looked_at(image);
    return true;
  }
  if (!there && errno == ENOENT && image.identity.size < 0 && is_slot_file(image.path)) {
    image_is_missing_file(image);
    return true;
  }
  const int fd = open_for_reading(image.path, false);
  if (fd < 0 || !load(image, fd)) return false;
  note_looked_at(image);
  return true;
}

const std::vector<uint8_t>* current_bytes(const std::string& path) {
  if (const auto known = images().find(path); known != images().end()) {
    if (known->second->held) return known->second->removed ? nullptr : &known->second->bytes;
    if (looked_at_in_this_hold(*known->second)) return &known->second->bytes;
  }
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return nullptr;
  std::shared_ptr<FileImage>& image = image_slot(path);
  if (!unchanged(*image, st)) {
    const int fd = open_for_reading(path, false);
    if (fd < 0 || !load(*image, fd)) {
      if (image->users == 0) images().erase(path);
      return nullptr;
    }
    if (image->users == 0) close_fd(*image);
  }
  note_looked_at(*image);
  return &image->bytes;
}

long long current_length(const std::string& path) {
  if (const auto known = images().find(path); known != images().end()) {
    if (known->second->held) return known->second->removed ? -1 : static_cast<long long>(known->second->bytes.size());
    if (looked_at_in_this_hold(*known->second)) return static_cast<long long>(known->second->bytes.size());
  }
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<long long>(st.st_size);
}

bool write_image(FileImage& image, std::size_t offset, std::span<const uint8_t> bytes) {
  if (image.held || is_held(image.path)) {
    // Bytes written as they stand change nothing (a screen writing back the
    // record it shows).
    if (offset <= image.bytes.size() && bytes.size() <= image.bytes.size() - offset &&
        std::equal(bytes.begin(), bytes.end(), image.bytes.begin() + static_cast<std::ptrdiff_t>(offset)))
      return true;
    const std::size_t old_size = image.bytes.size();
    change_in_memory(image, offset, bytes);
    // A gap a write past the end leaves is written out with it.
    mark_changed(image, std::min(offset, old_size), offset + bytes.size());
    return true;
  }
  drop_slot_sums_for(image.path);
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
  change_in_memory(image, offset, bytes);
  image.identity = identity_of(st);
  image.trusted = image.bytes.size() == static_cast<std::size_t>(st.st_size);
  return true;
}

bool write_twin(const std::string& twin, std::span<const uint8_t> bytes) {
  if (is_held(twin)) {
    // What the disk could not take when the change is written out is
    // refused now, while the change can still be dropped.
    if (!plain_file_or_none(twin)) return false;
    hold_whole(*image_slot(twin), std::vector<uint8_t>(bytes.begin(), bytes.end()));
    return true;
  }
  distrust(twin);
  const int fd = disk::open(twin, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  // Flushed before the rename, so the renamed file never turns up empty after a crash.
  const bool written = write_all(fd, bytes.data(), bytes.size(), 0) && stamp_as_ours(fd) && disk::fsync(fd);
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    disk::unlink(twin);
    return false;
  }
  FileImage& image = *image_slot(twin);
  replace_bytes(image, std::vector<uint8_t>(bytes.begin(), bytes.end()));
  image.trusted = false;  // until its identity is known, after the rename
  return true;
}

bool flush_folder_of(const std::string& path) {
  const int fd = disk::open(folder_of(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = disk::fsync(fd);
  ::close(fd);
  return flushed;
}

bool move_twin_over(const std::string& twin, const std::string& path) {
  if (is_held(path)) {
    if (!plain_file_or_none(path)) return false;
    std::vector<uint8_t> bytes;
    const auto moved = images().find(twin);
    if (moved != images().end() && moved->second->held && !moved->second->removed) {
      bytes = std::move(moved->second->bytes);
    } else if (!read_file_bytes(twin, bytes)) {
      return false;
    }
    hold_whole(*image_slot(path), std::move(bytes));
    hold_removal(twin);
    return true;
  }
  drop_slot_sums_for(path);
  distrust(path);
  if (!disk::rename(twin, path)) {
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
    replace_bytes(image, std::move(moved->second->bytes));
    image.identity = identity_of(st);
    image.trusted = image.bytes.size() == static_cast<std::size_t>(st.st_size);
  }
  if (moved != images().end() && moved->second->users == 0) images().erase(moved);
  return durable;
}

bool write_new_file(const std::string& path, std::span<const uint8_t> bytes) {
  const int fd = disk::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool written = write_all(fd, bytes.data(), bytes.size(), 0) && disk::fsync(fd);
  return ::close(fd) == 0 && written;
}

bool flush_file(const std::string& path) {
  const int fd = disk::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = disk::fsync(fd);
  return ::close(fd) == 0 && flushed;
}

bool read_file_bytes(const std::string& path, std::vector<uint8_t>& bytes) {
  if (const auto it = images().find(path); it != images().end() && it->second->held) {
    if (it->second->removed) return false;
    bytes = it->second->bytes;
    return true;
  }
  const int fd = only_ordinary(disk::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd < 0) return false;
  struct stat st {};
  const bool read = read_whole(fd, bytes, st);
  ::close(fd);
  return read;
}

void remove_stale_twin(const std::string& twin) {
  if (is_held(twin)) return hold_removal(twin);
  distrust(twin);
  struct stat st {};
  if (::lstat(twin.c_str(), &st) == 0) disk::unlink(twin);
}

bool remove_file(const std::string& path) {
  struct stat st {};
  if (is_held(path)) {
    if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return false;
    hold_removal(path);
    return true;
  }
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
  if (S_ISDIR(st.st_mode)) return false;
  drop_slot_sums_for(path);
  distrust(path);
  return disk::unlink(path);
}

void forget_file_images() {
  for (auto it = images().begin(); it != images().end();) {
    if (it->second->users == 0 && !it->second->held)
      it = images().erase(it);
    else
      ++it;
  }
}

void hold_writes(const std::string& folder) {
  held_slot = folder;
  ++hold_number;
  names_changed();
}

const std::string& held_folder() { return held_slot; }

std::vector<std::shared_ptr<FileImage>> held_images() {
  std::vector<std::shared_ptr<FileImage>> held;
  for (const auto& [path, image] : images())
    if (image->held) held.push_back(image);
  return held;
}

void held_writes_done() {
  held_slot.clear();
  for (auto it = images().begin(); it != images().end();) {
    FileImage& image = *it->second;
    if (!image.held) {
      ++it;
      continue;
    }
    image.held = false;
    image.whole = false;
    image.changed.clear();
    struct stat st {};
    if (image.removed || ::stat(image.path.c_str(), &st) != 0) {
      image.removed = false;
      close_fd(image);
      image.trusted = false;
      image.identity = {};
      if (image.users == 0) {
        it = images().erase(it);
        continue;
      }
    } else {
      image.identity = identity_of(st);
      image.trusted = image.bytes.size() == static_cast<std::size_t>(st.st_size);
    }
    ++it;
  }
}

bool held_writes_change_disk() {
  std::vector<uint8_t> stored;
  for (const auto& [path, image] : images()) {
    if (!image->held) continue;
    if (image->removed) return true;
    const int fd = disk::open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return true;
    struct stat st {};
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                static_cast<std::size_t>(st.st_size) == image->bytes.size();
    const auto ranges = image->whole ? decltype(image->changed){{0, image->bytes.size()}} : image->changed;
    for (auto [at, length] : ranges) {
      if (!same || at >= image->bytes.size()) break;
      length = std::min(length, image->bytes.size() - at);
      stored.resize(length);
      same = disk::pread(fd, stored.data(), length, static_cast<long long>(at)) == static_cast<long>(length) &&
             std::equal(stored.begin(), stored.end(), image->bytes.begin() + static_cast<std::ptrdiff_t>(at));
    }
    ::close(fd);
    if (!same) return true;
  }
  return false;
}

void held_writes_unneeded() {
  held_slot.clear();
  for (const auto& [path, image] : images()) {
    if (!image->held) continue;
    image->held = image->whole = false;
    image->changed.clear();
  }
}

void drop_held_writes() {
  held_slot.clear();
  for (auto it = images().begin(); it != images().end();) {
    FileImage& image = *it->second;
    if (!image.held) {
      ++it;
      continue;
    }
    if (image.users == 0) {
      it = images().erase(it);
      continue;
    }
    // Still open somewhere: read afresh at its next look.
    image.held = image.removed = image.whole = false;
    image.changed.clear();
    close_fd(image);
    image.trusted = false;
    image.identity = {};
    ++image.version;
    ++it;
  }
}

namespace disk {
bool write_at(int fd, std::span<const uint8_t> bytes, std::size_t offset) {
  return write_all(fd, bytes.data(), bytes.size(), offset);
}
bool stamp_as_ours(int fd) { return core::stamp_as_ours(fd); }
}  // namespace disk

}  // namespace core
