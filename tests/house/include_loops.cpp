// The house rule between folders: no two files of different folders include
// each other, directly or around a loop. A file's .h and .cpp count as one
// unit; the program reads every "#include" of the sources under the given
// root (the tests, benchmarks, fuzzers, assets, docs and build folders
// aside), prints each loop of units that spans several folders, and fails
// when there is one.
//
//   include_loops <source root>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Skipped folders are not descended into at any depth: hidden ones, any name starting with "build"
// (such as "build-debug") and the fixed names.
bool skipped_folder(const std::string& name) {
  static const std::set<std::string> skipped = {"tests", "bench", "fuzz", "third_party", "assets", "docs"};
  return name.starts_with('.') || name.starts_with("build") || skipped.contains(name);
}

// "booking/frmBooking.cpp" -> "booking/frmBooking"
std::string unit_of(const std::string& path) { return fs::path(path).replace_extension().generic_string(); }

// Takes the text before the first slash. A unit at the root, such as "main", has no slash, so it
// forms its own folder.
std::string folder_of(const std::string& unit) { return unit.substr(0, unit.find('/')); }

std::vector<std::string> source_files(const fs::path& root) {
  std::vector<std::string> files;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    // Stops the iterator from entering the skipped folder; `continue` also keeps the folder entry
    // itself out of the list.
    if (it->is_directory() && skipped_folder(it->path().filename().string())) {
      it.disable_recursion_pending();
      continue;
    }
    const std::string ext = it->path().extension().string();
    if (it->is_regular_file() && (ext == ".h" || ext == ".cpp")) {
      // Paths are kept relative to the root with forward slashes, so they compare equal to the
      // quoted text of an include.
      files.push_back(fs::relative(it->path(), root).generic_string());
    }
  }
  return files;
}

// The quoted includes of a file that name a file of the tree.
std::vector<std::string> includes_of(const fs::path& root, const std::string& file) {
  std::ifstream in(root / file, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  std::vector<std::string> found;
  const std::string mark = "#include \"";
  // The search is plain text, so a matching include inside a comment or a string counts too.
  // Searching on from `at + 1` finds the next mark after this one.
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
    const auto start = at + mark.size();
    const auto end = text.find('"', start);
    if (end == std::string::npos) break;
    const std::string target = text.substr(start, end - start);
    // A target is looked up only from the root, so an include written relative to the including
    // file's own folder is not counted as an edge.
    if (fs::exists(root / target)) found.push_back(target);
  }
  return found;
}

// Tarjan's strongly connected components over the unit graph.
class Components {
 public:
  // Every unit is a key of `edges`, so each unit lands in exactly one component, including a unit
  // that includes nothing.
  explicit Components(const std::map<std::string, std::set<std::string>>& edges) : edges_(edges) {
    for (const auto& [unit, targets] : edges_) {
      if (!index_.contains(unit)) visit(unit);
    }
  }
  const std::vector<std::vector<std::string>>& found() const { return found_; }

 private:
  void visit(const std::string& v) {
    // `index_` is the visiting order. `low_` is the smallest index reachable through the stack,
    // lowered below.
    index_[v] = low_[v] = next_++;
    stack_.push_back(v);
    on_stack_.insert(v);
    if (auto it = edges_.find(v); it != edges_.end()) {
      for (const std::string& w : it->second) {
        if (!index_.contains(w)) {
          visit(w);
          low_[v] = std::min(low_[v], low_[w]);
        } else if (on_stack_.contains(w)) {
          low_[v] = std::min(low_[v], index_[w]);
        }
      }
    }
    // Only the first-visited unit of its component has low equal to index. Other units stay on the
    // stack for that root to collect.
    if (low_[v] != index_[v]) return;
    std::vector<std::string> component;
    std::string w;
    do {
      w = stack_.back();
      stack_.pop_back();
      on_stack_.erase(w);
      component.push_back(w);
    } while (w != v);
    found_.push_back(std::move(component));
  }

  // Only a reference is held, so the map must outlive this object.
  const std::map<std::string, std::set<std::string>>& edges_;
  std::map<std::string, int> index_, low_;
  std::vector<std::string> stack_;
  std::set<std::string> on_stack_;
  std::vector<std::vector<std::string>> found_;
  int next_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: include_loops <source root>\n";
    return 2;
  }
  const fs::path root = argv[1];
  if (!fs::is_directory(root)) {
    std::cerr << "no folder " << root << "\n";
    return 2;
  }
  std::map<std::string, std::set<std::string>> edges;
  const std::vector<std::string> files = source_files(root);
  for (const std::string& file : files) {
    const std::string unit = unit_of(file);
    // Adds the unit as a node even when it has no includes, so it is still visited.
    edges[unit];
    for (const std::string& target : includes_of(root, file)) {
      // Drops a unit's edge to itself; for example, "core/dates.cpp" including "core/dates.h"
      // joins the single unit "core/dates".
      if (unit_of(target) != unit) edges[unit].insert(unit_of(target));
    }
  }
  if (files.empty()) {
    std::cerr << "no sources under " << root << "\n";
    return 2;
  }

  const Components components(edges);
  int loops = 0;
  // Taken by copy because it is sorted below.
  for (std::vector<std::string> component : components.found()) {
    std::map<std::string, std::vector<std::string>> by_folder;
    for (const std::string& unit : component) by_folder[folder_of(unit)].push_back(unit);
    // A component within one folder, including a single unit, is not a cross-folder loop.
    if (by_folder.size() < 2) continue;
    ++loops;
    std::cout << "loop of " << component.size() << " units over " << by_folder.size() << " folders:\n";
    const std::set<std::string> members(component.begin(), component.end());
    std::sort(component.begin(), component.end());
    for (const std::string& unit : component) {
      for (const std::string& target : edges[unit]) {
        // Prints only those edges that stay inside the loop and cross a folder boundary.
        if (members.contains(target) && folder_of(target) != folder_of(unit)) {
          std::cout << "  " << unit << " -> " << target << "\n";
        }
      }
    }
  }
  std::cout << loops << " cross-folder loops\n";
  // Exits with 0 when there are no loops and 1 when there are; usage and folder errors exit with 2
  // earlier.
  return loops == 0 ? 0 : 1;
}
