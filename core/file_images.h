// The bytes of the record files, held in memory and kept in step with the
// disk. A file is read from the disk when it is opened and has changed there
// since the game last read or wrote it; every read, count and search is then
// served from memory. Every change goes to memory and to the disk in the same
// call, so the files on disk are always what the game last wrote.
//
// This is the one place where record bytes reach the disk: changing a file in
// place (write_image) and replacing a whole file (write_twin, then
// move_twin_over). Nothing here reports to the player; the record engine
// above knows which file and which step failed and says so.
//
// While a slot's writes are held (see hold_writes, used by the slot's
// transaction in core/day_transaction.h), every change to a file of that
// slot stays in memory: the disk keeps the slot as it was until the
// transaction writes the held changes out in one go, or drops them. A file of
// a saved game changed while its slot is not held (a fault: every change of a
// slot goes through its transaction) takes the slot's checksums away first
// (core/slot_sums.h), so the slot is not refused for a change of the game's own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace core {

// Where every id stands in a file of records of one length: the id is the
// two-byte field at `id_offset` of each record (a short last record reads
// as padded with zeros), and `entries` pairs each id with the number (from
// 1) of a record holding it, sorted by id and then by record number.
struct IdIndex {
  int32_t length = 0;
  std::size_t id_offset = 0;
  uint64_t version = 0;  // of the image's bytes the entries describe
  std::vector<std::pair<int16_t, int32_t>> entries;
};

// One file's bytes as the game last read or wrote them.
struct FileImage {
  std::string path;  // the real path on disk
  std::vector<uint8_t> bytes;
  // What the disk said when the bytes were last read or written: device,
  // inode, length, and the times of the last change of contents and of the
  // file (seconds, nanoseconds).
  struct Identity {
    unsigned long long device = 0, inode = 0;
    long long size = -1, modified_s = 0, modified_ns = 0, changed_s = 0, changed_ns = 0;
    bool operator==(const Identity&) const = default;
  } identity;
  // The identity tells every later change on disk apart. After the game's
  // own writes it always does: they stamp the file with a modification time
  // the system never gives (just before its current tick), so another
  // program's write, even within the same tick, leaves a different one. Bytes
  // read from the disk are trusted when the file was last changed before the
  // tick in which they were read; otherwise they are read again when next
  // looked at, since a change within that same tick could go unseen.
  bool trusted = false;
  // The hold of the slot's writes (see hold_writes) in which the disk was
  // last looked at for this file: inside that hold it is not looked at again.
  uint64_t looked_at_in_hold = 0;
  int users = 0;  // open file numbers holding the image
  int fd = -1;    // open while it has users
  bool writable = false;  // fd was opened for writing (at the first change)
  // Counts every change of the bytes: a read from the disk, a write, a
  // replacement by the twin.
  uint64_t version = 1;
  // Changed in memory while the slot's writes are held, not yet on the disk:
  // such an image is never read afresh. `removed` when the file is to go;
  // `changed` lists the byte ranges (offset, length) that differ from the
  // disk, merged and in order; `whole` when all of it is to be written.
  bool held = false;
  bool removed = false;
  bool whole = false;
  std::vector<std::pair<std::size_t, std::size_t>> changed;
  // The id indexes asked for so far; each is brought up to date when next
  // used (a write of a few records moves only their entries).
  std::vector<IdIndex> id_indexes;
};

// The image of the file at `path` (a real path, as resolve_path gives it)
// for one more user, read afresh when the file changed on disk; a missing
// file is created empty. nullptr when the file can be neither opened for
// reading nor created. The file is opened for reading only; it is opened
// for writing at its first change, so read-only files read as any other.
std::shared_ptr<FileImage> open_image(const std::string& path);
// One user fewer; the last one closes the file. False when the file was
// written through and its close failed: its writes may not have reached the
// disk (a failed write).
bool close_image(const std::shared_ptr<FileImage>& image);
// Looks at the disk again for an open image, and reads the file afresh when
// it changed there. False when it can no longer be read (the image is kept).
bool refresh_image(FileImage& image);

// Records in `size` bytes of records of `length` bytes (above 0), a short
// last one included.
int32_t records_stored(std::size_t size, int32_t length);

// The numbers of the records of `image` (records of `length` bytes, from 1,
// up to the last one stored) whose id, the two bytes at `id_offset`, is
// `id`, in file order, as (id, record number) pairs. Served by the image's
// index for that length and offset, made at the first look-up and kept in
// step with every later change of the bytes. Valid until the image next
// changes.
std::span<const std::pair<int16_t, int32_t>> entries_with_id(FileImage& image, int32_t length, std::size_t id_offset,
                                                             int16_t id);

// The bytes of the file at `path` as they are on disk now, without creating
// it or taking a user; nullptr when there is no such file or it cannot be read.
const std::vector<uint8_t>* current_bytes(const std::string& path);

// The length of the file at `path` as the game sees it (held changes
// included), without reading it; -1 when there is no such plain file.
long long current_length(const std::string& path);

// Writes `bytes` at `offset` of an open image and of its file; a gap past
// the end of the file is filled with zeros. False when the disk refused: the
// image is then read afresh at its next open.
bool write_image(FileImage& image, std::size_t offset, std::span<const uint8_t> bytes);

// Writes the complete new contents of a file to its twin and flushes them to
// the disk; a stale twin is truncated first. False (with no twin left) when
// the twin could not be written. The twin's image then holds the bytes.
bool write_twin(const std::string& twin, std::span<const uint8_t> bytes);
// Renames the twin over the file in one step: a crash leaves either the old
// or the new file, never neither; the folder is flushed after it, so the
// new file survives a power cut. The file's image takes over the twin's
// bytes, for every open file number holding it. False when the rename
// failed or could not be made durable.
bool move_twin_over(const std::string& twin, const std::string& path);
// Flushes the folder holding path to the disk, so a rename or a new file in
// it survives a power cut.
bool flush_folder_of(const std::string& path);
// The whole file at path, opened for reading only, without keeping an image.
bool read_file_bytes(const std::string& path, std::vector<uint8_t>& bytes);
// Writes a file that is not one of the game's record files (a copy kept
// aside) and flushes it to the disk; no image is kept of it.
bool write_new_file(const std::string& path, std::span<const uint8_t> bytes);
// Flushes a file's changes in place to the disk.
bool flush_file(const std::string& path);
// Removes a twin left by an interrupted run, if any.
void remove_stale_twin(const std::string& twin);

// Drops every image that no open file number holds: those files are read
// afresh from the disk when next opened. Held changes are kept.
void forget_file_images();

// Removes a file (the game's own, never a folder); a missing file is no
// failure. Held like any other change inside a held slot.
bool remove_file(const std::string& path);

// ---- Held writes -----------------------------------------------------------

// From now on every change to a file directly inside `folder` (a real path
// without the closing slash) is held in memory; reads see it. Until the hold
// ends the slot's files are the game's own: each is looked at on the disk at
// its first open in the hold, and not again while the hold lasts.
void hold_writes(const std::string& folder);
// The folder whose writes are held ("" when none).
const std::string& held_folder();
// The images holding changes, in the order of their paths.
std::vector<std::shared_ptr<FileImage>> held_images();
// The held changes are on the disk now: the images take the files' identity
// and nothing is held any more.
void held_writes_done();
// Whether the held changes would change the disk: false when they leave
// every file as the disk has it (checked on the disk, range by range); true
// when any differs, and when the disk cannot tell.
bool held_writes_change_disk();
// The held changes are not written: the disk has them already, and the
// images, which hold the same bytes, are the files' again.
void held_writes_unneeded();
// The held changes are dropped: the images forget them and are read afresh
// from the disk.
void drop_held_writes();

// ---- The disk's operations -------------------------------------------------

// Every call that reaches the disk (open, read, write, truncate, flush,
// rename, remove, make a folder) goes through these, so they can be counted
// and a test can make one fail: the `at`-th call from the moment the fault is
// set fails with `error`; with `stop`, that call and every later one fail and
// change nothing, as if the program had been killed there.
struct DiskFault {
  long at = 0;
  int error = 0;
  bool stop = false;
};
void inject_disk_fault(const DiskFault& fault);
void clear_disk_fault();
// From now on every open for writing of a file named `name` fails with
// `error`, until clear_disk_fault (a part of the disk that refuses writes
// for a while).
void refuse_writes_to(const std::string& name, int error);
// The program was stopped by an injected fault.
bool disk_stopped();
// Whether the last injected fault failed a call made inside a change of a
// slot (change_slot, from its start to its end or roll back), rather than a
// read a screen made before or after one.
bool disk_fault_fired_in_change();
// A change of a slot runs while one of these lives.
class ChangeOfSlotRunning {
 public:
  ChangeOfSlotRunning();
  ~ChangeOfSlotRunning();
  ChangeOfSlotRunning(const ChangeOfSlotRunning&) = delete;
  ChangeOfSlotRunning& operator=(const ChangeOfSlotRunning&) = delete;
};
struct DiskCounts {
  long operations = 0;
  long flushes = 0;  // fsync, fdatasync
  long long bytes_written = 0;
};
DiskCounts disk_counts();
// A record of every call that changed the disk, in order, as it was made
// (only calls that succeeded): what a test needs to rebuild what a power cut
// at any moment could leave. `path` is what open, unlink and mkdir name
// (rename's first name, `to` its second); `fd` what open returned, or the
// file written, truncated or flushed; `at` a write's offset or a truncation's
// length; `flags` an open's flags. A flush of the whole file system that
// holds `fd` (disk::syncfs) is a flush with `whole_file_system` set.
struct DiskCall {
  enum class Kind { open, write, truncate, flush, rename, unlink, mkdir };
  Kind kind = Kind::open;
  std::string path, to;
  int fd = -1;
  int flags = 0;
  long long at = 0;
  std::vector<uint8_t> bytes;
  bool whole_file_system = false;
};
// Every later call is handed to `recorder` (none: nothing is recorded).
void set_disk_recorder(std::function<void(const DiskCall&)> recorder);
// Changes with every name the game makes, removes or renames on the disk (a
// file or a folder made, a file removed or renamed) and with every hold
// begun: what was read of a held slot's folder (its names) stays true while
// this number stays.
uint64_t disk_names_version();
void names_changed();

// ---- Writes outside the slot's transaction ----------------------------------

// A save slot's files (the files directly in a folder "s1" to "s8", and the
// journal and marks beside it) change only through the slot's transaction:
// a day, a new world or a change of the slot. While screen code runs (an
// event handler, a form's load: see WatchedScreenCode) and a watcher is set,
// any other disk call that would change such a file is refused (it fails
// with EPERM and changes nothing) and handed to the watcher. The game sets
// none; the screen tests set one that fails the test.
void set_slot_write_watcher(std::function<void(const std::string& path)> watcher);
// Screen code is running while one of these lives.
class WatchedScreenCode {
 public:
  WatchedScreenCode();
  ~WatchedScreenCode();
  WatchedScreenCode(const WatchedScreenCode&) = delete;
  WatchedScreenCode& operator=(const WatchedScreenCode&) = delete;
};
// The slot's transaction is writing while one of these lives: its own disk
// calls are never refused.
class TransactionWriting {
 public:
  TransactionWriting();
  ~TransactionWriting();
  TransactionWriting(const TransactionWriting&) = delete;
  TransactionWriting& operator=(const TransactionWriting&) = delete;
};
// The path names a file of a save slot, or the journal or a mark beside one.
bool is_slot_file(const std::string& path);

namespace disk {
int open(const std::string& path, int flags, unsigned mode = 0666);
long pread(int fd, void* data, std::size_t size, long long offset);
long pwrite(int fd, const void* data, std::size_t size, long long offset);
bool truncate(int fd, long long size);
bool fsync(int fd);
bool fdatasync(int fd);
// Flushes every file and folder of the file system that holds fd, made or
// changed by any program: once per install (the first start's copy of the
// game folder), never for a change of a slot.
bool syncfs(int fd);
bool rename(const std::string& from, const std::string& to);
bool unlink(const std::string& path);
bool mkdir(const std::string& path);
bool stamp(int fd, const void* times);
// All of `bytes` at `offset` of fd (false when any write failed).
bool write_at(int fd, std::span<const uint8_t> bytes, std::size_t offset);
// Stamps the file as one the game has just written (see FileImage::trusted).
bool stamp_as_ours(int fd);
}  // namespace disk

}  // namespace core
