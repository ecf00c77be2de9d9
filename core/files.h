// File services of the game. Paths are relative to the game folder (the
// working folder) and use forward slashes. The disk is case-sensitive while
// the game's data writes names in any letter case, so every look-up here
// ignores case and hands back the names as they are on disk. Nothing throws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {

// path with each component that exists on disk replaced by its real name
// (an exact match first, else the first match without regard to case in
// sorted order); components that do not exist are kept as written.
std::string resolve_path(const std::string& path);

// The real name (without folder) of the plain file found for path without
// regard to case, or "" when there is none.
std::string dir_lookup(const std::string& path);

bool folder_exists(const std::string& path);
bool file_exists(const std::string& path);

// Creates the folder (and any missing parents); true when it exists afterwards.
bool make_folder(const std::string& path);

// Copies from over to (replacing it) through a temporary twin that is renamed
// into place, so no half-written file is ever left under the target's name.
bool copy_file(const std::string& from, const std::string& to);

// True when the file is gone afterwards, also when it never existed.
bool delete_file(const std::string& path);

// Renames from to to, replacing an existing target in one step.
bool rename_file(const std::string& from, const std::string& to);

// Length in bytes, or -1 when there is no such file.
long long file_length(const std::string& path);

// Names of the plain files in folder matching pattern ('*' any run of
// characters, '?' one character; "*.*" matches every name), letter case
// ignored, sorted without regard to case.
std::vector<std::string> list_files(const std::string& folder, std::string_view pattern);

// A name read from data or typed by the player must be a bare file name: not
// empty and without '/', '\\', ':' or "..".
bool is_bare_file_name(std::string_view name);

// folder + "/" + the real name of the picture file name (trimmed) in folder,
// or "" when name is not bare or there is no such file.
std::string picture_path(const std::string& folder, std::string_view name);

// A worker's or staff member's portrait in "pics": as picture_path, and ""
// for the picture "None".
std::string portrait_path(std::string_view picture);

}  // namespace core
