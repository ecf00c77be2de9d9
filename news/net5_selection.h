// The frame of the columns that write about one worker chosen from the whole
// of "wrestler.dat" (the independent round-up, the next big star, women's
// wrestling):
//
//   1. an availability pass reads the file up to the first worker who makes
//      the subject worth writing about; without one the column is the
//      writer's unavailable text;
//   2. a selection pass reads every worker and keeps the one with the highest
//      score (the best so far starts at -1 and must be beaten, so the earlier
//      record wins a tie); when it keeps nobody the column is the unavailable
//      text too;
//   3. the chosen worker is read again and the column written about him,
//      with "wrestler.dat" still open for the pronouns.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/records.h"
#include "news/net5_columns.h"

namespace net5 {

// What a column of the frame asks of a worker, each by the column's topic.
struct SelectionRules {
  // A worker whose presence makes the column worth writing.
  bool (*available)(int16_t topic, const core::WrestlerRecord& w);
  // The worker's score when he can be the subject; nothing when he cannot.
  std::optional<int> (*score)(int16_t topic, const core::WrestlerRecord& w);
  // The column's text about the chosen worker. He is in wres_rec (and in
  // `w`, which the pronoun look-ups leave alone) with "wrestler.dat" open.
  std::string (*write)(int16_t topic, const core::WrestlerRecord& w);
};

// The column of writer `writer` (an index of columnist_names) on `topic`,
// headed by his by-line, " --- " and `title`, written by the frame above.
// Both passes hand the rules the worker in wres_rec, so the rules may read
// the slots through the look-ups of wres_rec.
Column selection_column(int writer, const std::string& title, int16_t topic, const SelectionRules& rules);

// How many of the three employer slots of the worker in wres_rec have a card
// position, as slot_position gives it for that slot's employer, that passes
// `test`. A slot left empty gives the position of the first empty slot.
int slots_where(const std::function<bool(int16_t)>& test);

// A card position below 7 (a wrestler's place on the card, or 0 for none),
// and the manager's position 50.
inline bool in_the_ring(int16_t position) { return position < core::card_position::development_deal; }
inline bool is_manager(int16_t position) { return position == core::card_position::manager; }

// True when the worker plays a gimmick in his first slot: neither none (0)
// nor the "no change" mark (-1, stored as 65535).
bool has_gimmick(const core::WrestlerRecord& w);

// The worker's trimmed contract.
std::string contract_of(const core::WrestlerRecord& w);

}  // namespace net5
