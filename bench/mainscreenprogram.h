#pragma once
// The real main screen as the program wires it for the benchmarks that drive it: a program
// folder of its own with the guideline schedule, the calculation, the Reverse and Split
// buttons (whose offset runs after every recalculation), message boxes that answer at once,
// and keys sent to the window as the window system sends them.
#include <QApplication>
#include <QKeyEvent>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "calc/calculator.h"
#include "calc/twentypercent.h"
#include "common/calcstate.h"
#include "common/caserecord.h"
#include "common/mainscreenstate.h"
#include "mainscreen/ui/custodybuttons.h"
#include "mainscreen/ui/mainscreen.h"
#include "platform/programstarter.h"
#include "eventwait.h"

namespace nvq::bench {

// Answers every message box as its default would be left alone, every question with Yes,
// and counts them.
class AnsweringDialogs : public Dialogs {
 public:
  Answer messageBox(const Message& m) override {
    ++shown;
    last = m.text;
    return m.buttons == Buttons::OK ? Answer::OK : Answer::Yes;
  }
  std::optional<std::string> inputBox(const InputRequest&) override { return std::nullopt; }
  int shown = 0;
  std::string last;
};

class NoPrograms : public platform::ProgramStarter {
 public:
  platform::StartResult start(const std::string&, const std::vector<std::string>&) override { return {}; }
  platform::StartResult canStart(const std::string&) const override { return {}; }
};

struct MainScreenProgram {
  MainScreenProgram() {
    namespace fs = std::filesystem;
    std::string tmpl = (fs::temp_directory_path() / "nvq-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    folder = tmpl;
    for (const char* schedule : {"nvqnoc1", "nvqnoc2", "nvqnoc3", "nvqnoc4", "nvqnoc5"})
      fs::copy_file(fs::path(NVQ_PROGRAM_DIR) / schedule, folder / schedule);
    if (::chdir(folder.c_str()) != 0) std::abort();
    programFolder = folder.string() + "/";
    screen = std::make_unique<MainScreen>(
        ProgramServices{record, state, dialogs, starter, programFolder, {}, "http://www.norvane.example", [] {}});
    calculator = std::make_unique<Calculator>(record, calcState, state, twenty, *screen, dialogs, programFolder,
                                              (folder / "net.dat").string());
    screen->seams().calc = [this] { calculator->calc(); };
    custody = std::make_unique<CustodyButtons>(*screen, *calculator, calcState);
  }
  ~MainScreenProgram() {
    custody.reset();
    screen.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  // The load and the first showing, as the start-up does them.
  void showLoaded() {
    screen->load();
    screen->show();
    screen->activateWindow();
    // On a window manager the keys reach the window once it has been made active.
    processEventsUntil([this] { return screen->isActiveWindow(); }, std::chrono::seconds(5), 10);
    QApplication::processEvents();
  }

  // Loaded and shown on the income section, with the other parent earning and two
  // children: a wage typed for the first parent changes the support.
  void showOnIncomes() {
    showLoaded();
    record.wage2 = "31000.00";
    record.childrenforsupport = "2";
    screen->selectSection(2);
  }

  void key(Qt::Key k, const QString& text = {}) {
    QWindow* window = screen->windowHandle();
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
    QCoreApplication::sendEvent(window, &release);
  }
  void type(const std::string& digits) {
    for (char c : digits) key(static_cast<Qt::Key>(Qt::Key_0 + (c - '0')), QString(QChar(c)));
  }

  std::filesystem::path folder;
  std::string programFolder;
  Caserecord record;
  MainScreenState state;
  CalcState calcState;
  TwentyPercentFlags twenty;
  AnsweringDialogs dialogs;
  NoPrograms starter;
  std::unique_ptr<MainScreen> screen;
  std::unique_ptr<Calculator> calculator;
  std::unique_ptr<CustodyButtons> custody;
};

}  // namespace nvq::bench
