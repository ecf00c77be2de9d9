// The questions whose Yes deletes, removes, retires, vacates, terminates or
// ends something, all in this one table. Each is asked with No as its
// default button, so an Enter pressed out of habit keeps what the player
// has; every other question of the game keeps Yes as its default.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "forms/dialogs.h"

namespace questions {

struct Question {
  std::string_view text;   // each "{}" takes the next of the names given to ask()
  std::string_view title;  // "" = the game's own title
  forms::Icon icon = forms::Icon::none;
};

// ---- The data editor
inline constexpr Question delete_record{"Delete this record?", ""};
inline constexpr Question remove_invalid_record{"This record is invalid, and will be removed! Continue?", "Error"};
inline constexpr Question clear_all_data{
    "This will clear all twelve data files down to the minimum data allowed. Continue?", "Continue?"};
inline constexpr Question remove_staff_pictures{"This will remove all staff pictures. Continue?", "Continue?"};
inline constexpr Question remove_worker_pictures{"This will remove all worker pictures. Continue?", "Continue?"};

// ---- Starting a game
inline constexpr Question overwrite_slot{"Are you sure you want to overwrite this slot?", "Are you sure?"};

// ---- Mail
inline constexpr Question delete_message{"Delete This Message?", ""};
inline constexpr Question delete_all_mail{"Delete All Mail?", "Are you sure?", forms::Icon::exclamation};

// ---- The cards
inline constexpr Question remove_booking{"Are you sure you wish to remove this booking?", "Remove?"};
inline constexpr Question cancel_show{"Are You Sure You Wish To Cancel The Show?", "Cancel?", forms::Icon::critical};
inline constexpr Question erase_card{
    "Are you sure you wish to go back? It will erase any booking you have done so far.", "Confirm",
    forms::Icon::critical};

// ---- Workers and staff
inline constexpr Question fire_worker{"Are you sure you wish to fire this worker?", "Continue?"};
inline constexpr Question fire_despite_protest{"Do it anyway?", "Continue?"};
inline constexpr Question release_worker{"{} formally accepts your offer. Proceed?", "Release"};
inline constexpr Question worker_happy_to_leave{"This wrestler is happy to leave. Proceed?", "Terminate Contract"};
inline constexpr Question worker_open_contract{
    "This worker is only under an open contract, and so can be released for free. Proceed?", "Terminate Contract"};
inline constexpr Question paid_termination{"Terminating this contract will cost ${}. Proceed?", "Terminate Contract"};
inline constexpr Question staff_leaves_free{"This person is willing to leave for free. Proceed?", "Terminate Contract"};
inline constexpr Question staff_verbal_contract{
    "This person is only under a verbal contract, and so can be released for free. Proceed?", "Terminate Contract"};
inline constexpr Question cancel_turn{"Cancel turn?", "Cancel Turn?"};
inline constexpr Question lift_suspension{"Are you sure you want to lift the suspension?", "Lift suspension?"};
inline constexpr Question reset_roster_split{"Are you sure you wish to reset the roster split?", "Reset Roster Split"};
inline constexpr Question remove_from_shortlist{"Are you sure you wish to remove {}?", "Sure?"};
// The breakaway: the player quits his job to found his own promotion.
inline constexpr Question quit_job{"Are you sure you wish to continue?", "Confirm"};

// ---- Feuds, stables, tag teams and titles
inline constexpr Question end_feud{"End this feud off-camera?", "End Feud?"};
inline constexpr Question delete_stable{"Delete {}?", ""};
inline constexpr Question remove_from_stable{"Remove {} from {}?", "Removal"};
inline constexpr Question split_team{"Split {} up?", "Split?"};
inline constexpr Question vacate_title{"Are you sure?", "Vacate title?"};
inline constexpr Question retire_title{"Retire the {} title?", "Retire?"};

// ---- The business office, events and television
inline constexpr Question close_camp{"Close the training camp?", "Confirm"};
inline constexpr Question sell_camp{"Do you wish to sell off the training facilities?", "Sell?"};
inline constexpr Question close_territory{"Close the development territory?", "Confirm"};
inline constexpr Question end_sponsorship{"Are you sure? This would cost ${} in legal payments!", "Are you sure?"};
inline constexpr Question remove_event{"Are you sure?", "Confirm"};
inline constexpr Question drop_event_names{"Are you sure? You will lose all your existing event names.", "Confirm"};
inline constexpr Question revert_to_monthly_events{
    "Exiting without entering a weekly event will result in events reverting to a monthly model. Continue?",
    "Confirm"};
inline constexpr Question end_tv_deal{"Network: 'We are happy to mutually end this deal.'\n\rContinue?", "Continue?",
                                      forms::Icon::critical};
inline constexpr Question breach_tv_deal{
    "Network: 'We do not wish to end this deal.\n\rIf you breach the contract, we will sue you for ${}.'\n\rContinue?",
    "Continue?", forms::Icon::critical};

// Every question above.
std::span<const Question* const> destroying();

// The text as the player reads it: each "{}" replaced by the next name.
std::string text_of(const Question& question, std::initializer_list<std::string_view> names = {});

// Asks the question, No being the default; true when the player answers Yes.
bool ask(const Question& question, std::initializer_list<std::string_view> names = {});

}  // namespace questions
