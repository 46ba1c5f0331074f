#pragma once

#include "engine/Engine.h"

// Marks a jet ski of the scenery; it has no behaviour of its own.
class JetSki : public engine::Component {};
