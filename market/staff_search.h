// The staff market's search: the five criteria a staff member must meet to
// be listed as someone the player could hire, and the words his profile is
// shown with. No window.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/records.h"

namespace market {

// The criteria of the staff market's list, with the values the market starts
// from every time it opens. Talent and wage are inclusive bounds.
struct StaffCriteria {
  int16_t min_talent = 0;
  int16_t max_talent = 100;
  int16_t max_wage = 100;     // thousands of dollars a month
  int16_t under_con = 0;      // -1: staff of other promotions are listed too
  int16_t req_position = 0;   // 0 everyone but owners, else one role

  bool operator==(const StaffCriteria&) const = default;
};

// The role list of the criteria, in its order, with the role each item asks
// for. No item asks for owners.
struct StaffPositionItem {
  const char* text;
  int16_t role;
};
inline constexpr std::array<StaffPositionItem, 8> staff_position_items{{
    {"Everyone", 0},
    {"Announcers Only", core::staff_role::announcer},
    {"Referees Only", core::staff_role::referee},
    {"Production Only", core::staff_role::production},
    {"Medical Only", core::staff_role::medical},
    {"Writers Only", core::staff_role::writer},
    {"Road Agents Only", core::staff_role::road_agent},
    {"Trainers Only", core::staff_role::trainer},
}};

// "Everyone" (0) admits every role but the owner's; any other code its role.
bool staff_fits_position(int16_t req_position, int16_t role);

// The staff member may be listed: not the player's, employed elsewhere only
// when asked for, his talent and wage within the bounds, his role wanted.
bool staff_listed(const StaffCriteria& c, const core::StaffRecord& s);

// "Owner" to "Trainer"; "" for any other code.
std::string staff_role_text(int16_t role);

// "Unemployed", or "Written contract with " / "Verbal contract with " and
// the employer's initials as stored ("" for a promotion nobody has).
std::string staff_market_contract_text(const core::StaffRecord& s);

// "(Male, 41)" or "(Female, 41)".
std::string staff_details_text(const core::StaffRecord& s);

}  // namespace market
