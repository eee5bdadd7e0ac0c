#include "toolkit/programsetup.h"

#include <QApplication>
#include <QThreadPool>

#include "toolkit/fonts.h"

namespace nvq {

void setUpProgram() {
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setFont(fonts::sans(8.25));
  // Qt's painter splits a tall gradient or pattern fill (a scroll bar's groove, a button)
  // into bands painted by the global thread pool, one thread a band. The windows' fills are
  // narrow, so the hand-over costs more than it saves (a preview-high scroll bar painted in
  // 0.53 ms on one thread against 0.78 ms on eight), and each pooled thread keeps its stack
  // and its own malloc arena while it waits for more. The programs put nothing else on the
  // pool.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
}

}  // namespace nvq
