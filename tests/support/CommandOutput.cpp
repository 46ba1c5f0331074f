/*
 * Reads the command's output through a pipe, each read replacing the one before.
 */
#include "tests/support/CommandOutput.h"

#include <cstdio>

std::string LastLine(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe))
    out = buffer;
  pclose(pipe);
  return out;
}
