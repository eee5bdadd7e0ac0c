#include "toolkit/closesignal_qt.h"

namespace nvq {

CloseSignalListener::CloseSignalListener(std::string windowCaption, QObject* parent)
    : QObject(parent),
      // Emitted from the event loop rather than from inside the server's handling, so that a
      // slot may end the program or delete this object.
      server_(std::move(windowCaption), [this] {
        QMetaObject::invokeMethod(this, [this] { emit closeRequested(); }, Qt::QueuedConnection);
      }) {}

CloseSignalListener::~CloseSignalListener() = default;

bool CloseSignalListener::listen(std::string* error, std::optional<std::string> socketPath) {
  if (notifier_) return true;
  if (!server_.listen(error, std::move(socketPath))) return false;
  notifier_ = std::make_unique<QSocketNotifier>(server_.fd(), QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { server_.handleReadable(); });
  return true;
}

}  // namespace nvq
