// The steps of an interview segment: its type, who speaks, whom they talk
// about (the targets) and what the interview is for (its purpose). Each is a
// step dialog of the frame in result_dialog.h.
//
//   dialog        step   interview types     writes                                    ends the interview
//   frmIVType     1      all                 style (the type, 1-5)                      no
//   frmIV1        2      1, 5                participants 1, or the stable's name       no
//   frmIV2        2      2                   participants 1, 2                          no
//   frmIV1m       2      3                   participants 1 (manager), 2                no
//   frmIV2m       2      4                   participants 1 (manager), 2, 3             no
//   frmIV1opp     3      1, 3, 5             the target: participants 2 (1, 5) or 3 (3) no
//   frmIV2opp     3      2, 4                the targets: participants 3, 4 (2) or 4, 5 no
//   frmIVPurpose  4      all                 purpose                                    yes
//
// A stable interview stores no speaker: its speakers are the stable's members.
// A target is optional ("None" stores 0).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "booking/result_dialog.h"

// ---- The interview's type ----------------------------------------------------------------

class frmIVType : public ChoiceStep {
 public:
  frmIVType();
  forms::ComboBox& cmbstyle() { return box(0); }

 protected:
  void clear_fields() override;
  void fill_lists() override;
  void cmddone_Click() override;
};

// ---- Who speaks ----------------------------------------------------------------------------

// The speaker dialogs: sorted lists of the workers who may speak, managers
// in the manager list. Opening and Back clear participants 1-5.
class SpeakerStep : public ChoiceStep {
 public:
  // Which workers a list offers: speakers (who can do interviews), managers
  // (card position Manager, who can do interviews) or workers beside a
  // manager (who need not speak). Every list leaves out workers who do not
  // work for the player today, are not fit, are in another roster split or
  // are on a development deal.
  enum class Offers { speakers, managers, workers };

 protected:
  SpeakerStep(std::string name, const std::vector<BoxRow>& rows, std::vector<Offers> offers);

  void clear_fields() override;
  void fill_lists() override;

  // The picked names as ids into participants from entry 1; false (the
  // player told) when a name is no longer in the worker file.
  bool write_speakers();

 private:
  std::vector<Offers> offers_;
};

// One worker, or in a stable interview one of the player's stables.
class frmIV1 : public SpeakerStep {
 public:
  frmIV1();
  forms::ComboBox& cmbwinner() { return box(0); }

  // Members of the stable who could appear today: they work for the player,
  // are fit, are not touring Japan and are not on a development deal. 0 when
  // no stable has the name.
  static int count_active_members(const std::string& stable);

 protected:
  void clear_fields() override;
  void fill_lists() override;
  void cmddone_Click() override;
};

class frmIV2 : public SpeakerStep {
 public:
  frmIV2();
  forms::ComboBox& cmbwinner() { return box(0); }
  forms::ComboBox& cmbwinner2() { return box(1); }

 protected:
  void cmddone_Click() override;
};

// A manager and the worker or workers he speaks for. Done refuses a manager
// who is not the manager of every worker chosen (in the player's promotion).
class ManagedSpeakerStep : public SpeakerStep {
 protected:
  ManagedSpeakerStep(std::string name, const std::vector<BoxRow>& rows, std::string different_people,
                     std::string not_the_manager);
  void cmddone_Click() override;

 private:
  bool manager_matches();

  std::string different_people_;
  std::string not_the_manager_;
};

class frmIV1m : public ManagedSpeakerStep {
 public:
  frmIV1m();
  forms::ComboBox& cmbwinner() { return box(0); }
  forms::ComboBox& cmbwinner2() { return box(1); }
};

class frmIV2m : public ManagedSpeakerStep {
 public:
  frmIV2m();
  forms::ComboBox& cmbwinner() { return box(0); }
  forms::ComboBox& cmbwinner2() { return box(1); }
  forms::ComboBox& cmbwinner3() { return box(2); }
};

// ---- Whom they talk about -----------------------------------------------------------------

// The target lists: "None" and every worker of the player's promotion in the
// chosen roster split who is not on a development deal and is none of the
// speakers. Injured workers, workers touring Japan and workers who cannot
// speak may be targets.
class TargetStep : public ChoiceStep {
 protected:
  using ChoiceStep::ChoiceStep;
  // `speakers`: the participant entries (from 1) holding the speakers.
  void fill_targets(int speakers);
  // The ids picked in the lists, "None" as 0; false (the player told) when a
  // name is no longer in the worker file.
  bool picked_targets(std::vector<int16_t>& ids);

  // A stable interview: the members of the stable are not offered either.
  bool leave_out_stable = false;
};

class frmIV1opp : public TargetStep {
 public:
  frmIV1opp();
  forms::ComboBox& cmbwinner() { return box(0); }

 protected:
  void clear_fields() override;
  void fill_lists() override;
  void cmddone_Click() override;
};

class frmIV2opp : public TargetStep {
 public:
  frmIV2opp();
  forms::ComboBox& cmbwinner() { return box(0); }
  forms::ComboBox& cmbwinner2() { return box(1); }

 protected:
  void clear_fields() override;
  void fill_lists() override;
  void cmddone_Click() override;
};

// ---- What the interview is for -------------------------------------------------------------

class frmIVPurpose : public ChoiceStep {
 public:
  frmIVPurpose();
  forms::ComboBox& cmbwinner() { return box(0); }

 protected:
  void clear_fields() override;
  void fill_lists() override;
  void cmddone_Click() override;

 private:
  // The worker has a turn prepared ("wrestler.dat" open); false when no
  // worker has the id.
  static bool is_turn_prepared(int16_t id);
};
