#pragma once
// Everything a document builder reads, writes and calls. The main program wires one
// instance to its long-lived state and windows; tests wire fakes.
#include <functional>
#include <string>

#include "common/calcstate.h"
#include "common/caserecord.h"
#include "common/dialogs.h"
#include "common/mainscreenstate.h"
#include "common/windowvalues.h"
#include "calc/twentypercent.h"
#include "documents/documentviewer.h"
#include "documents/previewdocument.h"

namespace nvq {

// Runs the calculation (or the split-custody offset) for the case as it stands. Returns 0
// when it completed, else the error number of its failure (53 when a schedule file is
// missing), after the calculation has shown what it shows on a failure.
using CalculationRun = std::function<int()>;

struct DocumentContext {
  Caserecord& caserecord;
  CalcState& calcstate;
  MainScreenState& mainscreen;  // split-custody values, program folder, installation firm
  ViewingOptions& options;
  const int& twentypercent;  // the 20 %-of-gross tool's flag: above 0 while it is on
  EveryOtherYearValues& everyOtherYear;
  SharedCustodyValues& sharedCustody;
  Dialogs& dialogs;
  DocumentViewer& viewer;
  CalculationRun calc;
  CalculationRun split;
  Clock clock = localTimeNow;
  DocumentWriter write = writeDocumentFile;
  // The 20 %-of-gross tool's per-parent flags, for the notes of Worksheet Form 2 (none
  // printed when not wired).
  const TwentyPercentFlags* twentyPercentFlags = nullptr;

  DocumentOutput output() const {
    return DocumentOutput{mainscreen.startdir, dialogs, viewer, clock, write};
  }
};

}  // namespace nvq
