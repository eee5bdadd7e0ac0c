#pragma once
// A window built the first time it is asked for. Most sessions never open most of the
// program's secondary windows, and a window built at start pays for its controls, its
// fonts and its paint memory before the main screen can appear.
#include <functional>
#include <memory>
#include <utility>

namespace nvq {

template <class W>
class LazyWindow {
 public:
  explicit LazyWindow(std::function<std::unique_ptr<W>()> build) : build_(std::move(build)) {}
  LazyWindow(const LazyWindow&) = delete;
  LazyWindow& operator=(const LazyWindow&) = delete;

  // The window, built now when it is not yet there.
  W& get() {
    if (!window_) window_ = build_();
    return *window_;
  }
  W& operator*() { return get(); }
  W* operator->() { return &get(); }
  // The window when it was built, else null: for what a window never built has nothing of.
  W* ifBuilt() const { return window_.get(); }

 private:
  std::function<std::unique_ptr<W>()> build_;
  std::unique_ptr<W> window_;
};

}  // namespace nvq
