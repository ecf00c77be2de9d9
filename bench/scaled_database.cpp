/*
 * Builds a larger copy of a database folder. Every file but the worker file is copied unchanged;
 * the worker file is decoded and each stored worker is cloned `copies - 1` times, each clone
 * getting a new id, a name no worker bears yet, and no ties. NameMaker keeps the set of names in
 * use and, for each sex, the point its walk over the tables reached, so successive calls hand out
 * distinct names. make_free clears the clone's employer, manager, contract and move fields before
 * it is appended.
 */
#include "bench/scaled_database.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <unordered_set>
#include <vector>

#include "core/globals.h"
#include "core/name_tables.h"
#include "core/record_codec.h"
#include "core/records.h"
#include "core/text.h"

namespace fs = std::filesystem;
using namespace core;

namespace bench {
namespace {

// Names from the name tables in a fixed order, skipping those already borne:
// every first name of one sex meets every surname once.
class NameMaker {
 public:
  explicit NameMaker(std::unordered_set<std::string> taken) : taken_(std::move(taken)) {}

  // A free name for a man or a woman, and its surname; empty when the
  // tables have none left.
  std::string next(bool female, std::string& surname) {
    // Female first names follow the male ones in the table: males occupy [0, last_male), females
    // the rest.
    const std::size_t first_of_sex = female ? static_cast<std::size_t>(last_male_wrestler_first_name) : 0;
    const std::size_t firsts =
        female ? wrestler_first_name_count - first_of_sex : static_cast<std::size_t>(last_male_wrestler_first_name);
    std::size_t& n = female ? next_female_ : next_male_;
    // Example with 3 first names and 5 surnames: n = 0, 1, 2, 3 give first 0, 1, 2, 0 with
    // surnames 0, 7 % 5 = 2, 14 % 5 = 4, then 1.
    for (; n < firsts * surname_count; ++n) {
      const std::size_t first = n % firsts;
      surname = std::string(surnames[(n / firsts + 7 * first) % surname_count]);
      const std::string name = std::string(wrestler_first_names[first_of_sex + first]) + " " + surname;
      // The limits match the widths that fixed_text gives name and short_name when the clone is
      // filled; a rejected pair still uses up its n.
      if (name.size() > 25 || surname.size() > 10 || !taken_.insert(name).second) continue;
      // n refers to the member, so stepping it before returning makes the next call resume after
      // this pair; the loop's own ++n is skipped by the return.
      ++n;
      return name;
    }
    // n is left at the end, so every later call for this sex also returns empty.
    return {};
  }

 private:
  std::unordered_set<std::string> taken_;
  std::size_t next_male_ = 0;
  std::size_t next_female_ = 0;
};

// The worker as a free worker of his own.
void make_free(WrestlerRecord& w) {
  w.employer = {0, 0, 0};
  w.manager = {0, 0, 0};
  w.split.fill(fixed_text(none_text, 10));
  w.contract = fixed_text("Non", 3);
  w.contract_months = 0;
  w.japan = blank_text(2);
  w.unsackable = 0;
  w.move_fed = 0;
  w.move_wage = 0;
  w.move_creative = 0;
  w.move_months = 0;
  w.move_position = 0;
}

}  // namespace

bool scale_database(const fs::path& from, const fs::path& to, int copies, std::string& failed) {
  std::error_code ec;
  fs::create_directories(to, ec);
  for (const auto& entry : fs::directory_iterator(from, ec)) {
    // The worker file is rebuilt below rather than copied.
    if (entry.path().filename() == wres_stem.file_name) continue;
    fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing, ec);
    // A directory_iterator that cannot open `from` also sets ec, so that case is reported below
    // too.
    if (ec) break;
  }
  if (ec) {
    failed = "could not copy " + from.string() + " to " + to.string() + ": " + ec.message();
    return false;
  }

  std::ifstream in(from / wres_stem.file_name, std::ios::binary);
  const std::vector<uint8_t> stored{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A file that cannot be opened leaves the stream failed and is caught here.
  if (!in.eof() && !in) {
    failed = "could not read " + (from / wres_stem.file_name).string();
    return false;
  }
  std::vector<WrestlerRecord> workers;
  const auto length = static_cast<std::size_t>(WrestlerRecord::length);
  // The final chunk takes whatever bytes remain, so a file that ends part way through a record
  // still yields that record.
  for (std::size_t at = 0; at < stored.size(); at += length)
    workers.push_back(decode_stored_record<WrestlerRecord>(
        std::span(stored).subspan(at, std::min(length, stored.size() - at))));

  std::unordered_set<std::string> names;
  int16_t last_id = 0;
  for (const WrestlerRecord& w : workers) {
    names.insert(trim(w.name));
    // Clone ids start after the highest stored id, not after the record count.
    last_id = std::max(last_id, w.id);
  }
  NameMaker maker(std::move(names));
  // Fixed before cloning because workers grows inside the loop; only stored workers are cloned.
  const std::size_t shipped = workers.size();
  for (int copy = 1; copy < copies; ++copy) {
    for (std::size_t k = 0; k < shipped; ++k) {
      WrestlerRecord w = workers[k];
      std::string surname;
      const std::string name = maker.next(w.gender == 0, surname);
      // Checked before the increment so the int16 id cannot overflow.
      if (name.empty() || last_id == INT16_MAX) {
        failed = "no free name or id for copy " + std::to_string(copy) + " of " + trim(w.name);
        return false;
      }
      w.id = ++last_id;
      w.name = fixed_text(name, 25);
      w.short_name = fixed_text(surname, 10);
      make_free(w);
      workers.push_back(std::move(w));
    }
  }

  // The shipped workers as they are stored (a short last one made whole),
  // then the copies.
  std::ofstream out(to / wres_stem.file_name, std::ios::binary | std::ios::trunc);
  std::vector<uint8_t> first(stored);
  // The stored bytes go out unchanged, with a short last record padded with zeros: 2.5 records
  // become 3 × length bytes.
  first.resize(shipped * length, 0);
  out.write(reinterpret_cast<const char*>(first.data()), static_cast<std::streamsize>(first.size()));
  for (std::size_t k = shipped; k < workers.size(); ++k) {
    const std::vector<uint8_t> bytes = encode_record(workers[k]);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  out.close();
  // Checked after close so that a failed open, write or final flush shows here.
  if (!out) {
    failed = "could not write " + (to / wres_stem.file_name).string();
    return false;
  }
  return true;
}

}  // namespace bench
