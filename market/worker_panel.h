// The profile panel of a worker of other promotions or none: his name and
// details, contract, touring commitments, status, condition, tag teams, five
// skills, whether he talks, and his picture. The screens that show it derive
// from WorkerPanel, which lays the panel out on the right of the window
// (imgback first, so that everything else lies above it) and draws it from
// the worker in wres_rec. The screen decides which of its buttons a worker
// shown may use.
#pragma once

#include <cstdint>
#include <string>

#include "core/record_file.h"
#include "core/records.h"
#include "core/text.h"
#include "forms/forms.h"

namespace market {

// The first record of the stem's file whose trimmed name is `name`, from
// record 1, into the stem's buffer with its pos at the record; the file is
// closed again unless `keep_open` (a dialog then takes the record over
// through it). False, with the file closed, when no record has the name (the
// file changed under the list): the buffer and pos then hold what they held
// before.
template <class Rec>
bool find_listed_record(core::Stem<Rec> s, const std::string& name, bool keep_open) {
  const Rec shown = s.rec;
  const int32_t shown_pos = s.pos;
  const std::string wanted = core::trim(name);
  bool found = false;
  if (core::open_file(s)) {
    found = core::find_record<Rec>(s, [&](const Rec& r) { return core::trim(r.name) == wanted; });
    if (!found || !keep_open) core::close_file(s);
  }
  if (!found) {
    s.rec = shown;
    s.pos = shown_pos;
  }
  return found;
}

// The worker of that name from "wrestler.dat" into wres_rec, as above.
bool find_selected_wres(const std::string& name, bool keep_open = false);

// Initials of the promotion with that id as stored (six characters, blanks
// kept), or "" when none has it; "promos.dat" is opened and closed here.
std::string employer_initials(int16_t id);
// Name as stored of the worker with that id, or "None"; wres_rec is left alone.
std::string partner_name(int16_t id);

// "Written contract with ", "Unsackable agreement with ", "Open contract
// with " and his promotions' initials, or "Unemployed".
std::string market_contract_text(const core::WrestlerRecord& w);
// "Touring with " and the Japanese promotion, or "None".
std::string commitments_text(const core::WrestlerRecord& w);
// "Active", an injury and the months out, rehab, sitting out a contract, or
// the Japanese promotion he is touring with on the game date.
std::string market_status_text(const core::WrestlerRecord& w);
// The same as a rival's roster words it: "Normal" for the active, " months"
// even for one, and nothing said of sitting out a contract.
std::string rival_status_text(const core::WrestlerRecord& w);

// The top of a market's profile, on the right of its window: the name in
// large letters, the details line under it, and the picture beside them
// (hidden until a picture is shown), above the background (imgback first,
// so that everything else lies above it).
class ProfileForm : public forms::Form {
 public:
  explicit ProfileForm(std::string name);

  forms::Image imgback{this, "imgback"};
  forms::Label lblname{this, "lblname"};
  forms::Label lbldetails{this, "lbldetails"};
  forms::Image imgpic{this, "imgpic"};

  // Where the profile lies: its left edge, the first row below the name
  // lines, and the space of one row.
  static constexpr int panel_left = 5040;
  static constexpr int panel_top = 1560;
  static constexpr int row_step = 360;
  static constexpr int panel_row(int n) { return panel_top + n * row_step; }
  // The name lines without the picture and beside it.
  static constexpr int wide_name = 9000;
  static constexpr int narrow_name = 7800;

 protected:
  void set_name_width(int width);
  // The picture of "pics" named `file` (found whatever its letter case) with
  // the narrow name lines; no picture, with the wide ones, for "None" or a
  // picture that is not there.
  void show_profile_picture(const std::string& file);
};

class WorkerPanel : public ProfileForm {
 public:
  explicit WorkerPanel(std::string name);

  forms::Label lblcontract{this, "lblcontract"};
  forms::Label txtcontract{this, "txtcontract"};
  forms::Label lblcommit{this, "lblcommit"};
  forms::Label txtcommit{this, "txtcommit"};
  forms::Label lblstatus{this, "lblstatus"};
  forms::Label txtstatus{this, "txtstatus"};
  forms::Label lblcondition{this, "lblcondition"};
  forms::Label txtcondition{this, "txtcondition"};
  forms::Label lblteam{this, "lblteam"};
  forms::ComboBox cmbteam{this, "cmbteam"};
  forms::Label lblbrawl{this, "lblbrawl"};
  forms::Label txtbrawl{this, "txtbrawl"};
  forms::Label lbltech{this, "lbltech"};
  forms::Label txttech{this, "txttech"};
  forms::Label lblspeed{this, "lblspeed"};
  forms::Label txtspeed{this, "txtspeed"};
  forms::Label lblover{this, "lblover"};
  forms::Label txtover{this, "txtover"};
  forms::Label lblcharisma{this, "lblcharisma"};
  forms::Label txtcharisma{this, "txtcharisma"};
  forms::Label lblspeaks{this, "lblspeaks"};
  forms::Label txtspeaks{this, "txtspeaks"};

 protected:
  // Nobody shown: "N\A" and "-" in the fields and one team entry "None".
  void show_empty_panel(const std::string& nobody);
  // Every line of the panel for the worker in wres_rec: name, details,
  // contract, commitments, status, condition, teams, skills, speaks, picture.
  void show_panel_lines();
  // The contract, status and condition lines as the market words them; a
  // screen that words them its own way gives its own.
  virtual std::string contract_text(const core::WrestlerRecord& w);
  virtual std::string status_text(const core::WrestlerRecord& w);
  virtual std::string condition_text(const core::WrestlerRecord& w);
  // The picture of the worker in wres_rec with the narrow name lines, or no
  // picture with the wide ones.
  void show_worker_picture();
  // The active tag teams of the worker in wres_rec, "None" without one; the
  // first entry is selected.
  void fill_team_list();
};

}  // namespace market
