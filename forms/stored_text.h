// Internal to forms/: where the game's texts meet the toolkit's. The game
// keeps its texts one byte per character (core/text.h); every text handed to
// a widget is turned into the characters it stands for, and every text read
// from a widget back into those bytes. What a player types is held to what
// the game can keep as he types it: a character the code page has no byte
// for, or a control character, never gets into a box.
#pragma once

#include <QString>
#include <QValidator>
#include <string>
#include <string_view>

class QLineEdit;

namespace forms::detail {

// The characters a kept text stands for.
QString shown_text(std::string_view stored);
// The kept bytes of a shown text. A character with no byte (never in a box
// that takes typing; a file name on the disk, say) becomes '?'.
std::string stored_text(const QString& shown);

// The order of a sorted list, as a desktop list sorts names: an accented
// letter goes with its base letter (Ä with A, ß as ss, Æ as ae), letter case
// aside, and marks and digits before letters. Two texts that differ only in
// their accents go unaccented first; two that differ only in case are equal.
// The same on every machine, whatever its language settings.
bool listed_before(std::string_view a, std::string_view b);

// What a box keeps of a typed or pasted text: composed letters (a letter
// and its accent typed apart become the accented letter), a tab as a space
// and a line break as a space (a multi-line box keeps its line breaks, one
// line end each), without other control characters and without characters
// the code page has no byte for.
QString keepable_text(const QString& typed, bool multi_line);

// Holds a line edit to keepable_text, and then to its most characters (0 =
// no limit), so the box always shows what will be kept: what cannot be kept
// is left out where it is typed or pasted, and only then is a paste cut to
// the room left, the text after the caret kept. The caret stays where the
// player put it.
class KeepableText : public QValidator {
 public:
  explicit KeepableText(QObject* parent, int max_length = 0) : QValidator(parent), max_length_(max_length) {}
  State validate(QString& input, int& position) const override;

 private:
  int max_length_;
};

// Gives the line edit a KeepableText of that many characters at most, and
// cuts the text it holds to them.
void keep_in(QLineEdit* edit, int max_length);

}  // namespace forms::detail
