#pragma once
// What the main screen asks of the program's other windows and of work that lives beside
// it. The program fills these in as each window comes to exist; an empty one does nothing,
// and the main screen never hides itself for a window that is not there.
#include <QColor>
#include <QPoint>
#include <functional>
#include <string>
#include <vector>

#include "calc/calcoutput.h"
#include "common/windowvalues.h"

namespace nvq {

struct WindowSeams {
  // ---- windows opened from the main screen -------------------------------------------------
  std::function<void()> showOverridesPage;    // Form11, over the main screen
  std::function<void()> showCaseInformation;  // Form4 (the main screen hides)
  std::function<void()> showAffidavit;        // Form2 at its section row 2 (the main screen hides)
  std::function<void()> pressAnalysis;        // the viewing window's hidden ANALYSIS button
  std::function<void(QPoint)> showAboutBox;   // Form12, its top-left corner on the screen
  std::function<void()> showContentList;      // Form6
  std::function<void()> showCreditsPage;      // Form7
  std::function<void()> showWageCalculator;   // Form9
  std::function<void()> showOrderPage;        // Form18
  std::function<void()> showOnlineMenu;       // Form14
  std::function<void()> showConfiguration;    // Form17 (Alt+F2)

  // ---- the viewing-and-printing window and the other windows, on each activation --------
  // Loads the viewing window (hidden) when it is not loaded yet and tells its two options.
  std::function<ViewingOptions()> viewingOptions;
  std::function<void()> loadViewingWindow;
  std::function<void()> hideViewingWindow;
  std::function<void()> unloadPrinterList;      // Form13
  std::function<void()> unloadCaseInformation;  // Form4, discarding its instance

  // ---- the FORMS-PRINT and Calculator menus ----------------------------------------------
  // The documents, each built, shown in the preview and reported by its own builder.
  std::function<void()> doform1;
  std::function<void()> doform2;
  std::function<void()> docoverpage;
  std::function<void()> dofinancialaffidavit;
  std::function<void()> doquestionaire;
  std::function<void()> missinginfo;
  std::function<void()> showSharedCustody;  // Form16, its boxes filled from the main screen
  std::function<void()> showEveryOtherYear; // Form15
  std::function<void()> showFinanceCalculator;
  // Ticks or clears one of the viewing window's two options (Check2 weekly support,
  // Check1 uncovered medical percentage) as a user would.
  std::function<void(bool weekly, bool ticked)> setViewingOption;

  // ---- the calculation ----------------------------------------------------------------------
  std::function<void()> calc;
  std::function<void()> split;
  // A scenario pass's result for the every-other-year or the shared-custody calculator.
  std::function<void(ScenarioCalculator, int year, double amount)> passScenarioResult;

  // ---- client files --------------------------------------------------------------------------
  // OPEN A FILE: the file named on the command line on the first press, else the one chosen
  // in the open dialog; the path it opens goes into `f2open`.
  std::function<void()> openClientFile;
  std::function<void()> saveClientFile;  // SAVE A FILE

  // ---- entering a case, keys and exit ---------------------------------------------------------
  // Whether the wage calculator (Form9) is on the screen: the two wage boxes then leave
  // their amounts to it.
  std::function<bool()> wageCalculatorVisible;
  // Whether the viewing-and-printing window is on the screen: a close request that reaches
  // the main screen then (the system shutting down) closes it without the exit question.
  std::function<bool()> viewingWindowVisible;

  // ---- Start Over ---------------------------------------------------------------------------
  // The additional tax credits page (Form7) goes with its entries; it is built afresh at
  // its next use.
  std::function<void()> discardCreditsPage;
  // The viewing-and-printing window (Form5) goes: the calculation state becomes empty, and
  // the window is built afresh, with its load defaults, at its next use.
  std::function<void()> discardViewingWindow;
  // The affidavit window (Form2): its list boxes emptied and its section list at row 0.
  std::function<void()> clearAffidavitWindow;

  // ---- lists and colours the main screen hands to windows that show them ------------------
  // The school-district lists of the credits page, from "nvqsrtx.txt" at start-up.
  std::function<void(const std::vector<std::string>&)> fillSchoolDistrictLists;
  // The custodial parent's two boxes of the shared-custody calculator.
  std::function<void(const QColor&)> colourSharedCustodyBoxes;
};

}  // namespace nvq
