/*
 * Builds a page in the current runtime's world and marks its root to outlive scene changes before
 * returning it.
 */
#include "engine/platform/StandInPage.h"

#include "engine/runtime/Runtime.h"
#include "engine/ui/PageFile.h"

namespace engine {

Object* ShowStandInPage(const PageFile& page) {
  World& world = Runtime::Current().world();
  Object* root = nullptr;
  {
    World::BuildScope scope(world);
    root = BuildPage(world, page, nullptr);
    world.DontDestroyOnLoad(root);
  }
  return root;
}

}  // namespace engine
