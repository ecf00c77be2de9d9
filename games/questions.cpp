/*
 * Gathers every destroying question for callers that walk through all of them, fills a question's
 * "{}" slots with names, and asks it with No as the default button.
 */
#include "games/questions.h"

#include <array>

namespace questions {

std::span<const Question* const> destroying() {
  // Static storage keeps the returned span valid after the call. The entries point at the inline
  // constexpr questions themselves, not at copies.
  static constexpr std::array all{
      &delete_record,         &remove_invalid_record, &clear_all_data,        &remove_staff_pictures,
      &remove_worker_pictures, &overwrite_slot,        &delete_message,        &delete_all_mail,
      &remove_booking,        &cancel_show,           &erase_card,            &fire_worker,
      &fire_despite_protest,  &release_worker,        &worker_happy_to_leave, &worker_open_contract,
      &paid_termination,      &staff_leaves_free,     &staff_verbal_contract, &cancel_turn,
      &reset_roster_split,    &remove_from_shortlist, &end_feud,              &delete_stable,
      &remove_from_stable,    &split_team,            &vacate_title,          &retire_title,
      &close_camp,            &sell_camp,             &close_territory,       &end_sponsorship,
      &remove_event,          &drop_event_names,      &end_tv_deal,           &breach_tv_deal,
      &lift_suspension,       &quit_job,              &revert_to_monthly_events,
  };
  return all;
}

std::string text_of(const Question& question, std::initializer_list<std::string_view> names) {
  std::string text;
  std::string_view rest = question.text;
  auto name = names.begin();
  // Slots are filled in order. "Remove {} from {}?" with the names A and B gives "Remove A from
  // B?". With only A, the second slot becomes empty; names left over are dropped.
  for (std::size_t at = rest.find("{}"); at != std::string_view::npos; at = rest.find("{}")) {
    text += rest.substr(0, at);
    if (name != names.end()) text += *name++;
    rest.remove_prefix(at + 2);
  }
  return text += rest;
}

bool ask(const Question& question, std::initializer_list<std::string_view> names) {
  // Only a Yes answer gives true; No, or any other answer, keeps what the player has.
  return forms::msg_box(text_of(question, names), forms::Buttons::yes_no_default_no, question.icon, question.title) ==
         forms::Answer::yes;
}

}  // namespace questions
