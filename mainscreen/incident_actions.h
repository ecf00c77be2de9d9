// What an incident does to the worker it is about: the effects that happen as
// soon as the player reads the report, and the answers he can give (ignore,
// fire, rehab, suspension). Attribute changes are held within 0 to 100.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"

// ---- Effects applied when the report is read -----------------------------------

// Kind 4: the worker checks into rehab for 3 or 4 months (one draw).
void check_into_rehab(core::WrestlerRecord& w);

// Kind 5: an injury drawn from the table of twelve; a long one (6 months or
// more) may cost ring skills (a second draw).
void injure_away_from_ring(core::WrestlerRecord& w);

// Kind 7: behaviour and attitude up 20.
void find_religion(core::WrestlerRecord& w);

// Kind 8: married into the owner's family: content, protected, better paid.
void marry_into_owner_family(core::WrestlerRecord& w);

// Kind 9: how the owner moves the promotion's money.
enum class MoneyMove {
  debts_erased = 1,      // money 0
  accountant_found = 2,  // money 10,000,000
  took_most = 3,         // a tenth left
  took_much = 4,         // four tenths left
  took_all = 5,          // 1 dollar left
};
// The move for the money the promotion has now (draws unless it is exactly 0).
MoneyMove draw_money_move(int32_t money);
// The money left after the move.
int32_t money_after_move(int32_t money, MoneyMove move);

// ---- The player's answers --------------------------------------------------------

// Ignore (kinds 1 to 3); any other kind changes nothing.
void ignore_incident(core::WrestlerRecord& w, int16_t kind);

// What being fired over an incident of kinds 1, 2 and 4 does to the worker's
// record after he has left.
void fired_over_incident(core::WrestlerRecord& w, int16_t kind);

// Send To Rehab (kind 3): out for 3 or 4 months (one draw).
void send_to_rehab(core::WrestlerRecord& w);

// Suspension for `months` (1, 3, 6 or 12) over an incident of kinds 1 to 3;
// the six-month answer to a drug admission draws whether it helps.
void suspend_over_incident(core::WrestlerRecord& w, int16_t kind, int16_t months);

// ---- Firing and the workers close to the fired one --------------------------------

// What a worker close to the one about to be fired says to the player.
struct FiringProtest {
  std::string text;
  std::string name;  // the worker's, the title of his message
};
// The workers close to the one about to be fired who work for the player,
// each with his protest, in the order of the ties. The shared buffers are
// left as they were.
std::vector<FiringProtest> firing_protests(const core::WrestlerRecord& subject);

// After the worker `fired_id` has gone, each worker close to him who works for
// the player mails the player and takes it to heart; a close tie on an open
// contract leaves too. Each reacting worker's record is written back. False
// after a reported file failure.
bool after_firing(int16_t fired_id, std::string_view fired_name);
