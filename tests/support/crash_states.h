// What a power cut can leave of a run of disk calls. The calls are recorded
// as they are made (core::set_disk_recorder); a model of the folders they
// touch then rebuilds, after each call, the states the disk could hold had
// the power gone there: a file's bytes and length are sure to be on the disk
// only once it was flushed, a folder's names (files made, renamed, removed)
// only once the folder was flushed. Between flushes the disk may hold the new
// bytes or the old, and each name change of a folder made since its last
// flush may be lost or kept on its own (a rename is one change: the file
// under its old name or its new one). The states rebuilt cross each folder's
// old and new names with the old and new bytes, and with each file's own
// bytes left old while the rest are new; and they lose or keep each folder's
// name changes apart: every mix of them when a folder has three or fewer,
// else each one lost while the rest are kept and each one kept while the
// rest are lost.
//
// for_each_state_played_again runs a change stopped or failed at each of its
// disk calls in turn, then the slot's next load (the roll back after a failed
// write plays the journal again in the same run), and walks the states of
// the whole run: what a power cut leaves of a first attempt played again.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/day_transaction.h"
#include "core/file_images.h"

namespace crash_states {

// The plain files of each folder the model follows, by name, with their bytes.
using Disk = std::map<std::string, std::map<std::string, std::string>>;
// The fingerprints of the states met: walks whose check depends on the state
// alone share one, so that a state reached again is checked once.
using Seen = std::set<uint64_t>;

// A path as the model names it: whole, from the root, with no link in it.
inline std::string whole_path(const std::string& path) {
  if (path.empty()) return path;
  std::string whole = std::filesystem::weakly_canonical(std::filesystem::absolute(path)).string();
  while (whole.size() > 1 && whole.back() == '/') whole.pop_back();
  return whole;
}

// Every disk call made while one of these lives, with its paths made whole
// (the game names the slot's files from the game folder, its working folder).
class Recording {
 public:
  Recording() : start_(core::disk_counts().operations) {
    core::set_disk_recorder([this](const core::DiskCall& call) {
      calls.push_back(call);
      calls.back().path = whole_path(call.path);
      calls.back().to = whole_path(call.to);
      operations.push_back(core::disk_counts().operations - start_);
    });
  }
  ~Recording() { core::set_disk_recorder({}); }
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;
  std::vector<core::DiskCall> calls;
  // Each call's place among every disk call made since the recording began
  // (reads included), from 1: what core::inject_disk_fault counts.
  std::vector<long> operations;

 private:
  long start_;
};

// The files of `folders` (their real paths) as they are now.
inline Disk read_disk(const std::vector<std::filesystem::path>& folders) {
  Disk disk;
  for (const auto& folder : folders) {
    auto& files = disk[folder.string()];
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      files[entry.path().filename().string()] =
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  return disk;
}

// Puts `disk` in place of what its folders hold (their subfolders are left alone).
inline void write_disk(const Disk& disk) {
  for (const auto& [folder, files] : disk) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (!entry.is_directory()) std::filesystem::remove(entry.path());
    for (const auto& [name, bytes] : files)
      std::ofstream(std::filesystem::path(folder) / name, std::ios::binary) << bytes;
  }
}

namespace detail {
inline void hash_in(uint64_t& hash, std::string_view text) {
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  hash = (hash ^ 0xFF) * 1099511628211ull;
}
inline void hash_in(uint64_t& hash, uint64_t value) {
  for (int k = 0; k < 8; ++k) hash = (hash ^ ((value >> (8 * k)) & 0xFF)) * 1099511628211ull;
}
inline uint64_t hash_of(std::string_view bytes) {
  uint64_t hash = 14695981039346656037ull;
  hash_in(hash, bytes);
  return hash;
}
}  // namespace detail

// A fingerprint of a state, to meet each once.
inline uint64_t fingerprint(const Disk& disk) {
  uint64_t hash = 14695981039346656037ull;
  for (const auto& [folder, files] : disk) {
    detail::hash_in(hash, folder);
    for (const auto& [name, bytes] : files) {
      detail::hash_in(hash, name);
      detail::hash_in(hash, detail::hash_of(bytes));
    }
  }
  return hash;
}

// Hands `visit` each state a power cut could leave after each of `calls`,
// made on a disk that held `start` (all of it flushed), once (once for all
// walks sharing `seen`), with the number of calls made before it.
inline void for_each_state(const Disk& start, const std::vector<core::DiskCall>& calls,
                           const std::function<void(std::size_t calls_made, const Disk&)>& visit,
                           Seen* seen = nullptr) {
  struct File {
    std::string now, kept;
    std::optional<uint64_t> now_hash, kept_hash;
    uint64_t hash(bool new_bytes) {
      auto& cached = new_bytes ? now_hash : kept_hash;
      if (!cached) cached = detail::hash_of(new_bytes ? now : kept);
      return *cached;
    }
  };
  // One change of a folder's names since its last flush: `name` made (or
  // given) the file `file`, or removed; a rename within the folder is one
  // change, from `from` to `name`.
  struct NameChange {
    std::string name, from;
    std::size_t file = 0;
    bool removal = false;
  };
  struct Folder {
    std::map<std::string, std::size_t> now, kept;  // name -> file
    std::vector<NameChange> changes;              // made since the last flush, in order
  };
  std::vector<File> files;
  std::map<std::string, Folder> folders;
  for (const auto& [path, names] : start) {
    Folder& folder = folders[path];
    for (const auto& [name, bytes] : names) {
      folder.now[name] = folder.kept[name] = files.size();
      files.push_back({bytes, bytes, {}, {}});
    }
  }
  std::map<int, std::size_t> open_files;
  std::map<int, std::string> open_folders;
  const auto split = [&](const std::string& path) -> std::pair<Folder*, std::string> {
    const std::filesystem::path p(path);
    const auto it = folders.find(p.parent_path().string());
    return {it == folders.end() ? nullptr : &it->second, p.filename().string()};
  };
  // A folder's names with the changes picked by `kept` (one flag a change) kept.
  const auto names_with = [](const Folder& folder, const std::vector<bool>& kept) {
    std::map<std::string, std::size_t> names = folder.kept;
    for (std::size_t k = 0; k < folder.changes.size(); ++k) {
      if (!kept[k]) continue;
      const NameChange& change = folder.changes[k];
      if (change.removal) {
        names.erase(change.name);
      } else if (change.from.empty()) {
        names[change.name] = change.file;
      } else if (const auto it = names.find(change.from); it != names.end()) {
        names[change.name] = it->second;
        names.erase(it);
      }
    }
    return names;
  };
  // The mixes of a folder's name changes beyond none and all.
  const auto mixes = [](std::size_t count) {
    std::vector<std::vector<bool>> out;
    if (count <= 3) {
      for (unsigned pick = 1; pick + 1 < (1u << count); ++pick) {
        std::vector<bool> kept(count);
        for (std::size_t k = 0; k < count; ++k) kept[k] = ((pick >> k) & 1) != 0;
        out.push_back(kept);
      }
      return out;
    }
    for (std::size_t k = 0; k < count; ++k) {
      std::vector<bool> one_lost(count, true), one_kept(count, false);
      one_lost[k] = false;
      one_kept[k] = true;
      out.push_back(one_lost);
      out.push_back(one_kept);
    }
    return out;
  };
  Seen own;
  Seen& met = seen != nullptr ? *seen : own;
  // The state with each folder's names as given and each file's bytes new
  // or old; `old_one` is a file whose bytes are taken old whatever `new_bytes`.
  // Its fingerprint is taken from the files' own, so a state met before is
  // never built.
  const auto add = [&](std::size_t at, const std::vector<std::map<std::string, std::size_t>>& names, bool new_bytes,
                       std::size_t old_one) {
    uint64_t hash = 14695981039346656037ull;
    std::size_t k = 0;
    for (const auto& [path, folder] : folders) {
      detail::hash_in(hash, path);
      for (const auto& [name, file] : names[k]) {
        detail::hash_in(hash, name);
        detail::hash_in(hash, files[file].hash(new_bytes && file != old_one));
      }
      ++k;
    }
    if (!met.insert(hash).second) return;
    Disk disk;
    k = 0;
    for (const auto& [path, folder] : folders) {
      auto& out = disk[path];
      for (const auto& [name, file] : names[k])
        out[name] = new_bytes && file != old_one ? files[file].now : files[file].kept;
      ++k;
    }
    visit(at, disk);
  };
  for (std::size_t at = 0; at <= calls.size(); ++at) {
    const std::size_t none = files.size();
    // Each folder's names all old or all new, crossed with every kind of bytes.
    const unsigned every_folder = (1u << folders.size()) - 1;
    std::vector<std::map<std::string, std::size_t>> names(folders.size());
    const auto whole_names = [&](unsigned new_names, std::size_t except) {
      std::size_t k = 0;
      for (const auto& [path, folder] : folders) {
        if (k != except) names[k] = (new_names >> k) & 1 ? folder.now : folder.kept;
        ++k;
      }
    };
    for (unsigned new_names = 0; new_names <= every_folder; ++new_names) {
      whole_names(new_names, folders.size());
      for (bool new_bytes : {false, true}) add(at, names, new_bytes, none);
      for (std::size_t f = 0; f < files.size(); ++f)
        if (files[f].now != files[f].kept) add(at, names, true, f);
    }
    // One folder's name changes mixed, the other folders' all old or all
    // new, with the bytes all old or all new.
    std::size_t k = 0;
    for (const auto& [path, folder] : folders) {
      for (const std::vector<bool>& kept : mixes(folder.changes.size())) {
        names[k] = names_with(folder, kept);
        for (unsigned new_names = 0; new_names <= every_folder; ++new_names) {
          if ((new_names >> k) & 1) continue;
          whole_names(new_names, k);
          for (bool new_bytes : {false, true}) add(at, names, new_bytes, none);
        }
      }
      ++k;
    }
    if (at == calls.size()) break;
    const core::DiskCall& call = calls[at];
    const auto changed = [&](File& file) { file.now_hash.reset(); };
    switch (call.kind) {
      case core::DiskCall::Kind::open: {
        open_files.erase(call.fd);
        open_folders.erase(call.fd);
        if (folders.count(call.path) != 0) {
          open_folders[call.fd] = call.path;
          break;
        }
        auto [folder, name] = split(call.path);
        if (folder == nullptr) break;
        auto it = folder->now.find(name);
        if (it == folder->now.end()) {
          if ((call.flags & O_CREAT) == 0) break;
          it = folder->now.emplace(name, files.size()).first;
          folder->changes.push_back({.name = name, .from = {}, .file = files.size(), .removal = false});
          files.push_back({{}, {}, {}, {}});
        }
        if ((call.flags & O_TRUNC) != 0) {
          files[it->second].now.clear();
          changed(files[it->second]);
        }
        open_files[call.fd] = it->second;
        break;
      }
      case core::DiskCall::Kind::write: {
        const auto it = open_files.find(call.fd);
        if (it == open_files.end()) break;
        std::string& bytes = files[it->second].now;
        const auto end = static_cast<std::size_t>(call.at) + call.bytes.size();
        if (bytes.size() < end) bytes.resize(end, '\0');
        std::copy(call.bytes.begin(), call.bytes.end(), bytes.begin() + call.at);
        changed(files[it->second]);
        break;
      }
      case core::DiskCall::Kind::truncate:
        if (const auto it = open_files.find(call.fd); it != open_files.end()) {
          files[it->second].now.resize(static_cast<std::size_t>(call.at), '\0');
          changed(files[it->second]);
        }
        break;
      case core::DiskCall::Kind::flush:
        if (const auto it = open_files.find(call.fd); it != open_files.end()) {
          File& file = files[it->second];
          file.kept = file.now;
          file.kept_hash = file.now_hash;
        }
        if (const auto it = open_folders.find(call.fd); it != open_folders.end()) {
          Folder& folder = folders[it->second];
          folder.kept = folder.now;
          folder.changes.clear();
        }
        break;
      case core::DiskCall::Kind::rename: {
        auto [from, from_name] = split(call.path);
        auto [to, to_name] = split(call.to);
        if (from == nullptr || to == nullptr || from->now.count(from_name) == 0) break;
        const std::size_t file = from->now[from_name];
        from->now.erase(from_name);
        to->now[to_name] = file;
        if (from == to) {
          from->changes.push_back({.name = to_name, .from = from_name, .file = file, .removal = false});
        } else {
          from->changes.push_back({.name = from_name, .from = {}, .file = file, .removal = true});
          to->changes.push_back({.name = to_name, .from = {}, .file = file, .removal = false});
        }
        break;
      }
      case core::DiskCall::Kind::unlink:
        if (auto [folder, name] = split(call.path); folder != nullptr && folder->now.count(name) != 0) {
          folder->now.erase(name);
          folder->changes.push_back({.name = name, .from = {}, .file = 0, .removal = true});
        }
        break;
      case core::DiskCall::Kind::mkdir:
        break;
    }
  }
}

// The walk of a first attempt played again: for each disk call N of
// `action`, the start put back (`reset`), then `action` run with call N
// failing, either stopped there (the program killed: the calls after it fail
// too and change nothing) or with EIO (the program goes on and puts the slot
// right at once), and then `load`, the program's next start (nothing held in
// memory). Every state a power cut could leave at any moment of that run is
// handed to `check` once, for all the runs, after it was written in place of
// what `folders` hold.
inline void for_each_state_played_again(const std::vector<std::filesystem::path>& folders,
                                        const std::function<void()>& reset, const std::function<void()>& action,
                                        const std::function<void()>& load, const std::function<void()>& check) {
  reset();
  const Disk start = read_disk(folders);
  const long before = core::disk_counts().operations;
  action();
  const long calls = core::disk_counts().operations - before;
  ASSERT_GT(calls, 0);
  Seen seen;
  for (const bool stop : {true, false}) {
    for (long at = 1; at <= calls; ++at) {
      SCOPED_TRACE(std::string(stop ? "stopped" : "EIO") + " at disk call " + std::to_string(at) + " of " +
                   std::to_string(calls) + ", then loaded");
      reset();
      ASSERT_EQ(read_disk(folders), start) << "the start was not put back";
      std::vector<core::DiskCall> made;
      {
        Recording recording;
        core::inject_disk_fault({.at = at, .error = EIO, .stop = stop});
        action();
        core::clear_disk_fault();
        core::forget_running_day();
        load();
        made = recording.calls;
      }
      for_each_state(
          start, made,
          [&](std::size_t calls_made, const Disk& disk) {
            SCOPED_TRACE("a power cut after disk call " + std::to_string(calls_made) + " of " +
                         std::to_string(made.size()) + " (the load's included)");
            core::forget_running_day();
            write_disk(disk);
            check();
          },
          &seen);
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace crash_states
