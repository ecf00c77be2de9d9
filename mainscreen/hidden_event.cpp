#include "mainscreen/hidden_event.h"

#include <cstdint>
#include <set>

#include "core/dates.h"
#include "core/day_transaction.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/slot_change.h"

using namespace core;

namespace {

// Gorvy's answer to the catchphrase: one of these, each time a different joke.
const std::vector<std::string> gorvy_replies = {
    "Gorvy : Zopp! I think so Zaruv, but how would we ever get Tusk Harrowgate into a pink tutu?",
    "Gorvy : Zopp! I think so Zaruv, but would Big Ollie Brannock really fit on top of a ladder?",
    "Gorvy : Zopp! I think so Zaruv, but who would pay to see the Harvest Brawl held underwater?",
    "Gorvy : Zopp! I think so Zaruv, but can fifteen cruiserweights really fit in one car?",
    "Gorvy : Zopp! I think so Zaruv, but where would we find a cage big enough for Mama Quillby's hair?",
};

// The two promotions the scene founds and their owners.
struct FoundedPromotion {
  std::string_view name;
  std::string_view initials;
  std::string_view logo;
  int16_t size;
  int32_t money;
  int16_t image;
  int16_t risk;
  int16_t price_house;
  int16_t price_tv;
  int16_t price_large;
  int16_t production;
  int16_t advertising;
  int16_t merchandising;
  std::string_view dev_name;
  std::string_view camp_name;
  int16_t camp_facilities;
};

constexpr FoundedPromotion zad = {
    .name = "Dezez Idadozodez Uzirovezo",
    .initials = "ZAD",
    .logo = "fantasy_ZAD.jpg",
    .size = promotion_size::global,
    .money = 100'000'000,
    .image = 50,
    .risk = 20,
    .price_house = 40,
    .price_tv = 50,
    .price_large = 60,
    .production = 80,
    .advertising = 4,
    .merchandising = 4,
    .dev_name = "Little Zaruv Wrestling",
    .camp_name = "The Zaruv Train",
    .camp_facilities = 4,  // superb
};

constexpr FoundedPromotion zkw = {
    .name = "Zopp Kelb Wrestling",
    .initials = "ZKW",
    .logo = "fantasy_ZKW.jpg",
    .size = promotion_size::backyard,
    .money = 10'000,
    .image = 75,
    .risk = 10,
    .price_house = 10,
    .price_tv = 15,
    .price_large = 20,
    .production = 0,
    .advertising = 0,
    .merchandising = 0,
    .dev_name = none_text,
    .camp_name = none_text,
    .camp_facilities = 0,
};

struct Owner {
  std::string_view name;
  std::string_view picture;
  int32_t wage;  // the owner's booking preference
};

constexpr Owner zaruv = {.name = "The Zaruv", .picture = "Zaruv.jpg", .wage = 2};  // prefers high flying
constexpr Owner gorvy = {.name = "Gorvy", .picture = "Gorvy.jpg", .wage = 4};      // prefers characters

// The smallest positive staff id no record of "staff.dat" uses, into
// new_unique_id; the file is read under a file number of its own.
void new_staff_id() {
  new_unique_id = 0;
  const int16_t file = raw_open(data_path(staff_stem.file_name), StaffRecord::length);
  if (file == 0) return;
  std::set<int32_t> used;
  std::vector<uint8_t> bytes;
  const int32_t count = raw_count(file);
  for (int32_t p = 1; p <= count; ++p) {
    if (!raw_read(file, p, bytes)) break;
    used.insert(decode_record<StaffRecord>(bytes).id);
  }
  raw_close(file);
  int32_t candidate = 1;
  while (used.count(candidate) != 0) ++candidate;
  new_unique_id = static_cast<int16_t>(candidate);
}

// One of the founded promotions: what both share, then its own details.
void fill_promotion_record(const FoundedPromotion& founded) {
  promo_rec = PromotionRecord::new_record();
  unique_ID();  // the smallest promotion id not in use
  promo_rec.id = new_unique_id;
  promo_rec.base = 1;  // America
  promo_rec.banner = fixed_text(none_text, 20);
  promo_rec.reserved_a = static_cast<int16_t>(random_number(4));
  promo_rec.split_name.fill(fixed_text(none_text, 10));
  promo_rec.camp_graduation = fixed_text(format_date(game_date + 365, "mmmm yy"), 12);
  promo_rec.name = fixed_text(founded.name, 40);
  promo_rec.initials = fixed_text(founded.initials, 6);
  promo_rec.logo = fixed_text(founded.logo, 20);
  promo_rec.size = founded.size;
  promo_rec.money = founded.money;
  promo_rec.image = founded.image;
  promo_rec.risk = founded.risk;
  promo_rec.price_house = founded.price_house;
  promo_rec.price_tv = founded.price_tv;
  promo_rec.price_large = founded.price_large;
  promo_rec.production = founded.production;
  promo_rec.advertising = founded.advertising;
  promo_rec.merchandising = founded.merchandising;
  promo_rec.dev_name = fixed_text(founded.dev_name, 35);
  promo_rec.camp_name = fixed_text(founded.camp_name, 25);
  promo_rec.camp_facilities = founded.camp_facilities;
  start_histories(promo_rec);
}

// The owner of the founded promotion `employer`.
void fill_owner_record(const Owner& owner, int16_t employer) {
  staff_rec = StaffRecord::new_record();
  new_staff_id();
  staff_rec.id = new_unique_id;
  staff_rec.gender = flag_true;
  staff_rec.birth_month = 0;
  staff_rec.age = 1;
  staff_rec.role = staff_role::owner;
  staff_rec.talent = 100;
  staff_rec.backstage = 100;
  staff_rec.unsackable = flag_true;
  staff_rec.booker = flag_true;
  staff_rec.name = fixed_text(owner.name, 25);
  staff_rec.picture = fixed_text(owner.picture, 20);
  staff_rec.wage = owner.wage;
  staff_rec.employer = employer;
}

// Ends the scene in the slot and founds both promotions with their owners;
// false when a write failed.
bool found_promotions() {
  if (!open_file(gameinfo_stem)) return false;
  bool cleared = read_record(gameinfo_stem, 1);
  if (cleared) {
    gameinfo_rec.end_code = end_code::none;
    cleared = write_record(gameinfo_stem, 1);
  }
  close_file(gameinfo_stem);
  if (!cleared || !open_file(promo_stem)) return false;
  promo_pos = promo_count + 1;
  fill_promotion_record(zad);
  bool written = write_record(promo_stem, promo_pos);
  const int16_t zad_id = promo_rec.id;
  int16_t zkw_id = 0;
  if (written) {
    ++promo_pos;
    fill_promotion_record(zkw);
    written = write_record(promo_stem, promo_pos);
    zkw_id = promo_rec.id;
    ++promo_pos;
  }
  close_file(promo_stem);
  if (!written || !open_file(staff_stem)) return false;
  staff_pos = staff_count + 1;
  fill_owner_record(zaruv, zad_id);
  written = write_record(staff_stem, staff_pos);
  if (written) {
    ++staff_pos;
    fill_owner_record(gorvy, zkw_id);
    written = write_record(staff_stem, staff_pos);
    if (written) ++staff_pos;
  }
  close_file(staff_stem);
  return written;
}

}  // namespace

std::vector<std::string> hidden_event_scene() {
  std::vector<std::string> lines;
  lines.push_back("Zaruv : Gorvy...what *are* you doing?");
  lines.push_back("Gorvy : Zopp, i'm watching wrestling Zaruv.");
  lines.push_back("Zaruv : Your stupidity continues to amaze me.");
  lines.push_back("Gorvy : Look at the crowd Zaruv. Kelb! They are transfixed by this spectacle of athleticism.");
  lines.push_back("(A lightbulb flashes above Zaruv's head).");
  lines.push_back("Zaruv : Gorvy..." + std::string(hidden_event_catchphrase));
  lines.push_back(gorvy_replies[static_cast<std::size_t>(random_number(5) - 1)]);
  lines.push_back(
      "Zaruv : No Gorvy! Wrestling...it's a perfect way to tap into the minds of millions of easily influenced "
      "people!");
  lines.push_back("Gorvy : So Zaruv?");
  lines.push_back("Zaruv : So i shall start up my own wrestling promotion....Dezez Idadozodez Uzirovezo! This is perfect!");
  lines.push_back("Gorvy : Good idea Zaruv! I shall start up Zopp Kelb Wrestling as well. Oh what fun! Heh heh!");
  lines.push_back("Zaruv : I cannot wait for tonight!");
  lines.push_back("Gorvy : Why Zaruv? What are we doing tonight?");
  lines.push_back("Zaruv : The same as every night, Gorvy. Try to take over the world...of wrestling!!");
  lines.push_back("Gorvy : Zopp.");
  return lines;
}

// The main screen's copy of the code is cleared with the stored one: while
// the scene waits, the main screen keeps treating the game as held up by it.
bool end_hidden_event() {
  // Undone, the founding leaves memory as the slot has it: the game record
  // with the scene still waiting, and the buffers it filled as they were.
  const GameInfoRecord info = gameinfo_rec;
  const PromotionRecord promotion = promo_rec;
  const int32_t promotion_at = promo_pos;
  const StaffRecord staff = staff_rec;
  const int32_t staff_at = staff_pos;
  if (!change_slot_or_put_back(data_folder, [] { return found_promotions(); }, [&] {
        gameinfo_rec = info;
        promo_rec = promotion;
        promo_pos = promotion_at;
        staff_rec = staff;
        staff_pos = staff_at;
      })) {
    return false;
  }
  game_over_code = end_code::none;
  return true;
}
