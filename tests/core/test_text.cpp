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

// Every byte stands for one character and back, so a kept text shown on a
// screen and read off it again is the same bytes.
TEST(StoredText, EveryByteIsOneCharacterAndBack) {
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t code = stored_char(static_cast<unsigned char>(byte));
    EXPECT_EQ(stored_byte(code), byte) << byte;
    const std::string one(1, static_cast<char>(byte));
    std::string back;
    EXPECT_TRUE(stored_from_utf8(utf8_from_stored(one), back)) << byte;
    EXPECT_EQ(back, one) << byte;
  }
}

TEST(StoredText, TheCodePageAndWhatItHasNot) {
  struct Case {
    const char* utf8;
    const char* stored;
    bool whole;
  };
  const Case cases[] = {
      {"Iron Vale", "Iron Vale", true},
      {"Ren\xC3\xA9" "e", "Ren\xE9" "e", true},        // é
      {"\xC3\x9Cmit \xC3\xBF", "\xDCmit \xFF", true},  // Ü, ÿ
      {"\xE2\x82\xAC" "5", "\x80" "5", true},          // the euro sign
      {"\xE2\x80\x9C" "Ace\xE2\x80\x9D \xE2\x80\x94 \xC5\xA0", "\x93" "Ace\x94 \x97 \x8A", true},  // “ ” — Š
      {"\xC2\x81", "\x81", true},                      // a byte the code page leaves free
      {"Ko\xC5\x82", "Ko?", false},                    // ł (Polish) has no byte
      {"Storm \xF0\x9F\x98\x80", "Storm ?", false},    // an emoji
      {"\xE6\x9D\xB1", "?", false},                    // 東
      {"A\xC3", "A?", false},                          // cut inside a letter
      {"\xC0\xAF", "??", false},                       // an over-long form
      {"\xED\xA0\x80", "?", false},                    // half of a pair
  };
  for (const Case& c : cases) {
    std::string stored;
    EXPECT_EQ(stored_from_utf8(c.utf8, stored), c.whole) << c.utf8;
    EXPECT_EQ(stored, c.stored) << c.utf8;
  }
  EXPECT_EQ(utf8_from_stored("Ren\xE9" "e \x80\x97"), "Ren\xC3\xA9" "e \xE2\x82\xAC\xE2\x80\x94");
  EXPECT_EQ(stored_byte(0x0080), -1);
  EXPECT_EQ(stored_byte(0x1F600), -1);
}

}  // namespace
}  // namespace test_text
}  // namespace core
