#pragma once
// The opening of the documents' RTF text: the one font, Times New Roman, and the page.
#include <initializer_list>
#include <string>

namespace nvq {

// One-inch margins at the left, right and top, 900 twips at the bottom.
inline constexpr const char* kDocumentMargins =
    "\\margl1440\\margr1440\\margt1440\\margb900\\hyphhotz936\\ftnbj\\ftnrstpg\\aftnnar\\viewkind1"
    "\\subfontbysize \\sectd \\sbknone\\headery1440\\footery1440\\endnhere\\endnhere";

// The header written line by line: the font table with font 0 of the given family
// ("\\froman", "\\fswiss"), the margins and the base-size line. Text that names other font
// numbers (alsoNumbered) gets them declared as the same face, each on a line of its own:
// a reader shows an undeclared number in a face of its own choosing.
inline std::string lineByLineHeader(const char* fontFamily, const char* baseSize,
                                    std::initializer_list<int> alsoNumbered = {}) {
  std::string fonts = std::string("{\\f0") + fontFamily + " \\fcharset0 \\fprq2 Times New Roman;}\r\n";
  for (int n : alsoNumbered)
    fonts += "{\\f" + std::to_string(n) + fontFamily + " \\fcharset0 \\fprq2 Times New Roman;}\r\n";
  return std::string("{\\rtf1\\ansi \\deflang1033\\deff0\r\n{\\fonttbl\r\n") + fonts + "}\r\n" +
         kDocumentMargins + "\r\n" + baseSize + "\r\n";
}

}  // namespace nvq
