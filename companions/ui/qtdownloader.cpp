/*
 * Turns Qt's asynchronous request into a blocking call by running a local event loop until the
 * reply has finished. The redirect, timeout and size handlers do not leave the loop themselves:
 * they note a reason and abort the reply, whose finished signal then ends the wait. The notes, the
 * network error and the HTTP status together decide the result, and the local file is written
 * after that. Failures return false with the reason in lastError_.
 */
#include "companions/ui/qtdownloader.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "common/textfile.h"

namespace nvq::companions {

bool QtUpdateListDownloader::downloadfile(const std::string& address, const std::string& localPath) {
  lastError_.clear();
  QUrl url(QString::fromStdString(address), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  // A bare name such as filelist.htm parses as a valid relative URL but has neither scheme nor
  // host, so it is refused before a request is made.
  if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty()) {
    lastError_ = "not a web address";
    return false;
  }

  QNetworkAccessManager manager;
  QNetworkRequest request(url);
  // Always the server's current list, never a cached copy.
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setRawHeader("Cache-Control", "no-cache");
  request.setRawHeader("Pragma", "no-cache");
  // A redirect is followed only on the update host itself, and never from https down to
  // http: the list decides which files are replaced, so it comes from the update host or
  // not at all.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  request.setMaximumRedirectsAllowed(5);

  QNetworkReply* reply = manager.get(request);
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  bool timedOut = false, tooLarge = false;
  QString elsewhere;
  QObject::connect(reply, &QNetworkReply::redirected, reply, [&](const QUrl& to) {
    // Each hop is compared with the address first asked for, not with the hop before it. Under
    // this redirect policy the reply waits until redirectAllowed() is emitted.
    const QUrl target = url.resolved(to);
    const bool sameHost = target.host().compare(url.host(), Qt::CaseInsensitive) == 0;
    const bool downgrade = scheme == "https" && target.scheme().toLower() != "https";
    if (sameHost && !downgrade && (target.scheme().toLower() == "http" || target.scheme().toLower() == "https")) {
      emit reply->redirectAllowed();
      return;
    }
    elsewhere = target.host().isEmpty() ? target.toString() : target.host();
    reply->abort();
  });
  QObject::connect(&timer, &QTimer::timeout, reply, [&] {
    timedOut = true;
    reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 received, qint64) {
    // An answer of exactly maxBytes_ still passes; with the default limit, 1048576 bytes are
    // accepted and 1048577 abort the download.
    if (received > maxBytes_) {
      tooLarge = true;
      reply->abort();
    }
  });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // The limit covers the whole exchange: arriving data does not restart the timer.
  timer.start(timeoutMs_);
  // A quit() sent before exec() has no effect, so entering the loop for a reply already finished
  // would mean waiting for a signal that has passed.
  if (!reply->isFinished()) loop.exec();
  timer.stop();

  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // A reply without an HTTP status reads as 0 and so fails the range test.
  const bool ok = !timedOut && !tooLarge && reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
  if (!ok) {
    // The noted reasons come first because after abort() the reply's own text would only tell of a
    // cancelled operation.
    lastError_ = !elsewhere.isEmpty() ? QString("the update host sent the request on to another host (%1)").arg(elsewhere)
                 : timedOut                ? QString("no answer in time")
                 : tooLarge                ? QString("answer too large")
                                           : reply->errorString();
    reply->deleteLater();
    return false;
  }
  QByteArray data = reply->readAll();
  reply->deleteLater();
  std::string error;
  if (!writeFileBytes(localPath, std::string_view(data.constData(), static_cast<std::size_t>(data.size())), &error)) {
    lastError_ = QString::fromStdString(error);
    return false;
  }
  return true;
}

}  // namespace nvq::companions
