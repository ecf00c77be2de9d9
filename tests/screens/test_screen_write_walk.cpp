// Every screen action that writes to the save slot, walked with a failed
// write at each of its disk calls and then a next action that writes: the
// slot keeps only what was saved, the next action is saved, and the screen
// shows what the slot holds (tests/support/screen_write_walk.h).
//
// The roster's, titles', stables', staff's, feuds' and options' writes each
// have a row below, but for these, which need none:
// - roster/frmAltRoster.cpp, the random split and its reset: the change reads
//   every worker and writes him inside itself, and the lists are filled from
//   the file after it; nothing in memory changes before it.
// - roster/frmFeuds.cpp, the feuds that lost a worker ended as the screen
//   opens: the slots are read into a list of its own, and the change reads
//   and empties them inside itself (the screen reads them all again after).
// - roster/frmFeudStart.cpp, the morale a refusal costs when the player
//   insists: read and written inside the change, nothing held before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/record_codec.h"
#include "games/frmOptions.h"
#include "games/frmOptionsMail.h"
#include "games/frmRosterPic.h"
#include "roster/frmAddBelt.h"
#include "roster/frmBelts.h"
#include "roster/frmFeudStart.h"
#include "roster/frmFeuds.h"
#include "roster/frmNameChange.h"
#include "roster/frmRenameBelt.h"
#include "roster/frmStables.h"
#include "roster/frmStaff.h"
#include "roster/frmStaffContract.h"
#include "roster/frmStaffNameChange.h"
#include "roster/stable_dialogs.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/screen_write_walk.h"

namespace test_screen_write_walk {
using namespace core;
using namespace roster_fixture;
using screen_write_walk::Row;
using screen_write_walk::View;

namespace {

// Reads the slot's copy of a file as fixed-size records of Rec::length bytes each. Bytes left over
// that are too few for a whole record are ignored, and a file with no bytes gives an empty list.
// For example, 250 bytes with a length of 100 give two records, and the last 50 bytes are dropped.
template <class Rec>
std::vector<Rec> on_file(const std::string& name) {
  const std::vector<uint8_t> bytes = screen_write_walk::slot_file(data_folder, name);
  std::vector<Rec> records;
  const auto length = static_cast<std::size_t>(Rec::length);
  // The bound `at + length <= size` admits only whole records, so subspan never runs past the end
  // of the bytes.
  for (std::size_t at = 0; at + length <= bytes.size(); at += length)
    records.push_back(decode_stored_record<Rec>(std::span<const uint8_t>(bytes).subspan(at, length)));
  return records;
}

// The player's records of a file as a sorted list shows them (without
// regard to case), and the list's text.
template <class Rec, class Mine>
std::vector<Rec> listed_on_file(const std::string& name, Mine mine, std::string& list) {
  std::vector<Rec> kept;
  for (const Rec& rec : on_file<Rec>(name))
    if (mine(rec)) kept.push_back(rec);
  // The sort is stable, so records whose trimmed, upper-cased names are equal keep their order in
  // the file. The on_file views index this vector with the screen list's list_index, so it must be
  // in the same order as the list.
  std::stable_sort(kept.begin(), kept.end(),
                   [](const Rec& a, const Rec& b) { return to_upper(trim(a.name)) < to_upper(trim(b.name)); });
  // `list` is an out-parameter that is only appended to below, so it is emptied first.
  list.clear();
  for (const Rec& rec : kept) list += trim(rec.name) + "; ";
  return kept;
}

// Each method below builds a screen_write_walk::Row with the same parts: how the screen is opened,
// the action that writes, the next action that writes, the view read from the screen's controls
// and the view rebuilt from the slot's files.
class WalkTest : public RosterTest {
 protected:
  // The walk reads and fails the fixture's data folder, so every file written by an open_* helper
  // is one the walk sees.
  void walk(const Row& row) { screen_write_walk::walk(row, data_folder); }

  // ---- The titles --------------------------------------------------------

  static BeltRecord title(const std::string& name, int16_t fed, int16_t holder) {
    // Builds one title with the given promotion and holder. Its history starts with "Vacant" when
    // the holder is 0 and "Champ One" otherwise; "Champ One" is the only worker open_titles
    // writes, with id 1.
    BeltRecord b = BeltRecord::new_record();
    b.name = fixed_text(name, 30);
    b.fed_id = fed;
    b.singles = -1;
    b.holder1 = holder;
    b.image = 70;
    reset_title_history(b, holder == 0 ? "Vacant" : "Champ One");
    b.history[0].won_date = make_date(2004, 1, 2);
    return b;
  }
  frmBelts& open_titles() {
    write_file("promos.dat", promotions_);
    write_file("wrestler.dat", std::vector{worker(1, "Champ One")});
    // One title belongs to abc, so the player's filter has something to drop. Sorted by name, the
    // player's list is "Tag Titles; World Title", so index 1 is the held World Title that
    // title_action picks.
    write_file("belt.dat", std::vector{title("Their Title", abc, 0), title("World Title", player, 1),
                                       title("Tag Titles", player, 0)});
    // The screen is reached through the main screen's button, and main_ keeps the main screen for
    // the fixture.
    main_ = &forms::load<frmMainScreen>();
    main_->cmdbelt.click();
    return forms::instance<frmBelts>();
  }
  // The titles screen: its list and the title it shows.
  static View titles_shown() {
    View view;
    // Once the titles screen is gone, both this view and titles_on_file are empty, so they agree
    // after the screen closes.
    if (forms::is_loaded<frmBelts>()) {
      const frmBelts& titles = forms::instance<frmBelts>();
      std::string list;
      for (int i = 0; i < titles.lstbelts.list_count(); ++i) list += titles.lstbelts.list(i) + "; ";
      view = {"titles: " + list, "shown: " + titles.txtname.caption() + ", " + titles.txtholder1.caption() + ", " +
                                     titles.cmdsuspend.caption()};
    }
    return view;
  }
  // The same for the titles in the slot, the screen's choice of title kept.
  static View titles_on_file() {
    View view;
    if (forms::is_loaded<frmBelts>()) {
      std::string list;
      const auto mine =
          listed_on_file<BeltRecord>("belt.dat", [](const BeltRecord& b) { return b.fed_id == player; }, list);
      // The slot side has no list of its own, so it borrows the screen's chosen index and reads
      // that entry from the sorted player list.
      const int chosen = forms::instance<frmBelts>().lstbelts.list_index();
      // This is the text compared with the screen's three captions when the chosen index does not
      // fall inside the player's titles.
      std::string shown = "N\\A, -, Suspend Belt";
      if (chosen >= 0 && chosen < static_cast<int>(mine.size())) {
        const BeltRecord& b = mine[static_cast<std::size_t>(chosen)];
        // The holder's name can only be "Vacant" or "Champ One", because worker 1 is the only
        // worker on file. A suspended value of -1 means the button offers "Activate Belt".
        shown = trim(b.name) + ", " + (b.holder1 == 0 ? "Vacant" : "Champ One") + ", " +
                (b.suspended == -1 ? "Activate Belt" : "Suspend Belt");
      }
      view = {"titles: " + list, "shown: " + shown};
    }
    return view;
  }
  static bool titled(const std::string& name) {
    // Matches the trimmed name in any promotion's titles, not only the player's.
    for (const BeltRecord& b : on_file<BeltRecord>("belt.dat"))
      if (trim(b.name) == name) return true;
    return false;
  }
  // The titles dialog is closed with Back when open, and the title shown is
  // suspended (or activated).
  template <class Dialog>
  static void back_and_suspend() {
    // Back is clicked only if a failed write left the dialog open. When the dialog closed on its
    // own, the suspend goes straight to the titles screen.
    if (forms::is_loaded<Dialog>()) forms::instance<Dialog>().cmdback.click();
    forms::instance<frmBelts>().cmdsuspend.click();
  }

  // A row whose action may leave its dialog open: the dialog is open while
  // the slot does not have the action (and the next action has not closed
  // it), and closed once the slot has it. Without `action_on_file` the
  // dialog closes once the action is taken, whichever way it went.
  static Row dialog_row(const char* name, std::function<void()> open, std::function<void()> action,
                        std::function<void()> next, std::function<View()> shown, std::function<View()> held,
                        std::function<bool()> dialog_loaded, std::function<bool()> action_on_file) {
    // The flags are held in shared_ptrs because the Row stores copies of these lambdas, and all of
    // those copies must see the same two flags.
    auto next_taken = std::make_shared<bool>(false);
    auto action_taken = std::make_shared<bool>(false);
    // With no test given, the action counts as on file as soon as it has run, so the held view
    // expects the dialog closed after the action whether or not the write failed.
    if (!action_on_file) action_on_file = [action_taken] { return *action_taken; };
    return {name,
            [open, next_taken, action_taken] {
              *next_taken = false;
              *action_taken = false;
              open();
            },
            [action, action_taken] {
              *action_taken = true;
              action();
            },
            [next, next_taken] {
              *next_taken = true;
              next();
            },
            [shown, dialog_loaded] {
              View view = shown();
              // The shown side adds the marker only when the dialog really is still loaded.
              if (dialog_loaded()) view.push_back("dialog open");
              return view;
            },
            [held, next_taken, action_on_file] {
              View view = held();
              // The held side expects the marker only before the next action has run and while the
              // slot lacks the action. For example, Add Title with a failed write: titled("New
              // Belt") is false and next has not run, so "dialog open" is expected. Once
              // back_and_suspend has clicked Back, it is not.
              if (!*next_taken && !action_on_file()) view.push_back("dialog open");
              return view;
            }};
  }
  // never serves as dialog_loaded for rows with no dialog. always serves as action_on_file, so the
  // held view never expects the marker.
  static bool never() { return false; }
  static bool always() { return true; }

  Row add_title() {
    return dialog_row(
        "Add Title, then Back and Suspend Belt",
        [this] {
          // The name is typed as part of opening, so the action that writes is only the Add click.
          open_titles().cmdadd.click();
          forms::instance<frmAddBelt>().txtname.set_text("New Belt");
        },
        [] { forms::instance<frmAddBelt>().cmdadd.click(); }, back_and_suspend<frmAddBelt>, titles_shown,
        titles_on_file, forms::is_loaded<frmAddBelt>, [] { return titled("New Belt"); });
  }

  Row rename_title() {
    return dialog_row(
        "Rename Title, then Back and Suspend Belt",
        [this] {
          open_titles().cmdrename.click();
          forms::instance<frmRenameBelt>().txtname.set_text("Grand Title");
        },
        [] { forms::instance<frmRenameBelt>().cmdadd.click(); }, back_and_suspend<frmRenameBelt>, titles_shown,
        titles_on_file, forms::is_loaded<frmRenameBelt>, [] { return titled("Grand Title"); });
  }

  Row title_action(const char* name, void (*action)(), void (*next)()) {
    // The world title, held.
    return dialog_row(name, [this] { open_titles().lstbelts.set_list_index(1); }, action, next, titles_shown,
                      titles_on_file, never, always);
  }

  // ---- The staff ---------------------------------------------------------

  static StaffRecord member(int16_t id, const std::string& name, int16_t role) {
    // The contract_text of this member reads "Written contract for 12 months, at $40,000 per
    // month" until an offer changes it.
    StaffRecord s = basic_staff(id, name, role, player);
    s.gender = -1;
    s.age = 40;
    s.picture = fixed_text("New_Face.jpg", 20);
    s.contract = "Wri";
    s.contract_months = 12;
    s.wage = 40;
    s.talent = 70;
    s.morale = 50;
    s.player_opinion = 50;
    return s;
  }
  frmStaff& open_staff() {
    // The picture file is created, empty, so the members' New_Face.jpg names a file that is
    // present in the folder.
    game_.make_file("pics/New_Face.jpg", "");
    promotions_[1].size = 3;
    write_file("promos.dat", promotions_);
    // "Abe Sign" is written first, so first_staff and the sorted list both start with him, and the
    // checks on the rename and the wage are made on his record.
    write_file("staff.dat", std::vector{member(1, "Abe Sign", 3), member(2, "Zed Other", 6)});
    write_file("tv.dat", std::vector<TvShowRecord>{});
    main_ = &forms::load<frmMainScreen>();
    main_->cmdstaff.click();
    return forms::instance<frmStaff>();
  }
  static std::string contract_text(const StaffRecord& s) {
    // Any contract other than "Wri" is shown as verbal.
    return std::string(s.contract == "Wri" ? "Written contract for " : "Verbal contract for ") +
           std::to_string(s.contract_months) + " months, at $" + std::to_string(s.wage) + ",000 per month";
  }
  static View staff_shown() {
    if (!forms::is_loaded<frmStaff>()) return {};
    const frmStaff& staff = forms::instance<frmStaff>();
    std::string list;
    for (int i = 0; i < staff.lstroster.list_count(); ++i) list += trim(staff.lstroster.list(i)) + "; ";
    return {"staff: " + list, "shown: " + staff.lblname.caption() + ", " + staff.txtcontract.caption() + ", " +
                                  (staff.imgpic.visible() ? "picture" : "no picture")};
  }
  static View staff_on_file() {
    if (!forms::is_loaded<frmStaff>()) return {};
    std::string list;
    const auto mine =
        listed_on_file<StaffRecord>("staff.dat", [](const StaffRecord& m) { return m.employer == player; }, list);
    const int chosen = forms::instance<frmStaff>().lstroster.list_index();
    std::string shown = "?";
    if (chosen >= 0 && chosen < static_cast<int>(mine.size())) {
      const StaffRecord& m = mine[static_cast<std::size_t>(chosen)];
      // A picture named "None" counts as no picture; any other name counts as a picture.
      shown = trim(m.name) + ", " + contract_text(m) + ", " + (trim(m.picture) == "None" ? "no picture" : "picture");
    }
    return {"staff: " + list, "shown: " + shown};
  }
  static StaffRecord first_staff() {
    const auto all = on_file<StaffRecord>("staff.dat");
    // An empty file gives a default record, so the checks below compare against blank fields
    // rather than index an empty vector.
    return all.empty() ? StaffRecord{} : all[0];
  }
  static void offer_contract() {
    // A rename dialog left open by a failed write is closed with Back before the contract button
    // is clicked.
    if (forms::is_loaded<frmStaffNameChange>()) forms::instance<frmStaffNameChange>().cmdback.click();
    forms::instance<frmStaff>().cmdcontract.click();
    frmStaffContract& dialog = forms::instance<frmStaffContract>();
    dialog.cmbnewtype.set_text("Verbal");
    dialog.cmbnewlength.set_text("2 Years");
    dialog.hsnewwage.set_value(45);
    dialog.cmdoffer.click();
  }
  static void no_picture() {
    // A contract dialog left open by a failed write is closed with Back before the picture button
    // is clicked.
    if (forms::is_loaded<frmStaffContract>()) forms::instance<frmStaffContract>().cmdback.click();
    forms::instance<frmStaff>().cmdpicture.click();
    forms::instance<frmRosterPic>().cmdno.click();
  }
  static void rename_staff() {
    forms::instance<frmStaff>().cmdname.click();
    frmStaffNameChange& dialog = forms::instance<frmStaffNameChange>();
    dialog.txtnew.set_text("Abe Renamed");
    dialog.cmdok.click();
  }

  Row staff_rename() {
    return dialog_row(
        "Staff rename, then Back and a contract offer",
        [this] {
          open_staff().cmdname.click();
          forms::instance<frmStaffNameChange>().txtnew.set_text("Abe Renamed");
        },
        [] { forms::instance<frmStaffNameChange>().cmdok.click(); }, offer_contract, staff_shown, staff_on_file,
        forms::is_loaded<frmStaffNameChange>, [] { return trim(first_staff().name) == "Abe Renamed"; });
  }
  Row staff_contract() {
    return dialog_row(
        "Staff contract offer, then Back and no picture",
        [this] {
          open_staff().cmdcontract.click();
          frmStaffContract& dialog = forms::instance<frmStaffContract>();
          dialog.cmbnewtype.set_text("Verbal");
          dialog.cmbnewlength.set_text("2 Years");
          dialog.hsnewwage.set_value(45);
        },
        [] { forms::instance<frmStaffContract>().cmdoffer.click(); }, no_picture, staff_shown, staff_on_file,
        forms::is_loaded<frmStaffContract>, [] { return first_staff().wage == 45; });
  }
  Row staff_picture() {
    return dialog_row(
        "Staff picture, then a rename", [this] { open_staff(); },
        [] {
          forms::instance<frmStaff>().cmdpicture.click();
          forms::instance<frmRosterPic>().cmdno.click();
        },
        rename_staff, staff_shown, staff_on_file, forms::is_loaded<frmRosterPic>, always);
  }

  // ---- The options -------------------------------------------------------

  frmOptions& open_options() {
    write_file("promos.dat", promotions_);
    use_default_skin();
    // The options form is loaded directly, without the main screen, and main_ is not set.
    return forms::load<frmOptions>();
  }
  static std::string mail_text(int16_t code) { return std::to_string(code); }
  // What the game holds of the options (the skin in use, and the record the
  // options screen keeps) and what the slot holds.
  static View options_shown() {
    // The background line is always present, even with the options closed, so the skin in use
    // after Back is compared with the skin_back in gameinfo.dat.
    View view = {"background: " + trim(skin_back)};
    if (forms::is_loaded<frmOptions>())
      view.push_back("owners mail: " + mail_text(gameinfo_rec.mail_owners) +
                     ", voice: " + mail_text(gameinfo_rec.commentary_voice));
    return view;
  }
  static View options_on_file() {
    const auto info = on_file<GameInfoRecord>("gameinfo.dat");
    // A gameinfo.dat with no whole record yields a single "no game" line, which cannot equal
    // options_shown.
    if (info.empty()) return {"no game"};
    View view = {"background: " + trim(info[0].skin_back)};
    if (forms::is_loaded<frmOptions>())
      view.push_back("owners mail: " + mail_text(info[0].mail_owners) +
                     ", voice: " + mail_text(info[0].commentary_voice));
    return view;
  }
  // The first voice and the last loading screens, and Back. A mail dialog
  // still open goes without saving: the next action taken alone.
  static void voice_and_back() {
    if (forms::is_loaded<frmOptionsMail>()) {
      // The dialog is unloaded rather than closed with Back, so none of its changes go through
      // Back. The options form is then enabled again so the clicks below reach its controls.
      forms::instance<frmOptionsMail>().unload();
      forms::instance<frmOptions>().set_enabled(true);
    }
    frmOptions& options = forms::instance<frmOptions>();
    options.cmbreport.set_list_index(0);
    // The first report entry and the last loading-screen entry are chosen so that they differ from
    // what the earlier action set.
    options.cmbload.set_list_index(options.cmbload.list_count() - 1);
    options.cmdback.click();
  }

  Row mail_options() {
    return dialog_row(
        "Mail options Back, then a voice and the options' Back",
        [this] {
          open_options().cmdmail.click();
          frmOptionsMail& mail = forms::instance<frmOptionsMail>();
          // The last owners-mail entry is chosen before the action, so the Back click is what
          // saves it.
          mail.cmbowners.set_list_index(mail.cmbowners.list_count() - 1);
        },
        [] { forms::instance<frmOptionsMail>().cmdback.click(); }, voice_and_back, options_shown, options_on_file,
        never, always);
  }
  Row options() {
    return dialog_row(
        "Options' Back with the last voice, then the options again with the first and new loading screens",
        [this] {
          frmOptions& options = open_options();
          options.cmbreport.set_list_index(options.cmbreport.list_count() - 1);
        },
        [] { forms::instance<frmOptions>().cmdback.click(); },
        [] {
          // The options form was closed by the action's Back, so it is loaded again before the
          // next change.
          forms::load<frmOptions>();
          voice_and_back();
        },
        options_shown, options_on_file, never, always);
  }


  // ---- The stables -------------------------------------------------------

  frmStables& open_stables() {
    // Cato (over 90) leads Iron Hands with Bo as the other member. Dee (over 1) is outside the
    // stable and is left to be added.
    WrestlerRecord cato = worker(1, "Cato Fenn");
    cato.over = 90;
    WrestlerRecord bo = worker(2, "Bo Kemp");
    bo.over = 30;
    WrestlerRecord dee = worker(3, "Dee Lund");
    dee.over = 1;
    StableRecord iron;
    iron.version = "4";
    iron.name = fixed_text("Iron Hands", 25);
    iron.fed_id = player;
    iron.leader = 1;
    iron.members[0] = 1;
    iron.members[1] = 2;
    write_file("promos.dat", promotions_);
    write_file("wrestler.dat", std::vector{cato, bo, dee});
    write_file("stables.dat", std::vector{iron});
    write_file("staff.dat", std::vector<StaffRecord>{});
    main_ = &forms::load<frmMainScreen>();
    main_->cmdstables.click();
    return forms::instance<frmStables>();
  }
  template <class List>
  static std::string entries(const List& list) {
    std::string text;
    for (int i = 0; i < list.list_count(); ++i) text += trim(list.list(i)) + "; ";
    return text;
  }
  static View stables_shown() {
    if (!forms::is_loaded<frmStables>()) return {};
    const frmStables& stables = forms::instance<frmStables>();
    return {"stables: " + entries(stables.lststables), "shown: " + stables.lblname.caption(),
            "leader: " + stables.txtleader.caption(), "members: " + entries(stables.lstwres)};
  }
  static View stables_on_file() {
    if (!forms::is_loaded<frmStables>()) return {};
    std::string list;
    const auto mine =
        listed_on_file<StableRecord>("stables.dat", [](const StableRecord& st) { return st.fed_id == player; }, list);
    const int chosen = forms::instance<frmStables>().lststables.list_index();
    // With no valid choice, the slot side gives fixed placeholders with an empty member list.
    if (chosen < 0 || chosen >= static_cast<int>(mine.size()))
      return {"stables: " + list, "shown: -", "leader: -", "members: "};
    const StableRecord& st = mine[static_cast<std::size_t>(chosen)];
    std::vector<std::string> members;
    std::string leader = "None";
    for (const WrestlerRecord& w : on_file<WrestlerRecord>("wrestler.dat")) {
      // Members are matched by id against the stable's member array, and the leader by id. The
      // leader stays "None" when no worker on file has the leader's id.
      if (std::find(st.members.begin(), st.members.end(), w.id) != st.members.end()) members.push_back(trim(w.name));
      if (w.id == st.leader) leader = trim(w.name);
    }
    // The member names are sorted plainly by character, which the screen's member list must match.
    std::sort(members.begin(), members.end());
    std::string member_list;
    for (const std::string& m : members) member_list += m + "; ";
    return {"stables: " + list, "shown: " + trim(st.name), "leader: " + leader, "members: " + member_list};
  }
  static StableRecord first_stable() {
    const auto all = on_file<StableRecord>("stables.dat");
    return all.empty() ? StableRecord{} : all[0];
  }
  template <class Dialog>
  static void back_if_open() {
    if (forms::is_loaded<Dialog>()) forms::instance<Dialog>().cmdback.click();
  }
  static void add_member() {
    forms::instance<frmStables>().cmdaddmember.click();
    frmAddStableWres& dialog = forms::instance<frmAddStableWres>();
    // The first entry the add dialog lists is the one added.
    dialog.lstwres.set_list_index(0);
    dialog.cmdadd.click();
  }
  static void first_as_leader() {
    forms::instance<frmStables>().cmdleader.click();
    frmAddLeader& dialog = forms::instance<frmAddLeader>();
    dialog.cmbleader.set_list_index(0);
    dialog.cmddone.click();
  }

  Row stable_leader() {
    return dialog_row(
        "Stable leader, then a member", [this] { open_stables().cmdleader.click(); },
        [] { forms::instance<frmAddLeader>().cmddone.click(); },
        [] {
          back_if_open<frmAddLeader>();
          add_member();
        },
        stables_shown, stables_on_file, forms::is_loaded<frmAddLeader>, nullptr);
  }
  Row stable_member() {
    return dialog_row(
        "Stable member, then a leader", [this] { open_stables().cmdaddmember.click(); },
        [] { forms::instance<frmAddStableWres>().cmdadd.click(); },
        [] {
          back_if_open<frmAddStableWres>();
          first_as_leader();
        },
        stables_shown, stables_on_file, forms::is_loaded<frmAddStableWres>, nullptr);
  }
  Row new_stable() {
    return dialog_row(
        "New stable, then a member",
        [this] {
          open_stables().cmdaddstable.click();
          forms::instance<frmAddStable>().txtname.set_text("Ash Crew");
        },
        [] { forms::instance<frmAddStable>().cmddone.click(); },
        [] {
          back_if_open<frmAddStable>();
          add_member();
        },
        stables_shown, stables_on_file, forms::is_loaded<frmAddStable>, nullptr);
  }
  Row stable_member_out() {
    return dialog_row(
        "A member out, then a member in", [this] { open_stables().lstwres.set_list_index(0); },
        [] { forms::instance<frmStables>().cmddelmember.click(); }, add_member, stables_shown, stables_on_file, never,
        always);
  }
  Row stable_deleted() {
    return dialog_row(
        "A stable deleted, then a new one", [this] { open_stables(); },
        [] { forms::instance<frmStables>().cmddelstable.click(); },
        [] {
          // The new stable is named and saved in one step, so this next action writes even when
          // the deletion's write failed.
          forms::instance<frmStables>().cmdaddstable.click();
          forms::instance<frmAddStable>().txtname.set_text("Ash Crew");
          forms::instance<frmAddStable>().cmddone.click();
        },
        stables_shown, stables_on_file, never, always);
  }


  // ---- The roster --------------------------------------------------------

  frmRoster& open_workers() {
    WrestlerRecord ash = worker(1, "Ash Cole", 3);
    ash.morale = 50;
    ash.player_opinion = 50;
    ash.behaviour = 30;
    return open_roster({ash, worker(2, "Bo Kemp", 4)});
  }
  // The worker the roster shows, as it holds him, and as the slot has him.
  static std::string worker_line(const WrestlerRecord& w) {
    return trim(w.name) + ", position " + std::to_string(w.position[0]) + ", morale " + std::to_string(w.morale) +
           ", opinion " + std::to_string(w.player_opinion);
  }
  static View roster_shown() {
    if (!forms::is_loaded<frmRoster>()) return {};
    const frmRoster& roster = forms::instance<frmRoster>();
    // The held line is the roster's working record, wres_rec, rather than anything read back from
    // the list.
    return {"listed: " + entries(roster.lstroster), "shown: " + roster.lblname.caption(), "held: " + worker_line(wres_rec)};
  }
  static View roster_on_file() {
    if (!forms::is_loaded<frmRoster>()) return {};
    const auto workers = on_file<WrestlerRecord>("wrestler.dat");
    std::vector<std::string> names;
    for (const WrestlerRecord& w : workers) names.push_back(trim(w.name));
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string& n : names) list += n + "; ";
    // wres_pos counts from 1 in the file's order, so wres_pos 1 is workers[0]. A position outside
    // the file leaves only the list and "shown: ?".
    if (wres_pos < 1 || wres_pos > static_cast<int32_t>(workers.size())) return {"listed: " + list, "shown: ?"};
    const WrestlerRecord& w = workers[static_cast<std::size_t>(wres_pos - 1)];
    return {"listed: " + list, "shown: " + trim(w.name), "held: " + worker_line(w)};
  }
  static void promote() { forms::instance<frmRoster>().cmdup.click(); }
  static void demote() { forms::instance<frmRoster>().cmddown.click(); }
  // Sent to development, or recalled when there.
  static void send_down() { forms::instance<frmRoster>().cmddevelopment.click(); }
  Row roster_action(const char* name, void (*action)(), void (*next)()) {
    return dialog_row(name, [this] { open_workers(); }, action, next, roster_shown, roster_on_file, never, always);
  }
  Row worker_renamed() {
    return dialog_row(
        "A worker renamed, then Back and a promotion",
        [this] {
          open_workers().cmdnamechange.click();
          forms::instance<frmNameChange>().txtnew.set_text("Ash Renamed");
          forms::instance<frmNameChange>().txtnewshort.set_text("Renamed");
        },
        [] { forms::instance<frmNameChange>().cmdok.click(); },
        [] {
          // The rename dialog is closed first if a failed write left it open, and then the worker
          // is promoted.
          back_if_open<frmNameChange>();
          promote();
        },
        roster_shown, roster_on_file, forms::is_loaded<frmNameChange>, [] {
          // The rename is on file once the first worker in wrestler.dat carries the new name.
          const auto workers = on_file<WrestlerRecord>("wrestler.dat");
          return !workers.empty() && trim(workers[0].name) == "Ash Renamed";
        });
  }


  // ---- The feuds ---------------------------------------------------------

  frmFeuds& open_feuds() {
    std::vector<WrestlerRecord> workers;
    int16_t id = 1;
    for (const char* name : {"Dax Thornwell", "Ilsa Marrow", "Cade Rowe", "Nell Fisk"}) {
      WrestlerRecord w = worker(id, name, static_cast<int16_t>(id));
      // The workers' over runs 80, 70, 60 and 50 for ids 1 to 4.
      w.over = static_cast<int16_t>(90 - 10 * id);
      w.morale = 60;
      w.player_opinion = 50;
      workers.push_back(w);
      ++id;
    }
    std::vector<FeudRecord> slots(feud_slots, FeudRecord::blank());
    slots[4] = FeudRecord::blank();
    // Only the fifth slot (index 4) holds a feud, Cade Rowe against Nell Fisk, so index 4 is the
    // slot that end_fifth and make_major act on.
    slots[4].wres1 = 3;
    slots[4].wres2 = 4;
    slots[4].heat = 40;
    slots[4].start_date = make_date(2004, 3, 5);
    write_file("promos.dat", promotions_);
    write_file("wrestler.dat", workers);
    write_file("feudinfo.dat", slots);
    write_file("teams.dat", std::vector<TeamRecord>{});
    write_file("relate.dat", std::vector<RelationshipRecord>{});
    game_date = make_date(2004, 5, 10);
    main_ = &forms::load<frmMainScreen>();
    main_->cmdfeud.click();
    return forms::instance<frmFeuds>();
  }
  static View feuds_shown() {
    if (!forms::is_loaded<frmFeuds>()) return {};
    const frmFeuds& feuds = forms::instance<frmFeuds>();
    View view;
    // Each slot's label caption is compared with the matching line of feuds_on_file.
    for (int i = 0; i < feud_slots; ++i) view.push_back(feuds.lblfeud[i].caption());
    return view;
  }
  static View feuds_on_file() {
    if (!forms::is_loaded<frmFeuds>()) return {};
    const auto workers = on_file<WrestlerRecord>("wrestler.dat");
    auto name = [&](int16_t id) {
      for (const WrestlerRecord& w : workers)
        if (w.id == id) return trim(w.name);
      return std::string("?");
    };
    View view;
    for (const FeudRecord& f : on_file<FeudRecord>("feudinfo.dat"))
      view.push_back(f.is_empty() ? "<<<Empty Feud Slot>>>" : name(f.wres1) + " vs " + name(f.wres2));
    return view;
  }
  static void end_fifth() {
    // A start dialog left open by a failed write is closed before the fifth slot's End is clicked.
    back_if_open<frmFeudStart>();
    forms::instance<frmFeuds>().cmdend[4].click();
  }
  Row feud_started() {
    return dialog_row(
        "A feud started, then Back and another ended",
        [this] {
          open_feuds().cmdstart[0].click();
          frmFeudStart& start = forms::instance<frmFeudStart>();
          start.lstwres1.set_list_index(0);
          start.lstwres2.set_list_index(1);
        },
        [] { forms::instance<frmFeudStart>().cmdstart.click(); }, end_fifth, feuds_shown, feuds_on_file,
        forms::is_loaded<frmFeudStart>, [] { return !on_file<FeudRecord>("feudinfo.dat").at(0).is_empty(); });
  }
  Row feud_action(const char* name, void (*action)(), void (*next)()) {
    return dialog_row(name, [this] { open_feuds(); }, action, next, feuds_shown, feuds_on_file, never, always);
  }
  static void make_major() { forms::instance<frmFeuds>().cmdpromote[4].click(); }
  static void start_first() {
    forms::instance<frmFeuds>().cmdstart[0].click();
    frmFeudStart& start = forms::instance<frmFeudStart>();
    // The first two entries of each list are chosen, as in feud_started, so slot 0 gets a feud.
    start.lstwres1.set_list_index(0);
    start.lstwres2.set_list_index(1);
    start.cmdstart.click();
  }
  static void end_first_busy() {
    frmFeuds& feuds = forms::instance<frmFeuds>();
    for (int i = 0; i < feud_slots; ++i) {
      // The first slot whose End button is enabled is ended. If no button is enabled, nothing is
      // clicked.
      if (feuds.cmdend[i].enabled()) return feuds.cmdend[i].click();
    }
  }

  static void suspend() { forms::instance<frmBelts>().cmdsuspend.click(); }
  static void vacate() { forms::instance<frmBelts>().cmdvacate.click(); }
  static void retire() { forms::instance<frmBelts>().cmddel.click(); }
};

TEST_F(WalkTest, AddTitle) { walk(add_title()); }
TEST_F(WalkTest, RenameTitle) { walk(rename_title()); }
// Both actions act on the World Title, which title_action selects.
TEST_F(WalkTest, SuspendTitle) { walk(title_action("Suspend Belt, then Vacate", suspend, vacate)); }
TEST_F(WalkTest, VacateTitle) { walk(title_action("Vacate, then Suspend Belt", vacate, suspend)); }
TEST_F(WalkTest, StaffRename) { walk(staff_rename()); }
TEST_F(WalkTest, StaffContract) { walk(staff_contract()); }
TEST_F(WalkTest, StaffPicture) { walk(staff_picture()); }
TEST_F(WalkTest, MailOptions) { walk(mail_options()); }
TEST_F(WalkTest, Options) { walk(options()); }
TEST_F(WalkTest, StableLeader) { walk(stable_leader()); }
TEST_F(WalkTest, StableMember) { walk(stable_member()); }
TEST_F(WalkTest, NewStable) { walk(new_stable()); }
TEST_F(WalkTest, StableMemberOut) { walk(stable_member_out()); }
// The stable's file is rewritten whole with the screen's file closed and
// read again after: nothing in memory changes before the change.
TEST_F(WalkTest, StableDeleted) { walk(stable_deleted()); }
TEST_F(WalkTest, Promote) { walk(roster_action("Promote, then demote", promote, demote)); }
TEST_F(WalkTest, Demote) { walk(roster_action("Demote, then promote", demote, promote)); }
// The same button serves both steps: the first click sends the worker to development and the
// second recalls him.
TEST_F(WalkTest, SendToDevelopment) { walk(roster_action("Send to development, then recall", send_down, send_down)); }
TEST_F(WalkTest, WorkerRenamed) { walk(worker_renamed()); }
TEST_F(WalkTest, FeudStarted) { walk(feud_started()); }
// Ending a feud and making one major read the slot inside the change and the
// screen reads every slot again after: nothing in memory changes before.
TEST_F(WalkTest, FeudEnded) { walk(feud_action("A feud ended, then another started", end_fifth, start_first)); }
TEST_F(WalkTest, FeudMadeMajor) { walk(feud_action("A feud made major, then ended", make_major, end_first_busy)); }
// The retired title's file is rewritten whole with the screen's file closed
// and read again after: nothing in memory changes before the change.
TEST_F(WalkTest, RetireTitle) {
  // The retire acts on whichever title the screen has chosen when it opens, since no index is set.
  walk(dialog_row("Retire, then Suspend Belt", [this] { open_titles(); }, retire, suspend, titles_shown, titles_on_file,
                  never, always));
}

}  // namespace
}  // namespace test_screen_write_walk
