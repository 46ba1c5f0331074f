#pragma once

#include <filesystem>
#include <string>

#include "engine/routine/Task.h"

namespace engine {

// The answer to a sign-in request: the player id on success, the service's reason otherwise.
struct SignInResult {
  bool success = false;
  std::string playerId;
  std::string error;
};

// The platform's game service: after sign-in it names the player with a stable id. It lives for
// the process, so a player stays signed in across scene loads.
class GameService {
 public:
  virtual ~GameService() = default;
  // Sets the service up with its default configuration and makes it the active one.
  virtual void Initialize() = 0;
  virtual bool signedIn() const = 0;
  // The signed-in player's id; empty while nobody is signed in.
  virtual std::string playerId() const = 0;
  // Asks the player to sign in; the task completes on the main thread with the answer.
  virtual Task<SignInResult> SignIn() = 0;
};

// Desktop stand-in: there is no game service on a desktop. Sign-in always succeeds at once with
// a local player id, made at random on the first sign-in and kept in `idFile`, so the same
// player comes back on every start on this machine. No account, no network, no sign-in page.
class LocalGameService final : public GameService {
 public:
  explicit LocalGameService(std::filesystem::path idFile) : idFile_(std::move(idFile)) {}
  void Initialize() override {}  // nothing to set up
  bool signedIn() const override { return !id_.empty(); }
  std::string playerId() const override { return id_; }
  Task<SignInResult> SignIn() override;

 private:
  std::filesystem::path idFile_;
  std::string id_;
};

// Test stand-in: sign-in succeeds with `id` or fails, as `answer` says, at once; with
// `signedInNow` set beforehand the player is already signed in. Counts its calls.
class FakeGameService final : public GameService {
 public:
  enum class Answer { Succeed, Fail };

  Answer answer = Answer::Succeed;
  std::string id = "g07734";
  bool signedInNow = false;
  int initializeCalls = 0;
  int signInCalls = 0;

  void Initialize() override { ++initializeCalls; }
  bool signedIn() const override { return signedInNow; }
  std::string playerId() const override { return signedInNow ? id : std::string(); }
  Task<SignInResult> SignIn() override {
    ++signInCalls;
    Task<SignInResult> task;
    if (answer == Answer::Fail) {
      task.Complete(SignInResult{false, "", "the player cancelled"});
    } else {
      signedInNow = true;
      task.Complete(SignInResult{true, id, ""});
    }
    return task;
  }
};

}  // namespace engine
