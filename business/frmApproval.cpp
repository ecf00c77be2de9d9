/*
 * Builds the promotion owner's talk with the player. Form_Load holds the business office, skins
 * the form and calls owner_talk; Back frees the office and unloads. owner_talk clears the text and
 * approval_score, finds the owner among the staff for the name and portrait, and then lets
 * image_report and money_report add their sentences and points. It ends with the grade those
 * points earn. The sentences appear in the order they are said.
 */
#include "business/frmApproval.h"

#include "business/fed_office.h"
#include "business/frmFed.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;

namespace frmApproval_screen {

constexpr int title_width = 7080;
constexpr int name_width = 7080;
// Both labels make room for the owner's picture beside them.
constexpr int narrow_width = 3615;

// The sentences of a trend: up, down and the same, each for a streak of 1
// to 4 months.
using TrendSentences = std::array<std::array<const char*, 4>, 3>;

constexpr TrendSentences image_sentences{{
    {"We gained in public image last month. ", "We have gained public image for two straight months now. ",
     "We have risen in public image for three straight months now. ",
     "We have been gaining in public image every month for a while now. "},
    {"Last month was disappointing, as we lost in public image. ",
     "We have lost public image for two straight months now. ",
     "We have lost public image for three straight months now. ",
     "We have been losing public image every month for a while now. "},
    {"Our public image did not change last month. ",
     "Our public image has not altered for two straight months now. ",
     "Our public image has not altered for three straight months now. ",
     "Our public image has not altered for a while now. "},
}};

constexpr TrendSentences money_sentences{{
    {"We turned the corner and made money last month. ", "We have made money for two straight months now. ",
     "We have made money for three straight months now. ",
     "We have been making money every month for a while now. "},
    {"Last month was disappointing, as we lost money. ", "We have lost money for two straight months now. ",
     "We have lost money for three straight months now. ",
     "We have been losing money every month for a while now. "},
    {"Our financial performance did not change last month. ",
     "Our financial performance has not altered for two straight months now. ",
     "Our financial performance has not altered for three straight months now. ",
     "Our financial performance has not altered for a while now. "},
}};

// Nothing is said of a streak of no months.
std::string trend_sentence(const TrendSentences& sentences, const frmApproval::Trend& t) {
  if (t.streak < 1 || t.streak > 4) return "";
  // The direction indexes the row and the streak length picks the column.
  return sentences[static_cast<std::size_t>(t.direction)][static_cast<std::size_t>(t.streak - 1)];
}

}  // namespace frmApproval_screen

frmApproval::frmApproval() : Form("frmApproval") {
  using namespace frmApproval_screen;
  set_caption("Tarnvale : Talk To Owner");
  set_size(7560, 5760);
  //  control          left   top  width  height
  imgback.place(0, 0, 7560, 5760);
  lbltitle.place(240, 180, title_width, 480);
  lblname.place(240, 780, name_width, 720);
  imgpic1.place(5880, 180, 1440, 1800);
  txtsay.place(240, 2160, 7080, 2640);
  cmdback.place(4920, 4980, 2400, 480);

  lbltitle.set_caption("Talking To Owner");
  lbltitle.set_font_size(16);
  set_heading_style(lbltitle);
  lblname.set_caption("Owner's Name");
  lblname.set_font_size(12);
  lblname.set_font_bold(true);
  lblname.set_fore_color(light_text);
  imgpic1.set_tool_tip("Click to view larger image.");
  imgpic1.set_stretch(true);
  imgpic1.set_visible(false);
  txtsay.set_multi_line(true);
  txtsay.set_locked(true);
  txtsay.set_font_size(11);
  cmdback.set_caption("Back");

  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmApproval::Form_Load() {
  if (forms::is_loaded<frmFed>()) forms::instance<frmFed>().set_enabled(false);
  skin_form(imgback);
  skin_buttons(*this);
  owner_talk();
  show();
}

template <class T>
frmApproval::Trend frmApproval::trend(const std::array<T, 5>& h) {
  const auto direction_of = [](T newer, T older) {
    return newer > older ? Direction::up : newer < older ? Direction::down : Direction::same;
  };
  // An up month scores 10, an unchanged one 5 and a fall 0, so four comparisons give at most 40.
  const auto points_of = [](Direction d) { return d == Direction::up ? 10 : d == Direction::same ? 5 : 0; };
  Trend t;
  if (h[1] == -1) {
    t.points += 5;
  } else {
    t.direction = direction_of(h[0], h[1]);
    t.streak = 1;
    t.points += points_of(t.direction);
  }
  bool unbroken = true;
  for (int k = 2; k <= 4; ++k) {
    const T newer = h[static_cast<std::size_t>(k - 1)];
    const T older = h[static_cast<std::size_t>(k)];
    if (older == -1) {
      t.points += 5;
      continue;
    }
    const Direction d = direction_of(newer, older);
    if (d == t.direction && unbroken) {
      // The streak counts the run of comparisons that match the newest one. For {50, 40, 30, 30,
      // -1} the streak is up for 2 months, and the points are 10 + 10 + 5 + 5 = 30.
      t.streak = k;
    } else {
      // Once broken, the streak never grows again, though later months still add their points.
      unbroken = false;
    }
    t.points += points_of(d);
  }
  return t;
}

// The template is defined here, so both element types the histories use are instantiated for the
// callers.
template frmApproval::Trend frmApproval::trend(const std::array<int16_t, 5>&);
template frmApproval::Trend frmApproval::trend(const std::array<int32_t, 5>&);

// The score runs from 0 to 90: up to 40 from the image trend, and up to 10 plus 40 from money. For
// example, 55 reads "well. ".
std::string frmApproval::grade(int score) {
  if (score <= 10) return "an incredibly bad job. ";
  if (score <= 20) return "very badly. ";
  if (score <= 30) return "poorly. ";
  if (score <= 40) return "a below average job. ";
  if (score <= 50) return "an average job. ";
  if (score <= 60) return "well. ";
  if (score <= 70) return "quite well. ";
  if (score <= 80) return "very well. ";
  return "an excellent job. ";
}

// Appends, so the talk reads in the order of the calls.
void frmApproval::say(const std::string& text) { txtsay.set_text(txtsay.text() + text); }

// The promotion as the business office holds it, read afresh when it can be.
void frmApproval::owner_talk() {
  using namespace frmApproval_screen;
  imgpic1.set_visible(false);
  txtsay.set_text("");
  approval_score = 0;
  const PromotionRecord held = promo_rec;
  // If the read fails, the record the office held is put back, since the failed search may have
  // overwritten promo_rec.
  if (!fed_office::read_player_promotion()) promo_rec = held;
  const PromotionRecord fed = promo_rec;
  if (open_file(staff_stem)) {
    for (int32_t p = 1; p <= staff_count; ++p) {
      // A failed read ends the search, and the default "Owner's Name" stays.
      if (!read_record(staff_stem, p)) break;
      // The first staff member who is the owner of this promotion is taken.
      if (staff_rec.employer != fed.id || staff_rec.role != staff_role::owner) continue;
      lblname.set_caption(trim(staff_rec.name));
      const std::string picture = portrait_path(staff_rec.picture);
      // With no portrait the picture stays hidden and both labels keep their full width.
      if (!picture.empty()) {
        imgpic1.set_picture(picture);
        lbltitle.set_width(narrow_width);
        lblname.set_width(narrow_width);
        imgpic1.set_visible(true);
      }
      break;
    }
    close_file(staff_stem);
  }
  image_report(fed);
  money_report(fed);
  say("Overall i would say you are doing " + grade(approval_score));
}

void frmApproval::image_report(const PromotionRecord& fed) {
  using namespace frmApproval_screen;
  static constexpr std::array<const char*, 6> levels{"Global", "National", "Cult", "Regional", "Small", "Backyard"};
  // A size outside 1 to 6 gives no level sentence, though its trend is still reported.
  if (fed.size >= 1 && fed.size <= 6) {
    say(std::string("We are currently at a ") + levels[static_cast<std::size_t>(fed.size - 1)] + " level, at " +
        std::to_string(fed.image) + "% image. ");
  }
  const Trend t = trend(fed.status_history);
  approval_score = static_cast<int16_t>(approval_score + t.points);
  say(trend_sentence(image_sentences, t));
}

void frmApproval::money_report(const PromotionRecord& fed) {
  using namespace frmApproval_screen;
  // Money of exactly 0 counts as negative and earns no points.
  if (fed.money > 0) {
    approval_score = static_cast<int16_t>(approval_score + 10);
    say("Currently, we are a financially solid company. ");
  } else {
    say("We are in negative figures financially, which must change soon. ");
  }
  const Trend t = trend(fed.money_history);
  approval_score = static_cast<int16_t>(approval_score + t.points);
  say(trend_sentence(money_sentences, t));
}

void frmApproval::cmdback_Click() {
  // The office is freed only while it is loaded; the form unloads either way.
  if (forms::is_loaded<frmFed>()) forms::instance<frmFed>().set_enabled(true);
  unload();
}
