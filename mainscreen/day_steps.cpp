#include "mainscreen/day_steps.h"

// The steps not yet part of the game: each does nothing and is done at once.
// The steps already built live under simulation/ and mainscreen/, each in its own file.

bool weekly_global_scene() { return true; }
bool weekly_industry_state() { return true; }
bool weekly_advertising() { return true; }
bool weekly_roster_size() { return true; }
bool monthly_image_money_trends() { return true; }
