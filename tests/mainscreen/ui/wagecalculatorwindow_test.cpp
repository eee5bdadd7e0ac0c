// The wage calculator driven as the user does: typing into its boxes, "Use This", "Return".
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <fstream>

#include "common/caserecord.h"
#include "mainscreen/ui/wagecalculatorwindow.h"
#include "mainscreenfixture.h"
#include "support/pasting.h"
#include "support/scripteddialogs.h"

using namespace nvq;
using namespace nvq::testing;

namespace {

// Runs each test in a scratch folder with a fresh window. Members are built in the order declared,
// so the window comes after the folder change and after the record and dialogs it works with, and
// is destroyed before them.
class WageCalculatorTest : public ::testing::Test {
 protected:
  WageCalculatorTest() {
    // The callback does no more than count, so a test can tell whether and how often the window
    // asks for a recalculation.
    window.recalculate = [this] { ++recalculations; };
  }
  // Adds keys to what the box already holds. QLineEdit selects its whole text on Tab focus, and
  // the first key would then replace it; with the mouse reason ".55" typed after "12345678" gives
  // "12345678.55".
  static void type(QLineEdit* box, const QString& keys) {
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(box, keys);
  }

  ScratchFolder folder;
  ScopedCurrentFolder inFolder{folder.str()};
  Caserecord record;
  ScriptedDialogs dialogs;
  WageCalculatorWindow window{record, dialogs};
  int recalculations = 0;
};

TEST_F(WageCalculatorTest, TypingShowsTheYearlyIncomeAndTheHint) {
  window.show();
  type(window.Text1, "40");
  type(window.Text2, "20");
  type(window.Text3, "5");
  type(window.Text4, "30");
  // (40 h x 20 + 5 h x 30) x 52 weeks = 49,400; the hint is 20 x 1.5 = 30.
  EXPECT_EQ(window.Label7->text(), "$49,400.00");
  EXPECT_EQ(window.Label10->text(), "$30.00");
  // The second column stays blank, not "$0.00", until something is typed into one of its own
  // boxes.
  EXPECT_EQ(window.Label8->text(), "");

  type(window.Text9, "12");
  EXPECT_EQ(window.Label8->text(), "$0.00");
  EXPECT_EQ(window.Label11->text(), "$18.00");
  // Hours alone change the yearly income, not the hint.
  type(window.Text5, "1");
  EXPECT_EQ(window.Label8->text(), "$624.00");
  // Typing alone tells the main screen nothing: no recalculation is asked for and wage1 stays
  // empty.
  EXPECT_EQ(recalculations, 0);
  EXPECT_EQ(record.wage1.get(), "");
}

TEST_F(WageCalculatorTest, TheBoxesTakeOnlyAFigure) {
  window.show();
  // The letter, the second point, the minus and the dollar sign are dropped singly, while the keys
  // around them are still taken.
  type(window.Text2, "1a2.3.4-$");
  EXPECT_EQ(window.Text2->text(), "12.34");
  type(window.Text1, "123456789");
  EXPECT_EQ(window.Text1->text(), "12345678");
  type(window.Text1, ".55");
  EXPECT_EQ(window.Text1->text(), "12345678.55");
  QTest::keyClick(window.Text1, Qt::Key_Backspace);
  EXPECT_EQ(window.Text1->text(), "12345678.5");
}

TEST_F(WageCalculatorTest, PastedTextIsTakenAsTypedInAllEightBoxes) {
  window.show();
  // A box gets the keyboard focus only in an active window, hence the wait before pasting.
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  for (PasteWay way : pasteWays()) {
    for (QLineEdit* box : {window.Text1, window.Text2, window.Text3, window.Text4, window.Text5, window.Text9,
                           window.Text7, window.Text8}) {
      const std::string where = std::string(pasteWayName(way)) + " into " + box->objectName().toStdString();
      box->setFocus(Qt::MouseFocusReason);
      box->clear();
      paste(way, box, "12,345,678.55");  // eight digits before the point at most
      EXPECT_EQ(box->text(), "12345678.55") << where;
      box->clear();
      // Text with words in it, or with more than eight digits before the point, is refused whole:
      // "40 hours" leaves the box empty, not holding "40".
      for (const char* changed : {"forty", "1,234,567,890.55", "40 hours"}) {
        paste(way, box, changed);
        EXPECT_EQ(box->text(), "") << where << ": " << changed;
      }
    }
  }
  // The loop has left all eight boxes empty, so just these two figures count: 40 x 20 x 52 =
  // 41,600. The spaces and the dollar sign are dropped.
  window.Text1->setFocus();
  paste(PasteWay::ContextMenu, window.Text1, " 40 ");
  window.Text2->setFocus();
  paste(PasteWay::ContextMenu, window.Text2, "$20.00");
  EXPECT_EQ(window.Label7->text(), "$41,600.00");  // the yearly income follows the pasted figures
  EXPECT_EQ(window.Label10->text(), "$30.00");
}

// "Use This" hands the yearly wage over as an amount typed into the wage box is kept:
// "###0.00", and above 9,999,999.99 a year 0 after the main screen's message.
TEST_F(WageCalculatorTest, UseThisPutsTheYearlyWageOnTheMainScreenAndRecalculates) {
  // Column 0 is handed over to wage1, column 1 to wage2. The limit is tested from both sides:
  // 192307.69 x 52 = 9,999,999.88 is kept, while one cent more an hour goes over it and gives
  // "0.00".
  struct Case {
    int column;
    const char *hours, *wage, *overtime, *overtimeWage;
    const char* wageBox;
    bool overLimit;
  } cases[] = {
      {0, "40", "20", "5", "30", "49400.00", false},
      {0, "10", "1.25", "", "", "650.00", false},
      {1, "40", "20.01", "", "", "41620.80", false},
      {1, "", "", "", "", "0.00", false},  // everything empty
      {0, "1", "192307.69", "", "", "9999999.88", false},
      {0, "1", "192307.70", "", "", "0.00", true},  // 10,000,000.40
      {1, "99999999", "99999999", "", "", "0.00", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hours) + " h x " + c.wage);
    window.show();
    // Both rows run hours, wage, overtime hours, overtime wage, the order of typed below. In the
    // second row the box numbers do not rise with it.
    QLineEdit* const boxes[2][4] = {{window.Text1, window.Text2, window.Text3, window.Text4},
                                    {window.Text5, window.Text9, window.Text7, window.Text8}};
    const char* typed[] = {c.hours, c.wage, c.overtime, c.overtimeWage};
    for (int i = 0; i < 4; ++i) {
      // type() appends, so a figure left from the case before has to go first.
      boxes[c.column][i]->clear();
      type(boxes[c.column][i], typed[i]);
    }
    if (c.overLimit) dialogs.expectMessage("Income exceeds program limits");
    const int before = recalculations;
    (c.column == 0 ? window.Command1 : window.Command2)->click();
    EXPECT_TRUE(dialogs.allShown());
    EXPECT_EQ((c.column == 0 ? record.wage1 : record.wage2).get(), c.wageBox);
    // One recalculation per click, even when the column is empty or the amount is over the limit.
    EXPECT_EQ(recalculations, before + 1);
  }
  EXPECT_EQ(dialogs.shown().back().text, "Income exceeds program limits");
}

TEST_F(WageCalculatorTest, ReturnAndEscHideItWithTheEntriesKept) {
  window.show();
  type(window.Text7, "8");
  window.Command3->click();
  EXPECT_TRUE(window.isHidden());
  window.show();
  EXPECT_EQ(window.Text7->text(), "8");

  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.Text7->setFocus();
  // The key goes to the native window, not to a box, so it takes the route of a real key press.
  QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
  EXPECT_TRUE(window.isHidden());
}

TEST_F(WageCalculatorTest, ActivationPlacesItAndColoursTheCustodialColumn) {
  // The digits hold blue, green and red in that order: 80, FF, FF becomes QColor(0xFF, 0xFF,
  // 0x80). The temporary stream ends with the statement, so the file is closed before the window
  // reads it.
  std::ofstream(folder / "nvq-ccolor.txt") << "&H0080FFFF&\r\n";
  window.mainScreenCorner = [] { return QPoint(100, 50); };
  window.activation();
  EXPECT_EQ(window.pos(), QPoint(100, 50) + twips::point(2900, 500));
  EXPECT_EQ(window.Text5->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x80));
  EXPECT_EQ(window.Text8->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x80));
  EXPECT_NE(window.Text1->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x80));

  // Without the file the colours stay.
  std::remove((folder / "nvq-ccolor.txt").c_str());
  window.activation();
  EXPECT_EQ(window.Text5->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x80));
}

// On a real desktop the window manager activates a window some time after it shows: the
// window is placed and coloured as it shows, not only then.
TEST_F(WageCalculatorTest, ShowingPlacesItAndColoursTheCustodialColumnBeforeAnyActivation) {
  std::ofstream(folder / "nvq-ccolor.txt") << "&H0080FFFF&\r\n";
  window.mainScreenCorner = [] { return QPoint(120, 60); };
  window.show();  // no event is delivered before the checks
  EXPECT_EQ(window.pos(), QPoint(120, 60) + twips::point(2900, 500));
  EXPECT_EQ(window.Text9->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x80));
}

TEST_F(WageCalculatorTest, TheColumnHeaderShowsTheRoles) {
  int idents = 0;
  window.ident = [&] { ++idents; };
  window.show();
  QTest::mouseClick(window.Label9, Qt::LeftButton);
  EXPECT_EQ(idents, 1);
}

// Leaves a picture in the build folder for a person to look at. It is compared with nothing; the
// one check is that the file could be saved.
TEST_F(WageCalculatorTest, Screenshot) {
  window.show();
  type(window.Text1, "40");
  type(window.Text2, "20");
  type(window.Text3, "5");
  type(window.Text4, "30");
  type(window.Text5, "32");
  type(window.Text9, "14.5");
  QCoreApplication::processEvents();
  QImage image = window.grab().toImage();
  QString dir = QString(NVQ_BUILD_DIR) + "/screenshots";
  QDir().mkpath(dir);
  EXPECT_TRUE(image.save(dir + "/wagecalculator.png"));
}

}  // namespace
