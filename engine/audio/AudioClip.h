#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory: mono samples from -1 to 1 at sampleRate.
struct AudioClip {
  std::string name;  // the resource path it was loaded by, "Music/click2"
  int sampleRate = 22050;
  std::vector<float> samples;
  double length() const {
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0;
  }
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
