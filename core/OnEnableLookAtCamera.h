#pragma once

#include "engine/Engine.h"

// Holds the point an object of the scenery was set to look at; it has no behaviour of its own.
class OnEnableLookAtCamera : public engine::Component {
 public:
  engine::Handle<engine::Object> lookatpos;
};
