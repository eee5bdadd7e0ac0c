/*
 * Starts real programs and small shell scripts and checks what reaches them and what comes back to
 * the caller. A plain start returns without waiting for the program, so tests that need its output
 * have it write a file and wait for that file before reading. Failures come back in the result,
 * even those that exec finds in the child; a watched start also waits a while for an early bad
 * exit. The started program is not left as a child of this process. The last test covers the PATH
 * search alone.
 */
#include "platform/programstarter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/scratch.h"

using namespace nvq::platform;
using nvq::testing::ScopedEnv;
using nvq::testing::ScratchFolder;
using nvq::testing::readFile;
using nvq::testing::splitAtNul;
using nvq::testing::waitForFile;
using nvq::testing::writeArgumentRecorder;
using nvq::testing::writeFile;
using nvq::testing::writeScript;

namespace {

class ProgramStarterTest : public ::testing::Test {
 protected:
  ScratchFolder dir;
  LinuxProgramStarter starter;
};

TEST_F(ProgramStarterTest, StartsAProgramWithoutWaitingAndLeavesNoChildBehind) {
  StartResult r = starter.start("/bin/true");
  EXPECT_TRUE(r.started) << r.reason;
  EXPECT_EQ(r.classicErrorNumber(), 0);
  // The program was started by a child that is already reaped; the program itself belongs
  // to someone else, so this process has no child left, running or dead.
  errno = 0;
  // waitpid gives 0 for a child still running and the pid of a dead one; -1 with ECHILD means
  // there is no child at all.
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(ProgramStarterTest, ArgumentsArriveExactlyAsGiven) {
  writeArgumentRecorder(dir / "recorder");
  std::string out = dir / "args";
  // Texts that a shell would split, expand or run, and an empty one: they arrive unchanged only if
  // no shell reads them on the way.
  std::vector<std::string> args = {"C:\\Program Files\\a b.nvq", "\"quoted\"", "it's", "",
                                   "$HOME", "; rm -rf x", "*", "two\nlines", "-n"};
  // The recorder takes its output path first and writes down the arguments after it.
  std::vector<std::string> all = {out};
  all.insert(all.end(), args.begin(), args.end());
  ASSERT_TRUE(starter.start(dir / "recorder", all).started);
  ASSERT_TRUE(waitForFile(out));
  EXPECT_EQ(splitAtNul(readFile(out)), args);
}

TEST_F(ProgramStarterTest, ExeSuffixIsDropped) {
  writeArgumentRecorder(dir / "nvq-help");
  std::string out = dir / "ran";
  ASSERT_TRUE(starter.start(dir / "nvq-help.EXE", {out}).started);
  EXPECT_TRUE(waitForFile(out));
}

TEST_F(ProgramStarterTest, BareNameIsFoundInTheCurrentFolder) {
  writeArgumentRecorder(dir / "nvq-createicon");
  std::string out = dir / "ran";
  std::string before = std::filesystem::current_path().string();
  std::filesystem::current_path(dir.path());
  StartResult r = starter.start("nvq-createicon.exe", {out});
  StartResult missing = starter.start("nvq-no-such-program.exe");
  // The folder is put back before the assertions, since a failing ASSERT_TRUE would leave the test
  // with the process still in the scratch folder.
  std::filesystem::current_path(before);
  ASSERT_TRUE(r.started) << r.reason;
  EXPECT_TRUE(waitForFile(out));
  EXPECT_FALSE(missing.started);
  EXPECT_EQ(missing.error, ENOENT);
}

TEST_F(ProgramStarterTest, FailuresAreReportedToTheCaller) {
  writeFile(dir / "plain.txt", "not a program\n");
  writeFile(dir / "garbage", "\x7f\x01\x02 not a program");
  std::filesystem::permissions(dir / "garbage", std::filesystem::perms::owner_all);
  // Exists and may be run, so only exec itself can find out: the failure must still come back.
  writeScript(dir / "badinterpreter", "");
  // writeScript has made the file executable, and writing over it keeps its mode, so the one thing
  // missing is the interpreter it names.
  writeFile(dir / "badinterpreter", "#!/nonexistent/interpreter\n");
  std::filesystem::create_directory(dir / "folder");

  // Each errno has its classic number: ENOENT gives 53, EACCES 70, ENOEXEC 75. A missing
  // interpreter comes back as ENOENT although the script itself exists.
  struct Case {
    std::string program;
    int error;
    int classic;
  } cases[] = {
      {dir / "missing", ENOENT, 53},
      {dir / "missing.exe", ENOENT, 53},
      {dir / "plain.txt", EACCES, 70},
      {dir / "folder", EACCES, 70},
      {dir / "badinterpreter", ENOENT, 53},
      {dir / "garbage", ENOEXEC, 75},
      {"", ENOENT, 53},
  };
  for (const auto& c : cases) {
    StartResult r = starter.start(c.program);
    EXPECT_FALSE(r.started) << c.program;
    EXPECT_EQ(r.error, c.error) << c.program;
    EXPECT_EQ(r.classicErrorNumber(), c.classic) << c.program;
    EXPECT_FALSE(r.reason.empty()) << c.program;
    // The check before a start knows every failure that needs no exec to find.
    if (c.program != dir / "badinterpreter" && c.program != dir / "garbage") {
      StartResult check = starter.canStart(c.program);
      EXPECT_FALSE(check.started) << c.program;
      EXPECT_EQ(check.error, c.error) << c.program;
    }
  }
  EXPECT_TRUE(starter.canStart("sh"));
  EXPECT_TRUE(starter.canStart(dir / "garbage")) << "exec alone can tell";
}

// A watched start tells a program that could not do its work (it ended at once with a
// failure) from one that did or is still at it; an exec failure stays what it was.
TEST_F(ProgramStarterTest, AWatchedStartSeesAProgramThatEndsAtOnceWithAFailure) {
  using std::chrono::milliseconds;
  writeScript(dir / "fails", "exit 3\n");
  writeScript(dir / "succeeds", "exit 0\n");
  writeScript(dir / "killed", "kill -9 $$\n");
  writeScript(dir / "keepsrunning", "sleep 5\n");

  StartResult failed = starter.startAndWatch(dir / "fails", {}, milliseconds(3000));
  EXPECT_FALSE(failed.started);
  EXPECT_EQ(failed.reason, "it ended at once with exit status 3");
  StartResult killed = starter.startAndWatch(dir / "killed", {}, milliseconds(3000));
  EXPECT_FALSE(killed.started);
  // A death by signal 9 is reported the way a shell does it: 128 + 9 = 137.
  EXPECT_EQ(killed.reason, "it ended at once with exit status 137");
  EXPECT_TRUE(starter.startAndWatch(dir / "succeeds", {}, milliseconds(3000)).started);

  const auto before = std::chrono::steady_clock::now();
  EXPECT_TRUE(starter.startAndWatch(dir / "keepsrunning", {}, milliseconds(200)).started);
  // The script sleeps for 5 s, so a watch that waited for its end would go past 4 s.
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(4)) << "the watch ends, the program runs on";

  StartResult missing = starter.startAndWatch(dir / "missing", {}, milliseconds(3000));
  EXPECT_EQ(missing.error, ENOENT);
  EXPECT_EQ(missing.classicErrorNumber(), 53);
  // Nothing is left behind to reap.
  errno = 0;
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(ProgramStarterTest, EnvironmentIsInheritedWithTheChangesAsked) {
  ScopedEnv kept("NVQ_TEST_KEPT", "from the GUI");
  ScopedEnv gone("NVQ_TEST_GONE", "present");
  // ${NAME-unset} prints "unset" for a missing variable but not for an empty one. The output is
  // written to a .part file and then renamed, so the waiting test can't read it half written.
  writeScript(dir / "env", "printf '%s\\0' \"${NVQ_TEST_KEPT-unset}\" \"${NVQ_TEST_GONE-unset}\" "
                           "\"${NVQ_TEST_SET-unset}\" > \"$1.part\" && /bin/mv \"$1.part\" \"$1\"\n");
  starter.setEnvironment("NVQ_TEST_GONE", std::nullopt);
  starter.setEnvironment("NVQ_TEST_SET", "a b");
  std::string out = dir / "env.out";
  ASSERT_TRUE(starter.start(dir / "env", {out}).started);
  ASSERT_TRUE(waitForFile(out));
  EXPECT_EQ(splitAtNul(readFile(out)), (std::vector<std::string>{"from the GUI", "unset", "a b"}));
}

TEST_F(ProgramStarterTest, OpenFilesAreNotPassedOn) {
  int fd = ::open((dir / "held").c_str(), O_CREAT | O_RDWR, 0600);  // no close-on-exec
  ASSERT_GE(fd, 0);
  // dup2 gives the copy a fixed number that the script can look up, and the copy does not have
  // close-on-exec set, so exec alone would pass it on.
  ASSERT_EQ(::dup2(fd, 57), 57);
  writeScript(dir / "fds", "if [ -e /proc/$$/fd/57 ]; then r=leaked; else r=clean; fi\n"
                           "printf '%s' $r > \"$1.part\" && /bin/mv \"$1.part\" \"$1\"\n");
  std::string out = dir / "fds.out";
  ASSERT_TRUE(starter.start(dir / "fds", {out}).started);
  ASSERT_TRUE(waitForFile(out));
  EXPECT_EQ(readFile(out), "clean");
  ::close(57);
  ::close(fd);
}

TEST(FindInPath, TakesTheFirstExecutableFromAbsoluteFoldersOnly) {
  ScratchFolder dir;
  std::filesystem::create_directories(dir.path() / "a");
  std::filesystem::create_directories(dir.path() / "b");
  std::filesystem::create_directories(dir.path() / "c");
  // Comes first among the absolute folders but may not be run, so the search has to pass over it.
  writeFile(dir / "a/tool", "not executable");
  writeScript(dir / "b/tool", "");
  writeScript(dir / "c/tool", "");
  std::string before = std::filesystem::current_path().string();
  // This folder holds an executable tool, so a search through the empty or the "." entry would
  // find it and give a wrong result below.
  std::filesystem::current_path(dir.path() / "c");
  // The empty and the relative entry would mean the current folder: never searched.
  auto found = findInPath("tool", ":.:" + dir / "a" + ":" + dir / "b/" + ":" + dir / "c");
  auto none = findInPath("tool", ":.:" + dir / "a");
  std::filesystem::current_path(before);
  EXPECT_EQ(found, dir / "b/tool");
  EXPECT_EQ(none, std::nullopt);
  // b/tool does exist under this folder, but a name with a slash in it is not searched for.
  EXPECT_EQ(findInPath("b/tool", dir.str()), std::nullopt);
}

}  // namespace
