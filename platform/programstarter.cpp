#include "platform/programstarter.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <variant>

#include "common/textcase.h"
#include "platform/folders.h"

extern char** environ;

namespace nvq::platform {
namespace {

constexpr int kExecFailed = 1;
constexpr int kEndedBadly = 2;

StartResult failure(int error) {
  StartResult r;
  r.error = error;
  r.reason = std::strerror(error);
  return r;
}

bool isExecutableFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string currentFolder() {
  std::string buf(4096, '\0');
  if (!::getcwd(buf.data(), buf.size())) return {};
  buf.resize(std::strlen(buf.c_str()));
  return buf;
}

// The file to run for a bare name, in the order Windows searches: the running program's
// folder, the current folder, PATH.
std::optional<std::string> findBareName(const std::string& name) {
  std::vector<std::string> folders;
  std::string own = LinuxFolders::executableFolder();
  if (!own.empty()) folders.push_back(own);
  std::string cwd = currentFolder();
  if (!cwd.empty()) folders.push_back(cwd + "/");
  for (const auto& f : folders)
    if (isExecutableFile(f + name)) return f + name;
  return findInPath(name);
}

// Why exec would refuse `path`, found before forking so the common failures need no child.
int precheck(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return EACCES;
  if (::access(path.c_str(), X_OK) != 0) return errno;
  return 0;
}

std::vector<std::string> buildEnvironment(
    const std::map<std::string, std::optional<std::string>>& changes) {
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e) {
    std::string entry = *e;
    std::string name = entry.substr(0, entry.find('='));
    if (!changes.count(name)) env.push_back(std::move(entry));
  }
  for (const auto& [name, value] : changes)
    if (value) env.push_back(name + "=" + *value);
  return env;
}

ssize_t writeAll(int fd, const void* data, size_t size) {
  ssize_t n;
  do n = ::write(fd, data, size);
  while (n < 0 && errno == EINTR);
  return n;
}

}  // namespace

int StartResult::classicErrorNumber() const {
  if (started) return 0;
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return 53;
    case EACCES:
    case EPERM:
    case ETXTBSY:
      return 70;
    default:
      return 75;
  }
}

std::string withoutExeSuffix(const std::string& program) {
  if (program.size() <= 4) return program;
  const std::size_t stem = program.size() - 4;
  return asciiLowerCase(program.substr(stem)) == ".exe" ? program.substr(0, stem) : program;
}

std::optional<std::string> findInPath(const std::string& name,
                                      const std::optional<std::string>& searchPath) {
  if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  std::string path;
  if (searchPath) {
    path = *searchPath;
  } else if (const char* p = std::getenv("PATH")) {
    path = p;
  } else {
    path = "/usr/local/bin:/usr/bin:/bin";
  }
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    std::string dir = path.substr(start, end - start);
    // An empty entry means the current folder in PATH; it is skipped on purpose, so that a
    // file in whatever folder we were started from cannot stand in for a system program.
    if (!dir.empty() && dir[0] == '/') {
      std::string candidate = dir + (dir.back() == '/' ? "" : "/") + name;
      if (isExecutableFile(candidate)) return candidate;
    }
    start = end + 1;
  }
  return std::nullopt;
}

void LinuxProgramStarter::setEnvironment(const std::string& name, std::optional<std::string> value) {
  environmentChanges_[name] = std::move(value);
}

namespace {
// The file start() runs for `program`, or the errno of why there is none it may run.
std::variant<std::string, int> programPath(const std::string& program) {
  std::string name = withoutExeSuffix(program);
  if (name.empty()) return ENOENT;
  std::string path;
  if (name.find('/') != std::string::npos) {
    path = name;
  } else if (auto found = findBareName(name)) {
    path = *found;
  } else {
    return ENOENT;
  }
  if (int e = precheck(path)) return e;
  return path;
}
}  // namespace

StartResult LinuxProgramStarter::canStart(const std::string& program) const {
  auto path = programPath(program);
  if (const int* e = std::get_if<int>(&path)) return failure(*e);
  StartResult r;
  r.started = true;
  return r;
}

StartResult LinuxProgramStarter::start(const std::string& program,
                                       const std::vector<std::string>& arguments) {
  return launch(program, arguments, 0);
}

StartResult LinuxProgramStarter::startAndWatch(const std::string& program,
                                               const std::vector<std::string>& arguments,
                                               std::chrono::milliseconds settle) {
  return launch(program, arguments, static_cast<long>(settle.count()));
}

StartResult LinuxProgramStarter::launch(const std::string& program, const std::vector<std::string>& arguments,
                                        long settleMs) {
  auto found = programPath(program);
  if (const int* e = std::get_if<int>(&found)) return failure(*e);
  std::string path = std::get<std::string>(found);

  // Everything the child needs is prepared here: between fork and exec only
  // async-signal-safe calls are allowed, since the GUI runs several threads.
  std::vector<std::string> env = buildEnvironment(environmentChanges_);
  std::vector<char*> argv;
  argv.push_back(path.data());
  std::vector<std::string> args = arguments;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  // The grandchild reports an exec failure through this pipe ({kExecFailed, errno}); a
  // successful exec closes its end (close-on-exec). A watching child reports a program that
  // ended badly within the watch ({kEndedBadly, status}). Nothing read: it started.
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return failure(errno);

  pid_t child = ::fork();
  if (child < 0) {
    int e = errno;
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    return failure(e);
  }
  if (child == 0) {
    ::close(pipeFds[0]);
    pid_t grandchild = ::fork();
    if (grandchild < 0) {
      int report[2] = {kExecFailed, errno};
      writeAll(pipeFds[1], report, sizeof report);
      ::_exit(1);
    }
    if (grandchild > 0) {
      // Only async-signal-safe calls here: waitpid, nanosleep, write, _exit.
      const struct timespec step = {0, 20 * 1000 * 1000};
      for (long waited = 0; waited < settleMs; waited += 20) {
        int st = 0;
        const pid_t r = ::waitpid(grandchild, &st, WNOHANG);
        if (r < 0 && errno != EINTR) break;  // not ours to watch after all
        if (r == grandchild) {
          if (!WIFEXITED(st) || WEXITSTATUS(st) != 0) {
            int report[2] = {kEndedBadly, WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st)};
            writeAll(pipeFds[1], report, sizeof report);
          }
          break;
        }
        ::nanosleep(&step, nullptr);
      }
      ::_exit(0);
    }
    // The started program gets a session of its own and the default signal handling, not
    // whatever this program blocks or ignores, and none of our open files.
    ::setsid();
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction dfl;
    std::memset(&dfl, 0, sizeof dfl);
    dfl.sa_handler = SIG_DFL;
    for (int s = 1; s < NSIG; ++s)
      if (s != SIGKILL && s != SIGSTOP) ::sigaction(s, &dfl, nullptr);
    ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    ::execve(path.c_str(), argv.data(), envp.data());
    int report[2] = {kExecFailed, errno};
    writeAll(pipeFds[1], report, sizeof report);
    ::_exit(127);
  }

  ::close(pipeFds[1]);
  int status;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // The first report is the one that counts: an exec failure also ends the program badly.
  int report[2] = {0, 0};
  ssize_t n;
  do n = ::read(pipeFds[0], report, sizeof report);
  while (n < 0 && errno == EINTR);
  ::close(pipeFds[0]);
  if (n == static_cast<ssize_t>(sizeof report)) {
    if (report[0] == kExecFailed) return failure(report[1]);
    StartResult ended;
    ended.error = 0;
    ended.reason = "it ended at once with exit status " + std::to_string(report[1]);
    return ended;
  }
  if (n != 0) return failure(EIO);
  StartResult ok;
  ok.started = true;
  return ok;
}

}  // namespace nvq::platform
