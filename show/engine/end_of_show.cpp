// The passes after the show: what the whole card meant for each of the
// player's workers, and the titles an event left undefended.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/japan.h"
#include "core/lookups.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/stables.h"
#include "core/text.h"
#include "show/engine/arithmetic.h"
#include "show/engine/show_engine.h"

using namespace core;

namespace show {

namespace {

// The player's promotion holds a weekly event.
bool has_weekly_event() {
  // Without the event file the promotion counts as having no weekly event. The file is opened and
  // closed here, so callers need not have it open.
  if (!open_file(event_stem)) return false;
  const bool found = find_record<EventRecord>(event_stem, [](const EventRecord& e) {
    return e.fed_id == player_fed_id && !trim(e.name).empty() && e.month == weekly_event_month;
  });
  close_file(event_stem);
  return found;
}

// The card's slots 1 to `last`, read once (blank records name nobody).
std::vector<SegmentRecord> read_card(int last) {
  // The card may be shorter than last: it is empty when the file cannot be opened, and reading
  // stops at the first slot that cannot be read.
  std::vector<SegmentRecord> card;
  if (!open_file(match_stem)) return card;
  for (int32_t slot = 1; slot <= last; ++slot) {
    if (!read_record(match_stem, slot)) break;
    // A copy is kept, since each read_record overwrites the shared match_rec.
    card.push_back(match_rec);
  }
  close_file(match_stem);
  return card;
}

// The stable each segment names: the first of that name in "stables.dat",
// nothing when the segment names none or the stable is gone.
std::vector<std::optional<StableRecord>> card_stables(const std::vector<SegmentRecord>& card) {
  // All stables are read once, so the per-worker pass does not reopen the file. named keeps one
  // entry per card segment at the same index, which count_appearances relies on.
  std::vector<StableRecord> stables;
  read_all_records(stb_stem, stables);
  std::vector<std::optional<StableRecord>> named;
  for (const SegmentRecord& s : card) {
    const std::string name = trim(s.stable_name);
    std::optional<StableRecord> found;
    if (name != none_text) {
      for (const StableRecord& st : stables) {
        if (trim(st.name) == name) {
          found = st;
          break;
        }
      }
    }
    named.push_back(found);
  }
  return named;
}

struct Tallies {
  // talked is a 0/1 flag. appearances is a count that the rules for authority and video angles can
  // lower again.
  int talked = 0;
  int appearances = 0;
  bool appeared() const { return talked > 0 || appearances > 0; }
};

// How the worker in wres_rec took part in the card.
Tallies count_appearances(const std::vector<SegmentRecord>& card,
                          const std::vector<std::optional<StableRecord>>& stables) {
  // wres_rec must already hold the worker being counted. A cast slot of 0 never matches, even for
  // a worker with id 0.
  const int16_t id = wres_rec.id;
  Tallies t;
  auto is = [id](int16_t named) { return named != 0 && named == id; };
  auto p = [](const SegmentRecord& s, int k) { return s.participants[static_cast<std::size_t>(k - 1)]; };
  for (std::size_t n = 0; n < card.size(); ++n) {
    const SegmentRecord& s = card[n];
    bool stable_member = false;
    if (stables[n]) {
      // stb_rec is set to this segment's stable before the membership test that follows.
      stb_rec = *stables[n];
      stable_member = stb_member_exists(id) && trim(wres_rec.status) == "Nor" && !japan_affiliation_check();
    }
    // Category 3 type 5 is the video angle whose only talker is the stable's leader, so membership
    // alone does not count as talking there.
    if (s.segment_type == segment_kind::angle && stable_member && !(s.style == 3 && s.match_type == 5)) {
      t.talked = 1;
    }
    if (s.segment_type == segment_kind::interview) {
      if (stable_member) t.talked = 1;
      int speakers = 0;
      // The interview style gives how many cast slots speak: 1 gives one, 2 or 3 give two, 4 gives
      // three. Any other style gives none, so only stable membership can mark talking.
      switch (s.style) {
        case 1: speakers = 1; break;
        case 2:
        case 3: speakers = 2; break;
        case 4: speakers = 3; break;
        default: break;
      }
      for (int k = 1; k <= speakers; ++k) {
        if (is(p(s, k))) t.talked = 1;
      }
    }
    if (s.segment_type == segment_kind::match || s.segment_type == segment_kind::angle) {
      // Each matching slot adds one, so a worker named twice in a segment counts twice.
      for (int k = 1; k <= 10; ++k) t.appearances += is(p(s, k));
      for (int16_t other : {s.run_in1, s.run_in2, s.attacker1, s.attacker2, s.referee_id}) t.appearances += is(other);
    }
    if (s.segment_type == segment_kind::angle) {
      // Workers an authority figure books, or who are only shown on video,
      // did not appear in person.
      const int16_t type = s.match_type;
      // Example: a worker in slot 3 of a style 2, type 5 angle gets +1 above and -1 here, a net 0.
      // A worker in slot 1 keeps the +1.
      if (s.style == 2 && (type < 15 || type == 32 || type == 33 || (type >= 46 && type <= 56))) {
        for (int k = 2; k <= 8; ++k) t.appearances -= is(p(s, k));
      }
      if (s.style == 3 && type != 5) {
        for (int k = 1; k <= 4; ++k) t.appearances -= is(p(s, k));
      }
    }
    if (s.segment_type == segment_kind::match && s.style == 9) {
      // Matches of style 9 also count cast slots 11 to 30.
      for (int k = 11; k <= 30; ++k) t.appearances += is(p(s, k));
    }
  }
  return t;
}

// The wage of an open-contract worker who appeared, from the promotion's money.
void pay_appearance(int32_t dollars) {
  if (!open_file(promo_stem)) return;
  if (find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; })) {
    promo_rec.money -= dollars;
    promo_rec.finance[0].worker_costs += dollars;
    write_record(promo_stem, promo_pos);
  }
  close_file(promo_stem);
}

}  // namespace

void ShowEngine::after_show() {
  const bool weekly = has_weekly_event();
  // A pay-per-view counts the event card's slots; any other show counts the TV card's.
  const int last = ppv ? event_card_slots : tv_card_slots;
  const std::vector<SegmentRecord> card = read_card(last);
  const std::vector<std::optional<StableRecord>> stables = card_stables(card);
  // The card and its stables are read before the worker file is opened. If that file cannot be
  // opened, nothing changes.
  if (!open_file(wres_stem)) return;

  // Only the player's workers on his card are read whole.
  scan_records<WorkerView>(wres_stem, [&](int32_t pos, const WorkerView& stored) {
    if (!stored.works_for(player_fed_id) || stored.position_at(player_fed_id) == card_position::development_deal ||
        !read_record(wres_stem, pos))
      return;
    const Tallies t = count_appearances(card, stables);
    WrestlerRecord& w = wres_rec;
    const std::string contract = trim(w.contract);

    // An open-contract worker who talked or appeared costs wage × 1000 from the promotion's money
    // for this show. A wage of 5 costs 5000.
    if (contract == "Opn" && t.appeared()) pay_appearance(static_cast<int32_t>(w.wage) * 1000);

    // A fit top worker left off the card grumbles, and may ask for someone
    // to work with.
    const int16_t position = slot_position(player_fed_id);
    // Idle means a worker who neither talked nor appeared, with condition above 85, status "Nor"
    // and not held by the Japan affiliation.
    const bool idle = !t.appeared() && w.condition > 85 && trim(w.status) == "Nor" && !japan_affiliation_check();
    if (idle && (position == card_position::main_event || position == card_position::upper_midcard)) {
      const bool main_eventer = position == card_position::main_event;
      if (main_eventer ? random_number(6) == 2 : random_number(12) == 4) {
        std::string partner(none_text);
        if (open_file(feud_stem)) {
          partner = similar_wres(w.id, 0);
          close_file(feud_stem);
        }
        // w refers to the shared wres_rec, so the worker is read back at pos after the search
        // before any field is changed. The result of this read is not checked.
        read_record(wres_stem, pos);
        if (partner != none_text) {
          std::string text;
          // 1 and 2 pick the first two texts; any other value picks the third.
          const int which = random_number(3);
          if (main_eventer) {
            text = which == 1 ? "I was thinking, how about giving me some matches with " + partner +
                                    "? I think we'd be able to do some good work together given the chance."
                   : which == 2 ? "I'd like to request a match or two with " + partner +
                                      ". I'm pretty sure we could do some good work together."
                                : "I'd like to work with " + partner + " if possible.";
          } else {
            text = which == 1 ? "How about booking me against " + partner +
                                    "? I'm sure we could do some pretty entertaining stuff that the fans would like."
                   : which == 2 ? "I would like to work with " + partner +
                                      " at some stage, i think you'd be impressed with the results."
                                : partner + " would be a great opponent for me, how about putting us together in "
                                            "some matches?";
          }
          add_mail(trim(w.name), text, w.picture);
        }
      }
      // A written-contract worker loses morale whether or not a mail was sent. On TV the fall is
      // random. On a pay-per-view it is random or fixed (1 for the upper midcard) when a weekly
      // event exists, and 3 plus a random amount when none does.
      if (contract == "Wri") {
        int fall = 0;
        if (main_eventer) {
          fall = !ppv ? random_number(5) : weekly ? random_number(3) : 3 + random_number(5);
        } else {
          fall = !ppv ? random_number(3) : weekly ? 1 : 3 + random_number(4);
        }
        w.morale = to_i16(w.morale - fall);
      }
    }

    // Seen too often, a worker wears thin with the fans.
    if (t.appearances == 3) w.over = to_i16(w.over - random_number(2));
    if (t.appearances == 4) w.over = to_i16(w.over - (2 + random_number(3)));
    if (t.appearances >= 5) w.over = to_i16(w.over - 6);
    if (t.appearances >= 3) {
      road_agent_mail("You overused " + trim(w.name) +
                      (w.gender == flag_true ? " at the last show, the fans started to get sick of seeing him."
                                             : " at the last show, the fans started to get sick of seeing her."));
    }
    // to_i16 only keeps a value inside two bytes, so the floors at 0 are applied here, after all
    // the falls.
    if (w.morale < 0) w.morale = 0;
    if (w.over < 0) w.over = 0;
    // Once set, debuted is never cleared by this pass.
    if (t.talked == 1 || t.appearances > 0) w.debuted = flag_true;

    // Open-contract workers like being used and resent being left out.
    if (contract == "Opn" && !japan_affiliation_check() && trim(w.status) == "Nor" && w.condition > 70) {
      if (t.appeared()) {
        const int rise = ppv ? 7 : 4;
        w.morale = to_i16(std::min(100, w.morale + rise));
        w.player_opinion = to_i16(std::min(100, w.player_opinion + rise));
      } else {
        const int fall = ppv ? 2 : 1;
        w.morale = to_i16(std::max(0, w.morale - fall));
        w.player_opinion = to_i16(std::max(0, w.player_opinion - fall));
      }
    }
    // Every worker read whole is written back, changed or not.
    write_record(wres_stem, pos);
  });
  close_file(wres_stem);
}

// Only the player's active titles are looked at. A title counts as defended if any match on the
// event card names it.
void ShowEngine::after_event_titles() {
  const bool weekly = has_weekly_event();
  const std::vector<SegmentRecord> card = read_card(event_card_slots);
  if (!open_file(belt_stem)) return;
  for (int32_t pos = 1; pos <= belt_count; ++pos) {
    if (!read_record(belt_stem, pos)) break;
    BeltRecord& b = belt_rec;
    if (b.fed_id != player_fed_id || b.suspended != 0) continue;
    int defences = 0;
    for (const SegmentRecord& s : card) {
      if (s.segment_type == segment_kind::match && trim(s.title_name) == trim(b.name)) ++defences;
    }
    // The random draw is made for every active title, defended or not. An undefended title that
    // loses the draw drops to nine tenths of its image, rounded down: 55 × 0.9 = 49.5 becomes 49.
    if (random_number(weekly ? 12 : 3) == 1 && defences == 0) b.image = to_i16(whole(b.image * 0.9));
    // Every active title of the player's promotion is written back, even when its image is
    // unchanged.
    write_record(belt_stem, pos);
  }
  close_file(belt_stem);
  // Moves match_pos past the event card.
  match_pos = event_card_slots + 1;
}

}  // namespace show
