// The angle catalogue: the 13 categories of angles and their 314 types. A type
// is known by the pair (category, number), the pair an angle segment stores in
// style and match_type; its name is what the player picks, its description is
// shown while it is picked, and when it is offered depends on the promotion's
// risk setting, its size or the day of the year (its gate).
//
// Numbers count from 1 within a category without gaps, except in the stable
// angles, which are numbered 1-7 and 11-27. Names are unique across the whole
// catalogue and are compared exactly. A type whose description ends in the
// turn mark " *" makes a worker turn when it is booked.
//
// Every part of the game that knows angles by their pair reads this one
// table: the booking sheet's rows, the type and cast steps, the show's angle
// ratings and the angle narration.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace core {

struct AngleCategory {
  int16_t number;                 // 1-13, as style stores it
  std::string_view name;          // "Debut Angles": the category step's list
  std::string_view sheet_name;    // "Debut": the booking sheet's "Style = " row
  std::string_view description;   // shown while the category is picked
};

// When a type is offered: always, only above a risk setting, only to a
// Global promotion, or only on one day of the year ("31 October").
struct AngleGate {
  enum class Kind : uint8_t { always, risk_over, global_only, on_day };
  Kind kind = Kind::always;
  int16_t risk = 0;
  std::string_view day = {};
};

struct AngleType {
  int16_t category;
  int16_t number;
  std::string_view name;
  AngleGate gate;
  std::string_view description;
};

inline constexpr int16_t angle_category_count = 13;
inline constexpr std::string_view turn_mark = " *";

// The 13 categories in number order; one of them by its number (nullptr
// outside 1-13).
std::span<const AngleCategory> angle_categories();
const AngleCategory* angle_category(int16_t category);

// Every type, by category and then by number.
std::span<const AngleType> angle_catalogue();
// The types of one category in number order; empty outside 1-13.
std::span<const AngleType> angle_types(int16_t category);
// The type (category, number); nullptr when the pair is no angle type.
const AngleType* angle_type(int16_t category, int16_t number);
// Its name, or nullopt.
std::optional<std::string_view> angle_name(int16_t category, int16_t number);
// The number of the type of `category` named exactly `name`; nullopt when the
// category has no such type (a name of another category included).
std::optional<int16_t> angle_number(int16_t category, std::string_view name);
// The type of any category named exactly `name`, or nullptr.
const AngleType* angle_type_named(std::string_view name);
// Where the type stands in angle_catalogue(), from 0: a key for tables kept
// beside the catalogue.
std::size_t angle_index(const AngleType& type);

// A promotion with this risk setting (0-100) and size (1 Global to 6
// Backyard) is offered the type on the day "dd mmmm" ("23 July").
bool angle_offered(const AngleType& type, int16_t risk, int16_t size, std::string_view day);
// The type makes a worker turn: its description ends in the turn mark.
bool angle_turns(const AngleType& type);

}  // namespace core
