#pragma once
// A value of the calculation state: empty, a number or a text. Empty reads as 0 in
// arithmetic and as "" where text is compared, so a rule may read a variable before the
// current calculation has set it.
#include <string>
#include <variant>

namespace nvq {

class Variant {
 public:
  Variant() = default;
  Variant(double d) : v_(d) {}
  Variant(int i) : v_(static_cast<double>(i)) {}
  Variant(long i) : v_(static_cast<double>(i)) {}
  Variant(const char* s) : v_(std::string(s)) {}
  Variant(std::string s) : v_(std::move(s)) {}

  bool isEmpty() const { return std::holds_alternative<std::monostate>(v_); }
  bool isNumber() const { return std::holds_alternative<double>(v_); }
  bool isText() const { return std::holds_alternative<std::string>(v_); }

  // The value as a number: empty is 0, a text reads as the number it spells (thousands
  // commas and a leading "$" allowed), 0 when it spells none.
  double num() const;
  operator double() const { return num(); }

  // The value as text: empty is "", a number in its shortest form of at most 15 digits.
  std::string str() const;

  void clear() { v_ = std::monostate{}; }

  bool operator==(const Variant& o) const { return v_ == o.v_; }

 private:
  std::variant<std::monostate, double, std::string> v_;
};

}  // namespace nvq
