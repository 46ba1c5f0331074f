#pragma once

#include <functional>
#include <vector>

#include "engine/Engine.h"

class Eklenti;
class insan;

// The registry of the shop floor: the built product and rental stations, every station of the
// zone, the queue of customers waiting for an employee, and the pool of customer objects with
// the two ways a customer is released (by car and by bus). Its lists are emptied whenever the
// main scene starts.
class MusteriHizmetleri : public engine::Component {
 public:
  // The most customer objects that ever exist.
  static constexpr int kMaxCustomers = 250;

  static inline std::vector<engine::Handle<insan>> GenelSira{};
  static inline std::vector<engine::Handle<insan>> SiparisAlinan{};
  static inline std::vector<engine::Handle<insan>> SiparisTamamlanan{};
  static inline std::vector<int> TezgahtakiUrunNumaralari{};
  static inline std::vector<engine::Handle<Eklenti>> Urunler{};
  static inline std::vector<engine::Handle<Eklenti>> KiralikAraclar{};
  static inline std::vector<engine::Handle<Eklenti>> OyundakiTumUrunler{};
  static inline engine::Handle<engine::Object> startPos{};
  static inline engine::Handle<engine::Object> exitPos{};
  static inline std::vector<engine::Handle<engine::Object>> insanlarPool{};

  // The parent of every customer object, and how a spare customer is made under it (the
  // template: it returns the new object, inactive).
  engine::Handle<engine::Object> insanPool;
  std::function<engine::Object*(engine::Object* parent)> _yedekinsan;

  static void UrunADD(Eklenti* station);
  static void KiralikAracADD(Eklenti* station);
  static void GenelSiraADD(insan* customer);
  static void GenelSiraDELETE(insan* customer);
  static void SiparisAlinanADD(insan* customer);
  static void SiparisAlinanDELETE(insan* customer);
  static void SiparisTamamlananADD(insan* customer);
  static void SiparisTamamlananDELETE(insan* customer);
  static void insanADD(engine::Object* customer);
  static void insanDELETE(engine::Object* customer);

  // Release a customer at `SpawnPos`: one who came by the car `mycar`, or by bus.
  void BUL(engine::Vec3 SpawnPos, engine::Object* mycar);
  void OTOBUSBUL(engine::Vec3 SpawnPos);
  // A bus customer who steps off at `SpawnPos` and leaves by the stop at `durak`.
  void OTOBUSBUL(engine::Vec3 SpawnPos, engine::Vec3 durak);
  void CreateinsanPool();

  void Awake() override;

  static void ResetStatics();

 private:
  // The customer released next: the pool's first, else a new spare while fewer than 250 exist.
  insan* Take(engine::Vec3 SpawnPos);
};
