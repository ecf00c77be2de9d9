/*
 * Decides whether a sponsor takes a promotion's offer and stores a deal once made. answer tests
 * the promotion's risk against the sponsor's morality, then the sponsor's pay against pay_cap's
 * table. interested also requires that the sponsor has no promotion (fed_id 0). welcome and the
 * two month draws supply a deal's random parts, and into_minor_slot places the sponsor. store_deal
 * writes the promotion, the sponsor and the mail inside one change_slot_or_put_back call.
 */
#include "business/sponsor_office.h"

#include <array>

#include "core/globals.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/text.h"

using namespace core;

namespace sponsor_office {

int32_t pay_cap(int16_t size, int16_t image) {
  static constexpr std::array<std::array<int32_t, 2>, 6> caps{{
      {1000, 800}, {750, 650}, {575, 475}, {400, 300}, {150, 100}, {50, 10}}};
  if (size < 1 || size > 6) return -1;
  // The row is size minus 1, and the column is 0 for image 51 or above, else 1: size 3 with image
  // 60 gives 575, with image 50 gives 475.
  return caps[static_cast<std::size_t>(size - 1)][image >= 51 ? 0 : 1];
}

Answer answer(const PromotionRecord& fed, const SponsorRecord& sponsor) {
  // Risk is tested first, so a sponsor failing both tests answers too_risky; morality 70 allows
  // risk up to 30.
  if (fed.risk > 100 - sponsor.morality) return Answer::too_risky;
  const int32_t cap = pay_cap(fed.size, fed.image);
  // A cap of -1 lets any pay through.
  if (cap >= 0 && sponsor.pay > cap) return Answer::asks_too_much;
  return Answer::accepted;
}

bool interested(const PromotionRecord& fed, const SponsorRecord& sponsor) {
  return sponsor.fed_id == 0 && answer(fed, sponsor) == Answer::accepted;
}

std::string welcome() {
  static constexpr std::array<const char*, 3> welcomes{"We look forward to working with you.",
                                                       "We hope this deal will be beneficial to both parties.",
                                                       "Here's to a great partnership!"};
  return welcomes[static_cast<std::size_t>(random_number(3) - 1)];
}

int16_t main_deal_months() { return static_cast<int16_t>(5 + random_number(12)); }
int16_t minor_deal_months() { return static_cast<int16_t>(4 + random_number(8)); }

void into_minor_slot(PromotionRecord& fed, int16_t sponsor_id) {
  // Only the first slot holding 0 is filled; with every slot taken the promotion is left
  // unchanged.
  for (int16_t& slot : fed.sponsor_minor) {
    if (slot == 0) {
      slot = sponsor_id;
      return;
    }
  }
}

bool store_deal(const PromotionRecord& fed, int32_t fed_pos, const SponsorRecord& sponsor, int32_t sponsor_pos,
                const std::string& welcome) {
  const std::string sender = trim(sponsor.name);
  return change_slot_or_put_back(data_folder, [&] {
    if (!welcome.empty()) add_mail(sender, welcome, "None");
    // write_record takes only a stem and a position, so the records must first be placed in the
    // shared buffers it writes.
    promo_rec = fed;
    spo_rec = sponsor;
    if (!open_file(promo_stem)) return false;
    const bool fed_written = write_record(promo_stem, fed_pos);
    close_file(promo_stem);
    // The sponsor is not written when the promotion's write failed, and the lambda returns false.
    if (!fed_written || !open_file(spo_stem)) return false;
    const bool written = write_record(spo_stem, sponsor_pos);
    close_file(spo_stem);
    return written;
  }, {});
}

}  // namespace sponsor_office
