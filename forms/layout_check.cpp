#include "forms/layout_check.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <cmath>

#include "forms/controls.h"
#include "forms/form.h"

namespace forms {
namespace {

int to_pixels(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// The room a picture button leaves its caption (as it draws it).
QRect picture_caption_area(const QWidget& button) { return button.rect().adjusted(4, 2, -4, -2); }

QSize wrapped_size(const QFont& font, const QRect& area, int alignment, const QString& text) {
  const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, area.width(), 1 << 20),
                                                       alignment | Qt::TextWordWrap, text);
  return needed.size();
}

bool fits(const QSize& needed, const QSize& room) {
  return needed.width() <= room.width() && needed.height() <= room.height();
}

std::string describe(const Control& control) {
  std::string name = control.name();
  if (control.index() >= 0) name += "(" + std::to_string(control.index()) + ")";
  return control.form().name() + "." + name;
}

std::string size_text(const QSize& size) {
  return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

}  // namespace

std::vector<std::string> layout_faults(const Form& form) {
  std::vector<std::string> faults;
  for (const Control* control : form.controls()) {
    const QWidget* widget = control->widget();
    const QString text = widget ? [&] {
      if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
      if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
      return QString();
    }() : QString();

    // Inside its form or frame.
    const QWidget* parent = widget ? widget->parentWidget() : nullptr;
    const QSize room = control->container() ? parent->size() : QSize(to_pixels(form.width()), to_pixels(form.height()));
    if (widget && !room.isEmpty() && !QRect(QPoint(), room).contains(widget->geometry())) {
      faults.push_back(describe(*control) + " lies outside its " + (control->container() ? "frame" : "form"));
    }
    if (!widget || text.isEmpty()) continue;

    switch (control->kind()) {
      case ControlKind::label: {
        const auto* label = static_cast<const QLabel*>(widget);
        const QRect area = label->contentsRect();
        const QSize needed = wrapped_size(label->font(), area, static_cast<int>(label->alignment()), text);
        if (!fits(needed, area.size())) {
          faults.push_back(describe(*control) + " caption \"" + text.toStdString() + "\" needs " +
                           size_text(needed) + " pixels, has " + size_text(area.size()));
        }
        break;
      }
      case ControlKind::command_button: {
        const auto* button = static_cast<const QAbstractButton*>(widget);
        // A plain button: one line inside the style's contents area.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        option.features = QStyleOptionButton::None;
        const QRect area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics metrics(button->font());
        const QSize needed(metrics.horizontalAdvance(text), metrics.height());
        if (!fits(needed, area.size())) {
          faults.push_back(describe(*control) + " caption \"" + text.toStdString() + "\" needs " +
                           size_text(needed) + " pixels, has " + size_text(area.size()));
        }
        // A picture button: bold, wrapped, the words whole.
        QFont bold = button->font();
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
        const QSize needed(indicator + spacing + metrics.horizontalAdvance(text), metrics.height());
        if (!fits(needed, widget->size())) {
          faults.push_back(describe(*control) + " caption \"" + text.toStdString() + "\" needs " +
                           size_text(needed) + " pixels, has " + size_text(widget->size()));
        }
        break;
      }
      default:
        break;
    }
  }
  return faults;
}

}  // namespace forms
