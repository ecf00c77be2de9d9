/*
 * Fills the run-in scenes: fill cuts a scene at each [F#] or [T##] mark, hands the stretches
 * between to build_sentence with the worker ids, and writes in the move each mark names. tell
 * wraps fill around a line_finisher call, and first_finisher_kind maps a worker's finisher flags
 * to a kind. Both the [F] marks and first_finisher_kind load the worker into core::wres_rec just
 * before reading it.
 */
#include <algorithm>
#include <vector>

#include "core/globals.h"
#include "core/teams.h"
#include "core/text.h"
#include "narration/aftermath/run_ins.h"
#include "narration/commentary/sentence.h"
#include "narration/finishes/finishes.h"

namespace narration::run_in_text {

namespace {

int16_t id_at(const std::vector<int16_t>& ids, char digit) {
  const int k = digit - '0';
  // Digit '3' gives the third id; a digit past the list, 0 or a non-digit gives id 0.
  return k >= 1 && k <= static_cast<int>(ids.size()) ? ids[static_cast<std::size_t>(k - 1)] : int16_t{0};
}

// The length of the mark at the front of `rest` ("[F3]", "[T34]"), 0 when
// none stands there.
std::size_t mark_length(std::string_view rest) {
  if (rest.starts_with("[F") && rest.size() >= 4 && rest[3] == ']') return 4;
  if (rest.starts_with("[T") && rest.size() >= 5 && rest[4] == ']') return 5;
  return 0;
}

}  // namespace

std::string fill(std::string_view scene, std::initializer_list<int16_t> ids) {
  const std::vector<int16_t> workers(ids);
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = scene.find('['); at != std::string_view::npos; at = scene.find('[', at + 1)) {
    const std::string_view mark = scene.substr(at, mark_length(scene.substr(at)));
    // A '[' that starts no mark stays in the text: from is not moved, so the bracket goes out with
    // the next stretch.
    if (mark.empty()) continue;
    out += build_sentence(scene.substr(from, at - from), workers);
    if (mark[1] == 'F') {
      core::find_wres(id_at(workers, mark[2]));
      out += core::trim(core::wres_rec.finisher1);
    } else {
      out += core::team_finisher(id_at(workers, mark[2]), id_at(workers, mark[3]));
    }
    from = at + mark.size();
  }
  return out + build_sentence(scene.substr(from), workers);
}

std::string tell(const Scene& scene, std::initializer_list<int16_t> ids) {
  std::string text = fill(scene.head, ids);
  if (scene.hitter > 0) {
    const auto id = [&](int k) { return ids.begin()[k - 1]; };
    text += line_finisher(id(scene.hitter), id(scene.victim));
  }
  return text + fill(scene.tail, ids);
}

std::optional<core::FinisherKind> first_finisher_kind(int16_t id) {
  core::find_wres(id);
  const auto& flags = core::wres_rec.finisher1_type;
  const auto row = std::ranges::find_if(core::finisher_kinds, [&](const auto& r) { return r.flags == flags; });
  if (row == core::finisher_kinds.end()) return std::nullopt;
  return row->kind;
}

}  // namespace narration::run_in_text
