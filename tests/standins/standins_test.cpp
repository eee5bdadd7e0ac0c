// The stand-in programs as the main program starts them, with a fake desktop opener and
// word processor on PATH that note what they were given.
#include <gtest/gtest.h>

#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

#include "support/scratch.h"

using nvq::testing::ScratchFolder;
using nvq::testing::readFile;
using nvq::testing::splitAtNul;
using nvq::testing::waitForFile;
using nvq::testing::writeFile;
using nvq::testing::writeScript;

namespace {

using Words = std::vector<std::string>;

class StandinTest : public ::testing::Test {
 protected:
  StandinTest() {
    std::filesystem::create_directories(dir.path() / "bin");
    std::filesystem::create_directories(dir.path() / "work");
    std::filesystem::create_directories(dir.path() / "tmp");
    recorder(dir / "bin/xdg-open", opened);
  }
  // A program that notes its arguments in `out`.
  static void recorder(const std::string& path, const std::string& out) {
    writeScript(path, "printf '%s\\0' \"$@\" > '" + out + ".part' && /bin/mv '" + out + ".part' '" + out + "'\n");
  }
  // Runs a program of the program folder from the work folder and gives its exit code.
  int run(const std::string& program, const Words& args) {
    std::string path = std::string(NVQ_PROGRAM_DIR) + "/" + program;
    const std::string errors = dir / "stderr";
    pid_t pid = ::fork();
    if (pid == 0) {
      if (::chdir((dir / "work").c_str()) != 0) ::_exit(126);
      if (!std::freopen(errors.c_str(), "w", stderr)) ::_exit(126);
      ::setenv("PATH", (dir / "bin").c_str(), 1);
      ::setenv("TMPDIR", (dir / "tmp").c_str(), 1);
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);  // messages go to standard error only
      std::vector<char*> argv{path.data()};
      Words copy = args;
      for (auto& a : copy) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(path.c_str(), argv.data());
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  ScratchFolder dir;
  std::string opened = dir / "opened";
};

TEST_F(StandinTest, LauncherOpensTheTemporaryDocumentAsRtfInTheChosenWordProcessor) {
  std::string wpOut = dir / "wp-args";
  recorder(dir / "bin/my writer", wpOut);
  writeFile(dir / "work/nvqwpcheck.txt", "\"" + dir / "bin/my writer" + "\" --norestore\r\n");
  std::string document = dir / "work/~Cover_Page.tmp";
  writeFile(document, "{\\rtf1\\ansi cover}");

  EXPECT_EQ(run("nvq-wp", {document}), 0);
  ASSERT_TRUE(waitForFile(wpOut));
  Words args = splitAtNul(readFile(wpOut));
  ASSERT_EQ(args.size(), 2u);
  EXPECT_EQ(args[0], "--norestore");
  EXPECT_EQ(std::filesystem::path(args[1]).filename(), "~Cover_Page.rtf");
  EXPECT_EQ(readFile(args[1]), "{\\rtf1\\ansi cover}");
}

TEST_F(StandinTest, LauncherFallsBackToTheDesktopAndReportsAMissingDocument) {
  writeFile(dir / "work/nvqwpcheck.txt", "C:\\PROGRA~1\\MICROS~1\\OFFICE11\\WINWORD.EXE\r\n");
  writeFile(dir / "work/questionaire.rtf", "{\\rtf1 q}");
  EXPECT_EQ(run("nvq-wp", {dir / "work/questionaire.rtf"}), 0);
  ASSERT_TRUE(waitForFile(opened));
  const Words args = splitAtNul(readFile(opened));
  ASSERT_EQ(args.size(), 1u);
  EXPECT_NE(args[0], dir / "work/questionaire.rtf") << "the blank form itself is never handed over";
  EXPECT_EQ(std::filesystem::path(args[0]).filename(), "questionaire.rtf");
  EXPECT_EQ(readFile(args[0]), "{\\rtf1 q}");
  const std::string said = readFile(dir / "stderr");
  EXPECT_NE(said.find("The word processor you chose could not be started:\nC:\\PROGRA~1"), std::string::npos) << said;
  EXPECT_NE(said.find("opened with " + dir / "bin/xdg-open" + " instead"), std::string::npos) << said;

  EXPECT_EQ(run("nvq-wp", {dir / "work/~gone.tmp"}), 1);
  EXPECT_EQ(run("nvq-wp", {}), 1);
}

// A word processor that cannot start (it ends at once with a failure), and a desktop opener
// that knows no program for RTF: the launcher says what it tried and keeps no copy.
TEST_F(StandinTest, LauncherReportsAWordProcessorThatCannotStart) {
  writeScript(dir / "bin/libreoffice", "exit 1\n");
  writeScript(dir / "bin/xdg-open", "exit 4\n");
  std::string document = dir / "work/~form1.tmp";
  writeFile(document, "{\\rtf1\\ansi form 1}");

  EXPECT_EQ(run("nvq-wp", {document}), 1);
  const std::string said = readFile(dir / "stderr");
  EXPECT_NE(said.find("could not be opened in a word processor"), std::string::npos) << said;
  EXPECT_NE(said.find(dir / "bin/libreoffice: it ended at once with exit status 1"), std::string::npos) << said;
  EXPECT_NE(said.find(dir / "bin/xdg-open: it ended at once with exit status 4"), std::string::npos) << said;
  EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "tmp")) << "no private copy is left";

  // LibreOffice that starts takes the document; the desktop opener is not asked.
  const std::string wpOut = dir / "wp-args";
  recorder(dir / "bin/libreoffice", wpOut);
  EXPECT_EQ(run("nvq-wp", {document}), 0);
  ASSERT_TRUE(waitForFile(wpOut));
  EXPECT_EQ(std::filesystem::path(splitAtNul(readFile(wpOut)).at(0)).filename(), "~form1.rtf");
}

TEST_F(StandinTest, LinkRelayOpensWebAddressesOnly) {
  const std::string address = "https://www.example.com/cgi-bin/2007status?email=a%40b.com";
  EXPECT_EQ(run("linkrelay", {address}), 0);
  ASSERT_TRUE(waitForFile(opened));
  EXPECT_EQ(splitAtNul(readFile(opened)), Words{address});
  std::filesystem::remove(opened);

  EXPECT_EQ(run("linkrelay", {"file:///etc/passwd"}), 1);
  EXPECT_EQ(run("linkrelay", {dir / "bin/xdg-open"}), 1);
  EXPECT_EQ(run("linkrelay", {}), 2);
  EXPECT_EQ(run("linkrelay", {"http://a.example", "http://b.example"}), 2);
  EXPECT_FALSE(std::filesystem::exists(opened));
}

// xdg-open without a browser to hand the address to ends at once with status 3: the user
// is told, where before the click came to nothing.
TEST_F(StandinTest, LinkRelaySaysSoWhenNoBrowserOpensTheAddress) {
  writeScript(dir / "bin/xdg-open", "echo 'xdg-open: no method available for opening' >&2\nexit 3\n");
  EXPECT_EQ(run("linkrelay", {"http://www.example.com/forms/"}), 1);
  const std::string said = readFile(dir / "stderr");
  EXPECT_NE(said.find("Unable to open the web address http://www.example.com/forms/"), std::string::npos) << said;
  EXPECT_NE(said.find("found no web browser for it (it ended at once with exit status 3)"), std::string::npos)
      << said;
}

TEST_F(StandinTest, NotepadHandsAnExistingTextFileToTheDesktop) {
  const std::string list = dir / "work/nvqsrtx.txt";
  writeFile(list, "STORY - Example 10%\r\n");
  EXPECT_EQ(run("notepad", {"nvqsrtx.txt"}), 0);  // relative to the current folder
  ASSERT_TRUE(waitForFile(opened));
  EXPECT_EQ(splitAtNul(readFile(opened)), Words{list});
  std::filesystem::remove(opened);

  EXPECT_EQ(run("notepad", {"https://www.example.com/"}), 1);
  EXPECT_EQ(run("notepad", {dir / "work"}), 1);  // a folder is no text file
  EXPECT_EQ(run("notepad", {}), 2);
  EXPECT_FALSE(std::filesystem::exists(opened));
}

TEST_F(StandinTest, ChooserIsInstalledBesideThem) {
  EXPECT_EQ(::access((std::string(NVQ_PROGRAM_DIR) + "/nvqwpselect").c_str(), X_OK), 0);
}

}  // namespace
