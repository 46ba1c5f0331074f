#pragma once

#include <memory>

#include "engine/scene/SceneManager.h"
#include "scenes/GameContent.h"

// The scene names of the game.
inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kMainScene = "Sahne";
inline constexpr const char* kGecisScene = "Gecis";

// Registers the builders of every scene; they build from `content`.
void RegisterScenes(engine::SceneManager& scenes, std::shared_ptr<const GameContent> content);

void BuildLoadingScene(engine::World& world, const GameContent& content);
void BuildMainScene(engine::World& world, const GameContent& content);
void BuildGecisScene(engine::World& world, const GameContent& content);
