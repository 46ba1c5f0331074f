/*
 * Swaps scenes in two steps: a load request only records a name, and ProcessPending later unloads
 * the old scene and runs the new one's builder. A newer request replaces one still waiting, whose
 * operation then never reports done.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

void SceneManager::Register(std::string name, Builder builder) {
  builders_[std::move(name)] = std::move(builder);
}

void SceneManager::LoadScene(const std::string& name) {
  if (!Has(name)) {
    Log::Error("no scene named \"" + name + "\"");
    return;
  }
  pending_ = name;
  pendingOp_.reset();
}

std::shared_ptr<SceneManager::LoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<LoadOperation>();
  op->scene = name;
  if (!Has(name)) {
    Log::Error("no scene named \"" + name + "\"");
    return op;
  }
  pending_ = name;
  pendingOp_ = op;
  return op;
}

void SceneManager::ProcessPending(World& world) {
  if (pending_.empty()) return;
  // Taken out before the builder runs, so a load requested by the builder itself stays queued for
  // the next call.
  std::string name = std::move(pending_);
  pending_.clear();
  auto op = std::move(pendingOp_);
  world.UnloadScene(world.loadedScene());
  // Raised before building, because new roots take the loaded scene's id when created.
  world.set_loadedScene(++nextSceneId_);
  active_ = name;
  {
    World::BuildScope scope(world);
    builders_.at(name)(world);
  }
  if (op) op->isDone = true;
}

}  // namespace engine
