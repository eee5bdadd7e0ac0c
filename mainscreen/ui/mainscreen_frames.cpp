// The input frames of the main screen and the client-files panel. Places are in twips
// within each frame; the noncustodial parent's column stands left of the custodial
// parent's, and each amount box's right edge sits where its period list opens.
#include <iterator>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "toolkit/layout.h"
#include "mainscreen/ui/mainscreen.h"
#include "toolkit/binding.h"
#include "toolkit/fonts.h"
#include "toolkit/twips.h"

namespace nvq {

using namespace layout;

namespace {
// Every frame below takes this left edge and width, and Frames 1, 3, 4, 5, 6 and 13 also share the
// top 105, so they cover one another unless one is hidden before the next is shown, as
// showOpenedClientFile does with Frame13 and Frame1.
constexpr int kFrameLeft = 3120;
constexpr int kFrameWidth = 4950;
constexpr int kBoxHeight = 300;

// Starts from the font the widget has now, so family and size stay and the weight alone changes.
// The result is returned, not applied: the caller must still pass it to setFont.
QFont boldFont(QWidget* w) {
  QFont f = w->font();
  f.setBold(true);
  return f;
}
}  // namespace

// ---- Frame1: the parents' names ------------------------------------------------------------
void MainScreen::buildFrame1() {
  // The name boxes run from 300 to 4650, which leaves the same 300 margin on both sides of the
  // 4950 wide frame.
  Frame1 = frame(this, "Frame1", kFrameLeft, 105, kFrameWidth, 1800);
  Label1 = caption(Frame1, "Label1", "Non Custodial Parent Name", 300, 300, 4200, 255);
  Text1 = textBox(Frame1, "Text1", 300, 570, 4350, kBoxHeight);
  Label7 = caption(Frame1, "Label7", "Custodial Parent Name", 300, 1020, 4200, 255);
  Text2 = textBox(Frame1, "Text2", 300, 1290, 4350, kBoxHeight);
  for (ClickLabel* l : {Label1, Label7}) {
    l->setFont(boldFont(l));
    l->setCursor(Qt::PointingHandCursor);
  }
  setTypedLengthLimit(Text1, 30);
  setTypedLengthLimit(Text2, 30);
}

// ---- Frame2: income ------------------------------------------------------------------------------
void MainScreen::buildFrame2() {
  // Ends at 55 + 2480 = 2535, 40 above the top of Frame7 at 2575, so the two can stand on screen
  // together. Growing this frame means moving Frame7 down as well.
  Frame2 = frame(this, "Frame2", kFrameLeft, 55, kFrameWidth, 2480);
  // The columns span 1780 to 2980 and 3150 to 4350. The row captions end at 150 + 1580 = 1730,
  // just clear of the first column.
  constexpr int nc = 1780, c = 3150, w = 1200;
  Label10 = parentHeading(Frame2, "Label10", 230, nc, w, c, w);
  // The table holds the addresses of the member pointers, because the widgets do not exist until
  // the loop makes them. The object names matter beyond this function: the amount handlers work
  // out a box's number from its name, so a name that no longer fits its member would send an
  // amount to the wrong rules.
  const ParentRow rows[] = {
      {&Label3, "Label3", "Wage Income", &Text3, "Text3", &Text4, "Text4"},
      {&Label4, "Label4", "Self Employment", &Text5, "Text5", &Text6, "Text6"},
      {&Label5, "Label5", "Alimony", &Text7, "Text7", &Text8, "Text8"},
      {&Label6, "Label6", "Interest", &Text9, "Text9", &Text10, "Text10"},
  };
  // The button under the rows stands clear of the frame's bottom edge.
  constexpr int tops[] = {545, 945, 1345, 1745};
  // The places and the rows are separate arrays read with one index; a row added without its place
  // stops the build here instead of reading past the end.
  static_assert(std::size(tops) == std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const ParentRow& r = rows[i];
    *r.label = caption(Frame2, r.labelName, r.caption, 150, tops[i], 1580, kBoxHeight);
    *r.nc = textBox(Frame2, r.ncName, nc, tops[i], w, kBoxHeight, true);
    *r.c = textBox(Frame2, r.cName, c, tops[i], w, kBoxHeight, true);
  }
  // The last row ends at 1745 + 300 = 2045 and the button runs from 2120 to 2375, inside the
  // frame's height of 2480.
  Command27 = button(Frame2, "Command27", "Hourly and Overtime Wage Calculator", 900, 2120, 3300, 255);
}

// ---- Frame7: other income --------------------------------------------------------------------------
void MainScreen::buildFrame7() {
  Frame7 = frame(this, "Frame7", kFrameLeft, 2575, kFrameWidth, 3240);
  Label33 = caption(Frame7, "Label33", "OTHER INCOME", 150, 120, 2500, 255);
  Label33->setFont(boldFont(Label33));
  // The amount column ends at 1880 + 1200 = 3080, 60 short of the first flag column.
  constexpr int desc = 150, descW = 1650, amount = 1880, amountW = 1200;
  // Four narrow columns of flags right of the amounts; their captions are set small and
  // may reach over the next column.
  constexpr int col[4] = {3140, 3580, 4020, 4460};
  // Equal to the step between the columns, so they adjoin without a gap; the last one ends at 4460
  // + 440 = 4900, 50 inside the frame.
  constexpr int colW = 440;
  // Moving 80 left and adding 160 to the width keeps the caption centred on its column: it runs
  // from 3060 to 3660, and its middle, 3360, is also that of the column from 3140 to 3580.
  Label57 = caption(Frame7, "Label57", "Federal Tax", col[0] - 80, 520, colW + 160, 460,
                    Qt::AlignHCenter | Qt::AlignBottom, true);
  Label56 = caption(Frame7, "Label56", "State Tax", col[1] - 80, 520, colW + 160, 460,
                    Qt::AlignHCenter | Qt::AlignBottom, true);
  // One label serves the last two columns, from 4020 to 4900; the spaces in its text are what set
  // each word over its own flags.
  Label55 = caption(Frame7, "Label55", "FICA   *EIC", col[2], 760, col[3] + colW - col[2], 220,
                    Qt::AlignHCenter | Qt::AlignBottom);
  for (ClickLabel* l : {Label57, Label56, Label55}) l->setFont(fonts::sans(7));

  Label34 = caption(Frame7, "Label34", "NON-CUSTODIAL PARENT", desc, 480, 2900, 255);
  Label36 = caption(Frame7, "Label36", "Describe Income", desc, 760, descW, 240);
  Label46 = caption(Frame7, "Label46", "Amount", amount, 760, amountW, 240, Qt::AlignRight | Qt::AlignVCenter);
  Label35 = caption(Frame7, "Label35", "CUSTODIAL PARENT", desc, 1830, 2900, 255);
  Label37 = caption(Frame7, "Label37", "Describe Income", desc, 2080, descW, 240);
  Label47 = caption(Frame7, "Label47", "Amount", amount, 2080, amountW, 240, Qt::AlignRight | Qt::AlignVCenter);
  for (ClickLabel* l : {Label34, Label35}) {
    l->setFont(boldFont(l));
    l->setCursor(Qt::PointingHandCursor);
  }

  // The order within checks is the order of the columns: federal tax, state tax, FICA, EIC. The
  // loop places them by index and disables index 3, so a swapped entry would put a flag under the
  // wrong heading or lock the wrong one.
  struct Row {
    QLineEdit** descBox;
    const char* descName;
    QLineEdit** amountBox;
    const char* amountName;
    QCheckBox** checks[4];
    const char* checkNames[4];
    int top;
  } rows[] = {
      {&Text27, "Text27", &Text28, "Text28", {&Check1, &Check2, &Check3, &Check4},
       {"Check1", "Check2", "Check3", "Check4"}, 1025},
      {&Text29, "Text29", &Text30, "Text30", {&Check5, &Check6, &Check7, &Check8},
       {"Check5", "Check6", "Check7", "Check8"}, 1425},
      {&Text33, "Text33", &Text34, "Text34", {&Check9, &Check10, &Check11, &Check12},
       {"Check9", "Check10", "Check11", "Check12"}, 2325},
      {&Text35, "Text35", &Text36, "Text36", {&Check13, &Check14, &Check15, &Check16},
       {"Check13", "Check14", "Check15", "Check16"}, 2775},
  };
  for (const Row& r : rows) {
    *r.descBox = textBox(Frame7, r.descName, desc, r.top, descW, kBoxHeight);
    *r.amountBox = textBox(Frame7, r.amountName, amount, r.top, amountW, kBoxHeight, true);
    // A 240 wide box in a 440 column is set in by 100, so Check1 stands at 3240 and Check4 at
    // 4560. setInputsEnabled leaves these flags out, so they can still be ticked while the period
    // list waits for a choice; the flag recalculation that then waits is run later.
    for (int i = 0; i < 4; ++i) {
      // The box centred in its column.
      *r.checks[i] = checkBox(Frame7, r.checkNames[i], col[i] + (colW - 240) / 2, r.top, 240, kBoxHeight);
    }
    // The "*EIC" column is kept, saved and exchanged, but not changed by hand.
    (*r.checks[3])->setEnabled(false);
  }
}

// ---- Frame3: qualified additional dependents ------------------------------------------------
void MainScreen::buildFrame3() {
  Frame3 = frame(this, "Frame3", kFrameLeft, 105, kFrameWidth, 1500);
  // The custodial column mirrors the other one: c = 4950 - 500 - 750 = 3700, so it ends 500 from
  // the right edge.
  constexpr int nc = 500, w = 750, c = kFrameWidth - 500 - w;
  Label28 = parentHeading(Frame3, "Label28", 300, nc, w, c, w);
  Combo1 = choiceBox(Frame3, "Combo1", counts(), nc, 650, w, kBoxHeight);
  // Fills the space between the two boxes with 50 to spare on each side, from 1300 to 3650.
  Label9 = caption(Frame3, "Label9", "Qualified Additional Dependents", nc + w + 50, 650,
                   c - nc - w - 100, kBoxHeight, Qt::AlignHCenter | Qt::AlignVCenter);
  Combo2 = choiceBox(Frame3, "Combo2", counts(), c, 650, w, kBoxHeight);
}

// ---- Frame4: tax information -------------------------------------------------------------------
// Each caption's arrows run from the noncustodial parent's box on the left to the custodial
// parent's box on the right; the boxes stand under the arrows' ends.
void MainScreen::buildFrame4() {
  Frame4 = frame(this, "Frame4", kFrameLeft, 105, kFrameWidth, 3850);
  // Here c is 3900 and serves the heading alone; the loop works out each custodial box's place
  // from the width of its own row.
  constexpr int nc = 150, w = 900, c = kFrameWidth - 150 - w;
  Label12 = parentHeading(Frame4, "Label12", 250, nc, w, c, w);
  // The width is kept per row because the filing status entries need more room than a count or a
  // Yes/No.
  struct Row {
    QComboBox** ncBox;
    const char* ncName;
    ClickLabel** label;
    const char* labelName;
    const char* text;
    QComboBox** cBox;
    const char* cName;
    QStringList entries;
    int top;
    int width;
  } rows[] = {
      {&Combo4, "Combo4", &Label14, "Label14", "<-------- Number of Dependent Children -------->",
       &Combo5, "Combo5", counts(), 560, w},
      {&Combo7, "Combo7", &Label16, "Label16", "<------------------  Over age 65?  --------------------->",
       &Combo8, "Combo8", {"No", "Yes"}, 1260, w},
      {&Combo9, "Combo9", &Label17, "Label17", "<-------------------------  Blind?  -------------------------->",
       &Combo10, "Combo10", {"No", "Yes"}, 1960, w},
      {&Combo11, "Combo11", &Label18, "Label18", "<---- Tax Filing Status ---->", &Combo12, "Combo12",
       {"Single", "Head of House", "Married-Separated"}, 2660, 1800},
      // Kept with the case but not shown: the children for the earned income credit.
      {&Combo3, "Combo3", &Label15, "Label15", "<---------  Number of Children for EIC  ----------->",
       &Combo6, "Combo6", counts(), 3360, w},
  };
  // Custodial boxes keep their right edge at 4800 whatever their width: a 900 box starts at 3900,
  // the 1800 filing status box at 3000. Each box stands 255 below its caption's top, so the first
  // pair is at 560 + 255 = 815.
  for (const Row& r : rows) {
    *r.label = caption(Frame4, r.labelName, r.text, nc, r.top, kFrameWidth - 2 * nc, 240,
                       Qt::AlignHCenter | Qt::AlignVCenter);
    fitOneLineWhenShown(*r.label);
    *r.ncBox = choiceBox(Frame4, r.ncName, r.entries, nc, r.top + 255, r.width, kBoxHeight);
    *r.cBox = choiceBox(Frame4, r.cName, r.entries, kFrameWidth - nc - r.width, r.top + 255, r.width,
                        kBoxHeight);
  }
  static_assert(c > nc);
  // Stands where the hidden EIC row was placed (caption at 3360, boxes at 3615), so showing that
  // row again would need a new place for this button.
  Command23 = button(Frame4, "Command23", "Additional Tax Credits - School Tax - Age of Dependents", 300,
                     3400, kFrameWidth - 600, 300);
  // The widgets must still be built, since setInputsEnabled calls Combo3 and Combo6 through their
  // pointers. Hiding each one explicitly keeps it hidden when Frame4 itself is shown.
  for (QWidget* hidden : std::initializer_list<QWidget*>{Combo3, Combo6, Label15}) {
    hidden->setEnabled(false);
    hidden->hide();
  }
}

// ---- Frame5: deductions --------------------------------------------------------------------------
void MainScreen::buildFrame5() {
  Frame5 = frame(this, "Frame5", kFrameLeft, 105, kFrameWidth, 5250);
  constexpr int nc = 2240, c = 3680, w = 1200;
  Label27 = parentHeading(Frame5, "Label27", 200, nc, w, c, w);
  // Each row pairs box n with box n + 8, and the entry handlers rely on these numbers: 12 and 20
  // take the IPERS pension, 16 and 24 bring up the spousal support notice, 18 and 26 adjust the
  // children in childcare. Reordering the rows is harmless, renumbering the boxes is not.
  const ParentRow rows[] = {
      {&Label19, "Label19", "Union Dues", &Text11, "Text11", &Text19, "Text19"},
      {&Label20, "Label20", "Mandatory Pension", &Text12, "Text12", &Text20, "Text20"},
      {&Label21, "Label21", "Medical Insurance", &Text13, "Text13", &Text21, "Text21"},
      {&Label22, "Label22", "Unreimbursed Medical Paid ($300 maximum per year)", &Text14, "Text14",
       &Text22, "Text22"},
      {&Label23, "Label23", "Child Support, Prior Order", &Text15, "Text15", &Text23, "Text23"},
      {&Label24, "Label24", "Spousal Support, Prior Order", &Text16, "Text16", &Text24, "Text24"},
      {&Label25, "Label25", "Medical Support, Prior Order", &Text17, "Text17", &Text25, "Text25"},
      {&Label26, "Label26", "Child Care Expenses", &Text18, "Text18", &Text26, "Text26"},
  };
  int top = 540;
  // A caption is 420 high and starts 60 above its 300 high box, so it also reaches 60 below and
  // stays centred on it. The step of 450 leaves 30 between one caption and the next.
  for (const ParentRow& r : rows) {
    *r.label = caption(Frame5, r.labelName, r.caption, 150, top - 60, 2040, 420,
                       Qt::AlignLeft | Qt::AlignVCenter, true);
    *r.nc = textBox(Frame5, r.ncName, nc, top, w, kBoxHeight, true);
    *r.c = textBox(Frame5, r.cName, c, top, w, kBoxHeight, true);
    top += 450;
  }
  // After eight rows top is 540 + 8 * 450 = 4140, so this row follows the amounts at the same
  // step.
  Label31 = caption(Frame5, "Label31", "Number of Children in Childcare", 150, top - 60, 2040, 420,
                    Qt::AlignLeft | Qt::AlignVCenter, true);
  // Taking 800 from the column's right edge lines these narrower boxes up with the amounts above:
  // 2640 to 3440 here, 4080 to 4880 for the custodial parent.
  Combo15 = choiceBox(Frame5, "Combo15", counts(), nc + w - 800, top, 800, kBoxHeight);
  Combo17 = choiceBox(Frame5, "Combo17", counts(), c + w - 800, top, 800, kBoxHeight);
  top += 540;
  // top is now 4680, so both buttons end at 5010, 240 above the frame's bottom edge. A further
  // deduction row would need a taller frame.
  Command18 = button(Frame5, "Command18", "IPERS", nc, top, w, 330);
  Command19 = button(Frame5, "Command19", "IPERS", c, top, w, 330);
}

// ---- Frame6: number of support children and visitation ---------------------------------------
void MainScreen::buildFrame6() {
  Frame6 = frame(this, "Frame6", kFrameLeft, 105, kFrameWidth, 1800);
  Label29 = caption(Frame6, "Label29", "Number of Support Children", 300, 400, 2800, kBoxHeight);
  Combo13 = choiceBox(Frame6, "Combo13", counts(1), 3300, 400, 800, kBoxHeight);
  Label42 = caption(Frame6, "Label42", "Non-custodial court ordered visitation days per year will be:",
                    300, 900, 2800, 480, Qt::AlignLeft | Qt::AlignVCenter, true);
  // Built with an empty list, unlike the other choice boxes, so there is nothing to choose until
  // entries are added to it.
  Combo14 = choiceBox(Frame6, "Combo14", {}, 3300, 990, 1450, kBoxHeight);
}

// ---- Frame13: the client-files panel ------------------------------------------------------------
void MainScreen::buildFrame13() {
  // connectClientFilesPanel uses this frame, its buttons and Dir1 through their pointers, so the
  // panel must be built before it is connected.
  Frame13 = frame(this, "Frame13", kFrameLeft, 105, kFrameWidth, 5700);
  Command10 = button(Frame13, "Command10", "OPEN A FILE", 300, 300, 2025, 450);
  Command11 = button(Frame13, "Command11", "SAVE A FILE", 2625, 300, 2025, 450);
  Command12 = button(Frame13, "Command12", "DELETE A FILE", 300, 870, 2025, 450);
  Command13 = button(Frame13, "Command13", "HELP!", 2625, 870, 2025, 450);
  for (Button* b : {Command10, Command11}) b->setBold(true);

  // The option's caption is long: it wraps beside the box, and a click on it is a click on
  // the box.
  Check21 = checkBox(Frame13, "Check21", 300, 1500, 240, kBoxHeight);
  auto check21Caption = caption(
      Frame13, "Check21Caption",
      "When checked, password protect all files when files are saved.  The program will remember this status.",
      600, 1440, 4050, 450, Qt::AlignLeft | Qt::AlignVCenter, true);
  // click acts as a press by the user does: it toggles the box and sends its clicked signal, which
  // setChecked would not send.
  connect(check21Caption, &ClickLabel::clicked, Check21, &QCheckBox::click);
  Check21->setToolTip(check21Caption->text());

  // Made directly rather than through caption, so its name, wrapping and place are set here by
  // hand. It has no text yet; Frame13 owns it as its parent.
  Label11 = new QLabel(Frame13);
  Label11->setObjectName("Label11");
  Label11->setWordWrap(true);
  twips::place(Label11, 300, 2040, 4350, 450);
  // Where the drive, folder and file lists stood.
  Dir1 = new FolderView(Frame13);
  Dir1->setObjectName("Dir1");
  twips::place(Dir1, 300, 2550, 4350, 2460);

  Label2 = caption(Frame13, "Label2", "Click here to copy previous year files", 300, 5160, 4350, 255);
  // A widget's palette can't be changed in place, so a copy is altered and set back. Only the text
  // colour differs; blue with the hand cursor makes the label look like a link.
  QPalette p = Label2->palette();
  p.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
  Label2->setPalette(p);
  Label2->setCursor(Qt::PointingHandCursor);
}

}  // namespace nvq
