#include "forms/stored_text.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

#include "core/text.h"

namespace forms::detail {

QString shown_text(std::string_view stored) {
  QString shown(static_cast<qsizetype>(stored.size()), QChar());
  for (std::size_t i = 0; i < stored.size(); ++i)
    shown[static_cast<qsizetype>(i)] = QChar(static_cast<char16_t>(core::stored_char(static_cast<unsigned char>(stored[i]))));
  return shown;
}

std::string stored_text(const QString& shown) {
  std::string stored;
  stored.reserve(static_cast<std::size_t>(shown.size()));
  for (QChar c : shown) {
    // Half of a character beyond the first plane has no byte either.
    const int byte = c.isSurrogate() ? -1 : core::stored_byte(c.unicode());
    stored += byte >= 0 ? static_cast<char>(byte) : '?';
  }
  return stored;
}

QString keepable_text(const QString& typed, bool multi_line) {
  const QString composed = typed.normalized(QString::NormalizationForm_C);
  QString kept;
  kept.reserve(composed.size());
  for (qsizetype i = 0; i < composed.size(); ++i) {
    const QChar c = composed[i];
    const char16_t code = c.unicode();
    if (code == u'\r' || code == u'\n') {
      // A line end of either kind, or both: one break.
      if (code == u'\r' && i + 1 < composed.size() && composed[i + 1] == u'\n') ++i;
      kept += multi_line ? u'\n' : u' ';
      continue;
    }
    if (code == u'\t') {
      kept += u' ';
      continue;
    }
    const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
    if (!control && !c.isSurrogate() && core::stored_byte(code) >= 0) kept += c;
  }
  return kept;
}

QValidator::State KeepableText::validate(QString& input, int& position) const {
  QString kept = keepable_text(input, false);
  int caret = static_cast<int>(std::min(keepable_text(input.left(position), false).size(), kept.size()));
  const int over = max_length_ > 0 ? static_cast<int>(kept.size()) - max_length_ : 0;
  if (over > 0) {
    // What was just typed or pasted ends at the caret: its end goes.
    if (caret >= over) {
      kept.remove(caret - over, over);
      caret -= over;
    } else {
      kept.truncate(max_length_);
      caret = std::min(caret, max_length_);
    }
  }
  if (kept != input || caret != position) {
    input = kept;
    position = caret;
  }
  return Acceptable;
}

void keep_in(QLineEdit* edit, int max_length) {
  const QValidator* old = edit->validator();
  edit->setValidator(new KeepableText(edit, max_length));
  delete old;
  if (max_length > 0 && edit->text().size() > max_length) {
    const QSignalBlocker blocker(edit);
    edit->setText(edit->text());
  }
}

}  // namespace forms::detail
