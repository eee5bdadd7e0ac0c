#pragma once
// A main screen on a scratch program folder, with scripted dialogs and a recording program
// starter. The current folder is the program folder while the test runs, as in the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <unistd.h>

#include "common/caserecord.h"
#include "common/mainscreenstate.h"
#include "mainscreen/ui/mainscreen.h"
#include "support/fakeplatform.h"
#include "support/scratch.h"
#include "support/scripteddialogs.h"
#include "toolkit/twips.h"

namespace nvq::testing {

inline QPoint twipsPoint(int left, int top) { return twips::point(left, top); }

class ScopedCurrentFolder {
 public:
  explicit ScopedCurrentFolder(const std::string& folder) {
    char buf[4096];
    if (::getcwd(buf, sizeof buf)) old_ = buf;
    if (::chdir(folder.c_str()) != 0) ADD_FAILURE() << "cannot enter " << folder;
  }
  ~ScopedCurrentFolder() {
    if (!old_.empty() && ::chdir(old_.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << old_;
  }

 private:
  std::string old_;
};

class MainScreenTest : public ::testing::Test {
 protected:
  std::string programFolder() const { return folder.str() + "/"; }
  std::string file(const std::string& name) const { return folder / name; }

  MainScreen& make(const std::string& commandLine = {}) {
    screen = std::make_unique<MainScreen>(
        ProgramServices{record, state, dialogs, starter, programFolder(), commandLine,
                        "http://www.norvane.example", [this] { ++ended; }},
        seams);
    return *screen;
  }
  // A main screen after its load, as the user first sees it.
  MainScreen& loaded(const std::string& commandLine = {}) {
    make(commandLine);
    EXPECT_TRUE(screen->load());
    return *screen;
  }

  std::vector<std::string> started() const {
    std::vector<std::string> programs;
    for (const auto& c : starter.calls()) programs.push_back(c.program);
    return programs;
  }

  ScratchFolder folder;
  ScopedCurrentFolder inFolder{folder.str()};
  Caserecord record;
  MainScreenState state;
  ScriptedDialogs dialogs;
  FakeProgramStarter starter;
  WindowSeams seams;
  int ended = 0;
  std::unique_ptr<MainScreen> screen;

  void TearDown() override { screen.reset(); }
};

}  // namespace nvq::testing
