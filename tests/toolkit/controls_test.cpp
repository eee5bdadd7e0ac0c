// The VB-style control behaviours the windows rely on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "common/observable.h"
#include "toolkit/activation.h"
#include "toolkit/binding.h"
#include "toolkit/controls.h"
#include "toolkit/keypreview.h"
#include "toolkit/twips.h"

using namespace nvq;

namespace {

TEST(Binding, TypingWritesTheFieldAndCodeWritesTheBoxWithoutItsHandlers) {
  Text name;
  QLineEdit box;
  bindText(&box, name);
  QSignalSpy edited(&box, &QLineEdit::textEdited);

  QTest::keyClicks(&box, "Ann");
  EXPECT_EQ(name.get(), "Ann");
  EXPECT_EQ(edited.count(), 3);

  edited.clear();
  name = "Bob Roe";
  EXPECT_EQ(box.text(), "Bob Roe");
  EXPECT_EQ(edited.count(), 0);
}

TEST(Binding, AControlGoneLetsGoOfItsField) {
  Text name;
  {
    QLineEdit box;
    bindText(&box, name);
  }
  name = "after";  // would reach a destroyed box if the binding stayed
  EXPECT_EQ(name.get(), "after");
}

TEST(Binding, ChoiceBoxesTakePicksButNoTypingAndShowAnyValueFromCode) {
  Text status("Single");
  QComboBox* box = makeChoiceBox(nullptr, {"Single", "Head of House", "Married-Separated"});
  bindChoice(box, status);
  QSignalSpy picked(box, &QComboBox::activated);
  EXPECT_EQ(box->currentText(), "Single");

  QTest::keyClicks(box, "Mx");
  EXPECT_EQ(box->currentText(), "Single");
  EXPECT_EQ(status.get(), "Single");

  QTest::keyClick(box, Qt::Key_Down);
  EXPECT_EQ(status.get(), "Head of House");
  EXPECT_EQ(picked.count(), 1);

  picked.clear();
  status = "Widowed";  // not in the list, as an older client file may hold
  EXPECT_EQ(box->currentText(), "Widowed");
  status = "Married-Separated";
  EXPECT_EQ(box->currentIndex(), 2);
  EXPECT_EQ(picked.count(), 0);
  delete box;
}

TEST(Binding, AnEditableChoiceBoxStoresWhatItShows) {
  QWidget window;
  Text month("January");
  auto box = new QComboBox(&window);
  box->setEditable(true);
  box->addItems({"January", "February", "September"});
  bindChoice(box, month);
  auto other = new QLineEdit(&window);
  other->move(0, 40);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  box->setFocus();
  box->lineEdit()->selectAll();
  QTest::keyClicks(box, "Sept.");
  EXPECT_EQ(box->currentText(), "Sept.");
  EXPECT_EQ(month.get(), "Sept.");  // typed, at once
  other->setFocus();
  EXPECT_EQ(month.get(), "Sept.");

  // What the box shows when it is left is what it holds, a completion included.
  box->setFocus();
  box->lineEdit()->selectAll();
  QTest::keyClicks(box, "Feb");
  other->setFocus();
  EXPECT_EQ(month.get(), box->currentText().toStdString());

  // Text shown without an edit reported (as an inline completion shows it) is stored when the
  // window goes.
  box->setFocus();
  box->lineEdit()->setText("Sept. 15");
  window.hide();
  EXPECT_EQ(month.get(), "Sept. 15");

  month = "September";  // code still shows its value
  EXPECT_EQ(box->currentText(), "September");
  EXPECT_EQ(box->currentIndex(), 2);
}

// Most boxes are never opened, so their list window waits for the first opening; once open it
// is the list Qt's own editable box shows. Only a box that takes typing completes it.
TEST(EditableBoxes, TheListIsMadeWhenFirstOpenedAndIsThatOfAnEditableBox) {
  const QStringList months = {"January", "February", "March", "April", "May", "June", "July",
                              "August", "September", "October", "November", "December",
                              "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight"};
  QComboBox reference;
  reference.setEditable(true);
  reference.addItems(months);
  struct Case {
    QComboBox* (*make)(QWidget*, const QStringList&);
    bool completes;
  };
  for (const Case& c : {Case{makeChoiceBox, false}, Case{makeTypingBox, true}}) {
    QWidget window;
    QComboBox* box = c.make(&window, months);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(box->findChild<QAbstractItemView*>(), nullptr);
    EXPECT_TRUE(box->isEditable());
    EXPECT_EQ(box->completer() != nullptr, c.completes);
    if (c.completes) {
      EXPECT_EQ(box->completer()->completionMode(), reference.completer()->completionMode());
      EXPECT_EQ(box->completer()->caseSensitivity(), reference.completer()->caseSensitivity());
      box->setFocus();
      box->lineEdit()->clear();
      QTest::keyClicks(box, "feb");
      EXPECT_EQ(box->currentText(), "february");
    }

    box->showPopup();
    ASSERT_NE(box->findChild<QAbstractItemView*>(), nullptr);
    EXPECT_TRUE(box->view()->isVisible());
    EXPECT_EQ(box->view()->verticalScrollBarPolicy(), reference.view()->verticalScrollBarPolicy());
    box->hidePopup();
  }
}

TEST(Binding, ACheckBoxSetByCodeRunsItsClickAsAClickWould) {
  Check flag(1);
  QCheckBox box;
  CheckBinding* b = bindCheck(&box, flag);
  int clicks = 0;
  b->setClickHandler([&] { ++clicks; });
  EXPECT_TRUE(box.isChecked());

  flag = 0;
  EXPECT_FALSE(box.isChecked());
  EXPECT_EQ(clicks, 1);
  flag = 0;  // no change, no click
  EXPECT_EQ(clicks, 1);

  box.click();
  EXPECT_EQ(flag.get(), 1);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(checkBinding(&box), b);
}

TEST(Binding, TheTypedLengthLimitCutsTypingAndPastingButNeverCode) {
  QLineEdit box;
  setTypedLengthLimit(&box, 5);
  QTest::keyClicks(&box, "abcdefg");
  EXPECT_EQ(box.text(), "abcde");

  box.setText("ab");
  box.setCursorPosition(1);
  box.insert("XYZW");  // a paste: what fits goes in
  EXPECT_EQ(box.text(), "aXYZb");
  EXPECT_EQ(box.cursorPosition(), 4);

  box.setText("a text longer than five");
  EXPECT_EQ(box.text(), "a text longer than five");
  box.end(false);
  QTest::keyClick(&box, Qt::Key_Backspace);
  EXPECT_EQ(box.text(), "a text longer than fiv");
  QTest::keyClicks(&box, "e!");  // still beyond the limit: nothing more goes in
  EXPECT_EQ(box.text(), "a text longer than fiv");

  QSignalSpy finished(&box, &QLineEdit::editingFinished);
  QTest::keyClick(&box, Qt::Key_Return);
  EXPECT_EQ(finished.count(), 1);  // a long text set by code is still acceptable input
  EXPECT_EQ(typedLengthLimit(&box), 5);
}

TEST(ListBox, ClickRunsForUserClicksOnAnyRowAndForCodeThatChangesTheRow) {
  ListBox list;
  list.addItems({"zero", "one", "two"});
  list.resize(200, 200);
  list.show();
  QSignalSpy clicks(&list, &ListBox::listClicked);

  list.setListIndex(1);
  EXPECT_EQ(clicks.count(), 1);
  list.setListIndex(1);
  EXPECT_EQ(clicks.count(), 1);

  QRect r = list.visualItemRect(list.item(1));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(clicks.count(), 2);  // the row already selected
  r = list.visualItemRect(list.item(2));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(clicks.count(), 3);
  EXPECT_EQ(list.listIndex(), 2);

  list.setSwallowTypedCharacters(true);
  QTest::keyClick(&list, Qt::Key_Z);
  EXPECT_EQ(list.listIndex(), 2);
  QTest::keyClick(&list, Qt::Key_Up);
  EXPECT_EQ(list.listIndex(), 1);
}

TEST(WindowActivation, OnlyChangesBetweenTheProgramsOwnWindowsCount) {
  QWidget a, b, stranger;
  std::vector<std::string> log;
  auto& act = WindowActivation::instance();
  act.track(&a, [&] { log.push_back("a+"); }, [&] { log.push_back("a-"); });
  act.track(&b, [&] { log.push_back("b+"); }, [&] { log.push_back("b-"); });
  a.show();
  act.windowActivated(&a);
  QMessageBox box;
  act.windowActivated(&box);  // a message box takes the focus and gives it back
  act.windowActivated(&stranger);
  act.windowActivated(&a);
  EXPECT_EQ(log, (std::vector<std::string>{"a+"}));

  b.show();
  act.windowActivated(&b);
  EXPECT_EQ(log, (std::vector<std::string>{"a+", "a-", "b+"}));

  // Hidden and shown again, the same window is activated anew.
  log.clear();
  b.hide();
  b.show();
  act.windowActivated(&b);
  EXPECT_EQ(log, (std::vector<std::string>{"b+"}));
  act.untrack(&a);
  act.untrack(&b);
}

// The main screen hides as another window opens; a focus change asked for before the hide
// arrives after it. Its Activate would unload the window that was just opened.
TEST(WindowActivation, ALateActivationOfAHiddenWindowDoesNothing) {
  QWidget main, other;
  std::vector<std::string> log;
  auto& act = WindowActivation::instance();
  act.track(&main, [&] { log.push_back("main+"); }, [&] { log.push_back("main-"); });
  act.track(&other, [&] { log.push_back("other+"); }, [&] { log.push_back("other-"); });
  main.show();
  act.windowActivated(&main);
  main.hide();
  other.show();
  act.windowActivated(&other);
  log.clear();

  act.windowActivated(&main);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(act.current(), &other);
  // The window that is shown is the active one again.
  EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_TRUE(other.isVisible());
  EXPECT_FALSE(main.isVisible());
  EXPECT_TRUE(log.empty());
  act.untrack(&main);
  act.untrack(&other);
}

TEST(KeyPreview, TheWindowSeesEachKeyOnceBeforeTheControl) {
  QWidget window;
  auto box = new QLineEdit(&window);
  auto inner = new QWidget(&window);
  auto deep = new QLineEdit(inner);
  inner->move(0, 40);
  std::vector<int> seen;
  new KeyPreview(&window, [&](QKeyEvent* e) {
    seen.push_back(e->key());
    return e->key() == Qt::Key_F9;
  });
  window.show();
  QWindow* handle = window.windowHandle();
  ASSERT_NE(handle, nullptr);
  box->setFocus();
  QTest::keyClick(handle, 'a');
  QTest::keyClick(handle, 'b');
  EXPECT_EQ(box->text(), "ab");
  QTest::keyClick(handle, Qt::Key_F9);  // taken by the window: the box never sees it
  deep->setFocus();
  QTest::keyClick(handle, Qt::Key_F1);  // not taken by the box: travels up, seen once
  EXPECT_EQ(seen, (std::vector<int>{Qt::Key_A, Qt::Key_B, Qt::Key_F9, Qt::Key_F1}));

  QWidget other;
  auto elsewhere = new QLineEdit(&other);
  other.show();
  elsewhere->setFocus();
  QTest::keyClick(other.windowHandle(), 'x');
  EXPECT_EQ(seen.size(), 4u);
}

TEST(Twips, OneInchIsTheLogicalDpi) {
  EXPECT_EQ(twips::toPixelsX(1440), static_cast<int>(twips::logicalDpiX()));
  EXPECT_EQ(twips::fromPixelsY(twips::toPixelsY(2880)), 2880);
  QWidget w;
  twips::place(&w, 1440, 720, 2880, 1440);
  EXPECT_EQ(w.geometry(), twips::rect(1440, 720, 2880, 1440));
}

TEST(Twips, AWindowThatDoesNotFitTheScreenIsFittedToIt) {
  const QRect free(0, 30, 1000, 700);  // a panel above
  struct Case {
    const char* what;
    QRect outer, expected;
  } cases[] = {
      {"fits: left alone", {100, 100, 400, 300}, {100, 100, 400, 300}},
      {"hangs off the right and bottom: moves in", {800, 600, 400, 300}, {600, 430, 400, 300}},
      {"above the top (under the panel): moves down", {100, 10, 400, 300}, {100, 30, 400, 300}},
      {"larger than the free area: takes it", {406, 216, 1280, 1024}, {0, 30, 1000, 700}},
      {"too wide only: keeps its height", {-50, 100, 1200, 300}, {0, 100, 1000, 300}},
  };
  for (const Case& c : cases) EXPECT_EQ(twips::fitted(c.outer, free), c.expected) << c.what;
}

TEST(Twips, AWindowLosesItsBordersAndCaptionAndGetsThemBack) {
  // A 96 DPI screen: 15 twips a pixel.
  if (twips::logicalDpiX() != 96 || twips::logicalDpiY() != 96) GTEST_SKIP() << "not 96 DPI";
  // The main screen: its last button row and its frames fill the 644 x 455 pixels inside.
  EXPECT_EQ(twips::clientSizeOfWindow(9780, 7230), QSize(644, 455));
  EXPECT_EQ(twips::clientSizeOfWindow(9750, 6450), QSize(642, 403));
  EXPECT_EQ(twips::outerSizeOfWindow(QSize(642, 403)), QSize(9750, 6450));
  EXPECT_EQ(twips::clientSizeOfWindow(100, 100), QSize(1, 1)) << "never smaller than a pixel";
  EXPECT_EQ(twips::toPixelsX(1507.5), 101) << "a value from a file rounds, not cuts";
  const QSize screen = twips::screenSize();
  EXPECT_GT(screen.width(), 0);
  EXPECT_EQ(twips::toPixelsX(screen.width()), QGuiApplication::primaryScreen()->geometry().width());
}

TEST(Colours, WindowsColoursAreBlueGreenRed) {
  EXPECT_EQ(windowsColour(0x00EEFFF5u), QColor(0xF5, 0xFF, 0xEE));
  EXPECT_EQ(windowsColour(14745599u), QColor(0xFF, 0xFF, 0xE0));
  EXPECT_EQ(windowsColour(0x80000005u), QApplication::palette().color(QPalette::Base));
  EXPECT_FALSE(windowsColour(0x80000063u));
  EXPECT_FALSE(windowsColour(0x01000000u));
}

}  // namespace
