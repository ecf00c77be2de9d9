#include "core/mail.h"

#include "core/dates.h"
#include "core/file_images.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"

namespace core {

void add_mail(std::string_view sender, std::string_view text, std::string_view picture) {
  if (!open_file(news_stem)) return;
  news_pos = news_count + 1;
  news_rec.sender = fixed_text(trim(sender), 30);
  news_rec.date_text = fixed_text(format_date(game_date, "dd/mm/yy"), 10);
  news_rec.picture = fixed_text(trim(picture), 20);
  news_rec.text = fixed_text(trim(text), 350);
  const int32_t count_before = news_count;
  write_record(news_stem, news_pos);
  news_count = count_before;
  close_file(news_stem);
}

bool count_mail() {
  // Counted from the inbox's length, without reading it (a short last
  // record counts); nothing is opened or made: a slot without an inbox file
  // gets one with its first mail.
  const long long length = current_length(resolve_path(data_path(news_stem.file_name)));
  news_count = length <= 0 ? 0 : records_stored(static_cast<std::size_t>(length), MailRecord::length);
  return news_count == 0;
}

namespace {

std::string two_decimals(int hundredths) {
  const int whole = hundredths / 100;
  const int rest = hundredths % 100;
  if (rest >= 1 && rest <= 9) return std::to_string(whole) + ".0" + std::to_string(rest);
  std::string out = std::to_string(whole) + "." + std::to_string(rest);
  if (rest == 0) out += "0";
  return out;
}

}  // namespace

std::string rating_text(int16_t r) {
  // No rating is negative; should one come, it keeps its sign.
  return r < 0 ? "-" + two_decimals(-static_cast<int>(r)) : two_decimals(r);
}

}  // namespace core
