// The other promotions' television shows, each with its promotion, day,
// network, time slot and best, worst and last ratings. Read-only; "tv.dat"
// stays open from the load to Back under a file number and buffer of the
// screen's own, so the office keeps its selected show in tv_rec at tv_pos.
#pragma once

#include <cstdint>
#include <string>

#include "business/tv_listings.h"
#include "forms/forms.h"

class frmViewShows : public forms::Form {
 public:
  frmViewShows();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::ListBox lstnet{this, "lstnet"};
  forms::Label lblshowname{this, "lblshowname"};
  forms::Label lblfed{this, "lblfed"};
  forms::Label txtfed{this, "txtfed"};
  forms::Label lblday{this, "lblday"};
  forms::Label txtday{this, "txtday"};
  forms::Label lblnet{this, "lblnet"};
  forms::Label txtnet{this, "txtnet"};
  forms::Label lbltime{this, "lbltime"};
  forms::Label txttime{this, "txttime"};
  forms::Label lblhighest{this, "lblhighest"};
  forms::Label txthighest{this, "txthighest"};
  forms::Label lbllowest{this, "lbllowest"};
  forms::Label txtlowest{this, "txtlowest"};
  forms::Label lbllast{this, "lbllast"};
  forms::Label txtlast{this, "txtlast"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void lstnet_Click();
  void cmdback_Click();

  void list_other_shows();
  bool find_other_show();
  void show_other_show(bool found);

  static std::string view_fed_initials(int16_t id);
  static std::string view_network_name(int16_t id);

  tv_listings::OwnTvFile shows_;
};
