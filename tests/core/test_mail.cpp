// Random numbers, the inbox writer and rating texts.
#include <map>
#include <set>
#include <string>

#include "core/dates.h"
#include "core/files.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/text.h"
#include "data_folder_fixture.h"

namespace common_routines_test {
namespace test_mail {
namespace {

// A rating paired with the text rating_text is expected to produce for it.
struct RatingCase {
  int16_t rating;
  const char* text;
};

// Each rating shows as hundredths with two decimals: 7 gives "0.07", 305 gives "3.05", and 32767,
// the largest int16_t, gives "327.67".
TEST(RatingText, TwoDecimalsAlways) {
  const RatingCase cases[] = {
      {0, "0.00"},   {7, "0.07"},   {9, "0.09"},   {10, "0.10"},     {40, "0.40"},
      {100, "1.00"}, {101, "1.01"}, {199, "1.99"}, {300, "3.00"},    {305, "3.05"},
      {345, "3.45"}, {1234, "12.34"}, {32767, "327.67"},
  };
  for (const auto& c : cases) EXPECT_EQ(rating_text(c.rating), c.text) << c.rating;
}

// A bound n and the set of values random_number(n) may return for it.
struct RangeCase {
  int n;
  std::set<int> allowed;
};

// For n of 1 or more the draws must lie in 1..n and, over 4000 tries, hit every value. For 0 the
// only allowed value is 1, and for -5 the draws must fall within -4..1, but there every value need
// not appear.
TEST(RandomNumber, StaysInItsRangeAndCoversIt) {
  seed_random(1999);
  const RangeCase cases[] = {
      {1, {1}},
      {0, {1}},
      {2, {1, 2}},
      {-5, {-4, -3, -2, -1, 0, 1}},
  };
  for (const auto& c : cases) {
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) ++seen[random_number(c.n)];
    for (const auto& [value, count] : seen) {
      EXPECT_TRUE(c.allowed.count(value)) << "n " << c.n << " gave " << value;
    }
    if (c.n >= 1) {
      EXPECT_EQ(seen.size(), c.allowed.size()) << "n " << c.n;
    }
  }
}

// 20000 draws of random_number(2) must give a count of 1s within 400 (draws/50) of 10000.
TEST(RandomNumber, TwoSidesOfACoinComeUpEqually) {
  seed_random(42);
  int ones = 0;
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) ones += random_number(2) == 1;
  EXPECT_NEAR(ones, draws / 2, draws / 50);
}

// Fifty draws from 1..1000 made straight after seeding must give more than 40 distinct values.
TEST(RandomNumber, DrawsInQuickSuccessionVary) {
  seed_random(5);
  std::set<int> values;
  for (int i = 0; i < 50; ++i) values.insert(random_number(1000));
  EXPECT_GT(values.size(), 40u);
}

class Mail : public DataFolderTest {};

// Sender, text and picture are trimmed before storing, and the 400-character text is cut to 350.
// The date 7 March 2004 is written as "07/03/04". news_count is 0 here and 1 after a second
// message, one less than the records in the file.
TEST_F(Mail, FirstMessageCreatesTheInbox) {
  game_date = make_date(2004, 3, 7);
  ASSERT_FALSE(std::filesystem::exists(file("news.dat")));
  const std::string long_text(400, 'x');

  add_mail("   Maelis Corbin  ", "  " + long_text, " Maelis ");

  const auto inbox = read_file<MailRecord>("news.dat");
  ASSERT_EQ(inbox.size(), 1u);
  EXPECT_EQ(inbox[0].sender, fixed_text("Maelis Corbin", 30));
  EXPECT_EQ(inbox[0].date_text, fixed_text("07/03/04", 10));
  EXPECT_EQ(inbox[0].text, std::string(350, 'x'));
  EXPECT_EQ(inbox[0].picture, fixed_text("Maelis", 20));
  EXPECT_EQ(news_pos, 1);
  EXPECT_EQ(news_count, 0);
  EXPECT_EQ(news_rec, inbox[0]);
  EXPECT_TRUE(errors_.empty());
}

// The 40-character sender is cut to 30 characters and the picture name to 20. Empty text is stored
// as 350 spaces. The later message is appended as record 2.
TEST_F(Mail, LaterMessagesGoAtTheEndAndLongFieldsAreCut) {
  game_date = make_date(2011, 12, 25);
  add_mail("Owner", "First", "None");
  add_mail(std::string(40, 's'), "", "a_very_long_picture_name.jpg");

  const auto inbox = read_file<MailRecord>("news.dat");
  ASSERT_EQ(inbox.size(), 2u);
  EXPECT_EQ(trim(inbox[0].text), "First");
  EXPECT_EQ(inbox[1].sender, std::string(30, 's'));
  EXPECT_EQ(inbox[1].text, std::string(350, ' '));
  EXPECT_EQ(inbox[1].picture, "a_very_long_picture_");
  EXPECT_EQ(inbox[1].date_text, fixed_text("25/12/11", 10));
  EXPECT_EQ(news_pos, 2);
  EXPECT_EQ(news_count, 1);
}

// count_mail returns true both with no inbox and with an empty one, and false once the inbox holds
// mail, setting news_count to 2 here.
TEST_F(Mail, CountMailTellsAnEmptyInbox) {
  EXPECT_TRUE(count_mail());  // no inbox at all
  EXPECT_EQ(news_count, 0);
  EXPECT_FALSE(file_exists(data_path("news.dat"))) << "counting creates no inbox";
  write_file<MailRecord>("news.dat", {});
  EXPECT_TRUE(count_mail());
  EXPECT_EQ(news_count, 0);
  add_mail("Owner", "Welcome", "None");
  add_mail("Owner", "Again", "None");
  EXPECT_FALSE(count_mail());
  EXPECT_EQ(news_count, 2);
}

// With the slot folder missing, add_mail reports exactly one error and does not create the folder.
TEST_F(Mail, AnInboxThatCannotBeOpenedIsReportedAndNothingIsWritten) {
  data_folder = (folder_ / "missing-slot").string() + "/";
  add_mail("Owner", "Lost", "None");
  EXPECT_EQ(errors_.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "missing-slot"));
}

}  // namespace
}  // namespace test_mail
}  // namespace common_routines_test
