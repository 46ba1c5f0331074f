#pragma once

#include <string>
#include <vector>

// Reads every language table compiled into the game; one line per table that is not complete
// and well formed (empty when all twelve are).
std::vector<std::string> CheckLangTables();
