// The side screens about workers: the debut list the two cards open, one
// worker's attribute flags and his relationships, and the screens each of
// them keeps out of use while it is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "booking/frmBooking.h"
#include "booking/frmPPVBooking.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "roster/frmDebut.h"
#include "roster/frmRelations.h"
#include "roster/frmRosterAttr.h"
#include "tests/support/card_fixture.h"
#include "tests/support/shipped_folder.h"

namespace test_worker_side_screens {
using namespace core;

namespace {

constexpr int16_t player_fed = 6;
constexpr int16_t rival_fed = 2;

// Copies the list's items in display order, so whole lists can be compared.
std::vector<std::string> lines(const forms::ListBox& list) {
  std::vector<std::string> out;
  for (int k = 0; k < list.list_count(); ++k) out.push_back(list.list(k));
  return out;
}

// Reads the whole file as raw bytes, so a test can prove nothing was written to it.
std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SideScreenTest : public CardTest {
 protected:
  // Each test starts with empty worker and relationship files and writes its own records. The game
  // info is stored before the promotions so the player's promotion id is in place.
  void SetUp() override {
    make_card_slot();
    new_game_info(player_fed, make_date(2003, 3, 15));
    ASSERT_TRUE(store_game_info());
    player_fed_id = player_fed;
    store_with_rival(card_promotion(player_fed, 4));
    ASSERT_TRUE(rewrite_file(wres_stem, std::vector<WrestlerRecord>{}));
    ASSERT_TRUE(rewrite_file(relate_stem, std::vector<RelationshipRecord>{}));
  }
  void TearDown() override {
    // Forms are unloaded before the file check, so any file a screen still holds counts as left
    // open.
    forms::unload_all();
    EXPECT_EQ(open_file_count(), 0);
    close_all_files();
    reset_globals();
  }

  static void store_workers(const std::vector<WrestlerRecord>& workers) {
    ASSERT_TRUE(rewrite_file(wres_stem, workers));
  }
};

// ---- The debut list ----------------------------------------------------------------

WrestlerRecord waiting(int16_t id, const std::string& name, int16_t slot, int16_t position, int16_t debuted) {
  // Builds a rival worker who holds position 3 in all three slots, then puts the player's
  // promotion in the 1-based slot. For example, slot 2 with position 50 gives employer {2,6,2} and
  // position {3,50,3}.
  WrestlerRecord w = basic_worker(id, name, rival_fed);
  w.employer = {rival_fed, rival_fed, rival_fed};
  w.position = {3, 3, 3};
  w.employer[slot - 1] = player_fed;
  w.position[slot - 1] = position;
  w.debuted = debuted;
  return w;
}

using DebutListTest = SideScreenTest;

TEST_F(DebutListTest, ListsThePlayersWorkersOnTheCardWhoHaveNotDebuted) {
  struct Case {
    std::string name;
    bool listed;
  };
  std::vector<WrestlerRecord> workers;
  std::vector<Case> cases;
  int16_t id = 1;
  // 2 debut states × 2 slots × 9 positions make 36 player workers. Only those not yet debuted,
  // outside the development-deal position, are expected on the list.
  for (const int16_t debuted : {flag_false, flag_true}) {
    for (const int16_t slot : {1, 2}) {
      for (const int16_t position : {1, 2, 3, 4, 5, 6, 7, 25, 50}) {
        const std::string name = "Case " + std::to_string(position) + (debuted == flag_false ? " waiting" : " debuted") +
                                 " slot " + std::to_string(slot);
        workers.push_back(waiting(id++, name, slot, position, debuted));
        cases.push_back({name, debuted == flag_false && position != card_position::development_deal});
      }
    }
  }
  // Waiting to debut, but for other promotions only.
  WrestlerRecord elsewhere = basic_worker(id++, "Rival Waiting", rival_fed);
  // This worker has not debuted but never has the player's promotion in any slot.
  elsewhere.employer = {rival_fed, 9, 0};
  elsewhere.debuted = flag_false;
  workers.push_back(elsewhere);
  cases.push_back({"Rival Waiting", false});
  store_workers(workers);

  // Code 0 loads the list without either card waiting.
  opened_from = 0;
  frmDebut& debut = forms::load<frmDebut>();
  const std::vector<std::string> shown = lines(debut.lstwres);
  for (const Case& c : cases) {
    // Counting each name also catches a worker listed twice.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), c.name), c.listed ? 1 : 0) << c.name;
  }
  // 16 is 2 slots × 8 positions: the 18 waiting workers less the two with a development deal.
  EXPECT_EQ(shown.size(), 16u);
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(DebutListTest, NamesStandInAlphabeticalOrderWhateverTheirRecords) {
  store_workers({waiting(1, "Zora Quill", 1, 3, 0), waiting(2, "abel Marsh", 2, 50, 0),
                 waiting(3, "Mira Dunn", 1, 25, 0), waiting(4, "Brook Tarrant", 1, 6, 0)});
  frmDebut& debut = forms::load<frmDebut>();
  EXPECT_EQ(debut.caption(), "Tarnvale : Debuts");
  EXPECT_EQ(debut.lbltitle.caption(), "Debuts");
  EXPECT_EQ(debut.lblinfo.caption(),
            "The following are all the wrestlers in your promotion currently preparing to debut.");
  // "abel Marsh" sorts first despite its lower-case letter, so the order ignores case and not the
  // file order.
  EXPECT_EQ(lines(debut.lstwres), (std::vector<std::string>{"abel Marsh", "Brook Tarrant", "Mira Dunn", "Zora Quill"}));
  debut.lstwres.set_list_index(0);  // choosing a name does nothing
  EXPECT_TRUE(forms::is_loaded<frmDebut>());
}

TEST_F(DebutListTest, DebutsOnEitherCardOpenTheListAndBackGivesTheCardBack) {
  store_workers({waiting(1, "Quinn Harrow", 1, 2, 0)});
  ScriptedDialogs& dialogs = dialogs_;
  // Loading the event card raises a warning box, which is answered in advance.
  dialogs.answer_next(forms::Answer::ok);  // the event card warns of its missing commentary team
  frmBooking& tv = forms::load<frmBooking>();
  frmPPVBooking& event = forms::load<frmPPVBooking>();
  struct Case {
    int16_t code;
    forms::CommandButton* debuts;
    forms::Form* card;
    forms::Form* other;
  };
  // Code 1 is the TV card and code 2 is the event card. Each disables only the card that opened
  // the list, and back re-enables it.
  for (const Case& c : {Case{1, &tv.cmddebut, &tv, &event}, Case{2, &event.cmddebut, &event, &tv}}) {
    SCOPED_TRACE(c.code);
    opened_from = 0;
    c.debuts->click();
    ASSERT_TRUE(forms::is_loaded<frmDebut>());
    EXPECT_EQ(opened_from, c.code);
    frmDebut& debut = forms::instance<frmDebut>();
    EXPECT_EQ(lines(debut.lstwres), std::vector<std::string>{"Quinn Harrow"});
    EXPECT_FALSE(c.card->enabled());
    EXPECT_TRUE(c.other->enabled());
    debut.cmdback.click();
    EXPECT_FALSE(forms::is_loaded<frmDebut>());
    EXPECT_TRUE(c.card->enabled());
    EXPECT_TRUE(c.other->enabled());
  }

  // Any other code leaves both cards alone, and an empty list still opens.
  store_workers({});
  // Codes other than 1 and 2 disable neither card. The list still opens when no worker is waiting.
  for (const int16_t code : {0, 3, -1, 50}) {
    SCOPED_TRACE(code);
    opened_from = code;
    frmDebut& debut = forms::load<frmDebut>();
    EXPECT_TRUE(debut.visible());
    EXPECT_EQ(debut.lstwres.list_count(), 0);
    EXPECT_TRUE(tv.enabled());
    EXPECT_TRUE(event.enabled());
    debut.cmdback.click();
    EXPECT_FALSE(forms::is_loaded<frmDebut>());
    EXPECT_TRUE(tv.enabled());
    EXPECT_TRUE(event.enabled());
  }
}

// ---- The attribute flags ------------------------------------------------------------

struct Box {
  forms::CheckBox frmRosterAttr::*box;
  int16_t WrestlerRecord::*flag;
  const char* caption;
  const char* tip;
  // Row and column are 1-based positions in the three-by-three grid the layout test checks.
  int row;
  int column;
};

const std::vector<Box> boxes = {
    {&frmRosterAttr::chkhigh, &WrestlerRecord::high_spots, "High Spots",
     "If this box is checked, the wrestler is willing to do high-risk \"spots\" such as big falls.", 1, 1},
    {&frmRosterAttr::chkshooter, &WrestlerRecord::shooter, "Shooting Ability",
     "If this box is checked, the wrestler has previous shoot fighting experience.", 1, 2},
    {&frmRosterAttr::chkfonz, &WrestlerRecord::fonz_factor, "Natural Cool",
     "If this box is checked, the worker has natural cool.", 1, 3},
    {&frmRosterAttr::chklook, &WrestlerRecord::superstar_look, "Superstar Look",
     "If this box is checked, this person has the \"superstar look\"", 2, 1},
    {&frmRosterAttr::chklooks, &WrestlerRecord::diva, "Diva",
     "If this box is checked, this person has sex appeal (women only)", 2, 2},
    {&frmRosterAttr::chkMenacing, &WrestlerRecord::menacing, "Menacing",
     "If this box is checked, the worker has a menacing look", 2, 3},
    {&frmRosterAttr::chkannounce, &WrestlerRecord::announcer, "Announcer",
     "If this box is checked, this person can work as an announcer.", 3, 1},
    {&frmRosterAttr::chkbooker, &WrestlerRecord::booker, "Booker",
     "If this box is checked, this person can also work as a booker.", 3, 2},
    {&frmRosterAttr::chktrainer, &WrestlerRecord::trainer, "Trainer",
     "if this box is checked, this wrestler is an able trainer.", 3, 3},
};

// Every box's tick, in the order of the table above.
std::vector<int> ticks(const frmRosterAttr& screen) {
  std::vector<int> out;
  // The order follows the boxes table, so the expected vectors index boxes the same way.
  for (const Box& b : boxes) out.push_back((screen.*b.box).value());
  return out;
}

using AttributesTest = SideScreenTest;

TEST_F(AttributesTest, EachBoxShowsItsOwnFlagUnderItsOwnCaption) {
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    const Box& b = boxes[k];
    SCOPED_TRACE(b.caption);
    wres_rec = basic_worker(7, "Orla Vance", player_fed);
    // Only one flag is set per pass, so a box showing another box's flag would tick the wrong
    // slot.
    wres_rec.*b.flag = flag_true;
    frmRosterAttr& screen = forms::load<frmRosterAttr>();
    std::vector<int> expected(boxes.size(), 0);
    expected[k] = 1;
    EXPECT_EQ(ticks(screen), expected);
    const forms::CheckBox& box = screen.*b.box;
    EXPECT_EQ(box.caption(), b.caption);
    EXPECT_EQ(box.tool_tip(), b.tip);
    // Three rows of three: rows top to bottom, boxes left to right.
    for (const Box& other : boxes) {
      const forms::CheckBox& o = screen.*other.box;
      // Boxes in one row share a top. An earlier row's bottom lies above this box, and an earlier
      // column's right edge does not cross its left edge.
      if (other.row == b.row) { EXPECT_EQ(o.top(), box.top()) << other.caption; }
      if (other.row < b.row) { EXPECT_LT(o.top() + o.height(), box.top()) << other.caption; }
      if (other.row == b.row && other.column < b.column) { EXPECT_LE(o.left() + o.width(), box.left()) << other.caption; }
    }
    // Back unloads the screen, so the next pass loads a new one from the new wres_rec.
    screen.cmdback.click();
  }
}

TEST_F(AttributesTest, OnlyAStoredMinusOneTicksABox) {
  // -1 ticks a box, but 1, 2, -2 and 32767 all leave it clear.
  for (const int16_t stored : {int16_t{-1}, int16_t{0}, int16_t{1}, int16_t{-2}, int16_t{2}, int16_t{32767}}) {
    SCOPED_TRACE(stored);
    wres_rec = basic_worker(7, "Orla Vance", player_fed);
    for (const Box& b : boxes) wres_rec.*b.flag = stored;
    frmRosterAttr& screen = forms::load<frmRosterAttr>();
    EXPECT_EQ(ticks(screen), std::vector<int>(boxes.size(), stored == -1 ? 1 : 0));
    screen.cmdback.click();
  }
}

TEST_F(AttributesTest, AClickLeavesEveryBoxAsStoredAndNothingIsWritten) {
  WrestlerRecord worker = basic_worker(7, "Orla Vance", player_fed);
  worker.gender = -1;  // the Diva box shows the flag whatever the worker's sex
  worker.diva = flag_true;
  worker.high_spots = flag_true;
  worker.booker = flag_true;
  // A stored 3 is not -1, so Natural Cool shows unticked: the fourth 0 of the expected vector.
  worker.fonz_factor = 3;
  store_workers({basic_worker(1, "Kestrel Dunmore", player_fed), worker});
  // A byte snapshot of the worker file taken before the screen opens.
  const std::string before = file_bytes("s1/wrestler.dat");
  wres_rec = worker;
  wres_pos = 2;
  // In table order: high spots, diva and booker are ticked, and the rest, fonz_factor's 3
  // included, are clear.
  const std::vector<int> stored = {1, 0, 0, 0, 1, 0, 0, 1, 0};

  frmRosterAttr& screen = forms::load<frmRosterAttr>();
  EXPECT_EQ(screen.caption(), "Tarnvale: Wrestler Attributes");
  EXPECT_EQ(screen.lblheader.caption(), "Orla Vance Attributes");
  EXPECT_EQ(ticks(screen), stored);
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.caption);
    (screen.*b.box).click();
    EXPECT_EQ(ticks(screen), stored);
  }
  // Neither the record buffer nor its position changes while the screen is used.
  EXPECT_EQ(wres_rec, worker);
  EXPECT_EQ(wres_pos, 2);
  screen.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmRosterAttr>());
  EXPECT_EQ(file_bytes("s1/wrestler.dat"), before);
  // Reloading shows the same ticks, since nothing was stored.
  EXPECT_EQ(ticks(forms::load<frmRosterAttr>()), stored);
}

// ---- The relationships ------------------------------------------------------------------

RelationshipRecord relation(int16_t first, int16_t second, int16_t kind) {
  RelationshipRecord r = RelationshipRecord::new_record();
  r.wres1 = first;
  r.wres2 = second;
  r.kind = kind;
  return r;
}

class RelationsTest : public SideScreenTest {
 protected:
  void SetUp() override {
    SideScreenTest::SetUp();
    // Workers 1 to 7 come in name order, and worker 4 has promotion 0. The relationship tests
    // refer to them by these ids.
    store_workers({basic_worker(1, "Ansel Crow", player_fed), basic_worker(2, "Bram Okonkwo", rival_fed),
                   basic_worker(3, "Cora Lindqvist", player_fed), basic_worker(4, "Dara Fenwick", 0),
                   basic_worker(5, "Edda Thorne", rival_fed), basic_worker(6, "Finn Galloway", player_fed),
                   basic_worker(7, "Gwen Ashdown", player_fed)});
  }

  static void store_relations(const std::vector<RelationshipRecord>& relations) {
    ASSERT_TRUE(rewrite_file(relate_stem, relations));
  }

  // The lines shown for worker `id` of the file.
  static std::vector<std::string> shown_for(int16_t id) {
    // The worker file is opened only for the lookup of id and closed again before the screen
    // loads.
    EXPECT_TRUE(open_file(wres_stem));
    find_record<WrestlerRecord>(wres_stem, [id](const WrestlerRecord& w) { return w.id == id; });
    close_file(wres_stem);
    // The lines are read and the screen is closed before returning, so each call loads a fresh
    // screen.
    frmRelations& screen = forms::load<frmRelations>();
    std::vector<std::string> out = lines(screen.lstrel);
    screen.cmdback.click();
    return out;
  }
};

TEST_F(RelationsTest, OneRecordShowsOnBothWorkersScreens) {
  // A relation is shown from either side. For worker 2, the line names worker 1, so the prefix
  // comes from the kind and the name from the other end.
  store_relations({relation(3, 5, 1), relation(1, 2, relationship_kind::hate)});
  EXPECT_EQ(shown_for(1), std::vector<std::string>{"Hate -> Bram Okonkwo"});
  EXPECT_EQ(shown_for(2), std::vector<std::string>{"Hate -> Ansel Crow"});

  // The trailing blanks of the name are dropped in the caption.
  wres_rec = basic_worker(2, "Bram Okonkwo   ", rival_fed);
  frmRelations& screen = forms::load<frmRelations>();
  EXPECT_EQ(screen.caption(), "Tarnvale : Relationships");
  EXPECT_EQ(screen.lbltitle.caption(), "Relationships");
  EXPECT_EQ(screen.lblwho.caption(), "Bram Okonkwo");
}

TEST_F(RelationsTest, EachKindHasItsPrefixAndAnUnknownKindAddsNothing) {
  struct Case {
    int16_t kind;
    std::string line;
  };
  // Kinds 0 to 5 each have a prefix. Any other kind adds no line, so the screen shows the same
  // placeholder as when there are no relations.
  const std::vector<Case> cases = {
      {0, "Blood Relative -> Bram Okonkwo"},
      {1, "Love -> Bram Okonkwo"},
      {2, "Hate -> Bram Okonkwo"},
      {3, "Loyalty -> Bram Okonkwo"},
      {4, "Dislike -> Bram Okonkwo"},
      {5, "Friendship -> Bram Okonkwo"},
      {6, "No Relations Found"},
      {-1, "No Relations Found"},
      {99, "No Relations Found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    store_relations({relation(2, 1, c.kind)});
    EXPECT_EQ(shown_for(1), std::vector<std::string>{c.line});
  }
  store_relations({});
  EXPECT_EQ(shown_for(1), std::vector<std::string>{"No Relations Found"});
}

TEST_F(RelationsTest, LinesGroupByKindInAlphabeticalOrderThenByName) {
  // Worker 1 appears at either end of these relations.
  store_relations({
      relation(1, 7, relationship_kind::loyalty),
      relation(6, 1, relationship_kind::love),
      relation(1, 5, relationship_kind::hate),
      relation(1, 4, relationship_kind::friendship),
      relation(3, 1, relationship_kind::dislike),
      relation(1, 2, relationship_kind::friendship),
      relation(1, 6, relationship_kind::blood_relative),
      relation(1, 2, relationship_kind::friendship),  // the same pair twice: two lines
      relation(1, 40, relationship_kind::hate),       // no worker 40 in the file: no line
      relation(3, 6, relationship_kind::hate),        // not his
      relation(1, 1, relationship_kind::loyalty),     // names him twice: himself
  });
  // Sorted by the kind's prefix, then by name. The duplicate pair gives two lines, worker 40 gives
  // none, and the self-relation gives one line with his own name.
  EXPECT_EQ(shown_for(1), (std::vector<std::string>{
                              "Blood Relative -> Finn Galloway",
                              "Dislike -> Cora Lindqvist",
                              "Friendship -> Bram Okonkwo",
                              "Friendship -> Bram Okonkwo",
                              "Friendship -> Dara Fenwick",
                              "Hate -> Edda Thorne",
                              "Love -> Finn Galloway",
                              "Loyalty -> Ansel Crow",
                              "Loyalty -> Gwen Ashdown",
                          }));
}

// The roster keeps "wrestler.dat" open with its worker in the buffer; the
// list reads the other workers without moving either.
TEST_F(RelationsTest, TheOpenersWorkerAndFileAreLeftAlone) {
  store_relations({relation(1, 3, relationship_kind::friendship), relation(6, 1, relationship_kind::hate)});
  // The worker file is left open at record 1, as the roster holds it.
  ASSERT_TRUE(open_file(wres_stem));
  ASSERT_TRUE(read_record(wres_stem, 1));
  const WrestlerRecord worker = wres_rec;
  const int16_t file = wres_file;
  const std::string path = raw_path(wres_file);

  frmRelations& screen = forms::load<frmRelations>();
  EXPECT_EQ(lines(screen.lstrel), (std::vector<std::string>{"Friendship -> Cora Lindqvist", "Hate -> Finn Galloway"}));
  // The buffer, position, file number, path and count are unchanged, and only the roster's file is
  // still open.
  EXPECT_EQ(wres_rec, worker);
  EXPECT_EQ(wres_pos, 1);
  EXPECT_EQ(wres_file, file);
  EXPECT_EQ(raw_path(wres_file), path);
  EXPECT_EQ(wres_count, 7);
  EXPECT_EQ(open_file_count(), 1);
  screen.cmdback.click();
  // The test closes its own file, so TearDown finds nothing open.
  close_file(wres_stem);
}

// ---- Who waits while a side screen is open -------------------------------------------------

// Stands in for a screen that opens the side screens, under its form name.
template <int N>
class Opener : public forms::Form {
 public:
  // N picks the form name the side screens look for: 0, 1 and 2 stand for the three openers.
  static const char* form_name() { return N == 0 ? "frmRoster" : N == 1 ? "frmOtherWres" : "frmOtherBio"; }
  Opener() : Form(form_name()) { set_size(3000, 2000); }
  // Loading shows the form, so it can be found and disabled like a real opener.
  void Form_Load() override { show(); }
};

using OpenerTest = SideScreenTest;

TEST_F(OpenerTest, EachCodeNamesTheScreenThatWaits) {
  struct Case {
    const char* screen;
    int16_t code;
    const char* waits;  // "" = none
  };
  // The two screens map their codes differently. frmRosterAttr uses 0 roster, 1 market, 2 bio,
  // while frmRelations uses 0 market, 1 bio, 2 roster. Codes 3 and -1 disable no opener.
  const std::vector<Case> cases = {
      {"frmRosterAttr", 0, "frmRoster"},    {"frmRosterAttr", 1, "frmOtherWres"}, {"frmRosterAttr", 2, "frmOtherBio"},
      {"frmRosterAttr", 3, ""},             {"frmRosterAttr", -1, ""},            {"frmRelations", 0, "frmOtherWres"},
      {"frmRelations", 1, "frmOtherBio"},   {"frmRelations", 2, "frmRoster"},     {"frmRelations", 3, ""},
      {"frmRelations", -1, ""},
  };
  const std::vector<forms::Form*> openers = {&forms::load<Opener<0>>(), &forms::load<Opener<1>>(),
                                             &forms::load<Opener<2>>()};
  wres_rec = basic_worker(1, "Ansel Crow", player_fed);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " " + std::to_string(c.code));
    const bool attributes = std::string(c.screen) == "frmRosterAttr";
    forms::CommandButton* back = nullptr;
    if (attributes) {
      // The code is a static set before loading, so the screen reads it when it opens.
      frmRosterAttr::whichscreen = c.code;
      back = &forms::load<frmRosterAttr>().cmdback;
    } else {
      frmRelations::relfrom = c.code;
      back = &forms::load<frmRelations>().cmdback;
    }
    // Each opener stays enabled unless its name is the one the code picks. An empty name matches
    // none of them.
    for (forms::Form* opener : openers) EXPECT_EQ(opener->enabled(), opener->name() != c.waits) << opener->name();
    back->click();
    EXPECT_FALSE(forms::is_loaded<frmRosterAttr>() || forms::is_loaded<frmRelations>());
    // Back re-enables every opener, whichever one waited.
    for (forms::Form* opener : openers) EXPECT_TRUE(opener->enabled()) << opener->name();
  }
}

// ---- The look ---------------------------------------------------------------------------

TEST_F(OpenerTest, TheScreensAsTheyLook) {
  const std::filesystem::path pictures = skinned_picture_folder(game_.path());
  // Graphical buttons and the default skin are set before any screen loads, so the pictures show
  // the skinned look.
  graphical_buttons = flag_true;
  use_default_skin();
  std::vector<WrestlerRecord> workers;
  const std::vector<std::string> names = {"Maximilian Thunderbrooke", "Cora Lindqvist", "Bram Okonkwo",
                                          "Edda Thorne", "Finn Galloway", "Gwen Ashdown", "Dara Fenwick"};
  for (std::size_t k = 0; k < names.size(); ++k) {
    // Every worker waits to debut for the player in slot 1, so the debut list picture has all
    // seven names.
    workers.push_back(waiting(static_cast<int16_t>(k + 1), names[k], 1, 3, 0));
  }
  store_workers(workers);
  // Worker 1 has six relations, one of each kind, so the relations picture shows every prefix.
  ASSERT_TRUE(rewrite_file(relate_stem, std::vector<RelationshipRecord>{
                                            relation(1, 2, relationship_kind::love),
                                            relation(3, 1, relationship_kind::blood_relative),
                                            relation(1, 4, relationship_kind::hate),
                                            relation(1, 5, relationship_kind::friendship),
                                            relation(6, 1, relationship_kind::loyalty),
                                            relation(1, 7, relationship_kind::dislike)}));
  wres_rec = workers[0];
  // Four flags are ticked for the attributes picture.
  wres_rec.high_spots = wres_rec.fonz_factor = wres_rec.menacing = wres_rec.trainer = flag_true;

  EXPECT_TRUE(forms::load<frmRosterAttr>().save_picture((pictures / "frmRosterAttr.png").string()));
  EXPECT_TRUE(forms::load<frmRelations>().save_picture((pictures / "frmRelations.png").string()));
  EXPECT_TRUE(forms::load<frmDebut>().save_picture((pictures / "frmDebut.png").string()));
}

}  // namespace
}  // namespace test_worker_side_screens
