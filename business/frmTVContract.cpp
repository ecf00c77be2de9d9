/*
 * Runs the player's negotiations over one show with its network. Form_Load copies the office's
 * selected show and position and finds the network by the show's net_id. It then reads the
 * player's promotion and takes the network's verdict once; every request works from these copies.
 * Extending the deal or moving the slot writes a changed copy through store_and_close. Ending the
 * deal deletes the show and charges the breach in one change of the save slot, then reopens the
 * office's file and refreshes the office screen.
 */
#include "business/frmTVContract.h"

#include <algorithm>
#include <limits>
#include <string>

#include "business/fed_office.h"
#include "business/frmTelevision.h"
#include "business/tv_deals.h"
#include "business/tv_dialogs.h"
#include "core/closure.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "games/questions.h"
#include "games/skinning.h"

using namespace core;

namespace {

constexpr int tvc_width = 6000;
constexpr int tvc_button_left = 480;
constexpr int tvc_button_width = 5040;
constexpr int tvc_button_top = 1320;
constexpr int tvc_button_step = 600;
// Row n of the request buttons: row 0 is at 1320 and row 4 at 3720. Back sits 180 lower and ends
// at 4380, inside the 4620 height.
constexpr int tvc_button_row(int n) { return tvc_button_top + n * tvc_button_step; }

// A network's sentence, then the question put to the player.
std::string asked(const std::string& sentence, const char* question) { return sentence + "\n\r" + question; }

void network_says(const char* title, const std::string& text, forms::Icon icon) {
  forms::msg_box(text, forms::Buttons::ok, icon, title);
}

bool player_agrees(const char* title, const std::string& text, forms::Icon icon) {
  // Any answer other than yes counts as no.
  return forms::msg_box(text, forms::Buttons::yes_no, icon, title) == forms::Answer::yes;
}

}  // namespace

frmTVContract::frmTVContract() : Form("frmTVContract") {
  set_caption("Tarnvale : TV Negotiations");
  set_size(tvc_width, 4620);
  //  control              left   top  width  height
  imgback.place(0, 0, tvc_width, 4620);
  lbltitle.place(240, 180, 5520, 420);
  lblwith.place(480, 780, 2040, 300);
  txtwith.place(2580, 780, 2940, 300);
  cmdask.place(tvc_button_left, tvc_button_row(0), tvc_button_width, 480);
  cmdcontract.place(tvc_button_left, tvc_button_row(1), tvc_button_width, 480);
  cmdend.place(tvc_button_left, tvc_button_row(2), tvc_button_width, 480);
  cmdtime.place(tvc_button_left, tvc_button_row(3), tvc_button_width, 480);
  cmdback.place(tvc_button_left, tvc_button_row(4) + 180, tvc_button_width, 480);

  lbltitle.set_caption("Contract for ???");
  set_title_style(lbltitle);
  lblwith.set_caption("Negotiating With");
  set_heading_style(lblwith);
  txtwith.set_fore_color(light_text);
  cmdask.set_caption("Ask For Network's Opinion On Show");
  cmdcontract.set_caption("Extend Contract Length");
  cmdend.set_caption("Ask To End Contract");
  cmdtime.set_caption("Ask To Change Time Slot");
  cmdback.set_caption("Back");

  cmdask.on_click([this] { cmdask_Click(); });
  cmdcontract.on_click([this] { cmdcontract_Click(); });
  cmdend.on_click([this] { cmdend_Click(); });
  cmdtime.on_click([this] { cmdtime_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmTVContract::Form_Load() {
  if (!tv_dialogs::open_over_office(*this, imgback)) {
    cmdback_Click();
    return;
  }
  // The show is kept so that a failed store can put tv_rec and tv_pos back, and so that later
  // reads of "tv.dat" cannot change the show under negotiation.
  show_rec = tv_rec;
  show_pos = tv_pos;
  lbltitle.set_caption(trim(show_rec.name));
  // A network that is not on file has no name, expects nothing and accepts
  // no risk.
  net = NetworkRecord{};
  txtwith.set_caption(std::string(none_text));
  if (open_file(net_stem)) {
    const int16_t id = show_rec.net_id;
    if (find_record<NetworkRecord>(net_stem, [id](const NetworkRecord& n) { return n.id == id; })) {
      net = net_rec;
      txtwith.set_caption(trim(net.name));
    }
    close_file(net_stem);
  }
  network_verdict();
  show();
}

void frmTVContract::cmdback_Click() { tv_dialogs::back_to_office(*this); }

// The player's promotion as the network sees it, and the verdict on the show.
void frmTVContract::network_verdict() {
  // Without the player's promotion on file, fed is a default-constructed record.
  fed = fed_office::read_player_promotion() ? promo_rec : PromotionRecord{};
  verdict = tv_deals::network_verdict(show_rec, net);
}

// Only a risk strictly above the slot's maximum counts; a risk equal to it still passes here.
bool frmTVContract::too_risky() const { return fed.risk > tv_deals::slot_max_risk(net, show_rec.slot); }

void frmTVContract::store_and_close(const TvShowRecord& changed) {
  tv_rec = changed;
  tv_pos = show_pos;
  // On failure, tv_rec and tv_pos go back to the show as it was opened, so the office's buffer
  // does not keep an unsaved change.
  if (tv_dialogs::store_show()) {
    cmdback_Click();
    return;
  }
  tv_rec = show_rec;
  tv_pos = show_pos;
}

// ---- The requests -------------------------------------------------------------------------

void frmTVContract::cmdask_Click() {
  if (verdict == tv_deals::verdict_unseen) {
    network_says("No shows", "Network: 'We haven't seen any shows yet.'", forms::Icon::none);
    return;
  }
  // The risk warning does not end the answer; the rating verdict below follows it as a second box.
  if (too_risky()) {
    network_says("Too risky!", "Network: 'We are not happy with the risky nature of your product.'",
                 forms::Icon::critical);
  }
  switch (verdict) {
    case tv_deals::verdict_terrible:
      network_says("Terrible ratings!",
                   "Network: 'We are extremely concerned about the poor ratings that this show is getting.'",
                   forms::Icon::critical);
      break;
    case tv_deals::verdict_low:
      network_says("Low ratings!", "Network: 'We are concerned about the ratings that this show is getting.'",
                   forms::Icon::critical);
      break;
    case tv_deals::verdict_happy:
      network_says("Happy.", "Network: 'We are happy with the ratings for this show.'", forms::Icon::none);
      break;
    // Any verdict not named above, unseen excluded, gets the best answer.
    default:
      network_says("Great ratings!", "Network: 'We are very happy with the ratings for this show.'",
                   forms::Icon::none);
      break;
  }
}

void frmTVContract::cmdcontract_Click() {
  // A null refusal means the network will extend; otherwise the returned sentence is shown as the
  // rejection.
  const char* refusal = tv_deals::extension_refusal(fed.risk, net, show_rec, verdict);
  if (refusal != nullptr) {
    network_says("Rejection!", refusal, forms::Icon::critical);
    return;
  }
  // Only the wording depends on the verdict here; the weeks actually added come from
  // extension_weeks.
  const std::string offer = verdict == tv_deals::verdict_happy
                                ? "Network: 'We are willing to offer a 6 month extension on the deal.'"
                                : "Network: 'We are willing to offer a 9 month extension on the deal.'";
  if (!player_agrees("Offer!", asked(offer, "Accept?"), forms::Icon::none)) return;
  TvShowRecord extended = show_rec;
  // Summed as int and capped at the int16 limit: 32760 weeks left plus 26 stores 32767 instead of
  // wrapping.
  extended.weeks_left = static_cast<int16_t>(
      std::min<int>(show_rec.weeks_left + tv_deals::extension_weeks(verdict), std::numeric_limits<int16_t>::max()));
  store_and_close(extended);
}

// The show leaves the schedule first; only once it is gone is the claim
// paid, both as one change of the save slot, so a deal that could not be
// ended costs nothing.
void frmTVContract::cmdend_Click() {
  const int32_t cost = tv_deals::breach_cost(fed.size, verdict);
  // An unseen or terrible show is ended by agreement and asked about without a price. Any other
  // verdict is a breach, and its cost is put to the player.
  const bool mutual = verdict == tv_deals::verdict_unseen || verdict == tv_deals::verdict_terrible;
  if (!(mutual ? questions::ask(questions::end_tv_deal)
              : questions::ask(questions::breach_tv_deal, {std::to_string(cost)}))) {
    return;
  }

  const std::string name = trim(show_rec.name);
  // The office's handle on "tv.dat" is closed so the deletion below can open the file itself. It
  // is reopened afterwards, whether or not the change held.
  close_file(tv_stem);
  const bool ended = change_slot_or_put_back(data_folder, [&] {
    int32_t shows_before = 0;
    if (open_file(tv_stem)) {
      shows_before = tv_count;
      close_file(tv_stem);
    }
    // The deletion counts only when exactly one show left the file. An empty file, a failed delete
    // or any other change in the count aborts the slot change.
    if (shows_before == 0 || !delete_tv_show(name) || tv_count != shows_before - 1) return false;
    if (cost == 0) return true;
    return fed_office::store_player_promotion([cost](PromotionRecord& p) {
      // Worked in 64 bits and floored at the int32 minimum: money of -2147483000 less a cost of
      // 1000 stores -2147483648.
      const int64_t left = static_cast<int64_t>(p.money) - cost;
      p.money = static_cast<int32_t>(std::max<int64_t>(left, std::numeric_limits<int32_t>::min()));
    });
  }, [&] {
    tv_rec = show_rec;
    tv_pos = show_pos;
  });
  tv_deals::reopen_office_file();
  if (!ended) return;
  // The office screen is rebuilt before closing, so the deleted show leaves the schedule.
  forms::instance<frmTelevision>().set_up_screen();
  cmdback_Click();
}

void frmTVContract::cmdtime_Click() {
  const std::string slot = trim(show_rec.slot);
  // A slot letter with no index is ignored without a message.
  if (time_slot_index(slot) < 0) return;
  const tv_deals::SlotMove* move = tv_deals::slot_move(slot, verdict);
  if (move == nullptr) {
    network_says("Rejection", "Network: 'We do not wish to move the time slot of this show.'",
                 forms::Icon::critical);
    return;
  }
  // A risk at or above the target slot's maximum is refused.
  if (fed.risk >= tv_deals::slot_max_risk(net, move->target)) {
    network_says("Rejection", move->risk_sentence, forms::Icon::critical);
    return;
  }
  // Passes every show on file, with the network, the show's day and the target slot, to decide
  // whether the target slot is occupied.
  if (tv_deals::slot_taken(tv_deals::shows_on_file(), net, show_rec.day, move->target)) {
    network_says("Rejection!", move->taken_sentence, forms::Icon::none);
    return;
  }
  if (!player_agrees("Continue?", asked(move->offer_sentence, "Continue?"), forms::Icon::none)) return;
  TvShowRecord moved = show_rec;
  moved.slot = move->target;
  store_and_close(moved);
}
