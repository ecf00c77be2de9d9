// The controls a screen lays out on its form. Positions and sizes are in twips
// (15 twips = 1 pixel), relative to the form or to the Frame holding the control.
//
// Events fire with the classic rules: a programmatic change of a list's
// list_index, a check box's or option button's value fires Click; a change of
// a text box's text or a scroll bar's value fires Change; setting the value it
// already has fires nothing. A click (click() or the player's) on a disabled or
// hidden control, or on any control of a disabled form, does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QWidget;
class QObject;

namespace forms {

class Form;
class Frame;
class Control;
std::vector<std::string> layout_faults(const Form& form);

enum class ControlKind {
  command_button,
  label,
  text_box,
  combo_box,
  list_box,
  h_scroll_bar,
  check_box,
  option_button,
  image,
  picture_box,
  file_list_box,
  frame,
};

enum class Align { left, center, right };

class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  // Position in its control array, -1 when not in one.
  int index() const { return index_; }
  Form& form() const { return *form_; }
  Frame* container() const { return container_; }

  Control& place(int left, int top, int width, int height);
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void set_left(int left);
  void set_top(int top);
  void set_width(int width);
  void set_height(int height);

  void set_tool_tip(std::string text);
  const std::string& tool_tip() const { return tool_tip_; }
  void set_enabled(bool enabled);
  bool enabled() const { return enabled_; }
  void set_visible(bool visible);
  bool visible() const { return visible_; }

  void set_font_size(double points);
  double font_size() const;
  void set_font_bold(bool bold);
  bool font_bold() const;
  void set_fore_color(std::uint32_t rgb);
  // Fills the control's background with the colour (0xRRGGBB).
  void set_back_color(std::uint32_t rgb);
  // Takes the fill away again: the control shows what lies behind it.
  void clear_back_color();
  // The colour given by set_back_color, -1 while the control has none.
  std::int64_t back_color() const { return back_color_; }

  // Stacking among the controls of the same container. Images lie under
  // labels, labels under the other controls, each kind in creation order.
  void send_to_back();
  void bring_to_front();

  // Enabled and visible, inside enabled and visible frames, on an enabled form.
  bool takes_clicks() const;

  // Gives the control the keyboard focus in its window.
  void set_focus();
  bool has_focus() const;

 protected:
  Control(Form* form, std::string name, Frame* container, ControlKind kind);

  // Gives the control its widget (made as a child of parent_widget()).
  void attach(QWidget* widget);
  // Swaps in a new widget keeping geometry, state and stacking.
  void replace_widget(QWidget* widget);
  QWidget* widget() const { return widget_; }
  QWidget* parent_widget() const;
  // Context of the widget's signal connections; it dies with the control.
  QObject* receiver() const { return receiver_; }

  void set_caption(std::string caption);
  const std::string& caption() const { return caption_; }

  void on_click(std::function<void()> handler) { click_handler_ = std::move(handler); }
  void on_change(std::function<void()> handler) { change_handler_ = std::move(handler); }
  // Click, when the control takes clicks.
  void click();
  // Fire the event whatever the state (property changes).
  void fire_click(bool from_qt);
  void fire_change(bool from_qt);

 private:
  template <class C>
  friend class ControlArray;
  friend class Form;
  friend std::vector<std::string> layout_faults(const Form& form);

  void apply_geometry();
  void apply_layer();

  Form* form_;
  std::string name_;
  Frame* container_;
  ControlKind kind_;
  int index_ = -1;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool enabled_ = true;
  bool visible_ = true;
  std::string caption_;
  std::string tool_tip_;
  std::int64_t back_color_ = -1;
  std::function<void()> click_handler_;
  std::function<void()> change_handler_;
  QWidget* widget_ = nullptr;
  QObject* receiver_ = nullptr;
};

class CommandButton : public Control {
 public:
  CommandButton(Form* form, std::string name, Frame* container = nullptr);
  using Control::caption;
  using Control::click;
  using Control::on_click;
  using Control::set_caption;

  // Makes a picture button: the face is the up picture scaled to the button,
  // the down picture while pressed, the off picture while disabled, with the
  // caption drawn over it. A missing up picture leaves the plain button.
  void set_pictures(const std::string& up, const std::string& down, const std::string& off);
  void clear_pictures();
  bool has_pictures() const;

  // The window's default button (its Done): Enter in the window presses it,
  // unless the focus is on another button. One a window; making a button the
  // default takes it from the form's other buttons.
  void set_default(bool is_default);
  bool is_default() const { return default_; }

 private:
  bool default_ = false;
};

class Label : public Control {
 public:
  Label(Form* form, std::string name, Frame* container = nullptr);
  using Control::caption;
  using Control::click;
  using Control::on_click;
  using Control::set_caption;
  void set_alignment(Align align);
  Align alignment() const { return align_; }
  // The text stands in the middle of the label's height instead of at its top
  // (a label drawn as a bar with its text in it).
  void set_middle(bool middle);
  bool middle() const { return middle_; }

 private:
  void apply_alignment();
  Align align_ = Align::left;
  bool middle_ = false;
};

// A piece of a text laid out for reading in a multi-line box: headings stand
// out, paragraphs wrap to the box, tables keep their columns in line.
struct TextBlock {
  enum class Kind { heading, paragraph, table };
  Kind kind = Kind::paragraph;
  int indent = 0;  // in characters from the left edge
  int hang = 0;    // a paragraph's first characters (a list marker) set out before the rest
  std::vector<std::vector<std::string>> rows;  // a heading or paragraph: one row of one cell
};

class TextBox : public Control {
 public:
  TextBox(Form* form, std::string name, Frame* container = nullptr);
  using Control::on_change;

  // The text as the game keeps it (one byte per character, core/text.h);
  // set_text takes a kept text too.
  std::string text() const;
  void set_text(const std::string& text);
  // As the player typing or pasting `keys` (UTF-8, as the keyboard gives
  // them) at the cursor: the box takes what it can keep, up to its limit,
  // and Change fires. Nothing happens in a locked box or one that takes no
  // clicks.
  void type(std::string_view keys);
  // Shows the blocks, read-only, in a multi-line box (text() then gives the
  // words as shown); set_text makes it a plain box again.
  void set_blocks(const std::vector<TextBlock>& blocks);
  void set_multi_line(bool multi_line);
  bool multi_line() const { return multi_line_; }
  void set_locked(bool locked);
  bool locked() const { return locked_; }
  // 0 = no limit.
  void set_max_length(int length);
  int max_length() const { return max_length_; }

 private:
  void make_widget();
  void typed();
  std::string last_text_;
  bool multi_line_ = false;
  bool laid_out_ = false;
  bool locked_ = false;
  int max_length_ = 0;
};

class ComboBox : public Control {
 public:
  ComboBox(Form* form, std::string name, Frame* container = nullptr);
  using Control::click;
  using Control::on_change;
  using Control::on_click;

  // Editable (the default) lets the player type; false = pick from the list only.
  void set_editable(bool editable);
  bool editable() const { return editable_; }
  // Sorted lists sort as a desktop list does: an accented letter with its base
  // letter, without regard to letter case, equal keys in adding order.
  void set_sorted(bool sorted);
  bool sorted() const { return sorted_; }

  // Returns the index where the item went (also new_index()).
  int add_item(const std::string& text);
  void remove_item(int index);
  void clear();
  int list_count() const;
  std::string list(int index) const;
  int list_index() const { return list_index_; }
  // A different index >= 0 fires Click; -1 clears silently; out of range throws.
  void set_list_index(int index);
  int new_index() const { return new_index_; }
  int item_data(int index) const;
  void set_item_data(int index, int data);

  // Editable: the edit text (setting it fires Change). Pick-only: the selected
  // item ("" when none); setting it selects the item with that text.
  std::string text() const;
  void set_text(const std::string& text);
  // Editable: the most characters the edit text takes, typed or set; 0 = no limit.
  void set_max_length(int length);
  int max_length() const { return max_length_; }

 private:
  void picked(int index);
  void apply_max_length();
  int max_length_ = 0;
  bool editable_ = true;
  bool sorted_ = false;
  int list_index_ = -1;
  int new_index_ = -1;
};

// The list part shared by ListBox and FileListBox.
class ListControl : public Control {
 public:
  using Control::click;
  using Control::on_click;

  int list_count() const;
  std::string list(int index) const;
  int list_index() const { return list_index_; }
  // A different index >= 0 fires Click; -1 clears silently; out of range throws.
  void set_list_index(int index);
  // The selected item, "" when none.
  std::string text() const;

  // DblClick: the player double-clicked an entry (the first click selected
  // it, firing Click). Nothing fires when the list takes no clicks.
  void on_dbl_click(std::function<void()> handler) { dbl_click_handler_ = std::move(handler); }
  // As the player's double click on entry `index`: its first click selects
  // the entry, its second fires DblClick, through the list's own signals.
  void double_click(int index);

 protected:
  ListControl(Form* form, std::string name, Frame* container, ControlKind kind);
  void reset_index();
  void sync_index();
  int list_index_ = -1;

 private:
  std::function<void()> dbl_click_handler_;
};

class ListBox : public ListControl {
 public:
  ListBox(Form* form, std::string name, Frame* container = nullptr);
  // Sorted as a sorted ComboBox is.
  void set_sorted(bool sorted);
  bool sorted() const { return sorted_; }
  int add_item(const std::string& text);
  void remove_item(int index);
  void clear();
  int new_index() const { return new_index_; }
  int item_data(int index) const;
  void set_item_data(int index, int data);

 private:
  bool sorted_ = false;
  int new_index_ = -1;
};

// The files of one folder matching a pattern, sorted without regard to case.
class FileListBox : public ListControl {
 public:
  FileListBox(Form* form, std::string name, Frame* container = nullptr);
  // The folder is looked up without regard to letter case; setting it re-reads the list.
  void set_path(std::string folder);
  const std::string& path() const { return path_; }
  // "*.jpg", "a?c.*", several separated by ';'; letter case ignored.
  void set_pattern(std::string pattern);
  const std::string& pattern() const { return pattern_; }
  void refresh();
  std::string file_name() const { return text(); }

 private:
  std::string path_;
  std::string pattern_ = "*.*";
};

class HScrollBar : public Control {
 public:
  HScrollBar(Form* form, std::string name, Frame* container = nullptr);
  using Control::on_change;

  void set_min(int min);
  int min() const { return min_; }
  void set_max(int max);
  int max() const { return max_; }
  void set_small_change(int step);
  int small_change() const { return small_change_; }
  void set_large_change(int step);
  int large_change() const { return large_change_; }
  int value() const { return value_; }
  // Clamped to [min, max]; a different value fires Change.
  void set_value(int value);

 private:
  void apply_range();
  int min_ = 0, max_ = 32767, small_change_ = 1, large_change_ = 1, value_ = 0;
};

class CheckBox : public Control {
 public:
  CheckBox(Form* form, std::string name, Frame* container = nullptr);
  using Control::caption;
  using Control::on_click;
  using Control::set_caption;
  int value() const { return value_; }
  // 0 unchecked, 1 checked; a different value fires Click.
  void set_value(int value);
  // As the player's click: toggles and fires Click, when it takes clicks.
  void click();

 private:
  int value_ = 0;
};

class OptionButton : public Control {
 public:
  OptionButton(Form* form, std::string name, Frame* container = nullptr);
  using Control::caption;
  using Control::on_click;
  using Control::set_caption;
  bool value() const;
  // Setting true when false fires Click and clears the other option buttons
  // of the same container.
  void set_value(bool value);
  // As the player's click: selects it, when it takes clicks.
  void click();
};

// Image and PictureBox: a picture from a file (looked up without regard to
// letter case; a missing or unreadable file shows nothing).
class PictureControl : public Control {
 public:
  using Control::click;
  using Control::on_click;
  void set_picture(const std::string& path);
  const std::string& picture() const { return picture_; }
  // True when the last picture set was read.
  bool picture_loaded() const;
  void set_stretch(bool stretch);
  bool stretch() const { return stretch_; }

 protected:
  PictureControl(Form* form, std::string name, Frame* container, ControlKind kind);
  virtual void fit_to_picture() {}
  std::string picture_;
  bool stretch_ = false;
};

// Without stretch an Image takes the size of its picture.
class Image : public PictureControl {
 public:
  Image(Form* form, std::string name, Frame* container = nullptr);

 protected:
  void fit_to_picture() override;
};

// A bordered box; without stretch the picture sits at its top-left corner.
class PictureBox : public PictureControl {
 public:
  PictureBox(Form* form, std::string name, Frame* container = nullptr);
};

class Frame : public Control {
 public:
  Frame(Form* form, std::string name, Frame* container = nullptr);
  using Control::caption;
  using Control::set_caption;
};

// Controls sharing one name, indexed from 0; each element's index() is its position.
template <class C>
class ControlArray {
 public:
  ControlArray(Form* form, std::string name, int count, Frame* container = nullptr) {
    for (int i = 0; i < count; ++i) {
      items_.push_back(std::make_unique<C>(form, name, container));
      items_.back()->index_ = i;
    }
  }
  C& operator[](int index) { return *items_.at(static_cast<std::size_t>(index)); }
  const C& operator[](int index) const { return *items_.at(static_cast<std::size_t>(index)); }
  int size() const { return static_cast<int>(items_.size()); }

  void on_click(const std::function<void(int index)>& handler) {
    for (auto& item : items_) item->on_click([handler, i = item->index()] { handler(i); });
  }
  void on_change(const std::function<void(int index)>& handler) {
    for (auto& item : items_) item->on_change([handler, i = item->index()] { handler(i); });
  }

 private:
  std::vector<std::unique_ptr<C>> items_;
};

}  // namespace forms
