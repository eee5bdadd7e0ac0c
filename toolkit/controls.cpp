/*
 * Supplies the widgets from which windows are built: labels, frames, buttons and lists that turn
 * raw mouse and key events into signals, and combo boxes with or without typing. The label and
 * frame remember a left press and emit a click at its release; the list compares the row current
 * before a press with the row clicked. Both combo factories build on one class, which puts in the
 * line edit and leaves the list's setup until it first opens. The colour functions turn a packed
 * number into a colour and paint boxes through their palettes.
 */
#include "toolkit/controls.h"

#include <QApplication>
#include <QCompleter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>

namespace nvq {

// ---- ClickLabel ---------------------------------------------------------------------------
ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  // Without tracking, Qt sends move events only while a button is held down.
  setMouseTracking(true);
}
void ClickLabel::mousePressEvent(QMouseEvent* e) {
  pressed_ = e->button() == Qt::LeftButton;
  e->accept();
}
void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
  bool was = pressed_;
  pressed_ = false;
  // Qt sends the release to the widget that took the press, even when the pointer has left it, so
  // letting go outside calls the click off.
  if (was && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
    emit clicked();
  e->accept();
}
// The second press of a double click arrives here and leaves pressed_ false, so its release emits
// no second clicked(): the sequence is clicked, then doubleClicked.
void ClickLabel::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit doubleClicked();
  e->accept();
}
void ClickLabel::mouseMoveEvent(QMouseEvent* e) {
  emit mouseMoved();
  e->accept();
}

// ---- Frame ----------------------------------------------------------------------------------
Frame::Frame(QWidget* parent) : QFrame(parent) {
  setMouseTracking(true);
  setFrameStyle(QFrame::Box | QFrame::Sunken);
}
// Events that a child control did not take travel up to the frame; they are not the
// frame's own.
static bool onBackground(QWidget* frame, QMouseEvent* e) {
  return frame->childAt(e->position().toPoint()) == nullptr;
}
void Frame::mousePressEvent(QMouseEvent* e) {
  // A press that began on a child leaves pressed_ false, so a release over bare frame is no click.
  pressed_ = e->button() == Qt::LeftButton && onBackground(this, e);
  e->accept();
}
void Frame::mouseReleaseEvent(QMouseEvent* e) {
  bool was = pressed_;
  pressed_ = false;
  if (was && onBackground(this, e) && rect().contains(e->position().toPoint())) emit clicked();
  e->accept();
}
void Frame::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && onBackground(this, e)) emit doubleClicked();
  e->accept();
}
void Frame::mouseMoveEvent(QMouseEvent* e) {
  if (onBackground(this, e)) emit mouseMoved();
  e->accept();
}

// ---- Button ---------------------------------------------------------------------------------
Button::Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  setMouseTracking(true);
  // In a dialog, an auto-default button would be pressed by Enter.
  setAutoDefault(false);
}
void Button::setBold(bool bold) {
  if (font().bold() == bold) return;
  QFont f = font();
  f.setBold(bold);
  setFont(f);
}
void Button::mouseMoveEvent(QMouseEvent* e) {
  emit mouseMoved();
  QPushButton::mouseMoveEvent(e);
}
// A pointer coming in counts as a move, even if it then rests.
void Button::enterEvent(QEnterEvent* e) {
  emit mouseMoved();
  QPushButton::enterEvent(e);
}

// ---- ListBox --------------------------------------------------------------------------------
ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
  setMouseTracking(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 means no current row, as after clearing the list, and is no click. A row chosen by
    // code does emit, as setListIndex goes through here too.
    if (row >= 0) emit listClicked();
  });
  // A click on the row already selected changes nothing, yet it is a click.
  connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // With row 2 current, a click on row 3 has already emitted through currentRowChanged, and 3
    // differs from the remembered 2, so it is not reported twice. The reset to -2 matches no row,
    // not even the -1 of an empty selection.
    if (row(item) == rowAtPress_) emit listClicked();
    rowAtPress_ = -2;
  });
}
void ListBox::setListIndex(int r) { setCurrentRow(r); }
void ListBox::mousePressEvent(QMouseEvent* e) {
  // Must be read before the base class handles the press, which moves the current row.
  rowAtPress_ = currentRow();
  QListWidget::mousePressEvent(e);
}
void ListBox::mouseMoveEvent(QMouseEvent* e) {
  emit mouseMoved();
  QListWidget::mouseMoveEvent(e);
}
void ListBox::keyPressEvent(QKeyEvent* e) {
  // Drops printable keys, space included, which would otherwise search the list. Arrow keys carry
  // no text and Enter's is not printable, so both still work.
  if (swallowTyped_ && !e->text().isEmpty() && e->text().at(0).isPrint()) {
    e->accept();
    return;
  }
  QListWidget::keyPressEvent(e);
}

// ---- choice boxes ---------------------------------------------------------------------------
namespace {
// A click into the text part of a choice box opens its list, as on the arrow.
class OpenListOnClick : public QObject {
 public:
  OpenListOnClick(QComboBox* box) : QObject(box), box_(box) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress && box_->isEnabled()) {
      box_->setFocus(Qt::MouseFocusReason);
      box_->showPopup();
      // The press is consumed, so the line edit places no cursor.
      return true;
    }
    return false;
  }

 private:
  QComboBox* box_;
};
}  // namespace

EditableBox::EditableBox(QWidget* parent, Typing typing, const QRect& place) : QComboBox(parent) {
  if (place.isValid()) setGeometry(place);
  // Made editable as setEditable(true) makes it, less the list window, which showPopup makes.
  auto edit = new QLineEdit(this);
  if (typing == Typing::None) {
    // A line edit that has a completer keeps it, so the box makes none of its own; the
    // borrowed one is handed back at once. One serves every box.
    static QPointer<QCompleter> borrowed;
    // The application owns it, so taking it off a line edit does not delete it.
    if (!borrowed) borrowed = new QCompleter(QCoreApplication::instance());
    edit->setCompleter(borrowed);
    setLineEdit(edit);
    edit->setCompleter(nullptr);
  } else {
    setLineEdit(edit);
  }
  // setGeometry marks the widget as resized, so a box given a valid place keeps that size.
  if (!testAttribute(Qt::WA_Resized)) adjustSize();
}

void EditableBox::showPopup() {
  if (!listReady_) {
    listReady_ = true;
    // An editable box's list scrolls with a bar where the style pops it up as a menu.
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    if (style()->styleHint(QStyle::SH_ComboBox_Popup, &opt, this))
      view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  }
  QComboBox::showPopup();
}

QComboBox* makeTypingBox(QWidget* parent, const QStringList& entries) {
  auto box = new EditableBox(parent, EditableBox::Typing::Completed);
  // Enter on a typed text must not add it to the entries.
  box->setInsertPolicy(QComboBox::NoInsert);
  box->addItems(entries);
  return box;
}

QComboBox* makeChoiceBox(QWidget* parent, const QStringList& entries) {
  return makeChoiceBox(parent, entries, QRect());
}

QComboBox* makeChoiceBox(QWidget* parent, const QStringList& entries, const QRect& place) {
  auto box = new EditableBox(parent, EditableBox::Typing::None, place);
  box->setInsertPolicy(QComboBox::NoInsert);
  // The box still counts as editable, so a value outside the list can show as its text; bindChoice
  // sees the read-only edit and installs no storing of typed text.
  box->lineEdit()->setReadOnly(true);
  box->lineEdit()->installEventFilter(new OpenListOnClick(box));
  box->addItems(entries);
  box->setMaxVisibleItems(16);
  // The value reads from its start, however narrow the box.
  QObject::connect(box, &QComboBox::editTextChanged, box, [box] { box->lineEdit()->setCursorPosition(0); });
  return box;
}

// ---- colours --------------------------------------------------------------------------------
std::optional<QColor> windowsColour(std::uint32_t value) {
  // The high bit marks a system colour whose index is the low byte: 0x80000005 gives the palette's
  // Base.
  if (value & 0x80000000u) {
    QPalette p = QApplication::palette();
    switch (value & 0xFFu) {
      case 5: return p.color(QPalette::Base);            // window background
      case 8: return p.color(QPalette::Text);            // window text
      case 15: return p.color(QPalette::Button);         // button face
      case 18: return p.color(QPalette::ButtonText);     // button text
      case 13: return p.color(QPalette::Highlight);      // highlight
      case 14: return p.color(QPalette::HighlightedText);
      case 24: return p.color(QPalette::ToolTipBase);
      default: return std::nullopt;
    }
  }
  if (value > 0xFFFFFFu) return std::nullopt;
  // Red is the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

void setBoxBackground(QWidget* box, const QColor& colour) {
  QPalette p = box->palette();
  // An invalid colour brings back the application's own background for this kind of widget.
  QColor c = colour.isValid() ? colour : QApplication::palette(box).color(QPalette::Base);
  p.setColor(QPalette::Base, c);
  box->setPalette(p);
  if (auto combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
    combo->lineEdit()->setPalette(p);
}

std::optional<QColor> colourCustodialBoxes(std::optional<std::uint32_t> windowsValue,
                                           std::initializer_list<QWidget*> boxes) {
  // Without a value, or with one that gives no colour, the boxes stay as they are and the caller
  // gets nullopt.
  if (!windowsValue) return std::nullopt;
  auto colour = windowsColour(*windowsValue);
  if (colour)
    for (QWidget* box : boxes) setBoxBackground(box, *colour);
  return colour;
}

}  // namespace nvq
