#pragma once
// What the small windows around the main screen need from the program: the services every
// window uses, the program folder and the main screen's place. Everything outlives them.
#include <QPoint>
#include <functional>
#include <string>

#include "common/dialogs.h"
#include "platform/programstarter.h"

namespace nvq {

struct SatelliteContext {
  Dialogs& dialogs;
  platform::ProgramStarter& starter;
  // The program folder, with its trailing "/".
  std::string programFolder;
  // The main screen's top-left corner on the screen (its frame); the windows stand beside it.
  std::function<QPoint()> mainScreenCorner;
  // Makes the main screen visible again.
  std::function<void()> showMainScreen;
  // The folder the main screen's client-file list shows.
  std::function<std::string()> clientFolder;

  QPoint corner() const { return mainScreenCorner ? mainScreenCorner() : QPoint(); }
};

}  // namespace nvq
