#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/save/SaveStore.h"

// Whole save files as bytes, for backups on a test server: a copy of `bytes` changed through a
// save store of its own, or by SQL behind the store's back (foreign or newer files).
std::vector<std::uint8_t> EditedSave(const std::vector<std::uint8_t>& bytes,
                                     const std::function<void(engine::SaveStore&)>& edit);
std::vector<std::uint8_t> SqlOnSave(const std::vector<std::uint8_t>& bytes, const std::string& sql);

inline std::string AsText(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}
