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
  virtual ~FieldBase() = default;

  // The value as the text a control shows; setting it converts as the field's form says.
  virtual std::string text() const = 0;
  virtual void setText(const std::string& s) = 0;

  // Returns a token for unsubscribe. Observers run after every change of the value.
  int subscribe(Observer o) {
    observers_.push_back({++lastToken_, std::move(o)});
    return lastToken_;
  }
  void unsubscribe(int token) {
    for (auto it = observers_.begin(); it != observers_.end(); ++it)
      if (it->first == token) {
        observers_.erase(it);
        return;
      }
  }

 protected:
  void notify() {
    // Copy: an observer may unsubscribe while being told.
    auto copy = observers_;
    for (auto& [token, o] : copy) o();
  }

 private:
  std::vector<std::pair<int, Observer>> observers_;
  int lastToken_ = 0;
};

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
