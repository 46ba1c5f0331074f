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

// A file part of a multipart form.
struct FilePart {
  std::string name;
  std::string fileName;
  std::string contentType;
  std::vector<std::uint8_t> bytes;
};

// What to send. A GET sends no body; a POST sends its fields url-encoded, or as a multipart form
// (fields first, then the files) when `multipart` is set or it carries a file part.
struct WebRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  std::string url;
  std::vector<FormField> fields;
  std::vector<FilePart> files;
  bool multipart = false;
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

  bool sendsMultipart() const { return multipart || !files.empty(); }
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
