// The data editor's text boxes that show a stored text without the blanks
// that pad it: a short value shows as it was typed, the box takes typing at
// its end, and the store pads the text to its field again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "editor/frmEditAlterEgo.h"
#include "editor/frmEditBelt.h"
#include "editor/frmEditEvent.h"
#include "editor/frmEditNetwork.h"
#include "editor/frmEditPromo.h"
#include "editor/frmEditRelations.h"
#include "editor/frmEditSponsor.h"
#include "editor/frmEditStable.h"
#include "editor/frmEditStaff.h"
#include "editor/frmEditTV.h"
#include "editor/frmEditTeam.h"
#include "editor/frmEditWrestlers.h"
#include "editor/frmEditor.h"
#include "forms/forms.h"
#include "tests/support/editor_screens.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"

namespace test_editor_text_boxes {
using namespace core;

namespace {

// The promotion's id, given to the promotion and to each record below that has a promotion
// (workers, staff, show, event, belt, stable), so those records are tied to the one promotion in
// the file.
constexpr int16_t harbor = 7;

// One record of every file, each text short and padded as stored.
class EditorTextBoxTest : public editor_screens::EditorDatabaseTest {
 protected:
  // The main editor form is loaded after the base setup because every Box opens its editor by
  // clicking one of that form's menu buttons; the loop in the test loads it again after each
  // unload.
  void SetUp() override {
    EditorDatabaseTest::SetUp();
    forms::load<frmEditor>();
  }

  // Writes one record per file, each text a two-letter value padded by fixed_text to a field
  // width; these widths are the ones given to box_of below, so a box's stored() can be compared
  // with fixed_text(value, width).
  void write_database() {
    PromotionRecord fed = basic_promotion(harbor, "Hw", "HW");
    fed.size = 2;
    fed.camp_name = fixed_text("Tc", 25);
    fed.dev_name = fixed_text("Dt", 35);
    // The four split names each sit in a field of width 10, read back by the split 1 to split 4
    // boxes as split_name[0] to [3].
    fed.split_name = {fixed_text("S1", 10), fixed_text("S2", 10), fixed_text("S3", 10), fixed_text("S4", 10)};
    write_file("promos.dat", std::vector<PromotionRecord>{fed});

    WrestlerRecord ann = basic_worker(1, "An", harbor);
    ann.short_name = fixed_text("Sn", 10);
    ann.finisher1 = fixed_text("F1", 25);
    ann.finisher2 = fixed_text("F2", 25);
    ann.age = 30;
    ann.weight = "H";
    ann.picture = fixed_text("None", 20);
    ann.disposition.fill("F");
    ann.split.fill(fixed_text("None", 10));
    ann.nationality = 1;
    ann.speaks = -1;
    // Bo starts as a copy of An, so only his id and names differ; the team and the relationship
    // below need two workers, 1 and 2.
    WrestlerRecord bo = ann;
    bo.id = 2;
    bo.name = fixed_text("Bo", 25);
    bo.short_name = fixed_text("Bo", 10);
    write_file("wrestler.dat", std::vector<WrestlerRecord>{ann, bo});

    write_file("staff.dat", std::vector<StaffRecord>{basic_staff(1, "Sf", staff_role::announcer, harbor)});

    NetworkRecord net = NetworkRecord::new_record();
    net.id = 1;
    net.name = fixed_text("Nw", 20);
    write_file("network.dat", std::vector<NetworkRecord>{net});

    TvShowRecord show = TvShowRecord::new_record();
    show.name = fixed_text("Tv", 20);
    show.fed_id = harbor;
    show.net_id = 1;
    show.day = fixed_text("Monday", 9);
    show.slot = "P";
    write_file("tv.dat", std::vector<TvShowRecord>{show});

    EventRecord event = EventRecord::new_record();
    event.name = fixed_text("Ev", 32);
    event.fed_id = harbor;
    event.month = 1;
    write_file("event.dat", std::vector<EventRecord>{event});

    BeltRecord belt = BeltRecord::new_record();
    belt.name = fixed_text("Bt", 30);
    belt.fed_id = harbor;
    write_file("belt.dat", std::vector<BeltRecord>{belt});

    SponsorRecord sponsor = SponsorRecord::new_record();
    sponsor.id = 1;
    sponsor.name = fixed_text("Sp", 20);
    sponsor.slogan = fixed_text("Sg", 40);
    write_file("sponsor.dat", std::vector<SponsorRecord>{sponsor});

    StableRecord stable = StableRecord::new_record();
    stable.name = fixed_text("St", 25);
    stable.fed_id = harbor;
    // Worker 1 is the stable's first member.
    stable.members[0] = 1;
    write_file("stables.dat", std::vector<StableRecord>{stable});

    TeamRecord team = TeamRecord::new_record();
    team.name = fixed_text("Tm", 25);
    team.wres1 = 1;
    team.wres2 = 2;
    team.finisher = fixed_text("Tf", 25);
    write_file("teams.dat", std::vector<TeamRecord>{team});

    RelationshipRecord bond = RelationshipRecord::new_record();
    bond.name = fixed_text("Rl", 30);
    bond.wres1 = 1;
    bond.wres2 = 2;
    write_file("relate.dat", std::vector<RelationshipRecord>{bond});

    AlterEgoRecord ego = AlterEgoRecord::new_record();
    ego.primary_name = fixed_text("Ae", 25);
    // The k-th alter ego gets "A" followed by k + 1, so alter_ego[0] is "A1"; the loop in the test
    // expects the same text in each box.
    for (std::size_t k = 0; k < ego.alter_ego.size(); ++k)
      ego.alter_ego[k] = fixed_text("A" + std::to_string(k + 1), 25);
    write_file("alter.dat", std::vector<AlterEgoRecord>{ego});
  }

  // Reads the whole file and returns its first record. An empty file is a test failure, but a
  // default record is returned so the caller does not call front() on an empty vector.
  template <class Rec>
  Rec first(const std::string& file) const {
    const std::vector<Rec> records = read_file<Rec>(file);
    EXPECT_FALSE(records.empty()) << file;
    return records.empty() ? Rec{} : records.front();
  }
};

// A box of an editor: how to open the editor, read and type into the box
// and leave, and the stored field it shows.
struct Box {
  // The label given to SCOPED_TRACE, so a failure names the box.
  std::string what;
  std::function<void()> open;
  // Reads the box's current text from the open editor.
  std::function<std::string()> text;
  std::function<void(const std::string&)> type;
  std::function<void()> back;
  // Reads the field back from the file on disk, not from the form.
  std::function<std::string()> stored;
  // The width that fixed_text pads the stored field to.
  std::size_t width;
  std::string value;  // as typed, before its padding
};

// `reach` gives the text box or combo box of the open editor `Form`.
template <class Form, class Reach>
Box box_of(const std::string& what, forms::CommandButton frmEditor::*menu, Reach reach,
           std::function<std::string()> stored, std::size_t width, const std::string& value) {
  // Each closure looks up the form instance through forms::instance at the moment it is called and
  // does not hold a reference taken here.
  return {what,
          [menu] { (forms::instance<frmEditor>().*menu).click(); },
          [reach] { return reach(forms::instance<Form>()).text(); },
          [reach](const std::string& text) { reach(forms::instance<Form>()).set_text(text); },
          [] { forms::instance<Form>().cmdback.click(); },
          std::move(stored),
          width,
          value};
}

// The same for a box that is a member of its editor.
template <class Form, class Control>
Box box_of(const std::string& what, forms::CommandButton frmEditor::*menu, Control Form::*box,
           std::function<std::string()> stored, std::size_t width, const std::string& value) {
  // Turns a pointer to a member control into the reach lambda of the first overload. Control can
  // be a text box or a combo box, since all that is used is text() and set_text().
  return box_of<Form>(what, menu, [box](Form& f) -> Control& { return f.*box; }, std::move(stored), width, value);
}

TEST_F(EditorTextBoxTest, AShortTextShowsUnpaddedTakesTypingAtItsEndAndIsStoredPadded) {
  using E = frmEditor;
  // These lambdas read the file again on every call, so a stored() made after leaving the editor
  // sees what the editor wrote.
  const auto promo = [this] { return first<PromotionRecord>("promos.dat"); };
  const auto worker = [this] { return first<WrestlerRecord>("wrestler.dat"); };
  const auto ego = [this] { return first<AlterEgoRecord>("alter.dat"); };
  std::vector<Box> boxes = {
      box_of("worker name", &E::cmdwrestlers, &frmEditWrestlers::txtname, [worker] { return worker().name; }, 25,
             "An"),
      box_of("worker short name", &E::cmdwrestlers, &frmEditWrestlers::txtshort,
             [worker] { return worker().short_name; }, 10, "Sn"),
      box_of("first finisher", &E::cmdwrestlers, &frmEditWrestlers::txtfin1, [worker] { return worker().finisher1; },
             25, "F1"),
      box_of("second finisher", &E::cmdwrestlers, &frmEditWrestlers::txtfin2, [worker] { return worker().finisher2; },
             25, "F2"),
      box_of("staff name", &E::cmdstaff, &frmEditStaff::txtname,
             [this] { return first<StaffRecord>("staff.dat").name; }, 25, "Sf"),
      box_of("initials", &E::cmdpromotions, &frmEditPromo::txtinitials, [promo] { return promo().initials; }, 6, "HW"),
      box_of("promotion name", &E::cmdpromotions, &frmEditPromo::txtname, [promo] { return promo().name; }, 40, "Hw"),
      box_of("training camp", &E::cmdpromotions, &frmEditPromo::txttrain, [promo] { return promo().camp_name; }, 25,
             "Tc"),
      box_of("development territory", &E::cmdpromotions, &frmEditPromo::txtcamp, [promo] { return promo().dev_name; },
             35, "Dt"),
      box_of("split 1", &E::cmdpromotions, &frmEditPromo::txtsplit1, [promo] { return promo().split_name[0]; }, 10,
             "S1"),
      box_of("split 2", &E::cmdpromotions, &frmEditPromo::txtsplit2, [promo] { return promo().split_name[1]; }, 10,
             "S2"),
      box_of("split 3", &E::cmdpromotions, &frmEditPromo::txtsplit3, [promo] { return promo().split_name[2]; }, 10,
             "S3"),
      box_of("split 4", &E::cmdpromotions, &frmEditPromo::txtsplit4, [promo] { return promo().split_name[3]; }, 10,
             "S4"),
      box_of("title", &E::cmdbelts, &frmEditBelt::txtname, [this] { return first<BeltRecord>("belt.dat").name; }, 30,
             "Bt"),
      box_of("TV show", &E::cmdtelevision, &frmEditTV::txtname, [this] { return first<TvShowRecord>("tv.dat").name; },
             20, "Tv"),
      box_of("network", &E::cmdnetwork, &frmEditNetwork::txtname,
             [this] { return first<NetworkRecord>("network.dat").name; }, 20, "Nw"),
      box_of("event", &E::cmdevents, &frmEditEvent::txtname, [this] { return first<EventRecord>("event.dat").name; },
             32, "Ev"),
      box_of("sponsor", &E::cmdsponsor, &frmEditSponsor::txtname,
             [this] { return first<SponsorRecord>("sponsor.dat").name; }, 20, "Sp"),
      box_of("slogan", &E::cmdsponsor, &frmEditSponsor::txtslogan,
             [this] { return first<SponsorRecord>("sponsor.dat").slogan; }, 40, "Sg"),
      box_of("stable", &E::cmdstable, &frmEditStable::txtname,
             [this] { return first<StableRecord>("stables.dat").name; }, 25, "St"),
      box_of("tag team", &E::cmdteam, &frmEditTeam::txtname, [this] { return first<TeamRecord>("teams.dat").name; },
             25, "Tm"),
      box_of("team finisher", &E::cmdteam, &frmEditTeam::cmbfinisher,
             [this] { return first<TeamRecord>("teams.dat").finisher; }, 25, "Tf"),
      box_of("relationship", &E::cmdrelations, &frmEditRelations::txtname,
             [this] { return first<RelationshipRecord>("relate.dat").name; }, 30, "Rl"),
      box_of<frmEditAlterEgo>(
          "alter ego key", &E::cmdalterego, [](frmEditAlterEgo& f) -> forms::TextBox& { return f.txtname[0]; },
          [ego] { return ego().primary_name; }, 25, "Ae"),
  };
  // txtname[0] is the primary name, so box k shows alter_ego[k - 1]. For k = 3 that is txtname[3],
  // which should show "A3" from alter_ego[2].
  for (std::size_t k = 1; k <= 9; ++k) {
    boxes.push_back(box_of<frmEditAlterEgo>(
        "alter ego " + std::to_string(k), &E::cmdalterego,
        [k](frmEditAlterEgo& f) -> forms::TextBox& { return f.txtname[static_cast<int>(k)]; },
        [ego, k] { return ego().alter_ego[k - 1]; }, 25, "A" + std::to_string(k)));
  }
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.what);
    // Each box gets its own ScriptedDialogs, so the check below covers only the dialogs shown
    // while that box was edited.
    ScriptedDialogs dialogs;
    // The files are written again before each box, because the previous box left its field stored
    // with an "x" added.
    write_database();
    // Before the editor opens, the field is checked to be stored padded. For example, "Sn" in a
    // field of width 10 is "Sn" followed by eight blanks.
    ASSERT_EQ(b.stored(), fixed_text(b.value, b.width));
    b.open();
    // The box must show only the typed value, without the blanks that pad it.
    EXPECT_EQ(b.text(), b.value);
    // Typing is simulated by appending "x" to the box's current text. If the padding were still in
    // the box, the result would be "Sn", eight blanks, then "x", not "Snx".
    b.type(b.text() + "x");
    EXPECT_EQ(b.text(), b.value + "x");
    b.back();
    // Leaving the editor stores the text padded to the field again: "Snx" followed by seven blanks
    // in a field of width 10.
    EXPECT_EQ(b.stored(), fixed_text(b.value + "x", b.width));
    // The streamed message is built only when the check fails, which is when there is a dialog
    // text to quote.
    EXPECT_TRUE(dialogs.shown().empty()) << editor_screens::texts_of(dialogs).front();
    // All forms are unloaded and the main editor form is loaded again, so the next box opens from
    // a freshly loaded form.
    forms::unload_all();
    forms::load<frmEditor>();
  }
}

}  // namespace
}  // namespace test_editor_text_boxes
