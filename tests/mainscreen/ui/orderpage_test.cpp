/*
 * Exercises the order page: its opening state, the order lookup by e-mail address, and the order
 * form handed to the word processor launcher. The fake starter records what would be run, and
 * failing it leads to the messages a user sees. A successful lookup closes the page, while a
 * failed one keeps it and the typed text.
 */
#include "mainscreen/ui/orderpage.h"

#include <QTest>

#include "satellitefixture.h"
#include "toolkit/twips.h"

using namespace nvq;
using namespace nvq::testing;

namespace {

class OrderPageTest : public SatelliteTest {
 protected:
  OrderPage* open() {
    auto* page = keep(new OrderPage(context(), "http://www.norvane.com", "https://secure.example"));
    page->show();
    activate(page);
    return page;
  }
};

TEST_F(OrderPageTest, OpensBesideTheMainScreenWithAnEmptyAddress) {
  OrderPage* page = open();
  EXPECT_EQ(page->windowTitle(), "   2007 Norvane - Order Page");
  EXPECT_EQ(page->pos(), mainScreen.pos() + twips::point(2000, 500));
  EXPECT_TRUE(page->Text1->text().isEmpty());
  EXPECT_GE(page->Command1->y(), page->height()) << "the focus holder lies out of sight";
}

TEST_F(OrderPageTest, EnterInTheAddressBoxLooksUpTheOrderAndClosesThePage) {
  // Held by QPointer because the page deletes itself after a successful lookup.
  QPointer<OrderPage> page = open();
  page->Text1->setFocus();
  QTest::keyClicks(page->Text1, "pat & lee@firm.com");
  QTest::keyClick(page->Text1, Qt::Key_Return);
  ASSERT_EQ(starter.calls().size(), 1u);
  EXPECT_EQ(starter.calls()[0].program, file("linkrelay.exe"));
  // The address is percent-encoded: space becomes %20, & becomes %26 and @ becomes %40. Left bare,
  // the & would end the email value after "pat ".
  EXPECT_EQ(starter.calls()[0].arguments,
            std::vector<std::string>{"https://secure.example/cgi-bin/2007status?email=pat%20%26%20lee%40firm.com"});
  settle();
  EXPECT_TRUE(page.isNull());
}

TEST_F(OrderPageTest, WithoutABrowserThePageStaysOpenWithWhatWasTyped) {
  starter.fail(file("linkrelay.exe"));
  QPointer<OrderPage> page = open();
  page->Text1->setText("info@firm.com");
  dialogs.expectMessage("Unable to load your internet browser.\r\rHowever, you can find us by visiting www.norvane.com");
  page->Command7->click();
  // Runs any pending deletion first; otherwise the page would look open even if it had closed
  // itself.
  settle();
  ASSERT_FALSE(page.isNull());
  EXPECT_EQ(page->Text1->text(), "info@firm.com");
  // Clicking the main screen leaves it open behind.
  activate(&mainScreen);
  // Unlike the online menu, this page survives the main screen becoming active.
  settle();
  EXPECT_FALSE(page.isNull());
}

TEST_F(OrderPageTest, OrderFormGoesToTheWordProcessorLauncher) {
  OrderPage* page = open();
  dialogs.expectMessage("The document \"2007orderform.rtf\" is not installed.");
  page->Command3->click();
  // The document is looked for before the launcher is started, so a missing form starts nothing.
  EXPECT_TRUE(starter.calls().empty());
  writeFile(file("2007orderform.rtf"), "form");
  page->Command3->click();
  ASSERT_EQ(starter.calls().size(), 1u);
  EXPECT_EQ(starter.calls()[0].program, file("nvq-wp.exe"));
  EXPECT_EQ(starter.calls()[0].arguments, std::vector<std::string>{file("2007orderform.rtf")});

  // The form exists by now, so this click gets past that check and reaches the launcher's own
  // failure.
  starter.fail(file("nvq-wp.exe"));
  dialogs.expectMessage("Unable to find the file NVQ-WP.EXE.  Be sure that it exists in the same location as "
                        "XNVQ06.EXE.  If not, please reinstall the Norvane.   All of your data files will be "
                        "preserved.");
  page->Command3->click();
}

TEST_F(OrderPageTest, Screenshot) {
  OrderPage* page = open();
  page->Text1->setText("office@smithlee.example");
  shoot(page, "orderpage");
}

}  // namespace
