// The program-folder recovery that a failed calculation runs.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "calcfixture.h"

namespace {

using nvq::Answer;
using nvq::Buttons;
using nvq::testing::CalcFixture;
namespace fs = std::filesystem;

// Checks what the calculator does when it cannot use its schedule files: it asks the user for a
// folder, stores the answer in a path file and copies it to mainScreen.initdir. The dialogs are
// scripted, so a test queues the expected texts and replies, runs calc() or network(), and then
// looks at the dialogs shown, the path file or initdir. calc() reaches the recovery through a
// failed lookup, while network() starts it directly. An answer already stored in the path file
// keeps later failures silent.
class Network : public CalcFixture {
 protected:
  // Binary mode keeps the \r\n that ends the stored path, so comparisons see the exact bytes on
  // any platform. A file that cannot be opened reads as an empty string.
  std::string pathFileBytes() {
    std::ifstream f(pathFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  // The trailing slash matters: messages and the suggested answer are compared as whole strings
  // that contain it.
  std::string programFolder() { return (tmp / "program").string() + "/"; }
};

TEST_F(Network, FirstFailureAsksForTheFolderAndRecordsIt) {
  auto& calc = ownFolder();
  record.wage1 = "60000.00";  // reaches the lookup; the folder has no schedule
  dialogs.expectMessage("The guideline schedule files")
      .expectMessage("ARE YOU ON A NETWORK?", Answer::Yes)
      .expectInput("Enter the path to the Norvane below.", std::string("  /srv/apps/norvane  "));
  calc.calc();

  // Stops the test on a wrong count, because the lines below index shown() up to 2.
  ASSERT_EQ(dialogs.shown().size(), 3u);
  // What is wrong, beside the question: every missing file, and the folder looked in.
  EXPECT_EQ(dialogs.shown()[0].text,
            "The guideline schedule files \"nvqnoc1\", \"nvqnoc2\", \"nvqnoc3\", \"nvqnoc4\" and \"nvqnoc5\" are "
            "missing from the folder " + programFolder() +
            "\r\rThe support cannot be computed without them. Install the official schedule files \"nvqnoc1\" "
            "to \"nvqnoc5\" in that folder.");
  const auto& question = dialogs.shown()[1];
  EXPECT_EQ(question.title, "Configuration");
  EXPECT_EQ(question.buttons, Buttons::YesNo);
  const auto& prompt = dialogs.shown()[2];
  EXPECT_EQ(prompt.text,
            "Enter the path to the Norvane below.\r\rExample:\rIf the xnvq06.EXE and other files are "
            "found at\rF:\\PUBLIC\\WINAPPS\\xnvq06\r then enter F:\\PUBLIC\\WINAPPS\\xnvq06 below.\r\r");
  EXPECT_EQ(prompt.title, "Norvane 2006");
  // The reply was typed with two spaces on both sides. The stored path is trimmed and ended with
  // \r\n, and initdir gets it without the line end.
  EXPECT_EQ(pathFileBytes(), "/srv/apps/norvane\r\n");
  EXPECT_EQ(mainScreen.initdir, "/srv/apps/norvane");
  EXPECT_FALSE(output.box);

  // From now on a failure passes without a word.
  mainScreen.initdir.clear();
  // initdir was emptied above, so its value coming back shows that this failure fills it again,
  // with the dialog count still at 3.
  calc.calc();
  EXPECT_EQ(dialogs.shown().size(), 3u);
  EXPECT_EQ(mainScreen.initdir, "/srv/apps/norvane");
}

// One file of five missing is named alone; with all five present, the one read is named
// with what is wrong in it.
TEST_F(Network, TheMessageNamesTheMissingFileOrWhyTheOneReadCannotBeUsed) {
  const std::string folder = programFolder();
  fs::create_directories(folder);
  // The temporary stream closes at the end of its statement, so the files are on disk before the
  // message is built. Leaving out nvqnoc4 gives one missing file and the singular wording.
  for (const char* name : {"nvqnoc1", "nvqnoc2", "nvqnoc3", "nvqnoc5"}) std::ofstream(folder + name) << "1,2,3\r\n";
  EXPECT_EQ(nvq::scheduleProblemText(folder, folder + "nvqnoc4", nvq::ScheduleStatus::Missing),
            "The guideline schedule file \"nvqnoc4\" is missing from the folder " + folder +
                "\r\rThe support cannot be computed without it. Install the official schedule files \"nvqnoc1\" to "
                "\"nvqnoc5\" in that folder.");
  std::ofstream(folder + "nvqnoc4") << "1,2,3\r\n";
  // The status passed in picks the reason: the same file gives a message for EndsEarly and an
  // empty string for Found.
  EXPECT_EQ(nvq::scheduleProblemText(folder, folder + "nvqnoc2", nvq::ScheduleStatus::EndsEarly),
            "The guideline schedule file " + folder +
                "nvqnoc2 cannot be used: it ends before the schedule does.\r\rThe support cannot be computed until "
                "it is replaced by the official file.");
  EXPECT_EQ(nvq::scheduleProblemText(folder, folder + "nvqnoc2", nvq::ScheduleStatus::Found), "");
}

TEST_F(Network, NotOnANetworkExplainsBeforeAsking) {
  auto& calc = ownFolder();
  // Answering No puts one more message between the question and the path prompt; the path typed
  // there is then taken as it is after Yes.
  dialogs.expectMessage("ARE YOU ON A NETWORK?", Answer::No)
      .expectMessage(
          "There is a problem finding critical data files. This could be due to other software running "
          "simultaneously.  Attempting to re-establish program file path...")
      .expectInput("Enter the path", std::string("/opt/norvane"));
  calc.network();
  EXPECT_EQ(mainScreen.initdir, "/opt/norvane");
}

TEST_F(Network, TheSuggestedAnswerIsTheProgramFolder) {
  // Keeps the prompt's default text, then hands the request to the scripted base so that the
  // queued reply still applies. The calculator is built by hand below because it must use this
  // dialog object instead of the fixture's.
  struct Capture : nvq::testing::ScriptedDialogs {
    std::string suggested;
    std::optional<std::string> inputBox(const nvq::InputRequest& r) override {
      suggested = r.defaultText;
      return ScriptedDialogs::inputBox(r);
    }
  } capture;
  // nullopt stands for Cancel, which is why the closing message is expected as well.
  capture.expectMessage("ARE YOU ON A NETWORK?", Answer::Yes).expectInput("Enter the path", std::nullopt);
  capture.expectMessage("Unable to find critical files.");
  nvq::Calculator c(record, state, mainScreen, twenty, output, capture, (tmp / "program").string(),
                    pathFile());
  c.network();
  EXPECT_EQ(capture.suggested, programFolder());
}

TEST_F(Network, CancelOrBlankAnswerWritesNothing) {
  auto& calc = ownFolder();
  mainScreen.initdir = "before";
  // No value is Cancel; three spaces trim to nothing and end the same way. Since the first round
  // stores no path, the second round on the same calculator asks again.
  for (std::optional<std::string> reply : {std::optional<std::string>(), std::optional<std::string>("   ")}) {
    dialogs.expectMessage("ARE YOU ON A NETWORK?", Answer::Yes)
        .expectInput("Enter the path", reply)
        .expectMessage(
            "Unable to find critical files.\rPlease exit the program and reinstall the Norvane.  Click the "
            "'ABOUT' button on the main screen to contact us if this problem continues.");
    calc.network();
    EXPECT_FALSE(fs::exists(pathFile()));
    EXPECT_EQ(mainScreen.initdir, "before");
  }
}

// The plain file blocks the folder that the path file belongs in, so the write fails after a good
// answer. initdir must then keep its old value: a folder that was not saved is not taken over.
TEST_F(Network, APathFileThatCannotBeWritten) {
  // A plain file where the configuration folder should be.
  std::ofstream(tmp / "config", std::ios::binary) << "x";
  auto& calc = ownFolder();
  mainScreen.initdir = "before";
  dialogs.expectMessage("ARE YOU ON A NETWORK?", Answer::Yes)
      .expectInput("Enter the path", std::string("/srv/norvane"))
      .expectMessage("Unable to save a critical file!");
  calc.network();
  EXPECT_EQ(mainScreen.initdir, "before");
}

TEST_F(Network, AnEmptyPathFileCountsAsNone) {
  fs::create_directories(fs::path(pathFile()).parent_path());
  // Creates a file of zero bytes; its folder has to exist first, as a stream does not create
  // folders. network() must still ask and then fill the file, not take its mere existence for a
  // recorded path.
  std::ofstream(pathFile(), std::ios::binary);
  auto& calc = ownFolder();
  dialogs.expectMessage("ARE YOU ON A NETWORK?", Answer::Yes)
      .expectInput("Enter the path", std::string("/srv/norvane"));
  calc.network();
  EXPECT_EQ(pathFileBytes(), "/srv/norvane\r\n");
}

TEST(NetworkPathFile, LivesInTheConfigurationFolder) {
  struct Config : nvq::platform::Folders {
    std::string programFolder() const override { return "/opt/norvane/"; }
    std::string configFolder() const override { return "/home/someone/.config/norvane2006/"; }
    std::string desktopFolder() const override { return {}; }
    std::string startMenuFolder() const override { return {}; }
  } folders;
  EXPECT_EQ(nvq::defaultNetworkPathFile(folders), "/home/someone/.config/norvane2006/xnvqnet06.dat");
}

}  // namespace
