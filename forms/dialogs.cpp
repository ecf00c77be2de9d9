#include "forms/dialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpacerItem>

#include "forms/dispatcher.h"
#include "forms/stored_text.h"

namespace forms {
namespace {

QString to_q(std::string_view text) { return detail::shown_text(text); }

// The width a box needs for the window manager to write its whole title
// beside the title bar's buttons (a short message would leave it cut).
int title_width(const QWidget& box) {
  QFont font = box.font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(box.windowTitle()) + 160;
}

// The real boxes: Qt's modal message box and input dialog over the active window.
class QtDialogs : public DialogService {
 public:
  Answer show_message(std::string_view text, Buttons buttons, Icon icon, std::string_view title) override {
    detail::map_shown_windows();
    QMessageBox box(qt_icon(icon), to_q(title), to_q(text), QMessageBox::NoButton, QApplication::activeWindow());
    // A message box sizes itself to its text; a row of the title's width
    // holds it open wide enough.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
      grid->addItem(new QSpacerItem(title_width(box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(),
                    0, 1, grid->columnCount());
    }
    if (is_question(buttons)) {
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(buttons == Buttons::yes_no_default_no ? QMessageBox::No : QMessageBox::Yes);
      box.setEscapeButton(QMessageBox::No);
      return box.exec() == QMessageBox::Yes ? Answer::yes : Answer::no;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::ok;
  }

  std::string show_input(std::string_view prompt, std::string_view title, std::string_view proposed) override {
    detail::map_shown_windows();
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(to_q(title));
    dialog.setMinimumWidth(title_width(dialog));
    dialog.setLabelText(to_q(prompt));
    dialog.setTextValue(to_q(proposed));
    // The answer is kept as any typed text: the box takes what can be kept.
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
      edit->setValidator(new detail::KeepableText(edit));
      edit->setText(to_q(proposed));
    }
    if (dialog.exec() != QDialog::Accepted) return "";
    return detail::stored_text(dialog.textValue());
  }

 private:
  static QMessageBox::Icon qt_icon(Icon icon) {
    switch (icon) {
      case Icon::exclamation: return QMessageBox::Warning;
      case Icon::critical: return QMessageBox::Critical;
      case Icon::information: return QMessageBox::Information;
      case Icon::none: break;
    }
    return QMessageBox::NoIcon;
  }
};

DialogService* installed = nullptr;

DialogService& service() {
  static QtDialogs real;
  return installed ? *installed : real;
}

std::string_view or_application_title(std::string_view title) { return title.empty() ? application_title : title; }

}  // namespace

void set_dialog_service(DialogService* service) { installed = service; }

DialogService* dialog_service() { return installed; }

Answer msg_box(std::string_view text, Buttons buttons, Icon icon, std::string_view title) {
  return service().show_message(text, buttons, icon, or_application_title(title));
}

std::string input_box(std::string_view prompt, std::string_view title, std::string_view proposed) {
  return service().show_input(prompt, or_application_title(title), proposed);
}

}  // namespace forms
