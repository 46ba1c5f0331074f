#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "collection/itemler.h"
#include "core/AracKiralamaController.h"
#include "core/Calisan.h"
#include "core/CalisanManager.h"
#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/KasiyerCalistir.h"
#include "core/MusteriHizmetleri.h"
#include "core/Tezgah.h"
#include "core/insan.h"
#include "engine/Engine.h"
#include "engine/render/Shape.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "tests/support/BareRuntime.h"
#include "tests/support/TempDir.h"

// A shop floor without a running game: a runtime on a temporary save file and objects made by
// hand, standing still (nobody has a path-finding agent, so a test places people where the
// step it checks needs them). Random draws are scripted through `draws`.
class ShopFloorRig : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    runtime = MakeBareRuntime(dir.path());
    GameManager::SetCardMultipliersNeutral();
    GameManager::PromosyonluUrunNumarasi = -1;
    GameManager::StageKac = 1;
    GameManager::EklentiKazancDegisken = 1.07f;
    GameManager::KasaSayisi = 1;
    engine::Random::SetSource(&draws);
  }
  void TearDown() override {
    engine::Random::SetSource(nullptr);
    EXPECT_EQ(draws.remaining(), 0u) << "draws scripted but never made";
    runtime.reset();
  }

  engine::World& world() { return runtime->world(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i)
      runtime->Frame(kFrame);
  }
  void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
  // Runs frames until `done` holds and returns the game time that took; fails the test after
  // `limit` seconds.
  double RunUntil(const std::function<bool()>& done, double limit, const char* what) {
    for (int i = 0; i <= static_cast<int>(limit / kFrame); ++i) {
      if (done()) return i * kFrame;
      Frames(1);
    }
    ADD_FAILURE() << "waited " << limit << " s for " << what;
    return limit;
  }

  // A weapon line (or a rental) worth 2·B a sale, preparing in `seconds`, with one installed
  // counter and one waiting spot where employees prepare.
  // The station's object stays inactive, so that its own start (which reads the save file and
  // sets its preparation time from its number) leaves the values given here.
  Eklenti* Station(engine::Vec3 at, double B, float seconds, bool rental = false) {
    engine::Object* o = world().CreateObject("Station");
    o->SetActive(false);
    o->transform().set_position(at);
    auto* e = o->AddComponent<Eklenti>();
    e->BaslangicKazandirdigiPara = B;
    e->BaslangicCooldown = seconds;
    e->Kiralama = rental;
    e->kutular = {"box"};
    engine::Object* body = world().CreateObject("Govde", o);
    engine::Object* counter = world().CreateObject("Tezgah1", o);
    counter->AddComponent<Tezgah>()->kurulu = true;
    engine::Object* spot = world().CreateObject("Nokta", body);
    spot->transform().set_position(at);
    e->BeklemeAlanlari.emplace_back(spot);
    e->_kiralamaysaOffice = spot;
    return e;
  }

  // Employee slot `slot` (slot 0 the manager) of the rig's staff, hired unless told otherwise.
  Calisan* Employee(engine::Vec3 at, bool hired = true) {
    if (!staff) staff = world().CreateObject("Calisanlar");
    const int slot = staff->childCount();
    if (hired) engine::SaveFile().Set("CalisanAcik" + std::to_string(slot), 1);
    engine::Object* o = world().CreateObject("Calisan" + std::to_string(slot), staff);
    o->transform().set_position(at);
    world().CreateObject("Kurulu", o);
    world().CreateObject("Bos", o);
    auto* c = o->AddComponent<Calisan>();
    engine::Object* frame = world().CreateObject("Bar", o);
    c->_slider = world().CreateObject("Slider", frame)->AddComponent<engine::Slider>();
    engine::Object* price = world().CreateObject("Fiyat", o);
    c->_fiyat = world().CreateObject("Yazi", price)->AddComponent<engine::Label>();
    engine::Object* product = world().CreateObject("Urun", o);
    product->SetActive(false);
    auto* box = world().CreateObject("box", product)->AddComponent<engine::Shape>();
    box->size = {0.4f, 0.3f, 0.4f};
    c->_UrunObjesi = product;
    c->_MukkemelEffect = world().CreateObject("Mukemmel", o);
    c->_MukkemelEffect->SetActive(false);
    return c;
  }

  // A customer who wants `wanted`, standing at `at`. Its object stays inactive: its own road is
  // not what these tests check, and what others do to it works all the same.
  insan* Customer(engine::Vec3 at, Eklenti* wanted) {
    engine::Object* o = world().CreateObject("insan");
    o->SetActive(false);
    o->transform().set_position(at);
    auto* c = o->AddComponent<insan>();
    c->_istedigimUrun = wanted;
    c->_istedigimUrunSayisi = 1;
    c->_istedigimUrunSayisi1ilgileniliyor = 1;
    c->_UrunMesh = world().CreateObject("Urunler", o);
    for (int i = 0; i < 3; ++i)
      world().CreateObject("Urun" + std::to_string(i), c->_UrunMesh.get())->SetActive(false);
    c->_siparisim = world().CreateObject("Siparis", o);
    c->_siparisim->SetActive(false);
    return c;
  }

  // Desk `index` of the rig's "Kasiyerler" with `slots` queue slots, 1 m apart along z from the
  // desk, its entrance beyond them and its service spot before them.
  KasiyerCalistir* Desk(engine::Vec3 at, int slots) {
    if (!desks) desks = world().CreateObject("Kasiyerler");
    engine::Object* o = world().CreateObject("Kasiyer", desks);
    o->transform().set_position(at);
    world()
        .CreateObject("Giris", o)
        ->transform()
        .set_position(at + engine::Vec3{0, 0, slots + 1.f});
    world().CreateObject("Tezgah", o)->transform().set_position(at);
    engine::Object* queue = world().CreateObject("Sira", o);
    for (int k = 0; k < slots; ++k)
      world()
          .CreateObject("Sira", queue)
          ->transform()
          .set_position(at + engine::Vec3{0, 0, k + 1.f});
    auto* d = o->AddComponent<KasiyerCalistir>();
    d->_siraParent = queue;
    d->_beklemealani = world().CreateObject("Bekleme", o);
    d->_beklemealani->transform().set_position(at + engine::Vec3{0, 0, 0.5f});
    GameManager::kasiyerler[static_cast<std::size_t>(desks->childCount() - 1)] = d;
    return d;
  }

  TempDir dir;
  std::unique_ptr<engine::Runtime> runtime;
  engine::ScriptedRandom draws;
  engine::Object* staff = nullptr;
  engine::Object* desks = nullptr;
};
