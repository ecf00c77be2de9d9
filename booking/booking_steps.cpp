/*
 * Holds the booking sheet's tables and routing: which match types each layout offers a promotion,
 * which dialog each step of a match, interview or angle opens, and which fields stepping back
 * erases. Match types live in one static row per layout. Each entry pairs a stored code and list
 * text with a predicate on the promotion's risk and size. match_types_offered filters a row, while
 * match_type_code and match_type_name translate between text and code within one layout.
 * step_screen hands each segment kind to its own router, and the clear_*_step functions undo what
 * the matching step stored.
 */
#include "booking/booking_steps.h"

#include <array>

#include "core/text.h"

using namespace core;

namespace {

// One match type of a layout: its text and code, and whether a promotion of
// that risk and size may book it.
struct TypeOffer {
  int16_t code;
  std::string_view text;
  // A plain function pointer called with the promotion's risk and size, so every entry uses one of
  // the stateless predicates below.
  bool (*offered)(int16_t risk, int16_t size);
};

bool always(int16_t, int16_t) { return true; }
template <int R>
bool risk_over(int16_t risk, int16_t) {
  // The comparison is strict: risk_over<30> rejects a risk of exactly 30 and accepts 31.
  return risk > R;
}
// Risk above R in a promotion smaller than size S (a higher number is smaller).
template <int R, int S>
bool risk_over_below_size(int16_t risk, int16_t size) {
  // size < S compares the size numbers. Cage with <30, 5> is offered at risk 31 and size 4, but
  // not at size 5 or 6.
  return risk > R && size < S;
}

// The types of each layout in list order; element 0 is layout 1.
const std::array<std::vector<TypeOffer>, 11>& type_table() {
  // Built once on first use and shared by every lookup. A row's order is list order, not code
  // order: in layout 1, Guest Referee (20) comes second, so codes are found by searching, never by
  // index. Each row begins with an always entry, which is why every layout offers at least one
  // type.
  static const std::array<std::vector<TypeOffer>, 11> table{{
      {{1, "Singles", always},
       {20, "Guest Referee", always},
       {4, "Hardcore", risk_over<30>},
       {2, "Submission", risk_over<20>},
       {9, "Ladder", risk_over<45>},
       {10, "Tables", risk_over<55>},
       {5, "Cage", risk_over_below_size<30, 5>},
       {6, "Texas Death", risk_over<30>},
       {7, "Last Man Standing", risk_over<35>},
       {8, "Falls Count Anywhere", risk_over<35>},
       {3, "Iron Man", risk_over<10>},
       {11, "Bra and Panties", risk_over<65>},
       {12, "I Quit", risk_over<30>},
       {14, "Inferno", risk_over_below_size<65, 5>},
       {15, "Devil's Cage", risk_over_below_size<60, 3>},
       {16, "High Incident", risk_over_below_size<70, 4>},
       {13, "First Blood", risk_over<60>},
       {17, "Barbed Wire", risk_over<80>},
       {18, "Death Match", risk_over<95>},
       {19, "Buck Naked", risk_over<99>}},
      {{1, "Tag", always},
       {6, "Guest Referee", always},
       {2, "Hardcore", risk_over<30>},
       {4, "Ladder", risk_over<45>},
       {5, "Tables", risk_over<55>},
       {3, "Cage", risk_over_below_size<30, 5>}},
      {{1, "Elimination", always},
       {2, "Triangle", always},
       {3, "Hardcore", risk_over<30>},
       {4, "Cage", risk_over_below_size<30, 5>}},
      {{1, "Elimination", always}, {2, "Triangle", always}, {3, "Ladder", risk_over<55>}, {4, "Ladder Chaos", risk_over<65>}},
      {{1, "Elimination", always}, {2, "4 Corners", always}},
      {{1, "Elimination", always}, {2, "Ladder Chaos", risk_over<65>}},
      {{1, "Tag", always}},
      {{1, "Tag", always}, {3, "Cage Siege", risk_over<65>}, {2, "Survivor", always}},
      {{1, "Grand Melee", always}, {2, "20 Man Battle Royal", always}, {3, "10 Man Battle Royal", always}},
      {{1, "1 vs 2", always}, {2, "2 vs 3", always}},
      {{1, "Tag", always}, {2, "Cage Siege", risk_over<65>}, {3, "Survivor", always}},
  }};
  return table;
}

const std::vector<TypeOffer>* types_of(int16_t layout) {
  // Layouts 1 to 11 map to rows 0 to 10. Anything else, including 0 for a layout not yet chosen,
  // gives nullptr, which the callers turn into empty results.
  if (layout < 1 || layout > 11) return nullptr;
  return &type_table()[static_cast<std::size_t>(layout - 1)];
}

// Participant entry n, counted from 1.
void clear_entries(SegmentRecord& rec, int first, int last) {
  // Inclusive at both ends: clear_entries(rec, 3, 5) zeroes elements 2, 3 and 4.
  for (int n = first; n <= last; ++n) rec.participants[static_cast<std::size_t>(n - 1)] = 0;
}

// The guest referee types (20 in layout 1, 6 in layout 2) get their own screens. A handicap layout
// with a type other than 1 or 2 gets no screen.
std::string_view match_participants(int16_t layout, int16_t type) {
  switch (layout) {
    case 1: return type == 20 ? "frmBook1vs1Ref" : "frmBook1vs1";
    case 2: return type == 6 ? "frmBook2vs2Ref" : "frmBook2vs2";
    case 3: return "frmBook3x1";
    case 4: return "frmBook3x2";
    case 5: return "frmBook4x1";
    case 6: return "frmBook4x2";
    case 7: return "frmBook3vs3";
    case 8: return "frmBook4vs4";
    case 9: return "frmBookSpecial";
    case 10: return type == 1 ? "frmBook1vs2" : type == 2 ? "frmBook2vs3" : "";
    case 11: return "frmBook5vs5";
    default: return "";
  }
}

// Type 1 in layouts 3 to 6 picks the e screens. Layout 5's other types reuse the 1 vs 1 vs 1
// screen.
std::string_view match_result(int16_t layout, int16_t type) {
  switch (layout) {
    case 1: return "frmBook1vs1Winner";
    case 2: return "frmBook2vs2Winner";
    case 3: return type == 1 ? "frmBook3x1eWinner" : "frmBook3x1Winner";
    case 4:
      if (type == 1) return "frmBook3x2eWinner";
      if (type == 2) return "frmBook3x2Winner";
      return type == 3 || type == 4 ? "frmBook3x2oWinner" : "";
    case 5: return type == 1 ? "frmBook4x1eWinner" : "frmBook3x1Winner";
    case 6: return type == 1 ? "frmBook4x2eWinner" : type == 2 ? "frmBook3x2oWinner" : "";
    case 7: return "frmBook3vs3Winner";
    case 8: return type == 2 ? "frmBookSurvivorWinner" : "frmBook4vs4Winner";
    case 9: return "frmBookSpecialWinner";
    case 10: return "frmBookHandicapWinner";
    case 11: return type == 3 ? "frmBookSurvivor10Winner" : "frmBook5vs5Winner";
    default: return "";
  }
}

// Layouts 4, 6 and 9, and the types left without a case, have no finish step; the empty result
// leaves the Book button doing nothing.
std::string_view match_finish(int16_t layout, int16_t type) {
  switch (layout) {
    case 1: return "frmBook1vs1Finish";
    case 2: return "frmBook2vs2Finish";
    case 3:
    case 5: return "frmBook3x1Finish";
    case 7: return "frmBook3vs3Finish";
    case 8: return type == 1 ? "frmBook4vs4Finish" : type == 3 ? "frmBookWarFinish" : "";
    case 10: return "frmBookHandicapFinish";
    case 11: return type == 1 ? "frmBook5vs5Finish" : type == 2 ? "frmBookWarFinish" : "";
    default: return "";
  }
}

std::string_view match_step(const SegmentRecord& rec, int step) {
  const int16_t layout = rec.style;
  switch (step) {
    case 1: return "frmBookType";
    case 2: return "frmBookMatchStyle";
    case 3: return match_participants(layout, rec.match_type);
    case 4: return "frmBookBelt";
    case 5: return match_result(layout, rec.match_type);
    case 6: return match_finish(layout, rec.match_type);
    // Aftermath and purpose exist only for the 1 vs 1 and 2 vs 2 layouts.
    case 7: return layout == 1 ? "frmBookAfter" : layout == 2 ? "frmBook2vs2After" : "";
    case 8: return layout == 1 ? "frmBookPurpose" : layout == 2 ? "frmBook2vs2Purpose" : "";
    default: return "";
  }
}

// Interview style 5 shares style 1's speaker screen, and shares the single-target screen with
// styles 1 and 3.
std::string_view interview_step(const SegmentRecord& rec, int step) {
  switch (step) {
    case 1: return "frmIVType";
    case 2:
      switch (rec.style) {
        case 1:
        case 5: return "frmIV1";
        case 2: return "frmIV2";
        case 3: return "frmIV1m";
        case 4: return "frmIV2m";
        default: return "";
      }
    case 3:
      switch (rec.style) {
        case 1:
        case 3:
        case 5: return "frmIV1opp";
        case 2:
        case 4: return "frmIV2opp";
        default: return "";
      }
    case 4: return "frmIVPurpose";
    default: return "";
  }
}

std::string_view angle_step(int step) {
  switch (step) {
    case 1: return "frmAngleStyle";
    case 2: return "frmAngleType";
    case 3: return "frmAnglePeople";
    default: return "";
  }
}

}  // namespace

std::vector<std::string_view> segment_kind_list() {
  std::vector<std::string_view> list;
  for (const CodeText& kind : segment_kinds) list.push_back(kind.text);
  return list;
}

// A linear search on the exact text, with no trimming or case folding, so any text not in the list
// gives 0.
int16_t segment_kind_code(std::string_view text) {
  for (const CodeText& kind : segment_kinds) {
    if (kind.text == text) return kind.code;
  }
  return 0;
}

const std::vector<CodeText>& layout_list() {
  // Built once and listed in dialog order, so callers find entries by text or code, never by
  // position.
  static const std::vector<CodeText> list{{1, "1 vs 1"}, {2, "2 vs 2"},  {3, "1 vs 1 vs 1"}, {4, "2 vs 2 vs 2"},
                                          {5, "1 vs 1 vs 1 vs 1"},      {6, "2 vs 2 vs 2 vs 2"},
                                          {7, "3 vs 3"}, {8, "4 vs 4"},  {11, "5 vs 5"},    {10, "Handicap"},
                                          {9, "Special"}};
  return list;
}

int16_t layout_code(std::string_view text) {
  for (const CodeText& layout : layout_list()) {
    if (layout.text == text) return layout.code;
  }
  return 0;
}

// Example: layout 2 at risk 50 and size 5 offers Tag, Guest Referee, Hardcore and Ladder. Tables
// needs a risk above 55, and Cage a size below 5.
std::vector<CodeText> match_types_offered(int16_t layout, int16_t risk, int16_t size) {
  std::vector<CodeText> offered;
  if (const auto* types = types_of(layout)) {
    for (const TypeOffer& type : *types) {
      if (type.offered(risk, size)) offered.push_back({type.code, type.text});
    }
  }
  return offered;
}

std::string match_type_name(int16_t layout, int16_t code) {
  const std::vector<TypeOffer>* types = types_of(layout);
  if (types == nullptr) return "";
  for (const TypeOffer& type : *types) {
    if (type.code == code) return std::string(type.text);
  }
  return "";
}

// The first entry with that text wins. "Cage" gives 5 in layout 1, 3 in layout 2 and 4 in layout
// 3.
int16_t match_type_code(int16_t layout, std::string_view text) {
  if (const auto* types = types_of(layout)) {
    for (const TypeOffer& type : *types) {
      if (type.text == text) return type.code;
    }
  }
  return 0;
}

std::string_view step_screen(const SegmentRecord& rec, int step) {
  // Step 0 is answered before the kind is checked, because the kind is what step 0 chooses. Any
  // other kind, such as an empty segment, gets no screen beyond it.
  if (step == 0) return "frmBookStyle";
  switch (rec.segment_type) {
    case segment_kind::match: return match_step(rec, step);
    case segment_kind::interview: return interview_step(rec, step);
    case segment_kind::angle: return angle_step(step);
    default: return "";
  }
}

void reset_segment(SegmentRecord& rec) {
  // Saved before blank() overwrites the whole record, then put back.
  const int16_t rating = rec.rating;
  rec = SegmentRecord::blank();
  rec.rating = rating;
}

void clear_match_step(SegmentRecord& rec, int step) {
  switch (step) {
    case 0: rec.segment_type = 0; break;
    case 1: rec.style = 0; break;
    case 2: rec.match_type = 0; break;
    case 3:
      rec.participants.fill(0);
      rec.referee_id = 0;
      break;
    case 4: rec.title_name = fixed_text(none_text, 30); break;
    case 5:
      rec.winner_id = 0;
      rec.loser_ids.fill(0);
      break;
    case 6:
      rec.finish = 0;
      rec.run_in1 = 0;
      rec.run_in2 = 0;
      break;
    case 7:
      // A singles aftermath's run-in shares the finish's fields: the run-in
      // attacks (offered only after a finish without a run-in) write run_in1,
      // the saves run_in2. A tag aftermath's workers are the attackers.
      if (rec.style == 1) {
        if (rec.aftermath == 4 || rec.aftermath == 5 || rec.aftermath == 6 || rec.aftermath == 36 ||
            rec.aftermath == 37) {
          rec.run_in1 = 0;
        }
        rec.run_in2 = 0;
      }
      rec.attacker1 = 0;
      rec.attacker2 = 0;
      rec.aftermath = 0;
      break;
    default: break;
  }
  // Runs after every step, including unknown ones, so any match Back drops a purpose already
  // chosen.
  rec.purpose = 0;
}

void clear_interview_step(SegmentRecord& rec, int step) {
  switch (step) {
    case 0: rec.segment_type = 0; break;
    case 1: rec.style = 0; break;
    case 2:
      rec.match_type = 0;
      // Undoing the speakers also empties entries 1 to 6 and the stable name, which takes away
      // every target as well.
      rec.stable_name = fixed_text(none_text, 25);
      clear_entries(rec, 1, 6);
      break;
    case 3:
      // A single worker's and a stable's target is entry 2.
      if (rec.style == 1 || rec.style == 5) {
        // Styles 2 and 3 keep entries 1 and 2, and style 4 keeps entries 1 to 3.
        clear_entries(rec, 2, 5);
      } else if (rec.style == 4) {
        clear_entries(rec, 4, 5);
      } else {
        clear_entries(rec, 3, 5);
      }
      break;
    case 4: rec.purpose = 0; break;
    default: break;
  }
}

void clear_angle_step(SegmentRecord& rec, int step) {
  switch (step) {
    case 0: rec.segment_type = 0; break;
    case 1: rec.style = 0; break;
    case 2: rec.match_type = 0; break;
    case 3:
      // The cast: its workers, its stable and the title it names.
      rec.stable_name = fixed_text(none_text, 25);
      rec.title_name = fixed_text(none_text, 30);
      clear_entries(rec, 1, 6);
      break;
    default: break;
  }
}
