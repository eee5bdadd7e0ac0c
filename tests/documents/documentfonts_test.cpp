// Every font number a document's text names is one its font table declares: a reader shows
// an undeclared number in a face of its own choosing, not the document's Times New Roman.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "documents/affidavitfixture.h"
#include "documents/analysisreport.h"
#include "documents/coverpage.h"
#include "form1fixture.h"

namespace nvq::testing {
namespace {

// The numbers of the \fN words in the text, split into those inside the font table and
// those outside it. Escaped backslashes and the \fs, \fswiss ... words are no font numbers.
struct FontNumbers {
  std::set<int> declared;
  std::set<int> used;
};

FontNumbers fontNumbers(const std::string& rtf) {
  FontNumbers n;
  int depth = 0, tableDepth = -1;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    const char c = rtf[i];
    if (c == '{') {
      ++depth;
    } else if (c == '}') {
      if (depth == tableDepth) tableDepth = -1;
      --depth;
    } else if (c == '\\' && i + 1 < rtf.size()) {
      if (!std::isalpha(static_cast<unsigned char>(rtf[i + 1]))) {
        ++i;  // a control symbol such as \\ or \{
        continue;
      }
      std::size_t end = i + 1;
      while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[end]))) ++end;
      const std::string word = rtf.substr(i + 1, end - i - 1);
      std::size_t digits = end;
      while (digits < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[digits]))) ++digits;
      if (word == "fonttbl") tableDepth = depth;
      if (word == "f" && digits > end) {
        const int number = std::stoi(rtf.substr(end, digits - end));
        (tableDepth >= 0 ? n.declared : n.used).insert(number);
      }
      i = digits - 1;
    }
  }
  return n;
}

void expectEveryFontDeclared(const std::string& rtf, const std::string& document) {
  ASSERT_FALSE(rtf.empty()) << document << " was not built";
  const FontNumbers n = fontNumbers(rtf);
  EXPECT_FALSE(n.declared.empty()) << document << ": the font table declares no font number";
  for (int f : n.used) EXPECT_TRUE(n.declared.count(f)) << document << " uses font " << f << ", not declared";
}

TEST(FontNumbers, AreReadFromTheTableAndTheText) {
  const FontNumbers n = fontNumbers(R"({\rtf1{\fonttbl{\f0\froman Times;}{\f3\fswiss Arial;}}\fs20\f1 a \\f2 \f20\par})");
  EXPECT_EQ(n.declared, (std::set<int>{0, 3}));
  EXPECT_EQ(n.used, (std::set<int>{1, 20}));
}

struct DocumentKind {
  const char* name;
  std::function<void(Form1Fixture&)> build;
};

void PrintTo(const DocumentKind& k, std::ostream* os) { *os << k.name; }

class DocumentFonts : public Form1Fixture, public ::testing::WithParamInterface<DocumentKind> {};

TEST_P(DocumentFonts, EveryFontNumberUsedIsDeclared) {
  options.showweekly = 1;
  options.showmedpercent = 1;
  caserecord.visitdays = "148 to 166";
  GetParam().build(*this);
  expectEveryFontDeclared(fhh(), GetParam().name);
}

const DocumentKind kKinds[] = {
    {"form1_noncustodial_petitioner", form1worksheets::plainNoncustodialPetitioner},
    {"form1_custodial_petitioner", form1worksheets::plainCustodialPetitioner},
    {"form1_split_custody", form1worksheets::splitCustody},
    {"form1_every_other_year", form1worksheets::everyOtherYear},
    {"form1_shared_custody", form1worksheets::sharedCustody},
    {"form2", form2worksheets::longCase},
    {"cover_page", [](Form1Fixture& f) { CoverPage(f.context).docoverpage(); }},
    {"analysis", [](Form1Fixture& f) { AnalysisReport(f.context).pressAnalysis(); }},
};

INSTANTIATE_TEST_SUITE_P(Documents, DocumentFonts, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<DocumentKind>& i) { return std::string(i.param.name); });

class AffidavitFonts : public AffidavitFixture {};

TEST_F(AffidavitFonts, EveryFontNumberUsedIsDeclaredInBothVariants) {
  longCase();
  builder().dofinancialaffidavit();
  expectEveryFontDeclared(fhh(), "affidavit");
  builder().deb();
  expectEveryFontDeclared(fhh(), "altered affidavit");
}

}  // namespace
}  // namespace nvq::testing
