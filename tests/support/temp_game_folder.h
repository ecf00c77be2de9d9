// A fresh game folder in a temporary directory, made the working folder for
// one test; the previous working folder comes back afterwards.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

class TempGameFolder {
 public:
  TempGameFolder();
  ~TempGameFolder();
  TempGameFolder(const TempGameFolder&) = delete;
  TempGameFolder& operator=(const TempGameFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  void make_folders(std::initializer_list<std::string> folders);
  void make_file(const std::string& relative, const std::string& content = "x");
  // The six program folders and the five interface pictures the title needs.
  void make_standard();

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};
