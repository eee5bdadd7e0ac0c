/*
 * Makes and recognises the hidden names of writes in progress, and deletes those that no write is
 * still filling. removeUnfinishedWritesOf splits a path into folder and name, shortens the name to
 * its stem and gives removeUnfinishedWrites a test for that stem. That function walks the folder,
 * takes each name apart with stemOfUnfinishedWrite and passes the matches to removeIfLeftOver,
 * where the deleting is done. Since stems are compared, a writer's hidden name is found only if it
 * was built with the same stem rule and name limit.
 */
#include "common/unfinishedwrites.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

namespace nvq {
namespace {

bool isTailLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Removes the file when it is a left-over: the checks are made on what was opened, and
// the lock is held while the name goes, so a write that has just begun keeps its file.
bool removeIfLeftOver(const std::string& path, std::time_t unchangedSince) {
  struct stat named;
  // lstat does not follow links, so a symbolic link fails the regular-file test.
  if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_uid != ::geteuid() ||
      named.st_nlink != 1 || named.st_mtime > unchangedSince)
    return false;
  // O_NOFOLLOW refuses a link put under the name since the lstat, and O_NONBLOCK keeps a named
  // pipe from hanging the open.
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat opened;
  // The same device and inode show that the file opened is the one checked above. With LOCK_NB a
  // lock held by a running write counts as a refusal, not a wait.
  const bool leftOver = ::fstat(fd, &opened) == 0 && opened.st_dev == named.st_dev &&
                        opened.st_ino == named.st_ino && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  const bool removed = leftOver && ::unlink(path.c_str()) == 0;
  ::close(fd);
  return removed;
}

std::string folderOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::string unfinishedWriteStem(const std::string& fileName, std::size_t nameMax) {
  // Two dots and the tail take 10 bytes, so a limit of 255 leaves 245 for the stem. A limit of 11
  // or less gives 1, which keeps the unsigned subtraction from wrapping.
  const std::size_t room = nameMax > 2 + kUnfinishedWriteTail + 1 ? nameMax - 2 - kUnfinishedWriteTail : 1;
  if (fileName.size() <= room) return fileName;
  std::size_t dot = fileName.find_last_of('.');
  // A dot at the very start begins no extension. One that would take half the room or more is cut
  // like the rest of the name.
  std::string extension =
      dot != std::string::npos && dot > 0 && fileName.size() - dot < room / 2 ? fileName.substr(dot) : std::string();
  std::size_t cut = room - extension.size();
  // Never inside a character of several bytes: the hidden name stays readable text.
  while (cut > 0 && (static_cast<unsigned char>(fileName[cut]) & 0xC0) == 0x80) --cut;
  return fileName.substr(0, cut) + extension;
}

std::size_t longestNameIn(const std::string& folder) {
  // pathconf gives -1 both for an error and for no limit; either way 255 is used.
  long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : 255;
}

std::optional<std::string> stemOfUnfinishedWrite(std::string_view name) {
  if (name.size() < 3 + kUnfinishedWriteTail || name.front() != '.' ||
      name[name.size() - kUnfinishedWriteTail - 1] != '.')
    return std::nullopt;
  for (std::size_t i = name.size() - kUnfinishedWriteTail; i < name.size(); ++i)
    if (!isTailLetter(name[i])) return std::nullopt;
  // ".case.nvq.Ab3dE9xZ" has 18 bytes, so 8 are taken from position 1: "case.nvq".
  return std::string(name.substr(1, name.size() - kUnfinishedWriteTail - 2));
}

int removeUnfinishedWrites(const std::string& folder, const std::function<bool(const std::string&)>& wanted,
                           std::chrono::seconds age) {
  const std::string dirName = folder.empty() ? std::string(".") : folder;
  DIR* dir = ::opendir(dirName.c_str());
  if (!dir) return 0;
  const std::string prefix = dirName.back() == '/' ? dirName : dirName + "/";
  const std::time_t unchangedSince = std::time(nullptr) - static_cast<std::time_t>(age.count());
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    std::optional<std::string> stem = stemOfUnfinishedWrite(entry->d_name);
    // An empty `wanted` must be tested first, since calling an empty std::function throws.
    if (stem && (!wanted || wanted(*stem)) && removeIfLeftOver(prefix + entry->d_name, unchangedSince)) ++removed;
  }
  ::closedir(dir);
  return removed;
}

int removeUnfinishedWritesOf(const std::string& path, std::chrono::seconds age) {
  const std::string folder = folderOf(path);
  const std::string stem = unfinishedWriteStem(path.substr(folder.size()), longestNameIn(folder));
  return removeUnfinishedWrites(folder, [&stem](const std::string& s) { return s == stem; }, age);
}

}  // namespace nvq
