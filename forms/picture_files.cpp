/*
 * Finds and loads picture files, and matches file names against wildcard lists ignoring case.
 * load_picture resolves the path through find_path_nocase, serves repeat loads from Qt's pixmap
 * cache and otherwise decodes the file by its content. wildcard_match splits a semicolon list and
 * tries each pattern with match_one; less_nocase orders names ignoring case.
 */
#include "forms/picture_files.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "core/files.h"

namespace forms::detail {
namespace fs = std::filesystem;

namespace {

// The cast to unsigned char keeps negative chars out of std::tolower, where they are undefined.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool match_one(std::string_view pattern, std::string_view name) {
  // "*.*" matches every name, even one without a dot.
  if (pattern == "*.*") return true;
  // Iterative glob with backtracking on the last '*'.
  std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      // On a mismatch after a '*', the star takes one more character and matching resumes just
      // after it: "a*c" against "abbc" retries at n = 2, then 3, where 'c' matches.
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Trailing stars match an empty rest of the name.
  return p == pattern.size();
}

}  // namespace

// Backslashes become slashes before core::resolve_path; the result is returned only when that path
// exists, and an error from exists counts as missing.
std::string find_path_nocase(const std::string& path) {
  std::string normal = path;
  std::replace(normal.begin(), normal.end(), '\\', '/');
  if (normal.empty()) return "";
  const std::string real = core::resolve_path(normal);
  std::error_code error;
  return fs::exists(real, error) ? real : "";
}

QPixmap load_picture(const std::string& path) {
  const std::string real = find_path_nocase(path);
  if (real.empty()) return {};
  const QFileInfo info(QString::fromStdString(real));
  if (!info.isFile()) return {};
  // Skinned screens load the same few button pictures for every button.
  const QString key = QStringLiteral("forms:%1:%2:%3")
                          .arg(info.absoluteFilePath())
                          .arg(info.lastModified().toMSecsSinceEpoch())
                          .arg(info.size());
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  QImageReader reader(info.filePath());
  // The format comes from the file's content, not its extension, and orientation metadata is
  // applied.
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(true);
  const QImage image = reader.read();
  // An unreadable file gives a null pixmap and is not cached.
  if (image.isNull()) return {};
  pixmap = QPixmap::fromImage(image);
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

bool wildcard_match(std::string_view patterns, std::string_view name) {
  std::size_t start = 0;
  // Running to the end inclusive visits the piece after the last ';'; empty pieces and pieces of
  // only spaces are skipped, and " *.jpg" is tried as "*.jpg".
  while (start <= patterns.size()) {
    std::size_t end = patterns.find(';', start);
    if (end == std::string_view::npos) end = patterns.size();
    std::string_view one = patterns.substr(start, end - start);
    while (!one.empty() && one.front() == ' ') one.remove_prefix(1);
    while (!one.empty() && one.back() == ' ') one.remove_suffix(1);
    if (!one.empty() && match_one(one, name)) return true;
    start = end + 1;
  }
  return false;
}

bool less_nocase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) {
                                        // Lowered characters compare as unsigned, so bytes above
                                        // 127 sort after ASCII.
                                        return static_cast<unsigned char>(lower(x)) < static_cast<unsigned char>(lower(y));
                                      });
}

}  // namespace forms::detail
