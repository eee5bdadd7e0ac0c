#pragma once
// The alphabetical content list (Form6): the program's index. The user picks a subject and
// goes to the window, section, page or field where it is entered or produced; the list gets
// out of the way when the target comes forward. It is created when first shown, afterwards
// hidden and shown again, and destroyed only by its close box.
#include <QPoint>
#include <QWidget>
#include <functional>

#include "common/dialogs.h"
#include "mainscreen/contentlist.h"
#include "toolkit/controls.h"

class QCloseEvent;
class QKeyEvent;

namespace nvq {

class KeyPreview;

// Everything the list reaches in other windows. The program fills in what exists; a target
// left empty does nothing.
struct ContentListTargets {
  // ---- the main screen ---------------------------------------------------------------------
  std::function<void()> showMainScreen;
  std::function<void()> hideMainScreen;
  std::function<void(int row)> selectSection;           // its section list, as a click
  std::function<void()> hideSectionFrames;              // Frame1 to Frame7 and Frame13
  std::function<void(const char* box)> focusBox;        // "Text1", "Text3", "Text5", ...
  std::function<QPoint()> mainScreenCorner;             // its outer top-left corner
  std::function<void()> pressStartOver, pressReverse, pressSplit;
  // ---- the other windows ---------------------------------------------------------------------
  std::function<void(int row)> showCaseInformation;     // Form4 shown, its page list at row
  std::function<void(int row)> showAffidavit;           // Form2 shown, its section list at row
  std::function<void()> hideAffidavit;
  std::function<void()> showViewingWindow, hideViewingWindow;  // Form5
  std::function<void()> pressAnalysis;                  // Form5's hidden ANALYSIS button
  std::function<void()> docoverpage;
  std::function<void()> showCreditsPage, hideCreditsPage;     // Form7
  std::function<void()> showOverridesPage;                    // Form11
  std::function<void()> showOverridesFrame8;                  // its child care frame made visible
  std::function<void()> showEveryOtherYear;                   // Form15
  std::function<void()> showSharedCustody;                    // Form16
  std::function<void()> showFinanceCalculator;                // Finance
};

class ContentListWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kCaption = "Alphabetical Content List";
  static constexpr int kDesignWidth = 4200;
  static constexpr int kDesignHeight = 5760;

  ContentListWindow(Dialogs& dialogs, ContentListTargets targets, QWidget* parent = nullptr);
  ~ContentListWindow() override;

  ContentListTargets& targets() { return targets_; }

  void activation();
  void deactivation();
  void goToLocation();  // Command1, a double click, Enter
  void help();          // Command2
  // A character typed into the list.
  void typed(char key);

  ListBox* List1;
  Button *Command1, *Command2;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool keyPressed(QKeyEvent* e);
  void escape();
  void carryOut(const std::string& subject);
  bool reachable(const contentlist::Entry& e) const;

  Dialogs& dialogs_;
  ContentListTargets targets_;
  KeyPreview* keyPreview_ = nullptr;
};

}  // namespace nvq
