/*
 * Turns scene text into finish narration. fill splits text at each "[F]" and fills the pieces'
 * worker slots; finisher_of loads a worker's record for one finisher; tell adds an optional
 * referee bump, names whose finisher "[F]" is, then fills text and tail.
 */
#include "narration/finishes/finish_text.h"

#include <vector>

#include "core/globals.h"
#include "core/teams.h"
#include "core/text.h"
#include "narration/commentary/dispatch.h"
#include "narration/commentary/sentence.h"

namespace narration::finish_text {

std::string fill(std::string_view scene, std::initializer_list<int16_t> ids, std::string_view move) {
  const std::vector<int16_t> workers(ids);
  constexpr std::string_view marker = "[F]";
  std::string out;
  for (;;) {
    const auto at = scene.find(marker);
    // Only the text between markers goes to build_sentence; the name is appended as it stands. "A
    // [F] B" gives "A ", the name, " B".
    out += build_sentence(scene.substr(0, at), workers);
    if (at == std::string_view::npos) return out;
    out += move;
    scene.remove_prefix(at + marker.size());
  }
}

Move finisher_of(int16_t id, int which) {
  core::find_wres(id);
  const auto& w = core::wres_rec;
  return which == 2 ? Move{core::trim(w.finisher2), core::finisher_kind(w.finisher2_type)}
                    : Move{core::trim(w.finisher1), core::finisher_kind(w.finisher1_type)};
}

std::string tell(const Scene& scene, std::initializer_list<int16_t> ids) {
  // A worker number outside the ids gives 0.
  const auto id = [&](int k) { return k >= 1 && k <= static_cast<int>(ids.size()) ? ids.begin()[k - 1] : int16_t{0}; };
  std::string text = scene.bump_first > 0 ? line_ref_bump(id(scene.bump_first), id(scene.bump_second)) : std::string();
  const std::string move = scene.move_of > 0 ? finisher_of(id(scene.move_of), 1).name : std::string();
  return text + fill(scene.text, ids, move) + fill(scene.tail, ids);
}

int kind_row(core::FinisherKind kind) { return static_cast<int>(kind); }

}  // namespace narration::finish_text
