// Internal to forms/: finding files without regard to letter case, and
// reading pictures.
#pragma once

#include <QPixmap>
#include <string>
#include <string_view>

namespace forms::detail {

// The path of the file or folder on disk whose components match `path`'s
// without regard to letter case (exact matches preferred); "" when none.
// Paths are relative to the working folder, '/' or '\' separated.
std::string find_path_nocase(const std::string& path);

// The picture at `path` (looked up as above); null when missing or unreadable.
QPixmap load_picture(const std::string& path);

// DOS-style wildcard match ('*', '?', several patterns separated by ';',
// "*.*" matching every name), letter case ignored.
bool wildcard_match(std::string_view patterns, std::string_view name);

// Case-insensitive ordering used by sorted lists.
bool less_nocase(std::string_view a, std::string_view b);

}  // namespace forms::detail
