// The workers themselves, before and after a segment is rated: proposed
// gimmicks debut, workers out of shape or unmotivated are noted, workers
// asked to put someone over who would not sell cost the match, egos clash
// between winner and loser, very stiff or very soft workers mark the match,
// and a title match without its champion confuses the crowd.
#include <algorithm>
#include <string>

#include "core/globals.h"
#include "core/japan.h"
#include "core/lookups.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/reaction_mails.h"
#include "core/record_file.h"
#include "core/stables.h"
#include "core/teams.h"
#include "core/text.h"
#include "show/engine/arithmetic.h"
#include "show/engine/show_engine.h"

using namespace core;

namespace show {

namespace {

// Slots count from 1, so entry(1) reads participants[0].
int16_t entry(int k) { return match_rec.participants[static_cast<std::size_t>(k - 1)]; }

// Gender -1 marks a man; any other value reads as a woman.
bool is_man(const WrestlerRecord& w) { return w.gender == -1; }

// A value lowered by `amount`, never below 0.
int16_t lowered(int value, int amount) { return to_i16(std::max(0, value - amount)); }

// A worker's values the ego step compares, noted before the buffer moves.
struct Noted {
  int16_t id = 0;
  std::string name;
  std::string picture;
  int16_t age = 0;
  int16_t attitude = 0;
  // The card position in the player's promotion at the moment of noting.
  int16_t position = 0;
};

// Call right after locate_wres: it copies whatever worker is in wres_rec at that moment.
Noted note_worker() {
  return {wres_rec.id,       trim(wres_rec.name), trim(wres_rec.picture), wres_rec.age,
          wres_rec.attitude, slot_position(player_fed_id)};
}

void mail_from(const Noted& w, const std::string& text) { add_mail(w.name, text, w.picture); }

// The texts of one band of the ego clash: the complainer's mail, the cuts,
// the other worker's answer and what he loses.
struct EgoBand {
  std::string complaint;  // after the other's name
  // These are fractions of quality and crowd: 0.12 taken from a quality of 100 leaves 88.
  double quality_cut;
  double crowd_cut;
  std::string answer;  // after the complainer's name
  std::string answer_prefix;
  // Points of overness the other worker loses, never below 0.
  int over_loss;
};

}  // namespace

// ---- Before a segment ---------------------------------------------------------------

void ShowEngine::match_worker_checks() {
  const int16_t layout = match_rec.style;
  const int16_t type = match_rec.match_type;
  // Each checked worker debuts any proposed gimmick, then gets a condition remark. debut_gimmick
  // keeps the same worker in wres_rec, so the remark reads his updated record.
  auto check = [this](int16_t id) {
    if (!locate_wres(id)) return;
    if (wres_rec.proposed_gimmick != no_proposed_gimmick) debut_gimmick();
    condition_remarks();
  };
  check(entry(1));
  check(entry(2));
  // The referee only debuts a gimmick; his condition is never remarked on.
  if (match_rec.referee_id != 0 && locate_wres(match_rec.referee_id) &&
      wres_rec.proposed_gimmick != no_proposed_gimmick) {
    debut_gimmick();
  }
  auto in = [layout](std::initializer_list<int16_t> layouts) {
    return std::ranges::find(layouts, layout) != layouts.end();
  };
  // The layout decides which slots are checked. Layout 2 checks slots 1 to 4, layout 4 slots 1 to
  // 6 and layout 6 slots 1 to 8. Layout 10 with match type 1 checks only slots 1 to 3.
  const bool handicap_one = layout == 10 && type == 1;
  if (layout != 1) check(entry(3));
  if (!in({1, 3}) && !handicap_one) check(entry(4));
  if (!in({1, 2, 3, 5}) && !handicap_one) check(entry(5));
  if (!in({1, 2, 3, 5, 10})) check(entry(6));
  if (!in({1, 2, 3, 4, 5, 7, 10})) {
    check(entry(7));
    check(entry(8));
  }
  if (layout == 11) {
    check(entry(9));
    check(entry(10));
  }
  // The rest of the field only debuts its gimmicks.
  for (int k = layout == 11 ? 11 : 9; k <= 30; ++k) {
    // Slots from 9 (11 for layout 11) to 30 that hold an id above 0 only debut gimmicks. Lower
    // slots the layout skipped get nothing.
    if (entry(k) > 0) debut_gimmick_by_id(entry(k));
  }
}

void ShowEngine::talk_worker_checks() {
  if (match_rec.segment_type == segment_kind::angle) {
    // In an angle, the first six slots debut gimmicks unless angle_offscreen_role marks them.
    for (int k = 1; k <= 6; ++k) {
      if (entry(k) > 0 && !angle_offscreen_role(entry(k))) debut_gimmick_by_id(entry(k));
    }
  } else if (match_rec.segment_type == segment_kind::interview) {
    int speakers = 0;
    // The interview style sets how many leading slots speak: 1 for style 1, 2 for styles 2 and 3,
    // 3 for style 4, and none otherwise.
    switch (match_rec.style) {
      case 1:
        speakers = 1;
        break;
      case 2:
      case 3:
        speakers = 2;
        break;
      case 4:
        speakers = 3;
        break;
      default:
        break;
    }
    for (int k = 1; k <= speakers; ++k) {
      if (entry(k) > 0) debut_gimmick_by_id(entry(k));
    }
  }
  // A stable's hype video shows the stable, not its members in person.
  const bool stable_video =
      match_rec.segment_type == segment_kind::angle && match_rec.style == 3 && match_rec.match_type == 5;
  // A stable's members debut their gimmicks here unless the segment is the stable's video.
  const std::string stable = trim(match_rec.stable_name);
  if (!stable_video && stable != none_text) debut_stable_gimmicks(stable);
}

void ShowEngine::condition_remarks() {
  const WrestlerRecord& w = wres_rec;
  const std::string name = trim(w.name);
  const std::string he = is_man(w) ? "He" : "She";
  // A worker gets at most one remark, checked in this order. Morale 20 with condition 35 gets the
  // first, condition 25 with morale 50 the second, and morale 20 with condition 50 the third.
  if (w.morale < 30 && w.condition < 40) {
    view.txtroad.text += name + " looked unmotivated and in bad shape. " + he + " blew numerous spots throughout the match. ";
  } else if (w.condition < 30) {
    view.txtroad.text += name + " is a physical wreck at the moment, and could barely do anything. " + he +
                         " needs time off to heal! ";
  } else if (w.morale < 30) {
    view.txtroad.text += name + " was sluggish and didn't put much effort in. ";
  }
}

// ---- Gimmick debuts -----------------------------------------------------------------

void ShowEngine::debut_gimmick() {
  // Works on the worker already in wres_rec and writes him back at wres_pos, so the caller must
  // have located him. Only slots employed by the player's promotion take the proposed gimmick.
  WrestlerRecord& w = wres_rec;
  for (std::size_t k = 0; k < w.employer.size(); ++k) {
    if (w.employer[k] == player_fed_id) w.gimmick[k] = w.proposed_gimmick;
  }
  const int base = is_man(w) ? 150 : 350;
  const int times = random_number(5);
  w.gimmick_freshness = to_i16(base + times * (random_number(300) + 50));
  // The proposal is cleared here, but its score is kept until it is used below and is reset
  // afterwards.
  w.proposed_gimmick = no_proposed_gimmick;
  const std::string name = trim(w.name);
  const std::string his = is_man(w) ? "his" : "her";
  int over = w.over;
  // A debut within 90 days of the last gimmick change costs 5 overness and ignores the score.
  // Otherwise the score is added, so over 50 with score 4 becomes 54 before clamping.
  if (game_date - 90 < w.gimmick_date) {
    view.txtroad.text += "The fans were confused by the gimmick change of " + name + " so soon after " + his +
                         " last one. ";
    over -= 5;
  } else {
    const int score = w.proposed_gimmick_score;
    std::string text = name + " debuted " + his + " new gimmick";
    if (score < 0) text += ", it got a negative response";
    if (score > 0) text += ", it got a positive response";
    view.txtroad.text += text + ". ";
    over += score;
  }
  w.over = clamp_rating(over);
  // The debut date restarts the 90-day window for the next change.
  w.gimmick_date = game_date;
  w.proposed_gimmick_score = 0;
  write_record(wres_stem, wres_pos);
}

void ShowEngine::debut_gimmick_by_id(int16_t id) {
  if (locate_wres(id) && wres_rec.proposed_gimmick != no_proposed_gimmick) debut_gimmick();
}

void ShowEngine::debut_stable_gimmicks(const std::string& stable_name) {
  if (!find_stable(stable_name)) return;
  // Scans the whole wrestler file and stops at the first failed read. wres_pos is set to p so that
  // debut_gimmick writes each member back to the record just read.
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) break;
    if (available_member() && wres_rec.proposed_gimmick != no_proposed_gimmick) {
      wres_pos = p;
      debut_gimmick();
    }
  }
}

bool ShowEngine::angle_offscreen_role(int16_t id) {
  if (match_rec.segment_type != segment_kind::angle) return false;
  const int16_t category = match_rec.style;
  const int16_t type = match_rec.match_type;
  // Authority-figure angles of the listed types hide slots 2 to 8. Video angles hide slots 1 to 4,
  // and for type 5 they hide any id, even one not in the segment.
  auto among = [id](int first, int last) {
    for (int k = first; k <= last; ++k) {
      if (entry(k) == id) return true;
    }
    return false;
  };
  // Booked by an authority figure.
  if (category == 2 && (type < 15 || type == 32 || type == 33 || (type >= 46 && type <= 56)) && among(2, 8)) {
    return true;
  }
  // On video.
  if (category == 3 && (among(1, 4) || type == 5)) return true;
  return false;
}

// ---- After the rating -----------------------------------------------------------------

int16_t ShowEngine::relationship_kind(int16_t a, int16_t b) { return relationship_between(a, b).value_or(-1); }

void ShowEngine::selling_and_ego() {
  const SegmentRecord& s = match_rec;
  const int16_t layout = s.style;

  // Selling: the workers asked to put the others over.
  auto judged = [&](int k) {
    // In singles, the non-winners of a purpose-3 match are judged. In tag, slots 1 and 2 are
    // judged under purpose 3 and slots 3 and 4 under purpose 2; other layouts judge nobody.
    if (layout == 1) return s.purpose == 3 && entry(k) != s.winner_id;
    if (layout == 2) return (s.purpose == 3 && k <= 2) || (s.purpose == 2 && k >= 3);
    return false;
  };
  for (int k = 1; k <= 4; ++k) {
    // Slots the layout lacks are skipped: slot 3 in singles, and slot 4 in singles and layout 3.
    if ((k == 3 && layout == 1) || (k == 4 && (layout == 1 || layout == 3))) continue;
    if (!judged(k) || !locate_wres(entry(k))) continue;
    const std::string name = trim(wres_rec.name);
    // Each poor seller cuts quality as it then stands, so cuts compound: 100 with sellers at 20
    // and 40 becomes 70 and then 56.
    if (wres_rec.sell < 30) {
      view.txtroad.text += name + " basically no-sold everything, which ruined the match. ";
      match_quality = to_i16(match_quality - whole(match_quality * 0.3));
    } else if (wres_rec.sell < 50) {
      view.txtroad.text += name + " didn't really sell very much, which hurt the match rating. ";
      match_quality = to_i16(match_quality - whole(match_quality * 0.2));
    }
  }

  // Ego: the winner and the first loser of a singles or tag match.
  if ((layout == 1 || layout == 2) && s.winner_id != 0) {
    const int16_t rel = relationship_kind(s.winner_id, s.loser_ids[0]);
    // relationship_kind gives -1 for no relationship. close holds for any kind but 0, 1, 3 and 5,
    // so no relationship counts as close; enemies holds only for 2 and 4.
    const bool close = rel != 0 && rel != 1 && rel != 3 && rel != 5;
    const bool enemies = rel == 2 || rel == 4;
    // The loser is noted before the winner is located, since each lookup replaces wres_rec.
    if (locate_wres(s.loser_ids[0])) {
      const Noted loser = note_worker();
      if (locate_wres(s.winner_id)) {
        const Noted winner = note_worker();
        // one_above holds only when the winner's position is exactly one less than the loser's: 3
        // against 4 qualifies, 2 against 4 does not. Then the winner complains about the loser; in
        // an upset the loser complains about the winner.
        const bool one_above =
            winner.position < loser.position && winner.position > loser.position - 2;
        const bool upset = winner.position > loser.position && loser.position != card_position::non_wrestler;
        if (one_above || upset) {
          const Noted& c = one_above ? winner : loser;
          const Noted& o = one_above ? loser : winner;
          const EgoBand bands[2][2] = {
              {{" isn't good enough to be wrestling at my level. ", 0.12, 0.13,
                " was purposely trying to make me look bad in our match.", "That idiot ", 5},
               {" just doesn't have what it takes at this level yet, i was forced to carry our entire match. ", 0.06,
                0.08, " was trying to make me look bad by being difficult in our match.", "That idiot ", 3}},
              {{" was terrible, i had to pull out all the stops to try and keep our match from becoming a disaster.",
                0.17, 0.15, " deliberately made me look bad in our match, to make you think i'm not ready for a push.",
                "", 5},
               {" is not ready to be moved up the card, i had to work hard just to keep our match from falling apart.",
                0.08, 0.1, " tried to make me look bad in our match so you'd stop my push.", "", 3}}};
          // Attitude below 30 gives band 0 and 30 to 49 band 1. Both need close and cut quality
          // and crowd even when no mail is sent. Attitude 50 or more only cuts, and only between
          // enemies.
          const int band = c.attitude < 30 ? 0 : c.attitude < 50 ? 1 : 2;
          if (band < 2 && close) {
            const EgoBand& b = bands[one_above ? 0 : 1][band];
            // The complaint is mailed only when the complainer is at least as old as the other.
            // The answer is mailed only when the other's attitude is below 50.
            if (c.age >= o.age) {
              const std::string lead = one_above && band == 0
                                           ? "I tried my best, but I think our match showed clearly that " + o.name
                                           : o.name;
              mail_from(c, lead + b.complaint);
            }
            match_quality = to_i16(match_quality - whole(match_quality * b.quality_cut));
            match_crowd = to_i16(match_crowd - whole(match_crowd * b.crowd_cut));
            if (o.attitude < 50) mail_from(o, b.answer_prefix + c.name + b.answer);
            // The other worker is located again, because wres_rec now holds the winner.
            if (locate_wres(o.id)) {
              wres_rec.over = lowered(wres_rec.over, b.over_loss);
              wres_rec.morale = lowered(wres_rec.morale, 10);
              write_record(wres_stem, wres_pos);
            }
          } else if (band == 2 && enemies) {
            match_quality = to_i16(match_quality - whole(match_quality * 0.09));
            match_crowd = to_i16(match_crowd - whole(match_crowd * 0.1));
          }
        }

        // A push resented: the winner of an upset grows an ego, the loser
        // sours.
        if (winner.position > loser.position) {
          // This needs only a higher winner position, without the upset's non_wrestler test. The
          // winner loses attitude only under purpose 3. The loser always loses some:
          // random_number(5) under purpose 3, otherwise random_number(3).
          if (s.purpose == 3 && locate_wres(winner.id)) {
            wres_rec.attitude = lowered(wres_rec.attitude, random_number(10));
            wres_rec.morale = to_i16(std::min(100, wres_rec.morale + 5));
            write_record(wres_stem, wres_pos);
          }
          if (locate_wres(loser.id)) {
            wres_rec.attitude = lowered(wres_rec.attitude, random_number(s.purpose == 3 ? 5 : 3));
            write_record(wres_stem, wres_pos);
          }
        }
      }
    }
  }
  // Quality and crowd are floored at 0 after all the cuts.
  match_quality = to_i16(std::max<int>(0, match_quality));
  match_crowd = to_i16(std::max<int>(0, match_crowd));
}

void ShowEngine::stiffness_check() {
  const int16_t layout = match_rec.style;
  for (int k = 1; k <= 4; ++k) {
    if ((k == 3 && layout == 1) || (k == 4 && (layout == 1 || layout == 3))) continue;
    if (entry(k) == 0 || !locate_wres(entry(k))) continue;
    // Over 82 hurts the opponents. Under 25 takes 10% off quality for each soft worker,
    // compounding: two soft workers take 100 to 90 and then 81.
    if (wres_rec.stiff > 82) {
      stiff_worker_damage(entry(k));
    } else if (wres_rec.stiff < 25) {
      match_quality = to_i16(whole(match_quality * 0.9));
    }
  }
}

void ShowEngine::stiff_worker_damage(int16_t id) {
  const std::string name = wres_name(id);
  int first = 0, last = 0;
  // In singles the victim is the other of slots 1 and 2. Otherwise it is the opposing pair: slots
  // 3 and 4 when the stiff worker is in slot 1 or 2, else slots 1 and 2.
  if (match_rec.style == 1) {
    first = last = entry(1) == id ? 2 : 1;
  } else {
    const bool first_team = entry(1) == id || entry(2) == id;
    first = first_team ? 3 : 1;
    last = first + 1;
  }
  for (int k = first; k <= last; ++k) {
    if (entry(k) == 0 || !locate_wres(entry(k))) continue;
    const int r = random_number(10);
    // A worker hurt this way is worn out, not worse than worn out.
    wres_rec.condition = lowered(wres_rec.condition, r);
    // A roll of 10 also sends the hurt worker's reaction mail, naming the stiff worker.
    if (r == 10) worker_reaction_mail(trim(wres_rec.name), reaction::worked_too_stiffly, name);
    write_record(wres_stem, wres_pos);
  }
}

void ShowEngine::title_match_check() {
  if (!open_file(belt_stem)) return;
  const std::string title = trim(match_rec.title_name);
  const bool found = find_record<BeltRecord>(
      belt_stem, [&](const BeltRecord& b) { return trim(b.name) == title && b.fed_id == player_fed_id; });
  // The file is closed right after the search, and the title found in belt_rec is read below.
  close_file(belt_stem);
  if (!found) return;

  // A vacant title, with holder1 0, never confuses the crowd. A singles champion is sought in
  // slots 1 to 4, or 1 to 30 for style 9. Tag champions are sought in the pairs 1–2, 3–4, 5–6 and
  // 7–8.
  bool involved = belt_rec.holder1 == 0;
  if (!involved && belt_rec.singles != 0) {
    const int last = match_rec.style == 9 ? 30 : 4;
    for (int k = 1; k <= last && !involved; ++k) involved = entry(k) == belt_rec.holder1;
  } else if (!involved) {
    for (int k = 1; k <= 7 && !involved; k += 2) involved = is_title_team(entry(k), entry(k + 1));
  }
  if (involved) return;
  view.txtroad.text += belt_rec.singles != 0
                           ? "The crowd were confused as to why this was a title match, when the champion wasn't involved. "
                           : "The crowd were confused as to why this was a title match, when the champions weren't involved. ";
  view.txtroad.text += "This affected their response to the entire match. ";
  match_crowd = to_i16(whole(match_crowd * 0.5));
}

// The pair matches the holders either way round.
bool ShowEngine::is_title_team(int16_t a, int16_t b) {
  return (a == belt_rec.holder1 && b == belt_rec.holder2) || (a == belt_rec.holder2 && b == belt_rec.holder1);
}

}  // namespace show
