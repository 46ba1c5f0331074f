#include "tests/support/PageQueries.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace page_canvas {

engine::Object* Element(const std::string& id) {
  return engine::Find("PageCanvas/" + id);
}

std::string Text(const std::string& id) {
  engine::Object* o = Element(id);
  auto* label = o ? o->GetComponent<engine::Label>() : nullptr;
  return label ? label->text : "<no label " + id + ">";
}

bool Shown(const std::string& id) {
  engine::Object* o = Element(id);
  return o && o->activeInHierarchy();
}

bool Usable(const std::string& id) {
  engine::Object* o = Element(id);
  auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
  return b && b->interactable && o->activeInHierarchy();
}

}  // namespace page_canvas
