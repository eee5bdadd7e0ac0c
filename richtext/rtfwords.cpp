/*
 * Turns the name of a control word into its Word value, or into Word::Unknown for a name the table
 * does not hold. makeTable() lists the names, several of which can share one value, and
 * ByFirstLetter rearranges that list once into 26 sorted lists. lookUpWord() builds those lists on
 * its first call and afterwards just reads them. The names are views of string literals, so they
 * stay valid after the map they came from is gone.
 */
#include "richtext/rtfwords.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>
#include <vector>

namespace nvq::richtext {
namespace {

using Table = std::unordered_map<std::string_view, Word>;

// The initializer and both loops only add: emplace leaves an existing key alone, so a name entered
// twice keeps its first value and the later one is ignored without a sign. A new name has to start
// with a lower-case letter, because ByFirstLetter turns that letter into an array index without
// checking it.
Table makeTable() {
  // clang-format off
  Table t{
      {"rtf", Word::Rtf}, {"ansicpg", Word::Ansicpg}, {"mac", Word::CodePageOther},
      {"pc", Word::CodePageOther}, {"pca", Word::CodePageOther}, {"deff", Word::Deff},
      {"margl", Word::MarginLeft}, {"margr", Word::MarginRight}, {"margt", Word::MarginTop},
      {"margb", Word::MarginBottom}, {"marglsxn", Word::MarginLeft},
      {"margrsxn", Word::MarginRight}, {"margtsxn", Word::MarginTop},
      {"margbsxn", Word::MarginBottom},
      {"fonttbl", Word::FontTable}, {"colortbl", Word::ColorTable},
      {"froman", Word::FontRoman}, {"fswiss", Word::FontSwiss}, {"fmodern", Word::FontModern},
      {"fscript", Word::FontScript}, {"fdecor", Word::FontDecor}, {"ftech", Word::FontTech},
      {"fnil", Word::FontNil},
      {"red", Word::Red}, {"green", Word::Green}, {"blue", Word::Blue},
      {"plain", Word::Plain}, {"b", Word::Bold}, {"i", Word::Italic},
      {"ulnone", Word::UnderlineNone}, {"strike", Word::Strike}, {"striked", Word::Strike},
      {"f", Word::Font}, {"fs", Word::FontSize}, {"cf", Word::Color}, {"super", Word::Super},
      {"sub", Word::Sub}, {"nosupersub", Word::NoSuperSub},
      {"pard", Word::Pard}, {"ql", Word::AlignLeft}, {"qc", Word::AlignCenter},
      {"qr", Word::AlignRight}, {"qj", Word::AlignJustify}, {"qd", Word::AlignJustify},
      {"tx", Word::TabPos}, {"tqr", Word::TabRight}, {"tqc", Word::TabCenter},
      {"tqdec", Word::TabDecimal}, {"tb", Word::TabBar}, {"li", Word::LeftIndent},
      {"ri", Word::RightIndent}, {"fi", Word::FirstIndent}, {"sb", Word::SpaceBefore},
      {"sa", Word::SpaceAfter}, {"pagebb", Word::PageBreakBefore},
      {"keepn", Word::KeepWithNext},
      {"par", Word::Par}, {"tab", Word::Tab}, {"line", Word::Line}, {"page", Word::Page},
      {"sect", Word::Sect}, {"sbknone", Word::SectBreakNone}, {"sbkcol", Word::SectBreakNone},
      {"sbkpage", Word::SectBreakPage}, {"sbkeven", Word::SectBreakPage},
      {"sbkodd", Word::SectBreakPage},
      {"u", Word::Unicode}, {"uc", Word::UnicodeSkip}, {"bin", Word::Bin},
      {"emdash", Word::EmDash}, {"endash", Word::EnDash}, {"bullet", Word::Bullet},
      {"lquote", Word::LeftQuote}, {"rquote", Word::RightQuote},
      {"ldblquote", Word::LeftDoubleQuote}, {"rdblquote", Word::RightDoubleQuote},
      {"emspace", Word::EmSpace}, {"enspace", Word::EnSpace}, {"qmspace", Word::QuarterSpace},
      {"trowd", Word::RowDefaults}, {"trleft", Word::RowLeft},
      {"trhdr", Word::RowHeader}, {"cellx", Word::CellRight}, {"intbl", Word::InTable},
      {"cell", Word::Cell}, {"row", Word::Row},
  };
  // Every underline style shows as a plain underline.
  for (std::string_view u : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave",
                             "ulldash", "ulth", "ulthd", "ulthdash", "ulthdashd", "ulthdashdd",
                             "ulthldash", "ululdbwave", "ulw", "ulwave"})
    t.emplace(u, Word::Underline);
  // Destinations whose content is not part of the page text.
  for (std::string_view d : {"info", "stylesheet", "header", "headerl", "headerr", "headerf",
                             "footer", "footerl", "footerr", "footerf", "pict", "object",
                             "footnote", "annotation", "xe", "tc", "txe", "rxe", "listtable",
                             "listoverridetable", "revtbl", "filetbl", "pntext", "pntxta",
                             "pntxtb", "fldinst", "private", "themedata", "colorschememapping",
                             "datastore", "latentstyles", "generator", "rsidtbl", "xmlnstbl",
                             "userprops", "docvar", "template", "bkmkstart", "bkmkend", "atnid",
                             "atnauthor", "nonshppict", "shp", "shpinst", "sp", "sn", "sv",
                             "mmathPr"})
    t.emplace(d, Word::SkipDestination);
  // clang-format on
  return t;
}

// The words by their first letter, each letter's shortest first: a document of ours holds
// hundreds of thousands of words, nearly all of them a handful of short ones, and comparing
// a few lengths is cheaper than hashing the word.
struct ByFirstLetter {
  // Index 0 holds the words in 'a' and index 25 those in 'z', so "fs" lies under 'f' - 'a' = 5. A
  // letter without words keeps an empty list.
  std::array<std::vector<std::pair<std::string_view, Word>>, 26> words;
  ByFirstLetter() {
    for (const auto& [name, w] : makeTable()) words[static_cast<std::size_t>(name[0] - 'a')].emplace_back(name, w);
    for (auto& list : words)
      std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        // Equal lengths fall back to alphabetical order, so the lists come out the same whatever
        // order the unordered_map yields. The search itself relies on the lengths alone.
        return a.first.size() != b.first.size() ? a.first.size() < b.first.size() : a.first < b.first;
      });
  }
};
}  // namespace

// For "fs" the search passes "f" as too short, compares "fi" and then finds "fs", Word::FontSize.
// An unlisted "fz" goes on to "fnil", whose four letters end the search. The comparison is exact:
// capitals count, and a number still attached, as in "fs24", gives Word::Unknown.
Word lookUpWord(std::string_view word) {
  // A local static is initialized once, at the first call, even when several threads call
  // together.
  static const ByFirstLetter table;
  // The test for an empty word comes first because word[0] may not be read without it; the range
  // test keeps the index below within 0 to 25.
  if (word.empty() || word[0] < 'a' || word[0] > 'z') return Word::Unknown;
  for (const auto& [name, w] : table.words[static_cast<std::size_t>(word[0] - 'a')]) {
    if (name.size() < word.size()) continue;
    // No later name in the list is shorter than this one, so none can match.
    if (name.size() > word.size()) break;
    if (name == word) return w;
  }
  return Word::Unknown;
}

}  // namespace nvq::richtext
