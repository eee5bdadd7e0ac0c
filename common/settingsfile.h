#pragma once
// The small one-value settings files of the program folder (a number, a line, a few numbers
// one per line). None of them is ever worth a message: a missing, unreadable or garbled file
// reads as "no value" and its caller keeps its default.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace nvq {

// The text without the blanks and tabs at either end, as a settings file's value is read.
std::string trimBlanks(const std::string& s);

// The folder with one trailing "/" added when it has none.
std::string withTrailingSeparator(std::string folder);
// A file of that folder.
std::string inFolder(const std::string& folder, const std::string& name);

// Whether the file is there but cannot be read (a folder of that name, too large, a read
// error), with the reason in words in *reason. A missing file is not unreadable. A file the
// program rewrites from its own reading of it must not be rewritten while this holds: what
// it holds would be lost.
bool fileUnreadable(const std::string& path, std::string* reason = nullptr);

// A number as the settings files hold it, in print form (" 130 ", "-2.5 "): blanks around
// it are dropped; no value for empty or other text.
std::optional<double> parseNumberSetting(const std::string& text);

// A number file is read back as its first item (up to a comma or the end of the first
// line), blanks dropped; no value when the file is missing or the item is not a number.
std::optional<double> readNumberSetting(const std::string& path);
// Written from the start, in print form (" 1 ", " 0 ").
bool writeNumberSetting(const std::string& path, double value, std::string* error = nullptr);

// The numbers on the first lines of the file, one per line, in order, up to `count`. The
// reading stops at the first line that is missing or is not a number, so the result may be
// shorter than `count` (empty for a missing file).
std::vector<double> readNumberLines(const std::string& path, std::size_t count);
// One number per line, each in print form.
bool writeNumberLines(const std::string& path, const std::vector<double>& values);

// The first line, whole; no value when the file is missing or has no line.
std::optional<std::string> readFirstLine(const std::string& path);
// Replaces the file with the one line `text`.
bool writeLineSetting(const std::string& path, const std::string& text,
                      std::string* error = nullptr);

}  // namespace nvq
