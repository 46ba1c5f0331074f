/*
 * Adds to a battle what PvP needs, from the names on the screen to the settled reputation.
 * PvpSetUp fills the labels and starts the timed intro, and PvpEnemies turns the chosen record
 * into units that join the enemy's list and pools. PvpResult changes and saves the reputation,
 * then a coroutine swaps the result view for the closing animation; PvpCleanUp destroys the copied
 * models. The methods share the page behind _operationPvp and the handles in _pvpCopies, and a
 * missing page is tolerated throughout.
 */
#include <algorithm>

#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/FalseDestroyLater.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "engine/render/Shape.h"
#include "operations/BalikTut.h"
#include "operations/FishingScene.h"
#include "operations/KomutanKontrol.h"
#include "operations/OperasyonCharacters.h"
#include "operations/OperationPvp.h"
#include "operations/PlayerDataFetcher.h"

// The PvP road of the operation area's battle.

using GM = GameManager;
using engine::SaveFile;

namespace {

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

// With `plain` set, rich text is off, so a player name that contains markup characters shows them
// as typed instead of changing the label's look.
void Text(const engine::Handle<engine::Label>& label, const std::string& text, bool plain = false) {
  if (!label) return;
  label->richText = !plain;
  label->text = text;
}

// The copy and everything under it stand on the layer.
void OnLayer(engine::Object* o, int layer) {
  o->set_layer(layer);
  for (int i = 0; i < o->childCount(); ++i)
    OnLayer(o->GetChild(i), layer);
}

// The marker under an opponent's copy shows the enemy's red, not the squad's colour.
void TintRed(engine::Object* marker) {
  if (!marker) return;
  for (engine::Shape* shape : marker->GetComponentsInChildren<engine::Shape>(true))
    shape->color = {1, 0, 0, 1};
}

}  // namespace

void FishingScene::PvpSetUp() {
  const OperationPvp* page = _operationPvp.get();
  // Without a page the opponent's name and reputation become empty text, so the labels keep
  // nothing from an earlier battle.
  const std::string enemyName = page ? page->Secilen_namer : std::string();
  const std::string enemyReputation = page ? std::to_string(page->Secilen_reputation) : "";
  for (const auto& [label, text] : {std::pair{&_playernameust, GM::Playername},
                                    {&_playernamealt, GM::Playername},
                                    {&_girisplayername, GM::Playername},
                                    {&_finalplayername, GM::Playername},
                                    {&_enemynameust, enemyName},
                                    {&_enemynamealt, enemyName},
                                    {&_girisenemyname, enemyName},
                                    {&_finalenemyname, enemyName}})
    Text(*label, text, true);
  const std::string reputation = std::to_string(GM::Reputation());
  for (const auto& [label, text] : {std::pair{&_playerreputationust, reputation},
                                    {&_finalplayerreputation, reputation},
                                    {&_enemyreputationust, enemyReputation},
                                    {&_finalenemyreputation, enemyReputation}})
    Text(*label, text);
  // The player's icons all take the sprite of the first seat's card; with that seat empty they
  // keep the sprite they had.
  const kart* first = OperasyonCharacters::kartchoosen[0].get();
  for (const auto& icon : _playericonsPvp)
    if (icon && first) icon->sprite = first->_icon;
  for (const auto& icon : _enemyiconsPvp)
    if (icon && page) icon->sprite = page->_Secilen_iconSprite;
  // Hidden at every set-up, because PvpResult only ever turns this text on, and only after a
  // revenge battle.
  Show(_finalrevangetext ? engine::Handle<engine::Object>(_finalrevangetext->gameObject())
                         : engine::Handle<engine::Object>(),
       false);
  Show(_entrencePvp, true);
  for (const auto& o : PvpObjects)
    Show(o, true);
  Show(_OperationArea, false);
  StartCoroutine(FishingBaslatPVPDelay());
}

// The intro covers the screen for 3.1 s in all: the battle position starts at 2.9 s and the intro
// goes 0.2 s later, so the change of state begins while it is still up.
engine::Routine FishingScene::FishingBaslatPVPDelay() {
  co_await engine::WaitSeconds(2.9f);
  BalikTut* base = _balikTut.get();
  if (base && base->_sahneOperateAnimator)
    base->_sahneOperateAnimator->Play("Base Layer.SavasPozisyonu");
  co_await engine::WaitSeconds(0.2f);
  Show(_entrencePvp, false);
}

void FishingScene::PvpEnemies() {
  const OperationPvp* page = _operationPvp.get();
  if (!page || !_pvpModelYap) return;
  const auto& cards = kartlar::Tumkartlar;
  for (std::size_t k = 0; k < _EnemyCharsParent.size(); ++k) {
    engine::Object* seat = _EnemyCharsParent[k].get();
    const int n = page->Secilen_komutan[k];
    // A seat whose record holds a number outside the card list, such as -1, stays empty and adds
    // nothing to the enemy's pools; the other seats are still filled.
    if (!seat || n < 0 || n >= static_cast<int>(cards.size()) ||
        !cards[static_cast<std::size_t>(n)])
      continue;
    engine::Object* model = _pvpModelYap(seat, *cards[static_cast<std::size_t>(n)]);
    if (!model) continue;
    // Remembered before the unit is looked up, so PvpCleanUp also destroys a model on which no
    // unit was found.
    _pvpCopies[k] = model;
    model->transform().set_localPosition({});
    model->transform().set_localEulerAngles({0, 180, 0});
    OnLayer(model, kOpponentLayer);
    KomutanKontrol* unit =
        model->childCount() > 2 ? model->GetChild(2)->GetComponent<KomutanKontrol>() : nullptr;
    if (!unit) continue;
    // The side, the battle, Attack and maxHp must all be set before Resetit, which adds them to
    // the pools of the side that `komutan` names. With maxHp 300 and Attack 40 the enemy's health
    // pool grows by 300 and its attack sum by 40.
    unit->komutan = false;
    TintRed(unit->_bottomColor.get());
    unit->_savasSahnesi = this;
    unit->Attack = page->SecilenKart_STRs[k];
    unit->maxHp = page->SecilenKart_HPs[k];
    unit->RegenChance = page->SecilenKart_REGENs[k];
    unit->ComboChance = page->SecilenKart_COMBOs[k];
    unit->StunChance = page->SecilenKart_STUNs[k];
    unit->Resetit();
    aktifDusmanListesi.emplace_back(unit);
    // Enabled last, so that OnEnable finds `komutan` already false and takes the enemy's branch.
    unit->set_enabled(true);
  }
}

void FishingScene::PvpResult(bool won) {
  OperationPvp* page = _operationPvp.get();
  const Lang& lang = Lang::Get();
  if (won) {
    const int reward = page ? page->verilecekReputation : 5;
    Text(_finaleklenencikanreputation, "+" + std::to_string(reward) + " " + lang.reputation());
    if (_finaleklenencikanreputation) _finaleklenencikanreputation->color = {0.5647059f, 1, 0, 1};
    Text(_finalKazandinKaybettin, lang.youwon());
    GM::Reputation(GM::Reputation() + reward);
    SaveFile().Set("Reputation", GM::Reputation());
  } else {
    Text(_finaleklenencikanreputation, "-5 " + lang.reputation());
    if (_finaleklenencikanreputation) _finaleklenencikanreputation->color = {1, 0.1882353f, 0, 1};
    Text(_finalKazandinKaybettin, lang.youlose());
    // A loss takes 5 points only from a reputation above 5, so it cannot bring the value to 0 or
    // below: 6 becomes 1, while 5 stays 5 and nothing is saved.
    if (GM::Reputation() > 5) {
      GM::Reputation(GM::Reputation() - 5);
      SaveFile().Set("Reputation", GM::Reputation());
    }
  }
  // The marker goes to the loser's name in the result view.
  const engine::Handle<engine::Label>& loser = won ? _finalenemyname : _finalplayername;
  if (_carpiPvpSonrasi && loser && loser->gameObject()->parent())
    _carpiPvpSonrasi->SetParent(loser->gameObject()->parent(), false);
  // Read again after the change, since PvpSetUp filled these labels with the reputation from
  // before the battle.
  Text(_playerreputationust, std::to_string(GM::Reputation()));
  Text(_finalplayerreputation, std::to_string(GM::Reputation()));
  if (page) {
    if (page->_Secilen_revange && _finalrevangetext) {
      _finalrevangetext->text = lang.revange() + "!";
      _finalrevangetext->gameObject()->SetActive(true);
    }
    page->MarkChosen(won ? 1 : -1);
  }
  // The timer restarts before the view is shown; time left over from an earlier showing would
  // otherwise hide it too soon.
  if (auto* hide = _pvpSonSahneShow ? _pvpSonSahneShow->GetComponent<FalseDestroyLater>() : nullptr)
    hide->timer = 0;
  Show(_pvpSonSahneShow, true);
  // Comes after the reputation is settled, so both GM and the save already hold the new value.
  if (PlayerDataFetcher* records = _playerData.get()) records->UpdatePlayerId();
  StartCoroutine(PvpSonrasiDelay(won));
}

engine::Routine FishingScene::PvpSonrasiDelay(bool won) {
  // The closing state starts only after this wait, and the battle's clean-up hangs on the end of
  // that animation, so the result view is gone before the clean-up begins.
  co_await engine::WaitSeconds(won ? 3.2f : 2.1f);
  BalikTut* base = _balikTut.get();
  if (won) Show(_pvpOdulu, true);
  if (!won) Show(_pvpOdulu, false);
  Show(_pvpSonSahneShow, false);
  if (base && base->_sahneOperateAnimator)
    base->_sahneOperateAnimator->Play(won ? "Base Layer.BizKazandik" : "Base Layer.EnemyKazandi");
  if (OperationPvp* page = _operationPvp.get()) page->OpenPvpPage();
}

void FishingScene::PvpCleanUp() {
  // Seats that got no copy hold a null handle and are skipped; clearing the handles makes a second
  // call harmless.
  for (auto& copy : _pvpCopies) {
    if (copy) engine::Destroy(copy.get());
    copy = nullptr;
  }
}
