#pragma once
// A program folder of its own, scripted dialogs, a fake program starter and a stand-in main
// screen for the small windows around the main screen.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "../../support/fakeplatform.h"
#include "../../support/scratch.h"
#include "../../support/scripteddialogs.h"
#include "mainscreen/ui/satellitecontext.h"
#include "toolkit/activation.h"

namespace nvq::testing {

class SatelliteTest : public ::testing::Test {
 protected:
  SatelliteTest() {
    WindowActivation::instance().track(&mainScreen, [] {});
    mainScreen.move(100, 80);
  }
  ~SatelliteTest() override {
    for (auto& w : windows_) delete w.data();
  }

  std::string programFolder() const { return folder.str() + "/"; }
  std::string file(const std::string& name) const { return folder / name; }
  SatelliteContext context() {
    return {dialogs, starter, programFolder(), [this] { return mainScreen.pos(); },
            [this] {
              ++mainScreenShown;
              mainScreen.show();
            },
            [this] { return clientFolder; }};
  }
  // The window is deleted at the end of the test unless it has closed itself before.
  template <class W>
  W* keep(W* window) {
    windows_.emplace_back(window);
    return window;
  }
  // Runs what close() has left for later, so a window that closed itself is gone.
  static void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void activate(QWidget* w) { WindowActivation::instance().windowActivated(w); }

  std::vector<std::string> startedPrograms() const {
    std::vector<std::string> names;
    for (const auto& c : starter.calls()) names.push_back(c.program);
    return names;
  }

  static QImage shoot(QWidget* w, const std::string& name) {
    w->show();
    QCoreApplication::processEvents();
    QImage image = w->grab().toImage();
    QString dir = QString(NVQ_BUILD_DIR) + "/screenshots";
    QDir().mkpath(dir);
    QString path = dir + "/" + QString::fromStdString(name) + ".png";
    EXPECT_TRUE(image.save(path)) << path.toStdString();
    return image;
  }

  ScratchFolder folder;
  ScriptedDialogs dialogs;
  FakeProgramStarter starter;
  QWidget mainScreen;
  int mainScreenShown = 0;
  std::string clientFolder;  // what the main screen's client-file list shows

 private:
  std::vector<QPointer<QWidget>> windows_;
};

}  // namespace nvq::testing
