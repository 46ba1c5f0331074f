/*
 * Passes its own enabling and disabling on to its members, skipping empty handles.
 */
#include "engine/scene/ActiveGroup.h"

#include "engine/scene/Object.h"

namespace engine {

void ActiveGroup::Show(bool shown) {
  for (const Handle<Object>& member : members)
    if (member) member->SetActive(shown);
}

}  // namespace engine
