#pragma once

#include "engine/Engine.h"
#include "engine/math/Vec.h"

class AracKiralama;
class Eklenti;
class KasiyerCalistir;
class insanUrunUi;

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

// One customer: it comes out of the pool at a car or the bus stop, chooses a product, walks to
// the entrance and then between the waiting spots of the chosen station, joining the general
// queue, until an employee serves it; then it pays at a cash desk or rides its rental vehicle,
// walks back to its car or the bus stop and returns to the pool.
class insan : public engine::Component {
 public:
  // --- References ---
  engine::Handle<engine::NavAgent> _nav;
  engine::Handle<engine::Animator> _anim;
  engine::Handle<insanUrunUi> _urunui;
  engine::Handle<engine::Object> _siparisim;
  engine::Handle<engine::Object> _paraEffect;
  engine::Handle<engine::Object> _UrunMesh;     // children 0 to 2: the carried-product slots
  engine::Handle<engine::Object> sapkalar;      // one hat among its children is shown
  engine::Handle<engine::Object> _facesSmiles;  // child 0 smile, child 1 frown
  engine::Handle<engine::Object> myCar;
  engine::Vec3 otobusdurakpos{};
  engine::Handle<KasiyerCalistir> _benimkasam;
  engine::Handle<AracKiralama> _kiraladigimArac;
  engine::Handle<Eklenti> _istedigimUrun;
  engine::Handle<engine::Object> baktigimNokta;
  // The body's skin: the offset into the skin texture drawn at the first start.
  engine::Vec2 skinOffset{};

  // --- Order ---
  int _istedigimUrunSayisi = 0;
  int _istedigimUrunSayisi1ilgileniliyor = 0;
  double Kacparaborcumvar = 0;
  int KacFarkliUrunAldim = 0;
  int kasaaradimkackere = 0;

  // --- Road ---
  bool dogdum = false;
  bool bakiyorum = false;
  bool dusunuyorum = false;
  float dusunceTimer = 0;
  bool calisanGeliyor = false;
  bool kasagenelgidiyorum = false;
  bool kasayagidiyorum = false;
  bool kasayageldim = false;
  bool kasadaisimbitti = false;
  bool gidiyorum = false;
  bool kiraladim = false;
  bool otobustengeldim = false;

  int bakinmaseferi = 0;
  bool konusuyorum = false;
  float textspawntimer = 0;
  bool lookatsmooth = false;
  float lookattimer = 0;
  engine::Vec3 lookatsmoothV3{};

  // Walking speed of every customer before the card multiplier, in metres per second.
  static constexpr float kWalkSpeed = 6.2f;

  void GO(engine::Vec3 poz);
  void LookAtY(engine::Vec3 target);
  void Calisaniletisim(engine::Object* _pos);
  void FaceVer(bool gul);
  void CikisaGit();
  void EliniTemizle();
  void BeniKapat();
  void UrunBul();
  void FindMeUrun();
  float HedefSQR(engine::Vec3 hedefPoz) const;
  void RotateSharp();
  void OtobuseGeriBindim();

  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine Dogus();
  // A waiting spot of the wanted station, drawn at random; none when it has none.
  engine::Object* RandomSpot();
  void SetAnimBool(const char* name, bool value);
  void Road();
  bool setUp_ = false;
};
