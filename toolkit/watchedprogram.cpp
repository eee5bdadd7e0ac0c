/*
 * Runs a program through a heap QProcess that outlives the call: deleted at once if the start
 * fails, otherwise after it has finished. The finished signal is connected before the start, so
 * that even a very short run is reported.
 */
#include "toolkit/watchedprogram.h"

#include <QProcess>

#include "platform/programstarter.h"

namespace nvq {

bool startWatched(const std::string& program, std::function<void(bool succeeded)> ended) {
  auto* process = new QProcess;
  process->setProgram(QString::fromStdString(platform::withoutExeSuffix(program)));
  // The companion's own messages on its error stream go where ours go.
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->setStandardInputFile(QProcess::nullDevice());
  QObject::connect(process, &QProcess::finished, process,
                   [process, ended = std::move(ended)](int code, QProcess::ExitStatus status) {
                     // Deferred, since this runs inside the process's own signal.
                     process->deleteLater();
                     if (ended) ended(status == QProcess::NormalExit && code == 0);
                   });
  process->start();
  if (!process->waitForStarted()) {
    delete process;
    return false;
  }
  return true;
}

}  // namespace nvq
