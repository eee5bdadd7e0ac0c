// nvqwpselect: the word-processor chooser. Offers the word processors installed on this
// computer and records the one chosen in "nvqwpcheck.txt" (current folder) for nvq-wp.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/wordprocessor.h"
#include "toolkit/qtdialogs.h"
#include "toolkit/programsetup.h"

int main(int argc, char** argv) {
  using namespace nvq::platform;
  QApplication app(argc, argv);
  nvq::setUpProgram();
  nvq::QtDialogs dialogs;

  std::vector<WordProcessor> found = installedWordProcessors();
  if (found.empty()) {
    dialogs.message("No word processor was found on this computer.\r\r"
                    "Install LibreOffice or AbiWord, then choose it here.",
                    nvq::Buttons::OK, nvq::Icon::Exclamation);
    // Exit code 1 means that no choice was recorded, here as after Cancel.
    return 1;
  }

  QDialog window;
  window.setWindowTitle("Norvane 2006 - Word Processor");
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel("Choose the word processor that opens the Norvane documents:"));
  auto* list = new QListWidget;
  // Rows are added in the order of found, so a row number is also an index into found. The accept
  // handler relies on this; sorting the list widget would make it record the wrong program.
  for (const auto& wp : found) list->addItem(QString::fromStdString(wp.name));
  int current = indexOfChoice(found, readWordProcessorChoice({kWordProcessorChoiceFile}));
  // A negative index means that no installed program matches an earlier choice; the first row is
  // then selected, so that OK has a row to take.
  list->setCurrentRow(current >= 0 ? current : 0);
  layout->addWidget(list);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  layout->addWidget(buttons);
  // From here on messages belong to the window; the one above comes before there is a window.
  dialogs.setParent(&window);

  auto accept = [&] {
    int row = list->currentRow();
    // Without a current row there is no index into found, so the window just stays open.
    if (row < 0) return;
    std::string why;
    if (!writeWordProcessorChoice(kWordProcessorChoiceFile, found[static_cast<std::size_t>(row)].command, &why)) {
      dialogs.message("Your choice could not be saved:\r" + why, nvq::Buttons::OK, nvq::Icon::Exclamation);
      // Leaving without window.accept() keeps the window open after a failed write, so the user
      // can try again or cancel.
      return;
    }
    window.accept();
  };
  QObject::connect(buttons, &QDialogButtonBox::accepted, &window, accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
  QObject::connect(list, &QListWidget::itemDoubleClicked, &window, accept);
  return window.exec() == QDialog::Accepted ? 0 : 1;
}
