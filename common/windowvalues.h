#pragma once
// Public values of windows that the calculation and the documents share with them: the
// viewing window's two worksheet options and the values of the every-other-year and
// shared-custody calculators. The windows own an instance each and bind their controls to
// it; the core reads and writes these values.
#include <string>

#include "common/variant.h"

namespace nvq {

// The viewing-and-printing window's options (ticked = 1).
struct ViewingOptions {
  int showweekly = 0;      // Check2 "Form 1 - Show weekly child support amount"
  int showmedpercent = 0;  // Check1 "Form 1 - Show uncovered medical percentage"
};

// The every-other-year calculator's choices, as the texts of its boxes, and the support
// that the calculation hands it while a pass runs.
struct EveryOtherYearValues {
  // This year.
  std::string thisYearDependents1;    // Combo5
  std::string thisYearFilingstatus1;  // Combo6
  std::string thisYearDependents2;    // Combo7
  std::string thisYearFilingstatus2;  // Combo8
  // Next year.
  std::string nextYearDependents1;    // Combo1
  std::string nextYearDependents2;    // Combo2
  std::string nextYearFilingstatus1;  // Combo3
  std::string nextYearFilingstatus2;  // Combo4
  Variant year1, year2;
};

// The shared-custody calculator's public values.
struct SharedCustodyValues {
  Variant year1, year2;    // support of the first and the second pass (from the calculation)
  Variant year11, year22;  // copies taken right after each pass of its Calculate
  Variant difference;      // |year22 - year11|
  std::string party;       // who owes the difference; set only when the amounts differ
  std::string sc1, sc2;    // result lines of the two passes
  std::string fpass1, fpass2;  // worksheet text of the two passes, written by Worksheet Form 1
};

}  // namespace nvq
