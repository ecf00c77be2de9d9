// The titles: the titles screen with its history and actions, the
// assistant's opinion of a champion, new and renamed titles, and the title
// list while booking.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "booking/frmBooking.h"
#include "booking/frmPPVBooking.h"
#include "roster/frmAddBelt.h"
#include "roster/frmAltBelts.h"
#include "roster/frmBelts.h"
#include "roster/frmRenameBelt.h"
#include "roster/title_opinion.h"
#include "tests/support/card_fixture.h"
#include "tests/support/roster_fixture.h"

namespace test_titles {
using namespace core;
using namespace roster_fixture;

namespace {

// Builds a belt record for the tests. A holder1 of 0 makes the title vacant. singles and the other
// flags use -1 for true and 0 for false, as the records store them. Only history row 0 is set from
// the arguments: it is dated 2 January 2004.
BeltRecord belt(const std::string& name, int16_t fed, int16_t holder1 = 0, int16_t holder2 = 0, bool singles = true) {
  BeltRecord b = BeltRecord::new_record();
  b.name = fixed_text(name, 30);
  b.fed_id = fed;
  // The screens read -1 as set. The tests below set lightweight, womens and suspended the same
  // way.
  b.singles = singles ? -1 : 0;
  b.holder1 = holder1;
  b.holder2 = holder2;
  // Image 70 is the figure the opinion tests measure against. A singles champion with popularity
  // 60 to 80, within 10 of it, is called good there.
  b.image = 70;
  // The newest history row holds the text "Vacant" or "Champ". The history rows show this text,
  // not the holder's worker name.
  reset_title_history(b, holder1 == 0 ? "Vacant" : "Champ");
  // This date is what the screen shows as "02 January 04" in the first history row.
  b.history[0].won_date = make_date(2004, 1, 2);
  return b;
}

class TitlesTest : public RosterTest {
 protected:
  // Writes the promotions, belts and workers to file before loading the main screen, because the
  // screens read them from there. The titles screen is reached only through the main screen's
  // title button.
  frmBelts& open_titles(const std::vector<BeltRecord>& belts, const std::vector<WrestlerRecord>& workers) {
    write_file("promos.dat", promotions_);
    write_file("belt.dat", belts);
    write_file("wrestler.dat", workers);
    main_ = &forms::load<frmMainScreen>();
    main_->cmdbelt.click();
    // EXPECT rather than ASSERT, so the helper can still return the instance for the caller.
    EXPECT_TRUE(forms::is_loaded<frmBelts>());
    return forms::instance<frmBelts>();
  }
  // Reads belt.dat back, so a test checks what an action wrote and not just what the screen shows.
  std::vector<BeltRecord> stored_belts() const { return read_file<BeltRecord>("belt.dat"); }
};

TEST_F(TitlesTest, OpensOnTheFirstTitleWithItsHistory) {
  BeltRecord world = belt("World Title", player, 1);
  world.history[1] = {make_date(2003, 6, 1), fixed_text("Old Champ", 25), make_date(2004, 1, 2)};
  world.history[2] = {empty_date, fixed_text("Ancient Champ", 25), make_date(2003, 6, 1)};
  // Holder 9 has no worker record, so the second holder reads "None" below.
  BeltRecord tag = belt("Tag Titles", player, 2, 9, false);
  tag.lightweight = -1;
  tag.womens = -1;
  tag.suspended = -1;
  // Only the player's two titles are listed. "Their Title" belongs to abc and stays out.
  frmBelts& titles =
      open_titles({world, tag, belt("Their Title", abc)}, {worker(1, "Champ One"), worker(2, "Tag Half")});
  EXPECT_EQ(titles.caption(), "Tarnvale : Titles");
  EXPECT_EQ(titles.lbltitle.caption(), "TVW Titles");
  EXPECT_FALSE(main_->visible());
  ASSERT_EQ(titles.lstbelts.list_count(), 2);
  // The list is sorted by name, so "Tag Titles" comes first and is the one shown on opening.
  EXPECT_EQ(titles.txtname.caption(), "Tag Titles");
  EXPECT_EQ(titles.lblholder.caption(), "Holders");
  EXPECT_EQ(titles.txtholder1.caption(), "Tag Half");
  EXPECT_EQ(titles.txtholder2.caption(), "None");
  EXPECT_EQ(titles.lbldetails.caption(), "(Lightweights Only, Woman's Belt, Currently Suspended)");
  EXPECT_EQ(titles.cmdsuspend.caption(), "Activate Belt");
  // The opinion button is off while the shown title is suspended.
  EXPECT_FALSE(titles.cmdstaff.enabled());

  titles.lstbelts.set_list_index(1);
  EXPECT_EQ(titles.txtname.caption(), "World Title");
  EXPECT_EQ(titles.lblholder.caption(), "Holder");
  EXPECT_FALSE(titles.txtholder2.visible());
  // The image is formatted with a leading space, as a positive number is written here.
  EXPECT_EQ(titles.txtheat.caption(), " 70");
  EXPECT_EQ(titles.lbldetails.caption(), "(No Weight Restrictions, No Gender Restrictions)");
  EXPECT_EQ(titles.lblholders[0].caption(), "Champ");
  EXPECT_EQ(titles.lblfroms[0].caption(), "02 January 04");
  EXPECT_EQ(titles.lbltos[0].caption(), "???");
  EXPECT_EQ(titles.lblholders[1].caption(), "Old Champ");
  EXPECT_EQ(titles.lbltos[1].caption(), "02 January 04");
  EXPECT_EQ(titles.lblfroms[2].caption(), "???");  // 1 January 1980 is no date
  EXPECT_TRUE(titles.lblholders[2].visible());
  // Rows after the three filled history entries stay hidden.
  for (int row = 3; row < 10; ++row) EXPECT_FALSE(titles.lblholders[row].visible()) << row;
  EXPECT_TRUE(titles.cmdvacate.enabled());
  titles.cmdback.click();
  EXPECT_TRUE(main_->visible());
  // Every file the screen opened has been closed again by the time it is left.
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(TitlesTest, RockHardHidesTheImage) {
  difficulty = 4;
  frmBelts& titles = open_titles({belt("World Title", player)}, {});
  difficulty = 4;  // the main screen took it from the game
  // Rebuilding the list redraws the shown title with the difficulty that is now set.
  titles.create_belt_list();
  EXPECT_EQ(titles.txtheat.caption(), "???");
  EXPECT_EQ(titles.txtheat.tool_tip(), "Not available on Rock Hard");
}

TEST_F(TitlesTest, SuspendVacateAndAnEmptyList) {
  frmBelts& titles = open_titles({belt("World Title", player, 1)}, {worker(1, "Champ One")});
  // Each click toggles the stored flag and the button caption together. The change is on file at
  // once.
  titles.cmdsuspend.click();
  EXPECT_EQ(stored_belts()[0].suspended, -1);
  EXPECT_EQ(titles.cmdsuspend.caption(), "Activate Belt");
  titles.cmdsuspend.click();
  EXPECT_EQ(stored_belts()[0].suspended, 0);

  // "No" to either question leaves the file and the screen as they were.
  game_date = make_date(2004, 5, 10);
  const BeltRecord before = stored_belts()[0];
  for (forms::CommandButton* action : {&titles.cmdvacate, &titles.cmddel}) {
    dialogs_.answer_next(forms::Answer::no);
    action->click();
    EXPECT_EQ(stored_belts(), std::vector<BeltRecord>{before}) << action->name();
    EXPECT_EQ(titles.txtholder1.caption(), "Champ One") << action->name();
    EXPECT_EQ(titles.lblholders[0].caption(), "Champ") << action->name();
    EXPECT_EQ(titles.lstbelts.list_count(), 1) << action->name();
    EXPECT_TRUE(titles.cmdvacate.enabled()) << action->name();
  }
  // One question per action, so two dialogs in all.
  EXPECT_EQ(dialogs_.shown().size(), 2u);

  dialogs_.answer_next(forms::Answer::yes);
  titles.cmdvacate.click();
  EXPECT_EQ(dialogs_.shown().back().title, "Vacate title?");
  const BeltRecord vacated = stored_belts()[0];
  EXPECT_EQ(vacated.holder1, 0);
  // Vacating pushes a new "Vacant" row on top, dated the game date. It moves the old "Champ" row
  // down and gives it that date as its lost date.
  EXPECT_EQ(vacated.history[0].holder_name, fixed_text("Vacant", 25));
  EXPECT_EQ(vacated.history[0].won_date, game_date);
  EXPECT_EQ(vacated.history[1].holder_name, fixed_text("Champ", 25));
  EXPECT_EQ(vacated.history[1].lost_date, game_date);
  EXPECT_EQ(titles.lbltos[1].caption(), "10 May 04");
  // With nobody holding the title, there is nothing left to vacate.
  EXPECT_FALSE(titles.cmdvacate.enabled());
  EXPECT_EQ(titles.txtholder1.caption(), "Vacant");

  // Retire it: an empty list shows nothing and offers only Add.
  dialogs_.answer_next(forms::Answer::yes);
  titles.cmddel.click();
  EXPECT_EQ(dialogs_.shown().back().text, "Retire the World Title title?");
  EXPECT_TRUE(stored_belts().empty());
  // The escaped backslash makes the caption read N\A.
  EXPECT_EQ(titles.txtname.caption(), "N\\A");
  EXPECT_EQ(titles.txtholder1.caption(), "-");
  for (const forms::CommandButton* b :
       {&titles.cmdstaff, &titles.cmdrename, &titles.cmddel, &titles.cmdvacate, &titles.cmdsuspend}) {
    EXPECT_FALSE(b->enabled()) << b->name();
  }
  EXPECT_TRUE(titles.cmdadd.enabled());
  for (int row = 0; row < 10; ++row) EXPECT_FALSE(titles.lblholders[row].visible());
  titles.cmddel.click();  // nothing to retire, nothing asked
}

TEST_F(TitlesTest, RetiringDropsOnlyTheTitleShown) {
  // A leftover temporary file from an earlier write. The retirement must not leave it behind.
  game_.make_file("s1/belt.tmp", "stale bytes");
  BeltRecord same_name = belt("Crown", abc);
  // Sorted, the player's list reads Alpha Belt, Crown. abc's Crown has the same name but another
  // promotion, so it must survive.
  frmBelts& titles = open_titles({belt("Crown", player), belt("Alpha Belt", player), same_name}, {});
  titles.lstbelts.set_list_index(1);
  ASSERT_EQ(titles.txtname.caption(), "Crown");
  dialogs_.answer_next(forms::Answer::yes);
  titles.cmddel.click();
  const auto left = stored_belts();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(trim(left[0].name), "Alpha Belt");
  EXPECT_EQ(left[1].fed_id, abc);
  EXPECT_FALSE(std::filesystem::exists(game_.path() / "s1/belt.tmp"));
  EXPECT_EQ(titles.txtname.caption(), "Alpha Belt");
  // After a removal the list falls back to its first entry.
  EXPECT_EQ(titles.lstbelts.list_index(), 0);
}

TEST_F(TitlesTest, NewTitlesStartVacantAtTheImageOfTheirLevel) {
  struct Level {
    const char* text;
    std::array<int, 6> images;
  };
  // Each level has a starting image for each promotion size from 1 to 6. Size n picks entry n-1 of
  // its row.
  for (const Level& l : std::vector<Level>{{"Main Event Title", {90, 80, 75, 60, 50, 30}},
                                          {"Upper Midcard Title", {75, 65, 50, 40, 30, 15}},
                                          {"Midcard Title", {65, 55, 45, 35, 20, 7}},
                                          {"Lower Level Title", {50, 42, 35, 25, 10, 5}}}) {
    for (int size = 1; size <= 6; ++size) {
      EXPECT_EQ(belt_starting_image(l.text, size), l.images[static_cast<std::size_t>(size - 1)])
          << l.text << " size " << size;
    }
  }
  // A level outside the four named ones starts at image 0.
  EXPECT_EQ(belt_starting_image("Other Title", 1), 0);

  // Size 2 is what gives the Midcard title made below image 55, the second entry of its row.
  promotions_[1].size = 2;
  frmBelts& titles = open_titles({belt("Their Title", abc)}, {});
  game_date = make_date(2004, 5, 10);
  titles.cmdadd.click();
  frmAddBelt& add = forms::instance<frmAddBelt>();
  // The titles screen is disabled while the add dialog is open.
  EXPECT_FALSE(titles.enabled());
  EXPECT_EQ(add.cmblevel.text(), "Main Event Title");
  EXPECT_EQ(add.chksingles.value(), 1);
  struct Refusal {
    const char* name;
    const char* message;
  };
  // Each refusal shows one error box and leaves the dialog open. That is why a single OK is queued
  // each time.
  for (const Refusal& r : std::vector<Refusal>{{"  ", "Blank title names are not allowed."},
                                              {"Their Title", "This belt name already exists."}}) {
    dialogs_.answer_next(forms::Answer::ok);
    add.txtname.set_text(r.name);
    add.cmdadd.click();
    EXPECT_EQ(dialogs_.shown().back().text, r.message);
    EXPECT_EQ(dialogs_.shown().back().title, "Error!");
    EXPECT_TRUE(forms::is_loaded<frmAddBelt>());
  }
  add.txtname.set_text("their title");  // letter case makes another name
  add.cmblevel.set_text("Midcard Title");
  add.chksingles.set_value(0);
  add.chkwoman.set_value(1);
  add.cmdadd.click();
  EXPECT_FALSE(forms::is_loaded<frmAddBelt>());
  EXPECT_TRUE(titles.enabled());
  const BeltRecord made = stored_belts().back();
  EXPECT_EQ(made.name, fixed_text("their title", 30));
  // New titles are written with record version "4".
  EXPECT_EQ(made.version, "4");
  EXPECT_EQ(made.fed_id, player);
  EXPECT_EQ(made.image, 55);
  EXPECT_EQ(made.singles, 0);
  EXPECT_EQ(made.womens, -1);
  EXPECT_EQ(made.lightweight, 0);
  EXPECT_EQ(made.holder1, 0);
  EXPECT_EQ(made.history[0].holder_name, fixed_text("Vacant", 25));
  EXPECT_EQ(made.history[0].won_date, game_date);
  // The opening Vacant row has no lost date yet.
  EXPECT_EQ(made.history[0].lost_date, empty_date);
  for (int i = 1; i < 10; ++i) EXPECT_EQ(made.history[i].holder_name, fixed_text("None", 25)) << i;
  EXPECT_EQ(titles.txtname.caption(), "their title");
  EXPECT_EQ(titles.lblholders[0].caption(), "Vacant");
  EXPECT_EQ(titles.lblfroms[0].caption(), "10 May 04");
  EXPECT_FALSE(titles.lblholders[1].visible());
}

// A title on file without a name matches a blank name too: that is told
// first, then the blank name, in both dialogs.
TEST_F(TitlesTest, ABlankNameBesideAStoredBlankTitleIsToldItExistsFirst) {
  frmBelts& titles = open_titles({belt("World Title", player), belt("", abc)}, {});
  const std::vector<std::string> told{"This belt name already exists.", "Blank title names are not allowed."};
  // Queues two OKs, because a blank name can draw two boxes. It then collects the texts of every
  // box shown since the call began.
  auto refused_blank = [&](forms::TextBox& name, forms::CommandButton& store) {
    const std::size_t before = dialogs_.shown().size();
    dialogs_.answer_next(forms::Answer::ok).answer_next(forms::Answer::ok);
    name.set_text("  ");
    store.click();
    std::vector<std::string> shown;
    for (std::size_t k = before; k < dialogs_.shown().size(); ++k) shown.push_back(dialogs_.shown()[k].text);
    return shown;
  };
  titles.cmdadd.click();
  frmAddBelt& add = forms::instance<frmAddBelt>();
  EXPECT_EQ(refused_blank(add.txtname, add.cmdadd), told);
  EXPECT_TRUE(forms::is_loaded<frmAddBelt>());
  add.cmdback.click();

  titles.cmdrename.click();
  frmRenameBelt& rename = forms::instance<frmRenameBelt>();
  EXPECT_EQ(refused_blank(rename.txtname, rename.cmdadd), told);
  EXPECT_TRUE(forms::is_loaded<frmRenameBelt>());
  rename.cmdback.click();
  // Neither refusal reached the file.
  EXPECT_EQ(stored_belts()[0].name, fixed_text("World Title", 30));
}

TEST_F(TitlesTest, RenamingRefusesTheSameNameAndStoresTheNew) {
  frmBelts& titles = open_titles({belt("World Title", player), belt("Thirty Character Title Name Xy", abc)}, {});
  titles.cmdrename.click();
  frmRenameBelt& rename = forms::instance<frmRenameBelt>();
  EXPECT_EQ(rename.caption(), "Tarnvale: Rename Belt");
  EXPECT_EQ(rename.txtname.text(), "World Title");
  dialogs_.answer_next(forms::Answer::ok);
  // Keeping the title's own name counts as a name that already exists.
  rename.cmdadd.click();
  EXPECT_EQ(dialogs_.shown().back().text, "This belt name already exists.");
  // The box holds no more than the record: a longer name is the stored one.
  rename.txtname.set_text("Thirty Character Title Name Xyz");
  // "Thirty Character Title Name Xy" is exactly 30 characters. Cutting the typed 31 characters to
  // 30 lands on the other title's name.
  EXPECT_EQ(rename.txtname.text().size(), 30u);
  dialogs_.answer_next(forms::Answer::ok);
  rename.cmdadd.click();
  EXPECT_EQ(dialogs_.shown().back().text, "This belt name already exists.");
  rename.txtname.set_text("Grand Crown");
  // No answer is queued, because a valid rename shows no box.
  rename.cmdadd.click();
  EXPECT_FALSE(forms::is_loaded<frmRenameBelt>());
  EXPECT_EQ(stored_belts()[0].name, fixed_text("Grand Crown", 30));
  EXPECT_EQ(titles.txtname.caption(), "Grand Crown");
}

// ---- The assistant's opinion ----------------------------------------------------------

class TitleOpinionTest : public TitlesTest {
 protected:
  // Queues the OK that closes the opinion box, clicks the staff button and returns the box's text.
  std::string ask(frmBelts& titles) {
    dialogs_.answer_next(forms::Answer::ok);
    titles.cmdstaff.click();
    EXPECT_EQ(dialogs_.shown().back().title, "Opinion");
    return dialogs_.shown().back().text;
  }
  // Sets the popularity and first disposition that the opinion compares. "F" is the default, and
  // "H" marks the heels in the tests.
  static WrestlerRecord rated(int16_t id, const std::string& name, int16_t over, const char* dispo = "F") {
    WrestlerRecord w = worker(id, name);
    w.over = over;
    w.disposition[0] = dispo;
    return w;
  }
};

TEST_F(TitleOpinionTest, ASinglesChampionAgainstTheTitlesImage) {
  struct Case {
    int16_t champion_over;
    std::string opinion;
  };
  // The messages break lines as LF then CR, in that order.
  const std::string nl = "\n\r";
  for (const Case& c : std::vector<Case>{
           {60, "Maelis: Champ One makes a good World Title champion."},
           {80, "Maelis: Champ One makes a good World Title champion."},
           {59, "Maelis: Champ One is not ready for a title as respected as the World Title title." + nl +
                    "I'd give it to Heel Near instead."},
           {81, "Maelis: Champ One is far too good for the World Title title." + nl + "I'd give it to Heel Near instead."},
       }) {
    SCOPED_TRACE(c.champion_over);
    // Unloading between cases makes each case open a fresh screen on freshly written files.
    forms::unload_all();
    // Image 70. The heel 12 away is named; the face 0 away shares the
    // champion's disposition; the one 13 away never is.
    frmBelts& titles = open_titles({belt("World Title", player, 1)},
                                   {rated(1, "Champ One", c.champion_over), rated(2, "Face Exact", 70),
                                    rated(3, "Heel Far", 57, "H"), rated(4, "Heel Near", 82, "H"),
                                    rated(5, "Heel Tie", 58, "H")});
    // Heel Near at 82 and Heel Tie at 58 are both 12 from 70. The earlier record wins the tie.
    EXPECT_EQ(ask(titles), c.opinion);
  }
}

TEST_F(TitleOpinionTest, TheBestReplacementByDistanceRestrictionsAndAvailability) {
  BeltRecord women = belt("Women's Title", player);
  women.womens = -1;
  BeltRecord light = belt("Light Title", player);
  light.lightweight = -1;
  WrestlerRecord woman = rated(1, "Lady Near", 71);
  woman.gender = 0;
  WrestlerRecord hurt = rated(2, "Hurt Exact", 70);
  hurt.status = "Inj";
  WrestlerRecord suit = rated(3, "Suit Exact", 70);
  // Suit Exact has 25 as first position. At exactly 70 it would otherwise be the nearest.
  suit.position[0] = 25;
  WrestlerRecord first = rated(4, "First Tie", 68);
  WrestlerRecord second = rated(5, "Second Tie", 72);
  WrestlerRecord lightweight = rated(6, "Light Man", 50);
  lightweight.weight = "L";
  // At 83, Too Far is 13 from 70, one more than the distance the singles test still names.
  WrestlerRecord far = rated(7, "Too Far", 83);
  frmBelts& titles = open_titles({women, light, belt("World Title", player)},
                                 {woman, hurt, suit, first, second, lightweight, far});
  // Sorted: Light Title, Women's Title, World Title.
  EXPECT_EQ(ask(titles), "Maelis: It might be worth suspending the title for now - there is nobody at the right level "
                         "to hold it.");
  titles.lstbelts.set_list_index(1);
  // Lady Near is the only woman, 1 from 70.
  EXPECT_EQ(ask(titles), "Maelis: I'd give the title to Lady Near.");
  titles.lstbelts.set_list_index(2);
  // First Tie at 68 and Second Tie at 72 are both 2 away, so the earlier record is named. Hurt
  // Exact is injured, and Suit Exact has position 25. Lady Near, though only 1 away, is passed
  // over here.
  EXPECT_EQ(ask(titles), "Maelis: I'd give the title to First Tie.");
}

TEST_F(TitleOpinionTest, TagChampionsAndTheirReplacements) {
  // A team record with the two worker ids that the opinion pairs up, marked active with -1.
  auto team = [](const std::string& name, int16_t a, int16_t b) {
    TeamRecord t;
    t.version = "4";
    t.name = fixed_text(name, 25);
    t.wres1 = a;
    t.wres2 = b;
    t.active = -1;
    return t;
  };
  const std::string nl = "\n\r";
  struct Case {
    int16_t over1, over2;
    std::string opinion;
  };
  // A team of 70 and 70 is good for image 70. At 40 and 50 neither member is within 10. At 60 and
  // 40, or 40 and 61, one member is within 10, so that member is named alone. The too-good message
  // keeps a space before its line break.
  for (const Case& c : std::vector<Case>{
           {70, 70, "Maelis: This team make good Tag Titles champions."},
           {40, 50, "Maelis: This team are not ready for the Tag Titles titles." + nl +
                        "I'd give it to Near Team instead."},
           {60, 40, "Maelis: This team are not ready for the Tag Titles titles." + nl +
                        "Champ A might be, but with a different partner."},
           {40, 61, "Maelis: This team are not ready for the Tag Titles titles." + nl +
                        "Champ B might be, but with a different partner."},
           {90, 92, "Maelis: This team are too good for the Tag Titles titles. " + nl +
                        "I'd give it to Near Team instead."},
       }) {
    SCOPED_TRACE(std::to_string(c.over1) + "/" + std::to_string(c.over2));
    forms::unload_all();
    // Image 70: Near Team averages 94 - 24 = 46 + ... (see below); Far Team is 25 away.
    write_file("teams.dat", std::vector<TeamRecord>{team("Champs", 1, 2), team("Far Team", 3, 4),
                                                    team("Near Team", 5, 6), team("With Champ", 1, 5)});
    frmBelts& titles = open_titles({belt("Tag Titles", player, 1, 2, false)},
                                   {rated(1, "Champ A", c.over1), rated(2, "Champ B", c.over2), rated(3, "Far 1", 45),
                                    rated(4, "Far 2", 45), rated(5, "Near 1", 46), rated(6, "Near 2", 46)});
    EXPECT_EQ(ask(titles), c.opinion);
  }

  // A vacant tag title with no team close enough.
  forms::unload_all();
  // Far Team averages 45, which is 25 from 70. Near Team's 24 is named in the cases above; 25 is
  // not.
  write_file("teams.dat", std::vector<TeamRecord>{team("Far Team", 3, 4)});
  frmBelts& vacant = open_titles({belt("Tag Titles", player, 0, 0, false)}, {rated(3, "Far 1", 45), rated(4, "Far 2", 45)});
  EXPECT_EQ(ask(vacant), "Maelis: It might be worth suspending the title for now - there are no teams who would "
                         "benefit from holding it at the moment.");
}

TEST_F(TitleOpinionTest, AChampionMissingFromTheFileCountsAsVacant) {
  frmBelts& titles = open_titles({belt("World Title", player, 99)}, {rated(2, "Ready Man", 70)});
  // Holder 99 has no worker record, so the holder reads "None" and the opinion proposes a new
  // champion as for a vacant title.
  EXPECT_EQ(titles.txtholder1.caption(), "None");
  EXPECT_EQ(ask(titles), "Maelis: I'd give the title to Ready Man.");
}

// ---- The title list while booking ---------------------------------------------------------

using AltBeltsTest = CardSideScreenTest;

TEST_F(AltBeltsTest, HoldersOfEachTitleAndBackToTheCard) {
  WrestlerRecord champ = basic_worker(1, "Champ One", player_fed);
  ASSERT_TRUE(rewrite_file(wres_stem, std::vector<WrestlerRecord>{champ}));
  // Sorted, the list reads A Vacant Tag, B Stale Tag, C Singles, D Vacant. B's partner 77 has no
  // worker record.
  ASSERT_TRUE(rewrite_file(belt_stem, std::vector<BeltRecord>{belt("C Singles", player_fed, 1),
                                                              belt("A Vacant Tag", player_fed, 0, 0, false),
                                                              belt("B Stale Tag", player_fed, 1, 77, false),
                                                              belt("D Vacant", player_fed)}));
  dialogs_.answer_next(forms::Answer::ok);  // the event card warns of its missing commentary team
  frmBooking& tv = forms::load<frmBooking>();
  frmPPVBooking& event = forms::load<frmPPVBooking>();
  event.cmdtitles.click();
  ASSERT_TRUE(forms::is_loaded<frmAltBelts>());
  frmAltBelts& list = forms::instance<frmAltBelts>();
  EXPECT_EQ(list.caption(), "Tarnvale : Titles");
  // Only the card that opened the list is disabled. The TV card stays enabled.
  EXPECT_FALSE(event.enabled());
  EXPECT_TRUE(tv.enabled());
  EXPECT_EQ(list.txtcurrent.caption(), "Vacant");
  EXPECT_TRUE(list.lblpartner.visible());
  // A vacant tag title shows "Vacant" for the partner as well.
  EXPECT_EQ(list.lblpartner.caption(), "Vacant");
  list.lstbelts.set_list_index(1);
  EXPECT_EQ(list.txtcurrent.caption(), "Champ One");
  // A partner id with no worker record reads "None".
  EXPECT_EQ(list.lblpartner.caption(), "None");
  list.lstbelts.set_list_index(2);
  EXPECT_EQ(list.txtcurrent.caption(), "Champ One");
  // Singles titles hide the partner line.
  EXPECT_FALSE(list.lblpartner.visible());
  list.lstbelts.set_list_index(3);
  EXPECT_EQ(list.txtcurrent.caption(), "Vacant");
  list.cmdback.click();
  EXPECT_TRUE(event.enabled());
  EXPECT_TRUE(tv.enabled());

  // An empty belt file is the empty-list case, this time opened from the TV card.
  ASSERT_TRUE(rewrite_file(belt_stem, std::vector<BeltRecord>{}));
  tv.cmdtitles.click();
  frmAltBelts& empty = forms::instance<frmAltBelts>();
  EXPECT_FALSE(tv.enabled());
  // The escaped backslash shows as N\A.
  EXPECT_EQ(empty.txtcurrent.caption(), "N\\A");
  EXPECT_FALSE(empty.lblpartner.visible());
  empty.cmdback.click();
  EXPECT_TRUE(tv.enabled());
}

}  // namespace
}  // namespace test_titles
