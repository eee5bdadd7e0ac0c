#pragma once
// The calculation's input pages over a real calculation: a case record, the synthetic
// guideline schedule of the calculation tests, scripted dialogs, and a scratch program
// folder that is the current folder while the test runs (the colour file is read by its
// bare name). Every recalculation the pages ask for is counted and run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "calc/calcfixture.h"
#include "calc/calculator.h"
#include "support/fakeplatform.h"
#include "support/scratch.h"

namespace nvq::testing {

class PagesTest : public ::testing::Test, public CalculationParts {
 protected:
  PagesTest() {
    char buf[4096];
    if (::getcwd(buf, sizeof buf)) oldFolder_ = buf;
    if (::chdir(folder.str().c_str()) != 0) ADD_FAILURE() << "cannot enter the scratch folder";
    makeCalculator(NVQ_SOURCE_DIR "/tests/calc/data", folder / "xnvqnet06.dat");
    record.wage1 = "60000";
    record.wage2 = "30000";
  }
  ~PagesTest() override {
    if (!oldFolder_.empty() && ::chdir(oldFolder_.c_str()) != 0) ADD_FAILURE() << "cannot go back";
  }

  std::function<void()> counted() {
    return [this] {
      ++recalculations;
      calculator->calc();
    };
  }
  std::string programFolder() const { return folder.str() + "/"; }
  void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }

  // Shows the window and makes it the active one, so that focus moves as the user's would.
  static void showActive(QWidget* w) {
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
  // Types into the box as the user does: focus it, then key by key.
  static void type(QLineEdit* box, const QString& keys) {
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(box, keys);
  }
  // The focus moves to another control: the box is left.
  static void leaveTo(QWidget* next) {
    next->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
  }

  static QImage shoot(QWidget* w, const QString& name) {
    QCoreApplication::processEvents();
    QImage image = w->grab().toImage();
    const QString dir = QStringLiteral(NVQ_BUILD_DIR "/screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(image.save(dir + "/" + name + ".png")) << name.toStdString();
    return image;
  }

  ScratchFolder folder;
  FakeProgramStarter starter;
  int recalculations = 0;

 private:
  std::string oldFolder_;
};

}  // namespace nvq::testing
