// The builders of twips-designed windows: what they leave for the first showing must look
// the same once shown as what they used to do at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "toolkit/controls.h"
#include "toolkit/layout.h"
#include "toolkit/twips.h"

using namespace nvq;

namespace {

// A caption too long for its line is fitted when first shown, to the size it is fitted to at
// once; a caption never shown is never measured.
TEST(Layout, AOneLineCaptionIsFittedWhenFirstShown) {
  QWidget window;
  window.resize(400, 200);
  auto frame = new QWidget(&window);
  frame->setGeometry(0, 0, 400, 200);
  frame->hide();
  const QString text = "<-------------------------  Blind?  -------------------------->";
  // Four fifths of its width at the window's size.
  const int width = QFontMetrics(window.font()).horizontalAdvance(text) * 4 / 5;
  auto later = new QLabel(text, frame);
  later->setGeometry(0, 0, width, 20);
  auto atOnce = new QLabel(text, &window);
  atOnce->setGeometry(0, 40, width, 20);
  layout::fitOneLine(atOnce);
  ASSERT_LT(atOnce->font().pointSizeF(), window.font().pointSizeF()) << "the fixture must need fitting";

  layout::fitOneLineWhenShown(later);
  window.show();
  EXPECT_EQ(later->font(), window.font()) << "measured while its frame was hidden";

  frame->show();
  EXPECT_EQ(later->font().pointSizeF(), atOnce->font().pointSizeF());
  EXPECT_LE(QFontMetrics(later->font()).horizontalAdvance(text), later->width());

  // Fitted once: shown again, it keeps its size.
  frame->hide();
  later->setFont(window.font());
  frame->show();
  EXPECT_EQ(later->font(), window.font());
}

// A choice box given its place when it is made skips sizing itself to its contents (which
// polishes it early), and looks and sits as one placed afterwards does.
TEST(Layout, AChoiceBoxMadeInItsPlaceIsThatOfOnePlacedAfterwards) {
  const QStringList entries = {"Single", "Head of House", "Married-Separated"};
  QWidget window;
  window.resize(300, 100);
  auto focused = new QLineEdit(&window);  // neither box draws the focus
  QComboBox* placed = layout::choiceBox(&window, "placed", entries, 150, 150, 1800, 300);
  QComboBox* afterwards = makeChoiceBox(&window, entries);
  afterwards->setGeometry(placed->geometry().translated(0, 40));
  EXPECT_FALSE(placed->testAttribute(Qt::WA_WState_Polished));
  EXPECT_TRUE(afterwards->testAttribute(Qt::WA_WState_Polished));

  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  focused->setFocus();
  EXPECT_EQ(placed->size(), afterwards->size());
  EXPECT_EQ(placed->lineEdit()->geometry(), afterwards->lineEdit()->geometry());
  EXPECT_EQ(placed->sizeHint(), afterwards->sizeHint());
  EXPECT_EQ(placed->grab().toImage(), afterwards->grab().toImage());
}

// The parents' heading: each caption whole, inside the frame, and centred over its column
// where there is room; a column at the frame's edge does not cut its caption off.
TEST(Layout, EachParentCaptionIsWholeAndCentredOverItsColumnWhereThereIsRoom) {
  struct Case {
    const char* what;
    int ncLeft, cLeft, width;
    bool centred;
  };
  const Case cases[] = {
      {"columns at the frame's edges", 150, 5400 - 150 - 900, 900, false},
      {"columns inside the frame", 2240, 3680, 1200, true},
  };
  for (const Case& k : cases) {
    QWidget frame;
    twips::place(&frame, 0, 0, 5400, 1000);
    ClickLabel* heading =
        layout::parentHeading(&frame, "heading", 100, k.ncLeft, k.width, k.cLeft, k.width);
    frame.show();  // a caption is measured when first shown
    const QList<QLabel*> parts = heading->findChildren<QLabel*>();
    ASSERT_EQ(parts.size(), 2) << k.what;
    const int columns[] = {k.ncLeft, k.cLeft};
    for (int i = 0; i < 2; ++i) {
      QLabel* part = parts[i];
      const QRect inFrame(heading->mapTo(&frame, part->geometry().topLeft()), part->size());
      EXPECT_GE(part->width(), QFontMetrics(part->font()).horizontalAdvance(part->text()))
          << k.what << ": " << part->text().toStdString();
      EXPECT_TRUE(frame.rect().contains(inFrame)) << k.what << ": " << part->text().toStdString();
      if (k.centred)
        EXPECT_NEAR(inFrame.center().x(), twips::toPixelsX(columns[i] + k.width / 2), 2) << k.what;
    }
  }
}

}  // namespace
