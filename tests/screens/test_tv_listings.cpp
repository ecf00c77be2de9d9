// The television office's listings: the networks, the other promotions'
// shows, the ranking by last rating and a show's rivals. Each opens over the
// disabled office, writes nothing, and gives the office back as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/frmShowName.h"
#include "business/frmTVRank.h"
#include "business/frmTVRivals.h"
#include "business/frmTelevision.h"
#include "business/frmViewNetworks.h"
#include "business/frmViewShows.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "tests/support/television_fixture.h"

namespace test_tv_listings {
using namespace core;
using namespace television_fixture;

namespace {

// Built field by field rather than from a fresh record. Audience and risk hold one value per time
// slot, in the order the view's early, prime, late and graveyard labels use.
NetworkRecord network(int16_t id, const std::string& name, std::array<int16_t, 4> audience,
                      std::array<int16_t, 4> max_risk, int16_t production) {
  NetworkRecord n;
  n.version = "4";
  n.id = id;
  n.name = fixed_text(name, 20);
  n.audience = audience;
  n.max_risk = max_risk;
  n.production = production;
  return n;
}

// best defaults to the last rating. worst is always set to last; a test that needs another value
// sets it afterwards.
TvShowRecord rated(const std::string& name, int16_t fed, int16_t last, int16_t best = 0) {
  TvShowRecord t = office_show(name, fed, "Friday");
  t.best_rating = best == 0 ? last : best;
  t.worst_rating = last;
  t.last_rating = last;
  return t;
}

// Remembers the office in office_ so back_from can check it is enabled again.
class TvListingsTest : public TelevisionTest {
 protected:
  // The office on `shows`, the listing opened by its button: the office
  // stands disabled beneath it.
  template <class Listing>
  Listing& open_listing(const std::vector<TvShowRecord>& shows, forms::CommandButton frmTelevision::* button) {
    office_ = &open_office(shows);
    (office_->*button).click();
    EXPECT_TRUE(forms::is_loaded<Listing>());
    Listing& listing = forms::instance<Listing>();
    EXPECT_TRUE(listing.visible());
    EXPECT_FALSE(office_->enabled());
    return listing;
  }

  // Back gives the office back enabled, with every file the listing opened
  // closed again ("tv.dat" stays open in the office).
  template <class Listing>
  void back_from(Listing& listing) {
    listing.cmdback.click();
    EXPECT_FALSE(forms::is_loaded<Listing>());
    EXPECT_TRUE(office_->enabled());
    EXPECT_EQ(open_file_count(), 1);
  }

  // Stays null until open_listing sets it or a test assigns it directly.
  frmTelevision* office_ = nullptr;
};

// ---- The networks ----------------------------------------------------------------

TEST_F(TvListingsTest, TheNetworksAreListedAlphabeticallyWithEachSlotsAudienceRiskAndTheProductionValues) {
  // "aurora One" is listed first, so the sort ignores letter case; a plain byte compare would put
  // it after "Zenith Vision".
  networks_ = {network(5, "Zenith Vision", {100, 200, 300, 400}, {10, 20, 30, 40}, 80),
               network(6, "aurora One", {400, 1050, 5, 0}, {50, 0, 100, 75}, 65),
               network(kestrel, "Kestrel Network", {400, 400, 400, 400}, {50, 50, 50, 50}, 70)};
  frmViewNetworks& view = open_listing<frmViewNetworks>({}, &frmTelevision::cmdnetworks);
  EXPECT_EQ(view.caption(), "Tarnvale : View Networks");
  EXPECT_EQ(view.lbltitle.caption(), "View Networks");
  EXPECT_EQ(listed(view.lstnet), (std::vector<std::string>{"aurora One", "Kestrel Network", "Zenith Vision"}));
  EXPECT_EQ(view.lstnet.list_index(), 0) << "the alphabetically first is shown";
  EXPECT_EQ(open_file_count(), 2) << "\"network.dat\" stays open beside the office's \"tv.dat\"";

  struct Case {
    const char* name;
    std::array<const char*, 4> audience;
    std::array<const char*, 4> risk;
    const char* production;
  };
  // Audience and rating values are hundredths shown with two decimals: 1050 reads "10.50" and 5
  // reads "0.05". Risk and production are shown as whole percentages with a leading space.
  for (const Case& c : {Case{"aurora One", {"4.00", "10.50", "0.05", "0.00"}, {" 50%", " 0%", " 100%", " 75%"}, " 65%"},
                        Case{"Zenith Vision", {"1.00", "2.00", "3.00", "4.00"}, {" 10%", " 20%", " 30%", " 40%"},
                             " 80%"}}) {
    select(view.lstnet, c.name);
    EXPECT_EQ(view.txtname.caption(), c.name);
    const forms::Label* audience[] = {&view.txteaud, &view.txtpaud, &view.txtlaud, &view.txtgaud};
    const forms::Label* risk[] = {&view.txterisk, &view.txtprisk, &view.txtlrisk, &view.txtgrisk};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(audience[i]->caption(), c.audience[i]) << c.name << " slot " << i;
      EXPECT_EQ(risk[i]->caption(), c.risk[i]) << c.name << " slot " << i;
    }
    EXPECT_EQ(view.txtprod.caption(), c.production) << c.name;
  }
  back_from(view);
}

// Both entries show the first record's values, whichever is selected, so the record is looked up
// by name.
TEST_F(TvListingsTest, OfTwoNetworksOfOneNameTheFirstRecordIsShown) {
  networks_ = {network(5, "Twin Vision", {100, 100, 100, 100}, {10, 10, 10, 10}, 11),
               network(6, "Twin Vision", {900, 900, 900, 900}, {90, 90, 90, 90}, 99)};
  frmViewNetworks& view = open_listing<frmViewNetworks>({}, &frmTelevision::cmdnetworks);
  EXPECT_EQ(listed(view.lstnet), (std::vector<std::string>{"Twin Vision", "Twin Vision"}));
  for (int entry : {1, 0}) {
    view.lstnet.set_list_index(entry);
    EXPECT_EQ(view.txteaud.caption(), "1.00") << entry;
    EXPECT_EQ(view.txtprod.caption(), " 11%") << entry;
  }
}

// An empty file shows a placeholder name and "-" in every value label.
TEST_F(TvListingsTest, NoNetworkOnFileShowsTheEmptyState) {
  networks_.clear();
  frmViewNetworks& view = open_listing<frmViewNetworks>({}, &frmTelevision::cmdnetworks);
  EXPECT_EQ(view.lstnet.list_count(), 0);
  EXPECT_EQ(view.txtname.caption(), "No Networks Available");
  for (const forms::Label* value : {&view.txteaud, &view.txtpaud, &view.txtlaud, &view.txtgaud, &view.txterisk,
                                    &view.txtprisk, &view.txtlrisk, &view.txtgrisk, &view.txtprod}) {
    EXPECT_EQ(value->caption(), "-") << value->name();
  }
  back_from(view);
}

// ---- The other promotions' shows ---------------------------------------------------

TEST_F(TvListingsTest, OnlyOtherPromotionsShowsAreListedWithTheirDetails) {
  // Best 410, worst 120 and last 250 read 4.10, 1.20 and 2.50. Slot "L" reads "Late Evening" here,
  // while the editor's box calls it Late Night.
  TvShowRecord aired = rated("Rival Hour", rival, 250, 410);
  aired.worst_rating = 120;
  aired.slot = "L";
  aired.day = fixed_text("Saturday", 9);
  // A show with an unknown promotion (55), network (99) and slot ("X") is still listed, with those
  // three labels blank.
  TvShowRecord stray = office_show("Lost Promotion", 55, "Sunday");
  stray.net_id = 99;
  stray.slot = "X";
  // The player's show is left out. The rest are sorted ignoring case, so "early Riser" comes
  // first.
  const std::vector<TvShowRecord> shows = {aired, office_show("Monday Mayhem", player, "Monday"),
                                           office_show("To Be Deleted", rival, "Monday"), stray,
                                           office_show("early Riser", rival, "Tuesday")};
  frmViewShows& view = open_listing<frmViewShows>(shows, &frmTelevision::cmdshows);
  EXPECT_EQ(view.caption(), "Tarnvale : View Shows");
  EXPECT_EQ(view.lbltitle.caption(), "View Other TV Shows");
  EXPECT_EQ(listed(view.lstnet),
            (std::vector<std::string>{"early Riser", "Lost Promotion", "Rival Hour", "To Be Deleted"}));
  EXPECT_EQ(view.lblshowname.caption(), "early Riser") << "the first entry is shown";

  struct Case {
    const char* show;
    const char* fed;
    const char* day;
    const char* network;
    const char* slot;
    const char* highest;
    const char* lowest;
    const char* last;
  };
  for (const Case& c :
       {Case{"Rival Hour", "RIV   ", "Saturday", "Kestrel Network", "Late Evening", "4.10", "1.20", "2.50"},
        Case{"early Riser", "RIV   ", "Tuesday", "Kestrel Network", "Prime Time", "0.00", "0.00", "0.00"},
        Case{"Lost Promotion", "", "Sunday", "", "", "0.00", "0.00", "0.00"}}) {
    select(view.lstnet, c.show);
    EXPECT_EQ(view.lblshowname.caption(), c.show);
    EXPECT_EQ(view.txtfed.caption(), c.fed) << c.show;
    EXPECT_EQ(view.txtday.caption(), c.day) << c.show;
    EXPECT_EQ(view.txtnet.caption(), c.network) << c.show;
    EXPECT_EQ(view.txttime.caption(), c.slot) << c.show;
    EXPECT_EQ(view.txthighest.caption(), c.highest) << c.show;
    EXPECT_EQ(view.txtlowest.caption(), c.lowest) << c.show;
    EXPECT_EQ(view.txtlast.caption(), c.last) << c.show;
  }
  EXPECT_EQ(open_file_count(), 2) << "its own \"tv.dat\" stays open beside the office's";
  back_from(view);
}

TEST_F(TvListingsTest, TheSlotLettersReadAsTheirNames) {
  struct Case {
    const char* slot;
    const char* text;
  };
  // A blank slot gives an empty caption. Its show's name "Slot " is trimmed to "Slot" when it is
  // selected.
  const Case cases[] = {{"E", "Early Evening"}, {"P", "Prime Time"}, {"L", "Late Evening"}, {"G", "Graveyard"},
                        {" ", ""}};
  std::vector<TvShowRecord> shows;
  for (const Case& c : cases) {
    shows.push_back(office_show(std::string("Slot ") + c.slot, rival, "Monday"));
    shows.back().slot = c.slot;
  }
  frmViewShows& view = open_listing<frmViewShows>(shows, &frmTelevision::cmdshows);
  for (const Case& c : cases) {
    select(view.lstnet, trim(std::string("Slot ") + c.slot));
    EXPECT_EQ(view.txttime.caption(), c.text) << c.slot;
  }
}

// Same name, two promotions: only one entry appears, and it shows the rival's Tuesday show rated
// 1.50, never the player's.
TEST_F(TvListingsTest, ARivalsShowOfTheSameNameAsThePlayersIsShownAsTheRivals) {
  TvShowRecord mine = rated("Shared Name", player, 900);
  TvShowRecord theirs = rated("Shared Name", rival, 150);
  theirs.day = fixed_text("Tuesday", 9);
  frmViewShows& view = open_listing<frmViewShows>({mine, theirs}, &frmTelevision::cmdshows);
  EXPECT_EQ(listed(view.lstnet), std::vector<std::string>{"Shared Name"});
  EXPECT_EQ(view.txtday.caption(), "Tuesday");
  EXPECT_EQ(view.txtlast.caption(), "1.50");
}

TEST_F(TvListingsTest, WithNoOtherPromotionsShowTheListingIsEmpty) {
  frmViewShows& view = open_listing<frmViewShows>({office_show("Monday Mayhem", player, "Monday")},
                                                  &frmTelevision::cmdshows);
  EXPECT_EQ(view.lstnet.list_count(), 0);
  EXPECT_EQ(view.lblshowname.caption(), "No Show Available");
  for (const forms::Label* value : {&view.txtfed, &view.txtday, &view.txtnet, &view.txthighest, &view.txtlowest,
                                    &view.txtlast, &view.txttime}) {
    EXPECT_EQ(value->caption(), "-") << value->name();
  }
  back_from(view);
}

TEST_F(TvListingsTest, TheOfficeKeepsItsSelectedShowThroughTheListingAndItsDialogsWorkOnIt) {
  const std::vector<TvShowRecord> shows = {office_show("Rival Hour", rival, "Monday"),
                                           office_show("Monday Mayhem", player, "Monday"),
                                           office_show("Zebra Late", rival, "Friday")};
  frmTelevision& office = open_office(shows);
  click_show(office, "Monday Mayhem");
  // The selected show is second in the file, so tv_pos is 2.
  ASSERT_EQ(tv_pos, 2);
  office.cmdshows.click();
  frmViewShows& view = forms::instance<frmViewShows>();
  select(view.lstnet, "Zebra Late");
  // Choosing shows in the listing leaves the office's tv_pos and tv_rec alone.
  select(view.lstnet, "Rival Hour");
  view.cmdback.click();
  EXPECT_EQ(tv_pos, 2);
  EXPECT_EQ(trim(tv_rec.name), "Monday Mayhem");

  office.cmdname.click();
  frmShowName& rename = forms::instance<frmShowName>();
  EXPECT_EQ(rename.txtcurrent.caption(), "Monday Mayhem");
  rename.txtnew.set_text("Monday Madness");
  rename.cmdchange.click();
  // The rename writes only the record the office had selected; its neighbours keep their names.
  EXPECT_EQ(trim(stored_show(1).name), "Monday Madness");
  EXPECT_EQ(trim(stored_show(0).name), "Rival Hour");
  EXPECT_EQ(trim(stored_show(2).name), "Zebra Late");
}

// ---- The ranking -------------------------------------------------------------------

TEST_F(TvListingsTest, EveryRatedShowIsRankedByItsLastRatingAsANumber) {
  // Every show with a last rating above 0 is ranked, whatever its promotion. Gone Dark is dropped
  // despite its best of 500. Ratings compare as numbers, so 1050 tops 999. Ties are listed by name
  // in descending order ignoring case: "zeta hour" over "Delta Hour", "Banana Slot" over "apple
  // slot".
  const std::vector<TvShowRecord> shows = {
      rated("Alpha Hour", rival, 999),        rated("Beta Hour", rival, 1050),
      rated("Gone Dark", rival, 0, 500),      rated("Delta Hour", rival, 300),
      rated("zeta hour", rival, 300),         rated("Monday Mayhem", player, 150),
      rated("To Be Deleted", 55, 199),        rated("Banana Slot", rival, 120),
      rated("apple slot", rival, 120),        rated("Low Signal", rival, 5)};
  frmTVRank& rank = open_listing<frmTVRank>(shows, &frmTelevision::cmdranking);
  EXPECT_EQ(rank.caption(), "Tarnvale : TV Rankings");
  EXPECT_EQ(rank.lbltitle.caption(), "Current TV Rankings");
  EXPECT_EQ(rank.lblexplanation.caption(), "(Last Rating) Show Name");
  EXPECT_EQ(listed(rank.lsttv2), (std::vector<std::string>{"(10.50) Beta Hour", "(9.99) Alpha Hour",
                                                           "(3.00) zeta hour", "(3.00) Delta Hour",
                                                           "(1.99) To Be Deleted", "(1.50) Monday Mayhem",
                                                           "(1.20) Banana Slot", "(1.20) apple slot",
                                                           "(0.05) Low Signal"}));
  // The ranking opens no file that outlives it; only the office's tv.dat stays open.
  EXPECT_EQ(open_file_count(), 1) << "the ranking reads \"tv.dat\" once and closes it";
  back_from(rank);
}

TEST_F(TvListingsTest, WithNoRatedShowTheRankingSaysSo) {
  // Gone Dark's last rating is 0 and the new show has none, so nothing is ranked.
  frmTVRank& rank = open_listing<frmTVRank>({rated("Gone Dark", rival, 0, 500), office_show("New Show", player, "Monday")},
                                           &frmTelevision::cmdranking);
  EXPECT_EQ(listed(rank.lsttv2), std::vector<std::string>{"No TV Shows To Rank"});
}

// ---- The rivals --------------------------------------------------------------------

TEST_F(TvListingsTest, ShowsOnTheSameDayAreDirectRivalsInTheSameSlotAndIndirectInAnother) {
  // Builds an office show on a given day and sets its slot letter.
  auto on = [](const std::string& name, int16_t fed, const std::string& day, const std::string& slot) {
    TvShowRecord t = office_show(name, fed, day);
    t.slot = slot;
    return t;
  };
  // Only shows on exactly "Monday" count, so "monday" and Tuesday are out. Prime Time shows are
  // direct rivals whatever their promotion, the player's own included. The other Monday slots are
  // indirect. The show itself is never listed, and both lists are sorted.
  const std::vector<TvShowRecord> shows = {
      on("Rival Prime", rival, "Monday", "P"),     on("Rival Late", rival, "Monday", "L"),
      on("Own Graveyard", player, "Monday", "G"),  on("Own Prime", player, "Monday", "P"),
      on("Other Prime", 55, "Monday", "P"),        on("Tuesday Prime", rival, "Tuesday", "P"),
      on("Lower Day", rival, "monday", "P"),       on("Monday Mayhem", player, "Monday", "P")};
  office_ = &open_office(shows);
  click_show(*office_, "Monday Mayhem");
  office_->cmdrivals.click();
  ASSERT_TRUE(forms::is_loaded<frmTVRivals>());
  frmTVRivals& rivals = forms::instance<frmTVRivals>();
  EXPECT_TRUE(rivals.visible());
  EXPECT_FALSE(office_->enabled());
  EXPECT_EQ(rivals.caption(), "Tarnvale : TV Rivals");
  EXPECT_EQ(rivals.lbltitle.caption(), "Monday Mayhem Rivals");
  EXPECT_EQ(listed(rivals.lstdirect), (std::vector<std::string>{"Other Prime", "Own Prime", "Rival Prime"}));
  EXPECT_EQ(listed(rivals.lstindirect), (std::vector<std::string>{"Own Graveyard", "Rival Late"}));
  back_from(rivals);
  EXPECT_EQ(tv_pos, 8) << "the office keeps its selected show";
}

TEST_F(TvListingsTest, AShowAloneOnItsDayHasNoRivals) {
  office_ = &open_office({office_show("Monday Mayhem", player, "Monday"), office_show("Rival Hour", rival, "Tuesday")});
  click_show(*office_, "Monday Mayhem");
  office_->cmdrivals.click();
  frmTVRivals& rivals = forms::instance<frmTVRivals>();
  // Each empty list shows a single placeholder line.
  EXPECT_EQ(listed(rivals.lstdirect), std::vector<std::string>{"No Direct Rivals"});
  EXPECT_EQ(listed(rivals.lstindirect), std::vector<std::string>{"No Indirect Rivals"});
}

}  // namespace
}  // namespace test_tv_listings
