#pragma once
// The viewing-and-printing window (Form5, "VIEWING AND PRINTING"): the list of documents
// the user can build and the two Worksheet Form 1 options. Once built (the program builds it
// when first shown) it lives for the whole run and is only shown and hidden; Start Over loads
// it afresh.
#include <QWidget>
#include <functional>
#include <string>

#include "common/calcstate.h"
#include "common/caserecord.h"
#include "common/windowvalues.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace nvq {

// The documents of the list, by their builders. Each is wired by the program to the builder
// of its document; one left empty does nothing.
struct ViewingActions {
  std::function<void()> doform1;               // "Worksheet Form #1"
  std::function<void()> doform2;               // "Worksheet Form #2"
  std::function<void()> docoverpage;           // "Cover Page"
  std::function<void()> dofinancialaffidavit;  // "Financial Affidavit"
  std::function<void()> doquestionaire;        // "Client Questionnaire"
  std::function<void()> analysis;              // the ANALYSIS button (Command8), row "Analysis"
};

// What loading the viewing window sets outside it, at start and again after Start Over:
// "Petitioner" and "NC" as the roles, and the two options from "nvq-weekly.txt" and
// "nvq-medpercent.txt" (on when the file holds 1). A client file opened afterwards brings
// its own roles, so this must run before one is read; the window, built later, only shows
// the options as they then stand.
void loadViewingDefaults(Caserecord& caserecord, ViewingOptions& options, const std::string& programFolder);

class ViewingWindow : public QWidget {
  Q_OBJECT

 public:
  // Designed place and outer size, in twips.
  static constexpr int kDesignLeft = 9240;
  static constexpr int kDesignTop = 4500;
  static constexpr int kDesignWidth = 4515;
  static constexpr int kDesignHeight = 3705;

  // Whether building the window loads it (see load()) or shows the options as they stand,
  // for a window built after the defaults were loaded without it.
  enum class Building { Loads, ShowsTheOptions };

  // Builds the window and loads it (see load()), or shows the options as they stand. The
  // options are the ones the document builders read; the boxes write them.
  ViewingWindow(Caserecord& caserecord, CalcState& calcstate, ViewingOptions& options,
                std::string programFolder, QWidget* parent = nullptr);
  ViewingWindow(Caserecord& caserecord, CalcState& calcstate, ViewingOptions& options,
                std::string programFolder, Building building, QWidget* parent = nullptr);

  // What loading the window does, at its creation and again after Start Over: the six
  // rows, and loadViewingDefaults() shown in the two boxes.
  void load();

  // Choosing a row of the list: runs that row's document at once.
  void chooseRow(int row);
  // CLOSE WINDOW (and the close box): no document is current any more (v = 0); the main
  // screen comes back and this window is hidden.
  void closeWindow();

  ViewingActions actions;
  std::function<void()> showMainScreen;  // CLOSE WINDOW, the close box, Esc
  std::function<void()> activated;       // every activation: closes the case-information window
  std::function<void()> optionsLoaded;   // after load(): the FORMS-PRINT menu shows the options

  // ---- controls, by their design names -------------------------------------------------
  QLabel* Label2;
  QListWidget* List4;
  QCheckBox* Check2;  // "Form 1 - Show weekly child support amount"
  QCheckBox* Check1;  // "Form 1 - Show uncovered medical percentage"
  QPushButton* Command2;  // CLOSE WINDOW
  QPushButton* Command8;  // ANALYSIS, never visible: pressed from code

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void escape();
  void showLoaded();

  Caserecord& caserecord_;
  CalcState& calcstate_;
  ViewingOptions& options_;
  std::string programFolder_;
  bool mouseChoosing_ = false;  // a press on the list is under way; its click runs the row
};

}  // namespace nvq
