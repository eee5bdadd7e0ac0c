#include "toolkit/programsetup.h"

#include <QApplication>

#include "toolkit/fonts.h"

namespace nvq {

void setUpProgram() {
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setFont(fonts::sans(8.25));
}

}  // namespace nvq
