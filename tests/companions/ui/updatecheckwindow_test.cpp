/*
 * Tests the update check from the network up to the finished window. The downloader fetches a list
 * from a small local HTTP server, and the answers range from a good list to errors, silence,
 * oversized bodies and redirects. The window then compares that list with the files in its folder
 * and ends with an outcome, possibly after asking the user, sending a close signal and starting
 * the updater. Most window tests use fakes for those last two steps, and the final one uses the
 * real ones. Server, window and listener share the test's thread, so they make progress only while
 * an event loop is running.
 */
#include "companions/ui/updatecheckwindow.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

#include <future>

#include "companions/ui/qtdownloader.h"
#include "platform/programstarter.h"
#include "toolkit/closesignal_qt.h"
#include "support/fakeplatform.h"
#include "support/scratch.h"
#include "support/scripteddialogs.h"

namespace nvq::companions {
namespace {

using testing::readFile;
using testing::ScratchFolder;
using testing::writeFile;

// A tiny HTTP server on 127.0.0.1 that answers every request with one fixed response.
class TinyHttpServer : public QObject {
 public:
  explicit TinyHttpServer(QByteArray response) : response_(std::move(response)) {
    // Port 0 lets the system choose a free port, so several servers can run side by side.
    // address() reads the chosen one back.
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          request_ += socket->readAll();
          // A request may arrive in several pieces. The blank line ends its headers, and answering
          // before it could cut the client off in the middle of sending.
          if (!request_.contains("\r\n\r\n")) return;
          socket->write(response_);
          // disconnectFromHost first sends what is still waiting to be written, so the response
          // goes out whole before the connection closes.
          socket->disconnectFromHost();
        });
        // The server object owns its sockets, but deleting each one when it disconnects keeps them
        // from piling up until the end.
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  std::string address(const char* path = "/2006autoupdate/filelist.htm") const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
  }
  const QByteArray& request() const { return request_; }

  static QByteArray ok(const QByteArray& body) {
    // Content-Length is taken from the body, so the client can tell a complete answer from one
    // that was cut off.
    return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
  }

 private:
  QTcpServer server_;
  QByteArray response_;
  QByteArray request_;
};

TEST(QtDownloader, FetchesTheListFromTheServer) {
  TinyHttpServer server(TinyHttpServer::ok("a.txt--5\nb.txt--0\n"));
  ScratchFolder folder;
  QtUpdateListDownloader downloader(5000);
  // The call returns only when the download is over, yet the server answers from this same thread.
  // The downloader therefore has to keep events running while it waits.
  ASSERT_TRUE(downloader.downloadfile(server.address(), folder / "filelist.htm"))
      << downloader.lastError().toStdString();
  EXPECT_EQ(readFile(folder / "filelist.htm"), "a.txt--5\nb.txt--0\n");
  EXPECT_TRUE(server.request().startsWith("GET /2006autoupdate/filelist.htm HTTP/1.1\r\n"));
  // A list held by a cache on the way could be out of date and hide a new update.
  EXPECT_TRUE(server.request().contains("Cache-Control: no-cache"));
}

TEST(QtDownloader, AnErrorAnswerFailsAndLeavesTheOldCopy) {
  // The body "not found" is 9 bytes long, so the answer is complete and the status code alone
  // makes it a failure.
  TinyHttpServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found");
  ScratchFolder folder;
  writeFile(folder / "filelist.htm", "older list");
  QtUpdateListDownloader downloader(5000);
  EXPECT_FALSE(downloader.downloadfile(server.address(), folder / "filelist.htm"));
  EXPECT_EQ(readFile(folder / "filelist.htm"), "older list");
}

TEST(QtDownloader, OversizedSilentOrForeignAnswersFail) {
  ScratchFolder folder;
  {
    TinyHttpServer server(TinyHttpServer::ok(QByteArray(4096, 'x')));
    // The second argument limits the size of the answer in bytes: the body of 4096 is over the
    // 1024 allowed here.
    QtUpdateListDownloader small(5000, 1024);
    EXPECT_FALSE(small.downloadfile(server.address(), folder / "a"));
  }
  {
    // A server that accepts but never answers.
    QTcpServer silent;
    silent.listen(QHostAddress::LocalHost, 0);
    // The limit of 300 milliseconds keeps the test short, as nothing but the timeout ends this
    // wait.
    QtUpdateListDownloader quick(300);
    EXPECT_FALSE(quick.downloadfile("http://127.0.0.1:" + std::to_string(silent.serverPort()) + "/f", folder / "b"));
  }
  QtUpdateListDownloader downloader(1000);
  // A file address would read from the local disk and not from a server, so it is refused like
  // text that is no address.
  EXPECT_FALSE(downloader.downloadfile("file:///etc/passwd", folder / "c"));
  EXPECT_FALSE(downloader.downloadfile("not an address", folder / "d"));
  EXPECT_FALSE(std::filesystem::exists(folder / "a"));
  EXPECT_FALSE(std::filesystem::exists(folder / "c"));
}

// The list decides which files are replaced: it comes from the update host or not at all.
TEST(QtDownloader, ARedirectToAnotherHostIsNotFollowed) {
  TinyHttpServer elsewhere(TinyHttpServer::ok("a.txt--5\n"));
  // The same server by another host name.
  const std::string other = "http://localhost:" + elsewhere.address().substr(elsewhere.address().rfind(':') + 1);
  TinyHttpServer host("HTTP/1.1 302 Found\r\nLocation: " + QByteArray::fromStdString(other) +
                      "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  ScratchFolder folder;
  writeFile(folder / "filelist.htm", "older list");
  QtUpdateListDownloader downloader(5000);
  EXPECT_FALSE(downloader.downloadfile(host.address(), folder / "filelist.htm"));
  // The other server has seen no request at all, so the redirect is refused before a connection is
  // used and not after the answer has come back.
  EXPECT_TRUE(elsewhere.request().isEmpty());
  EXPECT_NE(downloader.lastError().indexOf("another host (localhost)"), -1) << downloader.lastError().toStdString();
  EXPECT_EQ(readFile(folder / "filelist.htm"), "older list");

  // On the update host itself a redirect is followed.
  TinyHttpServer same("HTTP/1.1 301 Moved\r\nLocation: " + QByteArray::fromStdString(elsewhere.address()) +
                      "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  ASSERT_TRUE(downloader.downloadfile(same.address(), folder / "filelist.htm")) << downloader.lastError().toStdString();
  EXPECT_EQ(readFile(folder / "filelist.htm"), "a.txt--5\n");
}

class CheckWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    folderPath = folder.str() + "/";
    // The file is 5 bytes long, and the lists give a size after the two dashes. So a.txt--5
    // matches this file, and a.txt--6 announces an update.
    writeFile(folder / "a.txt", "12345");
  }
  // The window is built on request and not in SetUp, because the address is known only after a
  // test has started its server.
  std::unique_ptr<UpdateCheckWindow> window(const std::string& address) {
    return std::make_unique<UpdateCheckWindow>(folderPath, address, downloader, dialogs, closeSignal, starter);
  }
  ScratchFolder folder;
  std::string folderPath;
  QtUpdateListDownloader downloader{5000};
  testing::ScriptedDialogs dialogs;
  testing::FakeCloseSignalSender closeSignal;
  testing::FakeProgramStarter starter;
};

TEST_F(CheckWindowFixture, TheCheckRunsOneSecondAfterStartAndEndsTheProgram) {
  TinyHttpServer server(TinyHttpServer::ok("a.txt--6\n"));
  dialogs.expectMessage("An update to the Norvane 2006 is available.", Answer::Yes);
  auto w = window(server.address());
  // The spy has to be in place before the window is shown, or an early signal would go uncounted.
  QSignalSpy ended(w.get(), &UpdateCheckWindow::ended);
  w->show();
  EXPECT_EQ(w->Timer1->interval(), 1000);
  EXPECT_TRUE(w->Timer1->isActive());
  EXPECT_FALSE(w->Label5->isVisibleTo(w.get()));
  EXPECT_FALSE(w->checkStarted());
  // wait() runs the event loop, without which neither the timer nor the server would act. Its 5
  // seconds leave room for the one-second delay and the download.
  ASSERT_TRUE(ended.wait(5000));
  EXPECT_EQ(ended.count(), 1);
  EXPECT_EQ(w->outcome(), UpdateCheckOutcome::UpdaterStarted);
  EXPECT_EQ(closeSignal.sent(), std::vector<std::string>{"NORVANE"});
  ASSERT_EQ(starter.calls().size(), 1u);
  EXPECT_EQ(starter.calls()[0].program, "Norvane-Internet-Update");
  EXPECT_EQ(w->Label1->text().toStdString(), "Success reading filelist - " + server.address());
  EXPECT_EQ(w->Label4->text(), "a.txt");
  EXPECT_EQ(w->Text1->text(), "a.txt--6\n");
  // By the time the check ends the window has shrunk to a pixel at most, so it does not stand in
  // the way of the updater.
  EXPECT_LE(w->width(), 1);
}

TEST_F(CheckWindowFixture, OneCheckPerRunAndAMatchingListShowsNothing) {
  TinyHttpServer server(TinyHttpServer::ok("a.txt--5\n"));
  auto w = window(server.address());
  QSignalSpy ended(w.get(), &UpdateCheckWindow::ended);
  // The first click runs the whole check before it returns. The second click and the label, which
  // is another way to start it, must then do nothing, so ended stays at one.
  w->Command2->click();
  w->Command2->click();
  w->Label7->clicked();
  EXPECT_EQ(ended.count(), 1);
  EXPECT_EQ(w->outcome(), UpdateCheckOutcome::AllCurrent);
  EXPECT_TRUE(w->Label5->isVisibleTo(w.get()));
  EXPECT_EQ(w->Label5->text(), " All your files were already current ");
  // The timer is stopped when the check starts by hand; its first tick would otherwise ask for a
  // second check.
  EXPECT_FALSE(w->Timer1->isActive());
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(CheckWindowFixture, CancelExitAndEscEndBeforeTheCheck) {
  for (int way = 0; way < 3; ++way) {
    // This address is not meant to answer: the window ends before a check begins, so nothing is
    // fetched.
    auto w = window("http://127.0.0.1:1/filelist.htm");
    QSignalSpy ended(w.get(), &UpdateCheckWindow::ended);
    if (way == 0) w->Command1->click();
    if (way == 1) w->Label6->clicked();
    // The key goes to a control inside the window, which shows that Esc works wherever the focus
    // is.
    if (way == 2) QTest::keyClick(w->Dir1, Qt::Key_Escape);
    EXPECT_EQ(ended.count(), 1) << way;
    EXPECT_FALSE(w->checkStarted());
    EXPECT_FALSE(w->Timer1->isActive());
  }
}

TEST_F(CheckWindowFixture, AFailedDownloadEndsSilently) {
  TinyHttpServer server("HTTP/1.1 500 Oops\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  auto w = window(server.address());
  QSignalSpy ended(w.get(), &UpdateCheckWindow::ended);
  w->Command2->click();
  EXPECT_EQ(ended.count(), 1);
  EXPECT_EQ(w->outcome(), UpdateCheckOutcome::DownloadFailed);
  // The label is where the failure can be read, since no message is shown to a user who did not
  // ask for the check.
  EXPECT_EQ(w->Label1->text().toStdString(), "Failure trying to read filelist - " + server.address());
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_FALSE(std::filesystem::exists(folder / "filelist.htm"));
}


// The whole flow with the real close signal and the real way of starting programs, and no
// updater anywhere: the main program (here its close-signal listener) is never closed and
// can still be reached afterwards.
TEST_F(CheckWindowFixture, WithNoUpdaterTheMainProgramKeepsRunning) {
  ScratchFolder runtime;
  const std::string socket = runtime.str() + "/close.sock";
  // The listener carries the full window title, while the sender further down asks for NORVANE
  // alone and still reaches it.
  CloseSignalListener mainProgram("NORVANE 2006 - MAIN SCREEN - DRUSSEL & KARVEY PUBLISHING");
  int closeRequests = 0;
  QObject::connect(&mainProgram, &CloseSignalListener::closeRequested, [&] { ++closeRequests; });
  std::string error;
  ASSERT_TRUE(mainProgram.listen(&error, socket)) << error;

  platform::LocalCloseSignalSender sender(socket, std::chrono::milliseconds(500), std::chrono::milliseconds(500));
  platform::LinuxProgramStarter programs;
  // The test needs a machine without the updater. With one installed it would be started for real,
  // so the test stops here.
  ASSERT_FALSE(programs.canStart("Norvane-Internet-Update")) << "an updater is installed on this machine";
  TinyHttpServer server(TinyHttpServer::ok("a.txt--6\n"));
  // The user agrees to the update and then learns, in a second message, that the program stays
  // open because no updater could be found.
  dialogs.expectMessage("An update to the Norvane 2006 is available.", Answer::Yes)
      .expectMessage("Norvane 2006 has not been closed.");
  UpdateCheckWindow w(folderPath, server.address(), downloader, dialogs, sender, programs);
  QSignalSpy ended(&w, &UpdateCheckWindow::ended);
  w.Command2->click();
  ASSERT_EQ(ended.count(), 1);
  EXPECT_EQ(w.outcome(), UpdateCheckOutcome::UpdaterMissing);
  // A close request would be delivered through the event loop, so the loop gets time to run.
  // Without this wait a count of 0 would prove nothing.
  QTest::qWait(100);
  EXPECT_EQ(closeRequests, 0);

  // The sender runs on a thread of its own because the listener needs this thread's event loop to
  // take the request. Sending from here would hold up that loop.
  auto later = std::async(std::launch::async, [&socket] {
    return platform::LocalCloseSignalSender(socket, std::chrono::seconds(3), std::chrono::milliseconds(10))
        .sendAltF9("NORVANE");
  });
  // Polls for up to 100 times 20 milliseconds, about two seconds, and stops as soon as the request
  // arrives.
  for (int i = 0; i < 100 && closeRequests == 0; ++i) QTest::qWait(20);
  EXPECT_EQ(closeRequests, 1) << "the main program still listens";
  // get() blocks until the sender is done, so it comes after the loop that lets the listener
  // answer.
  EXPECT_EQ(later.get(), platform::CloseSignalResult::Delivered);
}

}  // namespace
}  // namespace nvq::companions
