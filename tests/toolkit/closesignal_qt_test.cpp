#include "toolkit/closesignal_qt.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <future>

#include "support/scratch.h"

using namespace std::chrono_literals;
using nvq::testing::ScopedEnv;
using nvq::testing::ScratchFolder;

namespace {

TEST(CloseSignalListener, EventLoopDeliversTheUpdateCheckersRequest) {
  ScratchFolder dir;
  ScopedEnv runtime("XDG_RUNTIME_DIR", dir.str());
  auto listener = std::make_unique<nvq::CloseSignalListener>("NORVANE 2006 - MAIN SCREEN - DRUSSEL & KARVEY PUBLISHING");
  int requests = 0;
  QObject::connect(listener.get(), &nvq::CloseSignalListener::closeRequested, [&] { ++requests; });
  std::string error;
  ASSERT_TRUE(listener->listen(&error)) << error;

  auto sent = std::async(std::launch::async, [] {
    return nvq::platform::LocalCloseSignalSender(std::nullopt, 3s, 3s).sendAltF9("NORVANE");
  });
  QElapsedTimer guard;
  guard.start();
  while (requests == 0 && guard.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(requests, 1);
  listener.reset();  // the program ends
  EXPECT_EQ(sent.get(), nvq::platform::CloseSignalResult::Delivered);
}

}  // namespace
