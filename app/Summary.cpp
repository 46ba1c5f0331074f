#include "app/Summary.h"

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "services/VornikCloud.h"

std::string GameStateSummary() {
  nlohmann::ordered_json j;
  j["age"] = GameManager::BulunduguBolum;
  j["money"] = GameManager::Para;
  j["crystals"] = GameManager::Crystal;
  j["mcoin"] = GameManager::Mcoin;
  j["sales"] = GameManager::YapilanToplamSatis;
  j["playCounter"] = VornikCloud::OynadigiTumZamanSaniyesi;
  j["language"] = GameManager::Language;
  return j.dump();
}
