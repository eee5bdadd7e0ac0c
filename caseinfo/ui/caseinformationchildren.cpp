// The qualified-additional-dependents page of the case information window: the page edits a
// copy of the case's child list and writes the whole copy back after every change.
#include "caseinfo/childlist.h"
#include "caseinfo/ui/caseinformationwindow.h"
#include "toolkit/binding.h"
#include "toolkit/twips.h"

namespace nvq {

// Control numbers on this page are fixed by the other methods: addChild reads Text1 1 and 2 and
// Combo1 1 to 4, clearChild resets the same ones, and command1Click maps buttons 2, 3 and 5 to
// adding, removing and clearing.
void CaseInformationWindow::loadqadcinfo() {
  QLabel* title = makeLabel(1,
                            "QUALIFIED ADDITONAL DEPENDENT CHILDREN INFORMATION\r"
                            "This information appears only on Form 2.",
                            3100, 450, 6800, Qt::AlignHCenter | Qt::AlignTop);
  twips::resize(title, 6800, 500);
  const char* captions[] = {"Name",
                            "Date of Birth (mm/dd/yy)",
                            "Court or Administrative Order?",
                            "In Court Statement and Consent?",
                            "Paternity Affidavit?",
                            "Was this child born during the marriage?"};
  for (int k = 0; k < 6; ++k) makeLabel(k + 2, captions[k], 3100, 1200 + 350 * k, 3000);
  makeText(1, "", 6250, 1100, 2000, static_cast<int>(kChildNameWidth));
  typeInsertedText(makeText(2, "", 6250, 1450, 2000, static_cast<int>(kChildDateWidth)));
  const QStringList answers{"No", "Yes"};
  // Each box stands 50 twips above its caption: box 1 at 1850 beside the third caption at 1200 +
  // 350 * 2 = 1900, box 4 at 2900 beside the last one at 2950.
  for (int k = 1; k <= 4; ++k) makeCombo(k, answers, k == 4 ? "Yes" : "No", 6250, 1850 + 350 * (k - 1), 800);
  makeButton(2, "Add Child", 6250, 3300, 1200);
  makeButton(5, "Clear", 6250, 3650, 1200);

  auto* list = new QListWidget(this);
  if (List2[1]) delete List2[1].data();
  List2[1] = list;
  list->setObjectName("List2_1");
  list->setProperty("nvqMember", 1);
  // Courier New's metric twin, so that the columns of the rows line up.
  QFont fixed(QStringLiteral("Liberation Mono"));
  fixed.setStyleHint(QFont::Monospace);
  fixed.setPointSizeF(8.25);
  list->setFont(fixed);
  twips::place(list, 3500, 5000, 5000, 1000);
  for (const std::string& row : services_.caserecord.qadclist.get()) list->addItem(QString::fromStdString(row));
  list->setCurrentRow(-1);
  list->show();
  makeButton(3, "Remove", 3500, 6000, 1000);
}

// Rebuilds the record's list from the rows in the order shown. It uses List2[1] without a check,
// so callers must make sure that the list exists, as addChild and removeChild do.
void CaseInformationWindow::copyChildRowsToMainScreen() {
  std::vector<std::string> rows;
  for (int k = 0; k < List2[1]->count(); ++k) rows.push_back(List2[1]->item(k)->text().toStdString());
  services_.caserecord.qadclist = rows;
}

void CaseInformationWindow::addChild() {
  if (!Text1[1] || !Text1[2] || !List2[1]) return;
  std::vector<std::string> rows;
  for (int k = 0; k < List2[1]->count(); ++k) rows.push_back(List2[1]->item(k)->text().toStdString());
  std::array<bool, 4> answers{};
  for (int k = 1; k <= 4; ++k) answers[k - 1] = Combo1[k] && Combo1[k]->currentText() == "Yes";
  AddChildOutcome out = checkChild(Text1[1]->text().toStdString(), Text1[2]->text().toStdString(),
                                   answers, rows);
  // The texts that checkChild hands back go into the fields even when it gives no row, so a
  // refused entry stays there for correction.
  Text1[1]->setText(QString::fromStdString(out.name));
  Text1[2]->setText(QString::fromStdString(out.birthDate));
  for (const std::string& m : out.messages) services_.dialogs.message(m);
  if (!out.row) return;
  List2[1]->addItem(QString::fromStdString(*out.row));
  copyChildRowsToMainScreen();
  clearChild();
}

void CaseInformationWindow::removeChild() {
  QListWidget* list = List2[1];
  if (!list) return;
  if (list->count() == 0) {
    services_.dialogs.message("There is nothing to delete");
    return;
  }
  // Qt can keep a current item that is no longer highlighted, so both are tested before a row is
  // taken.
  QListWidgetItem* item = list->currentItem();
  if (!item || !item->isSelected()) {
    services_.dialogs.message("Highlight a line to delete");
    return;
  }
  if (!services_.dialogs.confirmDestructive("Remove " + item->text().toStdString() + "?", "Remove")) return;
  // takeItem hands the item over to the caller, which is why it is deleted here. The record is
  // copied afterwards so that it lacks the row.
  delete list->takeItem(list->row(item));
  copyChildRowsToMainScreen();
}

void CaseInformationWindow::clearChild() {
  if (Text1[1]) Text1[1]->clear();
  if (Text1[2]) Text1[2]->clear();
  for (int k = 1; k <= 4; ++k)
    if (Combo1[k]) Combo1[k]->setCurrentIndex(0);
}

}  // namespace nvq
