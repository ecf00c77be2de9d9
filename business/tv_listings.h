// What the television office's read-only listings share: opening over the
// office and going back to it, "tv.dat" read through a buffer of a listing's
// own (the office's tv_rec and tv_pos keep its selected show), and the
// texts the listings show.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"
#include "core/record_file.h"
#include "forms/forms.h"

namespace tv_listings {

// "tv.dat" under a file number, buffer, position and count of its own.
struct OwnTvFile : core::OwnRecordFile<core::TvShowRecord> {
  OwnTvFile() : OwnRecordFile("tv.dat") {}
};

// Disables the office and skins the listing.
void open_over_office(forms::Form& listing, forms::Image& back);

// A percentage: the number with a blank before it when it is not negative,
// then "%".
std::string percent_text(int16_t value);

}  // namespace tv_listings
