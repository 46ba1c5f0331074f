#pragma once

#include "engine/math/Vec.h"

namespace engine {

class Object;

// Where an object is, in the space its kind uses: for an interface element (an object with a
// RectTransform) its pivot point in canvas units (z = 0), for anything else its world position.
Vec3 PositionOf(const Object& object);
void SetPositionOf(Object& object, Vec3 position);

}  // namespace engine
