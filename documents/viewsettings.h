#pragma once
// The small settings files of the preview, the printer list and the viewing window: the
// viewing font and zoom, the preview's size and place, the printer chosen last and the two
// worksheet options. None of them is ever worth a message: a missing, unreadable or garbled
// file reads as "no value" and its window keeps its default.
#include <optional>
#include <string>
#include <vector>

namespace nvq::viewsettings {

inline constexpr const char* kViewingFontFile = "nvqtxfont.txt";  // font name, zoom percent
inline constexpr const char* kGeometryFile = "nvq-viewsize.txt";  // left, top, width, height
inline constexpr const char* kPrinterFile = "nvqpr.txt";          // device name
inline constexpr const char* kWeeklyFile = "nvq-weekly.txt";      // 1 ticked, 0 not
inline constexpr const char* kMedPercentFile = "nvq-medpercent.txt";

// A number as the settings files hold it, in print form (" 130 ", "-2.5 "): blanks around
// it are dropped; no value for empty or other text.
std::optional<double> parseNumber(const std::string& text);

// The numbers on the first lines of the file, one per line, in order, up to `count`. The
// reading stops at the first line that is missing or is not a number, so the result may be
// shorter than `count` (empty for a missing file).
std::vector<double> readNumbers(const std::string& path, std::size_t count);
// One number per line, each in print form.
bool writeNumbers(const std::string& path, const std::vector<double>& values);

// The first item of a one-value file: the first line up to a comma, as a number.
std::optional<double> readNumberValue(const std::string& path);

// The first line, whole; no value when the file cannot be opened or has no line.
std::optional<std::string> readFirstLine(const std::string& path);
// Replaces the file with the one line `text`.
bool writeLine(const std::string& path, const std::string& text);

// The viewing-font file: line 1 the font name, line 2 the zoom. A line that is missing
// reads as empty; a zoom that is not a number as no value.
struct ViewingFont {
  std::string fontName;
  std::optional<int> zoom;
};
std::optional<ViewingFont> readViewingFont(const std::string& path);
bool writeViewingFont(const std::string& path, const std::string& fontName, int zoom);
// Leaves the file there with no content at all.
bool emptyFile(const std::string& path);

}  // namespace nvq::viewsettings
