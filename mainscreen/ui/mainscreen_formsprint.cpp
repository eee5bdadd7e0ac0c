// The two pop-up menus of the button bar: FORMS-PRINT, the documents, the scenario
// calculators and the two worksheet options; and Calculator. They open when the mouse
// moves over their buttons (clicking the buttons does nothing) and act on a single click.
#include <QApplication>

#include "common/settingsfiles.h"
#include "mainscreen/ui/mainscreen.h"

namespace nvq {

namespace {
constexpr const char* kWeeklyYes = "  Show Weekly Support - Yes";
constexpr const char* kWeeklyNo = "  Show Weekly Support - No";
constexpr const char* kMedYes = "  Show Uncovered Med % - Yes";
constexpr const char* kMedNo = "  Show Uncovered Med % - No";

void run(const std::function<void()>& f) {
  if (f) f();
}
}  // namespace

void MainScreen::showPopupMenu(int button) {
  if (button == 5) {
    // The case-information window is built afresh the next time it opens.
    run(seams_.unloadCaseInformation);
    refreshOptionRows();
    List4->show();
    List4->raise();
  } else {
    List5->show();
    List5->raise();
  }
}

void MainScreen::refreshOptionRows() {
  // Before the load the menu has no rows; a menu not built yet shows the options when it is.
  if (!menuRowsLoaded_) return;
  optionRows_ = seams_.viewingOptions ? seams_.viewingOptions() : ViewingOptions{};
  if (ListBox* menu = List4.ifBuilt()) showOptionRows(menu);
}

void MainScreen::showOptionRows(ListBox* menu) {
  if (!optionRows_ || menu->count() <= 16) return;
  menu->item(10)->setText(optionRows_->showweekly ? kWeeklyYes : kWeeklyNo);
  menu->item(16)->setText(optionRows_->showmedpercent ? kMedYes : kMedNo);
}

void MainScreen::list4Click(int row) {
  if (row < 0) return;
  // The blank rows above the last and the two options leave the menu open.
  if (row != 6 && row != 9 && row != 10 && row != 11 && row != 13 && row != 16) List4.hide();
  if (periodListGuard()) return;
  if (List1->currentRow() >= 10) selectSection(0);
  Caserecord& r = services_.caserecord;
  if (r.petitioner.get().empty()) r.petitioner = "C";

  switch (row) {
    case 0: run(seams_.doform1); return;
    case 1: run(seams_.doform2); return;
    case 2: run(seams_.docoverpage); return;
    case 3: run(seams_.dofinancialaffidavit); return;
    case 4: run(seams_.doquestionaire); return;
    case 5: run(seams_.pressAnalysis); return;
    default: break;
  }
  if ((row == 7 || row == 8) && services_.state.split.num() > 0) {
    services_.dialogs.message("This function is not allowed while you are in the 'split custody' mode.");
    return;
  }
  if (row == 7) {
    const std::string visit = r.visitdays.get();
    if (!visit.empty() && visit[0] != '0') {
      bool go = services_.dialogs.confirmDestructive(
          "PROBLEM\r\n\r\nYou have already entered Extrodinary Visitation of " + visit +
          ".  You cannot have both 'Shared Custody' and 'Extrodinary Visitation'.\r\n\r\n"
          "If you continue, Extrodinary Visitation will be removed and days of visitation "
          "will be reset to '0 to 127'.\r\n\r\nContinue to Shared Custody?");
      if (!go) return;
      r.visitdays = "0 to 127";
    }
    run(seams_.showSharedCustody);
    return;
  }
  if (row == 8) {
    run(seams_.showEveryOtherYear);
    return;
  }
  if (row == 10 || row == 16) {
    const bool weekly = row == 10;
    ViewingOptions options = seams_.viewingOptions ? seams_.viewingOptions() : ViewingOptions{};
    const bool ticked = !(weekly ? options.showweekly : options.showmedpercent);
    if (seams_.setViewingOption) seams_.setViewingOption(weekly, ticked);
    List4->item(row)->setText(weekly ? (ticked ? kWeeklyYes : kWeeklyNo) : (ticked ? kMedYes : kMedNo));
    // A file that cannot be written leaves the option changed for this run only.
    writeNumberSetting(inFolder(services_.programFolder, weekly ? "nvq-weekly.txt" : "nvq-medpercent.txt"),
                       ticked ? 1 : 0);
    return;
  }
  if (row == 12) {
    startProgram(services_.programFolder + "nvqwpselect.exe");
    return;
  }
  if (row == 14) run(seams_.missinginfo);
}

void MainScreen::list5Click(int row) {
  if (row < 0) return;
  if (periodListGuard()) return;
  List5.hide();
  if (row == 0) {
    // The desktop's calculator, found by the system; nothing to say when there is none.
    startProgram("calc.exe");
  } else if (row == 1) {
    run(seams_.showFinanceCalculator);
  }
}

}  // namespace nvq
