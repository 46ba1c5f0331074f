#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/LocalWebServer.h"

// The cloud-backup web script, as the game expects it to answer, on a loopback port: it keeps
// each user's last uploaded counter and file, answers "getTimestamp" with the counter (empty for
// none), "getFile" with the file (empty for none) and "putFile" with an empty body, and refuses a
// wrong API key with 403. Tests can replace single answers or make it fail.
class CloudScriptServer {
 public:
  static constexpr const char* kApiKey = "c5e8a1b7d24";

  // A request as it arrived, with its form parsed.
  struct Seen {
    LocalWebServer::Request raw;
    std::vector<FormPart> form;
    std::string Field(const std::string& name) const;
    // "getTimestamp", "getFile" or "putFile"
    std::string Kind() const;
  };

  CloudScriptServer();

  // The base address to configure as the cloud host.
  std::string Host() const { return server_.Url(""); }

  void Store(const std::string& userField, const std::string& counter, const std::string& file);
  std::optional<std::string> CounterOf(const std::string& userField);
  std::optional<std::string> FileOf(const std::string& userField);
  std::vector<Seen> Requests();
  std::size_t RequestCount();
  int CountOf(const std::string& kind);

  // Changes to the answers, until changed back.
  struct Faults {
    std::optional<std::string> counterReply;  // the body of every "getTimestamp" answer
    std::optional<std::string> fileReply;     // the body of every "getFile" answer
    std::optional<std::string> putReply;      // the body of every "putFile" answer
    int status = 200;                         // every answer's status
    std::string errorBody;                    // the body of an answer with status 400 or above
    double delaySeconds = 0;                  // every answer this much later
  };
  void SetFaults(Faults faults);

 private:
  LocalWebServer::Reply Answer(const LocalWebServer::Request& request);

  struct Backup {
    std::string counter;
    std::string file;
  };
  std::mutex mutex_;
  std::map<std::string, Backup> backups_;
  std::vector<Seen> seen_;
  Faults faults_;
  LocalWebServer server_;  // last: it stops before the state it reads goes
};
