/*
 * Keeps one map, shared by the whole program, from an id path to a page whose root is that
 * element. Register fills it by walking the page, and Instantiate builds from the entry it finds.
 */
#include "engine/ui/Templates.h"

#include <functional>

#include "engine/core/Log.h"

namespace engine {

std::map<std::string, PageFile, std::less<>>& Templates::entries() {
  static std::map<std::string, PageFile, std::less<>> all;
  return all;
}

void Templates::Register(const PageFile& page) {
  std::function<void(const PageElement&, const std::string&)> add = [&](const PageElement& e,
                                                                        const std::string& path) {
    PageFile one{page.file, e};
    // Only the entry's root is switched on; its children keep their own flags.
    one.root.active = true;  // a copy shows where it is made
    // Registering a path again replaces its entry.
    entries()[path] = std::move(one);
    for (const PageElement& child : e.children)
      add(child, path + "/" + child.id);
  };
  add(page.root, page.root.id);
}

bool Templates::Has(std::string_view path) {
  return entries().find(path) != entries().end();
}

Object* Templates::Instantiate(World& world, std::string_view path, Object* parent) {
  auto it = entries().find(path);
  if (it == entries().end()) {
    Log::Error("there is no template \"" + std::string(path) + "\"");
    return nullptr;
  }
  return BuildPage(world, it->second, parent);
}

}  // namespace engine
