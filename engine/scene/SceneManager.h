#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class World;

// Scenes are built by code: a builder per scene name creates its objects and fills their fields.
// A load takes effect at the start of the next frame: the loaded scene's objects (all but the
// persistent ones) are destroyed, then the builder runs inside a build scope.
class SceneManager {
 public:
  using Builder = std::function<void(World&)>;

  // The progress of an asynchronous load; done once the new scene is built.
  struct LoadOperation {
    std::string scene;
    bool isDone = false;
  };

  void Register(std::string name, Builder builder);
  bool Has(const std::string& name) const { return builders_.contains(name); }
  void LoadScene(const std::string& name);
  std::shared_ptr<LoadOperation> LoadSceneAsync(const std::string& name);
  const std::string& activeScene() const { return active_; }
  bool loadPending() const { return !pending_.empty(); }

  // Called by the runtime at the start of a frame.
  void ProcessPending(World& world);

 private:
  std::map<std::string, Builder> builders_;
  std::string active_;
  std::string pending_;
  std::shared_ptr<LoadOperation> pendingOp_;
  int nextSceneId_ = 1;
};

}  // namespace engine
