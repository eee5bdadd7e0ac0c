#pragma once
// Key filters and leave formatting shared by the affidavit window's entry boxes.
#include <functional>
#include <string>

#include "common/observable.h"

class QLineEdit;
class QComboBox;
class QWidget;

namespace nvq {

// Digits and one "." only (Backspace and the keys that move the cursor pass). With
// `unknownKey`, "u" or "U" makes the whole text "Unknown" in `field`.
void installAmountKeyFilter(QLineEdit* box, Text* unknownField = nullptr);

// When the box loses the focus, a number in it is written back formatted "###0.00"; empty
// text and text that is not a number stay.
void formatOnLeaving(QLineEdit* box, std::function<Text*()> field);

// Runs `left` each time the box loses the focus.
void onFocusOut(QWidget* box, std::function<void()> left);
// Runs `got` each time the control gets the focus.
void onFocusIn(QWidget* box, std::function<void()> got);

// Runs `twice` on each double click on the widget.
void onDoubleClick(QWidget* w, std::function<void()> twice);

// The owner box: typed j, h, w, c or 3 choose "Joint", "Husband", "Wife", "With Child" or
// "With 3rd Party" in `field`; every typed key is then dropped.
void installOwnerKeys(QComboBox* box, Text& field);

// "12" -> "12.00"; text that is not a number comes back unchanged.
std::string formattedAmountText(const std::string& text);

}  // namespace nvq
