#pragma once
// Today's TV card, open on the screen, handed to the staff booker: the first
// booker with the first ten workers offered. False when the booker's screen
// did not open. Header only: the screens are
// linked by the programs that use it (the end-to-end test, the kill driver).
#include "booking/frmBooking.h"
#include "booking/staff_booker.h"
#include "forms/forms.h"

inline bool book_tv_card_by_staff() {
  forms::instance<frmBooking>().cmdauto.click();
  if (!forms::is_loaded<frmAutoBook>()) return false;
  auto& booker = forms::instance<frmAutoBook>();
  if (booker.lstbookers.list_count() > 0) booker.lstbookers.set_list_index(0);
  for (int i = 0; i < 10 && booker.lstroster.list_count() > 0; ++i) {
    booker.lstroster.set_list_index(0);
    booker.cmdadd.click();
  }
  booker.cmdbook.click();
  if (forms::is_loaded<frmAutoBook>()) forms::instance<frmAutoBook>().cmdback.click();
  return true;
}
