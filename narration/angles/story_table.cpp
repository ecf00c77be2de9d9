/*
 * Finds the current segment's row in a category table and fills its template, and fill_with lets a
 * category answer chosen angle-bracket pieces before fill tells the rest.
 */
#include "narration/angles/story_table.h"

#include <algorithm>

#include "core/globals.h"
#include "narration/angles/angle_text.h"

namespace narration::angles {

std::string fill_with(std::string_view text, const OwnPieces& own) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto open = text.find('<', at);
    const auto close = open == std::string_view::npos ? open : text.find('>', open);
    // A '<' with no '>' after it counts as no piece.
    if (close == std::string_view::npos) {
      // No piece left, or one left open, which fill finds at fault.
      out += fill(text.substr(at));
      break;
    }
    out += text.substr(at, open - at);
    const std::string_view piece = text.substr(open + 1, close - open - 1);
    if (auto mine = own(piece)) {
      out += *mine;
    } else {
      // A piece that own declines goes to fill on its own, brackets and all, for example "<name
      // 1>".
      out += fill(text.substr(open, close - open + 1));
    }
    at = close + 1;
  }
  return out;
}

const StoryRow* story_row(int16_t category, std::span<const StoryRow> rows) {
  if (core::match_rec.style != category) return nullptr;
  // If two rows share a type, the first one wins.
  const auto row = std::ranges::find(rows, core::match_rec.match_type, &StoryRow::type);
  return row == rows.end() ? nullptr : &*row;
}

std::string tell_story(int16_t category, std::span<const StoryRow> rows) {
  const StoryRow* row = story_row(category, rows);
  return row == nullptr ? std::string{} : fill(row->text);
}

}  // namespace narration::angles
