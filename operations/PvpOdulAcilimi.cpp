/*
 * Runs one showing of a prize reel from shuffle to payout. OnEnable clears the state of the last
 * showing and starts onEnables, which orders the cells and then sets ready; only then does Baslat
 * start a spin. Update moves the reel until the time is up and calls StopSpin, which stores the
 * chosen cell in selectedPrize and starts the coroutine that displays a copy of it. From then on
 * durduk lets a claim through to OduluAl, which matches the cell's object name against the prize
 * table or the card numbers, and paid_ limits a showing to one payout.
 */
#include "operations/PvpOdulAcilimi.h"

#include <algorithm>
#include <cmath>

#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/BuyukParticle.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/SoundManager.h"
#include "engine/ui/DrawnCopy.h"
#include "engine/ui/RectTransform.h"
#include "monetization/RewardAdsManager.h"

using GM = GameManager;
using engine::SaveFile;

namespace {

enum class Pays {
  Crystal,
  Mcoin,
  Rozet,
  Dig,
  Token2x,
  Token5x,
  TokenSpeed,
  TokenLump,
  Chest,
  Golden
};

// Ties a reel object's name to what it pays. The amount field decides the payout, not the number
// inside the name: "kristal20" pays 5.
struct Prize {
  const char* name;
  Pays pays;
  int amount;
  int chest;  // the card chest's kind, for Pays::Chest
};

// The names must match the reel objects' names exactly, since OduluAl compares them as text. No
// name occurs twice, so a claim matches at most one entry.
constexpr std::array<Prize, 19> kPrizes = {{
    {"kristal20", Pays::Crystal, 5, 0},    {"kristal30", Pays::Crystal, 10, 0},
    {"kristal75", Pays::Crystal, 15, 0},   {"kristal100", Pays::Crystal, 20, 0},
    {"mcoin30", Pays::Mcoin, 60, 0},       {"mcoin100", Pays::Mcoin, 150, 0},
    {"rozet50", Pays::Rozet, 80, 0},       {"rozet200", Pays::Rozet, 200, 0},
    {"kazi10", Pays::Dig, 7, 0},           {"kazi30", Pays::Dig, 15, 0},
    {"para2x", Pays::Token2x, 2, 0},       {"para5x", Pays::Token5x, 1, 0},
    {"sure30per", Pays::TokenSpeed, 1, 0}, {"toplupara", Pays::TokenLump, 1, 0},
    {"chesttype1", Pays::Chest, 1, 1},     {"chesttype2", Pays::Chest, 1, 2},
    {"chesttype3_1", Pays::Chest, 1, 3},   {"chesttype3_2", Pays::Chest, 2, 0},
    {"ekipmanyesil", Pays::Golden, 1, 0},
}};

// Indexed by Prize::chest, as GM::KartChest is, so a chest kind must stay within 0 to 3.
constexpr std::array<const BuyukParticle::Burst*, 4> kChestBursts = {
    &BuyukParticle::Chest1_Particle, &BuyukParticle::Chest2_Particle,
    &BuyukParticle::Chest3_Particle, &BuyukParticle::Chest4_Particle};

void Add(int& counter, int amount, const char* key, const BuyukParticle::Burst& burst) {
  // The sum is formed in 64 bits, so it cannot overflow before the cap applies: 999,999,990 plus
  // 20 is stored as 1,000,000,000.
  counter = static_cast<int>(
      std::min<long long>(static_cast<long long>(counter) + amount, 1'000'000'000));
  // The new total is saved, not the amount added, so the counter must be updated first.
  SaveFile().Set(key, counter);
  BuyukParticle::Playit(burst);
}

void Pay(const Prize& p, int times) {
  // Doubling multiplies the table's amount: "kazi10" gives 7 for a single claim and 14 for a
  // double one.
  const int amount = p.amount * times;
  switch (p.pays) {
    case Pays::Crystal:
      return Add(GM::Crystal, amount, "CRYSTAL", BuyukParticle::Crystal_Particle);
    case Pays::Mcoin:
      return Add(GM::Mcoin, amount, "Mcoin", BuyukParticle::Mcoin_Particle);
    case Pays::Rozet:
      return Add(GM::Rozetcoin, amount, "Rozetcoin", BuyukParticle::Rozet_Particle);
    case Pays::Dig:
      return Add(GM::LootHakki, amount, "LootHakki", BuyukParticle::Kazi_Particle);
    case Pays::Token2x:
      return Add(GM::Token_2xEarningAdet, amount, "Token_2xEarningAdet", BuyukParticle::Token2x);
    case Pays::Token5x:
      return Add(GM::Token_5xEarningAdet, amount, "Token_5xEarningAdet", BuyukParticle::Token5x);
    case Pays::TokenSpeed:
      return Add(GM::Token_ProccesAdet, amount, "Token_ProccesAdet", BuyukParticle::Token30Per);
    case Pays::TokenLump:
      return Add(GM::Token_TopluParaAdet, amount, "Token_TopluParaAdet",
                 BuyukParticle::TokenTopluPara);
    case Pays::Chest: {
      const auto k = static_cast<std::size_t>(p.chest);
      // The temporary key string lives until Add returns, which keeps the pointer from c_str()
      // valid throughout the call.
      return Add(GM::KartChest[k], amount, ("KartChest" + std::to_string(k)).c_str(),
                 *kChestBursts[k]);
    }
    case Pays::Golden:
      return Add(GM::Chest_Golden, amount, "ChestGolden", BuyukParticle::Ekipman2_Particle);
  }
}

}  // namespace

void PvpOdulAcilimi::OnEnable() {
  const Lang& lang = Lang::Get();
  isSpinning = false;
  spinSpeed = 0;
  paid_ = false;
  // A null selection makes every claim method do nothing until StopSpin has picked a cell.
  selectedPrize = nullptr;
  if (_get) _get->text = lang.eldeet();
  if (SaveFile().Exists("NoAds")) {
    if (_getbtn) _getbtn->interactable = false;
    if (_get2x) _get2x->text = "2X " + lang.eldeet();
  } else {
    // Set explicitly, because an earlier showing may have left the button switched off.
    if (_getbtn) _getbtn->interactable = true;
    if (_get2x)
      _get2x->text = (GM::ReklamKuponu <= 0 ? "<sprite=2>2X " : "<sprite=7>2X ") + lang.eldeet();
  }
  // OdulGoster adds a new copy for each prize, so the one from the previous showing has to go
  // first.
  if (shown_) engine::Destroy(shown_.get());
  shown_ = nullptr;
  if (_OdulGoster) _OdulGoster->SetActive(false);
  // Baslat ignores taps until onEnables sets this again, after the cells are laid out and the half
  // second has passed.
  ready = false;
  StartCoroutine(onEnables());
}

engine::Routine PvpOdulAcilimi::onEnables() {
  if (engine::Object* reel = movingPrize.get()) {
    // The reel returns to its origin, since the last spin left it scrolled upwards.
    if (auto* rt = reel->GetComponent<engine::RectTransform>()) rt->anchoredPosition = {};
    // This loop changes only the order of the children; their places on screen follow from that
    // order in the next loop.
    const int n = reel->childCount();
    for (int i = 0; i < n; ++i)
      reel->GetChild(i)->SetSiblingIndex(engine::Random::Range(0, n));
    // The reel's layout: one cell after the other from its top, in the shuffled order.
    for (int i = 0; i < n; ++i) {
      if (auto* cell = reel->GetChild(i)->GetComponent<engine::RectTransform>())
        cell->anchoredPosition.y = -cellHeight * static_cast<float>(i);
    }
    ShowPrizeCards();
  }
  co_await engine::WaitSeconds(0.5f);
  if (_handanim) _handanim->SetActive(true);
  ready = true;
}

// Looks cells up by name, so the shuffled order does not matter. The caller must have checked that
// movingPrize is set.
void PvpOdulAcilimi::ShowPrizeCards() {
  const auto& cards = kartlar::Tumkartlar;
  for (std::size_t k = 0; k < _odulKarts.size(); ++k) {
    // Names count from 1 and the array from 0: _odulKarts[0] belongs to "char1".
    engine::Object* cell = movingPrize->Find("char" + std::to_string(k + 1));
    const int n = _odulKarts[k];
    // A missing cell, a cell without children or a card number outside the list leaves that icon
    // as it was.
    if (!cell || cell->childCount() == 0 || n < 0 || n >= static_cast<int>(cards.size())) continue;
    if (auto* icon = cell->GetChild(0)->GetComponent<engine::Image>())
      icon->sprite = cards[static_cast<std::size_t>(n)]->_icon;
  }
}

void PvpOdulAcilimi::Baslat() {
  if (!ready) return;
  SoundManager::Sfx(SoundManager::_finded);
  durduk = false;
  donustimer = 0;
  if (_handanim) _handanim->SetActive(false);
  // Cleared at once, so a second tap cannot restart a running spin; only the next showing sets it
  // again.
  ready = false;
  isSpinning = true;
  spinSpeed = kStartSpeed;
  ++spins;
}

namespace {

engine::RectTransform* RectOf(engine::Object* o) {
  return o ? o->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void PvpOdulAcilimi::Update() {
  if (!isSpinning) return;
  const float dt = engine::Time::deltaTime();
  donustimer += dt;
  // The timer keeps growing, so the speed drops by more with each frame.
  spinSpeed -= donustimer * (speeds.empty() ? 0.f : speeds[0]);
  engine::Object* reel = movingPrize.get();
  engine::RectTransform* rt = RectOf(reel);
  if (rt && reel->childCount() > 0) {
    // The lower bound holds the reel still once spinSpeed is negative, instead of letting it run
    // backwards. The upper bound limits the travel of one frame.
    rt->anchoredPosition.y += std::clamp(spinSpeed * dt, 0.f, 5e7f);
    // A cell that has left the window at the top goes round to below the last one.
    while (donustimer <= kSpinSeconds) {
      engine::RectTransform* first = RectOf(reel->GetChild(0));
      engine::RectTransform* last = RectOf(reel->GetChild(reel->childCount() - 1));
      // Heights grow upwards from the window's top at 0, and the sum is the cell's lower edge.
      // With the reel at 250, a cell at 0 and 200 tall ends at 50 and wraps; the next, at -200,
      // ends at -150 and stays.
      if (!first || !last || first == last ||
          rt->anchoredPosition.y + first->anchoredPosition.y - first->sizeDelta.y <= 0)
        break;
      first->anchoredPosition.y = last->anchoredPosition.y - cellHeight;
      // Child order must follow the order on screen, because the next pass again takes child 0 as
      // the topmost cell.
      first->gameObject()->SetSiblingIndex(reel->childCount() - 1);
      SoundManager::Sfx(SoundManager::_selam);
    }
  }
  if (donustimer > kSpinSeconds) {
    isSpinning = false;
    // The selection is made before durduk is set, so a claim never sees a stopped reel whose prize
    // is still undecided.
    StopSpin();
    durduk = true;
  }
}

void PvpOdulAcilimi::StopSpin() {
  engine::Object* reel = movingPrize.get();
  engine::RectTransform* rt = RectOf(reel);
  engine::RectTransform* window = rt ? RectOf(reel->parent()) : nullptr;
  if (!window || reel->childCount() == 0) return;
  // The cell whose middle stands nearest to the middle of the window (the first on a tie).
  const float middle = -window->sizeDelta.y / 2;
  float nearest = 0;
  selectedPrize = nullptr;
  for (int i = 0; i < reel->childCount(); ++i) {
    engine::RectTransform* cell = RectOf(reel->GetChild(i));
    if (!cell) continue;
    // With the reel at 250 and a 200 tall cell at -400, the cell's middle is at -250, which is 50
    // away from -300.
    const float d = std::abs(rt->anchoredPosition.y + cell->anchoredPosition.y -
                             cell->sizeDelta.y / 2 - middle);
    // The first usable cell is taken whatever its distance, so the starting 0 in nearest is never
    // compared.
    if (!selectedPrize || d < nearest) {
      selectedPrize = cell->gameObject();
      nearest = d;
    }
  }
  SoundManager::Sfx(SoundManager::_crystal);
  StartCoroutine(OdulGoster());
}

engine::Routine PvpOdulAcilimi::OdulGoster() {
  co_await engine::WaitSeconds(1);
  SoundManager::Sfx(SoundManager::_clap);
  engine::Object* prize = selectedPrize.get();
  if (prize && _OdulGoster) {
    // The whole cell is copied: its icon and its amount are what the reel showed of the prize.
    engine::Object* copy = engine::CopyDrawn(*prize, _OdulGoster.get());
    if (auto* rt = copy->GetComponent<engine::RectTransform>()) {
      // Anchors and pivot move to the centre first; only then does a zero position mean the middle
      // of the view rather than the cell's old place in the reel.
      rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
      rt->anchoredPosition = {};
    }
    copy->transform().set_localPosition({});
    copy->transform().set_localRotation(engine::Quat::Identity());
    copy->transform().set_localScale({1, 1, 1});
    // Kept so that the next OnEnable can destroy it.
    shown_ = copy;
  }
  if (_OdulGoster) _OdulGoster->SetActive(true);
}

void PvpOdulAcilimi::Odulu1xAl() {
  if (selectedPrize && durduk) OduluAl(selectedPrize->name(), 1);
}

// Pays nothing itself: it only asks for the advert, and the double payout comes through
// OdulAlindi2x. Once a prize is paid, no advert is requested.
void PvpOdulAcilimi::Odulu2xAl() {
  if (!selectedPrize || !durduk || paid_) return;
  if (RewardAdsManager* ads = _ads.get()) ads->ShowRewardBasedVideo(15);
}

void PvpOdulAcilimi::OdulAlindi2x() {
  if (selectedPrize && durduk) OduluAl(selectedPrize->name(), 2);
}

void PvpOdulAcilimi::OduluAl(const std::string& odul, int i) {
  if (paid_) return;
  // Set before paying, so a later claim in the same showing returns early whether it is single or
  // double.
  paid_ = true;
  for (const Prize& p : kPrizes) {
    if (odul == p.name) Pay(p, i);
  }
  // Exactly one digit from 1 to 9 is accepted, which keeps the index within 0 to 8: "char3" reads
  // entry 2, while "char10" fails the length test.
  if (odul.size() == 5 && odul.starts_with("char") && odul[4] >= '1' && odul[4] <= '9') {
    const int n = _odulKarts[static_cast<std::size_t>(odul[4] - '1')];
    const auto& cards = kartlar::Tumkartlar;
    if (n >= 0 && n < static_cast<int>(cards.size())) {
      cards[static_cast<std::size_t>(n)]->kartChestlendiXli(i);
      BuyukParticle::Playit(BuyukParticle::_konfeti);
    }
  }
  gameObject()->SetActive(false);
}
