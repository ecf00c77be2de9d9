// The inbox: the messages the game sends the player, and rating texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// Appends one message to "news.dat" of the current data folder (creating the
// inbox when it is missing), dated with game_date as "dd/mm/yy". Sender,
// text and picture are trimmed and cut to their fields. Mail options are the
// caller's business. Leaves news_rec holding the message, news_pos its record
// number and news_count the count before it was added; the file is closed.
void add_mail(std::string_view sender, std::string_view text, std::string_view picture);

// True when the inbox holds no message. Sets news_count; the file is closed.
bool count_mail();

// A rating held in hundredths of a point as text with two decimals:
// 345 -> "3.45", 7 -> "0.07", 300 -> "3.00".
std::string rating_text(int16_t r);

}  // namespace core
