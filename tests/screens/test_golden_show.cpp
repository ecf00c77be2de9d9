// The golden show: the golden card run through the show engine under a fixed
// seed in each commentary voice. What the player reads segment by segment,
// the ratings and every record the show changed are kept whole in golden/
// beside this source, golden_show_voice1.txt to golden_show_voice4.txt (see
// golden_files.h to write them afresh after a deliberate change, and read
// each one before keeping it).
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "show/engine/show_engine.h"
#include "tests/support/golden_card.h"
#include "tests/support/golden_files.h"
#include "tests/support/show_fixture.h"


namespace test_golden_show {
using namespace core;
using show::ShowEngine;
using show::Shown;

namespace {

class GoldenShowTest : public ShowTest {
 protected:
  void TearDown() override {
    expect_clean_finish();
    reset_globals();
  }

  // A shown box as "caption: text", nothing when it is hidden or empty.
  static void box(std::ostringstream& out, const std::string& caption, const Shown& shown) {
    if (shown.visible && !trim(shown.text).empty()) out << caption << ": " << trim(shown.text) << "\n";
  }

  // What the show screen shows of the segment just run.
  static void segment_page(std::ostringstream& out, const ShowEngine& engine) {
    const show::ReportView& v = engine.view;
    out << "==== Slot " << match_pos << " ====\n";
    box(out, "Type", v.txttype);
    box(out, "Style", v.txtstyle);
    box(out, "Stipulation", v.txtstip);
    box(out, "Title", v.txtbelt);
    box(out, "Quality", v.txtquality);
    box(out, "Crowd", v.txtcrowd);
    box(out, "Overall", v.txtoverall);
    box(out, "Road agent", v.txtroad);
    std::string report = v.txtreport.text;
    for (std::size_t at; (at = report.find('\r')) != std::string::npos;) report.erase(at, 1);
    out << report << "\n";
  }

  // The fields of a worker a show may change, one line.
  static std::string worker_line(const WrestlerRecord& w) {
    std::ostringstream out;
    out << "over " << w.over << ", morale " << w.morale << ", condition " << w.condition << ", opinion "
        << w.player_opinion << ", status " << trim(w.status) << " " << w.out_months << " " << trim(w.injury)
        << ", side " << trim(w.disposition[0]) << ", position " << w.position[0] << ", freshness "
        << w.gimmick_freshness << ", wage " << w.wage;
    return out.str();
  }

  // Every change the show made to the records: workers, team, promotion,
  // feuds, the card's ratings and the mail.
  std::string changes(const std::vector<WrestlerRecord>& before_workers) {
    std::ostringstream out;
    out << "==== Changed records ====\n";
    const std::vector<WrestlerRecord> after = read_file<WrestlerRecord>("wrestler.dat");
    EXPECT_EQ(after.size(), before_workers.size());
    for (std::size_t k = 0; k < after.size() && k < before_workers.size(); ++k) {
      const std::string was = worker_line(before_workers[k]), now = worker_line(after[k]);
      if (was != now) out << trim(after[k].name) << "\n  was " << was << "\n  now " << now << "\n";
    }
    for (const TeamRecord& t : read_file<TeamRecord>("teams.dat"))
      out << "Team " << trim(t.name) << ": experience " << t.experience << "\n";
    for (const PromotionRecord& p : read_file<PromotionRecord>("promos.dat"))
      out << "Promotion " << trim(p.initials) << ": money " << p.money << ", image " << p.image << "\n";
    int slot = 0;
    for (const FeudRecord& f : read_file<FeudRecord>("feudinfo.dat")) {
      ++slot;
      if (f.wres1 != 0) out << "Feud " << slot << ": " << f.wres1 << " and " << f.wres2 << ", heat " << f.heat << "\n";
    }
    slot = 0;
    for (const SegmentRecord& s : read_file<SegmentRecord>("match.dat")) {
      ++slot;
      if (s.segment_type != SegmentRecord::blank().segment_type) out << "Slot " << slot << " rated " << s.rating << "\n";
    }
    for (const MailRecord& m : read_file<MailRecord>("news.dat"))
      out << "Mail from " << trim(m.sender) << ": " << trim(m.text) << "\n";
    return out.str();
  }

  // The golden card run in `voice` to its end: the header, every segment's
  // page, the show's rating and the changed records.
  std::string golden_show(int16_t voice) {
    make_golden_show(voice);
    const std::vector<WrestlerRecord> before = read_file<WrestlerRecord>("wrestler.dat");
    seed_random(golden_show_seed);
    ShowEngine engine;
    std::ostringstream out;
    bool running = engine.open_show();
    out << engine.view.lbltitle.text << "\n"
        << engine.view.lblreportedby.text << "\n"
        << "Announcers: " << engine.view.txtannouncers.text << "\n"
        << "Off night: " << (engine.off_night ? "yes" : "no") << "\n\n";
    int segments = 0;
    while (running) {
      segment_page(out, engine);
      ++segments;
      running = engine.cmdnext_Click();
    }
    EXPECT_EQ(segments, 5) << "every segment of the card is run";
    out << "==== Show rating " << show_rating << " over " << show_segment_count << " counted segments ====\n";
    out << changes(before);
    return out.str();
  }
};

TEST_F(GoldenShowTest, EveryVoiceTellsTheGoldenCardAsKept) {
  for (int16_t voice = 0; voice < 4; ++voice) {
    SCOPED_TRACE("voice " + std::to_string(voice + 1));
    // A fresh slot for each voice, so that no mail or change carries over.
    make_slot("v" + std::to_string(voice + 1));
    keep_errors();
    const std::string text = golden_show(voice);
    expect_golden(__FILE__, "golden_show_voice" + std::to_string(voice + 1) + ".txt", text);
  }
}

}  // namespace
}  // namespace test_golden_show
