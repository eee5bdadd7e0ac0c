#pragma once
// The document file of the program folder: its path, its write, the time-stamped name
// used when the file is in use, and the classic error numbers the messages show.
#include <ctime>
#include <functional>
#include <string>

namespace nvq {

// Classic numbers of file errors shown in the document messages.
namespace fileerror {
inline constexpr int kBadFileName = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kDeviceIO = 57;
inline constexpr int kDiskFull = 61;
inline constexpr int kTooManyFiles = 67;
inline constexpr int kPermissionDenied = 70;  // also: the file is held by another program
inline constexpr int kPathFileAccess = 75;
inline constexpr int kPathNotFound = 76;
}  // namespace fileerror

// The classic error number for a system error code (errno).
int classicErrorNumber(int errnoValue);

// folder + name, with a "/" between when the folder does not end in one; a bare name when
// the folder is empty (the current folder is the program folder).
std::string programFolderPath(const std::string& folder, const std::string& name);

// Writes the document text followed by CR LF, as Windows-1252 bytes, replacing the file.
// Returns 0, or the classic error number of the failure. A file left half written by a
// failure is removed, so no broken document stays behind.
int writeDocumentFile(const std::string& path, const std::string& text);

// The time of day as the retry names carry it, "h-mm-ssampm": 3:07:09 in the afternoon
// gives "3-07-09PM".
std::string timeOfDayStamp(const std::tm& t);

// prefix + time + ".tmp"; from the second name in the same second on, "-2", "-3", ...
// before ".tmp" so that each try gets a name of its own.
std::string retryFileName(const std::string& prefix, const std::tm& t, int sameSecondCount);

using Clock = std::function<std::tm()>;
// The local time of day now.
std::tm localTimeNow();

}  // namespace nvq
