#pragma once
// Previous-instance detection: every running copy of the main program holds a shared lock
// on one file in the user's runtime folder, so a copy that starts can tell whether any
// other copy runs. The lock goes with the process, however it ends.
#include <optional>
#include <string>

namespace nvq::platform {

class InstanceLock {
 public:
  virtual ~InstanceLock() = default;
  virtual bool isAnotherInstanceRunning() = 0;
  // Marks this copy as running until the lock object goes. False when that is not possible
  // (no usable runtime folder); the program runs on regardless.
  virtual bool acquire() = 0;
};

class FileInstanceLock : public InstanceLock {
 public:
  // The lock file: runtime folder + "xnvq06.lock" when none is given.
  explicit FileInstanceLock(std::optional<std::string> lockFile = std::nullopt);
  ~FileInstanceLock() override;
  FileInstanceLock(const FileInstanceLock&) = delete;
  FileInstanceLock& operator=(const FileInstanceLock&) = delete;

  bool isAnotherInstanceRunning() override;
  bool acquire() override;

 private:
  int open();
  std::optional<std::string> lockFile_;
  int fd_ = -1;  // held with a shared lock while acquired
};

}  // namespace nvq::platform
