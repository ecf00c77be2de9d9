// The stories of one angle category kept as a table: one template per angle
// type, told through fill (angle_text.h). A category whose texts need a piece
// of their own fills it with fill_with.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace narration::angles {

struct StoryRow {
  int16_t type;
  std::string_view text;
};

// A category's own pieces: the text of a piece it knows, else nullopt, and
// fill tells the piece as usual.
using OwnPieces = std::function<std::optional<std::string>(std::string_view piece)>;

// The template filled as fill does, each piece first offered to `own`.
std::string fill_with(std::string_view text, const OwnPieces& own);

// The row of the segment's angle type when the segment is of `category`;
// nullptr for another category or a type without a row.
const StoryRow* story_row(int16_t category, std::span<const StoryRow> rows);

// The story of that row, told through fill; "" when there is none.
std::string tell_story(int16_t category, std::span<const StoryRow> rows);

}  // namespace narration::angles
