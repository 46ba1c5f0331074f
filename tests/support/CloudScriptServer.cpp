/*
 * Answers the game's backup requests from an in-memory map and lets a test inspect or steer them.
 * Each request is logged first, then passes the configured failure, the address check and the key
 * check before its kind selects the answer. Backups, log and faults share one mutex, which the
 * accessors take as well.
 */
#include "tests/support/CloudScriptServer.h"

// The first part of that name wins; a missing field and an empty one both give "".
std::string CloudScriptServer::Seen::Field(const std::string& name) const {
  for (const FormPart& p : form) {
    if (p.name == name) return p.value;
  }
  return "";
}

// Goes by the presence of a field, whatever its value; if several are present, the order of this
// list decides.
std::string CloudScriptServer::Seen::Kind() const {
  for (const char* k : {"getTimestamp", "getFile", "putFile"}) {
    for (const FormPart& p : form) {
      if (p.name == k) return k;
    }
  }
  return "";
}

CloudScriptServer::CloudScriptServer()
    : server_([this](const LocalWebServer::Request& r) { return Answer(r); }) {}

void CloudScriptServer::Store(const std::string& userField, const std::string& counter,
                              const std::string& file) {
  std::lock_guard lock(mutex_);
  backups_[userField] = Backup{counter, file};
}

std::optional<std::string> CloudScriptServer::CounterOf(const std::string& userField) {
  std::lock_guard lock(mutex_);
  auto it = backups_.find(userField);
  if (it == backups_.end()) return std::nullopt;
  return it->second.counter;
}

std::optional<std::string> CloudScriptServer::FileOf(const std::string& userField) {
  std::lock_guard lock(mutex_);
  auto it = backups_.find(userField);
  if (it == backups_.end()) return std::nullopt;
  return it->second.file;
}

std::vector<CloudScriptServer::Seen> CloudScriptServer::Requests() {
  std::lock_guard lock(mutex_);
  return seen_;
}

std::size_t CloudScriptServer::RequestCount() {
  std::lock_guard lock(mutex_);
  return seen_.size();
}

// Counts on the copy from Requests(), which takes the lock itself; holding the mutex here as well
// would lock it twice.
int CloudScriptServer::CountOf(const std::string& kind) {
  int n = 0;
  for (const Seen& s : Requests())
    n += s.Kind() == kind;
  return n;
}

void CloudScriptServer::SetFaults(Faults faults) {
  std::lock_guard lock(mutex_);
  faults_ = std::move(faults);
}

LocalWebServer::Reply CloudScriptServer::Answer(const LocalWebServer::Request& request) {
  std::lock_guard lock(mutex_);
  Seen seen{request, ParseForm(request)};
  // Logged before any check, so refused and failed requests count too.
  seen_.push_back(seen);
  LocalWebServer::Reply reply;
  reply.delaySeconds = faults_.delaySeconds;
  // A failing status cuts in before the upload branch, so a "putFile" then stores nothing.
  if (faults_.status >= 400) {
    reply.status = faults_.status;
    reply.body = faults_.errorBody;
    return reply;
  }
  if (request.method != "POST" || request.path != "/Dorvant/VornikCloud.php") {
    reply.status = 404;
    return reply;
  }
  if (seen.Field("apiKey") != kApiKey) {
    reply.status = 403;
    reply.body = "wrong apiKey";
    return reply;
  }
  const std::string user = seen.Field("user");
  const std::string kind = seen.Kind();
  auto it = backups_.find(user);
  if (kind == "getTimestamp") {
    reply.body = faults_.counterReply.value_or(it == backups_.end() ? "" : it->second.counter);
  } else if (kind == "getFile") {
    reply.body = faults_.fileReply.value_or(it == backups_.end() ? "" : it->second.file);
  } else if (kind == "putFile") {
    // A replaced answer also skips storing, so the user's earlier backup stays.
    if (faults_.putReply) {
      reply.body = *faults_.putReply;
    } else {
      backups_[user] = Backup{seen.Field("timestamp"), seen.Field("data")};
    }
  } else {
    reply.status = 400;
    reply.body = "no request named";
  }
  return reply;
}
