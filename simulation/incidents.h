// The day's backstage incidents at the player's promotion.
#pragma once

// Raises the day's incidents into the pending list "incident.tmp" of the
// running game. A step of the day advance, run once every day.
void daily_incidents();
