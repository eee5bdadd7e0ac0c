/*
 * Builds fonts from a family, a size in points and a weight; the style hint guides Qt to a similar
 * face where the family is not installed.
 */
#include "toolkit/fonts.h"

namespace nvq::fonts {

namespace {
QFont make(const char* family, double pointSize, bool bold, QFont::StyleHint hint) {
  QFont f(family);
  f.setStyleHint(hint);
  f.setPointSizeF(pointSize);
  f.setBold(bold);
  return f;
}
}  // namespace

QFont sans(double pointSize, bool bold) { return make(kSans, pointSize, bold, QFont::SansSerif); }
QFont serif(double pointSize, bool bold) { return make(kSerif, pointSize, bold, QFont::Serif); }

}  // namespace nvq::fonts
