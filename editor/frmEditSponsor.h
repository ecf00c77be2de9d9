// The sponsor editor: the sponsors of "sponsor.dat" one at a time, with the
// analysis of the whole file by pay and morality. Every sponsor it stores is
// free (no promotion, no months left): sponsors of the database start free.
#pragma once

#include <array>

#include "core/globals.h"
#include "editor/record_editor_frame.h"
#include "forms/forms.h"

class frmEditSponsor : public forms::Form, record_editor::RecordEditor<core::SponsorRecord> {
 public:
  frmEditSponsor();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lblbar{this, "lblbar"};
  forms::Label lblborder{this, "lblborder"};
  forms::Label Label1{this, "Label1"};
  forms::ListBox lstsponsors{this, "lstsponsors"};
  forms::Label txtrecnum{this, "txtrecnum"};
  forms::Label lblname{this, "lblname"};
  forms::TextBox txtname{this, "txtname"};
  forms::Label txtuid{this, "txtuid"};
  forms::Label lblslogan{this, "lblslogan"};
  forms::TextBox txtslogan{this, "txtslogan"};
  forms::Label lblmorals{this, "lblmorals"};
  forms::HScrollBar HSMorality{this, "HSMorality"};
  forms::Label txtmorality{this, "txtmorality"};
  forms::Label lblpay{this, "lblpay"};
  forms::HScrollBar HSPay{this, "HSPay"};
  forms::Label txtpay{this, "txtpay"};
  forms::CommandButton cmdfirst{this, "cmdfirst"};
  forms::CommandButton cmdprev{this, "cmdprev"};
  forms::CommandButton cmdnext{this, "cmdnext"};
  forms::CommandButton cmdlast{this, "cmdlast"};
  forms::CommandButton cmdnew{this, "cmdnew"};
  forms::CommandButton cmddelete{this, "cmddelete"};
  forms::CommandButton cmdback{this, "cmdback"};
  forms::Label lblanalysis{this, "lblanalysis"};
  forms::Label lblmoney{this, "lblmoney"};
  forms::Label lblbracket1{this, "lblbracket1"};
  forms::Label lblbracket2{this, "lblbracket2"};
  forms::Label lblbracket3{this, "lblbracket3"};
  forms::Label lblbracket4{this, "lblbracket4"};
  forms::Label lblbracket5{this, "lblbracket5"};
  forms::Label lblhigh{this, "lblhigh"};
  forms::Label lblnormal{this, "lblnormal"};
  forms::Label lbllow{this, "lbllow"};
  // The cells: high, normal and low morality, each by pay column 1 to 5.
  forms::Label lblhigh1{this, "lblhigh1"}; forms::Label lblhigh2{this, "lblhigh2"}; forms::Label lblhigh3{this, "lblhigh3"};
  forms::Label lblhigh4{this, "lblhigh4"}; forms::Label lblhigh5{this, "lblhigh5"};
  forms::Label lblnormal1{this, "lblnormal1"}; forms::Label lblnormal2{this, "lblnormal2"}; forms::Label lblnormal3{this, "lblnormal3"};
  forms::Label lblnormal4{this, "lblnormal4"}; forms::Label lblnormal5{this, "lblnormal5"};
  forms::Label lbllow1{this, "lbllow1"}; forms::Label lbllow2{this, "lbllow2"}; forms::Label lbllow3{this, "lbllow3"};
  forms::Label lbllow4{this, "lbllow4"}; forms::Label lbllow5{this, "lbllow5"};

  record_editor::Frame<core::SponsorRecord> frame{
      *this, *this,
      {lstsponsors, txtrecnum, txtname, cmdfirst, cmdprev, cmdnext, cmdlast, cmdnew, cmddelete, cmdback},
      {core::spo_stem, &core::SponsorRecord::name, 20, "Sorry, there must be at least one sponsor on the file."}};

  void show_sponsor_analysis();
  void new_sponsor_id();

 private:
  void show_fields(const core::SponsorRecord& rec) override;
  void show_empty() override;
  void take_fields(core::SponsorRecord& rec) override;
  bool check_record() override;
  core::SponsorRecord new_record() override;
  void list_filled() override { show_sponsor_analysis(); }

  // The cell of a morality row (0 high, 1 normal, 2 low) and a pay column (1 to 5).
  forms::Label& analysis_cell(int row, int column);
  void HSMorality_Change();
  void HSPay_Change();
};

namespace sponsor_analysis {

// The pay column (1 "$1,000,000 - $800,000" to 5 "$200,000 - $0") of a pay
// in thousands, 0 for none (above 1000); the morality row (0 high, 1 normal,
// 2 low), -1 for none (above 100).
int pay_column(int32_t pay);
int morality_row(int16_t morality);

}  // namespace sponsor_analysis
