#include "toolkit/qtdialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "toolkit/activation.h"
#include "toolkit/twips.h"

namespace nvq {

QString messageText(const std::string& text) {
  QString t = QString::fromStdString(text);
  t.replace("\r\n", "\n");
  t.replace('\r', '\n');
  return t;
}

namespace {

// About the width of the input boxes the prompts were written for.
constexpr int kWidestPrompt = 5760;

// Runs a box owned by `owner`. The box lives on the heap: an owner destroyed while the box
// is open takes the box with it, which a box on the stack would not survive. Afterwards the
// owner is the active window again.
template <class Box>
int runBox(Box* box, QWidget* owner) {
  QPointer<Box> guard(box);
  QPointer<QWidget> ownerGuard(owner);
  WindowActivation::instance().boxOpened();
  const int result = box->exec();
  delete guard.data();
  WindowActivation::instance().boxClosed(ownerGuard);
  return result;
}

}  // namespace

QtDialogs::QtDialogs(QWidget* mainWindow) : mainWindow_(mainWindow) {
  // The order in which windows are shown is known from the program's first window on.
  if (QApplication::instance()) WindowActivation::instance();
}

QWidget* QtDialogs::owner() const {
  WindowActivation& activation = WindowActivation::instance();
  // A box that comes right after the program showed a window (a list that says it could not
  // be read) belongs to that window, though the window system has not activated it yet:
  // over the window behind, the box's close would hand the focus back there.
  if (QWidget* coming = activation.shownAndComing()) return coming;
  if (QWidget* active = QApplication::activeWindow(); active && active->isVisible()) return active;
  if (QApplication::instance())
    if (QWidget* shown = WindowActivation::instance().lastShownWindow()) return shown;
  // Windows shown before the order was kept.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip) return w;
  return mainWindow_;
}

Answer QtDialogs::messageBox(const Message& m) {
  QWidget* parent = owner();
  auto* boxp = new QMessageBox(parent);
  QMessageBox& box = *boxp;
  if (keepAbove_) box.setWindowFlag(Qt::WindowStaysOnTopHint);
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
  const int result = runBox(boxp, parent);
  for (auto& b : buttons)
    if (result == b.first) return b.second;
  return buttons.back().second;
}

std::optional<std::string> QtDialogs::inputBox(const InputRequest& r) {
  QWidget* parent = owner();
  auto* dlg = new QInputDialog(parent);
  if (keepAbove_) dlg->setWindowFlag(Qt::WindowStaysOnTopHint);
  dlg->setWindowTitle(QString::fromStdString(titleFor(r.title)));
  dlg->setLabelText(messageText(r.prompt));
  dlg->setTextValue(QString::fromStdString(r.defaultText));
  dlg->setTextEchoMode(r.masked ? QLineEdit::Password : QLineEdit::Normal);
  // A long prompt is wrapped, so that the box stays no wider than the program's windows.
  if (auto* label = dlg->findChild<QLabel*>()) {
    const int widest = twips::toPixelsX(kWidestPrompt);
    if (label->sizeHint().width() > widest) {
      label->setWordWrap(true);
      label->setFixedWidth(widest);
    }
  }
  // The answer is read before the box goes.
  std::optional<std::string> answer;
  QObject::connect(dlg, &QInputDialog::accepted, dlg, [dlg, &answer] { answer = dlg->textValue().toStdString(); });
  runBox(dlg, parent);
  return answer;
}

}  // namespace nvq
