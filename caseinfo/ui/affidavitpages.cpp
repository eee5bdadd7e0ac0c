// The item pages of the affidavit window: assets, installments and monthly expenses, each an
// entry line over a sorted list that is handed to the item lists after every change.
#include <QComboBox>
#include <QLineEdit>

#include "caseinfo/suggesteditems.h"
#include "caseinfo/ui/affidavitfields.h"
#include "caseinfo/ui/affidavitwindow.h"
#include "common/format.h"
#include "common/textcolumns.h"
#include "toolkit/binding.h"
#include "toolkit/fonts.h"
#include "toolkit/layout.h"
#include "toolkit/twips.h"

namespace nvq {

namespace {

// Changes the letters A to Z only; accented letters keep their case and so match only in the same
// case.
std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}
// Columns from..to, counted from 1, of a row held as characters.
std::string columnRange(const std::string& row, int from, int to) {
  // Counted in QString characters because the std::string holds UTF-8: an "é" is two bytes there
  // but fills one column.
  const QString r = QString::fromStdString(row);
  return r.mid(from - 1, to - from + 1).toStdString();
}
// Fills but never cuts: a longer text comes back whole and pushes the later columns along, so
// widths are checked before a row is built.
std::string padRight(const std::string& s, int width) {
  QString q = QString::fromStdString(s);
  if (q.size() < width) q += QString(width - q.size(), ' ');
  return q.toStdString();
}
std::string padLeft(const std::string& s, int width) {
  QString q = QString::fromStdString(s);
  if (q.size() < width) q = QString(width - q.size(), ' ') + q;
  return q.toStdString();
}
// Counts as padLeft and padRight do, so a text that passes a width check also fits its column.
int characters(const std::string& s) { return static_cast<int>(QString::fromStdString(s).size()); }

// The rows line up by blanks alone, which needs a fixed-pitch font.
QFont listFont() {
  QFont f("Liberation Mono");
  f.setStyleHint(QFont::Monospace);
  f.setPointSizeF(9);
  return f;
}

// Runs parallel to kOwnerLetters, index by index. The spellings must also agree with the choices
// given to Combo1 and with the words installOwnerKeys puts in the field, or ownerLetter falls back
// to "J".
const char* const kOwners[] = {"Joint", "Husband", "Wife", "With Child", "With 3rd Party"};
const char kOwnerLetters[] = {'J', 'H', 'W', 'C', 'T'};

char ownerLetter(const std::string& owner) {
  for (int i = 0; i < 5; ++i)
    if (owner == kOwners[i]) return kOwnerLetters[i];
  return 'J';
}

// The row's place in the list, -1 when none matches the typed description.
int matchingRow(const QListWidget* list, const std::string& description) {
  // The whole description has to match, letter case and outer blanks aside: "car" does not find
  // "Car Loan". With several equal rows the first one is taken.
  const std::string wanted = lower(columns::trim(description));
  for (int i = 0; i < list->count(); ++i)
    if (lower(columns::trim(columnRange(list->item(i)->text().toStdString(), 1, 30))) == wanted) return i;
  return -1;
}

}  // namespace

// Creates the controls of the asset page, ties the boxes to the record fields and connects the
// handlers. The handlers work on the fields in r_ and not on the boxes, so a new box needs its
// binding as well.
void AffidavitWindow::buildAssetPage() {
  using namespace layout;
  Frame2 = frame(this, "Frame2", 2100, 0, 7350, 6100);
  Label3 = caption(Frame2, "Label3", {}, 100, 150, 7150, 285, Qt::AlignCenter);
  Label3->setStyleSheet("color: blue;");
  Label3->setFont(fonts::sans(9.75, true));
  caption(Frame2, "Label4",
          "Description                             Ownership                 Market Value     Encumbrance", 100, 550,
          7150, 255);
  Text3 = textBox(Frame2, "Text3", 100, 820, 3000, 315);
  Combo1 = makeChoiceBox(Frame2, {"Joint", "Husband", "Wife", "With Child", "With 3rd Party"});
  Combo1->setObjectName("Combo1");
  twips::place(Combo1, 3200, 820, 1500, 315);
  Text4 = textBox(Frame2, "Text4", 4800, 820, 1150, 315, true);
  Text5 = textBox(Frame2, "Text5", 6050, 820, 1150, 315, true);
  Label33 = caption(Frame2, "Label33", "(Press 'U' for Unknown)", 4800, 1160, 2400, 255);
  Command17 = button(Frame2, "Command17", "Clear", 2600, 1480, 1000, 375);
  Command1 = button(Frame2, "Command1", "Add", 3700, 1480, 1000, 375);
  Command1->setBold(true);
  Command2 = button(Frame2, "Command2", "Delete", 4800, 1480, 1000, 375);
  caption(Frame2, "Label5",
          "Description                                                        Ownership          Market Value    "
          "Encumbrance",
          100, 2000, 7150, 255);
  List2 = new ListBox(Frame2);
  List2->setObjectName("List2");
  List2->setFont(listFont());
  twips::place(List2, 100, 2270, 7150, 3000);
  caption(Frame2, "Label23", "J = Joint   H = Husband   W = Wife   C = With Child   T = With 3rd Party", 100, 5330,
          7150, 255, Qt::AlignCenter);
  Command10 = button(Frame2, "Command10", "Return To Menu", 2900, 5650, 1600, 375);

  bindText(Text3, r_.assetdesc);
  bindChoice(Combo1, r_.assetowner);
  bindText(Text4, r_.assetvalue);
  bindText(Text5, r_.assetdebt);
  // The limits equal the column widths in assetAdd: 30 for the description and 11 for each of the
  // two values.
  setTypedLengthLimit(Text3, 30);
  setTypedLengthLimit(Text4, 11);
  setTypedLengthLimit(Text5, 11);
  installOwnerKeys(Combo1, r_.assetowner);
  // Qt emits activated for a choice by the user, not for one set in code, so putting the owner
  // back to "Joint" does not move the focus.
  connect(Combo1, &QComboBox::activated, this, [this] { Text4->setFocus(); });
  // textEdited is not emitted when code changes the text; this is why assign is handed the handler
  // wherever a change made in code should run the matching too.
  connect(Text3, &QLineEdit::textEdited, this, [this] { assetDescriptionChanged(); });
  onRowChosen(List2, [this] { assetRowClicked(); });
  connect(Command1, &QPushButton::clicked, this, [this] { assetAdd(); });
  connect(Command2, &QPushButton::clicked, this, [this] { assetDelete(); });
  connect(Command17, &QPushButton::clicked, this, [this] { assetClear(); });
  // Undoes what the page did to the menu: the category list is shown again, at its 8 point size
  // and its full width of 2995.
  connect(Command10, &QPushButton::clicked, this, [this] {
    Frame2->hide();
    List1->show();
    QFont f = List1->font();
    f.setPointSizeF(8);
    List1->setFont(f);
    setListWidth(2995);
    List1->setFocus();
  });
  // Clear and Delete stay hidden until assetDescriptionChanged shows them, for a description and
  // for a matching row.
  Command17->hide();
  Command2->hide();
}

void AffidavitWindow::buildInstallmentPage() {
  using namespace layout;
  Frame7 = frame(this, "Frame7", 2100, 0, 7350, 6100);
  // This caption is more than a heading: storeInstallments passes it on as the name of the list,
  // so a change of wording changes what is stored under.
  Label16 = caption(Frame7, "Label16", "Installments and Other Debts", 100, 150, 7150, 285, Qt::AlignCenter);
  Label16->setFont(fonts::sans(9.75, true));
  caption(Frame7, "Label17", "Description                          Monthly Payment  Balance Due", 100, 550, 7150,
          255);
  Text14 = textBox(Frame7, "Text14", 100, 820, 3000, 315);
  Text15 = textBox(Frame7, "Text15", 3200, 820, 1150, 315, true);
  Text16 = textBox(Frame7, "Text16", 4450, 820, 1150, 315, true);
  Command12 = button(Frame7, "Command12", "Clear", 2600, 1480, 1000, 375);
  Command13 = button(Frame7, "Command13", "Add", 3700, 1480, 1000, 375);
  Command14 = button(Frame7, "Command14", "Delete", 4800, 1480, 1000, 375);
  caption(Frame7, "Label24",
          "Description                                                                   Monthly Payment           "
          "Balance Due",
          100, 2000, 7150, 255);
  List4 = new ListBox(Frame7);
  List4->setObjectName("List4");
  List4->setFont(listFont());
  twips::place(List4, 100, 2270, 7150, 3000);
  Command15 = button(Frame7, "Command15", "Return To Menu", 2900, 5650, 1600, 375);

  bindText(Text14, r_.installdesc);
  bindText(Text15, r_.installpayment);
  bindText(Text16, r_.installbalance);
  // The same widths as in installmentAdd: 30, 10 and 10.
  setTypedLengthLimit(Text14, 30);
  setTypedLengthLimit(Text15, 10);
  setTypedLengthLimit(Text16, 10);
  connect(Text14, &QLineEdit::textEdited, this, [this] { installmentDescriptionChanged(); });
  onRowChosen(List4, [this] { installmentRowClicked(); });
  connect(Command13, &QPushButton::clicked, this, [this] { installmentAdd(); });
  connect(Command14, &QPushButton::clicked, this, [this] { installmentDelete(); });
  // Emptying the description also runs the handler, which hides Clear and Delete and sets the
  // button back to "Add".
  connect(Command12, &QPushButton::clicked, this, [this] {
    assign(r_.installdesc, "", &AffidavitWindow::installmentDescriptionChanged);
    assign(r_.installpayment, "");
    assign(r_.installbalance, "");
  });
  connect(Command15, &QPushButton::clicked, this, [this] {
    Frame7->hide();
    setListWidth(2995);
    List1->setFocus();
  });
  Command12->hide();
  Command14->hide();

  // Covers the controls of both the asset and the installment page, so buildAssetPage has to run
  // before this function; the pointers are not set otherwise. Focus in one of them narrows the
  // category list to 2000, as both frames begin at 2100.
  for (QWidget* w : std::initializer_list<QWidget*>{Text3, Combo1, Text4, Text5, List2, Command17, Command1, Command2,
                                                    Command10, Text14, Text15, Text16, List4})
    onFocusIn(w, [this] { setListWidth(2000); });
}

void AffidavitWindow::buildExpensePage() {
  using namespace layout;
  // This frame begins at 3100 and not at 2100, so the category list can keep its width of 2995
  // beside it.
  Frame6 = frame(this, "Frame6", 3100, 0, 6350, 6100);
  Label15 = caption(Frame6, "Label15", {}, 100, 150, 6150, 285, Qt::AlignCenter);
  Label15->setStyleSheet("color: blue;");
  Label15->setFont(fonts::sans(9.75, true));
  caption(Frame6, "Label14", "Description                                     Monthly  Amount", 300, 550, 5000, 255);
  Text12 = textBox(Frame6, "Text12", 300, 820, 3000, 315);
  Text13 = textBox(Frame6, "Text13", 3400, 820, 1150, 315, true);
  Command8 = button(Frame6, "Command8", "Clear Entry", 1200, 1480, 1200, 375);
  Command11 = button(Frame6, "Command11", "Add Item", 2500, 1480, 1200, 375);
  Command16 = button(Frame6, "Command16", "Delete Item", 3800, 1480, 1200, 375);
  List3 = new ListBox(Frame6);
  List3->setObjectName("List3");
  List3->setFont(listFont());
  twips::place(List3, 300, 2000, 5000, 3500);

  bindText(Text12, r_.expensedesc);
  bindText(Text13, r_.expenseamount);
  // One less than the 30 columns of the description, so a typed description leaves at least one
  // blank before the amount.
  setTypedLengthLimit(Text12, 29);
  setTypedLengthLimit(Text13, 10);
  connect(Text12, &QLineEdit::textEdited, this, [this] { expenseDescriptionChanged(); });
  // Trimming waits until the box is left, because cutting a blank while typing would make it
  // impossible to go on to a second word. The handler then matches the trimmed text.
  onFocusOut(Text12, [this] { assign(r_.expensedesc, columns::trim(r_.expensedesc.get()), &AffidavitWindow::expenseDescriptionChanged); });
  // Queued so that the text is selected after the current event is done; a mouse click that gives
  // the focus would otherwise place the caret and lose the selection.
  onFocusIn(Text13, [this] { QMetaObject::invokeMethod(Text13, [this] { Text13->selectAll(); }, Qt::QueuedConnection); });
  onRowChosen(List3, [this] { expenseRowClicked(); });
  connect(Command11, &QPushButton::clicked, this, [this] { expenseAdd(); });
  connect(Command16, &QPushButton::clicked, this, [this] { expenseDelete(); });
  connect(Command8, &QPushButton::clicked, this, [this] { expenseClear(); });
  Command8->hide();
  Command16->hide();
}

// ---- assets

void AffidavitWindow::assetDescriptionChanged() {
  // "-1" in old is a mark that works once: the call that finds it clears it and leaves the
  // buttons, values and selection as they are. A match sets it below, so the first change after a
  // match is not matched.
  if (old == "-1") {
    old.clear();
    return;
  }
  const std::string description = columns::trim(r_.assetdesc.get());
  Command17->setVisible(!description.empty());
  if (description.empty()) {
    Command1->setText("Add");
    Command2->hide();
    return;
  }
  // Delete is hidden first and comes back only after a match, so it is not offered for a
  // description that has no row.
  Command2->hide();
  if (List2->count() == 0) return;
  const int at = matchingRow(List2, description);
  if (at < 0) {
    Command1->setText("Add");
    return;
  }
  {
    // The row is selected here because of typing, not by the user's choice, so the list's signals
    // are held back; assetRowClicked would otherwise rewrite the description being typed.
    const QSignalBlocker quiet(List2);
    List2->setCurrentRow(at);
  }
  const std::string row = List2->item(at)->text().toStdString();
  // The columns follow from assetAdd: 30 for the description, two blanks, the letter in 33, two
  // blanks, the value in 36 to 46, one blank, the encumbrance in 48 to 58.
  assign(r_.assetvalue, columns::trim(columnRange(row, 36, 46)));
  assign(r_.assetdebt, columns::trim(columnRange(row, 48, 58)));
  // The caption is also the page's state: assetAdd removes the selected row when it reads
  // "Replace".
  Command1->setText("Replace");
  Command2->show();
  old = "-1";
}

void AffidavitWindow::assetRowClicked() {
  if (List2->currentRow() < 0) return;
  const std::string row = List2->currentItem()->text().toStdString();
  // The description goes first because its handler may fill in both values as they stand in the
  // row; the formatted ones assigned at the end must win.
  assign(r_.assetdesc, columns::trim(columnRange(row, 1, 30)), &AffidavitWindow::assetDescriptionChanged);
  const std::string letter = columnRange(row, 33, 33);
  // A letter that is not in the table leaves the owner field unchanged.
  for (int i = 0; i < 5; ++i)
    if (letter.size() == 1 && letter[0] == kOwnerLetters[i]) assign(r_.assetowner, kOwners[i]);
  auto value = [&](int from, int to) {
    const std::string field = columnRange(row, from, to);
    // Values are right-aligned, so "Unknown" puts its "n" in the last column, where an amount has
    // a digit. The length test keeps a row that ends early out of this branch.
    if (field.size() == static_cast<std::size_t>(to - from + 1) && field.back() == 'n') return std::string("Unknown");
    return formatPlain(readAmount(field));
  };
  assign(r_.assetvalue, value(36, 46));
  assign(r_.assetdebt, value(48, 58));
}

void AffidavitWindow::assetAdd() {
  if (r_.assetdesc.get().empty()) {
    dialogs_.message("Please enter an asset description in the above boxes.");
    return;
  }
  const std::string market = columns::trim(r_.assetvalue.get());
  const std::string encumbrance = columns::trim(r_.assetdebt.get());
  // A value wider than its column would shift every column after it.
  if (characters(market) > 11 || characters(encumbrance) > 11) {
    dialogs_.message("The market value and the encumbrance may have at most 11 characters each.");
    return;
  }
  // Until it is cleared again, the mark lets one description change pass without matching, should
  // the work on the list set one off.
  old = "-1";
  // "Boat" owned by "Husband" gets 26 blanks up to column 30, "H" in column 33, and a value of
  // "1500.00" that ends in column 46.
  const std::string row = padRight(columns::trim(r_.assetdesc.get()), 30) + "  " + ownerLetter(columns::trim(r_.assetowner.get())) +
                          "  " + padLeft(market, 11) + " " + padLeft(encumbrance, 11);
  // takeItem hands the item over to the caller, so it has to be deleted here. The row was built
  // beforehand from the fields and does not depend on the old item.
  if (Command1->text() == "Replace" && List2->currentRow() >= 0) delete List2->takeItem(List2->currentRow());
  addSortedRow(List2, row);
  // Emptied, the description is matched again, which hides Clear and Delete.
  old.clear();
  assign(r_.assetdesc, "", &AffidavitWindow::assetDescriptionChanged);
  assign(r_.assetowner, "Joint");
  assign(r_.assetvalue, "");
  assign(r_.assetdebt, "");
  Command1->setText("Add");
  // Stored after the list is complete, since the whole list is handed over and not just the
  // changed row.
  storeAssets();
  List2->setFocus();
}

void AffidavitWindow::assetDelete() {
  if (List2->currentRow() < 0) return;
  delete List2->takeItem(List2->currentRow());
  // Qt may make a neighbouring row current after a removal; without this, a second delete could
  // take a row nobody chose.
  List2->setCurrentRow(-1);
  assign(r_.assetdesc, "", &AffidavitWindow::assetDescriptionChanged);
  assign(r_.assetowner, "Joint");
  assign(r_.assetvalue, "");
  assign(r_.assetdebt, "");
  // Set here as well because the mark left by a match can make the handler return before it
  // reaches the buttons.
  Command2->hide();
  Command1->setText("Add");
  storeAssets();
}

void AffidavitWindow::assetClear() {
  assign(r_.assetdesc, "", &AffidavitWindow::assetDescriptionChanged);
  assign(r_.assetowner, "Joint");
  Command2->hide();
  assign(r_.assetvalue, "");
  assign(r_.assetdebt, "");
  // Leaves no mark behind, so the next typed character is matched at once.
  old.clear();
  Command1->setText("Add");
}

void AffidavitWindow::storeAssets() {
  // The caption of Label3 names the list being stored, so it must still show the category whose
  // rows are in List2.
  r_.affidavitlists.storeassetlist(Label3->text().toStdString(), listRows(List2));
}

// ---- installments

void AffidavitWindow::installmentDescriptionChanged() {
  // There is no skip mark as on the asset page: each change is matched, so typing on past a match
  // turns "Replace" back into "Add".
  const std::string description = columns::trim(r_.installdesc.get());
  Command12->setVisible(!description.empty());
  if (description.empty()) {
    Command13->setText("Add");
    Command14->hide();
    return;
  }
  Command14->hide();
  if (List4->count() == 0) return;
  const int at = matchingRow(List4, description);
  if (at < 0) {
    Command13->setText("Add");
    return;
  }
  {
    // Held back so that installmentRowClicked does not answer a selection made by typing.
    const QSignalBlocker quiet(List4);
    List4->setCurrentRow(at);
  }
  const std::string row = List4->item(at)->text().toStdString();
  // The row is 30 + 2 + 10 + 2 + 10 characters, which puts the payment in 33 to 42 and the balance
  // in 45 to 54. Text that is not a number is shown as it stands.
  assign(r_.installpayment, formattedAmountText(columns::trim(columnRange(row, 33, 42))));
  assign(r_.installbalance, formattedAmountText(columns::trim(columnRange(row, 45, 54))));
  Command13->setText("Replace");
  Command14->show();
}

void AffidavitWindow::installmentRowClicked() {
  if (List4->currentRow() < 0) return;
  const std::string row = List4->currentItem()->text().toStdString();
  // Assigned ahead of the amounts, because the matching it starts fills them too and the formatted
  // ones below have to be the last.
  assign(r_.installdesc, columns::trim(columnRange(row, 1, 30)), &AffidavitWindow::installmentDescriptionChanged);
  assign(r_.installpayment, formatPlain(readAmount(columnRange(row, 33, 42))));
  assign(r_.installbalance, formatPlain(readAmount(columnRange(row, 45, 54))));
}

void AffidavitWindow::installmentAdd() {
  setListWidth(2000);
  if (r_.installdesc.get().empty()) {
    dialogs_.message("Please enter an installment description and amounts in the above boxes.");
    return;
  }
  const std::string payment = columns::trim(r_.installpayment.get());
  const std::string balance = columns::trim(r_.installbalance.get());
  // A value wider than its column would shift the column after it, and a click on the row
  // would read it back cut.
  if (characters(payment) > 10 || characters(balance) > 10) {
    dialogs_.message("The monthly payment and the balance due may have at most 10 characters each.");
    return;
  }
  const std::string description = padRight(columns::trim(r_.installdesc.get()), 30);
  // Putting the padded description in the box runs the matching, which may select the row
  // being replaced; the typed amounts are what the row takes.
  assign(r_.installdesc, description, &AffidavitWindow::installmentDescriptionChanged);
  const std::string row = description + "  " + padLeft(payment, 10) + "  " + padLeft(balance, 10);
  // The matching has just run on the final description, so the caption and the selected row belong
  // together. A description already in the list replaces its row; a changed one adds a new row.
  // The row test covers an empty list, where the matching returns early.
  if (Command13->text() == "Replace" && List4->currentRow() >= 0) delete List4->takeItem(List4->currentRow());
  addSortedRow(List4, row);
  assign(r_.installdesc, "", &AffidavitWindow::installmentDescriptionChanged);
  assign(r_.installpayment, "");
  assign(r_.installbalance, "");
  Command13->setText("Add");
  storeInstallments();
  List4->setFocus();
}

void AffidavitWindow::installmentDelete() {
  if (List4->currentRow() < 0) return;
  delete List4->takeItem(List4->currentRow());
  // Clears the selection that Qt may have moved to a neighbour, so a repeated delete finds no row
  // and returns.
  List4->setCurrentRow(-1);
  assign(r_.installdesc, "", &AffidavitWindow::installmentDescriptionChanged);
  assign(r_.installpayment, "");
  assign(r_.installbalance, "");
  Command12->hide();
  Command13->setText("Add");
  // The shortened list is stored whole, which is how the removed row disappears from the stored
  // one.
  storeInstallments();
}

void AffidavitWindow::storeInstallments() {
  r_.affidavitlists.storeinstallmentlist(Label16->text().toStdString(), listRows(List4));
}

// ---- expenses

void AffidavitWindow::expenseDescriptionChanged() {
  const std::string description = columns::trim(r_.expensedesc.get());
  Command8->setVisible(!description.empty());
  // An emptied description ends the replacing state but leaves the amount field alone; callers
  // that want it empty do that themselves.
  if (description.empty()) {
    Command11->setText("Add Item");
    Command16->hide();
    return;
  }
  Command16->hide();
  if (List3->count() == 0) return;
  const int at = matchingRow(List3, description);
  if (at < 0) {
    Command11->setText("Add Item");
    return;
  }
  Command11->setText("Replace Item");
  Command16->show();
  {
    const QSignalBlocker quiet(List3);
    // Has to come before expenseRowClicked below, which reads the current row and would clear the
    // entry if there were none.
    List3->setCurrentRow(at);
  }
  // The row's own spelling, as a click on the row gives it; a description that differs from
  // it only by blanks keeps them while it is typed, so that typing can go on past the match.
  const std::string row = List3->item(at)->text().toStdString();
  // Typing "lawn care" finds "Lawn Care" and differs, so expenseRowClicked puts the row's spelling
  // in the field and this handler runs again. That time the texts are equal, the second branch is
  // taken and the calls end.
  if (description != columns::trim(columnRange(row, 1, 30))) expenseRowClicked();
  else assign(r_.expenseamount, columns::trim(QString::fromStdString(row).right(9).toStdString()));
}

void AffidavitWindow::expenseRowClicked() {
  if (List3->currentRow() < 0) {
    // With no row chosen the entry is emptied, unlike on the asset and installment pages, which
    // leave it as it is.
    assign(r_.expensedesc, "", &AffidavitWindow::expenseDescriptionChanged);
    assign(r_.expenseamount, "");
    return;
  }
  const std::string row = List3->currentItem()->text().toStdString();
  assign(r_.expensedesc, columns::trim(columnRange(row, 1, 30)), &AffidavitWindow::expenseDescriptionChanged);
  // The last 9 characters hold the amount both in rows from expenseAdd (30 + 9) and in suggested
  // rows (35 + 4), where they begin with blanks that trim removes.
  assign(r_.expenseamount, columns::trim(QString::fromStdString(row).right(9).toStdString()));
}

int AffidavitWindow::expenseFlagIndex() const {
  const int category = Affidavitlists::expenseCategoryForStoring(Label15->text().toStdString());
  // Categories are numbered with the asset ones first, so a category equal to kAssetCategoryCount
  // gives flag 0. A caption that is no known category gives -1, which storeExpenses tests for.
  return category < 0 ? -1 : category - kAssetCategoryCount;
}

void AffidavitWindow::expenseAdd() {
  if (r_.expensedesc.get().empty()) {
    dialogs_.message("Please enter a description to add");
    return;
  }
  // Formatted before the width is checked, because the formatting adds characters: "1234567" fits
  // as typed, but "1234567.00" has 10 and is refused, while "123456.00" just fits.
  const std::string amount = r_.expenseamount.get().empty() ? std::string() : formattedAmountText(r_.expenseamount.get());
  // The amount is read back as the row's last 9 characters.
  if (characters(columns::trim(amount)) > 9) {
    dialogs_.message("The monthly amount may have at most 9 characters.");
    return;
  }
  // An empty amount becomes nine blanks, so the row keeps its 39 characters and its last 9 remain
  // the amount column.
  const std::string row = padRight(columns::trim(r_.expensedesc.get()), 30) + padLeft(columns::trim(amount), 9);
  // "Replace Item" must be spelled as expenseDescriptionChanged sets it; with another caption the
  // old row would stay beside the new one.
  if (Command11->text() == "Replace Item" && List3->currentRow() >= 0) delete List3->takeItem(List3->currentRow());
  addSortedRow(List3, row);
  assign(r_.expensedesc, "", &AffidavitWindow::expenseDescriptionChanged);
  assign(r_.expenseamount, "");
  // Also sets the category's flag, so adding one item is enough to stop the suggestions for it.
  storeExpenses();
}

void AffidavitWindow::expenseDelete() {
  if (List3->currentRow() < 0) {
    dialogs_.message("Please select an item to delete by clicking on that item");
    return;
  }
  delete List3->takeItem(List3->currentRow());
  // Without it a neighbour could stay current after the removal and be taken by the next delete.
  List3->setCurrentRow(-1);
  assign(r_.expensedesc, "", &AffidavitWindow::expenseDescriptionChanged);
  assign(r_.expenseamount, "");
  Command11->setText("Add Item");
  storeExpenses();
}

void AffidavitWindow::expenseClear() {
  assign(r_.expensedesc, "", &AffidavitWindow::expenseDescriptionChanged);
  assign(r_.expenseamount, "");
  Command16->hide();
  Command8->hide();
  // Drops the selection too, so that Delete after a clear asks for an item and does not remove the
  // one chosen earlier.
  List3->setCurrentRow(-1);
  Command11->setText("Add Item");
}

void AffidavitWindow::storeExpenses() {
  const int flag = expenseFlagIndex();
  // Set on deletes as well as on adds; otherwise suggestions the user has removed would be offered
  // again, since they are offered while the flag is not set.
  if (flag >= 0) r_.suggesteditemsplaced[flag] = "-1";
  r_.affidavitlists.storeexpenselist(Label15->text().toStdString(), listRows(List3));
}

void AffidavitWindow::tips() {
  // The caption names what a press will do: "Tips" means they are off now, so this press turns
  // them on and the caption becomes "No Tips".
  const bool on = Command19->text() == "Tips";
  Command19->setText(on ? "No Tips" : "Tips");
  // Goes through the flags of all categories, not just the open one. An empty flag counts as not
  // set and brings the suggestions back; "-1" holds them off.
  for (std::string& flag : r_.suggesteditemsplaced) flag = on ? "" : "-1";
  const int row = List1->listIndex();
  // Stepping to the row above and back makes the index really change, although the same row ends
  // up chosen.
  if (row > 0) List1->setListIndex(row - 1);
  List1->setListIndex(row);
  List1->setFocus();
}

}  // namespace nvq
