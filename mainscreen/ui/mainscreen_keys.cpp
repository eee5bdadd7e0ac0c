// The main screen's keys (it sees every key before its controls do), the topic help that
// F1 and the input captions show from "nvqhelp.txt", the IPERS and child-care information,
// and the exit with its clean-up of the documents' temporary files.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <exception>
#include <filesystem>
#include <new>

#include "documents/temporaryfiles.h"
#include "common/settingsfiles.h"
#include "mainscreen/topichelp.h"
#include "mainscreen/ui/mainscreen.h"
#include "toolkit/eventhook.h"

namespace nvq {

namespace {

const char* const kExitQuestion =
    "You are about to exit the program\r\r"
    "Any new information that has not been saved will be lost!\r\r"
    "Are you sure you want to exit?";
const char* const kExitTitle = "NORVANE 2006";

const char* const kChildCareInformation =
    "CHILD CARE INFORMATION\r\r"
    "The noncustodial parent cannot enter child care expenses under the Child Support Guidelines.  "
    "Any amount entered would be discretionary.\r\r"
    "Be sure to enter the number of applicable children in child care as this is used to determine "
    "tax credits.";

std::string unexpectedError(int number) {
  return "Unexpected Error: " + std::to_string(number) + "...Attempting to resolve...";
}

// The classic error number of a failure that reached a key.
int errorNumber(const std::exception& e) {
  if (dynamic_cast<const std::bad_alloc*>(&e)) return 7;                     // out of memory
  if (dynamic_cast<const std::filesystem::filesystem_error*>(&e)) return 75;  // path or file access
  return 5;                                                                  // invalid call
}

}  // namespace

// ---- keys ---------------------------------------------------------------------------------------

bool MainScreen::keyPressed(QKeyEvent* e) {
  const bool alt = e->modifiers() & Qt::AltModifier;
  try {
    // Typed by the user (several window managers also give it to minimise), Alt+F9 must not
    // throw an unsaved case away: it asks as Exit does. The update checker reaches the
    // program through its own close signal, which still ends it at once.
    if (e->key() == Qt::Key_F9 && alt) {
      close();
      return true;
    }
    if (e->key() == Qt::Key_F2 && alt) {
      if (seams_.showConfiguration) seams_.showConfiguration();
      return false;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !List3.isShown()) {
      enterKey();
      return true;
    }
    if (e->key() == Qt::Key_Escape) {
      close();
      return false;
    }
    if (e->key() == Qt::Key_F1) {
      if (!Frame13->isHidden()) Command13->click();
      else if (services_.state.ip.num() > 0) ipersInformation();
      else topicHelp(List1->currentRow());
    }
  } catch (const std::exception& failure) {
    services_.dialogs.message(unexpectedError(errorNumber(failure)));
  }
  return false;
}

// Enter moves on to the section list (leaving the box that had the focus); the name boxes
// and the other-income descriptions then take their own turn.
void MainScreen::enterKey() {
  QWidget* had = focusWidget();
  List1->setFocus(Qt::OtherFocusReason);
  if (had == Text1) {
    Text2->setFocus(Qt::OtherFocusReason);
  } else if (had == Text2) {
    Text1->setFocus(Qt::OtherFocusReason);
  } else if (had == Text27 || had == Text29 || had == Text33 || had == Text35) {
    auto box = static_cast<QLineEdit*>(had);
    box->setFocus(Qt::OtherFocusReason);
    box->setCursorPosition(0);
  }
}

// ---- topic help ----------------------------------------------------------------------------------

void MainScreen::topicHelp(int row) {
  if (row == 0) return;
  if (row == 8 && seams_.showOverridesPage) seams_.showOverridesPage();
  Answer answer = showHelpRecord(row, row == 6);
  if (row == 8 && seams_.showOverridesPage) seams_.showOverridesPage();
  if (row == 6 && answer == Answer::Yes) ipersInformation();
}

Answer MainScreen::showHelpRecord(int key, bool offerIpersInformation) {
  HelpLookup help = findHelpTopic(inFolder(services_.programFolder, kMainHelpFile), key);
  if (help.status == HelpLookup::Status::Unreadable) services_.dialogs.message(unexpectedError(help.error));
  if (help.status != HelpLookup::Status::Found)
    return services_.dialogs.message("No help is available for this subject", Buttons::OK, Icon::None, 1,
                                     "Sorry");
  std::string text = help.topic.body;
  if (offerIpersInformation) text += "\r\rClick YES for more information about IPERS and Child Care";
  return services_.dialogs.message(text, offerIpersInformation ? Buttons::YesNo : Buttons::OK, Icon::None, 1,
                                   "Help - " + help.topic.title);
}

void MainScreen::ipersInformation() {
  std::string text =
      "IPERS - MANDATORY PENSION Information\r\r"
      "General Class (Teachers, Clerk's of Court, etc.)\r"
      "    Employee pays in 3.70% of their GROSS income.\r"
      "Protection Class (Most police and firefighters)\r"
      "    Employee pays in 5.64% of their GROSS income.\r"
      "Sheriffs,  Deputy Sheriffs and Airport Firefighters.\r"
      "    Employee pays in 5.91% of their GROSS income.\r\r"
      "The IPERS information line is " +
      ipersPhoneNumber(services_.programFolder) +
      ".\r\r"
      "Click YES for more information about Child Care Expenses";
  if (services_.dialogs.message(text, Buttons::YesNo) == Answer::Yes)
    services_.dialogs.message(kChildCareInformation);
}

void MainScreen::showTopicOfSection() {
  try {
    topicHelp(List1->currentRow());
  } catch (const std::exception& failure) {
    services_.dialogs.message(unexpectedError(errorNumber(failure)));
  }
}

void MainScreen::connectHelp() {
  for (ClickLabel* label : {Label4, Label5, Label9, Label14, Label15, Label16, Label17, Label18,
                            Label19, Label20, Label21, Label22, Label23, Label24, Label25, Label26,
                            Label29, Label31, Label33, Label36, Label37, Label56, Label57})
    connect(label, &ClickLabel::clicked, this, [this] { showTopicOfSection(); });
  for (Frame* frame : {Frame1, Frame3, Frame5, Frame6, Frame7})
    connect(frame, &Frame::clicked, this, [this] { showTopicOfSection(); });
  connect(Frame2, &Frame::doubleClicked, this, [this] { showTopicOfSection(); });
  connect(Label3, &ClickLabel::clicked, this, [this] {
    if (seams_.showWageCalculator) seams_.showWageCalculator();
    showTopicOfSection();
  });
  connect(Label55, &ClickLabel::clicked, this, [this] {
    selectSection(3);
    showTopicOfSection();
  });

  // Double clicks on two choice boxes and a text box; the box goes on with the click.
  auto doubleClicks = new EventHook(this, [this](QObject*, QEvent* e) {
    if (e->type() == QEvent::MouseButtonDblClick) showTopicOfSection();
    return false;
  });
  doubleClicks->watch({Combo15, Combo17, Text10});
  for (QComboBox* box : {Combo15, Combo17})
    if (box->lineEdit()) doubleClicks->watch(box->lineEdit());
}

// ---- exit -----------------------------------------------------------------------------------------

void MainScreen::closeEvent(QCloseEvent* e) {
  // The system closing the program while a document is being looked at: no question.
  if (seams_.viewingWindowVisible && seams_.viewingWindowVisible()) {
    e->accept();
    return;
  }
  if (!services_.dialogs.confirmDestructive(kExitQuestion, kExitTitle)) {
    e->ignore();
    return;
  }
  deleteTemporaryFiles(services_.programFolder);
  e->accept();
  if (services_.endProgram) services_.endProgram();
}

}  // namespace nvq
