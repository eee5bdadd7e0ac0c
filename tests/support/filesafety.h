#pragma once
// Helpers for tests of how files are read and written: links planted where a file is
// written, special files where a file is read, a disk that is full in effect.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace nvq::testing {

// Until the end of the scope no file can grow past `bytes`: a write beyond fails with
// EFBIG, for root too, where taking permissions away fails nothing.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit lowered = old_;
    lowered.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

// Someone else's file, which must stay as it is while a symbolic link planted in a folder
// points at it.
class PlantedLink {
 public:
  PlantedLink(const std::string& link, const std::string& victim) : victim_(victim) {
    std::ofstream(victim, std::ios::binary) << kContent;
    std::filesystem::create_symlink(victim, link);
  }
  bool victimUntouched() const {
    std::ifstream in(victim_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) == kContent;
  }

 private:
  static constexpr const char* kContent = "someone else's file\n";
  std::string victim_;
};

// The names in a folder, sorted, so a test can see that nothing was left behind.
inline std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A named pipe nobody writes to, and a link to a device that never ends: files that must be
// refused at once rather than read.
inline void makeNamedPipe(const std::string& path) {
  if (::mkfifo(path.c_str(), 0600) != 0) ADD_FAILURE() << "cannot make the pipe " << path;
}
inline void makeEndlessFile(const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }

inline std::filesystem::perms permissionsOf(const std::string& path) {
  return std::filesystem::status(path).permissions();
}

}  // namespace nvq::testing
