// The host stories: a worker hosts an interview segment on a set, and the
// guest interview goes calmly or ends in taunts, cheap shots, brawls or a
// run-in. Every one opens on the host standing in the set.
#include <array>
#include <string>
#include <string_view>

#include "core/globals.h"
#include "narration/angles/angle_text.h"
#include "narration/angles/angles.h"
#include "narration/angles/story_table.h"

namespace narration {

namespace {

constexpr int16_t host = 13;

constexpr std::string_view host_opening = "<name 1> is standing in the set for <his 1> personal interview segment. ";

constexpr std::array<angles::StoryRow, 10> host_stories{{
    // Host Interviews Worker
    {1,
     "<He 1> announces that tonight's guest is <name 2>, who comes out from the back. They do a straight "
     "interview about what <short 2> is planning to do in the near future. "},
    // Host Interviews Two Enemies
    {2,
     "<He 1> announces that tonight's guests are <name 2> and <name 3>. They make separate entrances, and stand "
     "either side of <short 1>. The interview goes off without any violence, although both workers make some "
     "strong remarks about the other, and tensions are high when the interview ends. "},
    // Host Interviews Worker, Then Brawls
    {3,
     "<He 1> announces that tonight's guest is <name 2>, who comes out from the back. They try to do a straight "
     "interview, but it is obvious that there is tension between the two, and soon a brawl breaks out. They fight "
     "all around the set, and eventually all the way backstage. "},
    // Host Interviews Two Enemies, Who Then Brawl
    {4,
     "<He 1> announces that tonight's guests are <name 2> and <name 3>. They make separate entrances, and stand "
     "either side of <short 1>. It doesn't take long before insults are flying, and soon <name 1> is shoved "
     "aside, and the two workers brawl, taking most of the set with them. <short 1> does not look happy as <he 1> "
     "surveys the damage to the set. "},
    // Host Taunts Worker And Cheap Shots
    {5,
     "<He 1> announces that tonight's guest is <name 2>, who comes out from the back. They try to do a straight "
     "interview, but the constant taunts from <short 1> soon annoy <short 2>, and <he 2> turns to leave...only to "
     "get attacked from behind with a metal bar that was part of the set! <name 1> leaves <his 1> guest down and "
     "hurt on the floor. "},
    // Host Taunts Worker And Gets Attacked
    {6,
     "<He 1> announces that tonight's guest is <name 2>, who comes out from the back. They try to do a straight "
     "interview, but the constant taunts from <short 1> soon annoy <short 2>, and <he 2> attacks <name 1>! <He 2> "
     "lays <short 1> out, but only after destroying most of the set in the short brawl. "},
    // Host Gets Taunted And Cheap Shotted
    {7,
     "<He 1> announces that tonight's guest is <name 2>, who comes out from the back. They try to do a straight "
     "interview, but the constant taunts from <short 2> soon annoy <short 1>, who takes exception to being "
     "insulted in <his 1> own segment. <He 1> goes to stop the interview, but gets sucker-punched and then beaten "
     "down by <short 2>. "},
    // Host Gets Taunted And Attacks
    {8,
     "<He 1> announces that tonight's guest is <name 2>, who comes out from the back. They try to do a straight "
     "interview, but the constant taunts from <short 2> soon get <short 1> angry, and <he 1> attacks, beating "
     "<name 2> all around the set, eventually leaving <him 2> down on the floor. "},
    // Run In Attack On Guest
    {9,
     "<He 1> announces that tonight's guest is <name 2>, who comes out from the back. They do a straight "
     "interview, but it is ended abruptly when <name 3> comes out of nowhere and attacks <name 2>. The brawl is "
     "swift and violent, and ends with <short 2> down and out on the floor of the set. <name 3> walks off, having "
     "made <his 3> point. "},
    // Run In Attack On Guest Fails
    {10,
     "<He 1> announces that tonight's guest is <name 2>, who comes out from the back. They do a straight "
     "interview, but it is ended abruptly when <name 3> comes out of nowhere and attacks <name 2>. However, "
     "<short 2> recovers quickly, and soon fights back, eventually leaving <short 3> down on the floor, hurt. "},
}};

}  // namespace

// The opening is told for any type of the category, also one with no scene.
std::string angle_text_host() {
  if (core::match_rec.style != host) return {};
  return angles::fill(host_opening) + angles::tell_story(host, host_stories);
}

}  // namespace narration
