/*
 * Implements the spot lines the header declares. A sentence set resolves its same_as entries once,
 * when it is built. A plain line draws one number over its pool and builds that sentence. A styled
 * line reads the acting worker's style letter and skill, maps the skill to a band and draws within
 * that band's run. Both kinds share highest_worker_of for the table checks, and every fault is
 * collected as text rather than raised, so a whole table can be checked at once.
 */
#include "narration/commentary/spot_lines.h"

#include <algorithm>
#include <numeric>

#include "core/globals.h"
#include "core/pronouns.h"
#include "core/random.h"
#include "core/teams.h"

namespace narration {

// last_entrant takes one id, clothesline_miss three and chaos_dq four; every other kind takes two,
// in the order listed with SpotKind.
int spot_ids(SpotKind kind) {
  switch (kind) {
    case SpotKind::last_entrant:
      return 1;
    case SpotKind::clothesline_miss:
      return 3;
    case SpotKind::chaos_dq:
      return 4;
    default:
      return 2;
  }
}

// ---- Sentence sets -----------------------------------------------------------

SentenceSet::SentenceSet(std::initializer_list<Sentence> sentences) {
  for (const Sentence& s : sentences) {
    // Entries are numbered by their place, the first being 1.
    const int number = size() + 1;
    if (s.repeats() == 0) {
      texts_.push_back(s.text());
    } else if (s.repeats() < number) {
      texts_.push_back(texts_[static_cast<std::size_t>(s.repeats() - 1)]);
    } else {
      // A same_as of its own number or a later one keeps an empty text, so the entries after it
      // keep their numbers, and the fault is noted.
      texts_.emplace_back();
      fault_ += "sentence " + std::to_string(number) + " repeats " + std::to_string(s.repeats()) + ", not an earlier one. ";
    }
  }
}

std::string_view SentenceSet::text(int k) const {
  // Number 0 and numbers past the size give an empty view.
  return k >= 1 && k <= size() ? texts_[static_cast<std::size_t>(k - 1)] : std::string_view{};
}

std::string SentenceSet::fault() const { return fault_; }

namespace {

int highest_worker_of(const SentenceSet& set) {
  int highest = 0;
  // An empty repeat slot names nobody and counts as 0.
  for (int k = 1; k <= set.size(); ++k) highest = std::max(highest, highest_worker(set.text(k)));
  return highest;
}

}  // namespace

// ---- Plain lines -------------------------------------------------------------

std::string PlainLine::speak(std::span<const int16_t> ids) const {
  // An empty pool is a voice not yet written: no draw, empty text.
  if (pool_.size() == 0) return {};
  // A pool of one skips random_number, so no draw is spent. Otherwise the draw is used directly as
  // the sentence number.
  const int number = pool_.size() == 1 ? 1 : core::random_number(pool_.size());
  return sentence(number, ids);
}

std::string PlainLine::sentence(int k, std::span<const int16_t> ids) const {
  return build_sentence(pool_.text(k), ids);
}

int PlainLine::highest_worker() const { return highest_worker_of(pool_); }

// ---- Styled lines ------------------------------------------------------------

int band_of(int skill, Bands bands) {
  if (skill < 0) return 0;
  if (skill < 40) return 1;
  if (skill < 65) return 2;
  // The bounds are exclusive: 64 is band 2 and 65 is band 3. With four bands, 90 stays in band 3
  // and 91 goes to band 4.
  if (bands == Bands::three || skill < 91) return 3;
  return 4;
}

int Runs::draw_size(int band) const {
  // Nested band 2 draws among 3*2 = 6 numbers, starting at 1.
  if (sizes.empty()) return 3 * band;
  return band >= 1 && band <= static_cast<int>(sizes.size()) ? sizes[static_cast<std::size_t>(band - 1)] : 0;
}

int Runs::offset(int band) const {
  if (sizes.empty()) return 0;
  // The offset is the sum of the sizes below the band, capped at the list's length. With sizes {4,
  // 3, 5}, band 3 draws random_number(5) + 7, numbers 8 to 12.
  const auto below = static_cast<std::ptrdiff_t>(std::min<std::size_t>(static_cast<std::size_t>(band - 1), sizes.size()));
  return std::accumulate(sizes.begin(), sizes.begin() + below, 0);
}

std::string StyledLine::speak(std::span<const int16_t> ids) const {
  if (!written()) return {};
  const int16_t attacker = ids.empty() ? int16_t{0} : ids[0];
  // The letter is taken before find_wres loads the attacker into core::wres_rec.
  const std::string letter = core::wres_style(attacker);
  // Nobody to read a skill from: no band, no sentence.
  if (!core::find_wres(attacker)) return {};

  const StyleSet* set = style_set(letter);
  if (set == nullptr) return {};
  // Only B, S or T reaches here, so the last branch reads tech for T.
  const int skill = letter == "B" ? core::wres_rec.brawl : letter == "S" ? core::wres_rec.speed : core::wres_rec.tech;

  const int band = band_of(skill, bands_);
  if (band == 0) return {};
  // A drawn number beyond the set's size yields empty text through SentenceSet::text.
  const int number = core::random_number(set->runs.draw_size(band)) + set->runs.offset(band);
  return build_sentence(set->sentences.text(number), ids);
}

const StyleSet* StyledLine::style_set(std::string_view letter) const {
  if (letter == "B") return &brawling_;
  if (letter == "S") return &speed_;
  if (letter == "T") return &technical_;
  return nullptr;
}

int StyledLine::highest_worker() const {
  return std::max({highest_worker_of(brawling_.sentences), highest_worker_of(speed_.sentences),
                   highest_worker_of(technical_.sentences)});
}

std::string StyledLine::fault() const {
  if (!written()) return {};
  std::string fault;
  const int band_count = static_cast<int>(bands_);
  const std::pair<const char*, const StyleSet*> sets[] = {{"B", &brawling_}, {"S", &speed_}, {"T", &technical_}};
  for (const auto& [letter, set] : sets) {
    // The nested reach is 3 times the band count, so 9 for three bands. Disjoint runs reach the
    // sum of all their sizes.
    const int reach = set->runs.sizes.empty() ? 3 * band_count : set->runs.offset(band_count + 1);
    const bool runs_fit = set->runs.sizes.empty() || static_cast<int>(set->runs.sizes.size()) == band_count;
    // Disjoint runs must list one size per band, and the runs must cover exactly the set's
    // sentences.
    if (!runs_fit || reach != set->sentences.size()) {
      fault += std::string(letter) + ": the bands draw up to " + std::to_string(reach) + " of " +
               std::to_string(set->sentences.size()) + " sentences. ";
    }
    // The set's repeat faults follow its band fault.
    fault += set->sentences.fault();
  }
  return fault;
}

}  // namespace narration
