// Writing a document to the program folder, the time-stamped names of a file in use, the
// hand-off to the word processor and the messages.
#include <gtest/gtest.h>

#include <map>

#include "form1fixture.h"
#include "support/filesafety.h"

namespace nvq::testing {
namespace {

// Only the time of day is filled in, on a 24-hour clock; the date fields stay zero because the
// retry names do not use them.
std::tm at(int hour, int minute, int second) {
  std::tm t{};
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

// Runs previewdocument with a fixed clock, recording fakes for the dialogs and the viewer, and a
// writer that can be told to fail by name. Writes that are not told to fail reach the disk in a
// temporary folder, so tests can read the bytes back.
class Preview : public ::testing::Test {
 public:
  // Names (without folder) whose writes fail with the given error number.
  std::map<std::string, int> failing;
  // An error number returned for every write, ahead of anything in `failing`; 0 turns it off.
  int failEverything = 0;
  // The names tried, in order, including those whose write failed.
  std::vector<std::string> writes;
  TemporaryFolder folder;
  ScriptedDialogs dialogs;
  RecordingViewer viewer;
  std::tm now = at(15, 7, 9);

  DocumentOutput output(std::string programFolder) {
    // Both lambdas capture `this`, so the result must not outlive the fixture. A test that changes
    // `now` or `failing` later still affects an output already built.
    return DocumentOutput{std::move(programFolder), dialogs, viewer, [this] { return now; },
                          [this](const std::string& path, const std::string& text) {
                            // For a path without a slash, find_last_of gives npos, and npos + 1
                            // wraps to 0, so the whole path is taken as the name.
                            std::string name = path.substr(path.find_last_of('/') + 1);
                            // Recorded before the failure checks, so that tests can count refused
                            // attempts too.
                            writes.push_back(name);
                            if (failEverything) return failEverything;
                            auto f = failing.find(name);
                            if (f != failing.end()) return f->second;
                            return writeDocumentFile(path, text);
                          }};
  }
  DocumentOutput output() { return output(folder.path()); }
};

TEST_F(Preview, WritesTheTextAndShowsItUnderItsName) {
  auto outcome = previewdocument(output(), documentkinds::kCoverPage, "{\\rtf1 \\'a9 }");
  EXPECT_EQ(outcome.result, PreviewResult::Previewed);
  EXPECT_EQ(outcome.fileName, "~Cover_Page.tmp");
  EXPECT_EQ(viewer.previewed, std::vector<std::string>{"~Cover_Page.tmp"});
  // The RTF escape reaches the file unchanged, and the writer adds the closing CR LF.
  EXPECT_EQ(readFileBytes(folder.path() + "~Cover_Page.tmp"), "{\\rtf1 \\'a9 }\r\n");
}

TEST_F(Preview, AFolderWithoutItsSeparatorStillNamesTheFileInIt) {
  // The folder's path ends in its separator; cutting off the last character makes previewdocument
  // put it back.
  std::string bare = folder.path().substr(0, folder.path().size() - 1);
  previewdocument(output(bare), documentkinds::kWorksheetForm2, "{}");
  EXPECT_EQ(viewer.previewPaths, std::vector<std::string>{folder.path() + "~form2.tmp"});
}

TEST_F(Preview, AFileInUseIsWrittenUnderTheTimeOfDay) {
  // Error 70 leads to a stamped name for the worksheets, the analysis and the cover page; 75 does
  // so for the cover page and the affidavit. The stamp follows " at " in the first three kinds and
  // "_at_" in the other two.
  struct Case {
    const DocumentKind& kind;
    int error;
    const char* shownAs;
  } cases[] = {
      {documentkinds::kWorksheetForm1, 70, "~form1 at 3-07-09PM.tmp"},
      {documentkinds::kWorksheetForm2, 70, "~form2 at 3-07-09PM.tmp"},
      {documentkinds::kAnalysis, 70, "~analysis at 3-07-09PM.tmp"},
      {documentkinds::kCoverPage, 70, "~Cover_Page_at_3-07-09PM.tmp"},
      {documentkinds::kCoverPage, 75, "~Cover_Page_at_3-07-09PM.tmp"},
      {documentkinds::kFinancialAffidavit, 75, "~Financial_Affidavit_at_3-07-09PM.tmp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shownAs);
    // The viewer is shared by all cases, so the names of the previous case must go before this one
    // is compared.
    viewer.previewed.clear();
    failing = {{c.kind.tempName, c.error}};
    auto outcome = previewdocument(output(), c.kind, "{}");
    EXPECT_EQ(outcome.fileName, c.shownAs);
    EXPECT_EQ(viewer.previewed, std::vector<std::string>{c.shownAs});
    EXPECT_EQ(readFileBytes(folder.path() + c.shownAs), "{}\r\n");
  }
}

TEST_F(Preview, ErrorSeventyFiveIsNotTakenAsInUseByTheWorksheets) {
  failing = {{"~form1.tmp", 75}};
  // In these messages the number after the error code tells the step: 555 when writing fails, 557
  // when the word processor does not start.
  dialogs.expectMessage("An error occured generating Worksheet Form #1.  Error code: 75, 555");
  auto outcome = previewdocument(output(), documentkinds::kWorksheetForm1, "{}");
  EXPECT_EQ(outcome.result, PreviewResult::Failed);
  // A single attempt shows that no stamped name was tried.
  EXPECT_EQ(writes.size(), 1u);
  EXPECT_TRUE(viewer.previewPaths.empty());
  EXPECT_TRUE(viewer.handedToWordProcessor.empty());
}

TEST_F(Preview, RetriesInTheSameSecondGetNamesOfTheirOwn) {
  // The clock stands still, so a second retry would get the same stamp; the suffix -2 keeps the
  // names apart.
  failing = {{"~form1.tmp", 70}, {"~form1 at 3-07-09PM.tmp", 70}};
  auto outcome = previewdocument(output(), documentkinds::kWorksheetForm1, "{}");
  EXPECT_EQ(writes, (std::vector<std::string>{"~form1.tmp", "~form1 at 3-07-09PM.tmp", "~form1 at 3-07-09PM-2.tmp"}));
  EXPECT_EQ(outcome.fileName, "~form1 at 3-07-09PM-2.tmp");
}

TEST_F(Preview, AFolderThatRefusesEveryNameStopsWithAMessageNamingIt) {
  failEverything = 70;
  dialogs.expectMessage("An error occured generating Worksheet Form #1.  Error code: 70, 555\r\r"
                        "The document could not be written in " + folder.path() + ".");
  auto outcome = previewdocument(output(), documentkinds::kWorksheetForm1, "{}");
  EXPECT_EQ(outcome.result, PreviewResult::Failed);
  // The plain name is tried once, then kMaxRetryNames stamped ones. Without that limit, a folder
  // that answers 70 to every name would keep the retries going forever.
  EXPECT_EQ(writes.size(), static_cast<std::size_t>(1 + kMaxRetryNames));
  EXPECT_TRUE(viewer.previewPaths.empty());
  EXPECT_TRUE(viewer.handedToWordProcessor.empty());
}

TEST_F(Preview, OtherWriteFailuresAreReportedAndNothingIsHandedOn) {
  // A full disk is error 61, which is not taken as a file in use, so the message comes without the
  // sentence about the folder.
  failing = {{"~Financial_Affidavit.tmp", fileerror::kDiskFull}};
  dialogs.expectMessage("An error occured generating the Financial Affidavit.  Error code: 61, 555");
  EXPECT_EQ(previewdocument(output(), documentkinds::kFinancialAffidavit, "{}").result, PreviewResult::Failed);
  EXPECT_TRUE(viewer.previewPaths.empty());
  EXPECT_TRUE(viewer.handedToWordProcessor.empty());
}

TEST_F(Preview, AMissingProgramFolderIsReported) {
  dialogs.expectMessage("An error occured generating the analysis. Error code: 76, 555");
  // The clock and writer are left at their defaults, so `failing` and `writes` play no part and
  // the error comes from the absent folder itself.
  DocumentOutput out{folder.path() + "gone/", dialogs, viewer};
  EXPECT_EQ(previewdocument(out, documentkinds::kAnalysis, "{}").result, PreviewResult::Failed);
  EXPECT_TRUE(viewer.previewPaths.empty());
}

TEST_F(Preview, APreviewThatCannotTakeTheFileHandsItToTheWordProcessor) {
  viewer.previewTakesFiles = false;
  failing = {{"~form1.tmp", 70}};
  auto outcome = previewdocument(output(), documentkinds::kWorksheetForm1, "{}");
  EXPECT_EQ(outcome.result, PreviewResult::HandedToWordProcessor);
  // The word processor must get the stamped name that was really written, not the plain name that
  // was refused.
  EXPECT_EQ(viewer.handedToWordProcessor, std::vector<std::string>{folder.path() + "~form1 at 3-07-09PM.tmp"});
}

TEST_F(Preview, AWordProcessorThatCannotStartIsReportedWithItsStep) {
  viewer.previewTakesFiles = false;
  // The write succeeds here; only the start fails, with 53, so the message carries step 557.
  viewer.wordProcessorError = fileerror::kFileNotFound;
  dialogs.expectMessage("An error occured generating the Cover Page.  Error code: 53, 557");
  auto outcome = previewdocument(output(), documentkinds::kCoverPage, "{}");
  EXPECT_EQ(outcome.result, PreviewResult::Failed);
  EXPECT_EQ(dialogs.shown().at(0).title, "Norvane 2006");
  EXPECT_EQ(dialogs.shown().at(0).buttons, Buttons::OK);
}

TEST(DocumentFile, RetryNamesCarryTheTimeOfDay) {
  EXPECT_EQ(retryFileName("~form1 at ", at(15, 7, 9), 1), "~form1 at 3-07-09PM.tmp");
  // Hour 0 reads as 12 AM and hour 12 as 12 PM. Minutes and seconds are padded to two digits, the
  // hour is not, and a suffix appears only from the second try on.
  EXPECT_EQ(retryFileName("~Cover_Page_at_", at(0, 0, 5), 1), "~Cover_Page_at_12-00-05AM.tmp");
  EXPECT_EQ(retryFileName("~form2 at ", at(12, 30, 0), 1), "~form2 at 12-30-00PM.tmp");
  EXPECT_EQ(retryFileName("~form2 at ", at(11, 59, 59), 3), "~form2 at 11-59-59AM-3.tmp");
}

TEST(DocumentFile, WritesWindows1252WithCrLf) {
  TemporaryFolder folder;
  std::string path = folder.path() + "doc.tmp";
  // The input is UTF-8: C2 A9 becomes the single byte A9, and E2 82 AC becomes 80. The CR LF
  // already in the text is kept as it is, not doubled.
  EXPECT_EQ(writeDocumentFile(path, "a\r\n\xC2\xA9 \xE2\x82\xAC"), 0);
  EXPECT_EQ(readFileBytes(path), "a\r\n\xA9 \x80\r\n");
  // Writing again replaces the earlier content.
  EXPECT_EQ(writeDocumentFile(path, "b"), 0);
  EXPECT_EQ(readFileBytes(path), "b\r\n");
}

// A document holds social security numbers and incomes: owner-only, and never written
// through a link planted at its name.
TEST(DocumentFile, IsOwnerOnlyAndNeverWrittenThroughALink) {
  TemporaryFolder folder;
  std::string path = folder.path() + "~form1.tmp";
  PlantedLink planted(path, folder.path() + "elsewhere.txt");
  EXPECT_EQ(writeDocumentFile(path, "{\\rtf1 document}"), 0);
  EXPECT_TRUE(planted.victimUntouched());
  // The link itself must be gone, replaced by a regular file with the document in it, while the
  // link's target keeps its content.
  EXPECT_FALSE(std::filesystem::is_symlink(path));
  EXPECT_EQ(readFileBytes(path), "{\\rtf1 document}\r\n");
  EXPECT_EQ(permissionsOf(path), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  // A document left readable by others (an older run, or planted) becomes owner-only.
  std::filesystem::permissions(path, std::filesystem::perms::all);
  // Rewriting must also narrow the permissions of a file that already exists, not just set them on
  // a new one.
  EXPECT_EQ(writeDocumentFile(path, "again"), 0);
  EXPECT_EQ(permissionsOf(path), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(DocumentFile, SystemErrorsReadAsTheClassicNumbers) {
  EXPECT_EQ(classicErrorNumber(EACCES), 70);
  // A read-only file system reads as 70, like a refused file, so previewdocument goes through its
  // retry names before it reports the failure.
  EXPECT_EQ(classicErrorNumber(EROFS), 70);
  EXPECT_EQ(classicErrorNumber(ENOSPC), 61);
  EXPECT_EQ(classicErrorNumber(ENOENT), 53);
  EXPECT_EQ(classicErrorNumber(EISDIR), 75);
  TemporaryFolder folder;
  // ENOENT alone maps to 53, but a write into a missing folder must report 76, so the writer has
  // to tell the two apart.
  EXPECT_EQ(writeDocumentFile(folder.path() + "missing/doc.tmp", "x"), 76);
  EXPECT_EQ(writeDocumentFile(folder.path(), "x"), 75) << "the folder itself cannot be written as a file";
}

}  // namespace
}  // namespace nvq::testing
