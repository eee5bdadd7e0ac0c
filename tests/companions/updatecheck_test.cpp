/*
 * Follows an update check from the names in a downloaded list to the decision to start the
 * updater. The lower tests cover turning a listed name into a path and comparing "name--size"
 * lines with the files on disk, where the first line that differs or cannot be read settles the
 * outcome. The fixture for whole runs adds a fake downloader, dialogs, close signal and starter,
 * and checks how that outcome becomes status texts, a question and a started program. The last
 * tests cover the address the list is fetched from, which is built from a settings file.
 */
#include "companions/updatecheck.h"

#include <gtest/gtest.h>

#include "companions/companionsettings.h"
#include "support/fakeplatform.h"
#include "support/filesafety.h"
#include "support/scratch.h"
#include "support/scripteddialogs.h"

namespace nvq::companions {
namespace {

using testing::readFile;
using testing::ScratchFolder;
using testing::writeFile;
using Outcome = ListComparison::Outcome;

// Backslashes count as slashes before a name is judged, so both spellings of a parent step are
// refused. Only a whole ".." component matters: "..x" is an ordinary name, while "sub/.." is
// refused although it would lead back to the program folder itself.
TEST(ProgramFolderPath, KeepsListedNamesInsideTheProgramFolder) {
  struct Case {
    const char* name;
    const char* expected;  // nullptr: refused
  } cases[] = {
      {"xnvq06.exe", "/p/xnvq06.exe"},
      {"help\\index.htm", "/p/help/index.htm"},
      {"a/b.txt", "/p/a/b.txt"},
      {"..x", "/p/..x"},
      {"", nullptr},
      {"../secret", nullptr},
      {"..\\secret", nullptr},
      {"help\\..\\..\\x", nullptr},
      {"/etc/passwd", nullptr},
      {"\\windows\\x", nullptr},
      {"c:\\autoexec.bat", nullptr},
      {"sub/..", nullptr},
  };
  for (const auto& c : cases) {
    auto path = programFolderPath("/p/", c.name);
    if (c.expected) {
      // ASSERT, because the next line dereferences the optional.
      ASSERT_TRUE(path) << c.name;
      EXPECT_EQ(*path, c.expected) << c.name;
    } else {
      EXPECT_FALSE(path) << c.name << " -> " << path.value_or("");
    }
  }
}

// Two files of known size, 5 and 0 bytes, for list lines to match or miss. The folder path ends in
// a slash, so a listed name can be appended directly.
class ListFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFile(folder / "a.txt", "12345");  // 5 bytes
    writeFile(folder / "b.txt", "");       // 0 bytes
    folderPath = folder.str() + "/";
  }
  ScratchFolder folder;
  std::string folderPath;
};

TEST_F(ListFixture, EveryEntryMatchingMeansAllCurrent) {
  auto r = compareUpdateList({"a.txt--5", "b.txt-- 0 "}, folderPath);
  EXPECT_EQ(r.outcome, Outcome::AllCurrent);
  // Names are joined without a separator, in list order, as they are compared. The blanks around
  // the 0 in the second line do not spoil the match.
  EXPECT_EQ(r.comparedNames, "a.txtb.txt");
}

TEST_F(ListFixture, TheFirstDifferenceDecides) {
  struct Case {
    std::vector<std::string> lines;
    const char* differing;
    const char* compared;
  } cases[] = {
      {{"a.txt--6", "missing--1"}, "a.txt", "a.txt"},
      {{"a.txt--4"}, "a.txt", "a.txt"},
      {{"b.txt--0", "missing--0", "a.txt--9"}, "missing", "b.txtmissing"},
      // Later lines are not looked at, even a broken one.
      {{"a.txt--1", "no separator"}, "a.txt", "a.txt"},
  };
  for (const auto& c : cases) {
    auto r = compareUpdateList(c.lines, folderPath);
    EXPECT_EQ(r.outcome, Outcome::UpdateAvailable) << c.differing;
    EXPECT_EQ(r.differing, c.differing);
    EXPECT_EQ(r.comparedNames, c.compared);
  }
}

// An empty line, a line without "--", a size that is not wholly a plain number and a name leading
// out of the folder all end the comparison. In the first list, "missing--1" would be a difference
// if the empty line before it were skipped.
TEST_F(ListFixture, ALineTheListCannotHoldStopsWithoutAnUpdate) {
  for (std::vector<std::string> lines : std::vector<std::vector<std::string>>{
           {"a.txt--5", "", "missing--1"},
           {"a.txt--5", "readme"},
           {"a.txt--five"},
           {"a.txt--"},
           {"a.txt--5x"},
           {"a.txt--inf"},
           {"../outside--1"},
           {"/etc/passwd--1"},
       }) {
    auto r = compareUpdateList(lines, folderPath);
    EXPECT_EQ(r.outcome, Outcome::Stopped) << lines.back();
  }
}

TEST_F(ListFixture, TheNameEndsAtTheFirstSeparator) {
  writeFile(folder / "c", "123");
  // The file really has 3 bytes, but the size text is "3--ignored", so the line is unreadable
  // rather than a match.
  auto r = compareUpdateList({"c--3--ignored"}, folderPath);
  // Everything after the first "--" is the size, which is then no number.
  EXPECT_EQ(r.outcome, Outcome::Stopped);
  // The name is noted before the size is judged, so it appears even though the comparison stopped.
  EXPECT_EQ(r.comparedNames, "c");
}

// A downloader that serves a fixed text, or fails without touching the local file.
class FakeDownloader : public UpdateListDownloader {
 public:
  // Unset means the download fails. An empty string would be a successful download of an empty
  // list.
  std::optional<std::string> serve;
  std::vector<std::string> addresses;
  bool downloadfile(const std::string& address, const std::string& localPath) override {
    // Recorded before the outcome is decided, so failed attempts are listed too.
    addresses.push_back(address);
    if (!serve) return false;
    writeFile(localPath, *serve);
    return true;
  }
};

class UpdateCheckFixture : public ListFixture {
 protected:
  // Runs the whole check on the fixture's fakes. A test sets up the served list, expected messages
  // and failures first, then reads status and the fakes afterwards.
  UpdateCheckOutcome run() {
    UpdateCheckServices services{folderPath, "http://updates.example/2006autoupdate/filelist.htm", downloader,
                                 dialogs, closeSignal, starter};
    return runUpdateCheck(services, status);
  }
  FakeDownloader downloader;
  testing::ScriptedDialogs dialogs;
  testing::FakeCloseSignalSender closeSignal;
  testing::FakeProgramStarter starter;
  UpdateCheckStatus status;
};

TEST_F(UpdateCheckFixture, AFailedDownloadEndsSilentlyAndLeavesTheOldList) {
  // An earlier list is put in place so the test can tell that a failed download neither empties
  // nor removes it.
  writeFile(folder / "filelist.htm", "old list");
  EXPECT_EQ(run(), UpdateCheckOutcome::DownloadFailed);
  EXPECT_EQ(status.Label1, "Failure trying to read filelist - http://updates.example/2006autoupdate/filelist.htm");
  EXPECT_EQ(readFile(folder / "filelist.htm"), "old list");
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_TRUE(closeSignal.sent().empty());
  EXPECT_TRUE(starter.calls().empty());
}

TEST_F(UpdateCheckFixture, AMatchingListWithLfEndsIsRewrittenWithCrLfAndEndsQuietly) {
  downloader.serve = "a.txt--5\nb.txt--0\n";
  EXPECT_EQ(run(), UpdateCheckOutcome::AllCurrent);
  EXPECT_EQ(readFile(folder / "filelist.htm"), "a.txt--5\r\nb.txt--0\r\n");
  // The text shown keeps the line ends as served; only the file on disk gets CR LF.
  EXPECT_EQ(status.Text1, "a.txt--5\nb.txt--0\n");
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(status.Label1.rfind("Success reading filelist - http://", 0), 0u);
  EXPECT_TRUE(status.label5Visible);
  EXPECT_EQ(status.Label5, " All your files were already current ");
  EXPECT_TRUE(dialogs.shown().empty());
}

// The list rewritten with CR LF ends is a fresh file of its own: a link planted where it was
// once written beside itself leads nowhere.
TEST_F(UpdateCheckFixture, TheRewrittenListFollowsNoPlantedLink) {
  // Planted before the run, under the fixed name a rewrite might use. Writing through that link
  // would change victim.txt.
  testing::PlantedLink planted(folder / "filelist.htm.new~", folder / "victim.txt");
  downloader.serve = "a.txt--5\nb.txt--0\n";
  EXPECT_EQ(run(), UpdateCheckOutcome::AllCurrent);
  EXPECT_EQ(readFile(folder / "filelist.htm"), "a.txt--5\r\nb.txt--0\r\n");
  EXPECT_TRUE(planted.victimUntouched());
}

TEST_F(UpdateCheckFixture, ACrLfListStaysAsServed) {
  downloader.serve = "a.txt--5\r\nb.txt--0\r\n";
  EXPECT_EQ(run(), UpdateCheckOutcome::AllCurrent);
  // Line ends that are already CR LF must not gain a second CR, and the CR must not be taken as
  // part of the size.
  EXPECT_EQ(readFile(folder / "filelist.htm"), "a.txt--5\r\nb.txt--0\r\n");
}

TEST_F(UpdateCheckFixture, YesClosesTheMainProgramAndStartsTheUpdater) {
  // a.txt matches, then b.txt has 0 bytes against the listed 1, so the second line brings up the
  // question.
  downloader.serve = "a.txt--5\nb.txt--1\n";
  dialogs.expectMessage("An update to the Norvane 2006 is available.", Answer::Yes);
  EXPECT_EQ(run(), UpdateCheckOutcome::UpdaterStarted);
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text,
            "An update to the Norvane 2006 is available.\r\n\r\nWould you like to perform an update now?");
  EXPECT_EQ(dialogs.shown()[0].title, "Norvane 2006");
  EXPECT_EQ(dialogs.shown()[0].buttons, Buttons::YesNo);
  EXPECT_EQ(closeSignal.sent(), std::vector<std::string>{"NORVANE"});
  ASSERT_EQ(starter.calls().size(), 1u);
  EXPECT_EQ(starter.calls()[0].program, "Norvane-Internet-Update");
  EXPECT_TRUE(starter.calls()[0].arguments.empty());
}

TEST_F(UpdateCheckFixture, NoLeavesTheMainProgramRunning) {
  downloader.serve = "missing--1\n";
  dialogs.expectMessage("Would you like to perform an update now?", Answer::No);
  EXPECT_EQ(run(), UpdateCheckOutcome::Declined);
  EXPECT_TRUE(closeSignal.sent().empty());
  EXPECT_TRUE(starter.calls().empty());
}

TEST_F(UpdateCheckFixture, TheUpdaterStartsEvenWhenTheMainProgramHasGone) {
  // Takes the place of the fixture's sender, which is why the services are put together here
  // instead of through run(). The signal is still sent once, and its result does not hold back the
  // updater.
  testing::FakeCloseSignalSender gone(platform::CloseSignalResult::NotRunning);
  downloader.serve = "missing--1\n";
  dialogs.expectMessage("available", Answer::Yes);
  UpdateCheckServices services{folderPath, "http://x/filelist.htm", downloader, dialogs, gone, starter};
  EXPECT_EQ(runUpdateCheck(services, status), UpdateCheckOutcome::UpdaterStarted);
  EXPECT_EQ(gone.sent().size(), 1u);
  EXPECT_EQ(starter.calls().size(), 1u);
}

TEST_F(UpdateCheckFixture, AMissingUpdaterIsReportedAndTheMainProgramIsNotClosed) {
  starter.fail("Norvane-Internet-Update");
  downloader.serve = "missing--1\n";
  // Two messages in this order: the question, answered Yes, and then the report that the start
  // failed.
  dialogs.expectMessage("available", Answer::Yes).expectMessage("(Norvane-Internet-Update) could not be started");
  EXPECT_EQ(run(), UpdateCheckOutcome::UpdaterMissing);
  EXPECT_NE(dialogs.shown().back().text.find(folderPath), std::string::npos);
  EXPECT_NE(dialogs.shown().back().text.find("Norvane 2006 has not been closed."), std::string::npos);
  // The signal depends on the updater having started. Sending it first would leave the user with
  // neither program running.
  EXPECT_TRUE(closeSignal.sent().empty());
  EXPECT_TRUE(starter.calls().empty());
}

TEST_F(UpdateCheckFixture, AnEmptyLineInTheMiddleEndsWithoutAnUpdate) {
  // The empty line stops the comparison before "missing--1" is seen, and Label4 shows the names
  // reached so far. The line end that closes a list is no empty line, as the matching lists above
  // show.
  downloader.serve = "a.txt--5\n\nmissing--1\n";
  EXPECT_EQ(run(), UpdateCheckOutcome::ListUnusable);
  EXPECT_EQ(status.Label4, "a.txt");
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST(UpdateAddress, TheHostIsASettingWithADefault) {
  ScratchFolder folder;
  std::string f = folder.str() + "/";
  // The folder is still empty, so this is the built-in default.
  EXPECT_EQ(updateAddress(f), "http://www.norvane.com/2006autoupdate/filelist.htm");
  writeFile(folder / "nvq-updatehost.txt", "  https://mirror.example/ \r\n");
  // Surrounding blanks, the line end and the closing slash are dropped before the fixed path is
  // added, while the https scheme is kept.
  EXPECT_EQ(updateAddress(f), "https://mirror.example/2006autoupdate/filelist.htm");
  EXPECT_EQ(updateHostProblem(f), "");
  writeFile(folder / "nvq-website.txt", "http://site.example/\r\n");
  EXPECT_EQ(webSite(f), "http://site.example");
}

// A host written without its scheme is still a host; one that no web download can reach is
// refused in words, never a check that fails quietly on every start.
TEST(UpdateAddress, AHostWithoutSchemeIsUsedAndOtherSchemesAreRefused) {
  ScratchFolder folder;
  std::string f = folder.str() + "/";
  writeFile(folder / "nvq-updatehost.txt", "updates.example.com/\r\n");
  EXPECT_EQ(updateAddress(f), "http://updates.example.com/2006autoupdate/filelist.htm");
  EXPECT_EQ(updateHostProblem(f), "");

  // One has a scheme other than http or https, one has a scheme but no host, and one has blanks
  // inside the name.
  for (const char* refused : {"ftp://updates.example.com", "http://", "my updates host"}) {
    writeFile(folder / "nvq-updatehost.txt", std::string(refused) + "\r\n");
    const std::string problem = updateHostProblem(f);
    // The message carries the full path of the settings file, so the reader knows which file to
    // correct.
    EXPECT_NE(problem.find(f + "nvq-updatehost.txt"), std::string::npos) << refused << ": " << problem;
    EXPECT_NE(problem.find("No update check was made."), std::string::npos) << refused;
  }
}

}  // namespace
}  // namespace nvq::companions
