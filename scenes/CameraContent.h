#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/content/ContentReader.h"

// content/camera.json: the layers of the scene by name and the three culling masks of the main
// camera: the shop, a full-screen page (the 3D world is not drawn) and the operation area.
//   {"layers": {"Default": 0, ...}, "culling": {"shop": [names], "fullPage": [names],
//    "operation": [names]}}
struct CameraContent {
  std::map<std::string, int> layers;
  std::uint32_t shopCulling = 0;
  std::uint32_t fullPageCulling = 0;
  std::uint32_t operationCulling = 0;
};

std::optional<CameraContent> LoadCameraContent(const std::filesystem::path& contentDir,
                                               engine::ContentErrors& errors);
