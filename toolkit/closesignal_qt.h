#pragma once
// The close signal in the Qt event loop: listens on the close-signal socket and emits
// closeRequested() when the update checker asks the window with this caption to close.
#include <QObject>
#include <QSocketNotifier>

#include <memory>
#include <optional>
#include <string>

#include "platform/closesignal.h"

namespace nvq {

class CloseSignalListener : public QObject {
  Q_OBJECT
 public:
  explicit CloseSignalListener(std::string windowCaption, QObject* parent = nullptr);
  ~CloseSignalListener() override;

  // False, with the reason, when the socket cannot be had (another copy listens, no private
  // runtime folder); the program runs on without the signal then.
  bool listen(std::string* error = nullptr, std::optional<std::string> socketPath = std::nullopt);
  void setCaption(std::string caption) { server_.setCaption(std::move(caption)); }
  platform::CloseSignalServer& server() { return server_; }

 signals:
  void closeRequested();

 private:
  platform::CloseSignalServer server_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace nvq
