/*
 * Scores how well a new gimmick fits a worker. A table of rules, each tied to one gimmick number
 * and a test on the worker's record and card position, gives a base. A table indexed by gimmick
 * group then adds the gain or cost of moving from the old gimmick's family to the new one's. Fit
 * wraps the record and position so that each rule's test reads as one line. gimmick_suitability
 * walks every rule in table order and keeps the value of the last one that holds, except that a
 * rule that takes away adds to the base instead. The short overload takes the worker from the
 * shared wres_rec.
 */
#include "core/gimmick_suitability.h"

#include <array>

#include "core/gimmicks.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/text.h"

namespace core {
namespace {

// The worker and his place as the rules see them.
struct Fit {
  // Held by reference, so a Fit must not outlive the record it was built from; gimmick_suitability
  // builds one on the stack for each call.
  const WrestlerRecord& w;
  int16_t position;

  // Gender 0 is female and -1 male; any other value is neither, so no female or male rule holds
  // for it.
  bool female() const { return w.gender == 0; }
  bool male() const { return w.gender == -1; }
  // Weight is compared as exact text, so only "L" is light and only "H" is heavy; any other value
  // is neither.
  bool light() const { return w.weight == "L"; }
  bool heavy() const { return w.weight == "H"; }
  // Each flag counts as set for any nonzero value.
  bool menacing() const { return w.menacing != 0; }
  bool star_look() const { return w.superstar_look != 0; }
  bool diva() const { return w.diva != 0; }
  bool speaks() const { return w.speaks != 0; }
  bool high_spots() const { return w.high_spots != 0; }
  // Nationality is compared by its stored number, as the rules give it.
  bool from(int16_t nation) const { return w.nationality == nation; }
};

// A rule of one gimmick: when the condition holds, the base becomes `value`
// (or, for a rule that takes away, has `value` added).
struct Rule {
  // A gimmick may have several rows, and they are tried in table order, so a later row that holds
  // overrides an earlier one.
  int16_t gimmick;
  // A plain function pointer, which each captureless lambda in the table converts to.
  bool (*holds)(const Fit&);
  // Every value in the table is negative, so no rule can raise the base above 0.
  int16_t value;
  // Only gimmick 114's single row takes away: for a worker without the star look it adds -1 to a
  // base of 0.
  bool takes_away = false;
};

// The rules of each gimmick in the order they are tested; the last rule that
// holds sets the base.
const std::array rules{
    Rule{3, [](const Fit& f) { return f.menacing(); }, -3},
    Rule{11, [](const Fit& f) { return f.menacing(); }, -3},
    Rule{12, [](const Fit& f) { return f.menacing(); }, -3},
    Rule{13, [](const Fit& f) { return f.menacing(); }, -3},
    Rule{14, [](const Fit& f) { return !f.light(); }, -5},
    Rule{17, [](const Fit& f) { return !f.menacing(); }, -3},
    Rule{24, [](const Fit& f) { return !f.menacing(); }, -5},
    Rule{24, [](const Fit& f) { return f.light(); }, -5},
    Rule{25, [](const Fit& f) { return f.from(1); }, -3},
    Rule{27, [](const Fit& f) { return !f.diva() && !f.star_look(); }, -7},
    Rule{27, [](const Fit& f) { return f.male(); }, -20},
    Rule{28, [](const Fit& f) { return f.male(); }, -20},
    Rule{29, [](const Fit& f) { return f.male(); }, -20},
    Rule{31, [](const Fit& f) { return f.menacing(); }, -5},
    Rule{32, [](const Fit& f) { return f.menacing(); }, -3},
    Rule{33, [](const Fit& f) { return f.male(); }, -20},
    Rule{35, [](const Fit& f) { return f.from(1); }, -7},
    Rule{43, [](const Fit& f) { return !f.from(1) && !f.from(4) && !f.from(7); }, -5},
    Rule{43, [](const Fit& f) { return f.female(); }, -20},
    Rule{44, [](const Fit& f) { return !f.from(1); }, -5},
    Rule{44, [](const Fit& f) { return f.female(); }, -20},
    Rule{45, [](const Fit& f) { return !f.from(1); }, -5},
    Rule{46, [](const Fit& f) { return f.from(1); }, -3},
    Rule{48, [](const Fit& f) { return f.male(); }, -20},
    Rule{49, [](const Fit& f) { return f.menacing(); }, -3},
    Rule{50, [](const Fit& f) { return f.w.charisma < 75; }, -7},
    Rule{51, [](const Fit& f) { return !f.from(1); }, -3},
    Rule{54, [](const Fit& f) { return f.w.age > 27; }, -6},
    Rule{55, [](const Fit& f) { return f.light(); }, -5},
    Rule{57, [](const Fit& f) { return !f.star_look() || f.position > 1; }, -1},
    Rule{63, [](const Fit& f) { return !f.diva() && !f.star_look(); }, -7},
    Rule{63, [](const Fit& f) { return f.male(); }, -10},
    Rule{65, [](const Fit& f) { return f.light(); }, -5},
    Rule{67, [](const Fit& f) { return !f.menacing(); }, -3},
    Rule{70, [](const Fit& f) { return f.light() || !f.menacing(); }, -3},
    Rule{72, [](const Fit& f) { return !f.star_look(); }, -4},
    Rule{72, [](const Fit& f) { return f.female(); }, -10},
    Rule{75, [](const Fit& f) { return f.star_look(); }, -1},
    Rule{76, [](const Fit& f) { return f.light() || !f.menacing(); }, -1},
    Rule{77, [](const Fit& f) { return f.w.age < 40; }, -2},
    Rule{80, [](const Fit& f) { return f.light() || !f.menacing(); }, -1},
    Rule{81, [](const Fit& f) { return f.female(); }, -10},
    Rule{81, [](const Fit& f) { return f.w.age > 28; }, -2},
    Rule{83, [](const Fit& f) { return f.female(); }, -10},
    Rule{87, [](const Fit& f) { return !f.star_look(); }, -1},
    Rule{97, [](const Fit& f) { return f.w.charisma < 75 || !f.speaks(); }, -2},
    Rule{100, [](const Fit& f) { return f.w.brawl < 50 || f.w.tech < 50 || f.w.speed < 50 || f.w.charisma < 50; }, -1},
    Rule{104, [](const Fit& f) { return !f.from(3); }, -2},
    Rule{104, [](const Fit& f) { return f.female(); }, -10},
    Rule{107, [](const Fit& f) { return !f.from(1) && !f.from(4); }, -2},
    Rule{109, [](const Fit& f) { return !f.from(2); }, -2},
    Rule{110, [](const Fit& f) { return !f.from(5); }, -2},
    Rule{111, [](const Fit& f) { return !f.from(0); }, -2},
    Rule{113, [](const Fit& f) { return !f.from(3); }, -2},
    Rule{114, [](const Fit& f) { return !f.star_look(); }, -1, true},
    Rule{118, [](const Fit& f) { return !f.high_spots() || f.w.speed < 75; }, -2},
    Rule{119, [](const Fit& f) { return f.light() || !f.menacing(); }, -2},
    Rule{120, [](const Fit& f) { return f.light() || !f.menacing(); }, -2},
    Rule{121, [](const Fit& f) { return f.w.charisma < 75; }, -1},
    Rule{123, [](const Fit& f) { return f.male(); }, -20},
    Rule{124, [](const Fit& f) { return f.male(); }, -20},
    Rule{125, [](const Fit& f) { return f.male(); }, -20},
    Rule{126, [](const Fit& f) { return f.male(); }, -20},
    Rule{127, [](const Fit& f) { return f.female(); }, -20},
    Rule{128, [](const Fit& f) { return !f.from(5); }, -2},
    Rule{130, [](const Fit& f) { return !f.from(5); }, -2},
    Rule{131, [](const Fit& f) { return f.male(); }, -20},
    Rule{133, [](const Fit& f) { return f.w.age > 29 || !f.star_look(); }, -10},
    Rule{133, [](const Fit& f) { return f.female(); }, -20},
    Rule{137, [](const Fit& f) { return f.female(); }, -20},
    Rule{138, [](const Fit& f) { return f.female(); }, -20},
    Rule{140, [](const Fit& f) { return f.female(); }, -20},
    Rule{141, [](const Fit& f) { return f.female(); }, -20},
    Rule{143, [](const Fit& f) { return f.female(); }, -20},
    Rule{144, [](const Fit& f) { return f.female(); }, -5},
    Rule{145, [](const Fit& f) { return !f.from(6); }, -5},
    Rule{147, [](const Fit& f) { return f.female(); }, -20},
    Rule{148, [](const Fit& f) { return f.w.charisma < 75; }, -4},
    Rule{150, [](const Fit& f) { return f.w.charisma < 75; }, -4},
    Rule{152, [](const Fit& f) { return !f.from(1); }, -5},
    Rule{155, [](const Fit& f) { return f.female(); }, -20},
    Rule{156, [](const Fit& f) { return f.female(); }, -20},
    Rule{158, [](const Fit& f) { return !f.from(6); }, -1},
    Rule{158, [](const Fit& f) { return f.light() || f.female(); }, -20},
    Rule{158, [](const Fit& f) { return f.position != card_position::manager; }, -5},
    Rule{160, [](const Fit& f) { return f.female() || f.w.charisma < 80; }, -5},
    Rule{162, [](const Fit& f) { return f.male() || !f.diva(); }, -10},
    Rule{163, [](const Fit& f) { return f.male(); }, -5},
    Rule{165, [](const Fit& f) { return f.w.charisma < 80 || !f.speaks(); }, -5},
    Rule{166, [](const Fit& f) { return f.female(); }, -20},
    Rule{167, [](const Fit& f) { return !f.from(1); }, -1},
    Rule{167, [](const Fit& f) { return f.female(); }, -20},
    Rule{168, [](const Fit& f) { return !f.light(); }, -1},
    Rule{169, [](const Fit& f) { return f.w.over > 60; }, -1},
    Rule{170, [](const Fit& f) { return f.female(); }, -20},
    Rule{171, [](const Fit& f) { return f.female(); }, -20},
    Rule{172, [](const Fit& f) { return f.w.age < 36; }, -5},
    Rule{174, [](const Fit& f) { return f.male(); }, -20},
    Rule{179, [](const Fit& f) { return !f.from(1) && !f.from(4) && !f.from(0); }, -1},
    Rule{179, [](const Fit& f) { return f.w.charisma < 60; }, -2},
    Rule{180, [](const Fit& f) { return !f.high_spots() || f.w.speed < 80; }, -4},
    Rule{181, [](const Fit& f) { return !f.high_spots() || f.w.speed < 80; }, -4},
    Rule{182, [](const Fit& f) { return !f.menacing(); }, -3},
    Rule{182, [](const Fit& f) { return f.female(); }, -20},
    Rule{188, [](const Fit& f) { return f.w.charisma < 80; }, -2},
    Rule{190, [](const Fit& f) { return !f.heavy() || !f.menacing(); }, -4},
    Rule{192, [](const Fit& f) { return !f.menacing(); }, -4},
    Rule{196, [](const Fit& f) { return !f.light(); }, -2},
    Rule{197, [](const Fit& f) { return !f.heavy() || f.female(); }, -2},
    Rule{198, [](const Fit& f) { return f.from(4); }, -4},
    Rule{203, [](const Fit& f) { return !f.light(); }, -2},
    Rule{203, [](const Fit& f) { return trim(f.w.name) != "Skelvar"; }, -5},
};

// What a move from a gimmick of group row to one of group column adds.
constexpr std::array<std::array<int8_t, 8>, 8> group_moves{{
    {0, -8, -15, -8, 4, 2, -8, 4},
    {-4, 0, 2, -4, 4, 4, 7, -2},
    {-4, 4, 0, -4, 4, 2, -2, -2},
    {-2, 8, -2, 0, 6, 3, -1, 2},
    {-2, 8, -1, -1, 0, 2, 1, 3},
    {-4, 5, -7, 1, 3, 0, 2, 3},
    {-5, 2, -1, -2, 4, 1, 0, 1},
    {1, 2, -1, 1, 5, 3, 4, 0},
}};

// The groups come from group_gimmick: 0 for None, Tomboy or a number outside the catalogue, and 9
// for the unique gimmick.
int group_adjustment(int16_t current, int16_t n) {
  const int16_t from = group_gimmick(current), to = group_gimmick(n);
  // Tested before the target is looked at, so a move out of group 0 adds 2 even when the new
  // gimmick is also in group 0.
  if (from == 0) return 2;
  // Leaving the unique gimmick costs 15 whatever the target.
  if (from == 9) return -15;
  // A target in group 0 or 9, or in the same group, adds nothing, so the table's zero diagonal is
  // never read.
  if (to < 1 || to > 8 || to == from) return 0;
  // Rows are the old group and columns the new, both shifted down by one: from group 2 to group 7
  // reads row 1, column 6, which is 7.
  return group_moves[static_cast<std::size_t>(from - 1)][static_cast<std::size_t>(to - 1)];
}

}  // namespace

// Example: a male worker without diva or star look, moving from gimmick 5 (group 4) to 27 (group
// 5), first gets -7, then -20 from the male row, plus row 3, column 4, which is 6, for -14. A
// female diva gets base 0 and scores 6.
int16_t gimmick_suitability(const WrestlerRecord& w, int16_t current, int16_t position, int16_t n) {
  const Fit fit{w, position};
  // A gimmick with no rows, or whose rows all fail, keeps base 0.
  int base = 0;
  for (const Rule& rule : rules) {
    if (rule.gimmick != n || !rule.holds(fit)) continue;
    // Gimmick 158: a light male who is not a manager and not from nation 6 passes all three rows,
    // and the last gives -5. A female manager from nation 6 passes only the middle row, giving
    // -20.
    base = rule.takes_away ? base + rule.value : rule.value;
  }
  // The base runs from -20 to 0 and the adjustment from -15 to +8, so the sum lies within -35 to
  // +8 and fits int16_t.
  return static_cast<int16_t>(base + group_adjustment(current, n));
}

int16_t gimmick_suitability(int16_t n) {
  // Reads only: the worker is whatever wres_rec holds at the call, with the gimmick and position
  // slot_gimmick and slot_position report for player_fed_id.
  return gimmick_suitability(wres_rec, slot_gimmick(player_fed_id), slot_position(player_fed_id), n);
}

}  // namespace core
