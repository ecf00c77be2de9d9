/*
 * Wraps Qt widgets in form controls that keep positions in twips and fire click and change
 * handlers. Each control holds its own copy of its value (list index, text, scroll value), so that
 * values set from code and values changed through Qt stay in step. Each control registers with its
 * form when built and creates its widget under the form window or under its containing Frame.
 * Widgets are stacked by kind, so pictures sit under labels and labels under the rest. Qt signals
 * reach handlers through a receiver object per control, and deleting it cuts every connection.
 * Setters called from code block Qt's signals and fire the handlers themselves with from_qt false.
 */
#include "forms/controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "forms/dispatcher.h"
#include "forms/form.h"
#include "forms/picture_files.h"
#include "forms/qt_widgets.h"
#include "forms/stored_text.h"

namespace forms {
namespace {

constexpr char layer_property[] = "forms_layer";

// Fifteen twips make one pixel, rounded to nearest: 4800 twips give 320 pixels, 7 twips give 0 and
// 8 give 1.
int to_pixels(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }
int to_twips(int pixels) { return pixels * 15; }
QString to_q(const std::string& text) { return detail::shown_text(text); }
std::string from_q(const QString& text) { return detail::stored_text(text); }

// Stacking layers: pictures under labels under every other control.
int layer_of(ControlKind kind) {
  switch (kind) {
    case ControlKind::image: return 0;
    case ControlKind::label: return 1;
    default: return 2;
  }
}

void apply_caption(QWidget* widget, const QString& caption) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(caption);
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(caption);
  } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
    box->setTitle(caption);
  }
}

void check_index(int index, int count) {
  // Minus one is allowed and means no selection; anything below it, or at or past the count,
  // throws.
  if (index < -1 || index >= count) throw std::out_of_range("Invalid property value (list index " + std::to_string(index) + ")");
}

// Where an item goes in a sorted list: after every item not listed after it
// (accented letters with their base letters, letter case aside).
template <class TextAt>
int sorted_position(int count, const std::string& text, TextAt text_at) {
  // Walks back from the end while the new text sorts before the item at hand, so linear time per
  // insert. With items A and C, text B stops the walk at 1 and lands between them.
  int position = count;
  while (position > 0 && detail::listed_before(text, text_at(position - 1))) --position;
  return position;
}

}  // namespace

// ---------------------------------------------------------------- Control

Control::Control(Form* form, std::string name, Frame* container, ControlKind kind)
    : form_(form), name_(std::move(name)), container_(container), kind_(kind), receiver_(new QObject) {
  // The form holds a plain pointer to each control, and the destructor removes it again through
  // form_, so the form must still exist when a control is destroyed.
  form_->controls_.push_back(this);
}

Control::~Control() {
  // Disconnects every handler; the widget itself goes with its window.
  delete receiver_;
  auto& list = form_->controls_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Controls inside a Frame take its group box as parent, the rest the form window.
QWidget* Control::parent_widget() const { return container_ ? container_->widget_ : form_->window_; }

// Takes the first widget a control gets; any later widget is swapped in through replace_widget.
void Control::attach(QWidget* widget) {
  widget_ = widget;
  widget_->setProperty(layer_property, layer_of(kind_));
  apply_layer();
  apply_geometry();
  widget_->setVisible(visible_);
}

void Control::apply_layer() {
  const int mine = layer_of(kind_);
  // Siblings come bottom first, so the widget goes just under the first sibling of a higher layer,
  // or on top if there is none. Example: a label added after an image and a button ends up under
  // the button but above the image.
  for (QObject* child : widget_->parentWidget()->children()) {  // bottom first
    auto* sibling = qobject_cast<QWidget*>(child);
    if (!sibling || sibling == widget_) continue;
    bool ok = false;
    const int theirs = sibling->property(layer_property).toInt(&ok);
    // Widgets without the layer property fail toInt and are ignored.
    if (ok && theirs > mine) {
      widget_->stackUnder(sibling);
      return;
    }
  }
  widget_->raise();
}

void Control::replace_widget(QWidget* widget) {
  QWidget* old = widget_;
  // The new widget takes the old one's layer tag, font, palette, tip, enabled state and stacking
  // place before the old widget and its connections are deleted.
  widget->setProperty(layer_property, old->property(layer_property));
  widget->setFont(old->font());
  widget->setPalette(old->palette());
  widget->setToolTip(old->toolTip());
  widget->setEnabled(enabled_);
  widget->stackUnder(old);
  widget_ = widget;
  apply_geometry();
  widget_->setVisible(visible_);
  delete old;
}

void Control::apply_geometry() {
  // Position and size stay in twips and are converted only here, so the stored values stay exact
  // even though pixels are rounded.
  widget_->setGeometry(to_pixels(left_), to_pixels(top_), to_pixels(width_), to_pixels(height_));
}

Control& Control::place(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  apply_geometry();
  return *this;
}

// Each single-edge setter re-places the whole rectangle from the stored values.
void Control::set_left(int left) { place(left, top_, width_, height_); }
void Control::set_top(int top) { place(left_, top, width_, height_); }
void Control::set_width(int width) { place(left_, top_, width, height_); }
void Control::set_height(int height) { place(left_, top_, width_, height); }

void Control::set_tool_tip(std::string text) {
  tool_tip_ = std::move(text);
  widget_->setToolTip(to_q(tool_tip_));
}

void Control::set_enabled(bool enabled) {
  enabled_ = enabled;
  widget_->setEnabled(enabled);
}

void Control::set_visible(bool visible) {
  visible_ = visible;
  widget_->setVisible(visible);
}

void Control::set_font_size(double points) {
  QFont font = widget_->font();
  font.setPointSizeF(points);
  widget_->setFont(font);
}

double Control::font_size() const { return widget_->font().pointSizeF(); }

void Control::set_font_bold(bool bold) {
  QFont font = widget_->font();
  font.setBold(bold);
  widget_->setFont(font);
}

bool Control::font_bold() const { return widget_->font().bold(); }

void Control::set_fore_color(std::uint32_t rgb) {
  // Only the low 24 bits are used. The colour goes to all three text roles, so labels, edits and
  // buttons all take it.
  const QColor color(static_cast<QRgb>(rgb & 0xFFFFFFu));
  QPalette palette = widget_->palette();
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, color);
  widget_->setPalette(palette);
}

void Control::set_back_color(std::uint32_t rgb) {
  // back_color_ holds the 24-bit colour, or -1 once cleared.
  back_color_ = rgb & 0xFFFFFFu;
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Window, QColor(static_cast<QRgb>(back_color_)));
  widget_->setPalette(palette);
  // Without auto-fill the Window colour would not be painted behind the widget.
  widget_->setAutoFillBackground(true);
}

void Control::clear_back_color() {
  back_color_ = -1;
  widget_->setAutoFillBackground(false);
}

// These move the widget freely, regardless of the stacking by kind that apply_layer set up.
void Control::send_to_back() { widget_->lower(); }
void Control::bring_to_front() { widget_->raise(); }

bool Control::takes_clicks() const {
  // A click counts only if the form is enabled and this control and every Frame holding it are
  // enabled and visible.
  if (!form_->enabled()) return false;
  for (const Control* control = this; control; control = control->container_) {
    if (!control->enabled_ || !control->visible_) return false;
  }
  return true;
}

void Control::set_focus() { widget_->setFocus(Qt::OtherFocusReason); }

// True when this widget is its window's focus widget, whether or not that window is active.
bool Control::has_focus() const { return widget_->window()->focusWidget() == widget_; }

void Control::set_caption(std::string caption) {
  caption_ = std::move(caption);
  apply_caption(widget_, to_q(caption_));
}

void Control::click() {
  // A click from code passes the same enabled and visible checks as a player's click.
  if (takes_clicks()) fire_click(false);
}

// Both copy the handler first: the handler may replace itself, or unload the form.
void Control::fire_click(bool from_qt) {
  if (!click_handler_) return;
  const auto handler = click_handler_;
  detail::note_in_use(form_);
  detail::dispatch(handler, from_qt);
}

void Control::fire_change(bool from_qt) {
  if (!change_handler_) return;
  const auto handler = change_handler_;
  detail::note_in_use(form_);
  detail::dispatch(handler, from_qt);
}

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(Form* form, std::string name, Frame* container)
    : Control(form, std::move(name), container, ControlKind::command_button) {
  auto* button = new detail::PictureButton(parent_widget());
  // With autoDefault off, focus alone never makes this button the default; set_default decides it.
  button->setAutoDefault(false);
  attach(button);
  QObject::connect(button, &QPushButton::clicked, receiver(), [this] {
    // Qt's clicked signal still goes through takes_clicks, so a button in a hidden or disabled
    // Frame, or on a disabled form, does nothing.
    if (takes_clicks()) fire_click(true);
  });
}

void CommandButton::set_pictures(const std::string& up, const std::string& down, const std::string& off) {
  static_cast<detail::PictureButton*>(widget())->set_faces(detail::load_picture(up), detail::load_picture(down),
                                                           detail::load_picture(off));
}

void CommandButton::clear_pictures() { static_cast<detail::PictureButton*>(widget())->set_faces({}, {}, {}); }

bool CommandButton::has_pictures() const { return static_cast<detail::PictureButton*>(widget())->has_faces(); }

void CommandButton::set_default(bool is_default) {
  if (is_default) {
    // Turning the flag on clears it on every other command button of the form, so at most one
    // holds it; turning it off touches only this button.
    for (Control* control : form().controls()) {
      if (control != this && control->kind() == ControlKind::command_button) {
        static_cast<CommandButton*>(control)->set_default(false);
      }
    }
  }
  default_ = is_default;
  // Drawn as the default button; Enter itself is the window's (Form).
  static_cast<QPushButton*>(widget())->setDefault(is_default);
}

// ---------------------------------------------------------------- Label

Label::Label(Form* form, std::string name, Frame* container)
    : Control(form, std::move(name), container, ControlKind::label) {
  auto* label = new detail::ClickLabel(parent_widget());
  // Plain text, so captions are never read as markup; wrapping and top-left alignment are the
  // starting state that apply_alignment later changes.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  attach(label);
  QObject::connect(label, &detail::ClickLabel::clicked, receiver(), [this] {
    if (takes_clicks()) fire_click(true);
  });
}

void Label::set_alignment(Align align) {
  align_ = align;
  apply_alignment();
}

void Label::set_middle(bool middle) {
  middle_ = middle;
  apply_alignment();
}

void Label::apply_alignment() {
  const Qt::Alignment horizontal = align_ == Align::center  ? Qt::AlignHCenter
                                   : align_ == Align::right ? Qt::AlignRight
                                                            : Qt::AlignLeft;
  // The horizontal and vertical parts are stored apart so that setting one keeps the other. For
  // example, center with middle gives AlignHCenter | AlignVCenter.
  static_cast<QLabel*>(widget())->setAlignment(horizontal | (middle_ ? Qt::AlignVCenter : Qt::AlignTop));
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(Form* form, std::string name, Frame* container)
    : Control(form, std::move(name), container, ControlKind::text_box) {
  make_widget();
}

// One of three widgets stands behind a TextBox: a read-only QTextEdit while laid out by
// set_blocks, a QPlainTextEdit when multi-line, and a QLineEdit otherwise. A rebuilt editable
// widget starts from last_text_ and the locked state; a laid-out view starts empty.
void TextBox::make_widget() {
  QWidget* made = nullptr;
  if (laid_out_) {
    auto* view = new QTextEdit(parent_widget());
    view->setReadOnly(true);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setLineWrapMode(QTextEdit::WidgetWidth);
    made = view;
  } else if (multi_line_) {
    auto* edit = new QPlainTextEdit(parent_widget());
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setReadOnly(locked_);
    // Tab moves on: the box keeps no tabs.
    edit->setTabChangesFocus(true);
    edit->setPlainText(to_q(last_text_));
    QObject::connect(edit, &QPlainTextEdit::textChanged, receiver(), [this] { typed(); });
    made = edit;
  } else {
    auto* edit = new QLineEdit(parent_widget());
    edit->setReadOnly(locked_);
    detail::keep_in(edit, max_length_);
    edit->setText(to_q(last_text_));
    QObject::connect(edit, &QLineEdit::textEdited, receiver(), [this] { typed(); });
    made = edit;
  }
  // The first build attaches the widget; later builds swap it in place.
  if (widget()) {
    replace_widget(made);
  } else {
    attach(made);
  }
}

std::string TextBox::text() const {
  if (laid_out_) return from_q(static_cast<QTextEdit*>(widget())->toPlainText());
  if (multi_line_) return from_q(static_cast<QPlainTextEdit*>(widget())->toPlainText());
  return from_q(static_cast<QLineEdit*>(widget())->text());
}

void TextBox::set_text(const std::string& value) {
  if (laid_out_) {
    // Plain text ends laid-out mode: the editable widget comes back empty and last_text_ is
    // cleared, so any non-empty value then counts as a change.
    laid_out_ = false;
    last_text_.clear();
    make_widget();
  }
  // A single line leaves out what it cannot keep before it is cut.
  QString text = multi_line_ ? to_q(value) : detail::keepable_text(to_q(value), false);
  // Example: a limit of 5 turns "abcdefg" into "abcde"; if that equals last_text_, nothing is set
  // and no change fires.
  if (max_length_ > 0) text.truncate(max_length_);
  if (from_q(text) == last_text_) return;
  {
    // Blocked so that Qt's change signal does not run typed(); the change handler fires at most
    // once, below.
    const QSignalBlocker blocker(widget());
    if (multi_line_) {
      static_cast<QPlainTextEdit*>(widget())->setPlainText(text);
    } else {
      static_cast<QLineEdit*>(widget())->setText(text);
    }
  }
  // What the box shows: a single line leaves out control characters.
  std::string now = this->text();
  // Read back from the widget so that last_text_ matches what it really holds.
  if (now == last_text_) return;
  last_text_ = std::move(now);
  fire_change(false);
}

void TextBox::set_blocks(const std::vector<TextBlock>& blocks) {
  if (!laid_out_) {
    laid_out_ = true;
    make_widget();
  }
  auto* view = static_cast<QTextEdit*>(widget());
  view->clear();
  // Indent and hang are counted in average character widths of the view's font, and every block
  // after the first gets half a line of space above it.
  const double char_width = QFontMetricsF(view->font()).averageCharWidth();
  const double gap = QFontMetricsF(view->font()).height() * 0.5;
  QTextCursor cursor(view->document());
  bool first = true;
  for (const TextBlock& block : blocks) {
    QTextBlockFormat format;
    format.setTopMargin(first ? 0 : gap);
    // Hanging indent: the left margin covers indent plus hang and the first line is pulled back by
    // hang. With indent 2 and hang 3, later lines start 5 widths in and the first line starts 2
    // in.
    format.setLeftMargin((block.indent + block.hang) * char_width);
    format.setTextIndent(-block.hang * char_width);
    QTextCharFormat chars;
    if (block.kind == TextBlock::Kind::heading) chars.setFontWeight(QFont::Bold);
    // A cleared document still holds one empty block, so the first entry formats that block
    // instead of adding another.
    if (first) {
      cursor.setBlockFormat(format);
    } else {
      cursor.insertBlock(format);
    }
    first = false;
    if (block.kind != TextBlock::Kind::table) {
      // A non-table block shows only the first cell of its first row, in bold when it is a
      // heading.
      if (!block.rows.empty() && !block.rows.front().empty()) cursor.insertText(to_q(block.rows.front().front()), chars);
      continue;
    }
    int columns = 0;
    // The table is as wide as its longest row; shorter rows leave their last cells empty.
    for (const auto& row : block.rows) columns = std::max(columns, static_cast<int>(row.size()));
    if (block.rows.empty() || columns == 0) continue;
    QTextTableFormat table_format;
    table_format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    table_format.setBorder(0);
    table_format.setCellPadding(1);
    table_format.setCellSpacing(0);
    table_format.setLeftMargin(block.indent * char_width);
    table_format.setTopMargin(format.topMargin());
    QTextTable* table = cursor.insertTable(static_cast<int>(block.rows.size()), columns, table_format);
    for (int r = 0; r < static_cast<int>(block.rows.size()); ++r) {
      for (int c = 0; c < static_cast<int>(block.rows[r].size()); ++c) {
        QTextCursor cell = table->cellAt(r, c).firstCursorPosition();
        QTextBlockFormat cell_format;
        // Every column but the last gets two character widths of space on its right to keep the
        // columns apart.
        cell_format.setRightMargin(c + 1 < columns ? char_width * 2 : 0);
        cell.setBlockFormat(cell_format);
        cell.insertText(to_q(block.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
      }
    }
    // Moves past the table so the next block is inserted after it, not inside its last cell.
    cursor.movePosition(QTextCursor::End);
  }
  view->moveCursor(QTextCursor::Start);
  last_text_ = text();
}

void TextBox::typed() {
  if (multi_line_) {
    // A single line is held to what it keeps as it is typed (its
    // validator); a multi-line box is put right after each change.
    auto* edit = static_cast<QPlainTextEdit*>(widget());
    const QString typed = edit->toPlainText();
    // The whole text is cleaned and cut in place. The cursor then goes to the end of the kept part
    // of what stood before it, capped at the new length. Example: with a limit of 3 and nothing
    // dropped as unkeepable, "abcd" with the cursor at 4 becomes "abc" with the cursor at 3.
    QString kept = detail::keepable_text(typed, true);
    if (max_length_ > 0) kept.truncate(max_length_);
    if (kept != typed) {
      const int cursor = edit->textCursor().position();
      const auto at = std::min(detail::keepable_text(typed.left(cursor), true).size(), kept.size());
      // Blocked so that setPlainText does not run typed() again.
      const QSignalBlocker blocker(edit);
      edit->setPlainText(kept);
      QTextCursor moved = edit->textCursor();
      moved.setPosition(static_cast<int>(at));
      edit->setTextCursor(moved);
    }
  }
  std::string now = text();
  // Change fires only on a real difference, so a correction that restores the earlier text fires
  // nothing.
  if (now == last_text_) return;
  last_text_ = std::move(now);
  fire_change(true);
}

void TextBox::set_multi_line(bool multi_line) {
  if (multi_line == multi_line_) return;
  multi_line_ = multi_line;
  // A laid-out view keeps its widget; the new mode takes effect when set_text rebuilds it.
  if (!laid_out_) make_widget();
}

void TextBox::set_locked(bool locked) {
  locked_ = locked;
  // A laid-out view stays read-only; the stored state is applied at the next rebuild.
  if (laid_out_) return;
  if (multi_line_) {
    static_cast<QPlainTextEdit*>(widget())->setReadOnly(locked);
  } else {
    static_cast<QLineEdit*>(widget())->setReadOnly(locked);
  }
}

void TextBox::type(std::string_view keys) {
  // Inserts at the cursor through the widget's own editing calls, as keystrokes would. A laid-out,
  // locked or unclickable box takes nothing.
  if (laid_out_ || locked_ || !takes_clicks()) return;
  const QString typed = QString::fromUtf8(keys.data(), static_cast<qsizetype>(keys.size()));
  if (multi_line_) {
    static_cast<QPlainTextEdit*>(widget())->insertPlainText(typed);
  } else {
    static_cast<QLineEdit*>(widget())->insert(typed);
  }
}

void TextBox::set_max_length(int length) {
  // Negative lengths become 0, which make_widget, set_text and typed treat as no limit. Only a
  // single-line edit gets the limit here, and its text is read back afterwards. A multi-line box
  // is cut in typed() and set_text.
  max_length_ = std::max(0, length);
  if (multi_line_ || laid_out_) return;
  detail::keep_in(static_cast<QLineEdit*>(widget()), max_length_);
  last_text_ = text();
}

// ---------------------------------------------------------------- ComboBox

namespace {
QComboBox* combo_of(QWidget* widget) { return static_cast<QComboBox*>(widget); }
}  // namespace

ComboBox::ComboBox(Form* form, std::string name, Frame* container)
    : Control(form, std::move(name), container, ControlKind::combo_box) {
  auto* combo = new QComboBox(parent_widget());
  // No insert policy and no completer, so typed text never becomes a new item, and nothing is
  // selected at the start.
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setCompleter(nullptr);
  combo->setCurrentIndex(-1);
  detail::keep_in(combo->lineEdit(), max_length_);
  attach(combo);
  // activated comes from the player's picks; picked ignores a pick of the item already selected.
  QObject::connect(combo, &QComboBox::activated, receiver(), [this](int index) { picked(index); });
  // Editing the text fires the change handler, while picking an item fires click.
  QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, receiver(), [this] { fire_change(true); });
}

void ComboBox::picked(int index) {
  if (index < 0 || index == list_index_) return;
  list_index_ = index;
  fire_click(true);
}

void ComboBox::set_editable(bool editable) {
  if (editable == editable_) return;
  editable_ = editable;
  QComboBox* combo = combo_of(widget());
  const QSignalBlocker blocker(combo);
  combo->setEditable(editable);
  if (editable) {
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    // Qt makes a fresh line edit when editing is turned back on, so its signal and length limit
    // are set up again.
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, receiver(), [this] { fire_change(true); });
    apply_max_length();
  }
  // The stored index is put back after the editor change.
  combo->setCurrentIndex(list_index_);
}

void ComboBox::set_max_length(int length) {
  max_length_ = std::max(0, length);
  apply_max_length();
}

void ComboBox::apply_max_length() {
  QLineEdit* edit = combo_of(widget())->lineEdit();
  if (edit != nullptr) detail::keep_in(edit, max_length_);
}

void ComboBox::set_sorted(bool sorted) { sorted_ = sorted; }

int ComboBox::add_item(const std::string& text) {
  QComboBox* combo = combo_of(widget());
  const int count = combo->count();
  const int position =
      sorted_ ? sorted_position(count, text, [combo](int i) { return from_q(combo->itemText(i)); }) : count;
  // Saved so that an editable box with nothing selected keeps its typed text across the insert.
  const QString edit_text = combo->currentText();
  {
    const QSignalBlocker blocker(combo);
    combo->insertItem(position, to_q(text), 0);
    // Qt selects the first item put into an empty list; we keep the selection.
    if (list_index_ >= position) ++list_index_;
    combo->setCurrentIndex(list_index_);
    if (editable_ && list_index_ < 0) combo->setEditText(edit_text);
  }
  // new_index_ records where the latest item went, sorted or not.
  new_index_ = position;
  return position;
}

void ComboBox::remove_item(int index) {
  QComboBox* combo = combo_of(widget());
  if (index < 0 || index >= combo->count()) return;
  const QString edit_text = combo->currentText();
  // Removing the selected item leaves nothing selected and empties the edit text. Removing an item
  // above the selection moves the index down by one.
  const bool selected = index == list_index_;
  const QSignalBlocker blocker(combo);
  combo->removeItem(index);
  if (selected) {
    list_index_ = -1;
  } else if (index < list_index_) {
    --list_index_;
  }
  combo->setCurrentIndex(list_index_);
  if (editable_ && list_index_ < 0) combo->setEditText(selected ? QString() : edit_text);
}

void ComboBox::clear() {
  QComboBox* combo = combo_of(widget());
  const QSignalBlocker blocker(combo);
  combo->clear();
  list_index_ = -1;
  new_index_ = -1;
}

int ComboBox::list_count() const { return combo_of(widget())->count(); }

std::string ComboBox::list(int index) const {
  QComboBox* combo = combo_of(widget());
  if (index < 0 || index >= combo->count()) return "";
  return from_q(combo->itemText(index));
}

void ComboBox::set_list_index(int index) {
  QComboBox* combo = combo_of(widget());
  // Out-of-range indexes throw. -1 clears the selection without firing, and any other new index
  // fires click once.
  check_index(index, combo->count());
  if (index == list_index_) return;
  {
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
  }
  list_index_ = index;
  if (index >= 0) fire_click(false);
}

int ComboBox::item_data(int index) const {
  QComboBox* combo = combo_of(widget());
  if (index < 0 || index >= combo->count()) return 0;
  return combo->itemData(index).toInt();
}

void ComboBox::set_item_data(int index, int data) {
  QComboBox* combo = combo_of(widget());
  if (index >= 0 && index < combo->count()) combo->setItemData(index, data);
}

std::string ComboBox::text() const {
  // An editable box returns its edit text, which need not match any item; otherwise the selected
  // item's text, or empty when none is selected.
  if (editable_) return from_q(combo_of(widget())->currentText());
  return list(list_index_);
}

void ComboBox::set_text(const std::string& value) {
  QComboBox* combo = combo_of(widget());
  if (!editable_) {
    // In a fixed box the value must match an item, ignoring letter case (MatchFixedString); a
    // value with no match is ignored.
    const int found = combo->findText(to_q(value), Qt::MatchFixedString);
    if (found >= 0) set_list_index(found);
    return;
  }
  QString text = detail::keepable_text(to_q(value), false);
  if (max_length_ > 0) text.truncate(max_length_);
  // The cleaned, cut text is compared with what is shown, so setting the same text again fires
  // nothing.
  if (combo->currentText() == text) return;
  {
    const QSignalBlocker blocker(combo);
    combo->setEditText(text);
  }
  fire_change(false);
}

// ---------------------------------------------------------------- ListControl, ListBox

namespace {
QListWidget* list_of(QWidget* widget) { return static_cast<QListWidget*>(widget); }
}  // namespace

ListControl::ListControl(Form* form, std::string name, Frame* container, ControlKind kind)
    : Control(form, std::move(name), container, kind) {
  auto* list = new QListWidget(parent_widget());
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);
  attach(list);
  QObject::connect(list, &QListWidget::currentRowChanged, receiver(), [this](int row) {
    // A row of -1, or the row already stored, only updates the index and fires nothing; only a
    // move to a new row fires click.
    if (row < 0 || row == list_index_) {
      list_index_ = row;
      return;
    }
    list_index_ = row;
    fire_click(true);
  });
  QObject::connect(list, &QListWidget::itemDoubleClicked, receiver(), [this] {
    // Follows the rules of fire_click: blocked when the control takes no clicks, and the handler
    // is copied before it runs.
    if (!dbl_click_handler_ || !takes_clicks()) return;
    const auto handler = dbl_click_handler_;
    detail::note_in_use(&this->form());
    detail::dispatch(handler, true);
  });
}

void ListControl::double_click(int index) {
  QListWidget* list = list_of(widget());
  if (index < 0 || index >= list->count() || !takes_clicks()) return;
  // The first click selects the entry (Click fires as for the player's
  // click); the second is the list's own double-click signal.
  const QPointer<QListWidget> alive(list);
  list->setCurrentRow(index);
  // The Click handler run by setCurrentRow may unload the form; the guard stops the double-click
  // signal if the list has been destroyed meanwhile.
  if (alive.isNull()) return;
  emit list->itemDoubleClicked(list->item(index));
}

int ListControl::list_count() const { return list_of(widget())->count(); }

std::string ListControl::list(int index) const {
  QListWidget* list = list_of(widget());
  if (index < 0 || index >= list->count()) return "";
  return from_q(list->item(index)->text());
}

void ListControl::set_list_index(int index) {
  QListWidget* list = list_of(widget());
  check_index(index, list->count());
  if (index == list_index_) return;
  {
    const QSignalBlocker blocker(list);
    list->setCurrentRow(index);
    // With -1 the highlight is cleared as well as the current row.
    if (index < 0) list->clearSelection();
  }
  list_index_ = index;
  if (index >= 0) fire_click(false);
}

std::string ListControl::text() const { return list(list_index_); }

void ListControl::reset_index() {
  QListWidget* list = list_of(widget());
  const QSignalBlocker blocker(list);
  list->setCurrentRow(-1);
  list->clearSelection();
  list_index_ = -1;
}

// Inserting and removing rows moves Qt's current row along silently.
void ListControl::sync_index() { list_index_ = list_of(widget())->currentRow(); }

ListBox::ListBox(Form* form, std::string name, Frame* container)
    : ListControl(form, std::move(name), container, ControlKind::list_box) {}

void ListBox::set_sorted(bool sorted) { sorted_ = sorted; }

int ListBox::add_item(const std::string& text) {
  QListWidget* list = list_of(widget());
  const int count = list->count();
  // set_sorted affects only later additions; items already in the list are not re-sorted.
  const int position =
      sorted_ ? sorted_position(count, text, [list](int i) { return from_q(list->item(i)->text()); }) : count;
  {
    const QSignalBlocker blocker(list);
    list->insertItem(position, to_q(text));
  }
  // An insert above the current row shifts it; sync_index copies the new row without firing click.
  sync_index();
  new_index_ = position;
  return position;
}

void ListBox::remove_item(int index) {
  QListWidget* list = list_of(widget());
  if (index < 0 || index >= list->count()) return;
  const bool selected = index == list_index_;
  {
    const QSignalBlocker blocker(list);
    // takeItem gives the item back to the caller, so it is deleted here.
    delete list->takeItem(index);
  }
  if (selected) {
    reset_index();
  } else {
    sync_index();
  }
}

void ListBox::clear() {
  QListWidget* list = list_of(widget());
  {
    const QSignalBlocker blocker(list);
    list->clear();
  }
  reset_index();
  new_index_ = -1;
}

int ListBox::item_data(int index) const {
  QListWidget* list = list_of(widget());
  if (index < 0 || index >= list->count()) return 0;
  return list->item(index)->data(Qt::UserRole).toInt();
}

void ListBox::set_item_data(int index, int data) {
  QListWidget* list = list_of(widget());
  if (index >= 0 && index < list->count()) list->item(index)->setData(Qt::UserRole, data);
}

// ---------------------------------------------------------------- FileListBox

FileListBox::FileListBox(Form* form, std::string name, Frame* container)
    : ListControl(form, std::move(name), container, ControlKind::file_list_box) {}

void FileListBox::set_path(std::string folder) {
  path_ = std::move(folder);
  refresh();
}

void FileListBox::set_pattern(std::string pattern) {
  pattern_ = std::move(pattern);
  refresh();
}

void FileListBox::refresh() {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  // The folder is looked up ignoring letter case; an empty path or an empty lookup result lists
  // nothing.
  const std::string folder = path_.empty() ? std::string() : detail::find_path_nocase(path_);
  std::error_code error;
  if (!folder.empty()) {
    // An error ends the walk quietly, keeping the names already read; only regular files matching
    // pattern_ are kept.
    for (fs::directory_iterator it(folder, error), last; !error && it != last; it.increment(error)) {
      std::string name = it->path().filename().string();
      if (it->is_regular_file(error) && detail::wildcard_match(pattern_, name)) names.push_back(std::move(name));
    }
  }
  // Names sort ignoring case, and names that differ only in case fall back to byte order, so
  // "Readme" comes before "readme".
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    if (detail::less_nocase(a, b)) return true;
    if (detail::less_nocase(b, a)) return false;
    return a < b;
  });
  QListWidget* list = list_of(widget());
  {
    const QSignalBlocker blocker(list);
    list->clear();
    for (const auto& name : names) list->addItem(to_q(name));
  }
  // Every refresh drops the selection without firing click.
  reset_index();
}

// ---------------------------------------------------------------- HScrollBar

namespace {
QScrollBar* bar_of(QWidget* widget) { return static_cast<QScrollBar*>(widget); }
}  // namespace

HScrollBar::HScrollBar(Form* form, std::string name, Frame* container)
    : Control(form, std::move(name), container, ControlKind::h_scroll_bar) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent_widget());
  bar->setRange(min_, max_);
  bar->setSingleStep(small_change_);
  bar->setPageStep(large_change_);
  bar->setValue(value_);
  attach(bar);
  QObject::connect(bar, &QScrollBar::valueChanged, receiver(), [this](int value) {
    // Repeats of the stored value fire nothing; set_value and apply_range update value_ themselves
    // under a blocker.
    if (value == value_) return;
    value_ = value;
    fire_change(true);
  });
}

void HScrollBar::apply_range() {
  QScrollBar* bar = bar_of(widget());
  {
    const QSignalBlocker blocker(bar);
    // A max below min gives an empty range at min: min 10 with max 5 gives 10 to 10, while max_
    // keeps 5.
    bar->setRange(min_, std::max(min_, max_));
  }
  // A range that no longer holds the value moves it, as the player would see.
  const int clamped = bar->value();
  // Qt clamped the value while signals were blocked, so the move is noticed here and fired as
  // coming from code.
  if (clamped != value_) {
    value_ = clamped;
    fire_change(false);
  }
}

void HScrollBar::set_min(int min) {
  min_ = min;
  apply_range();
}

void HScrollBar::set_max(int max) {
  max_ = max;
  apply_range();
}

void HScrollBar::set_small_change(int step) {
  small_change_ = step;
  bar_of(widget())->setSingleStep(step);
}

void HScrollBar::set_large_change(int step) {
  large_change_ = step;
  bar_of(widget())->setPageStep(step);
}

void HScrollBar::set_value(int value) {
  // Clamped like the range: with min 0 and max 100, 150 becomes 100.
  value = std::clamp(value, min_, std::max(min_, max_));
  if (value == value_) return;
  {
    const QSignalBlocker blocker(widget());
    bar_of(widget())->setValue(value);
  }
  value_ = value;
  fire_change(false);
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Form* form, std::string name, Frame* container)
    : Control(form, std::move(name), container, ControlKind::check_box) {
  auto* box = new QCheckBox(parent_widget());
  attach(box);
  QObject::connect(box, &QCheckBox::toggled, receiver(), [this](bool checked) {
    // The new value is stored before click fires, so the handler reads it.
    value_ = checked ? 1 : 0;
    fire_click(true);
  });
}

void CheckBox::set_value(int value) {
  // Any non-zero value counts as checked, so 5 is stored as 1.
  value = value != 0 ? 1 : 0;
  if (value == value_) return;
  {
    const QSignalBlocker blocker(widget());
    static_cast<QCheckBox*>(widget())->setChecked(value == 1);
  }
  value_ = value;
  fire_click(false);
}

void CheckBox::click() {
  // Flips the value, firing click through set_value.
  if (takes_clicks()) set_value(1 - value_);
}

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(Form* form, std::string name, Frame* container)
    : Control(form, std::move(name), container, ControlKind::option_button) {
  auto* button = new QRadioButton(parent_widget());
  button->setAutoExclusive(true);
  attach(button);
  QObject::connect(button, &QRadioButton::toggled, receiver(), [this](bool checked) {
    // Only the button that becomes checked fires; the one the group unchecks fires nothing.
    if (checked) fire_click(true);
  });
}

bool OptionButton::value() const { return static_cast<QRadioButton*>(widget())->isChecked(); }

void OptionButton::set_value(bool value) {
  auto* button = static_cast<QRadioButton*>(widget());
  if (value == button->isChecked()) return;
  {
    const QSignalBlocker blocker(button);
    // Qt keeps one button of an exclusive set checked; clearing needs the set undone.
    button->setAutoExclusive(value);
    button->setChecked(value);
    button->setAutoExclusive(true);
  }
  // Unchecking from code fires nothing, as in Qt's own signal.
  if (value) fire_click(false);
}

void OptionButton::click() {
  if (takes_clicks()) set_value(true);
}

// ---------------------------------------------------------------- Image, PictureBox

namespace {
detail::PictureView* view_of(QWidget* widget) { return static_cast<detail::PictureView*>(widget); }
}  // namespace

PictureControl::PictureControl(Form* form, std::string name, Frame* container, ControlKind kind)
    : Control(form, std::move(name), container, kind) {
  auto* view = new detail::PictureView(parent_widget(), kind == ControlKind::picture_box);
  attach(view);
  QObject::connect(view, &detail::PictureView::clicked, receiver(), [this] {
    if (takes_clicks()) fire_click(true);
  });
}

void PictureControl::set_picture(const std::string& path) {
  picture_ = path;
  // An empty path clears the picture; picture_ keeps the path as given in either case.
  view_of(widget())->set_pixmap(path.empty() ? QPixmap() : detail::load_picture(path));
  fit_to_picture();
}

bool PictureControl::picture_loaded() const { return !view_of(widget())->pixmap().isNull(); }

void PictureControl::set_stretch(bool stretch) {
  stretch_ = stretch;
  view_of(widget())->set_stretch(stretch);
  fit_to_picture();
}

Image::Image(Form* form, std::string name, Frame* container)
    : PictureControl(form, std::move(name), container, ControlKind::image) {}

// An unstretched Image sizes itself to its picture at 15 twips per pixel, keeping its position: a
// 32 by 48 picture makes it 480 by 720 twips.
void Image::fit_to_picture() {
  const QPixmap& pixmap = view_of(widget())->pixmap();
  // Stretched images and empty pictures keep the size set by place.
  if (stretch_ || pixmap.isNull()) return;
  const QSize size = pixmap.deviceIndependentSize().toSize();
  place(left(), top(), to_twips(size.width()), to_twips(size.height()));
}

PictureBox::PictureBox(Form* form, std::string name, Frame* container)
    : PictureControl(form, std::move(name), container, ControlKind::picture_box) {}

// ---------------------------------------------------------------- Frame

Frame::Frame(Form* form, std::string name, Frame* container)
    : Control(form, std::move(name), container, ControlKind::frame) {
  // The group box becomes the parent widget of every control created with this Frame as container.
  attach(new QGroupBox(parent_widget()));
}

}  // namespace forms
