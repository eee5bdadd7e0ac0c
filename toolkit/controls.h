#pragma once
// Qt widgets with the events the program's windows are written against: a click and a
// double click on labels and frames, the mouse moving over a control (hover), a list box
// whose Click also runs when code selects a row, and choice boxes that show any value but
// refuse typing.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace nvq {

// A label that reports clicks, double clicks and the mouse moving over it.
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickLabel(const QString& text = {}, QWidget* parent = nullptr);
 signals:
  void clicked();
  void doubleClicked();
  void mouseMoved();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  bool pressed_ = false;
};

// A frame grouping controls. Its events count only on its own background, not over the
// controls it holds.
class Frame : public QFrame {
  Q_OBJECT
 public:
  explicit Frame(QWidget* parent = nullptr);
 signals:
  void clicked();
  void doubleClicked();
  void mouseMoved();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  bool pressed_ = false;
};

// A command button that reports the mouse moving over it and can be made bold.
class Button : public QPushButton {
  Q_OBJECT
 public:
  explicit Button(const QString& caption = {}, QWidget* parent = nullptr);
  void setBold(bool bold);
  bool isBold() const { return font().bold(); }
 signals:
  void mouseMoved();

 protected:
  void mouseMoveEvent(QMouseEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
};

// A list box whose Click runs when the user clicks a row (also the row already selected),
// moves the selection with the keys, or code selects a different row.
class ListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent = nullptr);
  // Selects the row as code; Click runs when the row changes.
  void setListIndex(int row);
  int listIndex() const { return currentRow(); }
  // Typed characters are dropped; the keys that move the selection still work.
  void setSwallowTypedCharacters(bool on) { swallowTyped_ = on; }
 signals:
  void listClicked();
  void mouseMoved();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool swallowTyped_ = false;
  int rowAtPress_ = -2;
};

// An editable drop-down box that makes its list window when the list is first opened: most
// boxes are never opened, and the list window is the larger part of building one. A box
// that takes no typing has nothing to complete and is built without a completer.
class EditableBox : public QComboBox {
 public:
  enum class Typing { Completed, None };
  // A box given its place here is not first sized to its contents, as a box placed
  // afterwards is (the size would only be replaced).
  EditableBox(QWidget* parent, Typing typing, const QRect& place = {});
  void showPopup() override;

 private:
  bool listReady_ = false;
};

// A drop-down choice box: shows any value given by code, offers its list to the mouse and
// the arrow keys, and takes no typing.
QComboBox* makeChoiceBox(QWidget* parent, const QStringList& entries = {});
// The same, in its place within the parent.
QComboBox* makeChoiceBox(QWidget* parent, const QStringList& entries, const QRect& place);

// A box that offers its list and takes typing, completed from the list; typed text never
// joins the list.
QComboBox* makeTypingBox(QWidget* parent, const QStringList& entries = {});

// A colour in the Windows form (blue-green-red; system colours with the high bit set) as a
// Qt colour: the system's window background for 0x80000005 and the other usual system
// colours from the palette. No value for a system colour without a counterpart.
std::optional<QColor> windowsColour(std::uint32_t value);

// The background of a text box, choice box or list box; an invalid colour gives back the
// style's own.
void setBoxBackground(QWidget* box, const QColor& colour);

// Paints the custodial parent's boxes in the colour read from the colour settings file (a
// Windows colour value); no value, or one without a Qt counterpart, leaves them as they are.
// Returns the colour painted.
std::optional<QColor> colourCustodialBoxes(std::optional<std::uint32_t> windowsValue, std::initializer_list<QWidget*> boxes);

}  // namespace nvq
