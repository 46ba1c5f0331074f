/*
 * Runs the page where crystals buy bonus tokens and loot rights and where tokens are used.
 * Purchases go through Buy and the three timed tokens through Spend, while the lump sum has its
 * own path because it pays money. The counts live in GameManager and are mirrored to the save
 * file, and GetData redraws the rows after each change. The page holds the shared PageAcildi flag
 * from opening until its delayed close.
 */
#include "monetization/BonusesExtraPage.h"

#include "core/BuyukParticle.h"
#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/PageReferences.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "engine/math/Saturate.h"
#include "progression/PowerUpTimers.h"

using GM = GameManager;
using engine::SaveFile;

namespace {

constexpr const char* kShine = "Base Layer.shineforanimaction";

}  // namespace

void BonusesExtraPage::Openit() {
  // Refuses while another page is open, while CameraHandler::flag is set, or until the click timer
  // has passed 0.2. Closeit sets that timer to zero, so the click that closes the page cannot open
  // it again at once.
  if (GM::PageAcildi || CameraHandler::flag || CameraHandler::lokasyonclicktimer <= 0.2f) return;
  gameObject()->SetActive(true);
  GM::PageAcildi = true;
  SoundManager::Sfx(SoundManager::_click);
}

// Takes over from a page that is already open, so PageAcildi is not tested here: it would normally
// be set.
void BonusesExtraPage::OpenitSayfadan(engine::Object* closed) {
  if (closed) closed->SetActive(false);
  gameObject()->SetActive(true);
  GM::PageAcildi = true;
  SoundManager::Sfx(SoundManager::_click);
}

void BonusesExtraPage::Start() {
  const Lang& lang = Lang::Get();
  engine::SetText(_headtitle, lang.bonusheadtitle());
  engine::SetText(_headsubtitle, lang.bonusheadsubtitle());
  engine::SetText(_titles[X2], "<sprite=0>" + lang.bonus_2xtitle());
  engine::SetText(_subtitles[X2], lang.bonus_2xsubtitle());
  engine::SetText(_titles[X5], "<sprite=0>" + lang.bonus_5xtitle());
  engine::SetText(_subtitles[X5], lang.bonus_5xsubtitle());
  engine::SetText(_titles[Per30], "<sprite=4>" + lang.bonus_30pertitle());
  engine::SetText(_subtitles[Per30], lang.bonus_30persubtitle());
  engine::SetText(_titles[TopluPara], "<sprite=0>" + lang.bonus_topluparatitle());
  engine::SetText(_kaziTitle, "<sprite=8>" + lang.bonus_kazihakititle());
  engine::SetText(_kaziSubtitle, lang.bonus_kazihakisubtitle());
  // The loop below runs over _prices, so this array needs an entry for each of its slots, in the
  // same order.
  const int prices[] = {kristal2xfiyat, kristal5xfiyat, kristal30perfiyat, kristalTopluparaperfiyat,
                        kristalKazi};
  for (std::size_t i = 0; i < _prices.size(); ++i)
    engine::SetText(_prices[i], "<sprite=1>" + std::to_string(prices[i]));
  for (const auto& use : _useTexts)
    engine::SetText(use, lang.kullan());
}

void BonusesExtraPage::OnEnable() {
  GM::inapplookingforCash = true;
  PageReferences::tamsayfa = true;
  // Worked out once per opening, so the sum shown is the sum TopluParaKullan pays, even if income
  // changes meanwhile. With toplamsaniyelikkazanc at 10 and BulunduguBolum at 3 it is 345000 +
  // 4200 = 349200.
  dakika20kazanc = engine::Saturated(GM::toplamsaniyelikkazanc * 60 * 23 * 10 * 2.5 +
                                     GM::BulunduguBolum * 1400.0);
  engine::SetText(_subtitles[TopluPara],
                  Lang::Get().bonus_topluparasubtitle() + " <sprite=0>" +
                      ShortScaleString::parseDouble(dakika20kazanc, 1, 1000000, false));
  if (_infoAnaSayfa) _infoAnaSayfa->SetActive(false);
  GetData();
}

// Each row shows either its use button, with at least one token held, or its buy button. The loot
// rights have no row here.
void BonusesExtraPage::GetData() {
  const int counts[kRows] = {GM::Token_2xEarningAdet, GM::Token_5xEarningAdet,
                             GM::Token_ProccesAdet, GM::Token_TopluParaAdet};
  for (std::size_t i = 0; i < kRows; ++i) {
    if (_useButtons[i]) _useButtons[i]->SetActive(counts[i] > 0);
    if (_buyButtons[i]) _buyButtons[i]->SetActive(counts[i] <= 0);
    // The row number doubles as the sprite number, so reordering the rows changes the icons too.
    engine::SetText(_counts[i], "<sprite=" + std::to_string(i) + ">1/" + std::to_string(counts[i]));
  }
}

void BonusesExtraPage::Update() {
  const float factors[3] = {GM::BonusToken2x, GM::BonusToken5x, GM::BonusToken30Percent};
  const PowerUpTimers* timers = _poweruptimers.get();
  // An empty handle for the case without timers: the sources can then be followed without a null
  // test, and the label shows just the icon.
  const engine::Handle<engine::Label> none;
  const engine::Handle<engine::Label>* sources[3] = {
      timers ? &timers->_token2x_earnkackaldi : &none,
      timers ? &timers->_token5x_earnkackaldi : &none,
      timers ? &timers->_token30Procces_earnkackaldi : &none};
  for (std::size_t i = 0; i < 3; ++i) {
    engine::Label* label = _timers[i].get();
    if (!label) continue;
    const bool running = factors[i] > 0;
    if (running) label->text = "<sprite=4>" + (*sources[i] ? (*sources[i])->text : "");
    // The label's parent is switched rather than the label, so whatever surrounds the countdown
    // disappears with it once the factor is no longer above zero.
    if (engine::Object* parent = label->gameObject()->parent()) parent->SetActive(running);
  }
}

// `count` is the live GameManager counter and `key` its save entry; the two must belong together.
// Returns false with nothing changed when crystals are short, and opens the KaynakAc page if it
// can. Holding exactly the price is enough.
bool BonusesExtraPage::Buy(int& count, int amount, const char* key, int price) {
  if (GM::Crystal < price) {
    if (PageReferences* pages = _pageRef.get()) pages->KaynakAc();
    return false;
  }
  // The goods and the payment are written in the same batch, so keep both counters together when
  // changing this.
  SaveFile().Batch([&] {
    count += amount;
    SaveFile().Set(key, count);
    GM::Crystal -= price;
    SaveFile().Set("CRYSTAL", GM::Crystal);
  });
  ++crystalBuys;
  return true;
}

void BonusesExtraPage::X2EarningAl() {
  if (!Buy(GM::Token_2xEarningAdet, 1, "Token_2xEarningAdet", kristal2xfiyat)) return;
  BuyukParticle::Playit(BuyukParticle::Token2x);
  SoundManager::Sfx(SoundManager::_bass);
  GetData();
}

void BonusesExtraPage::X5EarningAl() {
  if (!Buy(GM::Token_5xEarningAdet, 1, "Token_5xEarningAdet", kristal5xfiyat)) return;
  BuyukParticle::Playit(BuyukParticle::Token5x);
  SoundManager::Sfx(SoundManager::_bass);
  GetData();
}

void BonusesExtraPage::Per30Al() {
  if (!Buy(GM::Token_ProccesAdet, 1, "Token_ProccesAdet", kristal30perfiyat)) return;
  BuyukParticle::Playit(BuyukParticle::Token30Per);
  SoundManager::Sfx(SoundManager::_bass);
  GetData();
}

void BonusesExtraPage::TopluParaTokenAl() {
  if (!Buy(GM::Token_TopluParaAdet, 1, "Token_TopluParaAdet", kristalTopluparaperfiyat)) return;
  SoundManager::Sfx(SoundManager::_bass);
  GetData();
}

void BonusesExtraPage::KaziHakkiAl() {
  // One purchase adds 20 rights, unlike the tokens, which come singly.
  if (!Buy(GM::LootHakki, 20, "LootHakki", kristalKazi)) return;
  BuyukParticle::Playit(BuyukParticle::Kazi_Particle);
  SoundManager::Sfx(SoundManager::_crystal);
  SoundManager::Sfx(SoundManager::_bass);
  GetData();
}

// Shared by the three timed tokens. `use` starts the effect on the timers, and `shine` may be
// null. Returns false, with nothing touched, when no token is left.
bool BonusesExtraPage::Spend(int& count, const char* key, engine::Animator* shine,
                             void (*use)(PowerUpTimers&)) {
  if (count <= 0) return false;
  PowerUpTimers* timers = _poweruptimers.get();
  SaveFile().Batch([&] {
    // The effect runs inside the batch, so saves it makes fall into the same batch as the lowered
    // token count.
    if (timers && use) use(*timers);
    count -= 1;
    SaveFile().Set(key, count);
  });
  if (shine) shine->Play(kShine);
  SoundManager::Sfx(SoundManager::_crystal);
  // Using the last token turns the row's use button back into a buy button.
  GetData();
  return true;
}

void BonusesExtraPage::X2EarningKullan(engine::Animator* shine) {
  Spend(GM::Token_2xEarningAdet, "Token_2xEarningAdet", shine,
        [](PowerUpTimers& p) { p.x2TokenKullanildi(); });
}

void BonusesExtraPage::X5EarningKullan(engine::Animator* shine) {
  Spend(GM::Token_5xEarningAdet, "Token_5xEarningAdet", shine,
        [](PowerUpTimers& p) { p.x5TokenKullanildi(); });
}

void BonusesExtraPage::Per30Kullan(engine::Animator* shine) {
  Spend(GM::Token_ProccesAdet, "Token_ProccesAdet", shine,
        [](PowerUpTimers& p) { p.Speed30TokenKullanildi(); });
}

void BonusesExtraPage::TopluParaKullan(engine::Animator* shine) {
  // Guards against a tap that arrives after the last token is gone, which would pay out and leave
  // a negative count.
  if (GM::Token_TopluParaAdet <= 0) return;
  GM::AddMoney(dakika20kazanc);
  GM::Token_TopluParaAdet -= 1;
  // Money and count have already changed in memory; this batch stores both, so the payout and the
  // spent token are saved together.
  SaveFile().Batch([] {
    GM::SavePara();
    SaveFile().Set("Token_TopluParaAdet", GM::Token_TopluParaAdet);
  });
  SoundManager::Sfx(SoundManager::_crystal);
  BuyukParticle::Playit(BuyukParticle::Para_Particle);
  if (shine) shine->Play(kShine);
  ++lumpSumsUsed;
  GetData();
}

void BonusesExtraPage::Closeit() {
  SoundManager::Sfx(SoundManager::_close);
  CameraHandler::lokasyonclicktimer = 0;
  // The sound and the timer reset happen at once, while the page itself stays for another 0.15
  // seconds.
  StartCoroutine(CloseLater());
}

engine::Routine BonusesExtraPage::CloseLater() {
  co_await engine::WaitSeconds(0.15);
  // Cleared only after the wait, so Openit keeps refusing while this page is still visible.
  GM::PageAcildi = false;
  // The page reference is optional; without it the page still hides itself below.
  if (PageReferences* pages = _pageRef.get()) pages->A_PageKapat();
  gameObject()->SetActive(false);
}
