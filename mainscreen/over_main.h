// What the windows that open over the main screen share: the main screen
// stays visible but out of use while one is open, and the record browsers
// among them page through their file with First, Previous, Next and Last.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace forms {
class Form;
}

// ---- The main screen as the windows over it reach it ------------------------
// The main screen gives these itself (frmMainScreen.cpp): a window over it
// needs them alone, never the main screen's header, so it does not depend on
// every screen the main screen opens.

// The main screen, loaded first when it is not (as touching any screen does).
forms::Form& main_screen();
// The main screen while it is loaded, else nullptr.
forms::Form* loaded_main_screen();

// Takes the main screen out of use, or gives it back; nothing when it is not
// loaded.
void set_main_enabled(bool enabled);

// frmMainScreen::update_main: refreshes everything the main screen shows and
// opens what is due. Nothing when it is not loaded.
void update_main_screen();

// Back to the main screen from a window that took its place: update_main,
// then the main screen is shown. Nothing when it is not loaded.
void return_to_main_screen();

// frmMainScreen::post_booking: the day moves on once today's card has been
// played or cancelled (show_cancelled). The main screen is loaded first when
// it is not.
void main_screen_post_booking(bool& show_cancelled);

// The promotion's initials on the main screen's promotion button; nothing
// when it is not loaded.
void show_main_screen_initials(const std::string& initials);

// After the options change the skin: the main screen's background picture
// and its buttons' pictures again, as asked. Nothing when it is not loaded.
void reskin_main_screen(bool background, bool buttons);

// ---- Browsing ---------------------------------------------------------------

enum class Browse { first, previous, next, last };

// Where a browsing step leads from record `pos` of `count`: nothing when the
// step goes nowhere (Next on the last record, Previous on the first). First
// over an empty file stays where it is.
std::optional<int32_t> browsed_position(int32_t pos, int32_t count, Browse step);
