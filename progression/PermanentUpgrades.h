#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/Lang.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

class PageReferences;

// One row of the permanent-upgrades page: each level bought for crystals adds its percentage to
// one of the GameManager::Permanent_* values, up to the row's maximum; the price grows by 6 a
// level. The row keeps its price, level and percentage under "Permanent" + name + "CRYSTALprice",
// "level" and "yuzde", written together.
class PermanentUpgrades : public engine::Component {
 public:
  enum class Kind {
    BankaYuzdesi,
    TipAlmaYuzdesi,
    ReklamKazanciArtisi,
    OfflineKazancArtisi,
    TipKazancYuzdeArtisi,
    OfflineRewardSaati,
    ReklamSaniyesiUzatma,
    MusteriHiziYuzdesi,
  };
  // Each kind with the name of its save keys, the value it feeds and its description.
  struct KindInfo {
    Kind kind;
    const char* name;
    float* field;
    LangText description;
  };
  static const std::array<KindInfo, 8>& Kinds();
  static constexpr std::size_t kKindCount = 8;
  // The kind whose save keys use `name`.
  static std::optional<Kind> KindOf(std::string_view name);

  // Set from content when the page is built.
  int StartCrystalPrice = 0;
  std::string VariableName;
  float EklenecekYuzde = 0;
  int MaxYuzde = 0;
  Kind kind = Kind::BankaYuzdesi;
  engine::Handle<engine::Button> upgradebtn;
  engine::Handle<engine::Label> _subtitle, _nowyuzde, _price;
  engine::Handle<PageReferences> _pageref;

  int GuncelCrystalPrice = 0;
  int level = 0;
  float yuzde = 0;

  // The row's button: one level for its price in crystals.
  void Upgrade();
  // The first activation: the saved row, or a new one written at its start values.
  void AwakeChecker();
  void StartChecker();
  // Feeds the bought percentage into the value of the row's kind.
  void UpgradeYuzdeEkle();
  void GlobalVariables();

  void OnEnable() override;
  void Update() override;

 private:
  std::string Key(std::string_view what) const;
  bool AtMaximum() const;
  bool checked_ = false;
};
