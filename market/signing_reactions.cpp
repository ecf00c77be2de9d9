/*
 * Applies signing reactions through "relate.dat". For each relationship naming the signed worker,
 * the other worker is looked up in "wrestler.dat". If he works for the player's promotion and the
 * relationship kind gives a reaction, his morale changes and he sends mail.
 */
#include "market/signing_reactions.h"

#include <algorithm>
#include <optional>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/mail.h"
#include "core/record_file.h"
#include "core/text.h"
#include "market/worker_signing.h"

using namespace core;

namespace market {

bool store_signing_reactions(int16_t signed_id, const std::string& name) {
  if (!open_file(relate_stem)) return false;
  bool stored = true;
  // Stops after the first failed write. A failed read ends the loop but keeps the result so far.
  for (relate_pos = 1; stored && relate_pos <= relate_count; ++relate_pos) {
    if (!read_record(relate_stem, relate_pos)) break;
    int16_t other = 0;
    if (relate_rec.wres1 == signed_id) other = relate_rec.wres2;
    else if (relate_rec.wres2 == signed_id) other = relate_rec.wres1;
    else continue;
    const std::optional<worker_signing::SigningReaction> reaction = worker_signing::signing_reaction(relate_rec.kind, name);
    // find_record_by_id loads the other worker into wres_rec and wres_pos, replacing the caller's
    // current record.
    if (!reaction || !find_record_by_id(wres_stem, other) || !works_for_fed(player_fed_id)) continue;
    // Morale is clamped to 0 to 100. For example, 95 plus 10 stores 100.
    wres_rec.morale = static_cast<int16_t>(std::clamp(wres_rec.morale + reaction->morale, 0, 100));
    add_mail(trim(wres_rec.name), reaction->mail, trim(wres_rec.picture));
    stored = write_record(wres_stem, wres_pos);
  }
  close_file(relate_stem);
  return stored;
}

}  // namespace market
