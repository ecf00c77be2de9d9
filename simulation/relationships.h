// Bonds between workers: the relationships that form by themselves once a
// month, and the tag teams and relationships that go when a worker retires.
#pragma once

#include <cstdint>

// A new relationship of the pair unless one already joins them (in either
// order): after a woman drawn first any kind from Love to Friendship (Love
// twice as likely as each other kind), after a man any kind but Love. The
// kind is drawn only when the pair is new.
void add_relationship_female(int16_t first, int16_t second);
void add_relationship_male(int16_t first, int16_t second);

// Every tag team (relationship) the worker belongs to is removed from
// "teams.dat" ("relate.dat"); the others keep their order. False after a
// reported file failure.
bool delete_wres_teams(int16_t wres_id);
bool delete_wres_relations(int16_t wres_id);
