// The quick views of the roster: the quick roster with its split tools, the
// quick stats, the workers preparing to turn and the managers while booking,
// and the written profile of a worker.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "booking/frmBooking.h"
#include "booking/frmPPVBooking.h"
#include "core/japan.h"
#include "core/random.h"
#include "mainscreen/frmTalk.h"
#include "roster/frmAltRoster.h"
#include "roster/frmManagers.h"
#include "roster/frmProfile.h"
#include "roster/frmQuickStat.h"
#include "roster/frmTurn.h"
#include "roster/roster_panel.h"
#include "roster/worker_profile.h"
#include "tests/support/card_fixture.h"
#include "tests/support/random_draws.h"
#include "tests/support/roster_fixture.h"

namespace test_quick_views {
using namespace core;
using namespace roster_fixture;

namespace {

// Collects every entry of a list box with its padding trimmed, so the tests can compare
// fixed-width names with plain strings. An empty list gives an empty vector.
std::vector<std::string> entries(const forms::ListBox& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.list_count(); ++i) out.push_back(trim(list.list(i)));
  return out;
}

// Base for the quick-roster tests. Each test writes the promotion and worker files itself before
// any screen is loaded, because the screens read those files when they open.
class QuickRosterTest : public RosterTest {
 protected:
  // Writes both data files, loads the main screen and clicks its quick-roster button. The test
  // expects opened_from to read 5 afterwards. The checks use EXPECT rather than ASSERT, so a
  // failed check still lets instance<frmAltRoster>() run and the test goes on to report everything
  // else.
  frmAltRoster& open_quick_roster(const std::vector<WrestlerRecord>& workers) {
    write_file("promos.dat", promotions_);
    write_file("wrestler.dat", workers);
    main_ = &forms::load<frmMainScreen>();
    main_->cmdquickroster.click();
    EXPECT_TRUE(forms::is_loaded<frmAltRoster>());
    EXPECT_EQ(opened_from, 5);
    return forms::instance<frmAltRoster>();
  }
  // The face, tweener and heel lists compared as one value through the defaulted ==. A failed case
  // then prints all three columns together instead of stopping at the first that differs.
  struct Lists {
    std::vector<std::string> face, tweener, heel;
    bool operator==(const Lists&) const = default;
  };
  // Takes a snapshot of the three lists in the order face, tweener, heel, which is the order the
  // expected cases are written in.
  static Lists lists(const frmAltRoster& r) {
    return {entries(r.lstface), entries(r.lsttweener), entries(r.lstheel)};
  }
};

// One worker of each kind: positions 1-6, 7, 25, 50, 75, 83; both contracts,
// both genders, both weights; faces, tweeners and heels.
std::vector<WrestlerRecord> one_of_each() {
  // Builds twelve workers with ids 1 to 12 in the order they are added.
  std::vector<WrestlerRecord> w;
  // Each worker starts with the disposition given and a heavyweight weight. The optional tweak
  // runs last, so it can override either of those defaults as well as the fixture's own fields.
  auto add = [&](const std::string& name, int16_t position, const char* dispo,
                 const std::function<void(WrestlerRecord&)>& make = {}) {
    WrestlerRecord r = worker(static_cast<int16_t>(w.size() + 1), name, position);
    r.disposition[0] = dispo;
    r.weight = "H";
    if (make) make(r);
    w.push_back(r);
  };
  add("Ace Main", 1, "F");
  add("Bo Upper", 2, "H", [](WrestlerRecord& r) { r.contract = "Opn"; });
  add("Cy Mid", 3, "T", [](WrestlerRecord& r) { r.gender = 0; });
  add("Di Lower", 4, "F", [](WrestlerRecord& r) { r.weight = "L"; });
  add("Ed Opener", 5, "H");
  add("Fi Jobber", 6, "T", [](WrestlerRecord& r) {
    r.weight = "L";
    r.gender = 0;
    r.contract = "Opn";
  });
  // Gus Deal (7), Jo Camper (75) and Kit Sentdown (83) appear in no expected list, not even
  // Everyone. The quick roster leaves those positions out of every view.
  add("Gus Deal", 7, "F");
  add("Hal Suit", 25, "F");
  // Ivo Mouth (50) and Hal Suit (25) do appear under Everyone. Each also has a view of its own:
  // Managers and Non-Wrestlers.
  add("Ivo Mouth", 50, "H");
  add("Jo Camper", 75, "F");
  add("Kit Sentdown", 83, "H");
  // Lu Neutral's disposition is none of F, T or H. She appears in no column of any view, so a
  // worker is listed only under one of those three dispositions.
  add("Lu Neutral", 3, "X");
  return w;
}

TEST_F(QuickRosterTest, EveryViewListsItsWorkersByDisposition) {
  frmAltRoster& r = open_quick_roster(one_of_each());
  // The window caption carries the promotion's name, and the title label carries the division
  // heading.
  EXPECT_EQ(r.caption(), "Tarnvale : Roster");
  EXPECT_EQ(r.lbltitle.caption(), "Roster Division");
  // The main screen stays disabled while the quick roster is open. Back re-enables it.
  EXPECT_FALSE(main_->enabled());
  struct Case {
    const char* view;
    Lists expected;
  };
  // The order of these cases must match the order of the view combo's entries, because the loop
  // also checks that entry i carries view i's name.
  const std::vector<Case> cases = {
      {"Everyone",
       {{"Ace Main", "Di Lower", "Hal Suit"}, {"Cy Mid", "Fi Jobber"}, {"Bo Upper", "Ed Opener", "Ivo Mouth"}}},
      {"Main Eventers", {{"Ace Main"}, {}, {}}},
      {"Upper Midcarders", {{}, {}, {"Bo Upper"}}},
      {"Midcarders", {{}, {"Cy Mid"}, {}}},
      {"Lower Midcarders", {{"Di Lower"}, {}, {}}},
      {"Openers", {{}, {}, {"Ed Opener"}}},
      {"Jobbers", {{}, {"Fi Jobber"}, {}}},
      {"Managers", {{}, {}, {"Ivo Mouth"}}},
      {"Non-Wrestlers", {{"Hal Suit"}, {}, {}}},
      {"Written Contract", {{"Ace Main", "Di Lower", "Hal Suit"}, {"Cy Mid"}, {"Ed Opener", "Ivo Mouth"}}},
      {"Open Contract", {{}, {"Fi Jobber"}, {"Bo Upper"}}},
      {"Men", {{"Ace Main", "Di Lower", "Hal Suit"}, {}, {"Bo Upper", "Ed Opener", "Ivo Mouth"}}},
      {"Women", {{}, {"Cy Mid", "Fi Jobber"}, {}}},
      {"Heavyweights", {{"Ace Main", "Hal Suit"}, {"Cy Mid"}, {"Bo Upper", "Ed Opener", "Ivo Mouth"}}},
      {"Lightweights", {{"Di Lower"}, {"Fi Jobber"}, {}}},
  };
  // ASSERT here, not EXPECT, so the loop never asks the combo for an index it does not have.
  ASSERT_EQ(r.cmbview.list_count(), static_cast<int>(cases.size()));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].view);
    EXPECT_EQ(r.cmbview.list(static_cast<int>(i)), cases[i].view);
    // Setting the combo's text refills all three lists straight away. No other click is needed
    // before the snapshot.
    r.cmbview.set_text(cases[i].view);
    EXPECT_EQ(lists(r), cases[i].expected);
  }
  r.cmdback.click();
  EXPECT_TRUE(main_->enabled());
  // Closing the roster leaves no data file open.
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(QuickRosterTest, SplitAndAvailabilityFilters) {
  // None of these five workers has its disposition changed, and all of them land in the face list.
  std::vector<WrestlerRecord> w = {worker(1, "Red One"), worker(2, "Plain One"), worker(3, "Hurt One"),
                                   worker(4, "Tour One"), worker(5, "Away One")};
  // Only slot 0 of the split is set, padded to the 10-character width the record stores.
  w[0].split[0] = fixed_text("Red", 10);
  w[2].status = "Inj";
  w[3].japan = "AJ";
  w[4].status = "Hom";
  frmAltRoster& r = open_quick_roster(w);
  // The date is set after the roster opened, yet it still decides the tour filter below. The
  // filter reads the date when it runs, not when the screen loads.
  game_date = make_date(2004, 3, 10);  // Asahi Junction on tour
  std::vector<std::string> splits;
  for (int i = 0; i < r.cmbsplit.list_count(); ++i) splits.push_back(r.cmbsplit.list(i));
  // The split combo offers Everyone and None first, then the split names the promotion holds.
  EXPECT_EQ(splits, (std::vector<std::string>{"Everyone", "None", "Red", "Blue"}));
  EXPECT_TRUE(r.cmbsplit.enabled());
  EXPECT_TRUE(r.cmdsplit.enabled());
  // A split worker's name is followed by its split in brackets. Unsplit workers show the bare
  // name.
  EXPECT_EQ(entries(r.lstface),
            (std::vector<std::string>{"Away One", "Hurt One", "Plain One", "Red One [Red]", "Tour One"}));
  // None keeps only the workers without a split, and Red keeps only Red's.
  r.cmbsplit.set_text("None");
  EXPECT_EQ(entries(r.lstface), (std::vector<std::string>{"Away One", "Hurt One", "Plain One", "Tour One"}));
  r.cmbsplit.set_text("Red");
  EXPECT_EQ(entries(r.lstface), (std::vector<std::string>{"Red One [Red]"}));
  r.cmbsplit.set_text("Everyone");
  // The availability box hides the injured worker, the one sitting at home and the one touring
  // Japan on the set date. Only Plain One and Red One remain.
  r.chktour.set_value(1);
  EXPECT_EQ(entries(r.lstface), (std::vector<std::string>{"Plain One", "Red One [Red]"}));
  // Clearing the box brings all five back.
  r.chktour.set_value(0);
  EXPECT_EQ(entries(r.lstface).size(), 5u);
}

TEST_F(QuickRosterTest, TheSplitToolsByHowManyNamesThePromotionHas) {
  struct Case {
    std::vector<const char*> names;
    bool split_list, create;
  };
  // With no names, both the split list and the create button are disabled. With one name only the
  // list is enabled. With two names both are. The reset button is enabled in every case.
  for (const Case& c : std::vector<Case>{{{}, false, false}, {{"Red"}, true, false}, {{"Red", "Blue"}, true, true}}) {
    SCOPED_TRACE(c.names.size());
    // Unloads every form so each case opens a fresh roster that reads the promotion rewritten just
    // below.
    forms::unload_all();
    for (int k = 0; k < 4; ++k) {
      // Slots past the given names hold "None", padded to the stored width like a real name.
      promotions_[1].split_name[k] = fixed_text(k < static_cast<int>(c.names.size()) ? c.names[k] : "None", 10);
    }
    frmAltRoster& r = open_quick_roster({worker(1, "Someone")});
    EXPECT_EQ(r.cmbsplit.enabled(), c.split_list);
    EXPECT_EQ(r.cmdsplit.enabled(), c.create);
    EXPECT_TRUE(r.cmdnosplit.enabled());
  }
}

TEST_F(QuickRosterTest, CreatingASplitDealsEveryUnsplitWrestlerAndResettingClearsThePromotionsSlots) {
  // The two names sit in slots 0 and 2 with a "None" between them. The dealing below still gives
  // Red on a draw of 1 and Blue on a draw of 2.
  promotions_[1].split_name = {fixed_text("Red", 10), fixed_text("None", 10), fixed_text("Blue", 10),
                               fixed_text("None", 10)};
  std::vector<WrestlerRecord> w;
  // Ten wrestlers whose positions cycle through 1 to 6, so every card position is dealt.
  for (int i = 0; i < 10; ++i) {
    w.push_back(worker(static_cast<int16_t>(i + 1), "Wrestler " + std::string(1, char('A' + i)),
                       static_cast<int16_t>(1 + i % 6)));
  }
  // The manager (50), the non-wrestler (25) and the developmental worker (7) are not dealt. Their
  // splits are checked below as unchanged.
  WrestlerRecord mouth = worker(11, "Manager Man", 50);
  WrestlerRecord suit = worker(12, "Suit Man", 25);
  WrestlerRecord deal = worker(13, "Deal Man", 7);
  // Split Man already holds Blue, so he is skipped rather than dealt again.
  WrestlerRecord split = worker(14, "Split Man");
  split.split[0] = fixed_text("Blue", 10);
  WrestlerRecord shared = worker(15, "Shared Man");
  // Shared Man works for ABC in slot 0 and for the player in slot 1. His split is dealt into slot
  // 1, the player's slot, and slot 0 keeps "Theirs".
  shared.employer = {abc, player, 0};
  shared.split = {fixed_text("Theirs", 10), fixed_text("None", 10), fixed_text("None", 10)};
  w.insert(w.end(), {mouth, suit, deal, split, shared});
  frmAltRoster& r = open_quick_roster(w);

  // No changes nothing.
  dialogs_.answer_next(forms::Answer::no);
  r.cmdsplit.click();
  EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat"), w);

  // Draws: Red, Blue alternately for the eleven dealt (ten wrestlers and the shared one).
  std::vector<std::pair<int, int>> draws;
  // Eleven scripted draws alternate 1 and 2. The ten wrestlers in id order get Red, Blue, Red and
  // so on, and the shared worker, dealt eleventh, gets a 1 and so Red.
  for (int i = 0; i < 11; ++i) draws.push_back({2, 1 + i % 2});
  seed_random(seed_giving(draws));
  // Yes confirms the split, and OK dismisses the "Done!" box that follows.
  dialogs_.answer_next(forms::Answer::yes).answer_next(forms::Answer::ok);
  r.cmdsplit.click();
  EXPECT_EQ(dialogs_.shown().back().text, "Done!");
  EXPECT_EQ(dialogs_.shown().back().title, "Roster Split");
  const auto stored = read_file<WrestlerRecord>("wrestler.dat");
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(trim(stored[i].split[0]), i % 2 == 0 ? "Red" : "Blue") << i;
  }
  EXPECT_EQ(stored[10].split, w[10].split);
  EXPECT_EQ(stored[11].split, w[11].split);
  EXPECT_EQ(stored[12].split, w[12].split);
  EXPECT_EQ(stored[13].split, w[13].split);
  EXPECT_EQ(trim(stored[14].split[0]), "Theirs");
  EXPECT_EQ(trim(stored[14].split[1]), "Red");

  // Reset asks first, then reports. It writes "None" into every slot the player employs and leaves
  // another promotion's slot alone, as the check of "Theirs" shows.
  dialogs_.answer_next(forms::Answer::yes).answer_next(forms::Answer::ok);
  r.cmdnosplit.click();
  EXPECT_EQ(dialogs_.shown().back().title, "Roster Reset");
  for (const WrestlerRecord& s : read_file<WrestlerRecord>("wrestler.dat")) {
    for (int slot = 0; slot < 3; ++slot) {
      if (s.employer[slot] == player) {
        EXPECT_EQ(s.split[slot], fixed_text("None", 10)) << trim(s.name);
      }
    }
  }
  EXPECT_EQ(trim(read_file<WrestlerRecord>("wrestler.dat")[14].split[0]), "Theirs");
  // The face list is refilled after the reset, so no entry keeps a bracketed split name.
  for (const std::string& line : entries(r.lstface)) EXPECT_EQ(line.find('['), std::string::npos) << line;
}

// ---- From the booking cards ----------------------------------------------------------

class QuickCardViewTest : public CardSideScreenTest {
 protected:
  // A player's worker for the card screens: a heavyweight face aged 30 at position 3 unless
  // another position is given.
  static WrestlerRecord card_worker(int16_t id, const std::string& name, int16_t position = 3) {
    WrestlerRecord w = basic_worker(id, name, player_fed);
    w.position[0] = position;
    w.disposition[0] = "F";
    w.weight = "H";
    w.age = 30;
    return w;
  }
};

TEST_F(QuickCardViewTest, EachSideScreenOpensOverTheCardThatCalledItAndGivesItBack) {
  ASSERT_TRUE(rewrite_file(wres_stem, std::vector<WrestlerRecord>{card_worker(1, "Only Worker")}));
  // Loading the event card raises one warning box, and it must be answered before the load
  // returns.
  dialogs_.answer_next(forms::Answer::ok);  // the event card warns of its missing commentary team
  // Both cards are loaded at once. Each side screen must then disable only the card that opened
  // it.
  frmBooking& tv = forms::load<frmBooking>();
  frmPPVBooking& event = forms::load<frmPPVBooking>();
  struct Opening {
    const char* what;
    std::function<forms::CommandButton&(forms::Form&)> button;
    std::function<forms::Form*()> screen;
  };
  // Chooses the TV card's button or the event card's button by which card is passed, compared by
  // address.
  auto tv_or_event = [&](forms::Form& card, forms::CommandButton& on_tv, forms::CommandButton& on_event)
      -> forms::CommandButton& { return &card == &tv ? on_tv : on_event; };
  // Each entry pairs the button that opens a side screen with a probe. The probe returns the
  // screen while it is loaded and nullptr once it is not, so closing can be checked as an unload.
  const std::vector<Opening> openings = {
      {"stats", [&](forms::Form& c) -> forms::CommandButton& { return tv_or_event(c, tv.cmdstats, event.cmdstats); },
       [] { return forms::is_loaded<frmQuickStat>() ? &forms::instance<frmQuickStat>() : nullptr; }},
      {"turns", [&](forms::Form& c) -> forms::CommandButton& { return tv_or_event(c, tv.cmdturns, event.cmdturns); },
       [] { return forms::is_loaded<frmTurn>() ? &forms::instance<frmTurn>() : nullptr; }},
      {"managers",
       [&](forms::Form& c) -> forms::CommandButton& { return tv_or_event(c, tv.cmdmanagers, event.cmdmanagers); },
       [] { return forms::is_loaded<frmManagers>() ? &forms::instance<frmManagers>() : nullptr; }},
      {"roster", [&](forms::Form& c) -> forms::CommandButton& { return tv_or_event(c, tv.cmdroster, event.cmdroster); },
       [] { return forms::is_loaded<frmAltRoster>() ? &forms::instance<frmAltRoster>() : nullptr; }},
  };
  for (const Opening& o : openings) {
    for (forms::Form* card : {static_cast<forms::Form*>(&tv), static_cast<forms::Form*>(&event)}) {
      // The card that was not clicked must stay enabled the whole time.
      forms::Form* other = card == &tv ? static_cast<forms::Form*>(&event) : static_cast<forms::Form*>(&tv);
      SCOPED_TRACE(std::string(o.what) + " from " + card->name());
      o.button(*card).click();
      forms::Form* screen = o.screen();
      ASSERT_NE(screen, nullptr);
      // The test expects opened_from to read 1 after opening from the TV card and 2 after opening
      // from the event card.
      EXPECT_EQ(opened_from, card == &tv ? 1 : 2);
      EXPECT_FALSE(card->enabled());
      EXPECT_TRUE(other->enabled());
      // Closing through the title bar unloads the side screen and re-enables only its caller. The
      // loop can then open the next screen from the other card.
      screen->close_window();
      EXPECT_EQ(o.screen(), nullptr);
      EXPECT_TRUE(card->enabled());
      EXPECT_TRUE(other->enabled());
    }
  }
}

TEST_F(QuickCardViewTest, QuickStatsListsTheAvailableWorkersWithTheirLines) {
  std::vector<WrestlerRecord> w = {card_worker(1, "Zed Main", 1), card_worker(2, "Amy Light", 4),
                                   card_worker(3, "Hurt Guy"), card_worker(4, "Deal Guy", 7),
                                   card_worker(5, "Camp Guy", 75), card_worker(6, "Down Guy", 83),
                                   card_worker(7, "Mouth Piece", 50), card_worker(8, "Suit Guy", 25),
                                   card_worker(9, "Rival Guy")};
  w[0].contract = "Wri";
  w[0].brawl = 81;
  w[0].morale = 64;
  w[1].weight = "L";
  w[1].gender = 0;
  w[1].contract = "Opn";
  w[1].wage = 3;
  w[1].disposition[0] = "T";
  w[2].status = "Inj";
  w[6].contract = "Opn";
  w[6].wage = 0;
  w[6].disposition[0] = "H";
  w[8].employer[0] = 9;
  ASSERT_TRUE(rewrite_file(wres_stem, w));
  difficulty = 3;
  // Set to 0 so the screen is loaded directly rather than from a card.
  opened_from = 0;
  frmQuickStat& q = forms::load<frmQuickStat>();
  // The list is alphabetical, and its first entry is selected on load, so Amy Light's details show
  // without a click.
  EXPECT_EQ(entries(q.lstwrestlers), (std::vector<std::string>{"Amy Light", "Mouth Piece", "Suit Guy", "Zed Main"}));
  EXPECT_EQ(q.lblname.caption(), "Amy Light");
  EXPECT_EQ(q.lblstats.caption(), "(Lightweight,  Female, Lower Midcard)");
  // The wage is held in thousands: 3 is shown as "$3,000", and 0 below is shown as "$0".
  EXPECT_EQ(q.txtcontract.caption(), "Open ($3,000)");
  EXPECT_EQ(q.txtdispo.caption(), "Tweener");
  // Changing the selection refreshes every detail field for the worker picked.
  q.lstwrestlers.set_list_index(3);
  EXPECT_EQ(q.lblstats.caption(), "(Heavyweight,  Male, Main Event)");
  EXPECT_EQ(q.txtcontract.caption(), "Written");
  EXPECT_EQ(q.txtbrawl.caption(), "81");
  EXPECT_EQ(q.txtmorale.caption(), "64");
  EXPECT_EQ(q.txtdispo.caption(), "Face");
  q.lstwrestlers.set_list_index(1);
  EXPECT_EQ(q.lblstats.caption(), "(Heavyweight,  Male, Manager)");
  EXPECT_EQ(q.txtcontract.caption(), "Open ($0)");
  q.lstwrestlers.set_list_index(2);
  EXPECT_EQ(q.lblstats.caption(), "(Heavyweight,  Male, Non-Wrestler)");
  q.cmdback.click();

  difficulty = 4;
  frmQuickStat& again = forms::load<frmQuickStat>();
  EXPECT_EQ(again.txtmorale.caption(), "???");
  again.cmdback.click();

  // When no worker qualifies, the name and stats show N\A and the skills show "?".
  ASSERT_TRUE(rewrite_file(wres_stem, std::vector<WrestlerRecord>{w[2]}));
  frmQuickStat& empty = forms::load<frmQuickStat>();
  EXPECT_EQ(empty.lblname.caption(), "N\\A");
  EXPECT_EQ(empty.lblstats.caption(), "N\\A");
  EXPECT_EQ(empty.txtbrawl.caption(), "?");
  empty.cmdback.click();
}

TEST_F(QuickCardViewTest, TurnsListsThePlayersWorkersPreparingToTurnInAnySlot) {
  std::vector<WrestlerRecord> w = {card_worker(1, "Slot One"), card_worker(2, "Slot Two"), card_worker(3, "Not Turning"),
                                   card_worker(4, "Rival Turner")};
  // The test marks a worker as preparing to turn by setting this field to -1.
  w[0].turn_prepared = -1;
  // This worker is the player's only in slot 2 and is still listed, because every employer slot is
  // checked.
  w[1].employer = {9, 8, player_fed};
  w[1].turn_prepared = -1;
  // Rival Turner is preparing too but is not the player's, so he is not listed.
  w[3].employer[0] = 9;
  w[3].turn_prepared = -1;
  ASSERT_TRUE(rewrite_file(wres_stem, w));
  opened_from = 0;
  frmTurn& t = forms::load<frmTurn>();
  EXPECT_EQ(t.caption(), "Tarnvale : Turns");
  EXPECT_EQ(entries(t.lstwres), (std::vector<std::string>{"Slot One", "Slot Two"}));
  t.cmdback.click();
}

TEST_F(QuickCardViewTest, ManagersAndTheirClients) {
  // Only the player's uninjured managers are listed. Mgr Hurt is left out and Mgr Lonely, whose
  // status is "Nor", is kept.
  std::vector<WrestlerRecord> w = {card_worker(1, "Mgr Able", 50),   card_worker(2, "Mgr Hurt", 50),
                                   card_worker(3, "Client Fit"),     card_worker(4, "Client Hurt"),
                                   card_worker(5, "Elsewhere Client"), card_worker(6, "Mgr Lonely", 50)};
  w[1].status = "Inj";
  // Clients of manager 1 include the injured one. The injury check applies to managers, not
  // clients.
  w[2].manager[0] = 1;
  w[3].manager[0] = 1;
  w[3].status = "Inj";
  // Elsewhere Client names manager 1 in slot 0, which is the rival's slot. The player's slot 1
  // holds no manager, so he is not shown as Mgr Able's client.
  w[4].employer = {9, player_fed, 0};
  w[4].manager = {1, 0, 0};
  w[5].status = "Nor";
  ASSERT_TRUE(rewrite_file(wres_stem, w));
  opened_from = 0;
  frmManagers& m = forms::load<frmManagers>();
  EXPECT_EQ(entries(m.lstmanagers), (std::vector<std::string>{"Mgr Able", "Mgr Lonely"}));
  // The first manager is selected on load and his clients are filled in.
  EXPECT_EQ(m.lstmanagers.list_index(), 0);
  EXPECT_EQ(entries(m.lstclients), (std::vector<std::string>{"Client Fit", "Client Hurt"}));
  m.lstmanagers.set_list_index(1);
  // A manager without clients shows a single "None" entry.
  EXPECT_EQ(entries(m.lstclients), (std::vector<std::string>{"None"}));
  m.cmdback.click();

  // No managers: both lists empty.
  ASSERT_TRUE(rewrite_file(wres_stem, std::vector<WrestlerRecord>{w[2]}));
  frmManagers& none = forms::load<frmManagers>();
  EXPECT_EQ(none.lstmanagers.list_count(), 0);
  EXPECT_EQ(none.lstclients.list_count(), 0);
  none.cmdback.click();
}

// ---- The written profile -------------------------------------------------------------

class ProfileTest : public RosterTest {
 protected:
  // Writes the promotions after the base setup, so the profile text can name the player's
  // promotion and others by their initials.
  void SetUp() override {
    RosterTest::SetUp();
    write_file("promos.dat", promotions_);
  }
  // Rebuilds the global wres_rec from scratch on every call, so no field carries over from one
  // case to the next. The profile functions take no arguments and read this record. The three
  // conduct fields start at 60, which the reputation table shows gives "easy to work with". The
  // tweak runs last.
  WrestlerRecord& profiled(const std::function<void(WrestlerRecord&)>& make = {}) {
    wres_rec = worker(1, "Rex Hammer");
    wres_rec.short_name = fixed_text("Hammer", 10);
    wres_rec.weight = "H";
    wres_rec.finisher1 = fixed_text("Hammer Drop", 25);
    wres_rec.behaviour = 60;
    wres_rec.attitude = 60;
    wres_rec.stiff = 60;
    if (make) make(wres_rec);
    return wres_rec;
  }
};

TEST_F(ProfileTest, StylesByTheDominantSkill) {
  struct Case {
    int16_t brawl, tech, speed, position;
    const char* style;
  };
  // Worked bands from the table: brawl 80 gives "good brawler", 85 "great", 91 "world-class".
  // Speed 70 gives "good high flier" and 81 "great". Even skills of 50 give plain "all rounder".
  for (const Case& c : std::vector<Case>{
           {80, 60, 50, 3, "good brawler"},
           {60, 40, 40, 3, "brawler"},
           {85, 60, 50, 3, "great brawler"},
           {91, 60, 50, 3, "world-class brawler"},
           {50, 40, 70, 3, "good high flier"},
           {50, 40, 81, 3, "great high flier"},
           {60, 95, 70, 3, "world-class technical wrestler"},
           {40, 85, 60, 3, "great technical grappler"},
           {70, 60, 55, 3, "good all round wrestler"},
           {75, 85, 75, 3, "world-class all rounder"},
           {60, 65, 60, 3, "great all rounder"},
           {50, 50, 50, 3, "all rounder"},
           {91, 60, 50, 50, "manager"},
       }) {
    profiled([&](WrestlerRecord& w) {
      w.brawl = c.brawl;
      w.tech = c.tech;
      w.speed = c.speed;
      w.position[0] = c.position;
    });
    EXPECT_EQ(worker_profile::profile_style(), c.style) << c.brawl << "/" << c.tech << "/" << c.speed;
  }
}

TEST_F(ProfileTest, EmploymentStatusReputationAndMove) {
  // No contract and no employer gives "accepting independent bookings". A Japan code then adds the
  // Japanese promotion's clause.
  profiled([](WrestlerRecord& w) {
    w.contract = "Non";
    w.japan = "NO";
    w.employer = {0, 0, 0};
  });
  EXPECT_EQ(worker_profile::profile_employment(),
            "accepting independent bookings, and is also a regular with Nozomi Pro in Japan");
  // An open contract lists each employer's initials, separated as shown, and ignores an empty
  // slot.
  profiled([](WrestlerRecord& w) {
    w.contract = "Opn";
    w.employer = {abc, def, 0};
  });
  EXPECT_EQ(worker_profile::profile_employment(), "working as an independent contractor (ABC \\  DEF)");
  struct Written {
    int16_t position;
    const char* dispo;
    const char* text;
  };
  // With a written contract, the wording comes from position and disposition. Positions 7 and 83
  // both read as developmental. Position 50 gives the bare disposition, and 25 gives
  // "non-wrestling".
  for (const Written& c : std::vector<Written>{{1, "F", "working for TVW as a main event face"},
                                               {6, "H", "working for TVW as a jobbing heel"},
                                               {25, "T", "working for TVW as a non-wrestling tweener"},
                                               {50, "H", "working for TVW as a heel"},
                                               {75, "F", "working for TVW as a training camp student"},
                                               {7, "F", "working for TVW as a developmental worker"},
                                               {83, "F", "working for TVW as a developmental worker"}}) {
    profiled([&](WrestlerRecord& w) {
      w.position[0] = c.position;
      w.disposition[0] = c.dispo;
    });
    EXPECT_EQ(worker_profile::profile_employment(), c.text) << c.position;
  }

  struct Status {
    const char* status;
    const char* text;
  };
  // "Nor" adds nothing. Every other status is one sentence that starts with a space and the short
  // name, so it can be appended directly.
  for (const Status& s : std::vector<Status>{{"Nor", ""},
                                             {"Inj", " Hammer is currently out injured."},
                                             {"Sus", " Hammer is currently suspended."},
                                             {"Reh", " Hammer is currently in rehab."},
                                             {"Hom", " Hammer is currently sitting out a contract."}}) {
    profiled([&](WrestlerRecord& w) { w.status = s.status; });
    EXPECT_EQ(worker_profile::profile_status(), s.text);
  }

  struct Reputation {
    int16_t behaviour, attitude, stiff, charisma, position;
    const char* text;
  };
  // Wrestlers' reputations open with their weight class and finisher. Position 50 instead opens
  // with the full name and is judged by charisma.
  const std::string opening = "The heavyweight grappler, who uses the Hammer Drop as a finisher, ";
  // Worked cases: behaviour and attitude both 86 give "well liked", even for a manager with
  // charisma 10, so that check comes before the manager wording. Attitude 30 or behaviour 39 marks
  // a trouble maker. Stiff 39 reads as lazy and 81 as too stiff, while 40 to 80 reads as easy to
  // work with.
  for (const Reputation& r : std::vector<Reputation>{
           {86, 86, 10, 50, 3, "is a well liked and respected person in the locker room"},
           {90, 30, 60, 50, 3, "has got a reputation as a bit of a trouble maker"},
           {39, 90, 60, 50, 3, "has got a reputation as a bit of a trouble maker"},
           {85, 90, 39, 50, 3, "has sometimes been criticized for being lazy in the ring"},
           {60, 60, 40, 50, 3, "is known to be easy to work with"},
           {60, 60, 80, 50, 3, "is known to be easy to work with"},
           {60, 60, 81, 50, 3, "has been criticized for working too stiff on occasion"},
           {60, 60, 60, 39, 50, "is generally considered to be quite weak in the manager's role"},
           {60, 60, 60, 40, 50, "is seen as being a reasonably good manager"},
           {60, 60, 60, 81, 50, "is widely considered to be one of the best managers around today"},
           {86, 86, 60, 10, 50, "is a well liked and respected person in the locker room"},
       }) {
    profiled([&](WrestlerRecord& w) {
      w.behaviour = r.behaviour;
      w.attitude = r.attitude;
      w.stiff = r.stiff;
      w.charisma = r.charisma;
      w.position[0] = r.position;
    });
    EXPECT_EQ(worker_profile::profile_reputation(), (r.position == 50 ? "Rex Hammer " : opening) + r.text);
  }

  // Builds a full profile that joins the separate pieces, each sentence ending in a space. A move
  // to DEF adds the heading clause, and gender 0 gives "her".
  profiled([](WrestlerRecord& w) {
    w.weight = "L";
    w.gender = 0;
    w.move_fed = def;
    w.age = 27;
    w.charisma = 96;
    w.nationality = 6;
    w.position[0] = 2;
  });
  EXPECT_EQ(worker_profile::profile_text(),
            "Ultra-charismatic Japanese 27 year old Rex Hammer is a all rounder, currently working for TVW as a "
            "upper midcard face. The lightweight worker, who uses the Hammer Drop as a finisher, is known to be "
            "easy to work with. Hammer is known to be heading to DEF when her current deal expires. ");
  // Building the profile leaves no data file open.
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(ProfileTest, OpenedFromTheStaffMeetingByATypedName) {
  write_file("wrestler.dat", std::vector<WrestlerRecord>{worker(1, "First Man"), worker(2, "Photo Man")});
  // The picture file's name differs in letter case from the one the record stores. The header and
  // visible image below show that it is still found, as the typed lowercase name "photo man" finds
  // Photo Man.
  game_.make_file("pics/Photo_Man.JPG", "");
  std::vector<WrestlerRecord> w = read_file<WrestlerRecord>("wrestler.dat");
  w[1].picture = fixed_text("photo_man.jpg", 20);
  write_file("wrestler.dat", w);
  frmTalk& talk = forms::load<frmTalk>();
  talk.cmdpa.click();
  talk.txtaskmaelis.set_text("photo man");
  talk.cmdmaelisprofile.click();
  ASSERT_TRUE(forms::is_loaded<frmProfile>());
  frmProfile& p = forms::instance<frmProfile>();
  EXPECT_EQ(p.caption(), "Tarnvale : Profile");
  EXPECT_EQ(p.lblheader.caption(), "Photo Man");
  EXPECT_TRUE(p.imgpic.visible());
  // With a picture the form takes this height and moves Back to this top. The test pins both.
  EXPECT_EQ(p.height(), 5175);
  EXPECT_EQ(p.cmdback.top(), 4680);
  // The staff meeting screen is disabled while the profile is open, and Back re-enables it.
  EXPECT_FALSE(talk.enabled());
  p.cmdback.click();
  EXPECT_TRUE(talk.enabled());

  // From the news site the profile finds the worker itself; a name it cannot
  // find says so.
  frmProfile::wherefrom = 1;
  frmProfile::lookfor = "First Man ";
  frmProfile& site = forms::load<frmProfile>();
  EXPECT_EQ(site.lblheader.caption(), "First Man");
  // First Man has no picture, so the image stays hidden.
  EXPECT_FALSE(site.imgpic.visible());
  site.cmdback.click();
  frmProfile::lookfor = "Nobody Here";
  frmProfile& missing = forms::load<frmProfile>();
  // A name that matches no worker shows this text in the description.
  EXPECT_EQ(missing.lbldesc.caption(), "No Record Found");
  missing.cmdback.click();
  EXPECT_EQ(open_file_count(), 0);
}

}  // namespace
}  // namespace test_quick_views
