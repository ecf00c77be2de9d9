/*
 * Turns a run-in scene into narration and closes the match after it. tell maps the scene's worker
 * numbers onto the given ids and tells each part's passage before its sentences. close_match adds
 * the ending a routine asks for, and manages_on_players_card decides whether a single run-in gets
 * the manager's scenes.
 */
#include "narration/finishes/interference_text.h"

#include "core/globals.h"
#include "core/lookups.h"
#include "core/teams.h"
#include "narration/commentary/dispatch.h"
#include "narration/finishes/finish_text.h"
#include "narration/finishes/finishes.h"

namespace narration::run_in_text {

std::string tell(const Scene& scene, std::initializer_list<int16_t> ids) {
  std::array<int16_t, 5> cast{};
  // Ids beyond five are dropped and missing ones stay 0, as does any worker number outside 1 to 5.
  std::copy_n(ids.begin(), std::min(ids.size(), cast.size()), cast.begin());
  const auto id = [&](int k) { return k >= 1 && k <= 5 ? cast[static_cast<std::size_t>(k - 1)] : int16_t{0}; };
  std::string text;
  for (const Part& part : scene.parts) {
    switch (part.passage) {
      case Passage::none:
        break;
      case Passage::knock_out:
        text += finisher_ko(id(part.by), id(part.on));
        break;
      case Passage::finisher:
        text += line_finisher(id(part.by), id(part.on));
        break;
    }
    if (part.text.empty()) continue;
    const std::string move = part.move_of > 0 ? finish_text::finisher_of(id(part.move_of), 1).name : std::string();
    // A nonzero as_first moves that worker into slot 1 for this part only.
    const int16_t first = part.as_first > 0 ? id(part.as_first) : cast[0];
    text += finish_text::fill(part.text, {first, cast[1], cast[2], cast[3], cast[4]}, move);
  }
  return text;
}

std::string close_match(Fall fall, Close close, int16_t loser, int16_t winner) {
  std::string text;
  if (fall == Fall::roll_up) {
    // The roll-up is the fall itself, so no finish by the winner follows.
    if (close == Close::fall) return finish_text::fill("{f2} staggers back into a roll up! 1...2...3! It's over! ", {0, loser});
    text = finish_text::fill(loser_falls, {0, loser});
  }
  switch (close) {
    case Close::fall:
      return text + (fall == Fall::pin ? line_pin_win(winner, loser) : finish_clean(winner, loser));
    case Close::knock_out:
      return text + finisher_ko(winner, loser);
    case Close::none:
      break;
  }
  return text;
}

bool manages_on_players_card(int16_t id) {
  core::find_wres(id);
  return core::slot_position(core::player_fed_id) == 50;
}

}  // namespace narration::run_in_text
