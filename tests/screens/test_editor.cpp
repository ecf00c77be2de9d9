// The data editor's menu and its tools: the menu in place of the main menu,
// the version checks of every button, the database analysis, the maintenance
// screen with its picture batches, the data converter and the data clearer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "core/version_checks.h"
#include "editor/database_analysis.h"
#include "editor/frmDataClearer.h"
#include "editor/frmDataConverter.h"
#include "editor/frmEditAlterEgo.h"
#include "editor/frmEditBelt.h"
#include "editor/frmEditEvent.h"
#include "editor/frmEditMaintain.h"
#include "editor/frmEditNetwork.h"
#include "editor/frmEditOwners.h"
#include "editor/frmEditPromo.h"
#include "editor/frmEditRelations.h"
#include "editor/frmEditSponsor.h"
#include "editor/frmEditStable.h"
#include "editor/frmEditStaff.h"
#include "editor/frmEditTV.h"
#include "editor/frmEditTeam.h"
#include "editor/frmEditWrestlers.h"
#include "editor/frmEditor.h"
#include "forms/forms.h"
#include "forms/layout_check.h"
#include "games/frmGameMenu.h"
#include "tests/support/editor_screens.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/shipped_folder.h"

namespace test_editor {
using namespace core;
using editor_screens::texts_of;
namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes through stream iterators; a file that cannot be opened yields
// an empty vector, so a missing file and an empty file compare alike.
std::vector<uint8_t> file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opens with trunc, so the file is created or fully replaced; an empty vector leaves a zero-length
// file, which is how the fixture marks a versioned file as current.
void write_bytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The ten database files with a data version, and their record lengths.
struct VersionedFile {
  // File name relative to the data folder, lowercase as stored on disk.
  std::string name;
  // Length in bytes of one record in the current layout, used both to build an old record and to
  // check sizes after conversion.
  int32_t length;
};
// Built once on first call. The order (belt, event, network, promos, sponsor, stables, staff,
// teams, tv, wrestler) matches converted_names and the converter's file_buttons, which
// ConvertAllConvertsTheTenInOrder relies on.
const std::vector<VersionedFile>& versioned_files() {
  static const std::vector<VersionedFile> files = {
      {"belt.dat", BeltRecord::length},     {"event.dat", EventRecord::length},     {"network.dat", NetworkRecord::length},
      {"promos.dat", PromotionRecord::length}, {"sponsor.dat", SponsorRecord::length}, {"stables.dat", StableRecord::length},
      {"staff.dat", StaffRecord::length},   {"teams.dat", TeamRecord::length},      {"tv.dat", TvShowRecord::length},
      {"wrestler.dat", WrestlerRecord::length}};
  return files;
}

// The next n boxes are answered OK.
void answer_ok(ScriptedDialogs& dialogs, int n = 1) {
  // Answers are queued before the click that raises the boxes, and each shown box takes the next
  // queued answer in order.
  for (int i = 0; i < n; ++i) dialogs.answer_next(forms::Answer::ok);
}

// Returns null when no box has been shown yet, so callers read it only after a box is known to
// exist.
const ScriptedDialogs::Box* last_box(const ScriptedDialogs& dialogs) {
  return dialogs.shown().empty() ? nullptr : &dialogs.shown().back();
}

class EditorTest : public editor_screens::EditorDatabaseTest {
 protected:

  // Prefixes "data/", the same folder that the menu test expects data_folder to be reset to on
  // leaving the editor.
  static std::string path(const std::string& name) { return "data/" + name; }

  // The main menu, then its File Editor button.
  frmEditor& open_editor() {
    // The editor is only reachable from the main menu's button, so the menu is loaded first;
    // EXPECT rather than ASSERT means the instance is still returned and later checks report the
    // failure.
    forms::load<frmGameMenu>();
    forms::instance<frmGameMenu>().cmdeditor.click();
    EXPECT_TRUE(forms::is_loaded<frmEditor>());
    return forms::instance<frmEditor>();
  }

  // Every versioned file empty (current), with one network on file.
  void write_current_database() {
    // Truncating each of the ten files to zero length resets any file made old by an earlier case
    // in the same test.
    for (const VersionedFile& f : versioned_files()) write_bytes(path(f.name), {});
    // Network id 1 with a 20-character padded name gives the Television button a network on file,
    // so its extra no-network check does not raise a box.
    NetworkRecord network = NetworkRecord::new_record();
    network.id = 1;
    network.name = fixed_text("Test Network", 20);
    write_file("network.dat", std::vector<NetworkRecord>{network});
  }

  // A record 1 whose version is "3".
  static void make_old(const VersionedFile& f) {
    // One zero-filled record of the current length, whose first byte '3' is what the version
    // checks read; writing it replaces the whole file, so the file holds exactly this record.
    std::vector<uint8_t> record(static_cast<std::size_t>(f.length), 0);
    record[0] = '3';
    write_bytes(path(f.name), record);
  }
};

// ---- The menu --------------------------------------------------------------

TEST_F(EditorTest, TheFileEditorTakesTheMainMenusPlaceAndBackGivesItBack) {
  // Created before the editor opens so that any box raised from here on is captured.
  ScriptedDialogs dialogs;
  frmEditor& editor = open_editor();
  frmGameMenu& menu = forms::instance<frmGameMenu>();
  EXPECT_TRUE(editor.visible());
  EXPECT_FALSE(menu.visible());
  EXPECT_EQ(editor.caption(), "Tarnvale : File Editor");
  EXPECT_EQ(editor.lbltitle.caption(), "Please Select A Category To Edit");
  EXPECT_EQ(editor.lbltitle.tool_tip(),
            "Please note that any changes you make will not come into effect until AFTER you start a new game!");
  EXPECT_EQ(editor.cmdconverter.caption(), "Data Converter [3.0 -> 4.0]");
  EXPECT_EQ(editor.cmdmaintain.tool_tip(), "Tools To Manipulate The Database");

  // Back unloads the editor entirely rather than hiding it, shows the menu again, and leaves the
  // data folder as "data/".
  editor.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmEditor>());
  EXPECT_TRUE(menu.visible());
  EXPECT_EQ(data_folder, "data/");
  EXPECT_TRUE(dialogs.shown().empty());
}

// Each guarded button refuses when any file it checks is old, and only then.
TEST_F(EditorTest, EveryButtonRefusesOldDataInTheFilesItChecksAndOnlyThose) {
  // One row per menu button: its display name for the trace, a pointer to the button member, the
  // files whose age makes it refuse, and the message it must show.
  struct Guarded {
    const char* name;
    forms::CommandButton frmEditor::*button;
    std::set<std::string> files;
    const char* message;
  };
  // Every versioned file; the Data Clearer and Database Tools check all of them and use a
  // different message from the other buttons.
  const std::set<std::string> all_ten = {"event.dat", "network.dat", "sponsor.dat", "staff.dat", "stables.dat",
                                         "teams.dat", "tv.dat", "wrestler.dat", "promos.dat", "belt.dat"};
  // An empty file set means the button never refuses: Alter Egos and the Data Converter open
  // whatever the age of the data, the converter because it exists to handle old files.
  const std::vector<Guarded> buttons = {
      {"Workers", &frmEditor::cmdwrestlers, {"stables.dat", "teams.dat", "promos.dat", "wrestler.dat"},
       old_data_files_message},
      {"Staff", &frmEditor::cmdstaff, {"staff.dat", "promos.dat"}, old_data_files_message},
      {"Owners", &frmEditor::cmdowners, {"staff.dat", "promos.dat"}, old_data_files_message},
      {"Promotions", &frmEditor::cmdpromotions, {"promos.dat", "staff.dat"}, old_data_files_message},
      {"Belts", &frmEditor::cmdbelts, {"belt.dat", "promos.dat", "wrestler.dat"}, old_data_files_message},
      {"Television", &frmEditor::cmdtelevision, {"tv.dat", "staff.dat", "network.dat", "promos.dat"},
       old_data_files_message},
      {"TV Networks", &frmEditor::cmdnetwork, {"network.dat"}, old_data_files_message},
      {"Events", &frmEditor::cmdevents, {"event.dat", "promos.dat"}, old_data_files_message},
      {"Sponsor", &frmEditor::cmdsponsor, {"sponsor.dat"}, old_data_files_message},
      {"Stables", &frmEditor::cmdstable, {"stables.dat", "promos.dat", "wrestler.dat"}, old_data_files_message},
      {"Tag Teams", &frmEditor::cmdteam, {"teams.dat", "wrestler.dat"}, old_data_files_message},
      {"Relationships", &frmEditor::cmdrelations, {"wrestler.dat"}, old_data_files_message},
      {"Alter Egos", &frmEditor::cmdalterego, {}, old_data_files_message},
      {"Data Converter", &frmEditor::cmdconverter, {}, old_data_files_message},
      {"Data Clearer", &frmEditor::cmdempty, all_ten, not_version_4_message},
      {"Database Tools", &frmEditor::cmdmaintain, all_ten, not_version_4_message},
  };
  ScriptedDialogs dialogs;
  frmEditor& editor = open_editor();
  // Ten old files times sixteen buttons gives 160 cases; each case makes exactly one file old, so
  // a refusal can be pinned to that file alone.
  for (const VersionedFile& old : versioned_files()) {
    for (const Guarded& b : buttons) {
      SCOPED_TRACE(std::string(b.name) + " with an old " + old.name);
      // Resets every file to current before making one old, so no file stays old from the previous
      // case.
      write_current_database();
      make_old(old);
      const std::size_t before = dialogs.shown().size();
      // Example: with an old teams.dat, Workers and Tag Teams refuse, as do the Data Clearer and
      // Database Tools, while Staff and Sponsor open.
      const bool refused = b.files.count(old.name) != 0;
      // OK is queued only when a box is expected; an unexpected box would then find no queued
      // answer and would show up in the count check below.
      if (refused) answer_ok(dialogs);
      (editor.*b.button).click();
      if (refused) {
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        EXPECT_EQ(last_box(dialogs)->text, b.message);
        EXPECT_EQ(last_box(dialogs)->title, "Error");
        EXPECT_EQ(last_box(dialogs)->icon, forms::Icon::critical);
        EXPECT_FALSE(forms::is_loaded<frmEditMaintain>());
        EXPECT_FALSE(forms::is_loaded<frmDataClearer>());
      } else {
        // Streaming last_box's text gives the failure message the unexpected box's wording; this
        // is evaluated only when the sizes differ, which means at least one box exists.
        EXPECT_EQ(dialogs.shown().size(), before) << last_box(dialogs)->text;
      }
      // A tool that opened goes back to the menu.
      if (forms::is_loaded<frmEditMaintain>()) forms::instance<frmEditMaintain>().cmdback.click();
      if (forms::is_loaded<frmDataClearer>()) forms::instance<frmDataClearer>().cmdback.click();
      if (forms::is_loaded<frmDataConverter>()) forms::instance<frmDataConverter>().cmdback.click();
      if (forms::is_loaded<frmEditSponsor>()) forms::instance<frmEditSponsor>().cmdback.click();
      if (forms::is_loaded<frmEditNetwork>()) forms::instance<frmEditNetwork>().cmdback.click();
      if (forms::is_loaded<frmEditEvent>()) forms::instance<frmEditEvent>().cmdback.click();
      if (forms::is_loaded<frmEditBelt>()) forms::instance<frmEditBelt>().cmdback.click();
      if (forms::is_loaded<frmEditStable>()) forms::instance<frmEditStable>().cmdback.click();
      if (forms::is_loaded<frmEditTeam>()) forms::instance<frmEditTeam>().cmdback.click();
      if (forms::is_loaded<frmEditRelations>()) forms::instance<frmEditRelations>().cmdback.click();
      if (forms::is_loaded<frmEditAlterEgo>()) forms::instance<frmEditAlterEgo>().cmdback.click();
      if (forms::is_loaded<frmEditWrestlers>()) forms::instance<frmEditWrestlers>().cmdback.click();
      if (forms::is_loaded<frmEditStaff>()) forms::instance<frmEditStaff>().cmdback.click();
      if (forms::is_loaded<frmEditOwners>()) forms::instance<frmEditOwners>().cmdback.click();
      if (forms::is_loaded<frmEditTV>()) forms::instance<frmEditTV>().cmdback.click();
      if (forms::is_loaded<frmEditPromo>()) forms::instance<frmEditPromo>().cmdback.click();
      // Checked after the tools close, so this confirms that both a refusal and a round trip
      // through any tool leave the menu usable.
      EXPECT_TRUE(editor.visible());
      EXPECT_TRUE(editor.enabled());
    }
  }
}

// The first check fails, and still every file of the button is looked at:
// each missing one is created empty by its check. One message.
TEST_F(EditorTest, EveryCheckRunsBeforeTheOneMessage) {
  // Nothing has been written before this click except what the fixture provides; staff.dat must
  // not exist afterwards, which shows that Workers never checks it.
  ScriptedDialogs dialogs;
  frmEditor& editor = open_editor();
  // A braced VersionedFile is passed directly, so only stables.dat is made old here.
  make_old({"stables.dat", StableRecord::length});
  answer_ok(dialogs);
  editor.cmdwrestlers.click();
  ASSERT_EQ(dialogs.shown().size(), 1u);
  // Workers checks stables, teams, promos and wrestler; even though stables fails first, the other
  // three checks still run and each creates its missing file empty.
  for (const char* name : {"teams.dat", "promos.dat", "wrestler.dat"}) EXPECT_TRUE(fs::exists(path(name))) << name;
  EXPECT_FALSE(fs::exists(path("staff.dat")));

  // The Data Clearer checks all ten files; after its one refusal box every versioned file exists,
  // including those no earlier check created.
  make_old({"event.dat", EventRecord::length});
  answer_ok(dialogs);
  editor.cmdempty.click();
  ASSERT_EQ(dialogs.shown().size(), 2u);
  for (const VersionedFile& f : versioned_files()) EXPECT_TRUE(fs::exists(path(f.name))) << f.name;
}

TEST_F(EditorTest, TelevisionNeedsANetworkOnFile) {
  // An empty network.dat passes the version check but leaves no network, which is a separate
  // condition from old data.
  ScriptedDialogs dialogs;
  frmEditor& editor = open_editor();
  write_current_database();
  write_bytes(path("network.dat"), {});
  // Only the first click raises a box, so only one answer is queued; a box on the second click
  // would find nothing queued and change the count.
  answer_ok(dialogs);
  editor.cmdtelevision.click();
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, "Sorry, there are no networks on file, and so you cannot make any TV shows.");
  EXPECT_EQ(dialogs.shown()[0].title, "No Networks");
  EXPECT_EQ(dialogs.shown()[0].icon, forms::Icon::none);
  EXPECT_FALSE(forms::is_loaded<frmEditTV>());
  // A single new record, even with no id set, counts as a network on file, and the TV editor opens
  // in place of the hidden menu.
  write_file("network.dat", std::vector<NetworkRecord>{NetworkRecord::new_record()});
  editor.cmdtelevision.click();
  EXPECT_EQ(dialogs.shown().size(), 1u);
  EXPECT_TRUE(forms::is_loaded<frmEditTV>());
  EXPECT_FALSE(editor.visible());
}

// ---- The analysis ----------------------------------------------------------

std::string report_for(int32_t promotions, int32_t workers, std::array<int32_t, 8> staff) {
  // The eight staff slots follow the report's order: owners, announcers, referees, production
  // workers, medics, writers, road agents, trainers.
  DatabaseCounts counts;
  counts.promotions = promotions;
  counts.workers = workers;
  counts.staff_by_role = staff;
  return analysis_report(counts);
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  // If the text does not end in a line break, the remainder is dropped from the result and this
  // check fails.
  EXPECT_EQ(start, text.size()) << "the last line ends in a line break";
  return lines;
}

// Owners have a fixed target of 25 even with no promotions: 25 - 3 = 22 wanted, while every other
// target is zero here.
TEST(EditorAnalysis, WithNoPromotionsOnlyTheOwnersAreWanted) {
  EXPECT_EQ(report_for(0, 0, {3, 0, 0, 0, 0, 0, 0, 0}),
            "There are currently 0 promotions in the database.\n"
            "In order for new games to run well...\n"
            "\n"
            " No random wrestler need be generated.\n"
            " 22 random owners will need to be generated.\n"
            " No random announcers need be generated.\n"
            " No random referees need be generated.\n"
            " No random production workers need be generated.\n"
            " No random medics need be generated.\n"
            " No random writers need be generated.\n"
            " No random road agents need be generated.\n"
            " No random trainers need be generated.\n");
  // 25 owners meets the target exactly, which gives the "No random" wording; 24 gives a shortfall
  // of 1, and the plural "owners" is kept.
  EXPECT_EQ(lines_of(report_for(0, 0, {25, 0, 0, 0, 0, 0, 0, 0}))[4], " No random owners need be generated.");
  EXPECT_EQ(lines_of(report_for(0, 0, {24, 0, 0, 0, 0, 0, 0, 0}))[4], " 1 random owners will need to be generated.");
}

// Each category's target, per promotion up to its cap: the shortfall of an
// empty database on both sides of the promotion count where the cap bites.
TEST(EditorAnalysis, EveryTargetGrowsWithThePromotionsUpToItsCap) {
  // Each row gives a report line, its words, the per-promotion target, the cap, and the least
  // promotion count whose product reaches the cap; the later 2'000'000'000 case expects 750
  // wrestlers even though 50 × 2'000'000'000 exceeds int32.
  struct Category {
    std::size_t line;  // of the report
    const char* words;
    int32_t per_promotion;
    int32_t cap;
    int32_t capped_from;  // promotions
  };
  const Category categories[] = {
      {3, " random wrestlers will need to be generated.", 50, 750, 15},
      {5, " random announcers will need to be generated.", 3, 80, 27},
      {6, " random referees will need to be generated.", 3, 80, 27},
      {7, " random production workers will need to be generated.", 3, 70, 24},
      {8, " random medics will need to be generated.", 2, 60, 30},
      {9, " random writers will need to be generated.", 3, 80, 27},
      {10, " random road agents will need to be generated.", 3, 100, 34},
      {11, " random trainers will need to be generated.", 2, 60, 30},
  };
  for (const Category& c : categories) {
    // Counts on both sides of the cap plus far past it. Example for medics: 29 gives 58, while 30,
    // 31 and 1000 give 60.
    for (int32_t promotions : {1, c.capped_from - 1, c.capped_from, c.capped_from + 1, 1000}) {
      SCOPED_TRACE(std::string(c.words) + " with " + std::to_string(promotions) + " promotions");
      // These products stay within int32 because the largest count tried here is 1000.
      const int32_t want = std::min(c.per_promotion * promotions, c.cap);
      EXPECT_EQ(lines_of(report_for(promotions, 0, {}))[c.line], " " + std::to_string(want) + c.words);
    }
    // Guards the table itself: e.g. wrestlers 50 × 14 = 700 < 750 and 50 × 15 = 750 ≥ 750, so 15
    // really is where the cap starts to apply.
    EXPECT_LT(c.per_promotion * (c.capped_from - 1), c.cap);
    EXPECT_GE(c.per_promotion * c.capped_from, c.cap);
  }
  // The owners want 25 whatever the promotions.
  for (int32_t promotions : {0, 1, 35, 1000})
    EXPECT_EQ(lines_of(report_for(promotions, 0, {}))[4], " 25 random owners will need to be generated.");
  // A huge promotion count does not overflow.
  EXPECT_EQ(lines_of(report_for(2'000'000'000, 0, {}))[3], " 750 random wrestlers will need to be generated.");
}

TEST(EditorAnalysis, ACountAtItsTargetIsMetAndOneBelowFallsShort) {
  // Four promotions: 200 wrestlers, 12 announcers, referees, production workers, writers and road agents, 8 medics
  // and trainers.
  const std::vector<std::string> met = lines_of(report_for(4, 200, {25, 12, 12, 12, 8, 12, 12, 8}));
  EXPECT_EQ(met[0], "There are currently 4 promotions in the database.");
  EXPECT_EQ(met, lines_of(report_for(4, 201, {26, 13, 13, 13, 9, 13, 13, 9})));
  for (std::size_t line = 3; line < met.size(); ++line) EXPECT_EQ(met[line].rfind(" No random ", 0), 0u) << met[line];
  // One below every target gives a shortfall of exactly 1 on each line, e.g. 199 wrestlers against
  // 200.
  const std::vector<std::string> short_by_one = lines_of(report_for(4, 199, {24, 11, 11, 11, 7, 11, 11, 7}));
  for (std::size_t line = 3; line < short_by_one.size(); ++line)
    EXPECT_EQ(short_by_one[line].rfind(" 1 random ", 0), 0u) << short_by_one[line];
}

TEST_F(EditorTest, AnalysisCountsTheFilesAndSkipsStaffOfNoRole) {
  ScriptedDialogs dialogs;
  frmEditor& editor = open_editor();
  // Two promotions set every target: 100 wrestlers, 6 for the 3-per categories, 4 for medics and
  // trainers, 25 owners.
  write_file("promos.dat", std::vector<PromotionRecord>(2, PromotionRecord::new_record()));
  write_file("wrestler.dat", std::vector<WrestlerRecord>(97, WrestlerRecord::new_record()));
  std::vector<StaffRecord> staff;
  // Roles 1 to 8 fill the eight slots in report order; 0, 9 and -1 are not counted anywhere.
  // Traced: two 1s leave 23 owners, six 2s meet the announcers' 6, one 3 leaves 5 referees, one 5
  // leaves 3 medics, one 8 leaves 3 trainers.
  for (int16_t role : {0, 1, 1, 2, 2, 2, 2, 2, 2, 3, 5, 8, 9, -1}) {
    StaffRecord s = StaffRecord::new_record();
    s.role = role;
    staff.push_back(s);
  }
  write_file("staff.dat", staff);
  answer_ok(dialogs);
  editor.cmdanalysis.click();
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].title, "Report");
  EXPECT_EQ(dialogs.shown()[0].icon, forms::Icon::none);
  // 97 wrestlers against 2 × 50 gives 3; production workers, writers and road agents have no staff
  // in their roles, so their full 6 is wanted.
  EXPECT_EQ(dialogs.shown()[0].text,
            "There are currently 2 promotions in the database.\n"
            "In order for new games to run well...\n"
            "\n"
            " 3 random wrestlers will need to be generated.\n"
            " 23 random owners will need to be generated.\n"
            " No random announcers need be generated.\n"
            " 5 random referees will need to be generated.\n"
            " 6 random production workers will need to be generated.\n"
            " 3 random medics will need to be generated.\n"
            " 6 random writers will need to be generated.\n"
            " 6 random road agents will need to be generated.\n"
            " 3 random trainers will need to be generated.\n");
  // Missing files count as empty and are not made.
  fs::remove(path("staff.dat"));
  // With wrestler.dat gone the count is 0, so the full 2 × 50 = 100 is wanted; the analysis only
  // reads, so the removed staff.dat is not recreated.
  fs::remove(path("wrestler.dat"));
  answer_ok(dialogs);
  editor.cmdanalysis.click();
  EXPECT_NE(dialogs.shown().back().text.find(" 100 random wrestlers"), std::string::npos);
  EXPECT_FALSE(fs::exists(path("staff.dat")));
}

// ---- The maintenance screen ------------------------------------------------

class MaintainTest : public EditorTest {
 protected:
  // The Database Tools button refuses unless all ten files are current, so the database is written
  // as current before the button is clicked.
  frmEditMaintain& open_tools() {
    write_current_database();
    open_editor().cmdmaintain.click();
    EXPECT_TRUE(forms::is_loaded<frmEditMaintain>());
    return forms::instance<frmEditMaintain>();
  }

  // Name and over differ by id, so a whole-record comparison after a batch shows that only the
  // picture field changed.
  static WrestlerRecord pictured_worker(int16_t id, const std::string& picture) {
    WrestlerRecord w = WrestlerRecord::new_record();
    w.id = id;
    w.name = fixed_text("Worker " + std::to_string(id), 25);
    w.picture = fixed_text(picture, 20);
    w.over = static_cast<int16_t>(40 + id);
    return w;
  }
  // Talent differs by id for the same reason: only the picture may differ after a batch.
  static StaffRecord pictured_staff(int16_t id, const std::string& picture) {
    StaffRecord s = StaffRecord::new_record();
    s.id = id;
    s.name = fixed_text("Staff " + std::to_string(id), 25);
    s.picture = fixed_text(picture, 20);
    s.talent = static_cast<int16_t>(60 + id);
    return s;
  }
};

// No box is expected while the tools are open.
TEST_F(MaintainTest, TheToolsOpenOverTheDisabledMenu) {
  ScriptedDialogs dialogs;
  frmEditMaintain& tools = open_tools();
  frmEditor& editor = forms::instance<frmEditor>();
  EXPECT_TRUE(tools.visible());
  EXPECT_EQ(tools.caption(), "Tarnvale : Maintain Database");
  EXPECT_TRUE(editor.visible());
  EXPECT_FALSE(editor.enabled());
  // The menu is disabled, so its click does nothing, and an Analysis click that would otherwise
  // show a report raises no box.
  editor.cmdanalysis.click();  // the menu takes no clicks
  EXPECT_TRUE(dialogs.shown().empty());
  // Back unloads the tools and re-enables the menu beneath them.
  tools.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmEditMaintain>());
  EXPECT_TRUE(editor.enabled());
}

TEST_F(MaintainTest, TheMaintenancePassEndsBackOnTheMenu) {
  ScriptedDialogs dialogs;
  frmEditMaintain& tools = open_tools();
  // promos.dat is empty in the current database, so no show can belong to a promotion, and the
  // pass has something to remove.
  TvShowRecord orphan = TvShowRecord::new_record();
  orphan.fed_id = 9;  // no such promotion: the pass drops the show
  write_file("tv.dat", std::vector<TvShowRecord>{orphan});
  // The pass shows two boxes, one before it works and one after, so two answers are queued.
  answer_ok(dialogs, 2);
  tools.cmdgo.click();
  ASSERT_EQ(dialogs.shown().size(), 2u);
  EXPECT_EQ(dialogs.shown()[0].title, "Beginning");
  EXPECT_EQ(dialogs.shown()[0].text, "Please wait while the program completes its work.");
  EXPECT_EQ(dialogs.shown()[1].title, "Done!");
  EXPECT_EQ(dialogs.shown()[1].text, "Maintenance complete!");
  // Unlike the picture batches, a finished pass closes the tools and returns to an enabled menu.
  EXPECT_FALSE(forms::is_loaded<frmEditMaintain>());
  EXPECT_TRUE(forms::instance<frmEditor>().enabled());
  EXPECT_TRUE(read_file<TvShowRecord>("tv.dat").empty());
}

TEST_F(MaintainTest, AFailedPassLeavesTheMenuUsableWithoutDone) {
  // Same orphan as the passing case, so the pass would need to rewrite tv.dat.
  ScriptedDialogs dialogs;
  frmEditMaintain& tools = open_tools();
  TvShowRecord orphan = TvShowRecord::new_record();
  orphan.fed_id = 9;
  write_file("tv.dat", std::vector<TvShowRecord>{orphan});
  // A directory under the twin's name makes opening tv.tmp as a file fail.
  fs::create_directory(path("tv.tmp"));  // the twin cannot be written
  answer_ok(dialogs, 2);
  tools.cmdgo.click();
  ASSERT_EQ(dialogs.shown().size(), 2u);
  EXPECT_EQ(dialogs.shown()[0].title, "Beginning");
  EXPECT_EQ(dialogs.shown()[1].title, "Error!");
  // The error names the twin file, and tv.dat keeps its one record; the tools still close and the
  // menu is usable, but no "Done!" box appears.
  EXPECT_NE(dialogs.shown()[1].text.find("tv.tmp"), std::string::npos);
  EXPECT_FALSE(forms::is_loaded<frmEditMaintain>());
  EXPECT_TRUE(forms::instance<frmEditor>().enabled());
  EXPECT_EQ(read_file<TvShowRecord>("tv.dat").size(), 1u);
}

TEST_F(MaintainTest, ThePictureBatchesResetOrFillOnlyThePicturesTheyShould) {
  // One row per batch button: name, button member, its question, whether it edits workers or
  // staff, and the expected picture for each starting picture.
  struct Batch {
    const char* name;
    forms::CommandButton frmEditMaintain::*button;
    const char* question;
    bool workers;
    std::vector<std::string> after;  // of "Kai.jpg", "None", "none", blank
  };
  // Reset batches set every picture to "None"; fill batches replace only exactly "None" with
  // "Unknown.jpg", so lowercase "none" and blank pictures stay as they were.
  const Batch batches[] = {
      {"reset staff", &frmEditMaintain::cmdstaffblank, "This will remove all staff pictures. Continue?", false,
       {"None", "None", "None", "None"}},
      {"fill staff", &frmEditMaintain::cmdstaffpic,
       "This will give all staff without a picture the file 'Unknown.jpg'. Continue?", false,
       {"Kai.jpg", "Unknown.jpg", "none", ""}},
      {"reset workers", &frmEditMaintain::cmdwresblank, "This will remove all worker pictures. Continue?", true,
       {"None", "None", "None", "None"}},
      {"fill workers", &frmEditMaintain::cmdwrespic,
       "This will give all workers without a picture the file 'Unknown.jpg'. Continue?", true,
       {"Kai.jpg", "Unknown.jpg", "none", ""}},
  };
  // Four records per file, one for each starting picture, in the same order as each batch's after
  // list.
  const std::vector<std::string> pictures = {"Kai.jpg", "None", "none", ""};
  ScriptedDialogs dialogs;
  frmEditMaintain& tools = open_tools();
  for (const Batch& b : batches) {
    SCOPED_TRACE(b.name);
    std::vector<WrestlerRecord> workers;
    std::vector<StaffRecord> staff;
    // Both files are rewritten for every batch so that each starts from the same four pictures,
    // whatever the previous batch did.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      workers.push_back(pictured_worker(static_cast<int16_t>(i + 1), pictures[i]));
      staff.push_back(pictured_staff(static_cast<int16_t>(i + 1), pictures[i]));
    }
    write_file("wrestler.dat", workers);
    write_file("staff.dat", staff);
    // A byte snapshot of the file the batch must not touch, compared again after the click.
    const auto other_file = file_bytes(path(b.workers ? "staff.dat" : "wrestler.dat"));
    const std::size_t before = dialogs.shown().size();
    // Yes answers the question, and OK answers the following "Done" box.
    dialogs.answer_next(forms::Answer::yes);
    answer_ok(dialogs);
    (tools.*b.button).click();
    // Exactly two boxes per batch: the question, then "Done".
    ASSERT_EQ(dialogs.shown().size(), before + 2);
    EXPECT_EQ(dialogs.shown()[before].text, b.question);
    EXPECT_EQ(dialogs.shown()[before].title, "Continue?");
    // Taking every picture away is asked with No as the default.
    const bool takes_away = std::string_view(b.question).find("remove") != std::string_view::npos;
    // The two reset batches default to No; the fill batches use plain yes/no.
    EXPECT_EQ(dialogs.shown()[before].buttons,
              takes_away ? forms::Buttons::yes_no_default_no : forms::Buttons::yes_no);
    EXPECT_EQ(dialogs.shown()[before + 1].text, "Done");
    EXPECT_EQ(dialogs.shown()[before + 1].title, "Done");
    // Whole-record equality against the input with only its picture swapped, so any other changed
    // field fails; the file is reread for each index.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      if (b.workers) {
        WrestlerRecord expected = workers[i];
        expected.picture = fixed_text(b.after[i], 20);
        EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat").at(i), expected) << pictures[i];
      } else {
        StaffRecord expected = staff[i];
        expected.picture = fixed_text(b.after[i], 20);
        EXPECT_EQ(read_file<StaffRecord>("staff.dat").at(i), expected) << pictures[i];
      }
    }
    // Worker batches leave staff.dat byte-identical, and staff batches leave wrestler.dat
    // byte-identical.
    EXPECT_EQ(file_bytes(path(b.workers ? "staff.dat" : "wrestler.dat")), other_file);
    // Unlike the full pass, a batch leaves the tools open, so the next batch can be clicked on the
    // same screen.
    EXPECT_TRUE(tools.visible());
  }
}

TEST_F(MaintainTest, NoChangesNothingAndASecondResetHasNothingToWrite) {
  ScriptedDialogs dialogs;
  frmEditMaintain& tools = open_tools();
  // One worker has a picture to remove and one already reads "None", so the first reset has a
  // change to write.
  write_file("wrestler.dat", std::vector<WrestlerRecord>{pictured_worker(1, "Kai.jpg"), pictured_worker(2, "None")});
  const auto before = file_bytes(path("wrestler.dat"));
  // No stops the batch after the question, with no "Done" box and the bytes unchanged.
  dialogs.answer_next(forms::Answer::no);
  tools.cmdwresblank.click();
  EXPECT_EQ(texts_of(dialogs), (std::vector<std::string>{"This will remove all worker pictures. Continue?"}));
  EXPECT_EQ(file_bytes(path("wrestler.dat")), before);

  dialogs.answer_next(forms::Answer::yes);
  answer_ok(dialogs);
  tools.cmdwresblank.click();
  EXPECT_EQ(dialogs.shown().back().text, "Done");
  // With every picture "None" the second pass writes nothing: a twin that
  // could not be written goes unnoticed.
  fs::create_directory(path("wrestler.tmp"));
  // The directory would make writing the twin fail, as in the failed-write case, yet "Done" still
  // appears because nothing differs from "None".
  dialogs.answer_next(forms::Answer::yes);
  answer_ok(dialogs);
  tools.cmdwresblank.click();
  EXPECT_EQ(dialogs.shown().back().text, "Done");
  EXPECT_EQ(dialogs.shown().back().title, "Done");
}

TEST_F(MaintainTest, AFailedWriteNamesTheFileAndChangesNothing) {
  ScriptedDialogs dialogs;
  frmEditMaintain& tools = open_tools();
  // Both staff read "None", so the fill batch has two pictures to change and has to write.
  write_file("staff.dat", std::vector<StaffRecord>{pictured_staff(1, "None"), pictured_staff(2, "None")});
  const auto before = file_bytes(path("staff.dat"));
  // The directory blocks the twin staff.tmp, so the write fails before staff.dat is replaced.
  fs::create_directory(path("staff.tmp"));
  dialogs.answer_next(forms::Answer::yes);
  answer_ok(dialogs);
  tools.cmdstaffpic.click();
  ASSERT_EQ(dialogs.shown().size(), 2u);
  EXPECT_EQ(dialogs.shown()[1].title, "Error!");
  // The error text contains the twin's name, and the original bytes survive.
  EXPECT_NE(dialogs.shown()[1].text.find("staff.tmp"), std::string::npos) << dialogs.shown()[1].text;
  EXPECT_EQ(file_bytes(path("staff.dat")), before);
}

// ---- The data converter ----------------------------------------------------

class ConverterTest : public EditorTest {
 protected:
  // Every file in the previous layout, two records each.
  void write_old_database() {
    // Two default-built records per file in the previous layout; the converter's buttons decide by
    // file contents which files are already converted.
    write_file("belt.dat", std::vector<OldBeltRecord>(2));
    write_file("event.dat", std::vector<OldEventRecord>(2));
    write_file("network.dat", std::vector<OldNetworkRecord>(2));
    write_file("promos.dat", std::vector<OldPromotionRecord>(2));
    write_file("sponsor.dat", std::vector<OldSponsorRecord>(2));
    write_file("stables.dat", std::vector<OldStableRecord>(2));
    write_file("staff.dat", std::vector<OldStaffRecord>(2));
    write_file("teams.dat", std::vector<OldTeamRecord>(2));
    write_file("tv.dat", std::vector<OldTvShowRecord>(2));
    write_file("wrestler.dat", std::vector<OldWrestlerRecord>(2));
  }

  // The converter button checks no files, so it opens on old data too; the menu stays loaded but
  // disabled while the converter is open.
  frmDataConverter& open_converter() {
    open_editor().cmdconverter.click();
    EXPECT_TRUE(forms::is_loaded<frmDataConverter>());
    return forms::instance<frmDataConverter>();
  }

  // Same order as versioned_files and converted_names, so index i pairs a button with its file and
  // caption.
  static std::vector<forms::CommandButton*> file_buttons(frmDataConverter& c) {
    return {&c.cmdbelt,    &c.cmdevent, &c.cmdnetwork, &c.cmdpromos, &c.cmdsponsor,
            &c.cmdstables, &c.cmdstaff, &c.cmdteams,   &c.cmdtv,     &c.cmdwres};
  }
};

// Capitalised names used in the converter's and clearer's captions and messages; they do not
// always match the file name letter for letter, e.g. stables.dat appears as "Stable.dat".
const std::vector<std::string> converted_names = {"Belt.dat",    "Event.dat",   "Network.dat", "Promos.dat",
                                                  "Sponsor.dat", "Stable.dat",  "Staff.dat",   "Teams.dat",
                                                  "Tv.dat",      "Wrestler.dat"};

TEST_F(ConverterTest, ACurrentDatabaseOffersNothingButBack) {
  ScriptedDialogs dialogs;
  // Empty current files count as converted, so every button starts disabled and no box is shown.
  write_current_database();
  frmDataConverter& converter = open_converter();
  EXPECT_EQ(converter.caption(), "Tarnvale : 4.0 Data Converter");
  EXPECT_FALSE(forms::instance<frmEditor>().enabled());
  const auto buttons = file_buttons(converter);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(buttons[i]->caption(), converted_names[i] + " Already Converted!");
    EXPECT_FALSE(buttons[i]->enabled());
  }
  EXPECT_FALSE(converter.cmdall.enabled());
  converter.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmDataConverter>());
  EXPECT_TRUE(forms::instance<frmEditor>().enabled());
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ConverterTest, OneFileConvertsAndIsMarked) {
  ScriptedDialogs dialogs;
  write_old_database();
  // Only promos.dat is current. Convert All is disabled as soon as any one file is already
  // converted, while the other nine buttons stay enabled with "Convert …" captions.
  write_file("promos.dat", std::vector<PromotionRecord>{PromotionRecord::new_record()});
  frmDataConverter& converter = open_converter();
  EXPECT_EQ(converter.cmdpromos.caption(), "Promos.dat Already Converted!");
  EXPECT_FALSE(converter.cmdpromos.enabled());
  EXPECT_FALSE(converter.cmdall.enabled());
  EXPECT_EQ(converter.cmdstables.caption(), "Convert Stables.dat");
  EXPECT_TRUE(converter.cmdstables.enabled());

  answer_ok(dialogs);
  // Converting one file marks only its own button; belt stays enabled.
  converter.cmdstables.click();
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, "Stable.dat converted!");
  EXPECT_EQ(dialogs.shown()[0].title, "Done");
  EXPECT_EQ(dialogs.shown()[0].icon, forms::Icon::none);
  EXPECT_EQ(converter.cmdstables.caption(), "Stable.dat Already Converted!");
  EXPECT_FALSE(converter.cmdstables.enabled());
  // The two old records are now readable in the current layout.
  EXPECT_EQ(read_file<StableRecord>("stables.dat").size(), 2u);
  EXPECT_TRUE(converter.cmdbelt.enabled());
}

TEST_F(ConverterTest, ConvertAllConvertsTheTenInOrder) {
  ScriptedDialogs dialogs;
  write_old_database();
  frmDataConverter& converter = open_converter();
  EXPECT_TRUE(converter.cmdall.enabled());
  // One "converted!" box per file, in button order, each answered OK.
  answer_ok(dialogs, 10);
  converter.cmdall.click();
  std::vector<std::string> expected;
  for (const std::string& name : converted_names) expected.push_back(name + " converted!");
  EXPECT_EQ(texts_of(dialogs), expected);
  for (forms::CommandButton* button : file_buttons(converter)) EXPECT_FALSE(button->enabled()) << button->caption();
  EXPECT_FALSE(converter.cmdall.enabled());
  // Each file ends as two records of the current length, e.g. 2 × StableRecord::length bytes for
  // stables.dat, and every version check then passes.
  for (const VersionedFile& f : versioned_files())
    EXPECT_EQ(file_bytes(path(f.name)).size(), 2u * static_cast<std::size_t>(f.length)) << f.name;
  EXPECT_TRUE(check_all_versions());
}

TEST_F(ConverterTest, ConvertAllStopsAtAFileThatCannotBeWritten) {
  ScriptedDialogs dialogs;
  write_old_database();
  const auto event_before = file_bytes(path("event.dat"));
  // The converter writes each file to a "new" twin first; a directory named newevent.dat makes
  // that write fail.
  fs::create_directory(path("newevent.dat"));
  frmDataConverter& converter = open_converter();
  answer_ok(dialogs, 2);
  // Belt converts first, then event fails; only two boxes appear, so the run stops there without
  // reaching network.
  converter.cmdall.click();
  ASSERT_EQ(dialogs.shown().size(), 2u);
  EXPECT_EQ(dialogs.shown()[0].text, "Belt.dat converted!");
  EXPECT_EQ(dialogs.shown()[1].title, "Error!");
  EXPECT_NE(dialogs.shown()[1].text.find("newevent.dat"), std::string::npos) << dialogs.shown()[1].text;
  // The failed file keeps its old bytes, its button stays enabled with the convert caption,
  // network was never tried and stays enabled, and belt stays converted.
  EXPECT_EQ(file_bytes(path("event.dat")), event_before);
  EXPECT_TRUE(converter.cmdevent.enabled());
  EXPECT_EQ(converter.cmdevent.caption(), "Convert Event.dat");
  EXPECT_TRUE(converter.cmdnetwork.enabled());
  EXPECT_FALSE(converter.cmdbelt.enabled());
}

// ---- The data clearer ------------------------------------------------------

class ClearerTest : public EditorTest {
 protected:
  // The clearer button requires all ten versioned files to be current, and the files written by
  // write_full_database are in the current layout.
  frmDataClearer& open_clearer() {
    open_editor().cmdempty.click();
    EXPECT_TRUE(forms::is_loaded<frmDataClearer>());
    return forms::instance<frmDataClearer>();
  }

  // Three records in every one of the twelve files.
  void write_full_database() {
    // Twelve files: the ten versioned ones plus alter.dat and relate.dat, which the clearer also
    // empties.
    write_file("alter.dat", std::vector<AlterEgoRecord>(3, AlterEgoRecord::new_record()));
    write_file("belt.dat", std::vector<BeltRecord>(3, BeltRecord::new_record()));
    write_file("event.dat", std::vector<EventRecord>(3, EventRecord::new_record()));
    write_file("network.dat", std::vector<NetworkRecord>(3, NetworkRecord::new_record()));
    // The first record of promos, staff and wrestler is given a name so that it differs from the
    // other two, and a kept first record can be told apart from any other.
    std::vector<PromotionRecord> promotions(3, PromotionRecord::new_record());
    promotions[0].name = fixed_text("Harrowgate Wrestling Alliance", 40);
    write_file("promos.dat", promotions);
    write_file("relate.dat", std::vector<RelationshipRecord>(3, RelationshipRecord::new_record()));
    write_file("sponsor.dat", std::vector<SponsorRecord>(3, SponsorRecord::new_record()));
    write_file("stables.dat", std::vector<StableRecord>(3, StableRecord::new_record()));
    std::vector<StaffRecord> staff(3, StaffRecord::new_record());
    staff[0].name = fixed_text("Orla Quennell", 25);
    write_file("staff.dat", staff);
    write_file("teams.dat", std::vector<TeamRecord>(3, TeamRecord::new_record()));
    write_file("tv.dat", std::vector<TvShowRecord>(3, TvShowRecord::new_record()));
    std::vector<WrestlerRecord> workers(3, WrestlerRecord::new_record());
    workers[0].name = fixed_text("Brannock Vale", 25);
    write_file("wrestler.dat", workers);
  }
};

// The clearer's order, which differs from versioned_files: alter first, and relate between promos
// and sponsor; cleared_messages follows the same order index by index.
const std::vector<std::string> clearer_files = {"alter.dat",   "belt.dat",    "event.dat", "network.dat",
                                                "promos.dat",  "relate.dat",  "sponsor.dat", "stables.dat",
                                                "staff.dat",   "teams.dat",   "tv.dat",    "wrestler.dat"};
const std::vector<std::string> cleared_messages = {
    "Alter.dat cleared!",   "Belt.dat cleared!",    "Event.dat cleared!", "Network.dat cleared!",
    "Promos.dat cleared!",  "Relate.dat cleared!",  "Sponsor.dat cleared!", "Stable.dat cleared!",
    "Staff.dat cleared!",   "Teams.dat cleared!",   "Tv.dat cleared!",    "Wrestler.dat cleared!"};

TEST_F(ClearerTest, ClearAllAsksFirstThenLeavesTheMinimum) {
  ScriptedDialogs dialogs;
  write_full_database();
  // Three equal-length records, so the first third of each file's bytes is exactly its first
  // record.
  std::vector<std::vector<uint8_t>> first_records;
  for (const char* name : {"promos.dat", "staff.dat", "wrestler.dat"}) {
    std::vector<uint8_t> bytes = file_bytes(path(name));
    bytes.resize(bytes.size() / 3);
    first_records.push_back(bytes);
  }
  frmDataClearer& clearer = open_clearer();
  EXPECT_EQ(clearer.caption(), "Tarnvale : Data Clearer");
  EXPECT_FALSE(forms::instance<frmEditor>().enabled());

  const auto promos_before = file_bytes(path("promos.dat"));
  // No declines Clear All: only the question box appears, it defaults to No, and nothing is
  // written.
  dialogs.answer_next(forms::Answer::no);
  clearer.cmdall.click();
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].buttons, forms::Buttons::yes_no_default_no);
  EXPECT_EQ(file_bytes(path("promos.dat")), promos_before);

  dialogs.answer_next(forms::Answer::yes);
  // One yes for the question, then one OK for each of the twelve "cleared!" boxes.
  answer_ok(dialogs, 12);
  clearer.cmdall.click();
  // Compares texts from the third box on, skipping the declined question and the accepted one.
  EXPECT_EQ(texts_of(dialogs, 2), cleared_messages);
  for (std::size_t i = 2; i < dialogs.shown().size(); ++i) EXPECT_EQ(dialogs.shown()[i].title, "Done");
  // Nine files end empty; promos, staff and wrestler keep only their first record.
  for (const std::string& name : clearer_files) {
    if (name == "promos.dat" || name == "staff.dat" || name == "wrestler.dat") continue;
    EXPECT_EQ(fs::file_size(path(name)), 0u) << name;
  }
  EXPECT_EQ(file_bytes(path("promos.dat")), first_records[0]);
  EXPECT_EQ(file_bytes(path("staff.dat")), first_records[1]);
  EXPECT_EQ(file_bytes(path("wrestler.dat")), first_records[2]);
  // No "new" twin file is left behind after a successful clear.
  for (const std::string& name : clearer_files) EXPECT_FALSE(fs::exists(path("new" + name))) << name;
  // The cleared files still pass every check.
  EXPECT_TRUE(check_all_versions());
  clearer.cmdback.click();
  EXPECT_TRUE(forms::instance<frmEditor>().enabled());
}

TEST_F(ClearerTest, EachButtonClearsItsOwnFileAndAnEmptyWorkerFileStaysEmpty) {
  ScriptedDialogs dialogs;
  write_full_database();
  // wrestler.dat starts empty, to show that a single clear does not add a record to an empty file.
  write_bytes(path("wrestler.dat"), {});
  frmDataClearer& clearer = open_clearer();
  // Four boxes are expected: stables, wrestler twice, and tv.
  answer_ok(dialogs, 4);
  clearer.cmdstables.click();
  EXPECT_EQ(clearer.cmdstables.caption(), "Clear Stables.dat");
  EXPECT_EQ(texts_of(dialogs), (std::vector<std::string>{"Stable.dat cleared!"}));
  EXPECT_EQ(fs::file_size(path("stables.dat")), 0u);
  // teams.dat keeps its original three records, so clearing stables touched only its own file.
  EXPECT_EQ(fs::file_size(path("teams.dat")), 3u * 59u);
  clearer.cmdwres.click();
  EXPECT_EQ(dialogs.shown().back().text, "Wrestler.dat cleared!");
  // The empty worker file stays empty and gains no record.
  EXPECT_EQ(fs::file_size(path("wrestler.dat")), 0u);
  clearer.cmdwres.click();  // twice is harmless
  // The second click on an empty file still shows its "cleared!" box, and the count rises to
  // three.
  EXPECT_EQ(dialogs.shown().size(), 3u);
  fs::remove(path("tv.dat"));
  // A missing file is not created; the box still reports it cleared.
  clearer.cmdtv.click();  // a missing file is cleared already
  EXPECT_EQ(dialogs.shown().back().text, "Tv.dat cleared!");
  EXPECT_FALSE(fs::exists(path("tv.dat")));
}

TEST_F(ClearerTest, ClearAllStopsAtAFileThatCannotBeWritten) {
  ScriptedDialogs dialogs;
  write_full_database();
  const auto promos_before = file_bytes(path("promos.dat"));
  const auto relate_before = file_bytes(path("relate.dat"));
  // A directory named newpromos.dat blocks the twin write for promos, the fifth file in clearer
  // order.
  fs::create_directory(path("newpromos.dat"));
  frmDataClearer& clearer = open_clearer();
  dialogs.answer_next(forms::Answer::yes);
  // One yes, then five boxes: four "cleared!" boxes and the error.
  answer_ok(dialogs, 5);
  clearer.cmdall.click();
  // Texts from the second box on, skipping the question.
  const std::vector<std::string> texts = texts_of(dialogs, 1);
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 4),
            std::vector<std::string>(cleared_messages.begin(), cleared_messages.begin() + 4));
  EXPECT_EQ(dialogs.shown().back().title, "Error!");
  EXPECT_NE(texts[4].find("newpromos.dat"), std::string::npos) << texts[4];
  // promos.dat is untouched after its failure, and relate.dat, next in order, was never reached.
  EXPECT_EQ(file_bytes(path("promos.dat")), promos_before);
  EXPECT_EQ(file_bytes(path("relate.dat")), relate_before);
}

// ---- The look --------------------------------------------------------------

// Every editor window pictured with picture buttons, the converter with its
// longest captions: each caption fits its button.
TEST_F(EditorTest, EveryWindowIsPictured) {
  // Pictures go to the folder for skinned pictures under the game's path, with picture buttons and
  // the default skin turned on before any window opens.
  const fs::path pictures = skinned_picture_folder(game_.path());
  graphical_buttons = flag_true;
  use_default_skin();
  ScriptedDialogs dialogs;
  // A current database makes the Database Tools and Data Clearer open without a refusal box, so no
  // box is shown throughout.
  write_current_database();
  frmEditor& editor = open_editor();
  // Each window is refreshed before it is saved as PNG, and must report no layout faults; the
  // front() in the message is evaluated only when faults exist.
  const auto picture = [&](forms::Form& form, const std::string& name) {
    forms::refresh(form);
    EXPECT_TRUE(form.save_picture((pictures / (name + ".png")).string())) << name;
    EXPECT_TRUE(forms::layout_faults(form).empty()) << name << ": " << forms::layout_faults(form).front();
  };
  picture(editor, "frmEditor");
  // Each tool disables the menu, so each one is closed with Back before the next button is
  // clicked; the clearer is the last and stays open.
  editor.cmdmaintain.click();
  picture(forms::instance<frmEditMaintain>(), "frmEditMaintain");
  forms::instance<frmEditMaintain>().cmdback.click();
  editor.cmdconverter.click();
  picture(forms::instance<frmDataConverter>(), "frmDataConverter");
  forms::instance<frmDataConverter>().cmdback.click();
  editor.cmdempty.click();
  picture(forms::instance<frmDataClearer>(), "frmDataClearer");
  EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
}  // namespace test_editor
