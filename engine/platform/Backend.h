#pragma once

#include <functional>
#include <string>

#include "engine/routine/Task.h"

namespace engine {

// The answer of the back-end's dependency check.
enum class DependencyStatus {
  Available,
  // The deployment names no document database (no docdb.host and docdb.project settings).
  NotConfigured,
  // The platform's services are missing or out of date.
  Unavailable,
};
const char* DependencyStatusName(DependencyStatus status);

// The back-end's default application: the project the game's services belong to.
struct BackendApp {
  std::string project;
};

// The default instance of the hosted document database: where it is served and whose documents
// it holds. It names the database; the player records talk to it through their own client.
struct DocumentDatabaseHandle {
  std::string host;
  std::string project;
};

// A push message as it arrives.
struct PushMessage {
  std::string from;
};

// The analytics, document-database and push-messaging back-end: the dependency check that must
// pass before it is used, its default instances, and the push-messaging events.
class Backend {
 public:
  virtual ~Backend() = default;
  // Checks (and, where the platform can, fixes) what the back-end needs; answers on the main
  // thread.
  virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
  // Valid once the check answered Available.
  virtual BackendApp DefaultApp() const = 0;
  virtual DocumentDatabaseHandle DefaultDatabase() const = 0;
  // The handlers of the push events; each replaces the one before, an empty one unsubscribes.
  virtual void OnTokenReceived(std::function<void(const std::string& token)> handler) = 0;
  virtual void OnMessageReceived(std::function<void(const PushMessage&)> handler) = 0;
};

// Desktop stand-in: the check passes when the deployment names the document database (host and
// project); the database is then the one these settings name. A desktop has no push messaging:
// no token and no message ever arrives (said once in the log when the game subscribes).
class LocalBackend final : public Backend {
 public:
  LocalBackend(std::string databaseHost, std::string project)
      : host_(std::move(databaseHost)), project_(std::move(project)) {}
  Task<DependencyStatus> CheckAndFixDependencies() override;
  BackendApp DefaultApp() const override { return {project_}; }
  DocumentDatabaseHandle DefaultDatabase() const override { return {host_, project_}; }
  void OnTokenReceived(std::function<void(const std::string&)> handler) override;
  void OnMessageReceived(std::function<void(const PushMessage&)>) override {}

 private:
  std::string host_, project_;
  bool toldNoPush_ = false;
};

// Test stand-in: the check answers `status` at once; the test delivers push events itself.
class FakeBackend final : public Backend {
 public:
  DependencyStatus status = DependencyStatus::Available;
  DocumentDatabaseHandle database{"http://127.0.0.1:8080", "brellik-test"};
  int checks = 0;

  Task<DependencyStatus> CheckAndFixDependencies() override {
    ++checks;
    Task<DependencyStatus> task;
    task.Complete(status);
    return task;
  }
  BackendApp DefaultApp() const override { return {database.project}; }
  DocumentDatabaseHandle DefaultDatabase() const override { return database; }
  void OnTokenReceived(std::function<void(const std::string&)> handler) override {
    onToken_ = std::move(handler);
  }
  void OnMessageReceived(std::function<void(const PushMessage&)> handler) override {
    onMessage_ = std::move(handler);
  }
  bool subscribed() const { return onToken_ && onMessage_; }
  void DeliverToken(const std::string& token) const {
    if (onToken_) onToken_(token);
  }
  void DeliverMessage(const PushMessage& m) const {
    if (onMessage_) onMessage_(m);
  }

 private:
  std::function<void(const std::string&)> onToken_;
  std::function<void(const PushMessage&)> onMessage_;
};

}  // namespace engine
