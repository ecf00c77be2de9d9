/*
 * Turns a SegmentRecord into the ten rows of the booking sheet, each an optional caption plus an
 * optional tooltip. describe_segment opens the worker file and fills row 0 with the segment type.
 * It then fills rows 1–3 for angles, 1–4 for interviews and 1–8 for matches; other rows stay empty
 * optionals. Every row helper returns nullopt when the segment is of another kind or its field is
 * still 0, so an empty caption means the step has nothing to show yet. Finish, aftermath and
 * purpose codes are turned into text by switch tables, several of which derive the participant
 * slot from the code itself. current_step_row supplies the prompt for the step being edited.
 */
#include "booking/sheet_rows.h"

#include <initializer_list>
#include <span>
#include <string_view>

#include "core/angle_catalogue.h"
#include "booking/booking_steps.h"
#include "booking/segment_summary.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"

using core::CodeText;
using core::SegmentRecord;
using Text = std::optional<std::string>;

namespace {

namespace kind = core::segment_kind;

// Entry n of a list, counted from 1.
int16_t p(const SegmentRecord& seg, int n) { return seg.participants[static_cast<std::size_t>(n - 1)]; }
// Only the first loser is used on the sheet.
int16_t loser(const SegmentRecord& seg) { return seg.loser_ids[0]; }

std::string full(int16_t id) { return wres_full_name(id); }
std::string brief(int16_t id) { return wres_short_name(id); }

std::string stable_of(const SegmentRecord& seg) { return core::trim(seg.stable_name); }

// Linear search; the first entry with the code wins, and an unknown code gives nullopt.
Text code_text(std::span<const CodeText> table, int16_t code) {
  for (const CodeText& entry : table) {
    if (entry.code == code) return std::string(entry.text);
  }
  return std::nullopt;
}

// nullopt passes through, so an unknown code yields no row rather than a bare heading.
Text prefixed(std::string_view heading, Text value) {
  if (!value) return std::nullopt;
  return std::string(heading) + *value;
}

// Unlike the summary's helper, a zero id is not rejected here; all lists passed in hold nonzero
// codes.
bool is_one_of(int16_t id, std::initializer_list<int16_t> ids) {
  for (int16_t other : ids) {
    if (other == id) return true;
  }
  return false;
}

// ---- Prompts -------------------------------------------------------------------

constexpr std::array<std::string_view, 9> match_prompts{
    "Select Segment Type", "Select Match Style", "Select Match Type", "Select Participants", "Select Title",
    "Select Result",       "Select Finish",      "Select Aftermath",  "Select Purpose"};
// Prompt arrays are indexed by the section being edited: 9 steps for matches, 5 for interviews, 4
// for angles.
constexpr std::array<std::string_view, 5> interview_prompts{
    "Select Segment Type", "Select Interview Style", "Select Participants", "Select Targets",
    "Select Interview Purpose"};
constexpr std::array<std::string_view, 4> angle_prompts{"Select Segment Type", "Select Angle Style",
                                                         "Select Specific Angle", "Select Participants"};

template <std::size_t N>
Text prompt_from(const std::array<std::string_view, N>& prompts, int16_t section) {
  // A section past the end of the kind's list gives no caption. For example, section 5 of an
  // interview has no prompt.
  if (section < 0 || static_cast<std::size_t>(section) >= N) return std::nullopt;
  return std::string(prompts[static_cast<std::size_t>(section)]);
}

// ---- Sides of a match ------------------------------------------------------------

std::string pair_of(const SegmentRecord& seg, int first) { return pair_name(p(seg, first), p(seg, first + 1)); }
std::string trio_of(const SegmentRecord& seg, int first) {
  return trio_name(p(seg, first), p(seg, first + 1), p(seg, first + 2));
}
std::string four_of(const SegmentRecord& seg, int first) {
  return four_name(p(seg, first), p(seg, first + 1), p(seg, first + 2), p(seg, first + 3));
}
std::string five_of(const SegmentRecord& seg, int first) {
  return five_name(p(seg, first), p(seg, first + 1), p(seg, first + 2), p(seg, first + 3), p(seg, first + 4));
}

// The side holding the winner among `sides` sides of `size` workers from
// entry `first`, named by `name`: "Result = <side> Win".
template <class Name>
Text winning_side(const SegmentRecord& seg, int first, int size, int sides, Name name) {
  // Sides are consecutive runs of size slots starting at first. For example, style 4 uses (1, 2,
  // 3): runs start at 1, 3 and 5, so winner = p(4) gives "Result = " + pair_of(3) + " Win". If the
  // winner sits in no slot, the result is nullopt.
  for (int side = 0; side < sides; ++side) {
    const int start = first + side * size;
    for (int k = 0; k < size; ++k) {
      if (p(seg, start + k) == seg.winner_id) return "Result = " + name(seg, start) + " Win";
    }
  }
  return std::nullopt;
}

// ---- Finishes ----------------------------------------------------------------------

std::string turns(const SegmentRecord& seg, int n) { return "Finish = " + full(p(seg, n)) + " turns"; }

// Used for singles, tag, three-way and four-way layouts. Code 9 and anything above 20 give no
// caption, and code 12 names the first loser.
Text finish_group_a(const SegmentRecord& seg) {
  switch (seg.finish) {
    case 1: return "Finish = Clean";
    case 2: return "Finish = Count out";
    case 3: return "Finish = Outside Interference";
    case 4: return "Finish = Botched Interference";
    case 5: return "Finish = Cheating";
    case 6: return "Finish = Double DQ";
    case 7: return "Finish = Double Count Out";
    case 8: return "Finish = No Contest Through Interference";
    case 10: return "Finish = Sick Bump";
    case 11: return "Finish = Opponent Mis-Communication";
    case 12: return "Finish = " + full(loser(seg)) + " Gets Backstabbed";
    case 13: return "Finish = DQ Through Interference";
    case 14: return "Finish = DQ";
    case 15: return "Finish = Time limit";
    case 16: return "Finish = Jorin Finish For A DQ";
    case 17: return "Finish = Jorin Finish For A DQ With Run In";
    case 18: return "Finish = Referee Attack";
    case 19: return "Finish = Quick Count";
    case 20: return "Finish = Unfair DQ";
    default: return std::nullopt;
  }
}

Text finish_group_b(const SegmentRecord& seg) {
  const int16_t f = seg.finish;
  // Codes 3–8 mean one of the six workers turns. For example, finish 5 gives turns(seg, 3), that
  // is, participant 3.
  if (f >= 3 && f <= 8) return turns(seg, f - 2);
  switch (f) {
    case 1: return "Finish = Clean";
    case 2: return "Finish = Cheating";
    case 9: return "Finish = Outside Interference";
    case 10: return "Finish = Botched Interference";
    case 11: return "Finish = DQ Through Interference";
    case 12: return "Finish = Jorin Finish For A DQ";
    case 13: return "Finish = Jorin Finish For A DQ With Run In";
    default: return std::nullopt;
  }
}

Text finish_group_c(const SegmentRecord& seg) {
  const int16_t f = seg.finish;
  // Codes 3–10 are the turns of workers 1–8. Codes 16 and 17 add workers 9 and 10, for five-a-side
  // teams.
  if (f >= 3 && f <= 10) return turns(seg, f - 2);
  switch (f) {
    case 1: return "Finish = Clean";
    case 2: return "Finish = Cheating";
    case 11: return "Finish = Outside Interference";
    case 12: return "Finish = Botched Interference";
    case 13: return "Finish = DQ Through Interference";
    case 14: return "Finish = Jorin Finish For A DQ";
    case 15: return "Finish = Jorin Finish For A DQ With Run In";
    case 16: return turns(seg, 9);
    case 17: return turns(seg, 10);
    default: return std::nullopt;
  }
}

// KO and submission finishes; they carry no run-in tooltip.
Text finish_group_d(const SegmentRecord& seg) {
  switch (seg.finish) {
    case 1: return "Finish = Clean Submission";
    case 2: return "Finish = Finisher KO";
    case 3: return "Finish = Multiple Finisher KO";
    case 4: return "Finish = Weapon KO";
    default: return std::nullopt;
  }
}

Text finish_group_e(const SegmentRecord& seg) {
  switch (seg.finish) {
    case 1: return "Finish = Clean";
    case 2: return "Finish = Outside Interference";
    case 3: return "Finish = Botched Interference";
    case 4: return "Finish = Cheating";
    default: return std::nullopt;
  }
}

// "From <run-in>" for a finish whose code is among the group's run-in codes.
Text run_in_tooltip(const SegmentRecord& seg, std::initializer_list<int16_t> codes, bool tag_pair) {
  // No tooltip is given when there was no first run-in or the finish is not one of the group's
  // run-in codes. For tag layouts a second run-in turns the text into a pair name.
  if (seg.run_in1 == 0 || !is_one_of(seg.finish, codes)) return std::nullopt;
  if (tag_pair && seg.run_in2 != 0) return "From " + pair_name(seg.run_in1, seg.run_in2);
  return "From " + full(seg.run_in1);
}

// ---- Aftermaths ----------------------------------------------------------------------

std::string singles_aftermath(const SegmentRecord& seg) {
  // Codes outside 1–37 return an empty string, which match_aftermath_row keeps as an engaged empty
  // caption.
  const int16_t w = seg.winner_id, l = loser(seg), r1 = seg.run_in1, ref = seg.referee_id;
  const int16_t p1 = p(seg, 1), p2 = p(seg, 2);
  switch (seg.aftermath) {
    case 1: return "Nothing";
    case 2: return full(l) + " Attacks Referee";
    case 3: return full(l) + " Temper Tantrum";
    case 4: return "Run In Attack On " + full(p1);
    case 5: return "Run In Attack On " + full(p2);
    case 6: return "Run In Attack On Both Competitors";
    case 7: return full(l) + " Revenge Attack";
    case 8: return full(w) + " Does A Beat-Down";
    case 9: return full(l) + " Gets Revenge";
    case 10: return "Two-On-One On " + full(l);
    case 11: return "Two-On-One On " + full(w);
    case 12: return full(l) + " Attacks " + full(r1);
    case 13: return full(r1) + " Destroys Everyone";
    case 14: return "Two-On-One On " + full(p1);
    case 15: return "Two-On-One On " + full(p2);
    case 16: return "Two-On-One On " + full(r1);
    case 17: return "Three Way Brawl";
    case 18: return full(l) + " Runs Away";
    case 19: return "Handshake";
    case 20: return full(p1) + " Cheap Shots After A Handshake";
    case 21: return full(p1) + " Refuses A Handshake";
    case 22: return full(p2) + " Refuses A Handshake";
    case 23: return "Brawl To Back";
    case 24: return full(w) + " Runs Away";
    case 25: return full(r1) + " Continues Assault";
    case 26: return "Run In For The Save";
    case 27: return "Run In For Failed Save Attempt";
    case 28: return full(p2) + " Cheap Shots After A Handshake";
    case 29: return full(w) + " Fights Both Off";
    case 30: return full(l) + " Fights Both Off";
    case 31: return "Victory Celebration";
    case 32: return full(w) + " Attacks " + full(r1);
    case 33: return full(w) + " Shakes Hands With " + full(r1);
    case 34: return full(ref) + " Beats Down " + full(l);
    case 35: return full(l) + " Attacks " + full(ref);
    case 36: return "Failed Run In Attack On " + full(p1);
    case 37: return "Failed Run In Attack On " + full(p2);
    default: return {};
  }
}

std::string tag_aftermath(const SegmentRecord& seg) {
  const int16_t a = seg.aftermath;
  // Offset codes: 4–7 are participants 1–4 turning, 21–24 are run-in attacks on them, and 31–34
  // are failed attacks. For example, aftermath 6 gives p(3) turns.
  if (a >= 4 && a <= 7) return full(p(seg, a - 3)) + " Turns";
  if (a >= 21 && a <= 24) return "Run In Attack On " + full(p(seg, a - 20));
  if (a >= 31 && a <= 34) return "Failed Run In Attack On " + full(p(seg, a - 30));
  switch (a) {
    case 1: return "Nothing";
    case 2: return "Revenge Attack";
    case 3: return "Losers Get Beaten Down";
    case 8: return "Continued Brawling";
    // Codes 9 and 10 name the two teams as the pairs in slots 1–2 and 3–4.
    case 9: return pair_of(seg, 1) + " Beat-down " + pair_of(seg, 3);
    case 10: return pair_of(seg, 3) + " Beat-down " + pair_of(seg, 1);
    case 11: return pair_name(seg.run_in1, seg.run_in2) + " Continue Their Assault";
    case 12: return "Three-On-Two Beating";
    case 13: return "Revenge Attack On " + full(seg.run_in1);
    case 14: return "Revenge Attack On " + pair_name(seg.run_in1, seg.run_in2);
    case 15: return "Three Team Brawl";
    case 16: return "Losers Argue";
    case 17: return "Three-On-One Assault";
    case 18: return "Run In For The Save";
    case 19: return "Run In For Failed Save Attempt";
    case 20: return "Brawl To Back";
    case 25: return "Run In Attack On " + pair_of(seg, 1);
    case 26: return "Run In Attack On " + pair_of(seg, 3);
    case 27: return "Run In Attack On Both Teams";
    case 28: return "Victory Celebration";
    case 29: return full(seg.referee_id) + " Beats Down " + full(loser(seg));
    case 30: return full(loser(seg)) + " Attacks " + full(seg.referee_id);
    case 35: return "Failed Run In Attack On " + pair_of(seg, 1);
    case 36: return "Failed Run In Attack On " + pair_of(seg, 3);
    default: return {};
  }
}

// ---- Purposes ------------------------------------------------------------------------

std::string put_over(const std::string& name) { return "Put " + name + " over"; }
std::string put_team_over(const std::string& name) { return "Put " + name + " Over"; }

// Codes 16–29 and 35–41 have no singles text and give nullopt, so no purpose row.
Text singles_purpose(const SegmentRecord& seg) {
  switch (seg.purpose) {
    case 1: return "None";
    case 2: return "To Put On A Good Match";
    case 3: return put_over(full(seg.winner_id));
    case 4: return "End Feud";
    case 5: return "Turn " + full(seg.run_in1);
    case 6: return put_over(full(seg.run_in1));
    case 7: return "Continue Feud";
    case 8: return put_over(full(loser(seg)));
    case 9: return "Put Both Workers Over";
    case 10: return "Turn " + full(seg.winner_id);
    case 11: return "Turn " + full(loser(seg));
    case 12: return "Eye Candy ";
    case 13: return "Debut " + full(p(seg, 1));
    case 14: return "Debut " + full(p(seg, 2));
    case 15: return "Debut " + full(seg.run_in1);
    case 30: return "Debut " + full(seg.run_in2);
    case 31: return "Turn " + full(seg.run_in2);
    case 32: return put_over(full(seg.run_in2));
    case 33: return put_over(full(p(seg, 1)));
    case 34: return put_over(full(p(seg, 2)));
    case 42: return "Build Up To Future Match";
    case 43: return "Turn " + full(seg.referee_id);
    default: return std::nullopt;
  }
}

Text tag_purpose(const SegmentRecord& seg) {
  const int16_t c = seg.purpose;
  const int16_t r1 = seg.run_in1, r2 = seg.run_in2, a1 = seg.attacker1, a2 = seg.attacker2;
  // Offset codes: 8–11 put participants 1–4 over, 12–15 turn them, and 24–27 debut them. For
  // example, purpose 13 gives "Turn " + full(p(2)).
  if (c >= 8 && c <= 11) return put_over(full(p(seg, c - 7)));
  if (c >= 12 && c <= 15) return "Turn " + full(p(seg, c - 11));
  if (c >= 24 && c <= 27) return "Debut " + full(p(seg, c - 23));
  switch (c) {
    case 1: return "None";
    case 2: return put_team_over(pair_of(seg, 1));
    case 3: return put_team_over(pair_of(seg, 3));
    case 4: return "Put On A Good Match";
    case 5: return "Continue Feud";
    case 6: return "End Feud";
    case 7: return "Put Both Teams Over";
    case 16: return "Turn " + pair_of(seg, 1);
    case 17: return "Turn " + pair_of(seg, 3);
    case 18: return "Turn " + full(r1);
    // run_in and attacker pairs go through pair_name, so a registered tag team shows its team
    // name.
    case 19: return "Turn " + pair_name(r1, r2);
    case 20: return put_over(full(r1));
    case 21: return put_team_over(pair_name(r1, r2));
    case 22: return "Debut " + pair_of(seg, 1);
    case 23: return "Debut " + pair_of(seg, 3);
    case 28: return "Debut " + pair_name(r1, r2);
    case 29: return "Debut " + full(r1);
    case 30: return "Debut " + full(r2);
    case 33: return "Turn " + full(r2);
    case 34: return "Turn " + full(a1);
    case 35: return "Turn " + full(a2);
    case 36: return "Turn " + pair_name(a1, a2);
    case 37: return put_over(full(a1));
    case 38: return put_team_over(pair_name(a1, a2));
    case 39: return "Debut " + full(a1);
    case 40: return "Debut " + full(a2);
    case 41: return "Debut " + pair_name(a1, a2);
    case 42: return "Build Up To Future Match";
    case 43: return "Turn " + full(seg.referee_id);
    default: return std::nullopt;
  }
}

}  // namespace

// ---- The frame ---------------------------------------------------------------------

std::string step_caption(int row) { return " " + std::to_string(row + 1); }

// Sections 6–8 are the finish, aftermath and purpose steps. When finished, they return a row with
// neither caption nor tooltip.
SheetRow current_step_row(int16_t section, int16_t segment_type, bool finished) {
  SheetRow row;
  if (section >= 6 && section <= 8 && finished) return row;
  // For the finish and aftermath steps the tooltip is engaged but empty, replacing any run-in
  // text.
  if (section == 6 || section == 7) row.tooltip = "";
  // Section 0 always prompts for the segment type, whatever kind is stored. An unknown kind at a
  // later section leaves the caption empty.
  if (section == 0) {
    row.caption = std::string(match_prompts[0]);
  } else if (segment_type == kind::match) {
    row.caption = prompt_from(match_prompts, section);
  } else if (segment_type == kind::interview) {
    row.caption = prompt_from(interview_prompts, section);
  } else if (segment_type == kind::angle) {
    row.caption = prompt_from(angle_prompts, section);
  }
  return row;
}

// ---- Row 0 -----------------------------------------------------------------------------

Text segment_type_row(const SegmentRecord& seg) {
  return prefixed("Segment Type = ", code_text(core::segment_kinds, seg.segment_type));
}

// ---- Angles ------------------------------------------------------------------------------

Text angle_style_row(const SegmentRecord& seg) {
  // angle_category returns null for a style with no category, and then no row is shown.
  if (seg.segment_type != kind::angle) return std::nullopt;
  const core::AngleCategory* category = core::angle_category(seg.style);
  if (category == nullptr) return std::nullopt;
  return "Style = " + std::string(category->sheet_name);
}

Text angle_type_row(const SegmentRecord& seg) {
  if (seg.segment_type != kind::angle) return std::nullopt;
  const auto name = core::angle_name(seg.style, seg.match_type);
  if (!name) return std::nullopt;
  return "Angle = " + std::string(*name);
}

Text angle_participants_row(const SegmentRecord& seg) {
  if (seg.segment_type != kind::angle) return std::nullopt;
  const std::string stable = stable_of(seg);
  // These are the same style and type that angle_text in segment_summary.cpp treats as a
  // stable-only angle.
  if (seg.style == 7 && seg.match_type == 17) return "Participants = " + stable;
  // With no first participant there is no row. Slots 2–6 are added only when nonzero, and the
  // stable only when it is not "None".
  if (p(seg, 1) == 0) return std::nullopt;
  std::string text = "Participants = " + brief(p(seg, 1));
  for (int k = 2; k <= 6; ++k) {
    if (p(seg, k) != 0) text += ", " + brief(p(seg, k));
  }
  if (stable != "None") text += ", " + stable;
  return text;
}

// ---- Interviews ----------------------------------------------------------------------------

Text interview_style_row(const SegmentRecord& seg) {
  if (seg.segment_type != kind::interview) return std::nullopt;
  return prefixed("Interview Style = ", code_text(core::interview_types, seg.style));
}

Text interview_participants_row(const SegmentRecord& seg) {
  if (seg.segment_type != kind::interview) return std::nullopt;
  const std::string stable = stable_of(seg);
  // The row is hidden only when neither a first participant nor a stable is set.
  if (p(seg, 1) == 0 && stable == "None") return std::nullopt;
  switch (seg.style) {
    case 1: return "Participants = " + full(p(seg, 1));
    case 2: return "Participants = " + pair_of(seg, 1);
    case 3: return "Participants = " + full(p(seg, 1)) + " With " + full(p(seg, 2));
    case 4: return "Participants = " + full(p(seg, 1)) + " With " + pair_of(seg, 2);
    case 5: return "Participants = " + stable;
    default: return std::nullopt;
  }
}

Text interview_targets_row(const SegmentRecord& seg, int16_t section) {
  // Targets are shown only once the editing section is past 3.
  if (seg.segment_type != kind::interview || section <= 3) return std::nullopt;
  // One target in entry `first`, or a pair from there.
  auto one = [&](int first) -> std::string {
    return p(seg, first) != 0 ? "Targets = " + full(p(seg, first)) : "Targets = None";
  };
  auto two = [&](int first) -> std::string {
    if (p(seg, first) != 0 && p(seg, first + 1) != 0) return "Targets = " + pair_of(seg, first);
    // A pair is named only when both of its slots are filled; otherwise the first slot alone, or
    // "None", is shown.
    return one(first);
  };
  // Targets follow the participants: slot 2 after one speaker (style 1) or a stable (style 5),
  // slot 3 after a pair or two speakers, slot 4 after a speaker with a pair.
  switch (seg.style) {
    case 1:
    case 5: return one(2);
    case 2: return two(3);
    case 3: return one(3);
    case 4: return two(4);
    default: return std::nullopt;
  }
}

Text interview_purpose_row(const SegmentRecord& seg) {
  if (seg.segment_type != kind::interview) return std::nullopt;
  return prefixed("Purpose = ", code_text(core::interview_purposes, seg.purpose));
}

// ---- Matches ---------------------------------------------------------------------------------

Text match_style_row(const SegmentRecord& seg) {
  if (seg.segment_type != kind::match) return std::nullopt;
  return prefixed("Match Style = ", code_text(core::match_layouts, seg.style));
}

Text match_type_row(const SegmentRecord& seg) {
  // Match type 0 means not yet chosen. An empty name from match_type_name also hides the row.
  if (seg.segment_type != kind::match || seg.match_type == 0) return std::nullopt;
  const std::string name = match_type_name(seg.style, seg.match_type);
  if (name.empty()) return std::nullopt;
  return prefixed("Match Type = ", name);
}

Text match_participants_row(const SegmentRecord& seg) {
  if (seg.segment_type != kind::match || p(seg, 1) == 0) return std::nullopt;
  const std::string vs = " vs ";
  Text text;
  switch (seg.style) {
    case 1: text = full(p(seg, 1)) + vs + full(p(seg, 2)); break;
    case 2: text = pair_of(seg, 1) + vs + pair_of(seg, 3); break;
    case 3: text = full(p(seg, 1)) + vs + full(p(seg, 2)) + vs + full(p(seg, 3)); break;
    case 4: text = pair_of(seg, 1) + vs + pair_of(seg, 3) + vs + pair_of(seg, 5); break;
    case 5:
      text = brief(p(seg, 1)) + vs + brief(p(seg, 2)) + vs + brief(p(seg, 3)) + vs + brief(p(seg, 4));
      break;
    case 6: text = pair_of(seg, 1) + vs + pair_of(seg, 3) + vs + pair_of(seg, 5) + vs + pair_of(seg, 7); break;
    case 7: text = trio_of(seg, 1) + vs + trio_of(seg, 4); break;
    case 8: text = four_of(seg, 1) + vs + four_of(seg, 5); break;
    // Battle royals show only the field size, taken from the match type. Other types give no row.
    case 9:
      if (seg.match_type == 1) text = "30 Workers Entered";
      if (seg.match_type == 2) text = "20 Workers Entered";
      if (seg.match_type == 3) text = "10 Workers Entered";
      break;
    case 10:
      if (seg.match_type == 1) text = full(p(seg, 1)) + vs + pair_of(seg, 2);
      if (seg.match_type == 2) text = pair_of(seg, 1) + vs + trio_of(seg, 3);
      break;
    case 11: text = five_of(seg, 1) + vs + five_of(seg, 6); break;
    default: break;
  }
  // The referee is shown only for singles and tag layouts, and only when one is set.
  if (text && (seg.style == 1 || seg.style == 2) && seg.referee_id != 0) {
    *text += " (Ref: " + full(seg.referee_id) + ")";
  }
  return text;
}

Text match_title_row(const SegmentRecord& seg, int16_t section) {
  // The title row appears only while section 5 is being shown.
  if (section != 5 || seg.segment_type != kind::match) return std::nullopt;
  return "Title = " + core::trim(seg.title_name);
}

Text match_result_row(const SegmentRecord& seg) {
  // No result is shown until slot 1 and the first loser are filled. A stored draw therefore still
  // needs a loser set.
  if (p(seg, 1) == 0 || loser(seg) == 0) return std::nullopt;
  if (seg.style < 1 || seg.style > 11) return std::nullopt;
  // winner 0 reads as a draw for every layout, before any side lookup.
  if (seg.winner_id == 0) return "Result = Draw";
  auto side_of_one = [](const SegmentRecord& s, int first) { return full(p(s, first)); };
  switch (seg.style) {
    case 1:
    case 3:
    case 5:
    // These layouts name the winner directly rather than a side.
    case 9: return "Result = " + full(seg.winner_id) + " Wins";
    case 2: return winning_side(seg, 1, 2, 2, pair_of);
    case 4: return winning_side(seg, 1, 2, 3, pair_of);
    case 6: return winning_side(seg, 1, 2, 4, pair_of);
    case 7: return winning_side(seg, 1, 3, 2, trio_of);
    case 8: return winning_side(seg, 1, 4, 2, four_of);
    case 10:
      if (seg.match_type == 1) {
        // Handicap type 1: if the lone worker in slot 1 did not win, the pair in slots 2–3 is
        // checked as a single side of size 2.
        if (seg.winner_id == p(seg, 1)) return "Result = " + side_of_one(seg, 1) + " Wins";
        return winning_side(seg, 2, 2, 1, pair_of);
      }
      if (seg.match_type == 2) {
        // Handicap type 2: the pair in slots 1–2 is checked first, then the trio in slots 3–5.
        if (Text side = winning_side(seg, 1, 2, 1, pair_of)) return side;
        return winning_side(seg, 3, 3, 1, trio_of);
      }
      return std::nullopt;
    case 11: return winning_side(seg, 1, 5, 2, five_of);
    default: return std::nullopt;
  }
}

SheetRow match_finish_row(const SegmentRecord& seg) {
  SheetRow row;
  if (seg.finish == 0) return row;
  const int16_t layout = seg.style, type = seg.match_type;
  // The finish group is chosen by layout and, for eight- and ten-worker layouts, by match type.
  // The run-in codes passed in are the group's interference finishes.
  if (layout == 1 || layout == 2 || layout == 3 || layout == 5) {
    row.caption = finish_group_a(seg);
    row.tooltip = run_in_tooltip(seg, {3, 4, 8, 13, 17}, layout == 2);
  } else if (layout == 7) {
    row.caption = finish_group_b(seg);
    row.tooltip = run_in_tooltip(seg, {9, 10, 11, 13}, false);
  } else if ((layout == 8 || layout == 11) && type == 1) {
    row.caption = finish_group_c(seg);
    row.tooltip = run_in_tooltip(seg, {11, 12, 13, 15}, false);
  } else if ((layout == 8 && type == 3) || (layout == 11 && type == 2)) {
    row.caption = finish_group_d(seg);
  } else if (layout == 10) {
    row.caption = finish_group_e(seg);
    row.tooltip = run_in_tooltip(seg, {2, 3}, false);
  } else {
    // Layouts 4, 6 and 9, and other types of layouts 8 and 11, get an empty row.
    return row;
  }
  // The finish row's tooltip is emptied before the run-in is named.
  if (!row.tooltip) row.tooltip = "";
  // For every handled layout the tooltip ends engaged, holding "" when no run-in is named.
  return row;
}

SheetRow match_aftermath_row(const SegmentRecord& seg) {
  SheetRow row;
  if (seg.aftermath == 0) return row;
  const int16_t a = seg.aftermath;
  if (seg.style == 1) {
    const std::string text = singles_aftermath(seg);
    // An unknown code keeps an engaged empty caption rather than nullopt.
    row.caption = text.empty() ? text : "Aftermath = " + text;
    // Singles codes 4–6, 36 and 37 come from the first run-in, and the save codes 26 and 27 from
    // the second.
    if (is_one_of(a, {4, 5, 6, 36, 37})) row.tooltip = "From " + full(seg.run_in1);
    if (is_one_of(a, {26, 27})) row.tooltip = "From " + full(seg.run_in2);
  } else if (seg.style == 2) {
    const std::string text = tag_aftermath(seg);
    row.caption = text.empty() ? text : "Aftermath = " + text;
    // Tag aftermaths that bring workers in are the saves (18, 19), the run-in attacks (21–27) and
    // the failed attacks (31–36); they name the attackers.
    const bool brings_workers_in = is_one_of(a, {18, 19}) || (a >= 21 && a <= 27) || (a >= 31 && a <= 36);
    if (brings_workers_in) {
      // With no second attacker only the first is named. Otherwise pair_name may give the team
      // name.
      row.tooltip = seg.attacker2 == 0 ? "From " + full(seg.attacker1)
                                        : "From " + pair_name(seg.attacker1, seg.attacker2);
    }
  }
  return row;
}

Text match_purpose_row(const SegmentRecord& seg) {
  // Purposes have text only for singles and tag layouts; other layouts show no purpose row.
  if (seg.purpose == 0) return std::nullopt;
  if (seg.style == 1) return prefixed("Purpose = ", singles_purpose(seg));
  if (seg.style == 2) return prefixed("Purpose = ", tag_purpose(seg));
  return std::nullopt;
}

// ---- All rows -----------------------------------------------------------------------------------

std::array<SheetRow, 10> describe_segment(const SegmentRecord& seg, int16_t section) {
  // Rows start as empty optionals. Row 9 is never filled here, and rows past a kind's last step
  // stay empty.
  std::array<SheetRow, 10> rows{};
  // Worker names are read from this file throughout, and it is closed only if this call opened it.
  const bool opened = core::open_file(core::wres_stem);
  rows[0].caption = segment_type_row(seg);
  if (seg.segment_type == kind::angle) {
    rows[1].caption = angle_style_row(seg);
    rows[2].caption = angle_type_row(seg);
    rows[3].caption = angle_participants_row(seg);
  } else if (seg.segment_type == kind::interview) {
    rows[1].caption = interview_style_row(seg);
    rows[2].caption = interview_participants_row(seg);
    rows[3].caption = interview_targets_row(seg, section);
    rows[4].caption = interview_purpose_row(seg);
  } else if (seg.segment_type == kind::match) {
    rows[1].caption = match_style_row(seg);
    rows[2].caption = match_type_row(seg);
    rows[3].caption = match_participants_row(seg);
    rows[4].caption = match_title_row(seg, section);
    rows[5].caption = match_result_row(seg);
    // Finish and aftermath rows are copied whole so their tooltips come along.
    rows[6] = match_finish_row(seg);
    rows[7] = match_aftermath_row(seg);
    rows[8].caption = match_purpose_row(seg);
  }
  if (opened) core::close_file(core::wres_stem);
  return rows;
}
