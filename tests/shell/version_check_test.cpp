// The version check over HTTP, against a server the test runs on the loopback address.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <optional>

#include "base/ShellState.h"
#include "shell/TFSoftOptions.h"
#include "shell/VersionQuery.h"
#include "text/LangTexts.h"

namespace {

using namespace std::chrono_literals;

// Short enough that the silent server's case does not hold up the suite.
constexpr std::chrono::milliseconds Test_Timeout = 200ms;
constexpr const char* Query_Path = "/home/download/GetversionSW.asp?nomesw=SWKX301";

// Answers every request with one fixed response, or never when there is none, and keeps
// what it was sent.
class TLocal_Version_Server {
public:
  explicit TLocal_Version_Server(std::optional<std::string> Response) : Response(std::move(Response))
  {
    EXPECT_TRUE(Server.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&Server, &QTcpServer::newConnection, &Server, [this] {
      while (QTcpSocket* Socket = Server.nextPendingConnection()) Serve(Socket);
    });
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(Server.serverPort()) + Query_Path; }

  std::string Request;

private:
  void Serve(QTcpSocket* Socket)
  {
    QObject::connect(Socket, &QTcpSocket::readyRead, Socket, [this, Socket] {
      Request += Socket->readAll().toStdString();
      if (!Response || Request.find("\r\n\r\n") == std::string::npos) return;
      Socket->write(Response->data(), static_cast<qint64>(Response->size()));
      Socket->disconnectFromHost();
    });
  }

  QTcpServer Server;
  std::optional<std::string> Response;
};

std::string Http_Response(int Status, const std::string& Body)
{
  return "HTTP/1.0 " + std::to_string(Status) + (Status == 200 ? " OK" : " Not Found") +
         "\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(Body.size()) + "\r\n\r\n" + Body;
}

// Runs the event loop until Done holds; the deadline only keeps a fault from hanging the suite.
void Wait_For(const std::function<bool()>& Done)
{
  const QDeadlineTimer Deadline(10s);
  while (!Done() && !Deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class VersionCheck : public testing::Test {
protected:
  VersionCheck()
  {
    Lang_Texts = Built_In_Texts();
    Lang_Text_Count = Built_In_Text_Count;
    Opt_Enable_Internet = Opt_Check_Update = true;
  }

  // Check_Version of the options dialog against Url; it must return before the answer.
  TVersion_Answer Check(const std::string& Url)
  {
    Options.Version_Query = std::make_unique<THttp_Version_Query>(Url, Test_Timeout);
    std::optional<TVersion_Answer> Outcome;
    Options.Check_Version([&](TVersion_Answer Answer) { Outcome = Answer; });
    EXPECT_FALSE(Outcome.has_value()) << "the check waited for the server";
    Wait_For([&] { return Outcome.has_value(); });
    EXPECT_TRUE(Outcome.has_value());
    return Outcome.value_or(TVersion_Answer::Newer);
  }

  TFSoftOptions Options;
};

} // namespace

TEST_F(VersionCheck, AnswersOfTheServer)
{
  struct Case {
    const char* Name;
    std::optional<std::string> Response;
    TVersion_Answer Expected;
  };
  const Case Cases[] = {
      {"newer version", Http_Response(200, "VER. 1.001"), TVersion_Answer::Newer},
      {"same version", Http_Response(200, "VER. 1.000"), TVersion_Answer::Not_Newer},
      {"malformed answer", Http_Response(200, "<html>Please try later</html>"), TVersion_Answer::Not_Newer},
      {"empty answer", Http_Response(200, ""), TVersion_Answer::Not_Newer},
      {"error status", Http_Response(404, "VER. 2.000"), TVersion_Answer::No_Answer},
      {"never answers", std::nullopt, TVersion_Answer::No_Answer},
  };
  for (const Case& C : Cases) {
    TLocal_Version_Server Server(C.Response);
    EXPECT_EQ(Check(Server.Url()), C.Expected) << C.Name;
  }
}

TEST_F(VersionCheck, TheRequestNamesTheSoftwareAndTheHeaders)
{
  TLocal_Version_Server Server(Http_Response(200, "VER. 1.000"));
  Check(Server.Url());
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
  QTimer::singleShot(0, [&] { Handled_Meanwhile = Options.LL_Check_Update->text().toStdString() == Lang_Text(2696); });

  Options.Btn_Check_Update->click();
  EXPECT_EQ(Options.LL_Check_Update->text().toStdString(), Lang_Text(2696));
  Wait_For([&] { return Options.LL_Check_Update->text().toStdString() != Lang_Text(2696); });
  EXPECT_TRUE(Handled_Meanwhile) << "no event was handled while the question was out";
  EXPECT_EQ(Options.LL_Check_Update->text().toStdString(), Lang_Text(2695));
}
