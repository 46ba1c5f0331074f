// The operation base's part of the post-battle chest and the reward track: the choice page after
// a PvE win, the chest it opens, and the track's display and payment.
#include <string>

#include "core/Lang.h"
#include "core/SoundManager.h"
#include "monetization/RewardAdsManager.h"
#include "operations/BalikChestOpen.h"
#include "operations/BalikTut.h"
#include "operations/OperasyonOdulilerlemesi.h"

namespace {

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

void Click() {
  if (SoundManager* s = SoundManager::instance.get()) s->AmbienceEffectSfx({SoundManager::_click});
}

}  // namespace

// The odds on the labels are the chest's published texts; the draw decides what comes out.
void BalikTut::ChestTexts() {
  const Lang& lang = Lang::Get();
  const std::string odds = lang.cikmaihtimali();
  engine::SetText(_rewardshow_title, lang.yakaladin());
  engine::SetText(_rewardshow_subtitle, lang.odulunusec());
  engine::SetText(_rewardNormal[0], odds + ": <sprite=0>80%");
  engine::SetText(_rewardNormal[1], odds + ": <sprite=6>20%");
  engine::SetText(_rewardNormal[2], odds + ": <sprite=1>10%");
  engine::SetText(_rewardNormal[3], lang.esyayukseltmekagidi1());
  engine::SetText(_rewardbtnnormal, lang.eldeet());
  engine::SetText(_rewardRare[0], odds + ": <sprite=0>100%");
  engine::SetText(_rewardRare[1], odds + ": <sprite=6>70%");
  engine::SetText(_rewardRare[2], odds + ": <sprite=1>50%");
  engine::SetText(_rewardRare[3], lang.esyayukseltmekagidi1());
  engine::SetText(_rewardRare[4], lang.esyayukseltmekagidi2());
}

void BalikTut::OpenChestChoice() {
  chestPending_ = true;
  Show(_rewardShow, true);
}

void BalikTut::RewardSeciyorum(bool normal) {
  // One chest a win: a late advert reward or a second tap opens nothing more.
  if (!chestPending_) return;
  chestPending_ = false;
  if (BalikChestOpen* chest = _chestsc.get())
    chest->table = normal ? dig_formulas::kNormalChest : dig_formulas::kRareChest;
  Show(_chestsc ? _chestsc->_chests[0] : engine::Handle<engine::Object>{}, normal);
  Show(_chestsc ? _chestsc->_chests[1] : engine::Handle<engine::Object>{}, !normal);
  Show(_chestArea, true);
  Show(_rewardShow, false);
  Click();
}

void BalikTut::RewardizleYumurta() {
  if (RewardAdsManager* ads = _ads.get()) ads->ShowRewardBasedVideo(12);
  Click();
}

void BalikTut::ShowRewardTrack() {
  if (OperasyonOdulilerlemesi* track = _MiniOduls.get()) track->GosteriCek();
}

void BalikTut::PayRewardTrack() {
  if (OperasyonOdulilerlemesi* track = _MiniOduls.get()) track->VerOdulu();
}
