/*
 * Asks the back-end whether its dependencies are usable, and only after a yes fills the shared
 * handles and subscribes to push traffic. Start does not wait for the answer, so readers of `db`
 * must cope with an empty optional.
 */
#include "services/StartCloudBase.h"

void StartCloudBase::Start() {
  StartCoroutine(CheckDependencies());
}

engine::Routine StartCloudBase::CheckDependencies() {
  engine::Backend& backend = engine::Runtime::Current().backend();
  const engine::DependencyStatus status = co_await backend.CheckAndFixDependencies();
  if (status != engine::DependencyStatus::Available) {
    const std::string message = std::string("back-end: could not resolve all dependencies: ") +
                                engine::DependencyStatusName(status) +
                                "; the document database stays off";
    // A deployment without a database is one the game allows (it plays offline): no error.
    if (status == engine::DependencyStatus::NotConfigured) {
      engine::Log::Info(message);
    } else {
      engine::Log::Error(message);
    }
    // Leaving here keeps both handles empty and registers neither callback.
    co_return;
  }
  app = backend.DefaultApp();
  db = backend.DefaultDatabase();
  backend.OnTokenReceived(
      [](const std::string&) { engine::Log::Info("back-end: received a registration token"); });
  // Logs the sender alone, not the content of the message.
  backend.OnMessageReceived([](const engine::PushMessage& message) {
    engine::Log::Info("Received a new message from: " + message.from);
  });
}
