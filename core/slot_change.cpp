/*
 * Runs a slot change through change_slot and calls put_back, when one is given, only after that
 * change reports failure.
 */
#include "core/slot_change.h"

#include "core/day_transaction.h"

namespace core {

bool change_slot_or_put_back(const std::string& folder, const std::function<bool()>& change,
                             const std::function<void()>& put_back) {
  if (change_slot(folder, change)) return true;
  if (put_back) put_back();
  return false;
}

}  // namespace core
