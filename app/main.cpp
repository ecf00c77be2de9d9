// Tarnvale: finds the game folder, starts the application and opens the title screen.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "app/game_folder.h"
#include "core/dates.h"
#include "core/errors.h"
#include "core/file_images.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "forms/forms.h"
#include "booking/angle_forms.h"
#include "booking/frmAnglePeople.h"
#include "booking/finish_forms.h"
#include "booking/frmBookBelt.h"
#include "booking/frmBookMatchStyle.h"
#include "booking/frmBookSheet.h"
#include "booking/frmBookSpecial.h"
#include "booking/frmBookStyle.h"
#include "booking/frmBookType.h"
#include "booking/frmBooking.h"
#include "booking/interview_forms.h"
#include "booking/participant_dialog.h"
#include "booking/result_forms.h"
#include "business/frmApproval.h"
#include "business/frmCharity.h"
#include "business/frmFed.h"
#include "business/frmFedName.h"
#include "business/frmFinance.h"
#include "business/frmLoan.h"
#include "business/frmTicket.h"
#include "business/frmTopSellers.h"
#include "business/frmWages.h"
#include "business/frmCamp.h"
#include "business/frmCampTrainer.h"
#include "business/frmDev.h"
#include "business/frmJapan.h"
#include "business/frmDevName.h"
#include "business/frmFedBooker.h"
#include "business/frmFedRoster.h"
#include "business/frmTrainName.h"
#include "business/frmTVRank.h"
#include "business/frmTVRivals.h"
#include "business/frmTVContract.h"
#include "business/frmTelevision.h"
#include "business/frmViewNetworks.h"
#include "business/frmViewShows.h"
#include "editor/frmEditAlterEgo.h"
#include "editor/frmEditBelt.h"
#include "editor/frmEditEmployee.h"
#include "editor/frmEditEvent.h"
#include "editor/frmEditNetwork.h"
#include "editor/frmEditOwners.h"
#include "editor/frmEditRelations.h"
#include "editor/frmEditSponsor.h"
#include "editor/frmEditStable.h"
#include "editor/frmEditStaff.h"
#include "editor/frmEditTV.h"
#include "editor/frmEditTeam.h"
#include "editor/frmEditPicture.h"
#include "editor/frmEditPromo.h"
#include "editor/frmEditWorker.h"
#include "editor/frmEditWrestlers.h"
#include "editor/frmEditor.h"
#include "events/frmAddEvent.h"
#include "events/frmEvent.h"
#include "events/frmEventDate.h"
#include "events/frmEventNames.h"
#include "games/frmDisclaimer.h"
#include "games/frmGameMenu.h"
#include "games/frmNewGame.h"
#include "games/frmPickSaveSlot.h"
#include "games/frmTitleScreen.h"
#include "mainscreen/frmGorvy.h"
#include "mainscreen/frmIncident.h"
#include "mainscreen/frmInternet.h"
#include "mainscreen/frmMainScreen.h"
#include "mainscreen/frmTalk.h"
#include "mainscreen/frmTop100.h"
#include "mainscreen/frmBreakaway.h"
#include "mainscreen/frmUser.h"
#include "market/frmBid.h"
#include "market/frmCriteria.h"
#include "market/frmOtherContract.h"
#include "market/frmOtherStaff.h"
#include "market/frmOtherStaffContract.h"
#include "market/frmOtherBio.h"
#include "rivals/frmOtherEvent.h"
#include "rivals/frmOtherFed.h"
#include "rivals/frmOtherTV.h"
#include "market/frmOtherWres.h"
#include "market/frmShortlist.h"
#include "market/frmStaffCriteria.h"
#include "news/frmNet1.h"
#include "news/frmNet2.h"
#include "news/frmNet3.h"
#include "news/frmNet4.h"
#include "news/frmNet5.h"
#include "news/frmReport.h"
#include "news/frmTVGuide.h"
#include "roster/frmAltRoster.h"
#include "roster/frmGimmick.h"
#include "roster/frmFeudStart.h"
#include "roster/frmFeuds.h"
#include "roster/frmRoster.h"
#include "roster/frmTalkGimmick.h"
#include "roster/frmStaff.h"
#include "roster/frmWresContract.h"
#include "show/frmMatchOutput.h"
#include "roster/frmOtherTag.h"
#include "roster/frmTagTeams.h"
#include "roster/tag_team_dialogs.h"
#include "show/frmPostShow.h"

namespace fs = std::filesystem;

namespace {

fs::path executable_path(const char* argv0) {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::absolute(argv0) : self;
}

// While the smoke test looks on, message and input boxes are printed and
// answered at once (OK, Yes, the proposed text), so that nothing waits for a
// player.
class PrintedDialogs : public forms::DialogService {
 public:
  forms::Answer show_message(std::string_view text, forms::Buttons buttons, forms::Icon,
                             std::string_view title) override {
    std::cout << "box: " << title << ": " << text << std::endl;
    return forms::is_question(buttons) ? forms::Answer::yes : forms::Answer::ok;
  }
  std::string show_input(std::string_view prompt, std::string_view title, std::string_view proposed) override {
    std::cout << "input: " << title << ": " << prompt << std::endl;
    return std::string(proposed);
  }
};

// Save a picture of every window now shown and print their captions.
void save_smoke_pictures(const std::string& folder, const std::string& step) {
  for (forms::Form* form : forms::visible_forms()) {
    forms::refresh(*form);
    form->save_picture(folder + "/" + step + "-" + form->name() + ".png");
    std::cout << "window: " << form->caption() << std::endl;
  }
}

// The topmost window, when it is a dialog of that kind.
template <class Dialog>
Dialog* top_dialog() {
  const std::vector<forms::Form*> shown = forms::visible_forms();
  return shown.empty() ? nullptr : dynamic_cast<Dialog*>(shown.back());
}

// The sheet's Back, pressed until the segment is back at `step`.
void sheet_back_to(frmBookSheet& sheet, int step) {
  while (sheet.section > step) {
    const int before = sheet.section;
    sheet.cmdback[sheet.finished ? before - 1 : before].click();
    if (sheet.section == before) return;
  }
}

// From the choice of layout on, a team match of that layout and type between
// the workers listed from `first_worker` on, won by a worker of one team over
// one of the other whose result the losers accept; `at_code_step` is called
// on each finish, aftermath and purpose step as first offered, whose entries
// are then taken in order until one is accepted.
void book_team_match(frmBookSheet& sheet, const char* layout, const char* type, int first_worker,
                     const std::function<void()>& at_code_step) {
  sheet.cmdbook[1].click();
  forms::instance<frmBookType>().cmbstyle.set_text(layout);
  forms::instance<frmBookType>().cmddone.click();
  sheet.cmdbook[2].click();
  forms::instance<frmBookMatchStyle>().cmbstyle.set_text(type);
  forms::instance<frmBookMatchStyle>().cmddone.click();
  sheet.cmdbook[3].click();
  auto* workers = top_dialog<ParticipantDialog>();
  if (workers == nullptr) return;
  for (int k = 1; k <= workers->worker_lists(); ++k) {
    const int listed = workers->lstwres(k).list_count();
    if (listed > 0) workers->lstwres(k).set_list_index((first_worker + k - 1) % listed);
  }
  workers->cmddone.click();
  sheet.cmdbook[4].click();
  if (forms::is_loaded<frmBookBelt>()) forms::instance<frmBookBelt>().cmddone.click();
  sheet.cmdbook[5].click();
  auto* result = top_dialog<WinnerLoserDialog>();
  if (result == nullptr) return;
  const int workers_listed = result->cmbloser().list_count(), team = workers_listed / 2;
  for (int won = 0; won < workers_listed && sheet.section == 5; ++won) {
    const int first_lost = won < team ? team : 0;
    for (int lost = first_lost; lost < first_lost + team && sheet.section == 5; ++lost) {
      result->cmbwinner().set_text(result->cmbloser().list(won));
      result->cmbloser().set_list_index(lost);
      result->cmddone.click();
    }
  }
  for (int step = 6; step <= 8 && !sheet.finished && sheet.section == step; ++step) {
    sheet.cmdbook[step].click();
    auto* dialog = top_dialog<CodeStep>();
    if (dialog == nullptr) return;
    at_code_step();
    const int entries = dialog->main_list().list_count();
    for (int entry = 0; entry < entries && sheet.section == step; ++entry) {
      if (entry > 0) dialog->main_list().set_list_index(entry);
      dialog->cmddone.click();
    }
  }
}

// After the singles match, a tag match and a 3 vs 3 match of the first
// workers; each step after the result pictured as first offered, then the
// sheet with the match booked.
void smoke_team_matches(const std::string& folder) {
  auto& sheet = forms::instance<frmBookSheet>();
  int shot = 18;
  const std::pair<const char*, const char*> matches[] = {{"2 vs 2", "Tag"}, {"3 vs 3", "Tag"}};
  for (const auto& [layout, type] : matches) {
    sheet_back_to(sheet, 1);
    if (sheet.section != 1) return;
    book_team_match(sheet, layout, type, 0, [&] { save_smoke_pictures(folder, std::to_string(shot++)); });
    save_smoke_pictures(folder, std::to_string(shot++));
  }
}

// On the booking sheet: a match of each layout (and the guest referee
// variants) taken to its participants step, whose dialog is pictured, then
// stepped back to the choice of layout.
void smoke_participant_dialogs(const std::string& folder) {
  auto& sheet = forms::instance<frmBookSheet>();
  sheet.cmdbook[0].click();
  if (!forms::is_loaded<frmBookStyle>()) return;
  forms::instance<frmBookStyle>().cmddone.click();
  const std::pair<const char*, const char*> matches[] = {
      {"1 vs 1", "Singles"}, {"1 vs 1", "Guest Referee"}, {"2 vs 2", "Tag"}, {"2 vs 2", "Guest Referee"},
      {"1 vs 1 vs 1", "Elimination"}, {"2 vs 2 vs 2", "Elimination"}, {"1 vs 1 vs 1 vs 1", "Elimination"},
      {"2 vs 2 vs 2 vs 2", "Elimination"}, {"3 vs 3", "Tag"}, {"4 vs 4", "Tag"}, {"5 vs 5", "Tag"},
      {"Handicap", "1 vs 2"}, {"Handicap", "2 vs 3"}, {"Special", "10 Man Battle Royal"}};
  for (const auto& [layout, type] : matches) {
    sheet.cmdbook[1].click();
    forms::instance<frmBookType>().cmbstyle.set_text(layout);
    forms::instance<frmBookType>().cmddone.click();
    sheet.cmdbook[2].click();
    forms::instance<frmBookMatchStyle>().cmbstyle.set_text(type);
    forms::instance<frmBookMatchStyle>().cmddone.click();
    sheet.cmdbook[3].click();
    save_smoke_pictures(folder, "9");
    // Back destroys the dialog.
    for (forms::Form* form : forms::visible_forms()) {
      if (auto* dialog = dynamic_cast<ParticipantDialog*>(form)) {
        dialog->cmdback.click();
        break;
      }
      if (auto* dialog = dynamic_cast<frmBookSpecial*>(form)) {
        dialog->cmdback.click();
        break;
      }
    }
    sheet.cmdback[3].click();
    sheet.cmdback[2].click();
  }
  // A singles match between the first two names, as the sheet then shows it.
  sheet.cmdbook[1].click();
  forms::instance<frmBookType>().cmddone.click();
  sheet.cmdbook[2].click();
  forms::instance<frmBookMatchStyle>().cmddone.click();
  sheet.cmdbook[3].click();
  for (forms::Form* form : forms::visible_forms()) {
    auto* dialog = dynamic_cast<ParticipantDialog*>(form);
    if (dialog == nullptr || dialog->lstwres(2).list_count() < 2) continue;
    dialog->lstwres(2).set_list_index(1);
    dialog->cmddone.click();
    break;
  }
  save_smoke_pictures(folder, "10");
  // Its title (none) and its result: the first worker wins.
  sheet.cmdbook[4].click();
  save_smoke_pictures(folder, "11");
  if (forms::is_loaded<frmBookBelt>()) forms::instance<frmBookBelt>().cmddone.click();
  sheet.cmdbook[5].click();
  if (!forms::is_loaded<frmBook1vs1Winner>()) return;
  auto& result = forms::instance<frmBook1vs1Winner>();
  result.cmbwinner().set_list_index(result.cmbwinner().list_count() - 2);
  save_smoke_pictures(folder, "12");
  result.cmddone.click();
  save_smoke_pictures(folder, "13");
  // Its finish, aftermath and purpose, each as first offered, and the sheet
  // with the whole match booked.
  sheet.cmdbook[6].click();
  if (forms::is_loaded<frmBook1vs1Finish>()) {
    // Pictured on its longest entry.
    auto& finish = forms::instance<frmBook1vs1Finish>();
    finish.cmbfinish().set_list_index(finish.cmbfinish().list_count() == 9 ? 7 : 0);
    save_smoke_pictures(folder, "14");
    finish.cmbfinish().set_list_index(0);
    finish.cmddone.click();
  }
  sheet.cmdbook[7].click();
  save_smoke_pictures(folder, "15");
  if (forms::is_loaded<frmBookAfter>()) forms::instance<frmBookAfter>().cmddone.click();
  sheet.cmdbook[8].click();
  save_smoke_pictures(folder, "16");
  if (forms::is_loaded<frmBookPurpose>()) forms::instance<frmBookPurpose>().cmddone.click();
  save_smoke_pictures(folder, "17");
  smoke_team_matches(folder);
}

// The next slots of the card: an interview of a single worker with its first
// speaker, no target and the purpose "None", completed; then an angle taken
// through its category and type as first offered (its cast is not there yet),
// when the promotion employs writers enough for angles. The sheet is pictured
// after each.
void smoke_interview_and_angle(const std::string& folder) {
  auto& sheet = forms::instance<frmBookSheet>();
  if (!sheet.cmdcomplete.enabled()) return;
  sheet.cmdcomplete.click();
  if (!forms::is_loaded<frmBooking>()) return;
  forms::instance<frmBooking>().cmdbook[2].click();
  if (!forms::is_loaded<frmBookSheet>()) return;
  auto& next = forms::instance<frmBookSheet>();
  next.cmdbook[0].click();
  forms::instance<frmBookStyle>().cmbstyle.set_text("Interview");
  forms::instance<frmBookStyle>().cmddone.click();
  next.cmdbook[1].click();
  forms::instance<frmIVType>().cmddone.click();
  next.cmdbook[2].click();
  if (forms::is_loaded<frmIV1>()) forms::instance<frmIV1>().cmddone.click();
  next.cmdbook[3].click();
  if (forms::is_loaded<frmIV1opp>()) forms::instance<frmIV1opp>().cmddone.click();
  next.cmdbook[4].click();
  save_smoke_pictures(folder, "26");
  if (forms::is_loaded<frmIVPurpose>()) forms::instance<frmIVPurpose>().cmddone.click();
  save_smoke_pictures(folder, "27");
  if (!next.cmdcomplete.enabled()) return;
  next.cmdcomplete.click();
  forms::instance<frmBooking>().cmdbook[3].click();
  if (!forms::is_loaded<frmBookSheet>()) return;
  auto& angle = forms::instance<frmBookSheet>();
  angle.cmdbook[0].click();
  forms::instance<frmBookStyle>().cmbstyle.set_text("Angle");
  forms::instance<frmBookStyle>().cmddone.click();
  angle.cmdbook[1].click();
  save_smoke_pictures(folder, "28");
  if (!forms::is_loaded<frmAngleStyle>()) return;
  auto& style = forms::instance<frmAngleStyle>();
  if (!style.cmddone.enabled()) return style.cmdback.click();
  style.cmddone.click();
  angle.cmdbook[2].click();
  save_smoke_pictures(folder, "29");
  if (forms::is_loaded<frmAngleType>()) forms::instance<frmAngleType>().cmddone.click();
  save_smoke_pictures(folder, "30");
  // The cast as first offered (its rows start on the same workers), then one
  // worker further down the list in each row; each step after it pictured as
  // first offered and taken so, and the angle completed.
  angle.cmdbook[3].click();
  save_smoke_pictures(folder, "31");
  auto* cast = top_dialog<frmAnglePeople>();
  if (cast == nullptr) return;
  for (int row = 0; row < frmAnglePeople::role_rows; ++row) {
    if (cast->cmb(row).enabled() && cast->cmb(row).list_count() > row) cast->cmb(row).set_list_index(row);
  }
  cast->cmddone.click();
  if (top_dialog<frmAnglePeople>() != nullptr) return cast->cmdback.click();
  for (int step = 4; step < 10 && !angle.finished && angle.section == step; ++step) {
    angle.cmdbook[step].click();
    auto* dialog = top_dialog<ChoiceStep>();
    if (dialog == nullptr) return;
    save_smoke_pictures(folder, std::to_string(28 + step));
    dialog->cmddone.click();
    if (top_dialog<ChoiceStep>() != nullptr) return dialog->cmdback.click();
  }
  save_smoke_pictures(folder, "38");
  if (angle.finished && angle.cmdcomplete.enabled()) angle.cmdcomplete.click();
}

// The rest of the TV card booked by hand with tag matches of workers further
// down the list, until the show may start; the card pictured, then the show
// run one segment per Next, each pictured, to its recap, pictured, and Finish.
void smoke_show(const std::string& folder) {
  if (forms::is_loaded<frmBookSheet>()) forms::instance<frmBookSheet>().cmdexit.click();
  if (!forms::is_loaded<frmBooking>()) return;
  auto& card = forms::instance<frmBooking>();
  int first_worker = 6;
  for (int slot = 3; slot < 12 && !card.cmddoshow.enabled(); ++slot) {
    if (!card.cmdbook[slot].enabled() || card.cmdbook[slot].caption() != "Book") continue;
    card.cmdbook[slot].click();
    if (!forms::is_loaded<frmBookSheet>()) return;
    auto& sheet = forms::instance<frmBookSheet>();
    sheet.cmdbook[0].click();
    forms::instance<frmBookStyle>().cmbstyle.set_text("Match");
    forms::instance<frmBookStyle>().cmddone.click();
    book_team_match(sheet, "2 vs 2", "Tag", first_worker, [] {});
    first_worker += 4;
    if (sheet.finished && sheet.cmdcomplete.enabled()) {
      sheet.cmdcomplete.click();
    } else {
      sheet.cmdexit.click();
    }
  }
  save_smoke_pictures(folder, "40");
  if (!card.cmddoshow.enabled()) return;
  card.cmddoshow.click();
  for (int segment = 1; segment <= 11 && forms::is_loaded<frmMatchOutput>(); ++segment) {
    save_smoke_pictures(folder, std::to_string(40 + segment));
    forms::instance<frmMatchOutput>().cmdnext.click();
  }
  if (!forms::is_loaded<frmPostShow>()) return;
  save_smoke_pictures(folder, "52");
  forms::instance<frmPostShow>().cmdback.click();
  std::cout << "date: " << forms::instance<frmMainScreen>().txtdate.caption() << std::endl;
}

// The tag teams, the dialog that forms a team and the other promotions'
// teams, each pictured over the screen and closed, and back. A main screen
// kept busy by a window of its own (an incident) is passed by.
void smoke_tag_teams(const std::string& folder) {
  if (!forms::is_loaded<frmMainScreen>()) return;
  forms::instance<frmMainScreen>().cmdtag.click();
  if (!forms::is_loaded<frmTagTeams>()) {
    core::opened_from = 0;
    forms::load<frmTagTeams>();
  }
  auto& teams = forms::instance<frmTagTeams>();
  save_smoke_pictures(folder, "7a");
  teams.cmdadd.click();
  if (forms::is_loaded<frmAddTeam>()) {
    save_smoke_pictures(folder, "7a1");
    forms::instance<frmAddTeam>().cmdback.click();
  }
  teams.cmdother.click();
  if (forms::is_loaded<frmOtherTag>()) {
    save_smoke_pictures(folder, "7a2");
    forms::instance<frmOtherTag>().cmdback.click();
  }
  teams.cmdback.click();
}

// The television office's listings, each pictured over the office and closed:
// the networks, the other shows, the ranking, and the rivals of the first
// show of the week.
void smoke_tv_listings(const std::string& folder) {
  auto& office = forms::instance<frmTelevision>();
  office.cmdnetworks.click();
  if (forms::is_loaded<frmViewNetworks>()) {
    save_smoke_pictures(folder, "6f1");
    forms::instance<frmViewNetworks>().cmdback.click();
  }
  office.cmdshows.click();
  if (forms::is_loaded<frmViewShows>()) {
    save_smoke_pictures(folder, "6f2");
    forms::instance<frmViewShows>().cmdback.click();
  }
  office.cmdranking.click();
  if (forms::is_loaded<frmTVRank>()) {
    save_smoke_pictures(folder, "6f3");
    forms::instance<frmTVRank>().cmdback.click();
  }
  for (int i = 0; i < 7; ++i) {
    if (!office.cmdshow[i].visible()) continue;
    office.cmdshow[i].click();
    office.cmdrivals.click();
    if (forms::is_loaded<frmTVRivals>()) {
      save_smoke_pictures(folder, "6f4");
      forms::instance<frmTVRivals>().cmdback.click();
    }
    break;
  }
}

// The roster of the first rival promotion, with "promos.dat" held open as
// its office keeps it, whose first worker goes on the shortlist; then the
// career screen with the shortlist and the breakaway.
void smoke_rival_roster_and_shortlist(const std::string& folder) {
  if (!core::open_file(core::promo_stem)) return;
  int32_t rival = 0;
  for (int32_t p = 1; p <= core::promo_count && rival == 0; ++p) {
    if (core::read_record(core::promo_stem, p) && core::promo_rec.id != core::player_fed_id) rival = p;
  }
  if (rival != 0) frmOtherBio::view_roster(rival);
  if (forms::is_loaded<frmOtherBio>()) {
    auto& roster = forms::instance<frmOtherBio>();
    roster.cmdshortlist.click();
    save_smoke_pictures(folder, "7f");
    roster.cmdback.click();
  }
  core::close_file(core::promo_stem);
  // The career screen from the player's name, its shortlist, and the
  // breakaway screen (opened without its checks), each left by Back.
  forms::instance<frmMainScreen>().txtname.click();
  if (!forms::is_loaded<frmUser>()) return;
  save_smoke_pictures(folder, "7f1");
  auto& career = forms::instance<frmUser>();
  career.cmdshortlist.click();
  if (forms::is_loaded<frmShortlist>()) {
    save_smoke_pictures(folder, "7f2");
    forms::instance<frmShortlist>().cmdback.click();
  }
  forms::load<frmBreakaway>();
  save_smoke_pictures(folder, "7f3");
  forms::instance<frmBreakaway>().cmdback.click();
  career.cmdback.click();
}

// The internet portal's first news site and its TV guide, each pictured and
// closed, from the main screen when it takes input.
// The internet portal's news sites and the first site's TV guide, each
// pictured and closed, from the main screen when it takes input.
void smoke_news_sites(const std::string& folder) {
  if (!forms::is_loaded<frmMainScreen>()) return;
  auto& main = forms::instance<frmMainScreen>();
  if (!main.visible() || !main.enabled()) return;
  main.cmdnet.click();
  if (!forms::is_loaded<frmInternet>()) return;
  forms::instance<frmInternet>().imgnet1.click();
  if (forms::is_loaded<frmNet1>()) {
    auto& site = forms::instance<frmNet1>();
    save_smoke_pictures(folder, "7g");
    site.cmdtv.click();
    if (forms::is_loaded<frmTVGuide>()) {
      save_smoke_pictures(folder, "7g1");
      forms::instance<frmTVGuide>().cmdback.click();
    }
    site.cmdback.click();
  }
  forms::instance<frmInternet>().imgnet2.click();
  if (forms::is_loaded<frmNet2>()) {
    save_smoke_pictures(folder, "7g2");
    forms::instance<frmNet2>().cmdback.click();
  }
  forms::instance<frmInternet>().imgnet3.click();
  if (forms::is_loaded<frmNet3>()) {
    save_smoke_pictures(folder, "7g3");
    forms::instance<frmNet3>().cmdback.click();
  }
  forms::instance<frmInternet>().imgnet4.click();
  if (forms::is_loaded<frmNet4>()) {
    save_smoke_pictures(folder, "7j");
    forms::instance<frmNet4>().cmdreport.click();
    if (forms::is_loaded<frmReport>()) {
      save_smoke_pictures(folder, "7j1");
      forms::instance<frmReport>().cmdback.click();
    }
    forms::instance<frmNet4>().cmdback.click();
  }
  forms::instance<frmInternet>().imgnet5.click();
  if (forms::is_loaded<frmNet5>()) {
    auto& site = forms::instance<frmNet5>();
    save_smoke_pictures(folder, "7m");
    site.lblwriter[0].click();
    save_smoke_pictures(folder, "7m1");
    site.cmdback.click();
  }
  forms::instance<frmInternet>().cmdback.click();
}

// Back at the main menu, the data editor's record editors, each pictured on
// the database's first record and left by Back.
// The staff editor with its picture dialog, and the owner editor, from the
// editor menu left open.
void smoke_staff_editors(const std::string& folder) {
  if (!forms::is_loaded<frmEditor>()) return;
  auto& editor = forms::instance<frmEditor>();
  editor.cmdstaff.click();
  if (forms::is_loaded<frmEditStaff>()) {
    auto& staff = forms::instance<frmEditStaff>();
    save_smoke_pictures(folder, "7l");
    staff.cmdpic.click();
    if (forms::is_loaded<frmEditPicture>()) {
      save_smoke_pictures(folder, "7l1");
      forms::instance<frmEditPicture>().cmdback.click();
    }
    staff.cmdback.click();
  }
  editor.cmdowners.click();
  if (forms::is_loaded<frmEditOwners>()) {
    save_smoke_pictures(folder, "7l2");
    forms::instance<frmEditOwners>().cmdback.click();
  }
}

void smoke_record_editors(const std::string& folder) {
  forms::unload_all();
  forms::load<frmGameMenu>().cmdeditor.click();
  if (!forms::is_loaded<frmEditor>()) return;
  auto& editor = forms::instance<frmEditor>();
  editor.cmdsponsor.click();
  if (forms::is_loaded<frmEditSponsor>()) {
    save_smoke_pictures(folder, "7h");
    forms::instance<frmEditSponsor>().cmdback.click();
  }
  editor.cmdnetwork.click();
  if (forms::is_loaded<frmEditNetwork>()) {
    save_smoke_pictures(folder, "7h1");
    forms::instance<frmEditNetwork>().cmdback.click();
  }
  editor.cmdtelevision.click();
  if (forms::is_loaded<frmEditTV>()) {
    save_smoke_pictures(folder, "7n");
    forms::instance<frmEditTV>().cmdback.click();
  }
  editor.cmdevents.click();
  if (forms::is_loaded<frmEditEvent>()) {
    save_smoke_pictures(folder, "7h2");
    forms::instance<frmEditEvent>().cmdback.click();
  }
  editor.cmdstable.click();
  if (forms::is_loaded<frmEditStable>()) {
    save_smoke_pictures(folder, "7h3");
    forms::instance<frmEditStable>().cmdback.click();
  }
  editor.cmdteam.click();
  if (forms::is_loaded<frmEditTeam>()) {
    save_smoke_pictures(folder, "7h4");
    forms::instance<frmEditTeam>().cmdback.click();
  }
  editor.cmdbelts.click();
  if (forms::is_loaded<frmEditBelt>()) {
    save_smoke_pictures(folder, "7h5");
    forms::instance<frmEditBelt>().cmdback.click();
  }
  editor.cmdrelations.click();
  if (forms::is_loaded<frmEditRelations>()) {
    save_smoke_pictures(folder, "7h6");
    forms::instance<frmEditRelations>().cmdback.click();
  }
  editor.cmdalterego.click();
  if (forms::is_loaded<frmEditAlterEgo>()) {
    save_smoke_pictures(folder, "7h7");
    forms::instance<frmEditAlterEgo>().cmdback.click();
  }
  editor.cmdwrestlers.click();
  if (forms::is_loaded<frmEditWrestlers>()) {
    auto& workers = forms::instance<frmEditWrestlers>();
    save_smoke_pictures(folder, "7i");
    workers.cmdattributes.click();
    if (forms::is_loaded<frmEditWorker>()) {
      save_smoke_pictures(folder, "7i1");
      forms::instance<frmEditWorker>().cmdback.click();
    }
    workers.cmdemployee.click();
    if (forms::is_loaded<frmEditEmployee>()) {
      save_smoke_pictures(folder, "7i2");
      forms::instance<frmEditEmployee>().cmdback.click();
    }
    workers.cmdpic.click();
    if (forms::is_loaded<frmEditPicture>()) {
      save_smoke_pictures(folder, "7i3");
      forms::instance<frmEditPicture>().cmdback.click();
    }
    workers.cmdback.click();
  }
  smoke_staff_editors(folder);
  editor.cmdpromotions.click();
  if (forms::is_loaded<frmEditPromo>()) {
    save_smoke_pictures(folder, "7k");
    forms::instance<frmEditPromo>().cmdback.click();
  }
}

// With TARNVALE_SMOKE_DIR set, the program walks from the title to the main
// menu as a player would, saving a picture of every window it passes into that
// folder and printing their captions, and then ends: the smoke test's way of
// looking at the real program.
void smoke_walk(const std::string& folder) {
  save_smoke_pictures(folder, "1");
  forms::instance<frmTitleScreen>().imgTitle.click();
  if (forms::is_loaded<frmDisclaimer>()) {
    auto& disclaimer = forms::instance<frmDisclaimer>();
    std::cout << "files: " << disclaimer.lstfiles.list(disclaimer.lstfiles.list_count() - 1) << std::endl;
    save_smoke_pictures(folder, "2");
    if (disclaimer.cmdcontinueb.visible()) disclaimer.cmdcontinueb.click();
  }
  if (!forms::is_loaded<frmGameMenu>()) return forms::end_program();
  save_smoke_pictures(folder, "3");

  // The data editor's menu, and back.
  forms::instance<frmGameMenu>().cmdeditor.click();
  if (forms::is_loaded<frmEditor>()) {
    save_smoke_pictures(folder, "3a");
    forms::instance<frmEditor>().cmdback.click();
  }

  // A new game with the first promotion of the list, in save slot 1.
  forms::instance<frmGameMenu>().cmdnewgame.click();
  if (forms::is_loaded<frmNewGame>()) {
    save_smoke_pictures(folder, "4");
    forms::instance<frmNewGame>().cmdbegin.click();
  }
  if (forms::is_loaded<frmPickSaveSlot>()) {
    save_smoke_pictures(folder, "5");
    forms::instance<frmPickSaveSlot>().cmdload[0].click();
  }
  if (forms::is_loaded<frmMainScreen>()) {
    save_smoke_pictures(folder, "6");
    // The new year's top 100 and the hidden event may greet the new game.
    if (forms::is_loaded<frmTop100>()) forms::instance<frmTop100>().cmdback.click();
    if (forms::is_loaded<frmGorvy>()) forms::instance<frmGorvy>().cmdgo.click();
    // The roster, its gimmick change dialog, and back.
    forms::instance<frmMainScreen>().cmdroster.click();
    if (forms::is_loaded<frmRoster>()) {
      save_smoke_pictures(folder, "6a");
      auto& roster = forms::instance<frmRoster>();
      roster.cmdgimmickchange.click();
      if (forms::is_loaded<frmGimmick>()) {
        save_smoke_pictures(folder, "6b");
        forms::instance<frmGimmick>().cmdback.click();
      }
      // The contract negotiations of the same worker, and back.
      roster.cmdcontract.click();
      if (forms::is_loaded<frmWresContract>()) {
        save_smoke_pictures(folder, "6b1");
        forms::instance<frmWresContract>().cmdback.click();
      }
      roster.cmdback.click();
    }
    // The staff meeting's writers and their gimmick encyclopedia, pictured
    // together, then back to the main screen.
    forms::instance<frmMainScreen>().cmdmeeting.click();
    if (forms::is_loaded<frmTalk>()) {
      auto& talk = forms::instance<frmTalk>();
      talk.cmdwriter.click();
      talk.cmdgimmick.click();
      save_smoke_pictures(folder, "6c");
      if (forms::is_loaded<frmTalkGimmick>()) forms::instance<frmTalkGimmick>().cmdback.click();
      talk.cmdback.click();
    }
    forms::instance<frmMainScreen>().cmdquickroster.click();
    if (forms::is_loaded<frmAltRoster>()) {
      save_smoke_pictures(folder, "6d");
      forms::instance<frmAltRoster>().cmdback.click();
    }
    // The staff, and back.
    forms::instance<frmMainScreen>().cmdstaff.click();
    if (forms::is_loaded<frmStaff>()) {
      save_smoke_pictures(folder, "6e");
      forms::instance<frmStaff>().cmdback.click();
    }
    // The television office, its listings, the negotiations over its first
    // show, and back.
    forms::instance<frmMainScreen>().cmdtv.click();
    if (forms::is_loaded<frmTelevision>()) {
      auto& office = forms::instance<frmTelevision>();
      save_smoke_pictures(folder, "6f");
      smoke_tv_listings(folder);
      for (int i = 0; i < 7 && !office.cmdnegotiate.visible(); ++i)
        if (office.cmdshow[i].visible()) office.cmdshow[i].click();
      if (office.cmdnegotiate.visible()) office.cmdnegotiate.click();
      if (forms::is_loaded<frmTVContract>()) {
        save_smoke_pictures(folder, "6f5");
        forms::instance<frmTVContract>().cmdback.click();
      }
      office.cmdback.click();
    }
    // The feuds, the start dialog of the first slot, and back.
    forms::instance<frmMainScreen>().cmdfeud.click();
    if (forms::is_loaded<frmFeuds>()) {
      save_smoke_pictures(folder, "6g");
      auto& feuds = forms::instance<frmFeuds>();
      feuds.cmdstart[0].click();
      if (forms::is_loaded<frmFeudStart>()) {
        save_smoke_pictures(folder, "6h");
        forms::instance<frmFeudStart>().cmdback.click();
      }
      feuds.cmdback.click();
    }
    // The market of other workers, its search criteria, and back.
    forms::instance<frmMainScreen>().cmdotherwres.click();
    if (forms::is_loaded<frmOtherWres>()) {
      save_smoke_pictures(folder, "6i");
      auto& market = forms::instance<frmOtherWres>();
      market.cmdcriteria.click();
      if (forms::is_loaded<frmCriteria>()) {
        save_smoke_pictures(folder, "6j");
        forms::instance<frmCriteria>().cmdback.click();
      }
      // The signing dialog of the first worker listed, and the bidding war
      // for the first one under written contract; both left without a word.
      market.cmdcontract.click();
      if (forms::is_loaded<frmOtherContract>()) {
        save_smoke_pictures(folder, "6k");
        forms::instance<frmOtherContract>().cmdback.click();
      }
      market.under_con = -1;
      market.cmdsearch_Click();
      for (int i = 0; i < market.lstwres.list_count() && !market.cmdoffer.enabled(); ++i) {
        market.lstwres.set_list_index(i);
      }
      market.cmdoffer.click();
      if (forms::is_loaded<frmBid>()) {
        save_smoke_pictures(folder, "6l");
        forms::instance<frmBid>().cmdback.click();
      }
      market.cmdback.click();
    }
    // The staff market, its search criteria, the hiring dialog of the first
    // name, and back without an offer.
    forms::instance<frmMainScreen>().cmdotherstaff.click();
    if (forms::is_loaded<frmOtherStaff>()) {
      save_smoke_pictures(folder, "6s");
      auto& staff_market = forms::instance<frmOtherStaff>();
      staff_market.cmdcriteria.click();
      if (forms::is_loaded<frmStaffCriteria>()) {
        save_smoke_pictures(folder, "6t");
        forms::instance<frmStaffCriteria>().cmdback.click();
      }
      staff_market.cmdcontract.click();
      if (forms::is_loaded<frmOtherStaffContract>()) {
        save_smoke_pictures(folder, "6u");
        forms::instance<frmOtherStaffContract>().cmdback.click();
      }
      staff_market.cmdback.click();
    }
    // The news sites, while no day has yet brought an incident to answer.
    smoke_news_sites(folder);
    // The finance report, each of its dialogs left by Back, and back.
    forms::instance<frmMainScreen>().cmdfinance.click();
    if (forms::is_loaded<frmFinance>()) {
      auto& finance = forms::instance<frmFinance>();
      save_smoke_pictures(folder, "7c");
      finance.cmdwages.click();
      if (forms::is_loaded<frmWages>()) {
        save_smoke_pictures(folder, "7c1");
        forms::instance<frmWages>().cmdback.click();
      }
      finance.cmdtickets.click();
      if (forms::is_loaded<frmTicket>()) {
        save_smoke_pictures(folder, "7c2");
        forms::instance<frmTicket>().cmdback.click();
      }
      finance.cmdloan.click();
      if (forms::is_loaded<frmLoan>()) {
        save_smoke_pictures(folder, "7c3");
        forms::instance<frmLoan>().cmdback.click();
      }
      finance.cmdcharity.click();
      if (forms::is_loaded<frmCharity>()) {
        save_smoke_pictures(folder, "7c4");
        forms::instance<frmCharity>().cmdback.click();
      }
      finance.cmdmerch.click();
      if (forms::is_loaded<frmTopSellers>()) {
        save_smoke_pictures(folder, "7c5");
        forms::instance<frmTopSellers>().cmdback.click();
      }
      finance.cmdback.click();
    }
    // The business office's training camp with its head trainer and name
    // dialogs, and its development territory with its booker, roster and
    // name dialogs, each left by Back or Cancel.
    forms::instance<frmMainScreen>().cmdfed.click();
    if (forms::is_loaded<frmFed>()) {
      auto& office = forms::instance<frmFed>();
      office.cmdcamp.click();
      if (forms::is_loaded<frmCamp>()) {
        auto& camp = forms::instance<frmCamp>();
        save_smoke_pictures(folder, "7d");
        camp.cmdtrainhead.click();
        if (forms::is_loaded<frmCampTrainer>()) {
          save_smoke_pictures(folder, "7d1");
          forms::instance<frmCampTrainer>().cmdback.click();
        }
        camp.cmdtrainrename.click();
        if (forms::is_loaded<frmTrainName>()) {
          save_smoke_pictures(folder, "7d3");
          forms::instance<frmTrainName>().cmdback.click();
        }
        camp.cmdback.click();
      }
      office.cmddev.click();
      if (forms::is_loaded<frmDev>()) {
        auto& territory = forms::instance<frmDev>();
        save_smoke_pictures(folder, "7d2");
        territory.cmdtrainhead.click();
        if (forms::is_loaded<frmFedBooker>()) {
          save_smoke_pictures(folder, "7d4");
          forms::instance<frmFedBooker>().cmdback.click();
        }
        territory.cmdroster.click();
        if (forms::is_loaded<frmFedRoster>()) {
          save_smoke_pictures(folder, "7d5");
          forms::instance<frmFedRoster>().cmdback.click();
        }
        territory.cmdtrainrename.click();
        if (forms::is_loaded<frmDevName>()) {
          save_smoke_pictures(folder, "7d6");
          forms::instance<frmDevName>().cmdback.click();
        }
        territory.cmdback.click();
      }
      office.cmdback.click();
    }
    // The rival promotions office, its event calendar and TV schedule, and
    // back; then the Japanese promotions.
    forms::instance<frmMainScreen>().cmdotherfed.click();
    if (forms::is_loaded<frmOtherFed>()) {
      save_smoke_pictures(folder, "7e");
      auto& office = forms::instance<frmOtherFed>();
      office.cmdppv.click();
      if (forms::is_loaded<frmOtherEvent>()) {
        save_smoke_pictures(folder, "7e1");
        forms::instance<frmOtherEvent>().cmdback.click();
      }
      // The first rival listed with a show on television, its first show clicked.
      for (int i = 0; i < office.lstfeds.list_count(); ++i) {
        office.lstfeds.set_list_index(i);
        office.cmdtv.click();
        if (!forms::is_loaded<frmOtherTV>()) break;
        auto& schedule = forms::instance<frmOtherTV>();
        int shown = -1;
        for (int r = 0; r < 7 && shown < 0; ++r)
          if (schedule.cmdshow[r].visible()) shown = r;
        if (shown >= 0) {
          schedule.cmdshow[shown].click();
          save_smoke_pictures(folder, "7e2");
        }
        schedule.cmdback.click();
        if (shown >= 0) break;
      }
      office.cmdback.click();
    }
    forms::instance<frmMainScreen>().cmdjapan.click();
    if (forms::is_loaded<frmJapan>()) {
      save_smoke_pictures(folder, "7e3");
      forms::instance<frmJapan>().cmdback.click();
    }
    // The business office's owner and its renaming dialog, left by Back.
    forms::instance<frmMainScreen>().cmdfed.click();
    if (forms::is_loaded<frmFed>()) {
      auto& office = forms::instance<frmFed>();
      office.cmdapproval.click();
      if (forms::is_loaded<frmApproval>()) {
        save_smoke_pictures(folder, "7c6");
        forms::instance<frmApproval>().cmdback.click();
      }
      office.cmdname.click();
      if (forms::is_loaded<frmFedName>()) {
        save_smoke_pictures(folder, "7c7");
        forms::instance<frmFedName>().cmdback.click();
      }
      office.cmdback.click();
    }
    smoke_rival_roster_and_shortlist(folder);
    // The events calendar, its add-or-alter dialog on the first row, and back,
    // while no day has yet brought an incident to answer.
    if (forms::is_loaded<frmMainScreen>() && forms::instance<frmMainScreen>().visible()) {
      forms::instance<frmMainScreen>().cmdevents.click();
      if (forms::is_loaded<frmEvent>()) {
        save_smoke_pictures(folder, "7b");
        forms::instance<frmEvent>().cmdalter[0].click();
        if (forms::is_loaded<frmAddEvent>()) {
          save_smoke_pictures(folder, "7b1");
          forms::instance<frmAddEvent>().cmdback.click();
        }
        // The date of next month's event, and the writers' name ideas.
        forms::instance<frmEvent>().cmddate[core::month_of(core::game_date) % 12].click();
        if (forms::is_loaded<frmEventDate>()) {
          save_smoke_pictures(folder, "7b2");
          forms::instance<frmEventDate>().cmdback.click();
        }
        forms::instance<frmEvent>().cmdwriters.click();
        if (forms::is_loaded<frmEventNames>()) {
          save_smoke_pictures(folder, "7b3");
          forms::instance<frmEventNames>().cmdback.click();
        }
        forms::instance<frmEvent>().cmdback.click();
      }
    }
    // Days on, as far as the first show, whose first slot is booked. An
    // incident on the way is answered as a cautious player would: a job offer
    // turned down, anything else let be.
    auto& main = forms::instance<frmMainScreen>();
    for (int day = 0; day < 14 && main.visible(); ++day) {
      for (int answer = 0; answer < 50 && forms::is_loaded<frmIncident>(); ++answer) {
        auto& incident = forms::instance<frmIncident>();
        if (incident.cmdok.caption() == "Accept") incident.cmdfire.click();
        else incident.cmdok.click();
      }
      if (!main.enabled()) break;
      main.cmdnext.click();
    }
    std::cout << "date: " << main.txtdate.caption() << std::endl;
    save_smoke_pictures(folder, "7");
    if (forms::is_loaded<frmBooking>()) {
      forms::instance<frmBooking>().cmdbook[1].click();
      save_smoke_pictures(folder, "8");
      if (forms::is_loaded<frmBookSheet>()) smoke_participant_dialogs(folder);
      if (forms::is_loaded<frmBookSheet>()) smoke_interview_and_angle(folder);
      smoke_show(folder);
    }
    smoke_tag_teams(folder);
  }
  smoke_record_editors(folder);
  forms::end_program();
}

// Sets up the game folder, then opens the title screen and runs the game.
// With TARNVALE_START_ONLY set (the record benchmark times a first and a
// second start), the program ends once the title window is up, printing the
// flushes its start made.
int run_game(const char* argv0, bool smoke_run, const char* smoke) {
  const fs::path shipped = app::shipped_game_folder(executable_path(argv0));
  const fs::path game_folder = app::player_game_folder();
  std::string failed;
  if (!app::copy_missing(shipped, game_folder, failed)) {
    forms::msg_box("Sorry, the game folder could not be set up: '" + failed + "' could not be written.",
                   forms::Buttons::ok, forms::Icon::exclamation, "Error!");
    return 1;
  }
  std::error_code ec;
  fs::current_path(game_folder, ec);
  if (ec) {
    forms::msg_box("Sorry, the game folder '" + game_folder.string() + "' could not be opened.", forms::Buttons::ok,
                   forms::Icon::exclamation, "Error!");
    return 1;
  }

  core::set_error_reporter([](const std::string& message) {
    forms::msg_box(message, forms::Buttons::ok, forms::Icon::exclamation, "Error!");
  });

  frmTalk::open_gimmick_help = [] { forms::load<frmTalkGimmick>(); };

  forms::load<frmTitleScreen>();
  if (forms::program_ended()) return 0;
  if (const char* start_only = std::getenv("TARNVALE_START_ONLY"); start_only != nullptr && *start_only != '\0') {
    forms::refresh(forms::instance<frmTitleScreen>());
    std::cout << "flushes " << core::disk_counts().flushes << std::endl;
    return 0;
  }
  if (smoke_run) {
    smoke_walk(smoke);
    return 0;
  }
  return forms::run_application();
}

}  // namespace

int main(int argc, char** argv) {
  forms::init_application(argc, argv);
  const char* smoke = std::getenv("TARNVALE_SMOKE_DIR");
  const bool smoke_run = smoke != nullptr && *smoke != '\0';
  PrintedDialogs printed_dialogs;
  if (smoke_run) forms::set_dialog_service(&printed_dialogs);

  const int result = run_game(argv[0], smoke_run, smoke);

  forms::set_dialog_service(nullptr);
  core::set_error_reporter({});
  forms::shutdown_application();
  return result;
}
