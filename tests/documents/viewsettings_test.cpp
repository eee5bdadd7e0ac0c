// The preview's and the viewing window's settings files: what the old program wrote reads
// back, and a damaged file reads as no value instead of a wrong one.
#include <gtest/gtest.h>

#include "documents/viewsettings.h"
#include "support/scratch.h"

namespace nvq::testing {
namespace {

using namespace viewsettings;

TEST(ViewSettings, NumbersInPrintFormAndDamage) {
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {{" 130 ", 130}, {"-2.5 ", -2.5}, {"6090", 6090}, {"  ", std::nullopt},
               {"", std::nullopt}, {"12abc", std::nullopt}, {"inf", std::nullopt},
               {"nan", std::nullopt}, {"0x10", std::nullopt}, {"1e999", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(parseNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(ViewSettings, GeometryReadsUpToTheFirstBadLine) {
  ScratchFolder dir;
  const std::string path = dir / kGeometryFile;
  EXPECT_TRUE(readNumbers(path, 4).empty()) << "a missing file gives nothing";

  ASSERT_TRUE(writeNumbers(path, {6090, 3240, 9750, 6450}));
  EXPECT_EQ(readFile(path), " 6090 \r\n 3240 \r\n 9750 \r\n 6450 \r\n");
  EXPECT_EQ(readNumbers(path, 4), (std::vector<double>{6090, 3240, 9750, 6450}));

  writeFile(path, " 100 \r\n 200 \r\nwide\r\n 300 \r\n");
  EXPECT_EQ(readNumbers(path, 4), (std::vector<double>{100, 200}));
  writeFile(path, " 100 \n");  // bare LF, one line
  EXPECT_EQ(readNumbers(path, 4), (std::vector<double>{100}));
}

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
  writeFile(path, "X\r\n 1e300 \r\n");
  EXPECT_FALSE(readViewingFont(path)->zoom) << "a zoom no window can have";
}

TEST(ViewSettings, OneValueFilesAndThePrinterLine) {
  ScratchFolder dir;
  EXPECT_FALSE(readNumberValue(dir / kWeeklyFile));
  writeFile(dir / kWeeklyFile, " 1 \r\n");
  EXPECT_EQ(readNumberValue(dir / kWeeklyFile), 1);
  writeFile(dir / kWeeklyFile, " 0 , 1\r\n");
  EXPECT_EQ(readNumberValue(dir / kWeeklyFile), 0) << "the first item only";
  writeFile(dir / kWeeklyFile, "yes\r\n");
  EXPECT_FALSE(readNumberValue(dir / kWeeklyFile));

  EXPECT_FALSE(readFirstLine(dir / kPrinterFile));
  ASSERT_TRUE(writeLine(dir / kPrinterFile, "HP LaserJet  4 (Büro)"));
  EXPECT_EQ(readFile(dir / kPrinterFile), "HP LaserJet  4 (B\xFCro)\r\n") << "Windows-1252 on disk";
  EXPECT_EQ(readFirstLine(dir / kPrinterFile), "HP LaserJet  4 (Büro)") << "blanks kept";
}

}  // namespace
}  // namespace nvq::testing
