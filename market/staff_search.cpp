/*
 * Holds the staff market's list filter and the text of its rows. staff_listed applies the criteria
 * that frmStaffCriteria stores, and the text helpers format role, contract and details.
 */
#include "market/staff_search.h"

#include "core/globals.h"
#include "market/worker_panel.h"

using namespace core;

namespace market {

bool staff_fits_position(int16_t req_position, int16_t role) {
  // Example: 0 admits every role but the owner. Any other code admits exactly that role, the
  // owner's code included.
  return req_position == 0 ? role != staff_role::owner : req_position == role;
}

bool staff_listed(const StaffCriteria& c, const StaffRecord& s) {
  // The player's own staff are never listed, whatever under_con holds.
  if (s.employer == player_fed_id) return false;
  // Any non-zero under_con admits staff of other promotions, not only -1.
  if (s.employer != 0 && c.under_con == 0) return false;
  if (s.talent < c.min_talent || s.talent > c.max_talent) return false;
  if (s.wage > c.max_wage) return false;
  return staff_fits_position(c.req_position, s.role);
}

std::string staff_role_text(int16_t role) {
  for (const CodeText& r : staff_roles) {
    if (r.code == role) return std::string(r.text);
  }
  return "";
}

std::string staff_market_contract_text(const StaffRecord& s) {
  if (s.employer == 0) return "Unemployed";
  // Only "Wri" reads as written; any other contract text reads as verbal.
  return (s.contract == "Wri" ? "Written contract with " : "Verbal contract with ") + employer_initials(s.employer);
}

std::string staff_details_text(const StaffRecord& s) {
  // Only gender -1 is shown as male.
  return (s.gender == -1 ? "(Male, " : "(Female, ") + std::to_string(s.age) + ")";
}

}  // namespace market
