#include "shell/VersionQuery.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {

// The request headers the version server has always been sent.
constexpr const char* Accept_Header = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
constexpr const char* User_Agent_Header = "Mozilla/3.0 (compatible; Indy Library)";

// What one reply has delivered so far.
struct TAnswer {
  std::string Text;
  bool Too_Long = false;
};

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
  // The maker may move the page within its own site, so such a redirect is followed; one to
  // another host, port or scheme would let a server that is not the maker's decide the
  // answer, and counts as no answer.
  Request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
  QNetworkReply* Reply = Manager->get(Request);
  // The reply buffers no more than still fits in the answer: a server that keeps sending
  // waits on its own connection instead of filling this program's memory.
  Reply->setReadBufferSize(Version_Answer_Limit + 1);
  // A whole-answer deadline: a server that keeps sending a byte now and then must not hold
  // the question open either.
  QTimer::singleShot(Timeout, Reply, &QNetworkReply::abort);

  auto Answer = std::make_shared<TAnswer>();
  // Moves what has arrived into the answer, a little at a time as it arrives, and gives up
  // on the first byte past the limit. False once the answer is too long.
  auto Take = [this, Reply, Answer] {
    if (Answer->Too_Long) return false;
    // An aborted reply has nothing more to give; its error makes it no answer.
    if (!Reply->isOpen()) return true;
    Most_Held_Bytes = std::max(Most_Held_Bytes, Answer->Text.size() + static_cast<size_t>(Reply->bytesAvailable()));
    Answer->Text += Reply->read(static_cast<qint64>(Version_Answer_Limit + 1 - Answer->Text.size())).toStdString();
    if (Answer->Text.size() > Version_Answer_Limit) {
      Answer->Too_Long = true;
      Answer->Text.clear();
      return false;
    }
    Reply->setReadBufferSize(static_cast<qint64>(Version_Answer_Limit + 1 - Answer->Text.size()));
    return true;
  };
  QObject::connect(Reply, &QNetworkReply::metaDataChanged, Receiver.get(), [Reply] {
    const QVariant Length = Reply->header(QNetworkRequest::ContentLengthHeader);
    if (Length.isValid() && Length.toULongLong() > Version_Answer_Limit) Reply->abort();
  });
  QObject::connect(Reply, &QNetworkReply::readyRead, Receiver.get(), [Reply, Take] {
    if (!Take()) Reply->abort();
  });
  QObject::connect(Reply, &QNetworkReply::finished, Receiver.get(), [Reply, Answer, Take, Done = std::move(Done)] {
    Reply->deleteLater();
    if (!Take() || Reply->error() != QNetworkReply::NoError) return Done(std::nullopt);
    Done(Answer->Text);
  });
}
