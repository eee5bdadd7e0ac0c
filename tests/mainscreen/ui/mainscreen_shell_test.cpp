// The main screen's shell: sections, the period-list guard, the buttons that open other
// windows and programs, hover bolding, activation, the role summary and the close signal.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <future>

#include "common/settingsfiles.h"
#include "mainscreenfixture.h"
#include "calc/calculator.h"
#include "common/calcstate.h"
#include "common/format.h"
#include "common/textfile.h"
#include "platform/closesignal.h"
#include "toolkit/activation.h"

using namespace nvq;
using namespace nvq::testing;
using namespace std::chrono_literals;

namespace {

// Drives the main screen by selecting rows, clicking, hovering and typing, then checks what is
// visible, what was called and what was written to the case record. Other windows are replaced by
// callbacks: tests assign them to the fixture's seams before loaded() and, once a screen exists,
// through s.seams(). The fixture's dialogs and starter stand in for message boxes and started
// programs; record and state are the data a test shares with the screen. The helpers below read
// through the fixture's screen pointer, so they need a live screen.
class MainScreenShell : public MainScreenTest {
 protected:
  // Asks isHidden() rather than isVisible(), because a child of a window that was never shown is
  // not visible even when its section is selected. Names come back in the order of this list, so
  // expected vectors must follow it, with Frame13 last.
  std::vector<std::string> visibleFrames() {
    std::vector<std::string> v;
    for (Frame* f : {screen->Frame1, screen->Frame2, screen->Frame3, screen->Frame4, screen->Frame5,
                     screen->Frame6, screen->Frame7, screen->Frame13})
      if (!f->isHidden()) v.push_back(f->objectName().toStdString());
    return v;
  }
  // Sends a move with no button pressed straight to the widget, so the real pointer plays no part.
  // sendEvent() returns after the handlers have run, which lets a test check the effect on its
  // next line.
  void hover(QWidget* w, QPoint at = {2, 2}) {
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
  }
  // The numbers come back in the order of managedButtons(). EXIT and FORMS-PRINT are not in that
  // list, so their permanent bold does not show up here.
  std::vector<int> boldManagedButtons() {
    std::vector<int> bold;
    for (int n : MainScreen::managedButtons())
      if (screen->buttonNumbered(n)->isBold()) bold.push_back(n);
    return bold;
  }
};

TEST_F(MainScreenShell, EachSectionRowShowsItsFrames) {
  MainScreen& s = loaded();
  // Rows 2 and 3 share a pair of frames, rows 9 and 11 show neither a frame nor the welcome text,
  // and row 0 shows the text alone. Rows 8, 10 and 12 open other windows and have their own test.
  struct Case {
    int row;
    std::vector<std::string> frames;
    bool welcome;
  } cases[] = {
      {1, {"Frame1"}, false},           {2, {"Frame2", "Frame7"}, false}, {3, {"Frame2", "Frame7"}, false},
      {4, {"Frame3"}, false},           {5, {"Frame4"}, false},           {6, {"Frame5"}, false},
      {7, {"Frame6"}, false},           {9, {}, false},                   {11, {}, false},
      {0, {}, true},
  };
  // The screen is not rebuilt between rows, so each selection must also hide what the row before
  // it showed; going from row 3 to row 4, Frame2 and Frame7 have to go.
  for (const auto& c : cases) {
    s.selectSection(c.row);
    EXPECT_EQ(visibleFrames(), c.frames) << "row " << c.row;
    EXPECT_EQ(!s.Label32->isHidden(), c.welcome) << "row " << c.row;
    // The label's text is checked as well as its visibility, since row 8 shows the label with no
    // text in it.
    EXPECT_EQ(s.Label32->text().isEmpty(), !c.welcome) << "row " << c.row;
  }
}

// Controls stand inside their frame's border, and the two halves of each parent heading
// stand over their own columns without running into each other.
TEST_F(MainScreenShell, NoControlCrossesItsFrameBorderAndTheParentHeadingsStandApart) {
  MainScreen& s = loaded();
  for (Frame* frame : {s.Frame1, s.Frame2, s.Frame3, s.Frame4, s.Frame5, s.Frame6, s.Frame7}) {
    // A control touching the border's inner line looks laid over it.
    const QRect inside = frame->contentsRect().adjusted(1, 1, -1, -1);
    // Direct children only: a widget's geometry is relative to its own parent, so a deeper child
    // could not be compared with this frame's rectangle.
    for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->isHidden() || qobject_cast<QLabel*>(child)) continue;
      EXPECT_TRUE(inside.contains(child->geometry()))
          << frame->objectName().toStdString() << " " << child->objectName().toStdString();
    }
  }
  for (ClickLabel* heading : {s.Label10, s.Label27, s.Label28}) {
    const auto parts = heading->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    // An assertion rather than an expectation, because the code below indexes both halves.
    ASSERT_EQ(parts.size(), 2);
    QRect text[2];
    for (int i = 0; i < 2; ++i) {
      // Measures the words themselves, as two labels can stand clear of each other while text too
      // wide for its label is cut off.
      const int width = parts[i]->fontMetrics().horizontalAdvance(parts[i]->text());
      EXPECT_LE(width, parts[i]->width()) << parts[i]->text().toStdString();
      const QRect g = parts[i]->geometry();
      // Rebuilds where centred text is drawn inside its label. With a centre at 100 and a width of
      // 40 the rectangle starts at 80 and its right() is 119, since QRect counts the last pixel as
      // inside.
      text[i] = QRect(g.center().x() - width / 2, g.top(), width, g.height());
    }
    // The gap must be at least as wide as two spaces in the heading's font, so the limit follows
    // the font in use instead of a fixed pixel count.
    EXPECT_GE(text[1].left() - text[0].right(), parts[0]->fontMetrics().horizontalAdvance("  "))
        << heading->objectName().toStdString();
  }
  // Each half is centred over its column: the two amount boxes under the Other Deductions
  // heading.
  const auto parts = s.Label27->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  // The halves are placed relative to Label27, the amount boxes relative to the frame. Adding the
  // label's x brings both into the same coordinates, and one pixel of tolerance absorbs the
  // rounding of center().
  const int offset = s.Label27->x();
  EXPECT_NEAR(parts[0]->geometry().center().x() + offset, s.Text11->geometry().center().x(), 1);
  EXPECT_NEAR(parts[1]->geometry().center().x() + offset, s.Text19->geometry().center().x(), 1);
}

TEST_F(MainScreenShell, RowsThatOpenOtherWindows) {
  int overrides = 0, caseInfo = 0, affidavit = 0;
  seams.showOverridesPage = [&] { ++overrides; };
  MainScreen& s = loaded();
  s.show();

  // Row 8 calls its page and leaves the main screen with an empty Label32 and no frames, unlike
  // row 0, where the label has text.
  s.selectSection(8);
  EXPECT_EQ(overrides, 1);
  EXPECT_FALSE(s.Label32->isHidden());
  EXPECT_TRUE(s.Label32->text().isEmpty());
  EXPECT_TRUE(visibleFrames().empty());

  // Without the windows the main screen stays where it is.
  s.selectSection(10);
  EXPECT_TRUE(s.isVisible());
  s.selectSection(12);
  EXPECT_TRUE(s.isVisible());

  // The screen already exists, so the callbacks go in through its own seams. With them set, rows
  // 10 and 12 hide the main screen, which is why it is shown again after each opening.
  s.seams().showCaseInformation = [&] { ++caseInfo; };
  s.seams().showAffidavit = [&] { ++affidavit; };
  s.selectSection(10);
  EXPECT_EQ(caseInfo, 1);
  EXPECT_FALSE(s.isVisible());
  s.show();
  // Clicking the selected row again opens the window again.
  QRect r = s.List1->visualItemRect(s.List1->item(10));
  // Row 10 is already current, so a QListWidget reports no change of row for this click. The
  // window opens a second time only if the click itself is handled.
  QTest::mouseClick(s.List1->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(caseInfo, 2);
  s.show();
  s.selectSection(12);
  EXPECT_EQ(affidavit, 1);
  EXPECT_FALSE(s.isVisible());
}

// One counter serves all the callbacks the guarded controls could reach, so a total of zero proves
// that none of them got through.
TEST_F(MainScreenShell, WhileAnAmountWaitsForItsPeriodTheGuardedButtonsOnlyFocusThePeriodList) {
  int calls = 0;
  auto count = [&] { ++calls; };
  seams.showAffidavit = count;
  seams.pressAnalysis = count;
  seams.showAboutBox = [&](QPoint) { ++calls; };
  seams.showContentList = count;
  seams.showCreditsPage = count;
  seams.showCaseInformation = count;
  seams.showOnlineMenu = count;
  MainScreen& s = loaded();
  s.show();
  s.activateWindow();
  // A widget reports hasFocus() only while its window is active, so the focus checks below would
  // fail without this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
  s.selectSection(1);
  // A non-empty m1 is what puts the screen into the waiting state. The list is shown by hand
  // because no amount is really typed here.
  state.m1 = "text3";  // an amount waits for its period
  s.List3->show();

  for (QWidget* w : std::initializer_list<QWidget*>{s.Command1, s.Command2, s.Command14, s.Command15,
                                                    s.Command21, s.Command22, s.Command23, s.Command24,
                                                    s.Command4}) {
    // Moves the focus away before each click; otherwise List3 would still hold it from the
    // previous button and the check would pass by itself. click() does not move the focus on its
    // own.
    s.Text1->setFocus();
    if (auto b = qobject_cast<QPushButton*>(w)) b->click();
    EXPECT_TRUE(s.List3->hasFocus()) << w->objectName().toStdString();
  }
  QTest::mouseClick(s.Label44, Qt::LeftButton);
  // Changing the section is refused as well: row 5 would show Frame4, yet Frame1 is still the
  // visible frame below.
  s.selectSection(5);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(starter.calls().size() <= 1);  // at most the update checker of the load
  EXPECT_TRUE(s.isVisible());
  EXPECT_EQ(visibleFrames(), (std::vector<std::string>{"Frame1"}));
  EXPECT_EQ(record.petitioner.get(), "C");  // Analysis names a petitioner before its guard

  // HELP is not guarded.
  std::size_t before = starter.calls().size();
  // Counts from the number of starts so far, because the load may already have started the update
  // checker.
  s.Command6->click();
  EXPECT_EQ(starter.calls().size(), before + 1);
}

TEST_F(MainScreenShell, ButtonsBelowTheAffidavitRowsGoBackToTheFirstRow) {
  int contentList = 0;
  seams.showContentList = [&] {
    ++contentList;
    // Checked inside the callback to prove the order: the list must already be back on row 0 when
    // the other window opens, not merely afterwards.
    EXPECT_EQ(screen->List1->currentRow(), 0);
  };
  MainScreen& s = loaded();
  // No affidavit callback is set, so selecting row 12 leaves the main screen up and its buttons
  // usable.
  s.selectSection(12);
  s.Command22->click();
  EXPECT_EQ(contentList, 1);
  EXPECT_EQ(s.List1->currentRow(), 0);
  EXPECT_FALSE(s.Label32->isHidden());
}

TEST_F(MainScreenShell, ProgramsStartedFromTheButtonBarAndTheirFailureMessages) {
  MainScreen& s = loaded();
  // A new starter drops whatever the load started, so that calls 0 to 2 below are exactly the
  // three clicks.
  starter = FakeProgramStarter();
  s.Command2->click();
  s.Command6->click();
  QTest::mouseClick(s.Label41, Qt::LeftButton);
  ASSERT_EQ(starter.calls().size(), 3u);
  EXPECT_EQ(starter.calls()[0].program, file("nvq-viewguide.exe"));
  EXPECT_EQ(starter.calls()[1].program, file("nvq-help.exe"));
  EXPECT_EQ(starter.calls()[2].program, file("linkrelay.exe"));
  EXPECT_EQ(starter.calls()[2].arguments, (std::vector<std::string>{"http://www.norvane.example"}));
  EXPECT_TRUE(dialogs.shown().empty());

  // The same three programs now fail to start. The expected messages are listed in the order of
  // the clicks that follow, each by a part of its text.
  starter.fail(file("nvq-viewguide.exe")).fail(file("nvq-help.exe")).fail(file("linkrelay.exe"));
  dialogs.expectMessage("Unable to find the Guideline Viewer (nvq-viewguide.exe).\r\rIf the problem persists")
      .expectMessage("Unable to find the movie file.  Please perform a FREE online update")
      .expectMessage("Unable to load your internet browser.\r\rHowever, you can find us by visiting http://www.norvane.example");
  s.Command2->click();
  s.Command6->click();
  QTest::mouseClick(s.Label41, Qt::LeftButton);
  // Nothing had been shown before the failures, so three messages in all means one for each failed
  // start.
  ASSERT_EQ(dialogs.shown().size(), 3u);
  EXPECT_EQ(dialogs.shown()[0].title, "Norvane 2006");
  EXPECT_EQ(dialogs.shown()[2].title, "Norvane 2006 - Internet Support");
}

TEST_F(MainScreenShell, WindowsOpenedFromButtonsAndLabels) {
  std::vector<std::string> opened;
  QPoint aboutAt;
  seams.showAffidavit = [&] { opened.push_back("Form2"); };
  // Records the petitioner at the moment of the call. It is blanked below, so "Analysis C" shows
  // that the button fills in the role before the analysis begins.
  seams.pressAnalysis = [&] { opened.push_back("Analysis " + record.petitioner.get()); };
  seams.showAboutBox = [&](QPoint at) {
    opened.push_back("Form12");
    aboutAt = at;
  };
  seams.showCreditsPage = [&] { opened.push_back("Form7"); };
  seams.showWageCalculator = [&] { opened.push_back("Form9"); };
  seams.showOrderPage = [&] { opened.push_back("Form18"); };
  seams.showOnlineMenu = [&] { opened.push_back("Form14"); };
  MainScreen& s = loaded();
  s.show();
  record.petitioner = "";
  s.Command15->click();
  s.Command21->click();
  s.Command23->click();
  s.Command27->click();
  QTest::mouseClick(s.Label39, Qt::LeftButton);
  // Puts Frame2 and Frame7 on the screen first, so that the empty list after the click on Label44
  // means the click took them away.
  s.selectSection(2);
  QTest::mouseClick(s.Label44, Qt::LeftButton);
  EXPECT_TRUE(visibleFrames().empty());
  // Comes last because the affidavit hides the main screen, which the earlier clicks still need.
  s.Command14->click();
  EXPECT_FALSE(s.isVisible());
  EXPECT_EQ(opened, (std::vector<std::string>{"Analysis C", "Form12", "Form7", "Form9", "Form18", "Form14", "Form2"}));
  // The About box is placed from the window's outer corner, title bar included, and moved right by
  // a distance in twips. At 96 dpi a pixel is 15 twips, so 3360 twips are 224 pixels.
  EXPECT_EQ(aboutAt, s.frameGeometry().topLeft() + QPoint(twips::toPixelsX(3360), 0));
}

TEST_F(MainScreenShell, TheMonthlySupportAlwaysShowsAsMoneyAndExplainsItself) {
  MainScreen& s = loaded();
  // The setter formats whatever text it gets, adding the dollar sign, the thousands comma and two
  // decimals. An empty text stays empty and does not turn into a zero amount.
  s.setMonthlySupport("1234.5");
  EXPECT_EQ(s.monthlySupport(), "$1,234.50");
  s.setMonthlySupport("");
  EXPECT_EQ(s.monthlySupport(), "");
  dialogs.expectMessage("The Monthly Child Support Amount is displayed here.").expectMessage("In this way you can see");
  QTest::mouseClick(s.Label95, Qt::LeftButton);
  QTest::mouseClick(s.Label94, Qt::LeftButton);
}

TEST_F(MainScreenShell, HoverBoldsOneButtonAtATime) {
  MainScreen& s = loaded();
  hover(s.Command21);
  EXPECT_EQ(boldManagedButtons(), (std::vector<int>{21}));
  // state.f holds the number of the button under the mouse, here 21 for Command21, and goes back
  // to 0 when the hover is reset.
  EXPECT_EQ(state.f, 21);
  hover(s.Command3);
  EXPECT_EQ(boldManagedButtons(), (std::vector<int>{3}));
  // EXIT after About: none of the managed buttons stays bold; EXIT and FORMS-PRINT always are.
  hover(s.Command21);
  // Command1 is bold at all times and is not a managed button, so moving onto it must clear the
  // bold of Command21 without adding a number to the list.
  hover(s.Command1);
  EXPECT_TRUE(boldManagedButtons().empty());
  EXPECT_TRUE(s.Command1->isBold() && s.Command5->isBold());
  hover(s.Command7);
  EXPECT_EQ(boldManagedButtons(), (std::vector<int>{7}));
  EXPECT_TRUE(s.Command5->isBold());

  // The form's own background resets the hover, a control on it does not.
  hover(s.Label94);
  EXPECT_EQ(state.f, 7);
  // A point three pixels in from the bottom right corner, where the window's own background lies
  // rather than a control.
  hover(&s, {s.width() - 3, s.height() - 3});
  EXPECT_EQ(state.f, 0);
  EXPECT_TRUE(boldManagedButtons().empty());
}

TEST_F(MainScreenShell, HoverClosesThePopUpLists) {
  MainScreen& s = loaded();
  struct Case {
    Button* button;
    // The first flag is about List4 and the second about List5. The table holds all four
    // combinations, so a button that closes too much fails just like one that closes too little.
    bool closesFormsPrint, closesCalculator;
  } cases[] = {{s.Command22, true, false}, {s.Command1, true, false},  {s.Command2, true, false},
               {s.Command6, true, false},  {s.Command20, true, false}, {s.Command3, true, false},
               {s.Command15, false, true}, {s.Command24, true, true},  {s.Command4, true, true},
               {s.Command14, false, false}, {s.Command17, false, false}, {s.Command21, false, false}};
  for (const auto& c : cases) {
    // Both lists are opened again for each button, because the hover before may have closed either
    // of them.
    s.List4->show();
    s.List5->show();
    hover(c.button);
    EXPECT_EQ(s.List4->isHidden(), c.closesFormsPrint) << c.button->objectName().toStdString();
    EXPECT_EQ(s.List5->isHidden(), c.closesCalculator) << c.button->objectName().toStdString();
  }
  s.List4->show();
  s.List5->show();
  hover(s.Label32);
  EXPECT_TRUE(s.List4->isHidden());
  EXPECT_FALSE(s.List5->isHidden());
}

TEST_F(MainScreenShell, TheMouseOverTheIncomeFramesChoosesTheirRows) {
  MainScreen& s = loaded();
  // Starts on row 3 so that Frame2 has a row to change. The hover over Command21 likewise gives
  // state.f a value that the frame must reset to 0.
  s.selectSection(3);
  s.List4->show();
  hover(s.Command21);
  // The point (4, 4) lies on the frame's bare background. Frame2 selects row 2 and Frame7 selects
  // row 3, while the visible frames stay the same for both.
  hover(s.Frame2, {4, 4});
  EXPECT_EQ(s.List1->currentRow(), 2);
  EXPECT_EQ(state.f, 0);
  EXPECT_TRUE(s.List4->isHidden());
  EXPECT_EQ(visibleFrames(), (std::vector<std::string>{"Frame2", "Frame7"}));
  hover(s.Frame7, {4, 4});
  EXPECT_EQ(s.List1->currentRow(), 3);

  // Over a box inside the frame the frame's background is not under the mouse.
  hover(s.Frame2, s.Text3->geometry().center());
  EXPECT_EQ(s.List1->currentRow(), 3);
}

TEST_F(MainScreenShell, TheFocusStaysInItsBoxWhenTheRowChangesToTheSameFrames) {
  MainScreen& s = loaded();
  s.show();
  s.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
  s.selectSection(2);
  s.Text34->setFocus();
  // Confirms the starting point, so the check after the hover means the focus was kept and not
  // that it was never there.
  ASSERT_TRUE(s.Text34->hasFocus());
  hover(s.Frame2, {4, 4});
  EXPECT_TRUE(s.Text34->hasFocus());
}

TEST_F(MainScreenShell, TheSectionListTakesNoTyping) {
  MainScreen& s = loaded();
  s.show();
  s.List1->setFocus();
  // A QListWidget normally jumps to an item that begins with the typed letter. Here the row must
  // stay at 0, while the arrow keys still move it and change the section.
  QTest::keyClick(s.List1, Qt::Key_A);
  EXPECT_EQ(s.List1->currentRow(), 0);
  QTest::keyClick(s.List1, Qt::Key_Down);
  EXPECT_EQ(s.List1->currentRow(), 1);
  EXPECT_EQ(visibleFrames(), (std::vector<std::string>{"Frame1"}));
}

TEST_F(MainScreenShell, ActivationReappliesColoursOptionsAndTheOwedByLine) {
  // The colour is written with blue first and red last: EE is blue, FF green and F5 red, which
  // gives the QColor(0xF5, 0xFF, 0xEE) expected below.
  writeFile(file(kColourFile), "&H00EEFFF5\r\n");
  std::vector<std::string> calls;
  seams.viewingOptions = [&] {
    calls.push_back("options");
    // The two values reach the FORMS-PRINT list: 1 turns item 10 into "Yes" and 0 turns item 16
    // into "No".
    return ViewingOptions{1, 0};
  };
  seams.unloadPrinterList = [&] { calls.push_back("Form13"); };
  seams.hideViewingWindow = [&] { calls.push_back("Form5"); };
  seams.unloadCaseInformation = [&] { calls.push_back("Form4"); };
  seams.split = [&] { calls.push_back("split"); };
  MainScreen& s = loaded();
  s.activate();

  QColor mint(0xF5, 0xFF, 0xEE);
  EXPECT_EQ(s.Text2->palette().color(QPalette::Base), mint);
  EXPECT_EQ(s.Combo17->palette().color(QPalette::Base), mint);
  EXPECT_NE(s.Text1->palette().color(QPalette::Base), mint);
  EXPECT_EQ(s.List4->item(10)->text(), "  Show Weekly Support - Yes");
  EXPECT_EQ(s.List4->item(16)->text(), "  Show Uncovered Med % - No");
  // The whole sequence is compared, so the order counts, and the absence of "split" shows that the
  // pass is skipped while the custody is not split.
  EXPECT_EQ(calls, (std::vector<std::string>{"options", "Form13", "Form5", "Form4"}));
  EXPECT_TRUE(s.Label8->isHidden());

  // Split custody: the pass runs again and the owing parent is named.
  calls.clear();
  // splitowe chooses the wording: "C" gives the general term for the custodial parent, while "NC"
  // with name1 filled in gives that name.
  state.split = 1;
  state.splitowe = "C";
  s.activate();
  EXPECT_EQ(calls.back(), "split");
  EXPECT_EQ(s.Label8->text(), "Owed by Custodial Parent");
  record.name1 = "Pat";
  state.splitowe = "NC";
  s.activate();
  EXPECT_EQ(s.Label8->text(), "Owed by Pat");
  state.splitowe = "";
  s.activate();
  EXPECT_EQ(s.Label8->text(), "Owed by Pat");  // left as it was

  // A colour the file cannot give leaves the boxes as they are.
  writeFile(file(kColourFile), "blue\r\n");
  // The text is no colour, so the earlier mint must survive this activation instead of being
  // replaced by some default.
  s.activate();
  EXPECT_EQ(s.Text2->palette().color(QPalette::Base), mint);
  // The high bit marks a system colour rather than a blue-green-red value, so the boxes take the
  // base colour of the application's palette.
  writeFile(file(kColourFile), "&H80000005\r\n");
  s.activate();
  EXPECT_EQ(s.Text2->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
}

TEST_F(MainScreenShell, ActivationComesWithEachReturnFromAnotherWindow) {
  int activations = 0;
  // Each activation calls this callback once, which makes it a counter of activations.
  seams.unloadCaseInformation = [&] { ++activations; };
  MainScreen& s = loaded();
  QWidget caseInformation;
  // Another window has to be known to the tracker, as the screen's activation depends on which
  // window was active before it.
  WindowActivation::instance().track(&caseInformation, [] {});
  caseInformation.show();
  s.show();
  // Activations are reported by hand, which keeps the counts independent of the desktop's window
  // manager.
  WindowActivation::instance().windowActivated(&s);
  EXPECT_EQ(activations, 1);
  dialogs.expectMessage("Noncustodial Parent:");  // a message box is not another window
  QTest::mouseClick(s.Label1, Qt::LeftButton);
  // The main screen was also the last window reported, so this is no return from elsewhere and the
  // count stays at 1.
  WindowActivation::instance().windowActivated(&s);
  EXPECT_EQ(activations, 1);
  s.Frame13->show();
  WindowActivation::instance().windowActivated(&caseInformation);
  EXPECT_TRUE(s.Frame13->isHidden());  // the client-files panel closes
  // caseInformation was reported in between, so this one counts as a return and brings the total
  // to 2.
  WindowActivation::instance().windowActivated(&s);
  EXPECT_EQ(activations, 2);
}

TEST_F(MainScreenShell, TheRoleSummary) {
  // name1 is the noncustodial parent and name2 the custodial one; petitioner "C" or "NC" says
  // which of them filed. splitx counts the custodial parent's children and splity the other's:
  // with "NC", splitx 1 and splity 2, the petitioner has 2 and the respondent 1. A represented
  // parent without a name is shown by role, and a count of 0 is written with "child".
  struct Case {
    std::string petitioner, represent;
    std::string name1, name2;
    int split, splitx, splity;
    std::string expected;
  } cases[] = {
      {"C", "Petitioner", "Pat", "Chris", 0, 0, 0,
       "Noncustodial Parent:   Pat  (Respondent)\r\rCustodial Parent:          Chris  (Petitioner)\r\r"
       "You represent:              Chris  (Petitioner)\r"},
      {"NC", "Respondent", "Pat", "", 0, 0, 0,
       "Noncustodial Parent:   Pat  (Petitioner)\r\rCustodial Parent:            (Respondent)\r\r"
       "You represent:              (Custodial Parent)  (Respondent)\r"},
      {"", "", "", "", 0, 0, 0,
       "Noncustodial Parent:     (Respondent)\r\rCustodial Parent:            (Petitioner)\r\r"
       "You represent:              (Custodial Parent)  (Petitioner)\r"},
      {"C", "Other", "Pat", "Chris", 0, 0, 0,
       "Noncustodial Parent:   Pat  (Respondent)\r\rCustodial Parent:          Chris  (Petitioner)\r\r"
       "You represent:                (Other)\r"},
      {"NC", "Petitioner", "Pat", "Chris", 2, 1, 2,
       "Noncustodial Parent:   Pat  (Petitioner)\r\rCustodial Parent:          Chris  (Respondent)\r\r"
       "You represent:              Pat  (Petitioner)\r\rSplit Custody\r"
       "Petitioner has 2 children, Respondent has 1 child"},
      {"C", "Respondent", "Pat", "Chris", 1, 3, 0,
       "Noncustodial Parent:   Pat  (Respondent)\r\rCustodial Parent:          Chris  (Petitioner)\r\r"
       "You represent:              Pat  (Respondent)\r\rSplit Custody\r"
       "Petitioner has 3 children, Respondent has 0 child"},
  };
  MainScreen& s = loaded();
  for (const auto& c : cases) {
    record.petitioner = c.petitioner;
    record.represent = c.represent;
    record.name1 = c.name1;
    record.name2 = c.name2;
    state.split = c.split;
    state.splitx = c.splitx;
    state.splity = c.splity;
    dialogs.expectMessage("Noncustodial Parent:");
    // Called directly here; the headings clicked at the end of this test reach the same message.
    s.ident();
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().text, c.expected);
    EXPECT_EQ(dialogs.shown().back().title, "Norvane 2006");
  }
  // An empty case gets its roles.
  EXPECT_EQ(record.petitioner.get(), "C");
  EXPECT_EQ(record.represent.get(), "Respondent");
  // Blanks both roles again, because the last case left them filled. ident() writes its defaults
  // into the record and does not just use them for the message.
  record.petitioner = "";
  record.represent = "";
  dialogs.expectMessage("Noncustodial Parent:");
  s.ident();
  EXPECT_EQ(record.petitioner.get(), "C");
  EXPECT_EQ(record.represent.get(), "Petitioner");

  // Every parent heading asks for it.
  for (ClickLabel* heading : {s.Label1, s.Label7, s.Label10, s.Label12, s.Label27, s.Label34, s.Label35}) {
    dialogs.expectMessage("You represent:");
    QTest::mouseClick(heading, Qt::LeftButton, {}, QPoint(3, 3));
  }
}

TEST_F(MainScreenShell, TheClientFilesPanel) {
  int opened = 0, saved = 0;
  seams.openClientFile = [&] { ++opened; };
  seams.saveClientFile = [&] { ++saved; };
  MainScreen& s = loaded();
  // A file name left from earlier work, which opening the panel must clear.
  state.temp = "old.nvq";
  s.selectSection(2);
  // The panel replaces the frames of the section, so Frame13 stands alone although row 2 had shown
  // two others.
  s.Command4->click();
  EXPECT_EQ(visibleFrames(), (std::vector<std::string>{"Frame13"}));
  EXPECT_EQ(s.Frame13->pos(), twipsPoint(3150, 0));
  EXPECT_EQ(state.temp, "");
  s.Command10->click();
  s.Command11->click();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(saved, 1);

  dialogs.expectMessage("SAVING FILES\rTo save your client's information");
  s.Command13->click();
  EXPECT_EQ(dialogs.shown().back().title, "File Help");

  // Forgets the programs started so far, so the click on Label2 has to account for the whole list.
  starter = FakeProgramStarter();
  QTest::mouseClick(s.Label2, Qt::LeftButton);
  EXPECT_EQ(started(), (std::vector<std::string>{file("nvqcopy.exe")}));

  s.Check21->click();
  // The number is written with a space on either side and a CRLF. Comparing the full content also
  // shows that the second click replaces the file instead of adding a line.
  EXPECT_EQ(readFile(file("nvq-passcheck.txt")), " 1 \r\n");
  s.Check21->click();
  EXPECT_EQ(readFile(file("nvq-passcheck.txt")), " 0 \r\n");
}

TEST_F(MainScreenShell, TheCalculationShowsItsResultsOnTheMainScreen) {
  // The calculator is given the test's program folder, so the schedules it needs are copied there
  // first.
  for (const char* schedule : {"nvqnoc1", "nvqnoc2", "nvqnoc3", "nvqnoc4", "nvqnoc5"})
    std::filesystem::copy_file(std::string(NVQ_PROGRAM_DIR) + "/" + schedule, file(schedule));
  std::vector<std::string> order;
  seams.split = [&] { order.push_back("split"); };
  MainScreen& s = loaded();
  CalcState calcState;
  TwentyPercentFlags twenty;
  // The screen is passed to the calculator as the place for its results. The callback below holds
  // this local by reference and is therefore valid only while the test body runs.
  Calculator calculator(record, calcState, state, twenty, s, dialogs, programFolder(), file("net.dat"));
  s.seams().calc = [&] {
    order.push_back("calc");
    calculator.calc();
  };
  record.wage1 = "60000.00";
  record.wage2 = "25000.00";
  s.List3->show();
  s.recalculate();
  // recalculate() runs the calculation before the split pass, once each.
  EXPECT_EQ(order, (std::vector<std::string>{"calc", "split"}));
  ASSERT_FALSE(calculator.lastRunFailed());
  // A case without income shows $50.00, so a larger figure means the two wages really entered the
  // calculation.
  EXPECT_GT(calcState.msa.num(), 50);
  EXPECT_EQ(s.monthlySupport(), formatMoney(calcState.msa.num()));
  EXPECT_TRUE(s.List3->isHidden());
  EXPECT_TRUE(s.Label40->isHidden());

  s.showBeyondGuidelines("Beyond Guidelines: Actual % is $2,400.00");
  EXPECT_FALSE(s.Label40->isHidden());
  EXPECT_EQ(s.Label40->text(), "Beyond Guidelines: Actual % is $2,400.00");
  std::vector<double> passed;
  s.seams().passScenarioResult = [&](ScenarioCalculator which, int year, double amount) {
    EXPECT_EQ(which, ScenarioCalculator::SharedCustody);
    // Packs year and amount into one number so that a single comparison covers both: 2 * 1000 +
    // 12.5 is 2012.5.
    passed.push_back(year * 1000 + amount);
  };
  s.passResult(ScenarioCalculator::SharedCustody, 2, 12.5);
  EXPECT_EQ(passed, (std::vector<double>{2012.5}));
}

TEST_F(MainScreenShell, RememberWritesTheLawyerAndFirmValues) {
  MainScreen& s = loaded();
  record.lawyername = "Ann Lee";
  dialogs.expectMessage("The lawyer and law firm information has been saved.\r\r");
  EXPECT_TRUE(s.remember());
  auto lines = readTextLines(file("nvqmem.txt"));
  ASSERT_TRUE(lines);
  // The lawyer's name is the second line of the file, index 1; the county is the first.
  EXPECT_EQ((*lines)[1], "Ann Lee");

  // A file that cannot be written is reported to the caller, not called saved.
  std::filesystem::remove(file("nvqmem.txt"));
  // A directory of the same name makes the write fail whatever rights the test runs with.
  std::filesystem::create_directory(file("nvqmem.txt"));
  std::string error;
  EXPECT_FALSE(s.remember(&error));
  EXPECT_FALSE(error.empty());
}

TEST_F(MainScreenShell, AltF9AsksTheExitQuestionAndF9AloneDoesNothing) {
  MainScreen& s = loaded();
  s.show();
  s.Text3->setFocus();
  dialogs.expectMessage("You are about to exit the program", Answer::No);
  // Sent to the window handle, not to the focused box, so the key takes the way of a real key
  // press while Text3 has the focus. Answering No must leave the ended counter at 0.
  QTest::keyClick(s.windowHandle(), Qt::Key_F9, Qt::AltModifier);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(dialogs.shown().size(), 1u);
  QTest::keyClick(s.windowHandle(), Qt::Key_F9);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST_F(MainScreenShell, TheUpdateCheckersCloseSignalEndsTheProgram) {
  // Set before listening starts, so that the listener and the sender, both in this process, see
  // the test's own folder as the runtime directory.
  ScopedEnv runtime("XDG_RUNTIME_DIR", folder.str());
  MainScreen& s = loaded();
  std::string error;
  ASSERT_TRUE(s.listenForCloseSignal(&error)) << error;

  // The sender blocks until it has an answer, and the answer needs this thread to process events.
  // Calling it here directly would only wait out its time limit.
  auto sent = std::async(std::launch::async, [] {
    return platform::LocalCloseSignalSender(std::nullopt, 3s, 100ms).sendAltF9("NORVANE");
  });
  // Allows five seconds, more than the sender's three, so a signal that never arrives ends in a
  // failed check instead of an endless loop.
  QElapsedTimer guard;
  guard.start();
  while (ended == 0 && guard.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(ended, 1);
  // Destroys the first screen, after which s must not be used; loaded() below provides a new one.
  screen.reset();
  EXPECT_EQ(sent.get(), platform::CloseSignalResult::Delivered);

  // A request for a window whose title begins otherwise is not for us.
  MainScreen& again = loaded();
  ASSERT_TRUE(again.listenForCloseSignal(&error)) << error;
  auto other = std::async(std::launch::async, [] {
    return platform::LocalCloseSignalSender(std::nullopt, 3s, 100ms).sendAltF9("WORDPAD");
  });
  while (other.wait_for(10ms) != std::future_status::ready) QCoreApplication::processEvents();
  EXPECT_EQ(other.get(), platform::CloseSignalResult::NoMatchingWindow);
  // Still 1 from the first half of the test: the second request must not add to it.
  EXPECT_EQ(ended, 1);
}

}  // namespace
