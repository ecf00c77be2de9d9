#include "core/files.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <system_error>

#include "core/file_images.h"
#include "core/records/record_common.h"
#include "core/text.h"

namespace core {
namespace fs = std::filesystem;
namespace {

enum class Kind { any, file, folder };

bool is_kind(const fs::file_status& status, Kind kind) {
  switch (kind) {
    case Kind::file: return fs::is_regular_file(status);
    case Kind::folder: return fs::is_directory(status);
    case Kind::any: return fs::exists(status);
  }
  return false;
}

bool is_kind(const fs::path& path, Kind kind) {
  std::error_code ec;
  return is_kind(fs::status(path, ec), kind);
}

// The entries of the folder of a held slot. While its writes are held
// nothing changes there on the disk but through the game's own calls, which
// disk_names_version() counts, so the folder is read once and its names
// looked up in memory.
struct HeldFolder {
  std::string folder;
  uint64_t version = 0;
  bool read = false;
  std::vector<std::pair<std::string, Kind>> entries;  // Kind::any: neither a file nor a folder
};

const HeldFolder* held_folder_entries(std::string_view folder) {
  static HeldFolder held;
  while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
  if (held_folder().empty() || folder != held_folder()) return nullptr;
  if (held.read && held.folder == held_folder() && held.version == disk_names_version()) return &held;
  held.folder = held_folder();
  held.version = disk_names_version();
  held.entries.clear();
  std::error_code ec;
  for (fs::directory_iterator it{held.folder, ec}, end; !ec && it != end; it.increment(ec)) {
    std::error_code kind_ec;
    if (!it->exists(kind_ec)) continue;  // a link to nothing
    const Kind kind = it->is_regular_file(kind_ec) ? Kind::file : it->is_directory(kind_ec) ? Kind::folder : Kind::any;
    held.entries.emplace_back(it->path().filename().string(), kind);
  }
  held.read = !ec;
  return held.read ? &held : nullptr;
}

bool is_kind(Kind entry, Kind kind) { return kind == Kind::any || entry == kind; }

// The real name of the entry of the given kind called name in folder: the
// exact name when it exists, else the first case-insensitive match in sorted order.
std::optional<std::string> find_entry(const std::string& folder, std::string_view name, Kind kind) {
  if (const HeldFolder* held = held_folder_entries(folder)) {
    std::optional<std::string> best;
    for (const auto& [entry_name, entry_kind] : held->entries) {
      if (!is_kind(entry_kind, kind) || !iequals(entry_name, name)) continue;
      if (entry_name == name) return entry_name;
      if (!best || entry_name < *best) best = entry_name;
    }
    return best;
  }
  const fs::path dir = folder.empty() ? fs::path{"."} : fs::path{folder};
  if (is_kind(dir / name, kind)) return std::string{name};
  std::optional<std::string> best;
  std::error_code ec;
  for (fs::directory_iterator it{dir, ec}, end; !ec && it != end; it.increment(ec)) {
    std::string entry_name = it->path().filename().string();
    std::error_code status_ec;
    if (!iequals(entry_name, name) || !is_kind(it->status(status_ec), kind)) continue;
    if (!best || entry_name < *best) best = std::move(entry_name);
  }
  return best;
}

// The path names an entry of the given kind exactly as written: then every
// component of it is its own real name.
bool exact_entry(const std::string& path, Kind kind) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return false;
  switch (kind) {
    case Kind::file: return S_ISREG(st.st_mode);
    case Kind::folder: return S_ISDIR(st.st_mode);
    case Kind::any: return true;
  }
  return false;
}

// Resolves path component by component; found tells whether every component
// exists (the last one of the given kind, the others as folders).
std::string resolve_components(const std::string& path, Kind last_kind, bool& found) {
  std::string out;
  found = true;
  std::size_t pos = 0;
  while (true) {
    const std::size_t slash = path.find('/', pos);
    const bool last = slash == std::string::npos;
    const std::string_view part = std::string_view{path}.substr(pos, last ? std::string::npos : slash - pos);
    if (found && !part.empty() && part != "." && part != "..") {
      if (auto real = find_entry(out, part, last ? last_kind : Kind::folder)) {
        out += *real;
      } else {
        out += part;
        found = false;
      }
    } else {
      out += part;
    }
    if (last) break;
    out += '/';
    pos = slash + 1;
  }
  return out;
}

// As resolve_components, with a path that stands as written taken at once.
std::string resolve(const std::string& path, Kind last_kind, bool& found) {
  found = true;
  // A file of a held slot: the folder is real already, the name is looked up
  // in memory.
  const auto slash = path.find_last_of('/');
  if (slash != std::string::npos && held_folder_entries(std::string_view(path).substr(0, slash)) != nullptr) {
    const std::string_view name = std::string_view(path).substr(slash + 1);
    if (!name.empty() && name != "." && name != "..") {
      const auto real = find_entry(path.substr(0, slash), name, last_kind);
      found = real.has_value();
      return real ? path.substr(0, slash + 1) + *real : path;
    }
  }
  if (exact_entry(path, last_kind)) return path;
  return resolve_components(path, last_kind, found);
}

// The real path of the entry of the given kind found for path, if any.
std::optional<std::string> resolved_as(const std::string& path, Kind kind) {
  if (exact_entry(path, kind)) return path;
  bool found = false;
  std::string real = resolve_components(path, kind, found);
  if (!found || !is_kind(real.empty() ? fs::path{"."} : fs::path{real}, kind)) return std::nullopt;
  return real;
}

bool matches(std::string_view name, std::string_view pattern) {
  // Classic backtracking match: remember the last '*' and retry from one character further.
  std::size_t n = 0, p = 0, star = std::string_view::npos, star_n = 0;
  auto same = [](char a, char b) { return iequals(std::string_view{&a, 1}, std::string_view{&b, 1}); };
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && same(pattern[p], name[n])))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      star_n = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++star_n;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool iless(const std::string& a, const std::string& b) {
  const std::string la = to_lower(a), lb = to_lower(b);
  return la != lb ? la < lb : a < b;
}

}  // namespace

std::string resolve_path(const std::string& path) {
  bool found = false;
  return resolve(path, Kind::any, found);
}

std::string dir_lookup(const std::string& path) {
  const auto real = resolved_as(path, Kind::file);
  return real ? real->substr(real->find_last_of('/') + 1) : std::string{};
}

bool folder_exists(const std::string& path) { return resolved_as(path, Kind::folder).has_value(); }

bool file_exists(const std::string& path) { return resolved_as(path, Kind::file).has_value(); }

bool make_folder(const std::string& path) {
  const std::string real = resolve_path(path);
  std::error_code ec;
  names_changed();
  fs::create_directories(real, ec);
  return is_kind(real, Kind::folder);
}

bool copy_file(const std::string& from, const std::string& to) {
  const auto source = resolved_as(from, Kind::file);
  if (!source) return false;
  const std::string target = resolve_path(to);
  const std::string twin = target + ".copying";
  // The source is only read, and the copy is the game's own: writable even
  // when the source is not, and on the disk before it takes the target's name.
  std::vector<uint8_t> bytes;
  if (!read_file_bytes(*source, bytes) || !write_twin(twin, bytes)) return false;
  if (!move_twin_over(twin, target)) {
    remove_stale_twin(twin);
    return false;
  }
  return true;
}

bool delete_file(const std::string& path) { return remove_file(resolve_path(path)); }

bool rename_file(const std::string& from, const std::string& to) {
  const std::string source = resolve_path(from);
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(source, ec))) return false;
  return move_twin_over(source, resolve_path(to));
}

long long file_length(const std::string& path) {
  const auto real = resolved_as(path, Kind::file);
  if (!real) return -1;
  std::error_code ec;
  const auto size = fs::file_size(*real, ec);
  return ec ? -1 : static_cast<long long>(size);
}

std::vector<std::string> list_files(const std::string& folder, std::string_view pattern) {
  const bool everything = pattern == "*.*";
  std::vector<std::string> names;
  const auto dir = resolved_as(folder, Kind::folder);
  if (!dir) return names;
  std::error_code ec;
  for (fs::directory_iterator it{dir->empty() ? fs::path{"."} : fs::path{*dir}, ec}, end;
       !ec && it != end; it.increment(ec)) {
    std::error_code status_ec;
    if (!fs::is_regular_file(it->status(status_ec))) continue;
    std::string name = it->path().filename().string();
    if (everything || matches(name, pattern)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), iless);
  return names;
}

bool is_bare_file_name(std::string_view name) {
  return !name.empty() && name.find_first_of(std::string_view{"/\\:\0", 4}) == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

std::string picture_path(const std::string& folder, std::string_view name) {
  const std::string bare = trim(name);
  if (!is_bare_file_name(bare)) return {};
  const auto found = resolved_as(folder, Kind::folder);
  if (!found) return {};
  std::string dir = *found;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  const auto real = find_entry(dir, bare, Kind::file);
  if (!real) return {};
  if (dir.empty()) return *real;
  return dir.back() == '/' ? dir + *real : dir + "/" + *real;
}

std::string portrait_path(std::string_view picture) {
  const std::string name = trim(picture);
  return name == none_text ? std::string() : picture_path("pics", name);
}

}  // namespace core
