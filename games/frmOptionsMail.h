// The mail options: for each of thirteen kinds of industry news, whether the
// player is mailed always, only about direct rivals or bigger promotions, or
// never. Opened from the options, whose game-info record it changes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/records.h"
#include "forms/forms.h"

class frmOptionsMail : public forms::Form {
 public:
  frmOptionsMail();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle2{this, "lbltitle2"};
  forms::Label lblinform{this, "lblinform"};
  forms::Label lblowners{this, "lblowners"};
  forms::ComboBox cmbowners{this, "cmbowners"};
  forms::Label lblwreshire{this, "lblwreshire"};
  forms::ComboBox cmbwreshire{this, "cmbwreshire"};
  forms::Label lblwresfire{this, "lblwresfire"};
  forms::ComboBox cmbwresfire{this, "cmbwresfire"};
  forms::Label lblstaffhire{this, "lblstaffhire"};
  forms::ComboBox cmbstaffhire{this, "cmbstaffhire"};
  forms::Label lblstafffire{this, "lblstafffire"};
  forms::ComboBox cmbstafffire{this, "cmbstafffire"};
  forms::Label lbltv{this, "lbltv"};
  forms::ComboBox cmbtv{this, "cmbtv"};
  forms::Label lblretirement{this, "lblretirement"};
  forms::ComboBox cmbretirement{this, "cmbretirement"};
  forms::Label lblotherfed{this, "lblotherfed"};
  forms::ComboBox cmbotherfed{this, "cmbotherfed"};
  forms::Label lblsponsor{this, "lblsponsor"};
  forms::ComboBox cmbsponsor{this, "cmbsponsor"};
  forms::Label lblshows{this, "lblshows"};
  forms::ComboBox cmbshows{this, "cmbshows"};
  forms::Label lbltvshow{this, "lbltvshow"};
  forms::ComboBox cmbtvshow{this, "cmbtvshow"};
  forms::Label lblstaffretire{this, "lblstaffretire"};
  forms::ComboBox cmbstaffretire{this, "cmbstaffretire"};
  forms::Label lbldev{this, "lbldev"};
  forms::ComboBox cmbdev{this, "cmbdev"};
  forms::CommandButton cmdalways{this, "cmdalways"};
  forms::CommandButton cmddirect{this, "cmddirect"};
  forms::CommandButton cmdnever{this, "cmdnever"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  // One kind of news: its label, its list and its field of the game-info record.
  struct MailRow {
    forms::Label& label;
    forms::ComboBox& list;
    const char* caption;
    int16_t core::GameInfoRecord::*field;
  };
  static constexpr int row_count = 13;

  void cmdalways_Click();
  void cmddirect_Click();
  void cmdnever_Click();
  void cmdback_Click();

  void show_mail_options();
  void save_mail_options();
  static std::string mail_option_text(int16_t code);
  static int16_t mail_option_code(const std::string& text);
  std::array<MailRow, row_count> rows();
  // Sets the first `count` lists to the entry with exactly this text.
  void set_lists(const std::string& text, int count);
};
