#include "platform/instancelock.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/programstarter.h"
#include "support/scratch.h"

using namespace nvq::platform;
using nvq::testing::ScopedEnv;
using nvq::testing::ScratchFolder;

namespace {

// Another copy of the program: a child process that takes the lock and holds it until told
// to end.
class OtherCopy {
 public:
  explicit OtherCopy(const std::string& lockFile) {
    int ready[2], quit[2];
    EXPECT_EQ(::pipe(ready), 0);
    EXPECT_EQ(::pipe(quit), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      ::close(quit[1]);
      FileInstanceLock lock(lockFile);
      char ok = lock.acquire() ? 'y' : 'n';
      (void)!::write(ready[1], &ok, 1);
      char c;
      (void)!::read(quit[0], &c, 1);
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(quit[0]);
    quit_ = quit[1];
    char ok = 0;
    EXPECT_EQ(::read(ready[0], &ok, 1), 1);
    EXPECT_EQ(ok, 'y');
    ::close(ready[0]);
  }
  ~OtherCopy() { end(); }
  void end() {
    if (pid_ <= 0) return;
    // A byte, not the pipe's end: later copies share the write end of this pipe.
    (void)!::write(quit_, "q", 1);
    ::close(quit_);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
  int quit_ = -1;
};

// Asks from a separate process, as a copy started later would.
bool anotherRunningSeenFromOutside(const std::string& lockFile) {
  pid_t pid = ::fork();
  if (pid == 0) ::_exit(FileInstanceLock(lockFile).isAnotherInstanceRunning() ? 1 : 0);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

class InstanceLockTest : public ::testing::Test {
 protected:
  ScratchFolder dir;
  std::string lockFile = dir / "xnvq06.lock";
};

TEST_F(InstanceLockTest, ACopyHoldingTheLockIsSeenUntilItEnds) {
  FileInstanceLock me(lockFile);
  EXPECT_FALSE(me.isAnotherInstanceRunning());
  {
    OtherCopy first(lockFile);
    EXPECT_TRUE(me.isAnotherInstanceRunning());
    OtherCopy second(lockFile);
    first.end();
    // The copy that started first has gone, but one still runs.
    EXPECT_TRUE(me.isAnotherInstanceRunning());
  }
  EXPECT_FALSE(me.isAnotherInstanceRunning());
}

TEST_F(InstanceLockTest, OurOwnLockIsNotAnotherCopyButOthersSeeIt) {
  FileInstanceLock me(lockFile);
  ASSERT_TRUE(me.acquire());
  EXPECT_FALSE(me.isAnotherInstanceRunning());
  // Asking did not give our share away.
  EXPECT_TRUE(anotherRunningSeenFromOutside(lockFile));
  {
    OtherCopy other(lockFile);
    EXPECT_TRUE(me.isAnotherInstanceRunning());
  }
  EXPECT_FALSE(me.isAnotherInstanceRunning());
}

TEST_F(InstanceLockTest, ProgramsWeStartDoNotCarryTheLock) {
  {
    FileInstanceLock me(lockFile);
    ASSERT_TRUE(me.acquire());
    // Outlives the lock; lets go of the test's output so the test run need not wait for it.
    nvq::testing::writeScript(dir / "lingers", "exec >/dev/null 2>&1 </dev/null\nsleep 2\n");
    ASSERT_TRUE(LinuxProgramStarter().start(dir / "lingers").started);
  }
  EXPECT_FALSE(anotherRunningSeenFromOutside(lockFile));
}

TEST_F(InstanceLockTest, DefaultLockLivesInTheRuntimeFolder) {
  ScopedEnv runtime("XDG_RUNTIME_DIR", dir.str());
  FileInstanceLock me;
  ASSERT_TRUE(me.acquire());
  EXPECT_TRUE(std::filesystem::exists(dir / "norvane2006/xnvq06.lock"));
  EXPECT_TRUE(anotherRunningSeenFromOutside(dir / "norvane2006/xnvq06.lock"));
}

}  // namespace
