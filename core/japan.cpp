#include "core/japan.h"

#include <array>
#include <initializer_list>

#include "core/globals.h"
#include "core/text.h"

namespace core {
namespace {

// Tour days from day `first` to day `last` of one month; a whole month runs
// from 1 to 31.
struct TourDays {
  int month;
  int first;
  int last;
};

constexpr int whole_month = 31;

bool on_tour(const Date& d, std::initializer_list<TourDays> calendar) {
  int year = 0, month = 0, day = 0;
  split_date(d, year, month, day);
  for (const auto& days : calendar)
    if (days.month == month && day >= days.first && day <= days.last) return true;
  return false;
}

struct JapanFed {
  std::string_view code;
  std::string_view name;
  bool (*tour_day)(const Date&);
};

constexpr std::array<JapanFed, 12> japan_feds{{
    {"NO", "Nozomi Pro", nozomi_date},
    {"NJ", "Nagisa Jets", nagisa_date},
    {"AJ", "Asahi Junction", asahi_date},
    {"Z1", "Zenith Point", zenith_date},
    {"OP", "Oboro Pro", op_date},
    {"BJ", "Blue Jinrai", bluejinrai_date},
    {"PR", "Peony Ring", peony_date},
    {"MP", "Mizuho Pro", mp_date},
    {"BA", "Bamboo Arena", ba_date},
    {"TM", "Tamagawa Mat", tm_date},
    {"WJ", "Wakaba Jam", wj_date},
    {"WM", "Wild Mountain", wildmountain_date},
}};

const JapanFed* japan_fed(std::string_view code) {
  const std::string wanted = trim(code);
  for (const auto& fed : japan_feds)
    if (fed.code == wanted) return &fed;
  return nullptr;
}

}  // namespace

bool nozomi_date(const Date& d) {
  return on_tour(d, {{1, 1, whole_month}, {5, 23, 29}, {8, 1, whole_month}, {9, 1, whole_month}, {12, 1, whole_month}});
}

bool nagisa_date(const Date& d) {
  return on_tour(d, {{1, 3, 5}, {4, 24, 30}, {6, 12, 14}, {7, 1, whole_month}, {8, 29, 31}, {9, 1, 1}, {11, 12, 18}});
}

bool asahi_date(const Date& d) {
  return on_tour(d, {{3, 1, whole_month}, {4, 1, 2}, {7, 20, 28}, {10, 28, 31}, {11, 1, 14}});
}

bool zenith_date(const Date& d) {
  return on_tour(d, {{1, 12, 14}, {2, 13, 15}, {3, 27, 29}, {5, 2, 4}, {8, 25, 27}, {9, 28, 30}, {10, 25, 27}});
}

bool op_date(const Date& d) { return on_tour(d, {{3, 20, 24}, {7, 2, 6}, {10, 24, 28}}); }

bool bluejinrai_date(const Date& d) {
  return on_tour(d, {{1, 13, 14},
                     {2, 12, 13},
                     {3, 21, 22},
                     {4, 1, 2},
                     {5, 18, 19},
                     {6, 29, 30},
                     {7, 20, 21},
                     {8, 27, 28},
                     {9, 27, 28},
                     {10, 14, 15},
                     {11, 25, 26},
                     {12, 1, 2}});
}

bool peony_date(const Date& d) { return on_tour(d, {{1, 8, 9}, {3, 14, 15}, {5, 1, 2}, {7, 28, 29}}); }

bool mp_date(const Date& d) {
  return on_tour(d, {{2, 15, 21}, {6, 5, 8}, {7, 30, 31}, {8, 1, 2}, {9, 22, 24}, {11, 24, 30}});
}

bool ba_date(const Date& d) { return on_tour(d, {{1, 22, 23}, {4, 27, 30}, {8, 26, 28}, {11, 6, 10}}); }

bool tm_date(const Date& d) { return on_tour(d, {{3, 20, 21}, {7, 23, 26}, {10, 30, 31}}); }

bool wj_date(const Date& d) { return on_tour(d, {{2, 25, 28}, {5, 15, 21}, {8, 29, 31}, {9, 1, 4}}); }

bool wildmountain_date(const Date& d) {
  return on_tour(d, {{1, 20, 21}, {3, 3, 5}, {4, 28, 30}, {5, 20, 22}, {6, 28, 29}, {9, 14, 18}});
}

std::string japan_fed_name(std::string_view code) {
  const JapanFed* fed = japan_fed(code);
  return fed != nullptr ? std::string(fed->name) : std::string();
}

bool japan_affiliation_check() {
  const JapanFed* fed = japan_fed(wres_rec.japan);
  return fed != nullptr && fed->tour_day(game_date);
}

}  // namespace core
