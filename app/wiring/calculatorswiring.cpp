/*
 * Keeps the wage calculator, the finance calculator and the content list, building each at its
 * first use and reusing it afterwards. Construction hangs the main screen's seams on this object
 * and gathers in targets_ what the content list may ask of other windows. The seams for the
 * credits, overrides, every-other-year and shared-custody windows are copied at that moment, so
 * whoever fills them must run first.
 */
#include "app/wiring/calculatorswiring.h"

#include <QLineEdit>

#include "calc/ui/creditspage.h"
#include "calc/ui/overridespage.h"
#include "caseinfo/ui/affidavitwindow.h"
#include "caseinfo/ui/caseinformationhost.h"
#include "documents/ui/viewingwindow.h"
#include "mainscreen/ui/mainscreen.h"
#include "toolkit/bringforward.h"

namespace nvq {

CalculatorWindows::CalculatorWindows(MainScreen& main, CalculatorWindowsNeighbours n) : main_(main) {
  WindowSeams& seams = main.seams();

  seams.showWageCalculator = [this] { showWageCalculator(); };
  seams.showFinanceCalculator = [this] { showFinanceCalculator(); };
  seams.showContentList = [this] { showContentList(); };
  seams.wageCalculatorVisible = [this] { return wageCalculatorVisible(); };

  ContentListTargets& t = targets_;
  t.showMainScreen = [&main] { bringForward(&main); };
  t.hideMainScreen = [&main] { main.hide(); };
  t.selectSection = [&main](int row) { main.selectSection(row); };
  // Hides the eight frames named here and no others; a frame added to the main screen stays
  // visible until it is listed.
  t.hideSectionFrames = [&main] {
    for (Frame* f : {main.Frame1, main.Frame2, main.Frame3, main.Frame4, main.Frame5, main.Frame6,
                     main.Frame7, main.Frame13})
      f->hide();
  };
  t.focusBox = [&main](const char* box) {
    // box is a Qt object name; when no line edit below the main screen bears it, findChild gives
    // null and the focus stays where it was.
    if (auto w = main.findChild<QLineEdit*>(box)) w->setFocus();
  };
  t.mainScreenCorner = [&main] { return main.frameGeometry().topLeft(); };
  // Going through click() runs whatever is connected to the button, and does nothing while the
  // button is disabled.
  t.pressStartOver = [&main] { main.Command3->click(); };
  t.pressReverse = [&main] { main.Command17->click(); };
  t.pressSplit = [&main] { main.Command20->click(); };
  t.showFinanceCalculator = [this] { showFinanceCalculator(); };
  if (seams.showCreditsPage) t.showCreditsPage = seams.showCreditsPage;
  if (seams.showOverridesPage) t.showOverridesPage = seams.showOverridesPage;
  if (seams.showEveryOtherYear) t.showEveryOtherYear = seams.showEveryOtherYear;
  if (seams.showSharedCustody) t.showSharedCustody = seams.showSharedCustody;
  if (n.affidavit) {
    AffidavitWindow* a = n.affidavit;
    t.showAffidavit = [a, &main](int row) {
      a->move(main.pos());
      bringForward(a);
      a->setSection(row);
    };
    t.hideAffidavit = [a] { a->hide(); };
  }
  if (n.caseInformation) {
    CaseInformationHost* host = n.caseInformation;
    t.showCaseInformation = [host](int row) {
      if (CaseInformationWindow* w = host->show()) w->List1->setListIndex(row);
    };
  }
  if (n.viewing) {
    LazyWindow<ViewingWindow>* v = n.viewing;
    t.showViewingWindow = [v] { bringForward(&v->get()); };
    t.hideViewingWindow = [v] {
      if (ViewingWindow* w = v->ifBuilt()) w->hide();
    };
    t.pressAnalysis = [v] { v->get().Command8->click(); };
    t.docoverpage = [v] {
      // The action is looked up at each use, and an empty one does nothing.
      if (v->get().actions.docoverpage) v->get().actions.docoverpage();
    };
  }
  if (n.credits) {
    LazyWindow<CreditsPage>* c = n.credits;
    t.hideCreditsPage = [c] {
      if (CreditsPage* w = c->ifBuilt()) w->hide();
    };
  }
  if (n.overrides) {
    LazyWindow<OverridesPage>* o = n.overrides;
    t.showOverridesFrame8 = [o] { o->get().Frame8->show(); };
  }
}

CalculatorWindows::~CalculatorWindows() {
  // QPointer does not own its window, so both are deleted here; it reads null once a window is
  // gone, and deleting null does nothing. wage_ is freed by its unique_ptr.
  delete finance_.data();
  delete contentList_.data();
}

WageCalculatorWindow& CalculatorWindows::wageCalculator() {
  if (!wage_) {
    ProgramServices& program = main_.services();
    MainScreen& main = main_;
    wage_ = std::make_unique<WageCalculatorWindow>(program.caserecord, program.dialogs);
    wage_->recalculate = [&main] { main.recalculate(); };
    wage_->ident = [&main] { main.ident(); };
    wage_->mainScreenCorner = [&main] { return main.frameGeometry().topLeft(); };
  }
  return *wage_;
}

void CalculatorWindows::showWageCalculator() { bringForward(&wageCalculator()); }

void CalculatorWindows::showFinanceCalculator() {
  // Null before the first opening and also after the window was deleted elsewhere, so a fresh one
  // is built in both cases.
  if (!finance_) {
    ProgramServices& program = main_.services();
    finance_ = new FinanceWindow(program.dialogs, program.starter);
    MainScreen& main = main_;
    finance_->showMainScreen = [&main] {
      main.selectSection(0);
      bringForward(&main);
      main.List1->setFocus();
    };
  }
  bringForward(finance_);
}

void CalculatorWindows::showContentList() {
  if (!contentList_) contentList_ = new ContentListWindow(main_.services().dialogs, targets_);
  // Assigned at every opening because targets_ may have changed since the list was built.
  contentList_->targets() = targets_;
  bringForward(contentList_);
}

}  // namespace nvq
