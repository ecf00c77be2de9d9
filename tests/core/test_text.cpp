#include "core/text.h"

#include <gtest/gtest.h>

#include <string>

namespace core {
namespace test_text {
namespace {

TEST(Text, TrimDropsBlanksAndZeroPadding) {
  using namespace std::string_literals;
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"   ", ""},
      {"  Maelis  ", "Maelis"},
      {"\tdata/\r\n", "data/"},
      {"Iron Vale\0\0\0"s, "Iron Vale"},
      {"Iron  Vale   \0 \0"s, "Iron  Vale"},
      {"a", "a"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(trim(in), out) << in;
}

TEST(Text, CaseHelpersTouchOnlyAsciiLetters) {
  EXPECT_EQ(to_upper("Gfx/zvd_Title.jpg 9"), "GFX/ZVD_TITLE.JPG 9");
  EXPECT_EQ(to_lower("Gfx/ZVD_Title.JPG 9"), "gfx/zvd_title.jpg 9");
  EXPECT_EQ(to_upper("février"), "FéVRIER");
}

TEST(Text, IEquals) {
  EXPECT_TRUE(iequals("ZVD_Back.jpg", "zvd_back.JPG"));
  EXPECT_TRUE(iequals("", ""));
  EXPECT_FALSE(iequals("ZVD_Back.jpg", "ZVD_Back.jpg "));
  EXPECT_FALSE(iequals("data", "date"));
  EXPECT_FALSE(iequals("[", "{"));
}

}  // namespace
}  // namespace test_text
}  // namespace core
