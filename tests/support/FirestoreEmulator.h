#pragma once

#include <sys/types.h>

#include <string>

#include "tests/support/TempDir.h"

// The document-database emulator (`gcloud emulators firestore start`, from the package
// google-cloud-cli-firestore-emulator, on Java) on a free port of 127.0.0.1 with `rulesFile` as
// its security rules, for the tests that talk to the real database API. The constructor returns
// once the emulator answers (or has failed: see error()). The emulator runs in a process group
// of its own, watched by a small keeper process; the destructor, or the end of this process in
// any way, makes the keeper kill the whole group (gcloud, its script and the Java server) and
// collect it, so no emulator outlives the tests.
class FirestoreEmulator {
 public:
  static constexpr const char* kPackage = "google-cloud-cli-firestore-emulator";

  explicit FirestoreEmulator(const std::string& rulesFile);
  ~FirestoreEmulator();
  FirestoreEmulator(const FirestoreEmulator&) = delete;
  FirestoreEmulator& operator=(const FirestoreEmulator&) = delete;

  bool running() const { return error_.empty(); }
  // Why it is not running, naming the package to install.
  const std::string& error() const { return error_; }
  // "http://127.0.0.1:PORT"
  std::string Host() const;

 private:
  void Stop();
  std::string LogTail() const;

  TempDir dir_;  // the emulator's output and gcloud's own configuration
  int port_ = 0;
  pid_t keeper_ = -1;
  int watch_ = -1;  // closing it tells the keeper to end the group
  std::string error_;
};
