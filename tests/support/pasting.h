#pragma once
// The ways text reaches a box without being typed, each as the user starts it: the Paste
// row of the box's own context menu, a middle click with the X11 selection, and a drop.
// Tests named "...Pasted..." also run under X (see CMakeLists.txt), where the selection
// exists; elsewhere the selection way is left out.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <memory>
#include <vector>

#include "toolkit/binding.h"

namespace nvq::testing {

enum class PasteWay { ContextMenu, Selection, Drop };

inline const char* pasteWayName(PasteWay w) {
  switch (w) {
    case PasteWay::ContextMenu: return "context menu Paste";
    case PasteWay::Selection: return "middle click";
    case PasteWay::Drop: return "drop";
  }
  return "";
}

// The ways this platform has.
inline std::vector<PasteWay> pasteWays() {
  std::vector<PasteWay> ways{PasteWay::ContextMenu, PasteWay::Drop};
  if (QGuiApplication::clipboard()->supportsSelection()) ways.push_back(PasteWay::Selection);
  return ways;
}

// The "Paste" row of the menu the box shows on a right click, triggered.
inline void pasteByContextMenu(QLineEdit* box, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
  QAction* paste = nullptr;
  for (QAction* a : menu->actions())
    if (a->objectName() == "edit-paste" || a->text().startsWith("&Paste")) paste = a;
  ASSERT_NE(paste, nullptr);
  ASSERT_TRUE(paste->isEnabled());
  paste->trigger();
}

// A drag that ends over the box at `at` (its right end when not given).
inline void dropOn(QLineEdit* box, const QString& text, QPoint at = {}) {
  if (at.isNull()) at = QPoint(box->width() - 2, box->height() / 2);
  QMimeData data;
  data.setText(text);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(box, &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(box, &dropped);
}

// Puts `text` into the box by `way`. The context menu and the middle click paste where the
// caret is (the context menu over the selection); a drop goes in at the box's right end.
// Counts the refused signals (the bell of a refused paste) while it lives.
struct RefusedSignals {
  int count = 0;
  RefusedSignals() { setRefusedSignal([this](QWidget*) { ++count; }); }
  ~RefusedSignals() { setRefusedSignal({}); }
};

inline void paste(PasteWay way, QLineEdit* box, const QString& text) {
  switch (way) {
    case PasteWay::ContextMenu: pasteByContextMenu(box, text); break;
    case PasteWay::Selection:
      QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
      QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, QPoint(box->width() - 2, box->height() / 2));
      break;
    case PasteWay::Drop: dropOn(box, text); break;
  }
}

}  // namespace nvq::testing
