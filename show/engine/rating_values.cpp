// What a worker brings to a segment: his in-ring, crowd and talking values,
// and the chemistry between opponents and between tag partners.
#include <cstdlib>
#include <string>

#include "core/globals.h"
#include "core/japan.h"
#include "core/lookups.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/text.h"
#include "show/engine/arithmetic.h"
#include "show/engine/show_engine.h"

using namespace core;

namespace show {

namespace {

// Rates what a worker brings to a segment (in-ring, crowd and talking values) and adjusts
// match_quality for how two opponents or two tag partners mesh, sending worker or road-agent mail
// along the way. Each method loads a worker into the shared wres_rec buffer with
// lookup_wres_record, and returns 0 or skips when he is not found. Scanning the whole roster
// leaves that buffer on the last worker. So the chemistry code copies each worker into a Noted
// first, and re-looks-up a worker after a scan before reading him again. Two skills count as close
// when they differ by less than 10.
bool close_to(int a, int b) { return std::abs(a - b) < 10; }

// Every worker, looked at where he is stored: the buffer ends on the last
// one and wres_pos past him, as reading them all through the buffer leaves
// them. "wrestler.dat" is open.
template <class Visit>
void look_at_every_worker(Visit&& visit) {
  // After the scan, wres_pos points one past the last record, as a full read-through leaves it;
  // with no workers it is left untouched.
  scan_records<WorkerView>(wres_stem, [&](int32_t, const WorkerView& c) { visit(c); });
  if (wres_count >= 1) wres_pos = wres_count + 1;
}

// The last of the worker's slots holding the player's promotion, whose
// disposition and split count there; he works for it.
std::size_t player_slot(const WorkerView& c) { return static_cast<std::size_t>(c.last_slot_of(player_fed_id)); }

// A worker's values that the chemistry compares, noted before the buffer moves.
struct Noted {
  // The id lets a worker be loaded again after the buffer has moved on.
  int16_t id = 0;
  std::string name;
  std::string picture;
  int16_t brawl = 0, tech = 0, speed = 0, over = 0, position = 0;
};

// Reads whatever wres_rec holds now, so call it straight after looking up the worker meant.
Noted note_worker() {
  return {wres_rec.id,   trim(wres_rec.name), trim(wres_rec.picture), wres_rec.brawl,
          wres_rec.tech, wres_rec.speed,      wres_rec.over,          slot_position(player_fed_id)};
}

// One point for each of brawl, speed and tech within 10, so 0 to 3. For example, brawl 70/75,
// speed 40/60 and tech 55/64 give 2.
int ring_points(const Noted& a, const Noted& b) {
  return static_cast<int>(close_to(a.brawl, b.brawl)) + static_cast<int>(close_to(a.speed, b.speed)) +
         static_cast<int>(close_to(a.tech, b.tech));
}

void worker_mail(const Noted& from, const std::string& text) { add_mail(from.name, text, from.picture); }

// Positions from midcard through jobber, inclusive, in card_position order.
bool tag_division_position(int16_t position) {
  return position >= card_position::midcard && position <= card_position::jobber;
}

}  // namespace

// ---- Rating values --------------------------------------------------------------

int16_t ShowEngine::wres_ring_value(int16_t id) {
  if (!lookup_wres_record(id)) return 0;
  const WrestlerRecord& w = wres_rec;
  // The best fighting skill; ties go to brawling, then to technical.
  int best = w.brawl;
  int other1 = w.tech, other2 = w.speed;
  // Tech beats brawl only when strictly higher, and needs at least speed's value; with all three
  // equal, brawl stays best.
  if (w.tech > w.brawl && w.tech >= w.speed) {
    best = w.tech;
    other1 = w.brawl;
    other2 = w.speed;
  }
  // Speed must be strictly above both others to lead.
  if (w.speed > w.brawl && w.speed > w.tech) {
    best = w.speed;
    other1 = w.brawl;
    other2 = w.tech;
  }
  // With best 80 this starts from 80 × 0.75 = 60; each other skill within 10 of the best then
  // multiplies by 1.04.
  int value = whole(best * 0.75);
  // A second and a third skill close to the best make a rounder worker.
  if (other1 + 10 > best) value = whole(value * 1.04);
  if (other2 + 10 > best) value = whole(value * 1.04);
  value += whole(w.morale * 0.2);
  value += whole(w.stiff * 0.05);
  // The low-morale cut applies after the morale bonus has already been added.
  if (w.morale < 60) value = whole(value * 0.9);
  // Condition tiers: below 30 halves the value, 30–59 keeps 70%, 60–89 keeps 90%, and 90 or more
  // leaves it unchanged.
  if (w.condition < 30) {
    value = whole(value * 0.5);
  } else if (w.condition < 60) {
    value = whole(value * 0.7);
  } else if (w.condition < 90) {
    value = whole(value * 0.9);
  }
  return to_i16(value);
}

int16_t ShowEngine::wres_crowd_value(int16_t id) {
  if (!lookup_wres_record(id)) return 0;
  const WrestlerRecord& w = wres_rec;
  int value = whole(w.over * 0.8) + whole(w.charisma * 0.15);
  if (w.morale > 90) value = whole(value * 1.04);
  if (w.morale < 60) value = whole(value * 0.9);
  // The cap comes before the look and diva bonuses, so those can lift the value past 95.
  if (value > 95) value = 95;
  if (w.superstar_look == flag_true) value += whole(w.charisma * 0.05);
  // The diva bonus applies only if the value is still under 90 after the look bonus.
  if (value < 90 && w.diva == flag_true) value += whole(w.charisma * 0.08);
  return to_i16(value);
}

int16_t ShowEngine::wres_mic_value(int16_t id) {
  if (!lookup_wres_record(id)) return 0;
  // A copy, because the roster scan below overwrites wres_rec.
  const WrestlerRecord w = wres_rec;
  int value = whole(w.charisma * 0.6) + whole(w.over * 0.4);
  if (w.superstar_look == flag_true) value += whole(w.charisma * 0.05);
  if (value < 90 && w.diva == flag_true) value += whole(w.charisma * 0.08);

  // A weak talker on his own may ask for a manager to talk for him.
  const int r = random_number(10);
  const int16_t manager = slot_manager(player_fed_id);
  // A solo interview is an interview segment with style 1.
  const bool single_interview = match_rec.segment_type == segment_kind::interview && match_rec.style == 1;
  // The ask needs all of these: the 1-in-10 draw hits 2, charisma is below 80, and the segment is
  // a solo interview.
  if (r != 2 || w.charisma >= 80 || !single_interview) return to_i16(value);
  // Charisma must also trail over by more than 10 or sit below 60, and the worker must have no
  // manager yet.
  if (!(w.charisma + 10 < w.over || w.charisma < 60) || manager != 0) return to_i16(value);

  const std::string disposition = trim(slot_disposition(player_fed_id));
  std::string choice(none_text);
  int best = 0;
  look_at_every_worker([&](const WorkerView& c) {
    if (c.id() == w.id || c.status() != "Nor" || japan_touring(c.japan()) || !c.works_for(player_fed_id) ||
        c.position_at(player_fed_id) != card_position::manager) {
      return;
    }
    // Up to 4 points: over and charisma each score one within 5 and another within 10.
    int points = 0;
    const int over_gap = std::abs(c.over() - w.over);
    const int charisma_gap = std::abs(c.charisma() - w.charisma);
    if (over_gap <= 5) ++points;
    if (over_gap <= 10) ++points;
    if (charisma_gap <= 5) ++points;
    if (charisma_gap <= 10) ++points;
    // A manager whose disposition differs from the worker's scores nothing.
    if (c.disposition(player_slot(c)) != disposition) points = 0;
    // At least 2 points are needed; on a tie the first one found is kept.
    if (points > 1 && points > best) {
      best = points;
      choice = trimmed(c.name());
    }
  });
  // The scan moved the buffer, so the worker is loaded again before his name and picture are used.
  if (choice != none_text && lookup_wres_record(id)) {
    add_mail(trim(wres_rec.name),
             "How about hooking me up with " + choice +
                 " as a manager? It would improve my interviews and give an extra dimension to my character.",
             trim(wres_rec.picture));
  }
  return to_i16(value);
}

// ---- Chemistry ------------------------------------------------------------------

std::string ShowEngine::similar_wres(int16_t x1, int16_t x2) {
  // Works on whoever wres_rec holds, so the caller must have loaded him first; copied because the
  // scan below moves the buffer.
  const WrestlerRecord w = wres_rec;
  bool feuding = false;
  // Only the first eight feud slots are checked.
  for (int32_t slot = 1; slot <= 8 && slot <= feud_count; ++slot) {
    if (!read_record(feud_stem, slot)) break;
    const FeudRecord& f = feud_rec;
    // A feud slot whose first worker is 0 is ignored.
    if (f.wres1 != 0 && (w.id == f.wres1 || w.id == f.wres2 || w.id == f.wres3 || w.id == f.wres4)) feuding = true;
  }
  const std::string disposition = trim(slot_disposition(player_fed_id));
  const std::string split = trim(slot_split(player_fed_id));
  // A worker under 50 in every skill and under 70 over gets no suggestion.
  if (w.brawl < 50 && w.tech < 50 && w.speed < 50 && w.over < 70) return std::string(none_text);
  if (feuding) return std::string(none_text);

  std::string choice(none_text);
  int best = 0;
  look_at_every_worker([&](const WorkerView& c) {
    // Candidates must be within 15 of his over (exclusive) and placed above jobber.
    if (!c.works_for(player_fed_id) || c.id() == x1 || c.id() == x2 || japan_touring(c.japan()) ||
        c.status() != "Nor" || !(c.over() + 15 > w.over && c.over() - 15 < w.over) ||
        c.position_at(player_fed_id) >= card_position::jobber) {
      return;
    }
    int points = static_cast<int>(close_to(c.brawl(), w.brawl)) + static_cast<int>(close_to(c.speed(), w.speed)) +
                 static_cast<int>(close_to(c.tech(), w.tech));
    // Only someone of the other side, on the same roster, of the same gender.
    if (c.disposition(player_slot(c)) == disposition) points = 0;
    if (c.split(player_slot(c)) != split) points = 0;
    if (c.gender() != w.gender) points = 0;
    // At least 2 of the 3 skills must be close; ties keep the first found.
    if (points >= 2 && points > best) {
      best = points;
      choice = trimmed(c.name());
    }
  });
  return choice;
}

void ShowEngine::ring_chemistry(int16_t a, int16_t b) {
  if (!lookup_wres_record(a)) return;
  const Noted wa = note_worker();
  if (!lookup_wres_record(b)) return;
  const Noted wb = note_worker();

  // 3 close skills raise quality by 20%, 2 by 10%, 1 changes nothing, and 0 lowers it by 5%;
  // results are held within 0–100.
  switch (ring_points(wa, wb)) {
    case 3:
      match_quality = to_i16(std::min(100, whole(match_quality * 1.2)));
      if (random_number(5) == 1) {
        road_agent_mail(wa.name + " and " + wb.name +
                        " have a fantastic chemistry in the ring, it adds a lot to the match.");
      }
      break;
    case 2:
      match_quality = to_i16(std::min(100, whole(match_quality * 1.1)));
      if (random_number(5) == 1) {
        road_agent_mail(wa.name + " and " + wb.name + " work pretty well together due to their similar styles.");
      }
      break;
    case 1:
      break;
    default: {
      match_quality = to_i16(std::max(0, whole(match_quality * 0.95)));
      // The "didn't click" note is only sent while the match still rates 50 or more.
      if (random_number(5) == 1 && match_quality >= 50) {
        road_agent_mail(wa.name + " and " + wb.name +
                        " didn't 'click' in their match, maybe due to their mismatched skills causing their "
                        "styles not to gel?");
      }
      if (random_number(4) != 2) break;
      // The more over of the two asks for a better suited opponent.
      const bool a_complains = wa.over > wb.over;
      const Noted& from = a_complains ? wa : wb;
      // similar_wres reads the buffer, so the complainer is loaded first. After its scan he is
      // loaded again, so the buffer ends on him.
      lookup_wres_record(from.id);
      const std::string x = similar_wres(a, b);
      lookup_wres_record(from.id);
      if (x == none_text) break;
      if (a_complains) {
        worker_mail(wa, wb.name + " and me don't really click. How about booking me against someone like " + x +
                            "? I think our styles would really work well together.");
      } else {
        worker_mail(wb, wa.name + " and me don't have much chemistry in the ring. How about putting me in a "
                                  "program with a worker like " +
                            x + "? I think our styles would really work well together.");
      }
      break;
    }
  }
}

int16_t ShowEngine::team_state(int16_t a, int16_t b) {
  // Returns 0 when the team file will not open or no team joins the pair, 1 for an inactive team
  // and 2 for an active one.
  if (!open_file(team_stem)) return 0;
  int16_t state = 0;
  if (find_record<TeamRecord>(team_stem, [&](const TeamRecord& t) { return t.joins(a, b); })) {
    state = team_rec.active == flag_true ? 2 : 1;
  }
  close_file(team_stem);
  return state;
}

void ShowEngine::team_chemistry(int16_t p1, int16_t p2, int16_t p3, int16_t p4) {
  // Checks the pairs p1–p2 and p3–p4; a missing worker skips only his own pair.
  for (const auto& [a, b] : {std::pair{p1, p2}, std::pair{p3, p4}}) {
    if (!lookup_wres_record(a)) continue;
    const Noted wa = note_worker();
    if (!lookup_wres_record(b)) continue;
    const Noted wb = note_worker();
    const int16_t state = team_state(a, b);
    // Three skill points plus one when their over values are within 10, so 0 to 4.
    int points = ring_points(wa, wb) + static_cast<int>(close_to(wa.over, wb.over));

    // A partner far more over than the other wants out of an active team.
    const int r = random_number(5);
    if (wa.over - 15 > wb.over && state == 2 && r == 1) {
      worker_mail(wa, "I don't think regularly teaming with " + wb.name +
                          " is a good idea. I'm getting far bigger crowd reactions - how about making the team "
                          "inactive and giving me a singles run?");
      points = 0;
    }
    if (wb.over - 15 > wa.over && state == 2 && r == 3) {
      worker_mail(wb, "I think this regular team with " + wa.name +
                          " has run its course. I'm far more over - what about making the team inactive and "
                          "letting me have a solo run?");
      points = 0;
    }

    bool request = false;
    // 4 points raise quality by 10% and 3 points by 5%, capped at 100. Only these two outcomes can
    // lead to a team request.
    if (points == 4) {
      match_quality = to_i16(std::min(100, whole(match_quality * 1.1)));
      if (random_number(5) == 1) {
        road_agent_mail(wa.name + " and " + wb.name +
                        " blend as a team really well, probably due to their similar styles.");
      }
      request = random_number(5) == 2;
    } else if (points == 3) {
      match_quality = to_i16(std::min(100, whole(match_quality * 1.05)));
      if (random_number(5) == 2) {
        road_agent_mail(wa.name + " and " + wb.name + " work well together as a team, it adds to their matches.");
      }
      request = random_number(8) == 2;
    }
    // A request goes out only when both hold tag-division positions and the team is not already
    // active.
    if (!request || !tag_division_position(wa.position) || !tag_division_position(wb.position) || state == 2) {
      continue;
    }
    // On equal over, b writes.
    const bool b_writes = wb.over >= wa.over;
    // With no team on file they ask to form one; with an inactive team (state 1) they ask for it
    // to be made active again.
    if (state == 0) {
      if (b_writes) {
        worker_mail(wb, "I think hooking me and " + wa.name +
                            " up in a regular tag team would work. We could get ourselves over, and use that to "
                            "launch our singles careers.");
      } else {
        worker_mail(wa, "How about putting me and " + wb.name +
                            " together in a regular team? I think we could get over, and use that to set up our "
                            "singles careers later on.");
      }
    } else if (b_writes) {
      worker_mail(wb, wa.name + " and me have a good chemistry. What about making our tag team active once more, "
                                "and giving us a run in the tag division?");
    } else {
      worker_mail(wa, "Me and " + wb.name +
                          " work well together. How about making our team active again, and letting us loose in "
                          "the tag division for a while?");
    }
  }
}

}  // namespace show
