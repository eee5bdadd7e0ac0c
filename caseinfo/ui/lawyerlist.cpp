#include "caseinfo/ui/lawyerlist.h"

#include <QTimer>
#include <algorithm>

#include "caseinfo/lawyerlist.h"
#include "common/textcolumns.h"
#include "common/settingsfiles.h"
#include "toolkit/activation.h"
#include "toolkit/fonts.h"
#include "toolkit/layout.h"
#include "toolkit/twips.h"

namespace nvq {
namespace {

QLabel* bordered(ClickLabel* l, const QColor& back) {
  l->setFrameShape(QFrame::Box);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, back);
  l->setPalette(p);
  l->adjustSize();
  return l;
}

}  // namespace

LawyerList::LawyerList(Caserecord& caserecord, Dialogs& dialogs, std::string programFolder,
                       std::function<void()> showMainScreen, QWidget* over)
    : QWidget(over, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      caserecord_(caserecord),
      dialogs_(dialogs),
      programFolder_(std::move(programFolder)),
      showMainScreen_(std::move(showMainScreen)),
      over_(over) {
  setObjectName("Form10");
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(QStringLiteral("List of Lawyers"));
  setFont(fonts::sans(8.25));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xE2, 0xC4, 0xA0));  // &H00A0C4E2&, blue-green-red
  setPalette(pal);
  setAutoFillBackground(true);
  // The buttons stand at 2625 twips: the client area keeps the designed height so that
  // they show whole below the list.
  setFixedSize(twips::clientSizeOfWindow(kDesignWidth, kDesignHeight).width(), twips::toPixelsY(kDesignHeight));

  Label3 = layout::caption(this, "Label3", "    List of Lawyers   ", 3570, 105, 1200, 255, Qt::AlignCenter);
  bordered(Label3, QColor(0xFE, 0xD0, 0xB1));
  Label1 = layout::caption(this, "Label1", "Lawyer Name", 105, 525, 1500, 210);
  List1 = new ListBox(this);
  List1->setObjectName("List1");
  twips::place(List1, 105, 735, 7995, 1410);
  // Fixedsys has no counterpart here; any fixed-pitch face keeps the PIN column lined up.
  QFont fixed(QStringLiteral("Liberation Mono"));
  fixed.setStyleHint(QFont::Monospace);
  fixed.setPointSize(9);
  List1->setFont(fixed);
  Label2 = layout::caption(this, "Label2", " To select a lawyer, double-click on the lawyer name ", 2310,
                           2205, 3700, 255);
  bordered(Label2, QColor(0xFF, 0xE0, 0xC0));
  Command1 = layout::button(this, "Command1", "Add", 1155, 2625, 1215, 315);
  Command2 = layout::button(this, "Command2", "Delete", 3045, 2625, 1215, 315);
  Command4 = layout::button(this, "Command4", "Help!", 4725, 2625, 1215, 315);
  Command3 = layout::button(this, "Command3", "RETURN", 6300, 2625, 1215, 315);
  Command3->setBold(true);

  for (ClickLabel* l : {Label1, Label2, Label3}) connect(l, &ClickLabel::clicked, this, [this] { help(); });
  connect(Command1, &QPushButton::clicked, this, [this] { add(); });
  connect(Command2, &QPushButton::clicked, this, [this] { remove(); });
  connect(Command4, &QPushButton::clicked, this, [this] { help(); });
  connect(Command3, &QPushButton::clicked, this, [this] { close(); });
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { pick(); });

  WindowActivation::instance().track(
      this, [this] { opening(); },
      [this] {
        // Another of the program's windows is the active one now: the list goes.
        if (!closing_) {
          closing_ = true;
          QTimer::singleShot(0, this, [this] { close(); });
        }
      });
}

LawyerList::~LawyerList() { WindowActivation::instance().untrack(this); }

std::string LawyerList::listFile() const { return inFolder(programFolder_, kLawyerListFile); }

void LawyerList::opening() {
  if (opened_) return;
  opened_ = true;
  QPoint origin = twips::point(kCaseInformationLeft, kCaseInformationTop);
  if (over_) origin = over_->frameGeometry().topLeft();
  move(origin + twips::point(1000, 500));
  LawyerListFile file = readLawyerListFile(listFile());
  rows_ = std::move(file.rows);
  showRows();
  if (!rows_.empty()) List1->setCurrentRow(0);
  // Said once the window is up: a box opened inside its activation comes up unpainted
  // and without its owner on a real desktop.
  if (file.unreadable)
    QTimer::singleShot(0, this, [this, reason = file.reason] { sayUnreadable(reason); });
}

bool LawyerList::listUnreadable() {
  LawyerListFile file = readLawyerListFile(listFile());
  if (file.unreadable) sayUnreadable(file.reason);
  return file.unreadable;
}

void LawyerList::sayUnreadable(const std::string& reason) {
  // Said in place of an empty list that looks like the real one: an Add would otherwise
  // replace every lawyer in the file with the one added.
  dialogs_.message("The list of lawyers could not be read from " + listFile() + ":\r\r" + reason +
                   ".\r\rThe file is left as it is, and lawyers cannot be added or deleted until it can be read.");
}

void LawyerList::showRows() {
  QSignalBlocker block(List1);
  List1->clear();
  for (const std::string& row : rows_) List1->addItem(QString::fromStdString(row));
}

namespace {
const char* const kAddFailed =
    "An error occurred in area: 75-0\r\rIf this error continues, you may need to manually delete a "
    "file called nvqlawy.txt.";
}  // namespace

void LawyerList::add() {
  try {
    addLawyer();
  } catch (...) {
    dialogs_.message(kAddFailed);
  }
}

void LawyerList::addLawyer() {
  if (listUnreadable()) return;
  const std::string prompt =
      "You will be first asked to enter the lawyer's name and then PIN or identification number. "
      "The information will be stored for you to select from at another time. If you make a "
      "mistake, delete the name and re-enter the information again.\r\r"
      "Enter the name of the lawyer as you would like it to appear up to a maximum of 40 characters.";
  std::string name = columns::trim(dialogs_.inputBox({prompt, {}, {}, false}).value_or(""));
  if (columns::length(name) > kLawyerNameWidth) {
    name = columns::left(name, kLawyerNameWidth);
    dialogs_.message("Name has been shortened to 40 characters!");
  }
  if (columns::trim(name).empty()) return;
  std::string pin = columns::trim(
      dialogs_.inputBox({"Enter the PIN or identification number for this lawyer (20 characters max).", {}, {}, false})
          .value_or(""));
  if (columns::length(pin) > kLawyerPinWidth) {
    pin = columns::left(pin, kLawyerPinWidth);
    dialogs_.message("PIN has been shortened to 20 characters!");
  }
  const std::string row = columns::padRight(name, kLawyerNameWidth) + columns::padLeft(pin, kLawyerPinWidth);
  if (dialogs_.message("You have entered: \r\rLawyer: " + columns::padRight(name, kLawyerNameWidth) +
                           "\rPIN:          " + pin + "\r\rIs this correct?",
                       Buttons::YesNo) != Answer::Yes)
    return;
  // Into the list as the file holds it now, so that a lawyer another copy of the program
  // added or deleted meanwhile is kept as it is there.
  std::size_t at = 0;
  LawyerListUpdate update =
      changeLawyerList(listFile(), [&](std::vector<std::string>& rows) { at = insertLawyerRow(rows, row); });
  if (update.list.unreadable) {
    sayUnreadable(update.list.reason);
    return;
  }
  rows_ = std::move(update.list.rows);
  showRows();
  List1->setCurrentRow(static_cast<int>(at));
  if (!update.written) dialogs_.message(kAddFailed);
}

void LawyerList::remove() {
  try {
    removeLawyer();
  } catch (...) {
  }
}

void LawyerList::removeLawyer() {
  if (listUnreadable()) return;
  const int row = List1->currentRow();
  if (row < 0 || row >= static_cast<int>(rows_.size()) || !List1->item(row)->isSelected()) {
    dialogs_.message("Select someone to remove by clicking the name once");
    return;
  }
  const std::string removed = rows_[row];
  const bool proceed =
      dialogs_.message("This will remove " + lawyerNamePart(removed) + " from the list.\r\rProceed?",
                       Buttons::OKCancel) == Answer::OK;
  // The row goes from the list as the file holds it now: one of its kind, so a lawyer
  // listed twice stays once, and the rows another copy of the program changed meanwhile
  // stay as they are there.
  LawyerListUpdate update = changeLawyerList(listFile(), [&](std::vector<std::string>& rows) {
    if (!proceed) return;
    auto at = std::find(rows.begin(), rows.end(), removed);
    if (at != rows.end()) rows.erase(at);
  });
  if (update.list.unreadable) {
    sayUnreadable(update.list.reason);
    return;
  }
  rows_ = std::move(update.list.rows);
  showRows();
  // A Delete whose file cannot be written says so, so that the user does not rely on it.
  if (!update.written)
    dialogs_.message("The list of lawyers could not be saved." +
                     (update.error.empty() ? std::string() : "\r\r" + update.error));
  if (!rows_.empty()) List1->setCurrentRow(0);
}

void LawyerList::pick() {
  const int row = List1->currentRow();
  // A double click on no row picks nobody.
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  caserecord_.lawyername = lawyerNamePart(rows_[row]);
  caserecord_.lawyerpin = lawyerPinPart(rows_[row]);
  closing_ = true;
  if (showMainScreen_) showMainScreen_();
  close();
}

void LawyerList::help() {
  dialogs_.message(
      "This feature allows you to enter in the names and PIN's of different lawyers who might be "
      "using the program.  This is helpful in large firms where many different people are using "
      "this program.\r\rTo select a lawyer, DOUBLE-CLICK on the name and the lawyer's name and PIN "
      "will automatically be inserted into the program. This lawyer will then appear on any forms "
      "produced by the program.\r\rNote: This program can 'remember' the name of the last lawyer to "
      "use it so that when the program is restarted, the lawyer's name may need to be changed.\r\r"
      "To delete a name, simply highlight the name and click DELETE\rTo add a name, simply click ADD "
      "and enter the lawyers name and afterwards enter the PIN.");
}

}  // namespace nvq
