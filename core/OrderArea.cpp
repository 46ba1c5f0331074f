/*
 * Runs the bulk order as a loop between Update and the order employee. While basladi, ayarlandi
 * and a free employee coincide, Update sends it for one unit; the employee reports back through
 * CalisanEklemeYapti, which counts the unit and frees it for the next run. basladi is only read
 * here, while the count, the other two flags and the bar are changed here. Collecting and
 * cancelling both clear the truck and stacks, the first after a delay and the second at once.
 */
#include "core/OrderArea.h"

#include "core/Eklenti.h"
#include "core/MusteriHizmetleri.h"
#include "core/OrderCalisan.h"
#include "core/OrderFormulas.h"
#include "core/OrderUi.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Slider.h"

namespace {

// The wait between two looks for new offers, counted in checktimer.
constexpr float kCheckSeconds = 10;
constexpr double kTruckAway = 1;

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

void OrderArea::ShowSlider(bool shown) {
  if (!_orderSlider) return;
  _orderSlider->gameObject()->SetActive(shown);
  if (engine::Object* frame = _orderSlider->gameObject()->parent()) frame->SetActive(shown);
}

void OrderArea::SetSlider() {
  if (!_orderSlider) return;
  _orderSlider->set_maxValue(static_cast<float>(MaxOrderSayisi));
  _orderSlider->set_value(static_cast<float>(OrderilerlemeSayisi));
}

void OrderArea::ShowTruck(bool shown) {
  if (_animOrderAraba) _animOrderAraba->gameObject()->SetActive(shown);
}

void OrderArea::Update() {
  // Until a product station is registered, neither orders nor the offer timer move.
  if (MusteriHizmetleri::Urunler.empty()) return;
  if (basladi && !Calisancalisiyor && ayarlandi) SendEmployee();
  // The bar itself is the test for completion: with 5 units asked, it holds once SetSlider has
  // written 5. It stays true until the order ends, so the marker is set again on each update.
  if (basladi && _orderSlider && _orderSlider->value() >= _orderSlider->maxValue()) {
    ShowSlider(true);
    Show(_orderinfo, false);
    Show(_itsdoneinfo, true);
  }
  // While an order runs the check does not count.
  if (basladi) return;
  checktimer += engine::Time::deltaTime();
  if (checktimer > kCheckSeconds) {
    if (_orderui) _orderui->GetTimingData();
    checktimer = 0;
  }
}

void OrderArea::SendEmployee() {
  OrderCalisan* worker = _orderCalisan.get();
  if (!worker) return;
  // With 3 units asked, runs start at counts 0, 1 and 2; at 3 the other branch ends the work.
  if (OrderilerlemeSayisi < MaxOrderSayisi) {
    // Offers name only stations with their second waiting spot, and spots are never taken away.
    Eklenti* station = _istenilenUrun.get();
    // Returning here leaves Calisancalisiyor false, so the next update tries again.
    if (!station ||
        station->BeklemeAlanlari.size() < static_cast<std::size_t>(order_formulas::kSpotsNeeded))
      return;
    worker->Fetch(station);
    ShowTruck(true);
    SetSlider();
    // Blocks another send until this unit has been reported.
    Calisancalisiyor = true;
  } else {
    // Clearing this keeps Update from coming back here while the finished order waits to be
    // collected.
    ayarlandi = false;
    Calisancalisiyor = false;
    worker->Rest();
    SetSlider();
  }
}

void OrderArea::CalisanEklemeYapti() {
  ++OrderilerlemeSayisi;
  if (engine::Object* stacks = _orderStacks.get()) {
    // After the second delivery children 0 and 1 show; units beyond the number of children still
    // count but have no stack.
    for (int i = 0; i < stacks->childCount(); ++i)
      stacks->GetChild(i)->SetActive(i < OrderilerlemeSayisi);
  }
  SetSlider();
  Calisancalisiyor = false;
}

void OrderArea::CancelEdildi() {
  Calisancalisiyor = false;
  OrderilerlemeSayisi = 0;
  // This also ends a run under way, so its unit is not reported after the count went back to 0.
  if (OrderCalisan* worker = _orderCalisan.get()) worker->BackToPost();
  CloseStacks();
  if (_animOrderAraba) _animOrderAraba->SetBool("gidiyor", false);
  ShowTruck(false);
  ShowSlider(false);
  Show(_orderinfo, false);
  Show(_itsdoneinfo, false);
  ayarlandi = false;
}

void OrderArea::OrderTamamlandi() {
  if (_animOrderAraba) _animOrderAraba->SetBool("gidiyor", true);
  ShowSlider(false);
  Show(_orderinfo, false);
  Show(_itsdoneinfo, false);
  StartCoroutine(TruckLeaves());
}

engine::Routine OrderArea::TruckLeaves() {
  // The stacks stay visible for this second, so they leave with the truck.
  co_await engine::WaitSeconds(kTruckAway);
  CloseStacks();
  if (_animOrderAraba) _animOrderAraba->SetBool("gidiyor", false);
  ShowTruck(false);
}

void OrderArea::CloseStacks() {
  if (engine::Object* stacks = _orderStacks.get()) {
    for (int i = 0; i < stacks->childCount(); ++i)
      stacks->GetChild(i)->SetActive(false);
  }
}

void OrderArea::Basladiinfo() {
  SetSlider();
  ShowSlider(true);
  Show(_orderinfo, false);
  Show(_itsdoneinfo, false);
}
