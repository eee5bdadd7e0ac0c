#pragma once
// Worksheet Form 1, the Child Support Guidelines Worksheet filed with an Iowa court:
// sections I and II (net monthly income of the petitioner and of the respondent), III (the
// guideline amount, with its split-custody form), IV (extraordinary visitation), V
// (special findings), VI (uncovered medical expenses), the sworn statement, the
// attorney's certificate and the footer. The every-other-year and shared-custody
// calculators use the same builder to put two worksheets and their offset into one
// document.
#include <functional>
#include <string>

#include "documents/documentcontext.h"

namespace nvq {

class WorksheetForm1 {
 public:
  explicit WorksheetForm1(DocumentContext& context) : c_(context) {}

  // Recalculates the case, builds the worksheet in `fhh` and shows it (a first
  // shared-custody pass keeps its text in `fpass1` instead).
  void doform1();

  // The heading and sections I and II with the noncustodial parent petitioning, and with
  // the custodial parent petitioning. Each appends to `fhh`.
  void ncpetform1();
  void cpetform1();

  // What the last doform1 handed to the preview (Failed also when nothing was written).
  const PreviewOutcome& lastOutcome() const { return lastOutcome_; }

 private:
  enum class Builder { NoncustodialPetitioner, CustodialPetitioner };
  struct Parent;  // one parent's figures and entered values

  Parent parent(int which) const;
  void parentBlock(const Parent& p, bool custodial, bool petitionerSection, Builder builder);
  // Appends one row; a failure while building it is the builder's (see the .cpp).
  void row(const std::function<std::string()>& text);

  void worksheetPasses();
  void sectionIII();
  void sectionIIINormal();
  void sectionIIISplit();
  void sectionIV();
  void everyOtherYearSummary();
  void sharedCustodySummary();
  void sectionV();
  void sectionVI();
  void swornStatement();
  void certificate();
  void footer();
  void runCalculation(int stage);
  void putOnMainScreen(const std::string& dependents1, const std::string& dependents2,
                       const std::string& filingstatus1, const std::string& filingstatus2);

  void add(const std::string& piece) { c_.calcstate.fhh += piece; }
  void line(const std::string& piece) { c_.calcstate.fhh += piece + "\r\n"; }
  std::string yearMark() const;

  DocumentContext& c_;
  Builder rowMode_ = Builder::NoncustodialPetitioner;
  int stage_ = 0;
  PreviewOutcome lastOutcome_{PreviewResult::Failed, {}};
};

}  // namespace nvq
