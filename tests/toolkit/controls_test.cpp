// The VB-style control behaviours the windows rely on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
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

TEST(Twips, AFramedWindowLosesBothBordersAndTheCaptionAndGetsThemBack) {
  // A 96 DPI screen: 15 twips a pixel.
  if (twips::logicalDpiX() != 96 || twips::logicalDpiY() != 96) GTEST_SKIP() << "not 96 DPI";
  EXPECT_EQ(twips::clientSizeOfFramedWindow(9750, 6450), QSize(642, 399));
  EXPECT_EQ(twips::outerSizeOfFramedWindow(QSize(642, 399)), QSize(9750, 6450));
  EXPECT_EQ(twips::clientSizeOfFramedWindow(100, 100), QSize(1, 1)) << "never smaller than a pixel";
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
