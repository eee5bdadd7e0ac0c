/*
 * Runs small scripts through startWatched and checks the success flag its callback reports,
 * processing events by hand since no event loop runs here.
 */
#include "toolkit/watchedprogram.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <optional>

#include "support/scratch.h"

namespace {

using nvq::testing::ScratchFolder;
using nvq::testing::writeScript;

// Taken by reference so the loop sees the callback's write. After five seconds it returns empty,
// which equals neither true nor false, so the caller's check fails.
std::optional<bool> waitForEnd(const std::optional<bool>& outcome) {
  QElapsedTimer guard;
  guard.start();
  while (!outcome && guard.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return outcome;
}

TEST(StartWatched, TellsWhetherTheProgramDidItsWork) {
  ScratchFolder dir;
  writeScript(dir / "works", "exit 0\n");
  writeScript(dir / "fails", "echo 'could not' >&2; exit 1\n");
  struct Case {
    std::string program;
    // The script is written as "works" but started as "works.exe", and must still succeed.
    bool succeeded;
  } cases[] = {{dir / "works.exe", true}, {dir / "fails", false}};
  for (const auto& c : cases) {
    std::optional<bool> outcome;
    ASSERT_TRUE(nvq::startWatched(c.program, [&outcome](bool ok) { outcome = ok; })) << c.program;
    EXPECT_EQ(waitForEnd(outcome), c.succeeded) << c.program;
  }
}

TEST(StartWatched, AProgramThatCannotStartIsSaidSoAtOnceAndNeverEnds) {
  ScratchFolder dir;
  bool called = false;
  EXPECT_FALSE(nvq::startWatched(dir / "missing", [&called](bool) { called = true; }));
  // A callback queued by mistake would run here, before the check.
  QCoreApplication::processEvents();
  EXPECT_FALSE(called);
}

}  // namespace
