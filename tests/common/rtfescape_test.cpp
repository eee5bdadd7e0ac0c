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

TEST(TextCase, UpperCasesEveryLetterThatHasACapital) {
  struct Case {
    const char* typed;
    const char* printed;
  } cases[] = {
      {"o'brien {jr.}", "O'BRIEN {JR.}"},
      // Windows-1252 letters, the division sign staying
      {"Zo\xC3\xAB \xC3\xA5ngstr\xC3\xB6m \xC3\xB7 \xC3\xBF \xC5\xA1", "ZO\xC3\x8B \xC3\x85NGSTR\xC3\x96M \xC3\xB7 \xC5\xB8 \xC5\xA0"},
      // Polish: Łucja Żółć
      {"\xC5\x81ucja \xC5\xBB\xC3\xB3\xC5\x82\xC4\x87", "\xC5\x81UCJA \xC5\xBB\xC3\x93\xC5\x81\xC4\x86"},
      // Czech, Turkish dotless i, Greek with final sigma, Cyrillic
      {"\xC5\x99\xC3\xAD\xC5\xBE \xC4\xB1", "\xC5\x98\xC3\x8D\xC5\xBD I"},
      {"\xCE\xB1\xCF\x82", "\xCE\x91\xCE\xA3"},
      {"\xD0\xBE\xD0\xBB\xD1\x8F", "\xD0\x9E\xD0\x9B\xD0\xAF"},
      // no capital of their own: sharp s, the micro sign, digits; a four-byte character
      {"stra\xC3\x9F" "e 5\xC2\xB5g \xF0\x9F\x98\x80", "STRA\xC3\x9F" "E 5\xC2\xB5G \xF0\x9F\x98\x80"},
      // a stray byte is copied
      {"a\xFF" "b", "A\xFF" "B"},
  };
  for (const auto& c : cases) EXPECT_EQ(nvq::upperCase(c.typed), c.printed) << c.typed;
}

// The capitals go into the document through the one escaping helper, as every entered text.
TEST(TextCase, CapitalsBeyondWindows1252AreEscapedForRtf) {
  EXPECT_EQ(nvq::rtfEscape(nvq::upperCase("\xC5\x81ucja \xC5\xBB\xC3\xB3\xC5\x82\xC4\x87")),
            "\\u321?UCJA \\u379?\\'d3\\u321?\\u262?");
}

TEST(TextCase, LowerCasesThePlainLettersOnly) {
  EXPECT_EQ(nvq::asciiLowerCase("~FORM1.TMP WinWord"), "~form1.tmp winword");
  EXPECT_EQ(nvq::asciiLowerCase("JOS\xC3\x89"), "jos\xC3\x89") << "the bytes of other letters stay";
}

}  // namespace
