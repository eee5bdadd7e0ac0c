#pragma once
// Controls bound to fields of the case record. What the user types or picks is at once the
// field's value; a value that code gives the field shows in its control without running
// any of the control's own handlers (text boxes and choice boxes react only to the user:
// connect their handlers to textEdited, activated or focus-out, never to textChanged).
// A check box is the exception: a value set by code runs its click handler as a click
// would.
//
// The field must outlive its control; the binding lets go of the field when the control
// is destroyed.
#include <QObject>
#include <functional>

#include "common/observable.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QWidget;

namespace nvq {

void bindText(QLineEdit* box, Text& field);

// Works with editable and fixed-list combo boxes; a value that is not in the list shows
// as the box's text in an editable box, as no selection in a fixed one. A box that takes
// typing stores what it shows: at once while typed into, and again when it is left or
// hidden.
void bindChoice(QComboBox* box, Text& field);

// The rows of a list box, one per row of the field.
void bindRows(QListWidget* list, Rows& field);

class CheckBinding : public QObject {
 public:
  CheckBinding(QCheckBox* box, Check& field);
  ~CheckBinding() override;
  // Runs after every change of the value, by a click or by code.
  void setClickHandler(std::function<void()> handler) { handler_ = std::move(handler); }
  Check& field() { return field_; }

 private:
  void show();
  QCheckBox* box_;
  Check& field_;
  int token_ = 0;
  std::function<void()> handler_;
};

CheckBinding* bindCheck(QCheckBox* box, Check& field);
// The binding made by bindCheck for that box, or nullptr.
CheckBinding* checkBinding(QCheckBox* box);

// Limits what the user types or pastes into the box to maxLength characters (a paste is cut
// to what fits). Text set by code is never cut, unlike QLineEdit::setMaxLength. A cut edit
// is reported again by textEdited with the text as cut; handlers read the box's text.
void setTypedLengthLimit(QLineEdit* box, int maxLength);
// The limit set above, 0 when none.
int typedLengthLimit(const QLineEdit* box);

// For a box with a key filter: text put in by any way but typing (the context menu's
// Paste, the paste keys, the X11 selection, drag and drop, an input method) is typed
// instead, one character after the other, through the box's own key handling, so what the
// filter refuses stays out and the typed length limit cuts what is left. Line breaks and
// other control characters of that text are dropped. A drop enters the box first, as a
// click would. The final text is reported again by textEdited.
void typeInsertedText(QLineEdit* box);

// The same for a box that takes a figure: what only dresses a figure (blanks, a leading "$",
// commas that group thousands) is dropped first; a paste that the box's key handling or its
// length limit would then change in any way (a sign, an exponent, letters, a second point,
// digits beyond a limit) is refused whole with the refused signal, the box as it was.
void typeInsertedFigure(QLineEdit* box);

// The signal of a paste refused: the desktop's bell. Tests put their own in its place; an
// empty function brings the bell back.
void refusedSignal(QWidget* box);
void setRefusedSignal(std::function<void(QWidget*)> signal);

}  // namespace nvq
