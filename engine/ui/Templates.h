#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/ui/PageFile.h"

namespace engine {

class Object;
class World;

// Interface objects the game creates while it runs, named by a resource path
// ("Spawn/UpgEffect/Eff1"): the stand-in for an engine's folder of prefabs. The scene builder
// registers page files of templates; Instantiate builds a fresh copy of one element with its
// parts and children. Templates live until they are registered again or cleared.
class Templates {
 public:
  // Every element of `page` under its id path ("Spawn/UpgEffect/Eff1" for the element Eff1 of
  // the element UpgEffect of a page whose root is Spawn).
  static void Register(const PageFile& page);
  static bool Has(std::string_view path);
  // A new copy of the template under `parent`; nullptr, logged as an error, when there is none.
  static Object* Instantiate(World& world, std::string_view path, Object* parent);
  static void Clear() { entries().clear(); }

 private:
  static std::map<std::string, PageFile, std::less<>>& entries();
};

}  // namespace engine
