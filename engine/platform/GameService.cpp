/*
 * Signs the player in with an id read from a local file, or makes a random one and stores it when
 * the file holds none that is well formed.
 */
#include "engine/platform/GameService.h"

#include <fstream>
#include <random>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool WellFormed(const std::string& id) {
  // Accepts exactly what NewId makes, 32 lowercase hex digits, so a cut-off or edited file leads
  // to a new id.
  if (id.size() != 32) return false;
  for (char c : id) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::string NewId() {
  std::random_device device;
  std::string id;
  static constexpr char kHex[] = "0123456789abcdef";
  for (int i = 0; i < 32; ++i)
    id += kHex[device() % 16];
  return id;
}

}  // namespace

Task<SignInResult> LocalGameService::SignIn() {
  Task<SignInResult> task;
  // Once an id is held, later sign-ins reuse it without touching the file.
  if (id_.empty()) {
    std::string stored;
    if (std::ifstream in(idFile_); in) std::getline(in, stored);
    if (WellFormed(stored)) {
      id_ = stored;
    } else {
      std::string fresh = NewId();
      std::error_code ec;
      if (idFile_.has_parent_path()) std::filesystem::create_directories(idFile_.parent_path(), ec);
      std::ofstream out(idFile_, std::ios::trunc);
      out << fresh << "\n";
      // id_ is still empty here, so signedIn() stays false and the next call tries again.
      if (!out) {
        Log::Error("game service: the local player id cannot be kept in " + idFile_.string());
        task.Complete(SignInResult{false, "", "the local player id cannot be stored"});
        return task;
      }
      id_ = fresh;
    }
  }
  task.Complete(SignInResult{true, id_, ""});
  return task;
}

}  // namespace engine
