// The show driver and the segment processor.
#include "show/engine/show_engine.h"

#include <cmath>
#include <string>

#include "core/globals.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/text.h"
#include "core/value_tables.h"
#include "show/engine/arithmetic.h"
#include "show/engine/narration_entry.h"

using namespace core;

namespace show {

namespace {

// The last slot of the card is event_card_slots for an event and tv_card_slots for a TV show.
int last_slot(bool ppv) { return ppv ? event_card_slots : tv_card_slots; }

std::string percent(int value) { return std::to_string(value) + "%"; }

// A segment is for a title when its trimmed title name is anything other than none_text.
bool names_title(const SegmentRecord& s) { return trim(s.title_name) != none_text; }

}  // namespace

int16_t match_overall(int quality, int crowd) {
  // When the crowd is at least the quality, the crowd weighs 70%: quality 50 and crowd 80 give 56
  // + 15 = 71. Otherwise the two are averaged, so quality 80 and crowd 50 give 65.
  if (quality <= crowd) return to_i16(whole(0.7 * crowd + 0.3 * quality));
  return to_i16(whole(0.5 * crowd + 0.5 * quality));
}

// ---- The driver -----------------------------------------------------------------

bool ShowEngine::open_show() {
  last_crowd = 0;
  // The night is an off night when random_number(8) returns 1; on an off night every match's
  // overall loses 10%.
  off_night = random_number(8) == 1;
  feud_featured.fill(false);
  open_file(match_stem);
  match_pos = 1;
  open_file(wres_stem);
  report_header();
  const bool running = next_segment();
  feud_ending = false;
  return running;
}

bool ShowEngine::cmdnext_Click() {
  // Steps past the segment just shown; next_segment then skips over any unbooked slots.
  ++match_pos;
  return next_segment();
}

bool ShowEngine::next_segment() {
  const int last = last_slot(ppv);
  bool found = false;
  while (match_pos <= last && !found) {
    // A slot that cannot be read counts as empty; nothing of the last
    // segment read is run again.
    if (!read_record(match_stem, match_pos)) match_rec = SegmentRecord::blank();
    // A layout of 0 marks an unbooked slot.
    bool booked = match_rec.style != 0;
    bool stable_exists = true;
    segment_stable_exists(stable_exists);
    const bool talking =
        match_rec.segment_type == segment_kind::interview || match_rec.segment_type == segment_kind::angle;
    // An interview or angle booked for a stable that no longer exists is skipped, just like an
    // empty slot.
    if (talking && !stable_exists) booked = false;
    if (booked) {
      found = true;
    } else {
      ++match_pos;
    }
  }
  if (found) {
    process_segment();
    return true;
  }

  // No booked slot is left, so the show closes.
  production_penalty();
  if (ppv && open_file(feud_stem)) {
    // On an event, feud slots 1 to 3 that no segment featured tonight cool down; slots 4 to 8 are
    // not checked here.
    for (int16_t slot = 1; slot <= 3; ++slot) {
      if (!feud_featured[static_cast<std::size_t>(slot - 1)]) feud_decay(slot);
    }
    close_file(feud_stem);
  }
  close_file(match_stem);
  close_file(wres_stem);

  // show_rating is a running sum at this point. The last segment's overall is folded in once more,
  // as one extra segment: a total of 300 after 4 segments with a last overall of 60 gives 360 / 5
  // = 72.
  const int total = show_rating + segment_overall;
  const int counted = show_segment_count + 1;
  show_segment_count = to_i16(counted);
  show_rating = clamp_rating(whole(static_cast<double>(total) / counted));
  after_show();
  if (ppv) after_event_titles();
  return false;
}

void ShowEngine::production_penalty() {
  if (!open_file(promo_stem)) return;
  const bool found =
      find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; });
  close_file(promo_stem);
  if (!found) return;
  // The production cut comes off the running sum before the final average is taken.
  show_rating = to_i16(show_rating - core::production_penalty(promo_rec.size, promo_rec.production));
}

void ShowEngine::segment_stable_exists(bool& exists) {
  const std::string stable = trim(match_rec.stable_name);
  // A segment with no stable always passes this check.
  if (stable == none_text) {
    exists = true;
    return;
  }
  exists = false;
  // If the stables file cannot be opened, the stable counts as gone, so a talking segment for it
  // is skipped.
  if (!open_file(stb_stem)) return;
  exists = find_record<StableRecord>(
      stb_stem, [&](const StableRecord& s) { return s.fed_id == player_fed_id && trim(s.name) == stable; });
  close_file(stb_stem);
}

// ---- The segment processor ------------------------------------------------------

void ShowEngine::process_segment() {
  // Every detail box is hidden first; each kind of segment then shows only the boxes it uses.
  for (Shown* hidden : {&view.lblstyle, &view.txtstyle, &view.lblstip, &view.txtstip, &view.lblbelt, &view.txtbelt,
                        &view.lblanalysis, &view.lbloverall, &view.txtoverall, &view.lblcrowd, &view.txtcrowd,
                        &view.lblquality, &view.txtquality, &view.lblroad, &view.txtroad, &view.lblwinner}) {
    hidden->visible = false;
  }
  view.txtroad.text.clear();

  switch (match_rec.segment_type) {
    case segment_kind::match:
      process_match();
      break;
    case segment_kind::interview:
      process_interview();
      break;
    case segment_kind::angle:
      process_angle();
      break;
    default:
      // A slot with a layout but no kind of segment: it is counted as
      // nothing happened.
      segment_overall = 0;
      break;
  }
  // Every segment is counted and stored, including one of an unknown kind with an overall of 0.
  count_segment();
}

void ShowEngine::process_match() {
  view.lblinfo.text = "Match Details";
  view.lblanalysis.text = "Match Analysis";
  match_worker_checks();
  match_details();
  match_ratings();
  selling_and_ego();
  const int16_t layout = match_rec.style;
  if (layout == 1 || layout == 2) stiffness_check();
  // Tag layouts 2, 4 and 6, and handicap type 2 (a pair against a trio), add tag-team experience.
  if (layout == 2 || layout == 4 || layout == 6 || (layout == 10 && match_rec.match_type == 2)) {
    team_experience_pass();
  }
  if (names_title(match_rec)) title_match_check();
  if (match_rec.winner_id != 0) check_title_change();
  narrate_match(*this);
  match_turns();

  match_quality = clamp_rating(match_quality);
  match_crowd = clamp_rating(match_crowd);
  // After a hot segment (a last crowd over 80), a crowd more than 18 below it loses a fifth: a
  // last crowd of 90 and a crowd of 70 give 56.
  if (match_crowd < last_crowd - 18 && last_crowd > 80) {
    match_crowd = to_i16(whole(match_crowd * 0.8));
    view.txtroad.text += "This match suffered because the crowd were still pumped up from the last one, and ";
    view.txtroad.text += "so this bout was seen as something of a let-down to them. ";
  }
  // last_crowd keeps the reduced crowd, and only matches update it.
  last_crowd = match_crowd;

  const int q = match_quality;
  const int c = match_crowd;
  segment_overall = match_overall(q, c);
  if (off_night) segment_overall = to_i16(whole(segment_overall * 0.9));
  segment_overall = clamp_rating(segment_overall);
  if (names_title(match_rec)) belt_image();

  // The commentary verdict rates mostly the wrestling.
  const int verdict = static_cast<int>(std::nearbyint(0.8 * q + 0.2 * c));
  switch (gameinfo_rec.commentary_voice) {
    case 1:
      // Types 2 and 3 of layout 9 are the battle royals in the name table, and voice 2 gives them
      // no rating.
      if (layout == 9 && match_rec.match_type != 1) {
        view.txtreport.text += "I don't rate battle royals. ";
      } else {
        view.txtreport.text += voice2_rate_match(verdict);
      }
      break;
    case 3:
      view.txtreport.text += "\r\n\r\nMy Opinion: " + voice4_rate_match(verdict);
      break;
    default:
      break;
  }

  view.txtquality.text = percent(q);
  view.txtcrowd.text = percent(c);
  view.txtoverall.text = percent(segment_overall);
  gimmick_pass();
}

void ShowEngine::process_interview() {
  view.lblinfo.text = "Interview Details";
  talk_worker_checks();
  interview_details();
  interview_ratings();
  switch (gameinfo_rec.commentary_voice) {
    case 0:
      voice1_review_interview(*this);
      break;
    case 1:
      voice2_review_interview(*this);
      break;
    case 2:
      voice3_review_interview(*this);
      break;
    case 3:
      voice4_review_interview(*this);
      break;
    default:
      break;
  }
  interview_turns();
  // An interview's overall is 85% of its crowd plus random_number(15): a crowd of 60 gives 51 plus
  // the roll, then clamped.
  segment_overall = clamp_rating(whole(match_crowd * 0.85 + random_number(15)));
  interview_overness();
  view.txtoverall.text = percent(segment_overall);
}

void ShowEngine::process_angle() {
  view.lblinfo.text = "Angle Details";
  talk_worker_checks();
  angle_details();
  bool verdict = true;
  // check_stable_angle clears verdict when the angle's stable cannot be completed.
  check_stable_angle(verdict);
  if (!verdict) {
    // A failed stable angle scores 0 for both crowd and overall, and that 0 still counts toward
    // the show.
    match_crowd = 0;
    segment_overall = 0;
    view.txtreport.text = "The show stopped for a while, as panic set in backstage.";
    view.txtroad.text = "You booked an angle with a stable that you could not complete.";
  } else {
    angle_ratings();
    narrate_angle(*this);
    angle_turns();
  }
  view.txtoverall.text = percent(segment_overall);
}

void ShowEngine::count_segment() {
  // On an event, slot 1 is left out of the show total, but its rating is still stored in its
  // record.
  if (!(ppv && match_pos == 1)) {
    show_rating = to_i16(show_rating + segment_overall);
    show_segment_count = to_i16(show_segment_count + 1);
  }
  match_rec.rating = segment_overall;
  // The segment's record, now holding its rating, is written back to its own slot.
  write_record(match_stem, match_pos);
}

void ShowEngine::road_agent_mail(const std::string& text) { add_mail("Road Agent", text, road_agent_picture); }

}  // namespace show
