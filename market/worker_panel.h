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

#include "core/records.h"
#include "forms/forms.h"

namespace market {

// The worker whose trimmed name is `name`, from record 1 of "wrestler.dat",
// into wres_rec with wres_pos at his record; the file is closed again unless
// `keep_open` (a dialog then takes the worker over through it). False, with
// the file closed, when no record has the name (the file changed under the
// list): wres_rec and wres_pos then hold what they held before.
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

class WorkerPanel : public forms::Form {
 public:
  explicit WorkerPanel(std::string name);

  forms::Image imgback{this, "imgback"};
  forms::Label lblname{this, "lblname"};
  forms::Label lbldetails{this, "lbldetails"};
  forms::Image imgpic{this, "imgpic"};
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

  // Where the panel lies: its left edge, the first row below the name lines,
  // and the space of one row.
  static constexpr int panel_left = 2880;
  static constexpr int panel_top = 1560;
  static constexpr int row_step = 360;
  static constexpr int panel_row(int n) { return panel_top + n * row_step; }
  // The name lines without the picture and beside it.
  static constexpr int wide_name = 8055;
  static constexpr int narrow_name = 6855;

 protected:
  // Nobody shown: "N\A" and "-" in the fields and one team entry "None".
  void show_empty_panel(const std::string& nobody);
  // Every line of the panel for the worker in wres_rec: name, details,
  // contract, commitments, status, condition, teams, skills, speaks, picture.
  void show_panel_lines();
  // The picture of the worker in wres_rec with the narrow name lines, or no
  // picture with the wide ones.
  void show_worker_picture();
  // The active tag teams of the worker in wres_rec, "None" without one; the
  // first entry is selected.
  void fill_team_list();
  void set_name_width(int width);
};

}  // namespace market
