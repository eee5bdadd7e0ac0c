#pragma once
// The windows and documents were designed in Arial and Times New Roman; Liberation Sans
// and Liberation Serif have the same metrics, so captions fit and pages break as designed.
#include <QFont>

namespace nvq::fonts {

inline constexpr const char* kSans = "Liberation Sans";
inline constexpr const char* kSerif = "Liberation Serif";

QFont sans(double pointSize = 8.25, bool bold = false);
QFont serif(double pointSize = 10, bool bold = false);

}  // namespace nvq::fonts
