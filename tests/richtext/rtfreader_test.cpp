// A table of small RTF snippets, each checked by the text, the character formats, the
// paragraph settings and the page count that the reader gives for it.
#include "richtext/rtfreader.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <optional>
#include <string>
#include <vector>

#include "richtext/pagesetup.h"
#include "richtext/rtfwords.h"
#include "rtftest_support.h"

namespace nvq::richtext {
namespace {

using testing::asDocument;
using testing::formatOf;

// The defaults describe unformatted text under the worksheet header, so {"Hello"} alone demands
// upright, ungarnished 10 point serif. Rows that bring their own header, or use \plain, have to
// state 12 points themselves.
struct CharCheck {
  QString at;  // the check is made on the first character of this text
  bool bold = false;
  bool italic = false;
  bool underline = false;
  // RTF counts font sizes in half points: \fs32 is expected as 16 here and \fs6 as 3.
  double points = 10;
  // The family after mapping, not the name in the font table. A number missing from the table,
  // such as \f7, gives the default font, and a table entry without a number answers to \f0. With
  // \deff1 the second font holds from the start and again after \plain.
  QString family = QStringLiteral("Liberation Serif");
};

// Kept in twips, as in the RTF source, so that a row can be compared with its snippet by eye:
// \tx360\tqr\tx7450 becomes {360}, {7450, true}. The \tqr applies only to the stop that follows
// it.
struct Stop {
  int twips;
  bool right = false;
};

struct BlockCheck {
  int block;
  Qt::Alignment align = Qt::AlignLeft;
  // Left out, the stops are not checked at all; an empty list would demand that there are none.
  // Stops are listed in ascending order whatever the source order: \tx5000\tx360 gives 360, 5000,
  // and a later \tx720 without \pard is added between them. Setting the same position twice leaves
  // one stop.
  std::optional<std::vector<Stop>> tabs = std::nullopt;
};

// Rows are filled in by position, so the order of the fields matters, and a row that checks only
// blocks or pages needs {} for the fields before them.
struct Snippet {
  std::string name;
  QByteArray rtf;  // a whole document, or a body for the worksheet header
  QString text;
  std::vector<CharCheck> chars = {};
  std::vector<BlockCheck> blocks = {};
  int pages = 1;
};

void PrintTo(const Snippet& s, std::ostream* os) { *os << s.name; }

class SnippetTest : public ::testing::TestWithParam<Snippet> {};

TEST_P(SnippetTest, GivesItsTextFormatsAndPages) {
  const Snippet& s = GetParam();
  LoadResult result;
  auto doc = testing::read(asDocument(s.rtf), &result);
  ASSERT_TRUE(doc);
  EXPECT_TRUE(result.ok);
  // Sound input must pass in silence. This includes the rows with unknown words and skipped
  // destinations: ignoring those is normal reading and not a repair worth a warning.
  EXPECT_TRUE(result.warnings.isEmpty()) << result.warnings.join("; ").toStdString();
  // Blocks are joined by newlines, and a final \par leaves no empty paragraph behind: a\par\par
  // b\par gives "a\n\nb". Qt turns non-breaking spaces into ordinary ones here, which is why a\~b
  // is expected as "a b".
  EXPECT_EQ(doc->toPlainText(), s.text);

  for (const CharCheck& c : s.chars) {
    SCOPED_TRACE("at \"" + c.at.toStdString() + "\"");
    const QTextCharFormat f = formatOf(*doc, c.at);
    // Compared as a yes or no, so a format that sets no weight counts as not bold.
    EXPECT_EQ(f.fontWeight() == QFont::Bold, c.bold);
    EXPECT_EQ(f.fontItalic(), c.italic);
    EXPECT_EQ(f.fontUnderline(), c.underline);
    EXPECT_DOUBLE_EQ(f.fontPointSize(), c.points);
    // Taking the first entry with value(0) yields an empty string when no family is set, so the
    // check fails instead of reading past the end.
    EXPECT_EQ(f.fontFamilies().toStringList().value(0), c.family);
  }

  for (const BlockCheck& b : s.blocks) {
    SCOPED_TRACE("block " + std::to_string(b.block));
    const QTextBlock block = doc->findBlockByNumber(b.block);
    // The block number comes from the table; stopping here reports a paragraph that is missing
    // instead of comparing the defaults of an invalid block.
    ASSERT_TRUE(block.isValid());
    // The mask drops any vertical alignment bits, which would otherwise spoil the comparison.
    EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, b.align);
    if (!b.tabs) continue;
    const QList<QTextOption::Tab> tabs = block.blockFormat().tabPositions();
    // Has to stop the test on a mismatch, because the loop indexes the expected list by the actual
    // count.
    ASSERT_EQ(tabs.size(), qsizetype(b.tabs->size()));
    for (qsizetype i = 0; i < tabs.size(); ++i) {
      // Qt holds the position in layout units; converted back to twips it may be off by rounding,
      // hence the tolerance of one.
      EXPECT_NEAR(unitsToTwipsX(tabs[i].position), (*b.tabs)[i].twips, 1) << "stop " << i;
      EXPECT_EQ(tabs[i].type == QTextOption::RightTab, (*b.tabs)[i].right) << "stop " << i;
    }
  }

  // The text alone can't prove a page break: a\par\par b and one\page two both show an empty line
  // between their words, but only the second makes two pages.
  EXPECT_EQ(doc->pageCount(), s.pages);
}

// Lets a row look up the format of a tab character itself, since an underline drawn across tabs is
// how the forms get their blank lines to write on.
const QString kTab = QStringLiteral("\t");

INSTANTIATE_TEST_SUITE_P(
    Rtf, SnippetTest,
    ::testing::Values(
        Snippet{"PlainParagraph", R"(Hello world\par)", "Hello world", {{"Hello"}}},
        Snippet{
            "BoldItalicUnderline",
            R"(\b Bold\b0  \i Italic\i0  \ul Under\ulnone  plain\par)",
            "Bold Italic Under plain",
            {{"Bold", true}, {"Italic", false, true}, {"Under", false, false, true}, {"plain"}}},
        Snippet{"OnOffParameters",
                R"(\b1 x\b0 y\ul1 z\ul0 w\i1 v\i0\par)",
                "xyzwv",
                {{"x", true}, {"y"}, {"z", false, false, true}, {"w"}, {"v", false, true}}},
        Snippet{"PlainResetsCharacterFormat",
                R"(\b\i\ul\fs32 big\plain small\par)",
                "bigsmall",
                {{"big", true, true, true, 16}, {"small", false, false, false, 12}}},
        Snippet{"GroupRestoresFormat",
                R"({\b\fs28 in}out\par)",
                "inout",
                {{"in", true, false, false, 14}, {"out"}}},
        Snippet{
            "HeadingOfTheWorksheet",
            // \f1 is not in the table: the text shows in the default font.
            R"(\pard\qc\f1\b0\fs20\b \b0\b FORM 1\par CHILD SUPPORT GUIDELINES WORKSHEET\b0\par)",
            "FORM 1\nCHILD SUPPORT GUIDELINES WORKSHEET",
            {{"FORM", true}, {"CHILD", true}},
            {{0, Qt::AlignHCenter}, {1, Qt::AlignHCenter}}},
        Snippet{"FontTableMapsToLiberation",
                "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}"
                "{\\f1\\fswiss Arial;}{\\f2\\fmodern Courier New;}}"
                "\\f0 a\\f1 b\\f2 c\\f7 d\\par}",
                "abcd",
                {{"a", false, false, false, 12},
                 {"b", false, false, false, 12, "Liberation Sans"},
                 {"c", false, false, false, 12, "Liberation Mono"},
                 {"d", false, false, false, 12}}},
        Snippet{"FontTableWithoutNumberAndColourTable",
                // The analysis report's header: its one font entry carries no number.
                "{\\rtf1\\ansi \\deflang1033\\deff0{\\fonttbl{\\fswiss \\fcharset0 \\fprq2 "
                "Arial;}}\\margl1440\\margr1440\\margt1440\\margb900\\viewkind1 \\sectd "
                "{\\colortbl ;\\red0\\green0\\blue128;\\red255\\green0\\blue0;}"
                "\\plain\\fs20\\f0 \\b TOTAL INCOME\\b0 :\\par}",
                "TOTAL INCOME:",
                {{"TOTAL", true, false, false, 10, "Liberation Sans"},
                 {":", false, false, false, 10, "Liberation Sans"}}},
        Snippet{"InlineFontTableAndDefaultFont",
                "{\\rtf1\\deff1{\\fonttbl\\f0\\froman Times New Roman;\\f1\\fswiss Arial;}"
                "x\\plain y\\f0 z\\par}",
                "xyz",
                {{"x", false, false, false, 12, "Liberation Sans"},
                 {"y", false, false, false, 12, "Liberation Sans"},
                 {"z", false, false, false, 12}}},
        Snippet{"Escapes", R"(a\\b\{c\}d \'a9 \'80\'93q\'94 caf\'e9\par)",
                QString::fromUtf8("a\\b{c}d \xc2\xa9 \xe2\x82\xac\xe2\x80\x9cq\xe2\x80\x9d "
                                  "caf\xc3\xa9")},
        Snippet{"RawWindows1252Bytes", "caf\xe9 \xa9 2006 \x93ok\x94\\par",
                QString::fromUtf8("caf\xc3\xa9 \xc2\xa9 2006 \xe2\x80\x9cok\xe2\x80\x9d")},
        Snippet{"UnicodeEscapes",
                R"(\u8364?x \uc2\u8212**y {\uc0\u233 z} \uc1\u-10179?\u-8704?\u8364\'80\par)",
                QString::fromUtf8("\xe2\x82\xac"
                                  "x \xe2\x80\x94y \xc3\xa9z "
                                  "\xf0\x9f\x98\x80\xe2\x82\xac")},
        Snippet{"SpecialCharacters",
                R"(\emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote a\~b\par)",
                QString::fromUtf8("\xe2\x80\x94\xe2\x80\x93\xe2\x80\xa2\xe2\x80\x98"
                                  "\xe2\x80\x99\xe2\x80\x9c\xe2\x80\x9d"
                                  "a b")},
        Snippet{"UnknownWordsAreSkipped", R"(\foo\bar12 \baz-3 text\qwerty\par)", "text"},
        Snippet{"UnknownDestinationsAreSkipped",
                R"({\*\foo hidden {nested \b x}}{\info{\title T}{\author A}})"
                R"({\stylesheet{\s0 Normal;}}{\header head}{\*\bkmkstart b}visible\par)",
                "visible",
                {{"visible"}}},
        Snippet{"FieldShowsItsResultOnly",
                R"({\field{\*\fldinst HYPERLINK "x"}{\fldrslt shown}}\par)", "shown"},
        Snippet{"BinaryDataIsSkipped", "a{\\pict\\bin3 }{\\}b\\par", "ab"},
        Snippet{"EmptyParagraphsAndFinalPar", R"(a\par\par b\par)", "a\n\nb"},
        Snippet{"SourceLineBreaksAreNotText", "a\r\nb\r\n\\\r\nc\\par", "ab\nc"},
        Snippet{"Alignment",
                R"(\pard\qc A\par B\par\pard C\par\pard x\qc\par\qr\ql L\par\qj J\par\qr R)",
                "A\nB\nC\nx\nL\nJ\nR",
                {},
                {{0, Qt::AlignHCenter},
                 {1, Qt::AlignHCenter},  // settings stay until the next \pard
                 {2, Qt::AlignLeft},
                 {3, Qt::AlignHCenter},  // a setting after the text still holds for it
                 {4, Qt::AlignLeft},
                 {5, Qt::AlignJustify},
                 {6, Qt::AlignRight}}},
        Snippet{"TabStops",
                R"(\pard \tx360\tqr\tx7450 A.\tab x\tab y\par)"
                R"(\pard \tx360 \tqr \tx6880 \tab b\par)"
                R"(\pard \tx1080\tqr\tx7000 c \plain\fs20\f0\tqr\tx7000 \tab d\par)"
                R"(\pard\tx5000\tx360 e\par\tx720 f\par)",
                "A.\tx\ty\n\tb\nc \td\ne\nf",
                {},
                {{0, Qt::AlignLeft, std::vector<Stop>{{360}, {7450, true}}},
                 {1, Qt::AlignLeft, std::vector<Stop>{{360}, {6880, true}}},
                 {2, Qt::AlignLeft, std::vector<Stop>{{1080}, {7000, true}}},
                 {3, Qt::AlignLeft, std::vector<Stop>{{360}, {5000}}},
                 {4, Qt::AlignLeft, std::vector<Stop>{{360}, {720}, {5000}}}}},
        Snippet{"UnderlineRunsOverTabs",
                R"(\pard \tqr\tx4400\tx4800\tqr\tx9100 x\par\ul\tab\tab\tab  \par)"
                R"(\pard \tx4800\tx9100\plain\fs18\f0\ul Name: Ann\tab Name: Bo \tab \ulnone\par)",
                "x\n\t\t\t \nName: Ann\tName: Bo \t",
                {{kTab, false, false, true},
                 {"Name", false, false, true, 9},
                 {"\tName", false, false, true, 9}}},
        Snippet{
            "PageBreaks", R"(one\par\page two\par\page three\par)", "one\n\ntwo\n\nthree", {}, {}, 3},
        // A page opens with an empty line after a break, as LibreOffice lays it out.
        Snippet{"PageBreakInsideAParagraph", R"(one\page two\par)", "one\n\ntwo", {}, {}, 2},
        Snippet{"ThinSpacerLine",
                R"(a\par\fs6  \par b\par)",
                "a\n \nb",
                {{" ", false, false, false, 3}}}),
    [](const ::testing::TestParamInfo<Snippet>& info) { return info.param.name; });

// An empty paragraph has no character to ask, so its height rests on the block's own character
// format. \fs40 before the \par must give 20 points, and the smaller size set afterwards must not
// reach back to it.
TEST(RtfReader, EmptyParagraphTakesTheSizeOfItsMark) {
  auto doc = testing::read(testing::worksheet(R"(\fs40\par\fs10 x\par)"));
  ASSERT_TRUE(doc);
  EXPECT_DOUBLE_EQ(doc->firstBlock().charFormat().fontPointSize(), 20);
  EXPECT_LT(doc->firstBlock().next().charFormat().fontPointSize(), 20);
}

// Checked through the block's text, because toPlainText would turn the line separator into a
// newline and make it look like a paragraph break.
TEST(RtfReader, LineBreakStaysInsideItsParagraph) {
  auto doc = testing::read(testing::worksheet(R"(one\line two\par)"));
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->blockCount(), 1);
  EXPECT_EQ(doc->firstBlock().text(), QStringLiteral("one") + QChar::LineSeparator + "two");
}

// The lone semicolon opening the table is entry 0, the automatic colour, so \cf1 is the dark blue
// and \cf2 the red. Both \cf0 and an index beyond the table leave the foreground unset.
TEST(RtfReader, ColourTableGivesTextColours) {
  auto doc = testing::read(
      "{\\rtf1{\\colortbl ;\\red0\\green0\\blue128;\\red255\\green0\\blue0;}"
      "\\cf2 red\\cf1 blue\\cf0 auto\\cf9 none\\par}");
  ASSERT_TRUE(doc);
  EXPECT_EQ(formatOf(*doc, "red").foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(formatOf(*doc, "blue").foreground().color(), QColor(0, 0, 128));
  EXPECT_EQ(formatOf(*doc, "auto").foreground().style(), Qt::NoBrush);
  EXPECT_EQ(formatOf(*doc, "none").foreground().style(), Qt::NoBrush);
}

// \fi-360 is a hanging indent: the first line starts 360 twips left of the 720 twip indent, and
// the sign has to survive the conversion.
TEST(RtfReader, IndentsAndSpacingBecomeBlockMargins) {
  auto doc = testing::read(
      testing::worksheet(R"(\pard\li720\ri360\fi-360\sb120\sa240\tx1440 a\tab b\par)"));
  ASSERT_TRUE(doc);
  const QTextBlockFormat f = doc->firstBlock().blockFormat();
  EXPECT_NEAR(unitsToTwipsX(f.leftMargin()), 720, 1);
  EXPECT_NEAR(unitsToTwipsX(f.rightMargin()), 360, 1);
  EXPECT_NEAR(unitsToTwipsX(f.textIndent()), -360, 1);
  // The vertical spacing is checked only by order: \sb120 has to give some space, and \sa240 more
  // than that.
  EXPECT_GT(f.topMargin(), 0);
  EXPECT_GT(f.bottomMargin(), f.topMargin());
  // A stop is measured from the page margin, Qt's from the indented line start.
  ASSERT_EQ(f.tabPositions().size(), 1);
  EXPECT_NEAR(unitsToTwipsX(f.tabPositions()[0].position), 1440 - 720, 1);
}

// Loading replaces the content and is no editing step, so undo must not bring back the old text. A
// refused input has to leave the document as it was.
TEST(RtfReader, ReadingIntoADocumentReplacesWhatWasThere) {
  QTextDocument doc;
  doc.setPlainText("old text");
  LoadResult result;
  ASSERT_TRUE(readRtfInto(testing::worksheet("new\\par"), doc, &result));
  EXPECT_EQ(doc.toPlainText(), "new");
  EXPECT_FALSE(doc.isUndoAvailable());

  // The same result object is passed again, so the refusal has to overwrite what the successful
  // read left in it.
  EXPECT_FALSE(readRtfInto("plain text, not RTF", doc, &result));
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.isEmpty());
  EXPECT_EQ(doc.toPlainText(), "new");
}

// What the preview asks before it shows its window is what the reader refuses.
// Words are found by their whole name, in any length the table holds, and nothing else is:
// neither a word's beginning, nor a longer word, nor the name in capitals.
TEST(RtfReader, ControlWordsAreKnownByTheirWholeName) {
  // Near neighbours sit side by side, such as tab, tb and tx, or u, uc and ul. Several names may
  // share one value, as ulthdashdd does with ul, and mmathPr shows that capitals count where the
  // name has them.
  const std::pair<std::string_view, Word> cases[] = {
      {"par", Word::Par},         {"pard", Word::Pard},          {"pa", Word::Unknown},
      {"parx", Word::Unknown},    {"Par", Word::Unknown},        {"", Word::Unknown},
      {"b", Word::Bold},          {"f", Word::Font},             {"fs", Word::FontSize},
      {"fswiss", Word::FontSwiss}, {"tab", Word::Tab},           {"tb", Word::TabBar},
      {"tx", Word::TabPos},       {"tqr", Word::TabRight},       {"trowd", Word::RowDefaults},
      {"cell", Word::Cell},       {"cellx", Word::CellRight},    {"cel", Word::Unknown},
      {"u", Word::Unicode},       {"uc", Word::UnicodeSkip},     {"ul", Word::Underline},
      {"ulthdashdd", Word::Underline}, {"ulnone", Word::UnderlineNone}, {"mmathPr", Word::SkipDestination},
      {"zzz", Word::Unknown},     {"1", Word::Unknown},          {"keepn", Word::KeepWithNext},
  };
  for (const auto& [word, expected] : cases) EXPECT_EQ(lookUpWord(word), expected) << word;
}

// isRtf must give the same answer as a real read for every text, including {\rtf with neither
// version number nor closing brace, and a space between the brace and the word.
TEST(RtfReader, IsRtfTellsWhatTheReaderTakes) {
  for (const char* text : {"{\\rtf1 x}", " \r\n\t{\\rtf1\\ansi x\\par}", "{\\rtf", "plain text, not RTF", "",
                           "  ", "{\\rt1 x}", "x{\\rtf1 x}", "{ \\rtf1 x}"}) {
    QTextDocument doc;
    EXPECT_EQ(isRtf(text), readRtfInto(text, doc)) << text;
  }
  // The loop only compares the two functions with each other; these fixed answers also pin which
  // way they decide.
  EXPECT_TRUE(isRtf("\r\n{\\rtf1}"));
  EXPECT_FALSE(isRtf("Dear Sir"));
}

// The lookup ignores case and surrounding spaces, an empty name gives the serif default, and a
// name with no known substitute passes through unchanged.
TEST(RtfReader, FontFamiliesOfTheDocumentsMapToInstalledOnes) {
  EXPECT_EQ(installedFontFamily("Times New Roman"), "Liberation Serif");
  EXPECT_EQ(installedFontFamily(" arial "), "Liberation Sans");
  EXPECT_EQ(installedFontFamily("Courier New"), "Liberation Mono");
  EXPECT_EQ(installedFontFamily(""), "Liberation Serif");
  EXPECT_EQ(installedFontFamily("Garamond"), "Garamond");
}

}  // namespace
}  // namespace nvq::richtext
