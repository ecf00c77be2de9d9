// Every box the player types a name into holds at most as many characters as
// the field of the record file it is stored in, so what he sees is what is
// kept. Every box of every window is found by looking, and is either listed
// here with the field it goes to or among the few that store nothing of a
// fixed length: a box added later is held to the same rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "core/record_codec.h"
#include "core/records.h"
#include "forms/forms.h"

namespace test_box_lengths {
using namespace core;

namespace {

// The characters the record file keeps of a text field, found by storing a
// long text and reading the record back.
template <class Rec>
int kept(std::string Rec::*field) {
  Rec rec{};
  rec.*field = std::string(1000, 'x');
  const Rec back = decode_record<Rec>(encode_record(rec));
  return static_cast<int>(std::count((back.*field).begin(), (back.*field).end(), 'x'));
}

template <class Rec, std::size_t N>
int kept(std::array<std::string, N> Rec::*field, std::size_t index) {
  Rec rec{};
  (rec.*field)[index] = std::string(1000, 'x');
  const Rec back = decode_record<Rec>(encode_record(rec));
  return static_cast<int>(std::count((back.*field)[index].begin(), (back.*field)[index].end(), 'x'));
}

// "frmForm.box" or "frmForm.box(index)" for a box of a control array.
std::string box_name(const forms::Control& box) {
  return box.form().name() + "." + box.name() + (box.index() >= 0 ? "(" + std::to_string(box.index()) + ")" : "");
}

TEST(BoxLengths, EveryBoxHoldsWhatItsFieldKeeps) {
  const int promotion_name = kept(&PromotionRecord::name);
  const int initials = kept(&PromotionRecord::initials);
  const int split = kept(&PromotionRecord::split_name, 0);
  const int team_name = kept(&TeamRecord::name);
  const int team_finisher = kept(&TeamRecord::finisher);
  const int show_name = kept(&TvShowRecord::name);
  const int worker_name = kept(&WrestlerRecord::name);
  const int finisher = kept(&WrestlerRecord::finisher1);
  const std::map<std::string, int> stored = {
      // The game's own windows.
      {"frmNewGame.txtname", kept(&GameInfoRecord::player_name)},
      {"frmUser.txttitle", kept(&GameInfoRecord::save_name)},
      {"frmBreakaway.txtname", promotion_name},
      {"frmBreakaway.txtinitials", initials},
      {"frmFedName.txtfull", promotion_name},
      {"frmFedName.txtinitials", initials},
      {"frmFed.txtsplit1", split},
      {"frmFed.txtsplit2", split},
      {"frmFed.txtsplit3", split},
      {"frmFed.txtsplit4", split},
      {"frmTrainName.txtname", kept(&PromotionRecord::camp_name)},
      {"frmDevName.txtname", kept(&PromotionRecord::dev_name)},
      {"frmShowName.txtnew", show_name},
      {"frmTvOffer.txtname", show_name},
      {"frmAddEvent.txtname", kept(&EventRecord::name)},
      {"frmAddStable.txtname", kept(&StableRecord::name)},
      {"frmAddTeam.txtname", team_name},
      {"frmAddTeam.cmbfinisher", team_finisher},
      {"frmTagName.txtname", team_name},
      {"frmTagFinisher.txtname", team_finisher},
      {"frmAddBelt.txtname", kept(&BeltRecord::name)},
      {"frmRenameBelt.txtname", kept(&BeltRecord::name)},
      {"frmNameChange.txtnew", worker_name},
      {"frmNameChange.txtnewshort", kept(&WrestlerRecord::short_name)},
      {"frmRoster.txtfin1", finisher},
      {"frmRoster.txtfin2", kept(&WrestlerRecord::finisher2)},
      {"frmStaffNameChange.txtnew", kept(&StaffRecord::name)},
      // The data editor.
      {"frmEditWrestlers.txtname", worker_name},
      {"frmEditWrestlers.txtshort", kept(&WrestlerRecord::short_name)},
      {"frmEditWrestlers.txtfin1", finisher},
      {"frmEditWrestlers.txtfin2", kept(&WrestlerRecord::finisher2)},
      {"frmEditStaff.txtname", kept(&StaffRecord::name)},
      {"frmEditAlterEgo.txtname(0)", kept(&AlterEgoRecord::primary_name)},
      {"frmEditRelations.txtname", kept(&RelationshipRecord::name)},
      {"frmEditPromo.txtname", promotion_name},
      {"frmEditPromo.txtinitials", initials},
      {"frmEditPromo.txtsplit1", split},
      {"frmEditPromo.txtsplit2", split},
      {"frmEditPromo.txtsplit3", split},
      {"frmEditPromo.txtsplit4", split},
      {"frmEditPromo.txttrain", kept(&PromotionRecord::camp_name)},
      {"frmEditPromo.txtcamp", kept(&PromotionRecord::dev_name)},
      // Looked up on the staff file by name.
      {"frmEditPromo.cmbtrainer", kept(&StaffRecord::name)},
      {"frmEditTV.txtname", show_name},
      {"frmEditNetwork.txtname", kept(&NetworkRecord::name)},
      {"frmEditEvent.txtname", kept(&EventRecord::name)},
      {"frmEditBelt.txtname", kept(&BeltRecord::name)},
      {"frmEditSponsor.txtname", kept(&SponsorRecord::name)},
      {"frmEditSponsor.txtslogan", kept(&SponsorRecord::slogan)},
      {"frmEditStable.txtname", kept(&StableRecord::name)},
      {"frmEditTeam.txtname", team_name},
      {"frmEditTeam.cmbfinisher", team_finisher},
  };
  std::map<std::string, int> alter_egos;
  for (std::size_t k = 0; k < 9; ++k) {
    alter_egos["frmEditAlterEgo.txtname(" + std::to_string(k + 1) + ")"] = kept(&AlterEgoRecord::alter_ego, k);
  }
  // Boxes whose text is searched for, asked about or kept as free text.
  const std::set<std::string> free = {"frmOtherWres.txtperson", "frmTalk.txtaskmaelis", "frmOtherFed.cmbview",
                                      "frmNotepad.txtnote"};

  std::set<std::string> seen;
  forms::for_each_form_type([&](forms::Form& form) {
    for (const forms::Control* control : form.controls()) {
      int limit = 0;
      if (const auto* box = dynamic_cast<const forms::TextBox*>(control)) {
        // Read-only boxes (a report, a mail, the guide) take no typing.
        if (box->locked() || (box->multi_line() && form.name() != "frmNotepad")) continue;
        limit = box->max_length();
      } else if (const auto* combo = dynamic_cast<const forms::ComboBox*>(control)) {
        if (!combo->editable()) continue;
        limit = combo->max_length();
      } else {
        continue;
      }
      const std::string name = box_name(*control);
      seen.insert(name);
      if (free.count(name)) continue;
      const auto field = stored.count(name) ? stored.find(name) : alter_egos.find(name);
      if (field == alter_egos.end()) {
        ADD_FAILURE() << name << " is a box the player types into: list the field it is stored in";
        continue;
      }
      EXPECT_EQ(limit, field->second) << name;
    }
  });
  for (const auto& [name, width] : stored) EXPECT_TRUE(seen.count(name)) << name << " is no box of the game";
}

}  // namespace
}  // namespace test_box_lengths
