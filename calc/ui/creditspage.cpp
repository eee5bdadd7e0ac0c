/*
 * Builds and runs the window for each parent's additional tax credits, dependents aged seventeen
 * and older and school district. build() makes the widgets, bind() ties them to the shared case
 * record, and the window then works through signals, an event filter on the boxes and a key
 * preview. List choices and typing in a district box also ask the owner for a recalculation
 * through a callback. Activation places the window, colours the custodial boxes and loads the
 * district list if it is still short. Leaving tidies both districts, shows the main screen and
 * hides the window.
 */
#include "calc/ui/creditspage.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

#include "calc/inputpages.h"
#include "toolkit/quietly.h"
#include "common/textfile.h"
#include "common/settingsfiles.h"
#include "toolkit/activation.h"
#include "toolkit/binding.h"
#include "toolkit/fonts.h"
#include "toolkit/keypreview.h"
#include "toolkit/layout.h"
#include "toolkit/twips.h"

namespace nvq {

namespace {

// Ends with a question, so it has to be shown with Yes and No; help() shows kIrsText on Yes.
constexpr const char* kHelp =
    "In this area you can enter the description and totals of any additional Federal or State "
    "tax credits.  A tax credit is subtracted from the tax owed. An adjustment to income reduces "
    "the taxable income and should not be entered here.\r\r"
    "In these fields you need to put in the total child tax credit(s) such as up to $1,000 child "
    "tax credits that may be available.\r\r"
    "The $1,000 Child Tax Credit is now programmed automatically.  The Child Tax Credit will be "
    "applied to any dependents under age 17.   This is why you are asked if any dependents are "
    "aged 17 years or older.\r\r"
    "Maximum length of descriptions is 25 characters.\r\r"
    "You can now enter the school tax surcharge liability for each parent.\r\r"
    "Would you like the Federal IRS English version of the Child Tax Credit?";

constexpr const char* kIrsText =
    "CHILD TAX CREDIT\r(HR 2014, The Taxpayer Relief Act of 1997)\r(HR 2015, the Balanced Budget "
    "Act of 1997)\r\r"
    "The Act provides taxpayers with a child tax credit for each qualifying child under 17 years "
    "of age. The credit is first available for the 1999 taxable year, and so may be claimed on "
    "tax returns to be filed in 2003. For that first year, taxpayers may claim a maximum credit "
    "of $400 per qualifying child. The maximum credit increases to $600 for subsequent years. "
    "This credit is phased out by $50 for each $1,000 of the taxpayer's modified adjusted gross "
    "income (AGI) in excess of $110,000 for taxpayers filing jointly, $75,000 for single "
    "taxpayers, and $55,000 for married taxpayers filing separately. Generally, the credit is "
    "limited to tax liability net of credits (other than EIC). However, families with three or "
    "more children may be entitled to a credit in excess of tax liability.";

constexpr const char* kLockExplanation =
    "The Child Tax Credit is automatically calculated by the program.\r\r"
    "Checking the box prevents the program from overwriting what is entered. This will also turn "
    "off the part of the 'what if' analysis about the effect of claiming the children as tax "
    "dependents.\r\r"
    "If there are tax dependent children over age 17 or you entered other tax credits besides "
    "the Child Tax Credit, you will need to check this box to prevent the program from erasing "
    "the amount of tax credit you have entered.\r\r"
    "Click the Help! button to see more information about the Child Tax Credit.";

// kHelp names the 25 characters too, so the two change together.
constexpr int kDescLimit = 25, kAmountLimit = 10;
constexpr int kAreaHeight = 2340;

QComboBox* editableBox(QWidget* parent, const char* name, const QStringList& entries, int left,
                       int top, int width, int height) {
  QComboBox* box = makeTypingBox(parent, entries);
  box->setObjectName(name);
  twips::place(box, left, top, width, height);
  return box;
}

// Shows the field's value in an editable box whose list has just changed.
void showValue(QComboBox* box, const std::string& value) {
  QString v = QString::fromStdString(value);
  int i = box->findText(v, Qt::MatchExactly);
  // findText gives -1 for a value not in the list. The index is set first because that rewrites
  // the edit text, which the next step then fills with the unlisted value.
  box->setCurrentIndex(i);
  if (i < 0) box->setEditText(v);
}

}  // namespace

CreditsPage::CreditsPage(Caserecord& record, MainScreenState& mainScreen, Dialogs& dialogs,
                         platform::ProgramStarter& starter, std::string programFolder,
                         QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      record_(record),
      mainScreen_(mainScreen),
      dialogs_(dialogs),
      starter_(starter),
      programFolder_(std::move(programFolder)) {
  // Keeps this window from counting when Qt decides whether the last window has closed and the
  // program should end.
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(kCaption);
  setObjectName("Form7");
  setFont(fonts::sans(8.25));
  setFixedSize(twips::clientSizeOfWindow(kDesignWidth, kDesignHeight));
  // bind() uses the widget pointers that build() sets, so the order matters.
  build();
  bind();
  keyPreview_ = new KeyPreview(this, [this](QKeyEvent* e) { return keyPressed(e); });
  WindowActivation::instance().track(this, [this] { activation(); }, [this] { leavePage(); });
  // mainScreenCorner is a callback the owner may leave empty; the window is then not moved.
  WindowActivation::instance().placeWhenShown(this, [this] {
    if (mainScreenCorner) move(mainScreenCorner() + QPoint(twips::toPixelsX(kOffsetFromMainScreen), 0));
    ccolors();
  });
}

// The callbacks given to track() hold this, so they must not outlive the page.
CreditsPage::~CreditsPage() { WindowActivation::instance().untrack(this); }

void CreditsPage::build() {
  Frame1 = layout::frame(this, "Frame1", 60, 60, 5010, kAreaHeight);
  Frame2 = layout::frame(this, "Frame2", 60, 60 + kAreaHeight + 60, 5010, kAreaHeight);
  buildArea(Frame1, 1);
  buildArea(Frame2, 2);

  const int top = 60 + 2 * (kAreaHeight + 60);
  Check1 = layout::checkBox(this, "Check1", 120, top, 4200, 285);
  Check1->setText("Check this box to prevent automatic updating --->");
  Command3 = layout::button(this, "Command3", "?", 4380, top, 420, 285);

  auto foot = layout::caption(this, "Label20", "For information on the Child Tax Credit, click HELP!",
                              120, top + 420, 2700, 420, Qt::AlignLeft | Qt::AlignVCenter, true);
  helpLabels.push_back(foot);
  Command1 = layout::button(this, "Command1", "HELP!", 2940, top + 420, 1000, 390);
  Command2 = layout::button(this, "Command2", "RETURN", 4020, top + 420, 1050, 390);
  Command2->setBold(true);

  // Both areas and the foot caption have added to helpLabels by now; a label added later would not
  // open the help.
  for (ClickLabel* l : helpLabels) connect(l, &ClickLabel::clicked, this, [this] { help(); });
  for (Frame* f : {Frame1, Frame2}) connect(f, &Frame::clicked, this, [this] { help(); });
  for (ClickLabel* l : {Label1, Label2})
    connect(l, &ClickLabel::clicked, this, [this] {
      if (ident) quietly(ident);
    });
  connect(Label9, &ClickLabel::doubleClicked, this, [this] { editSurtaxList(); });
  connect(Label10, &ClickLabel::clicked, this, [this] { editSurtaxList(); });
  connect(Command1, &QPushButton::clicked, this, [this] { help(); });
  connect(Command2, &QPushButton::clicked, this, [this] { leavePage(); });
  connect(Command3, &QPushButton::clicked, this, [this] { lockExplanation(); });
}

// Builds one parent's box: n is 1 for the noncustodial parent, and any other value gives the
// custodial one. The widgets are made through local names, then stored in the members that bind(),
// ccolors() and eventFilter() use.
void CreditsPage::buildArea(Frame* area, int n) {
  area->setFrameShape(QFrame::Box);
  const bool nc = n == 1;
  auto heading = layout::caption(area, nc ? "Label1" : "Label2",
                                 nc ? "Noncustodial Parent" : "Custodial Parent", 60, 45, 2400, 255);
  heading->setFont(fonts::sans(9.75, true));
  heading->setCursor(Qt::PointingHandCursor);
  (nc ? Label1 : Label2) = heading;

  auto label = [&](const char* name, const char* text, int left, int top, int width) {
    auto l = layout::caption(area, name, text, left, top, width, 255);
    helpLabels.push_back(l);
    return l;
  };
  const QString suffix = QString::number(n);
  // Returns a QByteArray that lives only until the end of the call it is passed to, so the pointer
  // taken from it must not be kept.
  auto named = [&](const char* base) { return (base + suffix).toLatin1(); };
  label(named("LabelColumns"), "Description                                            Amount",
        1380, 360, 3540);
  label(named("LabelFederal"), "Federal Credits", 60, 660, 1260);
  label(named("LabelState"), "State Credits", 60, 1020, 1260);
  label(named("LabelSeventeen"), "Number of Dependents Age Seventeen and Older", 60, 1380, 4020);

  QLineEdit *desc1 = layout::textBox(area, nc ? "Text1" : "Text5", 1380, 630, 2280, 285);
  QLineEdit *amount1 = layout::textBox(area, nc ? "Text2" : "Text6", 3780, 630, 1140, 285, true);
  QLineEdit *desc2 = layout::textBox(area, nc ? "Text3" : "Text7", 1380, 990, 2280, 285);
  QLineEdit *amount2 = layout::textBox(area, nc ? "Text4" : "Text8", 3780, 990, 1140, 285, true);
  QComboBox* seventeen = editableBox(area, nc ? "Combo1" : "Combo2", layout::counts(), 4140, 1350, 780, 300);
  auto surtax = layout::caption(area, nc ? "Label9" : "Label10", "School District Surtax  ", 60,
                                1740, 1860, 255);
  surtax->setCursor(Qt::PointingHandCursor);
  QComboBox* district = editableBox(area, nc ? "Combo3" : "Combo4", {}, 60, 1980, 4860, 300);
  if (nc) {
    Text1 = desc1, Text2 = amount1, Text3 = desc2, Text4 = amount2;
    Combo1 = seventeen, Combo3 = district, Label9 = surtax;
  } else {
    Text5 = desc1, Text6 = amount1, Text7 = desc2, Text8 = amount2;
    Combo2 = seventeen, Combo4 = district, Label10 = surtax;
  }
  for (QLineEdit* d : {desc1, desc2}) setTypedLengthLimit(d, kDescLimit);
  for (QLineEdit* a : {amount1, amount2}) setTypedLengthLimit(a, kAmountLimit);
  for (QLineEdit* t : {desc1, amount1, desc2, amount2}) t->installEventFilter(this);
  for (QLineEdit* a : {amount1, amount2}) typeInsertedFigure(a);
  district->installEventFilter(this);
}

void CreditsPage::bind() {
  Caserecord& r = record_;
  const std::pair<QLineEdit*, Text*> texts[] = {
      {Text1, &r.fedcreditdesc1}, {Text2, &r.fedcredit1}, {Text3, &r.statecreditdesc1},
      {Text4, &r.statecredit1},   {Text5, &r.fedcreditdesc2}, {Text6, &r.fedcredit2},
      {Text7, &r.statecreditdesc2}, {Text8, &r.statecredit2}};
  for (const auto& [box, field] : texts) bindText(box, *field);
  // eventFilter() finds an amount box and its record field here; a box missing from the list would
  // take any key and would not be reformatted.
  amountFields_ = {{Text2, &r.fedcredit1}, {Text4, &r.statecredit1}, {Text6, &r.fedcredit2},
                   {Text8, &r.statecredit2}};

  // The lock only tells the next recalculation to leave the amounts alone.
  bindCheck(Check1, r.lockcredits);

  for (QComboBox* box : {Combo1, Combo2}) {
    // Refers to the field inside the record, not to a copy, so the lambda below can hold it after
    // the loop has moved on.
    Text& field = box == Combo1 ? r.dependents17plus1 : r.dependents17plus2;
    bindChoice(box, field);
    // A typed count counts at the next recalculation; a count chosen from the list at once.
    connect(box->lineEdit(), &QLineEdit::textEdited, this,
            [&field](const QString& t) { field = t.toStdString(); });
    connect(box, &QComboBox::activated, this, [this] { recalc(); });
  }
  bindDistrict(Combo3, r.schooldistrict1);
  bindDistrict(Combo4, r.schooldistrict2);
}

// textEdited fires for the user's typing only, so text set by fillList() does not come back here
// as a change. f7old of 1 holds back the recalculation, except when a noncustodial district is
// chosen from the list.
void CreditsPage::bindDistrict(QComboBox* box, Text& field) {
  bindChoice(box, field);
  const bool nc = box == Combo3;
  connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, &field](const QString& t) {
    field = t.toStdString();
    if (mainScreen_.f7old != 1) recalc();
  });
  // After a choice the cursor goes to that parent's first description box; for the custodial
  // parent this too depends on f7old.
  connect(box, &QComboBox::activated, this, [this, nc] {
    if (nc) {
      recalc();
      Text1->setFocus(Qt::OtherFocusReason);
    } else if (mainScreen_.f7old != 1) {
      recalc();
      Text5->setFocus(Qt::OtherFocusReason);
    }
  });
}

void CreditsPage::recalc() {
  if (recalculate) quietly(recalculate);
}

// Returning true swallows the event, false lets the box handle it. Combo3 is watched for keys and
// the eight line edits for double clicks; the key and focus rules apply only to the four amounts.
bool CreditsPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Combo3 && event->type() == QEvent::KeyPress) {
    // Every key recalculates before it goes into the box; the change it makes recalculates
    // again, with the new text.
    if (!static_cast<QKeyEvent*>(event)->text().isEmpty()) recalc();
    return false;
  }
  auto box = qobject_cast<QLineEdit*>(watched);
  if (!box) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonDblClick) {
    help();
    return true;
  }
  Text* amount = nullptr;
  for (const auto& [b, field] : amountFields_)
    if (b == box) amount = field;
  if (amount && event->type() == QEvent::FocusOut) {
    // Leaving shows the number as "###0.00" and recalculates nothing. Another window or a
    // message box taking the focus is not leaving the box.
    auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
      *amount = leftAmountText(amount->get());
  }
  if (amount && event->type() == QEvent::KeyPress) {
    auto key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Backspace) return false;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return true;
    const QString text = key->text();
    // Keys without printable text, such as the arrows, and Ctrl combinations such as copy go to
    // the box untouched.
    if (text.isEmpty() || !text.at(0).isPrint() || (key->modifiers() & Qt::ControlModifier))
      return false;
    // One ASCII character is what the cast to char below can hold without loss.
    if (text.size() != 1 || text.at(0).unicode() > 0x7f) return true;
    // The rule sees the text as it stands before the key goes in; the result is turned round
    // because true here means swallow.
    return !creditAmountKeyAccepted(static_cast<char>(text.at(0).unicode()), box->text().toStdString());
  }
  return QWidget::eventFilter(watched, event);
}

bool CreditsPage::keyPressed(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    leavePage();
    return true;
  }
  if (e->key() == Qt::Key_F1) {
    help();
    return true;
  }
  return false;
}

// Merges new lines into the list, dropping empty ones and exact repeats; names that differ only in
// case both stay.
void CreditsPage::addSchoolDistricts(const std::vector<std::string>& lines) {
  bool added = false;
  for (const std::string& line : lines) {
    QString entry = QString::fromStdString(line);
    if (entry.isEmpty() || districts_.contains(entry)) continue;
    districts_ << entry;
    added = true;
  }
  // With nothing new the boxes are left alone, so text being typed is not rewritten.
  if (!added) return;
  std::stable_sort(districts_.begin(), districts_.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  fillList(Combo3);
  fillList(Combo4);
}

// The districts kept in the record are not touched, and fillList() shows them again as plain text.
void CreditsPage::emptySchoolDistrictLists() {
  districts_.clear();
  fillList(Combo3);
  fillList(Combo4);
}

void CreditsPage::fillList(QComboBox* box) {
  // clear() and addItems() change the current entry; with the box's signals blocked, that does not
  // reach its listeners as a choice.
  const QSignalBlocker quiet(box);
  box->clear();
  box->addItems(districts_);
  showValue(box, (box == Combo3 ? record_.schooldistrict1 : record_.schooldistrict2).get());
}

// Reads the colour file on each call, so a changed colour shows at the next activation.
void CreditsPage::ccolors() {
  colourCustodialBoxes(readColourFile(kColourFile), {Text5, Text6, Text7, Text8, Combo2, Combo4});
}

void CreditsPage::activation() {
  if (mainScreenCorner)
    move(mainScreenCorner() + QPoint(twips::toPixelsX(kOffsetFromMainScreen), 0));
  ccolors();
  // A list longer than kLoadedListSize counts as loaded and saves reading the file each time; a
  // shorter one is merged with the file.
  if (districts_.size() > kLoadedListSize) return;
  // An unreadable list leaves the lists as they are; a district can still be typed.
  if (auto lines = readTextLines(inFolder(programFolder_, kSurtaxListFile)))
    addSchoolDistricts(*lines);
}

// Done on leaving rather than at each key, so a half-typed name is not altered under the user.
void CreditsPage::normaliseDistricts() {
  for (Text* district : {&record_.schooldistrict1, &record_.schooldistrict2})
    *district = normalisedSchoolDistrict(district->get());
}

void CreditsPage::leavePage() {
  // Comes first so that the main screen is shown with the district names in their final form.
  normaliseDistricts();
  if (showMainScreen) quietly(showMainScreen);
  hide();
}

// Qt would otherwise close the window itself; leavePage() hides it, so it can be shown again.
void CreditsPage::closeEvent(QCloseEvent* e) {
  // The close box leaves the page like RETURN; what was entered stays with the case.
  e->ignore();
  leavePage();
}

void CreditsPage::help() {
  if (dialogs_.message(kHelp, Buttons::YesNo, Icon::None, 2) == Answer::Yes)
    dialogs_.message(kIrsText);
}

void CreditsPage::lockExplanation() { dialogs_.message(kLockExplanation); }

// Edits in the file reach the lists when activation() reads it again, which it does not do while
// the list counts as loaded.
void CreditsPage::editSurtaxList() {
  if (dialogs_.message("Do you want to VIEW or CHANGE the School Surtax list (sorted by county)?",
                       Buttons::YesNo, Icon::None, 1, "Surtax Changes") != Answer::Yes)
    return;
  // The path goes to the editor as one argument; no shell reads it. A failure is ignored.
  starter_.start("notepad", {inFolder(programFolder_, kSurtaxListFile)});
}

}  // namespace nvq
