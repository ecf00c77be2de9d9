// The spot lines of the commentary voices: one sentence for one spot of a
// match, in two forms.
//
// A plain line draws one sentence of its pool (`random_number` of the pool's
// size; a pool of one draws nothing). A styled line lets the acting worker's
// style letter of the moment pick one of three sets, the skill behind the
// letter pick a band, and one draw within the band pick the sentence.
//
// Every line keeps the same contract: it takes the spot's worker ids in the
// spot kind's order and only reads them; it returns the sentence (empty when
// none is chosen); it looks the names up as the sentence reaches them, so the
// worker buffer ends on the worker named last (a styled line that names
// nobody leaves the acting worker there, a plain one leaves the buffer as it
// was); it draws at most once itself (three more through `wres_style`);
// it keeps nothing, opens and closes no file and shows nothing.
//
// A voice's line is a constant object called like a routine:
//   voice1_line_pin_win(winner, loser)
// A line whose table is empty is a voice not written yet: empty text, no draw.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "narration/commentary/sentence.h"

namespace narration {

// The spot kinds, with the ids their lines take in this order.
enum class SpotKind {
  elim_attempt,      // the worker trying, the victim
  elimination,       // the eliminator, the eliminated
  move_tier1,        // attacker, defender (and the kinds down to weapon_shot)
  move_tier2,
  move_tier3,
  move_tier4,
  brawl_outside,
  ladder_shot,
  weapon_shot,
  ref_bump,          // the two workers in the ring
  last_entrant,      // the entrant
  clothesline_miss,  // the victim, his partner, the opponent
  no_ref_pin,        // the worker covering, the worker covered
  two_count,
  near_fall,
  pin_win,           // the winner, the loser
  counter,           // the worker whose move is countered, the counterer
  chaos_dq,          // the first team's two workers, then the second's
};
inline constexpr int spot_kind_count = 18;

// How many ids the lines of a kind take.
int spot_ids(SpotKind kind);

// A numbered set of sentences (1 to size); a `Sentence::same_as(k)` entry
// holds the text of entry k.
class SentenceSet {
 public:
  SentenceSet() = default;
  SentenceSet(std::initializer_list<Sentence> sentences);

  int size() const { return static_cast<int>(texts_.size()); }
  // The text of number k; empty for a number the set does not hold.
  std::string_view text(int k) const;
  // What is wrong with the set ("" when nothing): a repeat of a later or
  // missing number.
  std::string fault() const;

 private:
  std::vector<std::string_view> texts_;
  std::string fault_;
};

class SpotLine {
 public:
  virtual ~SpotLine() = default;

  template <class... Ids>
  std::string operator()(Ids... ids) const {
    const std::array<int16_t, sizeof...(Ids)> given{static_cast<int16_t>(ids)...};
    return speak(given);
  }
  virtual std::string speak(std::span<const int16_t> ids) const = 0;

  // For the checks of the tables: false while the voice is not written; the
  // highest worker any sentence names; what is wrong with the table.
  virtual bool written() const = 0;
  virtual int highest_worker() const = 0;
  virtual std::string fault() const = 0;
};

// One draw among a fixed pool.
class PlainLine final : public SpotLine {
 public:
  PlainLine() = default;
  PlainLine(std::initializer_list<Sentence> pool) : pool_(pool) {}

  std::string speak(std::span<const int16_t> ids) const override;
  // The sentence numbered k (1 up), without a draw; empty for a number the
  // pool does not hold.
  std::string sentence(int k, std::span<const int16_t> ids) const;
  bool written() const override { return pool_.size() > 0; }
  int pool_size() const { return pool_.size(); }
  int highest_worker() const override;
  std::string fault() const override { return pool_.fault(); }

 private:
  SentenceSet pool_;
};

// The bands of the style skill (bounds inclusive): three bands are 0-39,
// 40-64 and 65 up; four bands 0-39, 40-64, 65-90 and 91 up. A skill below 0
// lies in none.
enum class Bands { three = 3, four = 4 };
// The band (1 up) that holds the skill, or 0.
int band_of(int skill, Bands bands);

// How the bands draw their sentence numbers. Disjoint runs: band k draws the
// k-th run of the given sizes (band 1 the first n numbers, band 2 the next,
// and so on). Nested runs: band k draws from 1 to 3k.
struct Runs {
  Runs(std::initializer_list<int> sizes) : sizes(sizes) {}
  static Runs nested() { return Runs(); }

  std::vector<int> sizes;  // empty: nested
  // The draw of band k: random_number(n) plus o.
  int draw_size(int band) const;
  int offset(int band) const;

 private:
  Runs() = default;
};

// The sentences of one style letter and how its bands draw them.
struct StyleSet {
  StyleSet() : runs(Runs::nested()) {}
  StyleSet(Runs runs, std::initializer_list<Sentence> sentences) : runs(std::move(runs)), sentences(sentences) {}

  Runs runs;
  SentenceSet sentences;
};

// The styled scheme: the attacker's letter ("B", "S", "T") picks the set and
// the skill (brawl, speed, tech as stored), the band the draw.
class StyledLine final : public SpotLine {
 public:
  StyledLine() = default;
  StyledLine(Bands bands, StyleSet brawling, StyleSet speed, StyleSet technical)
      : bands_(bands), brawling_(std::move(brawling)), speed_(std::move(speed)), technical_(std::move(technical)) {}

  std::string speak(std::span<const int16_t> ids) const override;
  bool written() const override { return brawling_.sentences.size() > 0; }
  int highest_worker() const override;
  std::string fault() const override;
  Bands bands() const { return bands_; }
  // The set of a style letter ("B", "S" or "T"), or nullptr for another.
  const StyleSet* style_set(std::string_view letter) const;

 private:
  Bands bands_ = Bands::three;
  StyleSet brawling_, speed_, technical_;
};

}  // namespace narration
