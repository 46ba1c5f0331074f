#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "collection/item.h"
#include "collection/itemler.h"
#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "tests/support/BareRuntime.h"
#include "tests/support/TempDir.h"

// Card and equipment collections made by hand on a runtime with a temporary save file, without a
// running game. A test adds the cards or pieces it needs, lays down save keys, and starts the
// collection (its objects wake then, as at a scene start).
class CollectionRig : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    runtime = MakeBareRuntime(dir.path());
    GameManager::BulunduguBolum = 1;
  }
  void TearDown() override { runtime.reset(); }

  engine::World& world() { return runtime->world(); }
  engine::SaveStore& save() { return runtime->saveFile(); }
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i)
      runtime->Frame(kFrame);
  }

  // A card collection, inactive until Start is called; cards are its children in order.
  kartlar& Cards() {
    if (!cards_) {
      engine::Object* o = world().CreateObject("Kartlar");
      o->SetActive(false);
      cards_ = o->AddComponent<kartlar>();
    }
    return *cards_;
  }
  kart& Card(kart::Kalite rarity, kart::Ozellik kind, float step, int firstAge = 1) {
    engine::Object* o = world().CreateObject("Kart", Cards().gameObject());
    auto* c = o->AddComponent<kart>();
    c->kalite = rarity;
    c->ozellik = kind;
    c->KacxArtiyor = step;
    c->BulunabilecegiBolum = firstAge;
    c->_obj = world().CreateObject("Figure", o);
    return *c;
  }
  itemler& Items() {
    if (!items_) {
      engine::Object* o = world().CreateObject("itemler");
      o->SetActive(false);
      items_ = o->AddComponent<itemler>();
    }
    return *items_;
  }
  item& Piece(item::Nerelik slot, item::Kalite quality, bool scrap = false) {
    auto* p = world().CreateObject("Piece", Items().gameObject())->AddComponent<item>();
    p->nerelik = slot;
    p->kalite = quality;
    p->scrollitem = scrap;
    return *p;
  }
  // Wakes the collections made so far, as the scene start does.
  void Start() {
    if (cards_) cards_->gameObject()->SetActive(true);
    if (items_) items_->gameObject()->SetActive(true);
    runtime->Frame(kFrame);
  }

  TempDir dir;
  std::unique_ptr<engine::Runtime> runtime;

 private:
  kartlar* cards_ = nullptr;
  itemler* items_ = nullptr;
};
