#pragma once
// The affidavit program: a section list on the left names every page of the affidavit of
// financial status; choosing a row shows its page (an explanation, single values, or an
// item list with its entry line). The window lives for the run and is only hidden.
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/caserecord.h"
#include "common/dialogs.h"
#include "toolkit/controls.h"

class QLineEdit;
class QComboBox;
class QLabel;

namespace nvq {

class KeyPreview;

// What the window asks of the rest of the program.
struct AffidavitServices {
  std::string programFolder;                       // where "affhelp.txt" is
  std::function<void()> returnToMainScreen;        // main section list to row 0, show it
  std::function<void()> openClientFiles;           // the main screen's CLIENT FILES button
  std::function<void()> showContentList;           // the alphabetical content list
  std::function<void()> dofinancialaffidavit;      // View-Print
  std::function<bool()> startCalculator;           // false when none can be found or started
  std::function<std::string()> monthlySupport;     // the main screen's support text
};

class AffidavitWindow : public QWidget {
 public:
  AffidavitWindow(Caserecord& caserecord, Dialogs& dialogs, AffidavitServices services,
                  QWidget* parent = nullptr);
  ~AffidavitWindow() override;

  // The selected row of the section list (`affidavitsection`); selecting runs the page.
  void setSection(int row);
  int section() const;

  // The asset page's one-shot flag: "-1" while the next description change is not matched.
  std::string old;

  // Controls under their designed names.
  ListBox* List1;
  QLabel* Label18;
  Frame *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7, *Frame8;
  Button *Command18, *Command19, *Command3, *Command4, *Command5, *Command7, *Command6, *Command9;
  // Asset page
  QLabel *Label3, *Label33;
  QLineEdit *Text3, *Text4, *Text5;
  QComboBox* Combo1;
  Button *Command17, *Command1, *Command2, *Command10;
  ListBox* List2;
  // Installment page
  QLabel* Label16;
  QLineEdit *Text14, *Text15, *Text16;
  Button *Command12, *Command13, *Command14, *Command15;
  ListBox* List4;
  // Expense page
  QLabel* Label15;
  QLineEdit *Text12, *Text13;
  Button *Command8, *Command11, *Command16;
  ListBox* List3;
  // Single values
  QComboBox *Combo2, *Combo3, *Combo4, *Combo5, *Combo6, *Combo7, *Combo8, *Combo9;
  Button *Command20, *Command21;
  QLineEdit *Text1, *Text2, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text17, *Text18,
      *Text19, *Text20, *Text21, *Text22, *Text23, *Text24;
  QLabel* Label32;

  // Section list width in twips, as the pages set it.
  int sectionListWidth() const { return listWidth_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void buildWindow();
  void buildAssetPage();
  void buildInstallmentPage();
  void buildExpensePage();
  void buildSingleValuePages();
  void setListWidth(int twips);

  void dispatch();
  bool keyPreview(QKeyEvent* e);
  void showHelp();
  void leave();

  // Assets
  void assetDescriptionChanged();
  void assetRowClicked();
  void assetAdd();
  void assetDelete();
  void assetClear();
  void storeAssets();
  // Installments
  void installmentDescriptionChanged();
  void installmentRowClicked();
  void installmentAdd();
  void installmentDelete();
  void storeInstallments();
  // Expenses
  void expenseDescriptionChanged();
  void expenseRowClicked();
  void expenseAdd();
  void expenseDelete();
  void expenseClear();
  void tips();
  int expenseFlagIndex() const;
  void storeExpenses();

  // Gives the field a value as code would; the box's change handling runs when it changed.
  void assign(Text& field, const std::string& value, void (AffidavitWindow::*changed)() = nullptr);

  Caserecord& r_;
  Dialogs& dialogs_;
  AffidavitServices services_;
  std::unique_ptr<KeyPreview> keys_;
  int listWidth_ = 2955;
};

// The rows of a list box, top to bottom.
std::vector<std::string> listRows(const QListWidget* list);
// Connects the row choice of a list box, leaving out the row Qt picks on getting the focus.
void onRowChosen(ListBox* list, std::function<void()> handler);
// Puts a row into a sorted list box at its place (the order of listBoxOrder).
void addSortedRow(QListWidget* list, const std::string& row);

}  // namespace nvq
