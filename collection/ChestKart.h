#pragma once

#include <array>
#include <string>
#include <vector>

#include "collection/CardFormulas.h"
#include "engine/Engine.h"

class ChestModel;
class KartChestTile;
class PageReferences;
class RateEnabler;
class kart;
class kartlar;

namespace engine {
class Animator;
class Image;
class Label;
class LayoutGroup;
class ParticleSystem;
}  // namespace engine

// The full-screen card-chest page: opens one commander-card chest of a kind (0 wooden, 1 silver,
// 2 ruby, 3 golden) from the player's stock. The chest is taken, its cards drawn by rarity from
// the chest pools of the current age and granted, with its money and special-coin extras, all in
// the one step and save-file change that takes it from the stock; the player then sees the
// cards one per tap (then the money, then the coins) or all at once, and those taps only show
// what was granted. The page counts the chests opened, reports them to the radar challenge and
// arms the rating prompt on the fifth chest since the scene started.
class ChestKart : public engine::Component {
 public:
  static constexpr int kMostCards = card_formulas::kCardsPerChest.back();

  // A card drawn from the chest on the page, with the tier it shows (0 rare, 1 epic, 2 legendary;
  // the tutorial's card shows as rare).
  struct Cikan {
    engine::Handle<kart> card;
    int tier = 0;
  };

  int ChestType = 0;
  engine::Handle<kart> Finded;
  int chesthakki = 0;
  bool ready = false;
  bool ilktiklama = false;
  std::array<float, 4> table{};
  float total = 0;
  float diceRoll = 0;
  float clickdelay = 0;
  // The chest's pictures by kind, closed and open (sprite names).
  std::array<std::string, card_formulas::kChestKinds> kapalihalichest{}, acikhalichest{};
  double parasi = 0;
  int mcoini = 0;
  bool sonodulverildi = false;
  engine::Handle<kart> _guideCikanKartilk;
  int suanacilankartforRate = 0;
  // The cards of the chest taken, in the order they are shown.
  std::vector<Cikan> cikanlar;

  // The card collection, whose weights and pools the draws use.
  engine::Handle<kartlar> _kartlar;
  engine::Handle<ChestModel> _chest;
  engine::Handle<engine::Object> _lightChestustu, _closebtn;
  engine::Handle<engine::Label> _title;
  // The odds of the kind by rarity: its caption and "%" with its weight.
  std::array<engine::Handle<engine::Label>, 3> _kaliteYazilari, _yuzdeler;
  // The single-card display.
  engine::Handle<engine::Object> _kartarea;
  engine::Handle<engine::Animator> _kartareaanim;
  engine::Handle<engine::Label> _kartisim, _kartne;
  engine::Handle<engine::Image> _komutanicon, _karttypecolor;
  std::array<engine::Handle<engine::Image>, 3> _kartlightcolor;
  // The extras of the tap-by-tap display and of the open-all grid.
  engine::Handle<engine::Object> _parasiobj, _mcoiniobj, _topluparasiobj, _toplumcoiniobj;
  engine::Handle<engine::Label> _parasi, _mcoini, _topluparasi, _toplumcoini;
  // The open-all grid, its tiles and its button.
  engine::Handle<engine::Object> _topluAcilim, _toplubtn;
  engine::Handle<engine::Label> _toplubtnText;
  engine::Handle<engine::LayoutGroup> _topluLayout;
  std::array<engine::Handle<KartChestTile>, kMostCards> _topluKartlar;
  engine::Handle<engine::Object> _confirmPanel;
  engine::Handle<engine::Label> _confirmText;
  engine::Handle<engine::ParticleSystem> _clickeffect;
  engine::Handle<RateEnabler> _rateEnabler;
  engine::Handle<PageReferences> _pageRef;

  // The tutorial's first-card lesson (the tutorial's flag Komutaniver): while it is on, every
  // card a chest draws is the tutorial's fixed card. The tutorial turns it on when its player
  // presses the card chest and off as the lesson moves on; the page turns it off when the last
  // chest of its kind has been opened.
  static void TutorialCardLesson(bool on);
  static bool TutorialCardLessonOn() { return Komutaniver; }

  // Opens the page for a chest of kind `hangi`; nothing opens without a chest of that kind or
  // while another page is open.
  void OpenChest_icon(int hangi);
  void ChestClicked();
  void TopluAcilimTiklandi();
  void OpenNewOneinPage();
  void CloseChestPage();
  // One draw of the chest of kind `kasanum` (the tutorial's card while its lesson is on); no
  // card when the chest's pools are all empty.
  Cikan RarityFind(int kasanum);
  // The same draw without the tutorial's card, for the open-all grid.
  Cikan RarityFindTopluAcilim(int kasanum);
  // Counts a finished chest in "AcilmisToplamKutu".
  void KutuToplam(int i);

  void OnEnable() override;
  void Update() override;

  static void ResetStatics() { Komutaniver = false; }

 private:
  static inline bool Komutaniver = false;

  int Cards() const;
  void Resetle();
  // Takes the chest from the stock: draws and grants its cards and pays its extras, in one
  // change of the save file.
  void Take(bool toplu);
  void ShowCard(const Cikan& cikan);
  void Finish();
  engine::Routine Particles(bool coins);
  engine::Routine NextChest();
};
