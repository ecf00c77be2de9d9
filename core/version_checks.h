// The data-version checks of the database files: a file is in the current
// format when its first record carries version "4" or it holds no record.
// Each check leaves record 1 in the file's working buffer with pos 1.
#pragma once

#include <initializer_list>

namespace core {

// What the player is told when a check fails, in a box titled "Error" with the
// critical symbol: before a new game or a database-wide tool of the editor ...
inline constexpr const char* not_version_4_message =
    "Sorry, some of the data files you are trying to use are not from version 4.0";
// ... and before one of the editor's record editors.
inline constexpr const char* old_data_files_message = "Sorry, you appear to be trying to use 3.0 data files.";

bool check_belt_version();
bool check_event_version();
bool check_net_version();
bool check_promo_version();
bool check_spo_version();
bool check_stb_version();
bool check_staff_version();
bool check_team_version();
bool check_tv_version();
bool check_wres_version();

using VersionCheck = bool (*)();
// Runs every check in the order given, even after one has failed, and
// answers whether all passed.
bool all_versions_current(std::initializer_list<VersionCheck> checks);
// The ten checks in the order a new game and the editor's database-wide
// tools run them: event, network, sponsor, staff, stables, teams, TV,
// workers, promotions, titles.
bool check_all_versions();

}  // namespace core
