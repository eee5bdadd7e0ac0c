// The preview's viewing-font file: what the old program wrote reads back, and a damaged
// file reads as no value instead of a wrong one.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/textfile.h"
#include "documents/viewsettings.h"
#include "support/scratch.h"

namespace nvq::testing {
namespace {

using namespace viewsettings;

// One file is taken through being missing, written, emptied, damaged and oversized, and read back
// after each change. The result of readViewingFont has two levels: no result when the file cannot
// be read, and a result without a zoom when only the number is unusable. The steps build on each
// other, as each starts from the file the last one left.
TEST(ViewSettings, ViewingFontFile) {
  ScratchFolder dir;
  const std::string path = dir / kViewingFontFile;
  EXPECT_FALSE(readViewingFont(path)) << "a missing file is told apart from an empty one";

  ASSERT_TRUE(writeViewingFont(path, "DejaVu Sans", 130));
  EXPECT_EQ(readFile(path), "DejaVu Sans\r\n 130 \r\n");
  auto f = readViewingFont(path);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->fontName, "DejaVu Sans");
  EXPECT_EQ(f->zoom, 130);

  ASSERT_TRUE(emptyFile(path));
  EXPECT_EQ(readFile(path), "");
  f = readViewingFont(path);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->fontName, "");
  EXPECT_FALSE(f->zoom);

  writeFile(path, "Liberation Serif\r\nbig\r\n");
  f = readViewingFont(path);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->fontName, "Liberation Serif");
  EXPECT_FALSE(f->zoom) << "a zoom that is not a number";
  // 1e300 does parse as a number, so it is the range that rejects it.
  writeFile(path, "X\r\n 1e300 \r\n");
  EXPECT_FALSE(readViewingFont(path)->zoom) << "a zoom no window can have";

  // One byte over the limit is enough to refuse both reading and writing; the size check shows the
  // file was left alone.
  std::filesystem::resize_file(path, kLargestTextFile + 1);
  EXPECT_FALSE(readViewingFont(path));
  EXPECT_FALSE(writeViewingFont(path, "DejaVu Sans", 130)) << "a file that cannot be read is not rewritten";
  EXPECT_EQ(std::filesystem::file_size(path), kLargestTextFile + 1);
}

}  // namespace
}  // namespace nvq::testing
