/*
 * Looks each link name up in the deployment settings at the moment of use, so hiding a button and
 * opening its page rest on the same test for an empty address.
 */
#include "services/MakerLinks.h"

namespace maker_links {

bool Has(std::string_view link) {
  return !engine::Setting(link).empty();
}

void Open(std::string_view link) {
  const std::string url = engine::Setting(link);
  if (url.empty()) {
    engine::Log::Warning("no address is configured for " + std::string(link) + "; nothing opened");
    return;
  }
  engine::Runtime::Current().links().Open(url);
}

void HideWithout(std::string_view link, const engine::Handle<engine::Object>& button) {
  if (button && !Has(link)) button->SetActive(false);
}

}  // namespace maker_links
