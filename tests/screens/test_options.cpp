// The options and mail options of a running game: what they show, what Back
// stores in the slot's game-info record, and the skin pictures picked there.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/globals.h"
#include "core/text.h"
#include "forms/forms.h"
#include "games/frmLoadingScreens.h"
#include "games/frmOptions.h"
#include "games/frmOptionsMail.h"
#include "mainscreen/frmMainScreen.h"
#include "tests/support/save_slot_fixture.h"


namespace test_options {
using namespace core;

namespace {

// voice1 and voice4 are the report list's entries at index 0 and 3. rivals is the text the mail
// lists show for their new-game value, except the development list.
const std::string voice1 = "The Brenlock (www.brenlockcalls.net)";
const std::string voice4 = "The Verrow (www.verrowverdict.com)";
const std::string rivals = "Only for direct rivals or above";

// A one-pixel picture (pictures are read by their content, whatever the name).
const std::string pixel = std::string("P6\n1 1\n255\n") + "\x20\x40\x60";

// Reads the whole file in binary mode; a file that cannot be opened gives an empty string.
std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test starts from a fresh game in slot 1; TearDown unloads every form and resets the
// globals.
class OptionsTest : public SaveSlotTest {
 protected:
  void SetUp() override { start_game(); }
  void TearDown() override {
    forms::unload_all();
    reset_globals();
  }

  // A game in slot 1 with the default skin, picture buttons, voice 2 and set 3.
  void start_game() {
    make_slot();
    game_.make_standard();
    // Eight picture files are written into gfx, all with the one-pixel content.
    for (const char* picture : {"Night.jpg", "Steel.jpg", "Steel_down.jpg", "Steel_off.jpg", "ZVD_Back.jpg",
                                "ZVD_Button.jpg", "ZVD_Buttondown.jpg", "ZVD_Buttonoff.jpg"}) {
      game_.make_file(std::string("gfx/") + picture, pixel);
    }
    use_default_skin();
    // Picture buttons are switched on, so the options form draws its buttons with the skin
    // pictures.
    graphical_buttons = flag_true;

    GameInfoRecord rec = GameInfoRecord::new_record();
    rec.player_name = fixed_text("Oswin Harrowgate", 25);
    // Voice 1 is the report list's index 1, set 3 shows as "Graphics Set 3", and flag_false for
    // progress shows as "No", as the first test expects.
    rec.commentary_voice = 1;
    rec.graphics_set = 3;
    rec.show_progress = flag_false;
    store(rec);
  }

  // The record goes through the global buffer as record 1 of the game-info file.
  static void store(const GameInfoRecord& rec) {
    ASSERT_TRUE(open_file(gameinfo_stem));
    gameinfo_rec = rec;
    write_record(gameinfo_stem, 1);
    close_file(gameinfo_stem);
  }
  // Unlike a plain read, this keeps the global buffer as it was. The file's record is read into
  // the buffer, then swapped back out, so a form still holding values there is left undisturbed.
  static GameInfoRecord stored() {
    GameInfoRecord saved = gameinfo_rec;
    EXPECT_TRUE(open_file(gameinfo_stem));
    read_record(gameinfo_stem, 1);
    close_file(gameinfo_stem);
    std::swap(saved, gameinfo_rec);
    return saved;
  }
  // Selects the entry whose text matches exactly, through set_list_index as a click would. FAIL()
  // returns only from this helper, so an unlisted name fails the test while the caller goes on.
  static void pick(forms::FileListBox& files, const std::string& name) {
    for (int i = 0; i < files.list_count(); ++i) {
      if (files.list(i) == name) {
        files.set_list_index(i);
        return;
      }
    }
    FAIL() << name << " is not listed";
  }
};

// Picture names are shown padded to 30 characters. The load list has 11 entries: "Default", then
// sets 1 to 10.
TEST_F(OptionsTest, OpeningShowsTheStoredOptionsAndTheSkinInUse) {
  frmOptions& options = forms::load<frmOptions>();
  EXPECT_EQ(options.caption(), "Tarnvale : Options");
  EXPECT_EQ(options.cmbreport.text(), "Fenwold Ostrick (www.ostrickringside.com)");
  EXPECT_EQ(options.cmbload.text(), "Graphics Set 3");
  EXPECT_EQ(options.cmbprogress.text(), "No");
  EXPECT_EQ(options.txtbackground.caption(), "Currently : " + fixed_text("ZVD_Back.jpg", 30));
  EXPECT_EQ(options.txtbuttoninactive.caption(), "Currently : " + fixed_text("ZVD_Buttonoff.jpg", 30));
  const std::vector<std::string> listed = {"Night.jpg",  "Steel.jpg",  "Steel_down.jpg",     "Steel_off.jpg",
                                           "ZVD_Back.jpg", "ZVD_Button.jpg", "ZVD_Buttondown.jpg",
                                           "ZVD_Buttonoff.jpg", "ZVD_Title.jpg"};
  std::vector<std::string> shown;
  for (int i = 0; i < options.flButton.list_count(); ++i) shown.push_back(options.flButton.list(i));
  EXPECT_EQ(shown, listed);
  EXPECT_EQ(options.cmbreport.list_count(), 4);
  EXPECT_EQ(options.cmbload.list_count(), 11);
  EXPECT_EQ(options.cmbload.list(0), "Graphics Set Default");
  EXPECT_EQ(options.cmbload.list(10), "Graphics Set 10");
}

TEST_F(OptionsTest, ChoicesAreStoredOnBackAndShownOnTheNextOpening) {
  frmOptions& options = forms::load<frmOptions>();
  // Index 3 of the report list is stored as voice 3, load index 0 as set 0 ("Default"), and
  // progress index 0 as flag_true ("Yes").
  options.cmbreport.set_list_index(3);
  options.cmbload.set_list_index(0);
  options.cmbprogress.set_list_index(0);
  pick(options.flBackground, "Night.jpg");
  pick(options.flButton, "Steel.jpg");
  pick(options.flButtonback, "Steel_down.jpg");
  pick(options.flButtoninactive, "Steel_off.jpg");
  // Nothing reaches the file before Back.
  EXPECT_EQ(stored().commentary_voice, 1);
  options.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmOptions>());

  const GameInfoRecord rec = stored();
  EXPECT_EQ(rec.commentary_voice, 3);
  EXPECT_EQ(rec.graphics_set, 0);
  EXPECT_EQ(rec.show_progress, flag_true);
  EXPECT_EQ(rec.skin_back, fixed_text("Night.jpg", 30));
  EXPECT_EQ(rec.skin_button, fixed_text("Steel.jpg", 30));
  EXPECT_EQ(rec.skin_button_down, fixed_text("Steel_down.jpg", 30));
  EXPECT_EQ(rec.skin_button_off, fixed_text("Steel_off.jpg", 30));
  // Fields the options do not show, such as the player name, come through Back unchanged.
  EXPECT_EQ(trim(rec.player_name), "Oswin Harrowgate");

  frmOptions& again = forms::load<frmOptions>();
  EXPECT_EQ(again.cmbreport.text(), voice4);
  EXPECT_EQ(again.cmbload.text(), "Graphics Set Default");
  EXPECT_EQ(again.cmbprogress.text(), "Yes");
  EXPECT_EQ(again.txtbackground.caption(), "Currently : " + fixed_text("Night.jpg", 30));
  EXPECT_EQ(again.txtbuttonback.caption(), "Currently : " + fixed_text("Steel_down.jpg", 30));
  EXPECT_EQ(again.imgback.picture(), "gfx/Night.jpg");
}

// Back with nothing touched writes the record back byte for byte, and neither changed flag is set.
TEST_F(OptionsTest, BackAtOnceRewritesTheRecordUnchanged) {
  const std::string before = file_bytes("s1/gameinfo.dat");
  frmOptions& options = forms::load<frmOptions>();
  EXPECT_FALSE(options.background_changed());
  EXPECT_FALSE(options.buttons_changed());
  options.cmdback.click();
  EXPECT_EQ(file_bytes("s1/gameinfo.dat"), before);
}

// Each of these values matches no list entry, so the lists show nothing. Back keeps the raw
// values, 7, -2 and 1, instead of writing an empty selection.
TEST_F(OptionsTest, ValuesOutsideTheListsShowNothingAndSurviveBack) {
  GameInfoRecord rec = stored();
  rec.commentary_voice = 7;
  rec.graphics_set = -2;
  rec.show_progress = 1;
  store(rec);
  frmOptions& options = forms::load<frmOptions>();
  EXPECT_EQ(options.cmbreport.text(), "");
  EXPECT_EQ(options.cmbload.text(), "");
  EXPECT_EQ(options.cmbprogress.text(), "");
  options.cmdback.click();
  const GameInfoRecord after = stored();
  EXPECT_EQ(after.commentary_voice, 7);
  EXPECT_EQ(after.graphics_set, -2);
  EXPECT_EQ(after.show_progress, 1);
}

TEST_F(OptionsTest, APickedPictureTakesEffectAtOnceAndMarksWhatChanged) {
  struct Case {
    const char* list;
    std::string picked;
    std::string* global;
    bool background;
    bool buttons;
  };
  // Picking sets the matching skin global at once, padded to 30 characters. Re-picking the picture
  // in use, as the second and last cases do, marks nothing as changed.
  const std::vector<Case> cases = {
      {"flBackground", "Night.jpg", &skin_back, true, false},
      {"flBackground", "ZVD_Back.jpg", &skin_back, false, false},
      {"flButton", "Steel.jpg", &skin_button, false, true},
      {"flButtonback", "Steel_down.jpg", &skin_button_down, false, true},
      {"flButtoninactive", "Steel_off.jpg", &skin_button_off, false, true},
      {"flButtoninactive", "ZVD_Buttonoff.jpg", &skin_button_off, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " " + c.picked);
    // The game is restarted for each case so the record and skin globals begin from the same
    // values.
    start_game();
    frmOptions& options = forms::load<frmOptions>();
    forms::FileListBox* lists[] = {&options.flBackground, &options.flButton, &options.flButtonback,
                                   &options.flButtoninactive};
    for (forms::FileListBox* files : lists) {
      if (files->name() == c.list) pick(*files, c.picked);
    }
    EXPECT_EQ(*c.global, fixed_text(c.picked, 30));
    EXPECT_EQ(options.background_changed(), c.background);
    EXPECT_EQ(options.buttons_changed(), c.buttons);
    if (c.global == &skin_back) {
      EXPECT_EQ(options.imgback.picture(), "gfx/" + c.picked);
    }
    options.cmdback.click();
    // The record field is chosen by which global the case names, so each case checks the field
    // that its list stores.
    EXPECT_EQ(stored().*(c.global == &skin_back          ? &GameInfoRecord::skin_back
                         : c.global == &skin_button      ? &GameInfoRecord::skin_button
                         : c.global == &skin_button_down ? &GameInfoRecord::skin_button_down
                                                         : &GameInfoRecord::skin_button_off),
              fixed_text(c.picked, 30));
  }
}

// The name is 39 characters long. The picture is drawn under the full name, while the record and
// the global keep only its first 30.
TEST_F(OptionsTest, ALongFileNameIsStoredCutToThirtyCharacters) {
  const std::string long_name = "A_Very_Long_Background_Picture_Name.jpg";
  game_.make_file("gfx/" + long_name);
  frmOptions& options = forms::load<frmOptions>();
  pick(options.flBackground, long_name);
  EXPECT_EQ(options.imgback.picture(), "gfx/" + long_name);
  options.cmdback.click();
  EXPECT_EQ(stored().skin_back, long_name.substr(0, 30));
  EXPECT_EQ(skin_back, long_name.substr(0, 30));
}

// The record and globals name pictures deleted from gfx. Opening falls back to the default
// pictures and marks both the background and the buttons as changed, so Back stores the defaults.
TEST_F(OptionsTest, ASkinPictureDeletedFromGfxFallsBackToTheDefault) {
  GameInfoRecord rec = stored();
  rec.skin_back = fixed_text("Night.jpg", 30);
  rec.skin_button = fixed_text("Steel.jpg", 30);
  store(rec);
  skin_back = rec.skin_back;
  skin_button = rec.skin_button;
  std::filesystem::remove("gfx/Night.jpg");
  std::filesystem::remove("gfx/Steel.jpg");

  frmOptions& options = forms::load<frmOptions>();
  EXPECT_EQ(options.imgback.picture(), "gfx/ZVD_Back.jpg");
  EXPECT_TRUE(options.imgback.picture_loaded());
  EXPECT_TRUE(options.background_changed());
  EXPECT_TRUE(options.buttons_changed());
  options.cmdback.click();

  const GameInfoRecord after = stored();
  EXPECT_EQ(after.skin_back, fixed_text("ZVD_Back.jpg", 30));
  EXPECT_EQ(after.skin_button, fixed_text("ZVD_Button.jpg", 30));
  EXPECT_EQ(forms::load<frmOptions>().txtbackground.caption(), "Currently : " + fixed_text("ZVD_Back.jpg", 30));
}

TEST_F(OptionsTest, APickedButtonPictureIsDrawnOnlyWithPictureButtonsButAlwaysStored) {
  for (const int16_t style : {flag_true, flag_false}) {
    SCOPED_TRACE(style);
    graphical_buttons = style;
    // The button skin is reset to the default each pass, so picking Steel.jpg is a change under
    // both styles.
    skin_button = fixed_text(default_skin_button, skin_width);
    frmOptions& options = forms::load<frmOptions>();
    pick(options.flButton, "Steel.jpg");
    for (forms::CommandButton* button : {&options.cmdback, &options.cmdmail, &options.cmdview}) {
      EXPECT_EQ(button->has_pictures(), style == flag_true) << button->name();
    }
    options.cmdback.click();
    EXPECT_EQ(stored().skin_button, fixed_text("Steel.jpg", 30));
  }
}

TEST_F(OptionsTest, TheGalleryOpensOnTheChosenSetWhileTheOptionsWait) {
  frmOptions& options = forms::load<frmOptions>();
  // Load index 4 is "Graphics Set 4", and the gallery opens on that set. The options stay disabled
  // until the gallery's Done.
  options.cmbload.set_list_index(4);
  options.cmdview.click();
  ASSERT_TRUE(forms::is_loaded<frmLoadingScreens>());
  EXPECT_EQ(forms::instance<frmLoadingScreens>().txtviewer.caption(), "Graphics Set 4");
  EXPECT_FALSE(options.enabled());
  forms::instance<frmLoadingScreens>().cmddone.click();
  EXPECT_TRUE(options.enabled());
}

// The options opened from the main screen of a game in progress.
class OptionsFromTheMainScreenTest : public OptionsTest {
 protected:
  // Stores the date, player promotion id 4 and a matching promotion record the main screen needs,
  // then loads it.
  frmMainScreen& open_main() {
    name_the_days();
    name_the_months();
    GameInfoRecord rec = stored();
    rec.player_fed_id = 4;
    rec.current_date = make_date(2004, 5, 3);
    store(rec);
    PromotionRecord promotion;
    promotion.id = 4;
    promotion.name = fixed_text("Harrowgate Wrestling Union", 40);
    promotion.initials = fixed_text("HWU", 6);
    promotion.logo = fixed_text("None", 20);
    promotion.size = 4;
    EXPECT_TRUE(rewrite_file(promo_stem, std::vector<PromotionRecord>{promotion}));
    frmMainScreen& main = forms::load<frmMainScreen>();
    main.imgback.set_picture("gfx/ZVD_Title.jpg");  // marks a background not drawn by the options
    return main;
  }
};

// The main screen is hidden while the options are open and shown and enabled again after Back. Its
// background is redrawn only when the background picture changed; a button-only pick leaves the
// title picture.
TEST_F(OptionsFromTheMainScreenTest, TheMainScreenHidesAndIsReskinnedOnlyWhenTheBackgroundChanged) {
  for (const bool change : {false, true}) {
    SCOPED_TRACE(change);
    start_game();
    frmMainScreen& main = open_main();
    main.cmdoptions.click();
    frmOptions& options = forms::instance<frmOptions>();
    EXPECT_FALSE(main.visible());
    pick(options.flButton, "Steel.jpg");
    if (change) pick(options.flBackground, "Night.jpg");
    options.cmdback.click();
    EXPECT_TRUE(main.visible());
    EXPECT_TRUE(main.enabled());
    EXPECT_EQ(main.imgback.picture(), change ? "gfx/Night.jpg" : "gfx/ZVD_Title.jpg");
    forms::unload_all();
  }
}

// ---- Mail options -----------------------------------------------------------

struct MailField {
  const char* list;
  int16_t GameInfoRecord::*field;
};

// Thirteen pairs. cmbdev's new-game value shows as "Always", the others' as the rivals text.
const std::vector<MailField> mail_fields = {
    {"cmbowners", &GameInfoRecord::mail_owners},
    {"cmbwreshire", &GameInfoRecord::mail_wres_hire},
    {"cmbwresfire", &GameInfoRecord::mail_wres_leave},
    {"cmbstaffhire", &GameInfoRecord::mail_staff_hire},
    {"cmbstafffire", &GameInfoRecord::mail_staff_leave},
    {"cmbtv", &GameInfoRecord::mail_tv},
    {"cmbretirement", &GameInfoRecord::mail_retirement},
    {"cmbotherfed", &GameInfoRecord::mail_bankruptcy},
    {"cmbsponsor", &GameInfoRecord::mail_sponsor},
    {"cmbshows", &GameInfoRecord::mail_big_events},
    {"cmbtvshow", &GameInfoRecord::mail_tv_shows},
    {"cmbstaffretire", &GameInfoRecord::mail_staff_retire},
    {"cmbdev", &GameInfoRecord::mail_dev},
};

// Finds a mail list by control name and throws when there is none, which fails the test.
forms::ComboBox& mail_list(frmOptionsMail& mail, const std::string& name) {
  for (forms::Control* control : mail.controls()) {
    if (control->name() == name) return static_cast<forms::ComboBox&>(*control);
  }
  throw std::runtime_error("no list " + name);
}

class MailOptionsTest : public OptionsTest {
 protected:
  // The mail options are opened through the options' Mail button, so the options stay loaded
  // behind them.
  frmOptionsMail& open_mail() {
    forms::load<frmOptions>().cmdmail.click();
    return forms::instance<frmOptionsMail>();
  }
};

TEST_F(MailOptionsTest, EachListShowsItsOwnFieldAndBackStoresItsOwnField) {
  // Each field in turn holds "Never" while the others hold their new-game values.
  for (const MailField& m : mail_fields) {
    SCOPED_TRACE(m.list);
    GameInfoRecord rec = GameInfoRecord::new_record();
    rec.*m.field = mail_option::never;
    store(rec);
    frmOptionsMail& mail = open_mail();
    for (const MailField& other : mail_fields) {
      const std::string expected = other.list == m.list                      ? "Never"
                                   : std::string(other.list) == "cmbdev" ? "Always"
                                                                             : rivals;
      EXPECT_EQ(mail_list(mail, other.list).text(), expected) << other.list;
    }
    // Index 0 of a mail list is stored as always.
    mail_list(mail, m.list).set_list_index(0);
    mail.cmdback.click();
    // The options' Back closes them, so the next pass's open_mail loads them afresh.
    forms::instance<frmOptions>().cmdback.click();
    EXPECT_EQ(stored().*m.field, mail_option::always);
  }
}

TEST_F(MailOptionsTest, TheSetAllButtonsAndBack) {
  struct Case {
    const char* button;
    int16_t first_twelve;
    int16_t development;
  };
  // Always stores 0 in all thirteen fields. Direct stores 1 in the first twelve and 2 in
  // development, and Never stores 2 in all of them.
  for (const Case& c : {Case{"cmdalways", 0, 0}, Case{"cmddirect", 1, 2}, Case{"cmdnever", 2, 2}}) {
    SCOPED_TRACE(c.button);
    GameInfoRecord rec = GameInfoRecord::new_record();
    rec.mail_dev = mail_option::never;
    rec.mail_owners = mail_option::never;
    store(rec);
    frmOptionsMail& mail = open_mail();
    for (forms::Control* control : mail.controls()) {
      if (control->name() == c.button) static_cast<forms::CommandButton&>(*control).click();
    }
    // Only the lists change until Back.
    EXPECT_EQ(stored().mail_owners, mail_option::never);
    // The mail options' own Back writes the record, checked before the options are closed.
    mail.cmdback.click();
    const GameInfoRecord after = stored();
    for (const MailField& m : mail_fields) {
      EXPECT_EQ(after.*m.field, std::string(m.list) == "cmbdev" ? c.development : c.first_twelve) << m.list;
    }
    forms::instance<frmOptions>().cmdback.click();
  }
}

// An out-of-range 9 for TV is shown and stored as always. The development list has two entries, so
// its middle value shows nothing and is stored as always.
TEST_F(MailOptionsTest, OddValuesAreShownAsAlwaysAndTheDevelopmentMiddleValueBecomesAlways) {
  GameInfoRecord rec = GameInfoRecord::new_record();
  rec.mail_tv = 9;
  rec.mail_dev = mail_option::rivals_or_above;
  store(rec);
  frmOptionsMail& mail = open_mail();
  EXPECT_EQ(mail.cmbtv.text(), "Always");
  EXPECT_EQ(mail.cmbdev.text(), "");
  EXPECT_EQ(mail.cmbdev.list_count(), 2);
  mail.cmdback.click();
  EXPECT_EQ(stored().mail_tv, mail_option::always);
  EXPECT_EQ(stored().mail_dev, mail_option::always);
}

TEST_F(MailOptionsTest, TheOptionsWaitWhileOpenAndKeepTheMailSettingsOnTheirOwnBack) {
  frmOptionsMail& mail = open_mail();
  frmOptions& options = forms::instance<frmOptions>();
  EXPECT_EQ(mail.caption(), "Tarnvale : Varn-Mail Options");
  // The options are disabled while the mail options are open, so their Back click is ignored.
  EXPECT_FALSE(options.enabled());
  options.cmdback.click();  // no input while the mail options are open
  EXPECT_TRUE(forms::is_loaded<frmOptions>());
  mail.cmdnever.click();
  mail.cmdback.click();
  EXPECT_TRUE(options.enabled());
  EXPECT_FALSE(forms::is_loaded<frmOptionsMail>());
  options.cmbreport.set_list_index(0);
  // The options' Back stores voice 0 and leaves the mail fields as the mail options' Back wrote
  // them: never for owners and development.
  options.cmdback.click();
  const GameInfoRecord after = stored();
  EXPECT_EQ(after.mail_owners, mail_option::never);
  EXPECT_EQ(after.mail_dev, mail_option::never);
  EXPECT_EQ(after.commentary_voice, 0);
  EXPECT_EQ(voice1, forms::load<frmOptions>().cmbreport.text());
}

}  // namespace
}  // namespace test_options
