// The affidavit window: layout, the section list and its pages, the bottom buttons, keys
// and help. The entry handlers of the item pages are in affidavitpages.cpp.
#include "caseinfo/ui/affidavitwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "caseinfo/helprecords.h"
#include "caseinfo/suggesteditems.h"
#include "caseinfo/ui/affidavitfields.h"
#include "toolkit/binding.h"
#include "toolkit/fonts.h"
#include "toolkit/keypreview.h"
#include "toolkit/layout.h"
#include "toolkit/twips.h"

namespace nvq {

namespace {

// The position in this table is the row number that dispatch, keyPreview and showHelp work with,
// so inserting or moving an entry shifts their tests. Rows 5 to 13 are the asset categories, 19 to
// 30 the expense categories, and 2, 4, 15 and 18 show an explanation instead of a page. For
// example, "  - Vehicles" is row 6.
const char* const kSections[] = {"Exit Affidavit",
                                 "",
                                 "AFFIDAVIT OF FINANCIAL STATUS",
                                 "- Cover Page / Dates",
                                 "Division I - Net Worth",
                                 "  - Real Estate",
                                 "  - Vehicles",
                                 "  - Life Insurance",
                                 "  - Securities",
                                 "  - Cash and Bank Accounts",
                                 "  - Household Contents",
                                 "  - Other Assets",
                                 "  - Pension's, Keogh's, IRA's",
                                 "  - Less Other Debts",
                                 "  - Retainer Fee - Attorney",
                                 "Division II - Income & Expenses",
                                 "  - Income Information",
                                 "  - Residential Arrangements",
                                 "  Personal Expenses",
                                 "    - House & Residence",
                                 "    - Personal & Incidental",
                                 "    - Transportation",
                                 "    - Medical",
                                 "    - Education",
                                 "    - Insurance",
                                 "    - Child Care",
                                 "    - Child and Spouse Support",
                                 "    - Recreation and Hobbies",
                                 "    - Donations and Gifts",
                                 "    - Monetary, Banking, Legal",
                                 "    - Miscellaneous",
                                 " - Installments and Other Debts",
                                 "-Affiant Requests"};

// dispatch shows this for row 2. The \r characters are paragraph breaks that labelText turns into
// newlines before the text goes into Label18.
const char* const kTextA =
    "This program allows you to easily prepare an Affidavit of Financial Status to be used in dissolutions.\r\r"
    "*  For ease and speed of use (and to prevent redundancy) information entered within the Norvane is used to "
    "prepare the affidavit.  You can go back at any time to finish entering any missing information.\r\r"
    "*  After entering information you can view or print the affidavit.\r\r"
    "*  Feel free to browse around the various selections to get accustomed to the overall layout.  On the left, "
    "each item with a dash in front of it is a place where you can enter information.";
const char* const kTextB =
    "DIVISION I - NET WORTH is the positive side of the financial balance sheet.  In this section you will add all "
    "the assets belonging to each party.  Income and expenses are not listed in Division I.\r\r"
    "*  Divsion II lists the expenses.";
const char* const kTextC =
    "DIVISION II - INCOME and EXPENSES represents income offset by expenses.  In Division II you will list in detail "
    "all the expenses for your client as well as residential arrangements.  Assets are not listed in Division II."
    "\r\r*  Divsion I lists the assets.";
const char* const kTextD =
    "PERSONAL EXPENSES - This section allows you to list all the personal expenses experienced by your client.  In "
    "each category you will find suggested examples to consider but you need not include them all and may add many "
    "expenses not listed.\r\r*  There is no limit to the number of expenses in this program.  However, the dollar "
    "amount of the expense must be provided for the expense to appear on the Affidavit of Financial Status.";

// General help behind the Help! button; F1 and a double click go to showHelp, which looks up a
// text for the chosen row instead.
const char* const kHelpText =
    "Highlight an item at the far left and press the F1 key for specific help.\r\rWhen information for both parents "
    "is requested, information for the non-custodial parent is always on the left or above the custodial "
    "information.  Information for the custodial parent will be on the right or immediately below.";

// A "\r\r" in the text becomes two newlines, which leaves one empty line between paragraphs.
QString labelText(const char* text) { return QString::fromUtf8(text).replace("\r", "\n"); }

// Reports the user's (or code's) choice of a row. Qt makes the first row current when a
// list without one gets the focus from the keyboard or from code; that is nobody's choice
// (on the section list it would leave the window), so it is undone and not reported.
class FocusPickGuard : public QObject {
 public:
  // The list is the parent of the guard, so the guard lives exactly as long as the list and nobody
  // else has to delete it.
  explicit FocusPickGuard(ListBox* list) : QObject(list), list_(list) { list->installEventFilter(this); }
  // True from a focus gain that may pick a row by itself until that pick is undone or the event
  // loop runs again.
  bool picking = false;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    // A list that already has a current row keeps it on focus, and a mouse click is a real choice,
    // so neither case arms the guard.
    if (e->type() == QEvent::FocusIn && list_->currentRow() < 0 &&
        static_cast<QFocusEvent*>(e)->reason() != Qt::MouseFocusReason) {
      picking = true;
      // The zero timer fires once control is back in the event loop. Without it, a focus gain that
      // picks nothing, as in an empty list, would leave the flag set and the user's next real
      // choice would be swallowed.
      QTimer::singleShot(0, this, [this] { picking = false; });
    }
    // The event is only observed; the list still has to process its own focus gain.
    return false;
  }

 private:
  ListBox* list_;
};

QStringList dayList() {
  QStringList days;
  for (int d = 1; d <= 31; ++d) {
    const char* suffix = "th";
    // The last digit picks the suffix, except for 11, 12 and 13, which keep "th": 1, 21 and 31
    // give "1st", "21st" and "31st", but 11 gives "11th".
    if (d % 10 == 1 && d != 11) suffix = "st";
    else if (d % 10 == 2 && d != 12) suffix = "nd";
    else if (d % 10 == 3 && d != 13) suffix = "rd";
    days << QString::number(d) + suffix;
  }
  return days;
}

const QStringList kMonths = {"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};

}  // namespace

// The widgets are built before the key preview is installed, because keyPreview compares the
// focused widget with them and reads List1.
AffidavitWindow::AffidavitWindow(Caserecord& caserecord, Dialogs& dialogs, AffidavitServices services,
                                 QWidget* parent)
    : QWidget(parent), r_(caserecord), dialogs_(dialogs), services_(std::move(services)) {
  buildWindow();
  keys_ = std::make_unique<KeyPreview>(this, [this](QKeyEvent* e) { return keyPreview(e); });
}

// Defined here, where keypreview.h is included, so that the owned KeyPreview is a complete type
// when it is deleted.
AffidavitWindow::~AffidavitWindow() = default;

// Runs once, from the constructor. The pages are frames laid over the same area to the right of
// the list; dispatch later decides which of them is visible.
void AffidavitWindow::buildWindow() {
  setObjectName("Form2");
  setWindowTitle("NORVANE 2006 - AFFIDAVIT PROGRAM - DRUSSEL & KARVEY PUBLISHING");
  setFont(fonts::sans(8.25));
  // Tall enough for the two buttons under the section list.
  setFixedSize(twips::size(9555, 6720));
  // The flags name only the close and minimize buttons, so a window of fixed size offers no
  // maximize button.
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);

  List1 = new ListBox(this);
  List1->setObjectName("List1");
  twips::place(List1, 105, 105, 2955, 6150);
  List1->setSwallowTypedCharacters(true);
  List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  List1->setStyleSheet("QListWidget { background: #BDDBBB; color: black; }");
  for (const char* s : kSections) List1->addItem(QString::fromUtf8(s));
  // Connected through onRowChosen, because a row picked by mere focus would be row 0, and dispatch
  // leaves the window on row 0.
  onRowChosen(List1, [this] { dispatch(); });
  // Item views receive their mouse events on the viewport, so the double click is watched there
  // and not on the list itself.
  onDoubleClick(List1->viewport(), [this] { showHelp(); });

  Label18 = layout::caption(this, "Label18", {}, 3780, 210, 4110, 4005, Qt::AlignLeft | Qt::AlignTop, true);
  Label18->hide();

  // Shown by dispatch just for the pages that narrow the list, which are rows 5 to 13 and row 31.
  Command18 = layout::button(this, "Command18", "Adjust", 105, 6300, 1000, 330);
  Command19 = layout::button(this, "Command19", "Tips", 1155, 6300, 1000, 330);
  Command18->hide();
  Command19->hide();
  // Switches the list between 2000 and 2995 twips; at any other width the click only moves the
  // focus. With its left edge at 105, the wide list ends at 3100, where most page frames begin,
  // and the narrow one at 2105, beside the asset page.
  connect(Command18, &QPushButton::clicked, this, [this] {
    List1->setFocus();
    if (listWidth_ == 2000) setListWidth(2995);
    else if (listWidth_ == 2995) setListWidth(2000);
  });
  connect(Command19, &QPushButton::clicked, this, [this] { tips(); });

  // Each entry holds the address of the member pointer, so the loop can store the new button in
  // the right member.
  const struct {
    Button** member;
    const char* name;
    const char* caption;
  } bottom[] = {{&Command3, "Command3", "Find"},          {&Command4, "Command4", "Files"},
                {&Command5, "Command5", "View-Print"},    {&Command7, "Command7", "Calculator"},
                {&Command6, "Command6", "Help!"},         {&Command9, "Command9", "RETURN"}};
  // Buttons are 900 wide with a step of 945, which leaves gaps of 45; the sixth starts at 8295 and
  // ends at 9195, inside the window width of 9555.
  int left = 3570;
  for (const auto& b : bottom) {
    *b.member = layout::button(this, b.name, b.caption, left, 6195, 900, 375);
    left += 945;
  }
  connect(Command9, &QPushButton::clicked, this, [this] { leave(); });
  // Callbacks in services_ may be unset, so they are tested before the call, here and in the other
  // handlers.
  connect(Command4, &QPushButton::clicked, this, [this] {
    hide();
    if (services_.openClientFiles) services_.openClientFiles();
  });
  connect(Command3, &QPushButton::clicked, this, [this] {
    if (services_.showContentList) services_.showContentList();
  });
  connect(Command5, &QPushButton::clicked, this, [this] {
    if (services_.dofinancialaffidavit) services_.dofinancialaffidavit();
  });
  // A missing callback and one that returns false are treated alike: both bring up the message.
  connect(Command7, &QPushButton::clicked, this, [this] {
    if (!services_.startCalculator || !services_.startCalculator()) dialogs_.message("No calculator found");
  });
  connect(Command6, &QPushButton::clicked, this,
          [this] { dialogs_.message(kHelpText, Buttons::OK, Icon::None, 1, "Help - Norvane"); });

  // The order matters: buildSingleValuePages also attaches filters to amount boxes of the asset,
  // expense and installment pages and hides their frames, so those must exist first.
  buildAssetPage();
  buildInstallmentPage();
  buildExpensePage();
  buildSingleValuePages();
}

void AffidavitWindow::buildSingleValuePages() {
  using namespace layout;
  // Dates
  Frame1 = frame(this, "Frame1", 3150, 0, 6200, 6100);
  caption(Frame1, "Label6", "Date Of Financial Status Information", 300, 900, 5000, 285);
  // Builds one row of month, day and year boxes, binds them to the three record fields passed in
  // and returns them in that order. Called once for the status date and once for the sworn date.
  auto dates = [&](const char* m, const char* d, const char* y, Text& month, Text& day, Text& year, int top) {
    QComboBox* boxes[3];
    const QStringList lists[3] = {kMonths, dayList(), {"2006", "2007", "2008"}};
    const char* names[3] = {m, d, y};
    Text* fields[3] = {&month, &day, &year};
    const int lefts[3] = {300, 2400, 3600}, widths[3] = {1900, 1000, 1000};
    for (int i = 0; i < 3; ++i) {
      boxes[i] = new EditableBox(Frame1, EditableBox::Typing::Completed);
      boxes[i]->setObjectName(names[i]);
      boxes[i]->addItems(lists[i]);
      twips::place(boxes[i], lefts[i], top, widths[i], 315);
      bindChoice(boxes[i], *fields[i]);
      // The activated signal comes from the user's choice and not from code setting the index, so
      // filling or binding a box does not move the focus.
      connect(boxes[i], &QComboBox::activated, this, [this] { List1->setFocus(); });
    }
    return std::array<QComboBox*, 3>{boxes[0], boxes[1], boxes[2]};
  };
  auto status = dates("Combo4", "Combo5", "Combo6", r_.statusmonth, r_.statusday, r_.statusyear, 1250);
  Combo4 = status[0], Combo5 = status[1], Combo6 = status[2];
  Command20 = button(Frame1, "Command20", "Leave the above blank", 300, 1700, 2200, 330);
  caption(Frame1, "Label7", "Date Sworn To Notary Public", 300, 2600, 5000, 285);
  auto sworn = dates("Combo7", "Combo8", "Combo9", r_.swornmonth, r_.swornday, r_.swornyear, 2950);
  Combo7 = sworn[0], Combo8 = sworn[1], Combo9 = sworn[2];
  Command21 = button(Frame1, "Command21", "Leave the above blank", 300, 3400, 2200, 330);
  // Blank here means spaces, not an empty string: 10 for the month, 4 for the day and 5 for the
  // year. A test for an empty field does not match after this.
  connect(Command20, &QPushButton::clicked, this, [this] {
    r_.statusmonth = std::string(10, ' ');
    r_.statusday = std::string(4, ' ');
    r_.statusyear = std::string(5, ' ');
  });
  // Same idea for the sworn date, with 9 spaces for the month.
  connect(Command21, &QPushButton::clicked, this, [this] {
    r_.swornmonth = std::string(9, ' ');
    r_.swornday = std::string(4, ' ');
    r_.swornyear = std::string(5, ' ');
  });

  // Retainer fees: kept exactly as typed.
  Frame3 = frame(this, "Frame3", 3100, 0, 6250, 6100);
  caption(Frame3, "Label8", "Noncustodial's Attorney Retainer Fee", 300, 1200, 3600, 285);
  Text6 = textBox(Frame3, "Text6", 4000, 1170, 1400, 315, true);
  caption(Frame3, "Label9", "Custodial's Attorney Retainer Fee", 300, 1700, 3600, 285);
  Text7 = textBox(Frame3, "Text7", 4000, 1670, 1400, 315, true);
  bindText(Text6, r_.retainer1);
  bindText(Text7, r_.retainer2);
  // The retainer boxes get this limit and the amount key filter further down, but they are left
  // out of the formatted table, so their text is not reshaped on leaving.
  setTypedLengthLimit(Text6, 10);
  setTypedLengthLimit(Text7, 10);

  // Monthly income deductions
  Frame4 = frame(this, "Frame4", 3100, 0, 6250, 6100);
  // Builds one parent's block. The three arrays run in parallel with lefts and tops: disability
  // amount, first description, first amount, second description, second amount. Changing the order
  // in one array alone would bind a box to the wrong field.
  auto deductions = [&](int top, const char* heading, const char* names[5], Text* fields[5], QLineEdit** out[5]) {
    caption(Frame4, nullptr, heading, 200, top, 5800, 285)->setFont(fonts::sans(8.25, true));
    caption(Frame4, nullptr, "Description", 2700, top + 330, 1500, 255);
    caption(Frame4, nullptr, "Disability and Unemployment Insurance", 200, top + 630, 2900, 285);
    caption(Frame4, nullptr, "Other Deduction #1", 200, top + 1030, 2400, 285);
    caption(Frame4, nullptr, "Other Deduction #2", 200, top + 1430, 2400, 285);
    const int lefts[5] = {4700, 2700, 4700, 2700, 4700};
    // Boxes sit 30 twips above their captions. With top at 600 the three rows of boxes are at
    // 1200, 1600 and 2000.
    const int tops[5] = {top + 600, top + 1000, top + 1000, top + 1400, top + 1400};
    for (int i = 0; i < 5; ++i) {
      // The column decides the kind of box: 4700 is the amount column, 2700 the description
      // column, whose boxes are 1900 wide and so end at 4600.
      const bool amountBox = lefts[i] == 4700;
      *out[i] = textBox(Frame4, names[i], lefts[i], tops[i], amountBox ? 1200 : 1900, 315, amountBox);
      bindText(*out[i], *fields[i]);
    }
  };
  {
    // The noncustodial parent's fields end in 1; the custodial block below uses the matching
    // fields ending in 2.
    const char* names[5] = {"Text8", "Text1", "Text9", "Text2", "Text10"};
    Text* fields[5] = {&r_.disability1, &r_.deductiondesca1, &r_.deductionamounta1, &r_.deductiondescb1,
                       &r_.deductionamountb1};
    QLineEdit** out[5] = {&Text8, &Text1, &Text9, &Text2, &Text10};
    deductions(600, "Monthly Income Deductions For Noncustodial Parent", names, fields, out);
  }
  {
    const char* names[5] = {"Text20", "Text21", "Text22", "Text23", "Text24"};
    Text* fields[5] = {&r_.disability2, &r_.deductiondesca2, &r_.deductionamounta2, &r_.deductiondescb2,
                       &r_.deductionamountb2};
    QLineEdit** out[5] = {&Text20, &Text21, &Text22, &Text23, &Text24};
    deductions(2700, "Monthly Income Deductions For Custodial Parent", names, fields, out);
  }

  // Residential arrangements
  Frame5 = frame(this, "Frame5", 3100, 0, 6250, 6100);
  caption(Frame5, "Label10", "1  Are both spouses living in the same dwelling?", 200, 1000, 4200, 285);
  Combo2 = makeChoiceBox(Frame5, {"No", "Yes"});
  Combo2->setObjectName("Combo2");
  twips::place(Combo2, 4500, 970, 1300, 315);
  caption(Frame5, "Label11",
          "2  If there are children, which spouse or other          person has physical care of the children?", 200,
          1600, 4200, 500, Qt::AlignLeft | Qt::AlignTop, true);
  Text11 = textBox(Frame5, "Text11", 500, 2150, 4000, 315);
  caption(Frame5, "Label12", "3  Do the children reside in the family dwelling         or elsewhere?", 200, 2800,
          4200, 500, Qt::AlignLeft | Qt::AlignTop, true);
  Combo3 = makeChoiceBox(Frame5, {"Family Dwelling", "Elsewhere"});
  Combo3->setObjectName("Combo3");
  twips::place(Combo3, 4450, 2800, 1750, 315);
  bindChoice(Combo2, r_.samedwelling);
  bindChoice(Combo3, r_.childrenreside);
  bindText(Text11, r_.physicalcare);
  // As with the date boxes, a finished choice hands the focus back to the section list.
  for (QComboBox* c : {Combo2, Combo3})
    connect(c, &QComboBox::activated, this, [this] { List1->setFocus(); });

  // Affiant requests
  Frame8 = frame(this, "Frame8", 3100, 0, 6250, 6100);
  caption(Frame8, "Label29", "Affiant Requests...", 300, 800, 4000, 285)->setFont(fonts::sans(9.75, true));
  caption(Frame8, "Label30", "Monthly Child Support", 600, 1400, 2600, 285);
  Text17 = textBox(Frame8, "Text17", 3300, 1370, 1300, 315, true);
  caption(Frame8, "Label31", "Monthly Spousal Support", 600, 1850, 2600, 285);
  Text18 = textBox(Frame8, "Text18", 3300, 1820, 1300, 315, true);
  caption(Frame8, "Label34", "Attorney Fees", 600, 2300, 2600, 285);
  Text19 = textBox(Frame8, "Text19", 3300, 2270, 1300, 315, true);
  // Created empty, because dispatch writes the support figure into it on each visit to row 32.
  Label32 = caption(Frame8, "Label32", {}, 300, 3200, 5600, 285);
  bindText(Text17, r_.reqchildsupport);
  bindText(Text18, r_.reqspousalsupport);
  bindText(Text19, r_.reqattorneyfees);

  // These two boxes also pass their record field to the filter; the amount boxes in the loop below
  // do not.
  installAmountKeyFilter(Text4, &r_.assetvalue);
  installAmountKeyFilter(Text5, &r_.assetdebt);
  for (QLineEdit* amountBox : {Text6, Text7, Text8, Text9, Text10, Text13, Text15, Text16, Text17, Text18, Text19,
                               Text20, Text22, Text24})
    installAmountKeyFilter(amountBox);
  // Pairs a box with the field its contents belong to. A new amount box that should be formatted
  // when left needs an entry here as well as one in the filter list above.
  const std::pair<QLineEdit*, Text*> formatted[] = {
      {Text4, &r_.assetvalue},         {Text5, &r_.assetdebt},          {Text8, &r_.disability1},
      {Text9, &r_.deductionamounta1},  {Text10, &r_.deductionamountb1}, {Text13, &r_.expenseamount},
      {Text15, &r_.installpayment},    {Text16, &r_.installbalance},    {Text17, &r_.reqchildsupport},
      {Text18, &r_.reqspousalsupport}, {Text19, &r_.reqattorneyfees},   {Text20, &r_.disability2},
      {Text22, &r_.deductionamounta2}, {Text24, &r_.deductionamountb2}};
  // The lambda keeps its own copy of the field pointer, so it stays valid after this local table
  // is gone.
  for (const auto& [box, field] : formatted) formatOnLeaving(box, [field] { return field; });

  // No page is visible until dispatch shows the one for the chosen row.
  for (Frame* f : {Frame1, Frame2, Frame3, Frame4, Frame5, Frame6, Frame7, Frame8}) f->hide();
}

// The guard is also the context object of the connection, so the connection ends when the guard
// goes away with its list.
void onRowChosen(ListBox* list, std::function<void()> handler) {
  auto* guard = new FocusPickGuard(list);
  QObject::connect(list, &ListBox::listClicked, guard, [list, guard, handler] {
    if (guard->picking) {
      // Cleared at once, so a real choice made before the timer fires is still reported.
      guard->picking = false;
      // Signals are blocked so that going back to no current row is not itself reported as a
      // choice.
      const QSignalBlocker quiet(list);
      list->setCurrentRow(-1);
      return;
    }
    handler();
  });
}

// Resize the list through here, since the Adjust button decides what to do from listWidth_ and not
// from the widget's real width.
void AffidavitWindow::setListWidth(int twips) {
  listWidth_ = twips;
  // The parameter has the same name as the namespace; in front of :: only the namespace is
  // considered, so both uses are correct.
  twips::resize(List1, twips, 6150);
}

void AffidavitWindow::setSection(int row) { List1->setListIndex(row); }
// A negative result means that no row is chosen; keyPreview relies on this.
int AffidavitWindow::section() const { return List1->listIndex(); }

// Shared by RETURN, Escape, the close button and row 0. The window is hidden, not destroyed, so
// its widgets and their bindings are still there when it is shown again.
void AffidavitWindow::leave() {
  if (services_.returnToMainScreen) services_.returnToMainScreen();
  hide();
}

void AffidavitWindow::closeEvent(QCloseEvent* e) {
  // Only hidden: its values belong to the case for the whole run.
  e->ignore();
  leave();
}

// Runs for a chosen row in a fixed order: clear the entry fields, put the buttons back to their
// starting state, then show or hide each page by row number. A row without a page, such as the
// empty row 1, ends with the pages hidden.
void AffidavitWindow::dispatch() {
  const int row = List1->listIndex();
  Command18->hide();
  // The entry fields are cleared on each run, so a half-typed item does not carry over to another
  // category. The description fields name a handler, which assign calls only if the text really
  // changes.
  assign(r_.assetdesc, "", &AffidavitWindow::assetDescriptionChanged);
  assign(r_.assetvalue, "");
  assign(r_.assetdebt, "");
  assign(r_.assetowner, "Joint");
  assign(r_.expensedesc, "", &AffidavitWindow::expenseDescriptionChanged);
  assign(r_.expenseamount, "");
  assign(r_.installdesc, "", &AffidavitWindow::installmentDescriptionChanged);
  assign(r_.installpayment, "");
  assign(r_.installbalance, "");
  if (row != 32) Frame8->hide();
  if (row != 31) {
    Frame7->hide();
    List4->clear();
  }
  Command16->hide();
  Command8->hide();
  // The two add buttons return to their adding captions, because the item being worked on has just
  // been cleared.
  Command11->setText("Add Item");
  Command17->hide();
  Command2->hide();
  Command1->setText("Add");

  // Handled after the clearing above, so no unfinished entry is waiting when the window is opened
  // again.
  if (row == 0) {
    leave();
    return;
  }
  // Rows without an explanation give a null pointer, which also hides Label18.
  const char* explanation = row == 2 ? kTextA : row == 4 ? kTextB : row == 15 ? kTextC : row == 18 ? kTextD : nullptr;
  Label18->setVisible(explanation != nullptr);
  if (explanation) Label18->setText(labelText(explanation));
  Frame1->setVisible(row == 3);

  const auto& categories = affidavitCategories();
  // The asset categories come first in the table, so row 5 maps to index 0 and row 13 to index 8.
  // The category's caption serves both as the page heading and as the key for loading its saved
  // rows.
  if (row >= 5 && row <= 13) {
    // The page moves left to use the space freed by narrowing the list to 2000 twips.
    twips::move(Frame2, 2100, 0);
    Frame2->show();
    setListWidth(2000);
    Command18->show();
    Label3->setText(QString::fromUtf8(categories[row - 5].caption));
    // Must come before the loop, which adds to whatever the list already holds.
    List2->clear();
    for (const std::string& rowText : r_.affidavitlists.loadassetlist(categories[row - 5].caption))
      addSortedRow(List2, rowText);
  } else {
    Frame2->hide();
    setListWidth(2955);
  }
  Frame3->setVisible(row == 14);
  Frame4->setVisible(row == 16);
  Frame5->setVisible(row == 17);

  const bool expensePage = row >= 19 && row <= 30;
  Frame6->setVisible(expensePage);
  Command19->setVisible(expensePage);
  if (expensePage) {
    List3->clear();
    // Expense rows count from 0 for the suggestions and their placed flags, but in the category
    // table they follow the assets. Row 21, Transportation, has index 2 and uses entry
    // kAssetCategoryCount + 2.
    const int index = row - 19;
    const auto& category = categories[kAssetCategoryCount + index];
    Label15->setText(QString::fromUtf8(category.caption));
    // Suggestions are offered only while the flag of this category says they have not been placed.
    // The saved expenses are then merged into the same sorted list.
    if (!suggestionsPlaced(r_.suggesteditemsplaced[index]))
      for (const std::string& s : suggestedExpenseRows(index)) addSortedRow(List3, s);
    for (const std::string& rowText : r_.affidavitlists.loadexpenselist(category.caption)) addSortedRow(List3, rowText);
  }
  if (row == 31) {
    Frame7->show();
    Label16->setText("Installments and Other Debts");
    List4->clear();
    for (const std::string& rowText : r_.affidavitlists.loadinstallmentlist("Installments and Other Debts"))
      addSortedRow(List4, rowText);
    // This has to follow the asset branch above, which has just set the width to 2955 for this
    // row.
    setListWidth(2000);
    Command18->show();
  }
  if (row == 32) {
    twips::move(Frame8, 3100, 0);
    Frame8->show();
    // The figure is asked for again each time the row is chosen, so it reflects the current
    // result; without the callback the sentence ends after "is ".
    Label32->setText(QString::fromStdString("Current Child Support Calculation is " +
                                            (services_.monthlySupport ? services_.monthlySupport() : std::string())));
  }
}

// Returns true for a key dealt with here and false for one left to the focused widget.
bool AffidavitWindow::keyPreview(QKeyEvent* e) {
  // Read before the switch, because the Enter branch moves the focus and would otherwise lose
  // track of the box the user was in.
  QWidget* focused = QApplication::focusWidget();
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      // The focus goes to the list first, so the box really loses it, even if it gets it back
      // below. Anything that runs on leaving a box, such as the amount in Text13, is thus done
      // before Command11 is clicked.
      List1->setFocus();
      // Null when the focus was not in a line edit; no branch below then applies and the focus
      // stays on the section list.
      auto* box = qobject_cast<QLineEdit*>(focused);
      if (box == Text1 || box == Text2 || box == Text11 || box == Text12 || box == Text14 || box == Text21 ||
          box == Text23 || box == Text3) {
        // In these boxes Enter keeps the user in place and only moves the cursor to the start.
        box->setFocus();
        box->setCursorPosition(0);
      } else if (box == Text4) {
        List2->setFocus();
      } else if (box == Text15 || box == Text16) {
        List4->setFocus();
      } else if (box == Text13) {
        // Enter in the expense amount completes the entry as if the user had pressed the button.
        Command11->setFocus();
        Command11->click();
      }
      return true;
    }
    case Qt::Key_Escape:
      leave();
      return true;
    case Qt::Key_Up:
      // With no row chosen, Up leaves the window; once a row is chosen the key passes through for
      // normal movement.
      if (List1->listIndex() < 0) {
        leave();
        return true;
      }
      return false;
    case Qt::Key_F1:
      showHelp();
      return true;
    default:
      return false;
  }
}

// The row number is also the key of the record in affhelp.txt, so that file must stay in step with
// kSections. Row 0 only leaves the window and has no help.
void AffidavitWindow::showHelp() {
  const int row = List1->listIndex();
  if (row == 0) return;
  std::string folder = services_.programFolder;
  // A folder of "data" becomes "data/"; an empty folder gets no slash, because that would turn the
  // relative name into a path from the root.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  HelpRecord record;
  switch (findHelpRecord(folder + "affhelp.txt", row, &record)) {
    case HelpRecordLookup::NoRecord:
      dialogs_.message("No help is available for this subject");
      return;
    case HelpRecordLookup::Unreadable:
      dialogs_.message("");
      return;
    case HelpRecordLookup::Found:
      dialogs_.message(record.body, Buttons::OK, Icon::None, 1, "Help - " + record.title);
      return;
  }
}

// An equal value is skipped entirely, so the handler does not run for a field that is already
// clear. The field is set before the call, so the handler sees the new value.
void AffidavitWindow::assign(Text& field, const std::string& value, void (AffidavitWindow::*changed)()) {
  if (field.get() == value) return;
  field = value;
  if (changed) (this->*changed)();
}

// Copies the row texts in display order; an empty list gives an empty vector.
std::vector<std::string> listRows(const QListWidget* list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list->count(); ++i) rows.push_back(list->item(i)->text().toStdString());
  return rows;
}

// Rebuilds the whole list in the order that listBoxOrder gives. Duplicate rows are kept, and
// callers that want a fresh list must clear it first.
void addSortedRow(QListWidget* list, const std::string& row) {
  std::vector<std::string> rows = listRows(list);
  rows.push_back(row);
  listBoxOrder(rows);
  // Clearing also drops the current row and the selection, so a caller that needs them has to set
  // them again afterwards.
  list->clear();
  for (const std::string& r : rows) list->addItem(QString::fromStdString(r));
}

}  // namespace nvq
