#include "common/rtfescape.h"

#include <cstdio>

#include "common/textfile.h"

namespace nvq {
namespace {

void appendUnicode(std::string& out, char32_t unit) {
  // RTF takes the code unit as a signed 16-bit number.
  int n = static_cast<int>(unit);
  if (n > 0x7FFF) n -= 0x10000;
  out += "\\u" + std::to_string(n) + "?";
}

}  // namespace

std::string rtfEscape(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    // Plain ASCII with nothing to escape, nearly all the text of a document, is copied a
    // run at a time.
    std::size_t plain = i;
    while (plain < utf8.size() && static_cast<unsigned char>(utf8[plain]) < 0x80 && utf8[plain] != '\\' &&
           utf8[plain] != '{' && utf8[plain] != '}')
      ++plain;
    if (plain > i) {
      out.append(utf8, i, plain - i);
      i = plain;
      continue;
    }
    char32_t c = 0;
    std::size_t len = decodeUtf8(utf8, i, c);
    if (len == 0) {
      out += '?';
      ++i;
      continue;
    }
    std::string_view seq = utf8.substr(i, len);
    i += len;
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      std::string byte = utf8ToCp1252(seq);
      if (byte.size() == 1 && byte[0] != '?') {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\'%02x", static_cast<unsigned char>(byte[0]));
        out += hex;
      } else if (c > 0xFFFF) {
        char32_t v = c - 0x10000;
        appendUnicode(out, 0xD800 + (v >> 10));
        appendUnicode(out, 0xDC00 + (v & 0x3FF));
      } else {
        appendUnicode(out, c);
      }
    }
  }
  return out;
}

}  // namespace nvq
