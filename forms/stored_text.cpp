#include "forms/stored_text.h"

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
  for (QChar c : composed) {
    const char16_t code = c.unicode();
    if (multi_line && code == u'\n') {
      kept += c;
      continue;
    }
    const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
    if (!control && !c.isSurrogate() && core::stored_byte(code) >= 0) kept += c;
  }
  return kept;
}

QValidator::State KeepableText::validate(QString& input, int& position) const {
  const QString kept = keepable_text(input, false);
  if (kept != input) {
    position = static_cast<int>(std::min(keepable_text(input.left(position), false).size(), kept.size()));
    input = kept;
  }
  return Acceptable;
}

}  // namespace forms::detail
