// Text that goes into a box by any way but typing goes through the box's key filter, as if
// typed, and then the typed length limit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "common/observable.h"
#include "toolkit/binding.h"
#include "toolkit/eventhook.h"
#include "support/pasting.h"

using namespace nvq;
using namespace nvq::testing;

namespace {

// The ways of the window tests, and two more that only the toolkit's own boxes need.
enum class Way { ContextMenu, Selection, Drop, PasteKeys, InputMethod };

void putIn(QLineEdit& box, Way way, const QString& text) {
  switch (way) {
    case Way::ContextMenu: paste(PasteWay::ContextMenu, &box, text); break;
    case Way::Selection: paste(PasteWay::Selection, &box, text); break;
    case Way::Drop: paste(PasteWay::Drop, &box, text); break;
    case Way::PasteKeys:
      QGuiApplication::clipboard()->setText(text);
      QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
      break;
    case Way::InputMethod: {
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QCoreApplication::sendEvent(&box, &commit);
      break;
    }
  }
}

std::vector<Way> ways() {
  std::vector<Way> all{Way::ContextMenu, Way::Drop, Way::PasteKeys, Way::InputMethod};
  if (QGuiApplication::clipboard()->supportsSelection()) all.push_back(Way::Selection);
  return all;
}

const char* name(Way w) {
  switch (w) {
    case Way::ContextMenu: return "context menu";
    case Way::Selection: return "middle click";
    case Way::Drop: return "drop";
    case Way::PasteKeys: return "Ctrl+V";
    case Way::InputMethod: return "input method";
  }
  return "";
}

// A box whose key filter takes digits and one point, as the amount boxes do, with a field
// bound to it and a typed length limit of 10.
struct AmountBox {
  Text field;
  QLineEdit box;
  int keysSeen = 0;
  explicit AmountBox(bool figures = false) {
    bindText(&box, field);
    box.installEventFilter(new EventHook(&box, [this](QObject*, QEvent* e) {
      if (e->type() != QEvent::KeyPress) return false;
      auto k = static_cast<QKeyEvent*>(e);
      const QString t = k->text();
      // The shortcut keys are no characters.
      if (t.isEmpty() || !t.at(0).isPrint() || (k->modifiers() & Qt::ControlModifier)) return false;
      ++keysSeen;
      if (t == ".") return box.text().contains('.');
      return !(t.at(0) >= '0' && t.at(0) <= '9');
    }));
    setTypedLengthLimit(&box, 10);
    if (figures) typeInsertedFigure(&box);
    else typeInsertedText(&box);
    box.resize(200, 30);
    box.show();
    box.setFocus();
  }
};

TEST(TypedInsertions, EveryWayPastedTextComesInItIsTypedThroughTheKeyFilterAndThenCut) {
  struct Case {
    QString before;
    bool selectAll;
    QString inserted;
    QString after;
  } cases[] = {
      {"", false, "52,000.00", "52000.00"},
      {"", false, "$1,234.5", "1234.5"},
      {"", false, "abc", ""},
      {"", false, "1.2.3", "1.23"},
      {"", false, "12345678901234", "1234567890"},
      {"1.5", false, "2.5", "1.525"},          // the second point is refused
      {"100.00", true, "7.5", "7.5"},          // the selection is replaced (a drop or a middle click goes in where it lands)
      {"", false, "12\n34\t5", "12345"},       // line breaks and tabs are no text
  };
  for (Way way : ways()) {
    for (const auto& c : cases) {
      if (c.selectAll && (way == Way::Drop || way == Way::Selection)) continue;
      AmountBox a;
      a.field = c.before.toStdString();
      if (c.selectAll) a.box.selectAll();
      else a.box.end(false);
      putIn(a.box, way, c.inserted);
      EXPECT_EQ(a.box.text(), c.after) << name(way) << ": " << c.inserted.toStdString();
      EXPECT_EQ(a.field.get(), c.after.toStdString()) << name(way) << ": " << c.inserted.toStdString();
    }
  }
}

// A box that takes figures drops their dress and takes the rest whole or refuses it whole,
// however it comes in.
TEST(TypedInsertions, APastedFigureGoesInWholeOrNotAtAll) {
  struct Case {
    QString before;
    bool selectAll;
    QString inserted;
    QString after;
    bool refused;
  } cases[] = {
      {"", false, "$52,000.00", "52000.00", false},
      {"", false, " 1 200\n", "1200", false},
      {"", false, "$ ", "", false},                 // dress alone: nothing to refuse
      {"", false, "1e308", "", true},
      {"", false, "-5000", "", true},
      {"", false, "5000$", "", true},
      {"", false, "1,50", "", true},
      {"", false, "12345678901", "", true},         // past the limit
      {"1.5", false, "2.5", "1.5", true},           // the box's own second-point rule
      {"100.00", true, "7,5", "100.00", true},      // the selection stays as it was
      {"100.00", true, "7.5", "7.5", false},
  };
  for (Way way : ways()) {
    for (const auto& c : cases) {
      if (c.selectAll && (way == Way::Drop || way == Way::Selection)) continue;
      const std::string where = std::string(name(way)) + ": " + c.inserted.toStdString();
      RefusedSignals refused;
      AmountBox a(true);
      a.field = c.before.toStdString();
      if (c.selectAll) a.box.selectAll();
      else a.box.end(false);
      putIn(a.box, way, c.inserted);
      EXPECT_EQ(a.box.text(), c.after) << where;
      EXPECT_EQ(a.field.get(), c.after.toStdString()) << where;
      EXPECT_EQ(refused.count, c.refused ? 1 : 0) << where;
      if (c.selectAll && c.refused) EXPECT_EQ(a.box.selectedText(), c.before) << where;
    }
  }
}

TEST(TypedInsertions, TypedKeysGoThroughTheFilterOnceAndCodeIsNeverFiltered) {
  AmountBox a;
  QTest::keyClicks(&a.box, "12a.5.");
  EXPECT_EQ(a.box.text(), "12.5");
  EXPECT_EQ(a.keysSeen, 6);  // each key once, none typed again

  a.field = "Unknown";  // text from code stays as it is
  EXPECT_EQ(a.box.text(), "Unknown");
}

TEST(TypedInsertions, AFilterThatRewritesTheTextRewritesPastedTextAsTyped) {
  // The date boxes add their slashes themselves: "1231" typed gives "12/31".
  Text field;
  QLineEdit box;
  bindText(&box, field);
  box.installEventFilter(new EventHook(&box, [&box](QObject*, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const QString t = static_cast<QKeyEvent*>(e)->text();
    if (t.isEmpty() || !t.at(0).isPrint()) return false;
    if (!t.at(0).isDigit()) return true;
    if (box.text().size() == 2) {
      box.setText(box.text() + "/");
      box.end(false);
    }
    return false;
  }));
  setTypedLengthLimit(&box, 5);
  typeInsertedText(&box);
  box.show();

  QTest::keyClicks(&box, "1231");
  EXPECT_EQ(box.text(), "12/31");
  box.clear();
  putIn(box, Way::ContextMenu, "12-31-06");
  EXPECT_EQ(box.text(), "12/31");
  EXPECT_EQ(field.get(), "12/31");
}

TEST(TypedInsertions, ADropEntersTheBoxBeforeItsTextGoesIn) {
  QWidget window;
  auto first = new QLineEdit(&window);
  auto target = new QLineEdit(&window);
  target->move(0, 40);
  typeInsertedText(target);
  QString textWhenEntered = "not entered";
  target->installEventFilter(new EventHook(target, [&](QObject*, QEvent* e) {
    if (e->type() == QEvent::FocusIn) textWhenEntered = target->text();
    return false;
  }));
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  first->setFocus();

  dropOn(target, "25", QPoint(5, 5));
  EXPECT_TRUE(target->hasFocus());
  EXPECT_EQ(textWhenEntered, "");
  EXPECT_EQ(target->text(), "25");
}

}  // namespace
