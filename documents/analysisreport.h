#pragma once
// The tax and guideline analysis report: every figure of the calculation for both parents
// side by side, the guideline amount (or the split-custody figures), the effect of each
// way of claiming the children as tax dependents, and warnings about unusual entries and
// incomes close to a cutoff of the guideline tables. A working paper: no caption, no
// signatures, no footer.
#include <string>

#include "documents/documentcontext.h"

namespace nvq {

// An amount as the report's columns print it: "###0.00" made exactly 12 characters, cut
// to its first 12 or led by blanks.
std::string analysisValue(double v);

class AnalysisReport {
 public:
  explicit AnalysisReport(DocumentContext& context) : c_(context) {}

  // The ANALYSIS command (the hidden button of the viewing window): recalculates, builds
  // the report, puts it in `fhh` and shows it.
  void pressAnalysis();

  const PreviewOutcome& lastOutcome() const { return lastOutcome_; }

 private:
  void incomeAndFederal();
  void iowaFicaAndDeductions();
  void guidelineAmount();
  void splitCustody();
  void effects();
  void dependentsPasses();
  void warnings();
  void closingNotes();
  void runCalculation(int stage);

  void add(const std::string& piece) { text_ += piece; }
  void line(const std::string& piece) { text_ += piece + "\r\n"; }
  void valueRow(const std::string& label, double noncustodial, double custodial, bool setting = true,
                const char* end = "\\par");
  void rule(bool plainSetting);

  DocumentContext& c_;
  std::string text_;
  int stage_ = 0;
  PreviewOutcome lastOutcome_{PreviewResult::Failed, {}};
};

}  // namespace nvq
