// The category and type steps of an angle: the writers rule, the types each
// promotion is offered on each day, the numbers Done stores from the names,
// the descriptions shown, Back, and an angle booked on the sheet up to its
// cast.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "booking/angle_forms.h"
#include "booking/frmBookSheet.h"
#include "booking/frmBookStyle.h"
#include "booking/frmBooking.h"
#include "core/angle_catalogue.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "tests/support/card_fixture.h"
#include "tests/support/shipped_folder.h"


namespace test_angle_dialogs {
using namespace core;

namespace {

// Tests the first booking steps of an angle. The sheet's book buttons open the category dialog
// (frmAngleStyle) and the type dialog (frmAngleType), whose Done and Back buttons write
// match_rec.style and match_type and move the sheet's section. AngleTest rewrites the promotion,
// staff and TV show files so that writer counts, risk, size and the game date can vary from case
// to case. sheet_at sets the shared card globals before opening a step; each dialog is unloaded
// before the next case, and TearDown unloads all forms and resets the globals.
constexpr int16_t player_fed = 6, rival_fed = 2;

using Names = std::vector<std::string>;

// Entries are copied in list order, so whole lists, their sorting included, can be compared at
// once.
std::vector<std::string> entries_of(forms::ComboBox& box) {
  std::vector<std::string> out;
  for (int k = 0; k < box.list_count(); ++k) out.push_back(box.list(k));
  return out;
}

// Role 6 is a writer and role 7 a road agent, as writers() uses them.
StaffRecord staff_member(int16_t id, int16_t employer, int16_t role) {
  StaffRecord s;
  s.id = id;
  s.name = fixed_text("Staff " + std::to_string(id), 25);
  s.employer = employer;
  s.role = role;
  return s;
}

// The day of 2003 whose text is "dd mmmm".
Date holiday(std::string_view day) {
  // 2003 has 365 days, so this scan covers every day from 1 January to 31 December. The first date
  // whose "dd mmmm" text matches is returned. If none matches, a failure is recorded and the
  // fixture's usual date of 12 March is returned.
  for (int k = 0; k < 365; ++k) {
    const Date date = make_date(2003, 1, 1) + k;
    if (format_date(date, "dd mmmm") == day) return date;
  }
  ADD_FAILURE() << "no day " << day;
  return make_date(2003, 3, 12);
}

class AngleTest : public CardTest {
 protected:
  // The player id and date are set before new_game_info stores them. The defaults are risk 20,
  // National, 2 writers and 1 TV show, which the writer rule accepts: the case of 1 show and 2
  // writers is offered.
  void SetUp() override {
    make_card_slot();
    player_fed_id = player_fed;
    game_date = make_date(2003, 3, 12);
    new_game_info(player_fed, game_date);
    ASSERT_TRUE(store_game_info());
    promotion(20, promotion_size::national);
    writers(2);
    shows(1);
  }
  void TearDown() override {
    // Forms are unloaded before the finish check and the global reset.
    forms::unload_all();
    expect_clean_finish();
    reset_globals();
  }

  static void promotion(int16_t risk, int16_t size) {
    // A risk of 0 to 100 is what the type gates below read.
    PromotionRecord mine = card_promotion(player_fed, size);
    mine.risk = risk;
    store_with_rival(mine);
  }
  // Writers of the player's promotion, with others who do not count: a
  // rival's writer and the player's road agent.
  static void writers(int mine) {
    // Staff 1 is a rival's writer and staff 2 is the player's road agent; the player's writers
    // take ids from 10, so writers(3) adds 10, 11 and 12. An ASSERT inside this void helper ends
    // only the helper on failure, not the calling test.
    std::vector<StaffRecord> staff{staff_member(1, rival_fed, 6), staff_member(2, player_fed, 7)};
    for (int k = 0; k < mine; ++k) staff.push_back(staff_member(static_cast<int16_t>(10 + k), player_fed, 6));
    ASSERT_TRUE(rewrite_file(staff_stem, staff));
  }
  // TV shows of the player's promotion, and one of a rival.
  static void shows(int mine) {
    // Only the Friday shows belong to the player; the Monday show is a rival's and must not count
    // toward the writer rule.
    std::vector<TvShowRecord> tv{tv_show("Rival Hour", rival_fed, "Monday")};
    for (int k = 0; k < mine; ++k) tv.push_back(tv_show("Show " + std::to_string(k), player_fed, "Friday"));
    ASSERT_TRUE(rewrite_file(tv_stem, tv));
  }

  // The sheet of slot 1 of the TV card (or the event card) at `step` of an
  // angle of `category`.
  static frmBookSheet& sheet_at(int step, int16_t category, bool event_card = false) {
    // ppv_card is false while the sheet loads and takes the requested card kind only afterwards,
    // before set_up_screen. match_pos 1 selects slot 1, and section sets which book step is open.
    forms::load<frmBooking>();
    ppv_card = flag_false;
    match_pos = 1;
    frmBookSheet& sheet = forms::load<frmBookSheet>();
    ppv_card = to_flag(event_card);
    match_rec.segment_type = segment_kind::angle;
    match_rec.style = category;
    sheet.section = static_cast<int16_t>(step);
    sheet.set_up_screen();
    return sheet;
  }
  static frmAngleStyle* open_style(bool event_card = false) {
    // Book button 1 opens the category step from step 1. A null result means the dialog did not
    // open, so callers can ASSERT on it.
    sheet_at(1, 0, event_card).cmdbook[1].click();
    return forms::is_loaded<frmAngleStyle>() ? &forms::instance<frmAngleStyle>() : nullptr;
  }
  static frmAngleType* open_type(int16_t category) {
    // Book button 2 opens the type step for the category already stored in match_rec.style.
    sheet_at(2, category).cmdbook[2].click();
    return forms::is_loaded<frmAngleType>() ? &forms::instance<frmAngleType>() : nullptr;
  }
  // The names the type step offers in `category` to a promotion of that risk
  // and size on `day` of 2003.
  Names offered(int16_t category, int16_t risk, int16_t size = promotion_size::national, int month = 3, int day = 12) {
    // The promotion and date are changed before the dialog opens, because the list is built when
    // it opens. Failing to open is only an EXPECT, so the loop goes on with an empty list.
    promotion(risk, size);
    game_date = make_date(2003, month, day);
    frmAngleType* step = open_type(category);
    EXPECT_NE(step, nullptr);
    Names names = step ? entries_of(step->cmbstyle()) : Names{};
    forms::unload_all();
    return names;
  }
};

// ---- The category -----------------------------------------------------------------------

TEST_F(AngleTest, TheCategoryStepOffersTheThirteenCategoriesSorted) {
  frmAngleStyle* step = open_style();
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->caption(), "Tarnvale : Booking Wizard");
  EXPECT_EQ(step->lbltitle.caption(), "Book Step 2");
  EXPECT_EQ(step->label(0).caption(), "Style");
  // Thirteen categories, in alphabetical order.
  EXPECT_EQ(entries_of(step->cmbstyle()),
            (Names{"1 vs 1 Angles", "2 vs 2 Angles", "Ambush Angles", "Authority Angles", "Debut Angles", "Diva Angles",
                   "Host Angles", "Manager Angles", "Other Angles", "Romance Angles", "Stable Angles", "Turn Angles",
                   "Video Angles"}));
  // The dialog opens showing "Video Angles", not the first entry, and the sheet is disabled while
  // the dialog is open.
  EXPECT_EQ(step->cmbstyle().text(), "Video Angles");
  EXPECT_EQ(step->lbldesc.caption(), "Video packages.");
  EXPECT_FALSE(forms::instance<frmBookSheet>().enabled());
  step->cmbstyle().set_text("Debut Angles");
  EXPECT_EQ(step->lbldesc.caption(), "Angles that debut a worker or workers.");
  // Done stores Debut as category 1, moves the sheet to section 2 and writes "Style = Debut" into
  // the sheet.
  step->cmddone.click();
  EXPECT_EQ(match_rec.style, 1);
  frmBookSheet& sheet = forms::instance<frmBookSheet>();
  EXPECT_EQ(sheet.section, 2);
  EXPECT_FALSE(sheet.finished);
  EXPECT_TRUE(sheet.enabled());
  EXPECT_EQ(sheet.txtdesc[1].caption(), "Style = Debut");

  // Back stores no category and leaves the step where it was.
  sheet.cmdback[2].click();
  EXPECT_EQ(sheet.section, 1);
  step = open_style();
  ASSERT_NE(step, nullptr);
  step->cmbstyle().set_text("Host Angles");
  // A category is planted before Back so the check shows Back clears it to 0 rather than leaving
  // it alone.
  match_rec.style = 13;
  step->cmdback.click();
  EXPECT_EQ(match_rec.style, 0);
  EXPECT_EQ(sheet.section, 1);
  EXPECT_TRUE(sheet.enabled());
}

TEST_F(AngleTest, AnglesNeedEnoughWritersForTheShowsToFill) {
  struct Case {
    bool event_card;
    int shows, writers;
    bool offered;
  };
  // Each pair straddles the smallest writer count: an event card needs 2 whatever the show count.
  // On the TV card, 0 shows need 1 writer, 1 show needs 2, 2 shows need 4, 3 shows need 6, and 4
  // or 6 shows need 10.
  const std::vector<Case> cases{
      {true, 5, 1, false}, {true, 5, 2, true},   {false, 0, 0, false}, {false, 0, 1, true},
      {false, 1, 1, false}, {false, 1, 2, true}, {false, 2, 3, false}, {false, 2, 4, true},
      {false, 3, 5, false}, {false, 3, 6, true}, {false, 4, 9, false}, {false, 4, 10, true},
      {false, 6, 9, false}, {false, 6, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.event_card ? "event" : "TV") + ", " + std::to_string(c.shows) + " shows, " +
                 std::to_string(c.writers) + " writers");
    shows(c.shows);
    writers(c.writers);
    // The static rule and the dialog's enabled state must agree in every case.
    EXPECT_EQ(frmAngleStyle::enough_writers(), c.offered);
    frmAngleStyle* step = open_style(c.event_card);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->cmbstyle().enabled(), c.offered);
    EXPECT_EQ(step->cmddone.enabled(), c.offered);
    EXPECT_TRUE(step->cmdback.enabled());
    // Without enough writers the list holds a single notice and Done is disabled. Back still
    // returns the sheet to section 1 with no category stored.
    if (!c.offered) {
      EXPECT_EQ(entries_of(step->cmbstyle()), Names{"Not Enough Writers!"});
      EXPECT_EQ(step->cmbstyle().text(), "Not Enough Writers!");
      EXPECT_EQ(step->lbldesc.caption(), "You do not have enough writers to use angles.");
      step->cmdback.click();
      EXPECT_EQ(match_rec.style, 0);
      EXPECT_EQ(forms::instance<frmBookSheet>().section, 1);
    }
    forms::unload_all();
  }
}

// ---- The type ----------------------------------------------------------------------------

TEST_F(AngleTest, EachGateOffersItsTypeOnlyPastItsBound) {
  struct Case {
    int16_t category;
    std::string name;
    int16_t risk, size;
    int month, day;
    bool offered;
  };
  const int16_t global = promotion_size::global, national = promotion_size::national;
  // Each pair puts the same name just under and just over its bound; for example, "Singles Debut
  // Attack Authority" is absent at risk 30 and offered at 31. "Famous Person At Ringside" depends
  // on size, not risk. A holiday name is missing the day before and offered on its day, whatever
  // the risk or size.
  const std::vector<Case> cases{
      {1, "Singles Debut Attack Authority", 30, national, 3, 12, false},
      {1, "Singles Debut Attack Authority", 31, national, 3, 12, true},
      {5, "Face Saves Girl From Stable", 40, national, 3, 12, false},
      {5, "Face Saves Girl From Stable", 41, national, 3, 12, true},
      {8, "Run In Ladder Attack", 45, national, 3, 12, false},
      {8, "Run In Ladder Attack", 46, national, 3, 12, true},
      {10, "3 on 1 Backstage Ambush", 50, national, 3, 12, false},
      {10, "3 on 1 Backstage Ambush", 51, national, 3, 12, true},
      {11, "Stripping", 55, national, 3, 12, false},
      {11, "Stripping", 56, national, 3, 12, true},
      {7, "Stable Kidnap Female", 60, national, 3, 12, false},
      {7, "Stable Kidnap Female", 61, national, 3, 12, true},
      {8, "Finger Breaking", 65, national, 3, 12, false},
      {8, "Finger Breaking", 66, national, 3, 12, true},
      {7, "Stable Crucify Singles", 85, global, 3, 12, false},
      {7, "Stable Black Wedding", 86, national, 3, 12, true},
      {12, "Famous Person At Ringside", 100, national, 3, 12, false},
      {12, "Famous Person At Ringside", 0, global, 3, 12, true},
      {8, "Halloween Brawl", 100, global, 10, 30, false},
      {8, "Halloween Brawl", 0, national, 10, 31, true},
      {8, "Christmas Brawl", 100, global, 12, 24, false},
      {8, "Christmas Brawl", 0, national, 12, 25, true},
      {8, "New Year Brawl", 100, global, 12, 30, false},
      {8, "New Year Brawl", 0, national, 12, 31, true},
      {12, "Piran's Angle", 100, global, 7, 22, false},
      {12, "Piran's Angle", 0, national, 7, 23, true},
      {3, "Hype Video For Diva", 0, 6, 3, 12, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + ", risk " + std::to_string(c.risk) + ", size " + std::to_string(c.size) + ", " +
                 std::to_string(c.day) + "/" + std::to_string(c.month));
    const Names names = offered(c.category, c.risk, c.size, c.month, c.day);
    EXPECT_EQ(std::find(names.begin(), names.end(), c.name) != names.end(), c.offered);
  }
}

TEST_F(AngleTest, TheTypeListIsSortedAndOpensOnItsFirstName) {
  struct Case {
    int16_t category;
    int16_t risk;
    std::string first;
  };
  // In category 8 the first name changes with risk: "Call Out And Accepted Challenge" up to 30,
  // "Backstage Attack" from 31 and "Assault Needs Paramedics" from 61, because each newly offered
  // name sorts ahead of the others.
  const std::vector<Case> cases{
      {1, 100, "Authority Debuts"},
      {2, 0, "Authority Allows A Replacement Partner"},
      {3, 50, "Hype Video For 1 vs 1 Match"},
      {4, 100, "Authority Heel Turn Aligning With Other Heel"},
      {5, 0, "Face Asks Out Girl On Date, Accepted"},
      {6, 100, "Manager Asks Other Worker To Give Client Match, Accepted"},
      {7, 100, "Stable Ask Tag Team For Decision, Accepted"},
      {8, 30, "Call Out And Accepted Challenge"},
      {8, 31, "Backstage Attack"},
      {8, 60, "Backstage Attack"},
      {8, 61, "Assault Needs Paramedics"},
      {9, 100, "Returning Team Attack"},
      {10, 0, "2 on 1 Ambush"},
      {11, 100, "Backstage Argument With Her Man"},
      {12, 0, "Arriving"},
      {13, 100, "Host Gets Taunted And Attacks"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.category) + " at risk " + std::to_string(c.risk));
    promotion(c.risk, promotion_size::national);
    frmAngleType* step = open_type(c.category);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->lbltitle.caption(), "Book Step 3");
    EXPECT_EQ(step->lblnote.caption(), "Note: Angles marked with a * will cause a worker to turn if set.");
    EXPECT_EQ(step->cmbstyle().text(), c.first);
    EXPECT_EQ(step->lbldesc.caption(), angle_type_named(c.first)->description);
    // Opening the type step stores no type; only Done does.
    EXPECT_EQ(match_rec.match_type, 0);
    forms::unload_all();
  }
  EXPECT_EQ(offered(7, 30), (Names{"Stable Ask Tag Team For Decision, Accepted", "Stable Ask Worker For Decision, Accepted",
                                   "Stable Hanging Out Backstage", "Stable Introduce New Singles Member",
                                   "Stable Introduce New Tag Team Member", "Stable Offer Tag Team Spot, Think About It",
                                   "Stable Offer Worker Spot, Thinks About It", "Stable Sets Gauntlet"}));
  // In category 10, raising the risk from 40 to 45 adds "2 on 1 Backstage Ambush" and "3 on 2
  // Ambush" in their sorted places.
  EXPECT_EQ(offered(10, 40), (Names{"2 on 1 Ambush", "Distraction And Henchmen Attack"}));
  EXPECT_EQ(offered(10, 45),
            (Names{"2 on 1 Ambush", "2 on 1 Backstage Ambush", "3 on 2 Ambush", "Distraction And Henchmen Attack"}));
  // The holidays take their alphabetical places.
  auto after = [](const Names& names, const std::string& name) {
    // Yields the name just before `name`, or an empty string when `name` is absent or first.
    const auto at = std::find(names.begin(), names.end(), name);
    return at == names.end() || at == names.begin() ? std::string() : *(at - 1);
  };
  EXPECT_EQ(after(offered(8, 0, promotion_size::national, 10, 31), "Halloween Brawl"), "Finisher Theft");
  EXPECT_EQ(after(offered(8, 0, promotion_size::national, 12, 25), "Christmas Brawl"),
            "Champion Floors Challenger And Poses With Belt");
  EXPECT_EQ(after(offered(8, 0, promotion_size::national, 12, 31), "New Year Brawl"), "Midget Impression And Brawl");
}

TEST_F(AngleTest, DoneStoresTheNumberOfTheNamePickedInEveryCategory) {
  // Every name of every category, offered to a Global promotion at the
  // highest risk; the holidays on their own days.
  promotion(100, promotion_size::global);
  // Counts every name the loop stores; the catalogue's full total is 314.
  int stored = 0;
  for (const AngleCategory& category : angle_categories()) {
    for (const AngleType& type : angle_types(category.number)) {
      SCOPED_TRACE(std::string(type.name));
      // A holiday type is offered only on its day, so its date comes from the gate's "dd mmmm"
      // text; every other type uses 12 March.
      game_date = type.gate.kind == AngleGate::Kind::on_day
                      ? holiday(type.gate.day)
                      : make_date(2003, 3, 12);
      frmAngleType* step = open_type(category.number);
      ASSERT_NE(step, nullptr);
      step->cmbstyle().set_text(std::string(type.name));
      // Asserting that the box took the name stops the test when a type is missing from the list,
      // rather than pressing Done on another name.
      ASSERT_EQ(step->cmbstyle().text(), type.name);
      EXPECT_EQ(step->lbldesc.caption(), type.description);
      step->cmddone.click();
      EXPECT_EQ(match_rec.style, category.number);
      EXPECT_EQ(match_rec.match_type, type.number);
      frmBookSheet& sheet = forms::instance<frmBookSheet>();
      EXPECT_EQ(sheet.section, 3);
      EXPECT_FALSE(sheet.finished);
      EXPECT_EQ(sheet.txtdesc[2].caption(), "Angle = " + std::string(type.name));
      ++stored;
      forms::unload_all();
    }
  }
  EXPECT_EQ(stored, 314);
}

TEST_F(AngleTest, BackClearsTheTypeAndLeavesTheStep) {
  frmAngleType* step = open_type(7);
  ASSERT_NE(step, nullptr);
  step->cmbstyle().set_text("Stable Introduce New Singles Member");
  EXPECT_EQ(step->lbldesc.caption(), "A stable introduce their new member.");
  // Back must leave the record as it was before the planted type 6, with match_type back at 0.
  const SegmentRecord before = match_rec;
  match_rec.match_type = 6;
  step->cmdback.click();
  EXPECT_EQ(match_rec, before);
  EXPECT_EQ(match_rec.match_type, 0);
  frmBookSheet& sheet = forms::instance<frmBookSheet>();
  EXPECT_EQ(sheet.section, 2);
  EXPECT_TRUE(sheet.enabled());
  // Opening again starts afresh on the first name.
  step = open_type(7);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->cmbstyle().text(), "Stable Ask Tag Team For Decision, Accepted");
  step->cmddone.click();
  // The first name of category 7 stores type 27.
  EXPECT_EQ(match_rec.match_type, 27);
}

TEST_F(AngleTest, AnAngleIsBookedOnTheSheetUpToItsCastAndUndone) {
  // From section 0 the whole chain runs: kind, then category, then type. Each Done writes into the
  // sheet's next description line.
  frmBookSheet& sheet = sheet_at(0, 0);
  match_rec = SegmentRecord::blank();
  sheet.cmdbook[0].click();
  auto& kind = forms::instance<frmBookStyle>();
  kind.cmbstyle.set_text("Angle");
  kind.cmddone.click();
  EXPECT_EQ(sheet.txtdesc[1].caption(), "Select Angle Style");
  sheet.cmdbook[1].click();
  auto& style = forms::instance<frmAngleStyle>();
  style.cmbstyle().set_text("Turn Angles");
  style.cmddone.click();
  EXPECT_EQ(sheet.txtdesc[1].caption(), "Style = Turn");
  EXPECT_EQ(sheet.txtdesc[2].caption(), "Select Specific Angle");
  sheet.cmdbook[2].click();
  auto& type = forms::instance<frmAngleType>();
  type.cmbstyle().set_text("Stable Kick Out Singles Member");
  EXPECT_EQ(type.lbldesc.caption(), "A stable kick out one of their members. *");
  type.cmddone.click();
  // Choosing "Angle" stores segment type 3; the Turn category stores 4, and this type stores 14.
  EXPECT_EQ(match_rec.segment_type, 3);
  EXPECT_EQ(match_rec.style, 4);
  EXPECT_EQ(match_rec.match_type, 14);
  EXPECT_EQ(sheet.txtdesc[2].caption(), "Angle = Stable Kick Out Singles Member");
  EXPECT_EQ(sheet.txtdesc[3].caption(), "Select Participants");
  // The cast comes next: the angle is not complete yet.
  EXPECT_EQ(sheet.section, 3);
  EXPECT_FALSE(sheet.finished);
  EXPECT_FALSE(sheet.cmdcomplete.enabled());
  // The sheet's Back undoes the type, then the category.
  sheet.cmdback[3].click();
  EXPECT_EQ(match_rec.match_type, 0);
  EXPECT_EQ(sheet.section, 2);
  sheet.cmdback[2].click();
  EXPECT_EQ(match_rec.style, 0);
  EXPECT_EQ(sheet.section, 1);
}

// ---- The look ------------------------------------------------------------------------------

TEST_F(AngleTest, TheLongestNameAndDescriptionShowWhole) {
  const std::filesystem::path pictures = skinned_picture_folder(game_.path());
  // The pictures use graphical buttons and the default skin. The checks only confirm that each
  // picture was saved.
  graphical_buttons = flag_true;
  use_default_skin();
  frmAngleStyle* style = open_style();
  ASSERT_NE(style, nullptr);
  style->cmbstyle().set_text("Host Angles");
  EXPECT_TRUE(style->save_picture((pictures / "frmAngleStyle.png").string()));
  forms::unload_all();
  // With no writers the dialog shows the notice instead of the list.
  writers(0);
  style = open_style();
  ASSERT_NE(style, nullptr);
  EXPECT_TRUE(style->save_picture((pictures / "frmAngleStyle-no-writers.png").string()));
  forms::unload_all();
  // Risk 100 and Global size offer every name that is not tied to a holiday, the long category 11
  // name included.
  promotion(100, promotion_size::global);
  frmAngleType* type = open_type(11);
  ASSERT_NE(type, nullptr);
  type->cmbstyle().set_text("Diva Walks In On An Unintentional Compromising Situation");
  EXPECT_TRUE(type->save_picture((pictures / "frmAngleType.png").string()));
  forms::unload_all();
  type = open_type(4);
  ASSERT_NE(type, nullptr);
  // A turn type's description ends with the star that the note explains.
  type->cmbstyle().set_text("Tag Heel Turn By Joining Manager");
  EXPECT_TRUE(type->save_picture((pictures / "frmAngleType-turn.png").string()));
}

}  // namespace
}  // namespace test_angle_dialogs
