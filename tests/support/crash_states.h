// What a power cut can leave of a run of disk calls. The calls are recorded
// as they are made (core::set_disk_recorder); a model of the folders they
// touch then rebuilds, after each call, the states the disk could hold had
// the power gone there: a file's bytes and length are sure to be on the disk
// only once it was flushed, a folder's names (files made, renamed, removed)
// only once the folder was flushed. Between flushes the disk may hold the new
// bytes or the old, the new names or the old, in any mix; the states rebuilt
// cross each folder's old and new names with the old and new bytes, and with
// each file's own bytes left old while the rest are new.
#pragma once

#include <fcntl.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/file_images.h"

namespace crash_states {

// The plain files of each folder the model follows, by name, with their bytes.
using Disk = std::map<std::string, std::map<std::string, std::string>>;

// Every disk call made while one of these lives.
class Recording {
 public:
  Recording() {
    core::set_disk_recorder([this](const core::DiskCall& call) { calls.push_back(call); });
  }
  ~Recording() { core::set_disk_recorder({}); }
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;
  std::vector<core::DiskCall> calls;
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

// A fingerprint of a state, to meet each once.
inline uint64_t fingerprint(const Disk& disk) {
  uint64_t hash = 14695981039346656037ull;
  const auto take = [&](const std::string& text) {
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    hash = (hash ^ 0xFF) * 1099511628211ull;
  };
  for (const auto& [folder, files] : disk) {
    take(folder);
    for (const auto& [name, bytes] : files) {
      take(name);
      take(bytes);
    }
  }
  return hash;
}

// Hands `visit` each state a power cut could leave after each of `calls`,
// made on a disk that held `start` (all of it flushed), once, with the
// number of calls made before it.
inline void for_each_state(const Disk& start, const std::vector<core::DiskCall>& calls,
                           const std::function<void(std::size_t calls_made, const Disk&)>& visit) {
  struct File {
    std::string now, kept;
  };
  struct Folder {
    std::map<std::string, std::size_t> now, kept;  // name -> file
  };
  std::vector<File> files;
  std::map<std::string, Folder> folders;
  for (const auto& [path, names] : start) {
    Folder& folder = folders[path];
    for (const auto& [name, bytes] : names) {
      folder.now[name] = folder.kept[name] = files.size();
      files.push_back({bytes, bytes});
    }
  }
  std::map<int, std::size_t> open_files;
  std::map<int, std::string> open_folders;
  const auto split = [&](const std::string& path) -> std::pair<Folder*, std::string> {
    const std::filesystem::path p(path);
    const auto it = folders.find(p.parent_path().string());
    return {it == folders.end() ? nullptr : &it->second, p.filename().string()};
  };
  // The disk with each folder's names new or old (folder k new when bit k
  // of `new_names` is set) and each file's bytes new or old; `old_one` is a
  // file whose bytes are taken old whatever `new_bytes`.
  const auto state = [&](unsigned new_names, bool new_bytes, std::size_t old_one) {
    Disk disk;
    unsigned bit = 1;
    for (const auto& [path, folder] : folders) {
      auto& out = disk[path];
      for (const auto& [name, file] : (new_names & bit) != 0 ? folder.now : folder.kept)
        out[name] = new_bytes && file != old_one ? files[file].now : files[file].kept;
      bit <<= 1;
    }
    return disk;
  };
  std::set<uint64_t> seen;
  const auto add = [&](std::size_t at, const Disk& disk) {
    if (seen.insert(fingerprint(disk)).second) visit(at, disk);
  };
  for (std::size_t at = 0; at <= calls.size(); ++at) {
    const std::size_t none = files.size();
    const unsigned every_folder = (1u << folders.size()) - 1;
    for (unsigned new_names = 0; new_names <= every_folder; ++new_names) {
      for (bool new_bytes : {false, true}) add(at, state(new_names, new_bytes, none));
      for (std::size_t f = 0; f < files.size(); ++f)
        if (files[f].now != files[f].kept) add(at, state(new_names, true, f));
    }
    if (at == calls.size()) break;
    const core::DiskCall& call = calls[at];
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
          files.push_back({});
        }
        if ((call.flags & O_TRUNC) != 0) files[it->second].now.clear();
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
        break;
      }
      case core::DiskCall::Kind::truncate:
        if (const auto it = open_files.find(call.fd); it != open_files.end())
          files[it->second].now.resize(static_cast<std::size_t>(call.at), '\0');
        break;
      case core::DiskCall::Kind::flush:
        if (const auto it = open_files.find(call.fd); it != open_files.end()) files[it->second].kept = files[it->second].now;
        if (const auto it = open_folders.find(call.fd); it != open_folders.end())
          folders[it->second].kept = folders[it->second].now;
        break;
      case core::DiskCall::Kind::rename: {
        auto [from, from_name] = split(call.path);
        auto [to, to_name] = split(call.to);
        if (from == nullptr || to == nullptr || from->now.count(from_name) == 0) break;
        const std::size_t file = from->now[from_name];
        from->now.erase(from_name);
        to->now[to_name] = file;
        break;
      }
      case core::DiskCall::Kind::unlink:
        if (auto [folder, name] = split(call.path); folder != nullptr) folder->now.erase(name);
        break;
      case core::DiskCall::Kind::mkdir:
        break;
    }
  }
}

}  // namespace crash_states
