#pragma once
// The overrides page (Form11): per parent, figures typed here replace the federal tax, the
// Iowa tax, FICA, the two standard deductions and the four child care figures that the
// calculation would compute, and one box keeps spousal support in taxable income. Every
// box is a field of the case record; the page keeps nothing of its own. It stands beside
// the main screen, is created once (the program builds it when first shown) and afterwards
// only shown and hidden.
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "common/caserecord.h"
#include "common/dialogs.h"
#include "common/mainscreenstate.h"
#include "toolkit/controls.h"

class QCheckBox;
class QLineEdit;
class QKeyEvent;

namespace nvq {

class KeyPreview;

// What the two spouse-exemption values do, on the case record, so that it holds whether the
// page was ever built or not: a change of either, by a click on the page or by code (a
// client file, Start Over's clearing), recalculates. Not while a client file is read, not
// while Reverse exchanges the parents (it recalculates when it is done), and not while the
// recalculation a change started still runs: its split-custody pass exchanges the two
// values, which must not start the chain again.
class SpouseExemptionRecalculation {
 public:
  SpouseExemptionRecalculation(Caserecord& record, MainScreenState& mainScreen);
  ~SpouseExemptionRecalculation();
  SpouseExemptionRecalculation(const SpouseExemptionRecalculation&) = delete;
  SpouseExemptionRecalculation& operator=(const SpouseExemptionRecalculation&) = delete;

  std::function<void()> recalculate;   // `calc`, then `split`
  std::function<bool()> exchanging;    // true while Reverse exchanges the parents

 private:
  void changed();
  Caserecord& record_;
  MainScreenState& mainScreen_;
  int tokens_[2] = {0, 0};
  bool recalculating_ = false;
};

class OverridesPage : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kCaption = "Norvane 2006";
  static constexpr int kDesignWidth = 5370;
  static constexpr int kDesignHeight = 6705;
  // The page stands this far right of the main screen's left edge, at its top.
  static constexpr int kOffsetFromMainScreen = 2600;
  static constexpr int kTaxBoxLimit = 10;

  // The page recalculates on the spouse-exemption values itself, through `recalculate` and
  // `exchanging` below.
  OverridesPage(Caserecord& record, MainScreenState& mainScreen, Dialogs& dialogs,
                QWidget* parent = nullptr);
  // The rule lives outside, from before the page was built; `exchanging` is then unused.
  OverridesPage(Caserecord& record, MainScreenState& mainScreen, Dialogs& dialogs,
                SpouseExemptionRecalculation& rule, QWidget* parent = nullptr);
  ~OverridesPage() override;

  // ---- what other windows provide -------------------------------------------------------
  std::function<void()> recalculate;     // `calc`, then `split`
  std::function<void()> showMainScreen;  // Done, and the page losing activation
  std::function<void()> ident;           // the role summary of the main screen
  // The main screen's topic help for its selected section (F1 on the main screen), and the
  // section selected there; row 8 brings the page back after the topic.
  std::function<void()> showTopicHelp;
  std::function<int()> sectionIndex;
  // True while Reverse exchanges the parents: the spouse-exemption boxes then change without
  // recalculating (Reverse recalculates when it is done).
  std::function<bool()> exchanging;
  // The main screen's outer top-left corner on the screen.
  std::function<QPoint()> mainScreenCorner;

  // ---- the page's steps ------------------------------------------------------------------
  // Gives the custodial column the back colour of "nvq-ccolor.txt" (current folder); any
  // failure leaves the colours as they are.
  void ccolors();
  // What each activation does: colours, and the place beside the main screen.
  void activation();
  // What leaving one of the twenty boxes does: its number as "###0.00", then recalculate.
  void leaveBox(QLineEdit* box);
  void clearBoxes();   // Clear
  void explanation();  // Explanation
  void help();         // Help, F1 and the row labels
  void done();         // Done, Esc-less leaving and losing activation

  // The box after `box` in the Enter cycle.
  QLineEdit* nextInCycle(QLineEdit* box) const;
  // The twenty boxes, the tax boxes first.
  const std::vector<QLineEdit*>& boxes() const { return boxes_; }

  // ---- controls, by their design names ------------------------------------------------------
  ClickLabel *Label1, *Label46;  // title "Program Overrides" and the column header
  ClickLabel *Label31, *Label32, *Label37, *Label38, *Label39, *Label73;  // tax rows
  ClickLabel *Label2, *Label3, *Label4, *Label5, *Label6;  // child care group and its rows
  ClickLabel* Label7;                                      // the spouse-exemption caption
  Frame* Frame8;
  QLineEdit *Text31, *Text32, *Text37, *Text38, *Text39, *Text73;
  QLineEdit *Text40, *Text41, *Text42, *Text43, *Text44, *Text74;
  QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8;
  QCheckBox *Check1, *Check2, *Check3;
  Button *Command1, *Command2, *Command3, *Command4;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void bind();
  bool keyPressed(QKeyEvent* e);
  OverridesPage(Caserecord& record, MainScreenState& mainScreen, Dialogs& dialogs, bool ownRule,
                QWidget* parent);
  Text* fieldOf(QLineEdit* box) const;

  Caserecord& record_;
  MainScreenState& mainScreen_;
  Dialogs& dialogs_;
  std::vector<QLineEdit*> boxes_;
  std::vector<QLineEdit*> cycle_;
  std::vector<std::pair<QLineEdit*, Text*>> fields_;
  KeyPreview* keyPreview_ = nullptr;
  std::unique_ptr<SpouseExemptionRecalculation> ownRule_;
};

}  // namespace nvq
