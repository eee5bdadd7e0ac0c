// An outside reader's view of the documents: where LibreOffice is installed, each kind of
// document, plain and long, converts to a PDF with the pages our preview gives it, and no
// page holds only the footer. Where LibreOffice is not installed the tests say so and are
// skipped; the page text is read with pdftotext (poppler-utils).
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <regex>
#include <sstream>

#include "caseinfo/affidavitfixture.h"
#include "documents/analysisreport.h"
#include "documents/coverpage.h"
#include "form1fixture.h"

extern char** environ;

namespace nvq::testing {
namespace {

std::string findOnPath(const char* program) {
  const char* path = std::getenv("PATH");
  if (!path) return {};
  std::stringstream dirs(path);
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (dir.empty()) continue;
    std::string candidate = dir + "/" + program;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

// Runs the program with its arguments (no shell) and returns its exit status, -1 when it
// could not be started.
int run(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid;
  if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string libreOffice() {
  std::string office = findOnPath("libreoffice");
  return office.empty() ? findOnPath("soffice") : office;
}

int pdfPages(const std::string& pdf) {
  static const std::regex page(R"(/Type\s*/Page(?![s\w]))");
  return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

// Converts the RTF file `name`.rtf of the folder to PDF in LibreOffice and checks its
// pages: their number, and that each carries more than the footer (a line starting with
// `footer`).
void expectPagesInLibreOffice(const std::string& folder, const std::string& name, int pages,
                              const std::string& footer) {
  const std::string rtf = folder + name + ".rtf";
  ASSERT_EQ(run({libreOffice(), "-env:UserInstallation=file://" + folder + "profile", "--headless", "--convert-to",
                 "pdf", "--outdir", folder, rtf}),
            0)
      << "the converter failed";
  const std::string pdf = readFileBytes(folder + name + ".pdf");
  ASSERT_EQ(pdf.rfind("%PDF", 0), 0u) << "no PDF came out of " << rtf;
  EXPECT_EQ(pdfPages(pdf), pages);

  const std::string pdftotext = findOnPath("pdftotext");
  if (pdftotext.empty()) {
    std::cout << "pdftotext (poppler-utils) is not installed; the page text is not checked\n";
    return;
  }
  ASSERT_EQ(run({pdftotext, "-layout", folder + name + ".pdf", folder + name + ".txt"}), 0);
  std::stringstream text(readFileBytes(folder + name + ".txt"));
  int number = 0;
  for (std::string page; std::getline(text, page, '\f');) {
    if (++number > pages) break;  // the text ends with a form feed
    bool other = false;
    std::stringstream lines(page);
    for (std::string line; std::getline(lines, line);) {
      const auto start = line.find_first_not_of(" \t");
      if (start != std::string::npos && line.compare(start, footer.size(), footer) != 0) other = true;
    }
    EXPECT_TRUE(other) << "page " << number << " holds only the footer, or nothing";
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
