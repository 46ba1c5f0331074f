#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A real HTTP server for the tests, on a free port of 127.0.0.1 and threads of its own; every
// request goes to one handler, with its body exactly as it arrived. Given a certificate and a key
// (PEM files) it speaks HTTPS instead. Each answer closes its connection. It stops when it goes
// out of scope.
class LocalWebServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::string contentType;
    std::string body;
    std::map<std::string, std::string> headers;  // by lower-case name
  };
  struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    double delaySeconds = 0;  // answer this much later (cut short when the server stops)
  };
  using Handler = std::function<Reply(const Request&)>;

  explicit LocalWebServer(Handler handler);
  LocalWebServer(Handler handler, const std::string& certFile, const std::string& keyFile);
  ~LocalWebServer();
  LocalWebServer(const LocalWebServer&) = delete;
  LocalWebServer& operator=(const LocalWebServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:PORT" (or https) followed by `path`.
  std::string Url(const std::string& path = "/") const;

 private:
  struct Tls;
  void Listen();
  void Serve(int fd);

  Handler handler_;
  std::unique_ptr<Tls> tls_;
  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopped_{false};
  std::mutex mutex_;
  std::condition_variable stopping_;
  std::thread acceptor_;
  std::vector<std::thread> connections_;
};

// One field or file of a posted form.
struct FormPart {
  std::string name;
  std::string value;
  std::string fileName;  // empty for a plain field
  std::string contentType;
};

// The parts of a posted form, in the order sent: url-encoded or multipart, as the content type
// says; nothing when the body does not parse as that kind.
std::vector<FormPart> ParseForm(const LocalWebServer::Request& request);
