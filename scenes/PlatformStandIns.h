#pragma once

#include "engine/platform/SandboxMarket.h"
#include "engine/runtime/Runtime.h"
#include "scenes/GameContent.h"

// The platform's desktop stand-ins, set up from content: the sandbox market selling the products
// of content/market.json (answering as `answer` says; asking in the window, its page) and the
// stand-in advert with its page. `config.dataDir` must be set; `content` must outlive the run.
void UseSandboxMarket(engine::RuntimeConfig& config, const GameContent& content,
                      engine::SandboxMarket::Answer answer);
void UseStandInAdverts(engine::RuntimeConfig& config, const GameContent& content);
