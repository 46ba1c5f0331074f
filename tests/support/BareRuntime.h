#pragma once

#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/platform/Analytics.h"

// A runtime with nothing of the game in it, for rigs that build their objects by hand: a save
// file in `dataDir`, a stopped clock at the tests' usual moment, and fake system and web; the
// analytics given (the data folder's event file without).
std::unique_ptr<engine::Runtime> MakeBareRuntime(const std::filesystem::path& dataDir,
                                                 std::unique_ptr<engine::Analytics> analytics = {});
