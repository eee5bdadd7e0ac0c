#include "documents/temporaryfiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "documents/previewdocument.h"
#include "form1fixture.h"
#include "support/filesafety.h"
#include "support/scratch.h"

namespace nvq::testing {
namespace {

TEST(TemporaryFiles, ExitDeletesTheDocumentsAndTheScratchFileOnly) {
  TemporaryFolder folder;
  namespace fs = std::filesystem;
  const char* doomed[] = {"~form1.tmp", "~FORM2.TMP", "~form1 at 3-07-09PM.tmp", "~Cover_Page_at_3-07-09PM.tmp",
                          "NvqTemp.TXT"};
  const char* kept[] = {"form1.tmp", "~form1.tmp.bak", "nvqtemp.txt.old", "~notes.txt", "nvqmem.txt"};
  for (const char* n : doomed) std::ofstream(folder.path() + n) << "x";
  for (const char* n : kept) std::ofstream(folder.path() + n) << "x";
  fs::create_directory(folder.path() + "~folder.tmp");

  deleteTemporaryFiles(folder.path());

  for (const char* n : doomed) EXPECT_FALSE(fs::exists(folder.path() + n)) << n;
  for (const char* n : kept) EXPECT_TRUE(fs::exists(folder.path() + n)) << n;
  EXPECT_TRUE(fs::is_directory(folder.path() + "~folder.tmp"));
}

// Two copies of the program write their documents under the same names in one program
// folder. The first copy's document must stay as it wrote it until that copy ends: it may
// still hand it to the word processor.
TEST(TemporaryFiles, ASecondCopyLeavesTheFirstCopysDocumentsAlone) {
  TemporaryFolder folder;
  DocumentFiles first, second;
  ScriptedDialogs dialogs;
  RecordingViewer viewer;
  auto output = [&](DocumentFiles& copy) {
    return DocumentOutput{folder.path(), dialogs, viewer,
                          [] {
                            std::tm t{};
                            t.tm_hour = 15, t.tm_min = 7, t.tm_sec = 9;
                            return t;
                          },
                          [&copy](const std::string& path, const std::string& text) { return copy.write(path, text); }};
  };
  EXPECT_EQ(previewdocument(output(first), documentkinds::kWorksheetForm1, "{first case}").fileName, "~form1.tmp");
  // To the second copy the first one's document is a file in use.
  EXPECT_EQ(previewdocument(output(second), documentkinds::kWorksheetForm1, "{second case}").fileName,
            "~form1 at 3-07-09PM.tmp");
  EXPECT_EQ(previewdocument(output(second), documentkinds::kCoverPage, "{second cover}").fileName,
            "~Cover_Page.tmp");
  std::ofstream(folder.path() + "~analysis.tmp") << "left by a copy that was killed";
  EXPECT_EQ(readFile(folder.path() + "~form1.tmp"), "{first case}\r\n");

  deleteTemporaryFiles(folder.path(), second);
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"~form1.tmp"});
  EXPECT_EQ(readFile(folder.path() + "~form1.tmp"), "{first case}\r\n");

  // The first copy writes its own document again as it likes, and its exit takes it.
  EXPECT_EQ(first.write(folder.path() + "~form1.tmp", "{first case again}"), 0);
  deleteTemporaryFiles(folder.path(), first);
  EXPECT_TRUE(namesIn(folder.path()).empty());
}

TEST(TemporaryFiles, AMissingFolderIsLeftMissing) {
  TemporaryFolder folder;
  deleteTemporaryFiles(folder.path() + "gone/");
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "gone"));
}

}  // namespace
}  // namespace nvq::testing
