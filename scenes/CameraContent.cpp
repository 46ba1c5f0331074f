/*
 * Reads the layer table and the culling masks of camera.json. Layer names are resolved through the
 * table just read, so the layers must come before the masks; any error added on the way makes the
 * result nullopt.
 */
#include "scenes/CameraContent.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Camera.h"

std::optional<CameraContent> LoadCameraContent(const std::filesystem::path& dir,
                                               engine::ContentErrors& errors) {
  const std::string name = "camera.json";
  std::size_t before = errors.lines().size();
  auto json = engine::LoadJsonFile(dir / name, name, errors);
  if (!json) return std::nullopt;
  engine::ContentNode root(*json, name, "", errors);
  CameraContent out;
  engine::ContentNode layers = root.Child("layers");
  if (layers.raw().is_object()) {
    for (auto it = layers.raw().begin(); it != layers.raw().end(); ++it) {
      int layer = layers.Int(it.key());
      // Each layer is one bit of a 32-bit mask, hence 0 to 31.
      layers.Check(layer >= 0 && layer < 32, it.key(), "must be a layer from 0 to 31");
      out.layers[it.key()] = layer;
    }
  }
  engine::ContentNode culling = root.Child("culling");
  // Joins the bits of the named layers into one mask. An unknown name is reported and skipped, so
  // one pass finds every bad name; an empty list gives 0.
  auto mask = [&](const char* key) {
    std::uint32_t bits = 0;
    for (const std::string& layer : culling.StringArray(key)) {
      auto it = out.layers.find(layer);
      if (it == out.layers.end()) {
        culling.Error(key, "names no layer \"" + layer + "\"");
        continue;
      }
      bits |= engine::Camera::LayerBit(it->second);
    }
    return bits;
  };
  out.shopCulling = mask("shop");
  out.fullPageCulling = mask("fullPage");
  out.operationCulling = mask("operation");
  culling.Finish();
  root.Finish();
  if (errors.lines().size() != before) return std::nullopt;
  return out;
}
