/*
 * Measures each control of a form against the pixels its own Qt widget gives its text or picture,
 * and returns one readable line per mismatch. layout_faults first checks the form's client size,
 * then walks the controls in creation order: it checks that each lies inside its form or frame,
 * hands lists, combo boxes and pictures to their own helpers, and finally measures label, button,
 * check box and option button captions with the widget's style metrics. Every helper appends to
 * the same faults vector and names the control through describe. Sizes are read from the live
 * widgets, and controls without a widget are skipped.
 */
#include "forms/layout_check.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/qt_widgets.h"
#include "forms/stored_text.h"

namespace forms {
namespace {

// Rounds to the nearest pixel at 15 twips per pixel: 1200 twips give 80, 1207 give 80.47 and so
// 80, 1208 give 80.53 and so 81.
int to_pixels(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// The room a picture button leaves its caption (as it draws it).
QRect picture_caption_area(const QWidget& button) { return button.rect().adjusted(4, 2, -4, -2); }

// Lays the text out at the area's width with word wrap, inside a height of 1 << 20 pixels that
// never limits it, so the returned height is what the wrapped lines need; the width passes the
// area's only when one word alone is wider.
QSize wrapped_size(const QFont& font, const QRect& area, int alignment, const QString& text) {
  const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, area.width(), 1 << 20),
                                                       alignment | Qt::TextWordWrap, text);
  return needed.size();
}

// Both sides must fit; a needed size equal to the room counts as fitting.
bool fits(const QSize& needed, const QSize& room) {
  return needed.width() <= room.width() && needed.height() <= room.height();
}

// A member of a control array (index 0 or more) gets its index in parentheses, as
// "Options.Choice(2)".
std::string describe(const Control& control) {
  std::string name = control.name();
  if (control.index() >= 0) name += "(" + std::to_string(control.index()) + ")";
  return control.form().name() + "." + name;
}

std::string size_text(const QSize& size) {
  return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

std::string entry_fault(const Control& control, const QString& entry, int needed, int room) {
  return describe(control) + " entry \"" + entry.toStdString() + "\" needs " + std::to_string(needed) +
         " pixels, has " + std::to_string(room);
}

// A list's entries on one line each beside the list's own scroll bar (when
// the entries run past its height), without the "..." of a cut entry.
void check_list(const Control& control, const QListWidget& list, std::vector<std::string>& faults) {
  // An empty list has no entries to measure and no row 0 to ask a height of.
  if (list.count() == 0) return;
  const QStyle* style = list.style();
  const int frame = list.frameWidth();
  // The first row's height, at least one font line, stands for every row.
  const int row = std::max(list.sizeHintForRow(0), QFontMetrics(list.font()).height());
  // Decides whether a vertical scroll bar takes width: 12 rows of 16 pixels are 192, more than a
  // 150-pixel list leaves inside two 1-pixel frames (148), so the bar's width comes off the room.
  const bool scrolled = list.count() * row > list.height() - 2 * frame;
  const int bar = scrolled ? style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list.verticalScrollBar()) : 0;
  // The item view leaves a margin on each side of an entry's text.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
  const int room = list.width() - 2 * frame - bar - 2 * margin;
  const QFontMetrics metrics(list.font());
  for (int i = 0; i < list.count(); ++i) {
    const QString entry = list.item(i)->text();
    // Each entry is measured on a single line, since a cut entry would show "...".
    const int needed = metrics.horizontalAdvance(entry);
    if (needed > room) faults.push_back(entry_fault(control, entry, needed, room));
  }
}

// A combo box shows the entry picked in its edit field: every entry fits there.
void check_combo(const Control& control, const QComboBox& combo, std::vector<std::string>& faults) {
  if (combo.count() == 0) return;
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.editable = combo.isEditable();
  option.frame = combo.hasFrame();
  // The edit field is asked of the style with the widget's own editable and frame settings,
  // because both change the field's width.
  const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
  // The line edit (or the drawn text) keeps a margin on each side.
  const int room = field.width() - 2 * 2;
  const QFontMetrics metrics(combo.font());
  for (int i = 0; i < combo.count(); ++i) {
    const QString entry = combo.itemText(i);
    const int needed = metrics.horizontalAdvance(entry);
    if (needed > room) faults.push_back(entry_fault(control, entry, needed, room));
  }
}

// A picture is shown whole: at its own size inside its box, or stretched to
// a box of its own shape (a background stretched over its whole window
// aside).
void check_picture(const Control& control, const QWidget& widget, const Form& form, std::vector<std::string>& faults) {
  // Only image and picture box widgets are passed here, and they are taken as PictureView.
  const auto& view = static_cast<const detail::PictureView&>(widget);
  const QPixmap& pixmap = view.pixmap();
  if (pixmap.isNull()) return;
  // The device-independent size keeps high-DPI pictures in the same logical pixels as the widget's
  // rectangle.
  const QSize picture = pixmap.deviceIndependentSize().toSize();
  const QSize room = view.contentsRect().size();
  // With an empty box or picture there is nothing to judge, and the ratios below would divide by
  // zero.
  if (room.isEmpty() || picture.isEmpty()) return;
  if (!static_cast<const PictureControl&>(control).stretch()) {
    // An unstretched picture is reported when it is larger than its box on either side.
    if (picture.width() > room.width() || picture.height() > room.height()) {
      faults.push_back(describe(control) + " picture of " + size_text(picture) + " pixels is cut to " +
                       size_text(room));
    }
    return;
  }
  // A stretched picture placed straight on the form at 0,0 with the form's own size in twips is a
  // background and may take any shape.
  const bool background = control.container() == nullptr && control.left() == 0 && control.top() == 0 &&
                          control.width() == form.width() && control.height() == form.height();
  if (background) return;
  const double shape = static_cast<double>(picture.width()) / picture.height();
  const double box = static_cast<double>(room.width()) / room.height();
  // Allows 5 percent: a 200x100 picture (shape 2.0) in a 210x100 box gives 2.1 / 2.0 - 1 = 0.05
  // and passes, while a 220x100 box gives 0.1 and is reported.
  if (std::abs(box / shape - 1.0) > 0.05) {
    faults.push_back(describe(control) + " picture of " + size_text(picture) + " pixels is stretched out of shape to " +
                     size_text(room));
  }
}

}  // namespace

int text_width(std::string_view text) {
  // Measures the text as detail::shown_text makes it, in the application's default font rather
  // than any control's.
  return QFontMetrics(QApplication::font()).horizontalAdvance(detail::shown_text(text));
}

std::vector<std::string> layout_faults(const Form& form) {
  std::vector<std::string> faults;
  // The form's size is kept in twips, so it is converted first: 15300 twips wide is 1020 pixels,
  // over the 1014 limit.
  const QSize client(to_pixels(form.width()), to_pixels(form.height()));
  if (client.width() > smallest_client_width || client.height() > smallest_client_height) {
    faults.push_back(form.name() + " is " + size_text(client) + " pixels, more than the " +
                     size_text(QSize(smallest_client_width, smallest_client_height)) +
                     " a 1024x768 screen leaves inside a window's frame");
  }
  for (const Control* control : form.controls()) {
    const QWidget* widget = control->widget();
    // Only labels and buttons (QAbstractButton covers push, check and option buttons) give a
    // caption; other widgets get empty text, which skips the caption checks below but not the
    // placement check.
    const QString text = widget ? [&] {
      if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
      if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
      return QString();
    }() : QString();

    // Inside its form or frame.
    const QWidget* parent = widget ? widget->parentWidget() : nullptr;
    // A control in a frame is held to the frame widget's size, any other to the form's client
    // size.
    const QSize room = control->container() ? parent->size() : QSize(to_pixels(form.width()), to_pixels(form.height()));
    // The whole geometry must lie inside; an empty room skips the check.
    if (widget && !room.isEmpty() && !QRect(QPoint(), room).contains(widget->geometry())) {
      faults.push_back(describe(*control) + " lies outside its " + (control->container() ? "frame" : "form"));
    }
    if (widget && (control->kind() == ControlKind::list_box || control->kind() == ControlKind::file_list_box)) {
      check_list(*control, *static_cast<const QListWidget*>(widget), faults);
    }
    if (widget && (control->kind() == ControlKind::image || control->kind() == ControlKind::picture_box)) {
      check_picture(*control, *widget, form, faults);
    }
    if (widget && control->kind() == ControlKind::combo_box) {
      check_combo(*control, *static_cast<const QComboBox*>(widget), faults);
    }
    // Everything after this measures captions, so widgetless controls and empty captions stop
    // here.
    if (!widget || text.isEmpty()) continue;

    switch (control->kind()) {
      case ControlKind::label: {
        const auto* label = static_cast<const QLabel*>(widget);
        const QRect area = label->contentsRect();
        // A label's caption wraps at its contents width with its own alignment; a fault is either
        // too many lines or a word too wide.
        const QSize needed = wrapped_size(label->font(), area, static_cast<int>(label->alignment()), text);
        if (!fits(needed, area.size())) {
          faults.push_back(describe(*control) + " caption \"" + text.toStdString() + "\" needs " +
                           size_text(needed) + " pixels, has " + size_text(area.size()));
        }
        break;
      }
      case ControlKind::command_button: {
        const auto* button = static_cast<const QAbstractButton*>(widget);
        // A plain button: one line inside the style's contents area, clear of
        // its edges by the style's own button margin on each side.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        option.features = QStyleOptionButton::None;
        const QStyle* style = button->style();
        const QRect area = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics metrics(button->font());
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        // Needs the text's one-line width plus the style's button margin on both sides: 60 pixels
        // of text with a 6-pixel margin need 72.
        const QSize needed(metrics.horizontalAdvance(text) + 2 * margin, metrics.height());
        if (!fits(needed, area.size())) {
          faults.push_back(describe(*control) + " caption \"" + text.toStdString() + "\" needs " +
                           size_text(needed) + " pixels, has " + size_text(area.size()));
        }
        // A picture button: bold, wrapped, the words whole.
        QFont bold = button->font();
        // Every command button is also measured as a picture button, which draws its caption bold,
        // centred and wrapped 4 pixels in from the sides and 2 from top and bottom.
        bold.setBold(true);
        const QRect picture_area = picture_caption_area(*button);
        const QSize bold_needed = wrapped_size(bold, picture_area, Qt::AlignCenter, text);
        if (!fits(bold_needed, picture_area.size())) {
          faults.push_back(describe(*control) + " caption \"" + text.toStdString() + "\" on a picture needs " +
                           size_text(bold_needed) + " pixels, has " + size_text(picture_area.size()));
        }
        break;
      }
      case ControlKind::check_box:
      case ControlKind::option_button: {
        const bool check = control->kind() == ControlKind::check_box;
        const QStyle* style = widget->style();
        const int indicator = style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                                                 nullptr, widget);
        const int spacing = style->pixelMetric(
            check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr, widget);
        const QFontMetrics metrics(widget->font());
        // A check box or option button needs its indicator, the gap after it and the caption on
        // one line, all inside the widget's whole size.
        const QSize needed(indicator + spacing + metrics.horizontalAdvance(text), metrics.height());
        if (!fits(needed, widget->size())) {
          faults.push_back(describe(*control) + " caption \"" + text.toStdString() + "\" needs " +
                           size_text(needed) + " pixels, has " + size_text(widget->size()));
        }
        break;
      }
      // Other kinds have no caption check.
      default:
        break;
    }
  }
  return faults;
}

}  // namespace forms
