#pragma once
// The cover page that goes in front of the worksheet: the court caption, the parties in
// the order of who petitions, the title naming the represented party, the submission
// paragraph, the lawyer's signature block, the footer and the copy list.
#include "documents/documentcontext.h"

namespace nvq {

class CoverPage {
 public:
  explicit CoverPage(DocumentContext& context) : c_(context) {}

  // Builds the page from the case (no calculation), puts it in `fhh` and shows it.
  void docoverpage();

  const PreviewOutcome& lastOutcome() const { return lastOutcome_; }

 private:
  std::string text() const;

  DocumentContext& c_;
  PreviewOutcome lastOutcome_{PreviewResult::Failed, {}};
};

}  // namespace nvq
