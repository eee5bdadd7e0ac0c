#include "documents/viewsettings.h"

#include <cmath>

#include "common/format.h"
#include "common/textfile.h"

namespace nvq::viewsettings {

std::optional<ViewingFont> readViewingFont(const std::string& path) {
  auto lines = readTextLines(path);
  if (!lines) return std::nullopt;
  ViewingFont f;
  if (!lines->empty()) f.fontName = trimBlanks((*lines)[0]);
  if (lines->size() > 1) {
    auto z = parseNumberSetting((*lines)[1]);
    if (z && std::fabs(*z) < 1e6) f.zoom = static_cast<int>(std::lround(*z));
  }
  return f;
}

bool writeViewingFont(const std::string& path, const std::string& fontName, int zoom) {
  // A zoom step writes the font too, which came from reading the file; one that could not
  // be read is left as it is.
  if (fileUnreadable(path)) return false;
  return writeTextLines(path, {fontName, printForm(zoom)});
}

bool emptyFile(const std::string& path) { return writeTextLines(path, {}); }

}  // namespace nvq::viewsettings
