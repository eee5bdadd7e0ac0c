/*
 * Lets one process ask another of the same user to close, by exchanging short text lines over a
 * Unix stream socket. The server side binds with listen(), after which its event loop calls
 * handleReadable(), which passes each accepted connection to serve() for a uid check and one line:
 * a close request or a request to watch. Accepted requests and watchers keep their connection
 * open, and its end of file is the sign that the server has gone. The client functions rely on
 * that sign: one returns the watching descriptor, the other waits for the end itself.
 */
#include "platform/closesignal.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/runtimefolder.h"

namespace nvq::platform {
namespace {

constexpr std::string_view kRequest = "ALT+F9 ";
constexpr std::string_view kWatch = "WATCH\n";
// readLine() tests this before each read of up to 128 bytes, so as many as 640 bytes can be
// gathered before a line without LF is given up.
constexpr std::size_t kMaxLine = 512;
constexpr auto kLineWait = std::chrono::milliseconds(250);

using Clock = std::chrono::steady_clock;

void setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// The path must fit with its terminating null, which on Linux leaves 107 of the 108 bytes. An
// empty path is refused because a leading null byte would select the abstract namespace instead of
// a file.
bool makeAddress(const std::string& path, sockaddr_un& addr) {
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof addr.sun_path) return false;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  return true;
}

// Never negative, since poll() takes a negative timeout as "wait for ever". Fractions are cut off:
// with 0.9 ms left the result is 0 and poll() only looks.
int msLeft(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Waits until fd is readable or the deadline passes.
bool waitReadable(int fd, Clock::time_point deadline) {
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    int r = ::poll(&p, 1, msLeft(deadline));
    // A hang-up or socket error counts as readable too; the recv() that follows tells which it
    // was.
    if (r > 0) return true;
    if (r == 0) return false;
    // After a signal the time left is worked out afresh from the fixed deadline, so repeated
    // signals cannot stretch the wait.
    if (errno != EINTR) return false;
  }
}

// Reads up to and including the first LF. False on timeout, end of file, error or a line
// longer than any request.
bool readLine(int fd, std::string& line, Clock::time_point deadline) {
  line.clear();
  char buf[128];
  while (line.size() <= kMaxLine) {
    // The client's sockets are blocking ones. Without MSG_DONTWAIT this call could sleep past the
    // deadline, which is applied only in waitReadable().
    ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
    if (n > 0) {
      line.append(buf, static_cast<std::size_t>(n));
      if (line.find('\n') != std::string::npos) {
        // Bytes after the first LF are dropped, as a connection carries a single line in each
        // direction.
        line.resize(line.find('\n') + 1);
        return true;
      }
      continue;
    }
    if (n == 0) return false;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
    if (!waitReadable(fd, deadline)) return false;
  }
  return false;
}

bool sendAll(int fd, std::string_view data) {
  while (!data.empty()) {
    // MSG_NOSIGNAL turns a vanished peer into an EPIPE error; otherwise SIGPIPE would by default
    // end the process. A short send leaves the rest in data for the next round.
    ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Whether something answers at `path`: a live copy of the program, or a socket file left
// behind by one that died.
bool someoneListens(const sockaddr_un& addr) {
  int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (probe < 0) return false;
  // A leftover file refuses the connection. A live server accepts the probe, reads end of file
  // instead of a line and drops it.
  bool live = ::connect(probe, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
  ::close(probe);
  return live;
}

}  // namespace

std::optional<std::string> closeSignalSocketPath(std::string* error) {
  auto folder = runtimeFolder(error);
  if (!folder) return std::nullopt;
  // No separator is added, so the folder has to come with its trailing slash.
  return *folder + "close-signal.sock";
}

bool isSameUser(const PeerCredentials& peer, uid_t self) { return peer.uid == self; }

std::optional<PeerCredentials> peerCredentials(int fd) {
  ucred cred;
  socklen_t len = sizeof cred;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred)
    return std::nullopt;
  return PeerCredentials{cred.pid, cred.uid, cred.gid};
}

bool closeRequestMatches(std::string_view message, std::string_view caption) {
  // The shortest valid message has 9 bytes: 7 for "ALT+F9 ", one of prefix and the LF. "ALT+F9 \n"
  // has 8 and is refused.
  if (message.size() < kRequest.size() + 2 || message.back() != '\n') return false;
  message.remove_suffix(1);
  if (message.substr(0, kRequest.size()) != kRequest) return false;
  std::string_view prefix = message.substr(kRequest.size());
  // For "ALT+F9 NORV\n" the prefix is "NORV", which matches the caption "NORVANE". A prefix longer
  // than the caption fails, because substr() stops at the caption's end.
  return !prefix.empty() && caption.substr(0, prefix.size()) == prefix;
}

CloseSignalServer::CloseSignalServer(std::string windowCaption, Handler onClose)
    : caption_(std::move(windowCaption)), onClose_(std::move(onClose)), credentials_(peerCredentials) {}

// Watchers come last because their end of file may make another copy bind at once; it would
// otherwise still meet this socket's file.
CloseSignalServer::~CloseSignalServer() {
  for (int c : acknowledged_) ::close(c);
  if (listenFd_ >= 0) {
    ::close(listenFd_);
    // Only our own socket file goes: another copy may have taken the name since.
    struct stat st;
    if (::lstat(path_.c_str(), &st) == 0 && st.st_dev == dev_ && st.st_ino == ino_)
      ::unlink(path_.c_str());
  }
  for (int c : watchers_) ::close(c);
}

bool CloseSignalServer::listen(std::string* error, std::optional<std::string> socketPath) {
  if (listenFd_ >= 0) return true;
  if (!socketPath) socketPath = closeSignalSocketPath(error);
  if (!socketPath) return false;
  sockaddr_un addr;
  if (!makeAddress(*socketPath, addr)) {
    setError(error, "the socket path is too long: " + *socketPath);
    return false;
  }
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) {
    setError(error, std::string("cannot make a socket: ") + std::strerror(errno));
    return false;
  }
  auto bindIt = [&] { return ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0; };
  std::string why;
  bool bound = bindIt();
  // The name is examined only after bind() has found it taken. The file is removed only if nobody
  // answers and it really is a socket, so an ordinary file at that path survives.
  if (!bound && errno == EADDRINUSE) {
    struct stat st;
    if (someoneListens(addr)) {
      why = "another copy of the program already listens at " + *socketPath;
    } else if (::lstat(socketPath->c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) {
      ::unlink(socketPath->c_str());
      bound = bindIt();
    } else {
      why = *socketPath + " is in the way and is not a socket";
    }
  }
  if (!bound) {
    if (why.empty()) why = "cannot bind " + *socketPath + ": " + std::strerror(errno);
    setError(error, why);
    ::close(fd);
    return false;
  }
  struct stat st;
  // Clients cannot connect until ::listen(), so the mode is already down to the owner by then. The
  // lstat() result identifies our file for the destructor.
  if (::chmod(socketPath->c_str(), 0600) != 0 || ::lstat(socketPath->c_str(), &st) != 0 ||
      ::listen(fd, 8) != 0) {
    setError(error, "cannot listen at " + *socketPath + ": " + std::strerror(errno));
    ::unlink(socketPath->c_str());
    ::close(fd);
    return false;
  }
  // Members are set only after all steps have succeeded, so a failed call leaves the object
  // unbound and listen() can be tried again.
  listenFd_ = fd;
  path_ = *socketPath;
  dev_ = st.st_dev;
  ino_ = st.st_ino;
  return true;
}

void CloseSignalServer::handleReadable() {
  if (listenFd_ < 0) return;
  for (;;) {
    int c = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (c < 0) {
      // A client that gave up while queued must not keep those behind it waiting.
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;  // EAGAIN: nobody else waiting
    }
    serve(c);
  }
}

// Takes ownership of the connection: each path either closes it or stores it in watchers_ or
// acknowledged_.
void CloseSignalServer::serve(int connection) {
  auto peer = credentials_ ? credentials_(connection) : std::nullopt;
  if (!peer || !isSameUser(*peer, ::geteuid())) {
    ::close(connection);
    return;
  }
  std::string line;
  if (!readLine(connection, line, Clock::now() + kLineWait)) {
    ::close(connection);
    return;
  }
  if (line == kWatch) {
    // Copies that have ended since they began watching are let go first.
    std::erase_if(watchers_, [](int w) {
      // A watcher sends nothing after its first line, so readability here is taken to mean that
      // its process has ended. The zero timeout keeps this from blocking.
      pollfd p{w, POLLIN, 0};
      if (::poll(&p, 1, 0) <= 0) return false;
      ::close(w);
      return true;
    });
    watchers_.push_back(connection);
    return;
  }
  if (!closeRequestMatches(line, caption_)) {
    sendAll(connection, "NO\n");
    ::close(connection);
    return;
  }
  sendAll(connection, "OK\n");
  // The answer is sent and the connection stored before the handler runs, so the sender has its
  // reply even if the handler starts the shutdown, and the connection stays open until
  // destruction.
  acknowledged_.push_back(connection);
  if (onClose_) onClose_();
}

std::optional<int> watchCloseSignalHolder(const std::string& socketPath, std::string* error) {
  sockaddr_un addr;
  if (!makeAddress(socketPath, addr)) {
    setError(error, "the socket path is too long: " + socketPath);
    return std::nullopt;
  }
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    setError(error, std::string("cannot make a socket: ") + std::strerror(errno));
    return std::nullopt;
  }
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
    setError(error, "nobody listens at " + socketPath);
    ::close(fd);
    return std::nullopt;
  }
  auto peer = peerCredentials(fd);
  // The uid is checked before anything is sent. The server does not reply to the watch line, so
  // success means only that it was sent.
  if (!peer || !isSameUser(*peer, ::geteuid()) || !sendAll(fd, kWatch)) {
    setError(error, "the copy at " + socketPath + " cannot be watched");
    ::close(fd);
    return std::nullopt;
  }
  // The caller owns the descriptor and has to close it.
  return fd;
}

LocalCloseSignalSender::LocalCloseSignalSender(std::optional<std::string> socketPath,
                                               std::chrono::milliseconds replyWait,
                                               std::chrono::milliseconds exitWait)
    : socketPath_(std::move(socketPath)), replyWait_(replyWait), exitWait_(exitWait) {}

CloseSignalResult LocalCloseSignalSender::sendAltF9(const std::string& titlePrefix) {
  auto path = socketPath_ ? socketPath_ : closeSignalSocketPath();
  if (!path) return CloseSignalResult::NotRunning;
  sockaddr_un addr;
  if (!makeAddress(*path, addr)) return CloseSignalResult::Failed;
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return CloseSignalResult::Failed;
  // Closes the socket on each return below, including after the wait for the program's end.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};

  // 1500 ms becomes 1 s and 500000 us. On Linux this send timeout also bounds a connect() held up
  // by a full queue.
  timeval tv{static_cast<time_t>(replyWait_.count() / 1000),
             static_cast<suseconds_t>((replyWait_.count() % 1000) * 1000)};
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  // A missing file and a file without a listener both mean that no program runs; other errors, a
  // timeout among them, leave that open and count as Failed.
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0)
    return (errno == ENOENT || errno == ECONNREFUSED) ? CloseSignalResult::NotRunning
                                                      : CloseSignalResult::Failed;
  // The folder is private, but a listener of another user is never told anything.
  auto peer = peerCredentials(fd);
  if (!peer || !isSameUser(*peer, ::geteuid())) return CloseSignalResult::Failed;

  std::string request = std::string(kRequest) + titlePrefix + "\n";
  if (!sendAll(fd, request)) return CloseSignalResult::Failed;
  std::string reply;
  if (!readLine(fd, reply, Clock::now() + replyWait_)) return CloseSignalResult::Failed;
  if (reply == "NO\n") return CloseSignalResult::NoMatchingWindow;
  if (reply != "OK\n") return CloseSignalResult::Failed;

  // The request was taken; the main program ends at once. Wait for its end of the
  // connection so that whatever the caller does next finds it gone.
  auto deadline = Clock::now() + exitWait_;
  char buf[64];
  // Stray bytes are discarded, and an error such as a reset ends the wait like end of file.
  // Running out of time still gives Delivered, since the request was acknowledged.
  while (waitReadable(fd, deadline)) {
    ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
    if (n == 0) break;
    if (n < 0 && errno != EINTR && errno != EAGAIN) break;
  }
  return CloseSignalResult::Delivered;
}

}  // namespace nvq::platform
