#pragma once
// Waiting in a benchmark for what the window system does in its own time: the event loop
// runs in short slices until the awaited thing has happened or the limit has passed.
#include <QApplication>
#include <chrono>

namespace nvq::bench {

// Whether `done()` held before `limit` had passed.
template <class Done>
bool processEventsUntil(Done done, std::chrono::milliseconds limit, int sliceMillis = 5) {
  for (const auto until = std::chrono::steady_clock::now() + limit; !done() && std::chrono::steady_clock::now() < until;)
    QApplication::processEvents(QEventLoop::AllEvents, sliceMillis);
  return done();
}

}  // namespace nvq::bench
