/*
 * Runs a form window with a section list on the left and one page of numbered controls beside it.
 * Choosing a row stores the field being left, destroys the page's controls and builds those of the
 * new row. v holds the row whose page is on show and i the member last used; together they tell
 * the store methods which record field to write. An event filter stores text and choice fields
 * when they lose the focus. opening has to run first, since it builds the Return button and reads
 * the custodial colour; leaving stores the field, hides the window and deletes it later.
 */
#include "caseinfo/ui/caseinformationwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

#include "caseinfo/datekeyfilter.h"
#include "common/settingsfiles.h"
#include "toolkit/activation.h"
#include "toolkit/binding.h"
#include "toolkit/fonts.h"
#include "toolkit/keypreview.h"
#include "toolkit/twips.h"

namespace nvq {
namespace {

// The designed client area, used until the main screen's place is known.
constexpr int kDesignWidth = 9500;
constexpr int kDesignHeight = 6800;
constexpr int kLabelHeight = 255;
constexpr int kTextHeight = 285;
constexpr int kComboHeight = 315;
constexpr int kButtonHeight = 315;

const QColor kHeadingBlue(0, 0, 255);

QString toQt(const std::string& s) {
  QString q = QString::fromStdString(s);
  // The pair is replaced first; otherwise a \r\n would end up as two line breaks.
  q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return q;
}

// The groups of rows that show one and the same page.
int groupOf(int row) {
  // Rows of one group return the group's first row, and the others -1. list1Click compares the
  // results to keep a page standing: rows 8 and 10 both give 7, so moving between them rebuilds
  // nothing.
  if (row >= 7 && row <= 10) return 7;
  if (row >= 14 && row <= 17) return 14;
  if (row >= 21 && row <= 25) return 21;
  if (row == 30 || row == 31) return 30;
  return -1;
}

// The position in this table is the row number that groupOf, list1Click, makeIntroduction and the
// tests of v in the store methods use, so an inserted line shifts them all. The empty lines count
// too: Qualified Additional Dependents is row 26.
const char* const kSectionRows[] = {"COMMON INFORMATION",
                                    "",
                                    "  Petitioner / Respondent",
                                    "  Parent Information",
                                    "  Employer Information",
                                    "  Lawyer Name & PIN",
                                    "  Law Firm Information",
                                    "  County Where Filing",
                                    "  Exhibit #",
                                    "  Docket #",
                                    "  Case Notes",
                                    "",
                                    "WORKSHEET FORM #1",
                                    "",
                                    "  Imputed Income",
                                    "  Estimated Income",
                                    "  Deviations",
                                    "  Requested Child Support",
                                    "",
                                    "WORKSHEET FORM #2",
                                    "",
                                    "  Deviations",
                                    "  Requested Child Support",
                                    "  Date on Worksheet",
                                    "  Dependents",
                                    "  Income Sources",
                                    "  Qualified Additional Dependents",
                                    "",
                                    "COVER PAGE",
                                    "",
                                    "  Copy to #1",
                                    "  Copy to #2"};

// Deletes the members from the given start up to and including kMembers. A start of 2 is for
// Command1, whose member 1, Return, stays through page changes.
template <class W>
void destroyFamily(CaseInformationWindow::Family<W>& family, int from = 1) {
  for (int k = from; k <= CaseInformationWindow::kMembers; ++k) {
    if (family[k]) delete family[k].data();
    family[k] = nullptr;
  }
}

}  // namespace

CaseInformationWindow::CaseInformationWindow(CaseInformationServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      services_(std::move(services)) {
  setObjectName("Form4");
  setWindowTitle(QString::fromLatin1(kCaption));
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(fonts::sans(8.25));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(224, 224, 224));
  setPalette(pal);
  setAutoFillBackground(true);
  setFixedSize(twips::size(kDesignWidth, kDesignHeight));

  List1 = new ListBox(this);
  List1->setObjectName("List1");
  twips::place(List1, 75, 150, 2865, 6300);
  QPalette lp = List1->palette();
  lp.setColor(QPalette::Base, QColor(189, 219, 187));
  lp.setColor(QPalette::Text, Qt::black);
  List1->setPalette(lp);
  for (const char* row : kSectionRows) List1->addItem(QString::fromLatin1(row));
  // No row is chosen yet; opening takes that as the sign to choose row 0 and build the start page.
  List1->setCurrentRow(-1);
  List1->setSwallowTypedCharacters(true);
  connect(List1, &ListBox::listClicked, this, [this] { list1Click(); });

  keyPreview_ = new KeyPreview(this, [this](QKeyEvent* e) {
    if (e->key() != Qt::Key_Escape) return false;
    returnToMainScreen();
    return true;
  });
  WindowActivation::instance().track(this, [this] { opening(); });
}

CaseInformationWindow::~CaseInformationWindow() {
  tearingDown_ = true;
  // The activation callback holds a pointer to this window, so it must be removed before the
  // window is gone.
  WindowActivation::instance().untrack(this);
}

// ---- opening, choosing rows, tearing down ------------------------------------------------------

void CaseInformationWindow::opening() {
  // Activated again while open (the lawyer list closing): nothing to do.
  if (Command1[1] || unloading_) return;
  try {
    // A present Return button also marks the window as opened: the test above returns on it, so
    // later activations build nothing again.
    Button* ret = makeButton(1, "Return", 8325, 6210, 990);
    ret->setBold(true);
    if (List1->currentRow() < 0) {
      QSignalBlocker block(List1);
      List1->setCurrentRow(0);
      loadstart();
    }
    if (services_.mainScreenGeometry) {
      const QRect g = services_.mainScreenGeometry();
      if (g.isValid()) {
        setFixedSize(g.size());
        move(g.topLeft());
      }
    }
    ccolors();
  } catch (...) {
    // An opening that fails ends there; the window shows what was built.
  }
}

void CaseInformationWindow::list1Click() {
  const int r = List1->currentRow();
  if (r == v) return;
  if (groupOf(r) >= 0 && groupOf(r) == groupOf(v)) return;
  try {
    // Must run while v still names the old row, because storing the field being left depends on
    // it. v is set after the new page stands, which also keeps makeCheck from storing while it
    // sets its boxes.
    unloadcontrols();
    switch (r) {
      case 0: loadstart(); break;
      case 2: loadpetitioner(); break;
      case 3: loadparentinfo(); break;
      case 4: loademployerinfo(); break;
      case 5: loadlawyerinfo(); break;
      case 6: loadlawfirminfo(); break;
      case 7: case 8: case 9: case 10: loadcountycaseinfo(); break;
      case 12: case 19: case 28: makeIntroduction(r); break;
      case 14: case 15: case 16: case 17: loadform1(); break;
      case 21: case 22: case 23: case 24: case 25: loadform2(); break;
      case 26: loadqadcinfo(); break;
      case 30: case 31: loadcopyto(); break;
      default: break;  // an empty row shows nothing
    }
    v = r;
  } catch (...) {
    // What was built stays; v keeps the row before.
  }
}

void CaseInformationWindow::unloadcontrols() {
  // The field being left is stored first, as leaving it by a click would.
  storeFocusedField();
  // Deleting a control that has the focus raises a focus-out; the flag makes the event filter
  // ignore it. It is set after storeFocusedField, which does nothing while the flag is on.
  tearingDown_ = true;
  destroyFamily(Label1);
  destroyFamily(Combo1);
  destroyFamily(Text1);
  destroyFamily(Text2);
  destroyFamily(Check1);
  destroyFamily(List2);
  destroyFamily(Command1, 2);
  tearingDown_ = false;
}

void CaseInformationWindow::ccolors() {
  cc = "16777215";
  // Opened by its bare name, in the current folder, where the configuration dialog writes it.
  if (auto line = readFirstLine(kColourFile)) cc = *line;
}

void CaseInformationWindow::colourCustodial(QWidget* box) {
  auto value = parseColourValue(cc);
  auto colour = value ? windowsColour(*value) : std::nullopt;
  setBoxBackground(box, colour.value_or(QColor(Qt::white)));
}

// ---- events --------------------------------------------------------------------------------------

int CaseInformationWindow::memberIndex(QObject* o) const {
  // A widget without the property gives 0, which callers take as not a member, since members count
  // from 1.
  bool ok = false;
  int k = o->property("nvqMember").toInt(&ok);
  return ok ? k : 0;
}

bool CaseInformationWindow::eventFilter(QObject* watched, QEvent* event) {
  if (tearingDown_) return false;
  const int k = memberIndex(watched);
  if (k <= 0) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::FocusOut) {
    // Opening a choice box's own list does not leave it.
    if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason) return false;
    if (watched == Text1[k]) text1LostFocus(k);
    else if (watched == Text2[k]) storetext1v7countynote();
    else if (watched == Combo1[k]) combo1LostFocus(k);
    return false;
  }
  if (event->type() == QEvent::KeyPress && watched == Text1[k]) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    if (typed.size() != 1) return false;  // caret and editing keys type nothing
    // The row choice can move within a group without list1Click changing v, so v is read again
    // here.
    v = List1->currentRow();
    i = k;
    const bool dateField = (v == 3 && k >= 27 && k <= 30) || (v == 26 && k == 2);
    if (!dateField) return false;
    const QChar c = typed.at(0);
    // The filter takes a single char, so anything beyond ASCII goes to it as the one code 0x7f.
    const char code = c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x7f';
    // The result carries two separate answers: a replacement text, if there is one, and whether
    // the key goes on to the field. After a replacement the caret goes to the end, so that a key
    // let through lands behind it. Returning true keeps the key from the field.
    DateKeyResult r = dateKeyFilter(Text1[k]->text().toStdString(), code);
    if (r.newText) {
      Text1[k]->setText(QString::fromStdString(*r.newText));
      Text1[k]->end(false);
    }
    return !r.letThrough;
  }
  return false;
}

// Calls the store methods in turn without asking which page is on show. The rows they test for do
// not overlap, so at most one writes: with v at 15, storetext1v14form1. Row 26 matches none,
// because child entries are stored by addChild.
void CaseInformationWindow::text1LostFocus(int index) {
  i = index;
  storetext1v3parentinfo();
  storetext1v4employerinfo();
  storetext1v5lawyerinfo();
  storetext1v6firminfo();
  storetext1v7countynote();
  storetext1v14form1();
  storetext1v21form2();
  storetext1v30copyto();
  storepetitioner();
}

void CaseInformationWindow::combo1LostFocus(int index) {
  // Counted so that combo1Click can tell whether moving the focus already ran this.
  ++comboLostFocusRuns_;
  i = index;
  if (v == 2) storepetitioner();
}

void CaseInformationWindow::combo1Click(int index) {
  const int before = comboLostFocusRuns_;
  List1->setFocus(Qt::OtherFocusReason);
  // Outside the active window moving the focus raises no focus-out; the choice is stored
  // all the same.
  if (comboLostFocusRuns_ == before && Combo1[index]) combo1LostFocus(index);
}

void CaseInformationWindow::storeFocusedField() {
  if (tearingDown_) return;
  // The window's own focus child, also while another window is the active one.
  QWidget* f = focusWidget();
  if (!f) return;
  // An editable choice box keeps the focus in its line edit.
  if (f->parentWidget() && qobject_cast<QComboBox*>(f->parentWidget())) f = f->parentWidget();
  const int k = memberIndex(f);
  if (k <= 0) return;
  if (f == Text1[k]) text1LostFocus(k);
  else if (f == Text2[k]) storetext1v7countynote();
  else if (f == Combo1[k]) combo1LostFocus(k);
}

void CaseInformationWindow::closeEvent(QCloseEvent* e) {
  if (!unloading_) {
    // The close box: the window goes first, then the main screen shows.
    unload();
    if (services_.showMainScreen) services_.showMainScreen();
  }
  e->accept();
}

void CaseInformationWindow::returnToMainScreen() {
  // Stored before the main screen shows, so that the record is up to date by then. If showing it
  // already unloads this window, the unload below returns at once; the object still exists because
  // unload deletes it later.
  storeFocusedField();
  if (services_.showMainScreen) services_.showMainScreen();
  unload();
}

void CaseInformationWindow::unload() {
  if (unloading_) return;
  // Has to come before the flags, as storeFocusedField does nothing once tearingDown_ is set.
  storeFocusedField();
  unloading_ = true;
  tearingDown_ = true;
  hide();
  // Unloading can start inside a handler of this window or of one of its buttons, so the deletion
  // waits for the event loop.
  deleteLater();
}

void CaseInformationWindow::command1Click(int index) {
  // An exception from an action ends here instead of passing into Qt's event handling, which does
  // not support it.
  try {
    switch (index) {
      case 1: returnToMainScreen(); break;
      case 2: addChild(); break;
      case 3: removeChild(); break;
      case 4: remember(); break;
      case 5: clearChild(); break;
      case 6:
        if (services_.showLawyerList) services_.showLawyerList(this);
        break;
      default: break;
    }
  } catch (...) {
  }
}

void CaseInformationWindow::remember() {
  // The button took the focus from the field being edited, so that field is stored already.
  if (!services_.remember) return;
  std::string error;
  if (!services_.remember(&error))
    services_.dialogs.message("The lawyer and law firm information could not be saved." +
                              (error.empty() ? std::string() : "\r\r" + error));
}

// ---- members ---------------------------------------------------------------------------------------

namespace {
// Puts a new control into its place in the family. An earlier holder of the number is deleted
// first, and the member number is kept as a property, from which memberIndex finds it again.
// Member 3 of Text1 is named Text1_3. Labels and buttons pass no filter, so their events are not
// watched.
template <class W>
W* adopt(CaseInformationWindow::Family<W>& family, int k, W* w, const char* name, QObject* filter) {
  if (family[k]) delete family[k].data();
  family[k] = w;
  w->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(k));
  w->setProperty("nvqMember", k);
  if (filter) w->installEventFilter(filter);
  return w;
}
}  // namespace

QLabel* CaseInformationWindow::makeLabel(int k, const std::string& caption, int left, int top,
                                         int width, Qt::Alignment align, bool bold) {
  auto* l = adopt(Label1, k, new QLabel(toQt(caption), this), "Label1", nullptr);
  l->setAlignment(align);
  l->setAttribute(Qt::WA_TranslucentBackground);
  if (bold) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  twips::place(l, left, top, width, kLabelHeight);
  l->show();
  return l;
}

QLabel* CaseInformationWindow::makeAutoLabel(int k, const std::string& caption, int left, int top,
                                             double pointSize) {
  auto* l = adopt(Label1, k, new QLabel(toQt(caption), this), "Label1", nullptr);
  if (pointSize > 0) l->setFont(fonts::sans(pointSize));
  twips::move(l, left, top);
  l->adjustSize();
  l->show();
  return l;
}

QLineEdit* CaseInformationWindow::makeText(int k, const std::string& value, int left, int top,
                                           int width, int lengthLimit) {
  auto* t = adopt(Text1, k, new QLineEdit(this), "Text1", this);
  t->setText(QString::fromStdString(value));
  // Shows a value longer than the box from its start.
  t->setCursorPosition(0);
  if (lengthLimit > 0) setTypedLengthLimit(t, lengthLimit);
  twips::place(t, left, top, width, kTextHeight);
  t->show();
  return t;
}

QComboBox* CaseInformationWindow::makeCombo(int k, const QStringList& entries,
                                            const std::string& shown, int left, int top, int width) {
  auto* c = adopt(Combo1, k, makeChoiceBox(this, entries), "Combo1", this);
  const int at = c->findText(QString::fromStdString(shown));
  // A shown value that is not among the entries is put in as plain text, so an unexpected stored
  // value stays visible.
  if (at >= 0) c->setCurrentIndex(at);
  else c->setEditText(QString::fromStdString(shown));
  twips::place(c, left, top, width, kComboHeight);
  connect(c, &QComboBox::activated, this, [this, k] { combo1Click(k); });
  c->show();
  return c;
}

QCheckBox* CaseInformationWindow::makeCheck(int k, int value, int left, int top) {
  auto* c = adopt(Check1, k, new QCheckBox(this), "Check1", this);
  twips::place(c, left, top, 200, kLabelHeight);
  // A tick is stored at once on toggling, since the event filter stores no check box on losing the
  // focus.
  connect(c, &QCheckBox::toggled, this, [this, k] {
    if (tearingDown_) return;
    i = k;
    storetext1v21form2();
  });
  // Setting the value runs the box's Click, as it did in the original window; v still
  // names the row before, so it stores nothing.
  c->setChecked(value != 0);
  c->show();
  return c;
}

Button* CaseInformationWindow::makeButton(int k, const std::string& caption, int left, int top,
                                          int width) {
  auto* b = adopt(Command1, k, new Button(QString::fromStdString(caption), this), "Command1", nullptr);
  twips::place(b, left, top, width, kButtonHeight);
  connect(b, &QPushButton::clicked, this, [this, k] { command1Click(k); });
  b->show();
  return b;
}

// Handles the four heading rows 0, 12, 19 and 28, the last through the default case. The \r marks
// become line breaks in toQt, and the automatic label grows to fit the lines.
void CaseInformationWindow::makeIntroduction(int row) {
  std::string text = "INFORMATION FOR FORMS AND DOCUMENTS\r\r";
  switch (row) {
    case 0:
      text += "COMMON INFORMATION\r\rThis information appears on many different forms and documents.\r\r"
              "You should enter all of this common information.";
      break;
    case 12:
      text += "WORKSHEET FORM 1\r\rThis information is specific for a Worksheet Form 1 and\r"
              "should be included, if applicable, before submission.\r\r"
              "Form 1 is more commonly used than Form 2.";
      break;
    case 19:
      text += "WORKSHEET FORM 2\r\rThis information is specific for a Worksheet Form 2 and\r"
              "should be included, if applicable, before submission.\r\r"
              "Form 2 is required by the Recovery Units and is less\rcommonly used than Form 1.";
      break;
    default:
      text += "COVER PAGE\r\rProvide 'copy to' information if you are providing\r"
              "this document to others.\r";
      break;
  }
  makeAutoLabel(1, text, 3500, 800, 10);
}

void CaseInformationWindow::loadstart() { makeIntroduction(0); }

}  // namespace nvq
