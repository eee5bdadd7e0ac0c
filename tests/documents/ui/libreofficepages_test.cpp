// The preview breaks each kind of document into the pages LibreOffice makes of it: the same
// number of pages, each starting with the same line, with every option on and with long
// content. Where LibreOffice is not installed the tests say so and are skipped.
#include <gtest/gtest.h>

#include <QTextDocument>

#include <functional>
#include <set>

#include "documents/affidavitfixture.h"
#include "documents/analysisreport.h"
#include "documents/coverpage.h"
#include "documents/form1fixture.h"
#include "documents/ui/renderingcheck.h"
#include "documents/worksheetform2.h"
#include "richtext/rtfreader.h"
#include "support/libreoffice.h"

namespace nvq::testing {
namespace {

// The first characters of a line without its blanks: the two layouts space tabs apart in
// their own ways, but a page starts with the same words.
std::string opening(const std::string& line) {
  std::string letters;
  for (char c : line)
    if (c != ' ' && c != '\t' && letters.size() < 24) letters += c;
  return letters;
}

// Converts the document file in LibreOffice, and prints it from our reader as the preview
// does; expects as many pages in both PDFs, each starting with the same line (as pdftotext
// reads them), and reports both counts. No page may start with the closing block (a line
// that begins with `closing`, or is `closing` when it is a signature line of underscores,
// when given): the block keeps with the text before it, so its page holds more than the
// signatures and the footer.
void expectPagesAsLibreOffice(const std::string& folder, const std::string& name, const std::string& rtfPath,
                              const char* closing) {
  std::filesystem::copy_file(rtfPath, folder + name + ".rtf", std::filesystem::copy_options::overwrite_existing);
  ASSERT_TRUE(convertWithLibreOffice(folder, name)) << "no PDF came out of " << name;
  const auto theirs = pdfLinesByPage(folder, name);
  if (!theirs) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed; the pages are not compared";

  QTextDocument doc;
  const std::string preview = name + "_preview";
  ASSERT_GT(printedPages(rtfPath, QString::fromStdString(folder + preview + ".pdf"), doc), 0);
  const auto ours = pdfLinesByPage(folder, preview);
  ASSERT_TRUE(ours);
  std::cout << name << ": " << ours->size() << " pages in the preview, " << theirs->size()
            << " in LibreOffice\n";
  ASSERT_EQ(ours->size(), theirs->size()) << name << ": the preview and LibreOffice count different pages";
  for (std::size_t i = 0; i < ours->size(); ++i) {
    ASSERT_FALSE((*ours)[i].empty()) << "page " << i + 1 << " is empty in the preview";
    ASSERT_FALSE((*theirs)[i].empty()) << "page " << i + 1 << " is empty in LibreOffice";
    const std::string first = (*ours)[i].front();
    EXPECT_EQ(opening(first), opening((*theirs)[i].front())) << name << ": page " << i + 1
                                                             << " starts with another line";
    if (!closing) continue;
    const std::string line = first.substr(first.find_first_not_of(' '));
    const std::string block = closing;
    EXPECT_FALSE(block[0] == '_' ? line.substr(0, line.find_last_not_of(' ') + 1) == block : line.rfind(block, 0) == 0)
        << name << ": page " << i + 1 << " holds the closing block without the text before it";
  }
}

bool noLibreOffice() { return libreOffice().empty(); }
constexpr const char* kNoLibreOffice =
    "LibreOffice is not installed (no libreoffice or soffice on PATH); the page comparison is skipped";

struct DocumentKind {
  const char* name;
  std::function<void(Form1Fixture&)> build;
  const char* closing = "The undersigned attorney";
};

void PrintTo(const DocumentKind& k, std::ostream* os) { *os << k.name; }

// Every option of the viewing window on.
void everyOption(Form1Fixture& f) {
  f.options.showweekly = 1;
  f.options.showmedpercent = 1;
}

// Every option, a deviation that wraps and long names of the lawyer and the firm.
void longContent(Form1Fixture& f) {
  everyOption(f);
  f.caserecord.deviations = "None; the parents share the travel for visits, each paying one way, and the "
                            "father pays the children's school fees";
  f.caserecord.lawyername = "Alexandra Montgomery-Fitzgerald Worthington-Smythe";
  f.caserecord.firmname = "Worthington-Smythe, Montgomery & Fitzgerald Attorneys at Law, P.L.C.";
}

class PagesAsLibreOffice : public Form1Fixture, public ::testing::WithParamInterface<DocumentKind> {
 public:
  void SetUp() override {
    if (noLibreOffice()) GTEST_SKIP() << kNoLibreOffice;
  }
};

TEST_P(PagesAsLibreOffice, WithEveryOptionBreaksWhereLibreOfficeBreaks) {
  everyOption(*this);
  GetParam().build(*this);
  ASSERT_EQ(viewer.previewPaths.size(), 1u) << "the document was not handed to the preview";
  expectPagesAsLibreOffice(folder.path(), std::string(GetParam().name) + "_every_option", viewer.previewPaths[0],
                           GetParam().closing);
}

TEST_P(PagesAsLibreOffice, WithLongContentBreaksWhereLibreOfficeBreaks) {
  longContent(*this);
  GetParam().build(*this);
  ASSERT_EQ(viewer.previewPaths.size(), 1u) << "the document was not handed to the preview";
  expectPagesAsLibreOffice(folder.path(), std::string(GetParam().name) + "_long", viewer.previewPaths[0],
                           GetParam().closing);
}

const DocumentKind kKinds[] = {
    {"form1_noncustodial_petitioner", form1worksheets::plainNoncustodialPetitioner},
    {"form1_custodial_petitioner", form1worksheets::plainCustodialPetitioner},
    {"form1_visitation", form1worksheets::closingPageRunsOver},
    {"form1_custodial_petitioner_visitation",
     [](Form1Fixture& f) {
       f.caserecord.petitioner = "C";
       f.caserecord.visitdays = "148 to 166";
       f.builder().doform1();
     }},
    {"form1_split_custody", form1worksheets::splitCustody},
    {"form1_every_other_year", form1worksheets::everyOtherYear},
    {"form1_shared_custody", form1worksheets::sharedCustody},
    {"form2_all_options", form2worksheets::withAllOptions},
    {"form2_long", form2worksheets::longCase},
    {"cover_page",
     [](Form1Fixture& f) {
       f.caserecord.petitioner = "C";
       f.caserecord.firmfax = "515-555-0101";
       f.caserecord.copyto1 = "CSRU";
       f.caserecord.copyto2 = "Child Support Recovery Unit, Des Moines";
       CoverPage(f.context).docoverpage();
     },
     nullptr},
    {"analysis", [](Form1Fixture& f) { AnalysisReport(f.context).pressAnalysis(); }, nullptr},
    {"analysis_split_custody",
     [](Form1Fixture& f) {
       f.mainscreen.split = 2;
       f.mainscreen.splitx = "1";
       f.mainscreen.splity = "1";
       AnalysisReport(f.context).pressAnalysis();
     },
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(Documents, PagesAsLibreOffice, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<DocumentKind>& i) { return std::string(i.param.name); });

// The affiant's signature line opens the affidavit's closing block.
constexpr const char* kSignatureLine = "________________________________";

class AffidavitPagesAsLibreOffice : public AffidavitFixture {
 public:
  void SetUp() override {
    if (noLibreOffice()) GTEST_SKIP() << kNoLibreOffice;
  }
  void expectBothVariants(const std::string& name) {
    builder().dofinancialaffidavit();
    ASSERT_EQ(viewer.previewPaths.size(), 1u);
    expectPagesAsLibreOffice(folder.path(), name, viewer.previewPaths.back(), kSignatureLine);
    builder().deb();
    ASSERT_EQ(viewer.previewPaths.size(), 2u);
    expectPagesAsLibreOffice(folder.path(), name + "_altered", viewer.previewPaths.back(), kSignatureLine);
  }
};

TEST_F(AffidavitPagesAsLibreOffice, PlainCaseBreaksWhereLibreOfficeBreaks) { expectBothVariants("affidavit"); }

TEST_F(AffidavitPagesAsLibreOffice, LongCaseBreaksWhereLibreOfficeBreaks) {
  longCase();
  caserecord.name1 = "Johnathan Alexander Montgomery-Fitzgerald Worthington III";
  caserecord.retainer1 = "2500";
  caserecord.retainer2 = "1500";
  caserecord.reqchildsupport = "400";
  caserecord.reqattorneyfees = "100";
  expectBothVariants("affidavit_long");
}

// An installment list that runs onto the next page starts it with its column headings in the
// preview, and the page count is LibreOffice's. (LibreOffice 7.4 does not repeat a heading
// row that an RTF file marks with \trhdr; Word does. So the pages' first lines are not
// compared here.)
TEST_F(AffidavitPagesAsLibreOffice, ALongInstallmentListRepeatsItsHeadingsOnTheNextPage) {
  std::vector<std::string> debts;
  for (int i = 1; i <= 60; ++i) debts.push_back(installmentRow("Loan " + std::to_string(i), "50.00", "900.00"));
  store("installmentdebts", debts);
  builder().dofinancialaffidavit();
  ASSERT_EQ(viewer.previewPaths.size(), 1u);
  const std::string name = "installments";
  std::filesystem::copy_file(viewer.previewPaths[0], folder.path() + name + ".rtf");
  ASSERT_TRUE(convertWithLibreOffice(folder.path(), name));
  QTextDocument doc;
  ASSERT_GT(printedPages(viewer.previewPaths[0], QString::fromStdString(folder.path() + "preview.pdf"), doc), 0);
  const auto pages = pdfLinesByPage(folder.path(), "preview");
  const auto theirs = pdfLinesByPage(folder.path(), name);
  if (!pages || !theirs) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed; the pages are not read";
  EXPECT_EQ(pages->size(), theirs->size());
  int continued = 0;
  for (std::size_t i = 1; i < pages->size(); ++i) {
    auto has = [&](std::size_t page, const char* text) {
      for (const std::string& line : (*pages)[page])
        if (line.find(text) != std::string::npos) return true;
      return false;
    };
    if ((*pages)[i].empty() || !has(i - 1, "Loan 1 ") || !has(i, "Loan ")) continue;
    EXPECT_EQ(opening((*pages)[i].front()), "MonthlyPaymentBalanceDue") << "page " << i + 1;
    ++continued;
  }
  EXPECT_EQ(continued, 1) << "the list did not run onto a second page";

  // Payments and balances stand right-aligned at 4000 and 6000 twips, in both.
  for (const char* pdf : {"preview", "installments"}) {
    const auto words = pdfWords(folder.path(), pdf);
    ASSERT_TRUE(words);
    int seen = 0;
    for (const PdfWord& w : *words) {
      if (w.text == "50.00") EXPECT_NEAR(w.xMax, 72 + 4000 / 20.0, 1.5) << pdf;
      if (w.text == "900.00") EXPECT_NEAR(w.xMax, 72 + 6000 / 20.0, 1.5) << pdf;
      seen += w.text == "50.00";
    }
    EXPECT_GE(seen, 50) << pdf;
  }
}

// A lawyer's fee under a name too long for its column: the name wraps inside the column and
// the amounts stand right-aligned at their stops (5800, 7500 and 9200 twips from the one-inch
// margin), in LibreOffice as in the preview.
TEST_F(AffidavitPagesAsLibreOffice, ALongNameLeavesTheRetainerFeesInTheirColumns) {
  caserecord.name1 = "Johnathan Alexander Montgomery-Fitzgerald Worthington the Third";
  caserecord.retainer1 = "2500";
  builder().dofinancialaffidavit();
  ASSERT_EQ(viewer.previewPaths.size(), 1u);
  const std::string name = "retainer";
  std::filesystem::copy_file(viewer.previewPaths[0], folder.path() + name + ".rtf");
  ASSERT_TRUE(convertWithLibreOffice(folder.path(), name));
  const auto words = pdfWords(folder.path(), name);
  if (!words) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed; the columns are not checked";
  auto rightEdge = [](int twips) { return 72 + twips / 20.0; };
  // The block's lines lie between its caption and the fees' line.
  double caption = -1, feeLine = -1;
  int feePage = -1;
  std::vector<double> fees, encumbrances;
  for (const PdfWord& w : *words) {
    if (w.text == "Retainer" && caption < 0) caption = w.yMin;
    if (w.text == "2500.00") {
      fees.push_back(w.xMax);
      feeLine = w.yMin;
      feePage = w.page;
    }
    if (w.text == "0.00" && w.xMax > rightEdge(6000) && w.xMax < rightEdge(8000)) encumbrances.push_back(w.xMax);
  }
  ASSERT_EQ(fees.size(), 2u) << "the fee stands as market value and as net value";
  EXPECT_NEAR(fees[0], rightEdge(5800), 1.5);
  EXPECT_NEAR(fees[1], rightEdge(9200), 1.5);
  ASSERT_FALSE(encumbrances.empty());
  EXPECT_NEAR(encumbrances[0], rightEdge(7500), 1.5);
  ASSERT_GT(feeLine, caption);
  // The name takes more than one line, and no word of it reaches into the market value's
  // column (its widest amount begins about 40 points left of the stop).
  std::set<double> nameLines;
  for (const PdfWord& w : *words) {
    if (w.page != feePage || w.yMin <= caption || w.yMin > feeLine || w.text == "2500.00" || w.text == "0.00") continue;
    nameLines.insert(w.yMin);
    EXPECT_LT(w.xMax, rightEdge(5800) - 40) << w.text;
  }
  EXPECT_GE(nameLines.size(), 2u) << "the name did not wrap";
}

}  // namespace
}  // namespace nvq::testing
