// Every sentence the narration keeps in its tables, read from the sources:
// none offers its reader a choice of words ("it\him\her") instead of making
// it, and none holds a slot that its builder would leave in the text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "narration/commentary/sentence.h"
#include "tests/support/golden_files.h"

namespace test_narration_wording {
namespace {

namespace fs = std::filesystem;

// The narration's sources: the folder beside tests/.
fs::path narration_folder() {
  return golden_file(__FILE__, "x").parent_path().parent_path().parent_path().parent_path() / "narration";
}

struct Text {
  std::string file;
  std::string text;
};

// The string literals of a source, comments left out, each run of adjacent
// literals joined into the one text the compiler makes of them.
std::vector<std::string> literals(const std::string& src) {
  std::vector<std::string> texts;
  std::string joined;
  bool open = false;
  const auto close = [&] {
    if (open) texts.push_back(joined);
    joined.clear();
    open = false;
  };
  for (std::size_t i = 0; i < src.size();) {
    if (src.compare(i, 2, "//") == 0) {
      i = src.find('\n', i);
      if (i == std::string::npos) break;
      continue;
    }
    if (src.compare(i, 2, "/*") == 0) {
      i = src.find("*/", i + 2);
      if (i == std::string::npos) break;
      i += 2;
      continue;
    }
    const char c = src[i];
    if (c == '\'') {  // a character: skipped whole
      close();
      for (++i; i < src.size() && src[i] != '\''; ++i)
        if (src[i] == '\\') ++i;
      ++i;
      continue;
    }
    if (c == '"') {
      open = true;
      for (++i; i < src.size() && src[i] != '"'; ++i) {
        if (src[i] != '\\') {
          joined += src[i];
          continue;
        }
        ++i;
        switch (src[i]) {
          case 'n': joined += '\n'; break;
          case 't': joined += '\t'; break;
          default: joined += src[i];  // \\ \" \'
        }
      }
      ++i;
      continue;
    }
    if (!std::isspace(static_cast<unsigned char>(c))) close();
    ++i;
  }
  close();
  return texts;
}

// The notations' own code (what it looks for is not a sentence).
bool builder_source(const fs::path& file) {
  const std::string name = file.filename().string();
  return name == "sentence.h" || name == "sentence.cpp" || name == "run_in_text.cpp" || name == "finish_text.cpp";
}

std::vector<Text> narration_texts() {
  std::vector<Text> all;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(narration_folder())) {
    const fs::path& file = e.path();
    if (!e.is_regular_file() || (file.extension() != ".cpp" && file.extension() != ".h")) continue;
    if (builder_source(file)) continue;
    std::ifstream in(file, std::ios::binary);
    const std::string src{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string where = fs::relative(file, narration_folder()).generic_string();
    for (std::string& text : literals(src)) all.push_back({where, std::move(text)});
  }
  return all;
}

// What is wrong with a sentence, "" when nothing.
std::string fault_of(const Text& t) {
  // "it\him\her": a choice left to the reader. Fractions ("1\2") and the
  // " \ " between two names of a team are not choices.
  static const std::regex choice(R"([A-Za-z]\\[A-Za-z])");
  if (std::regex_search(t.text, choice)) return "a choice of words";
  // Braces are the sentence builder's slots ({f1}, {2:his |her }).
  if (t.text.find_first_of("{}") != std::string::npos && !narration::well_formed(t.text)) return "a brace slot";
  // Marks of the scene builders: a worker's finisher [F] or [F3], a pair's
  // double-team move [T34].
  static const std::regex mark(R"(\[[A-Za-z0-9]*\])");
  static const std::regex known_mark(R"(\[(F|F[1-9]|T[1-9][1-9])\])");
  for (auto m = std::sregex_iterator(t.text.begin(), t.text.end(), mark); m != std::sregex_iterator(); ++m)
    if (!std::regex_match(m->str(), known_mark)) return "the mark " + m->str();
  // The angle texts name their cast as <name 2>, <team 1+2>, <his leader>;
  // only they are filled that way.
  static const std::regex cast_piece(R"(<[A-Za-z][^<>]*([1-6]|leader)>)");
  if (!t.file.starts_with("angles/") && std::regex_search(t.text, cast_piece)) return "an angle's piece";
  return "";
}

TEST(NarrationWording, NoSentenceOffersAChoiceOfWordsOrKeepsASlotItsBuilderLeaves) {
  const std::vector<Text> texts = narration_texts();
  // The sources were found: a sentence of the weapon shots is among them.
  ASSERT_TRUE(std::ranges::any_of(
      texts, [](const Text& t) { return t.text == "{f1} finds a prop head and nails {f2} with it. "; }));
  for (const Text& t : texts) {
    const std::string fault = fault_of(t);
    EXPECT_EQ(fault, "") << t.file << ": \"" << t.text << "\"";
  }
}

TEST(NarrationWording, TheCheckFindsEachFault) {
  struct Case {
    const char* file;
    const char* text;
    bool faulty;
  };
  const Case cases[] = {
      {"voices/v.cpp", "{f1} nails {f2} with it\\him\\her. ", true},
      {"voices/v.cpp", "{f1} grabs {2:his |her }arm. ", false},
      {"voices/v.cpp", "I'll go **1\\2 for that one. ", false},
      {"voices/v.cpp", "{f1} hits {f}. ", true},
      {"voices/v.cpp", "{f1} hits {f2. ", true},
      {"finishes/f.cpp", "{f1} hits the [F]! ", false},
      {"aftermath/a.cpp", "{s3} and {s4} hit the [T34] on [F1]! ", false},
      {"aftermath/a.cpp", "{s3} hits the [G]! ", true},
      {"voices/v.cpp", "{s1} bites {f2}. <shudder> ", false},
      {"voices/v.cpp", "<name 1> hits {f2}. ", true},
      {"angles/a.cpp", "<name 1> attacks <his leader>. ", false},
  };
  for (const Case& c : cases) EXPECT_EQ(fault_of({c.file, c.text}) != "", c.faulty) << c.text;
}

}  // namespace
}  // namespace test_narration_wording
