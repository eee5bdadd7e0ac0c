#pragma once
// The small settings files of the preview, the printer list and the viewing window: the
// viewing font and zoom, the preview's size and place, the printer chosen last and the two
// worksheet options. None of them is ever worth a message: a missing, unreadable or garbled
// file reads as "no value" and its window keeps its default. The one-value files are read
// and written with common/settingsfile.h.
#include <optional>
#include <string>
#include <vector>

#include "common/settingsfile.h"

namespace nvq::viewsettings {

inline constexpr const char* kViewingFontFile = "nvqtxfont.txt";  // font name, zoom percent
inline constexpr const char* kGeometryFile = "nvq-viewsize.txt";  // left, top, width, height
inline constexpr const char* kPrinterFile = "nvqpr.txt";          // device name
inline constexpr const char* kWeeklyFile = "nvq-weekly.txt";      // 1 ticked, 0 not
inline constexpr const char* kMedPercentFile = "nvq-medpercent.txt";

// The viewing-font file: line 1 the font name, line 2 the zoom. A line that is missing
// reads as empty; a zoom that is not a number as no value.
struct ViewingFont {
  std::string fontName;
  std::optional<int> zoom;
};
std::optional<ViewingFont> readViewingFont(const std::string& path);
// Refused while the file is there but cannot be read.
bool writeViewingFont(const std::string& path, const std::string& fontName, int zoom);
// Leaves the file there with no content at all.
bool emptyFile(const std::string& path);

}  // namespace nvq::viewsettings
