#include "scenes/PlatformStandIns.h"

void UseSandboxMarket(engine::RuntimeConfig& config, const GameContent& content,
                      engine::SandboxMarket::Answer answer) {
  engine::SandboxMarket::Setup market;
  market.dataDir = config.dataDir;
  market.catalogue = content.market.products;
  market.answer = answer;
  // A pointer into the content's page map, not a copy; Page() throws if the id is absent.
  market.page = &content.pages.Page("SandboxMarket");
  config.market = std::make_unique<engine::SandboxMarket>(std::move(market));
}

void UseStandInAdverts(engine::RuntimeConfig& config, const GameContent& content) {
  config.adverts = std::make_unique<engine::StandInAdvertService>(
      &content.pages.Page("StandInAdvert"), &content.pages.Page("StandInConsent"));
}
