/*
 * Implements the shared tag team rules. Panel fills referenced controls from a TeamRecord, looking
 * each member up in the worker file. The name helpers compare and store names trimmed and cut to
 * the record's field, and the readers scan the worker and team files. The writers run their file
 * work inside change_slot_or_put_back on the data folder. The private morale helpers keep each
 * member's morale within 0 to 100 and touch each record once.
 */
#include "roster/tag_teams.h"

#include <algorithm>
#include <optional>
#include <set>

#include "core/files.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "games/skinning.h"
#include "roster/contract_offer.h"

using namespace core;

namespace tag_teams {
namespace {

constexpr int16_t most_morale = 100;

// The trimmed name of the first worker with that id, and his portrait ("" for
// none); "Vacant" for id 0 or an id no worker carries.
struct Member {
  std::string name = "Vacant";
  std::string picture;
};

Member member_of(int16_t id) {
  Member m;
  // Id 0, a worker file that cannot be opened and an id no worker carries all leave the name
  // "Vacant" and no picture.
  if (id == 0 || !open_file(wres_stem)) return m;
  if (find_record_by_id(wres_stem, id)) {
    m.name = trim(wres_rec.name);
    m.picture = portrait_path(wres_rec.picture);
  }
  close_file(wres_stem);
  return m;
}

// Moves the morale of the worker at record p of the open worker file,
// keeping it within 0 to 100.
bool move_morale(int32_t p, int change) {
  // A record below 1 stands for no worker and counts as moved; a read that fails counts as not
  // moved.
  if (p < 1 || !read_record(wres_stem, p)) return p < 1;
  // Clamped: morale 95 moved by +10 becomes 100, and 10 moved by -20 becomes 0.
  wres_rec.morale = static_cast<int16_t>(std::clamp(wres_rec.morale + change, 0, int{most_morale}));
  return write_record(wres_stem, p);
}

bool move_morale_of(const std::vector<int32_t>& records, int change) {
  if (!open_file(wres_stem)) return false;
  bool moved = true;
  // The set moves a worker listed twice only once. Once one move fails, && skips all later
  // records.
  for (int32_t p : std::set<int32_t>(records.begin(), records.end())) moved = moved && move_morale(p, change);
  close_file(wres_stem);
  return moved;
}

}  // namespace

// ---- Showing a team -----------------------------------------------------------------

void Panel::lay_out(int left) {
  //  control                left        top  width  height
  lblname.place(left, 840, 7740, 360);
  lblmember1.place(left, 1440, 4440, 300);
  lblmember2.place(left + 4440, 1440, 4440, 300);
  // The pictures sit under the member labels and stay hidden until show_team finds both portraits.
  imgpic1.place(left + 1320, 1800, 1800, 2250);
  imgpic2.place(left + 5760, 1800, 1800, 2250);
  lblexp.place(left, compact_rows.experience, 1440, 300);
  txtexp.place(left + 1500, compact_rows.experience, 1200, 300);
  lblfinisher.place(left, compact_rows.finisher, 1440, 300);
  // The rows start compact; show_team or show_nothing moves them with place_rows.
  txtfinisher.place(left + 1500, compact_rows.finisher, 2880, 300);

  lblname.set_tool_tip("The team name.");
  lblname.set_font_size(11);
  set_heading_style(lblname);
  lblmember1.set_tool_tip("Member #1");
  lblmember2.set_tool_tip("Member #2");
  for (forms::Label* text : {&lblmember1, &lblmember2, &txtexp, &txtfinisher}) text->set_fore_color(light_text);
  lblmember1.set_alignment(forms::Align::center);
  lblmember2.set_alignment(forms::Align::center);
  lblexp.set_caption("Experience");
  lblexp.set_tool_tip(
      "The higher the experience value, the more these two have teamed up - this improves match quality.");
  lblfinisher.set_caption("Finisher");
  lblfinisher.set_tool_tip("Their tag team finisher.");
  for (forms::Label* heading : {&lblexp, &lblfinisher}) {
    set_heading_style(*heading);
  }
  for (forms::Image* picture : {&imgpic1, &imgpic2}) {
    picture->set_stretch(true);
    picture->set_visible(false);
  }
}

void Panel::place_rows(const Rows& rows) {
  lblexp.set_top(rows.experience);
  txtexp.set_top(rows.experience);
  lblfinisher.set_top(rows.finisher);
  txtfinisher.set_top(rows.finisher);
}

void Panel::show_nothing() {
  lblname.set_caption("N\\A");
  for (forms::Label* text : {&lblmember1, &lblmember2, &txtfinisher, &txtexp}) text->set_caption("-");
  imgpic1.set_visible(false);
  imgpic2.set_visible(false);
  place_rows(compact_rows);
}

bool Panel::show_team(const TeamRecord& team) {
  lblname.set_caption(trim(team.name));
  const Member first = member_of(team.wres1);
  const Member second = member_of(team.wres2);
  lblmember1.set_caption(first.name);
  lblmember2.set_caption(second.name);
  // Both portraits must exist. With only one, neither is shown and the rows move up to
  // compact_rows.
  const bool tall = !first.picture.empty() && !second.picture.empty();
  if (tall) {
    imgpic1.set_picture(first.picture);
    imgpic2.set_picture(second.picture);
  }
  imgpic1.set_visible(tall);
  imgpic2.set_visible(tall);
  place_rows(tall ? tall_rows : compact_rows);
  txtfinisher.set_caption(trim(team.finisher));
  txtexp.set_caption(contract_offer::number_text(team.experience));
  return tall;
}

// ---- Names, finishers and refusals -------------------------------------------------------

std::string stored_team_name(std::string_view typed) {
  // Trimmed both before and after cutting, so a cut that ends on a space leaves no trailing blank:
  // "  Iron Pair  " is stored as "Iron Pair".
  return trim(fixed_text(trim(typed), TeamRecord{}.name.size()));
}

std::string stored_finisher(std::string_view typed) {
  const std::string finisher = trim(fixed_text(trim(typed), TeamRecord{}.finisher.size()));
  return finisher.empty() || finisher == finisher_prompt ? std::string(none_text) : finisher;
}

std::string refused_team_name(const std::vector<TeamRecord>& teams, std::string_view typed) {
  const std::string name = stored_team_name(typed);
  if (name.empty()) return "Blank names are not allowed!";
  // The match is exact after trimming, so "iron pair" against a stored "Iron Pair" is not taken.
  const bool taken = std::any_of(teams.begin(), teams.end(), [&](const TeamRecord& t) { return trim(t.name) == name; });
  return taken ? "Team name already exists!" : "";
}

std::string refused_new_team(const std::vector<TeamRecord>& teams, std::string_view typed, int16_t id1,
                             int16_t id2, std::string_view entry1, std::string_view entry2) {
  const std::string name = stored_team_name(typed);
  // Each later test overwrites the earlier one, so a blank name and a repeated entry checked
  // against the same team give "You have selected the same wrestler twice!".
  const auto refusal = [&](const TeamRecord* team) {
    std::string found;
    if (team && trim(team->name) == name) found = "Team name already exists!";
    if (name.empty()) found = "Blank names are not allowed!";
    if (team && team->joins(id1, id2)) found = "These two are already in a tag team together!";
    if (entry1 == entry2) found = "You have selected the same wrestler twice!";
    return found;
  };
  // With no teams, only the blank name and the same entry twice can refuse, since both ignore the
  // team.
  if (teams.empty()) return refusal(nullptr);
  for (const TeamRecord& team : teams) {
    if (std::string found = refusal(&team); !found.empty()) return found;
  }
  return "";
}

bool close_bond(int16_t kind) {
  return kind == relationship_kind::blood_relative || kind == relationship_kind::love ||
         kind == relationship_kind::loyalty || kind == relationship_kind::friendship;
}

bool grudge(int16_t kind) { return kind == relationship_kind::hate || kind == relationship_kind::dislike; }

// ---- Reading --------------------------------------------------------------------------

std::vector<int16_t> player_worker_ids() {
  std::vector<int16_t> ids;
  if (!open_file(wres_stem)) return ids;
  for (int32_t p = 1; p <= wres_count; ++p) {
    // Stops at the first unreadable record, so later workers are not included.
    if (!read_record(wres_stem, p)) break;
    if (works_for_player()) ids.push_back(wres_rec.id);
  }
  close_file(wres_stem);
  return ids;
}

int members_among(const TeamRecord& team, const std::vector<int16_t>& ids) {
  int count = 0;
  // Counts per id, so an id listed twice counts twice: ids {5, 5} against a team with wres1 5 give
  // 2.
  for (int16_t id : ids) count += (id == team.wres1 ? 1 : 0) + (id == team.wres2 ? 1 : 0);
  return count;
}

std::vector<TeamRecord> all_teams() {
  std::vector<TeamRecord> teams;
  read_all_records(team_stem, teams);
  return teams;
}

bool find_team_named(std::string_view name) {
  if (!open_file(team_stem)) return false;
  const std::string wanted = trim(name);
  const bool found = find_record<TeamRecord>(team_stem, [&](const TeamRecord& t) { return trim(t.name) == wanted; });
  close_file(team_stem);
  return found;
}

// ---- Writing ---------------------------------------------------------------------------

bool store_team(int32_t pos, const TeamRecord& team) {
  return change_slot_or_put_back(data_folder, [&] {
    if (!open_file(team_stem)) return false;
    // The record goes through team_rec, which write_record then puts at pos.
    team_rec = team;
    const bool written = write_record(team_stem, pos);
    close_file(team_stem);
    return written;
  }, {});
}

bool store_new_team(const TeamRecord& team, const std::vector<int32_t>& member_records, int morale_change) {
  return change_slot_or_put_back(data_folder, [&] {
    // Morale moves before the team is appended and is skipped when the change is 0. A failed move
    // returns false before anything is appended.
    if (morale_change != 0 && !move_morale_of(member_records, morale_change)) return false;
    if (!open_file(team_stem)) return false;
    team_rec = team;
    const bool written = append_record(team_stem);
    close_file(team_stem);
    return written;
  }, {});
}

bool split_team(int32_t pos) {
  if (!open_file(team_stem)) return false;
  const bool found = read_record(team_stem, pos);
  // Copied out of team_rec so the members are still known after the team's record is gone.
  const TeamRecord team = team_rec;
  close_file(team_stem);
  if (!found) return false;
  return change_slot_or_put_back(data_folder, [&] {
    // Only the team shown goes: another team of the same name stays.
    if (!compact_file<TeamRecord>(team_stem, [pos](int32_t at, const TeamRecord&) { return at == pos; })) return false;
    const std::optional<int16_t> kind = relationship_between(team.wres1, team.wres2);
    // No relationship, or a kind other than a close bond, ends here with the team removed and no
    // morale change.
    if (!kind || !close_bond(*kind)) return true;
    if (!open_file(wres_stem)) return false;
    std::vector<int32_t> members;
    // Id 0 maps to record 0, which move_morale treats as no worker.
    for (int16_t id : {team.wres1, team.wres2}) members.push_back(id == 0 ? 0 : first_record_with_id(wres_stem, id));
    close_file(wres_stem);
    // Each bonded member loses 15 morale, clamped at 0.
    return move_morale_of(members, -split_cost);
  }, {});
}

}  // namespace tag_teams
