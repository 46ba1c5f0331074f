/*
 * Counts play time until a walker is due, sends it out, and then stands still until its page is
 * closed. `gitti` is the switch between the two states: Update sets it, and Hide clears it for
 * both the paid and the unpaid ending.
 */
#include "monetization/KristalReklami.h"

#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/SoundManager.h"
#include "monetization/AdvertOfferFormulas.h"
#include "monetization/ReklamAdam.h"
#include "monetization/inPurchase.h"

using GM = GameManager;

void KristalReklami::Start() {
  gitti = false;
  if (_reklamizle) _reklamizle->text = Lang::Get().reklamizle();
  if (_title) _title->text = Lang::Get().reklamkristaltext();
}

void KristalReklami::Update() {
  if (gitti) return;
  timer += engine::Time::deltaTime();
  // The timer keeps running in earlier ages, so a wait already over sends the walker as soon as
  // the third age is reached.
  if (timer <= kWait || GM::BulunduguBolum < kFirstAge) return;
  if (_kristal)
    _kristal->text =
        "<sprite=1>" +
        std::to_string(advert_offers::WalkerCrystals(GM::Permanent_ReklamKazanciArtisi));
  if (ReklamAdam* walker = _kristalAdam.get()) {
    walker->gameObject()->SetActive(true);
    walker->Git();
  }
  timer = 0;
  gitti = true;
}

void KristalReklami::Hide() {
  GM::PageAcildi = false;
  // Only the child is hidden; this object stays active so that Update can time the next walker.
  if (gameObject()->childCount() > 0) gameObject()->GetChild(0)->SetActive(false);
  gitti = false;
}

void KristalReklami::Reklamizlendi() {
  const int crystals = advert_offers::WalkerCrystals(GM::Permanent_ReklamKazanciArtisi);
  GM::Crystal += crystals;
  // Every crystal grant but the daily and online gifts counts for the crystal mission.
  engine::SaveFile().Batch([crystals] {
    engine::SaveFile().Set("CRYSTAL", GM::Crystal);
    inPurchase::Crystaltoplandi(crystals);
  });
  timer = 0;
  Hide();
  SoundManager::Sfx(SoundManager::_click);
}

void KristalReklami::Closeit() {
  Hide();
  SoundManager::Sfx(SoundManager::_close);
}
