#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

class CameraHandler;
class GameManager;
class RateEnabler;

// The tuning of one zone (one age), copied into the game state when the zone starts.
class LevelManager : public engine::Component {
 public:
  int StageKacaBagli = 0;
  int MaxSatisSayisi = 0;
  float EklentiCooldownDegisken = 1.3f;
  std::string Bolumismi;
  std::vector<int> EsyaAcilim_Milestone;

  // The main scene's game manager, on whose object the car spawner sits, and the parent of the
  // zone's parking places.
  engine::Handle<GameManager> _GM;
  engine::Handle<engine::Object> _Parkyerleri;

  engine::Handle<engine::Object> sahnealan;
  engine::Handle<engine::Object> _orderBolgesi;
  engine::Handle<engine::Object> _ofisBolgesi;
  engine::Handle<CameraHandler> _cameraHandler;
  float CameraminX = 0, CameramaxX = 0, CameraminZ = 0, CameramaxZ = 0;
  engine::Handle<engine::Object> _cameraGO;
  engine::Handle<engine::Object> varsaEgerCameraEffecti;
  engine::Handle<RateEnabler> _rateEnabler;

  void Start() override;

 private:
  engine::Routine ZoneStart();
};
