#include "services/GPManager.h"

#include "core/GameManager.h"
#include "services/MenuGeneralSettings.h"

namespace {

engine::GameService& Service() {
  return engine::Runtime::Current().gameService();
}

}  // namespace

bool GPManager::SignInAtStart() {
  return engine::SaveFile().Load("ilkcloudbilgisi", 0) == 1;
}

void GPManager::Awake() {
  if (SignInAtStart()) Service().Initialize();
}

void GPManager::Start() {
  // A restore or a language change reloads "Loading", which clears the id; a player who is still
  // signed in gets it back here, without a new request.
  if (Service().signedIn() || SignInAtStart()) LoginGameService();
}

void GPManager::LoginGameService() {
  engine::GameService& service = Service();
  if (service.signedIn()) {
    if (!service.playerId().empty()) GameManager::UserUniqueid = service.playerId();
    return;
  }
  service.SignIn().Then([](const engine::SignInResult& answer) {
    auto& save = engine::SaveFile();
    if (answer.success && !answer.playerId.empty()) {
      GameManager::UserUniqueid = answer.playerId;
      MenuGeneralSettings::Cloudacilmistir = true;
      save.Batch([&] {
        save.Set("Cloudacilmis", true);
        save.Set("ilkcloudbilgisi", 1);
      });
    } else {
      engine::Log::Warning("game service sign-in failed: " +
                           (answer.error.empty() ? std::string("no player id") : answer.error));
      save.Set("ilkcloudbilgisi", 0);
      GameManager::UserUniqueid.clear();
    }
  });
}

void GPManager::Connectagain() {
  Service().Initialize();
  LoginGameService();
}
