/*
 * Fills one leaderboard row from ready-made texts and card numbers, looking the cards up in the
 * shared card list, and shows the row once it is filled.
 */
#include "operations/OperasyonLeaderboardTekli.h"

#include <algorithm>

#include "collection/kart.h"
#include "collection/kartlar.h"

void OperasyonLeaderboardTekli::Giydir(const std::string& isim, const std::string& reputation,
                                       const std::string& sira, const std::array<int, 5>& kartlar,
                                       int ilk3) {
  if (_name) {
    // Turned off before the text is set, so markup typed into a name appears as plain characters.
    _name->richText = false;
    _name->text = isim;
  }
  if (_reputation) {
    _reputation->richText = false;
    _reputation->text = reputation;
  }
  if (_sira) _sira->text = sira;
  const auto& cards = kartlar::Tumkartlar;
  auto card = [&](int n) -> const kart* {
    // A number outside the list, such as -1, gives null instead of an invalid index.
    return n >= 0 && n < static_cast<int>(cards.size()) ? cards[static_cast<std::size_t>(n)].get()
                                                        : nullptr;
  };
  if (_icon) {
    const kart* first = card(kartlar[0]);
    _icon->sprite = first ? first->_icon : "";
  }
  if (ilk3 <= 2) {
    for (std::size_t k = 0; k < 4; ++k) {
      const kart* c = card(kartlar[k]);
      if (!c) continue;
      if (_kartIcons[k]) _kartIcons[k]->sprite = c->_icon;
      // Quality is clamped to the four backs, so 5 uses the last one.
      if (_kartBacks[k])
        _kartBacks[k]->sprite =
            _kartbacks[static_cast<std::size_t>(std::clamp(c->kaliteNum, 0, 3))];
    }
  }
  gameObject()->SetActive(true);
}
