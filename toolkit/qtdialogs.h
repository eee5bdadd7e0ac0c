#pragma once
// Message and input boxes on Qt widgets.
#include <QPointer>
#include <QWidget>

#include "common/dialogs.h"

namespace nvq {

// Every box is owned by a visible window of the program: one the program has just shown and
// the window system is still to activate, else the active one, else the one shown last, else
// the program's main window. A box without an owner would count as a main window
// of its own, and the window system would not keep it over the program's windows.
class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* mainWindow = nullptr);
  // The owner when no other window of the program is shown.
  void setParent(QWidget* mainWindow) { mainWindow_ = mainWindow; }
  Answer messageBox(const Message& m) override;
  std::optional<std::string> inputBox(const InputRequest& r) override;

  // The window the next box belongs to.
  QWidget* owner() const;

  // Boxes shown from now on stay above other windows: for a helper program whose box is
  // all it shows, started beside another program's window that would otherwise open over
  // it and hide it.
  void keepAbove() { keepAbove_ = true; }

 private:
  QPointer<QWidget> mainWindow_;
  bool keepAbove_ = false;
};

// CR and CR LF in a message text become line breaks.
QString messageText(const std::string& text);

}  // namespace nvq
