#pragma once

#include "engine/Engine.h"

// The save keys that mark a one-off product as owned, and the check both the catalogue and the
// grants make of them.
namespace owned_products {

inline constexpr char kNoAds[] = "NoAds";
inline constexpr char kOfflinePack[] = "OfflinePack";
inline constexpr char kStarterPack[] = "StarterPack";
inline constexpr char kGelir1[] = "GelirYonetici1Pack";
inline constexpr char kGelir2[] = "GelirYonetici2Pack";
inline constexpr char kOffline1[] = "OfflineYonetici1Pack";
inline constexpr char kOffline2[] = "OfflineYonetici2Pack";
inline constexpr char kOffline3[] = "OfflineYonetici3Pack";

template <const char* kKey>
bool Owns() {
  return engine::SaveFile().Exists(kKey);
}

}  // namespace owned_products
