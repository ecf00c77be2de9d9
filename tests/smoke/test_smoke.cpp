// Starts the real program offscreen against a fresh data folder and looks at
// what it shows.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Result of one run of the program: its exit status and everything it wrote to stdout and stderr,
// captured together in one string.
struct GameRun {
  // Stays -1 when popen fails, so a run that never started cannot pass a status check against 0;
  // otherwise it holds pclose's wait status, which is 0 only for a normal exit with code 0.
  int status = -1;
  std::string output;
};

// Run the program with the given data home and screenshot folder.
GameRun run_game(const fs::path& data_home, const fs::path& shots) {
  // env sets the variables for the child alone: the offscreen platform so no display is needed,
  // XDG_DATA_HOME pointing at the test's fresh folder, and the screenshot folder. Paths sit in
  // single quotes so spaces survive the shell, TARNVALE_EXE is a string literal joined by
  // adjacent-literal concatenation, and 2>&1 folds stderr into the captured text.
  const std::string command = "env QT_QPA_PLATFORM=offscreen XDG_DATA_HOME='" + data_home.string() +
                              "' TARNVALE_SMOKE_DIR='" + shots.string() + "' '" TARNVALE_EXE "' 2>&1";
  GameRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 512> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
  // pclose waits for the child to end, so the status is read only after all of its output has been
  // drained.
  run.status = ::pclose(pipe);
  return run;
}

// The pictures the player's walk-through shows, as "pictures/<file>.png":
// each one is a picture of the walk, copied there by `./tarnvale.sh pictures`.
std::vector<std::string> pictures_the_docs_show() {
  // If GAME.md cannot be opened, the stream fails, text stays empty and no names are returned.
  std::ifstream in(fs::path(TARNVALE_DOCS) / "GAME.md");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Group 1 keeps only the file name: "pictures/6a-frmRoster.png" yields "6a-frmRoster.png". Every
  // match is kept in order, including repeats.
  static const std::regex link(R"(pictures/([A-Za-z0-9_.-]+\.png))");
  std::vector<std::string> names;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), link); it != std::sregex_iterator(); ++it)
    names.push_back((*it)[1].str());
  return names;
}

// Gives each test a private scratch root named after the process id, so separate processes never
// share a folder.
class SmokeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("tarnvale-smoke-" + std::to_string(::getpid()));
    // Clears anything left under the same name by an earlier run before shots is recreated.
    fs::remove_all(root_);
    fs::create_directories(root_ / "shots");
  }
  // Removes the whole root, data home and shots alike, after every test.
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

// Starts with an empty data home, so this is the program's first start and it has to build its
// folders itself.
TEST_F(SmokeTest, FirstStartWalksFromTheTitleToANewGame) {
  const GameRun run = run_game(root_ / "home", root_ / "shots");
  EXPECT_EQ(run.status, 0) << run.output;
  // Titles are matched as whole lines with their newline; the Gimmicks title has no space before
  // its colon, unlike the others.
  EXPECT_NE(run.output.find("window: Tarnvale\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("files: Load Successful\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("window: Tarnvale : Game Menu\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("window: Tarnvale : Main Screen\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("window: Tarnvale: Gimmicks\n"), std::string::npos) << run.output;
  // Any error or apology box anywhere in the output fails the test.
  EXPECT_EQ(run.output.find("box: Error"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("box: Sorry"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("window: Tarnvale : File Editor\n"), std::string::npos) << run.output;
  for (const char* shot : {"1-frmTitleScreen.png", "2-frmDisclaimer.png", "3-frmGameMenu.png", "3a-frmEditor.png", "4-frmNewGame.png",
                           "5-frmPickSaveSlot.png", "6-frmMainScreen.png", "6a-frmRoster.png", "6b-frmGimmick.png", "6b1-frmWresContract.png",
                           "6c-frmTalk.png", "6c-frmTalkGimmick.png", "6d-frmAltRoster.png", "6e-frmStaff.png", "6f-frmTelevision.png",
                           "6f1-frmViewNetworks.png", "6f2-frmViewShows.png", "6f3-frmTVRank.png", "6f4-frmTVRivals.png",
                           "6f5-frmTVContract.png",
                           "6g-frmFeuds.png", "6h-frmFeudStart.png",
                           "6i-frmOtherWres.png", "6j-frmCriteria.png", "6k-frmOtherContract.png", "6l-frmBid.png",
                           "6s-frmOtherStaff.png", "6t-frmStaffCriteria.png", "6u-frmOtherStaffContract.png",
                           "7h-frmEditSponsor.png", "7h1-frmEditNetwork.png", "7h2-frmEditEvent.png",
                           "7c-frmFinance.png", "7c1-frmWages.png", "7c2-frmTicket.png", "7c3-frmLoan.png",
                           "7e-frmOtherFed.png", "7e1-frmOtherEvent.png", "7e2-frmOtherTV.png", "7e3-frmJapan.png",
                           "7h3-frmEditStable.png", "7h4-frmEditTeam.png", "7h5-frmEditBelt.png",
                           "7h6-frmEditRelations.png", "7h7-frmEditAlterEgo.png",
                           "7a-frmTagTeams.png", "7a1-frmAddTeam.png", "7a2-frmOtherTag.png",
                           "7g-frmNet1.png", "7g1-frmTVGuide.png", "7g2-frmNet2.png", "7g3-frmNet3.png",
                           "7j-frmNet4.png",
                           "7c4-frmCharity.png", "7c5-frmTopSellers.png", "7c6-frmApproval.png",
                           "7c7-frmFedName.png",
                           "7f-frmOtherBio.png", "7f1-frmUser.png", "7f2-frmShortlist.png",
                           "7f3-frmBreakaway.png",
                           "7b-frmEvent.png", "7b1-frmAddEvent.png", "7b2-frmEventDate.png",
                           "7b3-frmEventNames.png",
                           "7d-frmCamp.png", "7d1-frmCampTrainer.png", "7d2-frmDev.png",
                           "7d3-frmTrainName.png", "7d4-frmFedBooker.png", "7d5-frmFedRoster.png",
                           "7d6-frmDevName.png",
                           "7i-frmEditWrestlers.png", "7i1-frmEditWorker.png", "7i2-frmEditEmployee.png",
                           "7i3-frmEditPicture.png",
                           "7l-frmEditStaff.png", "7l1-frmEditPicture.png", "7l2-frmEditOwners.png",
                           "7j1-frmReport.png",
                           "7n-frmEditTV.png",
                           "7m-frmNet5.png", "7m1-frmNet5.png",
                           "7k-frmEditPromo.png"}) {
    const fs::path picture = root_ / "shots" / shot;
    // ASSERT ends the test at the first missing screenshot, naming it.
    ASSERT_TRUE(fs::exists(picture)) << shot;
    // More than 1000 bytes rules out an empty or truncated picture.
    EXPECT_GT(fs::file_size(picture), 1000u) << shot;
  }

  // Once the walk reaches a show's booking sheet it pictures every participant dialog.
  if (fs::exists(root_ / "shots" / "8-frmBookSheet.png")) {
    for (const char* dialog : {"frmBook1vs1", "frmBook1vs1Ref", "frmBook2vs2", "frmBook2vs2Ref", "frmBook3x1",
                               "frmBook3x2", "frmBook4x1", "frmBook4x2", "frmBook3vs3", "frmBook4vs4", "frmBook5vs5",
                               "frmBook1vs2", "frmBook2vs3", "frmBookSpecial"}) {
      // Each participant dialog is saved as "9-<dialog>.png".
      EXPECT_TRUE(fs::exists(root_ / "shots" / ("9-" + std::string(dialog) + ".png"))) << dialog;
    }
    EXPECT_TRUE(fs::exists(root_ / "shots" / "10-frmBookSheet.png"));
  }

  // The card filled by hand, the show is run segment by segment to its recap,
  // whose Finish moves the day on. The walk reaches the card only when the
  // new game's first day brings no incident to answer (the days are drawn).
  if (fs::exists(root_ / "shots" / "8-frmBookSheet.png")) {
    // These pictures exist only when the walk got to the card, which the 8- sheet marks, because
    // drawn days can stop it earlier.
    for (const char* shot : {"38-frmBookSheet.png", "40-frmBooking.png", "41-frmMatchOutput.png", "42-frmMatchOutput.png",
                             "43-frmMatchOutput.png", "52-frmPostShow.png"}) {
      const fs::path picture = root_ / "shots" / shot;
      ASSERT_TRUE(fs::exists(picture)) << shot << "\n" << run.output;
      EXPECT_GT(fs::file_size(picture), 1000u) << shot;
    }
    EXPECT_NE(run.output.find("window: Tarnvale : Match Report\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("window: Tarnvale : Show Recap\n"), std::string::npos) << run.output;
    const std::size_t first_date = run.output.find("date: "), last_date = run.output.rfind("date: ");
    // Equal positions mean there is only one date line, or none at all (both npos), so there is no
    // before and after to compare.
    ASSERT_NE(first_date, last_date) << run.output;
    // Each date line is compared up to its newline, so the last shown date must differ from the
    // first.
    EXPECT_NE(run.output.substr(first_date, run.output.find('\n', first_date) - first_date),
              run.output.substr(last_date, run.output.find('\n', last_date) - last_date))
        << "Finish moves the day on";
  }

  // The walk passes every screen the player's walk-through pictures.
  for (const std::string& shown : pictures_the_docs_show()) {
    // Any picture that GAME.md names but the run did not save fails here, which keeps the docs and
    // the walk in step.
    EXPECT_TRUE(fs::exists(root_ / "shots" / shown)) << "docs/GAME.md shows " << shown << ", which the walk no longer saves";
  }

  // The program keeps its files in a tarnvale folder under XDG_DATA_HOME.
  const fs::path game = root_ / "home" / "tarnvale";
  for (const char* folder : {"data", "gfx", "pics", "banners", "logos", "guide", "s1", "s8"}) {
    EXPECT_TRUE(fs::is_directory(game / folder)) << folder;
  }
  // Slot 1 holds a save after the walk's new game, while s8 only has to exist as a folder.
  EXPECT_TRUE(fs::exists(game / "s1" / "gameinfo.dat"));
  EXPECT_TRUE(fs::exists(game / "s1" / "news.dat"));
  EXPECT_TRUE(fs::exists(game / "gfx" / "ZVD_Title.jpg"));
}

// Every picture the walk-through names is in docs/pictures, and it names some.
TEST(WalkThroughPictures, EveryPictureShownIsInTheDocs) {
  const std::vector<std::string> shown = pictures_the_docs_show();
  // Requires at least one name, so a file with no matches cannot pass the loop vacuously.
  EXPECT_FALSE(shown.empty());
  for (const std::string& name : shown) {
    EXPECT_TRUE(fs::exists(fs::path(TARNVALE_DOCS) / "pictures" / name)) << name;
  }
}

// Starts with a data home that already exists and holds a file the player made.
TEST_F(SmokeTest, ALaterStartNeverOverwritesThePlayersFiles) {
  const fs::path game = root_ / "home" / "tarnvale";
  fs::create_directories(game / "gfx");
  // Writes a known first line at a picture path inside the game's data folder.
  std::ofstream(game / "gfx" / "ZVD_Back.jpg") << "the player's own picture";
  std::ofstream(game / "s2" / "notes.dat") << "kept";

  const GameRun run = run_game(root_ / "home", root_ / "shots");
  EXPECT_EQ(run.status, 0) << run.output;
  std::ifstream back(game / "gfx" / "ZVD_Back.jpg");
  std::string text;
  std::getline(back, text);
  // The first line must still be exactly the player's text, so the start left the file alone.
  EXPECT_EQ(text, "the player's own picture");
  // The title picture, which was not there, is still supplied beside the kept file.
  EXPECT_TRUE(fs::exists(game / "gfx" / "ZVD_Title.jpg"));
}

TEST_F(SmokeTest, AMissingPictureStopsTheStartWithItsMessage) {
  const fs::path game = root_ / "home" / "tarnvale";
  fs::create_directories(game / "gfx");
  // A folder where the button picture belongs: the copy leaves it, the check refuses it.
  fs::create_directories(game / "gfx" / "ZVD_Button.jpg");
  const GameRun run = run_game(root_ / "home", root_ / "shots");
  // Refusing the start still ends with exit status 0.
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("box: Error Loading: Sorry, ZVD_Button.jpg was not found"), std::string::npos)
      << run.output;
  // The prefix "window: Tarnvale" covers every window title checked above, so no window opens at
  // all.
  EXPECT_EQ(run.output.find("window: Tarnvale"), std::string::npos) << run.output;
}

}  // namespace
