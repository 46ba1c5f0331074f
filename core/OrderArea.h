#pragma once

#include "engine/Engine.h"

class Eklenti;
class OrderCalisan;
class OrderUi;

namespace engine {
class Animator;
class Slider;
}  // namespace engine

// The order area of the shop: the bulk order that runs (the station and the units asked and
// delivered), the order employee it sends for each unit, the unit stacks at the truck, the truck
// that leaves with them, its progress bar and markers, and, while no order runs, the check every
// 10 s whether new offers are due. Nothing of a running order is saved.
class OrderArea : public engine::Component {
 public:
  int MaxOrderSayisi = 0;
  int OrderilerlemeSayisi = 0;
  // An order was accepted and is neither collected nor cancelled.
  bool basladi = false;
  // The employee is to keep fetching.
  bool ayarlandi = false;
  // The employee is on a run.
  bool Calisancalisiyor = false;
  engine::Handle<Eklenti> _istenilenUrun;
  float checktimer = 0;

  engine::Handle<engine::Slider> _orderSlider;  // its parent is the bar's frame
  engine::Handle<engine::Object> _orderinfo;    // new offers are ready
  engine::Handle<engine::Object> _itsdoneinfo;  // every unit is in
  // The truck; its bool "gidiyor" drives it away.
  engine::Handle<engine::Animator> _animOrderAraba;
  // Child i stands for unit i + 1.
  engine::Handle<engine::Object> _orderStacks;
  engine::Handle<OrderCalisan> _orderCalisan;
  engine::Handle<OrderUi> _orderui;

  void Update() override;

  // One unit delivered.
  void CalisanEklemeYapti();
  // The order was cancelled: the employee back at its post, truck, stacks and markers gone.
  void CancelEdildi();
  // The order was collected: the truck drives away and the stacks go with it.
  void OrderTamamlandi();
  void CloseStacks();
  // The running state: the progress bar shown, the markers hidden.
  void Basladiinfo();

 private:
  engine::Routine TruckLeaves();
  void ShowSlider(bool shown);
  void SetSlider();
  void ShowTruck(bool shown);
  void SendEmployee();
};
