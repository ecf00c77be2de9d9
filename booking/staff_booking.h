// Booking a TV show by a staff booker, without its screen: who books and ten
// workers for him; the show's quality comes from their popularity, the
// booker, the difficulty and the promotion's production, and the day moves on
// at once without any segment being booked.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The in-game assistant who can always book.
inline constexpr std::string_view assistant_booker = "Maelis";

// The booking quality of the booker of that name: a worker's behaviour, then
// a staff member's talent (a later match wins), 85 for the assistant, else 0.
int16_t booker_quality(std::string_view booker_name);

// The show quality of a crew whose popularity adds up to over_sum, booked by
// a booker of that quality at the game's difficulty, for the player's
// promotion's size and production. Draws its random numbers in a fixed
// order. Can end below 0.
int32_t auto_show_quality(int32_t over_sum, int32_t quality);

// "Show quality : " and the quality with a place for its sign.
std::string show_quality_text(int32_t quality);

// ---- The booking without its screen ---------------------------------------------

// Who may book the player's show, as the screen lists them (sorted, letter
// case ignored): the assistant, the player's workers who book and are fit or
// injured, and his staff who book.
std::vector<std::string> offered_bookers();

// The workers the booker may use, as the screen lists them: the player's fit
// workers on his card (not on a development deal, not away in Japan) of the
// roster split chosen on the TV card ("All" for every split).
std::vector<std::string> offered_crew(std::string_view split = "All");

// The show booked by `booker` with the workers named in `crew`: the crew
// works the show (its open contracts paid), the others on open contracts
// think less of the player, and the show's quality is drawn. Returns the
// quality, which can end below 0, and leaves it in show_rating for the day
// advance. Writes "wrestler.dat" and "promos.dat".
int32_t book_by_staff(std::string_view booker, const std::vector<std::string>& crew);
