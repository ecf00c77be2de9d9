// How an angle's story is written: fixed templates with the cast, the
// segment's title and stable and the next big show filled in.
//
//   <name k>, <short k>             full and short name of cast k (1 to 6)
//   <he k>, <He k>, <his k>, <him k> cast k's pronouns
//   <team j+k>                      the pair's team name, else "Short1 \ Short2"
//   <title>, <stable>               the segment's title and stable, trimmed
//   <next event>                    the promotion's next big show
//   <finisher a on v>               cast a's finishing move laying cast v out
//   <name leader>, <short leader>,
//   <he leader>, <He leader>,
//   <his leader>, <him leader>      the stable's leader (never cast 1)
//   <count>                         the stable's size, with one blank before it
//
// The cast is the segment's participants 1 to 6 (match_rec). Every piece is
// looked up at the moment it is written; nothing is kept between pieces.
#pragma once

#include <string>
#include <string_view>

namespace narration::angles {

// The template with its pieces filled in. A cast place left empty (0) names
// nobody: its pieces come out empty rather than naming a stranger. A piece
// this notation does not know is a fault in the template, not in the game's
// data: it throws std::logic_error, so the tests that tell every template
// find it.
std::string fill(std::string_view text);

}  // namespace narration::angles

namespace narration {

// The name of the promotion's next event within 60 days of the game date
// ("next week's " and the name for a weekly event), else "the next big show".
// The promotion is the one in promo_rec (the player's while a show runs).
std::string next_big_show();

}  // namespace narration
