#include "toolkit/layout.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

#include "toolkit/twips.h"

namespace nvq::layout {

ClickLabel* caption(QWidget* parent, const char* name, const QString& text, int left, int top,
                    int width, int height, Qt::Alignment align, bool wrap) {
  auto l = new ClickLabel(text, parent);
  l->setObjectName(name);
  l->setAlignment(align);
  l->setWordWrap(wrap);
  twips::place(l, left, top, width, height);
  return l;
}

QLineEdit* textBox(QWidget* parent, const char* name, int left, int top, int width, int height,
                   bool rightAligned) {
  auto t = new QLineEdit(parent);
  t->setObjectName(name);
  if (rightAligned) t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  twips::place(t, left, top, width, height);
  return t;
}

QComboBox* choiceBox(QWidget* parent, const char* name, const QStringList& entries, int left,
                     int top, int width, int height) {
  QComboBox* c = makeChoiceBox(parent, entries, twips::rect(left, top, width, height));
  c->setObjectName(name);
  return c;
}

QCheckBox* checkBox(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto c = new QCheckBox(parent);
  c->setObjectName(name);
  twips::place(c, left, top, width, height);
  return c;
}

Button* button(QWidget* parent, const char* name, const QString& text, int left, int top,
               int width, int height) {
  auto b = new Button(text, parent);
  b->setObjectName(name);
  twips::place(b, left, top, width, height);
  return b;
}

Frame* frame(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto f = new Frame(parent);
  f->setObjectName(name);
  twips::place(f, left, top, width, height);
  return f;
}

ClickLabel* parentHeading(QWidget* parent, const char* name, int top, int ncLeft, int ncWidth,
                          int cLeft, int cWidth, const QString& ncText, const QString& cText) {
  // Each caption is centred over its column and may stand out beyond it, but not beyond
  // the frame.
  constexpr int kOverhang = 400;
  int parentWidth = twips::fromPixelsX(parent->width());
  int left = std::max(0, ncLeft - kOverhang);
  int right = std::min(parentWidth, cLeft + cWidth + kOverhang);
  auto heading = caption(parent, name, QString(), left, top, right - left, 240);
  heading->setCursor(Qt::PointingHandCursor);
  auto part = [&](const QString& text, int at, int width) {
    auto l = new QLabel(text, heading);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    // Centred over its column: near the frame's edge it overhangs less on both sides, as
    // one pushed aside would run into the other caption. A caption that would not fit so
    // (a column at the frame's very edge) is widened to its text and moved in from the
    // edge rather than cut off at both ends.
    const int centre = at + width / 2;
    int partWidth = std::min(width + 2 * kOverhang, 2 * std::min(centre - left, right - centre));
    const int textWidth = twips::fromPixelsX(QFontMetrics(f).horizontalAdvance(text) + 2);
    partWidth = std::min(std::max(partWidth, textWidth), right - left);
    const int from = std::clamp(centre - partWidth / 2, left, right - partWidth);
    twips::place(l, from - left, 0, partWidth, 240);
  };
  part(ncText, ncLeft, ncWidth);
  part(cText, cLeft, cWidth);
  heading->setToolTip(ncText + " / " + cText);
  return heading;
}

void fitOneLine(QLabel* label, double smallestPointSize) {
  QFont f = label->font();
  while (QFontMetrics(f).horizontalAdvance(label->text()) > label->width() &&
         f.pointSizeF() - 0.5 >= smallestPointSize)
    f.setPointSizeF(f.pointSizeF() - 0.5);
  label->setFont(f);
}

namespace {
class FitWhenShown : public QObject {
 public:
  FitWhenShown(QLabel* label, double smallestPointSize) : QObject(label), smallest_(smallestPointSize) {
    label->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Show) {
      watched->removeEventFilter(this);
      fitOneLine(static_cast<QLabel*>(watched), smallest_);
      deleteLater();
    }
    return false;
  }

 private:
  double smallest_;
};
}  // namespace

void fitOneLineWhenShown(QLabel* label, double smallestPointSize) {
  if (label->isVisible()) fitOneLine(label, smallestPointSize);
  else new FitWhenShown(label, smallestPointSize);
}

QStringList counts(int first, int last) {
  QStringList l;
  for (int i = first; i <= last; ++i) l << QString::number(i);
  return l;
}

}  // namespace nvq::layout
