#include "tests/support/FirestoreEmulator.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr double kStartSeconds = 120;  // Java starts slowly on a busy machine

int FreeLoopbackPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return 0;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  int port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0) {
    port = ntohs(a.sin_port);
  }
  close(fd);
  return port;
}

// Whether the emulator answers its root address with "Ok", as it does once it serves. It keeps
// the connection open after its answer, so the answer is read only as far as that word.
bool Answers(int port) {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  std::string reply;
  const std::string ok = " 200 ";
  auto answered = [&] {
    return reply.starts_with("HTTP/1.") && reply.find(ok) != std::string::npos &&
           reply.find("\r\n\r\nOk") != std::string::npos;
  };
  if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
    const std::string ask = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    if (send(fd, ask.data(), ask.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(ask.size())) {
      pollfd p{fd, POLLIN, 0};
      char buf[512];
      while (!answered() && poll(&p, 1, 2000) > 0) {
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        reply.append(buf, static_cast<std::size_t>(n));
      }
    }
  }
  close(fd);
  return answered();
}

// The keeper, in the forked child: starts the emulator as the leader of a new process group,
// then waits until the test process closes `watch` (or ends) or the emulator ends by itself,
// kills the group and collects every process of it (it is their subreaper). Only calls that are
// safe after fork in a threaded process.
[[noreturn]] void Keep(int watch, int log, char* const* argv, char* const* envp) {
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  const pid_t emulator = fork();
  if (emulator == 0) {
    setpgid(0, 0);
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    int devNull = open("/dev/null", O_RDONLY);
    if (devNull >= 0) dup2(devNull, STDIN_FILENO);
    execvpe(argv[0], argv, envp);
    _exit(127);
  }
  if (emulator > 0) {
    setpgid(emulator, emulator);  // also here, so that the group exists before any kill
    for (;;) {
      pollfd p{watch, POLLIN, 0};
      if (poll(&p, 1, 200) > 0) break;  // closed: the test process is done or gone
      int status;
      if (waitpid(emulator, &status, WNOHANG) == emulator) break;
    }
    kill(-emulator, SIGKILL);
  }
  // Killed processes are collected at once; the bound only keeps a stray one from holding the
  // test process, which waits for this keeper.
  for (int tries = 0; tries < 1000; ++tries) {
    const pid_t done = waitpid(-1, nullptr, WNOHANG);
    if (done < 0 && errno == ECHILD) break;
    if (done <= 0) usleep(10000);
  }
  _exit(0);
}

}  // namespace

FirestoreEmulator::FirestoreEmulator(const std::string& rulesFile) {
  port_ = FreeLoopbackPort();
  if (port_ == 0) {
    error_ = "no free loopback port for the document-database emulator";
    return;
  }
  const std::string logFile = (dir_.path() / "emulator.log").string();
  const std::string config = (dir_.path() / "gcloud").string();

  // Everything the child needs is made before the fork.
  std::vector<std::string> args = {"gcloud",
                                   "emulators",
                                   "firestore",
                                   "start",
                                   "--host-port=127.0.0.1:" + std::to_string(port_),
                                   "--rules=" + rulesFile};
  std::vector<std::string> env = {"CLOUDSDK_CONFIG=" + config, "CLOUDSDK_CORE_DISABLE_PROMPTS=1"};
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    if (!entry.starts_with("CLOUDSDK_CONFIG=") &&
        !entry.starts_with("CLOUDSDK_CORE_DISABLE_PROMPTS=")) {
      env.push_back(entry);
    }
  }
  std::vector<char*> argv, envp;
  for (std::string& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env)
    envp.push_back(e.data());
  envp.push_back(nullptr);

  int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  int fds[2];
  if (log < 0 || pipe2(fds, O_CLOEXEC) != 0) {
    if (log >= 0) close(log);
    error_ = "cannot prepare the document-database emulator's output";
    return;
  }
  keeper_ = fork();
  if (keeper_ == 0) {
    close(fds[1]);
    Keep(fds[0], log, argv.data(), envp.data());
  }
  close(fds[0]);
  close(log);
  watch_ = fds[1];
  if (keeper_ < 0) {
    close(watch_);
    watch_ = -1;
    error_ = "cannot start the document-database emulator";
    return;
  }

  const auto until =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(kStartSeconds);
  for (;;) {
    if (Answers(port_)) return;
    int status;
    const bool ended = waitpid(keeper_, &status, WNOHANG) == keeper_;
    if (ended) keeper_ = -1;
    if (ended || std::chrono::steady_clock::now() > until) {
      error_ = std::string(ended ? "the document-database emulator ended before it answered"
                                 : "the document-database emulator did not answer in time") +
               ". `gcloud emulators firestore start` needs the package " + kPackage +
               " (from Google's apt repository) and Java (default-jre-headless); "
               "scripts/install-deps.sh checks both. Its output:\n" +
               LogTail();
      Stop();
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

FirestoreEmulator::~FirestoreEmulator() {
  Stop();
}

void FirestoreEmulator::Stop() {
  if (watch_ >= 0) {
    close(watch_);  // the keeper kills the group and collects it
    watch_ = -1;
  }
  if (keeper_ > 0) {
    int status;
    while (waitpid(keeper_, &status, 0) < 0 && errno == EINTR) {
    }
    keeper_ = -1;
  }
}

std::string FirestoreEmulator::Host() const {
  return "http://127.0.0.1:" + std::to_string(port_);
}

std::string FirestoreEmulator::LogTail() const {
  std::ifstream in(dir_.path() / "emulator.log");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  std::ostringstream out;
  for (std::size_t i = lines.size() > 15 ? lines.size() - 15 : 0; i < lines.size(); ++i)
    out << lines[i] << "\n";
  return lines.empty() ? "(nothing; is gcloud installed?)\n" : out.str();
}
