// An outside reader's view of the documents: where LibreOffice is installed, each kind of
// document, plain and long, converts to a PDF with the pages our preview gives it, and no
// page holds only the footer. Where LibreOffice is not installed the tests say so and are
// skipped; the page text is read with pdftotext (poppler-utils).
#include <gtest/gtest.h>

#include <functional>

#include "documents/affidavitfixture.h"
#include "documents/analysisreport.h"
#include "documents/coverpage.h"
#include "form1fixture.h"
#include "support/libreoffice.h"

namespace nvq::testing {
namespace {

// Converts the RTF file `name`.rtf of the folder to PDF in LibreOffice and checks its
// pages: their number, and that each carries more than the footer (a line starting with
// `footer`).
void expectPagesInLibreOffice(const std::string& folder, const std::string& name, int pages,
                              const std::string& footer) {
  ASSERT_TRUE(convertWithLibreOffice(folder, name)) << "no PDF came out of " << folder << name << ".rtf";
  EXPECT_EQ(pdfPages(fileBytes(folder + name + ".pdf")), pages);

  const auto text = pdfLinesByPage(folder, name);
  if (!text) {
    std::cout << "pdftotext (poppler-utils) is not installed; the page text is not checked\n";
    return;
  }
  for (std::size_t i = 0; i < text->size(); ++i) {
    bool other = false;
    for (const std::string& line : (*text)[i]) {
      const auto start = line.find_first_not_of(" \t");
      if (line.compare(start, footer.size(), footer) != 0) other = true;
    }
    EXPECT_TRUE(other) << "page " << i + 1 << " holds only the footer, or nothing";
  }
}

void expectPagesInLibreOffice(const std::string& folder, const std::string& name, const std::string& rtfText,
                              int pages, const std::string& footer) {
  ASSERT_FALSE(rtfText.empty());
  ASSERT_EQ(writeDocumentFile(folder + name + ".rtf", rtfText), 0);
  expectPagesInLibreOffice(folder, name, pages, footer);
}

struct DocumentKind {
  const char* name;
  int pages;
  std::function<void(Form1Fixture&)> build;
};

void PrintTo(const DocumentKind& k, std::ostream* os) { *os << k.name; }

class LibreOfficeConversion : public Form1Fixture, public ::testing::WithParamInterface<DocumentKind> {
 public:
  void SetUp() override {
    if (libreOffice().empty())
      GTEST_SKIP() << "LibreOffice is not installed (no libreoffice or soffice on PATH); "
                      "the outside conversion check is skipped";
  }
};

TEST_P(LibreOfficeConversion, ConvertsToPdfWithItsPages) {
  GetParam().build(*this);
  expectPagesInLibreOffice(folder.path(), GetParam().name, fhh(), GetParam().pages, "Prepared by Drussel & Karvey");
}

const DocumentKind kKinds[] = {
    {"form1_plain_noncustodial_petitioner", 3, form1worksheets::plainNoncustodialPetitioner},
    {"form1_plain_custodial_petitioner", 3,
     [](Form1Fixture& f) {
       f.caserecord.petitioner = "C";
       f.builder().doform1();
     }},
    {"form1_closing_page_runs_over", 4, form1worksheets::closingPageRunsOver},
    {"form1_split_custody", 3, form1worksheets::splitCustody},
    {"form1_every_other_year", 6, form1worksheets::everyOtherYear},
    {"form1_shared_custody", 6, form1worksheets::sharedCustody},
    {"form2_plain", 2, form2worksheets::plainCase},
    {"form2_with_all_options", 2, form2worksheets::withAllOptions},
    {"form2_long", 3, form2worksheets::longCase},
    {"cover_page", 1, [](Form1Fixture& f) { CoverPage(f.context).docoverpage(); }},
    {"analysis", 2, [](Form1Fixture& f) { AnalysisReport(f.context).pressAnalysis(); }},
};

INSTANTIATE_TEST_SUITE_P(Documents, LibreOfficeConversion, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<DocumentKind>& i) { return std::string(i.param.name); });

class LibreOfficeAffidavit : public AffidavitFixture {
 public:
  void SetUp() override {
    if (libreOffice().empty())
      GTEST_SKIP() << "LibreOffice is not installed (no libreoffice or soffice on PATH); "
                      "the outside conversion check is skipped";
  }
};

TEST_F(LibreOfficeAffidavit, BothVariantsConvertWithTheirPages) {
  builder().dofinancialaffidavit();
  expectPagesInLibreOffice(folder.path(), "affidavit", fhh(), 3, "Prepared by Drussel & Karvey");
  builder().deb();
  expectPagesInLibreOffice(folder.path(), "altered_affidavit", fhh(), 2, "Prepared with Norvane 2006");
  longCase();
  builder().dofinancialaffidavit();
  expectPagesInLibreOffice(folder.path(), "affidavit_long", fhh(), 4, "Prepared by Drussel & Karvey");
}

TEST(LibreOfficeQuestionnaire, ConvertsToOnePage) {
  if (libreOffice().empty()) GTEST_SKIP() << "LibreOffice is not installed; the outside conversion check is skipped";
  TemporaryFolder folder;
  std::filesystem::copy_file(NVQ_PROGRAM_DIR "/questionaire.rtf", folder.path() + "questionaire.rtf");
  expectPagesInLibreOffice(folder.path(), "questionaire", 1, "Prepared by ");
}

}  // namespace
}  // namespace nvq::testing
