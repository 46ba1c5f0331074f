/*
 * Answers the document calls from nested maps, collection name to document id to stored fields,
 * inside tasks that are complete before they are returned. DoCreate, DoUpdate and DoCommit each
 * hand a DocumentWrite to Apply, so preconditions, masks, increments and stamps follow one set of
 * rules. DoGet copies one document out; DoRunQuery filters with QueryMatches, sorts by
 * EffectiveOrder and then cuts to the limit. These calls look at `failure` before they touch the
 * maps.
 */
#include "engine/docdb/FakeDocumentDatabase.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

template <class Reply>
Task<Reply> Done(Reply reply) {
  Task<Reply> task;
  task.Complete(std::move(reply));
  return task;
}

template <class Reply>
Reply Failed(const DbStatus& status) {
  Reply reply;
  reply.status = status;
  return reply;
}

std::string Describe(const DocumentPath& path) {
  return path.collection + "/" + path.id;
}

// The database's increment: integers saturate at the 64-bit limits, a double on either side
// makes a double, and a field without a number takes the increment itself.
FieldValue Incremented(const Fields& fields, const std::string& field, const FieldValue& by) {
  // Null, text and other non-numbers are replaced, not refused: adding 2 to a field holding "x"
  // leaves 2.
  auto it = fields.find(field);
  if (it == fields.end() || !it->second.isNumber()) return by;
  const FieldValue& now = it->second;
  using T = FieldValue::Type;
  if (now.type() == T::Integer && by.type() == T::Integer) {
    std::int64_t sum;
    // A sum can overflow only when both sides have the same sign, so the sign of `by` tells which
    // limit was passed: the largest integer plus 1 stays the largest.
    if (!__builtin_add_overflow(now.asInteger(), by.asInteger(), &sum)) return sum;
    return by.asInteger() > 0 ? std::numeric_limits<std::int64_t>::max()
                              : std::numeric_limits<std::int64_t>::min();
  }
  auto asDouble = [](const FieldValue& v) {
    return v.type() == T::Integer ? static_cast<double>(v.asInteger()) : v.asDouble();
  };
  return asDouble(now) + asDouble(by);
}

}  // namespace

// One counter serves all collections and never goes back, so a document deleted and created again
// cannot match an old UpdatedAt stamp. Stamps are good for equality only: as text, stamp 10 sorts
// before stamp 9.
std::string FakeDocumentDatabase::NextStamp() {
  return "fake-stamp-" + std::to_string(++stamps_);
}

Task<DocumentReply> FakeDocumentDatabase::DoGet(const DocumentPath& path) {
  if (failure) return Done(Failed<DocumentReply>(*failure));
  // Indexing makes an empty map for an unknown collection, so that case ends in NotFound just like
  // an unknown id.
  auto& docs = collections_[path.collection];
  auto it = docs.find(path.id);
  if (it == docs.end()) {
    return Done(Failed<DocumentReply>(
        DbStatus::Error(DbStatus::Code::NotFound, "no document " + Describe(path))));
  }
  DocumentReply reply;
  reply.document = {path.id, it->second.fields, it->second.updateTime};
  return Done(std::move(reply));
}

Task<WriteReply> FakeDocumentDatabase::DoCreate(const DocumentPath& path, Fields fields) {
  // Apply writes only masked fields, so the mask has to name each one; with an empty mask the
  // document would be created without fields.
  DocumentWrite write{path, fields, {}, {}, Precondition::Missing()};
  for (const auto& [name, value] : fields)
    write.mask.push_back(name);
  return Done(Apply(write));
}

Task<WriteReply> FakeDocumentDatabase::DoUpdate(const DocumentPath& path, Fields fields,
                                                std::vector<std::string> mask) {
  return Done(Apply({path, std::move(fields), std::move(mask), {}, Precondition::Exists()}));
}

Task<WriteReply> FakeDocumentDatabase::DoCommit(DocumentWrite write) {
  return Done(Apply(write));
}

WriteReply FakeDocumentDatabase::Apply(const DocumentWrite& write) {
  if (failure) return Failed<WriteReply>(*failure);
  auto& docs = collections_[write.path.collection];
  auto it = docs.find(write.path.id);
  const bool exists = it != docs.end();
  using K = Precondition::Kind;
  using C = DbStatus::Code;
  // The precondition is settled before anything is changed, so a refused write leaves the document
  // and the stamp counter as they were.
  switch (write.precondition.kind) {
    case K::Exists:
      if (!exists) {
        return Failed<WriteReply>(
            DbStatus::Error(C::NotFound, "no document " + Describe(write.path) + " to update"));
      }
      break;
    case K::Missing:
      if (exists) {
        return Failed<WriteReply>(
            DbStatus::Error(C::AlreadyExists, Describe(write.path) + " already exists"));
      }
      break;
    case K::UpdatedAt:
      // A document that is gone fails here too, as FailedPrecondition and not as NotFound.
      if (!exists || it->second.updateTime != write.precondition.updateTime) {
        return Failed<WriteReply>(DbStatus::Error(
            C::FailedPrecondition,
            Describe(write.path) + " is not as it was at " + write.precondition.updateTime));
      }
      break;
  }
  // The write is built on a copy of the stored document, which keeps the fields outside the mask,
  // and is put back whole at the end.
  Stored next = exists ? it->second : Stored{};
  for (const std::string& name : write.mask) {
    auto value = write.fields.find(name);
    // A masked name without a value deletes the field: mask {a, b} with fields {a: 1} sets a and
    // removes b.
    if (value == write.fields.end()) {
      next.fields.erase(name);
    } else {
      next.fields[name] = value->second;
    }
  }
  WriteReply reply;
  // Increments run after the mask and see its values. If the mask sets n to 5 and two increments
  // add 2 and 3, n ends at 10, and the reply holds that last value.
  for (const FieldIncrement& inc : write.increments) {
    FieldValue after = Incremented(next.fields, inc.field, inc.by);
    next.fields[inc.field] = after;
    reply.incremented[inc.field] = after;
  }
  next.updateTime = NextStamp();
  reply.updateTime = next.updateTime;
  docs[write.path.id] = std::move(next);
  return reply;
}

Task<QueryReply> FakeDocumentDatabase::DoRunQuery(Query query) {
  if (failure) return Done(Failed<QueryReply>(*failure));
  QueryReply reply;
  for (const auto& [id, stored] : collections_[query.collection]) {
    if (QueryMatches(query, stored.fields)) {
      reply.documents.push_back({id, stored.fields, stored.updateTime});
    }
  }
  const std::vector<Query::Order> order = EffectiveOrder(query);
  // Ties on all keys fall to the id, in the direction of the last key, or ascending when there is
  // none.
  const bool idDescending = !order.empty() && order.back().descending;
  std::stable_sort(reply.documents.begin(), reply.documents.end(),
                   [&](const Document& a, const Document& b) {
                     for (const Query::Order& o : order) {
                       // at() throws on an absent field, so the sort relies on QueryMatches having
                       // dropped documents that lack one of these keys.
                       int c = CompareFieldValues(a.fields.at(o.field), b.fields.at(o.field));
                       if (c != 0) return o.descending ? c > 0 : c < 0;
                     }
                     return idDescending ? a.id > b.id : a.id < b.id;
                   });
  // The cut has to follow the sort; before it, the limit would keep the lowest ids instead of the
  // first results.
  if (query.limit && reply.documents.size() > static_cast<std::size_t>(*query.limit)) {
    reply.documents.resize(static_cast<std::size_t>(*query.limit));
  }
  return Done(std::move(reply));
}

void FakeDocumentDatabase::Delete(const DocumentPath& path) {
  // find() keeps an unknown collection from being created; deleting what is not there does
  // nothing, and `failure` has no say here.
  const auto it = collections_.find(path.collection);
  if (it != collections_.end()) it->second.erase(path.id);
}

}  // namespace engine
