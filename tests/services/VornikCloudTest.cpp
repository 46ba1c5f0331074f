/*
 * Exercises the VornikCloud client against a local script server, from the exact request body to
 * the meaning of each reply. A test makes a client, hands one of its request coroutines to Run(),
 * waits for isDone() and reads the error code, text, data or timestamp. Server faults are set
 * before the request and shape its answer. Refused input, transport failures, server errors and
 * unusable replies are told apart by code or exception. Two tests outside the fixture cover the
 * hashed user field and the address built from the settings.
 */
#include <gtest/gtest.h>

#include "engine/net/Sha1.h"
#include "services/VornikCloud.h"
#include "tests/support/CloudScriptServer.h"
#include "tests/support/RealTimeWait.h"

namespace {

constexpr const char* kFile = "tavkpac.vornik";
constexpr const char* kId = "g07734";

// The script client on its own, against the local script server, before any scene exists.
class VornikCloudTest : public ::testing::Test {
 protected:
  VornikCloudTest() : runner(engine::NewObject("runner")->AddComponent<engine::Component>()) {}

  // The coroutine works on the caller's client, so that client must stay alive until the wait
  // ends. The wait is needed because the answer comes from a real local server, not within the
  // call.
  void Run(VornikCloud& cloud, engine::Routine request) {
    runner->StartCoroutine(std::move(request));
    RunUntilAnswered(
        game, [&] { return cloud.isDone(); }, "the request to end");
  }
  VornikCloud Client() {
    return VornikCloud(server.Host() + VornikCloud::kScriptPath, CloudScriptServer::kApiKey);
  }
  std::string UserField() const { return VornikCloud::UserField(VornikCloud::kUserName, kId); }

  CloudScriptServer server;
  TestGame game;
  // Declared after the game because members are built in this order, and the runner's object is
  // created once the game exists.
  engine::Component* runner;
};

TEST(VornikCloudUserFieldTest, IsTheSha1OfUserAndTheIdInLowercaseHex) {
  EXPECT_EQ(VornikCloud::UserField("User", "g07734"), engine::Sha1Hex("Userg07734"));
  EXPECT_EQ(VornikCloud::UserField("User", "abc").size(), 40u);
  // An empty id still hashes the name alone, while an empty name gives an empty field. Callers
  // can't rely on the field to notice a missing id; the requests check that themselves.
  EXPECT_EQ(VornikCloud::UserField("User", ""), engine::Sha1Hex("User"));
  EXPECT_EQ(VornikCloud::UserField("", "g07734"), "");
  EXPECT_NE(VornikCloud::UserField("User", "a"), VornikCloud::UserField("User", "b"));
}

TEST_F(VornikCloudTest, TheCounterRequestSendsItsThreeFieldsInOrder) {
  server.Store(UserField(), "17", "file");
  VornikCloud cloud = Client();
  Run(cloud, cloud.DownloadTimestamp(kFile, VornikCloud::kUserName, kId));
  EXPECT_FALSE(cloud.isError()) << cloud.error();
  EXPECT_EQ(cloud.text(), "17");
  EXPECT_EQ(cloud.timestamp().ToUnixSeconds(), 17);
  auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].raw.contentType, "application/x-www-form-urlencoded");
  // Compares the whole body, so a change in field order, an extra field or a missing one fails.
  // The user field carries the hash, not the plain id.
  EXPECT_EQ(seen[0].raw.body, std::string("apiKey=") + CloudScriptServer::kApiKey +
                                  "&getTimestamp=tavkpac.vornik&user=" + UserField());
}

TEST_F(VornikCloudTest, CounterRepliesReadAsWholeSeconds) {
  struct Case {
    std::string reply;
    std::optional<std::int64_t> seconds;  // nothing: a format error
  };
  // Fractions are cut, so "12.7" gives 12, an empty reply means 0 and a trailing newline is
  // accepted. A decimal comma is refused rather than read as 12, and 1e300 is a number but far too
  // large for 64-bit seconds.
  for (const Case& c : {Case{"12.7", 12}, Case{"", 0}, Case{"0", 0}, Case{"40", 40},
                        Case{"17\n", 17}, Case{"abc", std::nullopt}, Case{"12,7", std::nullopt},
                        Case{"1e300", std::nullopt}, Case{"<html></html>", std::nullopt}}) {
    SCOPED_TRACE("reply \"" + c.reply + "\"");
    CloudScriptServer::Faults faults;
    faults.counterReply = c.reply;
    server.SetFaults(faults);
    VornikCloud cloud = Client();
    Run(cloud, cloud.DownloadTimestamp(kFile, VornikCloud::kUserName, kId));
    // An unreadable reply is still a successful request: the format error comes only when
    // timestamp() is called, so callers must be ready for it there.
    EXPECT_FALSE(cloud.isError()) << cloud.error();
    if (c.seconds) {
      EXPECT_EQ(cloud.timestamp().ToUnixSeconds(), *c.seconds);
    } else {
      try {
        cloud.timestamp();
        ADD_FAILURE() << "no format error";
      } catch (const VornikCloud::FormatError& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "Could not convert downloaded data to a timestamp. Data downloaded was: " + c.reply);
      }
    }
  }
}

TEST_F(VornikCloudTest, FailedAnswersGiveTheirCodeAndText) {
  struct Case {
    int status;
    std::string body;
    std::string text;
  };
  // The server's own text is passed on unchanged, even as HTML; a message is made up from the
  // status only when the body is empty.
  for (const Case& c : {Case{500, "database down", "database down"},
                        Case{500, "", "Server returned 500 error with no message"},
                        Case{404, "<h1>Not Found</h1>", "<h1>Not Found</h1>"}}) {
    SCOPED_TRACE(c.status);
    CloudScriptServer::Faults faults;
    faults.status = c.status;
    faults.errorBody = c.body;
    server.SetFaults(faults);
    VornikCloud cloud = Client();
    Run(cloud, cloud.DownloadTimestamp(kFile, VornikCloud::kUserName, kId));
    EXPECT_TRUE(cloud.isError());
    EXPECT_EQ(cloud.errorCode(), c.status);
    EXPECT_EQ(cloud.error(), c.text);
    EXPECT_FALSE(cloud.data()) << "a failed request keeps no body";
  }
}

TEST_F(VornikCloudTest, ATimeOutIsATransportError) {
  CloudScriptServer::Faults faults;
  faults.delaySeconds = 5;
  server.SetFaults(faults);
  VornikCloud cloud = Client();
  // One second against a reply delayed by five, so the client has to give up first.
  cloud.timeout = 1;
  Run(cloud, cloud.DownloadTimestamp(kFile, VornikCloud::kUserName, kId));
  EXPECT_EQ(cloud.errorCode(), VornikCloud::kTransportError);
  EXPECT_TRUE(cloud.error().starts_with("Error: ")) << cloud.error();
  EXPECT_NE(cloud.error().find("timed out"), std::string::npos) << cloud.error();
}

TEST_F(VornikCloudTest, NoServerIsATransportError) {
  // Nothing is expected to listen on this port, so the connection fails without any HTTP status;
  // the code must be the transport one.
  VornikCloud cloud("http://127.0.0.1:1/Dorvant/VornikCloud.php", CloudScriptServer::kApiKey);
  Run(cloud, cloud.DownloadTimestamp(kFile, VornikCloud::kUserName, kId));
  EXPECT_EQ(cloud.errorCode(), VornikCloud::kTransportError);
  EXPECT_TRUE(cloud.error().starts_with("Error: ")) << cloud.error();
}

TEST_F(VornikCloudTest, AnUploadAnsweredWithABodyFailed) {
  CloudScriptServer::Faults faults;
  // The script answers a good upload with an empty body, so any text in the reply is taken as its
  // complaint although no error status was set.
  faults.putReply = "disk quota exceeded";
  server.SetFaults(faults);
  VornikCloud cloud = Client();
  Run(cloud, cloud.UploadFile(kFile, {1, 2, 3}, VornikCloud::kUserName, kId, 9));
  EXPECT_EQ(cloud.errorCode(), VornikCloud::kUploadRefused);
  EXPECT_EQ(cloud.error(), "Server error: 'disk quota exceeded'");

  server.SetFaults({});
  VornikCloud again = Client();
  Run(again, again.UploadFile(kFile, {1, 2, 3}, VornikCloud::kUserName, kId, 9));
  EXPECT_FALSE(again.isError()) << again.error();
  EXPECT_EQ(server.CounterOf(UserField()), "9");
  // The three bytes must arrive unchanged, control characters included, along with the counter 9
  // given in the call.
  EXPECT_EQ(server.FileOf(UserField()), std::string("\x01\x02\x03"));
}

TEST_F(VornikCloudTest, AnUploadWithoutAnExplicitTimestampSendsThePlayCounter) {
  // With no fifth argument the upload falls back on this static, so the server must end up holding
  // 31.
  VornikCloud::OynadigiTumZamanSaniyesi = 31;
  VornikCloud cloud = Client();
  Run(cloud, cloud.UploadFile(kFile, {7}, VornikCloud::kUserName, kId));
  EXPECT_EQ(server.CounterOf(UserField()), "31");
}

TEST_F(VornikCloudTest, AnEmptyDownloadIsNotFoundAndKeepsNothing) {
  VornikCloud cloud = Client();
  // The server holds no file for this player and answers with nothing. The client reports that as
  // not found instead of handing over an empty file.
  Run(cloud, cloud.DownloadFile(kFile, VornikCloud::kUserName, kId, 5));
  EXPECT_EQ(cloud.errorCode(), VornikCloud::kNotFound);
  EXPECT_EQ(cloud.error(), "File tavkpac.vornik was not found on the server.");
  EXPECT_FALSE(cloud.data());
  auto seen = server.Requests();
  // Shows that the request did go out, which sets this case apart from those refused before
  // sending.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].raw.body, std::string("apiKey=") + CloudScriptServer::kApiKey +
                                  "&getFile=tavkpac.vornik&user=" + UserField());
}

TEST_F(VornikCloudTest, NothingIsSentWithoutAPlayerIdOrALocalFile) {
  VornikCloud cloud = Client();
  Run(cloud, cloud.DownloadTimestamp(kFile, VornikCloud::kUserName, ""));
  EXPECT_EQ(cloud.errorCode(), VornikCloud::kNotSent);
  Run(cloud, cloud.DownloadFile(kFile, VornikCloud::kUserName, "", 3));
  EXPECT_EQ(cloud.errorCode(), VornikCloud::kNotSent);
  // Each call lacks one thing only: here the id is empty but there are bytes to send, in the next
  // the id is given and the bytes are missing.
  Run(cloud, cloud.UploadFile(kFile, {1}, VornikCloud::kUserName, ""));
  EXPECT_EQ(cloud.errorCode(), VornikCloud::kNotSent);
  Run(cloud, cloud.UploadFile(kFile, {}, VornikCloud::kUserName, kId));
  EXPECT_EQ(cloud.errorCode(), VornikCloud::kNotSent) << "an empty file never replaces a backup";
  // The error codes alone could be set after a request; the count proves that none of the four
  // reached the server.
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST(VornikCloudEndpointTest, TheScriptAddressAndKeyComeFromTheSettings) {
  struct Case {
    const char* host;
    const char* key;
    std::optional<std::string> address;
  };
  for (const Case& c : {
           // A slash at the end of the host must not be doubled, so this case and the next give
           // the same address. An empty host or key means there is no endpoint at all.
           Case{"https://cloud.example", "c5e8a1b7d24",
                "https://cloud.example/Dorvant/VornikCloud.php"},
           Case{"https://cloud.example/", "c5e8a1b7d24",
                "https://cloud.example/Dorvant/VornikCloud.php"},
           Case{"", "c5e8a1b7d24", std::nullopt},
           Case{"https://cloud.example", "", std::nullopt},
           Case{nullptr, nullptr, std::nullopt},
       }) {
    SCOPED_TRACE(c.host ? c.host : "no settings");
    TestGame::Setup setup;
    // A null pointer leaves the setting out entirely, while an empty string stores it as empty;
    // both must give no endpoint.
    if (c.host) setup.settings.Set("cloud.host", c.host);
    if (c.key) setup.settings.Set("cloud.apiKey", c.key);
    TestGame game(std::move(setup));
    auto endpoint = VornikCloud::Configured();
    ASSERT_EQ(endpoint.has_value(), c.address.has_value());
    // The expected-empty cases are finished here, before the endpoint is dereferenced.
    if (!endpoint) continue;
    EXPECT_EQ(endpoint->address, *c.address);
    EXPECT_EQ(endpoint->apiKey, c.key);
  }
}

}  // namespace
