/*
 * Runs the PvP page, from opening it to recording a fight's result. OpenPvpPage checks the
 * conditions, rows are filled from the lists held by PlayerDataFetcher, SelectaEnemy copies one
 * row into the Secilen fields, StartChoosenFightPvp spends a ticket on that copy, and MarkChosen
 * writes the result back to the list entry and the row. The selection is the state shared between
 * these steps, so it has to stay in place until MarkChosen has run. Ticket count and advert
 * allowance live in the save file and are rewritten whenever they change here.
 */
#include "operations/OperationPvp.h"

#include <cmath>
#include <cstdio>

#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/BuyukParticle.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/PageReferences.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "monetization/RewardAdsManager.h"
#include "monetization/inPurchase.h"
#include "operations/BalikTut.h"
#include "operations/OperasyonCharacters.h"
#include "operations/OperasyonLeaderboardTekli.h"
#include "operations/OperationPvpDusmanTekli.h"
#include "operations/PlayerDataFetcher.h"

using GM = GameManager;
using engine::SaveFile;

namespace {

// The stamp is stored as ISO 8601 text and the allowance as an integer. Renaming either key
// orphans the values in existing saves.
constexpr const char* kAdvertStampKey = "PvpReklamPvpBiletiTime";
constexpr const char* kAdvertAllowanceKey = "PvpReklamPvpBiletiHakki";

// An unset handle is skipped, so a page wired without one of its optional objects still works.
void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

// The fraction is cut before the shortening, so 987.9 is formatted from 987 and is never rounded
// up.
std::string Mini(float value) {
  return ShortScaleString::ParseMini_int(std::trunc(value), 2, 1000);
}

// 12.5 becomes "12.50". The largest float has 39 digits before the point, so 64 characters hold
// every finite value.
std::string F2(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

// Card numbers also arrive in other players' records, so a number outside the catalogue yields
// null and callers must test for it. The card stays owned by the catalogue.
const kart* Card(int n) {
  const auto& cards = kartlar::Tumkartlar;
  return n >= 0 && n < static_cast<int>(cards.size()) ? cards[static_cast<std::size_t>(n)].get()
                                                      : nullptr;
}

// One empty seat is enough to fail.
bool SquadSeated() {
  for (const auto& seat : OperasyonCharacters::kartchoosen) {
    if (!seat) return false;
  }
  return true;
}

}  // namespace

// An unknown card number gives an empty string, which callers assign directly as the sprite name.
std::string OperationPvp::CardIcon(int n) {
  const kart* card = Card(n);
  return card ? card->_icon : std::string();
}

// The checks run in a fixed order and the first that fails picks the notice: squad, then
// availability, then name. The reputation label is refreshed whichever branch was taken.
void OperationPvp::OpenPvpPage() {
  const Lang& lang = Lang::Get();
  const PlayerDataFetcher* records = _playerDataOnline.get();
  if (!SquadSeated()) {
    engine::SetText(_aracta4komutanolmali, lang.commandermustbe4());
    if (_aracta4komutanolmali) {
      // The object to switch on sits two levels above the label, so both parents are tested before
      // use.
      engine::Object* notice = _aracta4komutanolmali->gameObject()->parent();
      if (notice && notice->parent()) notice->parent()->SetActive(true);
    }
  } else if (!GM::PvPEnabled || !records || !records->Online()) {
    // Switched off, or no database to play against.
    engine::SetText(_pvpisunderText,
                    inPurchase::internetconnected ? lang.pvpisunder() : lang.checkyourconnect());
    Show(_pvpisundermatience, true);
  } else if (GM::Playername.empty()) {
    Show(_namePvpPage, true);
  } else {
    OpenTab(0);
    gameObject()->SetActive(true);
    Show(_choosingShowPage, false);
  }
  ShowReputation();
}

void OperationPvp::ShowReputation() {
  engine::SetText(_reputationUst, std::to_string(GM::Reputation()));
}

// Refreshes what may have changed since the page was last visible: name, level, tickets and icon.
// CheckTimer limits itself, so calling it on every activation does not mean a database read each
// time.
void OperationPvp::OnEnable() {
  if (PlayerDataFetcher* records = _playerDataOnline.get()) records->CheckTimer();
  Show(_showBiletbitti, false);
  if (_myname) {
    // With rich text off, a tag typed into the name is shown as typed.
    _myname->richText = false;
    _myname->text = GM::Playername;
  }
  const int level = _balikTut ? _balikTut->KarakterLevel : 1;
  engine::SetText(_mylevel, Lang::Get().lv() + " " + std::to_string(level));
  engine::SetText(_biletsayisi, std::to_string(GM::OperasyonBileti()));
  if (_myicon && OperasyonCharacters::kartchoosen[0])
    _myicon->sprite = OperasyonCharacters::kartchoosen[0]->_icon;
  if (firstActivation_) {
    // Cleared before the call, so the one-time setup runs once per page object.
    firstActivation_ = false;
    FirstActivation();
  }
}

// Sets the labels whose text stays fixed while the page lives, then restores the advert allowance
// or renews it, depending on the age of the saved stamp.
void OperationPvp::FirstActivation() {
  const Lang& lang = Lang::Get();
  engine::SetText(_rewardstext, lang.oduller());
  engine::SetText(_movetostore, lang.kaynakyokbtn());
  engine::SetText(_yeterlihakkalmadi, lang.yeterlibiletyok());
  engine::SetText(_reklamizletext, lang.kisabirreklambilet());
  engine::SetText(_toplam, lang.total());
  engine::SetText(_komutanlar, lang.Commanders());
  engine::SetText(_tabTexts[0], lang.yakindakidusman());
  engine::SetText(_tabTexts[1], lang.liderler());
  engine::SetText(_tabTexts[2], lang.mailsrevange());
  engine::SetText(_fightdusmanlar, "<sprite=0>" + lang.fight());

  const auto text = SaveFile().TryLoad<std::string>(kAdvertStampKey);
  const auto stamp = text ? engine::DateTime::ParseIso8601(*text) : std::nullopt;
  // A missing or unreadable stamp counts as 40 hours old. That is past the 20-hour interval, so
  // the branch below grants a full allowance and writes a valid stamp.
  Reklam_lastUpdateTimestamp = stamp ? *stamp : engine::UtcNow() - engine::TimeSpan::FromHours(40);
  const double hours = (engine::UtcNow() - Reklam_lastUpdateTimestamp).TotalHours();
  // Whole hours are compared: 19.9 hours floor to 19 and keep the saved allowance, while 20.0
  // renews it.
  if (std::floor(hours) < ReklamUpdateIntervalHours) {
    // A saved number outside the range is pulled back into it, for example 7 to 3 and -1 to 0.
    bedavabiletreklamhakki = std::clamp(SaveFile().Load(kAdvertAllowanceKey, kAdvertsPerAllowance),
                                        0, kAdvertsPerAllowance);
  } else {
    bedavabiletreklamhakki = kAdvertsPerAllowance;
    Reklam_lastUpdateTimestamp = engine::UtcNow();
    // Stamp and allowance only mean something as a pair, so they are set in one batch.
    SaveFile().Batch([&] {
      SaveFile().Set(kAdvertStampKey, Reklam_lastUpdateTimestamp.ToIso8601());
      SaveFile().Set(kAdvertAllowanceKey, bedavabiletreklamhakki);
    });
  }
  Show(_reklamalani, bedavabiletreklamhakki > 0);
  Reklamtextguncelle();
}

// An index outside 0 to 2 leaves the tabs as they are but still closes the detail view and plays
// the click.
void OperationPvp::OpenTab(int i) {
  if (i >= 0 && i <= 2) {
    Show(_dusmanlarTab, i == 0);
    Show(_rankinTab, i == 1);
    Show(_mailsTab, i == 2);
  }
  Show(_choosingShowPage, false);
  SoundManager::Sfx(SoundManager::_click);
}

// The index is used unchecked on the five rows, so callers must pass 0 to 4.
void OperationPvp::ShowOpponent(int i) {
  const PlayerDataFetcher* records = _playerDataOnline.get();
  OperationPvpDusmanTekli* row = _opponentRows[static_cast<std::size_t>(i)].get();
  if (records && row) row->DataGir(i, records->DusmanlarListe[static_cast<std::size_t>(i)]);
}

// The index is the attack slot, so a row keeps its place even when lower slots are free.
void OperationPvp::ShowAttacker(int s) {
  const PlayerDataFetcher* records = _playerDataOnline.get();
  OperationPvpDusmanTekli* row = _attackerRows[static_cast<std::size_t>(s)].get();
  if (records && row)
    row->DataGir(s, records->PlayeraSaldiranDusmanlarListe[static_cast<std::size_t>(s)]);
}

void OperationPvp::ShowLeader(int k) {
  const PlayerDataFetcher* records = _playerDataOnline.get();
  OperasyonLeaderboardTekli* row = _leaderRows[static_cast<std::size_t>(k)].get();
  if (!records || !row) return;
  const pvp::Leaderboarditem& item = records->LeaderboardListe[static_cast<std::size_t>(k)];
  // Ranks count from one: row 0 shows "1".
  row->Giydir(item.namer, item.reputation, std::to_string(k + 1), item.komutanlar, k);
}

// Copies the row's record into the page and fills the detail view. Because the squad values are
// copies, a list refresh while the view is open does not alter the opponent already chosen.
void OperationPvp::SelectaEnemy(const OperationPvpDusmanTekli& row) {
  const pvp::Dusmanlar& d = row.data;
  const Lang& lang = Lang::Get();
  Secilen_Uniqueid = d.uniqueId;
  Secilen_namer = d.namer;
  Secilen_reputation = d.reputation;
  Secilen_level = d.level;
  for (std::size_t k = 0; k < 4; ++k)
    Secilen_komutan[k] = d.komutanlar[k];
  _Secilen_iconSprite = CardIcon(d.komutanlar[0]);
  if (_Secilen_icon) _Secilen_icon->sprite = _Secilen_iconSprite;
  _Secilen_Num = row.MyNumSiralama;
  _Secilen_SonSavaslar = d.SonSavaslar;
  _Secilen_SonSavasids = d.SonSavasids;
  for (int k = 0; k < 4; ++k) {
    // Seat values are ordered strength, health, regeneration, combo, stun, the order in which
    // PlayerDataFetcher::CalculateCharacterStats builds them. Changing one side means changing the
    // other.
    const pvp::SeatValues& seat = d.Seat(k);
    const auto n = static_cast<std::size_t>(k);
    SecilenKart_STRs[n] = seat[0];
    SecilenKart_HPs[n] = seat[1];
    SecilenKart_REGENs[n] = seat[2];
    SecilenKart_COMBOs[n] = seat[3];
    SecilenKart_STUNs[n] = seat[4];
    engine::SetText(_Secilen_komutan_str[n], Mini(seat[0]));
    engine::SetText(_Secilen_komutan_hp[n], Mini(seat[1]));
    const kart* card = Card(d.komutanlar[n]);
    if (_Secilen_komutanicon[n]) _Secilen_komutanicon[n]->sprite = card ? card->_icon : "";
    // An unknown card keeps the previous back. A known one has its quality clamped to the four
    // backs, so quality 5 would use back 3.
    if (_Secilen_Karttypeback[n] && card)
      _Secilen_Karttypeback[n]->sprite =
          _kartlartypebacks[static_cast<std::size_t>(std::clamp(card->kaliteNum, 0, 3))];
  }
  if (_Secilen_name) {
    _Secilen_name->richText = false;
    _Secilen_name->text = d.namer;
  }
  engine::SetText(_Secilen_reputation, std::to_string(d.reputation));
  engine::SetText(_Secilen_level, lang.lv() + " " + std::to_string(d.level));
  engine::SetText(_Secilen_totaldamage, Mini(d.totalDamage));
  engine::SetText(_Secilen_totalhp, Mini(d.totalHp));
  engine::SetText(_Secilen_totalregen, "%" + F2(d.totalRegen));
  engine::SetText(_Secilen_totalcombo, "%" + F2(d.totalCombo));
  engine::SetText(_Secilen_totalstun, "%" + F2(d.totalStun));
  _Secilen_revange = row.revange;
  Show(_choosingShowPage, true);
  // A revenge offers 10 points and an ordinary fight 5; the label then reads "+10" or "+5".
  verilecekReputation = row.revange ? 10 : 5;
  engine::SetText(_verilecekreputation, "+" + std::to_string(verilecekReputation));
}

// Does nothing while a battle is running or before an opponent was chosen. Without tickets it
// shows the out-of-tickets panel instead.
void OperationPvp::StartChoosenFightPvp() {
  if (PageReferences::OperasyonBolgesindeSavastayim || Secilen_Uniqueid.empty()) return;
  if (GM::OperasyonBileti() <= 0) {
    Show(_showBiletbitti, true);
    return;
  }
  BalikTut* base = _balikTut.get();
  if (!base) return;
  base->FishingBaslat(true);
  // The flag tells whether the battle really began. If it is still false, the method leaves here,
  // so no ticket is spent and the page stays open.
  if (!PageReferences::OperasyonBolgesindeSavastayim) return;
  ++fightsStarted;
  GM::OperasyonBileti(GM::OperasyonBileti() - 1);
  SaveFile().Set("OperasyonBileti", GM::OperasyonBileti());
  gameObject()->SetActive(false);
  Show(_choosingShowPage, false);
}

void OperationPvp::MarkChosen(int result) {
  PlayerDataFetcher* records = _playerDataOnline.get();
  if (!records) return;
  // Both row arrays hold five entries, so the clamp keeps the index valid for either tab.
  const auto n = static_cast<std::size_t>(std::clamp(_Secilen_Num, 0, 4));
  if (result == 1) ++pvpWins;
  if (_Secilen_revange) {
    records->PlayeraSaldiranDusmanlarListe[n].kazandinKaybettin = 1;
    if (OperationPvpDusmanTekli* row = _attackerRows[n].get()) row->kaybettinkazandin = 1;
    // Revange finds the attacker through Secilen_Uniqueid, so the selection must still be the
    // opponent just fought.
    records->Revange();
    return;
  }
  records->DusmanlarListe[n].kazandinKaybettin = result;
  if (OperationPvpDusmanTekli* row = _opponentRows[n].get()) {
    // The row holds the result twice: its own field drives the button and result text, and the
    // copy in data is what a later selection would read.
    row->kaybettinkazandin = result;
    row->data.kazandinKaybettin = result;
    row->GetKaybettinKazandin();
  }
  // Saved before the network call, so the local result does not depend on the opponent's record
  // being reached.
  records->SaveOpponents();
  if (result == 1) records->UpdateMyEnemysReputation();
}

// Only starts the advert; tickets and allowance change in Reklamizlendi.
void OperationPvp::BileticinReklamizle() {
  if (bedavabiletreklamhakki <= 0) return;
  if (RewardAdsManager* ads = _rewardAds.get()) ads->ShowRewardBasedVideo(16);
}

// With 1 ticket and 3 adverts left, this ends at 3 tickets and 2 adverts. The stamp is not
// touched, so the 20 hours run from the last renewal and not from the last advert.
void OperationPvp::Reklamizlendi() {
  GM::OperasyonBileti(GM::OperasyonBileti() + kTicketsPerAdvert);
  bedavabiletreklamhakki -= 1;
  SaveFile().Batch([&] {
    SaveFile().Set("OperasyonBileti", GM::OperasyonBileti());
    SaveFile().Set(kAdvertAllowanceKey, bedavabiletreklamhakki);
  });
  BuyukParticle::Playit(BuyukParticle::OperasyonBilet);
  if (bedavabiletreklamhakki <= 0) Show(_reklamalani, false);
  engine::SetText(_biletsayisi, std::to_string(GM::OperasyonBileti()));
  Reklamtextguncelle();
}

void OperationPvp::Reklamtextguncelle() {
  const Lang& lang = Lang::Get();
  // The presence of the key decides, whatever value is stored under it.
  if (SaveFile().Exists("NoAds")) {
    engine::SetText(_reklambtntext, lang.free());
  } else {
    engine::SetText(_reklambtntext,
                    (GM::ReklamKuponu <= 0 ? "<sprite=2>" : "<sprite=7>") + lang.eldeet());
  }
  // The 3 is literal text and has to follow kAdvertsPerAllowance if that changes.
  engine::SetText(_reklamadetkaldi, std::to_string(bedavabiletreklamhakki) + "/3");
}

void OperationPvp::CloseKaynakyok() {
  Show(_showBiletbitti, false);
}

void OperationPvp::ClosePvpPage() {
  gameObject()->SetActive(false);
  Show(_choosingShowPage, false);
}

void OperationPvp::CloseChoosingPage() {
  Show(_choosingShowPage, false);
}
