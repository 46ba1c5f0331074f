#pragma once

#include <sys/types.h>
#include <string>

// A virtual X display (Xvfb) on a free display number, started for one test and stopped with it;
// DISPLAY names it while it runs. Xvfb comes with scripts/install-deps.sh.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool running() const { return pid_ > 0 && error_.empty(); }
  const std::string& error() const { return error_; }
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
  std::string error_;
};
