#pragma once

#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// One row of the PvP leaderboard: a player's name (plain text), reputation and rank with the
// icon of its first commander; the top three rows show all four commanders with their rarity
// backs.
class OperasyonLeaderboardTekli : public engine::Component {
 public:
  engine::Handle<engine::Label> _name, _reputation, _sira;
  engine::Handle<engine::Image> _icon;
  std::array<engine::Handle<engine::Image>, 4> _kartIcons{}, _kartBacks{};
  // The rarity backs of the cards, by quality.
  std::array<std::string, 4> _kartbacks{};

  void Giydir(const std::string& isim, const std::string& reputation, const std::string& sira,
              const std::array<int, 5>& kartlar, int ilk3);
};
