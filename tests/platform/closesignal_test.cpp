/*
 * Runs a close-signal server and its clients against each other over a real Unix socket in a
 * scratch runtime folder. A sender on a worker thread sends a line such as "ALT+F9 NORVANE"; the
 * test's own thread plays the event loop, lets the server compare the line with the caption, and
 * counts the close calls. The sender hears of success only once the server object is gone, so the
 * fixture destroys it after a taken request. The last tests check the rules for the private folder
 * and the matching of the caption without a socket.
 */
#include "platform/closesignal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/runtimefolder.h"
#include "support/scratch.h"

using namespace nvq::platform;
using namespace std::chrono_literals;
using nvq::testing::ScopedEnv;
using nvq::testing::ScratchFolder;

namespace {

const std::string kCaption = "NORVANE 2006 - MAIN SCREEN - DRUSSEL & KARVEY PUBLISHING";

// Each test gets a runtime folder of its own.
class CloseSignalTest : public ::testing::Test {
 protected:
  CloseSignalTest() : runtime_("XDG_RUNTIME_DIR", dir.str()) {}

  void makeServer() {
    server = std::make_unique<CloseSignalServer>(kCaption, [this] { ++closes; });
    std::string error;
    ASSERT_TRUE(server->listen(&error)) << error;
  }
  // Serves connections until `done` is ready, as the event loop would.
  template <class T>
  T serveUntil(std::future<T>& done) {
    // While the server lives, the poll below does the waiting; once it is gone, the future does,
    // 20 ms at a time. Either way the loop does not spin.
    while (done.wait_for(server ? 0ms : 20ms) != std::future_status::ready) {
      if (!server) continue;
      pollfd p{server->fd(), POLLIN, 0};
      if (::poll(&p, 1, 20) > 0) server->handleReadable();
      // A taken request is answered only when the program ends, which is the server going.
      if (closes > 0 && server) server.reset();
    }
    return done.get();
  }
  // The prefix is copied into the lambda, which may still run on its own thread after this call
  // has returned. With std::nullopt the sender finds the socket path itself, under the same
  // XDG_RUNTIME_DIR as the server.
  std::future<CloseSignalResult> sendAsync(std::string prefix) {
    return std::async(std::launch::async, [prefix] {
      return LocalCloseSignalSender(std::nullopt, 3s, 3s).sendAltF9(prefix);
    });
  }
  // Connects and sends nothing by itself; the caller closes the descriptor. connect() succeeds
  // before the server accepts, because the kernel queues the connection, so one thread can play
  // both ends.
  int rawConnect() {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::string path = server->socketPath();
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    return fd;
  }

  ScratchFolder dir;
  ScopedEnv runtime_;
  std::unique_ptr<CloseSignalServer> server;
  int closes = 0;
};

TEST_F(CloseSignalTest, RequestIsDeliveredOverAPrivateSocket) {
  makeServer();
  std::string path = server->socketPath();
  EXPECT_EQ(path, dir / "norvane2006/close-signal.sock");
  struct stat st;
  ASSERT_EQ(::stat((dir / "norvane2006").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  auto result = sendAsync("NORVANE");
  EXPECT_EQ(serveUntil(result), CloseSignalResult::Delivered);
  EXPECT_EQ(closes, 1);
  // The server's end removed its socket file.
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(CloseSignalTest, PrefixOfAnotherWindowIsAnsweredButDoesNotClose) {
  makeServer();
  // Differs from the caption in one digit, 2007 against 2006. The server answers at once and stays
  // up, as no close was counted.
  auto result = sendAsync("NORVANE 2007");
  EXPECT_EQ(serveUntil(result), CloseSignalResult::NoMatchingWindow);
  EXPECT_EQ(closes, 0);
}

TEST_F(CloseSignalTest, NobodyListeningMeansNotRunning) {
  EXPECT_EQ(LocalCloseSignalSender(std::nullopt, 1s, 1s).sendAltF9("NORVANE"), CloseSignalResult::NotRunning);
}

TEST_F(CloseSignalTest, AnotherUsersRequestIsDroppedUnanswered) {
  makeServer();
  // The real credentials with the uid raised by one pass for another user's. The sender gets
  // Failed, not NoMatchingWindow, because the connection ends without an answer.
  server->setCredentialReader([](int fd) {
    auto real = peerCredentials(fd);
    real->uid = ::geteuid() + 1;
    return real;
  });
  auto result = sendAsync("NORVANE");
  EXPECT_EQ(serveUntil(result), CloseSignalResult::Failed);
  EXPECT_EQ(closes, 0);

  // A peer whose credentials can't be read is treated like another user.
  server->setCredentialReader([](int) { return std::optional<PeerCredentials>(); });
  auto unknown = sendAsync("NORVANE");
  EXPECT_EQ(serveUntil(unknown), CloseSignalResult::Failed);
  EXPECT_EQ(closes, 0);
}

TEST_F(CloseSignalTest, GarbageAndSilentClientsDoNotCloseOrStopTheServer) {
  makeServer();
  int garbage = rawConnect();
  ASSERT_EQ(::send(garbage, "HELLO\n", 6, 0), 6);
  int silent = rawConnect();
  int endless = rawConnect();
  // 2000 bytes without a newline: a request that never ends.
  std::string flood(2000, 'A');
  ASSERT_EQ(::send(endless, flood.data(), flood.size(), 0), static_cast<ssize_t>(flood.size()));
  server->handleReadable();  // serves all three; the silent one only until its time is up
  EXPECT_EQ(closes, 0);
  char reply[8] = {};
  EXPECT_EQ(::recv(garbage, reply, sizeof reply, 0), 3);
  EXPECT_STREQ(reply, "NO\n");
  ::close(garbage);
  ::close(silent);
  ::close(endless);

  auto result = sendAsync("NORVANE 2006 - MAIN");
  EXPECT_EQ(serveUntil(result), CloseSignalResult::Delivered);
  EXPECT_EQ(closes, 1);
}

TEST_F(CloseSignalTest, SocketLeftByADeadCopyIsReplacedButALiveOneIsNot) {
  // runtimeFolder() has to make the folder here, since bind() creates the socket file but no
  // folder for it.
  std::string folder = *runtimeFolder();
  std::string path = folder + "close-signal.sock";
  {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);  // the file stays, as after a crash
  }
  makeServer();

  CloseSignalServer second(kCaption, [] {});
  std::string error;
  EXPECT_FALSE(second.listen(&error));
  EXPECT_NE(error.find("another copy"), std::string::npos) << error;
  // The first copy still gets the signal.
  auto result = sendAsync("NORVANE");
  EXPECT_EQ(serveUntil(result), CloseSignalResult::Delivered);
}

TEST_F(CloseSignalTest, AWatchingCopyLearnsOfTheEndOnlyWhenTheSocketIsFreeAgain) {
  makeServer();
  const std::string path = server->socketPath();
  auto watch = watchCloseSignalHolder(path);
  ASSERT_TRUE(watch);
  // Gives the server up to 5 x 20 ms to accept the watcher, so that the checks below are about a
  // served connection, not one still in the queue.
  for (int i = 0; i < 5; ++i) {
    pollfd p{server->fd(), POLLIN, 0};
    if (::poll(&p, 1, 20) > 0) server->handleReadable();
  }
  pollfd w{*watch, POLLIN, 0};
  EXPECT_EQ(::poll(&w, 1, 50), 0) << "nothing comes while the first copy runs";
  EXPECT_EQ(closes, 0) << "a watch is no close request";

  server.reset();  // the first copy ends
  ASSERT_EQ(::poll(&w, 1, 1000), 1);
  char byte;
  EXPECT_EQ(::recv(*watch, &byte, 1, 0), 0) << "the end, with nothing said";
  ::close(*watch);
  CloseSignalServer second(kCaption, [] {});
  std::string error;
  // The path must be free by the time the watcher sees the end, since a waiting copy reacts to it
  // by listening on the same path at once.
  EXPECT_TRUE(second.listen(&error, path)) << error;

  std::string none;
  EXPECT_FALSE(watchCloseSignalHolder(dir / "nobody.sock", &none));
  EXPECT_NE(none.find("nobody listens"), std::string::npos) << none;
}

TEST_F(CloseSignalTest, RuntimeFolderOpenToOthersIsRefused) {
  // The umask can take bits away from mkdir's mode, so chmod then sets 0755 exactly.
  ASSERT_EQ(::mkdir((dir / "norvane2006").c_str(), 0755), 0);
  ::chmod((dir / "norvane2006").c_str(), 0755);
  CloseSignalServer s(kCaption, [] {});
  std::string error;
  EXPECT_FALSE(s.listen(&error));
  EXPECT_NE(error.find("other users"), std::string::npos) << error;
  EXPECT_EQ(LocalCloseSignalSender(std::nullopt, 1s, 1s).sendAltF9("NORVANE"), CloseSignalResult::NotRunning);
}

TEST(RuntimeFolder, FallsBackToAFolderOfOurOwnUnderTmp) {
  ScopedEnv relative("XDG_RUNTIME_DIR", "relative/path");
  auto folder = runtimeFolder();
  ASSERT_TRUE(folder);
  // A relative XDG_RUNTIME_DIR counts as unset, and the user id in the name keeps the folders of
  // different users apart.
  EXPECT_EQ(*folder, "/tmp/norvane2006-" + std::to_string(::geteuid()) + "/");
  ScopedEnv none("XDG_RUNTIME_DIR", std::nullopt);
  EXPECT_EQ(runtimeFolder(), folder);
}

TEST(RuntimeFolder, LinkOrAnotherUsersFolderIsRefused) {
  ScratchFolder dir;
  // The target is our own and gets mode 0700, so the link alone can be the reason for the refusal.
  std::filesystem::create_directory(dir.path() / "elsewhere");
  ::chmod((dir / "elsewhere").c_str(), 0700);
  std::filesystem::create_directory_symlink(dir.path() / "elsewhere", dir.path() / "link");
  std::string error;
  EXPECT_FALSE(ensurePrivateFolder(dir / "link", &error));
  EXPECT_NE(error.find("not a folder"), std::string::npos) << error;
  // Giving a folder to another user takes root's rights, so this part is left out for ordinary
  // users; 12345 is just an id that is not ours.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown((dir / "elsewhere").c_str(), 12345, 12345), 0);
    EXPECT_FALSE(ensurePrivateFolder(dir / "elsewhere", &error));
    EXPECT_NE(error.find("another user"), std::string::npos) << error;
  }
}

TEST(CloseRequest, MatchesTheBeginningOfTheCaptionExactly) {
  // A request is "ALT+F9 ", a non-empty beginning of the caption and a newline, with upper and
  // lower case kept apart. Two spaces fail because the second one counts as part of the beginning.
  struct Case {
    const char* message;
    bool matches;
  } cases[] = {
      {"ALT+F9 NORVANE\n", true},
      {"ALT+F9 NORV\n", true},
      {"ALT+F9 NORVANE 2006 - MAIN SCREEN\n", true},
      {"ALT+F9 norvane\n", false},
      {"ALT+F9 NORVANE 2007\n", false},
      {"ALT+F9 \n", false},
      {"ALT+F9 NORVANE", false},
      {"ALT+F2 NORVANE\n", false},
      {"alt+f9 NORVANE\n", false},
      {"ALT+F9  NORVANE\n", false},
      {"ALT+F9 NORVANE 2006 - MAIN SCREEN - DRUSSEL & KARVEY PUBLISHING AND MORE\n", false},
  };
  for (const auto& c : cases) EXPECT_EQ(closeRequestMatches(c.message, kCaption), c.matches) << c.message;
}

}  // namespace
