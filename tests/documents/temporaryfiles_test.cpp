#include "documents/temporaryfiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "form1fixture.h"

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

TEST(TemporaryFiles, AMissingFolderIsLeftMissing) {
  TemporaryFolder folder;
  deleteTemporaryFiles(folder.path() + "gone/");
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "gone"));
}

}  // namespace
}  // namespace nvq::testing
