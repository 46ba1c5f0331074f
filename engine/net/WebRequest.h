#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One field of a form, sent in the order given.
struct FormField {
  std::string name;
  std::string value;
};

// A header sent with a request, in addition to the transport's own.
struct HeaderField {
  std::string name;
  std::string value;
};

// A file part of a multipart form.
struct FilePart {
  std::string name;
  std::string fileName;
  std::string contentType;
  std::vector<std::uint8_t> bytes;
};

// What to send. A GET sends no body. A POST or PATCH with a `bodyType` sends `body` as it stands,
// with that content type; otherwise a POST sends its fields url-encoded, or as a multipart form
// (fields first, then the files) when `multipart` is set or it carries a file part.
struct WebRequest {
  enum class Method { Get, Post, Patch };

  Method method = Method::Get;
  std::string url;
  std::vector<HeaderField> headers;
  std::vector<FormField> fields;
  std::vector<FilePart> files;
  bool multipart = false;
  std::string body;
  std::string bodyType;
  double timeoutSeconds = 20;
  // A reply body longer than this ends the request with a transport error.
  std::size_t maxBodyBytes = 16 * 1024 * 1024;

  static WebRequest Get(std::string url, double timeoutSeconds = 20) {
    WebRequest r;
    r.url = std::move(url);
    r.timeoutSeconds = timeoutSeconds;
    return r;
  }
  static WebRequest PostForm(std::string url, std::vector<FormField> fields,
                             double timeoutSeconds = 20) {
    WebRequest r = Get(std::move(url), timeoutSeconds);
    r.method = Method::Post;
    r.fields = std::move(fields);
    return r;
  }
  static WebRequest PostMultipart(std::string url, std::vector<FormField> fields,
                                  std::vector<FilePart> files, double timeoutSeconds = 20) {
    WebRequest r = PostForm(std::move(url), std::move(fields), timeoutSeconds);
    r.files = std::move(files);
    r.multipart = true;
    return r;
  }

  // A POST or PATCH of `body` as `contentType` ("application/json").
  static WebRequest WithBody(Method method, std::string url, std::string contentType,
                             std::string body, double timeoutSeconds = 20) {
    WebRequest r = Get(std::move(url), timeoutSeconds);
    r.method = method;
    r.bodyType = std::move(contentType);
    r.body = std::move(body);
    return r;
  }

  bool sendsBody() const { return method != Method::Get && !bodyType.empty(); }
  bool sendsMultipart() const { return !sendsBody() && (multipart || !files.empty()); }
};

// How a request ended. `error` holds the transport's description when no HTTP answer arrived
// (refused address, no connection, time-out, reply too large); then `status` is 0. Otherwise
// `status` and `body` are the server's, whatever the status.
struct WebResponse {
  long status = 0;
  std::vector<std::uint8_t> body;
  std::string error;

  bool transportFailed() const { return !error.empty(); }
  std::string text() const { return std::string(body.begin(), body.end()); }
};

}  // namespace engine
