// Names the player types are kept one byte per character: a box takes only
// what the game can keep, so the bytes stored read back as what the box
// showed, nothing is cut inside a letter, and the name is found again by the
// text its list shows. Run through a worker's rename, a new tag team, a
// title's rename and the sponsor editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text.h"
#include "editor/frmEditSponsor.h"
#include "editor/frmEditor.h"
#include "roster/frmBelts.h"
#include "roster/frmNameChange.h"
#include "roster/frmRenameBelt.h"
#include "roster/frmTagTeams.h"
#include "roster/tag_team_dialogs.h"
#include "tests/support/editor_screens.h"
#include "tests/support/roster_fixture.h"

namespace test_typed_names {
using namespace core;
using namespace roster_fixture;

namespace {

// What the player types (UTF-8) and what the box then shows (UTF-8).
struct TypedName {
  // what labels the case in failure messages; typed is fed to the box as UTF-8, and shown is the
  // UTF-8 the box must display afterwards.
  std::string what, typed, shown;
};

// The names for a field `width` characters wide.
std::vector<TypedName> typed_names(std::size_t width) {
  // This holds 36 letters, so substr(0, width) gives exactly width ASCII characters for any width
  // up to 36; the 20, 25 and 30 wide fields used here all fit.
  const std::string letters = "AbcdefghijklmnopqrstuvwxyzABCDEFGHIJ";
  // For width 25 this is 24 'A's and one two-byte letter: 26 bytes of UTF-8 but 25 characters. The
  // box must show all of it, so it has to count characters rather than UTF-8 bytes against the
  // limit.
  const std::string accented = std::string(width - 1, 'A') + "\xC3\xA9";  // ...é
  // "Émile Dégât Côté" and letters up to the width.
  const std::string five_accents =
      "\xC3\x89mile D\xC3\xA9g\xC3\xA2t C\xC3\xB4t\xC3\xA9 " + letters.substr(0, width - 17);
  // "Zoë😀Åλ Кx⇥y⏎z Núñez Ångström-Zoë" pasted, and what can be kept of it.
  const std::string pasted_mix =
      "Zo\xC3\xAB\xF0\x9F\x98\x80\xC3\x85\xCE\xBB \xD0\x9Ax\ty\nz N\xC3\xBA\xC3\xB1" "ez \xC3\x85ngstr\xC3\xB6m-Zo\xC3\xAB";
  // The kept form is already in stored bytes, one per character, so substr(0, width) cuts after
  // exactly width characters before utf8_from_stored turns it into the expected display. Letters
  // that cannot be kept are therefore dropped before the cut and use up none of the width.
  const std::string pasted_mix_kept = "Zo\xEB\xC5 x y z N\xFA\xF1" "ez \xC5ngstr\xF6m-Zo\xEB";
  // GetParam() indexes this vector, so the order of cases is the test parameter; both suites
  // instantiate over its size, so each new case runs on every screen. For width 25, five_accents
  // is 17 accented-text characters plus 8 letters.
  return {
      {"ASCII at the limit", letters.substr(0, width), letters.substr(0, width)},
      {"an accent on the last byte", accented, accented},
      {"five accents filling the field", five_accents, five_accents},
      {"an emoji", "Storm \xF0\x9F\x98\x80Rider", "Storm Rider"},
      {"an emoji at the limit", std::string(width - 1, 'B') + "\xF0\x9F\x98\x80", std::string(width - 1, 'B')},
      {"a control character", "Ace\x01" "Blade\x7F", "AceBlade"},
      {"a line break and a tab", "Dale\r\nComeaux\tJr", "Dale Comeaux Jr"},
      {"letters it cannot keep left out before the cut", pasted_mix, utf8_from_stored(pasted_mix_kept.substr(0, width))},
  };
}

// Types the name into an emptied box; what the box shows is what it keeps,
// and that is what the player meant to keep of it.
std::string type_name(forms::TextBox& box, const TypedName& name) {
  // Emptying the box first makes the typed text its whole content, whatever the screen put there
  // when it opened.
  box.set_text("");
  box.type(name.typed);
  // text() is in stored form, which callers compare byte for byte with the saved file through
  // fixed_text; only the check below converts it to UTF-8.
  const std::string shown = box.text();
  // EXPECT rather than ASSERT, so a wrong display is reported while the screen still saves, and
  // the storage checks also run.
  EXPECT_EQ(utf8_from_stored(shown), name.shown);
  return shown;
}

// Selects the first entry whose trimmed text equals text, so padding in list entries does not hide
// a match. With no match it records a failure, leaves the selection as it was and returns false;
// callers wrap it in ASSERT_TRUE where later checks depend on the pick.
template <class List>
bool pick_listed(List& list, const std::string& text) {
  for (int i = 0; i < list.list_count(); ++i) {
    if (trim(list.list(i)) == text) {
      list.set_list_index(i);
      return true;
    }
  }
  ADD_FAILURE() << utf8_from_stored(text) << " is not listed";
  return false;
}

class TypedNameTest : public RosterTest, public testing::WithParamInterface<std::size_t> {
 protected:
  // The width must be the field's own, so that the limit cases land exactly on its last character.
  static TypedName name_for(std::size_t width) { return typed_names(width)[GetParam()]; }
};

TEST_P(TypedNameTest, AWorkersRenameIsStoredAsShownAndFoundAgain) {
  WrestlerRecord renamed = worker(1, "Alan Smith");
  renamed.short_name = fixed_text("Smith", 10);
  frmRoster& roster = open_roster({renamed, worker(2, "Bert Jones")});
  select(roster, "Alan Smith");
  roster.cmdnamechange.click();
  frmNameChange& dialog = forms::instance<frmNameChange>();
  const std::string shown = type_name(dialog.txtnew, name_for(25));
  dialog.cmdok.click();
  // The dialog unloading shows that OK accepted the name instead of leaving the dialog open.
  EXPECT_FALSE(forms::is_loaded<frmNameChange>());

  const auto workers = read_file<WrestlerRecord>("wrestler.dat");
  // fixed_text(shown, 25) is the shown bytes in the 25-wide record form; equality means nothing
  // was lost or changed between the box and the file.
  EXPECT_EQ(workers.at(0).name, fixed_text(shown, 25));
  // The rename also writes exactly one alter ego record: the old full name as primary and the new
  // name as its first alter ego.
  const auto alter_egos = read_file<AlterEgoRecord>("alter.dat");
  ASSERT_EQ(alter_egos.size(), 1u);
  EXPECT_EQ(trim(alter_egos[0].primary_name), "Alan Smith");
  EXPECT_EQ(trim(alter_egos[0].alter_ego[0]), shown);
  // The selection moves to another worker first, so the pick below is a real change and the label
  // and wres_rec must reload from the renamed entry.
  select(roster, "Bert Jones");
  ASSERT_TRUE(pick_listed(roster.lstroster, shown));
  EXPECT_EQ(roster.lblname.caption(), shown);
  // wres_rec holding id 1 confirms that the entry found by the new name is the renamed worker.
  EXPECT_EQ(wres_rec.id, 1);
}

TEST_P(TypedNameTest, ANewTagTeamIsStoredAsShownAndFoundAgain) {
  WrestlerRecord first = worker(1, "Ash Cole");
  WrestlerRecord second = worker(2, "Bo Kemp");
  // Every file the main screen reads is written before it loads, with no teams and no
  // relationships, so the added team is the only record in teams.dat.
  write_file("promos.dat", promotions_);
  write_file("wrestler.dat", std::vector<WrestlerRecord>{first, second});
  write_file("teams.dat", std::vector<TeamRecord>{});
  write_file("relate.dat", std::vector<RelationshipRecord>{});
  main_ = &forms::load<frmMainScreen>();
  main_->cmdtag.click();
  frmTagTeams& screen = forms::instance<frmTagTeams>();
  screen.cmdadd.click();
  frmAddTeam& dialog = forms::instance<frmAddTeam>();
  const std::string shown = type_name(dialog.txtname, name_for(25));
  pick_listed(dialog.lstwres1, "Ash Cole");
  pick_listed(dialog.lstwres2, "Bo Kemp");
  dialog.cmdadd.click();
  EXPECT_FALSE(forms::is_loaded<frmAddTeam>());

  const auto teams = read_file<TeamRecord>("teams.dat");
  ASSERT_EQ(teams.size(), 1u);
  EXPECT_EQ(teams[0].name, fixed_text(shown, 25));
  // The team must be found in the screen's list by the exact bytes the box showed.
  ASSERT_TRUE(pick_listed(screen.lstteams, shown));
  EXPECT_EQ(screen.lblname.caption(), shown);
  EXPECT_EQ(screen.lblmember1.caption(), "Ash Cole");
  EXPECT_TRUE(screen.cmdsplit.enabled());
}

TEST_P(TypedNameTest, ATitlesNewNameIsStoredAsShownAndFoundAgain) {
  // The two titles both belong to player and are reset with the holder Vacant, so both are listed
  // and the rename applies to the first one picked.
  std::vector<BeltRecord> belts(2, BeltRecord::new_record());
  belts[0].name = fixed_text("World Title", 30);
  belts[1].name = fixed_text("Tag Titles", 30);
  for (BeltRecord& b : belts) {
    b.fed_id = player;
    reset_title_history(b, "Vacant");
  }
  write_file("promos.dat", promotions_);
  write_file("belt.dat", belts);
  write_file("wrestler.dat", std::vector<WrestlerRecord>{});
  main_ = &forms::load<frmMainScreen>();
  main_->cmdbelt.click();
  frmBelts& titles = forms::instance<frmBelts>();
  pick_listed(titles.lstbelts, "World Title");
  titles.cmdrename.click();
  frmRenameBelt& rename = forms::instance<frmRenameBelt>();
  // Titles use a 30-wide field, so the cases are built for 30; the case count comes from the
  // 25-wide list, which is safe because the count does not depend on width.
  const std::string shown = type_name(rename.txtname, name_for(30));
  rename.cmdadd.click();
  EXPECT_FALSE(forms::is_loaded<frmRenameBelt>());

  EXPECT_EQ(read_file<BeltRecord>("belt.dat").at(0).name, fixed_text(shown, 30));
  // Picking the other title first forces txtname to reload from the renamed entry when it is
  // picked again.
  pick_listed(titles.lstbelts, "Tag Titles");
  ASSERT_TRUE(pick_listed(titles.lstbelts, shown));
  EXPECT_EQ(titles.txtname.caption(), shown);
}

INSTANTIATE_TEST_SUITE_P(Names, TypedNameTest, testing::Range<std::size_t>(0, typed_names(25).size()));

class TypedNameEditorTest : public editor_screens::EditorDatabaseTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(TypedNameEditorTest, ASponsorsNameIsStoredAsShownAndFoundAgain) {
  // ScriptedDialogs records any message box the screens raise; finding none after Next shows the
  // typed name went through without a prompt.
  ScriptedDialogs dialogs;
  std::vector<SponsorRecord> sponsors;
  for (const char* name : {"Anvil Works", "Beacon Tea"}) {
    SponsorRecord s = SponsorRecord::new_record();
    // The ids 1 and 2 follow file order, and record 0 is the one checked after the edit.
    s.id = static_cast<int16_t>(sponsors.size() + 1);
    s.name = fixed_text(name, 20);
    s.slogan = fixed_text("Slogan", 40);
    s.morality = 50;
    s.pay = 100;
    sponsors.push_back(s);
  }
  // An empty promotions file is all the editor needs here besides the sponsors.
  write_file("promos.dat", std::vector<PromotionRecord>{});
  write_file("sponsor.dat", sponsors);
  forms::load<frmEditor>().cmdsponsor.click();
  frmEditSponsor& ed = forms::instance<frmEditSponsor>();
  // The sponsor name field is 20 wide, so the cases are built for 20; clicking Next is what writes
  // the edited record, as the file check below shows.
  const std::string shown = type_name(ed.txtname, typed_names(20)[GetParam()]);
  ed.cmdnext.click();
  EXPECT_TRUE(dialogs.shown().empty());

  EXPECT_EQ(read_file<SponsorRecord>("sponsor.dat").at(0).name, fixed_text(shown, 20));
  ASSERT_TRUE(pick_listed(ed.lstsponsors, shown));
  EXPECT_EQ(ed.txtname.text(), shown);
  // The uid caption of the picked entry shows that the sponsor found by its new name is id 1.
  EXPECT_EQ(ed.txtuid.caption(), " 1");
}

INSTANTIATE_TEST_SUITE_P(Names, TypedNameEditorTest, testing::Range<std::size_t>(0, typed_names(20).size()));

}  // namespace
}  // namespace test_typed_names
