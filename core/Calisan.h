#pragma once

#include "engine/scene/Component.h"

// One employee of the shop floor.
class Calisan : public engine::Component {};
