/*
 * Answers HTTP or HTTPS requests on a loopback port through a test's handler, and splits posted
 * forms into their parts. Listen binds the port and starts a thread that accepts connections; each
 * accepted socket gets a thread of its own running Serve, which reads one request, calls the
 * handler and writes one reply. The `stopped_` flag ties the threads together: the accept loop and
 * waiting reads look at it about every tenth of a second, and a delayed reply is woken through
 * `stopping_`. ParseForm needs no server, only a finished Request, so a handler can call it.
 */
#include "tests/support/LocalWebServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

// The server side of TLS: one context with the certificate and key.
struct LocalWebServer::Tls {
  SSL_CTX* ctx = nullptr;
  Tls(const std::string& certFile, const std::string& keyFile)
      : ctx(SSL_CTX_new(TLS_server_method())) {
    if (!ctx || SSL_CTX_use_certificate_file(ctx, certFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx, keyFile.c_str(), SSL_FILETYPE_PEM) != 1) {
      throw std::runtime_error("the test TLS server cannot load its certificate");
    }
  }
  ~Tls() { SSL_CTX_free(ctx); }
};

namespace {

// One accepted connection, plain or TLS; reads wait at most a tenth of a second at a time so
// that a stopping server is noticed.
class Connection {
 public:
  Connection(int fd, SSL_CTX* tls, const std::atomic<bool>& stopped) : fd_(fd), stopped_(stopped) {
    if (tls) {
      ssl_ = SSL_new(tls);
      SSL_set_fd(ssl_, fd_);
      // A failed handshake only marks the connection: Serve then drops it unread, and the
      // destructor leaves out the TLS shutdown.
      if (SSL_accept(ssl_) != 1) ok_ = false;
    }
  }
  ~Connection() {
    if (ssl_) {
      if (ok_) SSL_shutdown(ssl_);
      SSL_free(ssl_);
    }
    // SSL_set_fd leaves the socket with its caller, so SSL_free does not close it; it is closed
    // here, after the TLS object that used it.
    close(fd_);
  }
  bool ok() const { return ok_; }

  // Appends what arrives to `buffer`; false when the peer closed or the server stops.
  bool Read(std::string& buffer) {
    char chunk[16384];
    for (;;) {
      if (stopped_) return false;
      // Bytes that OpenSSL has already decrypted no longer show on the socket, so poll could wait
      // for data that is already in hand. With such bytes pending the wait is skipped.
      if (!(ssl_ && SSL_pending(ssl_) > 0)) {
        pollfd p{fd_, POLLIN, 0};
        int r = poll(&p, 1, 100);
        if (r == 0) continue;
        if (r < 0) return false;
      }
      long n = ssl_ ? SSL_read(ssl_, chunk, sizeof chunk) : read(fd_, chunk, sizeof chunk);
      if (n <= 0) return false;
      buffer.append(chunk, static_cast<std::size_t>(n));
      return true;
    }
  }
  // A write may take only part of the data, so the loop goes on from `sent`. An error ends it
  // without a report, and the client sees a reply cut short.
  void Write(const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
      long n = ssl_ ? SSL_write(ssl_, data.data() + sent, static_cast<int>(data.size() - sent))
                    : write(fd_, data.data() + sent, data.size() - sent);
      if (n <= 0) return;
      sent += static_cast<std::size_t>(n);
    }
  }

 private:
  int fd_;
  SSL* ssl_ = nullptr;
  bool ok_ = true;
  // The server's own flag, by reference: it outlives the connection because ~LocalWebServer joins
  // the connection threads before its members go.
  const std::atomic<bool>& stopped_;
};

std::string Lower(std::string s) {
  // tolower is defined only for EOF and unsigned char values, hence the unsigned parameter for
  // bytes above 127.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// A status that is not listed still gets a complete status line: 503 goes out as "503 Status".
const char* Reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 400:
      return "Bad Request";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

}  // namespace

LocalWebServer::LocalWebServer(Handler handler) : handler_(std::move(handler)) {
  Listen();
}

LocalWebServer::LocalWebServer(Handler handler, const std::string& certFile,
                               const std::string& keyFile)
    : handler_(std::move(handler)), tls_(std::make_unique<Tls>(certFile, keyFile)) {
  Listen();
}

void LocalWebServer::Listen() {
  signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not end the test process
  listenFd_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port; getsockname below writes the chosen one back into
  // `addr`.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (listenFd_ < 0 || bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      listen(listenFd_, 16) != 0 ||
      getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    throw std::runtime_error("the test web server cannot listen on a loopback port");
  }
  port_ = ntohs(addr.sin_port);
  // Started last, so that the thread finds a listening socket and a failed Listen throws before
  // there is a thread to join.
  acceptor_ = std::thread([this] {
    while (!stopped_) {
      pollfd p{listenFd_, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      int fd = accept(listenFd_, nullptr, nullptr);
      if (fd < 0) continue;
      // Finished threads stay in the vector until the destructor joins them, so it grows by one
      // with each connection.
      std::lock_guard lock(mutex_);
      connections_.emplace_back([this, fd] { Serve(fd); });
    }
  });
}

LocalWebServer::~LocalWebServer() {
  {
    // Under the mutex the flag cannot change between a delayed reply's check of it and its going
    // to sleep; otherwise the notification could be missed and the full delay waited out.
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  stopping_.notify_all();
  // The acceptor goes first: once it has ended nothing adds to `connections_`, and the loop below
  // can walk it without the lock.
  acceptor_.join();
  for (std::thread& t : connections_)
    t.join();
  close(listenFd_);
}

std::string LocalWebServer::Url(const std::string& path) const {
  return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

// The handler is called only when the whole body is in. A return before the reply just drops the
// connection, through the destructor of `c`.
void LocalWebServer::Serve(int fd) {
  Connection c(fd, tls_ ? tls_->ctx : nullptr, stopped_);
  if (!c.ok()) return;
  std::string in;
  std::size_t headEnd;
  while ((headEnd = in.find("\r\n\r\n")) == std::string::npos) {
    if (!c.Read(in)) return;
  }
  Request request;
  std::size_t contentLength = 0;
  bool chunked = false;
  {
    std::size_t lineEnd = in.find("\r\n");
    std::string first = in.substr(0, lineEnd);
    // The path lies between the first and the last space: in "GET /a?x=1 HTTP/1.1" these are at 3
    // and 10, which gives the 6 characters "/a?x=1", query included.
    std::size_t a = first.find(' '), b = first.rfind(' ');
    request.method = first.substr(0, a);
    request.path = first.substr(a + 1, b - a - 1);
    std::size_t at = lineEnd + 2;
    // The last header's line end is where the blank-line marker starts, so `at` ends at headEnd +
    // 2. A request without headers starts there and skips the loop.
    while (at < headEnd) {
      std::size_t eol = in.find("\r\n", at);
      std::string line = in.substr(at, eol - at);
      std::size_t colon = line.find(':');
      std::string name = Lower(line.substr(0, colon));
      std::string value = line.substr(colon + 1);
      value.erase(0, value.find_first_not_of(' '));
      // A repeated header keeps only its last value.
      request.headers[name] = value;
      if (name == "content-type") request.contentType = value;
      if (name == "content-length") contentLength = std::stoul(value);
      if (name == "transfer-encoding" && Lower(value) == "chunked") chunked = true;
      at = eol + 2;
    }
  }
  // Reads do not stop at the blank line, so some or all of the body may already be here.
  std::string rest = in.substr(headEnd + 4);
  if (chunked) {
    // Sizes in hexadecimal, each chunk followed by CRLF, ended by a chunk of size 0.
    for (;;) {
      std::size_t eol;
      while ((eol = rest.find("\r\n")) == std::string::npos) {
        if (!c.Read(rest)) return;
      }
      std::size_t size = std::stoul(rest.substr(0, eol), nullptr, 16);
      // For "5\r\nhello\r\n" `eol` is 1 and the chunk takes 1 + 2 + 5 + 2 = 10 bytes. The last
      // one, "0\r\n\r\n", takes 5.
      while (rest.size() < eol + 2 + size + 2) {
        if (!c.Read(rest)) return;
      }
      request.body += rest.substr(eol + 2, size);
      rest.erase(0, eol + 2 + size + 2);
      if (size == 0) break;
    }
  } else {
    while (rest.size() < contentLength) {
      if (!c.Read(rest)) return;
    }
    request.body = rest.substr(0, contentLength);
  }

  // Runs on this connection's thread, so with several clients the handler can be called by several
  // threads at once and must guard what it shares.
  Reply reply = handler_(request);
  if (reply.delaySeconds > 0) {
    std::unique_lock lock(mutex_);
    // Waiting releases the mutex, so the acceptor can go on adding connections during the delay.
    stopping_.wait_for(lock, std::chrono::duration<double>(reply.delaySeconds),
                       [this] { return stopped_.load(); });
    if (stopped_) return;
  }
  c.Write("HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) +
          "\r\nContent-Type: " + reply.contentType + "\r\nContent-Length: " +
          std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body);
}

namespace {

// "a%20b+c" becomes "a b c". A percent sign with fewer than two characters after it is copied as
// it stands.
std::string PercentDecoded(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size()) {
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Splits before decoding, so an encoded %26 or %3D stays inside its name or value. "a=1&b" gives a
// with "1" and b with an empty value.
std::vector<FormPart> UrlEncoded(const std::string& body) {
  std::vector<FormPart> out;
  std::size_t start = 0;
  while (start < body.size()) {
    std::size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    std::string pair = body.substr(start, end - start);
    std::size_t eq = pair.find('=');
    FormPart p;
    p.name = PercentDecoded(pair.substr(0, eq));
    if (eq != std::string::npos) p.value = PercentDecoded(pair.substr(eq + 1));
    out.push_back(std::move(p));
    start = end + 1;
  }
  return out;
}

// The value of `key="..."` in a header line, or "".
std::string Quoted(const std::string& line, const std::string& key) {
  std::size_t at = line.find(key + "=\"");
  if (at == std::string::npos) return "";
  at += key.size() + 2;
  std::size_t end = line.find('"', at);
  return end == std::string::npos ? "" : line.substr(at, end - at);
}

// `at` stands on a delimiter at the top of each round. Only the closing delimiter leads to a
// filled list: a body that breaks off before it gives nothing, even after good parts.
std::vector<FormPart> Multipart(const std::string& contentType, const std::string& body) {
  std::size_t b = contentType.find("boundary=");
  if (b == std::string::npos) return {};
  const std::string delimiter = "--" + contentType.substr(b + 9);
  std::vector<FormPart> out;
  std::size_t at = body.find(delimiter);
  while (at != std::string::npos) {
    at += delimiter.size();
    if (body.compare(at, 2, "--") == 0) return out;  // the closing delimiter
    if (body.compare(at, 2, "\r\n") != 0) return {};
    at += 2;
    std::size_t headersEnd = body.find("\r\n\r\n", at);
    if (headersEnd == std::string::npos) return {};
    FormPart p;
    std::size_t line = at;
    while (line < headersEnd) {
      std::size_t eol = body.find("\r\n", line);
      std::string h = body.substr(line, eol - line);
      if (h.starts_with("Content-Disposition:")) {
        p.name = Quoted(h, "name");
        p.fileName = Quoted(h, "filename");
      } else if (h.starts_with("Content-Type:")) {
        // Skips the colon and the one space after it.
        p.contentType = h.substr(h.find(':') + 2);
      }
      line = eol + 2;
    }
    std::size_t valueStart = headersEnd + 4;
    // The line break before a delimiter belongs to the delimiter, not to the value, so breaks
    // inside a file are kept exactly. `next + 2` below steps over it.
    std::size_t next = body.find("\r\n" + delimiter, valueStart);
    if (next == std::string::npos) return {};
    p.value = body.substr(valueStart, next - valueStart);
    out.push_back(std::move(p));
    at = next + 2;
  }
  return {};
}

}  // namespace

std::vector<FormPart> ParseForm(const LocalWebServer::Request& request) {
  // Only the start is compared, because parameters such as the boundary follow the type.
  if (request.contentType.starts_with("multipart/form-data")) {
    return Multipart(request.contentType, request.body);
  }
  if (request.contentType.starts_with("application/x-www-form-urlencoded")) {
    return UrlEncoded(request.body);
  }
  return {};
}
