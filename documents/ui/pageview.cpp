#include "documents/ui/pageview.h"

#include <QAbstractTextDocumentLayout>
#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

// The resolution QTextDocument lays out at when it has no paint device of its own.
Q_GUI_EXPORT int qt_defaultDpiX();
Q_GUI_EXPORT int qt_defaultDpiY();

namespace nvq {

namespace {

constexpr int kGap = 12;  // pixels around and between the sheets
const QColor kDesk(0x80, 0x80, 0x80);
const QColor kShadow(0x50, 0x50, 0x50);

}  // namespace

PageView::PageView(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setFrameShape(QFrame::StyledPanel);
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  verticalScrollBar()->setSingleStep(20);
  horizontalScrollBar()->setSingleStep(20);
}

void PageView::setDocument(QTextDocument* doc) {
  if (doc_) disconnect(doc_->documentLayout(), nullptr, this, nullptr);
  doc_ = doc;
  if (doc_) {
    connect(doc_->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &PageView::layoutChanged);
    connect(doc_->documentLayout(), &QAbstractTextDocumentLayout::update, viewport(),
            qOverload<>(&QWidget::update));
  }
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  layoutChanged();
}

bool PageView::setZoom(int percent) {
  if (percent < kMinZoom || percent > kMaxZoom) return false;
  if (percent == zoom_) return true;
  // Keep the same part of the document in view.
  QScrollBar* v = verticalScrollBar();
  const double fraction = v->maximum() > 0 ? double(v->value()) / v->maximum() : 0.0;
  zoom_ = percent;
  updateScrollBars();
  v->setValue(static_cast<int>(std::lround(fraction * v->maximum())));
  viewport()->update();
  return true;
}

int PageView::pageCount() const { return doc_ ? doc_->pageCount() : 0; }

qreal PageView::scale() const {
  // At 100 % a sheet shows at its real size on this screen.
  return zoom_ / 100.0 * logicalDpiX() / qt_defaultDpiX();
}

QSizeF PageView::pageSizeOnScreen() const {
  if (!doc_) return {};
  const qreal sy = zoom_ / 100.0 * logicalDpiY() / qt_defaultDpiY();
  return QSizeF(doc_->pageSize().width() * scale(), doc_->pageSize().height() * sy);
}

QSizeF PageView::contentSize() const {
  const QSizeF page = pageSizeOnScreen();
  const int n = pageCount();
  if (n == 0) return {};
  return QSizeF(page.width() + 2 * kGap, n * page.height() + (n + 1) * kGap);
}

QPointF PageView::pageOrigin(int index) const {
  const QSizeF page = pageSizeOnScreen();
  const QSizeF content = contentSize();
  const qreal left = content.width() < viewport()->width()
                         ? (viewport()->width() - page.width()) / 2
                         : kGap - horizontalScrollBar()->value();
  const qreal top = kGap + index * (page.height() + kGap) - verticalScrollBar()->value();
  return QPointF(std::floor(left), std::floor(top));
}

void PageView::layoutChanged() {
  updateScrollBars();
  viewport()->update();
}

void PageView::updateScrollBars() {
  const QSizeF content = contentSize();
  const QSize view = viewport()->size();
  QScrollBar* h = horizontalScrollBar();
  QScrollBar* v = verticalScrollBar();
  h->setRange(0, std::max(0, static_cast<int>(std::ceil(content.width())) - view.width()));
  h->setPageStep(view.width());
  v->setRange(0, std::max(0, static_cast<int>(std::ceil(content.height())) - view.height()));
  v->setPageStep(view.height());
}

void PageView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollBars();
}

void PageView::scrollContentsBy(int, int) { viewport()->update(); }

// Qt repaints a widget whole as it gains or loses the focus, here the scroll bars with it
// (their gradients are costly to fill); only the frame can show the focus, the pages never
// do. The preview gains the focus each time it comes forward, just after its pages painted.
void PageView::focusInEvent(QFocusEvent*) { updateFrame(); }

void PageView::focusOutEvent(QFocusEvent*) { updateFrame(); }

void PageView::updateFrame() { update(QRegion(rect()) - QRegion(contentsRect())); }

void PageView::paintEvent(QPaintEvent* event) {
  QPainter p(viewport());
  p.fillRect(event->rect(), kDesk);
  if (!doc_) return;

  const QSizeF docPage = doc_->pageSize();
  const QSizeF page = pageSizeOnScreen();
  const qreal sx = page.width() / docPage.width();
  const qreal sy = page.height() / docPage.height();
  const int n = pageCount();
  QAbstractTextDocumentLayout* layout = doc_->documentLayout();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  for (int i = 0; i < n; ++i) {
    const QRectF sheet(pageOrigin(i), page);
    if (sheet.top() > event->rect().bottom()) break;
    if (!sheet.intersects(event->rect())) continue;
    p.fillRect(sheet.translated(3, 3), kShadow);
    p.fillRect(sheet, Qt::white);

    p.save();
    p.setClipRect(sheet.intersected(QRectF(event->rect())));
    p.translate(sheet.topLeft());
    p.scale(sx, sy);
    // The document is one long column of pages; page i is the band i page heights down.
    const QRectF band(0, i * docPage.height(), docPage.width(), docPage.height());
    p.translate(0, -band.top());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = band;
    context.palette.setColor(QPalette::Text, Qt::black);
    layout->draw(&p, context);
    p.restore();
  }
}

}  // namespace nvq
