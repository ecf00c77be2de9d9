// The game folder the build ships: every file the start-up check asks for,
// well-formed pictures, complete picture families and a readable guide.
// The folder is the one the build made (or TARNVALE_GAMEFOLDER).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/records.h"
#include "core/text.h"
#include "tests/support/shipped_folder.h"

namespace test_shipped_content {
namespace {

namespace fs = std::filesystem;

// The REQUIRE_GAME_FOLDER macro below treats an empty result as "no game folder was built" and
// skips the test instead of failing it.
fs::path game_folder() { return fs::path(shipped_game_folder()); }

// Declares `folder` in the calling test's own scope, so it must open a test body and appear once
// there; GTEST_SKIP returns from the test at once.
#define REQUIRE_GAME_FOLDER()                                         \
  const fs::path folder = game_folder();                              \
  if (folder.empty()) GTEST_SKIP() << "no game folder was built"

// Gives the whole file as raw bytes; a missing or unreadable file gives an empty vector rather
// than an error, which the callers' size checks then meet.
std::vector<std::uint8_t> read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The records of a database file the build made.
template <class Record>
std::vector<Record> read_records(const fs::path& path) {
  // A trailing piece shorter than one record is dropped: with a length of 100 and 250 bytes,
  // records start at 0 and 100, and 200 + 100 > 250 ends the loop.
  const std::vector<std::uint8_t> bytes = read_bytes(path);
  std::vector<Record> records;
  const std::size_t length = Record::length;
  for (std::size_t at = 0; at + length <= bytes.size(); at += length)
    records.push_back(core::decode_record<Record>(
        {bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + length)}));
  return records;
}

// Lines come back without their newline, and a missing file gives no lines, which then fails the
// guide's 60-line minimum.
std::vector<std::string> read_lines(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Twelve files; the completeness test accepts either none of them or all of them.
const char* const database_files[] = {"alter.dat",   "belt.dat",  "event.dat", "network.dat",
                                      "promos.dat",  "relate.dat", "sponsor.dat", "stables.dat",
                                      "staff.dat",   "teams.dat", "tv.dat",    "wrestler.dat"};

// The pictures and chapters the start-up file check lists, as it names them.
std::vector<std::string> checked_files() {
  // With five net pictures and twelve chapters the list holds 23 names: these five, five net
  // pictures, one loading picture and twelve chapters.
  std::vector<std::string> files = {"gfx/ZVD_Title.jpg", "gfx/ZVD_Back.jpg", "gfx/ZVD_Button.jpg",
                                    "gfx/ZVD_Buttondown.jpg", "gfx/ZVD_Buttonoff.jpg"};
  for (int n = 1; n <= 5; ++n) files.push_back("gfx/ZVD_net" + std::to_string(n) + ".jpg");
  files.push_back("gfx/ZVD_load1.jpg");
  // Chapters are numbered from 0, matching the 0 to 11 loop of the guide test.
  for (int n = 0; n <= 11; ++n) files.push_back("guide/ZVD_Guide" + std::to_string(n) + ".txt");
  return files;
}

TEST(ShippedContent, EveryCheckedPictureAndChapterIsThere) {
  REQUIRE_GAME_FOLDER();
  // Folders are checked apart from files, so a missing folder is reported by its own name and not
  // only as many missing files.
  for (const char* sub : {"data", "gfx", "pics", "banners", "logos", "guide"})
    EXPECT_TRUE(fs::is_directory(folder / sub)) << sub;
  for (const std::string& file : checked_files()) EXPECT_TRUE(fs::is_regular_file(folder / file)) << file;
}

TEST(ShippedContent, DatabaseIsCompleteOnceBuilt) {
  REQUIRE_GAME_FOLDER();
  int present = 0;
  // Each bool adds 0 or 1, so `present` counts the files found.
  for (const char* file : database_files) present += fs::is_regular_file(folder / "data" / file);
  // A partial database, such as 11 of 12 files, is not skipped and fails on the missing one; only
  // none present is taken as a database not yet built.
  if (present == 0) GTEST_SKIP() << "no database built yet";
  for (const char* file : database_files) EXPECT_TRUE(fs::is_regular_file(folder / "data" / file)) << file;
}

TEST(ShippedContent, EveryPictureIsAWholeJpeg) {
  REQUIRE_GAME_FOLDER();
  int pictures = 0;
  for (const char* sub : {"gfx", "pics", "banners", "logos"}) {
    // An absent subfolder is passed over here, since the first test already reports it.
    if (!fs::is_directory(folder / sub)) continue;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / sub)) {
      // Only the exact lowercase extension .jpg is checked, because the path comparison is
      // case-sensitive.
      if (entry.path().extension() != ".jpg") continue;
      ++pictures;
      const std::vector<std::uint8_t> bytes = read_bytes(entry.path());
      const std::string name = entry.path().filename().string();
      // ASSERT ends the test at the first picture of 500 bytes or fewer, so the indexing below
      // never reads past a short file.
      ASSERT_GT(bytes.size(), 500u) << name;
      // A JPEG starts with the start-of-image marker FF D8 followed by the next marker's FF, and
      // ends with FF D9, so a truncated or non-JPEG file fails.
      EXPECT_EQ(bytes[0], 0xFF) << name;
      EXPECT_EQ(bytes[1], 0xD8) << name;
      EXPECT_EQ(bytes[2], 0xFF) << name;
      EXPECT_EQ(bytes[bytes.size() - 2], 0xFF) << name;
      EXPECT_EQ(bytes[bytes.size() - 1], 0xD9) << name;
    }
  }
  // Keeps the loop from passing with nothing to check when the folders hold almost no pictures.
  EXPECT_GT(pictures, 30);
}

TEST(ShippedContent, PictureFamiliesAreComplete) {
  REQUIRE_GAME_FOLDER();
  const fs::path gfx = folder / "gfx";
  // Loading sets count only the unbroken run from picture 01, names exact.
  for (const char* set : {"ZVD_Set1_", "ZVD_Set2_"}) {
    // Numbers below 10 get a leading zero, so run 0 looks for ZVD_Set1_01.jpg and run 9 for
    // ZVD_Set1_10.jpg; the scan stops at the first gap or after 10.
    int run = 0;
    while (run < 10 && fs::is_regular_file(gfx / (std::string(set) + (run + 1 < 10 ? "0" : "") +
                                                  std::to_string(run + 1) + ".jpg")))
      ++run;
    // A set holding only 01, 02 and 04 counts a run of 2 and fails.
    EXPECT_GE(run, 3) << set;
  }
  // Every alternative skin has its background and all three button faces.
  int skins = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(gfx)) {
    const std::string name = entry.path().filename().string();
    const std::string suffix = "_Back.jpg";
    // Names ending _Back.jpg, other than the main ZVD_Back.jpg, mark a skin; the length test keeps
    // a bare "_Back.jpg" from giving an empty stem.
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0 ||
        name == "ZVD_Back.jpg")
      continue;
    ++skins;
    // For Alt_Back.jpg the stem is Alt, and Alt_Button.jpg, Alt_Buttondown.jpg and
    // Alt_Buttonoff.jpg are looked for.
    const std::string stem = name.substr(0, name.size() - suffix.size());
    for (const char* face : {"_Button.jpg", "_Buttondown.jpg", "_Buttonoff.jpg"})
      EXPECT_TRUE(fs::is_regular_file(gfx / (stem + face))) << stem + face;
  }
  // At least one skin must exist, so the face checks cannot all pass by being skipped.
  EXPECT_GE(skins, 1);
  for (const char* file : {"pics/Unknown.jpg", "pics/Maelis.jpg", "pics/Zaruv.jpg", "pics/Gorvy.jpg",
                           "logos/fantasy_ZAD.jpg", "logos/fantasy_ZKW.jpg"})
    EXPECT_TRUE(fs::is_regular_file(folder / file)) << file;
}

// The Japanese touring promotions have no record; their logos are drawn all
// the same, one picture of its own for each.
TEST(ShippedContent, TheTwelveJapaneseLogosAreThere) {
  REQUIRE_GAME_FOLDER();
  const char* const logos[] = {"logo_NOZOMI.jpg", "logo_NAGISA.jpg", "logo_ASAHI.jpg",  "logo_ZENITHPOINT.jpg",
                               "logo_OBORO.jpg",  "logo_BLUEJINRAI.jpg", "logo_PEONY.jpg", "logo_MIZUHO.jpg",
                               "logo_BAMBOO.jpg", "logo_TAMAGAWA.jpg", "logo_WAKABA.jpg", "logo_WILDMOUNTAIN.jpg"};
  std::vector<std::vector<std::uint8_t>> drawn;
  for (const char* logo : logos) {
    const fs::path path = folder / "logos" / logo;
    // ASSERT ends the test on a missing logo, which keeps each index into `drawn` in line with
    // `logos` for the messages below.
    ASSERT_TRUE(fs::is_regular_file(path)) << logo;
    drawn.push_back(read_bytes(path));
    EXPECT_GT(drawn.back().size(), 500u) << logo;
  }
  // Compares each pair once, 66 comparisons for twelve logos, and names both files of any
  // byte-identical pair.
  for (std::size_t a = 0; a < drawn.size(); ++a)
    for (std::size_t b = a + 1; b < drawn.size(); ++b) EXPECT_NE(drawn[a], drawn[b]) << logos[a] << " " << logos[b];
}

TEST(ShippedContent, EveryPromotionHasItsLogoAndBanner) {
  REQUIRE_GAME_FOLDER();
  // A missing promos.dat, or one shorter than a single record, gives no records and a skip.
  const auto promotions = read_records<core::PromotionRecord>(folder / "data" / "promos.dat");
  if (promotions.empty()) GTEST_SKIP() << "no promotions built yet";
  for (const core::PromotionRecord& promotion : promotions) {
    for (const auto& [field, sub] : {std::pair{promotion.logo, "logos"}, std::pair{promotion.banner, "banners"}}) {
      const std::string name = core::trim(field);
      // A blank field, or None in any case, means the promotion shows no picture of that kind.
      if (name.empty() || core::iequals(name, "None")) continue;
      EXPECT_TRUE(fs::is_regular_file(folder / sub / name)) << core::trim(promotion.name) << ": " << sub << "/" << name;
    }
  }
}

// Every worker and staff member of the database names a portrait of his own,
// and the build drew it: a file in pics/ under that name, unlike anyone else's.
TEST(ShippedContent, EveryWorkerAndStaffMemberHasAPortraitOfHisOwn) {
  REQUIRE_GAME_FOLDER();
  // Wrestlers are added before staff, so a clash is reported on whichever of the two comes later
  // in this order.
  std::vector<std::pair<std::string, std::string>> people;  // name, picture
  for (const auto& w : read_records<core::WrestlerRecord>(folder / "data" / "wrestler.dat"))
    people.emplace_back(core::trim(w.name), core::trim(w.picture));
  for (const auto& s : read_records<core::StaffRecord>(folder / "data" / "staff.dat"))
    people.emplace_back(core::trim(s.name), core::trim(s.picture));
  if (people.empty()) GTEST_SKIP() << "no database built yet";
  std::set<std::string> names;
  std::set<std::vector<std::uint8_t>> drawn;
  for (const auto& [name, picture] : people) {
    SCOPED_TRACE(name);
    // Each picture must pass is_bare_file_name and must not be None; ASSERT stops the test at the
    // first one that fails.
    ASSERT_TRUE(core::is_bare_file_name(picture) && !core::iequals(picture, "None")) << picture;
    // Names are compared lowercased, so Rook.jpg and rook.jpg count as the same portrait.
    EXPECT_TRUE(names.insert(core::to_lower(picture)).second) << picture << " is named twice";
    const fs::path path = folder / "pics" / picture;
    ASSERT_TRUE(fs::is_regular_file(path)) << picture;
    // Equal contents under two names also fail, because inserting a byte vector already in the set
    // returns false.
    EXPECT_TRUE(drawn.insert(read_bytes(path)).second) << picture << " is drawn like another portrait";
  }
}

// The guide: one chapter per section button, each a real chapter of plain
// text that fits the guide's text area.
TEST(ShippedContent, GuideChaptersAreSubstantialPlainText) {
  REQUIRE_GAME_FOLDER();
  const char* const headings[] = {"Introduction", "GAME OVERVIEW", "USER SCREEN", "BOOKING",
                                  "WORKERS",      "STAFF",         "PROMOTIONS",  "FEUDS",
                                  "TV SHOWS",     "TEAMS AND STABLES", "THE EDITOR", "F.A.Q."};
  // Chapter n is checked against headings[n], so the headings must stay in chapter order.
  for (int n = 0; n <= 11; ++n) {
    const fs::path chapter = folder / "guide" / ("ZVD_Guide" + std::to_string(n) + ".txt");
    const std::vector<std::string> lines = read_lines(chapter);
    SCOPED_TRACE(chapter.filename().string());
    EXPECT_GE(lines.size(), 60u);
    EXPECT_LE(lines.size(), 220u);
    bool heading_found = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_LE(lines[i].size(), 80u) << "line " << i + 1;
      // Only bytes from space to tilde pass; a tab, a carriage return left by a Windows line end,
      // or any byte above 0x7E fails, reported with its one-based line number.
      for (unsigned char c : lines[i]) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "line " << i + 1;
      // The heading counts only within the first five lines, found as a case-sensitive substring.
      if (i < 5 && lines[i].find(headings[n]) != std::string::npos) heading_found = true;
    }
    EXPECT_TRUE(heading_found) << headings[n];
  }
}

}  // namespace
}  // namespace test_shipped_content
