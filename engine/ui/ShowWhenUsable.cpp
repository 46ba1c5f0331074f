/*
 * Sets the image's enabled state on each Update from the parent's button; without a parent or a
 * button the image is enabled.
 */
#include "engine/ui/ShowWhenUsable.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace engine {

void ShowWhenUsable::Update() {
  auto* image = GetComponent<Image>();
  const Object* parent = gameObject()->parent();
  const Button* button = parent ? parent->GetComponent<Button>() : nullptr;
  if (image) image->set_enabled(!button || button->interactable);
}

}  // namespace engine
