/*
 * Exercises a registry-like store of keys and named values that is kept in a REGEDIT4-style text
 * file. Tests create a key, set values under it, and then read back through the same store,
 * through a second store on the same path, or from the raw file text. A key has to exist before a
 * value can be set in it, so createKey comes first wherever setValue is meant to succeed. The
 * closing test runs one sequence of calls through the RegistryStore interface against both the
 * file store and the in-memory fake.
 */
#include "platform/registrystore.h"

#include <gtest/gtest.h>

#include "common/textfile.h"
#include "support/fakeplatform.h"
#include "support/scratch.h"

using namespace nvq::platform;
using nvq::testing::ScopedEnv;
using nvq::testing::ScratchFolder;
using nvq::testing::readFile;
using nvq::testing::writeFile;

namespace {

// Lies four levels below the root key, so creating it also shows whether the keys in between come
// into being.
const std::string kCommand = "HKEY_CLASSES_ROOT\\Norvane.Document\\shell\\open\\command";

// Members are initialised in declaration order, so dir must stay above file, whose path is built
// from it. The fixture opens no store, because some tests have to write the file first.
class RegistryStoreTest : public ::testing::Test {
 protected:
  ScratchFolder dir;
  std::string file = dir / "registry.reg";
};

TEST_F(RegistryStoreTest, ValuesAreKeptInTheFileAcrossStores) {
  {
    // The inner block destroys this store before the second one opens, so what the second one
    // reads can only have come from the file.
    FileRegistryStore store(file);
    ASSERT_TRUE(store.createKey("HKEY_CLASSES_ROOT\\.nvq"));
    ASSERT_TRUE(store.setValue("HKEY_CLASSES_ROOT\\.nvq", "", "Norvane.Document"));
    ASSERT_TRUE(store.createKey(kCommand));
    // This key was not created by name; setting its value works only because creating kCommand
    // made its parents.
    ASSERT_TRUE(store.setValue("HKEY_CLASSES_ROOT\\Norvane.Document", "", "Norvane Document"));
    ASSERT_TRUE(store.setValue(kCommand, "", "\"/opt/2006 Norvane/xnvq06\" %1"));
  }
  FileRegistryStore again(file);
  EXPECT_EQ(again.value("HKEY_CLASSES_ROOT\\.nvq", ""), "Norvane.Document");
  EXPECT_EQ(again.value("hkey_classes_root\\NORVANE.DOCUMENT", ""), "Norvane Document");
  EXPECT_EQ(again.value(kCommand, ""), "\"/opt/2006 Norvane/xnvq06\" %1");
  // Creating the command key made every key above it.
  EXPECT_TRUE(again.keyExists("HKEY_CLASSES_ROOT\\Norvane.Document\\shell"));
  // A name that was not set under an existing key gives no value at all, which is why the result
  // is tested as a condition and not compared with a string.
  EXPECT_FALSE(again.value(kCommand, "other"));
}

TEST_F(RegistryStoreTest, OverwritingLeavesOneValue) {
  FileRegistryStore store(file);
  ASSERT_TRUE(store.createKey("HKEY_CLASSES_ROOT\\.nvq"));
  for (int run = 0; run < 2; ++run) ASSERT_TRUE(store.setValue("HKEY_CLASSES_ROOT\\.nvq", "", "Norvane.Document"));
  // The key is spelled in another case here. Were it taken for a second key, the old text would
  // still stand in the file under the first spelling.
  ASSERT_TRUE(store.setValue("HKEY_CLASSES_ROOT\\.NVQ", "", "Other"));
  EXPECT_EQ(store.value("HKEY_CLASSES_ROOT\\.nvq", ""), "Other");
  std::string text = readFile(file);
  EXPECT_EQ(text.find("Norvane.Document"), std::string::npos) << text;
}

TEST_F(RegistryStoreTest, ValueOfAMissingKeyIsRefused) {
  FileRegistryStore store(file);
  EXPECT_FALSE(store.setValue("HKEY_CLASSES_ROOT\\.nvq", "", "Norvane.Document"));
  EXPECT_FALSE(store.keyExists("HKEY_CLASSES_ROOT\\.nvq"));
  // An empty name is refused, and so is one with a line feed, since a key's header has to fit on
  // one line of the file.
  EXPECT_FALSE(store.createKey(""));
  EXPECT_FALSE(store.createKey("HKEY_CLASSES_ROOT\\bad\nkey"));
}

TEST_F(RegistryStoreTest, AnyTextSurvivesTheFile) {
  FileRegistryStore store(file);
  ASSERT_TRUE(store.createKey("HKEY_CURRENT_USER\\Software\\Norvane"));
  // Holds the characters that mean something in the file format (quotes, backslashes, line ends,
  // the equals sign and the closing bracket) as well as some outside ASCII.
  const std::string awkward = "say \"hi\" C:\\path\\ two\nlines\r=é€ ]";
  ASSERT_TRUE(store.setValue("HKEY_CURRENT_USER\\Software\\Norvane", "name \"with\" = sign", awkward));
  FileRegistryStore again(file);
  EXPECT_EQ(again.value("HKEY_CURRENT_USER\\Software\\Norvane", "NAME \"WITH\" = SIGN"), awkward);
}

TEST_F(RegistryStoreTest, DamagedLinesAreSkippedAndTheRestKept) {
  // The damage comes in three kinds: a line with neither quotes nor brackets, a value whose quotes
  // do not pair up, and a header without its closing bracket. Sound entries stand before and after
  // them.
  writeFile(file, "REGEDIT4\n\n[HKEY_CLASSES_ROOT\\.nvq]\n@=\"Norvane.Document\"\ngarbage line\n"
                  "\"unterminated=\"x\n[broken\n\"orphan\"=\"value\"\n[HKEY_CLASSES_ROOT\\x]\n\"k\"=\"v\"\n");
  FileRegistryStore store(file);
  EXPECT_EQ(store.value("HKEY_CLASSES_ROOT\\.nvq", ""), "Norvane.Document");
  EXPECT_EQ(store.value("HKEY_CLASSES_ROOT\\x", "k"), "v");
  // Writing after a damaged file was read must not lose the entries that could be read.
  ASSERT_TRUE(store.setValue("HKEY_CLASSES_ROOT\\x", "k", "w"));
  EXPECT_EQ(store.value("HKEY_CLASSES_ROOT\\.nvq", ""), "Norvane.Document");
}

// A store that cannot be read reads as empty; saving that would drop every key in it.
TEST_F(RegistryStoreTest, AStoreThatCannotBeReadIsNotRewritten) {
  writeFile(file, "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Other]\n\"k\"=\"v\"\n");
  // Growing the file by resizing keeps its beginning, so the header can still be looked for
  // afterwards; one byte over the limit is the smallest size that is refused.
  std::filesystem::resize_file(file, nvq::kLargestTextFile + 1);
  FileRegistryStore store(file);
  EXPECT_FALSE(store.createKey("HKEY_CLASSES_ROOT\\.nvq"));
  EXPECT_EQ(std::filesystem::file_size(file), nvq::kLargestTextFile + 1);
  EXPECT_EQ(readFile(file).substr(0, 8), "REGEDIT4");
}

TEST_F(RegistryStoreTest, FailedWriteIsReportedAndLeavesNoScrap) {
  // A folder under the store's own file name makes the write fail even for root, which taking away
  // permissions would not.
  std::filesystem::create_directory(dir.path() / "in-the-way");
  FileRegistryStore store(dir / "in-the-way");
  EXPECT_FALSE(store.createKey("HKEY_CLASSES_ROOT\\.nvq"));
  // Only the folder itself may be left; a temporary file from the failed write would make the
  // count 2.
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

TEST(RegistryStoreDefault, LivesInTheConfigFolder) {
  ScratchFolder dir;
  // Must be set before the store is constructed without a path, as that is when its default
  // location is needed. The norvane2006 folder does not exist yet, so createKey has to make it.
  ScopedEnv config("XDG_CONFIG_HOME", dir.str());
  FileRegistryStore store;
  EXPECT_EQ(store.file(), dir / "norvane2006/registry.reg");
  ASSERT_TRUE(store.createKey("HKEY_CLASSES_ROOT\\.nvq"));
  EXPECT_TRUE(std::filesystem::exists(store.file()));
}

}  // namespace

namespace {

// The fake that other tests use must behave as the real store does.
TEST(RegistryStoreContract, FakeAndFileStoreAgree) {
  ScratchFolder dir;
  FileRegistryStore file(dir / "registry.reg");
  nvq::testing::MemoryRegistryStore memory;
  // The casts give both pointers one type; a braced list of two different pointer types would not
  // compile here.
  for (RegistryStore* store : {static_cast<RegistryStore*>(&file), static_cast<RegistryStore*>(&memory)}) {
    // Has to run before any key exists. The last check of the loop then shows that the refused
    // call did not create the key on the side.
    EXPECT_FALSE(store->setValue("HKEY_CLASSES_ROOT\\.nvq", "", "x"));
    EXPECT_TRUE(store->createKey(kCommand));
    EXPECT_TRUE(store->keyExists("hkey_classes_root\\norvane.document"));
    EXPECT_TRUE(store->setValue("HKEY_CLASSES_ROOT\\Norvane.Document", "", "Norvane Document"));
    EXPECT_EQ(store->value("HKEY_CLASSES_ROOT\\NORVANE.DOCUMENT", ""), "Norvane Document");
    EXPECT_FALSE(store->value("HKEY_CLASSES_ROOT\\Norvane.Document", "other"));
    EXPECT_FALSE(store->keyExists("HKEY_CLASSES_ROOT\\.nvq"));
  }
}

}  // namespace
