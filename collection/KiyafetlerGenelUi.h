#pragma once

#include <array>
#include <vector>

#include "collection/ItemFormulas.h"
#include "engine/Engine.h"

class item;
class itemUi;
class itemlerContent;
class PageReferences;

namespace engine {
class Button;
class Image;
class Label;
class Slider;
}  // namespace engine

// The full-screen equipment page: the three worn pieces at the top, a list of owned pieces per
// slot (head, body, hand), a piece's detail with its wear and take-off buttons, the summary of
// every worn bonus, and the upgrade page where other pieces of the slot are burnt into the open
// piece, with a preview of the level and profit the fusion gives.
class KiyafetlerGenelUi : public engine::Component {
 public:
  static constexpr int kBonusLines = 6;

  engine::Handle<item> OneCikanitem;
  engine::Handle<itemlerContent> _acilancontent;
  engine::Handle<itemUi> _acilanui;
  std::vector<engine::Handle<item>> Secilenitemler;
  // The preview: level and experience after the fusion, and the experience gathered.
  int Level = 0;
  float Exp = 0;
  float BasilanExp = 0;

  engine::Handle<PageReferences> _pageRef;
  engine::Handle<engine::Label> _title, _toplamkazanc;
  // The worn head, body and hand pieces.
  std::array<engine::Handle<itemUi>, item_formulas::kSlots> Ustitemler;
  // Per slot: the tab's indicator, its icon and its list.
  std::array<engine::Handle<engine::Object>, item_formulas::kSlots> btnSecilenGosterge;
  std::array<engine::Handle<engine::Image>, item_formulas::kSlots> btnicons;
  std::array<engine::Handle<engine::Object>, item_formulas::kSlots> Lists;
  // The piece's detail.
  engine::Handle<engine::Object> _oneCikan;
  engine::Handle<engine::Image> _oneCikanFrame, _oneCikanIcon;
  engine::Handle<engine::Label> _oneCikanTitle, _oneCikanLevel, _oneCikanProfit,
      _oneCikanUpgradeText;
  std::array<engine::Handle<engine::Label>, 2> _oneCikanOzellikler;
  // [0] wear, [1] take off.
  std::array<engine::Handle<engine::Object>, 2> _OneCikanGiyCikanBtns;
  // The upgrade page.
  engine::Handle<engine::Object> _UpgradePage;
  engine::Handle<itemlerContent> _UpgradePageContent;
  engine::Handle<engine::Label> _upgTitle, _upgLevel, _upgKalite, _upgSecilen, _upgOnizlemeLevel,
      _upgOnizlemeProfit, _upgLevelFark, _upgProfitFark, _upgButtonText;
  engine::Handle<engine::Image> _upgFrame, _upgIcon;
  engine::Handle<engine::Slider> _upgSlider;
  engine::Handle<engine::Button> _upgButton;
  // The bonus summary.
  engine::Handle<engine::Object> _profitArea;
  engine::Handle<engine::Label> _profitTitle, _profitSubtitle, _profitToplam;
  std::array<engine::Handle<engine::Label>, kBonusLines> _ozelliklerAll;

  void OnEnable() override;
  void Update() override;

  void OpenList(int k);
  void OpenProfitArea();
  void CloseProfitArea();
  // Opens the detail of `piece`, opened from `list` and its tile `tile`.
  void OneCikanAcildi(item* piece, itemlerContent* list, itemUi* tile);
  void itemGiy();
  void itemCikar();
  void UpgradeTiklandi();
  void Upgradeitem();
  void CloseUpgradePage();
  void CloseOneCikan();
  void CloseKiyafet();

  // The fodder selection; a worn piece, the open piece and a piece already chosen are refused.
  bool AddtoList(item* piece);
  void RemovetoList(item* piece);
  // After a change of the selection: the preview from the open piece's level and experience.
  void SecimDegisti();

 private:
  void Topla();
  void Onizleme();
  void FillUpgradePage();
  void FillOneCikan();
  void UstitemleriYaz();
  void ToplamKazanc();
};
