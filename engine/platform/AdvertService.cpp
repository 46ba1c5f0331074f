#include "engine/platform/AdvertService.h"

#include "engine/core/Log.h"

namespace engine {

void LocalAdvertService::ShowConsentForm(std::function<void()> closed) {
  Log::Info(
      "advert consent (desktop stand-in): there is no advert network on a desktop, so no "
      "consent pop-up to show and nothing to personalise");
  if (closed) closed();
}

}  // namespace engine
