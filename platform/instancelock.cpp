#include "platform/instancelock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/runtimefolder.h"

namespace nvq::platform {
namespace {

int lockWithRetry(int fd, int operation) {
  int r;
  do r = ::flock(fd, operation);
  while (r != 0 && errno == EINTR);
  return r;
}

// Whether some other open file holds a lock: only then is an exclusive try refused.
bool heldElsewhere(int fd) {
  if (lockWithRetry(fd, LOCK_EX | LOCK_NB) == 0) {
    lockWithRetry(fd, LOCK_UN);
    return false;
  }
  return errno == EWOULDBLOCK;
}

}  // namespace

FileInstanceLock::FileInstanceLock(std::optional<std::string> lockFile) : lockFile_(std::move(lockFile)) {}

FileInstanceLock::~FileInstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

int FileInstanceLock::open() {
  if (!lockFile_) {
    auto folder = runtimeFolder();
    if (!folder) return -1;
    lockFile_ = *folder + "xnvq06.lock";
  }
  // Close-on-exec: a program we start must not carry our lock along and look like us.
  int fd;
  do fd = ::open(lockFile_->c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  while (fd < 0 && errno == EINTR);
  return fd;
}

bool FileInstanceLock::isAnotherInstanceRunning() {
  int fd = open();
  if (fd < 0) return false;
  bool running;
  if (fd_ >= 0) {
    // Our own share would refuse the exclusive try, so it steps aside for the question.
    lockWithRetry(fd_, LOCK_UN);
    running = heldElsewhere(fd);
    lockWithRetry(fd_, LOCK_SH);
  } else {
    running = heldElsewhere(fd);
  }
  ::close(fd);
  return running;
}

bool FileInstanceLock::acquire() {
  if (fd_ >= 0) return true;
  int fd = open();
  if (fd < 0) return false;
  if (lockWithRetry(fd, LOCK_SH) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

}  // namespace nvq::platform
