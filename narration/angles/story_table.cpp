#include "narration/angles/story_table.h"

#include <algorithm>

#include "core/globals.h"
#include "narration/angles/angle_text.h"

namespace narration::angles {

std::string tell(int16_t category, std::span<const Story> stories) {
  if (core::match_rec.style != category) return {};
  const auto story = std::ranges::find(stories, core::match_rec.match_type, &Story::type);
  return story == stories.end() ? std::string{} : fill(story->text);
}

}  // namespace narration::angles
