#pragma once
// The document file of the program folder: its path, its write, the time-stamped name
// used when the file is in use, and the classic error numbers the messages show.
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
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

// The document files one copy of the program wrote. Each stays locked (shared) while the
// copy runs, so that a second copy, which writes its documents under the same names, finds
// such a file in use (and takes the time-stamped name), and its exit leaves the file alone:
// the first copy can still hand it to the word processor. A lock is let go when the copy
// ends, killed too, so nothing of a copy that has gone is kept from the clean-up.
class DocumentFiles {
 public:
  DocumentFiles() = default;
  ~DocumentFiles();
  DocumentFiles(const DocumentFiles&) = delete;
  DocumentFiles& operator=(const DocumentFiles&) = delete;

  // Writes the document text followed by CR LF, as Windows-1252 bytes, replacing the file.
  // Returns 0, or the classic error number of the failure: a document file of another
  // running copy is in use (70). A file left half written by a failure is removed, so no
  // broken document stays behind.
  int write(const std::string& path, const std::string& text);

  // Whether another running copy holds the file at `path` as a document of its own.
  bool heldByAnotherCopy(const std::string& path) const;

 private:
  struct Held {
    std::uint64_t device = 0, inode = 0;
    int fd = -1;
  };
  bool wroteItself(std::uint64_t device, std::uint64_t inode) const;
  void hold(const std::string& path);

  std::map<std::string, Held> held_;
};

// The document files of this copy of the program, which every document is written through.
DocumentFiles& documentFilesOfThisCopy();

// documentFilesOfThisCopy().write(path, text).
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
