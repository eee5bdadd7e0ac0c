#pragma once
// The opening of the documents' RTF text: the one font, Times New Roman, and the page.
#include <string>

namespace nvq {

// One-inch margins at the left, right and top, 900 twips at the bottom.
inline constexpr const char* kDocumentMargins =
    "\\margl1440\\margr1440\\margt1440\\margb900\\hyphhotz936\\ftnbj\\ftnrstpg\\aftnnar\\viewkind1"
    "\\subfontbysize \\sectd \\sbknone\\headery1440\\footery1440\\endnhere\\endnhere";

// The header written line by line: the font table with font 0 of the given family
// ("\\froman", "\\fswiss"), the margins and the base-size line.
inline std::string lineByLineHeader(const char* fontFamily, const char* baseSize) {
  return std::string("{\\rtf1\\ansi \\deflang1033\\deff0\r\n{\\fonttbl\r\n{\\f0") + fontFamily +
         " \\fcharset0 \\fprq2 Times New Roman;}\r\n}\r\n" + kDocumentMargins + "\r\n" + baseSize + "\r\n";
}

}  // namespace nvq
