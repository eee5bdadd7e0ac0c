#include "common/rtfescape.h"

#include <gtest/gtest.h>

#include "common/textcase.h"

namespace {

TEST(RtfEscape, EscapesWhatWouldChangeTheDocument) {
  const struct {
    const char* typed;
    const char* rtf;
  } cases[] = {
      {"O'Brien {Jr.} \\ Smith", "O'Brien \\{Jr.\\} \\\\ Smith"},
      {"\\par}{\\b", "\\\\par\\}\\{\\\\b"},
      {"plain text, 100% & more", "plain text, 100% & more"},
      {"Jos\xC3\xA9 \xC2\xA9", "Jos\\'e9 \\'a9"},                 // Latin-1 letters
      {"\xE2\x82\xAC 5 \xE2\x80\x9Cq\xE2\x80\x9D", "\\'80 5 \\'93q\\'94"},  // the 0x80-0x9F range
      {"\xCE\xA9", "\\u937?"},                                   // Greek capital omega: no 1252 byte
      {"\xEF\xBC\xA1", "\\u-223?"},                              // U+FF21, above 0x7FFF: signed
      {"\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},               // U+1F600 as two surrogates
      {"a\xFF" "b", "a?b"},                                      // not UTF-8
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(nvq::rtfEscape(c.typed), c.rtf) << c.typed;
}

TEST(TextCase, UpperCasesTheLettersOfWindows1252) {
  EXPECT_EQ(nvq::upperCase("o'brien {jr.}"), "O'BRIEN {JR.}");
  EXPECT_EQ(nvq::upperCase("Zo\xC3\xAB \xC3\xA5ngstr\xC3\xB6m \xC3\xB7 \xC3\xBF \xC5\xA1"),
            "ZO\xC3\x8B \xC3\x85NGSTR\xC3\x96M \xC3\xB7 \xC5\xB8 \xC5\xA0");
  EXPECT_EQ(nvq::upperCase("\xCE\xB1"), "\xCE\xB1");  // other scripts stay
}

TEST(TextCase, LowerCasesThePlainLettersOnly) {
  EXPECT_EQ(nvq::asciiLowerCase("~FORM1.TMP WinWord"), "~form1.tmp winword");
  EXPECT_EQ(nvq::asciiLowerCase("JOS\xC3\x89"), "jos\xC3\x89") << "the bytes of other letters stay";
}

}  // namespace
