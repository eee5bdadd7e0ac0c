/*
 * Covers the folder side of client files: listing them, deleting one after a question, and
 * remembering the default folder and the password option in small text files. The tests work on
 * real files in a scratch folder, and the dialogs are scripted with their answers. The settings
 * are read back through the matching read function and also compared byte by byte, so that their
 * format on disk stays fixed.
 */
#include "clientfiles/clientfolder.h"

#include <gtest/gtest.h>

#include "clientfiletestsupport.h"
#include "support/scripteddialogs.h"

namespace {

using namespace nvq;
using nvq::testing::fileBytes;
using nvq::testing::ScriptedDialogs;
namespace fs = std::filesystem;

class ClientFolder : public nvq::testing::ScratchFolder {
 protected:
  void touch(const std::string& name) { ASSERT_TRUE(writeTextLines(path(name), {"x"})); }
};

TEST_F(ClientFolder, ListsNvqAndDatFilesWhateverTheirLetterCase) {
  // "nvq" has no extension and "d.nvq.bak" ends in another one, so neither may be listed.
  for (const char* n : {"b.NVQ", "a.nvq", "c.Dat", "notes.txt", "nvq", "d.nvq.bak", "E.dat"}) touch(n);
  // A folder is left out even when its name ends in .nvq.
  fs::create_directory(path("folder.nvq"));
  // The order ignores letter case as well: sorted by bytes, "E.dat" would come first.
  EXPECT_EQ(listClientFiles(dir_.string()), (std::vector<std::string>{"a.nvq", "b.NVQ", "c.Dat", "E.dat"}));
  EXPECT_TRUE(listClientFiles(path("missing")).empty());
}

TEST_F(ClientFolder, DeleteAsksFirstAndNoDeletesNothing) {
  touch("smith.nvq");
  ScriptedDialogs nothing;
  // An empty name means no file is highlighted, so the user gets a hint instead of the question.
  nothing.expectMessage("Highlight the file you wish to delete and then click delete again to delete that file.");
  EXPECT_EQ(deleteClientFile(dir_.string(), "", nothing), DeleteOutcome::NothingHighlighted);

  ScriptedDialogs no;
  no.expectMessage("Do you wish to delete the file... \rsmith.nvq?", Answer::No);
  EXPECT_EQ(deleteClientFile(dir_.string(), "smith.nvq", no), DeleteOutcome::Declined);
  EXPECT_TRUE(fs::exists(path("smith.nvq")));
  EXPECT_EQ(no.shown()[0].title, "DELETING FILE!");
  EXPECT_EQ(no.shown()[0].defaultButton, 2);
  EXPECT_EQ(no.shown()[0].icon, Icon::Critical);

  ScriptedDialogs yes;
  yes.expectMessage("smith.nvq?", Answer::Yes);
  EXPECT_EQ(deleteClientFile(dir_.string(), "smith.nvq", yes), DeleteOutcome::Deleted);
  EXPECT_FALSE(fs::exists(path("smith.nvq")));

  ScriptedDialogs gone;
  // The file is already deleted, so the question still comes and only the deletion after it fails.
  gone.expectMessage("smith.nvq?", Answer::Yes);
  EXPECT_EQ(deleteClientFile(dir_.string(), "smith.nvq", gone), DeleteOutcome::Failed);
}

TEST_F(ClientFolder, DeleteReachesNothingOutsideTheFolder) {
  fs::create_directory(path("inner"));
  touch("outside.nvq");
  ScriptedDialogs dialogs;
  // Both questions are answered Yes, so the refusals below come from the deletion itself and not
  // from the user.
  dialogs.expectMessage("?", Answer::Yes).expectMessage("?", Answer::Yes);
  // The path leads to a file that exists one level up; it must be refused for leaving the folder.
  EXPECT_EQ(deleteClientFile(path("inner"), "../outside.nvq", dialogs), DeleteOutcome::Failed);
  // The name is inside the folder but is a folder itself, and an empty one, which a plain remove
  // would delete.
  EXPECT_EQ(deleteClientFile(dir_.string(), "inner", dialogs), DeleteOutcome::Failed);
  EXPECT_TRUE(fs::exists(path("outside.nvq")));
  EXPECT_TRUE(fs::exists(path("inner")));
}

TEST_F(ClientFolder, TheDefaultFolderIsRemembered) {
  EXPECT_FALSE(readDefaultClientFolder(dir_.string()).has_value());
  ASSERT_TRUE(writeDefaultClientFolder(dir_.string(), "/home/clerk/Client Files"));
  EXPECT_EQ(fileBytes(path("nvq2006f.ini")), "/home/clerk/Client Files\r\n");
  // A slash at the end of the folder name makes no difference.
  EXPECT_EQ(readDefaultClientFolder(dir_.string() + "/"), "/home/clerk/Client Files");
}

TEST_F(ClientFolder, ThePasswordOptionIsRemembered) {
  // Without a stored file the option counts as off.
  EXPECT_FALSE(readPasswordOption(dir_.string()));
  ASSERT_TRUE(writePasswordOption(dir_.string(), true));
  EXPECT_EQ(fileBytes(path("nvq-passcheck.txt")), " 1 \r\n");
  EXPECT_TRUE(readPasswordOption(dir_.string()));
  ASSERT_TRUE(writePasswordOption(dir_.string(), false));
  EXPECT_EQ(fileBytes(path("nvq-passcheck.txt")), " 0 \r\n");
  EXPECT_FALSE(readPasswordOption(dir_.string()));
}

}  // namespace
