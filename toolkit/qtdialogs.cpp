#include "toolkit/qtdialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace nvq {

QString messageText(const std::string& text) {
  QString t = QString::fromStdString(text);
  t.replace("\r\n", "\n");
  t.replace('\r', '\n');
  return t;
}

Answer QtDialogs::messageBox(const Message& m) {
  QMessageBox box(parent_ ? parent_ : QApplication::activeWindow());
  box.setWindowTitle(QString::fromStdString(titleFor(m.title)));
  box.setText(messageText(m.text));
  switch (m.icon) {
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::None: break;
  }
  std::vector<std::pair<QMessageBox::StandardButton, Answer>> buttons;
  switch (m.buttons) {
    case Buttons::OK: buttons = {{QMessageBox::Ok, Answer::OK}}; break;
    case Buttons::OKCancel: buttons = {{QMessageBox::Ok, Answer::OK}, {QMessageBox::Cancel, Answer::Cancel}}; break;
    case Buttons::YesNo: buttons = {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}}; break;
    case Buttons::YesNoCancel:
      buttons = {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}, {QMessageBox::Cancel, Answer::Cancel}};
      break;
    case Buttons::RetryCancel: buttons = {{QMessageBox::Retry, Answer::Retry}, {QMessageBox::Cancel, Answer::Cancel}}; break;
    case Buttons::AbortRetryIgnore:
      buttons = {{QMessageBox::Abort, Answer::Abort}, {QMessageBox::Retry, Answer::Retry}, {QMessageBox::Ignore, Answer::Ignore}};
      break;
  }
  QMessageBox::StandardButtons all;
  for (auto& b : buttons) all |= b.first;
  box.setStandardButtons(all);
  int def = m.defaultButton - 1;
  if (def < 0 || def >= static_cast<int>(buttons.size())) def = 0;
  box.setDefaultButton(buttons[def].first);
  // Closing the box with Esc or its close box is the last button's answer (Cancel or No),
  // or OK for a box with one button.
  box.setEscapeButton(buttons.back().first);
  int result = box.exec();
  for (auto& b : buttons)
    if (result == b.first) return b.second;
  return buttons.back().second;
}

std::optional<std::string> QtDialogs::inputBox(const InputRequest& r) {
  QInputDialog dlg(parent_ ? parent_ : QApplication::activeWindow());
  dlg.setWindowTitle(QString::fromStdString(titleFor(r.title)));
  dlg.setLabelText(messageText(r.prompt));
  dlg.setTextValue(QString::fromStdString(r.defaultText));
  dlg.setTextEchoMode(r.masked ? QLineEdit::Password : QLineEdit::Normal);
  if (dlg.exec() != QDialog::Accepted) return std::nullopt;
  return dlg.textValue().toStdString();
}

}  // namespace nvq
