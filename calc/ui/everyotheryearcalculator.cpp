/*
 * Takes the number of children claimed and the filing status of each parent for this year and the
 * next, and shows the text that passes_ works out from them. Values go from values_ into the boxes
 * for showing and back for computing: readBoxes copies all eight boxes into values_ before a pass
 * runs. Calculate is the centre, since a choice in a box presses that button too. Exit, loss of
 * activation, closing and destruction all stop the passes, so stop() has to bear repeated calls.
 */
#include "calc/ui/everyotheryearcalculator.h"

#include <QCloseEvent>
#include <QComboBox>

#include "toolkit/quietly.h"
#include "calc/ui/scenarioboxes.h"
#include "common/settingsfiles.h"
#include "toolkit/activation.h"
#include "toolkit/fonts.h"
#include "toolkit/layout.h"
#include "toolkit/twips.h"

namespace nvq {

namespace {

// The window takes the main screen's designed size until it is first activated.
constexpr int kDesignWidth = 9780, kDesignHeight = 7230;
constexpr int kNcLeft = 480, kCLeft = 5040, kColumnWidth = 4200;
constexpr int kBoxWidth = 2100, kBoxHeight = 315, kLabelHeight = 255;

// Trimming serves only the test: a name of blanks gives the fallback, while " Ann" comes back with
// its leading blank.
QString nameOr(const std::string& name, const char* fallback) {
  QString n = QString::fromStdString(name);
  return n.trimmed().isEmpty() ? QString::fromLatin1(fallback) : n;
}

}  // namespace

const char* const EveryOtherYearCalculator::kNote =
    "When you exit this window, the Claiming the Children Every Other Year function is turned "
    "off.\r\rIf you want to use this calculation, you have to create a worksheet now.";

const char* const EveryOtherYearCalculator::kHelp =
    "Sometimes you have the choice for each parent to claim the children as dependents on their "
    "tax returns every other year.\r\n\r\n"
    "To calculate this child support you create a worksheet for the first year as if one parent "
    "claimed the kids.  Then you create another worksheet for the second year as if the other "
    "parent claimed the kids.\r\n\r\n"
    "There will be two child support amounts calculated.  Find the difference between the higher "
    "amount and the lower amount and add that difference to the lower amount.  This is called "
    "'splitting the difference'.\r\n\r\n";

EveryOtherYearCalculator::EveryOtherYearCalculator(Caserecord& record, CalcState& state,
                                                   EveryOtherYearValues& values,
                                                   Calculator& calculator, Dialogs& dialogs,
                                                   QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      values_(values),
      record_(record),
      dialogs_(dialogs),
      passes_(record, state, values, calculator) {
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(kCaption);
  setObjectName("Form15");
  setFont(fonts::sans(8.25));
  setFixedSize(twips::clientSizeOfWindow(kDesignWidth, kDesignHeight));
  build();
  WindowActivation::instance().track(this, [this] { quietly([this] { activation(); }); },
                                     [this] { quietly([this] { deactivation(); }); });
  // mainScreenGeometry is still unset while the constructor runs, so it is looked up when the
  // window is shown. The size is fixed anew before setGeometry because a fixed size is both
  // minimum and maximum, and Qt would hold the new rectangle to the old size.
  WindowActivation::instance().placeWhenShown(this, [this] {
    quietly([this] {
      ccolors();
      if (mainScreenGeometry && mainScreenGeometry().isValid()) {
        setFixedSize(mainScreenGeometry().size());
        setGeometry(mainScreenGeometry());
      }
    });
  });

  // Load: the lists are filled by build; the boxes, the labels and one Calculate.
  passes_.load();
  // The boxes have to be filled before the click below: calculate begins with readBoxes, which
  // would otherwise write the boxes' unset contents over the values just loaded.
  showBoxes();
  writeLabels();
  Label2->clear();
  // click() runs calculate at once, inside the constructor. That path uses none of the window's
  // callbacks, which can be set only afterwards.
  Command3->click();
}

EveryOtherYearCalculator::~EveryOtherYearCalculator() {
  WindowActivation::instance().untrack(this);
  passes_.stop();
}

void EveryOtherYearCalculator::build() {
  Label1 = layout::caption(this, "Label1", kTitle, 240, 180, 9180, 420, Qt::AlignCenter);
  Label1->setFont(fonts::sans(14, true));

  const QStringList counts = layout::counts(0, 12);
  auto heading = [&](const char* name, const char* text, int top) {
    auto l = layout::caption(this, name, text, kNcLeft, top, kCLeft + kColumnWidth - kNcLeft, 285);
    l->setFont(fonts::sans(9.75, true));
  };
  // The box starts 255 + 30 = 285 below the top of its caption: a row at 1200 has its box from
  // 1485 to 1800, which leaves 60 before the row at 1860. The label and box arguments are
  // references, so the members themselves are set.
  auto row = [&](const char* labelName, const char* boxName, const QStringList& list, int left,
                 int top, ClickLabel*& label, QComboBox*& box) {
    label = layout::caption(this, labelName, QString(), left, top, kColumnWidth, kLabelHeight);
    box = scenarioboxes::box(this, boxName, list, left, top + kLabelHeight + 30, kBoxWidth, kBoxHeight);
  };
  heading("LabelThisYear", "This year", 840);
  row("LabelCombo5", "Combo5", counts, kNcLeft, 1200, LabelCombo5, Combo5);
  row("LabelCombo6", "Combo6", scenarioboxes::kFilingStatuses, kNcLeft, 1860, LabelCombo6, Combo6);
  row("LabelCombo7", "Combo7", counts, kCLeft, 1200, LabelCombo7, Combo7);
  row("LabelCombo8", "Combo8", scenarioboxes::kFilingStatuses, kCLeft, 1860, LabelCombo8, Combo8);
  heading("LabelNextYear", "Next year", 2640);
  // The numbers do not follow the layout: 5 to 8 are this year, 1 to 4 the next. The noncustodial
  // boxes are 5, 6, 1 and 3, the custodial ones 7, 8, 2 and 4, so swapping 2 and 3 would mix a
  // count with a filing status.
  row("LabelCombo1", "Combo1", counts, kNcLeft, 3000, LabelCombo1, Combo1);
  row("LabelCombo3", "Combo3", scenarioboxes::kFilingStatuses, kNcLeft, 3660, LabelCombo3, Combo3);
  row("LabelCombo2", "Combo2", counts, kCLeft, 3000, LabelCombo2, Combo2);
  row("LabelCombo4", "Combo4", scenarioboxes::kFilingStatuses, kCLeft, 3660, LabelCombo4, Combo4);

  Label2 = layout::caption(this, "Label2", QString(), kNcLeft, 4500, kColumnWidth, 900,
                           Qt::AlignLeft | Qt::AlignVCenter);
  QFont fixed(QStringLiteral("Liberation Mono"), 10);
  fixed.setStyleHint(QFont::Monospace);
  fixed.setBold(true);
  Label2->setFont(fixed);
  Label2->setFrameShape(QFrame::Box);
  Label2->setMargin(4);
  // Keeps Qt from taking the result for rich text, in which line feeds would count as mere blanks.
  Label2->setTextFormat(Qt::PlainText);

  Label3 = layout::caption(this, "Label3", "NOTE:", kCLeft, 4500, kColumnWidth, kLabelHeight);
  Label3->setFont(fonts::sans(8.25, true));
  Label8 = layout::caption(this, "Label8", QString(), kCLeft, 4800, kColumnWidth, 1020,
                           Qt::AlignLeft | Qt::AlignTop, true);
  Label8->setText(QString::fromLatin1(kNote).replace('\r', '\n'));

  Command3 = layout::button(this, "Command3", "Calculate", kNcLeft, 6060, 1800, 420);
  Command1 = layout::button(this, "Command1", "Create Worksheet", 2520, 6060, 2280, 420);
  Command4 = layout::button(this, "Command4", "?", kCLeft, 6060, 600, 420);
  Command2 = layout::button(this, "Command2", "Exit", 7440, 6060, 1800, 420);

  connect(Command3, &QPushButton::clicked, this, [this] { calculate(); });
  connect(Command1, &QPushButton::clicked, this, [this] { createWorksheet(); });
  connect(Command4, &QPushButton::clicked, this, [this] { help(); });
  connect(Command2, &QPushButton::clicked, this, [this] { exitWindow(); });
  // activated is sent only for a choice by the user, not when the program sets a box, so filling
  // the boxes from values_ starts no calculation.
  for (QComboBox* b : {Combo1, Combo2, Combo3, Combo4})
    connect(b, &QComboBox::activated, this, [this, b] { nextYearChosen(b); });
  for (QComboBox* b : {Combo5, Combo6, Combo7, Combo8})
    connect(b, &QComboBox::activated, this, [this, b] { thisYearChosen(b); });
}

void EveryOtherYearCalculator::showThisYearBoxes() {
  const EveryOtherYearValues& v = values_;
  scenarioboxes::show(Combo5, v.thisYearDependents1);
  scenarioboxes::show(Combo6, v.thisYearFilingstatus1);
  scenarioboxes::show(Combo7, v.thisYearDependents2);
  scenarioboxes::show(Combo8, v.thisYearFilingstatus2);
}

void EveryOtherYearCalculator::showBoxes() {
  const EveryOtherYearValues& v = values_;
  showThisYearBoxes();
  scenarioboxes::show(Combo1, v.nextYearDependents1);
  scenarioboxes::show(Combo2, v.nextYearDependents2);
  scenarioboxes::show(Combo3, v.nextYearFilingstatus1);
  scenarioboxes::show(Combo4, v.nextYearFilingstatus2);
}

// values_ is renewed before the boxes; a box left with an old entry would be written back over it
// by the next readBoxes.
void EveryOtherYearCalculator::reloadThisYear() {
  passes_.reloadThisYear();
  showThisYearBoxes();
}

void EveryOtherYearCalculator::readBoxes() {
  EveryOtherYearValues& v = values_;
  v.thisYearDependents1 = scenarioboxes::text(Combo5);
  v.thisYearFilingstatus1 = scenarioboxes::text(Combo6);
  v.thisYearDependents2 = scenarioboxes::text(Combo7);
  v.thisYearFilingstatus2 = scenarioboxes::text(Combo8);
  v.nextYearDependents1 = scenarioboxes::text(Combo1);
  v.nextYearDependents2 = scenarioboxes::text(Combo2);
  v.nextYearFilingstatus1 = scenarioboxes::text(Combo3);
  v.nextYearFilingstatus2 = scenarioboxes::text(Combo4);
}

// The names are read from the record at each call. With name2 blank, the caption of Combo2 becomes
// "Next year, how many children will Custodial Parent claim?". Fitting comes last, since it
// depends on the finished text.
void EveryOtherYearCalculator::writeLabels() {
  const QString nc = nameOr(record_.name1.get(), "Noncustodial Parent");
  const QString c = nameOr(record_.name2.get(), "Custodial Parent");
  LabelCombo5->setText("Current year, number of children " + nc + " claims");
  LabelCombo6->setText("Current year, " + nc + "'s filing status");
  LabelCombo7->setText("Current year, number of children " + c + " claims");
  LabelCombo8->setText("Current year, " + c + "'s filing status");
  LabelCombo1->setText("Next year, how many children will " + nc + " claim?");
  LabelCombo3->setText("Next year, what will be " + nc + "'s filing status?");
  LabelCombo2->setText("Next year, how many children will " + c + " claim?");
  LabelCombo4->setText("Next year, what will be " + c + "'s filing status?");
  for (ClickLabel* l : {LabelCombo1, LabelCombo2, LabelCombo3, LabelCombo4, LabelCombo5,
                        LabelCombo6, LabelCombo7, LabelCombo8})
    layout::fitOneLine(l);
}

// The old result goes first, so it cannot be taken for the new one if a step below throws.
void EveryOtherYearCalculator::calculate() {
  Label2->clear();
  readBoxes();
  const std::string text = passes_.calculate();
  QString shown = QString::fromStdString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Label2->setText(shown);
}

void EveryOtherYearCalculator::nextYearChosen(QComboBox* box) {
  Command3->click();
  box->setFocus(Qt::OtherFocusReason);
}

// The choice has to be in values_ before putThisYearOnMainScreen runs. The click then reads the
// boxes a second time, which gives the same values. A choice for next year goes without the main
// screen step.
void EveryOtherYearCalculator::thisYearChosen(QComboBox* box) {
  readBoxes();
  passes_.putThisYearOnMainScreen();
  Command3->click();
  box->setFocus(Qt::OtherFocusReason);
}

void EveryOtherYearCalculator::createWorksheet() {
  readBoxes();
  passes_.createWorksheet(doform1);
  // The preview shows whatever it holds, also after Worksheet Form 1 refused.
  if (showPreview) quietly(showPreview);
  close();
}

void EveryOtherYearCalculator::help() { dialogs_.message(kHelp); }

void EveryOtherYearCalculator::exitWindow() {
  passes_.stop();
  if (showMainScreen) quietly(showMainScreen);
  close();
}

// Runs at each activation, so names, colours or a main screen position changed in the meantime
// show up here. As at the first showing, the size is fixed before the geometry is set.
void EveryOtherYearCalculator::activation() {
  reloadThisYear();
  ccolors();
  if (mainScreenGeometry) {
    const QRect main = mainScreenGeometry();
    if (main.isValid()) {
      setFixedSize(main.size());
      setGeometry(main);
    }
  }
  Command1->setFocus(Qt::OtherFocusReason);
  writeLabels();
}

// A window already closed or hidden must not bring up the main screen again when it loses
// activation.
void EveryOtherYearCalculator::deactivation() {
  if (!isVisible()) return;
  passes_.stop();
  if (showMainScreen) quietly(showMainScreen);
  hide();
}

// The four boxes are the right-hand column of both years. The file is read anew at each call.
void EveryOtherYearCalculator::ccolors() {
  colourCustodialBoxes(readColourFile(kColourFile), {Combo7, Combo8, Combo2, Combo4});
}

void EveryOtherYearCalculator::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  reloadThisYear();
}

// The title bar's close button arrives here without passing through exitWindow, so the stop is
// needed here as well.
void EveryOtherYearCalculator::closeEvent(QCloseEvent* e) {
  passes_.stop();
  QWidget::closeEvent(e);
}

}  // namespace nvq
