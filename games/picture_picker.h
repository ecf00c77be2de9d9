// What the picture pickers share: a list of the ".jpg" files of one picture
// folder, a preview, "Use This Picture", "Use No Picture" and "Back". A
// picker ends after one choice; its opener takes no input while it is open.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/records.h"
#include "forms/forms.h"

class PicturePicker : public forms::Form {
 public:
  // What the opener shows of the choice, given the opener (while it is
  // loaded) when the picker has put the choice in its record buffer.
  using ShowChoice = std::function<void(forms::Form& opener)>;

  void Form_Load() override;

  // Loads picker P over `opener`, which takes no input while it is open.
  template <class P>
  static void open_over(forms::Form& opener, ShowChoice show_choice) {
    opening_over_ = forms::FormRef(opener);
    opening_show_choice_ = std::move(show_choice);
    forms::load<P>();
  }

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::FileListBox flPic{this, "flPic"};
  forms::Image imgpic{this, "imgpic"};
  forms::Label lblwarn{this, "lblwarn"};
  forms::CommandButton cmdset{this, "cmdset"};
  forms::CommandButton cmdno{this, "cmdno"};
  forms::CommandButton cmdback{this, "cmdback"};

 protected:
  // `folder` is the picture folder with its slash: "pics/".
  PicturePicker(std::string name, std::string caption, std::string folder);

  const std::string& folder() const { return folder_; }

  // The screen that opened the picker, or nullptr when it is not loaded.
  forms::Form* opener() const { return opener_.get(); }
  // The opener shows the choice; nothing when it is not loaded.
  void show_in_opener() const;
  // The text of lbltitle: whose picture is chosen.
  virtual std::string title() const = 0;
  // The picture field of the record being shown.
  virtual std::string stored_picture() const = 0;
  // "Use This Picture" with the picked name, trimmed.
  virtual void use_picture(const std::string& picked) = 0;
  virtual void use_no_picture() = 0;
  // Back, before the opener is enabled again.
  virtual void before_back() {}

 private:
  void flPic_Click();
  void cmdset_Click();
  void cmdno_Click();
  void cmdback_Click();

  std::string folder_;
  // The way back to the opener, handed over by open_over and taken at load.
  forms::FormRef opener_;
  ShowChoice show_choice_;
  static inline forms::FormRef opening_over_;
  static inline ShowChoice opening_show_choice_;
};

// The second note of a worker or staff photo picker, under the first: their
// photos live in "pics", not with the interface pictures.
void pics_folder_note(forms::Label& lblwarn2);

// True when a picked file name fits the 20 characters of a picture field;
// otherwise says so ("Error!") and the name is not to be used: cut short, it
// would name a file that is not there.
bool picture_name_fits(const std::string& picked);

// A picker of one of a promotion's pictures, its logo or its banner, into the
// promotion buffer promo_rec; the opener stores the promotion record.
class PromotionPicturePicker : public PicturePicker {
 protected:
  // `field` is the picture field of the promotion record.
  PromotionPicturePicker(std::string name, std::string caption, std::string folder,
                         std::string core::PromotionRecord::*field);

  std::string title() const override;
  std::string stored_picture() const override;
  // Taken as picked, cut to the field's 20 characters; from the data
  // editor a name longer than that is refused.
  void use_picture(const std::string& picked) override;
  // Opened by the promotion editor rather than the business screen.
  virtual bool from_editor() const { return false; }
  void use_no_picture() override;
  // The opener shows the promotion's picture name, chosen or not.
  void before_back() override { show_in_opener(); }

 private:
  std::string core::PromotionRecord::*field_;
};
