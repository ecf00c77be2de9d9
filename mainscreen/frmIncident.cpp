#include "mainscreen/frmIncident.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/closure.h"
#include "core/day_transaction.h"
#include "core/departures.h"
#include "core/game_state.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/text.h"
#include "games/skinning.h"
#include "mainscreen/frmMainScreen.h"
#include "mainscreen/incident_actions.h"
#include "mainscreen/job_offer.h"

using namespace core;

namespace {


// The two layouts: with the subject's picture above the report, or without.
struct Layout {
  int height;
  int report_top;
  int row1_top;  // cmdok, cmdfire
  int row2_top;  // cmdsus1, cmdsus3
  int row3_top;  // cmdsus6, cmdsus12
  bool picture;
};
constexpr Layout with_picture{4695, 1920, 3240, 3720, 4200, true};
constexpr Layout without_picture{3615, 720, 2040, 2520, 3000, false};

constexpr int dialog_width = 7200;

}  // namespace

frmIncident::frmIncident() : Form("frmIncident") {
  set_caption("Tarnvale : Incident");
  set_size(dialog_width, with_picture.height);
  //  control        left   top  width  height
  imgback.place(0, 0, dialog_width, with_picture.height);
  lbltitle.place(360, 120, 6480, 420);
  imgpic.place(2880, 600, 1440, 1200);
  lblreport.place(360, with_picture.report_top, 6480, 1200);
  cmdok.place(360, with_picture.row1_top, 3180, 420);
  cmdfire.place(3660, with_picture.row1_top, 3180, 420);
  cmdsus1.place(360, with_picture.row2_top, 3180, 420);
  cmdsus3.place(3660, with_picture.row2_top, 3180, 420);
  cmdsus6.place(360, with_picture.row3_top, 3180, 420);
  cmdsus12.place(3660, with_picture.row3_top, 3180, 420);

  lbltitle.set_caption("Incident Report");
  set_title_style(lbltitle);
  imgpic.set_stretch(true);
  lblreport.set_font_size(10);
  lblreport.set_alignment(forms::Align::center);
  lblreport.set_fore_color(light_text);
  cmdok.set_caption("OK\\Ignore");
  cmdfire.set_caption("Fire");
  cmdsus1.set_caption("Suspend for 1 month");
  cmdsus3.set_caption("Suspend for 3 months");
  cmdsus6.set_caption("Suspend for 6 months");
  cmdsus12.set_caption("Suspend for 1 year");

  cmdok.on_click([this] { cmdok_Click(); });
  cmdfire.on_click([this] { cmdfire_Click(); });
  cmdsus1.on_click([this] { cmdsus1_Click(); });
  cmdsus3.on_click([this] { cmdsus3_Click(); });
  cmdsus6.on_click([this] { cmdsus6_Click(); });
  cmdsus12.on_click([this] { cmdsus12_Click(); });
}

namespace {

bool has_worker(int16_t kind) { return kind != incident_kind::job_offer && kind != incident_kind::owner_money; }

// "Global" ... "Backyard"; "" for any other size.
std::string fed_size_name(int16_t size) {
  for (const CodeText& row : promotion_sizes)
    if (row.code == size) return std::string(row.text);
  return "";
}

// The first owner on the staff of promotion `fed_id`.
std::optional<StaffRecord> owner_of(int16_t fed_id) {
  std::vector<StaffRecord> staff;
  if (!read_all_records(staff_stem, staff)) return std::nullopt;
  for (const StaffRecord& s : staff)
    if (s.role == staff_role::owner && s.employer == fed_id) return s;
  return std::nullopt;
}

// One of a few wordings, drawn.
std::string_view pick(std::initializer_list<std::string_view> texts) {
  return texts.begin()[random_number(static_cast<int>(texts.size())) - 1];
}

bool is_male(const WrestlerRecord& w) { return w.gender == flag_true; }

constexpr std::array<std::string_view, 10> ventures{
    "the Midget Basketball Association (MBA)",
    "a theme park built around the career of faded crooner Dell Marrow, called 'Marrowland'",
    "a bodybuilding-on-boats TV show called 'Flex On Decks'",
    "a wrestling\\meat crossover project called 'Slams And Hams'",
    "a TV station devoted entirely to re-runs of cult comedy 'Jack and Jill'",
    "a 24\\7 radio station called CD24 playing only songs by artists with the initials CD",
    "the Dwarf Golf Federation (DGF)",
    "a wrestling\\computing crossover TV show called 'Powerbombs And CD-ROMS'",
    "a giant sandpit called 'Sand Land'",
    "a TV show where people get to fight hospital patients called 'Dropkick The Sick'",
};

}  // namespace

void frmIncident::Form_Load() {
  if (forms::is_loaded<frmMainScreen>()) forms::instance<frmMainScreen>().set_enabled(false);
  skin_form(imgback);
  skin_buttons(*this);
  queue_pos_ = 0;
  report_number_ = 0;
  next_incident();
  if (!finished_) show();
}

// ---- Handlers ----------------------------------------------------------------------

void frmIncident::cmdok_Click() {
  const int16_t kind = incident_rec.kind;
  if (kind == incident_kind::job_offer) {
    const int16_t fed_id = incident_rec.subject_id;
    answer([fed_id] {
      accept_job_offer(fed_id);
      return true;
    });
  } else if (kind == incident_kind::owner_money) {
    answer([this] { return write_owner_money(); });
  } else if (has_worker(kind)) {
    ignore_incident(wres_rec, kind);
    answer([this] { return write_subject(); });
  } else {
    answer([] { return true; });
  }
}

void frmIncident::cmdfire_Click() {
  switch (incident_rec.kind) {
    case incident_kind::substance_admission:
      send_to_rehab(wres_rec);
      answer([this] { return write_subject(); });
      return;
    case incident_kind::job_offer:
      answer([] { return true; });
      return;
    default:
      fire_subject();
      return;
  }
}

void frmIncident::cmdsus1_Click() { suspend(1); }
void frmIncident::cmdsus3_Click() { suspend(3); }
void frmIncident::cmdsus6_Click() { suspend(6); }
void frmIncident::cmdsus12_Click() { suspend(12); }

// ---- The queue -----------------------------------------------------------------------

void frmIncident::next_incident() {
  for (;;) {
    for (forms::CommandButton* b : {&cmdok, &cmdfire, &cmdsus1, &cmdsus3, &cmdsus6, &cmdsus12}) b->set_enabled(true);

    ++queue_pos_;
    ++report_number_;
    if (queue_pos_ > incident_slots) return finish();
    // A queue that cannot be read is kept for the next time, not thrown away.
    const int errors_before = file_errors_reported();
    if (!open_file(incident_stem)) return file_errors_reported() != errors_before ? stop() : finish();
    const bool read = queue_pos_ <= incident_count && read_record(incident_stem, queue_pos_);
    close_file(incident_stem);
    if (file_errors_reported() != errors_before) return stop();
    if (!read || incident_rec.kind == incident_kind::none) return finish();

    // The report is only shown here: what it does is written with the
    // player's answer, in the one change of the slot that also takes the
    // incident from the queue. A game closed before the answer is told it
    // again. An incident passed over leaves the queue with the next answer.
    const bool shown = report_incident();
    if (file_errors_reported() != errors_before) return stop();  // not passed over: it could not be read
    if (!shown) continue;
    set_buttons();
    return;
  }
}

// The incident on screen is answered: what its report did, what the answer
// does (`effects`) and its leaving the queue are one change of the slot.
void frmIncident::answer(const std::function<bool()>& effects) {
  const bool kept = change_slot(data_folder, [&] { return effects() && take_from_queue(); });
  if (!kept) return stop();  // nothing of it was saved: it comes again
  queue_pos_ = 0;
  next_incident();
}

// Reports the incident read into incident_rec; false when it is passed over.
bool frmIncident::report_incident() {
  if (!incident_stands(incident_rec)) return false;
  if (has_worker(incident_rec.kind)) subject_pos_ = wres_pos;  // found by incident_stands
  lbltitle.set_caption("Incident Report # " + std::to_string(report_number_));
  return describe_incident();
}

// An incident about someone who has gone since it happened, or about a
// promotion or an owner no longer there, is passed over. Draws nothing;
// leaves the subject in wres_rec (at wres_pos) when it is a worker.
bool frmIncident::incident_stands(const IncidentRecord& incident) {
  switch (incident.kind) {
    case incident_kind::job_offer: {
      const int16_t fed_id = incident.subject_id;
      if (fed_id == player_fed_id || !open_file(promo_stem)) return false;
      const bool found =
          find_record<PromotionRecord>(promo_stem, [fed_id](const PromotionRecord& p) { return p.id == fed_id; });
      close_file(promo_stem);
      return found && !is_marked(promo_rec.name);
    }
    case incident_kind::owner_money: {
      if (!owner_of(player_fed_id) || !open_file(promo_stem)) return false;
      const bool found =
          find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; });
      close_file(promo_stem);
      return found;
    }
    default: {
      if (!open_file(wres_stem)) return false;
      const int16_t id = incident.subject_id;
      const bool found = find_record<WrestlerRecord>(wres_stem, [id](const WrestlerRecord& w) { return w.id == id; });
      close_file(wres_stem);
      return found && works_for_player();
    }
  }
}

// The incident at queue_pos_ and those passed over before it leave the saved
// queue, and so do those after it that no longer stand; when none is left
// the queue's file goes in the same change.
bool frmIncident::take_from_queue() {
  std::vector<IncidentRecord> queue;
  if (!read_all_records(incident_stem, queue, incident_slots)) return false;
  std::vector<IncidentRecord> rest;
  for (std::size_t k = static_cast<std::size_t>(std::max(queue_pos_, 0)); k < queue.size(); ++k) {
    if (queue[k].kind == incident_kind::none) break;
    if (rest.empty() && !incident_stands(queue[k])) continue;
    rest.push_back(queue[k]);
  }
  if (rest.empty()) return delete_file(data_path(incident_stem.file_name));
  return write_incident_list(rest);
}

// No incident is left to show: a queue file still holding incidents (all
// passed over) goes; none left, nothing is written.
void frmIncident::finish() {
  std::vector<IncidentRecord> queue;
  if (read_all_records(incident_stem, queue, incident_slots) && !queue.empty() &&
      queue[0].kind != incident_kind::none) {
    queue_pos_ = 0;
    change_slot(data_folder, [this] { return take_from_queue(); });
  }
  stop();
}

void frmIncident::stop() {
  finished_ = true;
  if (forms::is_loaded<frmMainScreen>()) {
    frmMainScreen& main = forms::instance<frmMainScreen>();
    main.update_main();
    main.set_enabled(true);
  }
  unload();
}

void frmIncident::set_buttons() {
  const int16_t kind = incident_rec.kind;
  const bool answerable = kind >= incident_kind::attitude_complaints && kind <= incident_kind::substance_admission;
  if (answerable) {
    cmdok.set_caption("Ignore");
    cmdfire.set_caption(kind == incident_kind::substance_admission ? "Send To Rehab" : "Fire");
  } else if (kind == incident_kind::job_offer) {
    cmdok.set_caption("Accept");
    cmdfire.set_caption("Reject");
  } else {
    cmdok.set_caption("OK");
    cmdfire.set_caption("Fire");
    cmdfire.set_enabled(kind == incident_kind::rehabilitation);
  }
  for (forms::CommandButton* b : {&cmdsus1, &cmdsus3, &cmdsus6, &cmdsus12}) b->set_enabled(answerable);
  if (has_worker(kind) && wres_rec.unsackable != 0) cmdfire.set_enabled(false);
}

// ---- The report ------------------------------------------------------------------------

// Builds the report of the incident on screen and applies what happens at
// once. False, with nothing changed, when the promotion or owner it is about
// has gone.
bool frmIncident::describe_incident() {
  std::string text;
  switch (incident_rec.kind) {
    case incident_kind::job_offer:
      if (!job_offer_report(text)) return false;
      break;
    case incident_kind::owner_money:
      if (!owner_money_report(text)) return false;
      break;
    default:
      show_picture("pics", wres_rec.picture);
      text = worker_report();  // its changes to the worker are stored with the answer
      break;
  }
  lblreport.set_caption(trim(text));
  return true;
}

std::string frmIncident::worker_report() {
  WrestlerRecord& w = wres_rec;
  const std::string name = trim(w.name);
  const bool male = is_male(w);
  switch (incident_rec.kind) {
    case incident_kind::attitude_complaints:
      switch (random_number(4)) {
        case 1:
          return "Several other wrestlers have complained about the recent bad attitude of " + name + "!";
        case 2:
          return "Several wrestlers have complained about the recent backstage behaviour of " + name + "!";
        case 3:
          return "The recent behaviour of " + name + " has annoyed several other members of the locker room!";
        default:
          return "Staff have reported that " + name + " is becoming increasingly difficult to deal with!";
      }
    case incident_kind::public_disgrace:
      switch (random_number(4)) {
        case 1:
          return name + (male ? " didn't show up to a public appearance we had scheduled for him!"
                              : " didn't show up to a public appearance we had scheduled for her!");
        case 2:
          return name + " publically blasted our promotion during a radio show interview!";
        case 3:
          return name + " insulted a few of our main wrestlers during a phone-in interview with a radio show!";
        default:
          return name + (male ? " never appeared at a big photo shoot we had organised for him!"
                              : " never appeared at a big photo shoot we had organised for her!");
      }
    case incident_kind::substance_admission:
      switch (random_number(4)) {
        case 1:
          return name + (male ? " has admitted that he has a drug problem." : " has admitted that she has a drug problem.");
        case 2:
          return name + (male ? " has said that he has a cocaine habit." : " has said that she has a cocaine habit.");
        case 3:
          return name + (male ? " publically stated that he has an alcohol problem."
                              : " publically stated that she has an alcohol problem.");
        default:
          return name + (male ? " has stated that he has a drug habit that is ruining his life."
                              : " has stated that she has a drug habit that is ruining her life.");
      }
    case incident_kind::rehabilitation: {
      std::string text = name;
      switch (random_number(3)) {
        case 1:
          text += " has been forced to check into rehab because of personal problems.";
          break;
        case 2:
          text += male ? " has checked into rehab to deal with his alcohol addiction."
                       : " has checked into rehab to deal with her alcohol addiction.";
          break;
        default:
          text += male ? " has put himself in rehab, to try and deal with his cocaine habit."
                       : " has put herself in rehab, to try and deal with her cocaine habit.";
          break;
      }
      check_into_rehab(w);
      return text;
    }
    case incident_kind::injured_away: {
      const std::string text = name + std::string(pick({" has sustained an injury!", " has been injured!",
                                                        " suffered an injury!", " was injured yesterday!",
                                                        " has been sidelined with an injury!"}));
      injure_away_from_ring(w);
      return text;
    }
    case incident_kind::found_religion:
      find_religion(w);
      return name + (male ? " has announced that he has found religion and is a changed man!"
                          : " has announced that she has found religion and is a changed woman!");
    case incident_kind::married_ownership: {
      std::string text;
      if (const std::optional<StaffRecord> owner = owner_of(player_fed_id)) {
        text = name + " has married a previously unknown daughter of " + trim(owner->name) +
               " after a whirlwind romance.";
      } else {
        text = name + " has married the daughter of the head of the " + fed_initials_of(player_fed_id) +
               " board after a whirlwind romance.";
      }
      marry_into_owner_family(w);
      return text;
    }
    default:
      return "";
  }
}

bool frmIncident::job_offer_report(std::string& text) {
  const int16_t fed_id = incident_rec.subject_id;
  if (!open_file(promo_stem)) return false;
  const bool found = find_record<PromotionRecord>(promo_stem, [fed_id](const PromotionRecord& p) { return p.id == fed_id; });
  close_file(promo_stem);
  if (!found || is_marked(promo_rec.name) || fed_id == player_fed_id) return false;
  const PromotionRecord fed = promo_rec;

  show_picture("logos", fed.logo);
  const std::string ini = trim(fed.initials);
  if (const std::optional<StaffRecord> owner = owner_of(fed_id))
    text = ini + " owner " + trim(owner->name) + " would like to offer you a job. ";
  else
    text = "The " + ini + " board would like to offer you a job. ";
  text += ini + " are at " + fed_size_name(fed.size) + " level at the moment, with " + std::to_string(fed.image) +
          "% public image. ";
  text += "You would have $" + std::to_string(fed.money) + " to begin with. ";
  return true;
}

bool frmIncident::owner_money_report(std::string& text) {
  const std::optional<StaffRecord> owner = owner_of(player_fed_id);
  if (!owner) return false;
  if (!open_file(promo_stem)) return false;
  const bool found =
      find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; });
  if (!found) {
    close_file(promo_stem);
    return false;
  }
  const MoneyMove move = draw_money_move(promo_rec.money);
  owner_money_ = money_after_move(promo_rec.money, move);
  close_file(promo_stem);

  show_picture("pics", owner->picture);
  const std::string name = trim(owner->name);
  switch (move) {
    case MoneyMove::debts_erased:
      text = "Owner " + name + " has managed to erase all the company debts thanks to some creative accounting!";
      break;
    case MoneyMove::accountant_found:
      text = "Owner " + name +
             " brought in a new accountant, who discovered that the company is actually $10,000,000 in the black!";
      break;
    default:
      text = "Owner " + name + " has decided to diversify with another venture, " +
             std::string(ventures[static_cast<std::size_t>(random_number(10) - 1)]) +
             ", and has taken some money from the wrestling funds to finance this. ";
      break;
  }
  return true;
}

// ---- Layout ----------------------------------------------------------------------------

void frmIncident::show_picture(const std::string& folder, const std::string& name) {
  const std::string wanted = trim(name);
  const std::string path = wanted == none_text ? "" : picture_path(folder, wanted);
  if (path.empty()) {
    layout_without_picture();
    return;
  }
  imgpic.set_picture(path);
  layout_with_picture();
}

namespace {

void apply(frmIncident& f, const Layout& l) {
  f.set_size(dialog_width, l.height);
  f.imgback.set_height(l.height);
  f.lblreport.set_top(l.report_top);
  f.cmdok.set_top(l.row1_top);
  f.cmdfire.set_top(l.row1_top);
  f.cmdsus1.set_top(l.row2_top);
  f.cmdsus3.set_top(l.row2_top);
  f.cmdsus6.set_top(l.row3_top);
  f.cmdsus12.set_top(l.row3_top);
  f.imgpic.set_visible(l.picture);
}

}  // namespace

void frmIncident::layout_with_picture() { apply(*this, with_picture); }
void frmIncident::layout_without_picture() { apply(*this, without_picture); }

// ---- Answers ---------------------------------------------------------------------------

// The owner's move of the promotion's money, as its report drew it.
bool frmIncident::write_owner_money() {
  if (!open_file(promo_stem)) return false;
  const bool found =
      find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; });
  if (found) promo_rec.money = owner_money_;
  const bool written = found && write_record(promo_stem, promo_pos);
  close_file(promo_stem);
  return written;
}

bool frmIncident::write_subject() {
  if (!open_file(wres_stem)) return false;
  const bool written = write_record(wres_stem, subject_pos_);
  close_file(wres_stem);
  return written;
}

void frmIncident::suspend(int16_t months) {
  suspend_over_incident(wres_rec, incident_rec.kind, months);
  answer([this] { return write_subject(); });
}

void frmIncident::fire_subject() {
  if (!confirm_firing(wres_rec)) return;
  const int16_t kind = incident_rec.kind;
  // The firing and all it brings are one change of the slot.
  answer([&] {
    if (!fired_clear_up(player_fed_id) || !write_subject()) return false;
    const int32_t pos = subject_pos_;
    const int16_t id = wres_rec.id;
    const std::string name = wres_rec.name;
    if (!after_firing(id, name)) return false;
    if (!open_file(wres_stem)) return false;
    const bool read = read_record(wres_stem, pos);
    close_file(wres_stem);
    if (!read) return false;
    subject_pos_ = pos;
    fired_over_incident(wres_rec, kind);
    return write_subject();
  });
}
