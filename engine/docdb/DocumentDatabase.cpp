/*
 * Every public database call is checked here before it reaches the virtual Do method that carries
 * it out. The check helpers return an empty string for success or the reason for refusal, and the
 * first reason found ends the call with a task that is already complete. Writes are also trimmed
 * to their mask on the way, so implementations get fields that agree with it.
 */
#include "engine/docdb/DocumentDatabase.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {

template <class Reply>
Task<Reply> Refused(std::string problem) {
  // The task is completed before it is returned, so a refusal reaches the caller the same way as a
  // database reply, through the task's status.
  Task<Reply> task;
  Reply reply;
  reply.status = DbStatus::Error(DbStatus::Code::InvalidArgument, std::move(problem));
  task.Complete(std::move(reply));
  return task;
}

std::string CheckFields(const Fields& fields) {
  for (const auto& [name, value] : fields) {
    if (std::string p = CheckFieldName(name); !p.empty()) return p;
    if (std::string p = CheckWritableValue(value); !p.empty())
      return "the field " + name + ": " + p;
  }
  return "";
}

// Checks the mask and keeps only the masked fields, so that no implementation can write others.
std::string TakeMasked(const std::vector<std::string>& mask, Fields& fields,
                       std::set<std::string>& named) {
  // With the mask {a, b} and the fields {a: 1, c: 3}, the result is {a: 1}: c is dropped, and b
  // stays in the mask without a value, which marks it for removal.
  Fields masked;
  for (const std::string& name : mask) {
    if (std::string p = CheckFieldName(name); !p.empty()) return p;
    if (!named.insert(name).second) return "the field " + name + " is named twice in one write";
    if (auto it = fields.find(name); it != fields.end()) masked.insert(*it);
  }
  // Values are checked after the trimming, so a bad value outside the mask does not refuse the
  // write.
  if (std::string p = CheckFields(masked); !p.empty()) return p;
  fields = std::move(masked);
  return "";
}

std::string CheckWrite(DocumentWrite& write) {
  if (std::string p = CheckDocumentPath(write.path); !p.empty()) return p;
  // This set is shared by the mask and the increments, so a field that is both set and incremented
  // in one write is caught as named twice.
  std::set<std::string> named;
  if (std::string p = TakeMasked(write.mask, write.fields, named); !p.empty()) return p;
  for (const FieldIncrement& inc : write.increments) {
    if (std::string p = CheckFieldName(inc.field); !p.empty()) return p;
    if (!named.insert(inc.field).second) {
      return "the field " + inc.field + " is named twice in one write";
    }
    if (!inc.by.isNumber()) return "the increment of " + inc.field + " is not a number";
    if (std::string p = CheckWritableValue(inc.by); !p.empty()) {
      return "the increment of " + inc.field + ": " + p;
    }
  }
  // An empty mask is fine here as long as there is an increment, unlike in Update.
  if (write.mask.empty() && write.increments.empty()) return "the write changes no field";
  if (write.precondition.kind == Precondition::Kind::UpdatedAt) {
    // A stamp is the database's own text; anything else (empty, blanks, bytes beyond ASCII) is
    // not one of its stamps and could not even be sent as JSON.
    const std::string& t = write.precondition.updateTime;
    // Where char is signed, bytes beyond ASCII are negative and fail the first comparison; where
    // it is unsigned, they fail the second.
    if (t.empty() || std::any_of(t.begin(), t.end(), [](char c) { return c <= ' ' || c > '~'; })) {
      return "the precondition's update time \"" + t + "\" is not a stamp of the database";
    }
  }
  return "";
}

}  // namespace

std::string DbCodeName(DbStatus::Code code) {
  using C = DbStatus::Code;
  switch (code) {
    case C::Ok:
      return "ok";
    case C::NotFound:
      return "not found";
    case C::AlreadyExists:
      return "already exists";
    case C::FailedPrecondition:
      return "failed precondition";
    case C::PermissionDenied:
      return "permission denied";
    case C::Unauthenticated:
      return "unauthenticated";
    case C::InvalidArgument:
      return "invalid argument";
    case C::Unavailable:
      return "unavailable";
    case C::BadReply:
      return "bad reply";
    case C::Failed:
      return "failed";
  }
  // Reached for a value outside the enumeration; the switch has no default, so compilers can warn
  // when a new code lacks a name.
  return "failed";
}

Task<DocumentReply> DocumentDatabase::Get(const DocumentPath& path) {
  if (std::string p = CheckDocumentPath(path); !p.empty()) return Refused<DocumentReply>(p);
  return DoGet(path);
}

Task<WriteReply> DocumentDatabase::Create(const DocumentPath& path, Fields fields) {
  if (std::string p = CheckDocumentPath(path); !p.empty()) return Refused<WriteReply>(p);
  // A create has no mask, so every given field is checked and passed on.
  if (std::string p = CheckFields(fields); !p.empty()) return Refused<WriteReply>(p);
  return DoCreate(path, std::move(fields));
}

Task<WriteReply> DocumentDatabase::Update(const DocumentPath& path, Fields fields,
                                          std::vector<std::string> mask) {
  if (std::string p = CheckDocumentPath(path); !p.empty()) return Refused<WriteReply>(p);
  // This comes before the trimming, which would accept an empty mask and silently drop all the
  // fields.
  if (mask.empty()) return Refused<WriteReply>("an update names the fields it writes");
  std::set<std::string> named;
  if (std::string p = TakeMasked(mask, fields, named); !p.empty()) return Refused<WriteReply>(p);
  return DoUpdate(path, std::move(fields), std::move(mask));
}

Task<WriteReply> DocumentDatabase::Commit(DocumentWrite write) {
  // CheckWrite takes the write by reference and trims its fields, so what is moved on below is the
  // trimmed write.
  if (std::string p = CheckWrite(write); !p.empty()) return Refused<WriteReply>(p);
  return DoCommit(std::move(write));
}

Task<QueryReply> DocumentDatabase::RunQuery(Query query) {
  if (std::string p = CheckQuery(query); !p.empty()) return Refused<QueryReply>(p);
  return DoRunQuery(std::move(query));
}

}  // namespace engine
