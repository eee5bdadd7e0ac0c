// The companion programs as the main program finds them: by their names in the program
// folder. The registrar, which shows nothing, is run for real in a private home.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "support/scratch.h"

namespace {

namespace fs = std::filesystem;

// NVQ_PROGRAM_DIR is set by the build. A missing program already fails the regular-file check, and
// access then tells whether the user running the test may execute it.
TEST(CompanionPrograms, AllSevenLandInTheProgramFolder) {
  for (const char* name : {"2006-Norvane-Checking-For-Updates", "2006-NVQ-register", "nvq-viewguide", "nvq-help",
                           "nvqcopy", "nvq-createicon", "nvq-reinstall"}) {
    fs::path program = fs::path(NVQ_PROGRAM_DIR) / name;
    EXPECT_TRUE(fs::is_regular_file(program)) << program;
    EXPECT_EQ(::access(program.c_str(), X_OK), 0) << program;
  }
}

TEST(CompanionPrograms, TheRegistrarRegistersQuietlyAndEnds) {
  nvq::testing::ScratchFolder home;
  fs::create_directories(home / "bin");  // PATH without the desktop tools
  std::string program = std::string(NVQ_PROGRAM_DIR) + "/2006-NVQ-register";
  // execve replaces the whole environment, so the registrar sees these four variables and nothing
  // of the tester's own session.
  std::vector<std::string> env = {"HOME=" + home.str(), "XDG_DATA_HOME=" + home.str() + "/share",
                                  "XDG_CONFIG_HOME=" + home.str() + "/config", "PATH=" + home.str() + "/bin"};
  std::vector<char*> envp;
  // envp points into the strings of env, so env must stay unchanged and alive until the last run.
  // The closing null pointer marks the end for execve.
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  for (int run = 0; run < 2; ++run) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child does nothing but exec. If that fails, _exit leaves without running the test
    // program's exit handlers, and 127 reaches the parent as a failing status.
    if (pid == 0) {
      char* argv[] = {program.data(), nullptr};
      ::execve(program.c_str(), argv, envp.data());
      ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  std::string registry = nvq::testing::readFile(home / "config/norvane2006/registry.reg");
  // In the registry file @ is a key's default value and inner quotes carry a backslash, so the
  // line reads @="\"<folder>/xnvq06\" %1".
  EXPECT_NE(registry.find("@=\"\\\"" + std::string(NVQ_PROGRAM_DIR) + "/xnvq06\\\" %1\""), std::string::npos)
      << registry;
  EXPECT_TRUE(fs::exists(home / "share/applications/norvane2006.desktop"));
  EXPECT_TRUE(fs::exists(home / "share/mime/packages/norvane2006.xml"));
}

}  // namespace
