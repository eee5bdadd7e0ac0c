#pragma once
// Splits RTF text into its tokens: group braces, control words with their numeric
// parameter, control symbols, hex escapes and runs of plain text. The lexer knows nothing
// of what the words mean; it only guarantees that any byte sequence, however damaged,
// comes out as a finite run of tokens, and it notes what it had to repair.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string_view>

namespace nvq::richtext {

struct RtfToken {
  enum class Kind {
    GroupOpen,      // {
    GroupClose,     // }
    ControlWord,    // \word or \wordN
    ControlSymbol,  // \ followed by one non-letter (\\ \{ \} \~ \* ...)
    HexByte,        // \'hh
    Text,           // plain bytes, line breaks of the source left out
    End,
  };
  Kind kind = Kind::End;
  std::string_view word;  // ControlWord: the letters; Text: the bytes
  bool hasParam = false;  // ControlWord
  std::int32_t param = 0;
  char symbol = 0;         // ControlSymbol
  unsigned char byte = 0;  // HexByte
  std::size_t offset = 0;  // where the token starts in the input
};

class RtfLexer {
 public:
  explicit RtfLexer(std::string_view input) : in_(input) {}

  RtfToken next();
  // Steps over the data of \binN, which is raw bytes rather than RTF.
  void skipBytes(std::int64_t count);
  std::size_t position() const { return pos_; }
  bool atEnd() const { return pos_ >= in_.size(); }
  std::string_view rest() const { return in_.substr(pos_); }

  // Repairs made so far, in the order met, each once per kind.
  const QStringList& warnings() const { return warnings_; }

 private:
  RtfToken controlWord(std::size_t start);
  void warnOnce(unsigned kindBit, const QString& text);

  std::string_view in_;
  std::size_t pos_ = 0;
  unsigned warned_ = 0;
  QStringList warnings_;
};

}  // namespace nvq::richtext
