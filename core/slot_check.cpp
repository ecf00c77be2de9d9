/*
 * Decides whether a save slot folder can be loaded, returning the first problem as one sentence
 * for the player, or an empty string when there is none. slot_damage reads the checksum file first
 * and then walks a fixed table of the game's files. For each file, read_slot_file gets the bytes,
 * the record framing is tested, record types with a version field get a version check, and the
 * stored checksum is compared when the slot has one. A file that has a stored checksum skips the
 * record-by-record version walk and is judged by its checksum alone. The remaining functions build
 * the messages shown for a refused slot or a slot without checksums.
 */
#include "core/slot_check.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <sys/stat.h>
#include <vector>

#include "core/file_images.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/slot_sums.h"
#include "core/text.h"

namespace core {
namespace {

// Decides how a file's absence or emptiness is judged: required files must exist,
// required_not_empty files must also hold at least one byte, and optional files may be missing.
enum class Need { required, required_not_empty, optional };

std::string quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// The file's bytes, or what keeps them from being read.
std::string read_slot_file(const std::string& folder, std::string_view name, Need need, std::vector<uint8_t>& bytes,
                           bool& there) {
  // `there` is set before any other test, so callers have it even when a message is returned. stat
  // follows links, so a link to a plain file is read as that file.
  const std::string path = resolve_path(folder + std::string(name));
  struct stat st {};
  there = ::stat(path.c_str(), &st) == 0;
  // A missing optional file is not damage: the function returns "" with `there` false, and the
  // checksum comparison then decides whether that absence matches the last commit.
  if (!there) return need == Need::optional ? "" : "the file " + quoted(name) + " is missing.";
  if (S_ISDIR(st.st_mode)) return quoted(name) + " is a folder where a file should be.";
  if (!S_ISREG(st.st_mode)) return quoted(name) + " is not an ordinary file.";
  if (!read_file_bytes(path, bytes)) return "the file " + quoted(name) + " cannot be read.";
  // An empty file fails only when it is required_not_empty; an empty file that is merely required
  // passes as zero records.
  if (bytes.empty() && need == Need::required_not_empty) return "the file " + quoted(name) + " is empty.";
  return "";
}

// What the slot's checksums (`sums`, when it has them) say of a file that
// has passed the other checks.
std::string summed_damage(std::string_view name, const SlotSums* sums, bool there, const std::vector<uint8_t>& bytes) {
  // With no checksum file, or no entry for this name, the checksums give no verdict.
  if (sums == nullptr) return "";
  const auto kept = sums->find(name);
  return kept == sums->end() ? "" : sum_damage(name, kept->second, there, bytes);
}

// A file of the slot that holds any bytes (the notepad): only its being a
// readable plain file, and its checksum, are checked.
std::string plain_file_damage(const std::string& folder, std::string_view name, Need need, const SlotSums* sums) {
  std::vector<uint8_t> bytes;
  bool there = false;
  std::string damage = read_slot_file(folder, name, need, bytes, there);
  // The checksum is consulted only after the file has been read as a plain file.
  return damage.empty() ? summed_damage(name, sums, there, bytes) : damage;
}

// Matches record types that have a `version` member; only these get the per-record version check
// below.
template <class Rec>
concept MarkedRecord = requires(Rec rec) { rec.version; };

template <class Rec>
std::string file_damage(const std::string& folder, std::string_view name, Need need, const SlotSums* sums) {
  std::vector<uint8_t> bytes;
  bool there = false;
  std::string damage = read_slot_file(folder, name, need, bytes, there);
  if (!damage.empty()) return damage;
  // Example: with a record length of 100, a 250-byte file has 2 whole records and a remainder of
  // 50, so it is reported as ending in the middle of record 3.
  const std::size_t length = static_cast<std::size_t>(Rec::length);
  const std::size_t whole = bytes.size() / length;
  if (bytes.size() % length != 0)
    return "the file " + quoted(name) + " ends in the middle of record " + std::to_string(whole + 1) + ".";
  // A file as the game's last commit left it holds the records the game
  // wrote: they need no look one by one (a large inbox loads as fast as an
  // empty one).
  if (sums != nullptr && sums->find(name) != sums->end()) return summed_damage(name, sums, there, bytes);
  // Without a stored checksum for this file, each record is decoded and its trimmed version must
  // be exactly "4". The first mismatch is reported, with records counted from 1.
  if constexpr (MarkedRecord<Rec>) {
    for (std::size_t i = 0; i < whole; ++i) {
      const auto rec = decode_stored_record<Rec>(std::span<const uint8_t>(bytes).subspan(i * length, length));
      if (trim(rec.version) != "4")
        return "record " + std::to_string(i + 1) + " of " + quoted(name) + " is not from version 4.0.";
    }
  }
  return summed_damage(name, sums, there, bytes);
}

}  // namespace

std::string slot_damage(const std::string& folder) {
  // The game-info record first: without it the slot is not a saved game.
  using Check = std::string (*)(const std::string&, std::string_view, Need, const SlotSums*);
  struct Entry {
    Check check;
    std::string_view name;
    Need need;
  };
  // The order of this table is the order of the checks, so the first damaged file in the list is
  // the one reported. The checksum file is not listed because it is read before the table.
  static const Entry entries[] = {
      {file_damage<GameInfoRecord>, "gameinfo.dat", Need::required_not_empty},
      {file_damage<FeudRecord>, "feudinfo.dat", Need::required_not_empty},
      {file_damage<WrestlerRecord>, "wrestler.dat", Need::required_not_empty},
      {file_damage<PromotionRecord>, "promos.dat", Need::required_not_empty},
      {file_damage<StaffRecord>, "staff.dat", Need::required_not_empty},
      {file_damage<TeamRecord>, "teams.dat", Need::required},
      {file_damage<StableRecord>, "stables.dat", Need::required},
      {file_damage<BeltRecord>, "belt.dat", Need::required},
      {file_damage<NetworkRecord>, "network.dat", Need::required},
      {file_damage<SponsorRecord>, "sponsor.dat", Need::required},
      {file_damage<EventRecord>, "event.dat", Need::required},
      {file_damage<TvShowRecord>, "tv.dat", Need::required},
      {file_damage<AlterEgoRecord>, "alter.dat", Need::required},
      {file_damage<RelationshipRecord>, "relate.dat", Need::required},
      {file_damage<MailRecord>, "news.dat", Need::optional},
      {file_damage<HistoryRecord>, "history.dat", Need::optional},
      {file_damage<SegmentRecord>, "match.dat", Need::optional},
      {file_damage<IncidentRecord>, "incident.tmp", Need::optional},
      {plain_file_damage, "notes.dat", Need::optional},
  };
  // The checksums of the slot's last commit; a slot without them (saved
  // before the game kept them) is checked without.
  SlotSums sums;
  std::vector<uint8_t> sum_bytes;
  bool summed = false;
  // The checksum file is optional. When it is absent, `summed` stays false; when it is a folder or
  // cannot be read, that problem is the damage reported.
  if (std::string damage = read_slot_file(folder, slot_sums_file, Need::optional, sum_bytes, summed); !damage.empty())
    return damage;
  // A checksum file that exists but does not decode refuses the whole slot instead of falling back
  // to checks without sums.
  if (summed && !decode_slot_sums(sum_bytes, sums)) return "the file " + quoted(slot_sums_file) + " is damaged.";
  for (const Entry& entry : entries) {
    // Sums are passed only when the checksum file was found; with nullptr, every check skips the
    // checksum comparison.
    std::string damage = entry.check(folder, entry.name, entry.need, summed ? &sums : nullptr);
    if (!damage.empty()) return damage;
  }
  return "";
}

std::string game_info_damage(const std::string& folder) {
  // Checked without sums, so only presence, non-emptiness, whole records and version marks count.
  return file_damage<GameInfoRecord>(folder, "gameinfo.dat", Need::required_not_empty, nullptr);
}

std::string damaged_slot_message(int slot, const std::string& damage, LoadRepair done) {
  std::string message = "The saved game in slot " + std::to_string(slot) + " is damaged and cannot be loaded: " + damage;
  // The switch covers every LoadRepair value; the return after it is reached only by a value
  // outside the enumeration.
  switch (done) {
    case LoadRepair::none:
      return message + " Nothing was changed.";
    case LoadRepair::day_taken_back:
      return message + " Its last day, cut short when the game was closed, was first put back to its start; nothing "
                       "else was changed.";
    case LoadRepair::save_completed:
      return message + " Its last save, cut short when the game was closed, was first completed; nothing else was "
                       "changed.";
  }
  return message;
}

bool slot_without_sums(const std::string& folder) {
  struct stat st {};
  // Any failure of stat, not only a missing file, counts as the slot having no checksums.
  return ::stat(resolve_path(folder + std::string(slot_sums_file)).c_str(), &st) != 0;
}

std::string unsummed_slot_message(int slot) {
  return "The saved game in slot " + std::to_string(slot) + " has no checksums: the file " + quoted(slot_sums_file) +
         " is not there (the game was saved before checksums were kept, or the file has been removed), so its files "
         "cannot be checked for damage. The game is loaded as it is, and is checked again from its next save.";
}

}  // namespace core
