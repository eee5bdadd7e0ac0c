#pragma once
// Message and input boxes on Qt widgets.
#include <QWidget>

#include "common/dialogs.h"

namespace nvq {

class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }
  Answer messageBox(const Message& m) override;
  std::optional<std::string> inputBox(const InputRequest& r) override;

 private:
  QWidget* parent_;
};

// CR and CR LF in a message text become line breaks.
QString messageText(const std::string& text);

}  // namespace nvq
