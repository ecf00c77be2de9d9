/*
 * Builds the first two angle steps on a shared frame: CatalogueStep adds a description label under
 * the single list and lengthens the dialog to fit it. frmAngleStyle offers the catalogue's
 * categories and stores the chosen number in match_rec.style, or disables itself when the
 * promotion has too few writers. frmAngleType then lists only the types of match_rec.style that
 * angle_offered allows for the promotion's risk, size and today's date, and stores the chosen
 * type's number in match_rec.match_type. The style step must therefore have run before the type
 * list is filled.
 */
#include "booking/angle_forms.h"

#include <algorithm>

#include "booking/booking_look.h"
#include "core/angle_catalogue.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"

using namespace core;

namespace {

// ---- Geometry (twips) ----------------------------------------------------------------
// The type step is wide enough for the longest type name whole ("Diva Walks
// In On An Unintentional Compromising Situation"); the category step is as
// wide as the other step dialogs. Descriptions get two lines.
constexpr int type_step_width = 9000, category_step_width = 6000;
// All sizes are in twips, so a two-line description is 2 × 270 = 540 high and the dialog grows by
// 540 + 120 = 660.
constexpr int margin = 240, line_height = 270, gap = 120;

}  // namespace

// ---- The frame -------------------------------------------------------------------------

CatalogueStep::CatalogueStep(std::string name, std::string heading, const BoxRow& row, int width,
                             int description_lines)
    : ChoiceStep(std::move(name), std::move(heading), {row}, true, width) {
  booking_look::light(lbldesc, 10, false);
  lbldesc.set_caption("???");
  // The description goes between the list and the buttons.
  const int top = cmbstyle().top() + cmbstyle().height() + gap;
  const int height = description_lines * line_height;
  lbldesc.place(margin, top, width - 2 * margin, height);
  // The label must be placed before the dialog grows, so the buttons end up below it.
  make_room(height + gap);
  // The lambda runs only at click time, when the derived step exists, so the derived
  // show_description is reached rather than the abstract one.
  cmbstyle().on_click([this] { show_description(); });
}

// The growth adds to the current size, so repeated calls add up; frmAngleType grows by 660 and
// then 390.
void CatalogueStep::make_room(int height) {
  cmddone.set_top(cmddone.top() + height);
  cmdback.set_top(cmdback.top() + height);
  const int width = imgback.width();
  // The old background height is read here, before place() changes it; swapping the two lines
  // would add the height twice.
  set_size(width, imgback.height() + height);
  imgback.place(0, 0, width, imgback.height() + height);
}

// ---- The category -----------------------------------------------------------------------

frmAngleStyle::frmAngleStyle()
    : CatalogueStep("frmAngleStyle", "Book Step 2", {"lblstyle", "Style", "cmbstyle", "The content of this segment"},
                    category_step_width, 2) {}

// On a pay-per-view card, shows stays 1 and only the card counts; otherwise only TV records of the
// player's promotion count. Both record files are read again on every call.
bool frmAngleStyle::enough_writers() {
  int shows = 1;
  if (ppv_card == flag_false) {
    // Every show of the promotion counts, one being dropped today too.
    std::vector<TvShowRecord> tv;
    read_all_records(tv_stem, tv);
    shows = static_cast<int>(std::count_if(tv.begin(), tv.end(), [](const TvShowRecord& t) { return t.fed_id == player_fed_id; }));
  }
  std::vector<StaffRecord> staff;
  read_all_records(staff_stem, staff);
  const int writers = static_cast<int>(std::count_if(staff.begin(), staff.end(), [](const StaffRecord& s) {
    return s.employer == player_fed_id && s.role == staff_role::writer;
  }));
  // For example, two TV shows need 4 writers, so 3 writers fail; four or more shows need 10.
  const int needed = shows == 0 ? 1 : shows == 1 ? 2 : shows == 2 ? 4 : shows == 3 ? 6 : 10;
  return writers >= needed;
}

void frmAngleStyle::clear_fields() { match_rec.style = 0; }

void frmAngleStyle::fill_lists() {
  cmbstyle().clear();
  // Both the list and Done are disabled, so no category can be booked, and the early return keeps
  // the warning from being overwritten by a description.
  if (!enough_writers()) {
    cmbstyle().add_item("Not Enough Writers!");
    cmbstyle().set_text("Not Enough Writers!");
    cmbstyle().set_enabled(false);
    cmddone.set_enabled(false);
    lbldesc.set_caption("You do not have enough writers to use angles.");
    return;
  }
  for (const AngleCategory& category : angle_categories()) cmbstyle().add_item(std::string(category.name));
  // If no category bears this name, show_description finds no match and the label keeps its
  // earlier caption.
  cmbstyle().set_text("Video Angles");
  show_description();
}

void frmAngleStyle::show_description() {
  for (const AngleCategory& category : angle_categories()) {
    // The text is compared untrimmed, unlike in cmddone_Click.
    if (cmbstyle().text() == category.name) lbldesc.set_caption(std::string(category.description));
  }
}

void frmAngleStyle::cmddone_Click() {
  const std::string picked = trim(cmbstyle().text());
  for (const AngleCategory& category : angle_categories()) {
    // When no name matches, style keeps its value, which is 0 after clear_fields.
    if (picked == category.name) match_rec.style = category.number;
  }
  report_booked(false);
}

// ---- The type ----------------------------------------------------------------------------

frmAngleType::frmAngleType()
    : CatalogueStep("frmAngleType", "Book Step 3", {"lblstyle", "", "cmbstyle"}, type_step_width, 2) {
  // The list has no heading: it takes the whole width.
  label(0).set_visible(false);
  // The heading is hidden, so the list starts at the margin and spans the full inner width.
  cmbstyle().place(margin, cmbstyle().top(), type_step_width - 2 * margin, cmbstyle().height());
  booking_look::light(lblnote, 9, false);
  lblnote.set_caption("Note: Angles marked with a * will cause a worker to turn if set.");
  lblnote.place(margin, lbldesc.top() + lbldesc.height() + gap / 2, type_step_width - 2 * margin, line_height);
  make_room(line_height + gap);
}

void frmAngleType::clear_fields() { match_rec.match_type = 0; }

void frmAngleType::fill_lists() {
  // The day is reduced to day and month, without a year, before angle_offered sees it.
  const std::string day = trim(format_date(game_date, "dd mmmm"));
  cmbstyle().clear();
  for (const AngleType& type : angle_types(match_rec.style)) {
    if (angle_offered(type, promo_rec.risk, promo_rec.size, day)) cmbstyle().add_item(std::string(type.name));
  }
  // The first offered type is preselected; when none is offered, the list stays empty and the
  // description is unchanged.
  if (cmbstyle().list_count() > 0) cmbstyle().set_text(cmbstyle().list(0));
  show_description();
}

void frmAngleType::show_description() {
  if (const AngleType* type = angle_type_named(cmbstyle().text())) lbldesc.set_caption(std::string(type->description));
}

void frmAngleType::cmddone_Click() {
  // The number is looked up by trimmed name within the chosen category; when nothing is found,
  // match_type keeps its value, which is 0 after clear_fields.
  if (const auto number = angle_number(match_rec.style, trim(cmbstyle().text()))) match_rec.match_type = *number;
  report_booked(false);
}
