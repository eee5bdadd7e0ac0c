/*
 * Turns RTF bytes into tokens, one for each call of next(), with pos_ as a cursor that only moves
 * forward. next() handles braces, line breaks and plain text itself and hands a backslash to
 * controlWord(), which reads the word or symbol, its number and its closing blank. Token text is a
 * view into the input, so the input must outlive the tokens. After a \bin word the caller must
 * call skipBytes() before next(), or the raw data is read as RTF.
 */
#include "richtext/rtflexer.h"

#include <limits>

namespace nvq::richtext {
namespace {

// RTF allows 32 letters in a control word; a longer run of letters is damage, and keeping
// its first letters is enough to see that it is no word we know.
constexpr std::size_t kMaxWordLetters = 32;

enum WarningKind : unsigned {
  kTruncatedHex = 1u << 0,
  kHugeNumber = 1u << 1,
  kLongWord = 1u << 2,
  kBadBin = 1u << 3,
};

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void RtfLexer::warnOnce(unsigned kindBit, const QString& text) {
  if (warned_ & kindBit) return;
  warned_ |= kindBit;
  warnings_ << text;
}

RtfToken RtfLexer::next() {
  RtfToken t;
  while (pos_ < in_.size()) {
    const char c = in_[pos_];
    t.offset = pos_;
    if (c == '{') {
      ++pos_;
      t.kind = RtfToken::Kind::GroupOpen;
      return t;
    }
    if (c == '}') {
      ++pos_;
      t.kind = RtfToken::Kind::GroupClose;
      return t;
    }
    if (c == '\r' || c == '\n') {  // line breaks in the source carry no meaning
      ++pos_;
      continue;
    }
    if (c == '\\') return controlWord(pos_);
    // c is none of the characters that stop the loop, so end passes at least one byte and next()
    // cannot stay in the same place.
    std::size_t end = pos_;
    while (end < in_.size() && in_[end] != '{' && in_[end] != '}' && in_[end] != '\\' &&
           in_[end] != '\r' && in_[end] != '\n')
      ++end;
    t.kind = RtfToken::Kind::Text;
    t.word = in_.substr(pos_, end - pos_);
    pos_ = end;
    return t;
  }
  t.kind = RtfToken::Kind::End;
  t.offset = in_.size();
  return t;
}

RtfToken RtfLexer::controlWord(std::size_t start) {
  RtfToken t;
  t.offset = start;
  pos_ = start + 1;
  if (pos_ >= in_.size()) {  // a lone backslash at the very end
    t.kind = RtfToken::Kind::End;
    return t;
  }
  const char c = in_[pos_];
  if (!isLetter(c)) {
    ++pos_;
    if (c == '\'') {
      const int hi = pos_ < in_.size() ? hexValue(in_[pos_]) : -1;
      const int lo = pos_ + 1 < in_.size() ? hexValue(in_[pos_ + 1]) : -1;
      if (hi < 0 || lo < 0) {
        warnOnce(kTruncatedHex,
                 QStringLiteral("An incomplete \\' character escape at byte %1 was left out.")
                     .arg(start));
        // A valid first digit goes with the broken escape, but the byte that broke it stays: in
        // \'4} the 4 is dropped and the } still closes its group.
        if (hi >= 0) ++pos_;
        t.kind = RtfToken::Kind::Text;  // empty: nothing to show, and no recursion
        return t;
      }
      pos_ += 2;
      t.kind = RtfToken::Kind::HexByte;
      t.byte = static_cast<unsigned char>(hi * 16 + lo);
      return t;
    }
    t.kind = RtfToken::Kind::ControlSymbol;
    t.symbol = c;
    return t;
  }

  const std::size_t wordStart = pos_;
  while (pos_ < in_.size() && isLetter(in_[pos_])) ++pos_;
  std::size_t letters = pos_ - wordStart;
  if (letters > kMaxWordLetters) {
    warnOnce(kLongWord,
             QStringLiteral("An overlong control word at byte %1 was ignored.").arg(start));
    letters = kMaxWordLetters;
  }
  t.kind = RtfToken::Kind::ControlWord;
  t.word = in_.substr(wordStart, letters);

  bool negative = false;
  // A minus counts as a sign only before a digit: \li-360 gives -360, while in \b-x the word is b
  // and -x follows as text.
  if (pos_ + 1 < in_.size() && in_[pos_] == '-' && isDigit(in_[pos_ + 1])) {
    negative = true;
    ++pos_;
  }
  if (pos_ < in_.size() && isDigit(in_[pos_])) {
    std::int64_t value = 0;
    bool overflow = false;
    while (pos_ < in_.size() && isDigit(in_[pos_])) {
      // Past the limit the digits are still read, to keep them out of the text, but no longer
      // added up, so value stays far from overflowing 64 bits. The limit applies before the sign,
      // so the lowest parameter is -2147483647.
      if (!overflow) {
        value = value * 10 + (in_[pos_] - '0');
        if (value > std::numeric_limits<std::int32_t>::max()) overflow = true;
      }
      ++pos_;
    }
    if (overflow) {
      warnOnce(kHugeNumber,
               QStringLiteral("A number too large for RTF at byte %1 was cut to the largest "
                              "value allowed.")
                   .arg(start));
      value = std::numeric_limits<std::int32_t>::max();
    }
    t.hasParam = true;
    t.param = static_cast<std::int32_t>(negative ? -value : value);
  }
  // One blank ends a control word and belongs to it.
  if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
  return t;
}

void RtfLexer::skipBytes(std::int64_t count) {
  if (count <= 0) return;
  const std::size_t left = in_.size() - pos_;
  // The count is compared with what is left before pos_ moves, so a huge \binN cannot carry the
  // cursor past the input.
  if (static_cast<std::uint64_t>(count) > left) {
    warnOnce(kBadBin, QStringLiteral("Binary data runs past the end of the document."));
    pos_ = in_.size();
    return;
  }
  pos_ += static_cast<std::size_t>(count);
}

}  // namespace nvq::richtext
