#pragma once

#include <string>

// One JSON line of the game state, printed at the end of a headless run.
std::string GameStateSummary();
