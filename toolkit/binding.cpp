#include "toolkit/binding.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <optional>

namespace nvq {

namespace {

// Lets go of the field when the control goes.
class FieldLink : public QObject {
 public:
  FieldLink(QObject* control, FieldBase& field, FieldBase::Observer observer, bool showsOnly = false)
      : QObject(control), field_(field), token_(field.subscribe(std::move(observer), showsOnly)) {}
  ~FieldLink() override { field_.unsubscribe(token_); }

 private:
  FieldBase& field_;
  int token_;
};

void showChoice(QComboBox* box, const std::string& value) {
  QString v = QString::fromStdString(value);
  int i = box->findText(v, Qt::MatchExactly);
  if (box->isEditable()) {
    if (i >= 0)
      box->setCurrentIndex(i);
    else {
      box->setCurrentIndex(-1);
      box->setEditText(v);
    }
  } else {
    box->setCurrentIndex(i);
  }
}

std::function<void(QWidget*)>& refusedSignalSlot() {
  static std::function<void(QWidget*)> signal;
  return signal;
}

// The figure a pasted text stands for once what only dresses it is gone: blanks and line
// breaks, a leading "$", commas grouping the thousands of the whole part. No value when
// anything else is left (a comma in another place, such as a decimal comma, is no dress).
std::optional<QString> undressedFigure(const QString& pasted) {
  QString s;
  for (QChar c : pasted)
    if (c.isPrint() && !c.isSpace()) s += c;
  if (s.startsWith('$')) s.remove(0, 1);
  const qsizetype point = s.indexOf('.');
  QString whole = point < 0 ? s : s.left(point);
  if (whole.contains(',')) {
    static const QRegularExpression grouped("^[0-9]{1,3}(,[0-9]{3})+$");
    if (!grouped.match(whole).hasMatch()) return std::nullopt;
    s = whole.remove(',') + (point < 0 ? QString() : s.mid(point));
  }
  for (QChar c : s)
    if (!((c >= '0' && c <= '9') || c == '.')) return std::nullopt;
  return s;
}

// Watches what the user puts into a box. Text that comes in by another way than a typed
// key (the context menu's Paste, the paste keys, the X11 selection, drag and drop, an input
// method) is typed again, character by character, through the box's own key handling, when
// the box asks for it; then only growth beyond the limit is cut, so a longer text that code
// put in can still be edited down. textEdited comes before textChanged, so `last_` still
// holds the text before the edit.
class InputFilter : public QObject {
 public:
  explicit InputFilter(QLineEdit* box) : QObject(box), box_(box), last_(box->text()) {
    setObjectName("nvqInputFilter");
    connect(box, &QLineEdit::textChanged, this, [this] { last_ = box_->text(); });
    connect(box, &QLineEdit::textEdited, this, [this] { edited(); });
  }
  static InputFilter* of(const QLineEdit* box) {
    return box->findChild<InputFilter*>("nvqInputFilter", Qt::FindDirectChildrenOnly);
  }
  static InputFilter* make(QLineEdit* box) {
    InputFilter* f = of(box);
    return f ? f : new InputFilter(box);
  }
  int max() const { return max_; }
  void setMax(int maxLength) { max_ = maxLength; }
  void typeInserted() {
    if (retypes_) return;
    retypes_ = true;
    box_->installEventFilter(this);
  }
  void takeFigures() {
    typeInserted();
    figures_ = true;
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress: {
        if (retyping_) break;
        // A key typed goes through the box's key handling by itself; what it puts in is
        // its own character. The paste keys put in the clipboard instead.
        auto k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        typedKey_ = !t.isEmpty() && t.at(0).isPrint() && !k->matches(QKeySequence::Paste) ? t : QString();
        break;
      }
      case QEvent::Drop:
        // A drop is an entry into the box, as a click would be, before its text goes in.
        if (!box_->hasFocus()) {
          box_->activateWindow();
          box_->setFocus(Qt::MouseFocusReason);
        }
        typedKey_.clear();
        break;
      case QEvent::KeyRelease: case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease:
      case QEvent::ContextMenu: case QEvent::DragEnter: case QEvent::InputMethod:
      case QEvent::FocusIn: case QEvent::FocusOut:
        typedKey_.clear();
        break;
      default: break;
    }
    return false;
  }

 private:
  void edited() {
    if (retyping_) {
      cut();
      return;
    }
    const QString before = last_, now = box_->text();
    qsizetype head = 0;
    while (head < before.size() && head < now.size() && before[head] == now[head]) ++head;
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < now.size() - head &&
           before[before.size() - 1 - tail] == now[now.size() - 1 - tail])
      ++tail;
    const QString inserted = now.mid(head, now.size() - head - tail);
    const bool typed = !typedKey_.isEmpty() && inserted == typedKey_;
    typedKey_.clear();
    if (!retypes_ || typed || inserted.isEmpty()) {
      cut();
      return;
    }
    const qsizetype replaced = before.size() - head - tail;
    if (figures_) {
      retypeFigure(before, head, replaced, inserted);
    } else {
      retype(before, head, replaced, inserted);
    }
    // Handlers that heard of the edit before this one read the box again.
    if (box_->text() != now) emit box_->textEdited(box_->text());
  }

  // A figure goes in whole, exactly as pasted less its dress, or not at all.
  void retypeFigure(const QString& before, qsizetype at, qsizetype replaced, const QString& inserted) {
    const std::optional<QString> figure = undressedFigure(inserted);
    if (figure && !figure->isEmpty()) {
      retype(before, at, replaced, *figure);
      if (box_->text() == QString(before).replace(at, replaced, *figure)) return;
    }
    box_->setText(before);
    if (replaced > 0) box_->setSelection(static_cast<int>(at), static_cast<int>(replaced));
    else box_->setCursorPosition(static_cast<int>(at));
    // Dress alone puts nothing in and changes nothing: no refusal.
    if (!figure || !figure->isEmpty()) refusedSignal(box_);
  }

  // Puts the text back as it was and types the inserted characters where they went in,
  // over what they replaced. Line breaks, tabs and other control characters are keys of
  // their own (Enter leaves a box), not text: they are dropped.
  void retype(const QString& before, qsizetype at, qsizetype replaced, const QString& inserted) {
    retyping_ = true;
    box_->setText(before);
    if (replaced > 0) box_->setSelection(static_cast<int>(at), static_cast<int>(replaced));
    else box_->setCursorPosition(static_cast<int>(at));
    const QList<uint> characters = inserted.toUcs4();
    for (uint code : characters) {
      const char32_t c = code;
      const QString text = QString::fromUcs4(&c, 1);
      if (!text.at(0).isPrint()) continue;
      int key = Qt::Key_unknown;
      if (c >= 'a' && c <= 'z') key = Qt::Key_A + static_cast<int>(c - 'a');
      else if (c >= 0x20 && c < 0x7f) key = static_cast<int>(c);
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
      QCoreApplication::sendEvent(box_, &press);
    }
    retyping_ = false;
  }

  void cut() {
    QString text = box_->text();
    if (max_ <= 0) return;
    qsizetype allowed = std::max<qsizetype>(max_, last_.size());
    if (text.size() <= allowed || text.size() <= last_.size()) return;
    qsizetype excess = text.size() - allowed;
    qsizetype from = std::max<qsizetype>(0, box_->cursorPosition() - excess);
    text.remove(from, excess);
    box_->setText(text);
    box_->setCursorPosition(static_cast<int>(from));
    emit box_->textEdited(text);
  }

  QLineEdit* box_;
  int max_ = 0;
  bool retypes_ = false;
  bool figures_ = false;
  bool retyping_ = false;
  QString typedKey_;
  QString last_;
};

// A choice box that takes typing holds what it shows: a typed text is the field's value at
// once, and whatever the box shows when it is left or hidden (an inline completion
// included) is stored then, so nothing typed is lost when the window goes or the case is
// saved.
class TypedChoice : public QObject {
 public:
  TypedChoice(QComboBox* box, Text& field) : QObject(box), box_(box), field_(field) {
    connect(box->lineEdit(), &QLineEdit::textEdited, this, [this] { store(); });
    box->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusOut || e->type() == QEvent::Hide) store();
    return false;
  }

 private:
  void store() {
    const std::string shown = box_->currentText().toStdString();
    if (shown != field_.get()) field_.set(shown);
  }
  QComboBox* box_;
  Text& field_;
};

}  // namespace

void bindText(QLineEdit* box, Text& field) {
  // Most boxes are bound empty to an empty field; setting the text they hold would only
  // lay it out again.
  if (const QString v = QString::fromStdString(field.get()); box->text() != v) box->setText(v);
  QPointer<QLineEdit> guard(box);
  new FieldLink(
      box, field,
      [guard, &field] {
        if (!guard) return;
        QString v = QString::fromStdString(field.get());
        if (guard->text() != v) guard->setText(v);
      },
      true);
  QObject::connect(box, &QLineEdit::textEdited, box,
                   [box, &field](const QString&) { field.set(box->text().toStdString()); });
}

void bindChoice(QComboBox* box, Text& field) {
  showChoice(box, field.get());
  QPointer<QComboBox> guard(box);
  new FieldLink(
      box, field,
      [guard, &field] {
        if (guard && guard->currentText().toStdString() != field.get()) showChoice(guard, field.get());
      },
      true);
  QObject::connect(box, &QComboBox::activated, box, [box, &field](int i) {
    if (i >= 0) field.set(box->itemText(i).toStdString());
  });
  if (box->isEditable() && box->lineEdit() && !box->lineEdit()->isReadOnly()) new TypedChoice(box, field);
}

void bindRows(QListWidget* list, Rows& field) {
  auto show = [list, &field] {
    QStringList rows;
    for (const auto& r : field.get()) rows << QString::fromStdString(r);
    list->clear();
    list->addItems(rows);
  };
  show();
  QPointer<QListWidget> guard(list);
  new FieldLink(list, field, [guard, show] {
    if (guard) show();
  });
}

CheckBinding::CheckBinding(QCheckBox* box, Check& field)
    : QObject(box), box_(box), field_(field) {
  setObjectName("nvqCheckBinding");
  show();
  token_ = field_.subscribe([this] {
    show();
    if (handler_) handler_();
  });
  // A click changes the field; the field's change then runs the handler, once.
  connect(box_, &QCheckBox::toggled, this, [this](bool on) { field_.set(on ? 1 : 0); });
}

CheckBinding::~CheckBinding() { field_.unsubscribe(token_); }

void CheckBinding::show() {
  QSignalBlocker block(box_);
  box_->setChecked(field_.get() != 0);
}

CheckBinding* bindCheck(QCheckBox* box, Check& field) { return new CheckBinding(box, field); }

CheckBinding* checkBinding(QCheckBox* box) {
  return box->findChild<CheckBinding*>("nvqCheckBinding", Qt::FindDirectChildrenOnly);
}

void setTypedLengthLimit(QLineEdit* box, int maxLength) { InputFilter::make(box)->setMax(maxLength); }

int typedLengthLimit(const QLineEdit* box) {
  InputFilter* f = InputFilter::of(box);
  return f ? f->max() : 0;
}

void typeInsertedText(QLineEdit* box) { InputFilter::make(box)->typeInserted(); }

void typeInsertedFigure(QLineEdit* box) { InputFilter::make(box)->takeFigures(); }

void refusedSignal(QWidget* box) {
  if (refusedSignalSlot()) refusedSignalSlot()(box);
  else QApplication::beep();
}

void setRefusedSignal(std::function<void(QWidget*)> signal) { refusedSignalSlot() = std::move(signal); }

}  // namespace nvq
