#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/save/SaveStore.h"

namespace engine {

// The platform's stored preferences: small values kept apart from the save file. The game only
// clears them (the age move); they live in their own file beside the save file.
class Preferences {
 public:
  explicit Preferences(std::filesystem::path file) : store_(std::move(file)) {}

  void SetInt(std::string_view key, int v) { store_.Set(key, v); }
  void SetFloat(std::string_view key, float v) { store_.Set(key, v); }
  void SetString(std::string_view key, std::string v) { store_.Set(key, std::move(v)); }
  int GetInt(std::string_view key, int fallback = 0) const { return store_.Load(key, fallback); }
  float GetFloat(std::string_view key, float fallback = 0) const {
    return store_.Load(key, fallback);
  }
  std::string GetString(std::string_view key, std::string fallback = "") const {
    return store_.Load(key, std::move(fallback));
  }
  bool HasKey(std::string_view key) const { return store_.Exists(key); }
  void DeleteKey(std::string_view key) { store_.Delete(key); }
  void DeleteAll() { store_.ReplaceAll({}); }

 private:
  SaveStore store_;
};

}  // namespace engine
