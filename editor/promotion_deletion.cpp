/*
 * Carries out a promotion's deletion across the other data files. One template drops a promotion's
 * records from a file through compact_file. The worker, staff and sponsor steps instead rewrite
 * matching records in place through update_records, whose callback returns whether it changed the
 * record. remove_promotion_ties chains the steps with &&, so the first false stops the ones after
 * it.
 */
#include "editor/promotion_deletion.h"

#include <string>

#include "core/record_file.h"
#include "core/records.h"

namespace promotion_deletion {

namespace {

// Removes from one file every record of the promotion.
template <class Rec>
bool remove_records_of(const char* file_name, int16_t fed_id) {
  core::OwnRecordFile<Rec> file(file_name);
  // The predicate ignores the record's index and marks for removal each record whose fed_id equals
  // the promotion's id.
  return core::compact_file<Rec>(file.stem, [fed_id](int32_t, const Rec& rec) { return rec.fed_id == fed_id; });
}

}  // namespace

bool delete_fed_events(int16_t fed_id) { return remove_records_of<core::EventRecord>("event.dat", fed_id); }
bool delete_fed_belts(int16_t fed_id) { return remove_records_of<core::BeltRecord>("belt.dat", fed_id); }
bool delete_fed_tv_shows(int16_t fed_id) { return remove_records_of<core::TvShowRecord>("tv.dat", fed_id); }
bool delete_fed_stables(int16_t fed_id) { return remove_records_of<core::StableRecord>("stables.dat", fed_id); }

bool clear_fed_workers(int16_t fed_id) {
  core::OwnRecordFile<core::WrestlerRecord> workers("wrestler.dat");
  const bool workers_done = core::update_records<core::WrestlerRecord>(workers.stem, [fed_id](core::WrestlerRecord& w) {
    bool changed = false;
    // Every slot is checked, so a worker who holds the id in two slots has both of them emptied.
    for (int16_t& employer : w.employer) {
      if (employer == fed_id) {
        employer = 0;
        changed = true;
      }
    }
    if (!changed) return false;
    // For example, employers {5,0,7} with 5 deleted become {0,0,7} and the contract is kept;
    // deleting 7 afterwards leaves all three at 0, and the contract becomes "Non".
    if (w.employer[0] == 0 && w.employer[1] == 0 && w.employer[2] == 0) w.contract = "Non";
    return true;
  });
  // Staff are touched only once the worker file has been written without failure.
  if (!workers_done) return false;
  core::OwnRecordFile<core::StaffRecord> staff("staff.dat");
  return core::update_records<core::StaffRecord>(staff.stem, [fed_id](core::StaffRecord& s) {
    if (s.employer != fed_id) return false;
    s.employer = 0;
    s.contract = "Non";
    return true;
  });
}

bool free_fed_sponsors(int16_t fed_id) {
  core::OwnRecordFile<core::SponsorRecord> sponsors("sponsor.dat");
  return core::update_records<core::SponsorRecord>(sponsors.stem, [fed_id](core::SponsorRecord& s) {
    if (s.fed_id != fed_id) return false;
    s.fed_id = 0;
    s.months_left = 0;
    return true;
  });
}

bool remove_promotion_ties(int16_t fed_id) {
  return delete_fed_events(fed_id) && delete_fed_belts(fed_id) && delete_fed_tv_shows(fed_id) &&
         delete_fed_stables(fed_id) && clear_fed_workers(fed_id) && free_fed_sponsors(fed_id);
}

}  // namespace promotion_deletion
