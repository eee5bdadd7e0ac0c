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

TEST(CloseSignalListener, TheCopyStillRunningTakesTheSignalOverWhenTheFirstEnds) {
  ScratchFolder dir;
  ScopedEnv runtime("XDG_RUNTIME_DIR", dir.str());
  const std::string caption = "NORVANE 2006 - MAIN SCREEN - DRUSSEL & KARVEY PUBLISHING";
  auto first = std::make_unique<nvq::CloseSignalListener>(caption);
  ASSERT_TRUE(first->listen());
  nvq::CloseSignalListener second(caption);
  int secondCloses = 0;
  QObject::connect(&second, &nvq::CloseSignalListener::closeRequested, [&] { ++secondCloses; });
  std::string error;
  EXPECT_FALSE(second.listen(&error));
  EXPECT_NE(error.find("another copy"), std::string::npos) << error;
  EXPECT_TRUE(second.isWaitingToTakeOver());

  first.reset();  // the first copy ends
  QElapsedTimer guard;
  guard.start();
  while (!second.isListening() && guard.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_TRUE(second.isListening());
  EXPECT_FALSE(second.isWaitingToTakeOver());

  auto sent = std::async(std::launch::async, [] {
    return nvq::platform::LocalCloseSignalSender(std::nullopt, 3s, 100ms).sendAltF9("NORVANE");
  });
  guard.restart();
  while (secondCloses == 0 && guard.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(secondCloses, 1);
  EXPECT_EQ(sent.get(), nvq::platform::CloseSignalResult::Delivered);
}

TEST(CloseSignalListener, WithoutAnotherCopyThereIsNothingToWaitFor) {
  ScratchFolder dir;
  nvq::CloseSignalListener listener("NORVANE");
  EXPECT_FALSE(listener.listen(nullptr, dir.str() + "/no-such-folder/close.sock"));
  EXPECT_FALSE(listener.isWaitingToTakeOver());
}

}  // namespace
