/*
 * Draws the offer of one card, hands it to the order area once accepted, and pays or cancels it.
 * CreateOrder sets the product, units and rewards; KabulEt copies product and units into
 * OrderArea, whose basladi flag and delivered count then drive Update and Ready. Collectit and
 * iptalEt hide the card and pass on to OrderUi, which clears basladi and starts the next
 * countdown. The two advert methods change nothing about the order themselves: they register the
 * card and a reward number with RewardAdsManager and show the advert.
 */
#include "core/OrderTekli.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/BuyukParticle.h"
#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/MusteriHizmetleri.h"
#include "core/OrderArea.h"
#include "core/OrderFormulas.h"
#include "core/OrderUi.h"
#include "core/SaveReads.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "events/ChallangeEventManager.h"
#include "monetization/AdvertOfferFormulas.h"
#include "monetization/RewardAdsManager.h"

namespace of = order_formulas;
using GM = GameManager;
using engine::SaveFile;

namespace {

constexpr const char* kShownState = "Base Layer.animationOrder";
constexpr const char* kAcceptedState = "Base Layer.animationOrderKabulEdildi";
constexpr int kAdvertAccept = 14;
constexpr int kAdvertCollect = 7;

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

void Click() {
  SoundManager::Sfx(SoundManager::_click);
}

// The products an offer may ask for: built stations whose second waiting spot is there.
std::vector<int> Orderable() {
  std::vector<int> out;
  const auto& products = MusteriHizmetleri::Urunler;
  for (std::size_t i = 0; i < products.size(); ++i) {
    const Eklenti* e = products[i].get();
    // An empty slot is passed over but still counts in the numbering, because the results are
    // indices into Urunler: with slot 1 empty, the list may read 0, 2, 3.
    if (e && e->BeklemeAlanlari.size() >= static_cast<std::size_t>(of::kSpotsNeeded))
      out.push_back(static_cast<int>(i));
  }
  return out;
}

}  // namespace

void OrderTekli::OnEnable() {
  ordernum = gameObject()->GetSiblingIndex();
  const Lang& lang = Lang::Get();
  engine::SetText(_firmaninteklifitext, lang.orduteklifi() + " :");
  engine::SetText(_odullertext, lang.oduller());
  engine::SetText(_simdiyekadartext, lang.ilerlemedurumu());
  engine::SetText(_topla, lang.topla());
  engine::SetText(_canceltext, lang.iptal());
  if (_orderAnim) _orderAnim->Play(kShownState);
  engine::SetText(_kabultext,
                  advert() ? advert_offers::AdvertButtonText(lang.kabulet()) : lang.teklifal());
  engine::SetText(_topla2x, advert_offers::AdvertButtonText(lang.topla()));
}

void OrderTekli::Update() {
  const OrderArea* area = _orderArea.get();
  // No work is done while the progress bar is hidden, so the texts and buttons below follow the
  // delivery only when the player can see them.
  if (!area || !_sliderkacakac || !_sliderkacakac->gameObject()->activeInHierarchy()) return;
  const int delivered = area->OrderilerlemeSayisi;
  _sliderkacakac->set_maxValue(static_cast<float>(istenenSayi));
  _sliderkacakac->set_value(static_cast<float>(delivered));
  engine::SetText(_kacakac, std::to_string(delivered) + "/" + std::to_string(istenenSayi));
  // At 3 of 4 units the cancel button stays; at 4 of 4 the collect buttons take its place.
  // Repeating the swap on later frames changes nothing.
  if (delivered >= istenenSayi) {
    Show(cancel_collectbtns[0], false);
    Show(cancel_collectbtns[1], true);
  }
}

void OrderTekli::CreateOrder() {
  // OrderUi::OrderSet creates offers on cards that may still be inactive, whose OnEnable has not
  // set the number yet. advert() depends on it below, so it is read again here.
  ordernum = gameObject()->GetSiblingIndex();
  const std::vector<int> products = Orderable();
  // With nothing to order, the card keeps its former offer. OrderUi::OrderSet checks for a product
  // before it calls this.
  if (products.empty()) return;
  // The integer draw leaves out its upper end, so the list's size can be passed as it is: 4
  // products give a position from 0 to 3.
  istenenUrun = products[static_cast<std::size_t>(
      engine::Random::Range(0, static_cast<int>(products.size())))];
  istenenSayi = of::Units(GM::GuideDone);
  const of::Range draw = of::MoneyDraw(advert());
  const float r1 = engine::Random::Range(draw.min, draw.max);
  const float r2 =
      advert() ? 1.f : engine::Random::Range(of::kMoneyFactor.min, of::kMoneyFactor.max);
  OdulPara = of::OfferMoney(advert(), istenenUrun, istenenSayi, GM::toplamsaniyelikkazanc,
                            GM::toplamsaniyelikupgharcamasi, r1, r2, GM::Kart_ReklamKazanciArtisi);
  const float r3 = engine::Random::Range(of::kCoinDraw.min, of::kCoinDraw.max);
  OdulOzelCoin = of::OfferCoins(advert(), r3, GM::Kart_OrderKazancArtisi);

  const Eklenti* station = MusteriHizmetleri::Urunler[static_cast<std::size_t>(istenenUrun)].get();
  engine::SetText(_titletext, std::to_string(istenenSayi) + "x " + station->_langname);
  engine::SetText(_odul1text, MoneyText(OdulPara));
  engine::SetText(_odul2text, "<sprite=5>" + std::to_string(OdulOzelCoin));
  if (_icon) _icon->sprite = station->icon;
  // A new offer goes back to the state before acceptance. Hiding the accepted panel also makes
  // Ready() false for this card.
  Show(_kabulbtn, true);
  Show(_KabulEdildi, false);
}

// basladi tells that an order runs, not which card it belongs to. The accepted panel, which
// KabulEt shows and CreateOrder hides, ties it to this card.
bool OrderTekli::Ready() const {
  const OrderArea* area = _orderArea.get();
  return area && area->basladi && _KabulEdildi && _KabulEdildi->activeSelf() &&
         area->OrderilerlemeSayisi >= istenenSayi;
}

void OrderTekli::AcceptPressed() {
  if (advert())
    OrderReklamliOlanReklamizle();
  else
    KabulEt();
}

void OrderTekli::KabulEt() {
  OrderArea* area = _orderArea.get();
  const auto& products = MusteriHizmetleri::Urunler;
  // Only an offer of the board as it stands, and one order at a time (an advert's answer may come
  // when the board has moved on).
  if (!area || area->basladi || !_orderUi || !_orderUi->created || istenenUrun < 0 ||
      static_cast<std::size_t>(istenenUrun) >= products.size())
    return;
  if (_orderAnim) _orderAnim->Play(kAcceptedState);
  Show(_kabulbtn, false);
  Show(cancel_collectbtns[0], true);
  Show(cancel_collectbtns[1], false);
  Show(_KabulEdildi, true);
  // The area gets its target and a count of 0 together with the start. If 5 delivered units were
  // left from an earlier order, a new order for 3 would be Ready at once.
  area->MaxOrderSayisi = istenenSayi;
  area->OrderilerlemeSayisi = 0;
  area->_istenilenUrun = products[static_cast<std::size_t>(istenenUrun)];
  area->basladi = true;
  area->ayarlandi = true;
  // With false as the second argument just this card's giver stays visible; for card 1, givers 0
  // and 2 are hidden while the order runs.
  _orderUi->OpenCloseOrderGivericons(ordernum, false);
  _orderUi->Baslatildi();
  Click();
}

void OrderTekli::OrderReklamliOlanReklamizle() {
  if (!_ads) return;
  // The card and the reward number are set before the advert is shown, so they are in place when
  // its answer arrives. KabulEt checks the board again at that point.
  _ads->_ReklamliOrder = this;
  RewardAdsManager::RewardNum = kAdvertAccept;
  _ads->ShowRewardBasedVideo(kAdvertAccept);
  Click();
}

void OrderTekli::Collectit(int x) {
  // A reward is paid once: only for the accepted order, every unit in, not yet collected.
  if (!Ready() || !_orderUi) return;
  gameObject()->SetActive(false);
  _orderUi->ShowCountdown(true);
  const bool chests = advert();
  // Rewards, order count and countdown start are written in one batch. TamamlandiOrder also clears
  // basladi, so a second call stops at Ready().
  SaveFile().Batch([&] {
    GM::AddMoney(OdulPara * x);
    // The sum is formed in 64 bits and capped before it is narrowed to int. With 100 coins, x = 2
    // and a reward of 13, the result is 126.
    GM::Mcoin = static_cast<int>(std::min<long long>(
        static_cast<long long>(GM::Mcoin) + static_cast<long long>(x) * OdulOzelCoin,
        save_reads::kMostCount));
    if (chests) GM::KartChest[0] = std::min(GM::KartChest[0] + x, save_reads::kMostCount);
    SaveFile().Set("KartChest0", GM::KartChest[0]);
    SaveFile().Set("Mcoin", GM::Mcoin);
    // The money is saved with the order count the completion writes.
    _orderUi->TamamlandiOrder();
    GM::SavePara();
  });
  if (chests) BuyukParticle::Playit(BuyukParticle::Chest1_Particle);
  BuyukParticle::Playit(BuyukParticle::Para_Particle);
  BuyukParticle::Playit(BuyukParticle::Mcoin_Particle);
  ChallangeEventManager::EkleEventValue(RadarTaskKind::Event_OrderYap, 1);
  SoundManager::Sfx(SoundManager::_bell);
}

// Uses its own handle and reward number, apart from those of the accepting advert, so the two
// answers can be told apart.
void OrderTekli::Reklamizle() {
  if (!_ads) return;
  _ads->_ordertekli2x = this;
  RewardAdsManager::RewardNum = kAdvertCollect;
  _ads->ShowRewardBasedVideo(kAdvertCollect);
  Click();
}

// Nothing is paid and ToplamOrderSayisi stays as it is, unlike after a collection; CancelOrder
// sets a fixed 60 s countdown. It also clears basladi, so a second press does nothing.
void OrderTekli::iptalEt() {
  if (!_orderArea || !_orderArea->basladi || !_orderUi) return;
  if (_orderAnim) _orderAnim->Play(kAcceptedState);
  _orderUi->ShowCountdown(true);
  _orderUi->CancelOrder();
  gameObject()->SetActive(false);
  Click();
}
