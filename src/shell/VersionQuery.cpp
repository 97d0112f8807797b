#include "shell/VersionQuery.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

// The request headers the version server has always been sent.
constexpr const char* Accept_Header = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
constexpr const char* User_Agent_Header = "Mozilla/3.0 (compatible; Indy Library)";

} // namespace

THttp_Version_Query::THttp_Version_Query(std::string Url, std::chrono::milliseconds Timeout)
    : Url(std::move(Url)), Timeout(Timeout), Manager(std::make_unique<QNetworkAccessManager>()),
      Receiver(std::make_unique<QObject>())
{
}

THttp_Version_Query::~THttp_Version_Query() = default;

void THttp_Version_Query::Ask(TDone Done)
{
  QNetworkRequest Request(QUrl(QString::fromStdString(Url)));
  Request.setRawHeader("Accept", Accept_Header);
  Request.setHeader(QNetworkRequest::UserAgentHeader, User_Agent_Header);
  Request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  QNetworkReply* Reply = Manager->get(Request);
  // A whole-answer deadline: a server that keeps sending a byte now and then must not hold
  // the question open either.
  QTimer::singleShot(Timeout, Reply, &QNetworkReply::abort);
  QObject::connect(Reply, &QNetworkReply::finished, Receiver.get(), [Reply, Done = std::move(Done)] {
    Reply->deleteLater();
    if (Reply->error() != QNetworkReply::NoError) return Done(std::nullopt);
    Done(Reply->readAll().toStdString());
  });
}
