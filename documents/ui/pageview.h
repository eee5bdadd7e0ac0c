#pragma once
// The preview's text control: shows a paginated QTextDocument page by page, as the sheets
// will come out of the printer, at a zoom. It never changes the document's page size (a
// QTextEdit would re-wrap the text to its own width and lose the pages), so the page count
// seen here is the one that prints.
#include <QAbstractScrollArea>
#include <QPointer>
#include <QTextDocument>

namespace nvq {

class PageView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  static constexpr int kMinZoom = 10;
  static constexpr int kMaxZoom = 400;

  explicit PageView(QWidget* parent = nullptr);

  // Shows `doc` (not owned; nullptr shows nothing).
  void setDocument(QTextDocument* doc);
  QTextDocument* document() const { return doc_; }

  int zoom() const { return zoom_; }
  // Percent of the real size. A value outside kMinZoom..kMaxZoom is refused (false).
  bool setZoom(int percent);

  int pageCount() const;
  // Top-left of page `index` (from 0) in viewport pixels, at the current scroll position.
  QPointF pageOrigin(int index) const;
  // Screen pixels per document unit across the page: the real size on this screen, zoomed.
  qreal scale() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void layoutChanged();
  void updateScrollBars();
  void updateFrame();
  QSizeF pageSizeOnScreen() const;
  QSizeF contentSize() const;

  QPointer<QTextDocument> doc_;
  int zoom_ = 100;
};

}  // namespace nvq
