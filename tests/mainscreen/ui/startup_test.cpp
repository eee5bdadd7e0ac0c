// Start-up: the previous-instance warning, the firm name, the first-run setup and the
// main screen's load, in their order.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/settingsfiles.h"
#include "mainscreen/ui/startupwindow.h"
#include "mainscreenfixture.h"
#include "support/filesafety.h"

namespace fs = std::filesystem;
using namespace nvq;
using namespace nvq::testing;

namespace {

class Startup : public MainScreenTest {
 protected:
  bool start(bool anotherCopyRunning = false) {
    make();
    startup = std::make_unique<StartupWindow>(dialogs, starter, programFolder(),
                                              std::vector<std::string>{lastYear1(), lastYear2()});
    return startup->load(anotherCopyRunning, *screen, state);
  }
  std::string lastYear1() const { return folder / "lastyear1.txt"; }
  std::string lastYear2() const { return folder / "lastyear2.txt"; }
  void TearDown() override {
    startup.reset();
    MainScreenTest::TearDown();
  }
  std::unique_ptr<StartupWindow> startup;
};

TEST_F(Startup, TheFirstStartInItsOrder) {
  dialogs.expectMessage("A copy of the Norvane is already running.  Be careful not to confuse these files.")
      .expectInput("Please enter the name of your law firm or agency.", std::string("Lee & Ames, P.C."))
      .expectMessage("Would you like to create a desktop icon?", Answer::Yes);
  ASSERT_TRUE(start(true));

  EXPECT_EQ(started(), (std::vector<std::string>{"nvq-createicon.exe", file("2006-NVQ-register.exe"),
                                                 file("nvqwpselect.exe"),
                                                 file("2006-Norvane-Checking-For-Updates.exe")}));
  for (const auto& c : starter.calls()) EXPECT_TRUE(c.arguments.empty());
  EXPECT_EQ(startup->firmname, "Lee & Ames, P.C.");
  EXPECT_EQ(startup->startdir, programFolder());
  EXPECT_EQ(state.firmname, "Lee & Ames, P.C.");
  EXPECT_EQ(readFirmNameFile(folder.str()), "Lee & Ames, P.C.");
  EXPECT_EQ(dialogs.shown()[2].buttons, Buttons::YesNo);
  // The main screen's load has run and closed the start-up window; the main screen shows.
  EXPECT_EQ(screen->monthlySupport(), "$50.00");
  EXPECT_TRUE(startup->isHidden());
  EXPECT_TRUE(screen->isVisible());
}

TEST_F(Startup, LaterStartsUseTheStoredFirmNameAndSkipTheSetup) {
  writeFirmNameFile(folder.str(), "Lee & Ames, P.C.");
  ASSERT_TRUE(start());
  EXPECT_EQ(started(), (std::vector<std::string>{file("2006-Norvane-Checking-For-Updates.exe")}));
  EXPECT_EQ(state.firmname, "Lee & Ames, P.C.");
  EXPECT_TRUE(dialogs.shown().empty());
}

// Closed, cancelled or answered with blanks, the question stores no name and comes again at
// the next start, until a name is given; the first-run setup runs once all the same.
TEST_F(Startup, TheFirmNameIsAskedAgainUntilGiven) {
  dialogs.expectInput("Please enter the name", std::nullopt).expectMessage("desktop icon?", Answer::No);
  ASSERT_TRUE(start());
  EXPECT_EQ(startup->firmname, "");
  EXPECT_EQ(state.firmname, "");
  EXPECT_EQ(started()[0], file("2006-NVQ-register.exe"));  // no shortcut maker after No
  EXPECT_EQ(readFirmNameFile(folder.str()).value_or("missing"), "");

  for (std::optional<std::string> answer : {std::optional<std::string>("   "), std::optional<std::string>("Lee & Ames")}) {
    startup.reset();
    screen.reset();
    const std::size_t before = starter.calls().size();
    dialogs.expectInput("Please enter the name", answer);
    ASSERT_TRUE(start());  // the question again, but no desktop-icon offer
    const std::vector<std::string> now = started();
    EXPECT_EQ(std::vector<std::string>(now.begin() + static_cast<long>(before), now.end()),
              (std::vector<std::string>{file("2006-Norvane-Checking-For-Updates.exe")}));
  }
  EXPECT_EQ(state.firmname, "Lee & Ames");
  EXPECT_EQ(readFirmNameFile(folder.str()), "Lee & Ames");

  startup.reset();
  screen.reset();
  const std::size_t asked = dialogs.shown().size();
  ASSERT_TRUE(start());  // given: not asked again
  EXPECT_EQ(dialogs.shown().size(), asked);
  EXPECT_EQ(state.firmname, "Lee & Ames");
}

TEST_F(Startup, AShortcutMakerThatWillNotStartIsReportedAndTheRegistrarsFailureIsNot) {
  starter.fail("nvq-createicon.exe").fail(file("2006-NVQ-register.exe"));
  dialogs.expectInput("law firm", std::string("X"))
      .expectMessage("desktop icon?", Answer::Yes)
      .expectMessage("Unable to create the desktop icon");
  ASSERT_TRUE(start());
  EXPECT_TRUE(screen->isVisible());
}

TEST_F(Startup, LastYearsWordProcessorIsCarriedOver) {
  writeFile(lastYear2(), "C:\\Program Files\\Microsoft Office\\WINWORD.EXE\r\n");
  dialogs.expectInput("law firm", std::string("X")).expectMessage("desktop icon?", Answer::No);
  ASSERT_TRUE(start());
  EXPECT_EQ(readFile(file("nvqwpcheck.txt")), "C:\\Program Files\\Microsoft Office\\WINWORD.EXE\r\n");
  for (const auto& p : started()) EXPECT_NE(p, file("nvqwpselect.exe"));
}

TEST_F(Startup, AnEarlierChoiceOfAnotherWordProcessorIsLeftAlone) {
  writeFile(lastYear1(), "notepad.exe\r\n");
  dialogs.expectInput("law firm", std::string("X")).expectMessage("desktop icon?", Answer::No);
  ASSERT_TRUE(start());
  EXPECT_FALSE(fs::exists(file("nvqwpcheck.txt")));
  for (const auto& p : started()) EXPECT_NE(p, file("nvqwpselect.exe"));
}

// Pipes nobody writes to and links to an endless device in place of the start-up files: the
// start goes on to the main screen; nothing waits or fills the memory, and none of them is
// replaced.
TEST_F(Startup, PipesAndEndlessDevicesInPlaceOfItsFilesDoNotStopTheStart) {
  writeFirmNameFile(folder.str(), "Lee & Ames, P.C.");
  const char* files[] = {"nvqmem.txt",     "nvq2006f.ini",  "nvq-autoupdateconfig.txt", "nvq-passcheck.txt",
                         "nvqsrtx.txt",    "nvqhelp.txt",   "affhelp.txt",              "nvqhistory.txt",
                         "guidelines.rtf", "nvq-ccolor.txt", "nvqtxfont.txt",           "nvq-viewsize.txt",
                         "nvqpr.txt",      "nvq-weekly.txt", "nvq-medpercent.txt",      "nvqwpcheck.txt"};
  bool pipe = true;
  for (const char* name : files) {
    fs::remove(file(name));
    pipe ? makeNamedPipe(file(name)) : makeEndlessFile(file(name));
    pipe = !pipe;
  }
  ASSERT_TRUE(start());
  EXPECT_TRUE(screen->isVisible());
  EXPECT_EQ(screen->monthlySupport(), "$50.00");
  for (const char* name : files) EXPECT_FALSE(fs::is_regular_file(file(name))) << name << " was replaced";
}

}  // namespace
