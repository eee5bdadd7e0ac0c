// Damaged or hostile input: the reader never crashes or hangs, shows what it can, and
// says what it repaired; text that is not RTF at all is refused with a reason.
#include <gtest/gtest.h>

#include <QTextDocument>
#include <QTextFrame>
#include <random>
#include <string>

#include "richtext/pagesetup.h"
#include "richtext/rtfreader.h"
#include "rtftest_support.h"

namespace nvq::richtext {
namespace {

// One damaged input and the outcome it must have. Every row has to yield a document, however
// broken it is; input that is refused outright belongs in TextThatIsNotRtfIsRefused below.
struct Damaged {
  std::string name;
  QByteArray rtf;
  QString text;     // the best-effort text
  // Matched as a case-insensitive substring, and an empty string would match any message, so each
  // row has to give a telling fragment.
  QString warning;  // part of the repair message expected
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Damaged. Failures then show the row's name instead of a dump of the struct.
void PrintTo(const Damaged& d, std::ostream* os) { *os << d.name; }

class DamagedTest : public ::testing::TestWithParam<Damaged> {};

TEST_P(DamagedTest, ShowsWhatItCanAndSaysWhatWasWrong) {
  const Damaged& d = GetParam();
  LoadResult result;
  auto doc = readRtf(d.rtf, &result);
  ASSERT_TRUE(doc) << result.error.toStdString();
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(doc->toPlainText(), d.text);
  // Joining the warnings makes their number and order irrelevant: a repair may report other things
  // too, as long as the expected one is among them.
  EXPECT_TRUE(result.warnings.join('\n').contains(d.warning, Qt::CaseInsensitive))
      << "warnings: " << result.warnings.join("; ").toStdString();
  // Asking for the page count makes Qt lay the document out, so the repaired result has to survive
  // layout as well as parsing.
  EXPECT_GE(doc->pageCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rtf, DamagedTest,
    ::testing::Values(
        Damaged{"MissingClosingBraces", "{\\rtf1 abc{\\b def", "abcdef", "ends before"},
        Damaged{"ExtraClosingBraces", "{\\rtf1 abc}}}", "abc", "after the end"},
        Damaged{"TextAfterTheEnd", "{\\rtf1 abc} more text", "abc", "after the end"},
        Damaged{"TruncatedHexEscapeAtTheEnd", "{\\rtf1 a\\'4", "a", "incomplete \\'"},
        Damaged{"HexEscapeWithoutDigits", "{\\rtf1 a\\'zzb}", "azzb", "incomplete \\'"},
        Damaged{"LoneBackslashAtTheEnd", "{\\rtf1 a\\", "a", "ends before"},
        Damaged{"HugeNumber", "{\\rtf1 \\fs99999999999999999999 big\\par}", "big", "too large"},
        Damaged{"FontSizeOutOfRange", "{\\rtf1 \\fs100000 big\\par}", "big", "out of range"},
        Damaged{"HugeTabStop", "{\\rtf1 \\tx2147483647 a\\tab b\\par}", "a\tb", "out of range"},
        Damaged{"MarginsWiderThanThePage", "{\\rtf1 \\margl9000\\margr9000 x}", "x",
                "margins too wide"},
        Damaged{"MarginsTallerThanThePage", "{\\rtf1 \\margt9000\\margb9000 x}", "x",
                "margins too tall"},
        Damaged{"HugeUnicodeNumber", "{\\rtf1 \\u99999999?x}", QString(QChar(0xFFFD)) + "x",
                "out of range"},
        Damaged{"BinaryDataPastTheEnd", "{\\rtf1 a\\bin999999999 bc}", "a", "past the end"},
        Damaged{"OverlongControlWord", "{\\rtf1 \\" + QByteArray(100, 'q') + " x\\par}", "x",
                "overlong"},
        Damaged{"DeepNesting", "{\\rtf1 " + QByteArray(100000, '{') + "deep", "deep",
                "nested too deeply"},
        Damaged{"TruncatedFontTable", "{\\rtf1 {\\fonttbl{\\f0 Times", "", "ends before"}),
    [](const ::testing::TestParamInfo<Damaged>& info) { return info.param.name; });

// Left and right add up to 18000 twips, 12.5 inches, so both fall back to 1440 twips. The repair
// works per direction: the top margin must not be reset along with them.
TEST(RtfDamaged, MarginsThatLeaveNoRoomAreReplacedByOneInch) {
  auto doc = readRtf("{\\rtf1 \\margl9000\\margr9000\\margt1000 x}");
  ASSERT_TRUE(doc);
  const QTextFrameFormat frame = doc->rootFrame()->frameFormat();
  EXPECT_NEAR(unitsToTwipsX(frame.leftMargin()), 1440, 1);
  EXPECT_NEAR(unitsToTwipsX(frame.rightMargin()), 1440, 1);
  EXPECT_NEAR(frame.topMargin(), twipsToUnitsY(1000), 0.01);  // the sound one is kept
}

// The last two inputs are near misses: one stops inside the signature word, the other opens a
// proper group with a different control word.
TEST(RtfDamaged, TextThatIsNotRtfIsRefused) {
  for (const QByteArray& input : {QByteArray(), QByteArray("   "), QByteArray("Dear Sir,"),
                                  QByteArray("{\\rt"), QByteArray("{\\pard text}")}) {
    SCOPED_TRACE(input.toStdString());
    LoadResult result;
    EXPECT_EQ(readRtf(input, &result), nullptr);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "This is not an RTF document.");
  }
}

TEST(RtfDamaged, BlankLinesBeforeTheDocumentAreAllowed) {
  LoadResult result;
  auto doc = readRtf("\r\n  \r\n{\\rtf1 x}", &result);
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->toPlainText(), "x");
  EXPECT_TRUE(result.warnings.isEmpty());
}

// Random damage to a real worksheet snippet: whatever the bytes, reading ends with a
// document and the layout can be run over it.
TEST(RtfDamaged, RandomDamageNeverBreaksTheReader) {
  // The body mixes escapes, a skipped destination, a colour table, binary data and table rows, so
  // that random changes land in many different parts of the reader.
  const QByteArray sound = testing::worksheet(
      R"(\pard\qc\f1\b0\fs20\b FORM 1\par\pard \tx360\tqr\tx7450 A.\tab x \'e9\u8364?\tab $1.00\par)"
      R"({\*\foo y}{\colortbl ;\red1\green2\blue3;}\cf1\ul\tab\tab\ulnone\page z\bin2 ab\par)"
      R"(\trowd\trhdr\trgaph108\trleft252\cellx2000\cellx4000\pard\intbl a\cell\pard\intbl\qr b\cell\row)"
      R"(\trowd\cellx3000\pard\intbl c\par d\cell\row\pard after\par)");
  // The fixed seed and plain modulo arithmetic give the same damage on every run and platform; the
  // standard distributions may differ between libraries.
  std::mt19937 random(20060101);
  for (int round = 0; round < 1500; ++round) {
    QByteArray damaged = sound;
    const int changes = 1 + int(random() % 8);
    // A removal or truncation can empty the array, and the modulo by its size below would then
    // divide by zero.
    for (int i = 0; i < changes && !damaged.isEmpty(); ++i) {
      const int at = int(random() % damaged.size());
      switch (random() % 4) {
        case 0: damaged[at] = char(random() % 256); break;
        case 1: damaged.remove(at, 1 + int(random() % 20)); break;
        // Seven characters that steer the parser; the modulo keeps the index off the literal's
        // terminating null. The backslash is listed twice and so comes up twice as often.
        case 2: damaged.insert(at, "{}\\'\\u-"[random() % 7]); break;
        default: damaged.truncate(at); break;
      }
    }
    LoadResult result;
    auto doc = readRtf(damaged, &result);
    // Damage to the opening bytes can make the input stop being RTF. A refusal is then a valid
    // outcome, provided it gives a reason.
    if (!doc) {
      EXPECT_FALSE(result.error.isEmpty());
      continue;
    }
    EXPECT_GE(doc->pageCount(), 1);
  }
}

}  // namespace
}  // namespace nvq::richtext
