/*
 * Books the last three steps of a match: its finish, its aftermath and its purpose, for singles
 * and tag matches. Each step is a CodeStep that offers numbered codes. It builds their texts from
 * the roles in the global match_rec: the participants, the winner, the loser, the run-ins and the
 * referee. When Done is clicked it stores the chosen code back in match_rec, applies the booking
 * rules and the workers' refusals, and only then reports the step booked. The steps must run in
 * order, because the aftermath reads match_rec.finish and the purpose reads both finish and
 * aftermath. Lookups share the globals wres_rec and feud_rec, and each lookup opens and closes its
 * file around the work.
 */
#include "booking/finish_forms.h"

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>

#include "booking/participant_dialog.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/teams.h"
#include "core/text.h"

using namespace core;

// Linear search of the listed codes; an empty list gives false. Example: is_one_of(13, {3, 4, 8,
// 13, 17}) is true.
bool is_one_of(int16_t value, std::initializer_list<int16_t> codes) {
  return std::find(codes.begin(), codes.end(), value) != codes.end();
}

// Both finish steps start with this row, so the finish list is row 0 and the run-in boxes follow
// it.
BoxRow finish_row() { return {"lblstyle", "Finish", "cmbfinish", "How the match will end"}; }
BoxRow run_in_row() { return {"lblrunin", "Run In", "lstrun", "Who will run in on this match", true}; }

void refusal_box(const std::string& text) {
  forms::msg_box(text, forms::Buttons::ok, forms::Icon::critical, "Refusal!");
}

// True only when Yes is answered; the callers drop the booking otherwise.
bool go_on_anyway(std::string_view question) {
  return forms::msg_box(question, forms::Buttons::yes_no, forms::Icon::none, "Continue?") == forms::Answer::yes;
}

namespace {

// The worker's disposition in the player's promotion, wres_rec holding him.
std::string disposition() { return trim(slot_disposition(player_fed_id)); }

}  // namespace

// ---- The frame of the code steps ----------------------------------------------------------

// Wide enough for the longest entries whole: a 25-letter name with
// " by Jorin Finish DQ with a run in" or " shakes hands with " and another name.
constexpr int code_step_width = 9600;

// Every code step gets the same width, so the longest offered texts show whole.
CodeStep::CodeStep(std::string name, std::string heading, const std::vector<BoxRow>& rows)
    : ChoiceStep(std::move(name), std::move(heading), rows, false, code_step_width) {}

// Empties offered_ and the list together; clearing only one would shift every code against its
// list row.
void CodeStep::clear_codes() {
  offered_.clear();
  main_list().clear();
}

// The list and offered_ grow in step, so list row k maps to offered_[k].code. Example: offering
// codes 1, 3 and 4 and choosing the second row yields 3.
void CodeStep::offer(int16_t code, std::string text) {
  main_list().add_item(text);
  offered_.push_back({code, std::move(text)});
}

// Gives 0 when nothing is chosen (index -1) or the index lies past offered_; 0 is what the
// match_rec fields hold when no code is chosen.
int16_t CodeStep::chosen_code() {
  const int index = main_list().list_index();
  if (index < 0 || index >= static_cast<int>(offered_.size())) return 0;
  return offered_[static_cast<std::size_t>(index)].code;
}

// Row 0 is the main list, so only rows 1 and up are run-in boxes; each restarts with "None" as its
// first entry.
void CodeStep::fill_run_ins(const std::vector<int16_t>& left_out) {
  for (int row = 1; row < rows(); ++row) {
    box(row).clear();
    box(row).add_item("None");
  }
  // The test reads wres_rec.id, the worker being visited; a worker who is left out, or who fails
  // may_referee, goes into no box.
  for_each_available_worker(sheet(), [&](const std::string& name) {
    const bool out = std::find(left_out.begin(), left_out.end(), wres_rec.id) != left_out.end();
    if (out || !may_referee()) return;
    for (int row = 1; row < rows(); ++row) box(row).add_item(name);
  });
  // Every box starts on "None", so interference has to be picked deliberately.
  for (int row = 1; row < rows(); ++row) box(row).set_text("None");
}

// Gives id 0 and true when the row shows no run-in. Gives false, with id left 0, when the name
// cannot be resolved; otherwise id is the first resolved id.
bool CodeStep::picked_run_in(int16_t& id, int row) {
  id = 0;
  if (no_run_in(row)) return true;
  std::vector<int16_t> ids;
  if (!resolve_names({trim(box(row).text())}, ids)) return false;
  id = ids.front();
  return true;
}

// A copy of the singles roles in match_rec. Only participants 0 and 1 are read, and r.l is 0
// whenever there is no winner.
MatchRoles match_roles() {
  MatchRoles r;
  r.p1 = match_rec.participants[0];
  r.p2 = match_rec.participants[1];
  r.w = match_rec.winner_id;
  // A draw leaves 1 in the loser's place: nobody lost, and worker 1 is not him.
  r.l = r.w == 0 ? int16_t{0} : match_rec.loser_ids[0];
  r.r1 = match_rec.run_in1;
  r.r2 = match_rec.run_in2;
  r.ref = match_rec.referee_id;
  return r;
}

// The result has the same length and order as ids. An id of 0 gives "", and every entry stays ""
// when the worker file cannot be opened.
std::vector<std::string> names_of(const std::vector<int16_t>& ids) {
  std::vector<std::string> names(ids.size());
  if (!open_file(wres_stem)) return names;
  for (std::size_t k = 0; k < ids.size(); ++k) {
    if (ids[k] != 0) names[k] = wres_id_to_name_open(ids[k]);
  }
  close_file(wres_stem);
  return names;
}

// ---- The finish of a singles match ---------------------------------------------------------------

namespace {

// Match types that change the singles offers: type 16 loses the clean and interference finishes,
// and type 20 gains the referee finishes.
constexpr int16_t high_incident = 16, guest_referee = 20;
// The finish codes that need someone in the run-in box: interference, botched interference, no
// contest through interference, DQ through interference, and the Jorin Finish DQ with a run in.
constexpr std::initializer_list<int16_t> interference_finishes{3, 4, 8, 13, 17};

// A sick bump is taken only by a loser who does high spots; the workers are
// asked in participant order.
bool sick_bump_taken(const std::vector<int16_t>& ids) {
  // Only finish 10 is judged; every other finish passes. A draw never refuses, since the winner
  // test fails.
  if (match_rec.finish != 10) return true;
  std::vector<WrestlerRecord> p;
  // An unreadable worker stops the booking without a refusal message from here.
  if (!read_workers(ids, p)) return false;
  for (const WrestlerRecord& worker : p) {
    if (match_rec.winner_id != 0 && match_rec.loser_ids[0] == worker.id && worker.high_spots == 0) {
      refusal_box(trim(worker.name) + ": I'm not taking a sick bump, sorry.");
      return false;
    }
  }
  return true;
}

}  // namespace

// A winner id of 0 means a draw. The first entry is selected whenever the list has one, so Done
// never meets an empty choice after a fill.
void FinishStep::fill_lists() {
  if (match_rec.winner_id != 0) {
    fill_win_finishes();
  } else {
    fill_draw_finishes();
  }
  if (main_list().list_count() > 0) main_list().set_list_index(0);
}

frmBook1vs1Finish::frmBook1vs1Finish()
    : FinishStep("frmBook1vs1Finish", "Book Step 7",
                 {finish_row(), run_in_row()}) {}

void frmBook1vs1Finish::clear_fields() {
  match_rec.finish = 0;
  match_rec.run_in1 = 0;
}

// The run-in boxes leave out the referee and both participants. Example: type 16 offers only "Sick
// Bump" (code 10). Type 20 offers codes 1, 3, 4, 18, 19 and 20 but neither cheating nor sick bump.
void frmBook1vs1Finish::fill_win_finishes() {
  const MatchRoles r = match_roles();
  winner_name = wres_id_to_name(r.w);
  fill_run_ins({r.ref, r.p1, r.p2});
  const int16_t t = match_rec.match_type;
  const std::string& w = winner_name;
  clear_codes();
  if (t != high_incident) offer(1, w + " cleanly");
  if (t == 1) {
    offer(2, w + " by count out");
    offer(14, w + " by DQ");
  }
  if (t != high_incident) {
    offer(3, w + " by interference");
    offer(4, w + " by botched interference");
  }
  if (t == 1) {
    offer(13, w + " by DQ through interference");
    offer(16, w + " by Jorin Finish DQ");
    offer(17, w + " by Jorin Finish DQ with a run in");
  }
  if (t == guest_referee) {
    offer(18, w + " by referee attack");
    offer(19, w + " by quick count");
    offer(20, w + " by unfair DQ");
  }
  if (is_one_of(t, {1, 3, 4, 8, 13, 14, 15, 17, 18})) offer(5, w + " by cheating");
  if (is_one_of(t, {9, 12, 15, 16, 17, 18})) offer(10, "Sick Bump");
}

// The four draw finishes are the same for every match type.
void frmBook1vs1Finish::fill_draw_finishes() {
  const MatchRoles r = match_roles();
  winner_name.clear();
  // After a draw the guest referee may run in.
  fill_run_ins({r.p1, r.p2});
  clear_codes();
  offer(6, "Double DQ");
  offer(7, "Double count out");
  offer(8, "No contest through interference");
  offer(15, "Time limit");
}

// The code is stored first because the sick-bump and refusal checks read match_rec.finish. Run-in
// 1 is written only after every check passes. A name left in the box under a finish that is not an
// interference one is dropped, and run_in1 becomes 0.
void frmBook1vs1Finish::cmddone_Click() {
  match_rec.finish = chosen_code();
  const bool interference = is_one_of(match_rec.finish, interference_finishes);
  if (interference && no_run_in()) {
    refuse_booking("You must select someone to run in if you want interference");
    return;
  }
  if (!sick_bump_check()) return;
  if (!loser_refusal_check()) return;
  int16_t run_in = 0;
  if (interference && !picked_run_in(run_in)) return;
  match_rec.run_in1 = run_in;
  report_booked(false);
}

bool frmBook1vs1Finish::sick_bump_check() {
  const MatchRoles r = match_roles();
  return sick_bump_taken({r.p1, r.p2});
}

// Only a loser with attitude under 40 refuses. A clean loss is refused when his over beats the
// winner's by more than 5: a loser at 60 against a winner at 54 refuses, against 55 he does not.
// Once ok turns false the later checks are skipped.
bool frmBook1vs1Finish::loser_refusal_check() {
  const MatchRoles r = match_roles();
  if (r.w == 0) return true;  // a draw has no loser to refuse
  std::vector<WrestlerRecord> p;
  if (!read_workers({r.p1, r.p2}, p)) return false;
  int16_t run_in_over = 0;
  if (!no_run_in() && open_file(wres_stem)) {
    // The looked-up worker is left in wres_rec, so his over is read from there. run_in_over stays
    // 0 when the box shows none or the name is not found.
    if (wres_name_to_id_open(trim(lstrun().text())) != 0) run_in_over = wres_rec.over;
    close_file(wres_stem);
  }
  bool ok = true;
  for (int winner = 0; winner < 2; ++winner) {
    if (p[static_cast<std::size_t>(winner)].id != r.w) continue;
    const WrestlerRecord& w = p[static_cast<std::size_t>(winner)];
    const WrestlerRecord& l = p[static_cast<std::size_t>(1 - winner)];
    // The loser is the other of the two participants read; the winner is found by matching ids, so
    // the participant order does not matter.
    if (l.attitude >= 40) continue;
    auto refuse = [&](std::string_view sentence) {
      ok = refusal_overridden(trim(l.name), sentence, l.creative_control != 0,
                              "Because " + pronoun(l) + " has creative control, you cannot challenge this.");
    };
    if (ok && match_rec.finish == 1 && l.over > w.over + 5) refuse(": I am not losing this match cleanly.");
    if (ok && match_rec.finish == 3 && l.over > run_in_over) {
      refuse(": If i am to lose this match by interference, i want someone better to run in.");
    }
  }
  return ok;
}

// ---- The finish of a tag match --------------------------------------------------------------------

namespace {
// Tag match types: 3 and 4 lose mis-communication, 4 alone offers the sick bump, and 6 gains the
// referee finishes.
constexpr int16_t cage = 3, ladder = 4, tag_guest_referee = 6;
}  // namespace

frmBook2vs2Finish::frmBook2vs2Finish()
    : FinishStep("frmBook2vs2Finish", "Book Step 7",
                 {finish_row(),
                  {"lblrunin", "Run In(s)", "lstrun", "Who will run in on this match", true},
                  {"lblrunin2", "", "lstrun2", "Who will run in on this match", true}}) {}

void frmBook2vs2Finish::clear_fields() {
  match_rec.finish = 0;
  match_rec.run_in1 = 0;
  match_rec.run_in2 = 0;
}

// The singles match_roles cannot be used here, because all four participants matter.
void frmBook2vs2Finish::fill_win_finishes() {
  const std::array<int16_t, 4> p{match_rec.participants[0], match_rec.participants[1], match_rec.participants[2],
                                 match_rec.participants[3]};
  // The loser's partner: 1 and 2 are one team, 3 and 4 the other.
  const auto fall = std::find(p.begin(), p.end(), match_rec.loser_ids[0]);
  // XOR with 1 pairs index 0 with 1 and 2 with 3. Example: a loser at index 2 gives p[3]. A loser
  // missing from the participants gives 0, and no partner name is read.
  const int16_t partner = fall == p.end() ? int16_t{0} : p[static_cast<std::size_t>((fall - p.begin()) ^ 1)];
  bool partner_turns = false;
  winner_name.clear();
  partner_name.clear();
  // Both names come from one opening of the worker file. If it fails to open, the names stay "",
  // and the texts read " cleanly" and so on.
  if (open_file(wres_stem)) {
    winner_name = wres_id_to_name_open(match_rec.winner_id);
    if (partner != 0 && find_wres(partner)) {
      partner_name = trim(wres_rec.name);
      partner_turns = wres_rec.turn_prepared == -1;
    }
    close_file(wres_stem);
  }
  // The run-in boxes leave out the referee and all four participants.
  fill_run_ins({match_rec.referee_id, p[0], p[1], p[2], p[3]});
  const int16_t t = match_rec.match_type;
  const std::string& w = winner_name;
  clear_codes();
  offer(1, w + " cleanly");
  if (t == 1) {
    offer(2, "By count out");
    offer(14, "By DQ");
  }
  offer(3, w + " by interference");
  offer(4, w + " by botched interference");
  if (t == 1) {
    offer(13, w + " by DQ through interference");
    offer(16, w + " by Jorin Finish DQ");
    offer(17, w + " by Jorin Finish DQ with a run in");
  }
  if (t == tag_guest_referee) {
    offer(18, w + " by referee attack");
    offer(19, w + " by quick count");
    offer(20, w + " by unfair DQ");
  }
  if (t == 1 || t == 2) offer(5, w + " by cheating");
  // Only a partner with turn_prepared equal to -1 gets the "turns on partner" offer, and only
  // outside cage and ladder matches.
  if (t != cage && t != ladder) {
    offer(11, "Opponent mis-communication");
    if (partner_turns) offer(12, partner_name + " turns on partner");
  }
  if (t == ladder) offer(10, "Sick bump");
}

void frmBook2vs2Finish::fill_draw_finishes() {
  winner_name.clear();
  partner_name.clear();
  // After a draw the guest referee may run in; a worker touring Japan may not.
  fill_run_ins({match_rec.participants[0], match_rec.participants[1], match_rec.participants[2],
                match_rec.participants[3]});
  clear_codes();
  offer(6, "Double DQ");
  offer(7, "Double count out");
  offer(8, "No contest through interference");
  offer(15, "Time limit");
}

// Passes when the first box shows no run-in, or when the two boxes hold different names. Only the
// text is compared.
bool frmBook2vs2Finish::same_run_in_check() { return no_run_in(1) || lstrun().text() != lstrun2().text(); }

// The duplicate test runs before the code is stored, so a refusal leaves match_rec.finish as it
// was.
void frmBook2vs2Finish::cmddone_Click() {
  if (!same_run_in_check()) {
    refuse_booking("You cannot select the same interfering person twice");
    return;
  }
  match_rec.finish = chosen_code();
  const bool interference = is_one_of(match_rec.finish, interference_finishes);
  if (interference && no_run_in(1)) {
    refuse_booking("If you want interference, someone must be picked in the first inteference box");
    return;
  }
  // Run-in 1 is cleared before it is refilled, so a finish without interference keeps no earlier
  // run-in.
  match_rec.run_in1 = 0;
  if (interference) {
    int16_t first = 0, second = 0;
    if (!picked_run_in(first, 1) || !picked_run_in(second, 2)) return;
    match_rec.run_in1 = first;
    if (second != 0) match_rec.run_in2 = second;
  }
  if (!sick_bump_taken({match_rec.participants[0], match_rec.participants[1], match_rec.participants[2],
                        match_rec.participants[3]})) {
    return;
  }
  if (!loser_refusal_check()) return;
  report_booked(false);
}

// Only a clean finish (code 1) is judged. Workers come in team order: participants 0 and 1 are one
// team, 2 and 3 the other.
bool frmBook2vs2Finish::loser_refusal_check() {
  if (match_rec.finish != 1) return true;
  std::vector<WrestlerRecord> p;
  const std::vector<int16_t> ids{match_rec.participants[0], match_rec.participants[1], match_rec.participants[2],
                                 match_rec.participants[3]};
  if (!read_workers(ids, p)) return false;
  // Without exactly two team names the booking stops.
  const std::vector<std::string> teams = ResultDialog::team_names(2);
  if (teams.size() != 2) return false;
  for (std::size_t won = 0; won < 2; ++won) {
    const WrestlerRecord &w1 = p[2 * won], &w2 = p[2 * won + 1];
    if (match_rec.winner_id != w1.id && match_rec.winner_id != w2.id) continue;
    const std::size_t lost = 1 - won;
    const WrestlerRecord &l1 = p[2 * lost], &l2 = p[2 * lost + 1];
    // Example: winners at 50 + 40 over and losers at 70 + 55 give 60 against 125, so the first
    // test needs the losers' attitudes to sum to 100 or more. At 30 + 40 they refuse.
    if (l1.attitude + l2.attitude >= 100 || w1.over + w2.over - 30 >= l1.over + l2.over) return true;
    return refusal_overridden(teams[lost], ": We are not losing this match cleanly.",
                              l1.creative_control != 0 || l2.creative_control != 0,
                              "Because they have creative control, you cannot challenge this.");
  }
  return true;
}

// ---- The aftermath of a singles match ------------------------------------------------------------

namespace {

// The aftermath codes that need someone picked in the run-in box: the run-in attacks 4, 5, 6, 36
// and 37, and the saves 26 and 27.
constexpr std::initializer_list<int16_t> aftermath_run_ins{4, 5, 6, 26, 27, 36, 37};
// The aftermaths that give a loser of low attitude his heat back.
constexpr std::initializer_list<int16_t> losers_codes{2, 3, 7, 9, 11, 16, 19, 20, 21, 22, 23, 30, 35};

}  // namespace

frmBookAfter::frmBookAfter()
    : CodeStep("frmBookAfter", "Book Step 8",
               {{"lblstyle", "Aftermath", "cmbafter", "What happens after the match"}, run_in_row()}) {}

void frmBookAfter::clear_fields() { match_rec.aftermath = 0; }

void frmBookAfter::fill_lists() {
  fill_run_ins();
  fill_aftermaths();
}

// Leaves out both participants, the finish's run-in and the referee, so none of them can run in
// again.
void frmBookAfter::fill_run_ins() {
  const MatchRoles r = match_roles();
  CodeStep::fill_run_ins({r.p1, r.p2, r.r1, r.ref});
}

// All six names come from one opening of the worker file; roles with id 0 give "".
void frmBookAfter::fill_aftermaths() {
  const MatchRoles r = match_roles();
  const int16_t f = match_rec.finish;
  const std::vector<std::string> n = names_of({r.p1, r.p2, r.w, r.l, r.r1, r.ref});
  const std::string &p1 = n[0], &p2 = n[1], &w = n[2], &l = n[3], &ri = n[4], &ref = n[5];
  clear_codes();
  // The box is disabled only when the finish already had a run-in that is not one of 3, 4, 13 or
  // 17. Example: a no contest through interference (8) with a run-in disables it, while finish 3
  // keeps it enabled.
  lstrun().set_enabled(!(r.r1 != 0 && !is_one_of(f, {3, 4, 13, 17})));
  if (r.w != 0) offer(31, w + " celebrates");
  offer(19, "Handshake");
  offer(21, p1 + " refuses a handshake");
  offer(22, p2 + " refuses a handshake");
  offer(20, p1 + " cheap shots after a handshake");
  offer(28, p2 + " cheap shots after a handshake");
  offer(23, "Brawl to the back");
  if (r.w != 0) {
    if (match_rec.match_type != guest_referee) offer(2, l + " attacks the referee");
    offer(3, l + " has a temper tantrum");
    offer(24, w + " runs away");
    offer(18, l + " runs away");
    if (is_one_of(f, {1, 2})) {
      offer(7, l + " revenge attack");
      offer(8, w + " does a beat-down");
    }
    if (f == 3) {
      offer(30, l + " fights both off");
      offer(9, l + " gets revenge");
      offer(10, "Two-on-one on " + l);
      offer(25, ri + " continues assault");
      offer(32, w + " attacks " + ri);
      offer(33, w + " shakes hands with " + ri);
    }
    if (is_one_of(f, {4, 13, 17})) {
      offer(29, w + " fights both off");
      offer(11, "Two-on-one on " + w);
      offer(12, l + " attacks " + ri);
    }
    if (is_one_of(f, {13, 17})) offer(25, ri + " continues assault");
    if (is_one_of(f, {3, 4, 13, 17})) {
      offer(26, "Run in for the save");
      offer(27, "Run in for failed save attempt");
    }
    if (is_one_of(f, {18, 19, 20})) {
      offer(34, ref + " beats down " + l);
      offer(35, l + " attacks " + ref);
    }
  } else if (f == 8) {
    offer(13, ri + " destroys everyone");
    offer(14, "Two-on-one on " + p1);
    offer(15, "Two-on-one on " + p2);
    offer(16, "Two-on-one on " + ri);
    offer(17, "Three way brawl");
  }
  // Run-in attacks are offered only when the finish had no run-in, so run_in1 is still free for
  // them.
  if (r.r1 == 0) {
    offer(4, "Run in attack on " + p1);
    offer(5, "Run in attack on " + p2);
    offer(6, "Run in attack on both competitors");
    offer(36, "Failed run in attack on " + p1);
    offer(37, "Failed run in attack on " + p2);
  }
  // "Nothing" is always offered last and is chosen by default.
  offer(1, "Nothing");
  main_list().set_list_index(main_list().list_count() - 1);
}

// A run-in scene without a name resets aftermath to 0, so no half-made booking stays in match_rec.
// An unjudged verdict (unreadable workers) stops silently, and a refusal asks whether to go on.
void frmBookAfter::cmddone_Click() {
  match_rec.aftermath = chosen_code();
  const bool run_in_scene = is_one_of(match_rec.aftermath, aftermath_run_ins);
  if (run_in_scene && no_run_in()) {
    match_rec.aftermath = 0;
    refuse_booking("You must select someone to run in for this aftermath");
    return;
  }
  const Verdict verdict = check_refusal();
  if (verdict == Verdict::unjudged) return;
  if (verdict == Verdict::refused && !go_on_anyway("Continue Anyway?")) return;
  // The saves 26 and 27 go into run_in2, so the finish's run-in in run_in1 survives. The other
  // run-in scenes are offered only when run_in1 is empty, so they use it.
  if (run_in_scene) {
    int16_t id = 0;
    if (!picked_run_in(id)) return;
    (is_one_of(match_rec.aftermath, {26, 27}) ? match_rec.run_in2 : match_rec.run_in1) = id;
  }
  report_booked(false);
}

// Each participant is copied into wres_rec in turn because disposition() reads the worker held
// there; wres_rec is left holding the second participant.
Verdict frmBookAfter::check_refusal() {
  const MatchRoles r = match_roles();
  const int16_t code = match_rec.aftermath;
  std::vector<WrestlerRecord> p;
  if (!read_workers({r.p1, r.p2}, p)) return Verdict::unjudged;
  struct Side {
    std::string name;
    int16_t attitude = 0, turn = 0;
    std::string disposition;
  };
  std::array<Side, 2> side;
  for (std::size_t k = 0; k < 2; ++k) {
    wres_rec = p[k];
    side[k] = {trim(wres_rec.name), wres_rec.attitude, wres_rec.turn_prepared, disposition()};
  }
  const std::string loser = r.w == r.p1 ? side[1].name : side[0].name;
  const bool heat_back = is_one_of(code, losers_codes);
  const Side &s1 = side[0], &s2 = side[1];
  std::string refusal;
  // The rules are tried in order and the first match wins. A loser under 30 attitude must get an
  // aftermath from losers_codes. Example: p1 wins, p2 has attitude 25 and 31 (celebrates) is
  // chosen, so he refuses, while 3 (temper tantrum) lets the later rules decide.
  if (r.w != 0 && r.w == r.p1 && s2.attitude < 30 && !heat_back) {
    refusal = loser + ": If i am to lose, i want to do something after the match to get my heat back.";
  } else if (r.w != 0 && r.w == r.p2 && s1.attitude < 30 && !heat_back) {
    refusal = loser + ": If i am to lose, i want to do something after the match to get my heat back.";
  } else if (s1.disposition == "F" && code == 21 && s1.turn == 0) {
    refusal = s1.name + ": I don't think refusing a handshake is good for my character.";
  } else if (s2.disposition == "F" && code == 22 && s2.turn == 0) {
    refusal = s2.name + ": I don't think refusing a handshake is good for my character.";
  } else if (s1.disposition == "F" && code == 20 && s1.turn == 0) {
    refusal = s1.name + ": I don't think cheap-shotting on a handshake is good for my character.";
  } else if (s2.disposition == "F" && code == 28 && s2.turn == 0) {
    refusal = s2.name + ": I don't think cheap-shotting on a handshake is good for my character.";
  } else if (r.w != 0 && s2.disposition == "F" && r.w == r.p1 && code == 18) {
    refusal = loser + ": I don't think running away is good for my character.";
  } else if (r.w != 0 && s1.disposition == "F" && r.w == r.p2 && code == 18) {
    refusal = loser + ": I don't think running away is good for my character.";
  }
  if (refusal.empty()) return Verdict::accepted;
  refusal_box(refusal);
  return Verdict::refused;
}

// ---- The purpose of a singles match -----------------------------------------------------------

bool feud_between(const FeudRecord& slot, int16_t a, int16_t b) {
  // A singles slot matches when wres1 and wres2 are each a or b, in either order.
  if (slot.singles != 0) {
    return (slot.wres1 == a || slot.wres1 == b) && (slot.wres2 == a || slot.wres2 == b);
  }
  // A tag slot matches when a is on one side (wres1/wres2) and b on the other (wres3/wres4). Two
  // partners on the same side do not match.
  auto side1 = [&](int16_t x) { return slot.wres1 == x || slot.wres2 == x; };
  auto side2 = [&](int16_t x) { return slot.wres3 == x || slot.wres4 == x; };
  return (side1(a) && side2(b)) || (side1(b) && side2(a));
}

// Visits slots 1 to feud_count whose wres1 is not 0. It stops at the first true answer or failed
// read, and gives false when the feud file will not open. The file is closed again, so the caller
// may open another.
bool some_feud_slot(const std::function<bool(const FeudRecord&)>& each) {
  if (!open_file(feud_stem)) return false;
  bool found = false;
  for (int32_t p = 1; p <= feud_count && !found; ++p) {
    if (!read_record(feud_stem, p)) break;
    if (feud_rec.wres1 != 0) found = each(feud_rec);
  }
  close_file(feud_stem);
  return found;
}

// Pairs holding a 0 are skipped, so a missing role such as no run-in never finds a feud.
bool any_feud(const std::vector<std::pair<int16_t, int16_t>>& pairs) {
  return some_feud_slot([&](const FeudRecord& slot) {
    return std::any_of(pairs.begin(), pairs.end(), [&](const auto& pair) {
      return pair.first != 0 && pair.second != 0 && feud_between(slot, pair.first, pair.second);
    });
  });
}

// Like feud_between, but only singles slots count, for the "End feud" offer.
bool singles_feud(int16_t a, int16_t b) {
  return some_feud_slot([&](const FeudRecord& slot) {
    return slot.singles != 0 && (slot.wres1 == a || slot.wres1 == b) && (slot.wres2 == a || slot.wres2 == b);
  });
}

// x must be found and have turn_prepared equal to -1. With y 0, x must also not be "H". With y
// given, the turn is refused when the two dispositions are H and F either way, or both T. Example:
// "F" against "H" gives false.
bool frmBookPurpose::turner(int16_t x, int16_t y) {
  if (!find_wres(x)) return false;
  bool answer = wres_rec.turn_prepared == -1;
  const std::string d1 = disposition();
  if (y == 0) return answer && d1 != "H";
  // When y cannot be found, the answer rests on x alone.
  if (!answer || !find_wres(y)) return answer;
  const std::string d2 = disposition();
  return !((d1 == "H" && d2 == "F") || (d1 == "F" && d2 == "H") || (d1 == "T" && d2 == "T"));
}

PurposeStep::PurposeStep(std::string name, std::string question)
    : CodeStep(std::move(name), "Book Step 9", {{"lblstyle", "Purpose", "cmbpurpose", "The purpose of this match"}}),
      question_(std::move(question)) {}

void PurposeStep::clear_fields() { match_rec.purpose = 0; }

// The derived purposes come first, then 42 and "None"; "None" is selected by default.
void PurposeStep::fill_lists() {
  clear_codes();
  fill_purposes();
  offer(42, "Build up to future match");
  offer(1, "None");
  main_list().set_list_index(main_list().list_count() - 1);
}

// The code is stored before judging because check_refusal reads match_rec.purpose.
void PurposeStep::cmddone_Click() {
  match_rec.purpose = chosen_code();
  const Verdict verdict = check_refusal();
  if (verdict == Verdict::unjudged) return;
  if (verdict == Verdict::refused && !go_on_anyway(question_)) return;
  report_booked(true);
}

frmBookPurpose::frmBookPurpose() : PurposeStep("frmBookPurpose", "Continue anyway?") {}

void frmBookPurpose::fill_purposes() {
  const MatchRoles r = match_roles();
  const int16_t f = match_rec.finish, a = match_rec.aftermath;
  // The feud slots are read before the worker file is opened: one file at a time.
  const bool ends_feud = r.w != 0 && singles_feud(r.p1, r.p2);
  // Pairs with a 0 role are skipped, so this covers the participants, the run-ins against the
  // winner or loser, the two run-ins and the referee against the loser.
  const bool feud = any_feud({{r.p1, r.p2}, {r.w, r.r1}, {r.l, r.r1}, {r.r1, r.r2}, {r.ref, r.l}});
  // When the worker file cannot be opened, only 42 and "None" are offered.
  if (!open_file(wres_stem)) return;
  auto name = [](int16_t id) { return wres_id_to_name_open(id); };
  // Only a found worker whose debuted flag is 0 gets a debut offer; a 0 id is skipped.
  auto debut = [&](int16_t code, int16_t id) {
    if (id != 0 && find_wres(id) && wres_rec.debuted == 0) offer(code, "Debut " + trim(wres_rec.name));
  };
  debut(13, r.p1);
  debut(14, r.p2);
  debut(15, r.r1);
  debut(30, r.r2);
  if (r.w != 0) {
    offer(3, "Put " + name(r.w) + " over");
    offer(8, "Put " + name(r.l) + " over");
    if (r.r1 != 0) offer(6, "Put " + name(r.r1) + " over");
    if (r.r2 != 0) offer(32, "Put " + name(r.r2) + " over");
    offer(2, "Put on a good match");
    if (ends_feud) offer(4, "End feud");
    if (feud) offer(7, "Continue feud");
    if (is_one_of(match_rec.match_type, {11, 19})) offer(12, "Eye Candy");
    // The turn rules in order; each role is offered one turn at most.
    struct Rule {
      bool when;
      int16_t x, y, code;
    };
    // x is the worker to turn and y the one whose disposition is compared. The code marks the
    // role: 10 for the winner, 11 for the loser, 5 for run-in 1 and 31 for run-in 2.
    const std::vector<Rule> rules{
        {is_one_of(f, {2, 3}), r.w, r.l, 10},  {f == 3, r.r1, r.l, 5},
        {is_one_of(f, {4, 13}), r.r1, r.w, 5}, {f == 5, r.w, r.l, 10},
        {a == 2, r.l, 0, 11},                  {a == 19, r.l, 0, 11},
        {a == 19, r.w, 0, 10},                 {a == 20, r.l, r.w, 11},
        {a == 21, r.w, r.l, 10},               {a == 22, r.l, r.w, 11},
        {a == 3, r.l, 0, 11},                  {a == 4, r.r1, r.w, 5},
        {a == 5, r.r1, r.l, 5},                {a == 5, r.l, r.r1, 11},
        {a == 7, r.l, r.w, 11},                {a == 8, r.w, r.l, 10},
        {a == 9, r.l, r.r1, 11},               {a == 10, r.w, r.l, 10},
        {a == 11, r.l, r.w, 11},               {a == 12, r.l, r.r1, 11},
        {a == 26, r.r2, r.r1, 31},             {a == 26 && f == 3, r.r2, r.l, 31},
        {a == 26 && is_one_of(f, {4, 13}), r.r2, r.w, 31},
        {a == 33, r.w, r.l, 10},               {a == 33, r.r1, r.l, 5},
    };
    std::vector<int16_t> turned;
    for (const Rule& rule : rules) {
      // A missing role is skipped, and a code already offered is skipped before turner is asked.
      // Example: finish 2 offers the winner's turn (10), so aftermath 8's winner rule is passed
      // over.
      if (!rule.when || rule.x == 0) continue;
      if (std::find(turned.begin(), turned.end(), rule.code) != turned.end()) continue;
      if (!turner(rule.x, rule.y)) continue;
      turned.push_back(rule.code);
      offer(rule.code, "Turn " + name(rule.x));
    }
    // The referee can be turned only after a referee finish (18 to 20), judged against the loser.
    if (r.ref != 0 && is_one_of(f, {18, 19, 20}) && turner(r.ref, r.l)) offer(43, "Turn " + name(r.ref));
  } else {
    offer(2, "Put on a good match");
    offer(9, "Put both workers over");
    offer(33, "Put " + name(r.p1) + " over");
    offer(34, "Put " + name(r.p2) + " over");
    if (f == 8 && r.r1 != 0) offer(6, "Put " + name(r.r1) + " over");
    if (feud) offer(7, "Continue feud");
  }
  close_file(wres_stem);
}

// Only "End feud" (code 4) with a winner is judged; unreadable workers leave it unjudged.
Verdict frmBookPurpose::check_refusal() {
  const MatchRoles r = match_roles();
  if (match_rec.purpose != 4 || r.w == 0) return Verdict::accepted;
  std::vector<WrestlerRecord> p;
  if (!read_workers({r.p1, r.p2}, p)) return Verdict::unjudged;
  const bool first_won = r.w == p[0].id;
  const WrestlerRecord& w = first_won ? p[0] : p[1];
  const WrestlerRecord& l = first_won ? p[1] : p[0];
  // The loser refuses when his over minus the gap beats the winner's, or when it beats the
  // winner's by more than 10 and his attitude is under 75. Example: p1 wins at 50 and p2 at 76
  // refuses, since 76 - 25 = 51.
  const int gap = first_won ? 25 : 20;
  const bool refuses = l.over - gap > w.over || (l.over - 10 > w.over && l.attitude < 75);
  if (!refuses) return Verdict::accepted;
  refusal_box(trim(l.name) + ": I am not losing this feud, " + pronoun(w) + " is not in my league.");
  return Verdict::refused;
}
