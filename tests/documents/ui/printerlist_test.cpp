// The printer list: it offers the installed printers, a click makes one current and
// remembers it, and it goes away whenever the user turns elsewhere.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPrinter>

#include "documents/ui/printerlist.h"
#include "documents/viewsettings.h"
#include "documents/ui/windowtest_support.h"
#include "support/scratch.h"

namespace nvq::testing {
namespace {

// The fixture opens a PrinterList over a scratch folder, a fake set of printers and a
// CurrentPrinter, and the tests then click rows, call choose or move the focus away. What they
// check is the current device name, the printer file's exact bytes and whether the window has been
// deleted. The list works on the fixture's own objects, so a change to them while it is open takes
// effect, and they have to outlive it. A closed list is deleted only when its deferred delete is
// delivered, which gone and the destructor see to.
class PrinterListTest : public ::testing::Test {
 protected:
  ~PrinterListTest() override { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  PrinterList* open() {
    auto* list = new PrinterList(dir.str() + "/", printers, current);
    list->show();
    return list;
  }
  std::string printerFile() const { return dir / viewsettings::kPrinterFile; }
  static bool gone(const QPointer<PrinterList>& list) {
    // Deferred deletes wait for the event loop, which never runs here, so they are delivered by
    // hand. A list that was merely hidden would leave the pointer set, and gone would answer
    // false.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return list.isNull();
  }

  ScratchFolder dir;
  PdfPrinters printers;
  CurrentPrinter current;
};

TEST_F(PrinterListTest, OpensWithThePrintersAndTheOneRememberedFromBefore) {
  QPointer<PrinterList> list = open();
  EXPECT_EQ(list->windowTitle(), QStringLiteral("Printer Selection"));
  ASSERT_EQ(list->List1->count(), 3);
  EXPECT_EQ(list->List1->item(0)->text(), QStringLiteral("Office Laser"));
  EXPECT_EQ(list->List1->item(1)->text(), QStringLiteral("Front Desk"));
  EXPECT_EQ(list->List1->item(2)->text(), QStringLiteral("Save as PDF")) << "offered beside the printers";
  EXPECT_EQ(list->Label1->text(), QString()) << "no printer file yet";
  list->close();

  writeFile(printerFile(), "Front Desk\r\n");
  list = open();
  EXPECT_EQ(list->Label1->text(), QStringLiteral("Printer:  Front Desk"));
  EXPECT_EQ(current.deviceName, QString()) << "a new run still prints on the default printer";
  savePicture(list, "printerlist");
  list->close();

  // With no installed printers the fixed row moves up from index 2 to index 0.
  printers.names.clear();
  list = open();
  ASSERT_EQ(list->List1->count(), 1);
  EXPECT_EQ(list->List1->item(0)->text(), QStringLiteral("Save as PDF")) << "no printers, the PDF file still";
  EXPECT_EQ(list->Label1->text(), QStringLiteral("Printer:  Front Desk")) << "no printers, the label still";
  list->close();
}

TEST_F(PrinterListTest, SaveAsPdfIsChosenLikeAPrinter) {
  QPointer<PrinterList> list = open();
  clickRow(list->List1, 2);
  EXPECT_TRUE(current.savesAsPdf());
  EXPECT_EQ(readFile(printerFile()), "Save as PDF\r\n");
  EXPECT_TRUE(gone(list));
}

TEST_F(PrinterListTest, AClickMakesThePrinterCurrentRemembersItAndCloses) {
  QPointer<PrinterList> list = open();
  clickRow(list->List1, 1);
  EXPECT_EQ(current.deviceName, QStringLiteral("Front Desk"));
  EXPECT_EQ(readFile(printerFile()), "Front Desk\r\n");
  EXPECT_TRUE(gone(list));

  // The printer that is already current: the file is written again all the same.
  writeFile(printerFile(), "changed meanwhile\r\n");
  list = open();
  clickRow(list->List1, 1);
  EXPECT_EQ(readFile(printerFile()), "Front Desk\r\n");
  EXPECT_TRUE(gone(list));
}

TEST_F(PrinterListTest, APrinterThatWentAwayMeanwhileIsRememberedButNotMadeCurrent) {
  QPointer<PrinterList> list = open();
  // The open list still shows its three rows, while the installed names now start with Front Desk.
  // Row 0 has to be taken by its text: looking index 0 up in the installed names again would write
  // Front Desk to the file.
  printers.names.removeAt(0);
  list->choose(0);
  EXPECT_EQ(current.deviceName, QString());
  EXPECT_EQ(readFile(printerFile()), "Office Laser\r\n");
  EXPECT_TRUE(gone(list));
}

TEST_F(PrinterListTest, TurningToAnotherWindowClosesItWithoutAChoice) {
  QWidget other;
  other.show();
  QPointer<PrinterList> list = open();
  list->activateWindow();
  QApplication::processEvents();
  // The list must really have been active first, or activating the other window would take nothing
  // away from it.
  ASSERT_EQ(QApplication::activeWindow(), list.data());
  other.activateWindow();
  QApplication::processEvents();
  EXPECT_TRUE(gone(list));
  EXPECT_EQ(current.deviceName, QString());
  EXPECT_FALSE(std::filesystem::exists(printerFile()));
}

TEST(SystemPrinters, APrinterThatIsNotInstalledCannotBeSetUp) {
  SystemPrinters system;
  QPrinter printer;
  EXPECT_FALSE(system.setUp(printer, QStringLiteral("No Such Printer 7f3a")));
  // On a machine without printers the loop body does not run, and only the made-up name is tested.
  for (const QString& name : system.installedPrinters()) {
    QPrinter p;
    EXPECT_TRUE(system.setUp(p, name)) << name.toStdString();
    EXPECT_EQ(p.printerName(), name);
  }
}

}  // namespace
}  // namespace nvq::testing
