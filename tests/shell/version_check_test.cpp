// The version check over HTTP, against a server the test runs on the loopback address.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "base/ShellState.h"
#include "shell/TFSoftOptions.h"
#include "shell/VersionQuery.h"
#include "text/LangTexts.h"

namespace {

using namespace std::chrono_literals;

// Short enough that the silent server's case does not hold up the suite.
constexpr std::chrono::milliseconds Test_Timeout = 200ms;
// Every test server is reached on this path and query; the request test checks that the client
// sends it unchanged.
constexpr const char* Query_Path = "/home/download/GetversionSW.asp?nomesw=SWKX301";

// Answers every request with the response Respond gives for it, or never when it gives
// none, and keeps what it was sent.
class TLocal_Version_Server {
public:
  using TRespond = std::function<std::optional<std::string>(const std::string& Request)>;

  // A fixed answer for every request, or std::nullopt for a server that reads requests but never
  // replies.
  explicit TLocal_Version_Server(std::optional<std::string> Response)
      : TLocal_Version_Server([Response](const std::string&) { return Response; })
  {
  }
  explicit TLocal_Version_Server(TRespond Respond) : Respond(std::move(Respond))
  {
    // Port 0 lets the system pick a free port, which Origin reads back, so servers in one test do
    // not clash.
    EXPECT_TRUE(Server.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&Server, &QTcpServer::newConnection, &Server, [this] {
      while (QTcpSocket* Socket = Server.nextPendingConnection()) Serve(Socket);
    });
  }

  std::string Origin() const { return "http://127.0.0.1:" + std::to_string(Server.serverPort()); }
  std::string Url() const { return Origin() + Query_Path; }

  // Every byte received, over all connections, in arrival order; tests read it to see what the
  // client sent, or that it sent nothing.
  std::string Request;

private:
  void Serve(QTcpSocket* Socket)
  {
    // Each connection has its own buffer, kept alive by the lambda that captures it, so a request
    // split over several reads is joined before it is answered.
    auto Received = std::make_shared<std::string>();
    QObject::connect(Socket, &QTcpSocket::readyRead, Socket, [this, Socket, Received] {
      const std::string Piece = Socket->readAll().toStdString();
      Request += Piece;
      *Received += Piece;
      // Nothing is answered until the blank line that ends the headers has arrived.
      if (Received->find("\r\n\r\n") == std::string::npos) return;
      const std::optional<std::string> Response = Respond(*Received);
      // With no response the socket stays open and silent, so only the client's time-out ends the
      // wait.
      if (!Response) return;
      Socket->write(Response->data(), static_cast<qint64>(Response->size()));
      // disconnectFromHost waits until pending bytes are written, so the whole answer goes out
      // before the close.
      Socket->disconnectFromHost();
    });
  }

  QTcpServer Server;
  TRespond Respond;
};

// Sends Head and then a body of Body_Size bytes (endless when none), chunked or as it is, a
// piece at a time whenever the client has taken the last one: the server itself holds
// little, and the client can take as much as it wants.
class TStreaming_Server {
public:
  // A Body_Size of std::nullopt makes the body endless.
  TStreaming_Server(std::string Head, std::optional<std::uint64_t> Body_Size, bool Chunked)
      : Head(std::move(Head)), Body_Size(Body_Size), Chunked(Chunked)
  {
    EXPECT_TRUE(Server.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&Server, &QTcpServer::newConnection, &Server, [this] {
      while (QTcpSocket* Socket = Server.nextPendingConnection()) Serve(Socket);
    });
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(Server.serverPort()) + Query_Path; }

  std::uint64_t Sent = 0;

private:
  // Feed tops up only while no more than this many bytes wait in the socket, so at most about two
  // pieces are buffered at once.
  static constexpr qint64 Piece_Size = 64 * 1024;

  void Serve(QTcpSocket* Socket)
  {
    QObject::connect(Socket, &QTcpSocket::readyRead, Socket, [this, Socket] {
      Socket->readAll();
      // Only the first read starts the answer and later reads are drained; Started belongs to the
      // server, so it answers one request in all.
      if (Started) return;
      Started = true;
      Socket->write(Head.data(), static_cast<qint64>(Head.size()));
      Feed(Socket);
    });
    // Each time the client has taken written bytes, the next piece is queued, which keeps the
    // stream going without a loop.
    QObject::connect(Socket, &QTcpSocket::bytesWritten, Socket, [this, Socket] { Feed(Socket); });
  }

  void Feed(QTcpSocket* Socket)
  {
    // Feeding stops once the client has closed, or while more than a piece still waits to be sent.
    if (Socket->state() != QAbstractSocket::ConnectedState || Socket->bytesToWrite() > Piece_Size) return;
    // For an endless body Left is always one piece, so the end is never reached; with a 100 MB
    // body and Sent 10 bytes short of it, Left is 10 and the last piece is 10 bytes.
    const std::uint64_t Left = Body_Size ? *Body_Size - Sent : Piece_Size;
    if (Left == 0) {
      // A chunked body ends with the zero-size chunk and an empty trailer.
      if (Chunked) Socket->write("0\r\n\r\n");
      Socket->disconnectFromHost();
      return;
    }
    const QByteArray Piece(static_cast<qsizetype>(std::min<std::uint64_t>(Left, Piece_Size)), 'V');
    // The chunk size goes in hex: a 65536-byte piece is announced as 10000.
    if (Chunked) Socket->write(QByteArray::number(Piece.size(), 16) + "\r\n");
    Socket->write(Piece);
    if (Chunked) Socket->write("\r\n");
    // Sent counts body bytes only, not the head or the chunk framing.
    Sent += static_cast<std::uint64_t>(Piece.size());
  }

  QTcpServer Server;
  std::string Head;
  std::optional<std::uint64_t> Body_Size;
  bool Chunked;
  bool Started = false;
};

// A 302 with an empty body; Location may be a full URL or a path on the same server.
std::string Redirect_Response(const std::string& Location)
{
  return "HTTP/1.1 302 Found\r\nLocation: " + Location + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

std::string Http_Response(int Status, const std::string& Body)
{
  // Only 200 is labelled OK and every other code reads Not Found; no Location is ever set, so a
  // 302 built here has no target.
  return "HTTP/1.0 " + std::to_string(Status) + (Status == 200 ? " OK" : " Not Found") +
         "\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(Body.size()) + "\r\n\r\n" + Body;
}

// Runs the event loop until Done holds; the deadline only keeps a fault from hanging the suite.
void Wait_For(const std::function<bool()>& Done)
{
  // Each pass processes events for at most 10 ms, so Done is checked again often.
  const QDeadlineTimer Deadline(10s);
  while (!Done() && !Deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class VersionCheck : public testing::Test {
protected:
  VersionCheck()
  {
    // The language table and options are globals, so each test resets them and earlier tests'
    // changes do not carry over.
    Lang_Texts = Built_In_Texts();
    Lang_Text_Count = Built_In_Text_Count;
    Opt_Enable_Internet = Opt_Check_Update = true;
  }

  // Check_Version of the options dialog against Url; it must return before the answer.
  TVersion_Answer Check(const std::string& Url, std::chrono::milliseconds Timeout = Test_Timeout)
  {
    // A new query for each call; the raw pointer is kept so tests can read Most_Held after the
    // dialog owns the query.
    auto Query = std::make_unique<THttp_Version_Query>(Url, Timeout);
    Http_Query = Query.get();
    Options.Version_Query = std::move(Query);
    std::optional<TVersion_Answer> Outcome;
    Options.Check_Version([&](TVersion_Answer Answer) { Outcome = Answer; });
    EXPECT_FALSE(Outcome.has_value()) << "the check waited for the server";
    Wait_For([&] { return Outcome.has_value(); });
    EXPECT_TRUE(Outcome.has_value());
    // If no answer came before the deadline, Newer is returned, so cases expecting Not_Newer or
    // No_Answer fail too.
    return Outcome.value_or(TVersion_Answer::Newer);
  }

  TFSoftOptions Options;
  THttp_Version_Query* Http_Query = nullptr;
};

} // namespace

TEST_F(VersionCheck, AnswersOfTheServer)
{
  struct Case {
    const char* Name;
    std::optional<std::string> Response;
    TVersion_Answer Expected;
  };
  // Newer needs a 200 whose body holds a higher version. A 200 with the same version, or with a
  // malformed or empty body, is Not_Newer. An error status, a redirect without Location, or
  // silence is No_Answer.
  const Case Cases[] = {
      {"newer version", Http_Response(200, "VER. 1.001"), TVersion_Answer::Newer},
      {"same version", Http_Response(200, "VER. 1.000"), TVersion_Answer::Not_Newer},
      {"malformed answer", Http_Response(200, "<html>Please try later</html>"), TVersion_Answer::Not_Newer},
      {"empty answer", Http_Response(200, ""), TVersion_Answer::Not_Newer},
      {"error status", Http_Response(404, "VER. 2.000"), TVersion_Answer::No_Answer},
      {"redirect without a target", Http_Response(302, "VER. 2.000"), TVersion_Answer::No_Answer},
      {"never answers", std::nullopt, TVersion_Answer::No_Answer},
  };
  for (const Case& C : Cases) {
    // A fresh server on its own port for each case, destroyed at the end of the pass.
    TLocal_Version_Server Server(C.Response);
    EXPECT_EQ(Check(Server.Url()), C.Expected) << C.Name;
  }
}

TEST_F(VersionCheck, TheRequestNamesTheSoftwareAndTheHeaders)
{
  TLocal_Version_Server Server(Http_Response(200, "VER. 1.000"));
  Check(Server.Url());
  // The request line must carry the path and query unchanged over HTTP/1.x, with the Accept and
  // User-Agent headers exactly as written.
  EXPECT_TRUE(Server.Request.starts_with(std::string("GET ") + Query_Path + " HTTP/1.")) << Server.Request;
  EXPECT_NE(Server.Request.find("\r\nAccept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8\r\n"),
            std::string::npos)
      << Server.Request;
  EXPECT_NE(Server.Request.find("\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"), std::string::npos)
      << Server.Request;
}

TEST_F(VersionCheck, AClosedPortIsNoAnswer)
{
  quint16 Port = 0;
  {
    // The server closes when this block ends, leaving a port with no listener, so connecting to it
    // is refused.
    QTcpServer Closed;
    ASSERT_TRUE(Closed.listen(QHostAddress::LocalHost, 0));
    Port = Closed.serverPort();
  }
  EXPECT_EQ(Check("http://127.0.0.1:" + std::to_string(Port) + Query_Path), TVersion_Answer::No_Answer);
}

TEST_F(VersionCheck, TheDialogStaysResponsiveWhileTheServerIsSilent)
{
  TLocal_Version_Server Server(std::nullopt);
  Options.Version_Query = std::make_unique<THttp_Version_Query>(Server.Url(), Test_Timeout);
  Options.FormShow();
  bool Handled_Meanwhile = false;
  // Queued before the click, this runs only if events are processed while the query is out, and it
  // records whether the waiting text 2696 was showing then.
  QTimer::singleShot(0, [&] { Handled_Meanwhile = Options.LL_Check_Update->text().toStdString() == Lang_Text(2696); });

  Options.Btn_Check_Update->click();
  // The click returns at once, with the waiting text already shown.
  EXPECT_EQ(Options.LL_Check_Update->text().toStdString(), Lang_Text(2696));
  Wait_For([&] { return Options.LL_Check_Update->text().toStdString() != Lang_Text(2696); });
  EXPECT_TRUE(Handled_Meanwhile) << "no event was handled while the question was out";
  // When the silent server's time-out runs out, the label switches to text 2695.
  EXPECT_EQ(Options.LL_Check_Update->text().toStdString(), Lang_Text(2695));
}

TEST_F(VersionCheck, AnswersOnlyUpToTheLimitAreTaken)
{
  // The 10 characters of "VER. 1.001" plus limit minus 10 blanks make a body of exactly
  // Version_Answer_Limit bytes, which is still read as Newer; one more blank makes it No_Answer.
  const std::string Padded_Newer = "VER. 1.001" + std::string(Version_Answer_Limit - 10, ' ');
  TLocal_Version_Server At_Limit(Http_Response(200, Padded_Newer));
  EXPECT_EQ(Check(At_Limit.Url()), TVersion_Answer::Newer);
  TLocal_Version_Server Past_Limit(Http_Response(200, Padded_Newer + " "));
  EXPECT_EQ(Check(Past_Limit.Url()), TVersion_Answer::No_Answer);
}

// Each of these would fill the memory or freeze the window if taken whole; the time-out is
// long enough that only the limit can end them.
TEST_F(VersionCheck, LongAndEndlessAnswersAreNoAnswerAndHeldOnlyUpToTheLimit)
{
  // 100 MiB; each case fails if a tenth of it was sent, so reading must stop near the limit and
  // not at the end of the body.
  constexpr std::uint64_t Hundred_MB = 100ull * 1024 * 1024;
  struct Case {
    const char* Name;
    std::string Head;
    std::optional<std::uint64_t> Body_Size;
    bool Chunked;
  };
  const Case Cases[] = {
      {"endless", "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n", std::nullopt, false},
      {"100 MB with its length",
       "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(Hundred_MB) + "\r\n\r\n",
       Hundred_MB, false},
      {"100 MB chunked", "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nTransfer-Encoding: chunked\r\n\r\n", Hundred_MB,
       true},
  };
  for (const Case& C : Cases) {
    TStreaming_Server Server(C.Head, C.Body_Size, C.Chunked);
    EXPECT_EQ(Check(Server.Url(), 8s), TVersion_Answer::No_Answer) << C.Name;
    // Holding one byte past the limit is allowed, enough to tell that the answer is too long.
    EXPECT_LE(Http_Query->Most_Held(), Version_Answer_Limit + 1) << C.Name;
    EXPECT_LT(Server.Sent, Hundred_MB / 10) << C.Name << ": the answer was read on after the limit";
  }
}

TEST_F(VersionCheck, OnlyRedirectsWithinTheSameServerAreFollowed)
{
  TLocal_Version_Server Elsewhere(Http_Response(200, "VER. 2.000"));
  TLocal_Version_Server To_Elsewhere(Redirect_Response(Elsewhere.Url()));
  EXPECT_EQ(Check(To_Elsewhere.Url()), TVersion_Answer::No_Answer);
  // An empty Request means the other server received no bytes at all.
  EXPECT_EQ(Elsewhere.Request, "") << "the other server was asked";

  // The first request is redirected to a path on the same server and the follow-up is served, so
  // following the redirect gives Newer.
  TLocal_Version_Server Moved([](const std::string& Request) {
    return Request.starts_with("GET /moved ") ? Http_Response(200, "VER. 2.000") : Redirect_Response("/moved");
  });
  EXPECT_EQ(Check(Moved.Url()), TVersion_Answer::Newer);
}
