/*
 * Exercises the code that opens the guidelines and the reinstall download in other programs.
 * Program starts go to a fake starter and messages to scripted dialogs, so a test can read back
 * which program was started with which arguments, or which message took its place. Associated
 * documents pass through one more step, a lookup whose numeric result decides between a start and
 * a message. That lookup is replaced by canned answers in most of its tests, and its desktop
 * version is tested against a real folder and PATH.
 */
#include "companions/launchers.h"

#include <gtest/gtest.h>

#include "support/fakeplatform.h"
#include "support/scratch.h"
#include "support/scripteddialogs.h"

namespace nvq::companions {
namespace {

using testing::FakeProgramStarter;
using testing::ScriptedDialogs;

TEST(GuidelinesViewer, EntireGuidelinesGoToTheWordProcessorLauncher) {
  testing::ScratchFolder folder;
  // The slash is needed because the document and launcher names are appended to the folder as they
  // are.
  const std::string p = folder.str() + "/";
  testing::writeFile(p + "guidelines.rtf", "{\\rtf1}");
  FakeProgramStarter starter;
  ScriptedDialogs dialogs;
  EXPECT_TRUE(viewEntireGuidelines(p, starter, dialogs));
  // ASSERT rather than EXPECT, because the next lines index the list and an empty one must end the
  // test first.
  ASSERT_EQ(starter.calls().size(), 1u);
  EXPECT_EQ(starter.calls()[0].program, p + "nvq-wp.exe");
  EXPECT_EQ(starter.calls()[0].arguments, std::vector<std::string>{p + "guidelines.rtf"});
  FakeProgramStarter failing;
  failing.fail(p + "nvq-wp.exe");
  EXPECT_FALSE(viewEntireGuidelines(p, failing, dialogs));
  // The same dialogs object served both runs, so an empty list means that neither the start nor
  // the failed start showed a message.
  EXPECT_TRUE(dialogs.shown().empty()) << "a launcher that will not start is passed over";
}

TEST(GuidelinesViewer, AGuidelinesDocumentThatIsNotInstalledIsNamedWithItsFolder) {
  testing::ScratchFolder folder;
  const std::string p = folder.str() + "/";
  FakeProgramStarter starter;
  ScriptedDialogs dialogs;
  // expectMessage takes a part of the text, as the shorter fragments in later tests show.
  dialogs.expectMessage("The document \"guidelines.rtf\" is not installed.\r\rPut the file guidelines.rtf in the "
                        "program folder, " + p + ", and try again.");
  EXPECT_FALSE(viewEntireGuidelines(p, starter, dialogs));
  EXPECT_TRUE(starter.calls().empty());

  // The spreadsheet and the language document: the lookup's own words, then the same help.
  DesktopAssociatedPrograms desktop;
  dialogs.expectMessage("No file was found.\r\rThe document \"guideline-charts.xls\" is not installed.")
      .expectMessage("No file was found.\r\rThe document \"guideline-language.doc\" is not installed.");
  // True here means that the viewer is finished after its message, not that a document was opened.
  // For viewEntireGuidelines it is the other way round: true means the launcher started.
  EXPECT_TRUE(viewAssociatedDocument(GuidelineDocument::Spreadsheet, p, desktop, starter, dialogs));
  EXPECT_TRUE(viewAssociatedDocument(GuidelineDocument::Language, p, desktop, starter, dialogs));
  EXPECT_NE(dialogs.shown().back().text.find(p), std::string::npos);
  EXPECT_TRUE(starter.calls().empty());
}

TEST(GuidelinesViewer, OnlineOpensTheAddressThroughLinkrelayOrExplains) {
  FakeProgramStarter starter;
  ScriptedDialogs dialogs;
  viewGuidelinesOnline("http://site.example", starter, dialogs);
  ASSERT_EQ(starter.calls().size(), 1u);
  EXPECT_EQ(starter.calls()[0].program, "linkrelay.exe");
  EXPECT_EQ(starter.calls()[0].arguments, std::vector<std::string>{"http://site.example/documents/guidelines.pdf"});

  FakeProgramStarter failing;
  failing.fail("linkrelay.exe");
  dialogs.expectMessage("Unable to load your internet browser.");
  viewGuidelinesOnline("http://site.example", failing, dialogs);
  // The address the user is told to visit is the bare site, without the document path that was
  // tried.
  EXPECT_EQ(dialogs.shown().back().text,
            "Unable to load your internet browser.\r\rHowever, you can always find us by visiting http://site.example");
  EXPECT_EQ(dialogs.shown().back().title, "Norvane 2005 - Internet Support");
}

// Gives the same prepared answer to every lookup and records the document names asked for.
class FakeAssociations : public AssociatedPrograms {
 public:
  AssociationLookup answer;
  std::vector<std::string> asked;
  AssociationLookup findExecutable(const std::string& document, const std::string&) override {
    asked.push_back(document);
    return answer;
  }
};

TEST(GuidelinesViewer, AssociationResultsBecomeMessagesOrAStart) {
  // A result of 31 means no associated program, 2 a missing file and 3 a missing folder. The 5
  // stands for results without wording of their own, whose number goes into the message. The 42
  // lies above the limit of 32, from which a lookup counts as successful.
  struct Case {
    GuidelineDocument doc;
    int result;
    const char* shownStart;  // nullptr: the program is started
  } cases[] = {
      {GuidelineDocument::Spreadsheet, 31, "No viewer for an Excel (XLS) spreadsheet was found"},
      {GuidelineDocument::Language, 31, "No viewer for this document (.DOC file) was found"},
      {GuidelineDocument::Spreadsheet, 2, "No file was found."},
      {GuidelineDocument::Language, 3, "No path was found."},
      {GuidelineDocument::Spreadsheet, 11, "No format was found."},
      {GuidelineDocument::Spreadsheet, 5, "No program could be found for this file (error 5)."},
      {GuidelineDocument::Spreadsheet, 42, nullptr},
  };
  for (const auto& c : cases) {
    FakeAssociations associations;
    associations.answer = {c.result, "/usr/bin/xdg-open"};
    FakeProgramStarter starter;
    ScriptedDialogs dialogs;
    if (c.shownStart) dialogs.expectMessage(c.shownStart);
    bool ends = viewAssociatedDocument(c.doc, "/p/", associations, starter, dialogs);
    EXPECT_EQ(ends, c.shownStart != nullptr) << c.result;
    if (c.shownStart) {
      EXPECT_EQ(dialogs.shown().at(0).buttons, Buttons::OK);
      EXPECT_TRUE(starter.calls().empty());
    } else {
      ASSERT_EQ(starter.calls().size(), 1u);
      EXPECT_EQ(starter.calls()[0].program, "/usr/bin/xdg-open");
      // The program gets the full path, although the lookup was asked for the bare name with the
      // folder passed separately.
      EXPECT_EQ(starter.calls()[0].arguments, std::vector<std::string>{"/p/guideline-charts.xls"});
    }
  }
}

TEST(GuidelinesViewer, TheSpreadsheetMessageHasItsSecondParagraphAndTheLanguageOneNone) {
  FakeAssociations associations;
  FakeProgramStarter starter;
  ScriptedDialogs dialogs;
  dialogs.expectMessage("XLS").expectMessage("DOC");
  // The answer is not set in this test, so the default-constructed lookup result is the one that
  // leads to these texts.
  viewAssociatedDocument(GuidelineDocument::Spreadsheet, "/p/", associations, starter, dialogs);
  viewAssociatedDocument(GuidelineDocument::Language, "/p/", associations, starter, dialogs);
  EXPECT_NE(dialogs.shown()[0].text.find("files.\r\rMicrosoft offers a FREE viewer"), std::string::npos);
  // Paragraphs are parted by two carriage returns, so a text without one is a single paragraph.
  EXPECT_EQ(dialogs.shown()[1].text.find('\r'), std::string::npos);
  EXPECT_EQ(associations.asked, (std::vector<std::string>{"guideline-charts.xls", "guideline-language.doc"}));
}

TEST(GuidelinesViewer, AnAssociatedProgramThatWillNotStartIsReportedAndTheViewerStays) {
  FakeAssociations associations;
  associations.answer = {42, "/usr/bin/xdg-open"};
  FakeProgramStarter starter;
  starter.fail("/usr/bin/xdg-open");
  ScriptedDialogs dialogs;
  dialogs.expectMessage("Unable to start /usr/bin/xdg-open for guideline-language.doc");
  // Unlike a failed lookup, a failed start returns false after its message, so the viewer stays
  // open for another choice.
  EXPECT_FALSE(viewAssociatedDocument(GuidelineDocument::Language, "/p/", associations, starter, dialogs));
}

TEST(DesktopAssociations, AMissingDocumentOrFolderIsSaidSo) {
  testing::ScratchFolder folder;
  DesktopAssociatedPrograms associations;
  EXPECT_EQ(associations.findExecutable("guideline-charts.xls", folder.str() + "/").result, 2);
  EXPECT_EQ(associations.findExecutable("guideline-charts.xls", folder.str() + "/none/").result, 3);
  testing::writeFile(folder / "guideline-charts.xls", "x");
  {
    // PATH names only the scratch folder, which has no xdg-open yet, so the document exists but
    // nothing can open it: 31. The inner block ends this setting before PATH is set again below.
    testing::ScopedEnv noPath("PATH", folder.str());
    EXPECT_EQ(associations.findExecutable("guideline-charts.xls", folder.str() + "/").result, 31);
  }
  testing::writeScript(folder / "xdg-open", "exit 0\n");
  testing::ScopedEnv path("PATH", folder.str());
  auto found = associations.findExecutable("guideline-charts.xls", folder.str() + "/");
  // The success is checked as a range, since the exact number above the limit carries no meaning
  // for the caller.
  EXPECT_GE(found.result, 32);
  EXPECT_EQ(found.program, folder / "xdg-open");
}

TEST(ReinstallLauncher, OpensTheDownloadOrShowsTheMessageOnce) {
  FakeProgramStarter starter;
  ScriptedDialogs dialogs;
  EXPECT_TRUE(startReinstall("http://site.example", starter, dialogs));
  ASSERT_EQ(starter.calls().size(), 1u);
  EXPECT_EQ(starter.calls()[0].program, "linkrelay.exe");
  EXPECT_EQ(starter.calls()[0].arguments, std::vector<std::string>{"http://site.example/pre-nvq2005install.exe"});

  FakeProgramStarter failing;
  failing.fail("linkrelay.exe");
  dialogs.expectMessage("Unable to connect to our server.");
  EXPECT_FALSE(startReinstall("http://site.example", failing, dialogs));
  // A count of 1 also shows that the earlier successful start put up no message, as both runs
  // share the dialogs.
  EXPECT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text,
            "Unable to connect to our server.\r\rHowever, you can find us by visiting http://site.example");
  EXPECT_EQ(dialogs.shown()[0].title, "Norvane 2005 - Internet Support");
}

}  // namespace
}  // namespace nvq::companions
