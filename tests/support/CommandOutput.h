#pragma once

#include <string>

// Runs a shell command and returns the last line it printed on its standard output (with its
// newline), or "" when it printed nothing or could not run.
std::string LastLine(const std::string& command);
