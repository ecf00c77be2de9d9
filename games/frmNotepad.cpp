#include "games/frmNotepad.h"

#include "booking/frmBookSheet.h"
#include "booking/frmBooking.h"
#include "booking/frmPPVBooking.h"
#include "business/frmFinance.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/slot_change.h"
#include "games/skinning.h"
#include "roster/frmFeuds.h"
#include "roster/frmRoster.h"
#include "mainscreen/frmMainScreen.h"
#include "market/frmOtherBio.h"
#include "show/frmMatchOutput.h"

using namespace core;

namespace {


// The screen while it is loaded, else nullptr.
template <class F>
forms::Form* loaded() {
  return forms::is_loaded<F>() ? &forms::instance<F>() : nullptr;
}

// The screen that opened the notepad, or nullptr when it is not loaded.
forms::Form* notepad_opener() {
  switch (notepad_opened_from) {
    case 0:
      return loaded<frmMainScreen>();
    case 1:
      return loaded<frmBooking>();
    case 2:
      return loaded<frmPPVBooking>();
    case 3:
      return loaded<frmRoster>();
    case 4:
      return loaded<frmOtherBio>();
    case 5:
      return loaded<frmFinance>();
    case 6:
      return loaded<frmFeuds>();
    case 7:
      return loaded<frmBookSheet>();
    case 8:
      return loaded<frmMatchOutput>();
    default:
      return nullptr;
  }
}

void set_opener_enabled(bool enabled) {
  if (forms::Form* opener = notepad_opener()) opener->set_enabled(enabled);
}

}  // namespace

frmNotepad::frmNotepad() : Form("frmNotepad") {
  set_caption("Tarnvale : Notepad");
  set_size(7200, 6600);
  //  control          left   top  width  height
  imgback.place(0, 0, 7200, 6600);
  lbltitle.place(240, 150, 6720, 540);
  txtnote.place(240, 840, 6720, 4860);
  cmdbold.place(240, 5910, 2100, 450);
  cmdclear.place(2550, 5910, 2100, 450);
  cmdback.place(4860, 5910, 2100, 450);

  lbltitle.set_caption("Your Notepad");
  lbltitle.set_tool_tip("Keep notes in here, they will be saved for you. ");
  set_title_style(lbltitle, 18);
  txtnote.set_multi_line(true);
  txtnote.set_font_size(10);
  cmdbold.set_caption("Change Bold");
  cmdbold.set_tool_tip("Switch between bold and normal style");
  cmdbold.on_click([this] { cmdbold_Click(); });
  cmdclear.set_caption("Clear Text");
  cmdclear.set_tool_tip("Clear the notepad");
  cmdclear.on_click([this] { cmdclear_Click(); });
  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Close the window.");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmNotepad::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  set_opener_enabled(false);
  if (open_file(gameinfo_stem)) {
    gameinfo_pos = 1;
    read_record(gameinfo_stem, 1);
    close_file(gameinfo_stem);
  }
  txtnote.set_font_bold(gameinfo_rec.notepad_bold == flag_true);
  notes_read_ = read_notes();
  txtnote.set_text(notes_read_);
  notes_shown_ = txtnote.text();
  show();
}

// ---- Handlers ----------------------------------------------------------------

void frmNotepad::cmdbold_Click() { txtnote.set_font_bold(!txtnote.font_bold()); }

// The file keeps its old notes until Back.
void frmNotepad::cmdclear_Click() { txtnote.set_text(""); }

void frmNotepad::cmdback_Click() {
  // Notes the player left alone go back exactly as they were read: the text
  // box may show some characters (line ends, bytes of other code pages)
  // differently from the file.
  const std::string text = txtnote.text();
  const std::string& notes = text == notes_shown_ ? notes_read_ : text;
  // The bold setting and the notes are kept together or not at all. A
  // failure has been reported to the player; the notepad stays open with
  // the text, so nothing typed is lost, and the game record as the slot has
  // it. Notes that stand after a later failure are kept.
  const GameInfoRecord before = gameinfo_rec;
  const bool stored = change_slot_or_put_back(data_folder, [&] {
    if (!open_file(gameinfo_stem)) return false;
    gameinfo_pos = 1;
    bool written = read_record(gameinfo_stem, 1);
    if (written) {
      gameinfo_rec.notepad_bold = to_flag(txtnote.font_bold());
      written = write_record(gameinfo_stem, gameinfo_pos);
    }
    close_file(gameinfo_stem);
    return written && write_notes(notes);
  }, [&] { gameinfo_rec = before; });
  if (!stored) return;

  set_opener_enabled(true);
  unload();
}
