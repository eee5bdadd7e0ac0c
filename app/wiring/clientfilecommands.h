#pragma once
// OPEN A FILE and SAVE A FILE of the main screen's client-files panel. They need what the
// main screen does not hold, the calculation state (saved for reference with the case) and
// the file dialogs, so they live beside it and take over its two client-file seams for as
// long as they exist.
#include <string>

#include "common/calcstate.h"
#include "common/filedialogs.h"

namespace nvq {

class MainScreen;

class ClientFileCommands {
 public:
  ClientFileCommands(MainScreen& screen, CalcState& calc, FileDialogs& fileDialogs);
  ~ClientFileCommands();
  ClientFileCommands(const ClientFileCommands&) = delete;
  ClientFileCommands& operator=(const ClientFileCommands&) = delete;

  // OPEN A FILE: the file named on the command line the first time, else the one chosen in
  // the open dialog. The case on screen is replaced only by a case read completely (and
  // whose password was given); anything else leaves the screen as it was.
  void open();
  // SAVE A FILE: the save dialog, then the save itself with the panel's password option.
  void save();

 private:
  FileDialogRequest dialogRequest(const char* title) const;

  MainScreen& screen_;
  CalcState& calc_;
  FileDialogs& fileDialogs_;
};

}  // namespace nvq
