/*
 * Finds or makes a folder that only this user can enter. runtimeFolder() chooses the place and
 * ensurePrivateFolder() creates and checks it; when the check fails the caller gets no value and a
 * reason, and no second place is tried.
 */
#include "platform/runtimefolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace nvq::platform {
namespace {

void setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// XDG_RUNTIME_DIR is only trusted when it is an absolute path to a folder of this user.
std::optional<std::string> usableXdgRuntimeDir() {
  const char* v = std::getenv("XDG_RUNTIME_DIR");
  if (!v || v[0] != '/') return std::nullopt;
  struct stat st;
  if (::stat(v, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return std::nullopt;
  std::string dir = v;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

}  // namespace

bool ensurePrivateFolder(const std::string& path, std::string* error) {
  // A name that already exists is no failure here; the checks below decide whether it will do.
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
    setError(error, "cannot create " + path + ": " + std::strerror(errno));
    return false;
  }
  struct stat st;
  // lstat() does not follow a link, so a link fails the folder test even when it points to a
  // folder of this user.
  if (::lstat(path.c_str(), &st) != 0) {
    setError(error, "cannot examine " + path + ": " + std::strerror(errno));
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    setError(error, path + " is not a folder");
    return false;
  }
  if (st.st_uid != ::geteuid()) {
    setError(error, path + " belongs to another user");
    return false;
  }
  // 077 covers all group and other bits: mode 0700 leaves 0 and passes, 0750 leaves 050 and is
  // refused. The mode of an existing folder is not corrected.
  if ((st.st_mode & 077) != 0) {
    setError(error, path + " can be entered by other users");
    return false;
  }
  return true;
}

std::optional<std::string> runtimeFolder(std::string* error) {
  std::string folder;
  if (auto base = usableXdgRuntimeDir())
    folder = *base + "/norvane2006";
  else
    folder = "/tmp/norvane2006-" + std::to_string(::geteuid());
  if (!ensurePrivateFolder(folder, error)) return std::nullopt;
  return folder + "/";
}

}  // namespace nvq::platform
