// The other stories: backstage vignettes (arrivals, phone calls, warming up,
// a stalker), celebrations, a famous guest at ringside, a summer cameo by a
// guest of honour, a worker on strike, a tag champion's new partner,
// retirements and the proposal of a tag team. The famous guest is drawn at
// random, and one voice shouts the walk backstage; every other story is the
// same in every voice.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/globals.h"
#include "core/random.h"
#include "core/teams.h"
#include "narration/angles/angles.h"
#include "narration/angles/story_table.h"

namespace narration {

namespace {

constexpr int16_t other_category = 12;

// The voice that writes "IS WALKING" in capitals (commentary voice 3).
constexpr int16_t shouting_voice = 2;

// <walking>: the walk backstage, in the shouting voice's capitals.
// <guest>: a famous guest at ringside, drawn when the story reaches him or
// her. <greeting>: how cast 1 greets that guest.
constexpr std::array<angles::StoryRow, 25> other_stories{{
    {1,  // Wrestler Thanks Another For Help
     "<name 2> is sitting in <his 2> locker room, when <name 1> walks in. <He 1> thanks <name 2> for "
     "<his 2> recent help, and they shake hands. "},
    {2,  // Calling Someone
     "<name 1> is backstage, talking to an unidentified person on a cell phone. We hear <him 1> tell them to be ready, "
     "as something is going to happen soon. "},
    {3,  // Limo Arrival
     "A limo pulls up outside, and out steps <name 1>. <He 1> looks around, then heads for the locker rooms. "},
    {4,  // Wrestler Has Friend's Back
     "<name 2> is warming up backstage. <name 1> walks over and tells <him 2> that <he 1> has <his 2> back tonight. "},
    {5,  // Mystery Stalker
     "<name 1> is walking backstage, when <he 1> suddenly stops and looks around. <He 1> shrugs and walks off. The "
     "camera pans to the side "
     "to see a shadowy figure emerge from behind some crates where <name 1> was moments ago, then run off. "},
    {6,  // Stalker Attacks Without Revealing
     "<name 1> is walking backstage, when out of nowhere <he 1> gets grabbed and pulled behind some crates. We hear a "
     "crack, and someone's footsteps running off. "
     "The camera pans over, and <name 1> is out cold on the floor, a monkey wrench lying next to <him 1>, with no sign "
     "of the attacker. "},
    {7,  // Stalker Attacks And Reveals
     "<name 1> is walking backstage, when <he 1> suddenly stops and looks around. <He 1> walks over and looks behind "
     "some crates, and suddenly gets knocked down by a chair. "
     "Out from the crates emerges <name 2>, holding the chair. <He 2> hits <short 1> again, then walks off, the damage "
     "done. "},
    {8,  // Stalker Attacked And Revealed
     "<name 1> is walking backstage, when <he 1> suddenly stops and looks around. <He 1> walks over and looks behind "
     "some crates. <He 1> suddenly ducks, just in time to avoid a chair shot to the head. "
     "<name 1> grabs the mystery attacker and drags <him 2> out from hiding. It is <name 2>, who <name 1> beats to the "
     "floor. <name 2> manages to get free and runs off, leaving <name 1> "
     "looking on in anger. "},
    {9,  // Walking Backstage
     "<name 1> <walking> backstage. "},
    {10,  // Arriving
     "We see <name 1> arriving backstage. "},
    {11,  // Leaving
     "We see <name 1> leaving the building. "},
    {12,  // Warming Up
     "We see <name 1> warming up backstage. "},
    {13,  // Wrestler Goes Into Another's Locker Room
     "The camera shows the outside of the locker room of <name 2>. <name 1> appears, knocks, then enters, closing the "
     "door behind <him 1>. "},
    {14,  // Two Partners Hanging Out
     "<name 1> and <name 2> are backstage in their locker room, hanging out, chatting about tonight's show. "},
    {15,  // Famous Person At Ringside
     "<name 1> is walking down to the ring when <he 1> spots "
     "<guest>"
     "in the front row. <He 1> walks over and says hello, and they "
     "<greeting>"},
    {16,  // Piran's Angle: the guest of honour comes down from the front row
     "<name 1> has come down to the ring, but before <he 1> can begin, <he 1> spots the action-film star Brannock "
     "Hale, tonight's guest of honour, sitting in the front row. "
     "<name 1> taunts him and calls him into the ring, and Hale reluctantly climbs in. <name 1> attacks at once, but "
     "Hale blocks the first two punches and ducks the third. "
     "<name 1> turns straight into a super kick to the chest. Hale goes to capitalise, but gets poked in the eye. "
     "<He 1> lifts Hale up for a bodyslam, but he slips out the back and applies his own finisher, the Harbour "
     "Lock. "
     "<name 1> taps out and is released. <He 1> retreats to the back as \"Lanterns Over Carrow Bay\" plays over the "
     "public-address system, and Hale poses for the fans. "},
    {17,  // Wrestler On Strike
     "We see <name 1> sitting in the crowd, looking angry. <He 1> appears to be on strike. "},
    {18,  // Celebration Ceremony
     "<name 1> is in the ring, and <he 1> has a short celebration ceremony after <his 1> recent success. "},
    {19,  // Tag Celebration Ceremony
     "<team 1+2> are in the ring, and they have a short celebration ceremony to mark their recent success. "},
    {20,  // Tag Champion Partner Switch
     "<name 1> has come out, followed by <name 2>, carrying the <title> belts. <He 1> announces that as <name 3> is "
     "unavailable to defend the titles, "
     "<name 2> is now officially taking over the other half of the titles. "},
    {21,  // Retirement And Passing Of Torch
     "<name 1> has come out for <his 1> retirement speech. <He 1> brings out <name 2> at the end, and says that "
     "everything <he 1> stood for, <he 1> is now "
     "passing on to <short 2>. <He 1> leaves for the last time with <name 2>. "},
    {22,  // Retirement And Beating
     "<name 1> has come out for <his 1> retirement speech. Before <he 1> can get very far, <name 2> comes out and "
     "attacks, and soon has sent <name 1> from the ring. <name 1> turns "
     "and leaves the arena, having been driven out by <name 2>. "},
    {23,  // Worker Proposes A Team, Accepted
     "<name 2> is backstage, when <name 1> comes over. <He 1> proposes that they form a tag team. <name 2> accepts, and "
     "they walk off discussing their future plans as a team. "},
    {24,  // Worker Proposes A Team, Rejected
     "<name 2> is backstage, when <name 1> comes over. <He 1> proposes that they form a tag team, but <name 2> simply "
     "laughs and walks off, leaving a disappointed <name 1> behind. "},
    {25,  // Worker Attacked, Who Did It?
     "Backstage, a crowd is forming around <name 1>, who has been knocked unconscious and left down and out. "
     "Paramedics come over to help, although nobody seems to know who was responsible for the attack. "},
}};

// The famous guests who may sit in the front row. A man hugs the women and
// shakes hands with the men; a woman hugs them all.
struct Guest {
  std::string_view description;
  bool hugged_by_a_man;
};

constexpr std::array<Guest, 8> famous_guests{{
    {"the actress Marisol Devane ", true},
    {"the rock singer Dax Holloway ", false},
    {"the pop singer Lianne Castell ", true},
    {"the supermodel Kesia Vort ", true},
    {"the talk-show host Rhona Bellweather ", true},
    {"the boxing champion Tobias Crane ", false},
    {"the film star Garrick Stone ", false},
    {"the tennis star Annika Fairlow ", true},
}};

}  // namespace

std::string angle_text_other() {
  const angles::StoryRow* row = angles::story_row(other_category, other_stories);
  if (row == nullptr) return {};
  const Guest* guest = nullptr;
  return angles::fill_with(row->text, [&guest](std::string_view piece) -> std::optional<std::string> {
    if (piece == "walking") {
      return core::gameinfo_rec.commentary_voice == shouting_voice ? "IS WALKING" : "is walking";
    }
    if (piece == "guest") {
      guest = &famous_guests[static_cast<std::size_t>(core::random_number(static_cast<int>(famous_guests.size())) - 1)];
      return std::string(guest->description);
    }
    if (piece == "greeting") {
      // Cast 1's own record decides; one who cannot be found hugs.
      const bool a_man = core::find_wres(core::match_rec.participants[0]) && core::wres_rec.gender == -1;
      return a_man && !guest->hugged_by_a_man ? "shake hands. " : "hug. ";
    }
    return std::nullopt;
  });
}

}  // namespace narration
