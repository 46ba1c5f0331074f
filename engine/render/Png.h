#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/Icons.h"

namespace engine {

// PNG files of screenshots: eight-bit RGBA, rows from the top.
bool WritePng(const std::filesystem::path& file, const Bitmap& image, std::string* error);
std::optional<Bitmap> ReadPng(const std::filesystem::path& file, std::string* error);

}  // namespace engine
