/*
 * Writes the message to standard error first, so that it is given even where no box can be shown,
 * then opens a modal box if the environment points to a desktop.
 */
#include "toolkit/standalonemessage.h"

#include <QApplication>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

#include "toolkit/programsetup.h"
#include "toolkit/qtdialogs.h"

namespace nvq {
namespace {

bool desktopAvailable() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  // Offscreen means nobody would see the box, and it would wait for ever.
  if (platform && std::strncmp(platform, "offscreen", 9) == 0) return false;
  if (platform && *platform) return true;
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

}  // namespace

void showStandaloneMessage(const std::string& text) {
  std::string plain = text;
  for (auto& c : plain)
    if (c == '\r') c = '\n';
  std::cerr << plain << std::endl;
  if (!desktopAvailable()) return;
  std::unique_ptr<QApplication> app;
  if (!QApplication::instance()) {
    // QApplication keeps references to argc and argv for its whole life, and `app` outlives this
    // block, so they are static.
    static int argc = 1;
    static char name[] = "norvane";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QApplication>(argc, argv);
    setUpProgram();
  }
  QtDialogs dialogs;
  dialogs.message(text, Buttons::OK, Icon::Exclamation);
}

}  // namespace nvq
