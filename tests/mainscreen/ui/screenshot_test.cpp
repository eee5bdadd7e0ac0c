// The main screen rendered offscreen to PNG files under the build folder, for a reviewer to
// look at: the welcome screen and each section.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <set>

#include "mainscreenfixture.h"

using namespace nvq;
using namespace nvq::testing;

namespace {

// Adds a picture taker to the main screen fixture. Unlike the satellite fixture's version it does
// not show the window, so the test must do that first.
class Screenshot : public MainScreenTest {
 protected:
  QImage shoot(const std::string& name) {
    // Lets pending layout and paint events run, so the picture shows the latest state.
    QCoreApplication::processEvents();
    QImage image = screen->grab().toImage();
    QString dir = QString(NVQ_BUILD_DIR) + "/screenshots";
    QDir().mkpath(dir);
    QString path = dir + "/" + QString::fromStdString(name) + ".png";
    EXPECT_TRUE(image.save(path)) << path.toStdString();
    return image;
  }
};

// Enough different colours that the window is drawn, not a blank rectangle.
std::size_t colourCount(const QImage& image) {
  // Samples every third pixel in both directions, about a ninth of the image, which is enough for
  // a rough count.
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
  return colours.size();
}

TEST_F(Screenshot, TheMainScreenAndItsSections) {
  MainScreen& s = loaded();
  record.name1 = "Pat Doe";
  record.name2 = "Chris Doe";
  record.wage1 = "52000.00";
  record.wage2 = "31000.00";
  record.otherdesca1 = "Rental income";
  record.otheramounta1 = "2400.00";
  record.uniondues1 = "480.00";
  record.filingstatus1 = "Married-Separated";
  // Not idle: an explicit resize marks the window as sized, so show() keeps this size instead of
  // adjusting it to the size hint.
  s.resize(s.size());
  s.show();

  QImage main = shoot("mainscreen");
  // The grabbed image is in device pixels: at a ratio of 2, an 800 by 600 window gives 1600 by
  // 1200.
  EXPECT_EQ(main.size(), s.size() * s.devicePixelRatio());
  EXPECT_GT(colourCount(main), 20u);

  // The numbers are the rows given to selectSection, not positions in this list, and they have
  // gaps.
  const std::pair<int, const char*> sections[] = {{1, "mainscreen-names"}, {2, "mainscreen-income"},
                                                   {4, "mainscreen-qad"},   {5, "mainscreen-tax"},
                                                   {6, "mainscreen-deductions"}, {7, "mainscreen-children"}};
  for (const auto& [row, name] : sections) {
    s.selectSection(row);
    // Each section must differ from the welcome picture; sections are not compared with one
    // another.
    EXPECT_NE(shoot(name), main) << name;
  }
  s.Command4->click();
  shoot("mainscreen-clientfiles");
  // Shown directly, so that all three lists appear in one picture.
  s.List3->show();
  s.List4->show();
  s.List5->show();
  shoot("mainscreen-popups");
}

}  // namespace
