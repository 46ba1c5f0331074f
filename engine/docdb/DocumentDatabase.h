#pragma once

#include <string>
#include <vector>

#include "engine/docdb/DocumentPath.h"
#include "engine/docdb/DocumentQuery.h"
#include "engine/docdb/FieldValue.h"
#include "engine/routine/Task.h"

namespace engine {

// How a database call ended. `message` says what went wrong in words a log can show.
struct DbStatus {
  enum class Code {
    Ok,
    NotFound,            // no such document (a read, or a write that needs it to exist)
    AlreadyExists,       // a create, or a write that needs it missing, found the document
    FailedPrecondition,  // the document changed since the time the write named
    PermissionDenied,    // the database's security rules refused the call
    Unauthenticated,     // no player is signed in, or the identity was refused
    InvalidArgument,     // the call itself is wrong (refused here before sending, or there)
    Unavailable,         // no answer: no connection, time-out, refused address
    BadReply,            // an answer that could not be read
    Failed,              // any other error the database gave
  };

  Code code = Code::Ok;
  std::string message;

  bool ok() const { return code == Code::Ok; }
  static DbStatus Error(Code code, std::string message) { return {code, std::move(message)}; }
};

// The name of a code, as tests and logs print it: "not found", "permission denied".
std::string DbCodeName(DbStatus::Code code);

// A stored document. `updateTime` is the database's stamp of its last change: text to hand back
// in a precondition, not to be read as a time.
struct Document {
  std::string id;
  Fields fields;
  std::string updateTime;
};

// What a write requires of the document before it: to exist, to be missing, or to be unchanged
// since `updateTime` (the stamp of an earlier read).
struct Precondition {
  enum class Kind { Exists, Missing, UpdatedAt };
  Kind kind = Kind::Exists;
  std::string updateTime;

  static Precondition Exists() { return {Kind::Exists, ""}; }
  static Precondition Missing() { return {Kind::Missing, ""}; }
  static Precondition UpdatedAt(std::string time) { return {Kind::UpdatedAt, std::move(time)}; }
};

// Adds `by` (an integer or a double) to a field atomically, at the database. Integer plus integer
// stays an integer and stops at the 64-bit limits; a double on either side makes a double; a
// field that is missing or holds no number becomes `by`.
struct FieldIncrement {
  std::string field;
  FieldValue by;
};

// One write of one document, applied as a whole or not at all: each field named in `mask` gets
// its value from `fields` (a masked field that `fields` lacks is removed; fields outside the mask
// are not written), then the increments apply, all if `precondition` holds. A field is named
// once, in the mask or in one increment.
struct DocumentWrite {
  DocumentPath path;
  Fields fields;
  std::vector<std::string> mask;
  std::vector<FieldIncrement> increments;
  Precondition precondition;
};

struct DocumentReply {
  DbStatus status;
  Document document;  // when status is ok
};

struct WriteReply {
  DbStatus status;
  std::string updateTime;  // the document's new stamp
  Fields incremented;      // each incremented field's value after the write
};

struct QueryReply {
  DbStatus status;
  std::vector<Document> documents;  // in the query's order
  int unreadable = 0;               // results left out: a field of a type the game never writes
};

// The hosted document database behind the player records, as the game uses it. Every call gives
// a task that completes on the main thread (a routine waits with `co_await`). A call whose names,
// values or query are not acceptable (DocumentPath.h, CheckWritableValue, CheckQuery) is never
// sent: its task completes at once with InvalidArgument and the reason.
class DocumentDatabase {
 public:
  virtual ~DocumentDatabase() = default;

  // The document, or NotFound.
  Task<DocumentReply> Get(const DocumentPath& path);
  // Creates the document with `fields`; AlreadyExists when it is there.
  Task<WriteReply> Create(const DocumentPath& path, Fields fields);
  // Writes the masked fields of a document that exists; NotFound when it does not. The mask may
  // not be empty: an update names what it writes.
  Task<WriteReply> Update(const DocumentPath& path, Fields fields, std::vector<std::string> mask);
  // Masked fields and increments in one atomic commit, under its precondition.
  Task<WriteReply> Commit(DocumentWrite write);
  Task<QueryReply> RunQuery(Query query);

 protected:
  // Called with calls that passed the checks.
  virtual Task<DocumentReply> DoGet(const DocumentPath& path) = 0;
  virtual Task<WriteReply> DoCreate(const DocumentPath& path, Fields fields) = 0;
  virtual Task<WriteReply> DoUpdate(const DocumentPath& path, Fields fields,
                                    std::vector<std::string> mask) = 0;
  virtual Task<WriteReply> DoCommit(DocumentWrite write) = 0;
  virtual Task<QueryReply> DoRunQuery(Query query) = 0;
};

}  // namespace engine
