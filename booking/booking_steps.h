// The booking sheet's rules without the forms: what each step of a segment
// offers and stores, which dialog a step button opens, and which fields a Back
// clears again.
//
// A segment is booked in numbered steps (0 = its kind). A match goes through
// layout (1), match type (2), participants (3), title (4), result (5),
// finish (6), aftermath (7) and purpose (8); an interview through type,
// speakers, targets and purpose; an angle through category, type and cast.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/records.h"

// ---- Segment kind ---------------------------------------------------------------

// "Match", "Interview", "Angle" in the order the kind dialog lists them.
std::vector<std::string_view> segment_kind_list();
// The kind stored for a list text (exact comparison); 0 for any other text.
int16_t segment_kind_code(std::string_view text);

// ---- Match layout ---------------------------------------------------------------

// The eleven layouts in the order the layout dialog lists them. The list
// order is not the code order: "5 vs 5" (11) comes before "Handicap" (10)
// and "Special" (9) is last.
const std::vector<core::CodeText>& layout_list();
// The layout code of a list text (exact comparison); 0 for any other text.
int16_t layout_code(std::string_view text);

// ---- Match type ---------------------------------------------------------------------

// The match types a promotion of that risk setting (0-100) and size (1 Global
// to 6 Backyard) may book in the layout, in list order; empty for a code
// outside 1-11. Every layout offers at least one type whatever the promotion.
std::vector<core::CodeText> match_types_offered(int16_t layout, int16_t risk, int16_t size);
// The type code of a list text within the layout's own types (the same text
// has different codes in different layouts); 0 when the layout has no such type.
int16_t match_type_code(int16_t layout, std::string_view text);
// The name of a layout's match type by its stored code; "" when the layout has
// no such type.
std::string match_type_name(int16_t layout, int16_t code);

// ---- The step dispatcher --------------------------------------------------------------

// The dialog that the Book button of `step` opens for the segment, by the
// segment's kind, layout and type: "frmBookStyle" for step 0 whatever the
// kind, "frmBookType", "frmBook1vs1Ref", "frmIV2opp", "frmAnglePeople" ...;
// empty where the segment has no such step (the button then does nothing).
std::string_view step_screen(const core::SegmentRecord& rec, int step);

// ---- Starting and undoing ---------------------------------------------------------------

// A fresh segment for the sheet: every number 0 and the title and stable
// "None", but the rating as it was.
void reset_segment(core::SegmentRecord& rec);

// Clear the fields owned by the step that a Back makes current again, for
// each kind of segment. A match Back also clears the purpose, whatever the step.
void clear_match_step(core::SegmentRecord& rec, int step);
void clear_interview_step(core::SegmentRecord& rec, int step);
void clear_angle_step(core::SegmentRecord& rec, int step);
