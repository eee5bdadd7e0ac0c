#pragma once
// Worksheet Form 2, the two-page Child Support Guidelines Worksheet: page 1 with both
// parents' incomes and monthly deductions side by side and sections I to IV; page 2 with
// extraordinary visitation (V), deviations (VI), the recommended support (VII, VII-a), the
// support for fewer children (VIII), qualified additional dependents (IX), the uncovered
// medical shares (X), the oath, the attorney's certificate and the footer.
#include <string>

#include "documents/documentcontext.h"

namespace nvq {

class WorksheetForm2 {
 public:
  explicit WorksheetForm2(DocumentContext& context) : c_(context) {}

  // Recalculates the case, builds the worksheet in `fhh` and shows it. Refused in split
  // custody.
  void doform2();

  const PreviewOutcome& lastOutcome() const { return lastOutcome_; }

 private:
  void pageOne();
  void deductionRows();
  void sectionsOneToFour();
  void pageTwoToSectionVIII();
  void visitationBlock();
  void sectionVIII();
  void fewerChildrenRun(bool second);
  void sectionIX();
  void sectionX();
  void closing();
  void runCalculation(int stage);

  void add(const std::string& piece) { c_.calcstate.fhh += piece; }
  void line(const std::string& piece) { c_.calcstate.fhh += piece + "\r\n"; }

  DocumentContext& c_;
  int stage_ = 0;
  PreviewOutcome lastOutcome_{PreviewResult::Failed, {}};
};

}  // namespace nvq
