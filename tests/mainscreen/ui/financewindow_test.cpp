// The finance calculator window driven through its buttons with scripted dialogs.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "mainscreen/ui/financewindow.h"
#include "support/fakeplatform.h"
#include "support/scripteddialogs.h"

using namespace nvq;
using namespace nvq::testing;

namespace {

// Gives each test a fresh, visible finance window whose dialogs are answered from a script and
// whose program starts go to a fake. A test queues the dialogs it expects first and then clicks,
// because the whole run of questions takes place inside the click. Leaving for the main screen
// shows in two ways: the callback count rises, and the guarded window pointer turns null once the
// deferred deletion is carried out.
class FinanceWindowTest : public ::testing::Test {
 protected:
  FinanceWindowTest() {
    window = new FinanceWindow(dialogs, starter);
    window->showMainScreen = [this] { ++mainScreenShown; };
    window->show();
  }
  // After Exit or Esc the pointer is already null and the delete does nothing; otherwise the
  // window goes here, before the dialogs and starter it was built with.
  ~FinanceWindowTest() override { delete window.data(); }

  void save(const char* name) {
    QCoreApplication::processEvents();
    QString dir = QString(NVQ_BUILD_DIR) + "/screenshots";
    QDir().mkpath(dir);
    EXPECT_TRUE(window->grab().toImage().save(dir + "/" + name));
  }

  ScriptedDialogs dialogs;
  FakeProgramStarter starter;
  QPointer<FinanceWindow> window;
  int mainScreenShown = 0;
};

TEST_F(FinanceWindowTest, TheBreakdownFillsTheListingAndReturnBringsTheButtonsBack) {
  save("finance.png");
  EXPECT_EQ(window->windowTitle(), "Finance Calculator  -  Norvane 2006");
  dialogs.expectMessage("FIND THE MONTHLY PAYMENT FOR A DEBT")
      .expectInput("debt", "10000").expectInput("rate", "12").expectInput("payments", "12")
      .expectMessage("end of month?", Answer::Yes)
      .expectMessage("Would you like a breakdown", Answer::Yes);
  window->Command9->click();
  ASSERT_TRUE(window->listingShown());
  EXPECT_EQ(window->List1->count(), 12);
  // 12 percent a year is 1 percent a month: the first interest on 10000 is 100.00, and 888.49 -
  // 100.00 = 788.49 comes off the debt.
  EXPECT_EQ(window->List1->item(0)->text(), "    1/1    888.49     788.49     100.00");
  EXPECT_TRUE(window->Command9->isHidden());
  EXPECT_FALSE(window->Label1->isHidden());
  EXPECT_EQ(window->Command5->text(), "Return");
  save("finance-listing.png");

  window->Command5->click();
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->listingShown());
  EXPECT_FALSE(window->Command9->isHidden());
  EXPECT_EQ(window->Command5->text(), "Exit");
  EXPECT_EQ(mainScreenShown, 0);

  // A new monthly payment starts with an empty listing.
  dialogs.expectMessage("FIND THE MONTHLY").expectInput("debt", "0").expectMessage("Calculation cancelled");
  window->Command9->click();
  EXPECT_EQ(window->List1->count(), 0);
}

TEST_F(FinanceWindowTest, ExitGoesBackToTheMainScreen) {
  window->Command5->click();
  // The test runs no event loop, so the deferred deletion is carried out by hand; until then the
  // pointer would still be set.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(mainScreenShown, 1);
  EXPECT_FALSE(window);
}

TEST_F(FinanceWindowTest, EscGoesBackToTheMainScreen) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(mainScreenShown, 1);
  EXPECT_FALSE(window);
}

TEST_F(FinanceWindowTest, CalculatorStartsTheDesktopCalculator) {
  // The start is scripted to fail; the attempt is still recorded and the window stays open.
  starter.fail("calc.exe");
  window->Command2->click();
  ASSERT_EQ(starter.calls().size(), 1u);
  EXPECT_EQ(starter.calls()[0].program, "calc.exe");
  EXPECT_TRUE(window);
}

}  // namespace
