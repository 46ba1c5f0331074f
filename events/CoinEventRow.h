#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/BuyukParticle.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

class CoinEventPage;

// One row of a coin event's reward list: up to three rewards, free or one of the four paid
// rows, unlocked by the event level that equals its number and collected after the row before
// it. The ladder's and the police's rows differ only in their reward kinds (VerOdulu).
class CoinEventRow : public engine::Component {
 public:
  engine::Handle<CoinEventPage> _manager;
  // 0 free, 1 to 4 the paid row bought with product 1 to 4.
  int parali = 0;
  int odul_1 = 0, odul_2 = 0, odul_3 = 0;
  int odul_1Adet = 0, odul_2Adet = 0, odul_3Adet = 0;
  bool toplandi = false;
  bool firstdone = false;
  int OdulNum = 0;
  engine::Handle<CoinEventRow> _bendenOnceki;
  // A closed placeholder row: it counts as collected and does nothing.
  bool KapaliOlan = false;

  engine::Handle<engine::Label> _odulNum, _free, _varsaHeroinfo, _odulalindi;
  engine::Handle<engine::Object> _lockicon;
  std::array<engine::Handle<engine::Image>, 3> _odulicons;
  std::array<engine::Handle<engine::Label>, 3> _oduladets;
  // The police rows' card images of slots 1 and 2.
  std::array<engine::Handle<engine::Image>, 2> _odulKarakter;
  engine::Handle<engine::Object> OdulAlindi, OdulAlinmadi;
  // The collect or buy button.
  engine::Handle<engine::Button> _button;
  engine::Handle<engine::RectTransform> OdulAlani;

  static constexpr engine::Vec2 kCollectedSize{928, 182.46f};

  // The row's collect or buy button.
  void Collectit();
  // Grants the row: marks it collected, moves the event's row count and grants its rewards.
  void CollectArea();
  // Grants one slot.
  virtual void VerOdulu(int odul, int adet) = 0;
  void CheckData();
  // The image of a reward kind; empty for a kind the page has no image for.
  std::string GetIcon(int odul) const;
  // The set-up of the row's first activation (safe to call again).
  void SetUp();
  bool PreviousCollected() const;

  void OnEnable() override;

 protected:
  // Grants a kind by its content name: a currency, a token, a chest or one of the event's two
  // special cards; false for a kind it does not know (the police's tickets and cards).
  bool Give(std::string_view kind, int amount) const;
  // `amount` copies of card number `card`.
  static void Cards(int card, int amount);
  // The kind that shows no slot, and whether a kind is a card shown by its card image.
  virtual int Yok() const = 0;
  virtual bool CardKind(int odul) const = 0;

 private:
  void ShowSlot(std::size_t slot, int odul, int adet);
  void ShowPrice();
  engine::Routine PriceLater();
};
