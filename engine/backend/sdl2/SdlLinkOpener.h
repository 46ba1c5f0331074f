#pragma once

#include "engine/platform/LinkOpener.h"

namespace engine {

// The desktop's browser, through SDL.
class SdlLinkOpener final : public LinkOpener {
 public:
  bool Open(const std::string& url) override;
};

}  // namespace engine
