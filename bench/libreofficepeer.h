#pragma once
// A running LibreOffice as a benchmark's peer (bench/libreoffice_peer.py talks to it over
// UNO): started once for the whole run, then asked to load a document and export it to PDF,
// which is what a user who opens our RTF in a word processor waits for.
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <filesystem>
#include <string>
#include <system_error>

namespace nvq::bench {

class LibreOfficePeer {
 public:
  // `folder` holds the peer's own profile; empty `problem()` once it is ready.
  explicit LibreOfficePeer(const QString& folder) {
    QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty()) office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (office.isEmpty()) {
      problem_ = "LibreOffice is not installed (no soffice or libreoffice on PATH)";
      return;
    }
    // The UNO bridge (python3-uno) is built for the system's own Python.
    QString python = QStringLiteral("/usr/bin/python3");
    if (!QFile::exists(python)) python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
      problem_ = "python3 is not installed, so LibreOffice's UNO bridge cannot be used";
      return;
    }
    helper_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper_.start(python, {QStringLiteral(NVQ_SOURCE_DIR "/bench/libreoffice_peer.py"), office, folder});
    const QByteArray first = answer(90000);
    if (first != "ready") problem_ = first.isEmpty() ? "LibreOffice's helper did not start" : first.toStdString();
  }
  ~LibreOfficePeer() {
    if (helper_.state() == QProcess::NotRunning) return;
    helper_.closeWriteChannel();  // the helper closes LibreOffice and ends
    if (!helper_.waitForFinished(30000)) {
      helper_.kill();
      helper_.waitForFinished(5000);
    }
  }
  LibreOfficePeer(const LibreOfficePeer&) = delete;
  LibreOfficePeer& operator=(const LibreOfficePeer&) = delete;

  const std::string& problem() const { return problem_; }

  // Loads `document` and exports it as `pdf` (absolute paths); false, with problem() set,
  // when LibreOffice reported an error or did not answer.
  bool exportToPdf(const QString& document, const QString& pdf) {
    helper_.write((document + QLatin1Char('\t') + pdf + QLatin1Char('\n')).toUtf8());
    const QByteArray reply = answer(60000);
    if (reply == "ok") return true;
    problem_ = reply.isEmpty() ? "LibreOffice did not answer" : reply.toStdString();
    return false;
  }

 private:
  QByteArray answer(int millis) {
    while (!helper_.canReadLine())
      if (!helper_.waitForReadyRead(millis)) return {};
    return helper_.readLine().trimmed();
  }

  QProcess helper_;
  std::string problem_;
};

// The one LibreOffice of the run, started when first asked for in a profile folder of its
// own, and closed with the application.
inline LibreOfficePeer& runningLibreOffice() {
  static LibreOfficePeer* peer = nullptr;
  static std::filesystem::path folder;
  if (!peer) {
    folder = std::filesystem::temp_directory_path() / ("nvq-libreoffice-peer-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    peer = new LibreOfficePeer(QString::fromStdString(folder.string()));
    qAddPostRoutine([] {
      delete peer;
      peer = nullptr;
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    });
  }
  return *peer;
}

}  // namespace nvq::bench
