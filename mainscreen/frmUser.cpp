/*
 * Builds the player's career screen and carries out its actions. On load it disables the main
 * screen when that is open, reads record 1 of the game-info file into gameinfo_rec, and fills the
 * data captions, the job buttons and the promotion rankings from it; the job buttons later reread
 * gameinfo_rec to review each job. Changes to the title and the difficulty go through
 * change_slot_or_put_back: the change re-reads record 1, edits one field and writes it back, and
 * the put-back restores gameinfo_rec from a copy taken beforehand. Back and the break-away button
 * both store the title first, and Back re-enables the main screen only when that store succeeds.
 */
#include "mainscreen/frmUser.h"

#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "business/fed_office.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "games/skinning.h"
#include "mainscreen/frmBreakaway.h"
#include "mainscreen/frmMainScreen.h"
#include "market/frmShortlist.h"

using namespace core;

namespace frmUser_screen {

constexpr int form_width = 12720;
constexpr int form_height = 8100;
constexpr int inner_width = form_width - 480;
constexpr int data_left = 240;
constexpr int data_value_left = 1860;
// Rows are 420 apart, starting at 1320, so row 4 sits at 3000.
constexpr int data_row(int n) { return 1320 + n * 420; }
constexpr int jobs_left = 5760;
// A job's button holds the longest promotion name of the database.
constexpr int job_button_width = 3240;
constexpr int review_left = 9120;
constexpr int review_value_left = 10620;
constexpr int review_row(int n) { return 2040 + n * 420; }
constexpr int rankings_top = 3900;
constexpr int buttons_top = 7380;

// The arrow that marks the player's own promotion in the rankings.
const std::string own_arrow = " <" + std::string(54, '-');
// The two years a player serves before he may break away.
constexpr int service_days = 730;

std::string date_text(double d) { return format_date(d, "dd mmmm yyyy"); }

// A linear scan in which the first row with the code wins; an unknown code gives "", which
// show_career treats as a reason to leave the difficulty caption unchanged.
std::string code_name(std::span<const CodeText> table, int16_t code) {
  for (const CodeText& row : table) {
    if (row.code == code) return std::string(row.text);
  }
  return "";
}

// Trimmed name of the promotion with that id, or "" when no record has it.
std::string fed_name_by_id(int16_t id) {
  // The search leaves the found record in promo_rec, overwriting whatever that buffer held; the
  // file is closed again whether or not the id was found, and "" comes back when it can't be
  // opened.
  std::string name;
  if (!open_file(promo_stem)) return name;
  if (find_record<PromotionRecord>(promo_stem, [id](const PromotionRecord& p) { return p.id == id; })) {
    name = trim(promo_rec.name);
  }
  close_file(promo_stem);
  return name;
}

void refuse(const std::string& text, const std::string& title) {
  forms::msg_box(text, forms::Buttons::ok, forms::Icon::critical, title);
}

}  // namespace frmUser_screen

namespace user = frmUser_screen;

frmUser::frmUser() : Form("frmUser") {
  set_caption("Tarnvale : User");
  set_size(user::form_width, user::form_height);
  //  control              left   top  width  height
  imgback.place(0, 0, user::form_width, user::form_height);
  lblname.place(240, 150, user::inner_width, 480);
  lbldiv.place(240, 720, user::inner_width, 30);
  lblgamedata.place(user::data_left, 900, 5280, 360);
  lbltitle.place(user::data_left, user::data_row(0) + 30, 1560, 300);
  txttitle.place(user::data_value_left, user::data_row(0), 3600, 345);
  struct Row {
    forms::Label* label;
    forms::Label* value;
    int row;
  };
  // The value boxes of rows 1 to 4 are labels, so they take the same 30 offset as their headings;
  // only txttitle, a text box, sits at its row's own top.
  for (const Row& r : {Row{&lblversion, &txtversion, 1}, Row{&lblbegan, &txtbegan, 2},
                       Row{&lblcurrent, &txtcurrent, 3}, Row{&lbldiff, &txtdiff, 4}}) {
    r.label->place(user::data_left, user::data_row(r.row) + 30, 1560, 300);
    r.value->place(user::data_value_left, user::data_row(r.row) + 30, 2400, 300);
  }
  // The Raise button starts 60 past the end of the 2400-wide difficulty value: 1860 + 2400 + 60 =
  // 4320, on row 4.
  cmdraise.place(user::data_value_left + 2460, user::data_row(4), 1140, 360);

  lblhistory.place(user::jobs_left, 900, 5400, 360);
  int job_top = user::data_row(0);
  // Buttons are 420 high and stepped by 480, which leaves 60 between them; job 5 starts at 1320 +
  // 4 × 480 = 3240.
  for (forms::CommandButton* job : {&cmdjob1, &cmdjob2, &cmdjob3, &cmdjob4, &cmdjob5}) {
    job->place(user::jobs_left, job_top, user::job_button_width, 420);
    job_top += 480;
  }
  lbljob.place(user::review_left, user::data_row(0), 3360, 300);
  lblpromo.place(user::review_left, user::data_row(0) + 330, 3360, 300);
  for (const Row& r : {Row{&lblstart, &txtstart, 0}, Row{&lblend, &txtend, 1}, Row{&lblstartpos, &txtstartpos, 2},
                       Row{&lblendpos, &txtendpos, 3}}) {
    r.label->place(user::review_left, user::review_row(r.row), 1500, 300);
    r.value->place(user::review_value_left, user::review_row(r.row), 1860, 300);
  }

  lblgameworld.place(240, user::rankings_top, user::inner_width, 360);
  lblranking.place(240, user::rankings_top + 420, user::inner_width, 300);
  // The list takes the height that is left: 7380 − 3900 − 930 = 2550, so it ends at 3900 + 750 +
  // 2550 = 7200, which is 180 above the button row.
  lstfed.place(240, user::rankings_top + 750, user::inner_width, user::buttons_top - user::rankings_top - 930);
  cmdshortlist.place(240, user::buttons_top, 3920, 480);
  cmdbreakaway.place(4400, user::buttons_top, 3920, 480);
  cmdback.place(8560, user::buttons_top, 3920, 480);

  lblname.set_font_size(16);
  set_heading_style(lblname);
  lbldiv.set_back_color(gold_text);
  for (forms::Label* heading : {&lblgamedata, &lblhistory, &lblgameworld}) {
    heading->set_font_size(12);
    set_heading_style(*heading);
  }
  lblgamedata.set_caption("Game Data");
  lblhistory.set_caption("Employment History");
  lblgameworld.set_caption("Game World");
  struct Caption {
    forms::Label* label;
    const char* caption;
  };
  for (const Caption& c : std::initializer_list<Caption>{
           {&lbltitle, "Title"},       {&lblversion, "Version"}, {&lblbegan, "Began"},
           {&lblcurrent, "Current Date"}, {&lbldiff, "Difficulty"}, {&lblranking, "Current Promotional Rankings"},
           {&lbljob, "Job Review"},    {&lblstart, "Joined"},    {&lblend, "Left"},
           {&lblstartpos, "Start Position"}, {&lblendpos, "End Position"},
       }) {
    c.label->set_caption(c.caption);
    set_heading_style(*c.label);
  }
  lbltitle.set_tool_tip("Click to change the name of your game");
  for (forms::Label* value : {&txtversion, &txtbegan, &txtcurrent, &txtdiff, &lblpromo, &txtstart, &txtend,
                              &txtstartpos, &txtendpos}) {
    value->set_fore_color(light_text);
  }
  txttitle.set_max_length(30);  // as the game-info file keeps the game's name
  cmdraise.set_caption("Raise");
  cmdraise.set_tool_tip("Raise the difficulty level by one.");
  cmdshortlist.set_caption("View Personal Shortlist");
  cmdbreakaway.set_caption("Quit And Form Own Promotion");
  cmdback.set_caption("Back");

  cmdraise.on_click([this] { cmdraise_Click(); });
  int job = 1;
  for (forms::CommandButton* button : {&cmdjob1, &cmdjob2, &cmdjob3, &cmdjob4, &cmdjob5}) {
    // job is captured by value and incremented only after the capture, so the five buttons report
    // 1 to 5 and not the loop's final value.
    button->on_click([this, job] { cmdjob_Click(job); });
    ++job;
  }
  cmdshortlist.on_click([this] { cmdshortlist_Click(); });
  cmdbreakaway.on_click([this] { cmdbreakaway_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

std::string frmUser::position_text(int16_t size, int16_t image) {
  return "(" + user::code_name(promotion_sizes, size) + "," + fed_office::blank_led(image) + "%)";
}

void frmUser::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  // The main screen is disabled only when it is loaded; cmdback_Click re-enables it under the same
  // test.
  if (forms::is_loaded<frmMainScreen>()) forms::instance<frmMainScreen>().set_enabled(false);
  show_career();
  show();
}

forms::CommandButton& frmUser::job_button(int job) {
  // Any number outside 2 to 5, including 1, gives cmdjob1.
  switch (job) {
    case 2:
      return cmdjob2;
    case 3:
      return cmdjob3;
    case 4:
      return cmdjob4;
    case 5:
      return cmdjob5;
    default:
      return cmdjob1;
  }
}

// ---- The career ---------------------------------------------------------------------

void frmUser::show_career() {
  // Record 1 is read only when the file has one; otherwise gameinfo_rec keeps what it held before,
  // and the captions come from that.
  if (open_file(gameinfo_stem)) {
    if (gameinfo_count >= 1) read_record(gameinfo_stem, 1);
    close_file(gameinfo_stem);
  }
  const GameInfoRecord& info = gameinfo_rec;
  // jobs[0] is the current job, and its button is always shown; buttons 2 to 5 are hidden when
  // their slot's name is none_text.
  cmdjob1.set_caption(trim(info.jobs[0].fed_name));
  for (int k = 2; k <= 5; ++k) {
    const std::string name = trim(info.jobs[static_cast<std::size_t>(k - 1)].fed_name);
    if (name != none_text) job_button(k).set_caption(name);
    else job_button(k).set_visible(false);
  }
  lblname.set_caption("User : " + trim(info.player_name));
  // This caption comes from the promotion file by player_fed_id, not from jobs[0].fed_name, which
  // cmdjob_Click(1) shows instead.
  lblpromo.set_caption(user::fed_name_by_id(player_fed_id));
  txtbegan.set_caption(user::date_text(info.start_date));
  txtversion.set_caption(trim(info.version_text));
  txtstart.set_caption(user::date_text(info.jobs[0].start_date));
  txtcurrent.set_caption(user::date_text(game_date));
  txtstartpos.set_caption(position_text(info.jobs[0].start_size, info.jobs[0].start_image));
  txtend.set_caption("???");
  txtendpos.set_caption("???");
  // An unknown difficulty code leaves the caption as it was.
  if (const std::string level = user::code_name(difficulty_levels, info.difficulty); !level.empty()) {
    txtdiff.set_caption(level);
  }
  txttitle.set_text(trim(info.save_name));
  fill_rankings();
}

void frmUser::fill_rankings() {
  // Each slot is reset to an empty name and a score of -1, which marks it unused: any promotion
  // scoring 0 or more beats it, and unused slots are skipped when the list is written.
  ranking_names_.fill("");
  ranking_scores_.fill(-1);
  std::vector<PromotionRecord> promotions;
  // If the file can't be read, no slot is filled and the list comes out empty.
  if (read_all_records(promo_stem, promotions)) {
    for (const PromotionRecord& p : promotions) rank_promotion(p);
  }
  const std::string own = user::fed_name_by_id(player_fed_id);
  lstfed.clear();
  int own_line = -1;
  for (int i = 0; i < ranking_slots; ++i) {
    if (ranking_scores_[static_cast<std::size_t>(i)] == -1) continue;
    const std::string& name = ranking_names_[static_cast<std::size_t>(i)];
    // Slots are numbered by position, i + 1; sorting keeps the filled slots ahead of the -1 ones,
    // so the numbers run without gaps.
    const std::string line = "#" + fed_office::blank_led(i + 1) + " : " + name;
    // Promotions are matched by trimmed name, not by id, so any promotion sharing the name of the
    // player's promotion is marked too, and the last such line is the one selected.
    if (!own.empty() && name == own) {
      own_line = lstfed.add_item(line + user::own_arrow);
    } else {
      lstfed.add_item(line);
    }
  }
  // When the player's promotion is not among the 35 places, nothing is selected.
  if (own_line >= 0) lstfed.set_list_index(own_line);
}

// A promotion takes the last place when it stands above the promotion
// there; the places are kept in order of standing, the earlier record first
// among equals.
void frmUser::rank_promotion(const PromotionRecord& p) {
  // Sorting first makes back() the lowest score held.
  sort_rankings();
  // Size outweighs image, since each step of size is worth 100 points. For example, size 1 with
  // image 40 scores 540 and size 2 with image 90 scores 490, so the first ranks higher.
  const auto score = static_cast<int16_t>((6 - p.size) * 100 + p.image);
  // A score equal to the last place's does not displace it.
  if (score > ranking_scores_.back()) {
    ranking_names_.back() = trim(p.name);
    ranking_scores_.back() = score;
  }
  sort_rankings();
}

void frmUser::sort_rankings() {
  // A descending bubble sort: ranking_slots + 1 passes are more than the ranking_slots − 1 that
  // any order needs. Swapping only on a strictly lower score keeps equal scores in their present
  // order, and each name moves with its score.
  for (int pass = 0; pass < ranking_slots + 1; ++pass) {
    for (std::size_t j = 0; j + 1 < ranking_slots; ++j) {
      if (ranking_scores_[j] < ranking_scores_[j + 1]) {
        std::swap(ranking_scores_[j], ranking_scores_[j + 1]);
        std::swap(ranking_names_[j], ranking_names_[j + 1]);
      }
    }
  }
}

void frmUser::cmdjob_Click(int job) {
  // Job 1 is the current job and higher numbers are older ones. For example, job 3 reads jobs[2]
  // and takes its end date from jobs[1].start_date.
  const auto k = static_cast<std::size_t>(job - 1);
  const JobEntry& entry = gameinfo_rec.jobs[k];
  lblpromo.set_caption(trim(entry.fed_name));
  txtstart.set_caption(user::date_text(entry.start_date));
  txtstartpos.set_caption(position_text(entry.start_size, entry.start_image));
  if (job == 1) {
    txtend.set_caption("???");
    txtendpos.set_caption("???");
    return;
  }
  // A job ended the day the next one began.
  txtend.set_caption(user::date_text(gameinfo_rec.jobs[k - 1].start_date));
  // Only past jobs have an end position, taken from the entry's own end_size and end_image.
  txtendpos.set_caption(position_text(entry.end_size, entry.end_image));
}

// ---- Changes to the game -------------------------------------------------------------

bool frmUser::store_title() {
  // The typed title is trimmed and cut to 30 characters, then fixed_text pads it to the record's
  // width of 30.
  const std::string typed = trim(txttitle.text());
  // The copy taken before the change lets the put-back restore gameinfo_rec if the slot change
  // fails.
  const GameInfoRecord before = gameinfo_rec;
  return change_slot_or_put_back(data_folder, [&] {
    if (!open_file(gameinfo_stem)) return false;
    // Record 1 is re-read inside the change so that only save_name differs from what is on disk;
    // an empty file counts as a failure.
    bool done = gameinfo_count >= 1 && read_record(gameinfo_stem, 1);
    if (done) {
      gameinfo_rec.save_name = fixed_text(typed.substr(0, 30), 30);
      done = write_record(gameinfo_stem, 1);
    }
    close_file(gameinfo_stem);
    return done;
  }, [&] { gameinfo_rec = before; });
}

void frmUser::cmdback_Click() {
  // A failed store keeps this screen open and the main screen disabled.
  if (!store_title()) return;
  if (forms::is_loaded<frmMainScreen>()) forms::instance<frmMainScreen>().set_enabled(true);
  unload();
}

void frmUser::cmdraise_Click() {
  // Level 4 is the highest the button allows; the check reads the in-memory record.
  if (gameinfo_rec.difficulty >= 4) {
    user::refuse("You are already at the hardest level.", "Error!");
    return;
  }
  if (forms::msg_box("Are you sure? You cannot go back down once this is done.", forms::Buttons::yes_no,
                     forms::Icon::none, "Raise Difficulty?") != forms::Answer::yes) {
    return;
  }
  const GameInfoRecord before = gameinfo_rec;
  // No capture is needed, because the change works only on globals.
  const bool stored = change_slot_or_put_back(data_folder, [] {
    if (!open_file(gameinfo_stem)) return false;
    bool done = gameinfo_count >= 1 && read_record(gameinfo_stem, 1);
    if (done) {
      gameinfo_rec.difficulty = static_cast<int16_t>(gameinfo_rec.difficulty + 1);
      done = write_record(gameinfo_stem, 1);
    }
    close_file(gameinfo_stem);
    return done;
  }, [&] { gameinfo_rec = before; });
  if (!stored) return;
  // The global difficulty and the caption change only after the write is stored; a failure leaves
  // both as they were.
  difficulty = gameinfo_rec.difficulty;
  txtdiff.set_caption(user::code_name(difficulty_levels, difficulty));
}

void frmUser::cmdshortlist_Click() { forms::load<frmShortlist>(); }

void frmUser::cmdbreakaway_Click() {
  // The title is stored first, so it is saved even when a later check refuses; if storing fails,
  // nothing else is checked.
  if (!store_title()) return;
  if (gameinfo_rec.breakaway_done == flag_true) {
    user::refuse("You have already started up your own promotion.", "Already done!");
    return;
  }
  int16_t size = 0;
  bool found = false;
  if (open_file(promo_stem)) {
    // The search overwrites promo_rec with the record it finds.
    found = find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; });
    if (found) size = promo_rec.size;
    close_file(promo_stem);
  }
  if (!found) {
    user::refuse("Sorry, your promotion could not be found.", "Error!");
    return;
  }
  // Only a global promotion qualifies; a missing promotion record has already been refused above.
  if (size != promotion_size::global) {
    user::refuse("Sorry, you must be running a global promotion to attempt this.", "Not Big Enough");
    return;
  }
  const double served = game_date - gameinfo_rec.start_date;
  // Service is counted from the game's start_date, not from the current job. For example, 700 days
  // served gives left = 730 − 700 = 30 in the message; the cast drops any fraction of a day.
  if (gameinfo_rec.start_date + user::service_days > game_date) {
    const auto left = static_cast<int64_t>(user::service_days - served);
    user::refuse("Sorry, you must have completed 2 years service to have built up the reputation to attempt this. "
                 "You still have " +
                     trim(fed_office::blank_led(left)) + " days left before this.",
                 "Inexperienced");
    return;
  }
  // The check is made on the formatted day, so only "01" passes.
  if (format_date(game_date, "dd") != "01") {
    user::refuse("Sorry, you can only do this on the first day of each month.", "Sorry");
    return;
  }
  // Once every check has passed, frmBreakaway is loaded, and this form stays open.
  forms::load<frmBreakaway>();
}
