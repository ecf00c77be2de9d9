// What the game sets once as it starts, before any game is loaded.
#pragma once

// The globals the title screen sets for every later screen: the number of
// gimmicks, and the names of the days (Monday first) and months (January
// first) in day_names and month_names.
void set_start_up_globals();
