#pragma once
// The start-up window, Form3: a small box that stands on the screen while the program
// starts. Its load warns when another copy runs, records the program folder, obtains the
// installation's firm name (asked for once, at the first start), runs the first-run setup
// on that first start, and shows the main screen, whose load closes this window.
#include <QPushButton>
#include <QWidget>
#include <string>
#include <vector>

#include "common/dialogs.h"
#include "common/mainscreenstate.h"
#include "platform/programstarter.h"

namespace nvq {

class MainScreen;

class StartupWindow : public QWidget {
  Q_OBJECT
 public:
  // `lastYearChoiceFiles`: where last year's installation kept its word-processor choice,
  // in the order they are tried.
  StartupWindow(Dialogs& dialogs, platform::ProgramStarter& starter, std::string programFolder,
                std::vector<std::string> lastYearChoiceFiles, QWidget* parent = nullptr);

  // The load: runs the start-up and shows the main screen. False when the main screen's load
  // refused to go on.
  bool load(bool anotherCopyRunning, MainScreen& mainScreen, MainScreenState& mainScreenState);

  // Public variables of the window.
  std::string firmname;
  std::string startdir;

  // Placed outside the visible area; pressed from code. Its click is the desktop-icon offer.
  QPushButton* Command2;

 private:
  void obtainFirmName(bool& firstStart);
  void firstRunSetup();
  void command2Click();

  Dialogs& dialogs_;
  platform::ProgramStarter& starter_;
  std::string programFolder_;
  std::vector<std::string> lastYearChoiceFiles_;
};

}  // namespace nvq
