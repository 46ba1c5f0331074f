#pragma once

#include <string_view>

#include "engine/Engine.h"

// The pages outside the game that buttons open: the game's page in the app market, the maker's
// pages and the privacy policies. Their addresses are deployment settings ("links.market"); none
// is built in, and a button whose link has no address is hidden.
namespace maker_links {

inline constexpr std::string_view kMarket = "links.market";
inline constexpr std::string_view kSupport = "links.support";
inline constexpr std::string_view kWebsite = "links.website";
inline constexpr std::string_view kPhotos = "links.photos";
inline constexpr std::string_view kVideos = "links.videos";
inline constexpr std::string_view kPrivacy = "links.privacy";
inline constexpr std::string_view kTerms = "links.terms";
// The privacy policies of the three advertising networks, in the privacy panel's order.
inline constexpr std::string_view kAdvertPrivacy[3] = {
    "links.advertPrivacy1", "links.advertPrivacy2", "links.advertPrivacy3"};

bool Has(std::string_view link);
// Opens the link's address outside the game; without an address it only writes to the log.
void Open(std::string_view link);
// Hides `button` when its link has no address.
void HideWithout(std::string_view link, const engine::Handle<engine::Object>& button);

}  // namespace maker_links
