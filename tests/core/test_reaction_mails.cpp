// Workers' replies in the inbox.
#include <filesystem>

#include "core/reaction_mails.h"
#include "core/text.h"
#include "data_folder_fixture.h"

namespace common_routines_test {
namespace test_reaction_mails {
namespace {

// Sets a fixed game date and buffers worker 8, whose picture every mail must carry.
class ReactionMails : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    game_date = 37654;  // 2 February 2003
    wres_rec = worker(8, "Brask Holloway");
    wres_rec.picture = fixed_text("brask.jpg", 20);
  }
};

// A reply kind paired with the text the inbox must hold for it.
struct Reply {
  int16_t kind;
  const char* text;
};

// Every kind with the text stored in the inbox (trimmed by the inbox writer).
constexpr Reply replies[] = {
    {1, "Thank you for pushing me to the main event! I will not let you down."},
    {2, "Oskar Vell was working too stiffly, i could have been badly hurt."},
    {3, "I don't really see the point of sending me to a development territory!"},
    {4, "I'm not happy about being sent to the development territory."},
    {5, "I'm very upset about being sent to the development territory."},
    {6, "How can you drop me down the card? This is an outrage!"},
    {7, "I am not happy about being demoted."},
    {8, "Thank you for ending my suspension."},
    {9, "I'm glad i'm getting pushed up the card, thanks."},
    {10, "I'm not happy in this promotion, so i am leaving to work elsewhere."},
    {11, "I've had enough with this promotion, i refuse to wrestle for you again."},
    {12, "I think i should be higher up the card."},
    {13, "I should be higher on the card, promote me up the roster."},
    {14, "That small feud did me no favours."},
    {15, "Such a quick feud was pointless, and has hurt my image."},
    {16, "That feud was excellent, it has really helped me."},
    {17, "Thanks, that last feud worked really well."},
    {18, "I think my last feud went very well, it has helped me get more over."},
    {19, "That last feud was a disaster for me, it has killed my heat!"},
    {20, "My last feud was excellent, it has helped me a lot."},
    {21, "The last feud was great, thanks."},
    {22, "That last feud rocked, it has helped my career a lot!"},
    {23, "I hated the last feud, it has done a lot of damage to my image."},
    {24, "Ending my last feud off-camera was a stupid move, it has hurt my popularity."},
    {25, "Ending my last feud off-camera was a bad move, i think it has hurt my popularity."},
};

TEST_F(ReactionMails, EveryKindSendsItsReply) {
  const WrestlerRecord buffered = wres_rec;
  // The names are passed padded. The mail trims the sender, kind 2 shows the other worker's name
  // trimmed inside its text, and the picture comes from the wres buffer.
  for (const Reply& r : replies) worker_reaction_mail("  Brask Holloway ", r.kind, "   Oskar Vell  ");

  // Sending mail leaves the buffer untouched, and each call appends one mail in call order, so
  // mail k answers replies[k].
  EXPECT_EQ(wres_rec, buffered);
  const auto mails = read_file<MailRecord>("news.dat");
  ASSERT_EQ(mails.size(), std::size(replies));
  for (std::size_t k = 0; k < mails.size(); ++k) {
    SCOPED_TRACE("kind " + std::to_string(replies[k].kind));
    EXPECT_EQ(trim(mails[k].text), replies[k].text);
    EXPECT_EQ(trim(mails[k].sender), "Brask Holloway");
    EXPECT_EQ(trim(mails[k].picture), "brask.jpg");
    // The date text is built from game_date as set in SetUp.
    EXPECT_EQ(trim(mails[k].date_text), "02/02/03");
  }
}

// Attitude, morale and over do not change the text of a kind. The picture, though, is read from
// the buffer at each call, so the second mail carries "None".
TEST_F(ReactionMails, TheReplyDoesNotDependOnTheWorkersState) {
  worker_reaction_mail("A", 6, "None");
  wres_rec.attitude = 90;
  wres_rec.morale = 0;
  wres_rec.over = 100;
  wres_rec.picture = fixed_text("None", 20);
  worker_reaction_mail("B", 6, "Somebody");
  const auto mails = read_file<MailRecord>("news.dat");
  ASSERT_EQ(mails.size(), 2u);
  EXPECT_EQ(mails[0].text, mails[1].text);
  EXPECT_EQ(trim(mails[1].picture), "None");
}

// Kinds outside 1 to 25 write nothing, not even an empty news file. Once the file exists, a later
// out-of-range kind still adds no mail.
TEST_F(ReactionMails, AKindOutsideTheTableSendsNothing) {
  for (int16_t kind : {0, 26, -1, 100}) worker_reaction_mail("Brask Holloway", kind, "None");
  EXPECT_FALSE(std::filesystem::exists(file("news.dat")));

  worker_reaction_mail("Brask Holloway", 7, "None");
  worker_reaction_mail("Brask Holloway", 26, "None");
  EXPECT_EQ(read_file<MailRecord>("news.dat").size(), 1u);
}

}  // namespace
}  // namespace test_reaction_mails
}  // namespace common_routines_test
