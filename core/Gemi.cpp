/*
 * Looks up the path-following agent on the ship's own object.
 */
#include "core/Gemi.h"

#include "engine/nav/NavAgent.h"

void Gemi::Start() {
  _nav = GetComponent<engine::NavAgent>();
}
