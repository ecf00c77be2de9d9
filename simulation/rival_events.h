// The monthly event of every computer promotion. On the 2nd of each month the
// day advance hands each computer promotion to plan_cpu_events (declared with
// the other day steps): a promotion without an event this month gets one,
// named from its initials and a drawn show name; an existing event of the
// month moves to one of the month's last three Sundays; a weekly event only
// follows the promotion's size and image. Events stay on file from year to
// year, so a month's event is named once and dated afresh every year.
#pragma once

#include <string>

#include "core/dates.h"

// One of the show names a computer promotion names its events after, drawn.
std::string random_show_name();

// The date is the last Sunday of its month.
bool is_last_sunday(core::Date date);
// The last Sunday of the month holding the date.
core::Date last_sunday_of_month(core::Date date);
// The Sunday of a monthly event in the month holding the date: the last, the
// second-last or the third-last of the month, one draw of three.
core::Date draw_event_sunday(core::Date date);
