#pragma once
// The shared-custody calculator (Form16): the guideline support as entered and with the
// parents' roles reversed, the difference and who owes it, Worksheet Form 1 holding both
// passes and their offset, and the shared-expense questionnaire. Each activation
// calculates at once. The window closes whenever it loses activation, so each opening
// starts from the presets the FORMS-PRINT menu gives it.
#include <QPoint>
#include <QWidget>
#include <functional>
#include <string>

#include "calc/calculator.h"
#include "calc/scenariopasses.h"
#include "common/calcstate.h"
#include "common/caserecord.h"
#include "common/windowvalues.h"
#include "platform/programstarter.h"
#include "toolkit/controls.h"

class QComboBox;
class QLineEdit;

namespace nvq {

class SharedCustodyCalculator : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kCaption = "Norvane 2006 - Shared Custody";
  static const char* const kExplanation;
  static const char* const kNote;

  // `pressReverse` presses the main screen's Reverse button.
  SharedCustodyCalculator(Caserecord& record, CalcState& state, SharedCustodyValues& values,
                          Calculator& calculator, platform::ProgramStarter& starter,
                          std::string programFolder, std::function<void()> pressReverse,
                          QWidget* parent = nullptr);
  ~SharedCustodyCalculator() override;

  // ---- what other windows provide -------------------------------------------------------
  std::function<void()> doform1;              // Worksheet Form 1
  std::function<void()> showMainScreen;       // Exit
  std::function<QPoint()> mainScreenCorner;   // the main screen's outer top-left corner
  std::function<void(const std::string&)> message;  // a message box with the program's title

  // The FORMS-PRINT menu's presets: each parent's choices in the other position.
  void presetFromMainScreen();

  // ---- the window's steps ------------------------------------------------------------------
  void calculate();                 // Command2 (outside the visible area)
  void createWorksheet();           // Command1
  void sharedExpenseQuestionaire(); // Command5
  void exitWindow();                // Command3
  void activation();
  // The custodial parent's two boxes (as noncustodial parent) in the custodial colour.
  void colourCustodialBoxes(const QColor& colour);

  SharedCustodyChoices choices() const;

  // ---- controls, by their design names ------------------------------------------------------
  ClickLabel *Label1, *Label2, *Label3, *Label10;
  ClickLabel *Label4, *Label5;  // the two parents' present situation
  ClickLabel *Label6, *Label7, *Label8;    // "-- As custodial parent ..." around Combo1, Combo2
  ClickLabel *Label9, *Label11, *Label12;  // "-- As noncustodial parent ..." around Combo3, Combo4
  QComboBox *Combo1, *Combo2, *Combo3, *Combo4;
  Button *Command1, *Command2, *Command3, *Command5;
  QLineEdit* Text1;

 private:
  void build();
  void writeLines();
  void chosen();
  void showResult(const std::string& text);

  Caserecord& record_;
  platform::ProgramStarter& starter_;
  std::string programFolder_;
  SharedCustodyPasses passes_;
};

}  // namespace nvq
