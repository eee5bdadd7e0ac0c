// The viewing-and-printing window: its list builds the document of the row chosen, its two
// boxes are the worksheet options, and leaving it keeps everything for the next time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <stdexcept>

#include "documents/ui/viewingwindow.h"
#include "documents/viewsettings.h"
#include "documents/ui/windowtest_support.h"
#include "support/scratch.h"

namespace nvq::testing {
namespace {

// The fixture builds a ViewingWindow over a scratch folder and its own case, calculation state and
// options, and swaps the six document builders for lambdas that note their names in ran. Tests act
// on the widgets as a user or the menu would, then read ran for what was built and in which order.
// The window loads itself on construction, and load can be called again to reread the settings
// files. It writes straight into the fixture's objects, so the tests check those rather than ask
// the window.
class ViewingWindowTest : public ::testing::Test {
 protected:
  ViewingWindowTest() { make(); }

  void make() {
    window = std::make_unique<ViewingWindow>(caserecord, calcstate, options, dir.str() + "/");
    ViewingActions& a = window->actions;
    a.doform1 = [this] { ran.push_back("doform1"); };
    a.doform2 = [this] { ran.push_back("doform2"); };
    a.docoverpage = [this] { ran.push_back("docoverpage"); };
    a.dofinancialaffidavit = [this] { ran.push_back("dofinancialaffidavit"); };
    a.doquestionaire = [this] { ran.push_back("doquestionaire"); };
    a.analysis = [this] { ran.push_back("analysis"); };
    window->showMainScreen = [this] { ++mainScreenShown; };
  }
  std::string file(const char* name) const { return dir / name; }

  ScratchFolder dir;
  Caserecord caserecord;
  CalcState calcstate;
  ViewingOptions options;
  std::unique_ptr<ViewingWindow> window;
  std::vector<std::string> ran;
  int mainScreenShown = 0;
};

TEST_F(ViewingWindowTest, LoadsItsRowsRolesAndOptions) {
  QStringList rows;
  for (int i = 0; i < window->List4->count(); ++i) rows << window->List4->item(i)->text();
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(rows, (QStringList{"Worksheet Form #1", "Worksheet Form #2", "Cover Page",
                               "Financial Affidavit", "Client Questionnaire", "Analysis"}));
  EXPECT_EQ(caserecord.represent.text(), "Petitioner");
  EXPECT_EQ(caserecord.petitioner.text(), "NC");
  EXPECT_EQ(window->windowTitle(), QStringLiteral("VIEWING AND PRINTING"));
  EXPECT_FALSE(window->Command8->isVisible());
  EXPECT_TRUE(ran.empty()) << "loading builds nothing";

  // " 1 " in the weekly file, no medical-percent file.
  writeFile(file(viewsettings::kWeeklyFile), " 1 \r\n");
  int loaded = 0;
  // The callback is set after construction, so it counts the explicit load alone. It holds loaded
  // by reference and must not be called once this test has returned.
  window->optionsLoaded = [&] {
    ++loaded;
    EXPECT_TRUE(window->Check2->isChecked()) << "the menu is told after the boxes are set";
  };
  window->load();
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(window->Check2->isChecked());
  EXPECT_FALSE(window->Check1->isChecked());
  EXPECT_EQ(options.showweekly, 1);
  EXPECT_EQ(options.showmedpercent, 0);
}

TEST_F(ViewingWindowTest, OnlyAOneTicksABox) {
  // Blanks and the line end around the number do not matter, but the value does: 2 is a number
  // other than zero and still leaves the box clear. An empty file counts as not ticked.
  struct Case {
    const char* content;
    bool ticked;
  } cases[] = {{" 1 \r\n", true}, {"1", true}, {" 0 \r\n", false}, {" 2 \r\n", false},
               {"yes\r\n", false}, {"", false}};
  for (const auto& c : cases) {
    writeFile(file(viewsettings::kMedPercentFile), c.content);
    // The same window is loaded for each case, so the third one also shows that a tick left by the
    // second is taken away.
    window->load();
    EXPECT_EQ(window->Check1->isChecked(), c.ticked) << '"' << c.content << '"';
    EXPECT_EQ(options.showmedpercent, c.ticked ? 1 : 0);
  }
}

TEST_F(ViewingWindowTest, EachRowBuildsItsDocument) {
  window->show();
  for (int row = 0; row < 6; ++row) clickRow(window->List4, row);
  EXPECT_EQ(ran, (std::vector<std::string>{"doform1", "doform2", "docoverpage",
                                           "dofinancialaffidavit", "doquestionaire", "analysis"}));

  // The row already chosen builds again; the keyboard builds at once; so does code.
  ran.clear();
  // The loop above ended on row 5, so this click changes no selection and must build all the same.
  // Key_Up then moves to row 4, doquestionaire, and setCurrentRow goes to row 0, doform1.
  clickRow(window->List4, 5);
  pressKey(window->List4, Qt::Key_Up);
  window->List4->setCurrentRow(0);
  EXPECT_EQ(ran, (std::vector<std::string>{"analysis", "doquestionaire", "doform1"}));
}

TEST_F(ViewingWindowTest, GettingTheFocusBuildsNothing) {
  window->show();
  window->activateWindow();
  // On keyboard focus a Qt list without a current row makes its first row current by itself. That
  // change must not pass for a choice, or doform1 would run.
  window->List4->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_TRUE(ran.empty());
}

TEST_F(ViewingWindowTest, AFailingDocumentStaysInTheList) {
  // The exception must not leave the click handler, and the empty function after it must not be
  // called. The click on row 0 proves that the window still works after both.
  window->actions.doform2 = [] { throw std::runtime_error("builder failed"); };
  window->actions.docoverpage = nullptr;  // not wired yet
  window->show();
  clickRow(window->List4, 1);
  clickRow(window->List4, 2);
  clickRow(window->List4, 0);
  EXPECT_EQ(ran, std::vector<std::string>{"doform1"});
}

TEST_F(ViewingWindowTest, TheBoxesAreTheOptions) {
  // One box is changed by clicks and later by setChecked, so the options must follow the state of
  // the box and not the mouse alone.
  window->Check2->click();
  window->Check1->click();
  EXPECT_EQ(options.showweekly, 1);
  EXPECT_EQ(options.showmedpercent, 1);
  window->Check2->setChecked(false);  // as the FORMS-PRINT menu does
  EXPECT_EQ(options.showweekly, 0);
  EXPECT_FALSE(std::filesystem::exists(file(viewsettings::kWeeklyFile)))
      << "this window writes no settings file";
}

TEST_F(ViewingWindowTest, LeavingTheWindow) {
  window->show();
  // Any value other than 0 would do here; it shows that CLOSE WINDOW resets v.
  calcstate.v = 3;
  window->Command2->click();
  EXPECT_EQ(calcstate.v, 0);
  EXPECT_EQ(mainScreenShown, 1);
  EXPECT_FALSE(window->isVisible());

  // Esc after the analysis keeps v at 6.
  window->show();
  calcstate.v = 6;
  pressKey(window->List4, Qt::Key_Escape);
  EXPECT_EQ(calcstate.v, 6);
  EXPECT_EQ(mainScreenShown, 2);
  EXPECT_FALSE(window->isVisible());

  // The close box hides it like CLOSE WINDOW; rows and ticks are there when it comes back.
  window->show();
  window->Check1->setChecked(true);
  // v still stands at 6 from the Esc step, so the 0 below is the work of the close box.
  window->close();
  EXPECT_EQ(calcstate.v, 0);
  EXPECT_EQ(mainScreenShown, 3);
  EXPECT_FALSE(window->isVisible());
  window->show();
  EXPECT_EQ(window->List4->count(), 6);
  EXPECT_TRUE(window->Check1->isChecked());
}

TEST_F(ViewingWindowTest, StartOverLoadsItAfresh) {
  // The tick lives in the window and the options only, since no file was written. Loading goes
  // back to what the files say and drops it, along with the changed roles.
  window->Check2->setChecked(true);
  caserecord.petitioner = std::string("C");
  caserecord.represent = std::string("Respondent");
  window->load();
  EXPECT_FALSE(window->Check2->isChecked()) << "no weekly file: the box starts clear";
  EXPECT_EQ(options.showweekly, 0);
  EXPECT_EQ(caserecord.petitioner.text(), "NC");
  EXPECT_EQ(caserecord.represent.text(), "Petitioner");
}

TEST_F(ViewingWindowTest, ActivationClosesTheCaseInformationWindow) {
  int closed = 0;
  window->activated = [&] { ++closed; };
  window->show();
  window->activateWindow();
  // Activation arrives as an event, so the count is right only after the events have been
  // processed.
  QApplication::processEvents();
  EXPECT_EQ(closed, 1);
}

TEST_F(ViewingWindowTest, Picture) {
  writeFile(file(viewsettings::kWeeklyFile), " 1 \r\n");
  window->load();
  window->show();
  window->List4->setFocus();
  savePicture(window.get(), "viewingwindow");
  // The close button must reach at least as low as the box and still lie inside the window, so
  // that it is not cut off.
  EXPECT_GE(window->Command2->geometry().bottom(), window->Check1->geometry().bottom());
  EXPECT_LE(window->Command2->geometry().bottom(), window->height());
}

}  // namespace
}  // namespace nvq::testing
