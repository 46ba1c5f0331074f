#pragma once

#include <vector>

#include "core/Calisan.h"
#include "engine/Engine.h"

class insan;

// The employee dispatcher: once a second it sends the free employee nearest to the head of the
// general queue there. It also shows the hired employee slots and the open cash desks (with the
// placeholders of the closed ones). The free list lives for the process; it is emptied when the
// game state is loaded and when an age move starts.
class CalisanManager : public engine::Component {
 public:
  // Employees free for the next order, in the order they became free.
  static inline std::vector<engine::Handle<Calisan>> MusaitCalisan{};
  // The object tagged "Kasiyerler": its children are the four cash desks in desk order.
  static inline engine::Handle<engine::Object> Kasalar{};
  // Child 3 of the desks' parent: placeholder i stands for desk i while it is closed.
  static inline engine::Handle<engine::Object> KasalarKapaliHal{};
  static inline engine::Handle<engine::Object> CalisanlarStatic{};
  // Orders handed over by employees since the game started (rentals too).
  static inline int HizmetEdilenMusteriSayisi = 0;

  // The parent of the employee slots.
  engine::Handle<engine::Object> Calisanlar;
  float timer = 0;

  static void ADD(Calisan* calisan);
  static void DELETE(Calisan* calisan);
  // The free employee nearest to `customer` that may be sent: hired and in the shop.
  static Calisan* FindClosestCalisan(const engine::Object* customer);
  // One dispatch: the head of the general queue gets the nearest free employee.
  static void CalisanYonlendir2();
  // Turns the order `calisan` has just taken from `customer` into a preparation job.
  static void GonderYeniBeni(insan* customer, Calisan* calisan);
  static void OpenCalisan();
  static void OpenKasiyer();

  void Start() override;
  void Update() override;

  static void ResetStatics();

 private:
  engine::Routine Bind();
};
