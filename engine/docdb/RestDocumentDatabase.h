#pragma once

#include <string>

#include "engine/docdb/DocumentDatabase.h"
#include "engine/net/WebClient.h"

namespace engine {

// The document database over its v1 REST API, through the game's web client (no threads of its
// own: answers complete in the web client's Poll, on the main thread). `host` is the base address
// ("https://..." with the certificate checked, or "http://" to a loopback address, as
// CheckWebAddress allows); the documents are those of `project`'s default database, under
// {host}/v1/projects/{project}/databases/(default)/documents. Every call is made as `playerId`:
// it carries "Authorization: Bearer <token>" with UnsignedIdentityToken (IdentityToken.h). With
// no player id every call ends at once as Unauthenticated; a bad project or player id makes every
// call end at once as InvalidArgument.
//
// The calls: Get is documents.get; Create is createDocument with the id given (the API refuses an
// existing id); Update is documents.patch with updateMask.fieldPaths and currentDocument.exists;
// Commit is :commit with one write (update, updateMask, updateTransforms with increments,
// currentDocument); RunQuery is :runQuery with a structuredQuery (fieldFilter, AND of several,
// orderBy, limit), whose streamed array of results is read as one reply.
//
// Against the emulator (google-cloud-cli-firestore-emulator), found by trying it:
// - The token must have three parts, the last one empty ("header.payload."); anything else is
//   refused as "invalid jwt". The signature, "exp", "aud" and "iss" are not checked; "sub" (not
//   "user_id") becomes the rules' request.auth.uid. A request without the header is anonymous.
// - The rules run before the preconditions: a write the rules refuse is PermissionDenied even
//   when its document is missing; a query the rules refuse is refused as a whole.
// - No index is needed for any filter and order. A hosted deployment needs a composite index
//   for a range filter with an order on another field, and accepts no unsigned token: there the
//   token must come from its identity service, which this game does not have.
// - It stores a NaN double if sent one and writes it back as "NaN"; this client never sends one.
class RestDocumentDatabase final : public DocumentDatabase {
 public:
  RestDocumentDatabase(WebClient& web, std::string host, std::string project, std::string playerId);

 protected:
  Task<DocumentReply> DoGet(const DocumentPath& path) override;
  Task<WriteReply> DoCreate(const DocumentPath& path, Fields fields) override;
  Task<WriteReply> DoUpdate(const DocumentPath& path, Fields fields,
                            std::vector<std::string> mask) override;
  Task<WriteReply> DoCommit(DocumentWrite write) override;
  Task<QueryReply> DoRunQuery(Query query) override;

 private:
  // Why a call ends before anything is sent (not ok), or ok.
  DbStatus Refusal() const;
  WebRequest Request(WebRequest::Method method, const std::string& url,
                     const std::string& body) const;
  std::string DocumentName(const DocumentPath& path) const;

  WebClient& web_;
  std::string documentsUrl_;
  std::string project_;
  std::string playerId_;
  std::string problem_;
};

}  // namespace engine
