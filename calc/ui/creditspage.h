#pragma once
// The additional tax credits page (Form7): per parent a federal and a state credit with
// their descriptions, the dependents aged seventeen and older, and the school district whose
// surtax raises the Iowa tax. Every box is a field of the case record; unless the credits
// are locked, the calculation writes the computed credits into the four amount fields and
// the boxes follow. The district lists come from the surtax list "nvqsrtx.txt".
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "common/caserecord.h"
#include "common/dialogs.h"
#include "common/mainscreenstate.h"
#include "platform/programstarter.h"
#include "toolkit/controls.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QKeyEvent;

namespace nvq {

class KeyPreview;

class CreditsPage : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kCaption = "ADDITIONAL TAX CREDITS & SURCHARGES";
  static constexpr int kDesignWidth = 5250;
  static constexpr int kDesignHeight = 6150;
  static constexpr int kOffsetFromMainScreen = 2900;
  // Lists this long are taken as loaded; shorter ones get the file's lines again.
  static constexpr int kLoadedListSize = 100;

  // programFolder: where "nvqsrtx.txt" lives, with its trailing separator.
  CreditsPage(Caserecord& record, MainScreenState& mainScreen, Dialogs& dialogs,
              platform::ProgramStarter& starter, std::string programFolder,
              QWidget* parent = nullptr);
  ~CreditsPage() override;

  // ---- what other windows provide -------------------------------------------------------
  std::function<void()> recalculate;     // `calc`, then `split`
  std::function<void()> showMainScreen;  // RETURN, Esc, the close box and losing activation
  std::function<void()> ident;           // the role summary of the main screen
  std::function<QPoint()> mainScreenCorner;

  // ---- the page's steps ------------------------------------------------------------------
  // Adds the districts to both lists, which keep themselves sorted; a line already in a
  // list is not added twice.
  void addSchoolDistricts(const std::vector<std::string>& lines);
  // Both lists, as the start of a new case leaves them: empty until the next activation.
  void emptySchoolDistrictLists();
  void ccolors();
  void activation();
  // Trims each district and completes a bare rate with "%".
  void normaliseDistricts();
  void leavePage();         // RETURN, Esc and losing activation
  void help();              // HELP!, F1, the labels
  void lockExplanation();   // "?"
  void editSurtaxList();    // the "School District Surtax" labels

  // ---- controls, by their design names ------------------------------------------------------
  Frame *Frame1, *Frame2;     // noncustodial and custodial areas
  ClickLabel *Label1, *Label2;  // "Noncustodial Parent", "Custodial Parent"
  ClickLabel *Label9, *Label10;  // "School District Surtax  " of each area
  QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8;
  QComboBox *Combo1, *Combo2, *Combo3, *Combo4;
  QCheckBox* Check1;
  Button *Command1, *Command2, *Command3;
  std::vector<ClickLabel*> helpLabels;  // row captions, column headers and the foot line

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void build();
  void buildArea(Frame* area, int n);
  void bind();
  void bindDistrict(QComboBox* box, Text& field);
  void fillList(QComboBox* box);
  bool keyPressed(QKeyEvent* e);
  void recalc();

  Caserecord& record_;
  MainScreenState& mainScreen_;
  Dialogs& dialogs_;
  platform::ProgramStarter& starter_;
  std::string programFolder_;
  QStringList districts_;
  std::vector<std::pair<QLineEdit*, Text*>> amountFields_;
  KeyPreview* keyPreview_ = nullptr;
};

}  // namespace nvq
