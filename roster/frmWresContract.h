// The contract of one of the player's own workers, the one selected on the
// roster: he says whether he will talk and what he asks, judges a new offer
// of kind, length, wage and creative control, may be offered a release, or
// has his contract terminated, which his relatives and friends on the roster
// protest and answer. Everything is written through the roster's open
// worker file, each action as one change of the save slot.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "roster/contract_offer.h"

class frmWresContract : public ContractOfferForm {
 public:
  frmWresContract();
  void Form_Load() override;

  // Set when the dialog loads: the wage the worker expects, 1 to 300.
  int asking_wage = 0;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblwho{this, "lblwho"};
  forms::Label Label1{this, "Label1"};
  forms::CommandButton cmdoffer{this, "cmdoffer"};
  forms::CommandButton cmdrelease{this, "cmdrelease"};
  forms::CommandButton cmdterminate{this, "cmdterminate"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdoffer_Click();
  void cmdrelease_Click();
  void cmdterminate_Click();
  void cmdback_Click();

  void accept_renewal();
  int fed_standing(int16_t fed_id);
  bool big_enough_fed_exists();

  // The protests of the workers of the player's related to the one in
  // wres_rec, before the question of a termination.
  void run_firing_warnings();
  void firing_warning(int16_t other, int16_t kind);
  // Their mail and losses after it, with the names of those who walked out.
  bool run_firing_reactions(int16_t fired, const std::string& fired_name, std::vector<std::string>& leavers);
  bool firing_reaction(int16_t other, int16_t kind, const std::string& fired_name, std::vector<std::string>& leavers);

  // Runs `change` on the worker in wres_rec as one change of the save slot;
  // when it fails, the slot, the worker and the roster's open file are as
  // they were.
  bool store_change(const std::function<bool()>& change);
  // Takes the fired worker and `leavers` off the roster's list and selects
  // its first entry.
  void prune_roster(const std::string& fired_name, const std::vector<std::string>& leavers);
};
