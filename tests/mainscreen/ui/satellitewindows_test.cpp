/*
 * Exercises the object that builds the small windows on demand and hands out the open ones. Its
 * accessors return null until a window is first shown and again after it has closed, so tests call
 * settle() before expecting null.
 */
#include "mainscreen/ui/satellitewindows.h"

#include "satellitefixture.h"

using namespace nvq;
using namespace nvq::testing;

namespace {

class SatelliteWindowsTest : public SatelliteTest {
 protected:
  // The body runs after the members are built, which is early enough because the menu is built
  // only on request.
  SatelliteWindowsTest() { writeFile(file("nvq-autoupdateconfig.txt"), " 1 \r\n"); }
  MainScreenState state;
  // Must stay below state, which its initialiser uses; members are built in declaration order.
  SatelliteWindows windows{context(), state, {"http://www.norvane.com", "https://secure.example"}, {}, [] {}};
};

TEST_F(SatelliteWindowsTest, AnOpenWindowIsBroughtForwardWithWhatWasTyped) {
  // None is built before it is first asked for.
  EXPECT_EQ(windows.orderPage(), nullptr);
  EXPECT_EQ(windows.aboutBox(), nullptr);
  EXPECT_EQ(windows.onlineMenu(), nullptr);
  EXPECT_EQ(windows.configurationDialog(), nullptr);
  windows.showOrderPage();
  OrderPage* page = windows.orderPage();
  ASSERT_NE(page, nullptr);
  page->Text1->setText("info@firm.com");
  windows.showOrderPage();
  EXPECT_EQ(windows.orderPage(), page);
  EXPECT_EQ(page->Text1->text(), "info@firm.com");

  // Once closed, the next one starts afresh.
  page->close();
  settle();
  EXPECT_EQ(windows.orderPage(), nullptr);
  windows.showOrderPage();
  // Empty text proves a new page; comparing pointers would not, as a freed address can be reused.
  EXPECT_TRUE(windows.orderPage()->Text1->text().isEmpty());
}

TEST_F(SatelliteWindowsTest, TheMenuOpensTheConfigurationDialog) {
  windows.showOnlineMenu();
  ASSERT_NE(windows.onlineMenu(), nullptr);
  activate(windows.onlineMenu());
  windows.onlineMenu()->Command5->click();
  ASSERT_NE(windows.configurationDialog(), nullptr);
  EXPECT_TRUE(windows.configurationDialog()->isVisible());
  // The click alone hides the menu; it is deleted after another window is reported active.
  activate(windows.configurationDialog());
  settle();
  EXPECT_EQ(windows.onlineMenu(), nullptr) << "the menu goes once another window is active";

  windows.showAboutBox(QPoint(300, 80));
  ASSERT_NE(windows.aboutBox(), nullptr);
  EXPECT_TRUE(windows.aboutBox()->isVisible());
}

}  // namespace
