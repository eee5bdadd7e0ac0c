/*
 * Attaches small event filters to the entry boxes, for typed keys, focus changes and double
 * clicks. Each install function wraps a lambda in an EventHook; a lambda that returns true ends
 * the event there, and false passes it on to the widget. The amount helpers use one strict number
 * test, so that text such as "Unknown" is not reformatted.
 */
#include "caseinfo/ui/affidavitfields.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "common/format.h"
#include "toolkit/binding.h"

namespace nvq {

namespace {

class EventHook : public QObject {
 public:
  EventHook(QObject* parent, std::function<bool(QEvent*)> hook) : QObject(parent), hook_(std::move(hook)) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override { return hook_(e); }

 private:
  std::function<bool(QEvent*)> hook_;
};

// The widget is the hook's parent and deletes it, so whatever a lambda captures has to live as
// long as the widget. Several hooks can sit on one widget; Qt asks the one installed last first.
void hook(QWidget* w, std::function<bool(QEvent*)> f) { w->installEventFilter(new EventHook(w, std::move(f))); }

// Accepts digits with at most one point and a leading "-", blanks around them aside. "1,200" fails
// on its comma, and "-" or "." alone fails for want of a digit.
bool isNumberText(const std::string& t) {
  std::size_t first = t.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  std::size_t last = t.find_last_not_of(' ');
  bool digit = false, point = false;
  for (std::size_t i = first; i <= last; ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') digit = true;
    else if (c == '.' && !point) point = true;
    else if (!(c == '-' && i == first)) return false;
  }
  return digit;
}

}  // namespace

std::string formattedAmountText(const std::string& text) {
  return isNumberText(text) ? formatPlain(readAmount(text)) : text;
}

void installAmountKeyFilter(QLineEdit* box, Text* unknownField) {
  hook(box, [box, unknownField](QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Backspace) return false;
    const QString t = k->text();
    if (t.isEmpty() || !t[0].isPrint()) {
      // Enter is a character the filter refuses; cursor keys and Tab are not characters.
      return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    }
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    if (unknownField && (t == "u" || t == "U")) {
      *unknownField = "Unknown";
      // Ends the event, or the letter "u" would be typed into the box as well.
      return true;
    }
    if (t == ".") return box->text().contains('.');
    // True drops the key, so a typed "-" is refused here although isNumberText accepts one.
    return !(t.size() == 1 && t[0] >= '0' && t[0] <= '9');
  });
  typeInsertedFigure(box);
}

void formatOnLeaving(QLineEdit* box, std::function<Text*()> field) {
  onFocusOut(box, [box, field] {
    // Asked for at each loss of focus, so the caller can name a different field each time, or none
    // by returning null.
    Text* f = field();
    if (!f) return;
    const std::string formatted = formattedAmountText(f->get());
    if (formatted != f->get()) *f = formatted;
    (void)box;
  });
}

void onFocusOut(QWidget* box, std::function<void()> left) {
  hook(box, [left](QEvent* e) {
    if (e->type() == QEvent::FocusOut) left();
    return false;
  });
}

void onFocusIn(QWidget* box, std::function<void()> got) {
  hook(box, [got](QEvent* e) {
    if (e->type() == QEvent::FocusIn) got();
    return false;
  });
}

void onDoubleClick(QWidget* w, std::function<void()> twice) {
  hook(w, [twice](QEvent* e) {
    if (e->type() == QEvent::MouseButtonDblClick) twice();
    return false;
  });
}

void installOwnerKeys(QComboBox* box, Text& field) {
  hook(box, [&field](QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const QString t = k->text().toLower();
    // Tab and the cursor keys carry no printable text and stay usable in the box.
    if (t.isEmpty() || !t[0].isPrint()) return false;
    if (t == "j") field = "Joint";
    else if (t == "h") field = "Husband";
    else if (t == "w") field = "Wife";
    else if (t == "c") field = "With Child";
    else if (t == "3") field = "With 3rd Party";
    return true;
  });
}

}  // namespace nvq
