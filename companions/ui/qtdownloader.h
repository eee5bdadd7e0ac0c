#pragma once
// The update list's download over HTTP(S) with Qt Network. The check runs once, with its
// window already out of sight, so the download waits in a local event loop, bounded by a
// time limit and a size limit.
#include <QString>

#include "companions/updatecheck.h"

namespace nvq::companions {

class QtUpdateListDownloader : public UpdateListDownloader {
 public:
  explicit QtUpdateListDownloader(int timeoutMs = 30000, qint64 maxBytes = 1024 * 1024)
      : timeoutMs_(timeoutMs), maxBytes_(maxBytes) {}
  // Only http and https addresses; any answer but a 2xx status is a failure. The local file
  // is written only from a complete answer.
  bool downloadfile(const std::string& address, const std::string& localPath) override;
  const QString& lastError() const { return lastError_; }

 private:
  int timeoutMs_;
  qint64 maxBytes_;
  QString lastError_;
};

}  // namespace nvq::companions
