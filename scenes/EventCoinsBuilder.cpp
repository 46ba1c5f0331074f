/*
 * Builds the tappable coins of the ladder and police events: for each event a pool with one hidden
 * coin per authored place, then a spawner object. Coins and spawner are given the same CoinEvent,
 * which ties them together.
 */
#include "engine/ui/Collider.h"
#include "events/EventCoinSpawner.h"
#include "events/EventCoinTekil.h"
#include "events/MerdivenEventManager.h"
#include "events/PoliceEventManager.h"
#include "scenes/LookContent.h"
#include "scenes/SceneBuilders.h"

namespace scene_parts {

namespace {

void Coins(engine::World& w, const CoinEvent& event, const std::vector<engine::Vec3>& places,
           const Look& look) {
  engine::Object* pool = w.CreateObject(event.coinPool);
  for (std::size_t i = 0; i < places.size(); ++i) {
    engine::Object* coin = Placed(w, pool, "Coin" + std::to_string(i), places[i]);
    AddLook(coin, look);
    auto* tap = coin->AddComponent<engine::BoxCollider>();
    // With a height of 2 and its centre at 1, the tap box reaches from the coin's origin up to 2,
    // so it stands on the ground point where the coin is placed.
    tap->size = {1.4f, 2.0f, 1.4f};
    tap->center = {0, 1.0f, 0};
    coin->AddComponent<EventCoinTekil>(event);
    coin->SetActive(false);
  }
  w.CreateObject(std::string(event.coinPool) + "Spawner")->AddComponent<EventCoinSpawner>(event);
}

}  // namespace

void BuildEventCoins(engine::World& w, const EventCoinLooks& looks) {
  Coins(w, MerdivenEventManager::Event(), looks.ladderAt, looks.ladder);
  Coins(w, PoliceEventManager::Event(), looks.policeAt, looks.police);
}

}  // namespace scene_parts
