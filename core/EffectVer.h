#pragma once

#include "engine/Engine.h"

// Marks an effect object of the scenery; it has no behaviour of its own.
class EffectVer : public engine::Component {};
