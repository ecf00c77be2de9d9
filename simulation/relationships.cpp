#include "simulation/relationships.h"

#include "core/game_state.h"
#include "core/globals.h"
#include "core/random.h"
#include "simulation/day_steps.h"

namespace relationships {
using namespace core;

// Two workers are candidates for a bond when their popularity lies within
// 15 of each other; exactly 15 apart is too far.
bool close_in_popularity(int16_t a, int16_t b) { return b - 15 < a && a < b + 15; }

// Whether a relationship already joins the pair, in either order.
bool related(int16_t first, int16_t second) {
  if (!open_file(relate_stem)) return true;
  const bool found = find_record<RelationshipRecord>(
      relate_stem, [&](const RelationshipRecord& r) { return r.joins(first, second); });
  close_file(relate_stem);
  return found;
}

void add_drawn(int16_t first, int16_t second, bool may_love) {
  if (related(first, second)) return;
  int16_t kind = 0;
  if (may_love) {
    kind = static_cast<int16_t>(random_number(6) - 1);
    if (kind == 0) kind = relationship_kind::love;
  } else {
    kind = static_cast<int16_t>(random_number(4) + 1);
  }
  add_relationship(first, second, kind);
}

template <class Rec>
bool drop_worker(Stem<Rec> stem, int16_t wres_id) {
  return compact_file<Rec>(stem, [wres_id](int32_t, const Rec& r) { return r.wres1 == wres_id || r.wres2 == wres_id; });
}

}  // namespace relationships

void add_relationship_female(int16_t first, int16_t second) { relationships::add_drawn(first, second, true); }

void add_relationship_male(int16_t first, int16_t second) { relationships::add_drawn(first, second, false); }

bool delete_wres_teams(int16_t wres_id) { return relationships::drop_worker(core::team_stem, wres_id); }

bool delete_wres_relations(int16_t wres_id) { return relationships::drop_worker(core::relate_stem, wres_id); }

// One random pair of workers of similar popularity, from anywhere in the
// industry, may form a bond.
bool monthly_new_relationship() {
  using namespace core;
  if (!open_file(wres_stem)) return true;
  const int32_t workers = wres_count;
  if (workers < 1 || !read_record(wres_stem, random_number(workers))) {
    close_file(wres_stem);
    return true;
  }
  const WrestlerRecord first = wres_rec;
  bool read = read_record(wres_stem, random_number(workers));
  for (int redraws = 0; read && redraws < 4 && !relationships::close_in_popularity(first.over, wres_rec.over);
       ++redraws) {
    read = read_record(wres_stem, random_number(workers));
  }
  close_file(wres_stem);
  if (!read || wres_rec.id == first.id) return true;
  if (first.gender == flag_true)
    add_relationship_male(first.id, wres_rec.id);
  else
    add_relationship_female(first.id, wres_rec.id);
  return true;
}
