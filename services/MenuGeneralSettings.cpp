#include "services/MenuGeneralSettings.h"

#include "core/GameManager.h"

void MenuGeneralSettings::DilDegistir(int i) {
  GameManager::Language = i;
  engine::SaveFile().Set("Language", i);
  engine::Scenes().LoadScene("Loading");
}
