#include "toolkit/layout.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>
#include <functional>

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

namespace {
// Runs `work` once, when the widget is next shown (at once if it shows already): what only
// a shown widget needs, such as measuring its text, costs nothing while its frame is hidden.
class WhenFirstShown : public QObject {
 public:
  WhenFirstShown(QWidget* widget, std::function<void()> work) : QObject(widget), work_(std::move(work)) {
    widget->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Show) {
      watched->removeEventFilter(this);
      work_();
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> work_;
};

void whenFirstShown(QWidget* widget, std::function<void()> work) {
  if (widget->isVisible()) work();
  else new WhenFirstShown(widget, std::move(work));
}
}  // namespace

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
    const int partWidth = std::min(width + 2 * kOverhang, 2 * std::min(centre - left, right - centre));
    twips::place(l, centre - partWidth / 2 - left, 0, partWidth, 240);
    if (partWidth < width + 2 * kOverhang)
      whenFirstShown(l, [l, centre, left, right] {
        const int textWidth = twips::fromPixelsX(QFontMetrics(l->font()).horizontalAdvance(l->text()) + 2);
        if (textWidth <= twips::fromPixelsX(l->width())) return;
        const int widened = std::min(textWidth, right - left);
        const int from = std::clamp(centre - widened / 2, left, right - widened);
        twips::place(l, from - left, 0, widened, 240);
      });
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


void fitOneLineWhenShown(QLabel* label, double smallestPointSize) {
  whenFirstShown(label, [label, smallestPointSize] { fitOneLine(label, smallestPointSize); });
}

QStringList counts(int first, int last) {
  QStringList l;
  for (int i = first; i <= last; ++i) l << QString::number(i);
  return l;
}

}  // namespace nvq::layout
