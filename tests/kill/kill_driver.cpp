// The program the kill test runs and kills: the game's own screens, offscreen,
// played as a player would in a game folder, writing down every state a save
// slot rests in between turns. Not part of the game.
//
//   kill_driver <game folder> new <slot> [seed]   makes a new game in the slot
//   kill_driver <game folder> days <slot> <n>     loads the slot, plays n turns
//   kill_driver <game folder> check <slot>        loads the slot, says how it is
//   kill_driver <game folder> replay <slot> <fp>  plays one turn from the noted
//                                                 state fp of the slot, in slot 8
//   kill_driver <game folder> act <slot> <action> [k]  loads the slot, makes
//                                                 ready and does one screen action
//   kill_driver <game folder> look <slot>         loads the slot, prints its files'
//                                                 fingerprint
//
// The screen actions: "hire" (a worker of the market signed), "takeover" (a
// rival bought out), "breakaway" (the player's own promotion founded),
// "rename" (a worker renamed), "terminate" (a staff member's contract ended
// and paid off) and "feud" (a feud ended off camera). Each first makes the
// game ready for it the same way every time (money, size and service for the
// deals, a feud started for the ending), prints "before <fingerprint>",
// then does the action and prints "calls <disk calls> after <fingerprint>".
// With k, the program is killed (SIGKILL) at the action's k-th disk call:
// that call and every later one change nothing, as a kill before it leaves
// the disk.
//
// A turn is a click on Next Day and whatever it opens: a TV show is booked by
// the staff booker on even day numbers, other shows are cancelled (either runs
// the day), an incident is read. The random numbers are seeded
// from the slot's fingerprint before every turn, and from the seed given (1
// unless given) before a new world is made, so a world made again, or a turn
// played again from the same state, gives the same files.
//
// Every state a slot rests in (a world just made, a game just loaded, a turn
// just done) is added to "kill-states-<slot>.txt" in the game folder as
// "<fingerprint> <fingerprint without the card files> <date>", after a copy of
// the slot is kept in "kill-kept-<slot>/<fingerprint>" (the last two only).
// The next run loads the slot and notes it again; "check" notes nothing.
// "check" and "replay" print one line:
//   state: empty
//   state: loaded <fingerprint> <fingerprint without card> <date> <rolled back 0/1> <on|over>
//   state: refused <message>
//   state: bad <what>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <csignal>

#include "booking/frmBooking.h"
#include "booking/frmPPVBooking.h"
#include "core/dates.h"
#include "core/day_transaction.h"
#include "core/errors.h"
#include "core/file_images.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "core/random.h"
#include "core/slot_check.h"
#include "forms/forms.h"
#include "games/frmDisclaimer.h"
#include "games/frmGameMenu.h"
#include "games/frmLoadGame.h"
#include "games/frmNewGame.h"
#include "games/frmPickSaveSlot.h"
#include "games/frmTitleScreen.h"
#include "games/save_slots.h"
#include "mainscreen/frmBreakaway.h"
#include "mainscreen/frmGorvy.h"
#include "mainscreen/frmIncident.h"
#include "mainscreen/frmMainScreen.h"
#include "mainscreen/frmTheEnd.h"
#include "mainscreen/frmTop100.h"
#include "mainscreen/frmUser.h"
#include "market/frmOtherContract.h"
#include "market/frmOtherWres.h"
#include "rivals/frmOtherFed.h"
#include "rivals/frmTakeover.h"
#include "roster/frmFeudStart.h"
#include "roster/frmFeuds.h"
#include "roster/frmNameChange.h"
#include "roster/frmRoster.h"
#include "roster/frmStaff.h"
#include "roster/frmStaffContract.h"
#include "tests/support/staff_booking.h"

namespace fs = std::filesystem;

namespace {

constexpr int replay_slot = 8;

// Prints every box and answers as a player who agrees to everything; every
// game is saved under the same name, so that two slots can hold equal files.
class AgreeingDialogs : public forms::DialogService {
 public:
  forms::Answer show_message(std::string_view text, forms::Buttons buttons, forms::Icon,
                             std::string_view title) override {
    std::cout << "box: " << title << ": " << text << std::endl;
    last_text = text;
    return forms::is_question(buttons) ? forms::Answer::yes : forms::Answer::ok;
  }
  std::string show_input(std::string_view, std::string_view, std::string_view) override { return "Kill Test"; }
  std::string last_text;
};

// FNV-1a over the names and contents of the slot's files, in name order,
// leaving out those named in `left_out`.
std::string fingerprint(const std::string& folder, std::initializer_list<std::string_view> left_out = {}) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || std::find(left_out.begin(), left_out.end(), name) != left_out.end()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[name] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The slot's checksums name the files left out too: their records go with
  // them (records of 40 bytes, each starting with its file's name in 16).
  if (const auto sums = files.find("checksum.dat"); sums != files.end() && left_out.size() > 0) {
    constexpr std::size_t record = 40, name_width = 16;
    std::string kept;
    for (std::size_t at = 0; at + record <= sums->second.size(); at += record) {
      std::string_view name = std::string_view(sums->second).substr(at, name_width);
      name = name.substr(0, name.find_last_not_of(' ') + 1);
      if (std::find(left_out.begin(), left_out.end(), name) == left_out.end()) kept += sums->second.substr(at, record);
    }
    sums->second = kept;
  }
  uint64_t hash = 1469598103934665603ull;
  auto mix = [&hash](std::string_view bytes) {
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  };
  for (const auto& [name, bytes] : files) {
    mix(name);
    mix(std::string_view("\0", 1));
    mix(bytes);
    mix(std::to_string(bytes.size()));
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::string slot_folder_of(int slot) { return "s" + std::to_string(slot) + "/"; }
std::string kept_folder(int slot) { return "kill-kept-" + std::to_string(slot); }

std::string today() { return core::format_date(core::game_date, "yyyy-mm-dd"); }

// "<fingerprint> <fingerprint without the card> <date>". The card is written
// (through its twin) when the card screen opens, before the show begins the day.
std::string state_of(int slot) {
  const std::string folder = slot_folder_of(slot);
  return fingerprint(folder) + ' ' + fingerprint(folder, {"match.dat", "match.tmp"}) + ' ' + today();
}

std::string states_file(int slot) { return "kill-states-" + std::to_string(slot) + ".txt"; }

void note_state(int slot) {
  const std::string folder = slot_folder_of(slot);
  const std::string state = state_of(slot);
  const std::string print = state.substr(0, state.find(' '));
  // The copy first, so that every noted state has one; the copy of the state
  // noted last stays too (a kill can fall between the two).
  std::string previous, line;
  for (std::ifstream log(states_file(slot)); std::getline(log, line);) previous = line.substr(0, line.find(' '));
  const fs::path kept = fs::path(kept_folder(slot));
  fs::create_directories(kept);
  for (const auto& entry : fs::directory_iterator(kept)) {
    const std::string name = entry.path().filename().string();
    if (name != previous && name != print && !std::getenv("KILL_KEEP_ALL")) fs::remove_all(entry.path());
  }
  if (!fs::exists(kept / print)) {
    fs::copy(folder, kept / (print + ".new"));
    fs::rename(kept / (print + ".new"), kept / print);
  }
  std::ofstream log(states_file(slot), std::ios::app);
  log << state << std::endl;
}

// Closes what a day or a load leaves in front of the main screen.
void settle() {
  for (int guard = 0; guard < 50; ++guard) {
    if (forms::is_loaded<frmIncident>()) forms::instance<frmIncident>().cmdok.click();
    else if (forms::is_loaded<frmTop100>()) forms::instance<frmTop100>().cmdback.click();
    else if (forms::is_loaded<frmGorvy>()) forms::instance<frmGorvy>().cmdgo.click();
    else return;
  }
}

bool to_menu() {
  forms::load<frmTitleScreen>();
  forms::instance<frmTitleScreen>().imgTitle.click();
  if (forms::is_loaded<frmDisclaimer>()) {
    auto& disclaimer = forms::instance<frmDisclaimer>();
    if (disclaimer.cmdcontinueb.visible()) disclaimer.cmdcontinueb.click();
  }
  return forms::is_loaded<frmGameMenu>();
}

int make_world(int slot, uint32_t seed) {
  forms::instance<frmGameMenu>().cmdnewgame.click();
  if (!forms::is_loaded<frmNewGame>()) return 1;
  forms::instance<frmNewGame>().cmdbegin.click();
  if (!forms::is_loaded<frmPickSaveSlot>()) return 1;
  core::seed_random(seed);
  forms::instance<frmPickSaveSlot>().cmdload[slot - 1].click();
  if (!forms::is_loaded<frmMainScreen>()) return 1;
  settle();
  note_state(slot);
  std::cout << "made " << today() << " seed " << seed << std::endl;
  return 0;
}

// Loads the slot through the load screen. "empty" when it lists no game,
// "loaded" when the main screen opened, else "refused".
std::string load_slot(int slot) {
  forms::instance<frmGameMenu>().cmdloadgame.click();
  auto& load = forms::instance<frmLoadGame>();
  if (load.cmdload[slot - 1].caption() == empty_slot_caption) return "empty";
  load.cmdload[slot - 1].click();
  if (!forms::is_loaded<frmMainScreen>()) return "refused";
  settle();
  return "loaded";
}

void play_turn(int slot) {
  core::seed_random(static_cast<uint32_t>(std::stoull(fingerprint(slot_folder_of(slot)).substr(8), nullptr, 16)));
  forms::instance<frmMainScreen>().cmdnext.click();
  // A TV show on an even day is booked by the staff, else cancelled.
  if (forms::is_loaded<frmBooking>() && static_cast<long>(core::game_date) % 2 == 0) book_tv_card_by_staff();
  if (forms::is_loaded<frmBooking>()) forms::instance<frmBooking>().cmdcancel.click();
  if (forms::is_loaded<frmPPVBooking>()) forms::instance<frmPPVBooking>().cmdcancel.click();
  settle();
}

int play_days(int slot, int turns) {
  if (load_slot(slot) != "loaded") return 1;
  note_state(slot);
  for (int turn = 0; turn < turns && !forms::is_loaded<frmTheEnd>(); ++turn) {
    play_turn(slot);
    note_state(slot);
    std::cout << "turn " << today() << std::endl;
  }
  return 0;
}

// Loads the slot and prints how it loaded; with `turn`, plays one turn first.
int report_slot(int slot, const AgreeingDialogs& dialogs, bool turn) {
  const std::string folder = slot_folder_of(slot);
  const bool unfinished = core::day_unfinished(folder);
  const std::string how = load_slot(slot);
  if (how == "empty") {
    std::cout << "state: empty" << std::endl;
    return 0;
  }
  if (how == "refused") {
    std::cout << "state: refused " << dialogs.last_text << std::endl;
    return 0;
  }
  if (core::day_unfinished(folder)) {
    std::cout << "state: bad a day copy is left after the load" << std::endl;
    return 0;
  }
  if (const std::string damage = core::slot_damage(folder); !damage.empty()) {
    std::cout << "state: bad " << damage << std::endl;
    return 0;
  }
  if (turn) play_turn(slot);
  // A game lost (the player fired) plays no more days.
  std::cout << "state: loaded " << state_of(slot) << ' ' << (unfinished ? 1 : 0) << ' '
            << (forms::is_loaded<frmTheEnd>() ? "over" : "on") << std::endl;
  return 0;
}

// Puts the kept copy of a noted state of `slot` into the replay slot.
bool restore_kept(int slot, const std::string& print) {
  const fs::path from = fs::path(kept_folder(slot)) / print;
  if (!fs::is_directory(from)) return false;
  const std::string to = slot_folder_of(replay_slot);
  for (const char* suffix : {"", ".journal", ".journal.new", ".making"})
    fs::remove_all("s" + std::to_string(replay_slot) + suffix);
  fs::copy(from, to);
  return true;
}

// ---- Screen actions ------------------------------------------------------------

// The player's promotion changed by `change`, as one change of the slot (the
// driver's own making ready, not a screen's).
void change_player_fed(const std::function<void(core::PromotionRecord&)>& change) {
  core::change_slot(core::data_folder, [&] {
    return core::update_records<core::PromotionRecord>(core::promo_stem, [&](core::PromotionRecord& p) {
      if (p.id != core::player_fed_id) return false;
      change(p);
      return true;
    });
  });
}

// Each list entry from the last up, until `done` says the action went ahead.
template <class List>
void try_each(List& list, const std::function<bool()>& done) {
  for (int i = list.list_count() - 1; i >= 0; --i) {
    list.set_list_index(i);
    if (done()) return;
  }
}

void make_ready(const std::string& action) {
  frmMainScreen& main = forms::instance<frmMainScreen>();
  if (action == "takeover") {
    change_player_fed([](core::PromotionRecord& p) {
      p.money = 100'000'000;
      p.size = 1;
      p.image = 100;
    });
    // A rival deep in debt, ready to talk.
    core::change_slot(core::data_folder, [] {
      bool picked = false;
      return core::update_records<core::PromotionRecord>(core::promo_stem, [&](core::PromotionRecord& p) {
        if (picked || p.id == core::player_fed_id) return false;
        picked = true;
        p.money = -50'000'000;
        return true;
      });
    });
  }
  if (action == "breakaway") {
    change_player_fed([](core::PromotionRecord& p) { p.size = 1; });
    // Two years on, on the first of a month.
    core::change_slot(core::data_folder, [] {
      if (!core::open_file(core::gameinfo_stem) || !core::read_record(core::gameinfo_stem, 1)) return false;
      core::Date first = core::game_date + 1;
      while (core::format_date(first, "dd") != "01") first += 1;
      core::gameinfo_rec.current_date = first;
      core::gameinfo_rec.start_date = first - 800;
      const bool written = core::write_record(core::gameinfo_stem, 1);
      core::close_file(core::gameinfo_stem);
      return written;
    });
  }
  if (action == "feud") {
    main.cmdfeud.click();
    forms::instance<frmFeuds>().cmdstart[3].click();
    if (forms::is_loaded<frmFeudStart>()) {
      frmFeudStart& start = forms::instance<frmFeudStart>();
      if (start.lstwres1.list_count() > 1) start.lstwres1.set_list_index(0);
      if (start.lstwres2.list_count() > 1) start.lstwres2.set_list_index(1);
      start.cmdstart.click();
    }
    if (forms::is_loaded<frmFeudStart>()) forms::instance<frmFeudStart>().cmdback.click();
  }
}

void do_action(const std::string& action) {
  frmMainScreen& main = forms::instance<frmMainScreen>();
  const std::string folder = core::trim(core::data_folder);
  if (action == "rename") {
    main.cmdroster.click();
    frmRoster& roster = forms::instance<frmRoster>();
    try_each(roster.lstroster, [&] {
      const std::string before = fingerprint(folder);
      roster.cmdnamechange.click();
      if (!forms::is_loaded<frmNameChange>()) return core::disk_stopped();
      frmNameChange& dialog = forms::instance<frmNameChange>();
      dialog.txtnew.set_text("Kestrel Killtest");
      dialog.txtnewshort.set_text("Kestrel");
      dialog.cmdok.click();
      // A full record of names: the first slot is given up.
      if (forms::is_loaded<frmNameChange>() && dialog.lblexp.visible()) dialog.cmdprevname[0].click();
      if (forms::is_loaded<frmNameChange>()) dialog.cmdback.click();  // refused: a champion
      return core::disk_stopped() || fingerprint(folder) != before;
    });
  } else if (action == "terminate") {
    main.cmdstaff.click();
    frmStaff& staff = forms::instance<frmStaff>();
    try_each(staff.lstroster, [&] {
      if (core::trim(core::staff_rec.contract) != "Wri" || core::staff_rec.role == 1) return false;
      staff.cmdcontract.click();
      if (forms::is_loaded<frmStaffContract>()) forms::instance<frmStaffContract>().cmdterminate.click();
      return true;
    });
  } else if (action == "feud") {
    main.cmdfeud.click();
    forms::instance<frmFeuds>().cmdend[3].click();
  } else if (action == "hire") {
    main.cmdotherwres.click();
    frmOtherWres& market = forms::instance<frmOtherWres>();
    try_each(market.lstwres, [&] {
      market.cmdcontract.click();
      if (!forms::is_loaded<frmOtherContract>()) return false;
      const std::string before = fingerprint(folder);
      forms::instance<frmOtherContract>().cmdoffer.click();
      if (forms::is_loaded<frmOtherContract>()) forms::instance<frmOtherContract>().cmdback.click();
      return core::disk_stopped() || fingerprint(folder) != before;
    });
  } else if (action == "takeover") {
    main.cmdotherfed.click();
    frmOtherFed& office = forms::instance<frmOtherFed>();
    try_each(office.lstfeds, [&] {
      office.cmdbuyout.click();
      if (!forms::is_loaded<frmTakeover>()) return false;
      forms::instance<frmTakeover>().cmddoit.click();
      if (forms::is_loaded<frmTakeover>()) forms::instance<frmTakeover>().cmdback.click();
      return true;
    });
  } else if (action == "breakaway") {
    main.txtname.click();
    if (!forms::is_loaded<frmUser>()) return;
    forms::instance<frmUser>().cmdbreakaway.click();
    if (!forms::is_loaded<frmBreakaway>()) return;
    frmBreakaway& screen = forms::instance<frmBreakaway>();
    screen.txtname.set_text("Killtest Wrestling");
    screen.txtinitials.set_text("KTW");
    screen.cmddoit.click();
  }
}

// Loads the slot (nothing answered after the load) and prints its files.
int look(int slot) {
  forms::instance<frmGameMenu>().cmdloadgame.click();
  auto& load = forms::instance<frmLoadGame>();
  if (load.cmdload[slot - 1].caption() == empty_slot_caption) {
    std::cout << "look: empty" << std::endl;
    return 0;
  }
  load.cmdload[slot - 1].click();
  std::cout << "look: " << (forms::is_loaded<frmMainScreen>() ? fingerprint(slot_folder_of(slot)) : "refused")
            << std::endl;
  return 0;
}

int act(int slot, const std::string& action, long kill_at) {
  core::seed_random(7);
  forms::instance<frmGameMenu>().cmdloadgame.click();
  forms::instance<frmLoadGame>().cmdload[slot - 1].click();
  if (!forms::is_loaded<frmMainScreen>()) return 1;
  make_ready(action);
  forms::unload_all();
  forms::load<frmMainScreen>();
  const std::string folder = slot_folder_of(slot);
  std::cout << "before " << fingerprint(folder) << std::endl;
  const long start = core::disk_counts().operations;
  if (kill_at > 0) core::inject_disk_fault({.at = kill_at, .error = 0, .stop = true});
  do_action(action);
  if (core::disk_stopped()) std::raise(SIGKILL);
  std::cout << "calls " << core::disk_counts().operations - start << " after " << fingerprint(folder) << std::endl;
  return 0;
}

constexpr const char* usage =
    "usage: kill_driver <game folder> new <slot> [seed]\n"
    "       kill_driver <game folder> days <slot> <turns>\n"
    "       kill_driver <game folder> check <slot>\n"
    "       kill_driver <game folder> replay <slot> <fingerprint>\n"
    "       kill_driver <game folder> act <slot> hire|takeover|breakaway|rename|terminate|feud [disk call]\n"
    "       kill_driver <game folder> look <slot>\n"
    "  plays the game's screens offscreen in a game folder for the kill test (tests/kill/kill_test.sh)\n";

// --help, an option the driver does not know, or a mode it does not know:
// the usage, and nothing done. The exit status, or nothing to go on.
std::optional<int> answered_by_usage(int argc, char** argv) {
  for (int k = 1; k < argc; ++k) {
    const std::string_view argument = argv[k];
    if (argument == "--help" || argument == "-h") {
      std::cout << usage;
      return 0;
    }
    if (argument.starts_with("-")) {
      std::cerr << "unknown option " << argument << "\n" << usage;
      return 2;
    }
  }
  static const std::set<std::string_view> modes{"new", "days", "check", "replay", "act", "look"};
  if (argc < 4 || !modes.contains(argv[2])) {
    std::cerr << usage;
    return 2;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (const std::optional<int> status = answered_by_usage(argc, argv)) return *status;
  std::error_code ec;
  fs::current_path(argv[1], ec);
  if (ec) {
    std::cerr << "no game folder " << argv[1] << std::endl;
    return 2;
  }
  const std::string mode = argv[2];
  const int slot = std::atoi(argv[3]);
  const std::string extra = argc > 4 ? argv[4] : "";
  if (mode == "replay" && !restore_kept(slot, extra)) {
    std::cout << "state: bad no kept copy of " << extra << std::endl;
    return 1;
  }
  forms::init_application(argc, argv);
  AgreeingDialogs dialogs;
  forms::set_dialog_service(&dialogs);
  core::set_error_reporter([](const std::string& message) {
    forms::msg_box(message, forms::Buttons::ok, forms::Icon::exclamation, "Error!");
  });

  int result = 1;
  if (to_menu()) {
    if (mode == "new") result = make_world(slot, static_cast<uint32_t>(extra.empty() ? 1 : std::stoul(extra)));
    else if (mode == "days") result = play_days(slot, std::atoi(extra.c_str()));
    else if (mode == "check") result = report_slot(slot, dialogs, false);
    else if (mode == "replay") result = report_slot(replay_slot, dialogs, true);
    else if (mode == "act") result = act(slot, extra, argc > 5 ? std::atol(argv[5]) : 0);
    else if (mode == "look") result = look(slot);
  }
  forms::unload_all();
  forms::set_dialog_service(nullptr);
  core::set_error_reporter({});
  forms::shutdown_application();
  return result;
}
