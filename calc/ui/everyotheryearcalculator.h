#pragma once
// The every-other-year calculator (Form15): the monthly support for this year and next year
// when the parents take turns claiming the children as tax dependents, their average, and
// Worksheet Form 1 for both years. It takes the main screen's place and size while it is
// shown. Losing activation only hides it (next year's boxes and the result stay for the next
// showing; this year's boxes take the case's values again whenever it is shown or
// activated); Exit and Create Worksheet close it for good.
//
// Its eight boxes are the values Worksheet Form 1 reads while it builds both years, so the
// window writes them there before every pass.
#include <QRect>
#include <QWidget>
#include <functional>

#include "calc/calculator.h"
#include "calc/scenariopasses.h"
#include "common/calcstate.h"
#include "common/caserecord.h"
#include "common/dialogs.h"
#include "common/windowvalues.h"
#include "toolkit/controls.h"

class QComboBox;

namespace nvq {

class EveryOtherYearCalculator : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kCaption = "NORVANE 2006";
  static constexpr const char* kTitle = "CLAIMING THE CHILDREN EVERY OTHER YEAR";
  static const char* const kNote;
  static const char* const kHelp;

  // Runs the load steps, the last of which is a Calculate.
  EveryOtherYearCalculator(Caserecord& record, CalcState& state, EveryOtherYearValues& values,
                           Calculator& calculator, Dialogs& dialogs, QWidget* parent = nullptr);
  ~EveryOtherYearCalculator() override;

  // ---- what other windows provide -------------------------------------------------------
  std::function<void()> doform1;          // Worksheet Form 1
  std::function<void()> showPreview;      // the preview window, after Create Worksheet
  std::function<void()> showMainScreen;   // Exit, and the window losing activation
  std::function<QRect()> mainScreenGeometry;  // the main screen's geometry() (client area)

  // ---- the window's steps ------------------------------------------------------------------
  void calculate();        // Command3
  void createWorksheet();  // Command1
  void help();             // Command4
  void exitWindow();       // Command2
  void activation();
  void deactivation();
  // Gives the custodial boxes the back colour of "nvq-ccolor.txt" (current folder); any
  // failure leaves them as they are.
  void ccolors();
  // The captions of the eight boxes, with the parents' present names.
  void writeLabels();

  // ---- controls, by their design names ------------------------------------------------------
  ClickLabel *Label1, *Label2, *Label3, *Label8;
  // The captions over the boxes, each named after its box ("LabelCombo5").
  ClickLabel *LabelCombo1, *LabelCombo2, *LabelCombo3, *LabelCombo4;
  ClickLabel *LabelCombo5, *LabelCombo6, *LabelCombo7, *LabelCombo8;
  QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5, *Combo6, *Combo7, *Combo8;
  Button *Command1, *Command2, *Command3, *Command4;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void build();
  void showBoxes();
  void showThisYearBoxes();
  void reloadThisYear();
  void readBoxes();
  void nextYearChosen(QComboBox* box);
  void thisYearChosen(QComboBox* box);

  CalcState& state_;
  EveryOtherYearValues& values_;
  Caserecord& record_;
  Dialogs& dialogs_;
  EveryOtherYearPasses passes_;
};

}  // namespace nvq
