#pragma once
// The alphabetical content list's subjects and where each one leads: a row of the main
// screen's section list (with, for some, one box to put the focus in), a page of the case
// information window, a section of the affidavit, a window, or a button pressed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nvq::contentlist {

enum class Target {
  MainScreenRow,        // the main screen shown, section `row` selected, the focus into `box`
  CaseInformationRow,   // Form4 at page `row`
  AffidavitRow,         // Form2 at section `row`
  CreditsPage,          // Form7
  OverridesPage,        // Form11
  TaxOverrides,         // section row 8, then Form11 with its child care frame shown
  EveryOtherYear,       // Form15
  SharedCustody,        // Form16
  FinanceCalculator,    // Finance
  StartOver,            // the main screen, then its Start Over button
  Reverse,              // the main screen, then its Reverse button
  Split,                // the main screen, then its Split button
  Analysis,             // the viewing window, then its ANALYSIS button
  CoverPage,            // the viewing window, then the cover page built
};

struct Entry {
  const char* subject;
  Target target;
  int row = -1;
  const char* box = nullptr;  // the main screen's box that takes the focus ("Text3"), if any
};

// The 110 subjects in the order of the list.
const std::vector<Entry>& entries();
// The entry of that exact subject.
const Entry* find(std::string_view subject);
// Every target except these two hides the main screen first.
bool keepsMainScreen(std::string_view subject);

// The entry that a typed character selects: lower-case letters count as capitals; the
// first subject beginning with the character, else with the next lower one, down to "A";
// a character below "A" selects the first entry.
int rowForKey(const std::vector<std::string>& subjects, char key);

inline constexpr const char* kHelpText =
    "Highlight a subject above and click on Go To Location.  You will then be taken to the spot "
    "in the program where this information can be found.";

}  // namespace nvq::contentlist
