// The stable stories: a stable attacks, kidnaps, bloodies or crucifies a
// worker, ambushes a match, brings in new members, offers a worker or a team
// a spot and comes back for the answer, sets a challenger a gauntlet, or
// stages a dark wedding that goes wrong.
#include <array>
#include <optional>
#include <string>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/pronouns.h"
#include "core/teams.h"
#include "narration/angles/angle_text.h"
#include "narration/angles/angles.h"
#include "narration/angles/story_table.h"

namespace narration {

namespace {

// Category number checked against core::match_rec.style by story_row. Only segments of style 7
// reach stable_stories, and for those the match_type alone chooses the row.
constexpr int16_t stable = 7;

// The 24 rows carry types 1 to 7 and 11 to 27, so types 8, 9 and 10 find no row and
// angle_text_stable returns an empty string for them. Cast 1, or the pair in <team 1+2>, is who
// the stable acts on; <stable> and the leader pieces stand for the group and its head. Several
// rows come as a single-worker and a team version: 1 and 2, 3 and 4, 6 and 7, 13 and 14, 20 and
// 22, 21 and 23. Rows 24 to 27 settle the offer made in 21 and 23 as a no or a yes. One row beyond
// the size 24 does not compile.
constexpr std::array<angles::StoryRow, 24> stable_stories{{
    {1,
     "<name 1> is in the ring, when <stable> run down and hit the ring. They swarm all over <him 1> and beat <him 1> "
     "down. When <name leader> is satisfied with the beating, they back off and head back toward the locker room, "
     "their point made. "},
    {2,
     "<team 1+2> are in the ring, when <stable> run down and hit the ring. They swarm all over them and beat both "
     "<short 1> and <short 2> down. When <name leader> is satisfied with the beating, they back off and head back "
     "toward the locker room, their point made. "},
    {3,
     "<name 1> is backstage, when <stable> come out of nowhere and attack <him 1>. They destroy <him 1> and leave "
     "<him 1> down on the concrete floor, hurt. "},
    {4,
     "<team 1+2> are walking backstage, when <stable> come out of nowhere and attack. They destroy <team 1+2>, and "
     "leave them down on the concrete floor, hurt. "},
    {5,
     "<name 1> is in the ring, when <stable> run down and hit the ring. On the command of <name leader>, they attack "
     "and do a beat-down. When <name leader> is satisfied with the beating, they back off and head back toward the "
     "locker room, their point about who has the power having been made. "},
    {6,
     "<stable> have come to the ring, led by <name leader>. <He leader> takes the microphone and announces that "
     "there is a new member of the group, and introduces <name 1>, who comes down the aisle. <He 1> climbs in and "
     "joins <his 1> new partners, cementing the new alliance. "},
    {7,
     "<stable> have come to the ring, led by <name leader>. <He leader> takes the microphone and announces that "
     "there are two new members of the group, and introduces <team 1+2>, who come down the aisle. They climb in and "
     "join their new partners, cementing the new alliance. "},
    {11,
     "<name 1> is backstage in <his 1> locker room, when <stable> burst in and grab <him 1>. They gag <him 1> and "
     "quickly leave the room, carrying <him 1> with them. "},
    {12,
     "<name 1> is backstage in <his 1> locker room, when <stable> burst in and attack. They beat <him 1> down "
     "quickly, then leave the room, carrying <his 1> unconscious form with them. "},
    {13,
     "<name 1> is in the ring, when <stable> run down and hit the ring. The lights go off as they swarm all over "
     "<him 1>. When the lights come back on, <stable> are nowhere to be seen, and <name 1> is lying in the ring, "
     "absolutely covered in blood. "},
    {14,
     "<team 1+2> are in the ring, when <stable> run down and hit the ring. The lights go off as they swarm all over "
     "them. When the lights come back on, <stable> are nowhere to be seen, and <name 1> and <name 2> are down in the "
     "ring, covered in blood. "},
    {15,
     "<name 1> is in the ring, when <stable> run down and hit the ring. They attack, knocking <him 1> to the outside. "
     "They continue pounding away, with <name leader> giving the orders. They lift up <name 1> to reveal that they "
     "have strapped him to a mock crucifix. They lift it up, and celebrate as they leave a bloodied and beaten "
     "<name 1> tied to the crucifix with rope, unable to fight back. "},
    {16,
     "<stable> come out from the back in force. Leading the way is <name leader>, who is dragging <name 1> with "
     "<him leader>. They get into the ring, and <he 1> is tied to a table. They signal, and a guy dressed in dark "
     "druid robes is brought out to conduct this dark wedding. They begin, with <name 1> shaking with fear. "
     "<name leader>goes to slap <him 1> to shut <him 1> up, but the blow is blocked by the druid, who throws back the "
     "hood of <his 2> robe to reveal <name 2>. <He 2> punks out <name leader>, then grabs a chair and proceeds to "
     "send the rest of <stable> running away. <He 2> unties <name 1> and takes <him 1> to safety, leaving "
     "<name leader> looking on in anger. "},
    {17, "<stable> are all backstage in their locker room, hanging out. "},
    {18,
     "<name 1> and <name 2> are in the ring waiting to start their match. Out from the back come all the members of "
     "<stable>, who invade the ring. They attack both wrestlers, leaving them both down and out in the ring. "
     "<stable> leave via the crowd, having ended the match before it even began. "},
    {19,
     "<stable> are in the ring, when <name 1> comes out. <He 1> challenges <name leader> to a match. <He leader> "
     "refuses, and says that before <name 1> can get <his 1> match, <he 1> must prove that <he 1> is good enough by "
     "defeating <name 2> in a match. If <he 1> can win, then <name leader> says <he leader> will consider accepting "
     "the challenge. "},
    {20,
     "<name 1> is in the ring. Out from the back come <stable>, who hit the ring. <name leader> takes a microphone "
     "and offers <name 1> a spot in the group. <short 1> declines the offer, and on the order of <short leader>, "
     "<stable> attack and leave <name 1> down on the mat. "},
    {21,
     "<name 1> is in the ring. Out from the back come <stable>, who hit the ring. <name leader> takes a microphone "
     "and offers <name 1> a spot in the group. <short 1> says <he 1> will think about it. <short leader> replies that "
     "<he leader> will be back for an answer soon. "},
    {22,
     "<team 1+2> are in the ring. Out from the back come <stable>, who hit the ring. <name leader> takes a microphone "
     "and offers them a spot in the group. <short 1> declines the offer, and on the order of <short leader>, "
     "<stable> attack and leave <team 1+2> down on the mat, hurt. "},
    {23,
     "<team 1+2> are in the ring. Out from the back come <stable>, who hit the ring. <name leader> takes a microphone "
     "and offers them a spot in the group. <short 1> says that they will think about it. <short leader> replies that "
     "<he leader> will be back for an answer soon. "},
    {24,
     "<name leader> has come down to the ring with <stable>. <He leader> calls <name 1> out. From the back comes "
     "<name 1>. <name leader> says that the time for a decision is now, is <short 1> going to join them or not? "
     "<name 1> says no. <name leader> gives a signal, and <stable> attack and beat up <name 1>, leaving <him 1> "
     "down. "},
    {25,
     "<name leader> has come down to the ring with <stable>. <He leader> calls <name 1> out. From the back comes "
     "<name 1>. <name leader> says that the time for a decision is now, is <short 1> going to join them or not? "
     "<name 1> says yes. <name leader> welcomes <him 1> into <stable>. "},
    {26,
     "<name leader> has come down to the ring with <stable>. <He leader> calls <team 1+2> out. From the back come "
     "<team 1+2>. <name leader> says that the time for a decision is now, are <team 1+2> going to join them or not? "
     "<name 1> says no. <name leader> gives a signal, and <stable> attack and beat up <team 1+2>, leaving them down "
     "on the canvas. "},
    {27,
     "<name leader> has come down to the ring with <stable>. <He leader> calls <team 1+2> out. From the back come "
     "<team 1+2>. <name leader> says that the time for a decision is now, are <team 1+2> going to join them or not? "
     "<name 1> says yes. <name leader> welcomes them both into <stable>. "},
}};

// The dark wedding and the gauntlet name cast 2 as the one the leader may not
// be: the druid who turns out to be the bride's saviour, the member the
// challenger must beat first.
bool leader_passes_over_cast_2(int16_t type) { return type == 16 || type == 19; }

// A leader's piece with cast 2 passed over, looked up afresh like every other.
std::optional<std::string> leader_not_cast_2(std::string_view piece) {
  // The space belongs to the tail, so a bare "leader" with no kind before it is not taken here and
  // goes to fill.
  constexpr std::string_view tail = " leader";
  // Anything else, such as "name 1" or "stable", is left to fill. Returning here also keeps the
  // substr below from being given a piece shorter than the tail.
  if (!piece.ends_with(tail)) return std::nullopt;
  // Strips the tail: "his leader" has 10 characters and the tail 7, leaving "his".
  const std::string_view kind = piece.substr(0, piece.size() - tail.size());
  // The leader is worked out anew for every piece, from participants[1] through
  // core::stable_top_member, so a story with several leader pieces calls it once for each. A
  // result of 0 is treated below as no one.
  const int16_t leader = core::stable_top_member(core::match_rec.participants[1]);
  // Wraps one lookup. With a leader of 0 it gives an empty string instead of calling the lookup,
  // so each leader piece of the story tells as nothing, and the piece is still answered here
  // rather than passed to fill. Each lookup handed in must take an int16_t and return a
  // std::string, or it will not convert to this pointer and the file does not compile.
  const auto of_leader = [leader](std::string (*piece_of)(int16_t)) {
    return leader == 0 ? std::string{} : piece_of(leader);
  };
  // Only these six kinds are answered: "name" and "short" give the leader's names, and the other
  // four give the pronoun the kind spells, capitalised for "He". For example, "<He leader> takes
  // the microphone" comes out through core::he_she_cap of the leader.
  if (kind == "name") return of_leader(core::wres_id_to_name_open);
  if (kind == "short") return of_leader(core::wres_id_to_short_open);
  if (kind == "he") return of_leader(core::he_she);
  if (kind == "He") return of_leader(core::he_she_cap);
  if (kind == "his") return of_leader(core::his_her);
  if (kind == "him") return of_leader(core::him_her);
  return std::nullopt;  // not a leader's piece after all: fill tells it, or finds it at fault
}

}  // namespace

// This cannot simply call tell_story, because it must see the row's type before choosing how to
// fill it; story_row still applies the same style and type check.
std::string angle_text_stable() {
  const angles::StoryRow* row = angles::story_row(stable, stable_stories);
  // Either another style altogether, or style 7 with a type that has no row: nothing to tell.
  if (row == nullptr) return {};
  // Only types 16 and 19 send leader pieces through leader_not_cast_2; every other row goes to
  // fill unchanged. Even in those two rows, any piece that is not a leader's is declined and told
  // by fill. For example, in type 19 <name leader> gives the name looked up for the leader, while
  // <name 2>, the member the challenger must beat, is still filled by fill.
  return leader_passes_over_cast_2(row->type) ? angles::fill_with(row->text, leader_not_cast_2)
                                               : angles::fill(row->text);
}

}  // namespace narration
