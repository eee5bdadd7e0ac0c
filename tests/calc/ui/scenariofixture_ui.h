#pragma once
// The two scenario calculators over a real calculation, Reverse as the main screen wires
// it and the real Worksheet Form 1 with a viewer that records what it was handed.
#include <QCoreApplication>
#include <QEvent>
#include <memory>

#include "calc/scenariofixture.h"
#include "calc/ui/pagesfixture.h"
#include "calc/ui/scenariocalculators.h"
#include "documents/form1fixture.h"
#include "toolkit/activation.h"

namespace nvq::testing {

class ScenarioWindowsTest : public PagesTest {
 protected:
  ScenarioWindowsTest() {
    calculator = std::make_unique<Calculator>(record, state, mainScreen, twenty, forwarding, dialogs,
                                              NVQ_SOURCE_DIR "/tests/calc/data",
                                              folder / "xnvqnet06.dat");
    reverse = std::make_unique<Reverse>(record, state, mainScreen, *calculator, dialogs, screen,
                                        std::function<void()>{});
    mainScreen.startdir = programFolder();
    windows = std::make_unique<ScenarioCalculators>(record, state, forwarding.everyOtherYearValues,
                                                    forwarding.sharedCustodyValues, *calculator,
                                                    dialogs, starter, programFolder());
    windows->doform1 = [this] {
      ++builds;
      form1.doform1();
    };
    windows->pressReverse = [this] {
      ++reversePresses;
      reverse->press();
    };
    windows->showPreview = [this] { ++previewShown; };
    windows->showMainScreen = [this] { ++mainScreenShown; };
    // Another of the program's windows, to take the activation from a calculator.
    WindowActivation::instance().track(&other, {});
    record.name1 = "Ann";
    record.name2 = "Bob";
    record.childrenforsupport = "2";
    record.visitdays = "0 to 127";
    record.dependents1 = "2";
    record.filingstatus1 = "Head of House";
    record.dependents2 = "0";
    record.filingstatus2 = "Single";
    record.petitioner = "NC";
    record.represent = "Petitioner";
  }
  ~ScenarioWindowsTest() override {
    windows.reset();
    WindowActivation::instance().untrack(&other);
  }

  // The window system activates only a shown window.
  static void activate(QWidget* w) {
    w->show();
    WindowActivation::instance().windowActivated(w);
  }
  void activateOther() { activate(&other); }
  // Windows closed with their delete-on-close attribute go at the next turn of the loop.
  static void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  std::map<std::string, std::string> snapshot() const {
    std::map<std::string, std::string> m;
    record.forEachField([&](const char* name, const FieldBase& f, int, const char*) { m[name] = f.text(); });
    return m;
  }
  int runs() { return forwarding.runsSinceLastAsked(); }

  ForwardingOutput forwarding;
  FakeMainScreen screen;
  std::unique_ptr<Reverse> reverse;
  ViewingOptions options;
  int twentyPercentOn = 0;
  RecordingViewer viewer;
  DocumentContext context{record, state, mainScreen, options, twentyPercentOn,
                          forwarding.everyOtherYearValues, forwarding.sharedCustodyValues, dialogs,
                          viewer,
                          [this] {
                            calculator->calc();
                            return calculator->lastRunFailed() ? 53 : 0;
                          },
                          [] { return 0; }};
  WorksheetForm1 form1{context};
  std::unique_ptr<ScenarioCalculators> windows;
  QWidget other;
  int builds = 0, reversePresses = 0, previewShown = 0, mainScreenShown = 0;
};

}  // namespace nvq::testing
