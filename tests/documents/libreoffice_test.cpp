// An outside reader's view of the worksheet: where LibreOffice is installed, each kind of
// Worksheet Form 1 must convert to a PDF. Where it is not installed the test says so and
// is skipped.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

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

struct WorksheetKind {
  const char* name;
  std::function<void(Form1Fixture&)> build;
};

void PrintTo(const WorksheetKind& k, std::ostream* os) { *os << k.name; }

class LibreOfficeConversion : public Form1Fixture, public ::testing::WithParamInterface<WorksheetKind> {
 public:
  void SetUp() override {
    office = findOnPath("libreoffice");
    if (office.empty()) office = findOnPath("soffice");
    if (office.empty()) GTEST_SKIP() << "LibreOffice is not installed (no libreoffice or soffice on PATH); "
                                        "the outside conversion check is skipped";
  }
  std::string office;
};

TEST_P(LibreOfficeConversion, TheWorksheetConvertsToPdf) {
  options.showweekly = 1;
  options.showmedpercent = 1;
  GetParam().build(*this);
  ASSERT_FALSE(fhh().empty());
  const std::string rtf = folder.path() + GetParam().name + ".rtf";
  ASSERT_EQ(writeDocumentFile(rtf, fhh()), 0);
  int status = run({office, "-env:UserInstallation=file://" + folder.path() + "profile", "--headless",
                    "--convert-to", "pdf", "--outdir", folder.path(), rtf});
  ASSERT_EQ(status, 0) << "the converter failed";
  std::string pdf = readFileBytes(folder.path() + GetParam().name + ".pdf");
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u) << "no PDF came out of " << rtf;
}

const WorksheetKind kVariants[] = {
    {"plain_noncustodial_petitioner", form1worksheets::plainNoncustodialPetitioner},
    {"plain_custodial_petitioner",
     [](Form1Fixture& f) {
       f.caserecord.petitioner = "C";
       f.caserecord.visitdays = "148 to 166";
       f.builder().doform1();
     }},
    {"split_custody", form1worksheets::splitCustody},
    {"every_other_year", form1worksheets::everyOtherYear},
    {"shared_custody", form1worksheets::sharedCustody},
};

INSTANTIATE_TEST_SUITE_P(Form1, LibreOfficeConversion, ::testing::ValuesIn(kVariants),
                         [](const ::testing::TestParamInfo<WorksheetKind>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace nvq::testing
