/*
 * Checks that a request sent to a listener's socket reaches the Qt event loop as closeRequested,
 * and that a second listener takes the socket over once the first has ended. The tests turn the
 * event loop by hand with processEvents, so nothing arrives or is taken over unless the main
 * thread keeps pumping. Senders therefore run on another thread, and their result is collected
 * only after the pumping loop. The last test uses a forked process as the first copy, because an
 * abrupt end cannot be acted out inside the test program.
 */
#include "toolkit/closesignal_qt.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <future>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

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
  // The 5000 ms bound turns a request that never arrives into a failed expectation instead of a
  // hang.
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
  // False is not final here: the listener stays waiting, and isListening() turns true later from
  // the event loop, with no second call to listen().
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
  // The folder does not exist, so listen() fails with no other copy involved.
  EXPECT_FALSE(listener.listen(nullptr, dir.str() + "/no-such-folder/close.sock"));
  EXPECT_FALSE(listener.isWaitingToTakeOver());
}

// The first copy ends the way Alt+F9 ends it, at once, leaving its socket file behind.
TEST(CloseSignalListener, TheSignalIsTakenOverFromACopyThatEndedAtOnce) {
  ScratchFolder dir;
  ScopedEnv runtime("XDG_RUNTIME_DIR", dir.str());
  int ready[2], quit[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(quit), 0);
  pid_t first = ::fork();
  ASSERT_GE(first, 0);
  // The child leaves only through _exit, which runs no destructors, so the server cannot tidy up
  // after itself and the child never returns into the test runner.
  if (first == 0) {
    nvq::platform::CloseSignalServer server("NORVANE 2006 - MAIN SCREEN", [] {});
    if (!server.listen()) ::_exit(2);
    (void)!::write(ready[1], "r", 1);
    for (;;) {
      pollfd p[2] = {{server.fd(), POLLIN, 0}, {quit[0], POLLIN, 0}};
      ::poll(p, 2, -1);
      if (p[1].revents) ::_exit(0);
      if (p[0].revents) server.handleReadable();
    }
  }
  char byte;
  // Blocks until the child has written its byte, which it does only after listen() succeeded;
  // otherwise the second copy might get the socket first.
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);

  nvq::CloseSignalListener second("NORVANE 2006 - MAIN SCREEN");
  EXPECT_FALSE(second.listen());
  EXPECT_TRUE(second.isWaitingToTakeOver());
  QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
  (void)!::write(quit[1], "q", 1);
  // Once waitpid returns the first copy is gone, so the time limit below covers the takeover
  // alone.
  int status = 0;
  ::waitpid(first, &status, 0);
  QElapsedTimer guard;
  guard.start();
  while (!second.isListening() && guard.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_TRUE(second.isListening());
  for (int fd : {ready[0], ready[1], quit[0], quit[1]}) ::close(fd);
}

}  // namespace
