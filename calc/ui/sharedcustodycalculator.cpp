/*
 * Shows what support comes to when two parents share custody: the four combo boxes supply the
 * choices, SharedCustodyPasses works out the result and Label10 displays the text it returns.
 * Activation fills in the situation lines from the case record and then clicks Command2, so
 * presets have to be in place before the window is shown. A pick from a box goes through the same
 * click, while typed text waits for the next calculation. The callback members are assigned after
 * construction and are looked up only when used.
 */
#include "calc/ui/sharedcustodycalculator.h"

#include <QComboBox>
#include <QLineEdit>

#include "toolkit/quietly.h"
#include "calc/ui/scenarioboxes.h"
#include "common/outsidedocuments.h"
#include "toolkit/activation.h"
#include "toolkit/fonts.h"
#include "toolkit/layout.h"
#include "toolkit/twips.h"

namespace nvq {

namespace {

// Measured in twips, 15 to a pixel at 96 dpi, so the whole window is 652 by 444 pixels there. The
// full-width controls run from 360 to 9360, inside the 9780 width.
constexpr int kDesignWidth = 9780, kDesignHeight = 6660;
constexpr int kLeft = 360, kWidth = 9000;

QString shown(const std::string& text) {
  QString s = QString::fromStdString(text);
  // The pairs must go first. "a\r\nb" becomes "a\nb" this way, but replacing the single '\r' first
  // would give "a\n\nb", an extra blank line.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace('\r', '\n');
  return s;
}

}  // namespace

// The breaks are bare carriage returns, so the text has to pass through shown() before a label
// gets it; "\r\r" then leaves one blank line.
const char* const SharedCustodyCalculator::kExplanation =
    "Shared custody means that both parents share the custody of the same child or children.  "
    "Shared custody is assumed here be 50/50.  In this situation there may be many logistical "
    "considerations in addition to child support.\r\r"
    "Shared custody child support is calculated as if each parent has custody.  Whoever would "
    "pay the most to the other parent pays the difference to the other parent.";

const char* const SharedCustodyCalculator::kNote =
    "Note: \rWhen you exit this window, shared custody is turned off.   To create a shared "
    "custody worksheet please do so now.";

SharedCustodyCalculator::SharedCustodyCalculator(Caserecord& record, CalcState& state,
                                                 SharedCustodyValues& values,
                                                 Calculator& calculator,
                                                 platform::ProgramStarter& starter,
                                                 std::string programFolder,
                                                 std::function<void()> pressReverse, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      record_(record),
      starter_(starter),
      programFolder_(std::move(programFolder)),
      passes_(record, state, values, calculator, std::move(pressReverse)) {
  // Closing this window must not end the program, even if no other window is visible at that
  // moment.
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(kCaption);
  setObjectName("Form16");
  setFont(fonts::sans(8.25));
  setFixedSize(twips::clientSizeOfWindow(kDesignWidth, kDesignHeight));
  build();
  // Losing activation closes the window; nothing is shown then.
  WindowActivation::instance().track(this, [this] { activation(); }, [this] { close(); });
  // The test runs when the window is shown, not here, because mainScreenCorner is still empty
  // during construction.
  WindowActivation::instance().placeWhenShown(this, [this] {
    if (mainScreenCorner) move(mainScreenCorner());
  });
}

// The tracked callbacks capture this object, so they have to be removed before it goes.
SharedCustodyCalculator::~SharedCustodyCalculator() { WindowActivation::instance().untrack(this); }

void SharedCustodyCalculator::build() {
  Label1 = layout::caption(this, "Label1", "SHARED CUSTODY", kLeft, 120, kWidth, 420, Qt::AlignCenter);
  Label1->setFont(fonts::sans(14, true));
  Label3 = layout::caption(this, "Label3", shown(kExplanation), kLeft, 600, kWidth, 1140,
                           Qt::AlignLeft | Qt::AlignTop, true);

  // These labels start empty; writeLines fills them at each activation.
  auto situation = [&](const char* name, int top) {
    auto l = layout::caption(this, name, QString(), kLeft, top, kWidth, 285);
    l->setFont(fonts::sans(8.25, true));
    return l;
  };
  // The control pointers are passed by reference so that the members themselves are set. Across a
  // row each control starts 60 twips after the last, except the count box, which touches its
  // label: 720 + 3900 = 4620, then the status box at 4680, and the last label ends at 9240.
  auto scenario = [&](const char* first, const char* box1, const char* second, const char* box2,
                      const char* third, int top, ClickLabel*& l1, QComboBox*& b1, ClickLabel*& l2,
                      QComboBox*& b2, ClickLabel*& l3) {
    l1 = layout::caption(this, first, QString(), 720, top, 3900, 315);
    b1 = scenarioboxes::box(this, box1, scenarioboxes::kFilingStatuses, 4680, top, 2040, 315);
    l2 = layout::caption(this, second, "claiming", 6780, top, 780, 315, Qt::AlignCenter);
    b2 = scenarioboxes::box(this, box2, layout::counts(0, 15), 7560, top, 720, 315);
    l3 = layout::caption(this, third, "kid(s)", 8340, top, 900, 315);
  };
  Label4 = situation("Label4", 1860);
  scenario("Label6", "Combo1", "Label7", "Combo2", "Label8", 2220, Label6, Combo1, Label7, Combo2, Label8);
  Label5 = situation("Label5", 2820);
  scenario("Label9", "Combo3", "Label11", "Combo4", "Label12", 3180, Label9, Combo3, Label11, Combo4,
           Label12);

  Label10 = layout::caption(this, "Label10", QString(), kLeft, 3840, kWidth, 1020,
                            Qt::AlignLeft | Qt::AlignVCenter);
  Label10->setFrameShape(QFrame::Box);
  Label10->setMargin(6);
  // Keeps Qt from reading the result as rich text, so characters such as '<' appear as they are.
  Label10->setTextFormat(Qt::PlainText);
  Label10->setFont(fonts::sans(9.75, true));
  Label2 = layout::caption(this, "Label2", QString(), kLeft, 4980, kWidth, 480,
                           Qt::AlignLeft | Qt::AlignTop, true);

  Command1 = layout::button(this, "Command1", "Create A Shared Custody Worksheet", kLeft, 5580, 3600, 480);
  Command5 = layout::button(this, "Command5", "Shared Expense Questionaire", 4200, 5580, 3000, 480);
  Command3 = layout::button(this, "Command3", "Exit", 7440, 5580, 1920, 480);
  // Outside the visible area, as designed: the hidden box only takes the focus.
  Command2 = layout::button(this, "Command2", "Calculate", kLeft, 6600, 1200, 360);
  Text1 = layout::textBox(this, "Text1", 1800, 6600, 600, 285);

  // Load: the explanation and the boxes' load values.
  for (QComboBox* b : {Combo1, Combo3}) scenarioboxes::show(b, "Single");
  for (QComboBox* b : {Combo2, Combo4}) scenarioboxes::show(b, "0");

  connect(Command2, &QPushButton::clicked, this, [this] { calculate(); });
  connect(Command1, &QPushButton::clicked, this, [this] { createWorksheet(); });
  connect(Command5, &QPushButton::clicked, this, [this] { sharedExpenseQuestionaire(); });
  connect(Command3, &QPushButton::clicked, this, [this] { exitWindow(); });
  // QComboBox emits activated for a user's choice, even of the entry already selected, and not
  // when code sets the index. Filling the boxes therefore starts no calculation.
  for (QComboBox* b : {Combo1, Combo2, Combo3, Combo4})
    connect(b, &QComboBox::activated, this, [this] { chosen(); });
}

// Only changes the boxes, without calculating; the result appears when the window is next
// activated.
void SharedCustodyCalculator::presetFromMainScreen() {
  const SharedCustodyChoices c = SharedCustodyPasses::presetFrom(record_);
  scenarioboxes::show(Combo1, c.sharedfiling1);
  scenarioboxes::show(Combo2, c.sharedclaimed1);
  scenarioboxes::show(Combo3, c.sharedfiling2);
  scenarioboxes::show(Combo4, c.sharedclaimed2);
}

// Reads the edit fields, so typed text that is not in the list is passed on as it stands, the
// claimed counts included.
SharedCustodyChoices SharedCustodyCalculator::choices() const {
  SharedCustodyChoices c;
  c.sharedfiling1 = scenarioboxes::text(Combo1);
  c.sharedclaimed1 = scenarioboxes::text(Combo2);
  c.sharedfiling2 = scenarioboxes::text(Combo3);
  c.sharedclaimed2 = scenarioboxes::text(Combo4);
  return c;
}

// Parent 1 of the case record is the noncustodial one and parent 2 the custodial one. Each
// situation line stands above the row that asks about the same parent in the opposite role. Only
// activation calls this, so a later calculation leaves these lines unchanged.
void SharedCustodyCalculator::writeLines() {
  const Caserecord& r = record_;
  Label4->setText(QString::fromStdString(SharedCustodyPasses::situationLine(
      "Noncustodial parent", r.name1.get(), r.filingstatus1.get(), r.dependents1.get())));
  Label5->setText(QString::fromStdString(SharedCustodyPasses::situationLine(
      "Custodial parent", r.name2.get(), r.filingstatus2.get(), r.dependents2.get())));
  Label6->setText("-- As custodial parent the filing status would be ");
  Label9->setText("-- As noncustodial parent the filing status would be ");
  Label2->setText(shown(kNote));
}

// Both calculate and createWorksheet end here, so each replaces the text the other left in
// Label10.
void SharedCustodyCalculator::showResult(const std::string& text) { Label10->setText(shown(text)); }

void SharedCustodyCalculator::calculate() { showResult(passes_.calculate(choices())); }

void SharedCustodyCalculator::chosen() {
  // Takes the focus off the combo box, so later keystrokes do not change the choice just made. The
  // box already holds the new text when activated is emitted, so the click calculates with it.
  Text1->setFocus(Qt::OtherFocusReason);
  Command2->click();
}

void SharedCustodyCalculator::createWorksheet() {
  // The preview taking the activation closes this window (later, from the event loop);
  // the passes complete all the same.
  showResult(passes_.createWorksheet(choices(), doform1));
}

void SharedCustodyCalculator::sharedExpenseQuestionaire() {
  // The document's path goes to the word-processor launcher as one argument; a failure to
  // start it is not reported.
  quietly([this] {
    // The questionnaire is the publisher's, not part of this build: say where it belongs.
    if (auto missing = missingDocumentMessage(programFolder_, "sharedexpense.doc")) {
      if (message) message(*missing);
      return;
    }
    // The names are appended directly, so programFolder_ must end with a separator: "C:/calc/"
    // gives "C:/calc/nvq-wp.exe".
    starter_.start(programFolder_ + "nvq-wp.exe", {programFolder_ + "sharedexpense.doc"});
  });
}

void SharedCustodyCalculator::exitWindow() {
  // Bringing up the main screen can take the activation and so close this window already; the
  // close() below also covers the case where no callback is set.
  if (showMainScreen) quietly(showMainScreen);
  close();
}

void SharedCustodyCalculator::activation() {
  quietly([this] {
    if (mainScreenCorner) move(mainScreenCorner());
    // The lines are written before the click, so they show the record as it stands before the
    // passes run.
    writeLines();
    Command2->click();
  });
}

void SharedCustodyCalculator::colourCustodialBoxes(const QColor& colour) {
  // Combo3 and Combo4 belong to the custodial parent's row, under Label5. This can be called
  // before the window is shown or while it is open.
  for (QWidget* box : std::initializer_list<QWidget*>{Combo3, Combo4}) setBoxBackground(box, colour);
}

}  // namespace nvq
