// The rules of the player's tag teams shared by the tag teams screen, its
// dialogs and the viewer of other promotions' teams: how a team is shown,
// which names and finishers are stored, which new teams are refused, and the
// writes that change teams and their members' morale, each kept whole in the
// save slot.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "forms/forms.h"

namespace tag_teams {

// What the finisher box of a new team offers before the player types.
inline constexpr std::string_view finisher_prompt = "Type Name Here";

// Morale changes of forming and splitting a team.
inline constexpr int bond_bonus = 10;
inline constexpr int grudge_cost = 20;
inline constexpr int split_cost = 15;

// Vertical places (twips) of the team's experience, finisher and active rows:
// below both members' pictures, or higher up when they are not shown.
struct Rows {
  int experience;
  int finisher;
  int active;
};
inline constexpr Rows tall_rows{4320, 4920, 5520};
inline constexpr Rows compact_rows{3120, 3720, 4320};

// The controls that show one team, on the tag teams screen and the viewer.
struct Panel {
  forms::Label& lblname;
  forms::Label& lblmember1;
  forms::Label& lblmember2;
  forms::Image& imgpic1;
  forms::Image& imgpic2;
  forms::Label& lblexp;
  forms::Label& txtexp;
  forms::Label& lblfinisher;
  forms::Label& txtfinisher;

  // Places and captions them; `left` is the panel's left edge.
  void lay_out(int left);
  // "N\A" and dashes, no pictures, the compact rows.
  void show_nothing();
  // The team's name, members (a member no worker is reads "Vacant"), their
  // pictures when both have one, experience and finisher. Answers whether
  // the pictures are shown (the tall rows).
  bool show_team(const core::TeamRecord& team);
  void place_rows(const Rows& rows);
};

// The name of a team as it is stored: trimmed and cut to its 25 characters.
std::string stored_team_name(std::string_view typed);
// The finisher as it is stored: trimmed; "None" for an empty text or the
// box's prompt, so the commentary never calls either a move.
std::string stored_finisher(std::string_view typed);

// Why a team cannot be named `typed` (compared as it would be stored), or ""
// when it can: blank, or the name of any team in `teams`.
std::string refused_team_name(const std::vector<core::TeamRecord>& teams, std::string_view typed);

// Why a new team of the workers `id1` and `id2`, picked as the list entries
// `entry1` and `entry2`, cannot be named `typed`, or "" when it can. The teams
// are examined in file order; the first team against which anything fails
// gives the refusal, the last of the four tests that fails there: the name
// taken, the name blank, the pair already a team, the same entry twice.
std::string refused_new_team(const std::vector<core::TeamRecord>& teams, std::string_view typed, int16_t id1,
                             int16_t id2, std::string_view entry1, std::string_view entry2);

// A bond that pleases both when they team up, and saddens both when they split.
bool close_bond(int16_t kind);
// A grudge that makes them complain about teaming up.
bool grudge(int16_t kind);

// Ids of every worker of the player's promotion, in file order.
std::vector<int16_t> player_worker_ids();
// How many of the team's two member slots hold one of `ids`.
int members_among(const core::TeamRecord& team, const std::vector<int16_t>& ids);

// Every team of "teams.dat" in file order (none when it cannot be read).
std::vector<core::TeamRecord> all_teams();
// Loads the first team whose trimmed name is the trimmed name into team_rec,
// team_pos at its record; false when none has it.
bool find_team_named(std::string_view name);

// Each change below is one change of the save slot: true when the slot has
// it, made or standing after a later failure; false when it was undone.
// Writes the team at record `pos` of "teams.dat".
bool store_team(int32_t pos, const core::TeamRecord& team);
// Appends the new team after moving the morale of its members, found as the
// first workers at the given records (0 for none), by `morale_change`.
bool store_new_team(const core::TeamRecord& team, const std::vector<int32_t>& member_records, int morale_change);
// Removes the team at record `pos` alone; when its members share a close
// bond, each loses morale.
bool split_team(int32_t pos);

}  // namespace tag_teams
