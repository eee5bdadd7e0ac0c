#pragma once
// The close signal: on Windows the update checker activated the window whose title begins
// "NORVANE" and sent it Alt+F9. Here the main program listens on a local socket in the
// user's runtime folder, and the checker sends it the line "ALT+F9 <title prefix>".
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace nvq::platform {

// The socket's path in the runtime folder; no value (reason in *error) without a usable folder.
std::optional<std::string> closeSignalSocketPath(std::string* error = nullptr);

struct PeerCredentials {
  pid_t pid = 0;
  uid_t uid = 0;
  gid_t gid = 0;
};

// Only the user who runs the program may close it.
bool isSameUser(const PeerCredentials& peer, uid_t self);
// The kernel's word on who is at the other end of a connected local socket.
std::optional<PeerCredentials> peerCredentials(int fd);

// True when `message` is a close request whose title prefix the window `caption` begins with.
// The comparison is exact, as window titles were compared; an empty prefix matches nothing.
bool closeRequestMatches(std::string_view message, std::string_view caption);

// Listens for the close signal. Event-loop friendly: watch fd() for reading and call
// handleReadable(); it never blocks for long (a connected client has a quarter of a second
// to send its line). A request from another user is dropped unanswered. A second copy of
// the program that could not have the socket asks to watch this one: its connection is
// kept open, unanswered, until this copy ends, so the second copy learns of the end and
// takes the socket over.
class CloseSignalServer {
 public:
  using Handler = std::function<void()>;
  using CredentialReader = std::function<std::optional<PeerCredentials>(int fd)>;

  CloseSignalServer(std::string windowCaption, Handler onClose);
  ~CloseSignalServer();
  CloseSignalServer(const CloseSignalServer&) = delete;
  CloseSignalServer& operator=(const CloseSignalServer&) = delete;

  // Binds the socket (the default path when none is given). Fails when another copy already
  // listens there; a socket left behind by a copy that died is replaced.
  bool listen(std::string* error = nullptr, std::optional<std::string> socketPath = std::nullopt);
  int fd() const { return listenFd_; }
  const std::string& socketPath() const { return path_; }
  void setCaption(std::string caption) { caption_ = std::move(caption); }
  // Serves every connection waiting to be accepted.
  void handleReadable();
  // Tests put a made-up peer here to see a stranger turned away.
  void setCredentialReader(CredentialReader reader) { credentials_ = std::move(reader); }

 private:
  void serve(int connection);

  std::string caption_;
  Handler onClose_;
  CredentialReader credentials_;
  int listenFd_ = -1;
  std::string path_;
  dev_t dev_ = 0;
  ino_t ino_ = 0;
  // Connections whose close request was accepted stay open until this program ends, so the
  // sender can wait for the end of the connection as a sign that the program has gone.
  std::vector<int> acknowledged_;
  // The other copies waiting for this one to end; closed only after the socket's name is
  // free again.
  std::vector<int> watchers_;
};

// For a copy of the program that could not have the socket because another copy listens:
// a connection to that copy that becomes readable (end of file) when it ends, however it
// ends. No value (reason in *error) when nobody of this user listens at the path.
std::optional<int> watchCloseSignalHolder(const std::string& socketPath, std::string* error = nullptr);

enum class CloseSignalResult {
  Delivered,         // the main program took the request
  NotRunning,        // nobody listens: the main program is not running
  NoMatchingWindow,  // a main program listens, but its caption does not begin with the prefix
  Failed,            // the connection broke or was refused
};

class CloseSignalSender {
 public:
  virtual ~CloseSignalSender() = default;
  // Activates the window whose title begins with `titlePrefix` and sends it Alt+F9, waiting
  // until the request has been handled.
  virtual CloseSignalResult sendAltF9(const std::string& titlePrefix) = 0;
};

class LocalCloseSignalSender : public CloseSignalSender {
 public:
  // `exitWait`: how long to wait, after the request was taken, for the main program to end.
  explicit LocalCloseSignalSender(std::optional<std::string> socketPath = std::nullopt,
                                  std::chrono::milliseconds replyWait = std::chrono::seconds(5),
                                  std::chrono::milliseconds exitWait = std::chrono::seconds(10));
  CloseSignalResult sendAltF9(const std::string& titlePrefix) override;

 private:
  std::optional<std::string> socketPath_;
  std::chrono::milliseconds replyWait_;
  std::chrono::milliseconds exitWait_;
};

}  // namespace nvq::platform
