// The real message and input boxes, driven offscreen: the box is answered from a timer
// while it runs modally.
#include "toolkit/qtdialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "support/scripteddialogs.h"
#include "toolkit/activation.h"
#include "toolkit/eventhook.h"
#include "toolkit/programsetup.h"
#include "toolkit/twips.h"

namespace {

// Runs `inspect` on the next modal dialog once it is shown.
template <class F>
void whenModalShown(F inspect) {
  QTimer::singleShot(0, [inspect] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) {
      QTimer::singleShot(10, [inspect] {
        QWidget* again = QApplication::activeModalWidget();
        ASSERT_NE(again, nullptr);
        inspect(again);
      });
      return;
    }
    inspect(w);
  });
}

TEST(QtToolkit, AWindowOpensOffscreenAndRenders) {
  QMainWindow w;
  w.setWindowTitle("smoke");
  w.resize(320, 200);
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(w.isVisible());
  QPixmap shot = w.grab();
  EXPECT_EQ(shot.width(), 320);
}

TEST(QtToolkit, MessageBoxHasDefaultTitleButtonsAndIcon) {
  nvq::QtDialogs dialogs;
  QString title, text;
  bool noIsDefault = false;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  whenModalShown([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
    box->button(QMessageBox::Yes)->click();
  });
  auto answer = dialogs.messageBox({"You are about to exit\r\rAre you sure?", nvq::Buttons::YesNo,
                                    nvq::Icon::Critical, 2, ""});
  EXPECT_EQ(answer, nvq::Answer::Yes);
  EXPECT_EQ(title, "Norvane 2006");
  EXPECT_EQ(text, "You are about to exit\n\nAre you sure?");
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_TRUE(noIsDefault);
}

TEST(QtToolkit, InputBoxTellsCancelFromAnEmptyAnswerAndMasks) {
  nvq::QtDialogs dialogs;
  bool masked = false;
  whenModalShown([&](QWidget* w) {
    auto* dlg = qobject_cast<QInputDialog*>(w);
    ASSERT_NE(dlg, nullptr);
    masked = dlg->textEchoMode() == QLineEdit::Password;
    dlg->setTextValue("");
    dlg->accept();
  });
  auto empty = dialogs.inputBox({"Password?", "", "", true});
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(*empty, "");
  EXPECT_TRUE(masked);

  whenModalShown([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
  EXPECT_FALSE(dialogs.inputBox({"Name?", "Title", "x", false}).has_value());
}

// Adding a lawyer: two input boxes and a question in a row, over a window shown in place of
// the hidden main screen. No box may stand alone as a main window, and none may end the
// program when it closes.
TEST(QtToolkit, AChainOfBoxesOverAHiddenMainScreenLeavesTheProgramRunning) {
  nvq::setUpProgram();
  QWidget mainScreen;
  // Made before the first window shows, as in the program.
  nvq::QtDialogs dialogs(&mainScreen);
  mainScreen.show();
  QWidget caseWindow;
  caseWindow.setAttribute(Qt::WA_QuitOnClose, false);
  caseWindow.show();
  mainScreen.hide();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&caseWindow));

  int quitRequests = 0;
  nvq::EventHook quitWatch(qApp, [&](QObject*, QEvent* e) {
    if (e->type() == QEvent::Quit) ++quitRequests;
    return false;
  });
  quitWatch.watch(qApp);
  QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);

  std::vector<QWidget*> owners;
  std::vector<bool> ownerVisible;
  auto answer = [&] {
    whenModalShown([&](QWidget* w) {
      owners.push_back(w->parentWidget());
      ownerVisible.push_back(w->parentWidget() && w->parentWidget()->isVisible());
      if (auto* box = qobject_cast<QMessageBox*>(w)) box->defaultButton()->click();
      else qobject_cast<QDialog*>(w)->accept();
    });
  };
  bool loopRanOn = false;
  QTimer::singleShot(0, [&] {
    answer();
    dialogs.inputBox({"Enter the name of the lawyer", "", "", false});
    answer();
    dialogs.inputBox({"Enter the PIN", "", "", false});
    answer();
    dialogs.message("Is this correct?", nvq::Buttons::YesNo);
    // Let anything the boxes left behind run before the loop is ended.
    QTimer::singleShot(50, [&] {
      loopRanOn = true;
      QApplication::exit(0);
    });
  });
  QApplication::exec();

  EXPECT_TRUE(loopRanOn);
  EXPECT_EQ(quitRequests, 0);
  EXPECT_EQ(lastWindowClosed.count(), 0);
  ASSERT_EQ(owners.size(), 3u);
  for (std::size_t i = 0; i < owners.size(); ++i) {
    EXPECT_EQ(owners[i], &caseWindow) << "box " << i + 1;
    EXPECT_TRUE(ownerVisible[i]) << "box " << i + 1;
  }
  EXPECT_TRUE(caseWindow.isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowActive(&caseWindow));
  EXPECT_EQ(QApplication::activeWindow(), &caseWindow);
  QApplication::setQuitOnLastWindowClosed(true);
}

// A window and a utility window over it (as the case-information window and the lawyer
// list), both tracked, the one over it active; their Activate and Deactivate are logged.
// The grace after a box is shortened, so that waiting past it is quick.
class WindowOverAnother : public ::testing::Test {
 protected:
  static constexpr std::chrono::milliseconds kGrace{100}, kPastGrace = 3 * kGrace;

  void SetUp() override {
    programGrace = act.returnGrace();
    act.setReturnGrace(kGrace);
    act.track(&behind, [this] { log.push_back("behind+"); }, [this] { log.push_back("behind-"); });
    act.track(&list, [this] { log.push_back("list+"); }, [this] { log.push_back("list-"); });
    behind.show();
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    act.windowActivated(&list);
    log.clear();
  }
  void TearDown() override {
    act.untrack(&behind);
    act.untrack(&list);
    act.setReturnGrace(programGrace);
  }

  QWidget behind, list;
  std::vector<std::string> log;
  nvq::WindowActivation& act = nvq::WindowActivation::instance();
  std::chrono::milliseconds programGrace{};
};

// A window manager may hand the focus to another window of the program when a box closes
// (openbox does so for a utility window such as the lawyer list). The box's window must not
// take that as a change of window, which would close it.
TEST_F(WindowOverAnother, AfterABoxItsWindowIsTheActiveOneAgain) {

  nvq::QtDialogs dialogs;
  whenModalShown([](QWidget* w) { qobject_cast<QMessageBox*>(w)->defaultButton()->click(); });
  dialogs.message("Is this correct?", nvq::Buttons::YesNo);
  act.windowActivated(&behind);  // the window manager's choice
  EXPECT_TRUE(QTest::qWaitForWindowActive(&list));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(act.current(), &list);

  // Past the box's grace the window manager's late choice (a busy machine delivers it
  // late) is still not the user's: it waits for a click or key in that window, which
  // then is the change of window.
  QTest::qWait(int(kPastGrace.count()));
  behind.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&behind));
  QTest::qWait(50);
  EXPECT_TRUE(log.empty()) << log.front();
  EXPECT_EQ(act.current(), &list);
  QTest::mouseClick(&behind, Qt::LeftButton);
  QTRY_COMPARE_WITH_TIMEOUT(log, (std::vector<std::string>{"list-", "behind+"}), 3000);
}

// The window manager's late choice of the window behind can come while the next box of a
// chain is open, and that box can stay open long (the user types a PIN): the owner stays the
// active window all the same.
TEST_F(WindowOverAnother, AChainOfBoxesKeepsItsWindowActiveHoweverLongABoxStaysOpen) {

  nvq::QtDialogs dialogs;
  whenModalShown([](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); });
  dialogs.inputBox({"Name", {}, {}, false});
  act.windowActivated(&behind);  // before the next box: the window manager's choice
  whenModalShown([&](QWidget* w) {
    act.windowActivated(&behind);  // and again while the box is open
    QTimer::singleShot(kPastGrace, w, [w] { qobject_cast<QDialog*>(w)->accept(); });
  });
  dialogs.inputBox({"PIN", {}, {}, false});
  whenModalShown([](QWidget* w) { qobject_cast<QMessageBox*>(w)->defaultButton()->click(); });
  dialogs.message("Is this correct?", nvq::Buttons::YesNo);
  act.windowActivated(&behind);  // late, after the last box
  EXPECT_TRUE(QTest::qWaitForWindowActive(&list));
  QTest::qWait(int(kPastGrace.count()));
  EXPECT_TRUE(log.empty()) << log.front();
  EXPECT_EQ(act.current(), &list);
}

// A box that comes right after the program shows a window, before the window system has
// activated it (the lawyer list saying its file cannot be read), belongs to that window and
// not to the one behind: closing the box must hand the focus back to the window in front.
TEST(QtToolkit, ABoxRightAfterAWindowIsShownBelongsToThatWindow) {
  nvq::WindowActivation& act = nvq::WindowActivation::instance();
  QWidget behind, list;
  act.track(&behind, [] {}, [] {});
  act.track(&list, [] {}, [] {});
  behind.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&behind));
  act.windowActivated(&behind);

  nvq::QtDialogs dialogs;
  QWidget* owner = nullptr;
  whenModalShown([&](QWidget* w) {
    owner = w->parentWidget();
    qobject_cast<QMessageBox*>(w)->defaultButton()->click();
  });
  list.show();
  dialogs.message("The list of lawyers could not be read.");
  EXPECT_EQ(owner, &list);
  act.untrack(&behind);
  act.untrack(&list);
}

// With no window of the program shown, a box belongs to the main window it was given.
TEST(QtToolkit, ABoxWithNoWindowShownBelongsToTheMainWindow) {
  QWidget mainScreen;
  nvq::QtDialogs dialogs(&mainScreen);
  EXPECT_EQ(dialogs.owner(), &mainScreen);
  QWidget shown;
  shown.show();
  EXPECT_EQ(dialogs.owner(), &shown);
}

// The lawyer list's first prompt is one long paragraph: the box wraps it rather than
// grow wider than the program's windows (the main screen is the widest).
TEST(QtToolkit, AnInputBoxWithALongPromptIsNoWiderThanTheMainScreen) {
  nvq::QtDialogs dialogs;
  int width = 0;
  whenModalShown([&](QWidget* w) {
    width = w->width();
    qobject_cast<QDialog*>(w)->reject();
  });
  dialogs.inputBox({"You will be first asked to enter the lawyer's name and then PIN or identification number. "
                    "The information will be stored for you to select from at another time. If you make a "
                    "mistake, delete the name and re-enter the information again.\r\r"
                    "Enter the name of the lawyer as you would like it to appear up to a maximum of 40 characters.",
                    "", "", false});
  EXPECT_GT(width, 0);
  EXPECT_LE(width, nvq::twips::clientSizeOfWindow(9780, 7230).width());
}

TEST(ScriptedDialogs, AnswersInOrderAndRecordsWhatWasShown) {
  nvq::testing::ScriptedDialogs d;
  d.expectMessage("exit", nvq::Answer::Yes).expectInput("password", std::string("secret"));
  EXPECT_TRUE(d.confirmDestructive("Are you sure you want to exit?"));
  EXPECT_EQ(d.inputBox({"Enter the password", "", "", true}).value(), "secret");
  ASSERT_EQ(d.shown().size(), 2u);
  EXPECT_EQ(d.shown()[0].title, "Norvane 2006");
  EXPECT_EQ(d.shown()[0].defaultButton, 2);
  EXPECT_EQ(d.shown()[0].icon, nvq::Icon::Critical);
  EXPECT_TRUE(d.shown()[1].masked);
  EXPECT_TRUE(d.allShown());
}

}  // namespace
