/*
 * Implements the ten per-file version checks with one template over the file's stem, and a runner
 * that keeps going through a list of them.
 */
#include "core/version_checks.h"

#include "core/globals.h"
#include "core/text.h"

namespace core {
namespace {

// Open the file in the current data folder (creating it when missing), read
// its first record and close it again.
template <class Rec>
bool check_version(Stem<Rec> s) {
  if (!open_file(s)) return false;
  read_record(s, 1);
  close_file(s);
  // Trimmed because the one-character field can carry padding or zero bytes. An empty file passes
  // whatever the buffer then holds.
  s.rec.version = trim(s.rec.version);
  return s.rec.version == "4" || s.count == 0;
}

}  // namespace

bool check_belt_version() { return check_version(belt_stem); }
bool check_event_version() { return check_version(event_stem); }
bool check_net_version() { return check_version(net_stem); }
bool check_promo_version() { return check_version(promo_stem); }
bool check_spo_version() { return check_version(spo_stem); }
bool check_stb_version() { return check_version(stb_stem); }
bool check_staff_version() { return check_version(staff_stem); }
bool check_team_version() { return check_version(team_stem); }
bool check_tv_version() { return check_version(tv_stem); }
bool check_wres_version() { return check_version(wres_stem); }

bool all_versions_current(std::initializer_list<VersionCheck> checks) {
  bool current = true;
  // check() is written first so that && still runs every later check after one has failed.
  for (VersionCheck check : checks) current = check() && current;
  return current;
}

bool check_all_versions() {
  return all_versions_current({check_event_version, check_net_version, check_spo_version, check_staff_version,
                               check_stb_version, check_team_version, check_tv_version, check_wres_version,
                               check_promo_version, check_belt_version});
}

}  // namespace core
