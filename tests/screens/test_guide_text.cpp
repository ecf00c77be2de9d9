// The guide's chapters laid out for the guide box: paragraphs joined so they
// wrap to the box, underlined headings, lists, and tables whose cells go on
// under their column.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "games/guide_text.h"

namespace test_guide_text {
namespace {

using Kind = forms::TextBlock::Kind;
using Rows = std::vector<std::vector<std::string>>;

// A line of "=" or "-" under a title makes it a heading and is dropped. Lines up to a blank line
// join into one paragraph with a single space, and the "\r\n" ending is dropped as well.
TEST(GuideText, ParagraphsJoinAndHeadingsLoseTheirUnderline) {
  const auto blocks = guide_blocks(
      "CHAPTER 3: BOOKING\n"
      "==================\n"
      "\n"
      "Booking is the heart of Tarnvale. On the day of a TV show or an event,\r\n"
      "Next Day opens the card.\n"
      "\n"
      "The TV card\n"
      "-----------\n"
      "A TV show has eleven segment slots.\n");
  ASSERT_EQ(blocks.size(), 4u);
  EXPECT_EQ(blocks[0].kind, Kind::heading);
  EXPECT_EQ(blocks[0].rows, (Rows{{"CHAPTER 3: BOOKING"}}));
  EXPECT_EQ(blocks[1].kind, Kind::paragraph);
  EXPECT_EQ(blocks[1].rows,
            (Rows{{"Booking is the heart of Tarnvale. On the day of a TV show or an event, Next Day opens the card."}}));
  EXPECT_EQ(blocks[2].kind, Kind::heading);
  EXPECT_EQ(blocks[2].rows, (Rows{{"The TV card"}}));
  EXPECT_EQ(blocks[3].rows, (Rows{{"A TV show has eleven segment slots."}}));
}

// Each table's indent comes from its two leading blanks. Cells are split at the wide gaps; the
// single-spaced "Limit official competitors to roster split" stays one cell. The indented lines
// below it continue the second column's cell and are joined with a space. The blank line starts a
// second table.
TEST(GuideText, TablesKeepTheirColumnsAndCellsGoOnUnderTheirColumn) {
  const auto blocks = guide_blocks(
      "  Time slot        Bookable slots   Minimum matches\n"
      "  Early Evening         1-8                3\n"
      "  Prime Time            1-11               4\n"
      "\n"
      "  Book / Remove   Books a slot through the booking sheet, or clears it.\n"
      "  Limit official competitors to roster split\n"
      "                  If your promotion uses roster splits, only workers\n"
      "                  of the chosen split are offered.\n"
      "  Back            Returns to the main screen.\n");
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].kind, Kind::table);
  EXPECT_EQ(blocks[0].indent, 2);
  EXPECT_EQ(blocks[0].rows, (Rows{{"Time slot", "Bookable slots", "Minimum matches"},
                                  {"Early Evening", "1-8", "3"},
                                  {"Prime Time", "1-11", "4"}}));
  EXPECT_EQ(blocks[1].kind, Kind::table);
  EXPECT_EQ(blocks[1].rows,
            (Rows{{"Book / Remove", "Books a slot through the booking sheet, or clears it."},
                  {"Limit official competitors to roster split",
                   "If your promotion uses roster splits, only workers of the chosen split are offered."},
                  {"Back", "Returns to the main screen."}}));
}

// Indent counts leading blanks, and hang is the marker's width with its blank: "1. " gives 3 and
// "- " gives 2. Lines indented to indent plus hang continue the item.
TEST(GuideText, ListItemsGoOnOnTheirDeeperLines) {
  const auto blocks = guide_blocks(
      " 1. From the main menu choose New Game.\n"
      " 2. Pick a promotion from the list. Its size\n"
      "    and money are shown.\n"
      "  - the event's commentary team. It is set\n"
      "    on the events calendar.\n");
  ASSERT_EQ(blocks.size(), 3u);
  const struct {
    int indent, hang;
    std::string text;
  } expected[] = {
      {1, 3, "1. From the main menu choose New Game."},
      {1, 3, "2. Pick a promotion from the list. Its size and money are shown."},
      {2, 2, "- the event's commentary team. It is set on the events calendar."},
  };
  for (std::size_t k = 0; k < blocks.size(); ++k) {
    EXPECT_EQ(blocks[k].kind, Kind::paragraph);
    EXPECT_EQ(blocks[k].indent, expected[k].indent) << k;
    EXPECT_EQ(blocks[k].hang, expected[k].hang) << k;
    EXPECT_EQ(blocks[k].rows, (Rows{{expected[k].text}})) << k;
  }
}

// Reads chapters 0 to 11 from the built game folder in binary mode, so any "\r" reaches
// `guide_blocks` unchanged.
TEST(GuideText, EveryShippedChapterLaysOutWithoutRaggedLines) {
  for (int chapter = 0; chapter <= 11; ++chapter) {
    SCOPED_TRACE(chapter);
    std::ifstream in(std::string(TARNVALE_BUILT_GAMEFOLDER) + "/guide/ZVD_Guide" + std::to_string(chapter) + ".txt",
                     std::ios::binary);
    ASSERT_TRUE(in);
    const auto blocks = guide_blocks({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    ASSERT_FALSE(blocks.empty());
    for (const auto& block : blocks) {
      for (const auto& row : block.rows) {
        // Every row of a block must have as many cells as its first row. Cells must hold neither a
        // newline nor two blanks in a row, which would show lines that failed to join.
        EXPECT_EQ(row.size(), block.rows.front().size());
        for (const auto& cell : row) {
          EXPECT_EQ(cell.find('\n'), std::string::npos) << cell;
          EXPECT_EQ(cell.find("  "), std::string::npos) << cell;
        }
      }
    }
  }
}

}  // namespace
}  // namespace test_guide_text
