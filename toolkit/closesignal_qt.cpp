#include "toolkit/closesignal_qt.h"

#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

namespace nvq {

CloseSignalListener::CloseSignalListener(std::string windowCaption, QObject* parent)
    : QObject(parent),
      // Emitted from the event loop rather than from inside the server's handling, so that a
      // slot may end the program or delete this object.
      server_(std::move(windowCaption), [this] {
        QMetaObject::invokeMethod(this, [this] { emit closeRequested(); }, Qt::QueuedConnection);
      }) {}

CloseSignalListener::~CloseSignalListener() { stopWatching(); }

bool CloseSignalListener::listen(std::string* error, std::optional<std::string> socketPath) {
  if (notifier_) return true;
  socketPath_ = std::move(socketPath);
  if (!server_.listen(error, socketPath_)) {
    watchTheOtherCopy();
    return false;
  }
  stopWatching();
  notifier_ = std::make_unique<QSocketNotifier>(server_.fd(), QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { server_.handleReadable(); });
  return true;
}

void CloseSignalListener::watchTheOtherCopy() {
  stopWatching();
  auto path = socketPath_ ? socketPath_ : platform::closeSignalSocketPath();
  if (!path) return;
  auto fd = platform::watchCloseSignalHolder(*path);
  if (!fd) return;  // not another copy in the way: nothing to wait for
  watchFd_ = *fd;
  watchNotifier_ = std::make_unique<QSocketNotifier>(watchFd_, QSocketNotifier::Read);
  connect(watchNotifier_.get(), &QSocketNotifier::activated, this, [this] {
    char byte;
    const ssize_t n = ::recv(watchFd_, &byte, 1, MSG_DONTWAIT);
    // A copy that answers a watch does not keep it: it cannot tell us when it ends.
    const bool otherCopyEnded = n <= 0;
    QMetaObject::invokeMethod(
        this,
        [this, otherCopyEnded] {
          stopWatching();
          if (otherCopyEnded) takeOver(5);
        },
        Qt::QueuedConnection);
    watchNotifier_->setEnabled(false);
  });
}

void CloseSignalListener::takeOver(int attemptsLeft) {
  if (listen(nullptr, socketPath_) || isWaitingToTakeOver() || attemptsLeft <= 0) return;
  // The other copy's end may be seen a moment before its socket has gone: try again shortly.
  QTimer::singleShot(200, this, [this, attemptsLeft] { takeOver(attemptsLeft - 1); });
}

void CloseSignalListener::stopWatching() {
  watchNotifier_.reset();
  if (watchFd_ >= 0) ::close(watchFd_);
  watchFd_ = -1;
}

}  // namespace nvq
