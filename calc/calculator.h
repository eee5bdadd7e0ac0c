#pragma once
// The guideline calculation: from the case record to each parent's 2006 federal and Iowa
// tax, FICA and net monthly income, and from there to the monthly child support.
//
// `calc` runs the steps in their fixed order and leaves every figure in the calculation
// state, where the documents and the client file read them. It writes back into the case
// record only the credit amounts of the additional tax credits page (unless they are
// locked) and a child care count that cannot be zero; both are observable fields, so the
// bound controls follow. Everything else it shows goes through CalcOutput.
//
// A run either completes or stops at its first failure (in practice: a guideline schedule
// file that is missing or too short); then the support box stays empty and the
// program-folder recovery `network` runs. `calc` never throws.
#include <memory>
#include <string>

#include "calc/calcoutput.h"
#include "calc/guidelineschedule.h"
#include "calc/twentypercent.h"
#include "common/caserecord.h"
#include "common/calcstate.h"
#include "common/dialogs.h"
#include "common/mainscreenstate.h"
#include "platform/folders.h"

namespace nvq {

class Calculator {
 public:
  // programFolder: where the guideline schedule files are read. networkPathFile: the file
  // in which the recovery records the program folder the user typed (in place of
  // "c:\xnvqnet06.dat"; see defaultNetworkPathFile).
  Calculator(Caserecord& record, CalcState& state, MainScreenState& mainScreen,
             TwentyPercentFlags& twenty, CalcOutput& output, Dialogs& dialogs,
             std::string programFolder, std::string networkPathFile);
  ~Calculator();
  Calculator(const Calculator&) = delete;
  Calculator& operator=(const Calculator&) = delete;

  void calc() noexcept;
  // Whether the last run stopped at a failure (its figures are not the case's); documents
  // and what-if passes build nothing from such a run.
  bool lastRunFailed() const { return lastRunFailed_; }

  // The routines `calc` runs, each for both parents unless its name says which. They read
  // and write the same record and state, and may be run on their own.
  void secalc1();
  void secalc2();
  void exemptincome();
  void childcare1();
  void childcare2();
  void childcarecalculation();
  void childtaxcreditphaseout();
  // The program-folder recovery, run when a calculation fails.
  void network();

  const std::string& programFolder() const { return programFolder_; }
  const std::string& networkPathFile() const { return networkPathFile_; }

 private:
  struct Parent;

  void run();
  void federalIncomeAndDeductions();
  void taxableIncome();
  void federalTaxAndCredits();
  void iowaIncomeTax();
  void fica();
  void deductionsAndNetIncome();
  void guidelineSupport();
  void showSupport(double amount);
  void handOff(double amount);

  void secalc(Parent& p, const char* message);
  void childcare(Parent& p, const char* alertTitle, const char* message);

  Caserecord& record_;
  CalcState& state_;
  MainScreenState& mainScreen_;
  TwentyPercentFlags& twenty_;
  CalcOutput& output_;
  Dialogs& dialogs_;
  std::string programFolder_;
  std::string networkPathFile_;
  GuidelineSchedule schedule_;

  std::unique_ptr<Parent> nc_, c_;  // the noncustodial and the custodial parent's fields
  bool running_ = false;
  bool lastRunFailed_ = false;
  bool supportShown_ = false;
  std::string scheduleProblem_;  // the last run's, for the recovery's first question
};

// The path file of the program-folder recovery: the Windows program's "c:\xnvqnet06.dat",
// which lives in the program's own configuration folder.
std::string defaultNetworkPathFile(const platform::Folders& folders);

}  // namespace nvq
