#include "toolkit/programsetup.h"

#include <QApplication>
#include <QThreadPool>

#include "toolkit/fonts.h"

namespace nvq {

void setUpProgram() {
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setFont(fonts::sans(8.25));
  // Qt's painter splits a tall gradient or pattern fill (a scroll bar's groove, a button)
  // into bands painted by the global thread pool, up to a thread a processor. The windows'
  // fills are narrow: on two threads a preview-high scroll bar paints in 0.65-0.70 ms
  // (median) against 0.75-0.83 ms on eight and 0.8 ms with a slow tail on one, and each
  // pooled thread keeps its stack and its own malloc arena while it waits for more. The
  // programs put nothing else on the pool.
  QThreadPool::globalInstance()->setMaxThreadCount(2);
}

}  // namespace nvq
