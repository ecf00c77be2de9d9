// The first lines of a segment's report and its detail panel: the match's
// layout, type, title and winner and its title line in the chosen voice;
// who is backstage for an interview; an empty page for an angle's story.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/globals.h"
#include "core/teams.h"
#include "core/text.h"
#include "show/engine/show_engine.h"

using namespace core;

namespace show {

namespace {

// Builds the opening of a segment's report and its detail panel in `view` from the segment in
// match_rec. match_details shows the style, stipulation, title, rating and winner boxes and fills
// style and stipulation by indexing the two name tables with the 1-based layout and type. It then
// calls match_preview, which replaces txtreport with the title line of the voice in gameinfo_rec,
// and show_winner. Every voice's title line is built around vs_line, which reads participants by
// 1-based place and groups them by layout. Interviews get a backstage sentence, and an angle's
// report is cleared.
constexpr std::string_view crlf = "\r\n";

// The layouts (1 to 11) by name.
constexpr std::array<std::string_view, 11> layout_names{
    "1 vs 1", "2 vs 2", "1 vs 1 vs 1", "2 vs 2 vs 2", "1 vs 1 vs 1 vs 1", "2 vs 2 vs 2 vs 2",
    "3 vs 3", "4 vs 4", "Special",    "Handicap",    "5 vs 5"};

// The match types of each layout by name, from type 1.
const std::array<std::vector<std::string_view>, 11>& match_type_names() {
  // Built once on the first call and shared after that. Row n-1 lists layout n's types in order,
  // so type t of layout n is names[n-1][t-1]; for example, layout 10, type 2 gives "2 vs 3".
  static const std::array<std::vector<std::string_view>, 11> names{{
      {"Singles", "Submission", "Iron Man", "Hardcore", "Cage", "Texas Death", "Last Man Standing",
       "Falls Count Anywhere", "Ladder", "Tables", "Bra and Panties", "I Quit", "First Blood", "Inferno",
       "Devil's Cage", "High Incident", "Barbed Wire", "Death Match", "Buck Naked", "Guest Referee"},
      {"Tag", "Hardcore", "Cage", "Ladder", "Tables", "Guest Referee"},
      {"Elimination", "Triangle", "Hardcore", "Cage"},
      {"Elimination", "Triangle", "Ladder", "Ladder Chaos"},
      {"Elimination", "4 Corners"},
      {"Elimination", "Ladder Chaos"},
      {"Tag"},
      {"Tag", "Survivor", "Cage Siege"},
      {"Grand Melee", "20 Man Battle Royal", "10 Man Battle Royal"},
      {"1 vs 2", "2 vs 3"},
      {"Tag", "Cage Siege", "Survivor"},
  }};
  return names;
}

// The name of the special match of that type, or "".
std::string special_name(int16_t type) {
  const std::vector<std::string_view>& specials = match_type_names()[8];
  // A type outside 1 to 3 gives "", and vs_line then returns that empty name as the whole title
  // line.
  return type >= 1 && type <= 3 ? std::string(specials[static_cast<std::size_t>(type - 1)]) : std::string();
}

// n counts from 1, so participant(1) reads participants[0]; callers keep n within the places the
// layout uses.
int16_t participant(int n) { return match_rec.participants[static_cast<std::size_t>(n - 1)]; }

// Tag layouts whose title is a pair's.
bool tag_title_layout(int16_t layout) { return layout == 2 || layout == 4 || layout == 6; }

}  // namespace

// ---- Matches ----------------------------------------------------------------------

void ShowEngine::match_details() {
  const int16_t layout = match_rec.style;
  const int16_t type = match_rec.match_type;
  view.txttype.text = "Match";
  view.lblstyle.visible = view.txtstyle.visible = true;
  // A layout outside 1 to 11 leaves txtstyle with whatever text it had before.
  if (layout >= 1 && layout <= 11) view.txtstyle.text = layout_names[static_cast<std::size_t>(layout - 1)];
  view.lblstip.visible = view.txtstip.visible = true;
  if (layout >= 1 && layout <= 11) {
    const std::vector<std::string_view>& types = match_type_names()[static_cast<std::size_t>(layout - 1)];
    // A type past the layout's list leaves txtstip unchanged; for example, type 2 of layout 7 has
    // no name, because that row lists only "Tag".
    if (type >= 1 && static_cast<std::size_t>(type) <= types.size()) {
      view.txtstip.text = types[static_cast<std::size_t>(type - 1)];
    }
  }
  view.lblbelt.visible = view.txtbelt.visible = true;
  view.txtbelt.text = trim(match_rec.title_name);
  for (Shown* shown : {&view.lblanalysis, &view.lbloverall, &view.txtoverall, &view.lblcrowd, &view.txtcrowd,
                       &view.lblquality, &view.txtquality}) {
    shown->visible = true;
  }
  // The road agent boxes appear only when the show has a road agent.
  if (has_road_agent) view.lblroad.visible = view.txtroad.visible = true;
  view.lblwinner.visible = true;
  // The order matters: match_preview replaces txtreport, and the processor's later steps append to
  // it; show_winner only touches lblwinner.
  match_preview();
  show_winner();
}

void ShowEngine::show_winner() {
  const int16_t w = match_rec.winner_id;
  // A winner id of 0 is a draw.
  if (w == 0) {
    view.lblwinner.text = "Winner : Draw";
    return;
  }
  // Tells whether the winner stands at any of the given 1-based places.
  const auto is = [w](std::initializer_list<int> places) {
    for (int n : places) {
      if (participant(n) == w) return true;
    }
    return false;
  };
  std::string side;
  // Layouts 1, 3, 5 and 9 name the winner himself; the other layouts name the whole side that
  // holds him.
  switch (match_rec.style) {
    case 1:
    case 3:
    case 5:
    case 9:
      side = lookup_wres_name(w);
      break;
    case 2:
    case 4:
    case 6:
      // Scans the pairs (1,2), (3,4), (5,6) and (7,8) until one holds the winner; for example, a
      // winner at place 4 in layout 4 names the team of places 3 and 4.
      for (int n = 1; n <= 7 && side.empty(); n += 2) {
        if (is({n, n + 1})) side = lookup_team_name(participant(n), participant(n + 1));
      }
      break;
    case 7:
      // Any winner who is not at places 1 to 3 is taken to be on the second trio, at places 4 to
      // 6.
      side = is({1, 2, 3}) ? lookup_trio_name(participant(1), participant(2), participant(3))
                           : lookup_trio_name(participant(4), participant(5), participant(6));
      break;
    case 8:
      side = is({1, 2, 3, 4}) ? lookup_four_name(participant(1), participant(2), participant(3), participant(4))
                              : lookup_four_name(participant(5), participant(6), participant(7), participant(8));
      break;
    case 10:
      // Handicap type 1 is one worker against a pair (place 1 against places 2-3). Type 2 is a
      // pair against a trio (places 1-2 against places 3-5). Any other type leaves side empty.
      if (match_rec.match_type == 1) {
        side = is({1}) ? lookup_wres_name(participant(1)) : lookup_team_name(participant(2), participant(3));
      } else if (match_rec.match_type == 2) {
        side = is({1, 2}) ? lookup_team_name(participant(1), participant(2))
                          : lookup_trio_name(participant(3), participant(4), participant(5));
      }
      break;
    case 11:
      side = is({1, 2, 3, 4, 5})
                 ? lookup_five_name(participant(1), participant(2), participant(3), participant(4), participant(5))
                 : lookup_five_name(participant(6), participant(7), participant(8), participant(9), participant(10));
      break;
    default:
      break;
  }
  // An empty side, from an unknown layout or an unhandled handicap type, leaves lblwinner's
  // previous text.
  if (!side.empty()) view.lblwinner.text = "Winner : " + side;
}

std::string ShowEngine::side_members_four(int16_t side) {
  // Side 1 is places 1 to 4; any other side value reads places 5 to 8.
  const int first = side == 1 ? 1 : 5;
  return lookup_wres_name(participant(first)) + ", " + lookup_wres_name(participant(first + 1)) + ", " +
         lookup_wres_name(participant(first + 2)) + ", and " + lookup_wres_name(participant(first + 3));
}

std::string ShowEngine::side_members_five(int16_t side) {
  const int first = side == 1 ? 1 : 6;
  return lookup_wres_name(participant(first)) + ", " + lookup_wres_name(participant(first + 1)) + ", " +
         lookup_wres_name(participant(first + 2)) + ", " + lookup_wres_name(participant(first + 3)) + ", and " +
         lookup_wres_name(participant(first + 4));
}

std::string ShowEngine::vs_line(bool voice4) {
  const auto full = [this](int n) { return lookup_wres_name(participant(n)); };
  // Each lambda names the group that starts at a 1-based place; pairs and trios use their full
  // names.
  const auto pair = [this](int n) { return lookup_team_full_name(participant(n), participant(n + 1)); };
  const auto trio = [this](int n) { return lookup_trio_full_name(participant(n), participant(n + 1), participant(n + 2)); };
  const auto four = [this](int n) {
    return lookup_four_name(participant(n), participant(n + 1), participant(n + 2), participant(n + 3));
  };
  const auto five = [this](int n) {
    return lookup_five_name(participant(n), participant(n + 1), participant(n + 2), participant(n + 3),
                            participant(n + 4));
  };
  std::string line;
  switch (match_rec.style) {
    case 1:
      line = full(1) + " vs " + full(2);
      break;
    case 2:
      line = pair(1) + " vs " + pair(3);
      break;
    case 3:
      line = full(1) + " vs " + full(2) + " vs " + full(3);
      break;
    case 4:
      line = pair(1) + " vs " + pair(3) + " vs " + pair(5);
      break;
    case 5:
      line = full(1) + " vs " + full(2) + " vs " + full(3) + " vs " + full(4);
      break;
    case 6:
      line = pair(1) + " vs " + pair(3) + " vs " + pair(5) + " vs " + pair(7);
      break;
    case 7:
      line = trio(1) + " vs " + trio(4);
      break;
    case 8:
      // Outside voice 4, each side of four is followed by its members in brackets, as in "X (A, B,
      // C, and D) vs Y (E, F, G, and H)".
      line = voice4 ? four(1) + " vs " + four(5)
                    : four(1) + " (" + side_members_four(1) + ") vs " + four(5) + " (" + side_members_four(2) + ")";
      break;
    case 9:
      // A special match is named, and voice 4 closes it without a blank.
      line = special_name(match_rec.match_type);
      return voice4 && !line.empty() ? line + "." : line;
    case 10:
      // A handicap type other than 1 or 2 leaves the line empty.
      if (match_rec.match_type == 1) line = full(1) + " vs " + pair(2);
      if (match_rec.match_type == 2) line = pair(1) + " vs " + trio(3);
      break;
    case 11:
      line = voice4 ? five(1) + " vs " + five(6)
                    : five(1) + " (" + side_members_five(1) + ") vs " + five(6) + " (" + side_members_five(2) + ")";
      break;
    default:
      break;
  }
  // An empty line stays empty even in voice 4, so it never comes out as a bare ". ".
  return voice4 && !line.empty() ? line + ". " : line;
}

void ShowEngine::match_preview() {
  // Voice values 0 to 3 choose voices 1 to 4; any other value leaves txtreport as it was.
  const int16_t voice = gameinfo_rec.commentary_voice;
  if (voice == 0) voice1_title_line();
  if (voice == 1) voice2_title_line();
  if (voice == 2) voice3_title_line();
  if (voice == 3) voice4_title_line();
}

void ShowEngine::voice1_title_line() {
  view.txtreport.text = vs_line(false);
  // Voice 1 ends the title line with a blank line.
  view.txtreport.text.append(crlf).append(crlf);
}

void ShowEngine::voice2_title_line() {
  std::string line = vs_line(false);
  const std::string title = trim(match_rec.title_name);
  // A real title is added in brackets; for example, layout 2 gives "A vs B (For The X Titles) : ".
  if (title != none_text) {
    line += " (For The " + title + (tag_title_layout(match_rec.style) ? " Titles)" : " Title)");
  }
  // No line break is added here, so the processor's rating for voice 2 continues on this same line
  // after " : ".
  view.txtreport.text = line + " : ";
}

void ShowEngine::voice3_title_line() {
  std::string text;
  const std::string title = trim(match_rec.title_name);
  // For a title match, voice 3 puts a banner on its own line above the vs line.
  if (title != none_text) text.append("-- " + title + " Title Match! ").append(crlf);
  text += vs_line(false);
  view.txtreport.text = text.append(crlf).append(crlf);
}

void ShowEngine::voice4_title_line() {
  const std::string line = vs_line(true);
  std::string notes = background_notes();
  // Notes that contain only blanks are written as "None.".
  if (trim(notes).empty()) notes = "None.";
  std::string text = line;
  text.append(crlf).append(crlf).append("Match Background: ").append(notes);
  // The report ends at "The Match: ", so the narration that follows goes straight after it.
  text.append(crlf).append(crlf).append("The Match: ");
  view.txtreport.text = text;
}

// ---- Interviews and angles ----------------------------------------------------------

void ShowEngine::interview_details() {
  view.txttype.text = "Interview";
  view.lblanalysis.text = "Interview Details";
  for (Shown* shown : {&view.lblanalysis, &view.lbloverall, &view.txtoverall}) shown->visible = true;
  if (has_road_agent) view.lblroad.visible = view.txtroad.visible = true;
  interview_title_line();
}

void ShowEngine::interview_title_line() {
  std::string line;
  // Interview layouts are: 1, one worker; 2, a pair; 3, a worker with a worker; 4, a worker with a
  // pair; 5, a stable. Any other layout clears the report.
  switch (match_rec.style) {
    case 1:
      line = lookup_wres_name(participant(1)) + " is backstage. ";
      break;
    case 2:
      line = lookup_team_name(participant(1), participant(2)) + " are backstage. ";
      break;
    case 3:
      line = lookup_wres_name(participant(1)) + " is backstage with " + lookup_wres_name(participant(2)) + ". ";
      break;
    case 4:
      line = lookup_wres_name(participant(1)) + " is backstage with " +
             lookup_team_name(participant(2), participant(3)) + ". ";
      break;
    case 5: {
      const std::string stable = trim(match_rec.stable_name);
      // The count comes from the trimmed stable name, which is also the name printed in the
      // sentence.
      line = "The " + std::to_string(stable_member_count(stable)) + " members of " + stable + " are backstage. ";
      break;
    }
    default:
      break;
  }
  view.txtreport.text = line;
}

void ShowEngine::angle_details() {
  view.txttype.text = "Angle";
  view.lblanalysis.text = "Angle Details";
  for (Shown* shown : {&view.lblanalysis, &view.lbloverall, &view.txtoverall}) shown->visible = true;
  if (has_road_agent) view.lblroad.visible = view.txtroad.visible = true;
  // An angle's report starts empty.
  view.txtreport.text.clear();
}

}  // namespace show
