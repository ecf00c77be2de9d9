// The fourth writer's column: a top five on the subject the page drew, of
// workers, announcers or promotions, ranked from the slot's files.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/text.h"
#include "news/net5_columns.h"
#include "news/story_parts.h"

using namespace core;

namespace net5_top_five {

const std::string column_name = "Pike's Peaks";
const std::string blank_line = "\r\n\r\n";
const std::string nobody = "Nobody";

// The StaffRecord role that top_five_announcers ranks.
constexpr int16_t announcer_role = 2;
// A value in any of a worker's position entries that makes is_manager true.
constexpr int16_t manager_position = 50;

// Five rows, best first; a score must beat the fifth row to enter, and an
// equal score goes below the rows that already hold it.
class TopFive {
 public:
  // An unfilled row keeps the name "Nobody" and score 0, which is also the bar a new score must
  // beat.
  struct Row {
    std::string name = nobody;
    int score = 0;
    std::array<int16_t, 3> employers{};
  };

  // Walks up from the fifth row, moving each lower row down one, and writes the newcomer where the
  // walk stops; the old fifth row is lost. Example: scores 90, 80, 80, 0, 0 and an offer of 80
  // beat row 4, move row 3 down, stop at row 2 (80 is not above 80) and land in row 3. Scores of 0
  // or less never enter.
  void offer(int score, const std::string& name, const std::array<int16_t, 3>& employers) {
    if (score <= rows_[4].score) return;
    std::size_t at = 4;
    while (at > 0 && score > rows_[at - 1].score) {
      rows_[at] = rows_[at - 1];
      --at;
    }
    rows_[at] = {name, score, employers};
  }
  const std::array<Row, 5>& rows() const { return rows_; }

 private:
  std::array<Row, 5> rows_{};
};

// True when any position entry equals manager_position; managers are left out of the oldest list
// and are the only workers the managers list scores.
bool is_manager(const WrestlerRecord& w) {
  for (int16_t p : w.position) {
    if (p == manager_position) return true;
  }
  return false;
}

// Non-speakers score -1 and never enter; charisma counts twice, so charisma 40 and over 30 give
// 110.
int interview_score(const WrestlerRecord& w) { return w.speaks != 0 ? 2 * w.charisma + w.over : -1; }
int brawl_score(const WrestlerRecord& w) { return w.brawl; }
int speed_score(const WrestlerRecord& w) { return w.speed; }
int tech_score(const WrestlerRecord& w) { return w.tech; }
// Only managers are scored, charisma counted three times: charisma 40 and over 30 give 150.
int manager_score(const WrestlerRecord& w) { return is_manager(w) ? 3 * w.charisma + w.over : -1; }
// The age itself is the score; rank_workers has already left out anyone under 18.
int oldest_score(const WrestlerRecord& w) { return is_manager(w) ? -1 : w.age; }

// The best workers of one country who can talk.
template <int16_t nationality>
int country_score(const WrestlerRecord& w) {
  // Example for a speaker of the right nationality: best ring skill 70, over 40, charisma 30 give
  // 2*70+40+30 = 210.
  if (w.speaks == 0 || w.nationality != nationality) return -1;
  return 2 * story_parts::best_ring_skill(w) + w.over + w.charisma;
}

enum class Lines { workers, announcers, riskiest, oldest };

struct Subject {
  const char* text;
  Lines lines;
  int (*score)(const WrestlerRecord&);  // workers only; below 1 is not ranked
};

// Topic n selects entry n-1; the two entries with a null score never reach rank_workers.
const std::array<Subject, 11> subjects = {{
    {"best interviews. ", Lines::workers, interview_score},
    {"best brawlers. ", Lines::workers, brawl_score},
    {"best high fliers. ", Lines::workers, speed_score},
    {"best technical wrestlers. ", Lines::workers, tech_score},
    {"best announcers. ", Lines::announcers, nullptr},
    {"riskiest promotions. ", Lines::riskiest, nullptr},
    {"best managers. ", Lines::workers, manager_score},
    {"oldest active workers. ", Lines::oldest, oldest_score},
    {"best American workers. ", Lines::workers, country_score<1>},
    {"best Canadian workers. ", Lines::workers, country_score<4>},
    {"best Japanese workers. ", Lines::workers, country_score<6>},
}};

// Row 0 prints as "1 - ".
std::string number(int row) { return std::to_string(row + 1) + " - "; }

// The worker's employers as the list shows them: "(A \ B)", "(Free Agent)"
// when his first slot is empty, nothing for an empty row.
std::string employers_text(const TopFive::Row& row) {
  if (row.employers[0] == 0) return row.name == nobody ? "" : "(Free Agent)";
  std::string text = "(" + net5::fed_initials(row.employers[0]);
  for (int k = 1; k < 3; ++k) {
    if (row.employers[k] != 0) text += " \\ " + net5::fed_initials(row.employers[k]);
  }
  return text + ")";
}

// Every adult worker offered to a top five with the subject's score.
TopFive rank_workers(const Subject& subject) {
  TopFive top;
  std::vector<WrestlerRecord> workers;
  // With no wrestler file nothing is read, the vector stays empty and all five rows stay "Nobody".
  story_parts::read_existing_file(wres_stem, workers);
  for (const WrestlerRecord& w : workers) {
    // subject.score is never null here, since only the workers and oldest subjects call this and
    // both have one.
    if (w.age >= 18) top.offer(subject.score(w), trim(w.name), w.employer);
  }
  return top;
}

std::string top_five_workers(const Subject& subject) {
  const TopFive top = rank_workers(subject);
  std::string text;
  int i = 0;
  for (const TopFive::Row& row : top.rows())
    text += number(i++) + row.name + " " + employers_text(row) + blank_line;
  return text;
}

std::string top_five_oldest(const Subject& subject) {
  const TopFive top = rank_workers(subject);
  std::string text;
  int i = 0;
  for (const TopFive::Row& row : top.rows())
    text += number(i++) + row.name + " (" + std::to_string(row.score) + ")" + blank_line;
  return text;
}

std::string top_five_announcers() {
  TopFive top;
  std::vector<StaffRecord> staff;
  story_parts::read_existing_file(staff_stem, staff);
  for (const StaffRecord& s : staff) {
    // A talent of 0 or less is not ranked; only the announcer's single employer is kept.
    if (s.role == announcer_role) top.offer(s.talent, trim(s.name), {s.employer, 0, 0});
  }
  std::string text;
  for (int i = 0; i < 5; ++i) {
    const TopFive::Row& row = top.rows()[static_cast<std::size_t>(i)];
    const int16_t employer = row.employers[0];
    // Without employers_text, an unfilled row here reads "Nobody (Free Agent)".
    text += number(i) + row.name + " " + (employer != 0 ? "(" + net5::fed_initials(employer) + ")" : "(Free Agent)") +
            blank_line;
  }
  return text;
}

std::string top_five_riskiest() {
  TopFive top;
  std::vector<PromotionRecord> feds;
  story_parts::read_existing_file(promo_stem, feds);
  // Every promotion, the player's own included, is scored by its risk; a risk of 0 stays out.
  for (const PromotionRecord& p : feds) top.offer(p.risk, trim(p.name), {});
  std::string text;
  for (int i = 0; i < 5; ++i) {
    const TopFive::Row& row = top.rows()[static_cast<std::size_t>(i)];
    text += number(i) + row.name + " (" + std::to_string(row.score) + "%)" + blank_line;
  }
  return text;
}

}  // namespace net5_top_five

namespace net5 {

Column top_five_column(const ColumnTopics& topics) {
  using namespace net5_top_five;
  // Out-of-range topics go to the nearest end: 0 gives subject 1, 14 gives subject 11.
  const int topic = std::clamp<int>(topics.top_five_topic, 1, 11);
  const Subject& subject = subjects[static_cast<std::size_t>(topic - 1)];
  std::string story = "Every week i give you " + column_name + ", my top 5 on a given subject. This time, we look at the 5 ";
  story += subject.text + blank_line;
  switch (subject.lines) {
    case Lines::workers:
      story += top_five_workers(subject);
      break;
    case Lines::announcers:
      story += top_five_announcers();
      break;
    case Lines::riskiest:
      story += top_five_riskiest();
      break;
    case Lines::oldest:
      story += top_five_oldest(subject);
      break;
  }
  return {columnist_names[3] + " --- " + column_name, story};
}

}  // namespace net5
