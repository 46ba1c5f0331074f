#pragma once

#include <array>
#include <vector>

#include "engine/Engine.h"

class ChestModel;
class KartChestTile;
class PageReferences;
class kart;

namespace engine {
class Animator;
class Button;
class Image;
class Label;
class ParticleSystem;
}  // namespace engine

// The chest event's page: sells event chests for crystals and opens them, each with six
// commander cards drawn by rarity (rare, epic and legendary from the card chests' pools of the
// current age, and the event's own exclusive cards), a lump of money and some special coins. The
// stock outlives the event's runs ("EventChest"). A chest is drawn and granted whole, with the
// stock it is taken from, in one change of the save file at its first tap (or at open-all); the
// taps that follow only show it, one card a tap, then the money, then the coins.
class EventChestKart : public engine::Component {
 public:
  static constexpr int kCards = 6;
  // The rarities the roll walks, in the roll table's order.
  enum Rarity { Rare, Epic, Legendary, Exclusive, kRarities };

  // A way to buy chests: so many chests for so many crystals.
  struct Fiyat {
    int adet = 0;
    int crystal = 0;
  };
  // A card drawn from the chest, with the rarity it was drawn as.
  struct Cikan {
    engine::Handle<kart> card;
    int rarity = Rare;
  };

  // Event chests opened in this run (the headless summary's count).
  static inline int opened = 0;

  // Set with the page, from content.
  std::array<Fiyat, 2> fiyatlar{};
  std::array<float, kRarities> table{};
  std::vector<engine::Handle<kart>> _eventchestkarts;

  int chesthakki = 0;
  bool ready = false;
  bool ilktiklama = false;
  bool sonodulverildi = false;
  float clickdelay = 0;
  double parasi = 0;
  int mcoini = 0;
  engine::Handle<kart> Finded;
  float diceRoll = 0;
  float total = 0;
  // The cards of the chest taken, in the order they are shown.
  std::vector<Cikan> cikanlar;

  engine::Handle<engine::Button> _chestbtn;
  engine::Handle<ChestModel> ChestAnims;
  // The single-card display.
  engine::Handle<engine::Object> _kartarea;
  engine::Handle<engine::Animator> _kartareaanim;
  engine::Handle<engine::Label> _kartisim, _kartne;
  engine::Handle<engine::Image> _komutanicon, _karttypecolor;
  std::array<engine::Handle<engine::Image>, 3> _kartlightcolor;
  engine::Handle<engine::Label> _parasi, _mcoini;
  engine::Handle<engine::Object> _parasiobj, _mcoiniobj;
  // The all-at-once display, its six slots and its extras.
  engine::Handle<engine::Object> parentTopluAcilim;
  std::array<engine::Handle<KartChestTile>, kCards> _topluKartlar;
  engine::Handle<engine::Label> _parasiTopluAcilim, _mcoiniTopluAcilim;
  engine::Handle<engine::Object> _parasiobjTopluAcilim, _mcoiniobjTopluAcilim;
  engine::Handle<engine::Object> topluacilimbtn;
  // The confirm button's label; its parent is the button.
  engine::Handle<engine::Label> _confirm;
  engine::Handle<engine::Object> _closebtn, _payandgo;
  // The stock label; its parent is the stock badge.
  engine::Handle<engine::Label> _Adet;
  engine::Handle<engine::ParticleSystem> _clickParticle;
  engine::Handle<engine::Object> _infobtnustu, _lightChestustu;
  engine::Handle<engine::Label> _titlebuy, _subtitlebuy, _eventtime;
  engine::Handle<PageReferences> _pageRef;

  // Buys `adet` chests at the price of the way that sells that many; any other count does
  // nothing, and crystals short open the resources-short pop-up.
  void BuyChest(int adet);
  void ChestClicked();
  void TopluAcilimTiklandi();
  void OpenNewOneinPage();
  void OpenChest_icon();
  void OpenitEventten(engine::Object* gameobj);
  void CloseChestPage();
  // One card of the roll; no card only when every pool is empty (content refuses that).
  Cikan RarityFind();

  void Start() override;
  void OnEnable() override;
  void Update() override;

  static void ResetStatics() { opened = 0; }

 private:
  void Resetle();
  // Takes a chest from the stock: draws and grants its cards and pays its extras, in one change
  // of the save file. False when there is none to take.
  bool Take();
  void ShowCard(const Cikan& cikan);
  void Finish();
  void ShowStock(bool shown);
  engine::Routine Particles(bool coins);
  engine::Routine NextChest();
};
