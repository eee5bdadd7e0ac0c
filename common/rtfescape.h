#pragma once
// Every value the user typed goes into a document through here, so that no entered text
// can break or change the RTF around it. The preview's reader understands the same escapes.
#include <string>
#include <string_view>

namespace nvq {

// The UTF-8 text as RTF text: a backslash becomes "\\", braces "\{" and "\}", a character
// outside ASCII "\'hh" (its Windows-1252 byte in hex) or, when Windows-1252 has no byte
// for it, "\uN?" (N the signed 16-bit code unit, "?" the fallback for readers without
// Unicode; characters beyond U+FFFF are written as their two surrogates). Invalid UTF-8
// bytes become "?".
std::string rtfEscape(std::string_view utf8);

}  // namespace nvq
