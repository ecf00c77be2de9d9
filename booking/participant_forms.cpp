#include "booking/participant_forms.h"

#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"

using namespace core;

namespace {

using enum ListArrangement;

constexpr int16_t bra_and_panties = 11, buck_naked = 19;
constexpr int16_t man = -1, woman = 0;

// What a worker is asked before a gimmick match.
struct Consent {
  std::string name;
  int16_t gender = 0;
  bool within_limits = false;  // agrees to a Buck Naked match
};

Consent consent_of(const WrestlerRecord& w) {
  const bool within = w.over <= 55 && w.charisma <= 60 && w.attitude >= 95 && w.brawl <= 20 && w.tech <= 20 &&
                      w.speed <= 20;
  return {trim(w.name), w.gender, within};
}

void refusal(const std::string& name, std::string_view words) {
  forms::msg_box(name + std::string(words), forms::Buttons::ok, forms::Icon::critical, "Refusal!");
}

}  // namespace

frmBook1vs1::frmBook1vs1() : ParticipantDialog("frmBook1vs1", {{1, 1}, side_by_side, false, 4}) {}
frmBook1vs1Ref::frmBook1vs1Ref() : ParticipantDialog("frmBook1vs1Ref", {{1, 1}, side_by_side, true, 4}) {}
frmBook2vs2::frmBook2vs2() : ParticipantDialog("frmBook2vs2", {{2, 2}, columns}) {}
frmBook2vs2Ref::frmBook2vs2Ref() : ParticipantDialog("frmBook2vs2Ref", {{2, 2}, columns, true}) {}
frmBook3x1::frmBook3x1() : ParticipantDialog("frmBook3x1", {{1, 1, 1}, stacked}) {}
frmBook3x2::frmBook3x2() : ParticipantDialog("frmBook3x2", {{2, 2, 2}, team_rows}) {}
frmBook4x1::frmBook4x1() : ParticipantDialog("frmBook4x1", {{1, 1, 1, 1}, stacked}) {}
frmBook4x2::frmBook4x2() : ParticipantDialog("frmBook4x2", {{2, 2, 2, 2}, team_rows}) {}
frmBook3vs3::frmBook3vs3() : ParticipantDialog("frmBook3vs3", {{3, 3}, columns}) {}
frmBook4vs4::frmBook4vs4() : ParticipantDialog("frmBook4vs4", {{4, 4}, columns}) {}
frmBook5vs5::frmBook5vs5() : ParticipantDialog("frmBook5vs5", {{5, 5}, columns}) {}
frmBook1vs2::frmBook1vs2() : ParticipantDialog("frmBook1vs2", {{1, 2}, columns}) {}
frmBook2vs3::frmBook2vs3() : ParticipantDialog("frmBook2vs3", {{2, 3}, columns}) {}

bool frmBook1vs1::check_refusals() {
  const int16_t type = match_rec.match_type;
  if (type != bra_and_panties && type != buck_naked) return true;
  std::vector<Consent> workers;
  if (!open_file(wres_stem)) return false;
  for (int entry = 0; entry < 2; ++entry) {
    const int16_t id = match_rec.participants[static_cast<std::size_t>(entry)];
    if (!find_record<WrestlerRecord>(wres_stem, [id](const WrestlerRecord& w) { return w.id == id; })) break;
    workers.push_back(consent_of(wres_rec));
  }
  close_file(wres_stem);
  if (workers.size() < 2) return false;  // written a moment ago: only a changed file gets here

  // The first test that fires is the only one told.
  for (const Consent& w : workers) {
    if (w.gender != man) continue;
    refusal(w.name, ": You're joking, right???");
    return false;
  }
  if (type != buck_naked) return true;
  for (const Consent& w : workers) {
    if (w.gender != woman || w.within_limits) continue;
    refusal(w.name, ": You're a sick freak! Go to hell!");
    return false;
  }
  return true;
}

bool frmBook1vs1Ref::all_different() {
  bool different = true;
  if (pick(1) == pick(2)) {
    refuse_booking(cannot_fight_themselves);
    different = false;
  }
  if (lstref().text() == pick(1) || lstref().text() == pick(2)) {
    refuse_booking(cannot_fight_and_referee);
    different = false;
  }
  return different;
}
