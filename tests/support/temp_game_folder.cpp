/*
 * Each TempGameFolder makes an empty directory under the system temporary directory and makes it
 * the working folder until its destructor goes back to the previous one and deletes it.
 * make_folders and make_file work relative to that directory, and make_standard builds the program
 * folders and placeholder pictures through them.
 */
#include "temp_game_folder.h"

#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

TempGameFolder::TempGameFolder() {
  // The process id and a counter shared by all instances keep names apart, as in
  // "tarnvale-game-<pid>-1" then "-2" within one run.
  static int made = 0;
  path_ = fs::temp_directory_path() /
          ("tarnvale-game-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
  // A leftover folder of the same name is removed first, so each folder starts empty.
  fs::remove_all(path_);
  fs::create_directories(path_);
  previous_ = fs::current_path();
  fs::current_path(path_);
}

TempGameFolder::~TempGameFolder() {
  std::error_code ec;
  // The error_code overloads keep the destructor from throwing when the old folder is gone or
  // removal fails.
  fs::current_path(previous_, ec);
  fs::remove_all(path_, ec);
}

void TempGameFolder::make_folders(std::initializer_list<std::string> folders) {
  for (const auto& folder : folders) fs::create_directories(path_ / folder);
}

void TempGameFolder::make_file(const std::string& relative, const std::string& content) {
  const fs::path file = path_ / relative;
  // Parent folders are made first, so a path like "gfx/ZVD_Title.jpg" works even before
  // make_folders has run.
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

void TempGameFolder::make_standard() {
  make_folders({"data", "gfx", "pics", "banners", "logos", "guide"});
  for (const char* picture :
       {"ZVD_Title.jpg", "ZVD_Back.jpg", "ZVD_Button.jpg", "ZVD_Buttondown.jpg", "ZVD_Buttonoff.jpg"}) {
    make_file(std::string("gfx/") + picture);
  }
}
