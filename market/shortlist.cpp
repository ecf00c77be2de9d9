/*
 * Adds the worker in wres_rec to the player's shortlist. It reads record 1 of the game file, adds
 * the id in memory, then writes the record back as one save-slot change that can restore the
 * in-memory copy.
 */
#include "market/shortlist.h"

#include <string>

#include "core/globals.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "forms/forms.h"

using namespace core;

namespace market {

void shortlist_worker() {
  if (!open_file(gameinfo_stem)) return;
  // Only record 1 is used. An empty file or a failed read ends silently, with no message.
  const bool read = gameinfo_count >= 1 && read_record(gameinfo_stem, 1);
  close_file(gameinfo_stem);
  if (!read) return;
  // A copy is kept so the restore step can undo the in-memory add if the change is not kept.
  const GameInfoRecord before = gameinfo_rec;
  const ShortlistAdd added = add_to_shortlist(gameinfo_rec, wres_rec.id);
  // A duplicate or a full list is reported and nothing is written.
  if (added != ShortlistAdd::added) {
    forms::msg_box(added == ShortlistAdd::already_listed ? "This worker is already on your shortlist!"
                                                         : "There are no empty spaces on your shortlist!",
                   forms::Buttons::ok, forms::Icon::critical, "Error!");
    return;
  }
  // The player hears it is done only once it is stored.
  const bool stored = change_slot_or_put_back(data_folder, [] {
    if (!open_file(gameinfo_stem)) return false;
    const bool written = write_record(gameinfo_stem, 1);
    close_file(gameinfo_stem);
    return written;
  }, [&] { gameinfo_rec = before; });
  // A failed store shows no success message here.
  if (!stored) return;
  forms::msg_box("Done, " + trim(wres_rec.name) +
                     " has been added.\n\rYou can view your shortlist by clicking on your name on the main screen.",
                 forms::Buttons::ok, forms::Icon::none, "Done!");
}

}  // namespace market
