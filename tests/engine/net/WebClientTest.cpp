#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/net/CurlWebClient.h"
#include "engine/net/FakeWebClient.h"
#include "engine/net/Sha1.h"
#include "engine/net/WebAddress.h"
#include "tests/support/LocalWebServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestCertificate.h"

namespace {

using engine::CurlWebClient;
using engine::FilePart;
using engine::FormField;
using engine::Task;
using engine::WebRequest;
using engine::WebResponse;

// Polls the client, as the runtime does each frame, until the task completes (10 s at most).
WebResponse Await(engine::WebClient& client, const Task<WebResponse>& task) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!task.done() && std::chrono::steady_clock::now() < until) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!task.done()) {
    ADD_FAILURE() << "the request did not end within 10 s";
    return {};
  }
  return task.result();
}

// A server that keeps the last request it was sent and answers with `reply`.
struct RecordingServer {
  std::mutex mutex;
  LocalWebServer::Request last;
  std::atomic<int> requests{0};
  LocalWebServer::Reply reply;
  LocalWebServer server{[this](const LocalWebServer::Request& r) {
    std::lock_guard lock(mutex);
    last = r;
    ++requests;
    return reply;
  }};
};

TEST(WebClientTest, PostsAUrlEncodedFormWithItsFieldsInOrder) {
  RecordingServer s;
  s.reply.body = "stored";
  CurlWebClient client;
  auto response = Await(
      client, client.Send(WebRequest::PostForm(
                  s.server.Url("/form"), {{"b", "a b&c=d"}, {"a", "\xc3\xbc+%"}, {"empty", ""}})));
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.text(), "stored");
  EXPECT_EQ(s.last.method, "POST");
  EXPECT_EQ(s.last.path, "/form");
  EXPECT_EQ(s.last.contentType, "application/x-www-form-urlencoded");
  auto parts = ParseForm(s.last);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].name, "b");
  EXPECT_EQ(parts[0].value, "a b&c=d");
  EXPECT_EQ(parts[1].name, "a");
  EXPECT_EQ(parts[1].value, "\xc3\xbc+%");
  EXPECT_EQ(parts[2].name, "empty");
  EXPECT_EQ(parts[2].value, "");
}

TEST(WebClientTest, PostsAMultipartFormWithAFilePartOfItsOwnContentType) {
  RecordingServer s;
  CurlWebClient client;
  std::vector<std::uint8_t> bytes = {0, 1, 2, 0xff, '\r', '\n', '-', '-', 0};
  auto response =
      Await(client, client.Send(WebRequest::PostMultipart(
                        s.server.Url("/upload"), {{"first", "1"}, {"second", "two words"}},
                        {{"data", "data.dat", "image/x-test", bytes}})));
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.status, 200);
  auto parts = ParseForm(s.last);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].name, "first");
  EXPECT_EQ(parts[0].value, "1");
  EXPECT_EQ(parts[1].value, "two words");
  EXPECT_EQ(parts[2].name, "data");
  EXPECT_EQ(parts[2].fileName, "data.dat");
  EXPECT_EQ(parts[2].contentType, "image/x-test");
  EXPECT_EQ(parts[2].value, std::string(bytes.begin(), bytes.end()));
}

TEST(WebClientTest, DownloadsTextAndBytesAsSent) {
  RecordingServer s;
  s.reply.body = std::string("line one\nzwei\0drei", 18);
  CurlWebClient client;
  auto response = Await(client, client.Send(WebRequest::Get(s.server.Url("/file.txt"))));
  EXPECT_EQ(s.last.method, "GET");
  EXPECT_EQ(response.status, 200);
  ASSERT_EQ(response.body.size(), 18u);
  EXPECT_EQ(response.text(), s.reply.body);
}

TEST(WebClientTest, AnErrorStatusComesBackWithItsBodyAndNoTransportError) {
  struct Case {
    int status;
    std::string body;
  };
  for (const Case& c : {Case{500, "database down"}, Case{500, ""}, Case{404, "<html>no</html>"}}) {
    RecordingServer s;
    s.reply.status = c.status;
    s.reply.body = c.body;
    CurlWebClient client;
    auto response = Await(client, client.Send(WebRequest::PostForm(s.server.Url(), {{"a", "1"}})));
    EXPECT_EQ(response.error, "") << c.status;
    EXPECT_EQ(response.status, c.status);
    EXPECT_EQ(response.text(), c.body);
  }
}

TEST(WebClientTest, SendsABodyAsItStandsWithItsTypeMethodAndHeaders) {
  struct Case {
    WebRequest::Method method;
    const char* name;
  };
  for (const Case& c : {Case{WebRequest::Method::Post, "POST"},
                        Case{WebRequest::Method::Patch, "PATCH"}}) {
    RecordingServer s;
    WebRequest request = WebRequest::WithBody(c.method, s.server.Url("/doc?mask=a"),
                                              "application/json", R"({"a":"x&y=z"})");
    request.headers = {{"Authorization", "Bearer abc.def."}, {"X-Empty-Not", "1"}};
    CurlWebClient client;
    auto response = Await(client, client.Send(request));
    EXPECT_EQ(response.error, "") << c.name;
    EXPECT_EQ(s.last.method, c.name);
    EXPECT_EQ(s.last.path, "/doc?mask=a");
    EXPECT_EQ(s.last.contentType, "application/json");
    EXPECT_EQ(s.last.body, R"({"a":"x&y=z"})");
    EXPECT_EQ(s.last.headers["authorization"], "Bearer abc.def.");
    EXPECT_EQ(s.last.headers["x-empty-not"], "1");
  }
}

TEST(WebClientTest, AHeaderThatCouldEndItsLineIsNeverSent) {
  for (const engine::HeaderField& h : {engine::HeaderField{"Authorization", "a\r\nX-Admin: 1"},
                                       engine::HeaderField{"X-Bad\nName", "1"},
                                       engine::HeaderField{"Host: other", "1"},
                                       engine::HeaderField{"", "1"}}) {
    RecordingServer s;
    WebRequest request = WebRequest::Get(s.server.Url());
    request.headers = {h};
    CurlWebClient client;
    auto task = client.Send(request);
    ASSERT_TRUE(task.done()) << h.name;
    EXPECT_EQ(task.result().status, 0);
    EXPECT_NE(task.result().error.find("header"), std::string::npos) << task.result().error;
    EXPECT_EQ(s.requests, 0);
  }
}

TEST(WebClientTest, ASlowServerEndsInATimeOut) {
  RecordingServer s;
  s.reply.delaySeconds = 5;
  CurlWebClient client;
  auto response = Await(client, client.Send(WebRequest::PostForm(s.server.Url(), {}, 0.3)));
  EXPECT_EQ(response.status, 0);
  EXPECT_TRUE(response.body.empty());
  EXPECT_NE(response.error.find("timed out"), std::string::npos) << response.error;
}

TEST(WebClientTest, NoServerOnThePortIsATransportError) {
  int port;
  {
    RecordingServer s;
    port = s.server.port();
  }
  CurlWebClient client;
  auto response =
      Await(client, client.Send(WebRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/")));
  EXPECT_EQ(response.status, 0);
  EXPECT_FALSE(response.error.empty());
}

TEST(WebClientTest, AReplyLargerThanTheCapIsATransportError) {
  RecordingServer s;
  s.reply.body = std::string(4096, 'x');
  CurlWebClient client;
  WebRequest request = WebRequest::Get(s.server.Url());
  request.maxBodyBytes = 1000;
  auto response = Await(client, client.Send(request));
  EXPECT_EQ(response.status, 0);
  EXPECT_TRUE(response.body.empty());
  EXPECT_EQ(response.error, "the reply is larger than 1000 bytes");
}

TEST(WebClientTest, AnAnswerCompletesItsTaskOnlyInPoll) {
  RecordingServer s;
  CurlWebClient client;
  auto task = client.Send(WebRequest::Get(s.server.Url()));
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (s.requests == 0 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(task.done()) << "answers wait for the main thread";
  EXPECT_EQ(Await(client, task).status, 200);
}

TEST(WebAddressTest, PlainHttpIsAllowedOnlyToLoopbackAddresses) {
  struct Case {
    const char* url;
    bool allowed;
  };
  for (const Case& c : {
           Case{"https://example.com/Dorvant/x.php", true},
           Case{"https://192.0.2.7:8443/", true},
           Case{"http://127.0.0.1:8080/a", true},
           Case{"http://127.9.9.9/", true},
           Case{"http://localhost:9/", true},
           Case{"http://LOCALHOST/", true},
           Case{"http://[::1]:9/", true},
           Case{"http://example.com/", false},
           Case{"http://192.0.2.7/", false},
           Case{"http://127.0.0.1.example.com/", false},
           Case{"http://localhost.example.com/", false},
           Case{"http://localhost@example.com/", false},
           Case{"http://128.0.0.1/", false},
           Case{"ftp://127.0.0.1/", false},
           Case{"file:///etc/passwd", false},
           Case{"no address at all", false},
           Case{"", false},
       }) {
    EXPECT_EQ(engine::CheckWebAddress(c.url).empty(), c.allowed) << c.url;
  }
}

TEST(WebAddressTest, ARefusedAddressIsNeverContactedAndEndsAtOnce) {
  CurlWebClient client;
  auto task = client.Send(WebRequest::PostForm("http://example.com/form", {{"a", "1"}}));
  ASSERT_TRUE(task.done()) << "no request went out to wait for";
  EXPECT_EQ(task.result().status, 0);
  EXPECT_NE(task.result().error.find("plain http is refused"), std::string::npos)
      << task.result().error;

  engine::FakeWebClient fake;
  EXPECT_TRUE(fake.Send(WebRequest::Get("http://example.com/")).done());
  EXPECT_TRUE(fake.sent.empty()) << "the fake keeps the same rule";
}

TEST(WebClientHttpsTest, TheServerCertificateIsChecked) {
  TempDir dir;
  TestCertificate cert = MakeSelfSignedCertificate(dir.path());
  LocalWebServer server(
      [](const LocalWebServer::Request&) {
        return LocalWebServer::Reply{200, "secret"};
      },
      cert.certFile, cert.keyFile);

  CurlWebClient systemAuthorities;
  auto refused = Await(systemAuthorities, systemAuthorities.Send(WebRequest::Get(server.Url())));
  EXPECT_EQ(refused.status, 0);
  EXPECT_TRUE(refused.body.empty());
  EXPECT_NE(refused.error.find("certificate"), std::string::npos) << refused.error;

  CurlWebClient trusting(CurlWebClient::Options{cert.certFile});
  auto accepted = Await(trusting, trusting.Send(WebRequest::Get(server.Url())));
  EXPECT_EQ(accepted.error, "");
  EXPECT_EQ(accepted.status, 200);
  EXPECT_EQ(accepted.text(), "secret");
}

// A component that fetches a page in a routine, the way game code does.
class Fetcher : public engine::Component {
 public:
  std::string url;
  std::optional<WebResponse> got;
  void Start() override { StartCoroutine(Run()); }
  engine::Routine Run() {
    WebResponse r = co_await engine::Web().Send(WebRequest::Get(url));
    got = r;
  }
};

TEST(WebClientTest, ARoutineResumesWithTheAnswerOnTheMainThread) {
  RecordingServer s;
  s.reply.body = "hello";
  TempDir dir;
  engine::RuntimeConfig config;
  config.dataDir = dir.path();
  engine::Runtime runtime(std::move(config));
  runtime.scenes().Register("S", [&](engine::World& w) {
    w.CreateObject("fetcher")->AddComponent<Fetcher>()->url = s.server.Url();
  });
  runtime.scenes().LoadScene("S");
  runtime.Frame(1.0 / 60);
  auto* fetcher = runtime.world().FindObjectOfType<Fetcher>();
  ASSERT_NE(fetcher, nullptr);
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fetcher->got && std::chrono::steady_clock::now() < until) {
    runtime.Frame(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(fetcher->got);
  EXPECT_EQ(fetcher->got->text(), "hello");
}

TEST(Sha1Test, KnownDigests) {
  struct Case {
    std::string in;
    const char* hex;
  };
  for (const Case& c : {
           Case{"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
           Case{"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
           Case{"The quick brown fox jumps over the lazy dog",
                "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
           Case{std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
       }) {
    EXPECT_EQ(engine::Sha1Hex(c.in), c.hex) << c.in.substr(0, 20);
  }
}

}  // namespace
