#include "common/textcase.h"

#include <cctype>
#include <locale>
#include <optional>
#include <stdexcept>

#include "common/textfile.h"

namespace nvq {
namespace {

// The letters of Windows-1252, for a system without a Unicode locale.
char32_t windows1252Upper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 0x20;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  switch (c) {
    case 0xFF: return 0x178;
    case 0x161: return 0x160;
    case 0x153: return 0x152;
    case 0x17E: return 0x17D;
    default: return c;
  }
}

// The C library's Unicode case table, through a UTF-8 locale (every glibc system carries
// C.UTF-8); null where there is none.
const std::ctype<wchar_t>* unicodeCase() {
  static const std::optional<std::locale> locale = []() -> std::optional<std::locale> {
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
      try {
        return std::locale(name);
      } catch (const std::runtime_error&) {
      }
    }
    return std::nullopt;
  }();
  return locale ? &std::use_facet<std::ctype<wchar_t>>(*locale) : nullptr;
}

char32_t upper(char32_t c) {
  // The micro sign is a unit, not a Greek letter; it keeps its place in Windows-1252.
  if (c == 0xB5) return c;
  const std::ctype<wchar_t>* table = unicodeCase();
  if (!table || sizeof(wchar_t) < 4) return windows1252Upper(c);
  return static_cast<char32_t>(table->toupper(static_cast<wchar_t>(c)));
}

}  // namespace

std::string upperCase(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    const std::size_t length = decodeUtf8(utf8, i, c);
    if (length == 0) {
      out += utf8[i++];  // a stray byte is copied as it is
      continue;
    }
    appendUtf8(out, upper(c));
    i += length;
  }
  return out;
}

std::string asciiLowerCase(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace nvq
