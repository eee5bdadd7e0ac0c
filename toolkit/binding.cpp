#include "toolkit/binding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSignalBlocker>

namespace nvq {

namespace {

// Lets go of the field when the control goes.
class FieldLink : public QObject {
 public:
  FieldLink(QObject* control, FieldBase& field, FieldBase::Observer observer)
      : QObject(control), field_(field), token_(field.subscribe(std::move(observer))) {}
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

// Cuts what the user added beyond the limit. Only growth is cut, so a longer text that
// code put in can still be edited down. textEdited comes before textChanged, so `last_`
// still holds the text before the edit.
class TypedLengthLimit : public QObject {
 public:
  TypedLengthLimit(QLineEdit* box, int maxLength)
      : QObject(box), box_(box), max_(maxLength), last_(box->text()) {
    setObjectName("nvqTypedLengthLimit");
    connect(box, &QLineEdit::textChanged, this, [this] { last_ = box_->text(); });
    connect(box, &QLineEdit::textEdited, this, [this](const QString& t) { cut(t); });
  }
  int max() const { return max_; }

 private:
  void cut(QString text) {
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
  int max_;
  QString last_;
};

}  // namespace

void bindText(QLineEdit* box, Text& field) {
  box->setText(QString::fromStdString(field.get()));
  QPointer<QLineEdit> guard(box);
  new FieldLink(box, field, [guard, &field] {
    if (!guard) return;
    QString v = QString::fromStdString(field.get());
    if (guard->text() != v) guard->setText(v);
  });
  QObject::connect(box, &QLineEdit::textEdited, box,
                   [box, &field](const QString&) { field.set(box->text().toStdString()); });
}

void bindChoice(QComboBox* box, Text& field) {
  showChoice(box, field.get());
  QPointer<QComboBox> guard(box);
  new FieldLink(box, field, [guard, &field] {
    if (guard && guard->currentText().toStdString() != field.get()) showChoice(guard, field.get());
  });
  QObject::connect(box, &QComboBox::activated, box, [box, &field](int i) {
    if (i >= 0) field.set(box->itemText(i).toStdString());
  });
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

void setTypedLengthLimit(QLineEdit* box, int maxLength) {
  delete box->findChild<TypedLengthLimit*>("nvqTypedLengthLimit", Qt::FindDirectChildrenOnly);
  new TypedLengthLimit(box, maxLength);
}

int typedLengthLimit(const QLineEdit* box) {
  auto l = box->findChild<TypedLengthLimit*>("nvqTypedLengthLimit", Qt::FindDirectChildrenOnly);
  return l ? l->max() : 0;
}

}  // namespace nvq
