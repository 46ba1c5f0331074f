#pragma once

#include <array>
#include <vector>

#include "engine/Engine.h"

class ChestModel;
class ChesttenCikanitemOzel;
class PageReferences;
class item;
class itemUi;

namespace engine {
class Animator;
class Label;
class ParticleSystem;
}  // namespace engine

// The full-screen equipment-chest page: opens the player's normal chests (3 pieces) and golden
// chests (6 pieces). The chest is taken, its pieces drawn by quality from the equipment-chest
// pools and granted, all in the one step and save-file change that takes it from the stock;
// each tap then shows one piece on a reveal card that flies out of the chest, and those taps
// only show what was granted.
class Chest : public engine::Component {
 public:
  static constexpr int kMostPieces = 6;

  // A piece drawn from the chest on the page, and whether it was new to the player when granted.
  struct Cikan {
    engine::Handle<item> piece;
    bool yeni = false;
  };

  bool Golden = false;
  int chesthakki = 0;
  bool ready = false;
  bool ilktiklama = false;
  int Roll_Type = 0;
  engine::Handle<item> Finded;
  // The pieces of the chest taken, in the order they are shown.
  std::vector<Cikan> cikanlar;

  // The reveal area's six cards, each with its reveal tile and its animation.
  std::array<engine::Handle<ChesttenCikanitemOzel>, kMostPieces> ChestArea;
  std::array<engine::Handle<itemUi>, kMostPieces> _revealTiles;
  std::array<engine::Handle<engine::Animator>, kMostPieces> _revealAnims;
  // [0] normal, [1] golden.
  std::array<engine::Handle<ChestModel>, 2> NormalGolden;
  std::array<engine::Handle<engine::Label>, 2> _confirm;
  std::array<engine::Handle<engine::Object>, 2> _confirmPanels;
  engine::Handle<engine::Label> _kackaldi, _title;
  engine::Handle<engine::Object> _closebtn;
  engine::Handle<engine::ParticleSystem> _clickeffect;
  engine::Handle<PageReferences> _pageRef;

  // Opens the page for a golden (1) or normal (0) chest; nothing opens without such a chest or
  // while another page is open.
  void OpenChest_icon(int golden);
  void ChestClicked();
  // One draw: a roll of 1 to 99 against the thresholds, then a piece of that quality.
  item* FindMeanitem(int rare, int epic, int legend);
  void OpenNewOneinPage();
  void CloseChestPage();
  // Counts a finished chest in "AcilmisToplamKutu".
  void KutuToplam(int i);

  void OnEnable() override;
  void Update() override;

 private:
  int Pieces() const;
  void Reset();
  // Takes the chest from the stock and grants its pieces, in one change of the save file.
  void Take();
  void Counter(int shown);
  engine::Routine NextChest();
  engine::Routine Close();
};
