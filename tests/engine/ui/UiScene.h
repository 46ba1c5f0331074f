/*
 * Gives UI tests a real engine runtime over a temporary data directory and moves it by hand, a
 * sixtieth of a second per Frame(). A test makes a canvas first, hangs elements or buttons under
 * it, and then taps them through driver(), which calls back into this scene to run its frames.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TapDriver.h"
#include "engine/ui/Ui.h"
#include "tests/support/TempDir.h"

// A running engine (no game) on a 1080 x 1920 screen, with helpers to lay out elements.
class UiScene {
 public:
  UiScene() {
    engine::RuntimeConfig config;
    config.dataDir = dir_.path();
    runtime_ = std::make_unique<engine::Runtime>(std::move(config));
    engine::Ui::SetScreenSize({1080, 1920});
  }

  engine::World& world() { return runtime_->world(); }
  void Frame() { runtime_->Frame(1.0 / 60); }
  // The callback captures `this`, so the driver must not outlive the scene.
  engine::TapDriver driver() {
    return engine::TapDriver(world(), [this] { Frame(); });
  }

  engine::Object* NewCanvas(const std::string& name, int order = 0) {
    engine::Object* o = world().CreateObject(name);
    o->AddComponent<engine::RectTransform>();
    auto* c = o->AddComponent<engine::Canvas>();
    c->sortingOrder = order;
    return o;
  }

  // An element at a point anchor (pivot at its centre) `pos` away from the parent's centre.
  engine::Object* Element(engine::Object* parent, const std::string& name, engine::Vec2 pos,
                          engine::Vec2 size) {
    engine::Object* o = world().CreateObject(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return o;
  }

  // The listener keeps the `clicks` pointer and adds one per click, so the counter must live as
  // long as the button can be clicked.
  engine::Button* NewButton(engine::Object* parent, const std::string& name, engine::Vec2 pos,
                            engine::Vec2 size, int* clicks) {
    engine::Object* o = Element(parent, name, pos, size);
    o->AddComponent<engine::Image>();
    auto* b = o->AddComponent<engine::Button>();
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }

 private:
  // Declared before the runtime and therefore destroyed after it, so the directory outlives the
  // engine that was given its path.
  TempDir dir_;
  std::unique_ptr<engine::Runtime> runtime_;
};
