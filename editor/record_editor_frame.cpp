/*
 * Translates between promotion or worker names and their ids, and fills a promotion pick list.
 * Each call reads the whole record file afresh through read_records, so nothing is cached and
 * every call sees the file as it stands on disk.
 */
#include "editor/record_editor_frame.h"

#include <vector>

#include "core/globals.h"

namespace record_editor {
namespace {

template <class Rec>
int16_t id_by_name(const char* file_name, const std::string& name) {
  // The wanted name is trimmed once, and every stored name is trimmed before it is compared, so
  // padding on either side does not matter. The first record that matches wins.
  const std::string wanted = core::trim(name);
  for (const Rec& rec : read_records<Rec>(file_name))
    if (core::trim(rec.name) == wanted) return rec.id;
  return 0;
}

template <class Rec>
std::string name_by_id(const char* file_name, int16_t id) {
  // Ids are compared exactly. When several records share an id, the first one in file order
  // answers.
  for (const Rec& rec : read_records<Rec>(file_name))
    if (rec.id == id) return core::trim(rec.name);
  return "";
}

}  // namespace

int16_t promotion_id(const std::string& name) {
  return id_by_name<core::PromotionRecord>(core::promo_stem.file_name, name);
}

std::string promotion_name(int16_t id) { return name_by_id<core::PromotionRecord>(core::promo_stem.file_name, id); }

int16_t worker_id(const std::string& name) { return id_by_name<core::WrestlerRecord>(core::wres_stem.file_name, name); }

std::string worker_name(int16_t id) { return name_by_id<core::WrestlerRecord>(core::wres_stem.file_name, id); }

int16_t fill_promotion_box(forms::ComboBox& box, std::string core::PromotionRecord::*shown) {
  box.clear();
  const std::vector<core::PromotionRecord> promotions = read_records<core::PromotionRecord>(core::promo_stem.file_name);
  for (const core::PromotionRecord& p : promotions) box.add_item(core::trim(p.*shown));
  // When the file is empty or cannot be read, the box is left cleared and 0 is answered.
  if (promotions.empty()) return 0;
  // The first record in file order is selected and its id answered, whatever order the box shows.
  // select_entry fires the box's Click.
  select_entry(box, core::trim(promotions.front().*shown));
  return promotions.front().id;
}

}  // namespace record_editor
