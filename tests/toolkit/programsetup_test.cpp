// What every program sets up at start and what it costs while the program runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <filesystem>
#include <fstream>
#include <string>

#include "toolkit/programsetup.h"

namespace {

int pooledThreads() {
  int n = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (name == "Thread (pooled)") ++n;
  }
  return n;
}

// Qt paints a tall scroll bar's groove in bands on its thread pool; once the program is set
// up, two helper threads paint them all, where there used to be one a processor.
TEST(ProgramSetup, PaintingATallWindowKeepsTwoHelperThreadsAtMost) {
  nvq::setUpProgram();
  QScrollBar bar(Qt::Vertical);
  bar.setRange(0, 5000);
  bar.setPageStep(900);
  bar.resize(16, 980);
  QImage painted(bar.size(), QImage::Format_RGB32);
  for (int i = 0; i < 3; ++i) bar.render(&painted);
  // Idle pooled threads stay for half a minute, so all that painted are still there.
  EXPECT_LE(pooledThreads(), 2);
}

}  // namespace
