/*
 * Checks the case-insensitive file layer the game uses for its data and picture folders. Each test
 * runs in a fresh temporary folder that holds "GFX" in upper case, "data" in lower case and a
 * five-byte title picture, so a lookup can only pass by matching names without regard to case.
 * resolve_path maps a typed path to the spelling on disk. dir_lookup, the existence tests,
 * picture_path and list_files build on that matching. The copy, rename, delete and folder calls
 * are checked to act on a file's existing spelling rather than create a second one.
 */
#include "core/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace core {
namespace test_files {
namespace {

namespace fs = std::filesystem;

// Runs each test inside a fresh game folder, as the game runs inside its own.
class Files : public ::testing::Test {
 protected:
  // The random suffix keeps repeated or parallel runs apart. Changing into the folder makes every
  // relative path in the tests resolve inside it. The file content "title" is five bytes, which
  // file_length later expects.
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("tarnvale-files-" + std::to_string(std::random_device{}()));
    fs::create_directories(root_);
    old_cwd_ = fs::current_path();
    fs::current_path(root_);
    fs::create_directories("GFX");
    fs::create_directories("data");
    write("GFX/ZVD_Title.JPG", "title");
  }
  void TearDown() override {
    // The old working folder is restored before the removal, so the test process never stays
    // inside a folder that has been deleted.
    fs::current_path(old_cwd_);
    fs::remove_all(root_);
  }

  static void write(const std::string& path, const std::string& content) {
    std::ofstream{path, std::ios::binary} << content;
  }
  static std::string read(const std::string& path) {
    std::ifstream in{path, std::ios::binary};
    return {std::istreambuf_iterator<char>{in}, {}};
  }
  // Sorted plain names of a folder; the file tests use it to prove that no second spelling of a
  // file was created beside the old one.
  static std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator{folder}) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path root_;
  fs::path old_cwd_;
};

TEST_F(Files, ResolvePathFindsRealNames) {
  const std::pair<std::string, std::string> cases[] = {
      {"gfx/zvd_title.jpg", "GFX/ZVD_Title.JPG"},
      {"GFX/ZVD_Title.JPG", "GFX/ZVD_Title.JPG"},
      {"Gfx/ZVD_TITLE.jpg", "GFX/ZVD_Title.JPG"},
      {"gfx/", "GFX/"},
      {"gfx/missing.jpg", "GFX/missing.jpg"},
      {"nothere/zvd_title.jpg", "nothere/zvd_title.jpg"},
      {"DATA/news.dat", "data/news.dat"},
      {"./gfx/zvd_title.jpg", "./GFX/ZVD_Title.JPG"},
  };
  // Each part of the path is matched on its own. A trailing slash and a leading "./" are kept. A
  // part with no match keeps its typed spelling, and so do all the parts after it, as
  // "nothere/zvd_title.jpg" shows.
  for (const auto& [path, real] : cases) EXPECT_EQ(resolve_path(path), real) << path;
  // An absolute path is resolved part by part as well, so the temporary root comes back unchanged
  // and only the game folder and file take their real case.
  EXPECT_EQ(resolve_path(root_.string() + "/gfx/zvd_title.jpg"), root_.string() + "/GFX/ZVD_Title.JPG");
}

TEST_F(Files, AnExactNameWinsOverOtherCases) {
  fs::create_directories("pics");
  for (const char* name : {"pics/face.jpg", "pics/Face.jpg", "pics/FACE.jpg"}) write(name, name);
  // With three files that differ only in case, a name that exists exactly as typed is returned as
  // typed. Only when no exact name exists does a case-blind match decide, and for "fAce.JPG" the
  // test expects "FACE.jpg".
  EXPECT_EQ(resolve_path("pics/face.jpg"), "pics/face.jpg");
  EXPECT_EQ(resolve_path("pics/Face.jpg"), "pics/Face.jpg");
  EXPECT_EQ(resolve_path("pics/fAce.JPG"), "pics/FACE.jpg");
  EXPECT_EQ(dir_lookup("pics/face.jpg"), "face.jpg");
}

TEST_F(Files, DirLookupAndExistenceTests) {
  // dir_lookup gives only the real name of the last part. It gives an empty string for a missing
  // file, for a folder with or without a slash, and for an empty path.
  EXPECT_EQ(dir_lookup("gfx/zvd_title.jpg"), "ZVD_Title.JPG");
  EXPECT_EQ(dir_lookup("GFX/ZVD_Title.JPG"), "ZVD_Title.JPG");
  EXPECT_EQ(dir_lookup("gfx/ZVD_Back.jpg"), "");
  EXPECT_EQ(dir_lookup("gfx"), "");
  EXPECT_EQ(dir_lookup("gfx/"), "");
  EXPECT_EQ(dir_lookup(""), "");

  // Folder and file tests each reject the other kind. "DATA/" shows that a trailing slash is
  // accepted.
  EXPECT_TRUE(folder_exists("Gfx"));
  EXPECT_TRUE(folder_exists("DATA/"));
  EXPECT_FALSE(folder_exists("pics"));
  EXPECT_FALSE(folder_exists("gfx/zvd_title.jpg"));
  EXPECT_TRUE(file_exists("gfx/ZVD_TITLE.JPG"));
  EXPECT_FALSE(file_exists("gfx"));
  EXPECT_FALSE(file_exists("data/zvd_title.jpg"));

  // -1 covers both a missing file and a folder.
  EXPECT_EQ(file_length("gfx/zvd_title.jpg"), 5);
  EXPECT_EQ(file_length("gfx/none.jpg"), -1);
  EXPECT_EQ(file_length("gfx"), -1);
}

TEST_F(Files, BareFileNames) {
  // Blanks and several dots are allowed. Any separator of either kind, a drive colon, an empty
  // name, and ".." anywhere in the name, even inside as in "a..jpg", make the name not bare.
  const std::pair<const char*, bool> cases[] = {
      {"ZVD_Title.jpg", true}, {"face 1.jpg", true},  {"a.b.c", true},         {"", false},
      {"gfx/a.jpg", false},    {"gfx\\a.jpg", false}, {"c:a.jpg", false},      {"..", false},
      {"..a.jpg", false},      {"/a.jpg", false},     {"a..jpg", false},
  };
  for (const auto& [name, bare] : cases) EXPECT_EQ(is_bare_file_name(name), bare) << name;
}

TEST_F(Files, PicturePath) {
  fs::create_directories("gfx2");  // a second folder with the same picture name must not leak in
  // This gives the "../data" case a real file to reach, so the empty result shows the name is
  // refused before any lookup.
  write("data/ZVD_Title.jpg", "x");
  EXPECT_EQ(picture_path("gfx", "zvd_title.jpg"), "GFX/ZVD_Title.JPG");
  // Blanks around the name are trimmed, and the folder may end in a slash.
  EXPECT_EQ(picture_path("gfx/", "  ZVD_Title.JPG  "), "GFX/ZVD_Title.JPG");
  EXPECT_EQ(picture_path("gfx", "../data/ZVD_Title.jpg"), "");
  EXPECT_EQ(picture_path("gfx", "/tmp/zvd_title.jpg"), "");
  EXPECT_EQ(picture_path("gfx", ""), "");
  EXPECT_EQ(picture_path("gfx", "none.jpg"), "");
  EXPECT_EQ(picture_path("gfx2", "zvd_title.jpg"), "");
  EXPECT_EQ(picture_path("nofolder", "zvd_title.jpg"), "");
}

TEST_F(Files, ListFilesMatchesWithoutCaseAndSortsWithoutCase) {
  // Besides the title picture, these add mixed-case extensions, a file with no dot and a double
  // extension. The folder "folder.jpg" below checks that only files are listed.
  for (const char* name : {"GFX/b.jpg", "GFX/A.jpg", "GFX/Zeta.Jpg", "GFX/c.txt", "GFX/jpg", "GFX/x.jpg.bak"})
    write(name, "");
  fs::create_directories("GFX/folder.jpg");
  struct Case {
    const char* pattern;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"*.jpg", {"A.jpg", "b.jpg", "Zeta.Jpg", "ZVD_Title.JPG"}},
      {"*.JPG", {"A.jpg", "b.jpg", "Zeta.Jpg", "ZVD_Title.JPG"}},
      {"zvd_?itle.*", {"ZVD_Title.JPG"}},
      {"?.*", {"A.jpg", "b.jpg", "c.txt", "x.jpg.bak"}},
      {"?.???", {"A.jpg", "b.jpg", "c.txt"}},
      {"*.*", {"A.jpg", "b.jpg", "c.txt", "jpg", "x.jpg.bak", "Zeta.Jpg", "ZVD_Title.JPG"}},
      {"*", {"A.jpg", "b.jpg", "c.txt", "jpg", "x.jpg.bak", "Zeta.Jpg", "ZVD_Title.JPG"}},
      {"*jpg*", {"A.jpg", "b.jpg", "jpg", "x.jpg.bak", "Zeta.Jpg", "ZVD_Title.JPG"}},
      {"*.png", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(list_files("gfx", c.pattern), c.names) << c.pattern;
  EXPECT_TRUE(list_files("nofolder", "*.*").empty());
}

TEST_F(Files, CopyReplacesTheTargetWholly) {
  write("data/NEWS.DAT", "old mail");
  write("data/fresh.dat", "new");
  // The source is found by a case-blind match, and the target's existing spelling "NEWS.DAT" is
  // overwritten in place.
  EXPECT_TRUE(copy_file("DATA/Fresh.dat", "data/news.dat"));
  EXPECT_EQ(read("data/NEWS.DAT"), "new");
  EXPECT_EQ(entries("data"), (std::vector<std::string>{"NEWS.DAT", "fresh.dat"}));

  EXPECT_TRUE(copy_file("gfx/zvd_title.jpg", "data/title.jpg"));
  EXPECT_EQ(read("data/title.jpg"), "title");

  // Neither a missing source nor a missing target folder may touch the old target, which keeps its
  // contents "new".
  EXPECT_FALSE(copy_file("data/missing.dat", "data/news.dat"));
  EXPECT_FALSE(copy_file("data/fresh.dat", "nofolder/fresh.dat"));
  EXPECT_EQ(read("data/NEWS.DAT"), "new");
  EXPECT_EQ(entries("data"), (std::vector<std::string>{"NEWS.DAT", "fresh.dat", "title.jpg"}));
}

TEST_F(Files, RenameReplacesTheTarget) {
  write("data/NEWS.DAT", "old mail");
  write("data/news.tmp", "compacted");
  // The source is gone afterwards, and the target keeps its upper-case name with the new contents.
  EXPECT_TRUE(rename_file("data/news.tmp", "data/news.dat"));
  EXPECT_EQ(read("data/NEWS.DAT"), "compacted");
  EXPECT_EQ(entries("data"), std::vector<std::string>{"NEWS.DAT"});
  // The source no longer exists, so the second rename fails and the target is unchanged.
  EXPECT_FALSE(rename_file("data/news.tmp", "data/news.dat"));
  EXPECT_EQ(read("data/NEWS.DAT"), "compacted");
}

TEST_F(Files, DeleteAndMakeFolder) {
  write("data/Incident.tmp", "x");
  EXPECT_TRUE(delete_file("data/incident.tmp"));
  EXPECT_FALSE(fs::exists("data/Incident.tmp"));
  // Deleting a file that is already gone still reports true; a folder is refused and its contents
  // survive.
  EXPECT_TRUE(delete_file("data/incident.tmp"));
  EXPECT_FALSE(delete_file("gfx"));
  EXPECT_TRUE(fs::exists("GFX/ZVD_Title.JPG"));

  EXPECT_TRUE(make_folder("s3"));
  // A folder that already exists under another case counts as made. The parent part of "Data/slot"
  // resolves to the existing "data".
  EXPECT_TRUE(make_folder("S3"));
  EXPECT_TRUE(make_folder("Data/slot"));
  EXPECT_TRUE(fs::is_directory("s3"));
  EXPECT_TRUE(fs::is_directory("data/slot"));
  EXPECT_FALSE(make_folder("gfx/zvd_title.jpg"));
}

}  // namespace
}  // namespace test_files
}  // namespace core
