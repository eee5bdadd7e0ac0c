/*
 * Writes documents to disk and keeps a shared lock on each, so that another running copy of the
 * program can tell the file is in use. write first asks heldByAnotherCopy, then writes the
 * converted text, then calls hold, whose open descriptor stays in held_ until it is replaced or
 * the object ends. Failures come back as classic error numbers, with 0 for success. The remaining
 * helpers build paths and time-stamped file names.
 */
#include "documents/documentfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// An empty folder leaves the name relative to the current directory; a folder already ending in
// either kind of slash gets no second one.
std::string programFolderPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/' || folder.back() == '\\') return folder + name;
  return folder + "/" + name;
}

namespace {

// The file at `path` when it is a regular file, opened for its lock (-1 otherwise).
int openForLock(const std::string& path, struct stat& st) {
  // O_NOFOLLOW refuses a symbolic link as the last part of the path, and O_NONBLOCK keeps the open
  // from waiting on a pipe. The type is then checked on the open descriptor, so it concerns the
  // very file that gets locked.
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

DocumentFiles::~DocumentFiles() {
  for (auto& [path, held] : held_) ::close(held.fd);
}

bool DocumentFiles::wroteItself(std::uint64_t device, std::uint64_t inode) const {
  for (const auto& [path, held] : held_)
    if (held.device == device && held.inode == inode) return true;
  return false;
}

bool DocumentFiles::heldByAnotherCopy(const std::string& path) const {
  struct stat st;
  int fd = openForLock(path, st);
  if (fd < 0) return false;
  // flock also conflicts between two descriptors of one process, so this copy's own files are
  // ruled out first. The exclusive request fails while another copy holds its shared lock; if it
  // succeeds, the close below releases it.
  const bool held = !wroteItself(st.st_dev, st.st_ino) && ::flock(fd, LOCK_EX | LOCK_NB) != 0 &&
                    errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

void DocumentFiles::hold(const std::string& path) {
  struct stat st;
  int fd = openForLock(path, st);
  if (fd >= 0 && ::flock(fd, LOCK_SH | LOCK_NB) != 0) {
    ::close(fd);
    fd = -1;
  }
  // An older descriptor for this path is dropped even when the new lock failed, so held_ has no
  // entry for a file no longer locked.
  auto it = held_.find(path);
  if (it != held_.end()) {
    ::close(it->second.fd);
    held_.erase(it);
  }
  if (fd >= 0) held_[path] = Held{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino), fd};
}

int DocumentFiles::write(const std::string& path, const std::string& text) {
  if (heldByAnotherCopy(path)) return fileerror::kPermissionDenied;
  std::string bytes = utf8ToCp1252(text);
  bytes += "\r\n";
  // Documents carry social security numbers and incomes: owner-only, whatever stood there.
  // They are built again whenever asked for, so they do not wait for the disk.
  if (writeFileBytes(path, bytes, nullptr, FileAccess::OwnerOnly, Durability::Rebuilt)) {
    hold(path);
    return 0;
  }
  // Saved at once, before another call can overwrite errno.
  int e = errno;
  // Writing creates the file, so "not found" means the folder is missing.
  if (e == ENOENT) return fileerror::kPathNotFound;
  // An errno of 0 would translate to 0, which means success, so it is replaced by EIO.
  return classicErrorNumber(e ? e : EIO);
}

DocumentFiles& documentFilesOfThisCopy() {
  static DocumentFiles files;
  return files;
}

int writeDocumentFile(const std::string& path, const std::string& text) {
  return documentFilesOfThisCopy().write(path, text);
}

std::string timeOfDayStamp(const std::tm& t) {
  // Midnight and noon both give 0 here and must read as 12: 00:07:03 becomes 12-07-03AM, and
  // 13:05:09 becomes 1-05-09PM.
  int hour = t.tm_hour % 12;
  if (hour == 0) hour = 12;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d-%02d-%02d%s", hour, t.tm_min, t.tm_sec,
                t.tm_hour < 12 ? "AM" : "PM");
  return buf;
}

std::string retryFileName(const std::string& prefix, const std::tm& t, int sameSecondCount) {
  std::string name = prefix + timeOfDayStamp(t);
  // The first name within a second has no suffix; the second one at 13:05:09 ends in
  // 1-05-09PM-2.tmp.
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
