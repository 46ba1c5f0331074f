#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "tests/support/PageQueries.h"
#include "tests/support/TestGame.h"

// The real game booted from a fixture save with its first station built (the bottom bar opens
// pages once a product exists), for the commander and equipment pages.
class CollectionPageRig : public ::testing::Test {
 protected:
  void Boot(const std::function<void(engine::SaveStore&)>& change = {}) {
    game = std::make_unique<TestGame>();
    game->LaunchToShopWith([&](engine::SaveStore& s) {
      s.Set("EklentiKuruldu0", true);
      if (change) change(s);
    });
    game->Advance(1);
  }
  // Taps a bottom-bar button and waits for the page.
  void Open(const std::string& button, const std::string& page) {
    ASSERT_TRUE(game->Tap("BottomBar/" + button));
    game->RunUntil([&page] { return page_canvas::Shown(page); }, 1, page);
    game->Advance(0.2);
  }
  bool Tap(const std::string& id) {
    const bool ok = game->Tap(id);
    game->Advance(0.1);
    return ok;
  }
  engine::SaveStore& save() { return game->save(); }

  std::unique_ptr<TestGame> game;
};
