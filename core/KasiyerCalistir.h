#pragma once

#include "engine/scene/Component.h"

// One cash desk of the shop.
class KasiyerCalistir : public engine::Component {};
