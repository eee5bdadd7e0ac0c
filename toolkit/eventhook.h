#pragma once
// An event filter made of a function: the windows watch the events of several controls
// with one handler that sees which control an event is for. The handler returns true to
// keep the event from the control.
#include <QObject>
#include <functional>
#include <initializer_list>

namespace nvq {

class EventHook : public QObject {
 public:
  using Handler = std::function<bool(QObject* watched, QEvent* event)>;
  EventHook(QObject* owner, Handler handler) : QObject(owner), handler_(std::move(handler)) {}

  EventHook* watch(QObject* control) {
    control->installEventFilter(this);
    return this;
  }
  EventHook* watch(std::initializer_list<QObject*> controls) {
    for (QObject* c : controls) watch(c);
    return this;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override { return handler_(watched, event); }

 private:
  Handler handler_;
};

}  // namespace nvq
