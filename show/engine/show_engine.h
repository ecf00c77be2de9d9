// The show engine: everything the show screen does to run a booked card of
// the player's promotion, without any window. It holds the screen's state
// (the ratings of the segment being run, the off night, the featured feuds,
// the road agent) and its procedures: the driver that finds the next booked
// segment, the segment processor, the rating engines and the passes after
// the show. What the player reads is left in `view`; the show screen only
// copies it onto its controls.
//
// While a show runs "match.dat" and "wrestler.dat" stay open on their shared
// file numbers (match_file, wres_file) from open_show until the driver closes
// the show.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace show {

// One label or box of the show screen: its text and whether it is shown.
struct Shown {
  std::string text;
  bool visible = true;
};

// What the show screen displays, written by the engine.
struct ReportView {
  Shown lbltitle{"Event Report For ???"};
  Shown lblreportedby{"Reported By"};
  Shown txtannouncers;
  Shown lblinfo{"Match Information"};
  Shown txttype;
  Shown lblstyle{"Style"};
  Shown txtstyle;
  Shown lblstip{"Stipulation"};
  Shown txtstip;
  Shown lblbelt{"Title"};
  Shown txtbelt;
  Shown lblwinner{"Winner:"};
  Shown lblanalysis{"Match Analysis"};
  Shown lblquality{"Match Quality"};
  Shown txtquality;
  Shown lblcrowd{"Crowd Reaction"};
  Shown txtcrowd;
  Shown lbloverall{"Overall Rating"};
  Shown txtoverall;
  Shown lblroad{"Road Agent Notes"};
  Shown txtroad;
  // The written report of the segment being shown; lines end in "\r\n".
  Shown txtreport;
};

class ShowEngine {
 public:
  // ---- The screen's public members ----------------------------------------
  bool ppv = false;  // an event (nine slots) rather than a TV show (eleven)
  int16_t match_quality = 0;
  int16_t match_crowd = 0;

  // ---- State every procedure of the screen shares --------------------------
  std::string road_agent_picture = "None";
  bool has_road_agent = false;
  bool feud_ending = false;
  int16_t segment_overall = 0;
  bool off_night = false;
  int16_t last_crowd = 0;
  int16_t wear_level = 1;
  std::array<bool, 8> feud_featured{};  // feud slots 1 to 8
  // Tag-team experience of the booked pairs of the match being rated.
  int16_t experience_points = 0;

  ReportView view;

  // ---- The show driver -----------------------------------------------------

  // The screen's opening without its pictures: rolls the off night, opens
  // the card and the workers, writes the header and runs the first booked
  // segment. False when the card held nothing to run, so the show is
  // already over.
  bool open_show();
  // Runs the next booked segment at or after match_pos; when there is none,
  // closes the show (production cut, cooling feuds, the final show_rating
  // and the passes after the show) and answers false.
  bool next_segment();
  // The Next button: one slot on, then the driver.
  bool cmdnext_Click();
  // An interview or angle booked for a stable: the stable still exists in
  // the player's promotion. Always true without a stable.
  void segment_stable_exists(bool& exists);
  // Runs the segment in match_rec (at match_pos) and counts it.
  void process_segment();

  // ---- Rating values and chemistry -----------------------------------------
  // Each finds the worker in the open "wrestler.dat"; a missing worker is
  // worth 0 and sends nothing.
  int16_t wres_ring_value(int16_t id);
  int16_t wres_crowd_value(int16_t id);
  int16_t wres_mic_value(int16_t id);
  void ring_chemistry(int16_t a, int16_t b);
  void team_chemistry(int16_t p1, int16_t p2, int16_t p3, int16_t p4);
  int16_t team_state(int16_t a, int16_t b);
  // For the worker in wres_rec: a worker of the player's roster who would
  // make him a good opponent, or "None". Needs "feudinfo.dat" open.
  std::string similar_wres(int16_t x1, int16_t x2);

  // ---- The match rating engine ---------------------------------------------
  void match_ratings();
  int16_t team_experience();
  // For the team record in team_rec.
  int16_t team_experience_tier(int16_t a, int16_t b);

  // ---- Look-ups ------------------------------------------------------------
  // Names are trimmed; a worker or staff member who is not in the file is
  // named "Error". The worker look-ups need "wrestler.dat" open.
  std::string lookup_wres_short_name(int16_t id);
  std::string lookup_wres_name(int16_t id);
  // Leaves the worker in wres_rec with wres_pos one past him; false when no
  // record has the id.
  bool lookup_wres_record(int16_t id);
  // The same with wres_pos on his record, where the steps that change a
  // worker write him back.
  bool locate_wres(int16_t id);
  std::string wres_name(int16_t id);
  std::string lookup_staff_name(int16_t id);
  // Leaves the staff member in staff_rec; false when no record has the id.
  // Uses "staff.dat" when it is open, else opens it for the search.
  bool lookup_staff_record(int16_t id);
  std::string lookup_team_name(int16_t a, int16_t b);
  std::string lookup_team_full_name(int16_t a, int16_t b);
  std::string lookup_trio_name(int16_t a, int16_t b, int16_t c);
  std::string lookup_trio_full_name(int16_t a, int16_t b, int16_t c);
  std::string lookup_four_name(int16_t a, int16_t b, int16_t c, int16_t d);
  std::string lookup_five_name(int16_t a, int16_t b, int16_t c, int16_t d, int16_t e);

  // ---- After the show ------------------------------------------------------
  void after_show();
  void after_event_titles();

  // ---- Steps the segment processor and the rating engine call --------------
  // Report and details.
  // The header: the show's name, its announcers and reporter, the announce
  // team's cost to show_rating, the road agent.
  void report_header();
  // Takes from show_rating what the commentators fall short of the talent a
  // promotion of the player's size expects (ids 0 = none).
  void announce_team_effect(int16_t announcer, int16_t colour, bool colour_is_wrestler);
  void match_details();
  void show_winner();
  // The match's title line in the chosen voice replaces the report.
  void match_preview();
  void voice1_title_line();
  void voice2_title_line();
  void voice3_title_line();
  void voice4_title_line();
  // The full names of one side (1, else 2) of a 4 vs 4 or 5 vs 5 match.
  std::string side_members_four(int16_t side);
  std::string side_members_five(int16_t side);
  void interview_details();
  void interview_title_line();
  void angle_details();
  // Voice 4's background notes on a match; each note ends in ". ".
  std::string background_notes();
  std::string worker_notes(int16_t id);
  std::string stipulation_note();
  std::string debut_note(int16_t id);
  // Initials of a promotion ("" when none has the id); "promos.dat" open.
  std::string fed_initials(int16_t id);
  std::string retirement_note(int16_t id);
  std::string tag_team_note(int16_t a, int16_t b);
  // Workers (0 = nobody) who know each other from a Japanese promotion.
  std::string japan_connection_note(int16_t a, int16_t b, int16_t c, int16_t d);
  std::string feud_history_notes();
  std::string title_notes();
  bool is_match_participant(int16_t id);
  // The player's first stable holding both workers, or "".
  std::string shared_stable_name(int16_t a, int16_t b);
  // Evaluations and checks.
  void match_worker_checks();
  void talk_worker_checks();
  void selling_and_ego();
  void stiffness_check();
  void title_match_check();
  void check_stable_angle(bool& verdict);
  // Loads the segment's stable into stb_rec, first making its most over
  // available member leader when its leader cannot appear.
  void check_stable_leader();
  void interview_ratings();
  void angle_ratings();
  // Caps match_crowd by the quality of the player's writers.
  void writing_team_cap();
  // A remark on the shape of the worker in wres_rec, to the road agent's box.
  void condition_remarks();
  // The kind of the first relationship joining the two, or -1.
  int16_t relationship_kind(int16_t a, int16_t b);
  // Gimmick debuts: the worker in wres_rec (at wres_pos), a worker by id
  // when he has a proposal, every available member of a stable.
  void debut_gimmick();
  void debut_gimmick_by_id(int16_t id);
  void debut_stable_gimmicks(const std::string& stable_name);
  // The worker only features in the angle as booked or on video.
  bool angle_offscreen_role(int16_t id);
  // The opponents of a very stiff worker lose condition.
  void stiff_worker_damage(int16_t id);
  // The two hold the title in belt_rec together.
  bool is_title_team(int16_t a, int16_t b);
  // Effects on titles, teams, turns and gimmicks.
  // A match with a winner: hands the title at stake to the winner's side
  // when the finish lets it change hands.
  void check_title_change();
  // The player's title of that name passes to the match winner (or his
  // pair) unless they hold it already.
  void change_champion(const std::string& title_name);
  // The title in belt_rec: its reigns move one place older and a new one
  // starts today, still under the old holder's text.
  void set_belt_stats();
  void team_experience_pass();
  // The team in team_rec is the two workers, in either order.
  bool is_team_pair(int16_t a, int16_t b);
  // Two partners of a tag team who have no relationship get one.
  void team_relationship(int16_t a, int16_t b);
  void belt_image();
  // A worker turns (against the target, or on his own with target 0) in
  // the player's promotion; the crowd takes it well or badly.
  void complete_turn(int16_t turner, int16_t target);
  void match_turns();
  void interview_turns();
  void angle_turns();
  // How well the gimmick of the worker in wres_rec fits him in the player's
  // promotion (promo_rec holds it): 0 when it works, below 0 when it does
  // not. With `report`, a gimmick that does not work is noted to the road
  // agent's box.
  int16_t gimmick_state(bool report);
  void gimmick_pass();
  void interview_overness();
  // Feud effects, on the open "feudinfo.dat".
  void feud_decay(int16_t slot);
  void feud_crowd_lift(int16_t a, int16_t b);
  void tag_feud_crowd_lift(int16_t a1, int16_t a2, int16_t b1, int16_t b2);
  void update_feud_heat();
  void touch_feud(int16_t a, int16_t b);
  void record_ambush(int16_t attacker, int16_t victim);
  void record_tag_ambush(int16_t attacker, int16_t partner, int16_t victim, int16_t victim_partner);
  void record_feud_win(int16_t winner, int16_t loser, bool clean);
  void interview_feud_heat(int16_t a, int16_t b);
  void record_interview_win(int16_t speaker, int16_t target);
  void record_tag_interview_win(int16_t speaker1, int16_t speaker2, int16_t target1, int16_t target2);
  void feud_end_reviews();
  // Worker effects.
  void match_worker_effects(int16_t worker, bool is_winner);
  void singles_result_overness(int16_t winner, int16_t loser);
  void tag_result_overness(int16_t winner1, int16_t winner2, int16_t loser1, int16_t loser2);
  void same_alignment_penalty(int16_t a, int16_t b);
  void change_morale(int16_t worker, int16_t amount, bool raise);
  void change_overness(int16_t worker, int16_t amount, bool raise);
  // Overness from a talking segment for the worker in wres_rec (at wres_pos).
  void talk_overness(bool reduced, bool protect);
  // The card position check of the worker in wres_rec (not written); the
  // road-agent sentence on an overness change of the worker in wres_rec.
  void push_check();
  void overness_message(int change, bool is_match);

 private:
  // The sides of the match, joined by " vs ", as every voice's title line
  // opens; voice 4 leaves out the member lists and ends it.
  std::string vs_line(bool voice4);

  // The three parts of the segment processor.
  void process_match();
  void process_interview();
  void process_angle();
  // Adds the overall to the running total (not slot 1 of an event) and
  // stores it in the segment's record.
  void count_segment();

  // The match rating engine's parts.
  void base_ratings(int workers);
  void type_adjustments();
  void set_wear_level();
  void singles_match();
  void tag_match();
  void singles_ambushes();
  void tag_ambushes();
  void multi_way_match(bool four_way);
  void multi_tag_match();
  void team_match();
  void handicap_match();
  void touch_every_pair(int workers);
  void workers_take_part(int workers);

  // Feud effects: marks a feud slot as featured in this show; lifts the
  // crowd toward the heat of the feud in feud_rec.
  void mark_feud(int32_t slot);
  void lift_crowd_to_heat();
  // The size of the player's promotion (1 Global to 6 Backyard).
  int16_t player_size();

  // The production cut of the show total, by the promotion's size.
  void production_penalty();
  // The road agent's remark, to the inbox.
  void road_agent_mail(const std::string& text);
};

// The overall of a match from its quality and crowd (crowd counts more when
// it is at least the quality).
int16_t match_overall(int quality, int crowd);

// The card position (1 Main Event to 6 Jobber) that a worker of that
// overness deserves in a promotion of that size (1 Global to 6 Backyard).
int expected_position(int size, int over);

}  // namespace show
