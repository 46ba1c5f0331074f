/*
 * Runs a cash desk as a queue that feeds a single service place. BeniKasayaYaz appends a customer
 * and walks it to the next slot; Serve, run on each update, takes the head once it reaches slot 0,
 * times the service and ends in Pay, which credits the bill and frees the desk. aktifsira is the
 * index of the next free slot, so each push to or erase from the queue must change it too. Level
 * saves wait in Update until a run of upgrades has ended.
 */
#include "core/KasiyerCalistir.h"

#include "core/GameManager.h"
#include "core/SaveReads.h"
#include "core/ShopFloorFormulas.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "core/StaffFormulas.h"
#include "core/TextSpawner.h"
#include "core/insan.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "events/ChallangeEventManager.h"

namespace {

// Squared distances at which a customer counts as arrived.
constexpr float kAtCounter = 0.35f;
// Being squared, 0.25 means half a unit from the spot, and the 0.35 above about 0.59 units.
constexpr float kAtServiceSpot = 0.25f;
// A run of upgrades is saved this long after the last one.
constexpr float kSaveDelay = 1.f;
// Cash desks a customer tries after a full queue before giving up (the first try not counted).
constexpr int kMostRetries = 3;
// Speech bubbles: angry at a full queue, thanks after paying.
constexpr int kBubbleQueueFull = 3;
constexpr int kBubblePaid = 0;

// The key follows the desk's place among its siblings, so reordering the desks would swap their
// saved levels. KasiyerUpgradeUi builds the same string and must stay in step.
std::string KeyOf(const engine::Object& desk) {
  return "upgKasiyer" + std::to_string(desk.GetSiblingIndex());
}

}  // namespace

void KasiyerCalistir::Start() {
  const std::string key = KeyOf(*gameObject());
  if (engine::SaveFile().Exists(key))
    upgsayisi = save_reads::IntInRange(key, upgsayisi, 1, staff_formulas::kMostDeskLevel);
  if (_sliderkasa) _sliderkasa->gameObject()->SetActive(false);
  dolu = false;
  aktifsira = 0;
  siralar.clear();
  if (_siraParent) {
    for (int i = 0; i < _siraParent->childCount(); ++i)
      siralar.emplace_back(_siraParent->GetChild(i));
  }
}

// Falls back to the desk's own position when slot i is out of range or its object is gone.
engine::Vec3 KasiyerCalistir::SlotPosition(std::size_t i) const {
  const engine::Object* slot = i < siralar.size() ? siralar[i].get() : nullptr;
  return slot ? slot->transform().position() : transform().position();
}

// Worked out afresh on each call, so a level or booster change also affects a service already
// under way.
float KasiyerCalistir::kacsaniyebekliyorum() const {
  return shop_floor_formulas::DeskServiceTime(upgsayisi, GameManager::SpeedBooster,
                                              GameManager::BonusToken30Percent,
                                              GameManager::Kart_KasiyerHizlandirma);
}

// The member `insan` hides the class of that name inside this class, hence the `::insan`.
void KasiyerCalistir::BeniKasayaYaz(::insan* customer) {
  if (!customer) return;
  // The last slot is never given out: with 5 slots, a fifth customer is refused while 4 are
  // queued. A desk with one slot or none refuses everyone.
  if (insan.size() + 1 >= siralar.size()) {
    customer->kasayageldim = false;
    BanaBaskaKasaBul(customer);
    return;
  }
  insan.emplace_back(customer);
  customer->GO(SlotPosition(static_cast<std::size_t>(aktifsira)));
  ++aktifsira;
  customer->kasayageldim = true;
}

void KasiyerCalistir::BanaBaskaKasaBul(::insan* customer) {
  // With fewer than two desks there is nowhere else to look, so the customer gives up at its first
  // full queue.
  if (customer->kasaaradimkackere > kMostRetries || GameManager::KasaSayisi < 2) {
    // It gives up: its tip was paid, its bill never is.
    TextSpawner::MesajVer(customer, true, kBubbleQueueFull);
    customer->kasayageldim = false;
    customer->kasayagidiyorum = false;
    customer->CikisaGit();
    customer->FaceVer(false);
    customer->EliniTemizle();
    return;
  }
  customer->kasayageldim = false;
  customer->kasayagidiyorum = false;
  ++customer->kasaaradimkackere;
  GameManager::FindMeKasiyer(customer);
}

void KasiyerCalistir::SiraKaydir() {
  for (std::size_t i = 0; i < insan.size(); ++i) {
    if (::insan* c = insan[i].get()) c->GO(SlotPosition(i));
  }
}

void KasiyerCalistir::KasiyerFiyatYansit(double fiyat) {
  engine::Object* pool = _kasiyerFiyatPool.get();
  if (!pool) return;
  for (int i = 0; i < pool->childCount(); ++i) {
    engine::Object* label = pool->GetChild(i);
    // Labels still showing are skipped; when all are, this payment gets no label, though Pay has
    // already credited the money.
    if (label->activeSelf()) continue;
    if (auto* text = label->GetComponentInChildren<engine::Label>(true))
      text->text = "+<sprite=0>" + ShortScaleString::parseDouble(fiyat, 1, 1000000, false);
    label->SetActive(true);
    label->SetSiblingIndex(0);
    return;
  }
}

void KasiyerCalistir::Saveit() {
  // One transaction keeps the level and the wallet together, so the save cannot hold one without
  // the other.
  engine::SaveFile().Batch([this] {
    WriteLevel();
    GameManager::SavePara();
  });
}

void KasiyerCalistir::WriteLevel() {
  engine::SaveFile().Set(KeyOf(*gameObject()), upgsayisi);
  saved = false;
  timesave = 0;
}

void KasiyerCalistir::SetAnims(bool working) {
  if (_anim) _anim->SetBool("islem", working);
  if (_parentmovementanim) _parentmovementanim->SetBool("basladi", working);
}

void KasiyerCalistir::Update() {
  Serve();
  if (saved) {
    timesave += engine::Time::deltaTime();
    // Each upgrade sets timesave back to 0: upgrades at 0, 0.5 and 0.9 seconds give one save,
    // shortly after 1.9.
    if (timesave > kSaveDelay) {
      Saveit();
      saved = false;
      timesave = 0;
    }
  }
}

void KasiyerCalistir::Serve() {
  // A customer object that is gone (never in normal play) leaves the queue.
  while (!insan.empty() && !insan.front()) {
    insan.erase(insan.begin());
    --aktifsira;
  }
  if (!dolu && !insan.empty() && insan.front()->HedefSQR(SlotPosition(0)) < kAtCounter) {
    dolu = true;
    // From here the customer is held by _insan alone and its queue place is free, while dolu keeps
    // the next head waiting until Pay.
    _insan = insan.front();
    insan.erase(insan.begin());
    --aktifsira;
    if (_beklemealani) _insan->GO(_beklemealani->transform().position());
  }
  if (!dolu) return;
  ::insan* customer = _insan.get();
  // The customer vanished during service: nothing is paid, and hiding the slider lets the next
  // service run its opening step below.
  if (!customer) {
    dolu = false;
    cooldowntimer = 0;
    if (_sliderkasa) _sliderkasa->gameObject()->SetActive(false);
    return;
  }
  // The isStopped test makes this arrival step run once, as the step itself stops the agent.
  if (customer->_nav && !customer->_nav->isStopped() && _beklemealani &&
      customer->HedefSQR(_beklemealani->transform().position()) < kAtServiceSpot) {
    if (gameObject()->childCount() > 1)
      customer->LookAtY(gameObject()->GetChild(1)->transform().position());
    customer->_nav->set_isStopped(true);
    if (customer->_anim) customer->_anim->SetBool("walking", false);
  }
  cooldowntimer += engine::Time::deltaTime();
  engine::Slider* slider = _sliderkasa.get();
  if (slider) slider->set_value(cooldowntimer);
  // A hidden slider marks the first frame of a service. The bar's maximum is fixed here, while the
  // check below asks for the current service time.
  if (slider && !slider->gameObject()->activeSelf()) {
    slider->gameObject()->SetActive(true);
    slider->set_value(0);
    slider->set_maxValue(kacsaniyebekliyorum());
    SiraKaydir();
    SetAnims(true);
  }
  if (cooldowntimer >= kacsaniyebekliyorum()) Pay(*customer);
}

void KasiyerCalistir::Pay(::insan& customer) {
  const double bill = customer.Kacparaborcumvar;
  GameManager::AddMoney(bill);
  KasiyerFiyatYansit(bill);
  if (SoundManager::instance)
    SoundManager::instance->SahneSounds(transform().position(), {SoundManager::_kasiyer});
  // Serve halted the agent at the service spot, so it is released before the customer is sent to
  // the exit.
  if (customer._nav) customer._nav->set_isStopped(false);
  SetAnims(false);
  customer.CikisaGit();
  if (_sliderkasa) _sliderkasa->gameObject()->SetActive(false);
  if (customer._nav) customer._nav->set_enabled(true);
  if (_casheff) _casheff->Play();
  ++GameManager::YapilanToplamSatis;
  ChallangeEventManager::EkleEventValue(RadarTaskKind::Event_HizmetEdileninsan, 1);
  TextSpawner::MesajVer(&customer, false, kBubblePaid);
  dolu = false;
  _insan.reset();
  if (_sliderkasa) _sliderkasa->set_value(0);
  cooldowntimer = 0;
}
