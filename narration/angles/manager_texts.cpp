// The manager stories: a manager plans with, motivates, presents or fights
// for a client, is beaten up, lures a face into a trap, or argues and makes
// deals with another manager.
#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/globals.h"
#include "narration/angles/angles.h"
#include "narration/angles/story_table.h"
#include "narration/finishes/finishes.h"

namespace narration {

namespace {

// The angle category of these stories; story_row pairs it with the table to find the row for the
// current angle.
constexpr int16_t manager = 6;

// One row per angle type, 1 to 15. Cast places run up to 6 (row 12 names <team 5+6>), which is as
// far as cast_place reaches. Only row 5 holds the <clean finish a on v> piece that clean_finish
// resolves; every other piece is one it declines.
constexpr std::array<angles::StoryRow, 15> manager_stories{{
    {1,
     "<name 1> is backstage with <his 1> client <name 2>. <short 1> says that <he 1> has a plan, and begins to "
     "explain what it is. The scene fades out before <he 1> reveals what the plan actually is. "},
    {2,
     "<name 1> is backstage with <his 1> client <name 2>. <short 1> explains that <he 1> knows tonight will be a big "
     "night, and so <he 1> wants <name 2> to put on a career-best performance. The scene fades out as the praise and "
     "motivation continues. "},
    {3,
     "<name 1> is in the ring, and takes a microphone. <He 1> challenges <name 2> to come out and face <him 1>. "
     "<name 2> comes running out, but falls prey to a vicious chair shot from <name 3>, who had been hiding in the "
     "wings. <short 3> continues the beating as <name 1> walks down to get some shots in. <name 2> got suckered "
     "in. "},
    {4,
     "<name 1> is in the ring, and doesn't notice <name 2> come out of the crowd and into the ring. <He 2> attacks, "
     "leaving <short 1> down. <finisher 2 on 1><name 2> leaves, <his 2> message having been made. "},
    {5,
     "<name 1> is in the ring, and doesn't notice <name 2> come out of the crowd and into the ring. <He 2> attacks, "
     "leaving <short 1> down. <finisher 2 on 1><name 3> comes running down, having seen enough. <He 3> slides into "
     "the ring, but gets attacked right away. <name 2> does a number on <him 3> too, having beaten down <his 3> "
     "manager to lure <him 3> out to the ring. <clean finish 2 on 3><short 2> leaves, with two people lying hurt in "
     "<his 2> wake. "},
    {6,
     "<name 1> comes down to the ring and takes a microphone. <He 1> announces that <he 1> has made a big new "
     "signing, and that <his 1> new client is <name 2>. Out comes <name 2>, and <he 2> shakes hands with <his 2> new "
     "manager, signaling their alliance. "},
    {7,
     "<name 1> comes down to the ring and takes a microphone. <He 1> announces that <he 1> has signed a tag team, "
     "and that <his 1> new clients are <team 2+3>. Out come <team 2+3>, and they shake hands with their new manager, "
     "signaling the new alliance. "},
    {8,
     "<name 1> is in the ring, when out comes <his 1> ex-client, <name 2>. <He 2> gets into the ring and grabs "
     "<short 1>. <finisher 2 on 1><name 2> leaves with <name 1> down on the canvas. "},
    {9,
     "<name 2> is <his 2> locker room when in walks <name 1>. <He 1> pleads with <him 2> to give <name 3> a match, "
     "and eventually <name 2> agrees. "},
    {10,
     "<name 2> is <his 2> locker room when in walks <name 1>. <He 1> pleads with <him 2> to give <name 3> a match, "
     "but eventually <name 2> simply throws <him 1> out, rejecting the proposal. "},
    {11,
     "<name 1> and <name 2> are backstage, arguing over who is better, <name 3> or <name 4>. They decide to settle "
     "the dispute by putting them in a singles match to battle it out. "},
    {12,
     "<name 1> and <name 2> are backstage, arguing over who is better, <team 3+4> or <team 5+6>. They decide to "
     "settle the dispute by putting them in a tag match to battle it out. "},
    {13,
     "<name 1> and <name 2> are backstage, talking. They decide to pool their resources, and have <name 3> and "
     "<name 4>, their respective clients, join up to form a tag team. "},
    {14,
     "<name 1> is in the ring, and takes a microphone. <He 1> challenges <name 2> to come out and face <him 1>. "
     "<name 2> comes running out, but falls prey to a sneak attack from <team 3+4>, who were hiding in the wings. "
     "<short 3> and <short 4> continue the beating as <name 1> walks down to get some shots in. <name 2> got "
     "suckered in. "},
    {15,
     "<name 1> is in the ring, and takes a microphone. <He 1> challenges <team 2+3> to come out and face <him 1>. "
     "<name 2> and <name 3> come out from the back, but fall victim to a sneak attack from <team 4+5>, who were "
     "hiding in the wings with chairs. <short 4> and <short 5> continue the beating as <name 1> walks down to get "
     "some shots in. <team 2+3> got suckered in. "},
}};

// Raised for a piece whose text cannot be read, such as a place outside 1 to 6 or a clean finish
// with no " on ". Being noreturn, it can end a branch in a function that must otherwise return a
// value.
[[noreturn]] void template_fault(std::string_view piece) {
  throw std::logic_error("Unknown piece <" + std::string(piece) + "> in an angle's text");
}

// Cast place k of a piece's one-digit text.
int16_t cast_place(std::string_view digit, std::string_view piece) {
  // Exactly one character from '1' to '6' is accepted, so the index below stays within the six
  // cast slots. An empty text, "0", "7" or "12" throws instead.
  if (digit.size() != 1 || digit[0] < '1' || digit[0] > '6') template_fault(piece);
  // Place k maps to slot k-1, so "3" gives participants[2]. The id comes back as stored, 0
  // included.
  return core::match_rec.participants[static_cast<std::size_t>(digit[0] - '1')];
}

// <clean finish a on v>: cast a beats cast v with a finish that ends a match,
// count or submission and all.
std::optional<std::string> clean_finish(std::string_view piece) {
  // The head ends in a space, so only a piece spelled "clean finish " followed by more text is
  // taken. Any other piece gets nullopt and stays with fill_with.
  constexpr std::string_view head = "clean finish ", on = " on ";
  if (!piece.starts_with(head)) return std::nullopt;
  const std::string_view who = piece.substr(head.size());
  // For "clean finish 2 on 3", who is "2 on 3" and at is 1, so the winner text is "2" and the
  // loser text is "3".
  const auto at = who.find(on);
  if (at == std::string_view::npos) template_fault(piece);
  const int16_t winner = cast_place(who.substr(0, at), piece), loser = cast_place(who.substr(at + on.size()), piece);
  // A cast slot holding 0 turns the whole piece into empty text, so the scene runs on to its next
  // sentence with no finish. Otherwise finish_clean writes cast a beating cast v.
  return winner == 0 || loser == 0 ? std::string{} : finish_clean(winner, loser);
}

}  // namespace

std::string angle_text_manager() {
  // A null row gives empty text, not a scene.
  const angles::StoryRow* row = angles::story_row(manager, manager_stories);
  // With clean_finish as the resolver, <clean finish ...> pieces become finishes, while the pieces
  // it declines are filled by fill_with.
  return row == nullptr ? std::string{} : angles::fill_with(row->text, clean_finish);
}

}  // namespace narration
