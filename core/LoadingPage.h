#pragma once

#include "engine/Engine.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Label.h"

// The loading scene's page: writes the first-run defaults on a first start, loads the whole save
// file into the game state, starts the music and the advert service and opens the shop.
class LoadingPage : public engine::Component {
 public:
  engine::Handle<engine::Label> _text;
  engine::Handle<engine::Label> _version;

  void Awake() override;
  void Start() override;

  // The first-run defaults, in one transaction.
  static void SetData();
  // The device language as a language code, saved and made current.
  static void Diller();
  // Loads every global value; a key that is missing or does not parse takes its first-run value.
  static void GetData();
  // The event counters and the online-time window, part of GetData.
  static void Events();

  // 0 English ... 11 Dutch; 0 for every language the game has no table for, the Chinese
  // variants and Urdu included (Urdu is chosen only in the settings).
  static int LanguageCode(engine::SystemLanguage language);

 private:
  engine::Routine Run();
};
