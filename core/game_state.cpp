/*
 * Keeps the files of a running game in its save-slot folder: it names the slot folders and tells
 * which are in use, rewrites the feud and incident files whole through rewrite_file, adds a
 * relationship after searching the open relationship file, and reads and writes the notepad. The
 * relationship path needs open_file before find_record and append_record, and it closes the file
 * on every way out. It builds the new entry in the shared relate_rec before appending it.
 */
#include "core/game_state.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/day_transaction.h"
#include "core/errors.h"
#include "core/file_images.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/text.h"

namespace core {

// Slot 3 gives "s3/"; the trailing slash matters because current_slot compares data_folder against
// this exact text.
std::string slot_folder(int slot) { return "s" + std::to_string(slot) + "/"; }

bool slot_in_use(int slot) {
  // A slot whose game-info file exists still counts as free while world_half_made reports its
  // world as half made.
  return file_exists(slot_folder(slot) + "gameinfo.dat") && !world_half_made(slot_folder(slot));
}

// Tries slots 1 to save_slot_count in turn with an exact compare, so a folder written without the
// slash or in other letter case matches no slot and gives 0.
int current_slot() {
  const std::string folder = trim(data_folder);
  for (int slot = 1; slot <= save_slot_count; ++slot) {
    if (folder == slot_folder(slot)) return slot;
  }
  return 0;
}

bool write_blank_feuds() {
  return rewrite_file(feud_stem, std::vector<FeudRecord>(feud_slots, FeudRecord::blank()));
}

bool write_incident_list(const std::vector<IncidentRecord>& incidents) {
  // Takes at most incident_slots records from the front: with 12 incidents and ten slots only the
  // first ten are kept.
  std::vector<IncidentRecord> list(incidents.begin(),
                                   incidents.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(
                                                           incidents.size(), incident_slots)));
  // With three incidents, records 4 to 10 are filled blank here, so the file always holds exactly
  // incident_slots records.
  list.resize(incident_slots, IncidentRecord::blank());
  return rewrite_file(incident_stem, list);
}

bool add_relationship(int16_t wres1, int16_t wres2, int16_t kind) {
  // A file that will not open counts as no entry added.
  if (!open_file(relate_stem)) return false;
  // A pair already joined in either order ends the call with false, after closing the file.
  if (find_record<RelationshipRecord>(relate_stem,
                                      [&](const RelationshipRecord& r) { return r.joins(wres1, wres2); })) {
    close_file(relate_stem);
    return false;
  }
  // The record is reset so that no field left in relate_rec by the search carries into the new
  // entry.
  relate_rec = RelationshipRecord{};
  relate_rec.version = std::string(data_version);
  // The key uses the current date as ddmmyy, but the search above compares only the two ids, so
  // the same pair is refused on any later day too.
  relate_rec.name = relationship_key(wres1, wres2, format_date(gameinfo_rec.current_date, "ddmmyy"));
  relate_rec.wres1 = wres1;
  relate_rec.wres2 = wres2;
  relate_rec.kind = kind;
  const bool added = append_record(relate_stem);
  // Closed whether or not the append succeeded.
  close_file(relate_stem);
  return added;
}

std::string read_notes() {
  // Through the file's image, which holds a change of the slot not yet written out.
  const std::vector<uint8_t>* bytes = current_bytes(resolve_path(data_path("notes.dat")));
  // No image reads as an empty notepad; the bytes become text as they are, with no change of
  // encoding.
  return bytes == nullptr ? std::string() : std::string(bytes->begin(), bytes->end());
}

bool write_notes(const std::string& text) {
  // Written whole to a twin, then renamed over the notepad: a crash never
  // leaves half a notepad.
  const std::string path = resolve_path(data_path("notes.dat"));
  const std::string twin = twin_path(path);
  const auto* data = reinterpret_cast<const uint8_t*>(text.data());
  if (!write_twin(twin, std::span<const uint8_t>(data, text.size()))) {
    report_file_error("written", path);
    return false;
  }
  // A failed twin write is reported and leaves the notepad as it was; after a good write the
  // result rests on the rename.
  return replace_with_twin(path);
}

}  // namespace core
