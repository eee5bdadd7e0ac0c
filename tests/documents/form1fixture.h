#pragma once
// A case with both parents' figures, a calculation stand-in that writes them, a viewer
// that records what it was handed, and a program folder of its own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "calc/calculator.h"
#include "documents/worksheetform1.h"
#include "documents/worksheetform2.h"
#include "support/scripteddialogs.h"

namespace nvq::testing {

class RecordingViewer : public DocumentViewer {
 public:
  bool previewTakesFiles = true;
  int wordProcessorError = 0;
  std::vector<std::string> previewed;  // file names shown in the preview
  std::vector<std::string> previewPaths;
  std::vector<std::string> handedToWordProcessor;

  bool showInPreview(const std::string& path, const std::string& fileName) override {
    previewPaths.push_back(path);
    if (!previewTakesFiles) return false;
    previewed.push_back(fileName);
    return true;
  }
  int startWordProcessor(const std::string& path) override {
    handedToWordProcessor.push_back(path);
    return wordProcessorError;
  }
};

inline std::string readFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A fresh folder under the system's temporary folder, removed again at the end.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    auto base = std::filesystem::temp_directory_path();
    for (int i = 0;; ++i) {
      path_ = base / ("nvq-documents-" + std::to_string(::getpid()) + "-" + std::to_string(i));
      if (std::filesystem::create_directory(path_)) break;
    }
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string path() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

// What a document is built from: the case, the calculation, the main screen, the viewing
// options, dialogs that answer as scripted, a recording viewer and a program folder.
struct DocumentParts {
  // The clock stands at 15:07:09 so the printed time is known.
  static std::tm fixedClock() {
    std::tm t{};
    t.tm_hour = 15;
    t.tm_min = 7;
    t.tm_sec = 9;
    return t;
  }

  TemporaryFolder folder;
  Caserecord caserecord;
  CalcState calcstate;
  MainScreenState mainscreen;
  ViewingOptions options;
  int twentypercent = 0;
  EveryOtherYearValues everyOtherYear;
  SharedCustodyValues sharedCustody;
  ScriptedDialogs dialogs;
  RecordingViewer viewer;

  // The case every document fixture starts from: the firm, the parties and the court, each
  // parent's first employer and the noncustodial parent's pension and union dues.
  void sharedCase() {
    mainscreen.startdir = folder.path();
    mainscreen.firmname = "Drussel & Karvey";
    caserecord.name1 = "John Smith";
    caserecord.name2 = "Mary Smith";
    caserecord.pemp1name = "Acme Tools";
    caserecord.remp1name = "City Library";
    caserecord.petitioner = "NC";
    caserecord.represent = "Petitioner";
    caserecord.docket = "DM 1234";
    caserecord.county = "Polk";
    caserecord.pension1 = "1200.00";
    caserecord.uniondues1 = "300.00";
  }

  // Each parent's income figures of the shared case as a calculation writes them.
  void sharedFigures() {
    CalcState& s = calcstate;
    s.ti1 = 52000; s.eic1 = 0; s.nmi1 = 3500; s.ftl1 = 3800; s.pe1 = 3; s.estl1 = 2505.2;
    s.ficatax1 = 3825; s.ncce1 = 0; s.add1 = 0;
    s.ti2 = 24000; s.eic2 = 0; s.nmi2 = 1000; s.ftl2 = 0; s.pe2 = 2; s.estl2 = -180;
    s.ficatax2 = 1836; s.ncce2 = 1700; s.add2 = 0;
  }

  // These parts with the given calculation and split-custody runs.
  DocumentContext contextWith(CalculationRun calc, CalculationRun split) {
    return DocumentContext{caserecord,    calcstate,      mainscreen,    options,
                           twentypercent, everyOtherYear, sharedCustody, dialogs,
                           viewer,        std::move(calc), std::move(split), fixedClock};
  }
};

class Form1Fixture : public ::testing::Test, public DocumentParts {
 public:
  Form1Fixture() {
    sharedCase();
    caserecord.pemp1gyi = "50000";
    caserecord.remp1gyi = "24000";
    caserecord.filingstatus1 = "Single";
    caserecord.filingstatus2 = "Head of House";
    caserecord.dependents1 = "2";
    caserecord.dependents2 = "1";
    caserecord.fedcredit1 = "1000.00";
    caserecord.fedcredit2 = "";
    caserecord.statecredit1 = "40.00";
    caserecord.statecredit2 = "";
    caserecord.priorss1 = "100.00";
    caserecord.priorms1 = "50.00";
    caserecord.qadc1 = "0";
    caserecord.qadc2 = "0";
    caserecord.ccchildren2 = "1";
    caserecord.ccexpense2 = "3000.00";
    caserecord.childrenforsupport = "2";
    caserecord.visitdays = "0 to 127";
    caserecord.exhibit = "A";
    caserecord.incimpp = "20000";
    caserecord.incimpr = "15000";
    caserecord.estincp = "52000";
    caserecord.estincr = "24000";
    caserecord.requestedsupportamt = "$400.00";
    caserecord.lawyername = "Ann Lawyer";
    caserecord.lawyerpin = "AT0001";
    caserecord.firmname = "Lawyer & Lawyer";
  }

  // Writes the figures of the case as a calculation would; extra() may change them.
  int calculate() {
    ++calcRuns;
    if (calcError != 0 && calcRuns >= failFromRun) return calcError;
    sharedFigures();
    CalcState& s = calcstate;
    s.fyr1 = 50000; s.set1 = 0; s.fpe1 = 9900; s.fs1 = 5150; s.sspo1 = 0; s.ntif1 = 34950;
    s.bftl1 = 4800; s.syr1 = 50000; s.iowasd1 = 1650; s.ntis1 = 44550; s.stl1 = 2500;
    s.iacred1 = 120; s.ncsts = 165.2; s.ncstsp = 0.07; s.temp1c = 0; s.ficayr1 = 50000;
    s.cce1 = 0; s.temp1f = 0; s.temp1s = 0; s.nai1 = 42000;
    s.fyr2 = 24000; s.set2 = 0; s.fpe2 = 6600; s.fs2 = 7550; s.sspo2 = 0; s.ntif2 = 9850;
    s.bftl2 = 1000; s.syr2 = 24000; s.iowasd2 = 4060; s.ntis2 = 19940; s.stl2 = 700;
    s.iacred2 = 80; s.csts = 0; s.cstsp = 0; s.temp2c = 250; s.ficayr2 = 24000; s.cce2 = 3000;
    s.temp2f = 600; s.temp2s = 450; s.nai2 = 12000;
    s.gp = 0.2275; s.msa = 400;
    if (extra) extra();
    return 0;
  }

  WorksheetForm1 builder() { return WorksheetForm1(context); }
  // The same parts over a real calculation in place of the stand-in.
  DocumentContext calculatingContext(Calculator& calculator) {
    return contextWith(
        [&calculator] {
          calculator.calc();
          return calculator.lastRunFailed() ? 53 : 0;
        },
        [] { return 0; });
  }
  const std::string& fhh() const { return calcstate.fhh; }
  std::string written(const std::string& name = "~form1.tmp") const {
    return readFileBytes(folder.path() + name);
  }

  int calcRuns = 0;
  int splitRuns = 0;
  int calcError = 0;
  int failFromRun = 1;
  std::function<void()> extra;
  DocumentContext context = contextWith([this] { return calculate(); },
                                         [this] {
                                           ++splitRuns;
                                           return 0;
                                         });
};

// Every brace of the text that is not escaped opens or closes a group; a valid document
// is one group, closed by its last brace, with nothing but line ends after it.
inline bool bracesBalance(const std::string& rtf) {
  if (rtf.empty() || rtf[0] != '{') return false;
  int depth = 0;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\') {
      ++i;
    } else if (rtf[i] == '{') {
      ++depth;
    } else if (rtf[i] == '}') {
      if (--depth < 0) return false;
      if (depth == 0) return rtf.find_first_not_of(" \r\n", i + 1) == std::string::npos;
    }
  }
  return false;
}

// Worksheets that both whole-document tests (the conversion and the rendering) build: the
// plain case, split custody, every other year and shared custody.
namespace form1worksheets {

inline void plainNoncustodialPetitioner(Form1Fixture& f) { f.builder().doform1(); }

inline void plainCustodialPetitioner(Form1Fixture& f) {
  f.caserecord.petitioner = "C";
  f.builder().doform1();
}

inline void splitCustody(Form1Fixture& f) {
  f.mainscreen.split = 2;
  f.mainscreen.splitx = "1";
  f.mainscreen.splity = "1";
  f.mainscreen.sp4 = 250;
  f.mainscreen.sp5 = 200;
  f.mainscreen.splitowe = "NC";
  f.mainscreen.splitowe1 = "$50.00";
  f.builder().doform1();
}

inline void everyOtherYear(Form1Fixture& f) {
  f.everyOtherYear = {"2", "Head of House", "0", "Single", "0", "2", "Single", "Head of House", {}, {}};
  f.calcstate.everyotheryear = 1;
  f.builder().doform1();
}

inline void sharedCustody(Form1Fixture& f) {
  f.calcstate.sharedcustody = 1;
  f.builder().doform1();
  f.sharedCustody.sc1 = "$400.00 is owed by John Smith";
  f.sharedCustody.year2 = 250;
  f.sharedCustody.difference = 150;
  f.sharedCustody.party = "John Smith";
  f.calcstate.sharedcustody = 2;
  f.builder().doform1();
}

// A plain closing page that runs over: visitation, the weekly amounts and the medical share.
inline void closingPageRunsOver(Form1Fixture& f) {
  f.options.showweekly = 1;
  f.options.showmedpercent = 1;
  f.caserecord.visitdays = "148 to 166";
  f.builder().doform1();
}

}  // namespace form1worksheets

// Worksheet Form 2 for the whole-document tests: plain, with both options, and long.
namespace form2worksheets {

inline void plainCase(Form1Fixture& f) { WorksheetForm2(f.context).doform2(); }

inline void withAllOptions(Form1Fixture& f) {
  f.options.showweekly = 1;
  f.options.showmedpercent = 1;
  WorksheetForm2(f.context).doform2();
}

// Every option on, visitation, three children (two fewer-children runs in section VIII)
// and qualified additional dependents in section IX.
inline void longCase(Form1Fixture& f) {
  f.options.showweekly = 1;
  f.options.showmedpercent = 1;
  f.caserecord.childrenforsupport = "3";
  f.caserecord.visitdays = "148 to 166";
  f.caserecord.deviations = "None; the parents share the travel for visits, each paying one way";
  f.caserecord.qadclist = std::vector<std::string>{"Ann Smith               01/02/03  Y N N Y",
                                                   "Bob Smith               04/05/06  N Y N N",
                                                   "Cal Smith               07/08/09  N N Y N"};
  WorksheetForm2(f.context).doform2();
}

}  // namespace form2worksheets

}  // namespace nvq::testing
