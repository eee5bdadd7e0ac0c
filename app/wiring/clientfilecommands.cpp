/*
 * Opens and saves client files for the main screen through two seams. Both commands start their
 * dialog from the folder and file highlighted in the panel's list, then leave reading and writing
 * to openClientFile and saveClientFile. Opening takes a result first and applies it only when it
 * was loaded. A standard exception raised while a command works ends in a message box here instead
 * of reaching the seam's caller.
 */
#include "app/wiring/clientfilecommands.h"

#include <exception>

#include "clientfiles/clientfile.h"
#include "clientfiles/clientfilesave.h"
#include "mainscreen/ui/mainscreen.h"

namespace nvq {

ClientFileCommands::ClientFileCommands(MainScreen& screen, CalcState& calc, FileDialogs& fileDialogs)
    : screen_(screen), calc_(calc), fileDialogs_(fileDialogs) {
  screen_.seams().openClientFile = [this] { open(); };
  screen_.seams().saveClientFile = [this] { save(); };
}

ClientFileCommands::~ClientFileCommands() {
  // The two closures hold this, so they must not outlast it; the screen must therefore still exist
  // when this object is destroyed.
  screen_.seams().openClientFile = nullptr;
  screen_.seams().saveClientFile = nullptr;
}

FileDialogRequest ClientFileCommands::dialogRequest(const char* title) const {
  FileDialogRequest r;
  r.title = title;
  r.folder = screen_.Dir1->path().toStdString();
  QString highlighted = screen_.Dir1->fileName();
  if (!highlighted.isEmpty()) {
    std::string folder = r.folder;
    // The slash is added only where it is missing: "/cases" and "a.nvq" give "/cases/a.nvq", and
    // the root "/" is not doubled.
    if (folder.empty() || folder.back() != '/') folder += '/';
    r.fileName = folder + highlighted.toStdString();
  }
  r.filters = {{"Norvane Files", {"*.nvq"}}, {"All Files", {"*"}}};
  return r;
}

void ClientFileCommands::open() {
  ProgramServices& services = screen_.services();
  MainScreenState& state = services.state;
  // Declared outside the try so that the failure message can name the file.
  std::string path;
  try {
    OpenSource source = OpenSource::OpenDialog;
    // The file the program was started on is opened once, on the first press.
    if (state.commandline != 1 && !services.commandLine.empty()) {
      path = services.commandLine;
      // Set before the file is read, so a failed attempt is not repeated; the next press shows the
      // dialog.
      state.commandline = 1;
      source = OpenSource::CommandLine;
    } else {
      std::optional<std::string> chosen = fileDialogs_.openFile(dialogRequest("Open Client File"));
      // Cancelling, an empty name or one of spaces only ends here, before any state is changed.
      if (!chosen || chosen->find_first_not_of(' ') == std::string::npos) return;
      path = *chosen;
    }
    state.f2open = path;

    ClientFileResult result =
        openClientFile(path, source, services.caserecord, services.programFolder, services.dialogs);
    if (!result.loaded()) return;
    applyClientFile(result, services.caserecord, state);
    screen_.showOpenedClientFile(path);
  } catch (const std::exception& e) {
    state.oold = 0;
    state.f7old = 0;
    services.dialogs.message("The file " + path + " could not be opened.\r\r" + e.what(), Buttons::OK,
                             Icon::Exclamation);
  }
}

void ClientFileCommands::save() {
  ProgramServices& services = screen_.services();
  MainScreenState& state = services.state;
  try {
    std::optional<std::string> chosen = fileDialogs_.saveFile(dialogRequest("Save File"));
    if (!chosen) return;
    state.temp = *chosen;
    SaveRequest request;
    request.chosenName = *chosen;
    request.passwordOption = screen_.Check21->isChecked();
    // Without the seam, showWeekly keeps the request's default.
    if (screen_.seams().viewingOptions) request.showWeekly = screen_.seams().viewingOptions().showweekly == 1;
    request.refreshFileList = [this] { screen_.Dir1->refresh(); };
    saveClientFile(request, services.caserecord, calc_, state, services.dialogs);
  } catch (const std::exception& e) {
    services.dialogs.message(std::string("The file has not been saved.\r\r") + e.what(), Buttons::OK,
                             Icon::Exclamation);
  }
}

}  // namespace nvq
