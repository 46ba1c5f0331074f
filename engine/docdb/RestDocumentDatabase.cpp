/*
 * Carries out the document calls as HTTP requests to the database's REST interface and turns the
 * answers into replies. Each call first asks Refusal, which ends it without sending anything when
 * the project or player id is bad or no player is signed in. Otherwise Request adds a fresh token,
 * Exchange sends it, and Read sorts out transport failures, error statuses and bad JSON before the
 * call's own reader sees a successful body. Failures travel in the reply's status, and a reader
 * can still set one when the JSON lacks what it needs.
 */
#include "engine/docdb/RestDocumentDatabase.h"

#include <chrono>
#include <functional>

#include "engine/content/JsonText.h"
#include "engine/docdb/DocumentJson.h"
#include "engine/docdb/IdentityToken.h"

namespace engine {
namespace {

using json = nlohmann::json;
using Code = DbStatus::Code;

// A name not listed becomes Failed; a passed deadline counts as Unavailable, like a server that
// cannot be reached.
Code CodeOfStatusName(const std::string& name) {
  if (name == "NOT_FOUND") return Code::NotFound;
  if (name == "ALREADY_EXISTS") return Code::AlreadyExists;
  if (name == "FAILED_PRECONDITION") return Code::FailedPrecondition;
  if (name == "PERMISSION_DENIED") return Code::PermissionDenied;
  if (name == "UNAUTHENTICATED") return Code::Unauthenticated;
  if (name == "INVALID_ARGUMENT") return Code::InvalidArgument;
  if (name == "UNAVAILABLE" || name == "DEADLINE_EXCEEDED") return Code::Unavailable;
  return Code::Failed;
}

// The coarser fallback, used when an error carries no status name.
Code CodeOfHttpStatus(long status) {
  switch (status) {
    case 400:
      return Code::InvalidArgument;
    case 401:
      return Code::Unauthenticated;
    case 403:
      return Code::PermissionDenied;
    case 404:
      return Code::NotFound;
    case 409:
      return Code::AlreadyExists;
    case 503:
    case 504:
      return Code::Unavailable;
    default:
      return Code::Failed;
  }
}

// The server's words on one line: its messages carry line breaks and leading blanks.
std::string OneLine(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool blank = c == '\n' || c == '\r' || c == '\t' || c == ' ';
    if (blank) {
      // A run of blanks becomes one space, and blanks before the first word add nothing: "\n a
      // \r\n b " ends as "a b" once the trailing space is removed.
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ')
    out.pop_back();
  return out.size() > 300 ? out.substr(0, 300) + "..." : out;
}

// The status an error object of the API stands for ({"code", "message", "status"}), its words
// after `prefix`.
DbStatus StatusOfError(const json& error, long httpStatus, const std::string& prefix) {
  // value() with a null default covers both an absent key and one of the wrong type. The key is
  // indexed only after that test, since indexing a const object needs the key to exist.
  const std::string name = error.value("status", json()).is_string()
                               ? error["status"].get<std::string>()
                               : std::string();
  const std::string message = error.value("message", json()).is_string()
                                  ? error["message"].get<std::string>()
                                  : std::string();
  // The name wins because it says more than the number: HTTP 400 with FAILED_PRECONDITION becomes
  // FailedPrecondition, where 400 alone would give InvalidArgument.
  const Code code = name.empty() ? CodeOfHttpStatus(httpStatus) : CodeOfStatusName(name);
  return DbStatus::Error(code, prefix + (name.empty() ? "" : " " + name) + ": " + OneLine(message));
}

// The status of an answer that is not a success: the API's error object when it sent one (alone
// or as the element of a streamed array), else the HTTP status.
DbStatus ErrorOf(const WebResponse& r, const std::optional<json>& body) {
  // Points into `body` without a copy, and stays null when the body is neither of the two shapes.
  const json* holder = nullptr;
  if (body && body->is_object()) holder = &*body;
  if (body && body->is_array() && !body->empty() && body->front().is_object()) {
    holder = &body->front();
  }
  const std::string prefix = "HTTP " + std::to_string(r.status);
  if (holder) {
    auto error = holder->find("error");
    if (error != holder->end() && error->is_object()) {
      return StatusOfError(*error, r.status, prefix);
    }
  }
  // Without an error object, as when a proxy answers with a page of its own, the raw text is the
  // message.
  return DbStatus::Error(CodeOfHttpStatus(r.status), prefix + ": " + OneLine(r.text()));
}

// Reads an answer: a transport failure, an error status or unreadable JSON become the status;
// a success goes to `read` with its JSON.
template <class Reply>
Reply Read(const WebResponse& r, const std::function<void(const json&, Reply&)>& read) {
  Reply reply;
  // A failed transport has no HTTP status to judge, so it is handled first.
  if (r.transportFailed()) {
    reply.status = DbStatus::Error(Code::Unavailable, "no answer from the database: " + r.error);
    return reply;
  }
  std::string problem;
  // Parsing comes before the status test because error answers carry JSON too. A parse failure
  // matters by itself only for a success; for an error, ErrorOf falls back to the text.
  std::optional<json> body = ParseJsonText(r.text(), &problem);
  if (r.status < 200 || r.status >= 300) {
    reply.status = ErrorOf(r, body);
    return reply;
  }
  if (!body) {
    reply.status = DbStatus::Error(Code::BadReply, "the answer is not JSON: " + problem);
    return reply;
  }
  read(*body, reply);
  return reply;
}

// A task that has ended before anything was sent.
template <class Reply>
Task<Reply> Ended(DbStatus status) {
  // Gives a refused call the same shape as a sent one, so callers handle both through the reply's
  // status.
  Reply reply;
  reply.status = std::move(status);
  Task<Reply> task;
  task.Complete(std::move(reply));
  return task;
}

// Sends `request` and completes the task with `read`'s reply when the answer comes.
template <class Reply>
Task<Reply> Exchange(WebClient& web, WebRequest request,
                     std::function<void(const json&, Reply&)> read) {
  Task<Reply> task;
  // The answer may come after this function has returned, so the continuation owns its reader and
  // a copy of the task. Completing that copy must complete the returned task, so copies of a Task
  // have to share their state.
  web.Send(std::move(request)).Then([task, read = std::move(read)](const WebResponse& r) {
    task.Complete(Read<Reply>(r, read));
  });
  return task;
}

// Reads the answer to a create or an update, which is the written document itself. It runs only
// after a success status, so BadReply here does not mean that nothing was written.
void ReadDocumentStamp(const json& body, WriteReply& reply) {
  if (body.is_object() && body.value("updateTime", json()).is_string()) {
    reply.updateTime = body["updateTime"].get<std::string>();
  } else {
    reply.status = DbStatus::Error(Code::BadReply, "the written document has no update time");
  }
}

// Exists and Missing are the two values of one "exists" condition; UpdatedAt sends the stamp back
// as the server gave it.
json PreconditionJson(const Precondition& p) {
  switch (p.kind) {
    case Precondition::Kind::Exists:
      return {{"exists", true}};
    case Precondition::Kind::Missing:
      return {{"exists", false}};
    case Precondition::Kind::UpdatedAt:
      return {{"updateTime", p.updateTime}};
  }
  return {{"exists", true}};
}

}  // namespace

RestDocumentDatabase::RestDocumentDatabase(WebClient& web, std::string host, std::string project,
                                           std::string playerId)
    : web_(web), project_(std::move(project)), playerId_(std::move(playerId)) {
  // Trailing slashes are dropped so that the path added below does not start with a double one.
  while (!host.empty() && host.back() == '/')
    host.pop_back();
  documentsUrl_ = host + "/v1/projects/" + project_ + "/databases/(default)/documents";
  // A bad id is kept as text and not thrown; Refusal then reports it on each call.
  problem_ = CheckProjectId(project_);
  // An empty player id is no problem at this point: it means that nobody is signed in, which
  // Refusal reports with a code of its own.
  if (problem_.empty() && !playerId_.empty()) {
    problem_ = CheckDocumentId(playerId_);
    if (!problem_.empty()) problem_ = "the player id: " + problem_;
  }
}

// A bad id is reported before a missing player, so a wrong project shows up even when nobody is
// signed in. A default status means the call may go ahead.
DbStatus RestDocumentDatabase::Refusal() const {
  if (!problem_.empty()) return DbStatus::Error(Code::InvalidArgument, problem_);
  if (playerId_.empty()) return DbStatus::Error(Code::Unauthenticated, "no player is signed in");
  return {};
}

// The token is made anew for each request, so its one-hour life starts when the request is built
// and a long session does not outlive it. `body` is not used for a Get.
WebRequest RestDocumentDatabase::Request(WebRequest::Method method, const std::string& url,
                                         const std::string& body) const {
  // The token's times are real time, for the server: the game's clock may be moved.
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  WebRequest r = method == WebRequest::Method::Get
                     ? WebRequest::Get(url)
                     : WebRequest::WithBody(method, url, "application/json", body);
  r.headers.push_back(
      {"Authorization", "Bearer " + UnsignedIdentityToken(playerId_, project_, now)});
  return r;
}

// The resource name the commit body needs: the same path as in the URL, without the host and
// "/v1/".
std::string RestDocumentDatabase::DocumentName(const DocumentPath& path) const {
  return "projects/" + project_ + "/databases/(default)/documents/" + path.collection + "/" +
         path.id;
}

Task<DocumentReply> RestDocumentDatabase::DoGet(const DocumentPath& path) {
  if (DbStatus s = Refusal(); !s.ok()) return Ended<DocumentReply>(s);
  return Exchange<DocumentReply>(
      web_,
      Request(WebRequest::Method::Get, documentsUrl_ + "/" + path.collection + "/" + path.id, ""),
      [](const json& body, DocumentReply& reply) {
        std::string problem;
        auto doc = FromRestDocument(body, &problem);
        // A document that cannot be read fails the whole call, because there is nothing else to
        // return; a query only counts such documents.
        if (!doc) {
          reply.status = DbStatus::Error(Code::BadReply, "the document cannot be read: " + problem);
          return;
        }
        reply.document = std::move(*doc);
      });
}

Task<WriteReply> RestDocumentDatabase::DoCreate(const DocumentPath& path, Fields fields) {
  if (DbStatus s = Refusal(); !s.ok()) return Ended<WriteReply>(s);
  // The body holds only the fields; the id goes into the URL as documentId, without which the
  // server would choose one itself.
  const json body = {{"fields", RestFields(fields)}};
  return Exchange<WriteReply>(
      web_,
      Request(WebRequest::Method::Post,
              documentsUrl_ + "/" + path.collection + "?documentId=" + path.id, body.dump()),
      ReadDocumentStamp);
}

Task<WriteReply> RestDocumentDatabase::DoUpdate(const DocumentPath& path, Fields fields,
                                                std::vector<std::string> mask) {
  if (DbStatus s = Refusal(); !s.ok()) return Ended<WriteReply>(s);
  std::string url = documentsUrl_ + "/" + path.collection + "/" + path.id + "?";
  // Each masked field becomes a parameter of its own, and the trailing "&" lets the precondition
  // follow: mask {a, b} gives
  // updateMask.fieldPaths=a&updateMask.fieldPaths=b&currentDocument.exists=true. That last
  // parameter keeps the patch from creating a document that is not there.
  for (const std::string& field : mask)
    url += "updateMask.fieldPaths=" + field + "&";
  url += "currentDocument.exists=true";
  const json body = {{"fields", RestFields(fields)}};
  return Exchange<WriteReply>(web_, Request(WebRequest::Method::Patch, url, body.dump()),
                              ReadDocumentStamp);
}

Task<WriteReply> RestDocumentDatabase::DoCommit(DocumentWrite write) {
  if (DbStatus s = Refusal(); !s.ok()) return Ended<WriteReply>(s);
  json transforms = json::array();
  for (const FieldIncrement& inc : write.increments)
    transforms.push_back({{"fieldPath", inc.field}, {"increment", RestValue(inc.by)}});
  // The mask, the increments and the precondition go in a single write, so the server applies all
  // of it or none. The transforms act on the document after the update, the order the in-memory
  // database follows too.
  const json one = {
      {"update", {{"name", DocumentName(write.path)}, {"fields", RestFields(write.fields)}}},
      {"updateMask", {{"fieldPaths", write.mask}}},
      {"updateTransforms", transforms},
      {"currentDocument", PreconditionJson(write.precondition)},
  };
  const json body = {{"writes", json::array({one})}};
  // The names are copied for the continuation, since `write` is gone when the answer comes. Their
  // order must be that of `transforms`, because the results carry no names.
  std::vector<std::string> incremented;
  for (const FieldIncrement& inc : write.increments)
    incremented.push_back(inc.field);
  return Exchange<WriteReply>(
      web_, Request(WebRequest::Method::Post, documentsUrl_ + ":commit", body.dump()),
      [incremented](const json& body, WriteReply& reply) {
        const json* result = nullptr;
        // One write was sent, so exactly one result is expected; any other count is a bad answer.
        if (body.is_object() && body.value("writeResults", json()).is_array() &&
            body["writeResults"].size() == 1) {
          result = &body["writeResults"][0];
        }
        if (!result || !result->is_object() || !result->value("updateTime", json()).is_string()) {
          reply.status = DbStatus::Error(Code::BadReply, "the commit's answer has no write result");
          return;
        }
        reply.updateTime = (*result)["updateTime"].get<std::string>();
        // An absent list counts as empty, which is right for a commit without increments. With
        // increments, the size test below turns it into BadReply.
        const json values = result->value("transformResults", json::array());
        if (!values.is_array() || values.size() != incremented.size()) {
          reply.status =
              DbStatus::Error(Code::BadReply, "the commit's answer lacks the incremented values");
          return;
        }
        // Results are matched to names by position. If a field was incremented twice, its later
        // value replaces the earlier one, so the reply holds the final number.
        for (std::size_t i = 0; i < incremented.size(); ++i) {
          std::string problem;
          auto v = FromRestValue(values[i], &problem);
          if (!v) {
            reply.status = DbStatus::Error(Code::BadReply,
                                           "the new value of " + incremented[i] + ": " + problem);
            return;
          }
          reply.incremented[incremented[i]] = std::move(*v);
        }
      });
}

Task<QueryReply> RestDocumentDatabase::DoRunQuery(Query query) {
  if (DbStatus s = Refusal(); !s.ok()) return Ended<QueryReply>(s);
  const json body = {{"structuredQuery", RestStructuredQuery(query)}};
  return Exchange<QueryReply>(
      web_, Request(WebRequest::Method::Post, documentsUrl_ + ":runQuery", body.dump()),
      [](const json& body, QueryReply& reply) {
        // The server streams a query's answer as a JSON array of parts, each with a document, an
        // error or just a read time.
        if (!body.is_array()) {
          reply.status = DbStatus::Error(Code::BadReply, "the query's answer is not a list");
          return;
        }
        for (const json& part : body) {
          if (!part.is_object()) continue;
          // An error can arrive inside an answer whose HTTP status was already 200. Its status
          // name gives the code; without a name, 200 maps to Failed.
          if (part.contains("error")) {
            const json& error = part.at("error");
            reply.status = error.is_object()
                               ? StatusOfError(error, 200, "the query ended in an error")
                               : DbStatus::Error(Code::BadReply, "the query ended in an error");
            // Documents read before the error are dropped, so a partial list cannot pass for the
            // whole result.
            reply.documents.clear();
            return;
          }
          auto doc = part.find("document");
          if (doc == part.end()) continue;  // a part with only the read time
          // One unreadable document does not spoil the others: it is left out and counted, so the
          // caller can tell that the list is short.
          if (auto d = FromRestDocument(*doc, nullptr)) {
            reply.documents.push_back(std::move(*d));
          } else {
            ++reply.unreadable;
          }
        }
      });
}

}  // namespace engine
