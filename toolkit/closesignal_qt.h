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
  // runtime folder); the program runs on without the signal then. Beside another copy it
  // watches that copy and takes the socket over when it ends, so the copy still running can
  // be closed for an update.
  bool listen(std::string* error = nullptr, std::optional<std::string> socketPath = std::nullopt);
  bool isListening() const { return notifier_ != nullptr; }
  bool isWaitingToTakeOver() const { return watchNotifier_ != nullptr; }
  void setCaption(std::string caption) { server_.setCaption(std::move(caption)); }
  platform::CloseSignalServer& server() { return server_; }

 signals:
  void closeRequested();

 private:
  void watchTheOtherCopy();
  void takeOver(int attemptsLeft);
  void stopWatching();

  platform::CloseSignalServer server_;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::optional<std::string> socketPath_;
  int watchFd_ = -1;
  std::unique_ptr<QSocketNotifier> watchNotifier_;
};

}  // namespace nvq
