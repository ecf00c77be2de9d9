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

namespace {

// The base letters, in lower case, of a kept byte that is a letter (Windows-1252);
// empty for any other byte.
std::string_view base_letters(unsigned char byte) {
  static constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyz";
  if (byte >= 'A' && byte <= 'Z') return alphabet.substr(byte - 'A', 1);
  if (byte >= 'a' && byte <= 'z') return alphabet.substr(byte - 'a', 1);
  switch (byte) {
    case 0x83: return "f";
    case 0x8A: case 0x9A: return "s";
    case 0x8C: case 0x9C: return "oe";
    case 0x8E: case 0x9E: return "z";
    case 0x9F: case 0xFF: return "y";
    case 0xDF: return "ss";
    default: break;
  }
  if (byte < 0xC0 || byte == 0xD7 || byte == 0xF7) return {};
  // The accented letters: capitals from 0xC0, the same small letters 0x20 above.
  static constexpr std::string_view bases[32] = {"a", "a", "a", "a", "a",  "a", "ae", "c", "e", "e", "e",
                                                 "e", "i", "i", "i", "i",  "d", "n",  "o", "o", "o", "o",
                                                 "o", {},  "o", "u", "u",  "u", "u",  "y", "th", {}};
  return bases[(byte - 0xC0) % 0x20];
}

// A byte's letter case taken away (Windows-1252), accents kept.
unsigned char small_letter(unsigned char byte) {
  if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) return static_cast<unsigned char>(byte + 0x20);
  if (byte == 0x8A || byte == 0x8C || byte == 0x8E) return static_cast<unsigned char>(byte + 0x10);
  if (byte == 0x9F) return 0xFF;
  return byte;
}

// Reads a text as a desktop list compares it: each letter as its base
// letters (ranked after every other byte), any other byte as itself.
class ListKey {
 public:
  explicit ListKey(std::string_view text) : text_(text) {}
  // The next rank, -1 at the end.
  int next() {
    if (!pending_.empty()) return letter_rank(take_pending());
    if (at_ >= text_.size()) return -1;
    const auto byte = static_cast<unsigned char>(text_[at_++]);
    pending_ = base_letters(byte);
    if (pending_.empty()) return byte;
    return letter_rank(take_pending());
  }

 private:
  static int letter_rank(char letter) { return 0x100 + static_cast<unsigned char>(letter); }
  char take_pending() {
    const char letter = pending_.front();
    pending_.remove_prefix(1);
    return letter;
  }
  std::string_view text_;
  std::size_t at_ = 0;
  std::string_view pending_;
};

}  // namespace

bool listed_before(std::string_view a, std::string_view b) {
  ListKey left(a), right(b);
  for (;;) {
    const int x = left.next(), y = right.next();
    if (x != y) return x < y;
    if (x < 0) break;
  }
  // The same letters: the one with fewer or lesser accents first, case aside.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return small_letter(static_cast<unsigned char>(x)) < small_letter(static_cast<unsigned char>(y));
  });
}

QString keepable_text(const QString& typed, bool multi_line) {
  const QString composed = typed.normalized(QString::NormalizationForm_C);
  QString kept;
  kept.reserve(composed.size());
  bool left_out = false;  // a character was left out since the last one kept
  for (qsizetype i = 0; i < composed.size(); ++i) {
    const QChar c = composed[i];
    const char16_t code = c.unicode();
    QChar taken = c;
    if (code == u'\r' || code == u'\n') {
      // A line end of either kind, or both: one break.
      if (code == u'\r' && i + 1 < composed.size() && composed[i + 1] == u'\n') ++i;
      taken = multi_line ? u'\n' : u' ';
    } else if (code == u'\t') {
      taken = u' ';
    } else if (code < 0x20 || (code >= 0x7F && code <= 0x9F) || c.isSurrogate() || core::stored_byte(code) < 0) {
      left_out = true;
      continue;
    }
    // What was left out between two spaces ("Fénlow 😀 t") leaves one space.
    const bool doubled = left_out && taken == u' ' && kept.endsWith(u' ');
    left_out = false;
    if (!doubled) kept += taken;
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
