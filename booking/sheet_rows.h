// The texts of the booking sheet's step rows (frmBookSheet's txtstep, txtdesc
// and their tooltips): the prompt of the open step and the description of
// every step already booked, worded from the segment being booked.
//
// Which function fills which row (row numbers as in the control arrays, 0-9):
//   step_caption(i)                   txtstep(i): " 1" .. " 10"
//   current_step_row(...)             txtdesc(section): the prompt of the open
//                                     step, and its tooltip emptied at steps 6, 7
//   segment_type_row                  row 0 of every kind
//   angle_style_row                   angle row 1, the category
//   angle_type_row                    angle row 2, the angle's name
//   angle_participants_row            angle row 3, the cast
//   interview_style_row               interview row 1
//   interview_participants_row        interview row 2
//   interview_targets_row             interview row 3
//   interview_purpose_row             interview row 4
//   match_style_row                   match row 1, the layout
//   match_type_row                    match row 2
//   match_participants_row            match row 3 (with the guest referee)
//   match_title_row                   match row 4
//   match_result_row                  match row 5
//   match_finish_row                  match row 6, caption and tooltip
//   match_aftermath_row               match row 7, caption and tooltip
//   match_purpose_row                 match row 8
//   describe_segment                  every description above, rows 0-9, in
//                                     the order the sheet writes them
//
// An empty optional means "write nothing": the label keeps the caption (or
// tooltip) it had, which is how a passed step keeps its prompt or "???".
//
// The row functions that name workers use the lookups of segment_summary.h and
// so need "wrestler.dat" open (open_file(wres_stem)); describe_segment opens
// and closes it itself. A missing worker is named "Error".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/records.h"

// What one redraw writes into one row's label.
struct SheetRow {
  std::optional<std::string> caption;
  std::optional<std::string> tooltip;

  bool operator==(const SheetRow&) const = default;
};

// ---- The frame ---------------------------------------------------------------

// The step number of row i (0-9) with a blank for its sign: " 1" .. " 10".
std::string step_caption(int row);
// The prompt written into txtdesc(section). Steps 6 to 8 have a prompt only
// while the segment is not finished; at steps 6 and 7 (not finished) the
// tooltip is emptied as well, whatever the kind.
SheetRow current_step_row(int16_t section, int16_t segment_type, bool finished);

// ---- Row 0 ---------------------------------------------------------------------

std::optional<std::string> segment_type_row(const core::SegmentRecord& seg);

// ---- Angles (segment_type 3) -----------------------------------------------------

std::optional<std::string> angle_style_row(const core::SegmentRecord& seg);
std::optional<std::string> angle_type_row(const core::SegmentRecord& seg);
std::optional<std::string> angle_participants_row(const core::SegmentRecord& seg);

// ---- Interviews (segment_type 2) -------------------------------------------------

std::optional<std::string> interview_style_row(const core::SegmentRecord& seg);
std::optional<std::string> interview_participants_row(const core::SegmentRecord& seg);
// Written only once the targets step is passed (section above 3).
std::optional<std::string> interview_targets_row(const core::SegmentRecord& seg, int16_t section);
std::optional<std::string> interview_purpose_row(const core::SegmentRecord& seg);

// ---- Matches (segment_type 1) ----------------------------------------------------

std::optional<std::string> match_style_row(const core::SegmentRecord& seg);
std::optional<std::string> match_type_row(const core::SegmentRecord& seg);
std::optional<std::string> match_participants_row(const core::SegmentRecord& seg);
// Written only on the redraw right after the title step (section 5).
std::optional<std::string> match_title_row(const core::SegmentRecord& seg, int16_t section);
std::optional<std::string> match_result_row(const core::SegmentRecord& seg);
SheetRow match_finish_row(const core::SegmentRecord& seg);
SheetRow match_aftermath_row(const core::SegmentRecord& seg);
std::optional<std::string> match_purpose_row(const core::SegmentRecord& seg);

// ---- All rows ----------------------------------------------------------------------

// The descriptions of one redraw, indexed by row (row 9 never gets one), for
// the segment's kind. Opens and closes "wrestler.dat"; the name lookups leave
// the last worker they read in wres_rec.
std::array<SheetRow, 10> describe_segment(const core::SegmentRecord& seg, int16_t section);
