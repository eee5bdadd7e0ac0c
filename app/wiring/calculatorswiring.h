#pragma once
// Puts the wage calculator, the finance calculator and the content list behind the main
// screen: fills its seams and the content list's targets that the main screen and the
// windows named here provide. Targets of windows not given stay empty; the program fills
// them through contentListTargets() as those windows come to exist.
#include <QPointer>
#include <memory>

#include "mainscreen/ui/contentlistwindow.h"
#include "mainscreen/ui/financewindow.h"
#include "mainscreen/ui/wagecalculatorwindow.h"
#include "toolkit/lazywindow.h"

namespace nvq {

class MainScreen;
class CaseInformationHost;
class ViewingWindow;
class CreditsPage;
class OverridesPage;
class AffidavitWindow;

// The viewing window and the two pages are built when first used: reaching one through the
// content list builds it, hiding one never built does nothing.
struct CalculatorWindowsNeighbours {
  CaseInformationHost* caseInformation = nullptr;
  LazyWindow<ViewingWindow>* viewing = nullptr;
  LazyWindow<CreditsPage>* credits = nullptr;
  LazyWindow<OverridesPage>* overrides = nullptr;
  AffidavitWindow* affidavit = nullptr;
};

class CalculatorWindows {
 public:
  // Must live as long as the main screen; destroyed before it.
  CalculatorWindows(MainScreen& main, CalculatorWindowsNeighbours neighbours = {});
  ~CalculatorWindows();

  // Built on the first call: most sessions never open it.
  WageCalculatorWindow& wageCalculator();
  // The guard of the main screen's two wage boxes: no period question while it shows.
  bool wageCalculatorVisible() const { return wage_ && wage_->isVisible(); }
  // The content list's reach; what is filled in applies from the next opening of the list.
  ContentListTargets& contentListTargets() { return targets_; }

  void showWageCalculator();
  void showFinanceCalculator();
  void showContentList();
  FinanceWindow* financeCalculator() const { return finance_; }
  ContentListWindow* contentList() const { return contentList_; }

 private:
  MainScreen& main_;
  std::unique_ptr<WageCalculatorWindow> wage_;
  QPointer<FinanceWindow> finance_;
  QPointer<ContentListWindow> contentList_;
  ContentListTargets targets_;
};

}  // namespace nvq
