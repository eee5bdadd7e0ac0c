#pragma once
// A control of a window built the first time it is asked for, as LazyWindow is for a whole
// window: a pop-up list that most sessions never open costs its construction at start all
// the same. Once built the control belongs to its parent widget, like every other control.
// Asking for it by `->` or as a pointer builds it; code that only needs to know whether it
// is open, or to close it, uses `isShown` and `hide`, which build nothing.
#include <functional>
#include <utility>

namespace nvq {

template <class C>
class LazyControl {
 public:
  explicit LazyControl(std::function<C*()> build) : build_(std::move(build)) {}
  LazyControl(const LazyControl&) = delete;
  LazyControl& operator=(const LazyControl&) = delete;

  // The control, built now when it is not yet there.
  C* get() const {
    if (!control_) control_ = build_();
    return control_;
  }
  C* operator->() const { return get(); }
  operator C*() const { return get(); }
  // The control when it was built, else null.
  C* ifBuilt() const { return control_; }

  // A control never built is closed.
  bool isShown() const { return control_ && !control_->isHidden(); }
  void hide() const {
    if (control_) control_->hide();
  }

 private:
  std::function<C*()> build_;
  mutable C* control_ = nullptr;
};

}  // namespace nvq
