#include "documents/documentfile.h"

#include <cerrno>
#include <cstdio>

#include "common/textfile.h"

namespace nvq {

int classicErrorNumber(int e) {
  switch (e) {
    case 0: return 0;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EBUSY: return fileerror::kPermissionDenied;
    case ENOENT: return fileerror::kFileNotFound;
    case ENOTDIR: return fileerror::kPathNotFound;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return fileerror::kDiskFull;
    case EMFILE:
    case ENFILE: return fileerror::kTooManyFiles;
    case EIO: return fileerror::kDeviceIO;
    case ENAMETOOLONG: return fileerror::kBadFileName;
    default: return fileerror::kPathFileAccess;
  }
}

std::string programFolderPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/' || folder.back() == '\\') return folder + name;
  return folder + "/" + name;
}

int writeDocumentFile(const std::string& path, const std::string& text) {
  std::string bytes = utf8ToCp1252(text);
  bytes += "\r\n";
  // Documents carry social security numbers and incomes: owner-only, whatever stood there.
  if (writeFileBytes(path, bytes, nullptr, FileAccess::OwnerOnly)) return 0;
  int e = errno;
  // Writing creates the file, so "not found" means the folder is missing.
  if (e == ENOENT) return fileerror::kPathNotFound;
  return classicErrorNumber(e ? e : EIO);
}

std::string timeOfDayStamp(const std::tm& t) {
  int hour = t.tm_hour % 12;
  if (hour == 0) hour = 12;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d-%02d-%02d%s", hour, t.tm_min, t.tm_sec,
                t.tm_hour < 12 ? "AM" : "PM");
  return buf;
}

std::string retryFileName(const std::string& prefix, const std::tm& t, int sameSecondCount) {
  std::string name = prefix + timeOfDayStamp(t);
  if (sameSecondCount > 1) name += "-" + std::to_string(sameSecondCount);
  return name + ".tmp";
}

std::tm localTimeNow() {
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return t;
}

}  // namespace nvq
