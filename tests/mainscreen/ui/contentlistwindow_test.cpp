// The content list with every target recorded: what "Go To Location" shows and hides.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>

#include "mainscreen/ui/contentlistwindow.h"
#include "support/scripteddialogs.h"
#include "toolkit/activation.h"

using namespace nvq;
using namespace nvq::testing;

namespace {

// Gives the content list a set of targets that write their names to a log instead of opening
// windows. A jump can then be checked as one ordered list of calls, including what was hidden
// before the target was shown.
class ContentListTest : public ::testing::Test {
 protected:
  ContentListTest() {
    ContentListTargets t;
    // The inner lambda copies the text, because the parameter of the outer one is gone by the time
    // the window calls the target.
    auto note = [this](std::string what) { return [this, what] { log.push_back(what); }; };
    // Adds the row to the name, so that selecting row 2 is logged as "section 2".
    auto noteRow = [this](std::string what) {
      return [this, what](int row) { log.push_back(what + " " + std::to_string(row)); };
    };
    t.showMainScreen = note("show main");
    t.hideMainScreen = note("hide main");
    t.selectSection = noteRow("section");
    t.hideSectionFrames = note("hide frames");
    t.focusBox = [this](const char* box) { log.push_back(std::string("focus ") + box); };
    t.showCaseInformation = noteRow("case information");
    t.showAffidavit = noteRow("affidavit");
    t.hideAffidavit = note("hide affidavit");
    t.hideViewingWindow = note("hide viewing");
    t.showViewingWindow = note("show viewing");
    t.pressAnalysis = note("analysis");
    t.docoverpage = note("cover page");
    t.showCreditsPage = note("credits");
    t.hideCreditsPage = note("hide credits");
    t.showOverridesPage = note("overrides");
    t.showOverridesFrame8 = note("frame8");
    t.showFinanceCalculator = note("finance");
    t.mainScreenCorner = [] { return QPoint(40, 30); };
    window = new ContentListWindow(dialogs, t);
    window->show();
  }
  // The window may have deleted itself on closing; the QPointer is null then, and deleting null
  // does nothing. The log and the dialogs are still alive while this runs, as members are
  // destroyed after the destructor's body.
  ~ContentListTest() override { delete window.data(); }

  std::vector<std::string> goTo(const char* subject) {
    auto items = window->List1->findItems(subject, Qt::MatchExactly);
    EXPECT_EQ(items.size(), 1) << subject;
    window->List1->setCurrentItem(items.front());
    // Cleared after the row is set, so that the log holds the calls of the button alone.
    log.clear();
    window->Command1->click();
    return log;
  }
  // Builds the expected log of a jump: everything is hidden first, in this fixed order, and the
  // calls in "then" follow. For "Wages" that is five hide calls, then "show main", "section 2" and
  // "focus Text3". With main set to false the list begins at "hide affidavit".
  static std::vector<std::string> hidden(std::vector<std::string> then, bool main = true) {
    std::vector<std::string> v;
    if (main) v.push_back("hide main");
    for (const char* h : {"hide affidavit", "hide viewing", "hide credits", "hide frames"}) v.push_back(h);
    v.insert(v.end(), then.begin(), then.end());
    return v;
  }

  ScriptedDialogs dialogs;
  QPointer<ContentListWindow> window;
  std::vector<std::string> log;
};

TEST_F(ContentListTest, GoToLocationShowsTheTarget) {
  EXPECT_EQ(window->List1->count(), 110);
  EXPECT_EQ(goTo("Wages"), hidden({"show main", "section 2", "focus Text3"}));
  // Both this subject and "Tax Credits" lead to the credits page, but this one leaves the main
  // screen in view.
  EXPECT_EQ(goTo("Child Tax Credit"), hidden({"credits"}, false));
  EXPECT_EQ(goTo("Tax Credits"), hidden({"credits"}));
  EXPECT_EQ(goTo("Mailing Address - Noncustodial"), hidden({"case information 3"}));
  EXPECT_EQ(goTo("Worksheet Information"), hidden({"show main", "section 10"}));
  // The frame is chosen before the page is shown, so the order of the last two calls is part of
  // the check.
  EXPECT_EQ(goTo("Tax Overrides"), hidden({"show main", "section 8", "frame8", "overrides"}));
  EXPECT_EQ(goTo("Analysis"), hidden({"show viewing", "analysis"}));
  EXPECT_EQ(goTo("Cover Sheet"), hidden({"show viewing", "cover page"}));
  EXPECT_EQ(goTo("Interest - Finance"), hidden({"finance"}));
  EXPECT_EQ(goTo("Vehicles - Assets, Affidavit"), hidden({"affidavit 6"}));
  // A window that is not there: the main screen stays in view instead.
  EXPECT_EQ(goTo("Shared Custody"), std::vector<std::string>{"show main"});
}

TEST_F(ContentListTest, WithoutASelectionGoToShowsTheHelp) {
  dialogs.expectMessage("Highlight a subject above and click on Go To Location.");
  window->Command1->click();
  dialogs.expectMessage("You will then be taken to the spot in the program");
  window->Command2->click();
  // The log has not been cleared since the window was made, so neither showing the window nor
  // either help text called a target.
  EXPECT_TRUE(log.empty());
}

TEST_F(ContentListTest, TypingSelectsBySubjectsFirstLetter) {
  window->List1->setFocus();
  QTest::keyClick(window->List1, 'q');
  EXPECT_EQ(window->List1->currentItem()->text(), "Qualified Additional Dependents");
  QTest::keyClick(window->List1, 'z');
  // A letter without a subject of its own still selects something: z lands on "Wages".
  EXPECT_EQ(window->List1->currentItem()->text(), "Wages");
  QTest::keyClick(window->List1, '1');
  EXPECT_EQ(window->List1->currentRow(), 0);
  log.clear();
  // Return does the same as the button; row 0 leads to the credits page with the main screen left
  // in view.
  QTest::keyClick(window->List1, Qt::Key_Return);
  EXPECT_EQ(log, hidden({"credits"}, false));
}

TEST_F(ContentListTest, EscBringsTheMainScreenBack) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  // Becoming active may itself call a target, so the log is cleared once the window is active and
  // before the key is sent.
  log.clear();
  // Sent to the window and not to one widget, so the key takes the normal route to whichever
  // widget has the focus.
  QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
  EXPECT_EQ(log, std::vector<std::string>{"show main"});
  EXPECT_TRUE(window->isHidden());
}

TEST_F(ContentListTest, ActivationMovesTheMainScreenToItsWelcomeRow) {
  log.clear();
  window->activation();
  EXPECT_EQ(log, std::vector<std::string>{"section 0"});
  // The place comes from the corner that mainScreenCorner returns, so the list covers the main
  // screen from its top left.
  EXPECT_EQ(window->pos(), QPoint(40, 30));
}

TEST_F(ContentListTest, LosingTheActivationHidesItOnlyWithASelection) {
  // Nothing is selected yet, so the list stays open beside the window the user turned to; once a
  // row is chosen, the same call hides it.
  window->deactivation();
  EXPECT_FALSE(window->isHidden());
  window->List1->setCurrentRow(3);
  window->deactivation();
  EXPECT_TRUE(window->isHidden());
}

TEST_F(ContentListTest, TheCloseBoxWithoutASelectionBringsTheMainScreenBack) {
  log.clear();
  window->close();
  // A deferred deletion waits for an event loop, and the test runs none here, so the pending one
  // is sent by hand. The null pointer below then shows that closing destroyed the window.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(log, std::vector<std::string>{"show main"});
  EXPECT_FALSE(window);
}

TEST_F(ContentListTest, Screenshot) {
  window->List1->setCurrentRow(47);
  QCoreApplication::processEvents();
  QString dir = QString(NVQ_BUILD_DIR) + "/screenshots";
  // Saving does not create folders, so a missing one would fail the check below.
  QDir().mkpath(dir);
  EXPECT_TRUE(window->grab().toImage().save(dir + "/contentlist.png"));
}

}  // namespace
