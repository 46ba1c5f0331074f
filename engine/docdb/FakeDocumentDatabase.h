#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/docdb/DocumentDatabase.h"

namespace engine {

// Test stand-in for the document database: the documents live in this object's memory and every
// call completes at once (its task is done when the call returns). It keeps the database's
// semantics: create refuses an existing document, updates need the document and write only their
// masked fields, the three preconditions, increments with the database's number rules, and
// queries with their filters, implicit order keys and limits.
//
// What it does not model: security rules (every call is allowed, whoever makes it; the rules are
// tested against the emulator), identities, concurrency (there is one caller), indexes a hosted
// deployment would ask for, and the database's size limits. `updateTime` stamps are counters,
// not times. While `failure` is set, every call ends with it and changes nothing.
class FakeDocumentDatabase final : public DocumentDatabase {
 public:
  std::optional<DbStatus> failure;

  // Removes a document, as a test's set-up does (the game never deletes one).
  void Delete(const DocumentPath& path);

 protected:
  Task<DocumentReply> DoGet(const DocumentPath& path) override;
  Task<WriteReply> DoCreate(const DocumentPath& path, Fields fields) override;
  Task<WriteReply> DoUpdate(const DocumentPath& path, Fields fields,
                            std::vector<std::string> mask) override;
  Task<WriteReply> DoCommit(DocumentWrite write) override;
  Task<QueryReply> DoRunQuery(Query query) override;

 private:
  struct Stored {
    Fields fields;
    std::string updateTime;
  };
  WriteReply Apply(const DocumentWrite& write);
  std::string NextStamp();

  std::map<std::string, std::map<std::string, Stored>> collections_;
  std::uint64_t stamps_ = 0;
};

}  // namespace engine
