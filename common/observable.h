#pragma once
// Observable fields of the case record. A window binds a control to a field: it subscribes
// to show every change made by code and writes what the user types straight into the field.
// Copying a field copies its value only, never its observers.
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace nvq {

class FieldBase {
 public:
  using Observer = std::function<void()>;

  FieldBase() = default;
  FieldBase(const FieldBase&) {}
  FieldBase& operator=(const FieldBase&) { return *this; }
  virtual ~FieldBase();

  // The value as the text a control shows; setting it converts as the field's form says.
  virtual std::string text() const = 0;
  virtual void setText(const std::string& s) = 0;

  // Returns a token for unsubscribe. Observers run after every change of the value. An
  // observer that only shows the value (in a text or choice box) may be told once at the
  // end of a DisplayHold instead.
  int subscribe(Observer o, bool showsOnly = false) {
    observers_.push_back({++lastToken_, std::move(o), showsOnly});
    return lastToken_;
  }
  void unsubscribe(int token) {
    for (auto it = observers_.begin(); it != observers_.end(); ++it)
      if (it->token == token) {
        observers_.erase(it);
        return;
      }
  }

 protected:
  void notify();

 private:
  friend class DisplayHold;
  struct Subscription {
    int token;
    Observer observer;
    bool showsOnly;
  };
  void tell(bool showing);
  std::vector<Subscription> observers_;
  int lastToken_ = 0;
  bool held_ = false;  // its showing observers wait for the end of the hold
};

// While one lives, the observers that only show a value are not told of its changes; when
// the last one ends they are told once for each field that changed. Work that changes
// fields and puts them back (the split-custody passes exchange the parents twice) then
// leaves the boxes alone.
class DisplayHold {
 public:
  DisplayHold() { ++depth(); }
  ~DisplayHold() {
    if (--depth() > 0) return;
    auto fields = std::move(waiting());
    waiting().clear();
    for (FieldBase* f : fields) {
      f->held_ = false;
      f->tell(true);
    }
  }
  DisplayHold(const DisplayHold&) = delete;
  DisplayHold& operator=(const DisplayHold&) = delete;

  static bool active() { return depth() > 0; }
  static void wait(FieldBase* f) {
    if (f->held_) return;
    f->held_ = true;
    waiting().push_back(f);
  }
  static void forget(FieldBase* f) {
    for (auto it = waiting().begin(); it != waiting().end(); ++it)
      if (*it == f) {
        waiting().erase(it);
        return;
      }
  }

 private:
  static int& depth() {
    static int d = 0;
    return d;
  }
  static std::vector<FieldBase*>& waiting() {
    static std::vector<FieldBase*> w;
    return w;
  }
};

inline FieldBase::~FieldBase() {
  if (held_) DisplayHold::forget(this);
}

inline void FieldBase::tell(bool showing) {
  // Copy: an observer may unsubscribe while being told.
  auto copy = observers_;
  for (auto& s : copy)
    if (s.showsOnly == showing) s.observer();
}

inline void FieldBase::notify() {
  tell(false);
  if (DisplayHold::active())
    DisplayHold::wait(this);
  else
    tell(true);
}

template <class T>
class Field : public FieldBase {
 public:
  Field() = default;
  Field(T v) : value_(std::move(v)) {}
  Field(const Field& o) : FieldBase(o), value_(o.value_) {}
  Field& operator=(const Field& o) {
    set(o.value_);
    return *this;
  }
  Field& operator=(const T& v) {
    set(v);
    return *this;
  }

  const T& get() const { return value_; }
  operator const T&() const { return value_; }

  // Changing the value tells the observers; setting the same value again does not.
  void set(const T& v) {
    if (value_ == v) return;
    value_ = v;
    notify();
  }

  std::string text() const override;
  void setText(const std::string& s) override;

 private:
  T value_{};
};

// A text field: names, amounts as typed, counts and choices as their list text.
using Text = Field<std::string>;
// A check box value (0 or 1) or a flag.
using Check = Field<int>;
// A list of text rows (the child list).
using Rows = Field<std::vector<std::string>>;

template <>
inline std::string Field<std::string>::text() const { return value_; }
template <>
inline void Field<std::string>::setText(const std::string& s) { set(s); }

template <>
inline std::string Field<int>::text() const { return std::to_string(value_); }
template <>
inline void Field<int>::setText(const std::string& s) {
  // A check value reads as the leading integer of its text, 0 when there is none.
  int v = 0;
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool neg = i < s.size() && s[i] == '-';
  if (neg) ++i;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') v = v * 10 + (s[i++] - '0');
  set(neg ? -v : v);
}

template <>
inline std::string Field<std::vector<std::string>>::text() const {
  std::string out;
  for (std::size_t i = 0; i < value_.size(); ++i) {
    if (i) out += '\n';
    out += value_[i];
  }
  return out;
}
template <>
inline void Field<std::vector<std::string>>::setText(const std::string& s) {
  std::vector<std::string> rows;
  std::size_t start = 0;
  if (!s.empty()) {
    for (;;) {
      auto nl = s.find('\n', start);
      rows.push_back(s.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
      if (nl == std::string::npos) break;
      start = nl + 1;
    }
  }
  set(rows);
}

}  // namespace nvq
